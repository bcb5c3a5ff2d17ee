// The menu's enabled states as one pure function: every moment, for no
// exercise, the balance sheet and the T accounts, in practice and in a test.

#include "StavMenu.h"

#include <QtTest>

using menu::Okamzik;

namespace {

// "NRKSIVU": Návrat, Restart, Konec, Ze souboru, Import dat, Vytvořit,
// Upravit; upper case on, lower case off.
menu::Stav stav(const QString& s) {
  return {s[0].isUpper(), s[1].isUpper(), s[2].isUpper(), s[3].isUpper(),
          s[4].isUpper(), s[5].isUpper(), s[6].isUpper()};
}
QString text(const menu::Stav& s) {
  const bool on[] = {s.navrat, s.restart, s.konec, s.soubor, s.importDat, s.vytvorit, s.upravit};
  QString t = QStringLiteral("nrksivu");
  for (int i = 0; i < t.size(); ++i)
    if (on[i]) t[i] = t[i].toUpper();
  return t;
}

const QMap<QString, Okamzik> okamziky{
    {"SeznamOtevren", Okamzik::SeznamOtevren},   {"UlohaSpustena", Okamzik::UlohaSpustena},
    {"TuctyNacteny", Okamzik::TuctyNacteny},     {"SeznamZavren", Okamzik::SeznamZavren},
    {"CviceniZavreno", Okamzik::CviceniZavreno}, {"NavratProveden", Okamzik::NavratProveden},
    {"UlohyZmeneny", Okamzik::UlohyZmeneny},     {"ZkouskaSkoncena", Okamzik::ZkouskaSkoncena}};

// moment, exercise (0, 1, 3), p(ractice) or t(est), user tasks, the menu
// after the moment from all items off, and from all items on.
const char* const kTabulka = R"(
SeznamOtevren   0 p 1  nrkSIVU NRKSIVU
SeznamOtevren   0 t 1  nrkSIVU NRKSIVU
SeznamOtevren   1 p 1  nrkSIVU NRKSIVU
SeznamOtevren   1 t 1  nrkSIVU NRKSIVU
SeznamOtevren   3 p 1  nrkSIVU NRKSIVU
SeznamOtevren   3 t 1  nrkSIVU NRKSIVU
SeznamOtevren   0 p 0  nrkSIVu NRKSIVu
UlohaSpustena   0 p 1  nrksIVu NrKsIVu
UlohaSpustena   0 t 1  nrksivu NrKsivu
UlohaSpustena   1 p 1  nrksIVu NrKsIVu
UlohaSpustena   1 t 1  nrksivu NrKsivu
UlohaSpustena   3 p 1  nrksIVu NrKsIVu
UlohaSpustena   3 t 1  nrksivu NrKsivu
TuctyNacteny    0 p 1  nrksIVu nrkSIVu
TuctyNacteny    0 t 1  nrksivu nrksivu
TuctyNacteny    1 p 1  nrksIVu nrkSIVu
TuctyNacteny    1 t 1  nrksivu nrksivu
TuctyNacteny    3 p 1  nrksIVu nrkSIVu
TuctyNacteny    3 t 1  nrksivu nrksivu
SeznamZavren    0 p 1  NrKSIVU NrKSIVU
SeznamZavren    0 t 1  NrKSIVU NrKSIVU
SeznamZavren    0 p 0  NrKSIVu NrKSIVu
SeznamZavren    1 p 1  NRKsIVu NRKsIVu
SeznamZavren    1 t 1  nrksivu nrksivu
SeznamZavren    3 p 1  NRKsIVu NRKsIVu
SeznamZavren    3 t 1  nrksivu nrksivu
CviceniZavreno  0 p 1  nrKsIVU NrKSIVU
CviceniZavreno  0 t 1  nrKsIVU NrKSIVU
CviceniZavreno  1 p 1  nrKsIVU NrKSIVU
CviceniZavreno  1 t 1  nrKsIVU NrKSIVU
CviceniZavreno  3 p 1  nrKsIVU NrKSIVU
CviceniZavreno  3 t 0  nrKsIVu NrKSIVu
NavratProveden  0 p 1  nrksIVU nRKSIVU
NavratProveden  0 t 1  nrksIVU nRKSIVU
NavratProveden  1 p 1  nrksIVU nRKSIVU
NavratProveden  1 t 1  nrksIVU nRKSIVU
NavratProveden  3 p 1  nrksIVU nRKSIVU
NavratProveden  3 t 1  nrksIVU nRKSIVU
UlohyZmeneny    0 p 1  nrksivU NRKSIVU
UlohyZmeneny    0 t 1  nrksivU NRKSIVU
UlohyZmeneny    0 p 0  nrksivu NRKSIVu
UlohyZmeneny    1 p 1  nrksivu NRKSIVu
UlohyZmeneny    1 t 1  nrksivu NRKSIVu
UlohyZmeneny    3 p 1  nrksivu NRKSIVu
UlohyZmeneny    3 t 1  nrksivu NRKSIVu
ZkouskaSkoncena 0 p 1  NrKSIVU NrKSIVU
ZkouskaSkoncena 0 t 1  NrKSIVU NrKSIVU
ZkouskaSkoncena 0 p 0  NrKSIVu NrKSIVu
ZkouskaSkoncena 1 p 1  NrKSIVU NrKSIVU
ZkouskaSkoncena 1 t 1  NrKSIVU NrKSIVU
ZkouskaSkoncena 3 p 1  NrKSIVU NrKSIVU
ZkouskaSkoncena 3 t 1  NrKSIVU NrKSIVU
)";

}  // namespace

class TestMenuState : public QObject {
  Q_OBJECT
 private slots:
  void table_data() {
    QTest::addColumn<int>("okamzik");
    QTest::addColumn<modDeklarace::Cviceni>("druh");
    QTest::addColumn<bool>("zkouseni");
    QTest::addColumn<int>("uloh");
    QTest::addColumn<QString>("zVypnutych");
    QTest::addColumn<QString>("zZapnutych");
    for (const QString& radek : QString::fromUtf8(kTabulka).split('\n', Qt::SkipEmptyParts)) {
      const QStringList f = radek.simplified().split(' ');
      QVERIFY(f.size() == 6 && okamziky.contains(f[0]));
      QTest::newRow(qPrintable(radek.simplified()))
          << int(okamziky.value(f[0]))
          << modDeklarace::cviceniZCisla(f[1].toInt()).value_or(modDeklarace::Cviceni::Zadne)
          << (f[2] == "t") << f[3].toInt() << f[4] << f[5];
    }
  }
  void table() {
    QFETCH(int, okamzik);
    QFETCH(modDeklarace::Cviceni, druh);
    QFETCH(bool, zkouseni);
    QFETCH(int, uloh);
    QFETCH(QString, zVypnutych);
    QFETCH(QString, zZapnutych);
    const menu::Kontext k{druh, zkouseni, uloh};
    QCOMPARE(text(menu::dalsi(stav("nrksivu"), Okamzik(okamzik), k)), zVypnutych);
    QCOMPARE(text(menu::dalsi(stav("NRKSIVU"), Okamzik(okamzik), k)), zZapnutych);
  }

  // Every moment, kind and mode has a row.
  void everyMomentKindAndMode() {
    QSet<QString> rows;
    for (const QString& radek : QString::fromUtf8(kTabulka).split('\n', Qt::SkipEmptyParts)) {
      const QStringList f = radek.simplified().split(' ');
      rows << f[0] + f[1] + f[2];
    }
    for (const QString& o : okamziky.keys())
      for (const char* d : {"0", "1", "3"})
        for (const char* m : {"p", "t"}) QVERIFY2(rows.contains(o + d + m), qPrintable(o + d + m));
  }
};

QTEST_GUILESS_MAIN(TestMenuState)
#include "test_menu_state.moc"
