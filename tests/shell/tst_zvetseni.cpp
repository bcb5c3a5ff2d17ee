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
