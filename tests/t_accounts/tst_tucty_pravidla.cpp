// Board order, sides, judging a press and closing balances, without a window.
#include "TuctyPravidla.h"

#include <QtTest>

using namespace tucty;
using modDeklarace::Otazka;
using modDeklarace::PolozkaUlohy;
using modDeklarace::TaskModel;

Q_DECLARE_METATYPE(tucty::DruhUctu)

namespace {

PolozkaUlohy item(const QString& name, int32_t amount) {
  return PolozkaUlohy{name, QString::number(amount), {}, amount};
}

TaskModel uloha() {
  TaskModel u;
  u.SeznamAktiv = {item("Pokladna", 5000), item("Banka", 15000)};
  u.SeznamPasiv = {item("Základní kapitál", 20000), item("Dodavatelé", 0)};
  u.SeznamVynosu = {item("Tržby", 0)};
  u.SeznamNakladu = {item("Spotřeba materiálu", 0)};
  return u;
}

Otazka otazka(const QString& ucet1, const QString& ucet2, const QString& castka1,
              const QString& castka2) {
  Otazka o;
  o.Zadani = "?";
  o.Ucty[1] = ucet1;
  o.Ucty[2] = ucet2;
  o.Castka[1] = castka1;
  o.Castka[2] = castka2;
  return o;
}

// "N" nothing, "C" wrong, "Z1"/"Z2" accepted posting 1 or 2, "H" appended
// when the question is done, "A" bad amount.
QString kod(const Posouzeni& p) {
  switch (p.druh) {
    case Posouzeni::Nic: return "N";
    case Posouzeni::Chyba: return "C";
    case Posouzeni::ChybnaCastka: return "A";
    case Posouzeni::Zauctovat: return QString("Z%1%2").arg(p.krok).arg(p.otazkaHotova ? "H" : "");
  }
  return {};
}

}  // namespace

class TestTuctyPravidla : public QObject {
  Q_OBJECT
 private slots:
  void poradi();
  void druhPodleJmena();
  void strany_data();
  void strany();
  void stisky_data();
  void stisky();
  void zaznamyStisku_data();
  void zaznamyStisku();
  void zamitnutiNemeniStav();
  void zustatky_data();
  void zustatky();
};

void TestTuctyPravidla::poradi() {
  TaskModel u = uloha();
  const QVector<PolozkaTabule> p = poradiTabule(u);
  QStringList jmena;
  for (const PolozkaTabule& x : p) jmena << polozka(u, x).Nazev;
  QCOMPARE(jmena, QStringList({"Pokladna", "Banka", "Základní kapitál", "Dodavatelé", "Tržby",
                               "Spotřeba materiálu"}));
  QCOMPARE(p[4].druh, DruhUctu::Vynos);
  QCOMPARE(p[5].druh, DruhUctu::Naklad);
  polozka(u, p[3]).Castka = 7;
  QCOMPARE(u.SeznamPasiv[1].Castka, 7);
}

void TestTuctyPravidla::druhPodleJmena() {
  TaskModel u = uloha();
  QCOMPARE(druhUctu(u, "Banka"), std::optional(DruhUctu::Aktivum));
  QCOMPARE(druhUctu(u, "banka"), std::nullopt);  // names compare exactly
  // A name on both lists counts as a cost: costs are searched before revenues.
  u.SeznamVynosu.push_back(item("Dvojí", 0));
  u.SeznamNakladu.push_back(item("Dvojí", 0));
  QCOMPARE(druhUctu(u, "Dvojí"), std::optional(DruhUctu::Naklad));
}

void TestTuctyPravidla::strany_data() {
  QTest::addColumn<DruhUctu>("druh");
  QTest::addColumn<bool>("naMD");
  QTest::addColumn<int>("castka");
  QTest::addColumn<bool>("spatne");
  for (DruhUctu d : {DruhUctu::Aktivum, DruhUctu::Naklad}) {
    const char* n = d == DruhUctu::Aktivum ? "asset" : "cost";
    QTest::addRow("%s increase MD", n) << d << true << 100 << false;
    QTest::addRow("%s increase D", n) << d << false << 100 << true;
    QTest::addRow("%s decrease MD", n) << d << true << -100 << true;
    QTest::addRow("%s decrease D", n) << d << false << -100 << false;
    QTest::addRow("%s zero MD", n) << d << true << 0 << false;
    QTest::addRow("%s zero D", n) << d << false << 0 << false;
  }
  for (DruhUctu d : {DruhUctu::Pasivum, DruhUctu::Vynos}) {
    const char* n = d == DruhUctu::Pasivum ? "liability" : "revenue";
    QTest::addRow("%s increase MD", n) << d << true << 100 << true;
    QTest::addRow("%s increase D", n) << d << false << 100 << false;
    QTest::addRow("%s decrease MD", n) << d << true << -100 << false;
    QTest::addRow("%s decrease D", n) << d << false << -100 << true;
    QTest::addRow("%s zero MD", n) << d << true << 0 << false;
    QTest::addRow("%s zero D", n) << d << false << 0 << false;
  }
}

void TestTuctyPravidla::strany() {
  QFETCH(DruhUctu, druh);
  QFETCH(bool, naMD);
  QFETCH(int, castka);
  QFETCH(bool, spatne);
  QCOMPARE(spatnaStrana(druh, naMD, castka), spatne);
  // The rule the record names agrees with the judgement.
  const QString pravidlo = zaznam::porusenePravidlo(
      druh, zaznam::zmenaCastky(castka), naMD ? zaznam::Odpoved::PlusMD : zaznam::Odpoved::PlusD);
  QCOMPARE(!pravidlo.isEmpty(), spatne);
}

void TestTuctyPravidla::stisky_data() {
  QTest::addColumn<QStringList>("otazka");  // account 1, account 2, amount 1, amount 2
  QTest::addColumn<QStringList>("stisky");  // "name:MD" or "name:D"
  QTest::addColumn<QStringList>("vysledky");
  const QStringList vyber = {"Pokladna", "Banka", "3000", "-3000"};
  QTest::newRow("both right") << vyber << QStringList{"Pokladna:MD", "Banka:D"}
                              << QStringList{"Z1", "Z2H"};
  QTest::newRow("second first") << vyber << QStringList{"Banka:D", "Pokladna:MD"}
                                << QStringList{"Z2", "Z1H"};
  QTest::newRow("untouched account")
      << vyber << QStringList{"Tržby:D", "Pokladna:MD"} << QStringList{"C", "Z1"};
  QTest::newRow("wrong side, then right")
      << vyber << QStringList{"Pokladna:D", "Pokladna:MD", "Banka:D"}
      << QStringList{"C", "Z1", "Z2H"};
  QTest::newRow("posted side again")
      << vyber << QStringList{"Pokladna:MD", "Pokladna:MD"} << QStringList{"Z1", "N"};
  QTest::newRow("posted account, other side")
      << vyber << QStringList{"Pokladna:MD", "Pokladna:D", "Banka:D"}
      << QStringList{"Z1", "C", "Z2H"};
  QTest::newRow("zero amount, MD")
      << QStringList{"Tržby", "Dodavatelé", "0", "0"} << QStringList{"Tržby:MD", "Dodavatelé:MD"}
      << QStringList{"Z1", "Z2H"};
  QTest::newRow("zero amount, D") << QStringList{"Tržby", "Dodavatelé", "0", "0"}
                                  << QStringList{"Dodavatelé:D", "Tržby:D"}
                                  << QStringList{"Z2", "Z1H"};
  QTest::newRow("liability decrease")
      << QStringList{"Dodavatelé", "Banka", "-500", "-500"}
      << QStringList{"Dodavatelé:D", "Dodavatelé:MD", "Banka:MD", "Banka:D"}
      << QStringList{"C", "Z1", "C", "Z2H"};
  QTest::newRow("revenue and cost")
      << QStringList{"Tržby", "Spotřeba materiálu", "800", "800"}
      << QStringList{"Tržby:D", "Spotřeba materiálu:MD"} << QStringList{"Z1", "Z2H"};
  QTest::newRow("one account twice")
      << QStringList{"Banka", "Banka", "100", "-100"} << QStringList{"Banka:MD", "Banka:D"}
      << QStringList{"Z1", "Z2H"};
  QTest::newRow("amount not a number")
      << QStringList{"Pokladna", "Banka", "tisíc", "-3000"} << QStringList{"Pokladna:MD", "Banka:D"}
      << QStringList{"A", "Z2"};
  QTest::newRow("amount with blanks") << QStringList{"Pokladna", "Banka", " 3000 ", "-3000"}
                                      << QStringList{"Pokladna:MD"} << QStringList{"Z1"};
}

void TestTuctyPravidla::stisky() {
  QFETCH(QStringList, otazka);
  QFETCH(QStringList, stisky);
  QFETCH(QStringList, vysledky);
  const TaskModel u = uloha();
  const Otazka o = ::otazka(otazka[0], otazka[1], otazka[2], otazka[3]);
  StavOtazky stav;
  QStringList skutecne;
  for (const QString& s : stisky) {
    const QStringList p = s.split(':');
    skutecne << kod(posudStisk(u, o, p[0], p[1] == "MD", stav));
  }
  QCOMPARE(skutecne, vysledky);
  if (vysledky.last().endsWith('H')) {
    QCOMPARE(stav.pocetKroku, 2);
    QVERIFY(!stav.zauctovano[1] && !stav.zauctovano[2]);
  }
}

// What each judged press leaves in the record of the run.
void TestTuctyPravidla::zaznamyStisku_data() {
  QTest::addColumn<QStringList>("otazka");
  QTest::addColumn<QStringList>("stisky");
  QTest::addColumn<QStringList>("zaznamy");  // answer|rule|right answer, or answer|posting
  const QStringList vyber = {"Pokladna", "Banka", "3000", "-3000"};
  QTest::newRow("wrong side, then right")
      << vyber << QStringList{"Pokladna:D", "Pokladna:MD"}
      << QStringList{"Pokladna: + D|Přírůstek aktiva se zapisuje na stranu MD|Pokladna: + MD",
                     "Pokladna: + MD|MD 3000"};
  QTest::newRow("untouched account: both postings open")
      << vyber << QStringList{"Tržby:D"}
      << QStringList{"Tržby: + D|Transakce se tohoto účtu netýká|Pokladna: + MD; Banka: + D"};
  QTest::newRow("untouched account: one posting open")
      << vyber << QStringList{"Pokladna:MD", "Tržby:MD"}
      << QStringList{"Pokladna: + MD|MD 3000",
                     "Tržby: + MD|Transakce se tohoto účtu netýká|Banka: + D"};
  QTest::newRow("posted account, other side")
      << vyber << QStringList{"Pokladna:MD", "Pokladna:D"}
      << QStringList{"Pokladna: + MD|MD 3000",
                     "Pokladna: + D|Přírůstek aktiva se zapisuje na stranu MD|Pokladna: + MD"};
  QTest::newRow("liability and asset decrease")
      << QStringList{"Dodavatelé", "Banka", "-500", "-500"}
      << QStringList{"Dodavatelé:D", "Banka:MD"}
      << QStringList{"Dodavatelé: + D|Úbytek pasiva se zapisuje na stranu MD|Dodavatelé: + MD",
                     "Banka: + MD|Úbytek aktiva se zapisuje na stranu D|Banka: + D"};
  QTest::newRow("revenue and cost")
      << QStringList{"Tržby", "Spotřeba materiálu", "-800", "800"}
      << QStringList{"Tržby:D", "Spotřeba materiálu:D"}
      << QStringList{"Tržby: + D|Snížení výnosů se zapisuje na stranu MD|Tržby: + MD",
                     "Spotřeba materiálu: + D|Náklady se zapisují na stranu MD|"
                     "Spotřeba materiálu: + MD"};
  QTest::newRow("zero amount, then its other side")
      << QStringList{"Tržby", "Dodavatelé", "0", "0"} << QStringList{"Tržby:D", "Tržby:MD"}
      << QStringList{"Tržby: + D|D 0",
                     "Tržby: + MD|Transakce se tohoto účtu netýká|Dodavatelé: + MD nebo + D"};
}

void TestTuctyPravidla::zaznamyStisku() {
  QFETCH(QStringList, otazka);
  QFETCH(QStringList, stisky);
  QFETCH(QStringList, zaznamy);
  const TaskModel u = uloha();
  const Otazka o = ::otazka(otazka[0], otazka[1], otazka[2], otazka[3]);
  StavOtazky stav;
  QStringList skutecne;
  for (const QString& s : stisky) {
    const QStringList p = s.split(':');
    const Posouzeni v = posudStisk(u, o, p[0], p[1] == "MD", stav);
    QCOMPARE(v.odpoved.spravne, v.druh == Posouzeni::Zauctovat);
    if (v.druh == Posouzeni::Zauctovat) {
      QCOMPARE(v.zauctovani.ucet, p[0]);
      QCOMPARE(v.zauctovani.krok, v.krok);
      skutecne << v.odpoved.vaseOdpoved() + '|' + (v.zauctovani.naMD ? "MD " : "D ") +
                      QString::number(v.zauctovani.castka);
    } else {
      skutecne << v.odpoved.vaseOdpoved() + '|' + v.odpoved.pravidlo + '|' +
                      v.odpoved.spravnaOdpoved;
    }
  }
  QCOMPARE(skutecne, zaznamy);
}

void TestTuctyPravidla::zamitnutiNemeniStav() {
  const TaskModel u = uloha();
  const Otazka o = otazka("Pokladna", "Banka", "3000", "-3000");
  StavOtazky stav;
  QCOMPARE(posudStisk(u, o, "Pokladna", true, stav).castka, 3000);
  QCOMPARE(stav.pocetKroku, 1);
  QVERIFY(stav.zauctovano[1] && !stav.zauctovano[2]);
  QVERIFY(stav.posledniStranaMD);
  // Wrong side of the second account: the claim is taken back.
  QCOMPARE(posudStisk(u, o, "Banka", true, stav).druh, Posouzeni::Chyba);
  QCOMPARE(stav.pocetKroku, 1);
  QVERIFY(stav.zauctovano[1] && !stav.zauctovano[2]);
  QVERIFY(stav.posledniStranaMD);
  const Posouzeni p = posudStisk(u, o, "Banka", false, stav);
  QCOMPARE(p.castka, -3000);
  QCOMPARE(stav.krokOtazky, 2);
  QVERIFY(!stav.posledniStranaMD);
}

void TestTuctyPravidla::zustatky_data() {
  QTest::addColumn<DruhUctu>("druh");
  QTest::addColumn<int>("md");
  QTest::addColumn<int>("d");
  QTest::addColumn<bool>("vRozsahu");
  QTest::addColumn<int>("zustatek");
  QTest::newRow("asset") << DruhUctu::Aktivum << 15000 << 3000 << true << 12000;
  QTest::newRow("asset overdrawn") << DruhUctu::Aktivum << 100 << 300 << true << -200;
  QTest::newRow("liability") << DruhUctu::Pasivum << 1000 << 20000 << true << 19000;
  QTest::newRow("revenue") << DruhUctu::Vynos << 0 << 8000 << true << 8000;
  QTest::newRow("cost") << DruhUctu::Naklad << 6000 << 500 << true << 5500;
  QTest::newRow("largest") << DruhUctu::Naklad << 2147483647 << 0 << true << 2147483647;
  QTest::newRow("out of range") << DruhUctu::Pasivum << 2147483647 << -2 << false << 0;
}

void TestTuctyPravidla::zustatky() {
  QFETCH(DruhUctu, druh);
  QFETCH(int, md);
  QFETCH(int, d);
  QFETCH(bool, vRozsahu);
  QFETCH(int, zustatek);
  const std::optional<int32_t> z = konecnyZustatek(druh, md, d);
  QCOMPARE(z.has_value(), vRozsahu);
  if (vRozsahu) QCOMPARE(*z, zustatek);
}

QTEST_APPLESS_MAIN(TestTuctyPravidla)
#include "tst_tucty_pravidla.moc"
