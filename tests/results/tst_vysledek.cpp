// The figures of the results overview, without widgets.
#include "Vysledek.h"

#include <QtTest>

using namespace vysledek;

class TstVysledek : public QObject {
  Q_OBJECT
 private slots:
  void ziskNeboZtrata_data();
  void ziskNeboZtrata();
  void polozkySNulouChybi();
};

void TstVysledek::ziskNeboZtrata_data() {
  QTest::addColumn<qint64>("naklady");
  QTest::addColumn<qint64>("vynosy");
  QTest::addColumn<QString>("nazev");
  QTest::addColumn<QString>("vykaz");
  QTest::addColumn<QString>("rozvaha");
  QTest::addColumn<qint64>("doPasiv");
  QTest::newRow("profit") << qint64(6000) << qint64(10000) << "Zisk"
                          << "4.000"
                          << "4.000" << qint64(4000);
  QTest::newRow("loss") << qint64(5000) << qint64(3000) << "Ztráta"
                        << "2.000"
                        << "- 2.000" << qint64(-2000);
  QTest::newRow("even: a profit of 0") << qint64(4000) << qint64(4000) << "Zisk"
                                       << "0"
                                       << "0" << qint64(0);
  QTest::newRow("no costs") << qint64(0) << qint64(1234567) << "Zisk"
                            << "1.234.567"
                            << "1.234.567" << qint64(1234567);
}

void TstVysledek::ziskNeboZtrata() {
  QFETCH(qint64, naklady);
  QFETCH(qint64, vynosy);
  QFETCH(QString, nazev);
  QFETCH(QString, vykaz);
  QFETCH(QString, rozvaha);
  QFETCH(qint64, doPasiv);
  const VysledekHospodareni v = spocitej(naklady, vynosy);
  QCOMPARE(v.zisk, nazev == QLatin1String("Zisk"));
  QCOMPARE(v.radekVykazu.nazev, nazev);
  QCOMPARE(v.radekVykazu.castka, vykaz);
  QCOMPARE(v.radekRozvahy.nazev, nazev);
  QCOMPARE(v.radekRozvahy.castka, rozvaha);
  QCOMPARE(v.radekRozvahy.hodnota, doPasiv);
  QVERIFY(v.radekVykazu.vysledek && v.radekRozvahy.vysledek);
  // The loss text reads back as the negative figure.
  QCOMPARE(qint64(modDeklarace::TextNaCastku(v.radekRozvahy.castka)), doPasiv);
  // The statement balances once the row is added to the smaller side.
  Seznam n, vy;
  n.pridej(radek(QStringLiteral("N"), naklady));
  vy.pridej(radek(QStringLiteral("V"), vynosy));
  (v.zisk ? n : vy).pridej(v.radekVykazu);
  QCOMPARE(n.celkem, vy.celkem);
}

void TstVysledek::polozkySNulouChybi() {
  QVector<modDeklarace::PolozkaUlohy> p(4);
  p[0].Nazev = QStringLiteral("A");
  p[0].Castka = 1500;
  p[1].Nazev = QStringLiteral("B");  // posted down to zero
  p[2].Nazev = QStringLiteral("C");
  p[2].Castka = -20;
  p[3].Nazev = QStringLiteral("D");
  p[3].Castka = 7;
  const Seznam s = zPolozek(p);
  QCOMPARE(s.radky.size(), 3);
  QCOMPARE(s.radky[0].nazev, QStringLiteral("A"));
  QCOMPARE(s.radky[0].castka, QStringLiteral("1.500"));
  QCOMPARE(s.radky[1].castka, QStringLiteral(" - 20"));
  QCOMPARE(s.radky[2].nazev, QStringLiteral("D"));
  QCOMPARE(s.celkem, 1487);
  QCOMPARE(s.celkemText(), QStringLiteral("1.487"));
}

QTEST_APPLESS_MAIN(TstVysledek)
#include "tst_vysledek.moc"
