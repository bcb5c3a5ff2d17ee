// The balance-sheet exercise layout as a pure function of the window sizes.
#include "RozvahaLayout.h"
#include "Zvetseni.h"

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
  void zvetseni_data();
  void zvetseni();
  void zvetseniVMalemOkne();
  void zvetseniProOkno_data();
  void zvetseniProOkno();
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

// A full HD client area (28800 × 15000, outer width 28920) at a zoom: every
// fixed length scaled (at 150 % by 1.5, halves away from zero), the window
// as it is.
void TstRozvahaLayout::zvetseni_data() {
  QTest::addColumn<double>("meritko");
  QTest::addColumn<Obdelnik>("hlavicka");
  QTest::addColumn<QList<int>>("sirky");  // question frame, question text
  // Lists: left, width, top, height; total bar top and height.
  QTest::addColumn<QList<int>>("seznamy");
  // First and second column, total label left, top and width.
  QTest::addColumn<QList<int>>("sloupce");
  QTest::addColumn<Obdelnik>("obrazek");
  QTest::addColumn<Obdelnik>("citac");
  QTest::newRow("100 %") << 1.0 << Obdelnik{1200, 435, 26400, 1200} << QList<int>{24975, 24775}
                         << QList<int>{1200, 13200, 2115, 11885, 14000, 300}
                         << QList<int>{11550, 1300, 11005, 45, 1845} << Obdelnik{270, 375, 855, 750}
                         << Obdelnik{1170, 90, 2040, 240};
  // 150 %: above the threshold 15638, so wide, 3600 of margins; the lists
  // (28800 - 3600) / 2 wide from 3173 down to 15000 - 450 - 1050; the name
  // column 12600 - 1950 - 525; the total label 12600 - 2768 - 525.
  QTest::newRow("150 %") << 1.5 << Obdelnik{1800, 653, 25200, 1800} << QList<int>{23062, 22762}
                         << QList<int>{1800, 12600, 3173, 10327, 13500, 450}
                         << QList<int>{10125, 1950, 9307, 68, 2768}
                         << Obdelnik{405, 563, 1283, 1125} << Obdelnik{1755, 135, 3060, 360};
  // 300 %: below the threshold 31275, so narrow: the header 24075 centred on
  // the outer width ((28920 - 24075) / 2), the lists 12036 from its edge,
  // from 6345 down to 15000 - 900 - 2100; the name column 12036 - 4950.
  QTest::newRow("300 %") << 3.0 << Obdelnik{2422, 1305, 24075, 3600} << QList<int>{19800, 19200}
                         << QList<int>{2422, 12036, 6345, 5655, 12000, 900}
                         << QList<int>{7086, 3900, 5451, 135, 5535}
                         << Obdelnik{810, 1125, 2565, 2250} << Obdelnik{3510, 270, 6120, 720};
}

void TstRozvahaLayout::zvetseni() {
  QFETCH(double, meritko);
  QFETCH(Obdelnik, hlavicka);
  QFETCH(QList<int>, sirky);
  QFETCH(QList<int>, seznamy);
  QFETCH(QList<int>, sloupce);
  QFETCH(Obdelnik, obrazek);
  QFETCH(Obdelnik, citac);
  Rozvrzeni g = rozvaha::navrh(meritko);
  QVERIFY(rozvaha::rozvrhni(g, 28800, 15000, 28920, 15000, meritko));
  QCOMPARE(g.usrRava1, hlavicka);
  QCOMPARE(g.usrRava4.width, sirky[0]);
  QCOMPARE(g.lblUkol.width, sirky[1]);
  QCOMPARE(g.lstViewAktiva.left, seznamy[0]);
  QCOMPARE(g.lstViewAktiva.width, seznamy[1]);
  QCOMPARE(g.lstViewPasiva.left, seznamy[0] + seznamy[1]);
  QCOMPARE(g.lstViewPasiva.width, seznamy[1]);
  QCOMPARE(g.usrAktiva.left, seznamy[0]);
  QCOMPARE(g.lstViewAktiva.top, seznamy[2]);
  QCOMPARE(g.lstViewAktiva.height, seznamy[3]);
  QCOMPARE(g.lstViewPasiva.height, seznamy[3]);
  QCOMPARE(g.usrAktivaCelkem.top, seznamy[4]);
  QCOMPARE(g.usrPasivaCelkem.top, seznamy[4]);
  QCOMPARE(g.usrAktivaCelkem.height, seznamy[5]);
  QCOMPARE(g.sloupecAktiva, sloupce[0]);
  QCOMPARE(g.sloupecPasiva, sloupce[0]);
  QCOMPARE(g.zustatekAktiva, sloupce[1]);
  QCOMPARE(g.lblCelkemAktiv.left, sloupce[2]);
  QCOMPARE(g.lblCelkemAktiv.top, sloupce[3]);
  QCOMPARE(g.lblCelkemAktiv.width, sloupce[4]);
  QCOMPARE(g.Image1, obrazek);
  QCOMPARE(g.lblOtazkaC, citac);
  // The lists still end with the bottom margin under their bars.
  QCOMPARE(15000 - (g.usrAktivaCelkem.top + g.usrAktivaCelkem.height),
           zvetseni::delka(700, meritko));
}

// A window too small for the zoomed lists still gets the zoomed design
// from navrh; the pass itself refuses only what it refuses at 100 %.
void TstRozvahaLayout::zvetseniVMalemOkne() {
  const Rozvrzeni navrh = rozvaha::navrh(2.0);
  QCOMPARE(navrh.usrRava1, (Obdelnik{2190, 870, 19080, 2400}));
  QCOMPARE(navrh.zustatekPasiva, 2400);
  Rozvrzeni g = navrh;
  QVERIFY(!rozvaha::rozvrhni(g, 7740, 9000, 7860, 9000, 2.0));
  QVERIFY(g == navrh);
  QVERIFY(rozvaha::rozvrhni(g, 7741, 9000, 7861, 9000, 2.0));
  QCOMPARE(g.usrRava1.width, 16050);  // narrow at 2 × 8025
}

// The zoom the form takes: the one asked for, or the largest step its window
// holds (header and lists inside, lists at least 1200 high at the zoom).
void TstRozvahaLayout::zvetseniProOkno_data() {
  QTest::addColumn<int>("procent");
  QTest::addColumn<QList<int>>("okno");  // W, H, outer width, form height
  QTest::addColumn<int>("cekano");
  const QList<int> fullHd{28800, 15000, 28920, 15000};
  // 1024 × 768 less the frame and menu bar.
  const QList<int> maly{15000, 10500, 15120, 10500};
  QTest::newRow("full HD, 300 %") << 300 << fullHd << 300;
  QTest::newRow("full HD, 150 %") << 150 << fullHd << 150;
  // 300 %, 250 % and 200 %: the narrow header (8025 × 3, × 2.5, × 2) is
  // wider than 15000; 175 %: 14044 from (15120 - 14044) / 2 = 538, the
  // lists 2 × 7021 from there, 10500 - 3701 - 525 - 1225 = 5049 high.
  QTest::newRow("1024 × 768, 300 %") << 300 << maly << 175;
  QTest::newRow("1024 × 768, 175 %") << 175 << maly << 175;
  QTest::newRow("1024 × 768, 125 %") << 125 << maly << 125;
  // Wide enough, too low: at 200 % the lists would be 6000 - 4230 - 600 -
  // 1400 below zero; at 125 % 6000 - 2644 - 375 - 875 = 2106.
  QTest::newRow("low window, 200 %") << 200 << QList<int>{28800, 6000, 28920, 6000} << 125;
  QTest::newRow("smaller than the design: 100 %")
      << 300 << QList<int>{7000, 3000, 7120, 3000} << 100;
  QTest::newRow("100 % asked: 100 %") << 100 << fullHd << 100;
}

void TstRozvahaLayout::zvetseniProOkno() {
  QFETCH(int, procent);
  QFETCH(QList<int>, okno);
  QFETCH(int, cekano);
  QCOMPARE(rozvaha::zvetseniProOkno(procent, okno[0], okno[1], okno[2], okno[3]), cekano);
}

QTEST_APPLESS_MAIN(TstRozvahaLayout)
#include "tst_rozvaha_layout.moc"
