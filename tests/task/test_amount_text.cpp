// Amount text: the display form and back.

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
  void formats_data() {
    QTest::addColumn<QString>("amount");
    QTest::addColumn<bool>("signed_");
    QTest::addColumn<QString>("display");
    // The worked examples.
    QTest::newRow("0") << "0" << false << "0";
    QTest::newRow("0 signed") << "0" << true << "+ 0";
    QTest::newRow("999") << "999" << false << "999";
    QTest::newRow("1000") << "1000" << false << "1.000";
    QTest::newRow("123456") << "123456" << false << "123.456";
    QTest::newRow("1234567") << "1234567" << false << "1.234.567";
    QTest::newRow("largest") << "2147483647" << false << "2.147.483.647";
    QTest::newRow("-50") << "-50" << false << " - 50";
    QTest::newRow("-1234567") << "-1234567" << false << " - 1.234.567";
    QTest::newRow("5000 signed") << "5000" << true << "+ 5.000";
    QTest::newRow("-5000 signed") << "-5000" << true << " - 5.000";
    QTest::newRow("empty signed") << "" << true << "+ ";
    // Edge cases.
    QTest::newRow("smallest") << "-2147483648" << false << " - 2.147.483.648";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("minus alone") << "-" << true << " - ";
    QTest::newRow("blanks around, grouped by count") << " 5000 " << false << " 50.00 ";
    QTest::newRow("plus counts as a character") << "+500" << false << "+.500";
    QTest::newRow("plus, six characters") << "+50000" << true << "+ +50.000";
    QTest::newRow("12") << "12" << false << "12";
    QTest::newRow("8 digits") << "12345678" << false << "12.345.678";
    QTest::newRow("11 digits") << "12345678901" << false << "12.345.678.901";
    QTest::newRow("12 digits") << "123456789012" << false << "123.456.789.012";
    // Longer than 12 characters: grouping goes on.
    QTest::newRow("13 digits") << "1234567890123" << false << "1.234.567.890.123";
    QTest::newRow("14 digits negative") << "-12345678901234" << true << " - 12.345.678.901.234";
    QTest::newRow("18 digits") << "123456789012345678" << false << "123.456.789.012.345.678";
  }
  void formats() {
    QFETCH(QString, amount);
    QFETCH(bool, signed_);
    QFETCH(QString, display);
    QCOMPARE(FormatujCastku(amount, signed_), display);
  }

  void converts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("grouped") << "1.234.567" << 1234567;
    QTest::newRow("minus marker") << " - 1.234" << -1234;
    QTest::newRow("plus marker") << "+ 5.000" << 5000;
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("dots in odd places") << "1.2.3" << 123;
    QTest::newRow("blanks around") << " 5000 " << 5000;
    QTest::newRow("plain minus") << "-300" << -300;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("largest") << "2.147.483.647" << std::numeric_limits<int32_t>::max();
    QTest::newRow("smallest") << " - 2.147.483.648" << std::numeric_limits<int32_t>::min();
  }
  void converts() {
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(TextNaCastku(text), value);
  }

  void refuses_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("dots only") << "..";
    QTest::newRow("blank") << " ";
    QTest::newRow("letters") << "abc";
    QTest::newRow("digits and a letter") << "12a";
    QTest::newRow("sign alone") << " - ";
    QTest::newRow("two signs") << "--5";
    QTest::newRow("sign behind") << "5-";
    QTest::newRow("blank inside") << "1 000";
    QTest::newRow("comma") << "1,5";
    QTest::newRow("above the range") << "2.147.483.648";
    QTest::newRow("below the range") << "-2147483649";
    QTest::newRow("far above") << "99999999999999999999999";
  }
  void refuses() {
    QFETCH(QString, text);
    QVERIFY_THROWS_EXCEPTION(ConversionError, TextNaCastku(text));
  }

  void roundTrip_data() {
    QTest::addColumn<int>("value");
    const int32_t fixed[] = {std::numeric_limits<int32_t>::min(),
                             std::numeric_limits<int32_t>::min() + 1,
                             -1000000000, -999999, -1000, -999, -1, 0, 1, 999, 1000, 123456,
                             999999999, 1000000000,
                             std::numeric_limits<int32_t>::max() - 1,
                             std::numeric_limits<int32_t>::max()};
    for (int32_t v : fixed) QTest::addRow("%d", v) << v;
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
