// The grading scale: marks by the default and by a class's own scale, the
// shares as shown, percentages as typed, and which scales are refused.
#include "Znamka.h"

#include <QtTest>

Q_DECLARE_METATYPE(Stupnice)

class TestZnamka : public QObject {
  Q_OBJECT
 private slots:
  void znamka_data();
  void znamka();
  void procentaSeShoduji();
  void ctiProcenta_data();
  void ctiProcenta();
  void chybnaStupnice_data();
  void chybnaStupnice();
  void text();
};

void TestZnamka::znamka_data() {
  QTest::addColumn<Stupnice>("stupnice");
  QTest::addColumn<double>("procenta");
  QTest::addColumn<int>("znamka");
  const Stupnice vychozi;
  const Stupnice prisna{{95, 80, 60, 40}};
  const Stupnice pulky{{87.5, 70, 52.5, 35}};
  QTest::newRow("default: 100") << vychozi << 100.0 << 1;
  QTest::newRow("default: exactly 90") << vychozi << 90.0 << 1;
  QTest::newRow("default: just under 90") << vychozi << 89.9 << 2;
  QTest::newRow("default: exactly 30") << vychozi << 30.0 << 4;
  QTest::newRow("default: under 30") << vychozi << 29.99 << 5;
  QTest::newRow("default: 0") << vychozi << 0.0 << 5;
  QTest::newRow("strict: 90 is a 2") << prisna << 90.0 << 2;
  QTest::newRow("strict: exactly 95") << prisna << 95.0 << 1;
  QTest::newRow("strict: 45 is a 4") << prisna << 45.0 << 4;
  QTest::newRow("strict: 39 is a 5") << prisna << 39.0 << 5;
  QTest::newRow("halves: exactly 87.5") << pulky << 87.5 << 1;
  QTest::newRow("halves: 87.4") << pulky << 87.4 << 2;
  QTest::newRow("halves: 52.5") << pulky << 52.5 << 3;
}

void TestZnamka::znamka() {
  QFETCH(Stupnice, stupnice);
  QFETCH(double, procenta);
  QFETCH(int, znamka);
  QCOMPARE(znamkaZaProcenta(procenta, stupnice), znamka);
}

// The share of a stored run, shown from its value, reads as the share shown
// at the end of the test, from the counts: for every count up to 500.
void TestZnamka::procentaSeShoduji() {
  for (int otazek = 1; otazek <= 500; ++otazek)
    for (int spravne = 0; spravne <= otazek; ++spravne) {
      const QString zPoctu = textProcent(spravne, otazek);
      const QString zHodnoty = cisloProcent(podilSpravnych(spravne, otazek)) + QStringLiteral(" %");
      if (zPoctu != zHodnoty)
        QFAIL(qPrintable(QStringLiteral("%1 of %2: %3 against %4")
                             .arg(spravne)
                             .arg(otazek)
                             .arg(zPoctu, zHodnoty)));
    }
}

void TestZnamka::ctiProcenta_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<double>("hodnota");  // -1: refused
  QTest::newRow("whole") << "90" << 90.0;
  QTest::newRow("decimal comma") << "87,5" << 87.5;
  QTest::newRow("decimal point") << "87.5" << 87.5;
  QTest::newRow("with per cent") << "75 %" << 75.0;
  QTest::newRow("blanks around") << " 50 " << 50.0;
  QTest::newRow("zero") << "0" << 0.0;
  QTest::newRow("hundred") << "100" << 100.0;
  QTest::newRow("over hundred") << "100,5" << -1.0;
  QTest::newRow("two decimals") << "87,55" << -1.0;
  QTest::newRow("negative") << "-5" << -1.0;
  QTest::newRow("empty") << "" << -1.0;
  QTest::newRow("words") << "devadesát" << -1.0;
  QTest::newRow("SQL") << "90; DROP TABLE x" << -1.0;
}

void TestZnamka::ctiProcenta() {
  QFETCH(QString, text);
  QFETCH(double, hodnota);
  const auto p = ::ctiProcenta(text);
  if (hodnota < 0) {
    QVERIFY(!p);
  } else {
    QVERIFY(p);
    QCOMPARE(*p, hodnota);
  }
}

void TestZnamka::chybnaStupnice_data() {
  QTest::addColumn<Stupnice>("stupnice");
  QTest::addColumn<bool>("platna");
  QTest::newRow("default") << Stupnice() << true;
  QTest::newRow("strict") << Stupnice{{100, 80, 60, 0}} << true;
  QTest::newRow("rising") << Stupnice{{75, 90, 50, 30}} << false;
  QTest::newRow("two equal") << Stupnice{{90, 75, 75, 30}} << false;
  QTest::newRow("over 100") << Stupnice{{101, 75, 50, 30}} << false;
  QTest::newRow("below 0") << Stupnice{{90, 75, 50, -1}} << false;
  QTest::newRow("not a number") << Stupnice{{qQNaN(), 75, 50, 30}} << false;
}

void TestZnamka::chybnaStupnice() {
  QFETCH(Stupnice, stupnice);
  QFETCH(bool, platna);
  QCOMPARE(::chybaStupnice(stupnice).isEmpty(), platna);
}

void TestZnamka::text() {
  QCOMPARE(textStupnice(Stupnice{{87.5, 75, 50, 30}}),
           QStringLiteral("1 od 87,5 %, 2 od 75 %, 3 od 50 %, 4 od 30 %, jinak 5"));
}

QTEST_APPLESS_MAIN(TestZnamka)
#include "test_znamka.moc"
