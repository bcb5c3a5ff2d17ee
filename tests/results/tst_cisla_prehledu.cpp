// The figures of the results overview, without widgets.
#include "Castka.h"
#include "CislaPrehledu.h"

#include <QtTest>

using namespace prehled;

class TstVysledek : public QObject {
  Q_OBJECT
 private slots:
  void ziskNeboZtrata_data();
  void ziskNeboZtrata();
  void textVykazu_data();
  void textVykazu();
  void polozkySNulouChybi();
  void konecnaRozvaha_data();
  void konecnaRozvaha();
  void bunkyDeniku_data();
  void bunkyDeniku();
  void bunkyChyby();
};

namespace {

// "~" stands for a no-break space, "^" for the word joiner before it.
QString nezalomene(QString text) {
  return text.replace(u'~', QChar(0x00A0)).replace(u'^', QChar(0x2060));
}

}  // namespace

// The journal's columns, in the program's number format, no amount broken.
void TstVysledek::bunkyDeniku_data() {
  QTest::addColumn<QString>("zadani");
  QTest::addColumn<QString>("md");
  QTest::addColumn<QString>("d");
  QTest::addColumn<QString>("castka");
  QTest::addColumn<QString>("zmeny");
  QTest::addColumn<bool>("rozvaha");
  QTest::addColumn<QString>("bunky");  // joined by "|"
  QTest::newRow("a T-account run") << "Výběr z banky 20 000 Kč."
                                   << "Pokladna (211)"
                                   << "Bankovní účty (221)"
                                   << "20.000"
                                   << "" << false
                                   << "3. Výběr z banky 20~000 Kč.|Pokladna (211)|"
                                      "Bankovní účty (221)|20.000";
  QTest::newRow("half-posted") << "Tržba"
                               << "Pokladna (211)"
                               << ""
                               << "8.000"
                               << "" << false << "3. Tržba|Pokladna (211)|(nezaúčtováno)|8.000";
  QTest::newRow("only D posted") << "Tržba"
                                 << ""
                                 << "Tržby (602)"
                                 << "1.234.567"
                                 << "" << false << "3. Tržba|(nezaúčtováno)|Tržby (602)|1.234.567";
  QTest::newRow("a balance-sheet run: the changes with their signs")
      << "Úhrada dodavateli"
      << "Dodavatelé"
      << "Banka"
      << "500"
      << "Dodavatelé - 500, Banka - 500" << true
      << "3. Úhrada dodavateli|Dodavatelé|Banka|500|Dodavatelé -^~500, Banka -^~500";
  QTest::newRow("amounts that differ")
      << "Spotřeba"
      << "Spotřeba (501)"
      << "Pokladna"
      << "1.500 / 1.000"
      << "Spotřeba (501) + 1.500, Pokladna - 1.000" << true
      << "3. Spotřeba|Spotřeba (501)|Pokladna|1.500 / 1.000|Spotřeba (501) +^~1.500, Pokladna "
         "-^~1.000";
}

void TstVysledek::bunkyDeniku() {
  QFETCH(QString, zadani);
  QFETCH(QString, md);
  QFETCH(QString, d);
  QFETCH(QString, castka);
  QFETCH(QString, zmeny);
  QFETCH(bool, rozvaha);
  QFETCH(QString, bunky);
  zaznam::ZapisDeniku z;
  z.otazka = 3;
  z.zadani = zadani;
  z.md = md;
  z.d = d;
  z.castka = castka;
  z.zmeny = zmeny;
  const QStringList sloupce = sloupceDeniku(rozvaha);
  QCOMPARE(sloupce.mid(0, 4), (QStringList{"Otázka", "MD", "D", "Částka"}));
  QCOMPARE(sloupce.size(), rozvaha ? 5 : 4);
  QCOMPARE(prehled::bunkyDeniku(z, rozvaha).join(u'|'), nezalomene(bunky));
}

void TstVysledek::bunkyChyby() {
  zaznam::OdpovedStudenta c;
  c.otazka = 2;
  c.zadani = "Vklad hotovosti 5 000 Kč na účet";
  c.ucet = "Pokladna";
  c.odpoved = zaznam::Odpoved::Pricist;
  c.spravnaOdpoved = "Pokladna: Odečíst";
  c.pravidlo = "Úbytek aktiva se od položky odečítá";
  QCOMPARE(sloupceChyb(), (QStringList{"Otázka", "Vaše odpověď", "Správně", "Pravidlo"}));
  QCOMPARE(prehled::bunkyChyby(c).join(u'|'),
           nezalomene("2. Vklad hotovosti 5~000 Kč na účet|Pokladna: Přičíst|Pokladna: Odečíst|"
                      "Úbytek aktiva se od položky odečítá"));
}

void TstVysledek::ziskNeboZtrata_data() {
  QTest::addColumn<qint64>("naklady");
  QTest::addColumn<qint64>("vynosy");
  QTest::addColumn<QString>("nazev");
  QTest::addColumn<QString>("vykaz");
  QTest::addColumn<QString>("rozvaha");
  QTest::addColumn<qint64>("doPasiv");
  QTest::newRow("profit") << qint64(6000) << qint64(10000) << "Zisk"
                          << "4.000"
                          << "4.000" << qint64(4000);
  QTest::newRow("loss") << qint64(5000) << qint64(3000) << "Ztráta"
                        << "2.000"
                        << "- 2.000" << qint64(-2000);
  QTest::newRow("even: a profit of 0") << qint64(4000) << qint64(4000) << "Zisk"
                                       << "0"
                                       << "0" << qint64(0);
  QTest::newRow("no costs") << qint64(0) << qint64(1234567) << "Zisk"
                            << "1.234.567"
                            << "1.234.567" << qint64(1234567);
}

void TstVysledek::ziskNeboZtrata() {
  QFETCH(qint64, naklady);
  QFETCH(qint64, vynosy);
  QFETCH(QString, nazev);
  QFETCH(QString, vykaz);
  QFETCH(QString, rozvaha);
  QFETCH(qint64, doPasiv);
  const VysledekHospodareni v = spocitej(naklady, vynosy);
  QCOMPARE(v.zisk, nazev == QLatin1String("Zisk"));
  QCOMPARE(v.radekVykazu.nazev, nazev);
  QCOMPARE(v.radekVykazu.castka, vykaz);
  QCOMPARE(v.radekRozvahy.nazev, nazev);
  QCOMPARE(v.radekRozvahy.castka, rozvaha);
  QCOMPARE(v.radekRozvahy.hodnota, doPasiv);
  QVERIFY(v.radekVykazu.vysledek && v.radekRozvahy.vysledek);
  // The loss text reads back as the negative figure.
  QCOMPARE(qint64(castka::cti(v.radekRozvahy.castka, castka::Tecky).hodnota), doPasiv);
  // The statement balances once the row is added to the smaller side.
  Seznam n, vy;
  n.pridej(radek(QStringLiteral("N"), naklady));
  vy.pridej(radek(QStringLiteral("V"), vynosy));
  (v.zisk ? n : vy).pridej(v.radekVykazu);
  QCOMPARE(n.celkem, vy.celkem);
}

// The line under the statement sums the items alone, never the result row.
void TstVysledek::textVykazu_data() {
  QTest::addColumn<qint64>("vynosy");
  QTest::addColumn<qint64>("naklady");
  QTest::addColumn<QString>("text");
  QTest::newRow("loss") << qint64(400) << qint64(9700)
                        << "Výnosy celkem 400, náklady celkem 9.700, ztráta 9.300";
  QTest::newRow("profit") << qint64(10000) << qint64(6000)
                          << "Výnosy celkem 10.000, náklady celkem 6.000, zisk 4.000";
  QTest::newRow("even: a profit of 0")
      << qint64(4000) << qint64(4000) << "Výnosy celkem 4.000, náklady celkem 4.000, zisk 0";
  QTest::newRow("costs alone") << qint64(0) << qint64(1234567)
                               << "Výnosy celkem 0, náklady celkem 1.234.567, ztráta 1.234.567";
  QTest::newRow("beyond 32 bits") << qint64(5000000000) << qint64(1)
                                  << "Výnosy celkem 5.000.000.000, náklady celkem 1, zisk "
                                     "4.999.999.999";
}

void TstVysledek::textVykazu() {
  QFETCH(qint64, vynosy);
  QFETCH(qint64, naklady);
  QFETCH(QString, text);
  QCOMPARE(prehled::textVykazu(vynosy, naklady), text);
}

void TstVysledek::polozkySNulouChybi() {
  QVector<modDeklarace::PolozkaUlohy> p(4);
  p[0].Nazev = QStringLiteral("A");
  p[0].Castka = 1500;
  p[1].Nazev = QStringLiteral("B");  // posted down to zero
  p[2].Nazev = QStringLiteral("C");
  p[2].Castka = -20;
  p[3].Nazev = QStringLiteral("D");
  p[3].Castka = 7;
  const Seznam s = zPolozek(p);
  QCOMPARE(s.radky.size(), 3);
  QCOMPARE(s.radky[0].nazev, QStringLiteral("A"));
  QCOMPARE(s.radky[0].castka, QStringLiteral("1.500"));
  QCOMPARE(s.radky[1].castka, QStringLiteral(" - 20"));
  QCOMPARE(s.radky[2].nazev, QStringLiteral("D"));
  QCOMPARE(s.celkem, 1487);
  QCOMPARE(s.celkemText(), QStringLiteral("1.487"));
}

namespace {

modDeklarace::PolozkaUlohy polozka(const QString& nazev, int32_t castka) {
  return modDeklarace::PolozkaUlohy{nazev, QString::number(castka), {}, castka};
}

modDeklarace::Otazka otazka(const QString& u1, const QString& u2, int c1, int c2) {
  modDeklarace::Otazka o;
  o.Ucty[1] = u1;
  o.Ucty[2] = u2;
  o.Castka[1] = QString::number(c1);
  o.Castka[2] = QString::number(c2);
  return o;
}

// Rows as "name|student's|correct", "|*" appended where they differ.
QStringList radkyKonce(const QVector<RadekKonce>& radky) {
  QStringList r;
  for (const RadekKonce& x : radky)
    r << x.nazev + '|' + x.vaseText + '|' + x.spravneText + (x.lisiSe() ? "|*" : "");
  return r;
}

}  // namespace

// The student's closing balance sheet beside the correct one: a question
// failed after its first posting leaves a half-posted transaction in the
// student's books (which then do not balance) and none in the correct books.
void TstVysledek::konecnaRozvaha_data() {
  QTest::addColumn<QStringList>("zauctovani");  // "item:amount" the student posted
  QTest::addColumn<QStringList>("aktiva");
  QTest::addColumn<QStringList>("pasiva");
  QTest::addColumn<QString>("vyrovnani");
  const QStringList vse = {"Pokladna:3000", "Banka:-3000", "Spotřeba:1000", "Pokladna:-1000",
                           "Pokladna:4000", "Tržby:4000",  "Materiál:2000", "Dodavatelé:2000"};
  QTest::newRow("every answer right")
      << vse << QStringList{"Pokladna|11.000|11.000", "Banka|12.000|12.000", "Materiál|2.000|2.000"}
      << QStringList{"Základní kapitál|20.000|20.000", "Dodavatelé|2.000|2.000", "Zisk|3.000|3.000"}
      << "Vaše konečná rozvaha je vyrovnaná: aktiva se rovnají pasivům.";
  QTest::newRow("question 2 half-posted (the cost only)")
      << QStringList{"Pokladna:3000", "Banka:-3000",   "Spotřeba:1000",  "Pokladna:4000",
                     "Tržby:4000",    "Materiál:2000", "Dodavatelé:2000"}
      << QStringList{"Pokladna|12.000|11.000|*", "Banka|12.000|12.000", "Materiál|2.000|2.000"}
      << QStringList{"Základní kapitál|20.000|20.000", "Dodavatelé|2.000|2.000", "Zisk|3.000|3.000"}
      << "Vaše konečná rozvaha není vyrovnaná: aktiva jsou o 1.000 vyšší než pasiva.";
  QTest::newRow("question 3 half-posted (the revenue only)")
      << QStringList{"Pokladna:3000", "Banka:-3000",   "Spotřeba:1000",  "Pokladna:-1000",
                     "Tržby:4000",    "Materiál:2000", "Dodavatelé:2000"}
      << QStringList{"Pokladna|7.000|11.000|*", "Banka|12.000|12.000", "Materiál|2.000|2.000"}
      << QStringList{"Základní kapitál|20.000|20.000", "Dodavatelé|2.000|2.000", "Zisk|3.000|3.000"}
      << "Vaše konečná rozvaha není vyrovnaná: pasiva jsou o 4.000 vyšší než aktiva.";
  // An item the student never reached is listed with 0; a loss where a
  // profit is right says which.
  QTest::newRow("questions 3 and 4 failed, 2 half-posted")
      << QStringList{"Pokladna:3000", "Banka:-3000", "Spotřeba:1000"}
      << QStringList{"Pokladna|8.000|11.000|*", "Banka|12.000|12.000", "Materiál|0|2.000|*"}
      << QStringList{"Základní kapitál|20.000|20.000", "Dodavatelé|0|2.000|*",
                     "Ztráta|- 1.000|Zisk 3.000|*"}
      << "Vaše konečná rozvaha není vyrovnaná: aktiva jsou o 1.000 vyšší než pasiva.";
}

void TstVysledek::konecnaRozvaha() {
  QFETCH(QStringList, zauctovani);
  QFETCH(QStringList, aktiva);
  QFETCH(QStringList, pasiva);
  QFETCH(QString, vyrovnani);
  modDeklarace::TaskModel pocatek;
  pocatek.SeznamAktiv = {polozka("Pokladna", 5000), polozka("Banka", 15000),
                         polozka("Materiál", 0)};
  pocatek.SeznamPasiv = {polozka("Základní kapitál", 20000), polozka("Dodavatelé", 0)};
  pocatek.SeznamVynosu = {polozka("Tržby", 0)};
  pocatek.SeznamNakladu = {polozka("Spotřeba", 0)};
  pocatek.SeznamOtazek = {
      otazka("Pokladna", "Banka", 3000, -3000), otazka("Spotřeba", "Pokladna", 1000, -1000),
      otazka("Pokladna", "Tržby", 4000, 4000), otazka("Materiál", "Dodavatelé", 2000, 2000)};
  // The student's books: the opening balances and what was posted.
  modDeklarace::TaskModel beh = pocatek;
  for (const QString& z : zauctovani) {
    const QStringList p = z.split(':');
    const auto nalez = modDeklarace::najdiPolozku(beh, p[0]);
    QVERIFY(nalez);
    modDeklarace::seznam(beh, nalez->druh)[nalez->index].Castka += p[1].toInt();
  }
  const zaznam::Zustatky spravne = zaznam::spravneZustatky(pocatek);
  const KonecnaRozvaha k = prehled::konecnaRozvaha(beh, &spravne);
  QCOMPARE(radkyKonce(k.aktiva), aktiva);
  QCOMPARE(radkyKonce(k.pasiva), pasiva);
  QVERIFY(k.pasiva.last().vysledek);
  QCOMPARE(textVyrovnani(k.rozdil()), vyrovnani);
  // The correct books always balance.
  QCOMPARE(k.spravneAktiv, k.spravnePasiv);
  QCOMPARE(k.spravneAktiv, 25000);

  // Without the correct books (practice) the student's own stand beside them.
  const KonecnaRozvaha bez = prehled::konecnaRozvaha(beh);
  for (const RadekKonce& r : bez.aktiva + bez.pasiva) {
    QVERIFY(!r.lisiSe());
    QVERIFY(r.vase != 0);
  }
}

QTEST_APPLESS_MAIN(TstVysledek)
#include "tst_cisla_prehledu.moc"
