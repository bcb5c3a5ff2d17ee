// What of the control library needs no widget: the layouts as functions of
// the size, the entry indent, and the library's own amount text.

#include "AmountCases.h"
#include "RavaCastka.h"
#include "RavaLayout.h"
#include "automation.h"

#include <QtTest>

using namespace rava::layout;

class TestRavaCore : public QObject {
  Q_OBJECT

 private slots:
  // The size the T-account exercise uses, with total labels 13 pixels high.
  void workedExample() {
    const QSize total(20, 13);
    const UcetGeometry g = ucetLayout(188, 150, total, total);
    QCOMPARE(g.line3, QLine(0, 0, 187, 0));
    QCOMPARE(g.line4, QLine(187, 0, 187, 149));
    QCOMPARE(g.line5, QLine(187, 149, 0, 149));
    QCOMPARE(g.line6, QLine(0, 149, 0, 0));
    QCOMPARE(g.lblMDpLeft, 37);
    QCOMPARE(g.lblDpLeft, 131);
    QCOMPARE(g.txtMD, QRect(9, 41, 85, 59));
    QCOMPARE(g.txtD, QRect(95, 41, 84, 59));
    QCOMPARE(g.lblProuzek, QRect(3, 3, 184, 16));
    QCOMPARE(g.line7, QLine(2, 2, 186, 2));
    QCOMPARE(g.line8, QLine(186, 2, 186, 19));
    QCOMPARE(g.line9, QLine(186, 19, 2, 19));
    QCOMPARE(g.line10, QLine(2, 19, 2, 2));
    QCOMPARE(g.lblPopisek.topLeft(), QPoint(12, 4));
    QCOMPARE(g.lblPopisek.width(), 181);
    QCOMPARE(g.line1, QLine(11, 39, 177, 39));
    QCOMPARE(g.line2, QLine(94, 40, 94, 97));
    QCOMPARE(g.lblVysledekMD.y(), 101);
    QCOMPARE(g.lblVysledekD.y(), 101);
    QCOMPARE(g.lblVysledekMD.x() + total.width(), 87);  // right edges
    QCOMPARE(g.lblVysledekD.x() + total.width(), 172);
    QCOMPARE(g.cmdMD, QRect(24, 119, 55, 20));
    QCOMPARE(g.cmdD, QRect(110, 119, 54, 20));
  }

  // A row for the closing balance: the areas give it up, the totals stay
  // under them, the buttons where they were; without the row, as designed.
  void rowForTheClosingBalance_data() {
    QTest::addColumn<double>("scale");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("200 %") << 2.0;
  }
  void rowForTheClosingBalance() {
    QFETCH(double, scale);
    const int radek = int(13 * scale);
    const QSize total(20, radek);
    const int w = int(188 * scale), h = int(150 * scale);
    const UcetGeometry a = ucetLayout(w, h, total, total, scale);
    const UcetGeometry b = ucetLayout(w, h, total, total, scale, radek);
    QVERIFY(a.zustatek.isEmpty());
    QCOMPARE(b.txtMD.height(), a.txtMD.height() - radek);
    QCOMPARE(b.txtD.height(), a.txtD.height() - radek);
    QCOMPARE(b.lblVysledekMD.y(), b.txtMD.bottom() + 1 + scaled(1, scale));
    QCOMPARE(b.zustatek, QRect(b.txtMD.left(), b.lblVysledekMD.y() + radek,
                               b.txtD.right() - b.txtMD.left() + 1, radek));
    QCOMPARE(b.cmdMD, a.cmdMD);
    QCOMPARE(b.cmdD, a.cmdD);
    QVERIFY(b.zustatek.bottom() < b.cmdMD.top());
    QCOMPARE(b.line2.y2(), b.txtMD.bottom() - scaled(3, scale) + 1);
  }

  // The closing balance on the side it stands on, never below zero.
  void konecnyZustatek_data() {
    QTest::addColumn<qint64>("md");
    QTest::addColumn<qint64>("d");
    QTest::addColumn<bool>("aktiva");
    QTest::addColumn<bool>("naMD");
    QTest::addColumn<qint64>("castka");
    QTest::newRow("an asset") << qint64(45000) << qint64(3000) << true << true << qint64(42000);
    QTest::newRow("an asset overdrawn")
        << qint64(5000) << qint64(8000) << true << false << qint64(3000);
    QTest::newRow("a liability") << qint64(20000) << qint64(100000) << false << false
                                 << qint64(80000);
    QTest::newRow("a liability below zero")
        << qint64(9000) << qint64(4000) << false << true << qint64(5000);
    QTest::newRow("nothing, an asset") << qint64(0) << qint64(0) << true << true << qint64(0);
    QTest::newRow("nothing, a liability") << qint64(7) << qint64(7) << false << false << qint64(0);
  }
  void konecnyZustatek() {
    QFETCH(qint64, md);
    QFETCH(qint64, d);
    QFETCH(bool, aktiva);
    QFETCH(bool, naMD);
    QFETCH(qint64, castka);
    const rava::KonecnyZustatek kz = rava::konecnyZustatek(md, d, aktiva);
    QCOMPARE(kz.naMD, naMD);
    QCOMPARE(qint64(kz.castka), castka);
  }

  void wideningByTwoPixels() {
    const QSize total(20, 13);
    const UcetGeometry a = ucetLayout(188, 150, total, total);
    const UcetGeometry b = ucetLayout(190, 150, total, total);
    QCOMPARE(b.line2.x1(), a.line2.x1() + 1);
    QCOMPARE(b.txtMD.width(), a.txtMD.width() + 1);
    QCOMPARE(b.txtD.width(), a.txtD.width() + 1);
    // One pixel between the areas, where the stem stands.
    for (const UcetGeometry& g : {a, b}) {
      QCOMPARE(g.txtD.left() - g.txtMD.right(), 2);
      QCOMPARE(g.line2.x1(), g.txtMD.right() + 1);
      QCOMPARE(g.txtD.right(), g.line3.x2() - 9);
    }
  }

  void tallerControlKeepsTheTops_data() {
    QTest::addColumn<int>("height");
    QTest::newRow("150") << 150;
    QTest::newRow("300") << 300;
    QTest::newRow("91, the smallest with areas") << 91;
  }
  void tallerControlKeepsTheTops() {
    QFETCH(int, height);
    const QSize total(30, 13);
    const UcetGeometry g = ucetLayout(188, height, total, total);
    QCOMPARE(g.txtMD.top(), 41);
    QCOMPARE(g.txtD.top(), 41);
    QCOMPARE(g.lblPopisek.left(), 12);
    QCOMPARE(g.txtMD.height(), height - 91);
    QCOMPARE(g.lblVysledekMD.y(), g.txtMD.bottom() + 2);
    QCOMPARE(g.cmdMD.top(), g.lblVysledekMD.y() + total.height() + 5);
    QCOMPARE(g.cmdD.top(), g.cmdMD.top());
    QCOMPARE(g.line2.y2(), g.txtMD.bottom() - 2);
  }

  // Below 80 × 91 the rules give negative sizes; the elements take none.
  void tooSmallGivesNoNegativeSizes() {
    const UcetGeometry g = ucetLayout(40, 60, QSize(10, 13), QSize(10, 13));
    for (const QRect& r : {g.txtMD, g.txtD, g.lblProuzek, g.lblPopisek, g.cmdMD, g.cmdD}) {
      QVERIFY(r.width() >= 0);
      QVERIFY(r.height() >= 0);
    }
  }

  void totalFollowsItsWidth() {
    const QRect area(9, 41, 85, 59);
    QCOMPARE(totalPosition(area, QSize(45, 13)), QPoint(42, 101));
    QCOMPARE(totalPosition(area, QSize(7, 13)), QPoint(80, 101));
  }

  void ravaFrameAt100x50() {
    const RavaFrame f = ravaFrame(100, 50);
    QCOMPARE(f.line1, QLine(0, 0, 98, 0));
    QCOMPARE(f.line2, QLine(98, 0, 98, 49));
    QCOMPARE(f.line3, QLine(98, 49, 0, 49));
    QCOMPARE(f.line4, QLine(0, 49, 0, 0));
  }

  void aktivniDrawing() {
    const AktivniDrawing d = rava::layout::aktivniDrawing(320, 240);
    QCOMPARE(d.popisekWidth, 320);
    QCOMPARE(d.top, QLine(0, 0, 318, 0));
    QCOMPARE(d.right, QLine(318, 0, 318, 240));
    QCOMPARE(d.bottom, QLine(318, 239, 0, 239));
    QCOMPARE(d.left, QLine(0, 239, 0, 0));
    QCOMPARE(d.stripe, QRect(QPoint(5, 4), QPoint(315, 20)));
  }

  // k = the largest whole number not above width / 3.5 - 1.8 × length; 0 below 1.
  void entryIndent_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("k");
    QTest::newRow("150.000 at 85") << 85 << 7 << 11;   // 24.29 - 12.6
    QTest::newRow(" - 5.000 at 84") << 84 << 8 << 9;   // 24 - 14.4
    QTest::newRow("whole bound") << 70 << 5 << 11;     // 20 - 9
    QTest::newRow("bound exactly 1") << 35 << 5 << 1;  // 10 - 9
    QTest::newRow("bound below 1") << 7 << 1 << 0;     // 2 - 1.8
    QTest::newRow("too narrow for the amount") << 20 << 13 << 0;
  }
  void entryIndent() {
    QFETCH(int, width);
    QFETCH(int, length);
    QFETCH(int, k);
    QCOMPARE(rava::layout::entryIndent(width, length), k);
  }

  void formats_data() { amountcases::addFormatRows(); }
  void formats() {
    QFETCH(QString, amount);
    QFETCH(bool, alwaysSigned);
    QFETCH(QString, display);
    QCOMPARE(rava::FormatujCastku(amount, alwaysSigned), display);
  }

  void converts_data() { amountcases::addConversionRows(); }
  void converts() {
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(rava::TextNaCastku(text), value);
  }

  void refuses_data() { amountcases::addRefusalRows(); }
  void refuses() {
    QFETCH(QString, text);
    QFETCH(bool, outOfRange);
    try {
      rava::TextNaCastku(text);
      QFAIL("accepted");
    } catch (const automation::AutomationError& e) {
      QCOMPARE(e.number(), outOfRange ? automation::ErrOverflow : automation::ErrTypeMismatch);
    }
  }

  void roundTrip() {
    for (int32_t v : amountcases::roundTripValues) {
      const QString plain = QString::number(v);
      QCOMPARE(rava::TextNaCastku(rava::FormatujCastku(plain, false)), v);
      QCOMPARE(rava::TextNaCastku(rava::FormatujCastku(plain, true)), v);
    }
  }

  // The library reads a side area's whole text back: its line ends are blanks.
  void readsAnEntryLineBack_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("error");
    QTest::newRow("one line") << "           150.000\r\n" << 150000 << 0;
    QTest::newRow("a decrease") << "         - 5.000\r\n" << -5000 << 0;
    QTest::newRow("two lines") << "  150.000\r\n  5.000\r\n"
                               << 0 << int(automation::ErrTypeMismatch);
    QTest::newRow("out of range") << "3.000.000.000\r\n" << 0 << int(automation::ErrOverflow);
  }
  void readsAnEntryLineBack() {
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(int, error);
    try {
      QCOMPARE(rava::TextNaCastku(text), value);
      QCOMPARE(error, 0);
    } catch (const automation::AutomationError& e) {
      QCOMPARE(e.number(), error);
    }
  }
};

QTEST_GUILESS_MAIN(TestRavaCore)
#include "tst_rava_core.moc"
