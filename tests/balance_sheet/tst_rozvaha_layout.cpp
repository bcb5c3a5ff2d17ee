// The balance-sheet exercise layout as a pure function of the window sizes.
#include "RozvahaLayout.h"

#include <QtTest>

using rozvaha::Obdelnik;
using rozvaha::Rozvrzeni;

Q_DECLARE_METATYPE(Obdelnik)

class TstRozvahaLayout : public QObject {
  Q_OBJECT
 private slots:
  void siroka_a_uzka_data();
  void siroka_a_uzka();
  void vyskaSeznamu_data();
  void vyskaSeznamu();
  void prilisMaleOknoNechavaPredchoziRozvrzeni_data();
  void prilisMaleOknoNechavaPredchoziRozvrzeni();
  void zeSirokeDoUzkeZuziText();
};

// W, outer width -> header, question frame and text, both columns.
void TstRozvahaLayout::siroka_a_uzka_data() {
  QTest::addColumn<int>("W");
  QTest::addColumn<int>("sirkaOkna");
  QTest::addColumn<Obdelnik>("hlavicka");
  QTest::addColumn<int>("ramec");
  QTest::addColumn<int>("text");
  QTest::addColumn<int>("levy");
  QTest::addColumn<int>("sirkaSeznamu");
  // Narrow: 8025 header centred on the outer width, lists of 4012 from its edge.
  QTest::newRow("7741 narrow") << 7741 << 7861 << Obdelnik{-82, 435, 8025, 1200} << 6600 << 6400
                               << -82 << 4012;
  QTest::newRow("10425 narrow") << 10425 << 10545 << Obdelnik{1260, 435, 8025, 1200} << 6600 << 6400
                                << 1260 << 4012;
  // The outer width, not the client width, centres the narrow header.
  QTest::newRow("10425 wide frame")
      << 10425 << 11000 << Obdelnik{1487, 435, 8025, 1200} << 6600 << 6400 << 1487 << 4012;
  // Wide: 1200 a side.
  QTest::newRow("10426 wide") << 10426 << 10546 << Obdelnik{1200, 435, 8026, 1200} << 6601 << 6401
                              << 1200 << 4013;
  QTest::newRow("28800 wide") << 28800 << 28920 << Obdelnik{1200, 435, 26400, 1200} << 24975
                              << 24775 << 1200 << 13200;
}

void TstRozvahaLayout::siroka_a_uzka() {
  QFETCH(int, W);
  QFETCH(int, sirkaOkna);
  QFETCH(Obdelnik, hlavicka);
  QFETCH(int, ramec);
  QFETCH(int, text);
  QFETCH(int, levy);
  QFETCH(int, sirkaSeznamu);
  Rozvrzeni g = rozvaha::navrh();
  QVERIFY(rozvaha::rozvrhni(g, W, 7000, sirkaOkna, 7000));
  QCOMPARE(g.usrRava1, hlavicka);
  QCOMPARE(g.usrRava4.width, ramec);
  QCOMPARE(g.lblUkol.width, text);
  for (const Obdelnik& r : {g.usrAktiva, g.lstViewAktiva, g.usrAktivaCelkem}) {
    QCOMPARE(r.left, levy);
    QCOMPARE(r.width, sirkaSeznamu);
  }
  // The liabilities column abuts the assets column.
  for (const Obdelnik& r : {g.usrPasiva, g.lstViewPasiva, g.usrPasivaCelkem}) {
    QCOMPARE(r.left, levy + sirkaSeznamu);
    QCOMPARE(r.width, sirkaSeznamu);
  }
  QCOMPARE(g.lblAktiva.left, 0);
  QCOMPARE(g.lblAktiva.width, sirkaSeznamu);
  QCOMPARE(g.lblPasiva.left, 0);
  QCOMPARE(g.lblPasiva.width, sirkaSeznamu);
  QCOMPARE(g.sloupecAktiva, sirkaSeznamu - 1650);
  QCOMPARE(g.sloupecPasiva, sirkaSeznamu - 1650);
  QCOMPARE(g.lblCelkemAktiv.left, sirkaSeznamu - 1845 - 350);
  QCOMPARE(g.lblCelkemPasiv.left, sirkaSeznamu - 1845 - 350);
  // What the layout never moves.
  QCOMPARE(g.usrAktiva.top, 1755);
  QCOMPARE(g.lstViewAktiva.top, 2115);
  QCOMPARE(g.usrRava4.left, 1200);
  QCOMPARE(g.lblUkol.left, 210);
}

// Form height -> list height; the bars sit under the lists with 700 below.
void TstRozvahaLayout::vyskaSeznamu_data() {
  QTest::addColumn<int>("H");
  QTest::addColumn<int>("vyskaSeznamu");
  QTest::newRow("3376, just above the minimum") << 3376 << 261;
  QTest::newRow("7665, the design height") << 7665 << 4550;
  QTest::newRow("15000") << 15000 << 11885;
}

void TstRozvahaLayout::vyskaSeznamu() {
  QFETCH(int, H);
  QFETCH(int, vyskaSeznamu);
  for (int W : {7741, 12000}) {
    Rozvrzeni g = rozvaha::navrh();
    QVERIFY(rozvaha::rozvrhni(g, W, H, W + 120, H));
    QCOMPARE(g.lstViewAktiva.height, vyskaSeznamu);
    QCOMPARE(g.lstViewPasiva.height, vyskaSeznamu);
    QCOMPARE(g.usrAktivaCelkem.top, 2115 + vyskaSeznamu);
    QCOMPARE(g.usrPasivaCelkem.top, 2115 + vyskaSeznamu);
    QCOMPARE(H - (g.usrAktivaCelkem.top + g.usrAktivaCelkem.height), 700);
  }
}

void TstRozvahaLayout::prilisMaleOknoNechavaPredchoziRozvrzeni_data() {
  QTest::addColumn<int>("W");
  QTest::addColumn<int>("H");
  QTest::newRow("width 7740") << 7740 << 9000;
  QTest::newRow("height 3375") << 12000 << 3375;
  QTest::newRow("minimised") << 0 << 0;
}

void TstRozvahaLayout::prilisMaleOknoNechavaPredchoziRozvrzeni() {
  QFETCH(int, W);
  QFETCH(int, H);
  Rozvrzeni g = rozvaha::navrh();
  QVERIFY(rozvaha::rozvrhni(g, 14000, 9000, 14120, 9000));
  const Rozvrzeni predtim = g;
  QVERIFY(!rozvaha::rozvrhni(g, W, H, W + 120, H));
  QVERIFY(g == predtim);
}

void TstRozvahaLayout::zeSirokeDoUzkeZuziText() {
  Rozvrzeni g = rozvaha::navrh();
  QVERIFY(rozvaha::rozvrhni(g, 16000, 9000, 16120, 9000));
  QCOMPARE(g.lblUkol.width, 16000 - 2400 - 1425 - 200);
  QVERIFY(rozvaha::rozvrhni(g, 9000, 9000, 9120, 9000));
  QCOMPARE(g.usrRava4.width, 6600);
  QCOMPARE(g.lblUkol.width, 6400);
  QCOMPARE(g.usrRava1.left, (9120 - 8025) / 2);
}

QTEST_APPLESS_MAIN(TstRozvahaLayout)
#include "tst_rozvaha_layout.moc"
