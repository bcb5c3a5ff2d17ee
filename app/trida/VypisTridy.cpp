#include "VypisTridy.h"

namespace trida {

QStringList zahlaviVysledku(bool csv) {
  QStringList z{QStringLiteral("Přihlašovací jméno"),
                QStringLiteral("Jméno"),
                QStringLiteral("Úloha"),
                QStringLiteral("Cvičení"),
                QStringLiteral("Režim"),
                QStringLiteral("Datum"),
                QStringLiteral("Správně")};
  if (csv)
    z << QStringLiteral("Otázek") << QStringLiteral("Úspěšnost (%)");
  else
    z << QStringLiteral("Úspěšnost");
  return z << QStringLiteral("Známka");
}

QStringList radekVysledku(const VysledekTridy& v, bool csv) {
  const BehTridy& b = v.beh;
  QStringList r{v.login, v.jmenoClena, b.uloha, b.cviceni, textRezimu(b.test), textCasu(b.konec)};
  if (csv)
    r << QString::number(b.spravne) << QString::number(b.pocetOtazek) << cisloProcent(b.procenta);
  else
    r << QStringLiteral("%1 z %2").arg(b.spravne).arg(b.pocetOtazek)
      << cisloProcent(b.procenta) + QStringLiteral(" %");
  return r << textZnamky(b.znamka, b.dokonceno);
}

QString textBunky(const BunkaTridy& b) {
  if (b.pokusu == 0) return {};
  const QString procenta = cisloProcent(b.procenta) + QStringLiteral(" %");
  const QString znamka = textZnamky(b.znamka, b.dokonceno);
  return znamka.isEmpty() ? procenta : QStringLiteral("%1 (%2)").arg(znamka, procenta);
}

QString nazevTestu(const TestTridy& t) { return QStringLiteral("%1 (%2)").arg(t.uloha, t.cviceni); }

QStringList zahlaviTabulkyTridy(const TabulkaTridy& t, bool csv) {
  QStringList z;
  if (csv) z << QStringLiteral("Přihlašovací jméno");
  z << QStringLiteral("Jméno");
  for (const TestTridy& test : t.testy) {
    if (csv)
      z << nazevTestu(test) + QStringLiteral(": známka")
        << nazevTestu(test) + QStringLiteral(": úspěšnost (%)");
    else
      z << test.uloha + QLatin1Char('\n') + test.cviceni;
  }
  return z;
}

QStringList radekTabulkyTridy(const StudentTridy& s, bool csv) {
  QStringList r;
  if (csv) r << s.login;
  r << s.jmeno;
  for (const BunkaTridy& b : s.bunky) {
    if (!csv)
      r << textBunky(b);
    else if (b.pokusu == 0)
      r << QString() << QString();
    else
      r << textZnamky(b.znamka, b.dokonceno) << cisloProcent(b.procenta);
  }
  return r;
}

QString tabulkaProTerminal(const QVector<QStringList>& radky) {
  QVector<QStringList> ciste;
  QVector<qsizetype> sirky;
  for (const QStringList& radek : radky) {
    QStringList r;
    for (qsizetype i = 0; i < radek.size(); ++i) {
      r << radek[i].simplified();
      if (sirky.size() <= i) sirky.append(0);
      sirky[i] = std::max(sirky[i], r.back().size());
    }
    ciste.append(r);
  }
  QString text;
  for (const QStringList& r : ciste) {
    QString radek;
    for (qsizetype i = 0; i < r.size(); ++i) {
      if (i > 0) radek += QStringLiteral("  ");
      radek += i + 1 < r.size() ? r[i].leftJustified(sirky[i]) : r[i];
    }
    text += radek + QLatin1Char('\n');
  }
  return text;
}

}  // namespace trida
