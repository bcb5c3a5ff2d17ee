// The trial balance of a run, hand-computed: a practice run, a test run
// that left a T-account question half-posted, negative opening balances.
#include "BehTest.h"
#include "Predvaha.h"
#include "TiskVysledku.h"

#include <QtTest>

Q_DECLARE_METATYPE(modDeklarace::TaskModel)

namespace {

modDeklarace::PolozkaUlohy polozka(const QString& nazev, int32_t castka) {
  return {nazev, QString::number(castka), {}, castka};
}

modDeklarace::Otazka otazka(const QString& a, const QString& b, int32_t ca, int32_t cb) {
  modDeklarace::Otazka o;
  o.Zadani = a + " / " + b;
  o.Ucty[1] = a;
  o.Ucty[2] = b;
  o.Castka[1] = QString::number(ca);
  o.Castka[2] = QString::number(cb);
  return o;
}

// Cash 5 000 and a bank account 15 000 (unless given), capital 20 000, a
// revenue and a cost: cash from the bank, material used paid in cash, a
// service sold to the bank account.
modDeklarace::TaskModel uloha(int32_t banka = 15000, int32_t kapital = 20000,
                              int32_t dodavatele = 0) {
  modDeklarace::TaskModel u;
  u.SeznamAktiv = {polozka("Pokladna", 5000), polozka("Banka", banka)};
  u.SeznamPasiv = {polozka("Kapitál", kapital), polozka("Dodavatelé", dodavatele)};
  u.SeznamVynosu = {polozka("Tržby", 0)};
  u.SeznamNakladu = {polozka("Spotřeba", 0)};
  u.SeznamOtazek = {otazka("Pokladna", "Banka", 3000, -3000),
                    otazka("Spotřeba", "Pokladna", 500, -500),
                    otazka("Banka", "Tržby", 2000, 2000)};
  return u;
}

using Radky = QVector<QStringList>;

}  // namespace

class TestPredvaha : public QObject {
  Q_OBJECT
 private slots:
  void predvaha_data();
  void predvaha();
  void tisk();
};

void TestPredvaha::predvaha_data() {
  QTest::addColumn<modDeklarace::TaskModel>("uloha");
  QTest::addColumn<bool>("test");
  QTest::addColumn<QString>("akce");  // per question: "r" right, "h" half-posted, "-" left open
  QTest::addColumn<Radky>("radky");   // the accounts' rows, then the sum row
  QTest::addColumn<QString>("vyrovnani");

  const QString vyrovnana = "Předvaha je vyrovnaná: součty stran MD a D se rovnají.";
  QTest::newRow("practice, every question right")
      << uloha() << false << "rrr"
      << Radky{{"Pokladna", "5.000", "", "3.000", "500", "7.500", ""},
               {"Banka", "15.000", "", "2.000", "3.000", "14.000", ""},
               {"Kapitál", "", "20.000", "", "", "", "20.000"},
               {"Dodavatelé", "", "", "", "", "", ""},
               {"Tržby", "", "", "", "2.000", "", "2.000"},
               {"Spotřeba", "", "", "500", "", "500", ""},
               {"Celkem", "20.000", "20.000", "5.500", "5.500", "22.000", "22.000"}}
      << vyrovnana;
  // Question 2: the cost posted on MD, then a wrong press; the cash never
  // goes down on D.
  QTest::newRow("test, a T-account question half-posted")
      << uloha() << true << "rhr"
      << Radky{{"Pokladna", "5.000", "", "3.000", "", "8.000", ""},
               {"Banka", "15.000", "", "2.000", "3.000", "14.000", ""},
               {"Kapitál", "", "20.000", "", "", "", "20.000"},
               {"Dodavatelé", "", "", "", "", "", ""},
               {"Tržby", "", "", "", "2.000", "", "2.000"},
               {"Spotřeba", "", "", "500", "", "500", ""},
               {"Celkem", "20.000", "20.000", "5.500", "5.000", "22.500", "22.000"}}
      << "Předvaha není vyrovnaná: součty stran MD a D se liší. Obraty na straně MD jsou o 500 "
         "vyšší než na straně D; konečné zůstatky na straně MD jsou o 500 vyšší než na straně D.";
  // An overdrawn bank account opens on D, an advance to a supplier on MD;
  // the bank goes further below zero and closes on D.
  QTest::newRow("negative opening balances")
      << uloha(-4000, 1500, -500) << false << "r--"
      << Radky{{"Pokladna", "5.000", "", "3.000", "", "8.000", ""},
               {"Banka", "", "4.000", "", "3.000", "", "7.000"},
               {"Kapitál", "", "1.500", "", "", "", "1.500"},
               {"Dodavatelé", "500", "", "", "", "500", ""},
               {"Tržby", "", "", "", "", "", ""},
               {"Spotřeba", "", "", "", "", "", ""},
               {"Celkem", "5.500", "5.500", "3.000", "3.000", "8.500", "8.500"}}
      << vyrovnana;
  // A task whose opening balance sheet does not balance says so at once.
  QTest::newRow("an opening that does not balance")
      << uloha(15000, 19000) << false << "---"
      << Radky{{"Pokladna", "5.000", "", "", "", "5.000", ""},
               {"Banka", "15.000", "", "", "", "15.000", ""},
               {"Kapitál", "", "19.000", "", "", "", "19.000"},
               {"Dodavatelé", "", "", "", "", "", ""},
               {"Tržby", "", "", "", "", "", ""},
               {"Spotřeba", "", "", "", "", "", ""},
               {"Celkem", "20.000", "19.000", "0", "0", "20.000", "19.000"}}
      << "Předvaha není vyrovnaná: součty stran MD a D se liší. Počáteční stavy na straně MD "
         "jsou o 1.000 vyšší než na straně D; konečné zůstatky na straně MD jsou o 1.000 vyšší "
         "než na straně D.";
}

void TestPredvaha::predvaha() {
  QFETCH(modDeklarace::TaskModel, uloha);
  QFETCH(bool, test);
  QFETCH(QString, akce);
  QFETCH(Radky, radky);
  QFETCH(QString, vyrovnani);
  beh::Beh b({modDeklarace::Cviceni::Tucty, test, {}, "u.txt", "U"}, uloha);
  for (const QChar a : akce) {
    if (a == 'r') {
      testsupport::odpovezSpravne(b);
    } else if (a == 'h') {
      testsupport::zauctujSpravne(b, 1);
      testsupport::odpovezSpatne(b, "Kapitál");
    }
  }
  const predvaha::Predvaha p = predvaha::predvaha(b);
  Radky vysledek;
  for (const predvaha::Radek& r : p.radky) vysledek << predvaha::bunky(r);
  vysledek << predvaha::bunky(p.soucet, true);
  QCOMPARE(vysledek, radky);
  QCOMPARE(predvaha::textVyrovnani(p), vyrovnani);
  QCOMPARE(p.vyrovnana(), vyrovnani.startsWith("Předvaha je vyrovnaná"));
}

// The overview's printout ends with the trial balance: the accounts, the
// sum row in bold and the line under it.
void TestPredvaha::tisk() {
  beh::Beh b({modDeklarace::Cviceni::Zapisy, true, {}, "u.txt", "U"}, uloha());
  testsupport::zauctujSpravne(b, 1);
  testsupport::odpovezSpatne(b, "Kapitál");
  const TiskVysledku::Sestava s =
      TiskVysledku::sestavaPrehledu(prehled::prehled(b), "U", QDate(2026, 12, 1));
  const TiskVysledku::Oddil& o = s.oddily.last();
  QCOMPARE(o.nadpis, QStringLiteral("Obratová předvaha"));
  QCOMPARE(o.tabulky.size(), 1);
  const TiskVysledku::Tabulka& t = o.tabulky[0];
  QCOMPARE(t.sloupce,
           (QStringList{"Účet", "PS MD", "PS D", "Obrat MD", "Obrat D", "KZ MD", "KZ D"}));
  QCOMPARE(t.radky.size(), 7);
  QCOMPARE(t.radky.last(),
           (QStringList{"Celkem", "20.000", "20.000", "3.000", "0", "23.000", "20.000"}));
  QCOMPARE(t.tucne.last(), true);
  QCOMPARE(o.poznamky,
           QStringList{"Předvaha není vyrovnaná: součty stran MD a D se liší. Obraty na straně MD "
                       "jsou o 3.000 vyšší než na straně D; konečné zůstatky na straně MD jsou o "
                       "3.000 vyšší než na straně D."});
  QVERIFY(TiskVysledku::html(s).contains("Obratová předvaha"));
}

QTEST_GUILESS_MAIN(TestPredvaha)
#include "tst_predvaha.moc"
