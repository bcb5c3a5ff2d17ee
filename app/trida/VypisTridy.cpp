#include "VypisTridy.h"

namespace trida {

namespace {

const QString NEOVERENO = QStringLiteral("neověřeno");

// The mark as the terminal shows it, "neověřeno" after it when the answers
// do not give the score.
QString znamkaSOverenim(const QString& znamka, bool overeno) {
  if (overeno) return znamka;
  return znamka.isEmpty() ? NEOVERENO : znamka + QStringLiteral(", ") + NEOVERENO;
}

}  // namespace

QString textOvereni(const QString& neovereno) {
  return neovereno.isEmpty() ? QString() : NEOVERENO;
}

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
  z << QStringLiteral("Chyby") << QStringLiteral("Známka");
  if (csv) z << QStringLiteral("Ověření");
  return z;
}

QStringList radekVysledku(const VysledekTridy& v, bool csv) {
  const BehTridy& b = v.beh;
  QStringList r{cistyText(v.login),   cistyText(v.jmenoClena), cistyText(b.uloha),
                cistyText(b.cviceni), textRezimu(b.test),      textCasu(b.konec)};
  if (csv)
    r << QString::number(b.spravne) << QString::number(b.pocetOtazek) << cisloProcent(b.procenta);
  else
    r << QStringLiteral("%1 z %2").arg(b.spravne).arg(b.pocetOtazek)
      << cisloProcent(b.procenta) + QStringLiteral(" %");
  r << QString::number(b.chyb);
  if (csv)
    r << textZnamky(b.znamka, b.dokonceno) << textOvereni(v.neovereno);
  else
    r << znamkaSOverenim(textZnamky(b.znamka, b.dokonceno), v.neovereno.isEmpty());
  return r;
}

QString textBunky(const BunkaTridy& b) {
  if (b.pokusu == 0) return {};
  const QString procenta = cisloProcent(b.procenta) + QStringLiteral(" %");
  const QString znamka = textZnamky(b.znamka, b.dokonceno);
  const QString t = znamka.isEmpty() ? procenta : QStringLiteral("%1 (%2)").arg(znamka, procenta);
  return b.neovereno.isEmpty() ? t : t + QStringLiteral(", ") + NEOVERENO;
}

QString nazevTestu(const TestTridy& t) {
  return QStringLiteral("%1 (%2)").arg(cistyText(t.uloha), cistyText(t.cviceni));
}

QStringList zahlaviTabulkyTridy(const TabulkaTridy& t, bool csv) {
  QStringList z;
  if (csv) z << QStringLiteral("Přihlašovací jméno");
  z << QStringLiteral("Jméno");
  for (const TestTridy& test : t.testy) {
    if (csv)
      z << nazevTestu(test) + QStringLiteral(": známka")
        << nazevTestu(test) + QStringLiteral(": úspěšnost (%)")
        << nazevTestu(test) + QStringLiteral(": chyby")
        << nazevTestu(test) + QStringLiteral(": ověření");
    else
      z << cistyText(test.uloha) + QLatin1Char('\n') + cistyText(test.cviceni);
  }
  return z;
}

QStringList radekTabulkyTridy(const StudentTridy& s, bool csv) {
  QStringList r;
  if (csv) r << cistyText(s.login);
  r << cistyText(s.jmeno);
  for (const BunkaTridy& b : s.bunky) {
    if (!csv)
      r << textBunky(b);
    else if (b.pokusu == 0)
      r << QString() << QString() << QString() << QString();
    else
      r << textZnamky(b.znamka, b.dokonceno) << cisloProcent(b.procenta) << QString::number(b.chyb)
        << textOvereni(b.neovereno);
  }
  return r;
}

QString tabulkaProTerminal(const QVector<QStringList>& radky) {
  QVector<QStringList> ciste;
  QVector<qsizetype> sirky;
  for (const QStringList& radek : radky) {
    QStringList r;
    for (qsizetype i = 0; i < radek.size(); ++i) {
      // Nothing a terminal would take for a command of its own.
      r << cistyText(radek[i]).simplified();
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
