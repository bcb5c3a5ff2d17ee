// The T-account printout written to PDF and read back with pdftotext.
#include "TiskTuctu.h"

#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace TiskTuctu;

namespace {

QString pdfText(const QString& pdf) {
  QProcess p;
  p.start("pdftotext", {"-layout", pdf, "-"});
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPages(const QString& pdf) {
  QProcess p;
  p.start("pdfinfo", {pdf});
  p.waitForFinished(60000);
  const QString info = QString::fromUtf8(p.readAllStandardOutput());
  const QRegularExpressionMatch m = QRegularExpression("Pages:\\s+(\\d+)").match(info);
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

Ucet ucet(const QString& popisek, int zapisuMD, int zapisuD, int zaklad) {
  Ucet u;
  u.popisek = popisek;
  for (int i = 0; i < zapisuMD; ++i)
    u.zapisyMD.push_back({QString("%1.%2").arg(zaklad).arg(100 + i), i == 0});
  for (int i = 0; i < zapisuD; ++i)
    u.zapisyD.push_back({QString("%1.%2").arg(zaklad + 1).arg(200 + i), false});
  u.pocatecniStav = QString("PS (D) %1.444").arg(zaklad);
  u.obratMD = QString("%1.111").arg(zaklad);
  u.obratD = QString("%1.222").arg(zaklad);
  u.zustatek = QString("KZ (MD) %1.333").arg(zaklad);
  return u;
}

}  // namespace

class TestTiskTuctu : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void stavNaStrane_data();
  void stavNaStrane();
  void celaTabule_data();
  void celaTabule();
};

void TestTiskTuctu::initTestCase() {
  if (QStandardPaths::findExecutable("pdftotext").isEmpty())
    QSKIP("pdftotext (poppler-utils) is not installed");
}

// A balance on the other side of its account (an 08x account, an overdrawn
// bank account, a loss) is written with that side, never with a minus.
void TestTiskTuctu::stavNaStrane_data() {
  QTest::addColumn<QString>("zkratka");
  QTest::addColumn<int>("druh");
  QTest::addColumn<qint64>("hodnota");
  QTest::addColumn<QString>("text");
  using D = beh::DruhUctu;
  QTest::newRow("asset") << "PS" << int(D::Aktivum) << qint64(5000) << "PS (MD) 5.000";
  QTest::newRow("overdrawn asset")
      << "KZ" << int(D::Aktivum) << qint64(-340000) << "KZ (D) 340.000";
  QTest::newRow("accumulated depreciation (08x) as a negative asset")
      << "PS" << int(D::Aktivum) << qint64(-300000) << "PS (D) 300.000";
  QTest::newRow("liability") << "KZ" << int(D::Pasivum) << qint64(20000) << "KZ (D) 20.000";
  QTest::newRow("negative liability") << "KZ" << int(D::Pasivum) << qint64(-700) << "KZ (MD) 700";
  QTest::newRow("revenue") << "KZ" << int(D::Vynos) << qint64(1234567) << "KZ (D) 1.234.567";
  QTest::newRow("cost") << "KZ" << int(D::Naklad) << qint64(900) << "KZ (MD) 900";
  QTest::newRow("zero has no side") << "KZ" << int(D::Pasivum) << qint64(0) << "KZ 0";
  QTest::newRow("beyond 32 bits") << "KZ" << int(D::Aktivum) << qint64(-5000000000)
                                  << "KZ (D) 5.000.000.000";
}

void TestTiskTuctu::stavNaStrane() {
  QFETCH(QString, zkratka);
  QFETCH(int, druh);
  QFETCH(qint64, hodnota);
  QFETCH(QString, text);
  const QString s = TiskTuctu::stavNaStrane(zkratka, beh::DruhUctu(druh), hodnota);
  QCOMPARE(s, text);
  QVERIFY(!s.contains(QLatin1Char('-')));
}

void TestTiskTuctu::celaTabule_data() {
  QTest::addColumn<QVector<Ucet>>("ucty");
  QTest::addColumn<int>("nejmeneStran");
  QVector<Ucet> plna;
  for (int i = 1; i <= 26; ++i)
    plna << ucet(QString("Účet číslo %1 (%2)").arg(i).arg(300 + i), i % 5, i % 3, 10 + i);
  QTest::newRow("26 accounts") << plna << 2;
  QTest::newRow("one account, no entries") << QVector<Ucet>{ucet("Pokladna (211)", 0, 0, 5)} << 1;
  // More entries than a page holds: the account goes on over the next page.
  QTest::newRow("very long account") << QVector<Ucet>{ucet("Bankovní účty (221)", 150, 3, 7)} << 2;
  QTest::newRow("long caption")
      << QVector<Ucet>{ucet("Nerozdělený zisk minulých let a neuhrazená ztráta minulých let (428)",
                            1, 1, 9)}
      << 1;
  QTest::newRow("nothing") << QVector<Ucet>{} << 1;
}

void TestTiskTuctu::celaTabule() {
  QFETCH(QVector<Ucet>, ucty);
  QFETCH(int, nejmeneStran);
  QTemporaryDir dir;
  const QString pdf = dir.filePath("tucty.pdf");
  Sestava s;
  s.nazevUlohy = "A Využití účtu Výsledek hospodaření";
  s.datum = QDate(2024, 3, 7);
  s.ucty = ucty;
  QPrinter printer(QPrinter::HighResolution);
  pripravTiskarnu(printer, s);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  const int stran = vykresli(printer, s);
  QVERIFY(stran >= nejmeneStran);
  QCOMPARE(pdfPages(pdf), stran);
  QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
  QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);

  const QString text = pdfText(pdf);
  QVERIFY(!text.isEmpty());
  QVERIFY(text.contains("Výsledek T účtů"));
  QVERIFY(text.contains("A Využití účtu Výsledek hospodaření"));
  QVERIFY(text.contains("7. 3. 2024"));
  QVERIFY(text.contains(QString("Strana %1 z %1").arg(stran)));
  // Each account's caption, both totals and the closing balance.
  for (const Ucet& u : ucty) {
    QVERIFY2(text.simplified().contains(u.popisek), qPrintable(u.popisek));
    QVERIFY2(text.contains(u.pocatecniStav), qPrintable(u.pocatecniStav));
    QVERIFY2(text.contains(u.obratMD), qPrintable(u.obratMD));
    QVERIFY2(text.contains(u.obratD), qPrintable(u.obratD));
    QVERIFY2(text.contains(u.zustatek), qPrintable(u.zustatek));
    for (const Zapis& z : u.zapisyMD + u.zapisyD)
      QVERIFY2(text.contains(z.castka), qPrintable(z.castka));
  }
}

QTEST_MAIN(TestTiskTuctu)
#include "tst_tisk_tuctu.moc"
