// The board's geometry from window sizes and the number of items.
#include "TuctyLayout.h"

#include <QtTest>

using namespace tucty;

class TestTuctyLayout : public QObject {
  Q_OBJECT
 private slots:
  void sloupceAOkraj_data();
  void sloupceAOkraj();
  void radkyAViditelnost_data();
  void radkyAViditelnost();
  void umisteni();
  void posuvnik_data();
  void posuvnik();
  void panelOtazky_data();
  void panelOtazky();
  void uzsiNezJedenUcet();
};

void TestTuctyLayout::sloupceAOkraj_data() {
  QTest::addColumn<int>("sirka");
  QTest::addColumn<int>("sirkaTabule");
  QTest::addColumn<int>("sloupce");
  QTest::addColumn<int>("okraj");
  QTest::newRow("stored width") << 11610 << 11210 << 3 << 1275;
  QTest::newRow("four columns") << 12000 << 11600 << 4 << 60;
  QTest::newRow("half to even, down") << 11611 << 11211 << 3 << 1276;  // 1275.5
  QTest::newRow("half to even, up") << 11613 << 11213 << 3 << 1276;    // 1276.5
  QTest::newRow("just three") << 8860 << 8460 << 3 << -100;
  QTest::newRow("wide screen") << 28800 << 28400 << 10 << 0;
}

void TestTuctyLayout::sloupceAOkraj() {
  QFETCH(int, sirka);
  QFETCH(int, sirkaTabule);
  QFETCH(int, sloupce);
  QFETCH(int, okraj);
  const Rozlozeni r = rozlozTabuli({sirka, sirka, 11055, 10});
  QCOMPARE(r.plochaWidth, sirka);
  QCOMPARE(r.pozadiLeft, 200);
  QCOMPARE(r.pozadiTop, 0);
  QCOMPARE(r.pozadiWidth, sirkaTabule);
  QCOMPARE(r.sloupce, sloupce);
  QCOMPARE(r.okraj, okraj);
}

void TestTuctyLayout::radkyAViditelnost_data() {
  QTest::addColumn<int>("sirka");
  QTest::addColumn<int>("polozky");
  QTest::addColumn<int>("radky");
  QTest::addColumn<int>("vyskaTabule");
  QTest::addColumn<int>("umisteno");  // Ucet(1)..Ucet(umisteno) got a position
  QTest::addColumn<int>("viditelne");
  QTest::newRow("10 on 3 columns") << 11610 << 10 << 4 << 9060 << 12 << 10;
  QTest::newRow("26 on 4 columns") << 12000 << 26 << 7 << 15810 << 26 << 26;
  QTest::newRow("26 on 3 columns") << 11610 << 26 << 9 << 20310 << 26 << 26;
  QTest::newRow("no items") << 11610 << 0 << 0 << 60 << 0 << 0;
  QTest::newRow("one item") << 11610 << 1 << 1 << 2310 << 3 << 1;
  QTest::newRow("full rows") << 11610 << 9 << 3 << 6810 << 9 << 9;
}

void TestTuctyLayout::radkyAViditelnost() {
  QFETCH(int, sirka);
  QFETCH(int, polozky);
  QFETCH(int, radky);
  QFETCH(int, vyskaTabule);
  QFETCH(int, umisteno);
  QFETCH(int, viditelne);
  const Rozlozeni r = rozlozTabuli({sirka, sirka, 11055, polozky});
  QCOMPARE(r.radky, radky);
  QCOMPARE(r.pozadiHeight, vyskaTabule);
  QCOMPARE(r.ucty.size(), PocetUctu);
  for (int n = 1; n <= PocetUctu; ++n) {
    QCOMPARE(r.ucty[n - 1].umisten, n <= umisteno);
    QCOMPARE(r.ucty[n - 1].viditelny, n <= viditelne);
  }
}

void TestTuctyLayout::umisteni() {
  // Row by row, left to right, no gaps; the seventh row of 26 on 4 columns
  // holds only Ucet(25) and Ucet(26).
  const Rozlozeni r = rozlozTabuli({12000, 12000, 11055, 26});
  const QList<std::tuple<int, int, int>> ocekavano = {
      {1, 60, 0},        {2, 2880, 0},    {4, 8520, 0},     {5, 60, 2250},
      {24, 8520, 11250}, {25, 60, 13500}, {26, 2880, 13500}};
  for (const auto& [n, left, top] : ocekavano) {
    QCOMPARE(r.ucty[n - 1].left, left);
    QCOMPARE(r.ucty[n - 1].top, top);
  }
}

void TestTuctyLayout::posuvnik_data() {
  QTest::addColumn<int>("vyska");
  QTest::addColumn<int>("polozky");
  QTest::addColumn<bool>("viditelny");
  QTest::addColumn<int>("max");
  QTest::newRow("fits") << 11055 << 10 << false << 0;
  QTest::newRow("exactly fits") << 9060 + 1670 << 10 << false << 0;
  QTest::newRow("one twip short") << 9060 + 1669 << 10 << true << 0;  // -1/30 rounds to 0
  QTest::newRow("too tall") << 8000 << 10 << true << -91;             // (6330 - 9060) / 30
  QTest::newRow("half to even") << 9015 + 1670 << 10 << true << -2;   // -1.5
  QTest::newRow("half to zero") << 9045 + 1670 << 10 << true << 0;    // -0.5
  QTest::newRow("no items") << 2000 << 0 << false << 0;
}

void TestTuctyLayout::posuvnik() {
  QFETCH(int, vyska);
  QFETCH(int, polozky);
  QFETCH(bool, viditelny);
  QFETCH(int, max);
  const Rozlozeni r = rozlozTabuli({11610, 11610, vyska, polozky});
  QCOMPARE(r.plochaTop, 1470);
  QCOMPARE(r.plochaHeight, vyska - 1470 - 200);
  QCOMPARE(r.posuvnikViditelny, viditelny);
  if (viditelny) {
    QCOMPARE(r.posuvnikMax, max);
    QCOMPARE(r.posuvnikLeft, 11610 - 255);
    QCOMPARE(r.posuvnikTop, 1470);
    QCOMPARE(r.posuvnikHeight, r.plochaHeight);
  }
}

void TestTuctyLayout::panelOtazky_data() {
  QTest::addColumn<int>("hlavni");
  QTest::addColumn<int>("sirka");
  QTest::addColumn<int>("rava1");
  QTest::addColumn<int>("rava4");
  QTest::addColumn<int>("left");
  QTest::newRow("at the limit") << 10425 << 10425 << 8025 << 6600 << 1200;
  QTest::newRow("just above") << 10426 << 10426 << 8026 << 6601 << 1200;
  QTest::newRow("narrow, centred half to even") << 10000 << 10000 << 8025 << 6600 << 988;  // 987.5
  QTest::newRow("narrow, half down") << 10002 << 10002 << 8025 << 6600 << 988;             // 988.5
  QTest::newRow("stored size") << 11610 << 11610 << 9210 << 7785 << 1200;
  QTest::newRow("full hd") << 28800 << 28800 << 26400 << 24975 << 1200;
}

void TestTuctyLayout::panelOtazky() {
  QFETCH(int, hlavni);
  QFETCH(int, sirka);
  QFETCH(int, rava1);
  QFETCH(int, rava4);
  QFETCH(int, left);
  const Rozlozeni r = rozlozTabuli({hlavni, sirka, 11055, 10});
  QCOMPARE(r.rava1Width, rava1);
  QCOMPARE(r.rava4Width, rava4);
  QCOMPARE(r.lblUkolWidth, rava4 - 200);
  QCOMPARE(r.rava1Left, left);
}

void TestTuctyLayout::uzsiNezJedenUcet() {
  // Not reachable with the main window's minimum size: one column, no crash.
  const Rozlozeni r = rozlozTabuli({2000, 2000, 3000, 5});
  QCOMPARE(r.sloupce, 1);
  QCOMPARE(r.radky, 5);
  QCOMPARE(r.ucty[4].viditelny, true);
  QCOMPARE(r.ucty[5].viditelny, false);
}

QTEST_APPLESS_MAIN(TestTuctyLayout)
#include "tst_tucty_layout.moc"
