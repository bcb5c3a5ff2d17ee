// Tables for spreadsheets: the fields written, and whole files read back as
// a spreadsheet reads them.
#include "Csv.h"
#include "CsvCteni.h"

#include <QtTest>

class TestCsv : public QObject {
  Q_OBJECT
 private slots:
  void pole_data();
  void pole();
  void cislo_data();
  void cislo();
  void souborZpet();
};

void TestCsv::pole_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("zapsano");
  QTest::newRow("plain") << "Jan Novák"
                         << "Jan Novák";
  QTest::newRow("empty") << ""
                         << "";
  QTest::newRow("semicolon") << "a;b"
                             << "\"a;b\"";
  QTest::newRow("quote") << "O\"Brien"
                         << "\"O\"\"Brien\"";
  QTest::newRow("line break") << "a\nb"
                              << "\"a\nb\"";
  QTest::newRow("CR LF") << "a\r\nb"
                         << "\"a\r\nb\"";
  QTest::newRow("formula") << "=SUM(A1)"
                           << "'=SUM(A1)";
  QTest::newRow("formula with semicolon") << "=A1;B1"
                                          << "\"'=A1;B1\"";
  QTest::newRow("at") << "@cmd"
                      << "'@cmd";
  QTest::newRow("plus text") << "+420 x"
                             << "'+420 x";
  QTest::newRow("minus text") << "-cmd|' /C calc'!A0"
                              << "'-cmd|' /C calc'!A0";
  QTest::newRow("negative number") << "-5"
                                   << "-5";
  QTest::newRow("decimal number") << "66,6"
                                  << "66,6";
  QTest::newRow("apostrophe inside") << "O'Brien"
                                     << "O'Brien";
}

void TestCsv::pole() {
  QFETCH(QString, text);
  QFETCH(QString, zapsano);
  QCOMPARE(csv::pole(text), zapsano);
}

void TestCsv::cislo_data() {
  QTest::addColumn<double>("hodnota");
  QTest::addColumn<int>("desetin");
  QTest::addColumn<QString>("text");
  QTest::newRow("whole") << 90.0 << 1 << "90";
  QTest::newRow("one decimal") << 66.6 << 1 << "66,6";
  QTest::newRow("rounded to two") << 66.666 << 2 << "66,67";
  QTest::newRow("trailing zero dropped") << 12.50 << 2 << "12,5";
  QTest::newRow("zero") << 0.0 << 1 << "0";
  QTest::newRow("negative zero") << -0.0001 << 1 << "0";
  QTest::newRow("no decimals") << 12.7 << 0 << "13";
}

void TestCsv::cislo() {
  QFETCH(double, hodnota);
  QFETCH(int, desetin);
  QFETCH(QString, text);
  QCOMPARE(csv::cislo(hodnota, desetin), text);
}

void TestCsv::souborZpet() {
  const QVector<QStringList> radky{
      {QStringLiteral("Jméno"), QStringLiteral("Úloha"), QStringLiteral("Úspěšnost (%)")},
      {QStringLiteral("O'Brien \"Bob\"; DROP TABLE x; --"), QStringLiteral("Řádek\r\ndruhý"),
       QStringLiteral("66,6")},
      {QString(), QStringLiteral("Příliš žluťoučký kůň"), QStringLiteral("100")}};
  const QByteArray data = csv::soubor(radky);
  QVERIFY(data.startsWith("\xEF\xBB\xBF"));
  QVERIFY(data.endsWith("\r\n"));
  const testsupport::CsvSoubor s = testsupport::ctiCsv(data);
  QVERIFY(s.maBom);
  QVERIFY(s.jenCrLf);
  QCOMPARE(s.radky, radky);
}

QTEST_APPLESS_MAIN(TestCsv)
#include "test_csv.moc"
