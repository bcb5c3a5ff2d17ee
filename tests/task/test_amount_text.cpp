// Amount text: the display form and back.

#include "AmountCases.h"
#include "modDeklarace.h"

#include <QRandomGenerator>
#include <QtTest>
#include <limits>

using modDeklarace::ConversionError;
using modDeklarace::FormatujCastku;
using modDeklarace::TextNaCastku;

class TestAmountText : public QObject {
  Q_OBJECT

 private slots:
  // The cases are shared with the control library's build of these functions.
  void formats_data() { amountcases::addFormatRows(); }
  void formats() {
    QFETCH(QString, amount);
    QFETCH(bool, alwaysSigned);
    QFETCH(QString, display);
    QCOMPARE(FormatujCastku(amount, alwaysSigned), display);
  }

  void converts_data() { amountcases::addConversionRows(); }
  void converts() {
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(TextNaCastku(text), value);
  }

  void refuses_data() { amountcases::addRefusalRows(); }
  void refuses() {
    QFETCH(QString, text);
    QVERIFY_THROWS_EXCEPTION(ConversionError, TextNaCastku(text));
  }

  void roundTrip_data() {
    QTest::addColumn<int>("value");
    for (int32_t v : amountcases::roundTripValues) QTest::addRow("%d", v) << v;
    // A spread over all magnitudes, the same every run.
    QRandomGenerator random(20240611);
    for (int i = 0; i < 64; ++i) {
      const int digits = 1 + i % 10;
      int64_t v = random.bounded(qint64(1), qint64(std::numeric_limits<int32_t>::max()) + 1);
      for (int d = 10; d > digits; --d) v /= 10;
      if (i % 2) v = -v;
      QTest::addRow("spread %d", i) << int32_t(v);
    }
  }
  void roundTrip() {
    QFETCH(int, value);
    const QString plain = QString::number(value);
    QCOMPARE(TextNaCastku(FormatujCastku(plain, false)), value);
    QCOMPARE(TextNaCastku(FormatujCastku(plain, true)), value);
  }
};

QTEST_GUILESS_MAIN(TestAmountText)
#include "test_amount_text.moc"
