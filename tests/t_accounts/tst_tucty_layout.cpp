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
  void zvetseni_data();
  void zvetseni();
  void posunKUctu_data();
  void posunKUctu();
  void zvetseniProOkno_data();
  void zvetseniProOkno();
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

// A board at a zoom on a full HD screen (28800 twips wide): every stored
// length scaled (at 150 % by 1.5, halves away from zero), the window as it
// is; the columns and margins follow from the scaled sizes.
void TestTuctyLayout::zvetseni_data() {
  QTest::addColumn<double>("meritko");
  QTest::addColumn<int>("polozky");
  // Question panel: usrRava1 left, width, top, height; usrRava4 left, top,
  // width, height; lblUkol left, top, width, height.
  QTest::addColumn<QList<int>>("panel");
  // Viewport top and height, board width and height, account width and
  // height, columns, margin, rows.
  QTest::addColumn<QList<int>>("tabule");
  // Ucet(n), left, top of three accounts.
  QTest::addColumn<QList<int>>("ucty");
  // Scroll bar: shown, left, width, Max, twips per step.
  QTest::addColumn<QList<int>>("posuvnik");
  // 100 %: the design. Wide panel (28800 - 2400); 28400 / 2820 = 10 columns,
  // margin (28400 - 28200 - 200) / 2 = 0; 12 items in 2 rows of 2250.
  QTest::newRow("100 %") << 1.0 << 12 << QList<int>{1200,  26400, 165, 1200, 1200,  315,
                                                    24975, 780,   210, 150,  24775, 555}
                         << QList<int>{1470, 13330, 28400, 4560, 2820, 2250, 10, 0, 2}
                         << QList<int>{1, 0, 0, 10, 25380, 0, 11, 0, 2250}
                         << QList<int>{0, 0, 255, 0, 30};
  // 150 %: the threshold 15638 is passed, the panel 3600 narrower than the
  // window; accounts 4230 × 3375, 28200 / 4230 = 6 columns, margin
  // (28200 - 25380 - 300) / 2 = 1260; 2 rows, 2 × 3375 + 90 high.
  QTest::newRow("150 %") << 1.5 << 12 << QList<int>{1800,  25200, 248, 1800, 1800,  473,
                                                    23062, 1170,  315, 225,  22762, 833}
                         << QList<int>{2205, 12495, 28200, 6840, 4230, 3375, 6, 1260, 2}
                         << QList<int>{1, 1260, 0, 6, 22410, 0, 12, 22410, 3375}
                         << QList<int>{0, 0, 383, 0, 45};
  // 150 % with 26 items: 5 rows, taller than the viewport;
  // (12495 - 16965) / 45 = -99.3.
  QTest::newRow("150 %, 26 items")
      << 1.5 << 26
      << QList<int>{1800, 25200, 248, 1800, 1800, 473, 23062, 1170, 315, 225, 22762, 833}
      << QList<int>{2205, 12495, 28200, 16965, 4230, 3375, 6, 1260, 5}
      << QList<int>{25, 1260, 13500, 26, 5490, 13500, 7, 1260, 3375}
      << QList<int>{1, 28800 - 383, 383, -99, 45};
  // 300 %: 28800 is below the threshold 31275: the narrow panel 24075,
  // centred at 2362.5, half to even; accounts 8460 × 6750, 27600 / 8460 = 3
  // columns, margin (27600 - 25380 - 600) / 2 = 810; 4 rows, 27180 high;
  // (9990 - 27180) / 90 = -191.
  QTest::newRow("300 %") << 3.0 << 12 << QList<int>{2362,  24075, 495, 3600, 3600,  945,
                                                    19800, 2340,  630, 450,  19200, 1665}
                         << QList<int>{4410, 9990, 27600, 27180, 8460, 6750, 3, 810, 4}
                         << QList<int>{3, 17730, 0, 4, 810, 6750, 12, 17730, 20250}
                         << QList<int>{1, 28800 - 765, 765, -191, 90};
}

void TestTuctyLayout::zvetseni() {
  QFETCH(double, meritko);
  QFETCH(int, polozky);
  QFETCH(QList<int>, panel);
  QFETCH(QList<int>, tabule);
  QFETCH(QList<int>, ucty);
  QFETCH(QList<int>, posuvnik);
  VstupRozlozeni v{28800, 28800, 15000, polozky};
  v.meritko = meritko;
  const Rozlozeni r = rozlozTabuli(v);
  QCOMPARE((QList<int>{r.rava1Left, r.rava1Width, r.rava1Top, r.rava1Height, r.rava4Left,
                       r.rava4Top, r.rava4Width, r.rava4Height, r.lblUkolLeft, r.lblUkolTop,
                       r.lblUkolWidth, r.lblUkolHeight}),
           panel);
  QCOMPARE((QList<int>{r.plochaTop, r.plochaHeight, r.pozadiWidth, r.pozadiHeight, r.sirkaUctu,
                       r.vyskaUctu, r.sloupce, r.okraj, r.radky}),
           tabule);
  for (int i = 0; i < ucty.size(); i += 3) {
    const UmisteniUctu& u = r.ucty[ucty[i] - 1];
    QVERIFY(u.viditelny);
    QCOMPARE(u.left, ucty[i + 1]);
    QCOMPARE(u.top, ucty[i + 2]);
  }
  if (polozky < PocetUctu) QVERIFY(!r.ucty[polozky].viditelny);
  QCOMPARE(r.posuvnikViditelny, bool(posuvnik[0]));
  if (r.posuvnikViditelny) {
    QCOMPARE(r.posuvnikLeft, posuvnik[1]);
    QCOMPARE(r.posuvnikHeight, r.plochaHeight);
    QCOMPARE(r.posuvnikMax, posuvnik[3]);
  }
  QCOMPARE(r.posuvnikWidth, posuvnik[2]);
  QCOMPARE(r.krokPosunu, posuvnik[4]);
}

// The board moves as little as it must to show the account the keyboard
// reaches (values as the form's scroll bar counts them, 0 at the top).
void TestTuctyLayout::posunKUctu_data() {
  QTest::addColumn<int>("posun");
  QTest::addColumn<int>("top");
  QTest::addColumn<int>("vyska");
  QTest::addColumn<int>("plocha");
  QTest::addColumn<int>("krok");
  QTest::addColumn<int>("max");
  QTest::addColumn<int>("cil");
  QTest::newRow("in view: stays") << 0 << 2250 << 2250 << 4600 << 30 << 91 << 0;
  QTest::newRow("above: its top at the top") << 10 << 0 << 2250 << 4330 << 30 << 91 << 0;
  QTest::newRow("partly above") << 80 << 2250 << 2250 << 4330 << 30 << 91 << 75;
  // (6750 - 4330) / 30 = 80.7: up to 81, the bottom just in view.
  QTest::newRow("below: its bottom at the bottom") << 0 << 4500 << 2250 << 4330 << 30 << 91 << 81;
  QTest::newRow("below the range: the end") << 0 << 9000 << 2250 << 4330 << 30 << 91 << 91;
  QTest::newRow("taller than the viewport: its top") << 0 << 2250 << 5000 << 4330 << 30 << 91 << 75;
  // 150 %: (6750 - 5000) / 45 = 38.9, up to 39.
  QTest::newRow("150 %, below") << 0 << 3375 << 3375 << 5000 << 45 << 99 << 39;
  QTest::newRow("no scrolling") << 0 << 4500 << 2250 << 4330 << 30 << 0 << 0;
}

void TestTuctyLayout::posunKUctu() {
  QFETCH(int, posun);
  QFETCH(int, top);
  QFETCH(int, vyska);
  QFETCH(int, plocha);
  QFETCH(int, krok);
  QFETCH(int, max);
  QFETCH(int, cil);
  QCOMPARE(tucty::posunKUctu(posun, top, vyska, plocha, krok, max), cil);
}

// The zoom the board takes: the one asked for, or the largest step at which
// the question panel lies in the window and a whole account fits the
// viewport.
void TestTuctyLayout::zvetseniProOkno_data() {
  QTest::addColumn<int>("procent");
  QTest::addColumn<QList<int>>("okno");  // main window's client width, w, h
  QTest::addColumn<int>("cekano");
  const QList<int> fullHd{28800, 28800, 15000};
  const QList<int> maly{15000, 15000, 10500};  // 1024 × 768 less frame and menu
  QTest::newRow("full HD, 300 %") << 300 << fullHd << 300;
  QTest::newRow("full HD, 200 %") << 200 << fullHd << 200;
  // 300 %, 250 %, 200 %: the narrow panel (8025 × 3, × 2.5, × 2) is wider
  // than 15000; 175 %: 14044, an account 4935 × 3938 in a viewport
  // 10500 - 2573 high.
  QTest::newRow("1024 × 768, 300 %") << 300 << maly << 175;
  QTest::newRow("1024 × 768, 150 %") << 150 << maly << 150;
  // Wide, low: at 200 % the viewport is 6000 - 2940 high, an account 4500;
  // at 150 %, 6000 - 2205 against 3375.
  QTest::newRow("low window, 200 %") << 200 << QList<int>{28800, 28800, 6000} << 150;
  QTest::newRow("smaller than the design: 100 %") << 300 << QList<int>{4000, 4000, 3000} << 100;
  QTest::newRow("100 % asked: 100 %") << 100 << fullHd << 100;
}

void TestTuctyLayout::zvetseniProOkno() {
  QFETCH(int, procent);
  QFETCH(QList<int>, okno);
  QFETCH(int, cekano);
  VstupRozlozeni v{okno[0], okno[1], okno[2], 26};
  QCOMPARE(tucty::zvetseniProOkno(v, procent), cekano);
}

QTEST_APPLESS_MAIN(TestTuctyLayout)
#include "tst_tucty_layout.moc"
