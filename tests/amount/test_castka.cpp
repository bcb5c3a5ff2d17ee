// The one implementation of amount text, over the shared table of cases: the
// display rules (dots) the program and the control library read back, the
// whole numbers of a task file, and a control's multi-line text.

#include "AmountCases.h"
#include "Castka.h"

#include <QtTest>

using castka::Chyba;

class TestCastka : public QObject {
  Q_OBJECT

 private slots:
  void formats_data() { amountcases::addFormatRows(); }
  void formats() {
    QFETCH(QString, amount);
    QFETCH(bool, alwaysSigned);
    QFETCH(QString, display);
    QCOMPARE(castka::FormatujCastku(amount, alwaysSigned), display);
  }

  void readsDisplayText_data() { amountcases::addConversionRows(); }
  void readsDisplayText() {
    QFETCH(QString, text);
    QFETCH(int, value);
    const castka::Precteno p = castka::cti(text, castka::Tecky);
    QVERIFY(p.ok());
    QCOMPARE(p.hodnota, value);
  }

  void refusesDisplayText_data() { amountcases::addRefusalRows(); }
  void refusesDisplayText() {
    QFETCH(QString, text);
    QFETCH(bool, outOfRange);
    QCOMPARE(castka::cti(text, castka::Tecky).chyba,
             outOfRange ? Chyba::MimoRozsah : Chyba::NeniCislo);
  }

  // The same rules over the bytes of a file line (the loader checks a
  // question's amounts before it decodes the line).
  void readsWholeNumbers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("outOfRange");
    for (const auto& c : amountcases::wholeNumberCases)
      QTest::newRow(c.name) << QString::fromUtf8(c.text) << c.ok << int(c.value) << c.outOfRange;
  }
  void readsWholeNumbers() {
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    QFETCH(bool, outOfRange);
    const QByteArray bytes = text.toUtf8();
    for (const castka::Precteno& p : {castka::cti(text), castka::cti(QByteArrayView(bytes))}) {
      QCOMPARE(p.ok(), ok);
      if (ok)
        QCOMPARE(p.hodnota, value);
      else
        QCOMPARE(p.chyba, outOfRange ? Chyba::MimoRozsah : Chyba::NeniCislo);
    }
  }

  void readsLineEndsAsBlanks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    for (const auto& c : amountcases::lineEndCases)
      QTest::newRow(c.name) << QString::fromUtf8(c.text) << c.ok << int(c.value);
  }
  void readsLineEndsAsBlanks() {
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    const castka::Precteno p = castka::cti(text, castka::Tecky | castka::KonceRadku);
    QCOMPARE(p.ok(), ok);
    if (ok) QCOMPARE(p.hodnota, value);
    // Without the rule a line end is no blank.
    QVERIFY(!castka::cti(text, castka::Tecky).ok());
  }

  void roundTrip() {
    for (int32_t v : amountcases::roundTripValues)
      for (bool signed_ : {false, true})
        QCOMPARE(castka::cti(castka::zobraz(v, signed_), castka::Tecky).hodnota, v);
    // Values beyond 32 bits are shown, though never read back.
    QCOMPARE(castka::zobraz(int64_t(5000000000)), QStringLiteral("5.000.000.000"));
    QCOMPARE(castka::zobraz(-int64_t(5000000000)), QStringLiteral(" - 5.000.000.000"));
  }

  // "~" stands for a no-break space, "^" for the word joiner before it.
  void keepsAmountsOnOneLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    QTest::newRow("grouped by blanks") << "Tržba 20 000 Kč."
                                       << "Tržba 20~000 Kč.";
    QTest::newRow("millions") << "1 234 567"
                              << "1~234~567";
    QTest::newRow("negative display form") << " - 3.000"
                                           << " -^~3.000";
    QTest::newRow("signed change") << "Pokladna (211) + 20.000, Banka (221) - 20.000"
                                   << "Pokladna (211) +^~20.000, Banka (221) -^~20.000";
    QTest::newRow("minus sign") << "Banka \u2212 500"
                                << "Banka \u2212^~500";
    QTest::newRow("a dash between words") << "MD Pokladna - D Banka"
                                          << "MD Pokladna - D Banka";
    QTest::newRow("a hyphen in a word") << "Kč-2 000"
                                        << "Kč-2~000";
    QTest::newRow("number then a word") << "3 kusy po 200"
                                        << "3 kusy po 200";
    QTest::newRow("sign at the start") << "- 7"
                                       << "-^~7";
    QTest::newRow("empty") << ""
                           << "";
  }
  void keepsAmountsOnOneLine() {
    QFETCH(QString, text);
    QFETCH(QString, kept);
    kept.replace(u'~', QChar(0x00A0)).replace(u'^', QChar(0x2060));
    QCOMPARE(castka::bezZalomeni(text), kept);
  }
};

QTEST_APPLESS_MAIN(TestCastka)
#include "test_castka.moc"
