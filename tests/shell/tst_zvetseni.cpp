// The zoom steps and the fit of a zoomed dialog to the screen.
#include "Zvetseni.h"

#include <QtTest>

class TstZvetseni : public QObject {
  Q_OBJECT
 private slots:
  void kroky_data();
  void kroky();
  void naObrazovku_data();
  void naObrazovku();
  void textNahledu_data();
  void textNahledu();
  void ctiNahled_data();
  void ctiNahled();
};

// A percentage (stored, perhaps by hand) -> its step, the next up and down.
void TstZvetseni::kroky_data() {
  QTest::addColumn<int>("procent");
  QTest::addColumn<QList<int>>("cekano");  // step, up, down
  QTest::newRow("100") << 100 << QList<int>{100, 125, 100};
  QTest::newRow("125") << 125 << QList<int>{125, 150, 100};
  QTest::newRow("200") << 200 << QList<int>{200, 250, 175};
  QTest::newRow("300: the top") << 300 << QList<int>{300, 300, 250};
  QTest::newRow("between: the nearer") << 160 << QList<int>{150, 175, 125};
  QTest::newRow("half way: the smaller") << 225 << QList<int>{200, 250, 175};
  QTest::newRow("above the range") << 1000 << QList<int>{300, 300, 250};
  QTest::newRow("zero (no number stored)") << 0 << QList<int>{100, 125, 100};
  QTest::newRow("negative") << -50 << QList<int>{100, 125, 100};
}

void TstZvetseni::kroky() {
  QFETCH(int, procent);
  QFETCH(QList<int>, cekano);
  QCOMPARE(
      (QList<int>{zvetseni::platne(procent), zvetseni::vetsi(procent), zvetseni::mensi(procent)}),
      cekano);
}

// A dialog of 500 × 400 pixels at 100 % on a screen area.
void TstZvetseni::naObrazovku_data() {
  QTest::addColumn<double>("meritko");
  QTest::addColumn<int>("sirkaPlochy");
  QTest::addColumn<int>("vyskaPlochy");
  QTest::addColumn<double>("cekano");
  QTest::newRow("fits: the zoom") << 2.0 << 1920 << 1050 << 2.0;
  QTest::newRow("100 %: as designed") << 1.0 << 300 << 300 << 1.0;
  QTest::newRow("too wide: as wide as the screen") << 3.0 << 1024 << 1500 << 1024 / 500.0;
  QTest::newRow("too high: as high as the screen") << 3.0 << 1920 << 740 << 740 / 400.0;
  QTest::newRow("smaller than the design: never below 100 %") << 2.0 << 400 << 300 << 1.0;
  QTest::newRow("no screen known: the zoom") << 2.0 << 0 << 0 << 2.0;
}

void TstZvetseni::naObrazovku() {
  QFETCH(double, meritko);
  QFETCH(int, sirkaPlochy);
  QFETCH(int, vyskaPlochy);
  QFETCH(double, cekano);
  QCOMPARE(zvetseni::naObrazovku(meritko, 500, 400, sirkaPlochy, vyskaPlochy), cekano);
}

QTEST_APPLESS_MAIN(TstZvetseni)
#include "tst_zvetseni.moc"

// The print preview's zoom in Czech: a decimal comma and a blank before "%".
void TstZvetseni::textNahledu_data() {
  QTest::addColumn<double>("procent");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("krok");
  QTest::newRow("68") << 68.0 << "68,0 %"
                      << "68 %";
  QTest::newRow("a fit") << 68.04 << "68,0 %"
                         << "68,0 %";
  QTest::newRow("12.5") << 12.5 << "12,5 %"
                        << "12,5 %";
  QTest::newRow("200") << 200.0 << "200,0 %"
                       << "200 %";
  QTest::newRow("1000") << 1000.0 << "1000,0 %"
                        << "1000 %";
}

void TstZvetseni::textNahledu() {
  QFETCH(double, procent);
  QFETCH(QString, text);
  QFETCH(QString, krok);
  QCOMPARE(zvetseni::textNahledu(procent), text);
  QCOMPARE(zvetseni::textKrokuNahledu(procent), krok);
}

void TstZvetseni::ctiNahled_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<double>("procent");  // 0: none
  QTest::newRow("as shown") << "68,0 %" << 68.0;
  QTest::newRow("a comma") << "62,5" << 62.5;
  QTest::newRow("a dot") << "62.5%" << 62.5;
  QTest::newRow("a whole number") << "80" << 80.0;
  QTest::newRow("a no-break blank") << QStringLiteral("125\u00a0%") << 125.0;
  QTest::newRow("the least") << "1 %" << 1.0;
  QTest::newRow("the most") << "1000 %" << 1000.0;
  QTest::newRow("too little") << "0,5 %" << 0.0;
  QTest::newRow("too much") << "1001" << 0.0;
  QTest::newRow("no number") << "velké" << 0.0;
  QTest::newRow("empty") << "" << 0.0;
}

void TstZvetseni::ctiNahled() {
  QFETCH(QString, text);
  QFETCH(double, procent);
  const std::optional<double> p = zvetseni::ctiNahled(text);
  QCOMPARE(p.has_value(), procent > 0);
  if (p) QCOMPARE(*p, procent);
}
