#include "UlozenyBeh.h"

#include "TextUlohy.h"

#include <QDir>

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
  u.pocetOtazek = b.PocetOtazek();
  u.spravne = b.PocetZodpovezenych();
  u.chybne = b.PocetChyb();
  u.cisloOtazky = b.CisloOtazky();
  u.procenta = podilSpravnych(u.spravne, u.pocetOtazek);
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
  return {beh::Beh::obnov(u.nastaveni, uloha, u.zacatek, u.id, u.odpovedi, u.zauctovani,
                          u.cisloOtazky, u.spravne, u.chybne),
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
          u.znamka};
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

QStringList zahlaviTabulky() {
  return prvniSloupce() << QStringLiteral("Správně") << QStringLiteral("Známka");
}

QStringList radekTabulky(const RadekVysledku& r) {
  return prvniPole(r) << QStringLiteral("%1 z %2 (%3 %)")
                             .arg(r.spravne)
                             .arg(r.pocetOtazek)
                             .arg(cisloProcent(r.procenta))
                      << textZnamky(r.znamka, r.dokonceno);
}

QStringList zahlaviCsv() {
  return prvniSloupce() << QStringLiteral("Správně") << QStringLiteral("Otázek")
                        << QStringLiteral("Úspěšnost (%)") << QStringLiteral("Známka");
}

QStringList radekCsv(const RadekVysledku& r) {
  return prvniPole(r) << QString::number(r.spravne) << QString::number(r.pocetOtazek)
                      << cisloProcent(r.procenta) << textZnamky(r.znamka, r.dokonceno);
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
