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

// A practice run of uloha() whose first question is o (a second one follows).
beh::Beh behOtazky(const Otazka& o) {
  TaskModel u = uloha();
  u.SeznamOtazek = {o, o};
  return beh::Beh({modDeklarace::Cviceni::Tucty, false, {}, "u.txt", "U"}, u);
}

// A press "name:MD" or "name:D" on the T account of that name.
Stisk stiskni(beh::Beh& b, const QString& stisk) {
  const QStringList p = stisk.split(':');
  const auto ucet = modDeklarace::najdiPolozku(b.uloha(), p[0]);
  return tucty::stiskni(b, {ucet->druh, ucet->index}, p[1] == "MD");
}

// "N" nothing, "C" wrong, "Z1"/"Z2" accepted posting 1 or 2, "H" appended
// when the question is done.
QString kod(const Stisk& s) {
  switch (s.prechod) {
    case beh::Prechod::Nic: return "N";
    case beh::Prechod::Vysvetlit: return "C";
    case beh::Prechod::Zauctovano: return QString("Z%1").arg(s.zauctovani->krok);
    case beh::Prechod::DalsiOtazka:
    case beh::Prechod::Konec: return QString("Z%1H").arg(s.zauctovani->krok);
    case beh::Prechod::MimoRozsah: return "R";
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
  QTest::newRow("amount with blanks") << QStringList{"Pokladna", "Banka", " 3000 ", "-3000"}
                                      << QStringList{"Pokladna:MD"} << QStringList{"Z1"};
}

void TestTuctyPravidla::stisky() {
  QFETCH(QStringList, otazka);
  QFETCH(QStringList, stisky);
  QFETCH(QStringList, vysledky);
  beh::Beh b = behOtazky(::otazka(otazka[0], otazka[1], otazka[2], otazka[3]));
  QStringList skutecne;
  for (const QString& s : stisky) skutecne << kod(stiskni(b, s));
  QCOMPARE(skutecne, vysledky);
  if (vysledky.last().endsWith('H')) {
    QCOMPARE(b.CisloOtazky(), 2);
    QCOMPARE(b.PocetZodpovezenych(), 1);
    QVERIFY(!b.stav().Zauctovano[1] && !b.stav().Zauctovano[2]);
  }
  // An amount that is not a number is judged as such (a loaded task has none).
  const Otazka spatna = ::otazka("Pokladna", "Banka", "tisíc", "-3000");
  QCOMPARE(posudStisk(uloha(), spatna, "Pokladna", true, beh::StavOtazky()).druh,
           Posouzeni::ChybnaCastka);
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
      << QStringList{"Tržby: + D|Účetní případ se tohoto účtu netýká|Pokladna: + MD; Banka: + D"};
  QTest::newRow("untouched account: one posting open")
      << vyber << QStringList{"Pokladna:MD", "Tržby:MD"}
      << QStringList{"Pokladna: + MD|MD 3000",
                     "Tržby: + MD|Účetní případ se tohoto účtu netýká|Banka: + D"};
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
                     "Tržby: + MD|Účetní případ se tohoto účtu netýká|Dodavatelé: + MD nebo + D"};
}

void TestTuctyPravidla::zaznamyStisku() {
  QFETCH(QStringList, otazka);
  QFETCH(QStringList, stisky);
  QFETCH(QStringList, zaznamy);
  beh::Beh b = behOtazky(::otazka(otazka[0], otazka[1], otazka[2], otazka[3]));
  for (const QString& s : stisky) stiskni(b, s);
  // The record holds every answer, and each accepted one with its posting.
  QStringList skutecne;
  int zauctovani = 0;
  for (const zaznam::OdpovedStudenta& v : b.zaznam().odpovedi) {
    if (v.spravne) {
      const zaznam::Zauctovani& z = b.zaznam().zauctovani[zauctovani++];
      QCOMPARE(z.ucet, v.ucet);
      skutecne << v.vaseOdpoved() + '|' + (z.naMD ? "MD " : "D ") + QString::number(z.castka);
    } else {
      skutecne << v.vaseOdpoved() + '|' + v.pravidlo + '|' + v.spravnaOdpoved;
    }
  }
  QCOMPARE(zauctovani, b.zaznam().zauctovani.size());
  QCOMPARE(skutecne, zaznamy);
}

void TestTuctyPravidla::zamitnutiNemeniStav() {
  beh::Beh b = behOtazky(otazka("Pokladna", "Banka", "3000", "-3000"));
  QCOMPARE(stiskni(b, "Pokladna:MD").zauctovani->castka, 3000);
  QCOMPARE(b.stav().PocetKroku, 1);
  QVERIFY(b.stav().Zauctovano[1] && !b.stav().Zauctovano[2]);
  QVERIFY(b.stav().PosledniStranaMD);
  QCOMPARE(b.zustatek({DruhUctu::Aktivum, 0}), 8000);
  // Wrong side of the second account: nothing is posted or claimed.
  QCOMPARE(kod(stiskni(b, "Banka:MD")), QStringLiteral("C"));
  QCOMPARE(b.stav().PocetKroku, 1);
  QVERIFY(b.stav().Zauctovano[1] && !b.stav().Zauctovano[2]);
  QVERIFY(b.stav().PosledniStranaMD);
  QCOMPARE(b.zustatek({DruhUctu::Aktivum, 1}), 15000);
  const Stisk s = stiskni(b, "Banka:D");
  QCOMPARE(s.zauctovani->castka, -3000);
  QCOMPARE(s.zauctovani->krok, 2);
  QVERIFY(!s.zauctovani->naMD);
  QCOMPARE(b.zustatek({DruhUctu::Aktivum, 1}), 12000);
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
