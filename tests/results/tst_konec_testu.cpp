// The end-of-test dialog: figures, share and mark.
#include "BehTest.h"
#include "TestSupport.h"
#include "dlgKonecTestu.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

Q_DECLARE_METATYPE(Stupnice)

namespace {

// A test run of four questions "A / B": the first spravne answered right,
// the next chyb failed; marked by the scale given (a class's).
beh::Beh behTestu(int spravne, int chyb, const QString& jmeno, const Stupnice& stupnice = {}) {
  modDeklarace::TaskModel u;
  u.SeznamAktiv = {{"A", "0", {}, 0}, {"B", "0", {}, 0}};
  modDeklarace::Otazka o;
  o.Ucty[1] = "A";
  o.Ucty[2] = "B";
  o.Castka[1] = "1";
  o.Castka[2] = "-1";
  u.SeznamOtazek = {o, o, o, o};
  beh::Beh b({modDeklarace::Cviceni::Rozvaha, true, jmeno, "a.txt", "A Změny v rozvaze", stupnice},
             u);
  for (int i = 0; i < spravne; ++i) testsupport::odpovezSpravne(b);
  for (int i = 0; i < chyb; ++i) testsupport::odpovezSpatne(b, "C");
  return b;
}

}  // namespace

class TstKonecTestu : public QObject {
  Q_OBJECT
 private slots:
  void znamka_data();
  void znamka();
  void dialog_data();
  void dialog();
  void zavritZavira();
};

void TstKonecTestu::znamka_data() {
  QTest::addColumn<int>("spravne");
  QTest::addColumn<int>("otazek");
  QTest::addColumn<QString>("procenta");
  QTest::addColumn<int>("znamka");
  QTest::newRow("all") << 12 << 12 << "100 %" << 1;
  QTest::newRow("exactly 90") << 9 << 10 << "90 %" << 1;
  QTest::newRow("just under 90") << 26 << 29 << "89,6 %" << 2;
  QTest::newRow("exactly 75") << 3 << 4 << "75 %" << 2;
  QTest::newRow("just under 75") << 8 << 11 << "72,7 %" << 3;
  QTest::newRow("exactly 50") << 6 << 12 << "50 %" << 3;
  QTest::newRow("two of three cut, not rounded") << 2 << 3 << "66,6 %" << 3;
  QTest::newRow("exactly 30") << 3 << 10 << "30 %" << 4;
  QTest::newRow("under 30") << 2 << 7 << "28,5 %" << 5;
  QTest::newRow("none") << 0 << 12 << "0 %" << 5;
  QTest::newRow("no questions") << 0 << 0 << "0 %" << 5;
}

void TstKonecTestu::znamka() {
  QFETCH(int, spravne);
  QFETCH(int, otazek);
  QFETCH(QString, procenta);
  QFETCH(int, znamka);
  QCOMPARE(textProcent(spravne, otazek), procenta);
  QCOMPARE(znamkaZaProcenta(podilSpravnych(spravne, otazek)), znamka);
}

void TstKonecTestu::dialog_data() {
  QTest::addColumn<int>("spravne");
  QTest::addColumn<int>("chyb");
  QTest::addColumn<QString>("procenta");
  QTest::addColumn<QString>("znamka");
  QTest::addColumn<QString>("jmeno");
  QTest::addColumn<Stupnice>("stupnice");
  QTest::newRow("3 of 4") << 3 << 1 << "75 %"
                          << "2"
                          << "" << Stupnice();
  QTest::newRow("1 of 4, named") << 1 << 3 << "25 %"
                                 << "5"
                                 << "Jana Nováková" << Stupnice();
  QTest::newRow("3 of 4 by a class's stricter scale") << 3 << 1 << "75 %"
                                                      << "3"
                                                      << "Jan Novák" << Stupnice{{95, 85, 70, 50}};
}

void TstKonecTestu::dialog() {
  QFETCH(int, spravne);
  QFETCH(int, chyb);
  QFETCH(QString, procenta);
  QFETCH(QString, znamka);
  QFETCH(QString, jmeno);
  QFETCH(Stupnice, stupnice);
  testsupport::ProgramFolder folder;
  const beh::Beh b = behTestu(spravne, chyb, jmeno, stupnice);
  dlgKonecTestu d(b);
  QCOMPARE(d.windowTitle(), QStringLiteral("Kontira"));
  const auto text = [&](const char* name) {
    return d.findChild<QLabel*>(QString::fromLatin1(name))->text();
  };
  QCOMPARE(text("lblUloha"), QStringLiteral("A Změny v rozvaze"));
  QCOMPARE(text("lblPocetOtazek"), QStringLiteral("4"));
  QCOMPARE(text("lblZodpovezeno"), QString::number(spravne));
  QCOMPARE(text("lblChyby"), QString::number(chyb));
  QCOMPARE(text("lblUspesnost"), procenta);
  QCOMPARE(text("lblZnamka"), znamka);
  // The name given before the test, when there is one.
  auto* lblJmeno = d.findChild<QLabel*>(QStringLiteral("lblJmeno"));
  QCOMPARE(lblJmeno ? lblJmeno->text() : QString(), jmeno);
  QStringList tlacitka;
  for (const QPushButton* b : d.findChildren<QPushButton*>()) tlacitka << b->text();
  tlacitka.sort();
  QCOMPARE(tlacitka, (QStringList{QStringLiteral("&Tisk"), QStringLiteral("&Zavřít")}));
}

void TstKonecTestu::zavritZavira() {
  testsupport::ProgramFolder folder;
  testsupport::Modals modals;
  bool zavreno = false;
  modals.handlers[QStringLiteral("dlgKonecTestu")] = [&](QDialog& d) {
    d.findChild<QPushButton*>(QStringLiteral("cmdZavrit"))->click();
    zavreno = !d.isVisible();
    return d.result();
  };
  dlgKonecTestu::ukazModalne(behTestu(4, 0, {}));
  QVERIFY(zavreno);
  QCOMPARE(modals.seen, QStringList{QStringLiteral("dlgKonecTestu")});
}

QTEST_MAIN(TstKonecTestu)
#include "tst_konec_testu.moc"
