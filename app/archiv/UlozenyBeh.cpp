#include "UlozenyBeh.h"

#include "Prehrani.h"
#include "TextUlohy.h"

#include <QDir>
#include <algorithm>

namespace archiv {

UlozenyBeh zBehu(const beh::Beh& b, const QDateTime& konec) {
  const Stupnice& stupnice = b.nastaveni().stupnice;
  UlozenyBeh u;
  u.id = b.id();
  u.nastaveni = b.nastaveni();
  u.zacatek = b.zacatek();
  u.konec = konec;
  u.textUlohy = modDeklarace::textUlohy(modDeklarace::ulohaEditoru(b.uloha()));
  u.dokonceno = b.skoncil();
  const prehrani::Skore s = prehrani::skore(b);
  u.pocetOtazek = s.pocetOtazek;
  u.spravne = s.spravne;
  u.chybne = s.chybne;
  u.chyb = s.chyb;
  u.cisloOtazky = b.CisloOtazky();
  u.procenta = s.procenta;
  // Only a finished test is marked: practice counts no mistakes, and a test
  // left early was never completed.
  u.znamka = b.Zkouseni() && u.dokonceno ? znamkaZaProcenta(u.procenta, stupnice) : 0;
  u.stupnice = stupnice;
  u.odpovedi = b.zaznam().odpovedi;
  u.zauctovani = b.zaznam().zauctovani;
  return u;
}

modDeklarace::Nacteni ulohaZTextu(const QString& text, modDeklarace::TaskModel& model) {
  // UTF-8 with its byte-order mark holds every letter the text may have.
  return modDeklarace::nactiUlohu(QByteArray("\xEF\xBB\xBF") + text.toUtf8(), model);
}

Obnoveni obnovBeh(const UlozenyBeh& u) {
  modDeklarace::TaskModel uloha;
  const modDeklarace::Nacteni n = ulohaZTextu(u.textUlohy, uloha);
  if (!n.ok()) return {std::nullopt, n.zprava()};
  // A test's score is its questions answered; practice answers every
  // question it passes, after a mistake too.
  const int zodpovezeno =
      u.nastaveni.zkouseni ? u.spravne : std::clamp(u.cisloOtazky - 1, 0, u.pocetOtazek);
  return {beh::Beh::obnov(u.nastaveni, uloha, u.zacatek, u.id, u.odpovedi, u.zauctovani,
                          u.cisloOtazky, zodpovezeno, u.chybne),
          {}};
}

RadekVysledku radek(const UlozenyBeh& u) {
  return {u.id,
          u.konec,
          u.nastaveni.jmeno,
          u.nastaveni.nazevUlohy,
          u.nastaveni.cviceni,
          u.nastaveni.zkouseni,
          u.dokonceno,
          u.spravne,
          u.pocetOtazek,
          u.procenta,
          u.znamka,
          u.chyb,
          stavTridy(u),
          u.odmitnuto};
}

StavTridy stavTridy(const UlozenyBeh& u) {
  if (u.trida.isEmpty()) return StavTridy::Zadny;
  if (u.odeslano.isValid()) return StavTridy::Odeslano;
  return u.odmitnuto.isEmpty() ? StavTridy::Ceka : StavTridy::Odmitnuto;
}

QString textStavuTridy(StavTridy stav) {
  switch (stav) {
    case StavTridy::Zadny: break;
    case StavTridy::Ceka: return QStringLiteral("Čeká na odeslání");
    case StavTridy::Odeslano: return QStringLiteral("Odesláno");
    case StavTridy::Odmitnuto: return TEXT_ODMITNUTO;
  }
  return {};
}

bool sTridou(const QVector<RadekVysledku>& radky) {
  return std::any_of(radky.begin(), radky.end(),
                     [](const RadekVysledku& r) { return r.stav != StavTridy::Zadny; });
}

QString textRezimu(bool test) {
  return test ? QStringLiteral("Test") : QStringLiteral("Procvičování");
}

QString textZnamky(int znamka, bool dokonceno) {
  if (!dokonceno) return QStringLiteral("Nedokončeno");
  return znamka > 0 ? QString::number(znamka) : QString();
}

QString textCasu(const QDateTime& cas) {
  return cas.isValid() ? cas.toLocalTime().toString(QStringLiteral("d.M.yyyy H:mm")) : QString();
}

namespace {

// The table and the file share the columns before the score and the mark.
QStringList prvniSloupce() {
  return {QStringLiteral("Datum"), QStringLiteral("Jméno"), QStringLiteral("Úloha"),
          QStringLiteral("Cvičení"), QStringLiteral("Režim")};
}
QStringList prvniPole(const RadekVysledku& r) {
  return {textCasu(r.konec), r.jmeno, r.uloha, modDeklarace::nazevCviceni(r.cviceni),
          textRezimu(r.test)};
}

}  // namespace

QStringList zahlaviTabulky(bool sTridou) {
  QStringList z = prvniSloupce() << QStringLiteral("Správně") << QStringLiteral("Chyby")
                                 << QStringLiteral("Známka");
  if (sTridou) z << QStringLiteral("Třída");
  return z;
}

QStringList radekTabulky(const RadekVysledku& r, bool sTridou) {
  QStringList p = prvniPole(r) << QStringLiteral("%1 z %2 (%3 %)")
                                      .arg(r.spravne)
                                      .arg(r.pocetOtazek)
                                      .arg(cisloProcent(r.procenta))
                               << QString::number(r.chyb) << textZnamky(r.znamka, r.dokonceno);
  if (sTridou) p << textStavuTridy(r.stav);
  return p;
}

QStringList zahlaviCsv(bool sTridou) {
  QStringList z = prvniSloupce() << QStringLiteral("Správně") << QStringLiteral("Otázek")
                                 << QStringLiteral("Úspěšnost (%)") << QStringLiteral("Chyby")
                                 << QStringLiteral("Známka");
  if (sTridou) z << QStringLiteral("Třída");
  return z;
}

QStringList radekCsv(const RadekVysledku& r, bool sTridou) {
  QStringList p = prvniPole(r) << QString::number(r.spravne) << QString::number(r.pocetOtazek)
                               << cisloProcent(r.procenta) << QString::number(r.chyb)
                               << textZnamky(r.znamka, r.dokonceno);
  if (sTridou)
    p << (r.stav == StavTridy::Odmitnuto && !r.odmitnuto.isEmpty()
              ? TEXT_ODMITNUTO + QStringLiteral(": ") + r.odmitnuto
              : textStavuTridy(r.stav));
  return p;
}

QCollator ceskeRazeni() {
  QCollator c(QLocale(QLocale::Czech, QLocale::CzechRepublic));
  c.setNumericMode(true);
  return c;
}

QString cestaDatabaze(const QString& slozkaUzivatelskychUloh) {
  return QDir::cleanPath(slozkaUzivatelskychUloh + QStringLiteral("/../vysledky.sqlite"));
}

}  // namespace archiv
