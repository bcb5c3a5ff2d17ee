// The run object: its transitions (a wrong answer, an accepted posting, the
// next question, the end, a restart) and the books it keeps.
#include "Beh.h"
#include "BehTest.h"

#include <QtTest>
#include <limits>

using beh::Beh;
using beh::Prechod;
using modDeklarace::DruhUctu;

namespace {

modDeklarace::PolozkaUlohy polozka(const QString& nazev, int32_t castka) {
  return {nazev, QString::number(castka), {}, castka};
}

modDeklarace::Otazka otazka(const QString& a, const QString& b, int32_t ca, int32_t cb) {
  modDeklarace::Otazka o;
  o.Zadani = a + QStringLiteral(" / ") + b;
  o.Ucty[1] = a;
  o.Ucty[2] = b;
  o.Castka[1] = QString::number(ca);
  o.Castka[2] = QString::number(cb);
  o.PopisChyby = QStringLiteral("Vysvětlení");
  return o;
}

// Assets Pokladna 5 000, Banka 15 000 (an overdraft below zero would be
// negative); liabilities Kapitál 20 000; a cost and a revenue; three questions.
modDeklarace::TaskModel uloha() {
  modDeklarace::TaskModel u;
  u.SeznamAktiv = {polozka("Pokladna", 5000), polozka("Banka", 15000)};
  u.SeznamPasiv = {polozka("Kapitál", 20000)};
  u.SeznamVynosu = {polozka("Tržby", 0)};
  u.SeznamNakladu = {polozka("Spotřeba", 0)};
  u.SeznamOtazek = {otazka("Pokladna", "Banka", 3000, -3000),
                    otazka("Spotřeba", "Pokladna", 500, -500),
                    otazka("Banka", "Tržby", 2000, 2000)};
  return u;
}

beh::Nastaveni nastaveni(bool test) {
  return {modDeklarace::Cviceni::Tucty, test, QStringLiteral("Jana"), QStringLiteral("u.txt"),
          QStringLiteral("Úloha")};
}

zaznam::OdpovedStudenta odpoved(const QString& ucet) {
  zaznam::OdpovedStudenta o;
  o.ucet = ucet;
  o.odpoved = zaznam::Odpoved::PlusMD;
  o.pravidlo = QStringLiteral("Účetní případ se tohoto účtu netýká");
  return o;
}

// A journal entry of the open question with its sides the other way round:
// its D account on MD, its MD account on D, as the student wrote it.
QVector<zaznam::Zauctovani> prohozenyZapis(const Beh& b) {
  QVector<zaznam::Zauctovani> z{testsupport::spravneZauctovani(b, 1),
                                testsupport::spravneZauctovani(b, 2)};
  for (zaznam::Zauctovani& p : z) {
    p.naMD = !p.naMD;
    p.castka = -p.castka;
  }
  return z;
}

// Runs actions: "1" or "2" post that posting of the open question right,
// "x" answers wrong, "e" posts a right journal entry (both postings at
// once), "w" a swapped one. Returns the transitions as letters.
QString proved(Beh& b, const QString& akce) {
  QString prechody;
  for (const QChar a : akce) {
    Prechod p = Prechod::Nic;
    if (a == QLatin1Char('x'))
      p = testsupport::odpovezSpatne(b, QStringLiteral("Kapitál"));
    else if (a == QLatin1Char('e') && b.bezi())
      p = b.zauctujZapis(odpoved(QStringLiteral("zápis")), {testsupport::spravneZauctovani(b, 1),
                                                            testsupport::spravneZauctovani(b, 2)});
    else if (a == QLatin1Char('w') && b.bezi())
      p = b.chybnyZapis({odpoved(QStringLiteral("zápis"))}, prohozenyZapis(b));
    else if (b.bezi())
      p = testsupport::zauctujSpravne(b, a.digitValue());
    else
      p = b.zauctuj(odpoved(QStringLiteral("Pokladna")), zaznam::Zauctovani{});
    switch (p) {
      case Prechod::Nic: prechody += u'-'; break;
      case Prechod::Vysvetlit: prechody += u'V'; break;
      case Prechod::Zauctovano: prechody += u'Z'; break;
      case Prechod::DalsiOtazka: prechody += u'D'; break;
      case Prechod::Konec: prechody += u'K'; break;
      case Prechod::MimoRozsah: prechody += u'R'; break;
    }
  }
  return prechody;
}

QString zustatky(const Beh& b) {
  QStringList z;
  for (const beh::Ucet& u : b.ucty())
    z << beh::polozka(b.uloha(), u).Nazev + u'=' + QString::number(b.zustatek(u));
  return z.join(u' ');
}

}  // namespace

class TestBeh : public QObject {
  Q_OBJECT
 private slots:
  void start();
  void prechody_data();
  void prechody();
  void zaznamOdpovedi();
  void knihyAStrany();
  void rozsah_data();
  void rozsah();
  void zapisMimoRozsah();
  void znovu();
  void obnova();
  void ulohaSeNemeni();
};

void TestBeh::start() {
  const QDateTime kdy(QDate(2026, 12, 1), QTime(8, 0));
  const QUuid id = QUuid::createUuid();
  const Beh b(nastaveni(true), uloha(), kdy, id);
  QCOMPARE(b.CisloOtazky(), 1);
  QCOMPARE(b.otazka()->Ucty[1], QStringLiteral("Pokladna"));
  QVERIFY(b.bezi());
  QCOMPARE(b.PocetOtazek(), 3);
  QCOMPARE(b.zacatek(), kdy);
  QCOMPARE(b.id(), id);
  QCOMPARE(b.JmenoStudenta(), QStringLiteral("Jana"));
  QVERIFY(b.Zkouseni());
  QCOMPARE(zustatky(b),
           QStringLiteral("Pokladna=5000 Banka=15000 Kapitál=20000 Tržby=0 Spotřeba=0"));
  QCOMPARE(b.soucet(DruhUctu::Aktivum), 20000);

  modDeklarace::TaskModel bezOtazek = uloha();
  bezOtazek.SeznamOtazek.clear();
  const Beh prazdny(nastaveni(false), bezOtazek);
  QVERIFY(!prazdny.bezi());
  QCOMPARE(prazdny.CisloOtazky(), 0);
}

void TestBeh::prechody_data() {
  QTest::addColumn<bool>("test");
  QTest::addColumn<QString>("akce");
  QTest::addColumn<QString>("prechody");
  QTest::addColumn<int>("cislo");
  QTest::addColumn<int>("zodpovezeno");
  QTest::addColumn<int>("chyb");
  QTest::addColumn<QString>("knihy");

  const QString puvodni =
      QStringLiteral("Pokladna=5000 Banka=15000 Kapitál=20000 Tržby=0 Spotřeba=0");
  QTest::newRow("practice: right answer") << false << "1"
                                          << "Z" << 1 << 0 << 0
                                          << "Pokladna=8000 Banka=15000 Kapitál=20000 Tržby=0 "
                                             "Spotřeba=0";
  QTest::newRow("practice: a question done, in either order")
      << false << "21"
      << "ZD" << 2 << 1 << 0 << "Pokladna=8000 Banka=12000 Kapitál=20000 Tržby=0 Spotřeba=0";
  QTest::newRow("practice: wrong answers explain and count nothing")
      << false << "x1xx"
      << "VZVV" << 1 << 0 << 0 << "Pokladna=8000 Banka=15000 Kapitál=20000 Tržby=0 Spotřeba=0";
  QTest::newRow("practice: the whole run")
      << false << "12x1212"
      << "ZDVZDZK" << 4 << 3 << 0
      << "Pokladna=7500 Banka=14000 Kapitál=20000 Tržby=2000 Spotřeba=500";
  QTest::newRow("test: a wrong answer fails the question") << true << "x"
                                                           << "D" << 2 << 0 << 1 << puvodni;
  QTest::newRow("test: a half-posted question keeps its posting")
      << true << "1x"
      << "ZD" << 2 << 0 << 1 << "Pokladna=8000 Banka=15000 Kapitál=20000 Tržby=0 Spotřeba=0";
  QTest::newRow("test: a wrong last answer ends the run and counts")
      << true
      << "12"
         "12"
         "x"
      << "ZDZDK" << 4 << 2 << 1 << "Pokladna=7500 Banka=12000 Kapitál=20000 Tržby=0 Spotřeba=500";
  QTest::newRow("test: every question failed") << true << "xxx"
                                               << "DDK" << 4 << 0 << 3 << puvodni;
  QTest::newRow("after the end nothing counts") << true << "xxx1x"
                                                << "DDK--" << 4 << 0 << 3 << puvodni;
  QTest::newRow("practice: an entry posts both sides at once")
      << false << "e"
      << "D" << 2 << 1 << 0 << "Pokladna=8000 Banka=12000 Kapitál=20000 Tržby=0 Spotřeba=0";
  QTest::newRow("practice: a wrong entry explains and posts nothing")
      << false << "wwe"
      << "VVD" << 2 << 1 << 0 << "Pokladna=8000 Banka=12000 Kapitál=20000 Tržby=0 Spotřeba=0";
  QTest::newRow("an entry never posts a posting again") << false << "1e"
                                                        << "Z-" << 1 << 0 << 0
                                                        << "Pokladna=8000 Banka=15000 "
                                                           "Kapitál=20000 Tržby=0 Spotřeba=0";
  // The cash goes down on D, the bank up on MD: as written, not as asked.
  QTest::newRow("test: a wrong entry is posted as written")
      << true << "w"
      << "D" << 2 << 0 << 1 << "Pokladna=2000 Banka=18000 Kapitál=20000 Tržby=0 Spotřeba=0";
  QTest::newRow("test: entries to the end") << true << "ewe"
                                            << "DDK" << 4 << 2 << 1
                                            << "Pokladna=8500 Banka=14000 Kapitál=20000 "
                                               "Tržby=2000 Spotřeba=-500";
}

void TestBeh::prechody() {
  QFETCH(bool, test);
  QFETCH(QString, akce);
  QFETCH(QString, prechody);
  QFETCH(int, cislo);
  QFETCH(int, zodpovezeno);
  QFETCH(int, chyb);
  QFETCH(QString, knihy);
  Beh b(nastaveni(test), uloha());
  QCOMPARE(proved(b, akce), prechody);
  QCOMPARE(b.CisloOtazky(), cislo);
  QCOMPARE(b.PocetZodpovezenych(), zodpovezeno);
  QCOMPARE(b.PocetChyb(), chyb);
  QCOMPARE(zustatky(b), knihy);
  QCOMPARE(b.skoncil(), cislo > b.PocetOtazek());
  // The books always balance against the postings recorded.
  int64_t md = 0, d = 0;
  for (const beh::StavUctu& s : b.knihy()) {
    md += s.obratMD;
    d += s.obratD;
  }
  QCOMPARE(md + d, [&] {
    int64_t s = 0;
    for (const zaznam::Zauctovani& z : b.zaznam().zauctovani) s += std::abs(int64_t(z.castka));
    return s;
  }());
}

void TestBeh::zaznamOdpovedi() {
  Beh b(nastaveni(false), uloha());
  proved(b, "x12");
  const zaznam::ZaznamBehu& z = b.zaznam();
  QCOMPARE(z.odpovedi.size(), 3);
  QCOMPARE(z.odpovedi[0].spravne, false);
  QCOMPARE(z.odpovedi[0].otazka, 1);
  QCOMPARE(z.odpovedi[0].zadani, QStringLiteral("Pokladna / Banka"));
  QCOMPARE(z.odpovedi[1].spravne, true);
  QCOMPARE(z.zauctovani.size(), 2);
  QCOMPARE(z.zauctovani[1].ucet, QStringLiteral("Banka"));
  QCOMPARE(z.zauctovani[1].otazka, 1);
  QCOMPARE(b.knihy()[1].zapisy, QVector<int>{1});
  // The next question's state starts clear.
  QCOMPARE(b.stav().PocetKroku, 0);
  QVERIFY(!b.stav().Zauctovano[1] && !b.stav().Zauctovano[2]);
}

// Each account's sides as a T account shows them, opening balance included.
void TestBeh::knihyAStrany() {
  modDeklarace::TaskModel u = uloha();
  u.SeznamAktiv[1].Castka = -4000;  // an overdrawn bank account
  Beh b(nastaveni(false), u);
  proved(b, "12");
  const beh::Ucet banka{DruhUctu::Aktivum, 1};
  QCOMPARE(b.soucetStrany(banka, true), 0);
  QCOMPARE(b.soucetStrany(banka, false), 4000 + 3000);
  QCOMPARE(b.zustatek(banka), -7000);
  const beh::Ucet kapital{DruhUctu::Pasivum, 0};
  QCOMPARE(b.soucetStrany(kapital, false), 20000);
  QCOMPARE(b.zaverecnaUloha().SeznamAktiv[1].Castka, -7000);
  QCOMPARE(b.zaverecnaUloha().SeznamAktiv[0].Castka, 8000);
  QCOMPARE(b.poradi(kapital), 2);
  QCOMPARE(b.poradi({DruhUctu::Naklad, 0}), 4);
  QCOMPARE(b.poradi({DruhUctu::Naklad, 1}), -1);
}

void TestBeh::rozsah_data() {
  QTest::addColumn<modDeklarace::Cviceni>("cviceni");
  QTest::addColumn<int>("pokladna");
  QTest::addColumn<int>("castka");
  QTest::addColumn<bool>("prijato");
  constexpr int kMax = std::numeric_limits<int32_t>::max();
  const modDeklarace::Cviceni r = modDeklarace::Cviceni::Rozvaha, t = modDeklarace::Cviceni::Tucty;
  QTest::newRow("in range") << r << 5000 << 3000 << true;
  QTest::newRow("the list's total beyond the range") << r << kMax - 3000 << 3000 << false;
  QTest::newRow("just below") << r << kMax - 23000 << 3000 << true;
  QTest::newRow("the balance beyond the range") << t << kMax - 2000 << 3000 << false;
  // No list total on the board: the other posting brings it back.
  QTest::newRow("T accounts: the list's total half posted") << t << kMax - 3000 << 3000 << true;
  // An opening of the lowest amount stands on the other side as one beyond
  // the range; a posting on the balance's own side does not touch it.
  QTest::newRow("balance sheet: the other side beyond the range")
      << r << std::numeric_limits<int32_t>::min() << 3000 << true;
}

// A posting that would leave the range of the controls is refused and
// changes nothing: the side total, the balance and (where the exercise
// shows it) the list's total.
void TestBeh::rozsah() {
  QFETCH(modDeklarace::Cviceni, cviceni);
  QFETCH(int, pokladna);
  QFETCH(int, castka);
  QFETCH(bool, prijato);
  modDeklarace::TaskModel u = uloha();
  u.SeznamAktiv[0].Castka = pokladna;
  u.SeznamOtazek[0] = otazka("Pokladna", "Banka", castka, -castka);
  beh::Nastaveni n = nastaveni(false);
  n.cviceni = cviceni;
  Beh b(n, u);
  const QString pred = zustatky(b);
  QCOMPARE(proved(b, "1"), prijato ? QStringLiteral("Z") : QStringLiteral("R"));
  if (!prijato) {
    QCOMPARE(zustatky(b), pred);
    QVERIFY(b.zaznam().odpovedi.isEmpty());
    QVERIFY(!b.stav().Zauctovano[1]);
  }
}

// An entry goes into the books whole or not at all: a right one that would
// leave the range is refused; a wrong one in a test still fails its
// question but posts nothing.
void TestBeh::zapisMimoRozsah() {
  constexpr int kMax = std::numeric_limits<int32_t>::max();
  modDeklarace::TaskModel u = uloha();
  // The cash's MD side would pass the range; the bank's D side would not.
  u.SeznamAktiv[0].Castka = kMax - 1000;
  u.SeznamAktiv[1].Castka = 0;
  Beh prakticky(nastaveni(false), u);
  const QString pred = zustatky(prakticky);
  QCOMPARE(proved(prakticky, "e"), QStringLiteral("R"));
  QCOMPARE(zustatky(prakticky), pred);
  QVERIFY(prakticky.zaznam().odpovedi.isEmpty());
  QVERIFY(prakticky.zaznam().zauctovani.isEmpty());

  // Swapped, the bank's MD side passes the range.
  u.SeznamAktiv[0].Castka = 0;
  u.SeznamAktiv[1].Castka = kMax - 1000;
  Beh test(nastaveni(true), u);
  QCOMPARE(proved(test, "w"), QStringLiteral("D"));
  QCOMPARE(test.PocetChyb(), 1);
  QCOMPARE(test.zaznam().odpovedi.size(), 1);
  QVERIFY(test.zaznam().zauctovani.isEmpty());
}

void TestBeh::znovu() {
  Beh b(nastaveni(true), uloha());
  proved(b, "1x1");
  const QDateTime kdy(QDate(2026, 12, 2), QTime(9, 0));
  const Beh n = b.znovu(kdy);
  QCOMPARE(n.nastaveni(), b.nastaveni());
  QCOMPARE(n.CisloOtazky(), 1);
  QCOMPARE(n.PocetChyb(), 0);
  QCOMPARE(n.PocetZodpovezenych(), 0);
  QVERIFY(n.zaznam().odpovedi.isEmpty());
  QVERIFY(n.id() != b.id());
  QCOMPARE(n.zacatek(), kdy);
  QCOMPARE(zustatky(n), zustatky(Beh(nastaveni(true), uloha())));
  // The old run is as it was.
  QCOMPARE(b.PocetChyb(), 1);
}

// A run rebuilt from its record has the same books and stands where it stood.
void TestBeh::obnova() {
  Beh b(nastaveni(true), uloha(), QDateTime(QDate(2026, 12, 1), QTime(8, 0)));
  proved(b, "1x12");
  const Beh o =
      Beh::obnov(b.nastaveni(), b.uloha(), b.zacatek(), b.id(), b.zaznam().odpovedi,
                 b.zaznam().zauctovani, b.CisloOtazky(), b.PocetZodpovezenych(), b.PocetChyb());
  QCOMPARE(zustatky(o), zustatky(b));
  QCOMPARE(o.CisloOtazky(), 3);
  QCOMPARE(o.PocetChyb(), 1);
  QCOMPARE(o.PocetZodpovezenych(), 1);
  QCOMPARE(o.id(), b.id());
  QCOMPARE(o.zaznam().odpovedi.size(), b.zaznam().odpovedi.size());
  for (int i = 0; i < o.knihy().size(); ++i) QCOMPARE(o.knihy()[i].zapisy, b.knihy()[i].zapisy);
  for (const beh::Ucet& u : o.ucty())
    for (bool md : {true, false}) QCOMPARE(o.soucetStrany(u, md), b.soucetStrany(u, md));
}

// Every transition leaves the task as loaded: the overview's opening books.
void TestBeh::ulohaSeNemeni() {
  Beh b(nastaveni(false), uloha());
  proved(b, "12x12");
  QCOMPARE(b.uloha().SeznamAktiv[0].Castka, 5000);
  QCOMPARE(b.uloha().SeznamAktiv[1].Castka, 15000);
  QCOMPARE(b.zaznam().pocatek.SeznamNakladu[0].Castka, 0);
}

QTEST_APPLESS_MAIN(TestBeh)
#include "test_beh.moc"
