// The worksheet of a task and its key: the tables they hold, and both
// written to PDF for a built-in task and read back with pdftotext.
#include "TestSupport.h"
#include "TiskZadani.h"

#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

using namespace modDeklarace;

namespace {

const QStringList Uloha = {
    "Typ",
    "T účty",
    "Aktiva",
    "Pokladna (211)#10000#",
    "Bankovní účty (221)#50000#",
    "Materiál na skladě (112)#0#",
    "Pasiva",
    "Základní kapitál (411)#60000#",
    "Výnosy",
    "Tržby z prodeje služeb (602)#0#",
    "Náklady",
    "Spotřeba materiálu (501)#0#",
    "Otázky",
    "Výběr z banky do pokladny 20 000 Kč.#Pokladna (211)#Bankovní účty (221)#20000#-20000#-",
    "Nákup materiálu z účtu 5 000 Kč.#Bankovní účty (221)#Materiál na skladě (112)#-5000#5000#-",
    "Tržba v hotovosti 8 000 Kč.#Tržby z prodeje služeb (602)#Pokladna (211)#8000#8000#-",
    "Spotřeba materiálu 3 000 Kč.#Spotřeba materiálu (501)#Materiál na skladě (112)#3000#-3000#-",
};

TaskModel nacti(const QString& cesta) {
  TaskModel u;
  const Nacteni n = nactiSouborUlohy(cesta, u);
  if (!n.ok()) qFatal("%s: %s", qPrintable(cesta), qPrintable(n.zprava()));
  return u;
}

// The model of a task file of these lines.
TaskModel model(const QStringList& radky) {
  testsupport::ProgramFolder pf;
  testsupport::writeFile(pf.userTask("U.txt"), testsupport::taskBytes(radky));
  return nacti(pf.userTask("U.txt"));
}

const zadani::Oddil* oddil(const zadani::List& l, const QString& nadpis) {
  for (const zadani::Oddil& o : l.oddily)
    if (o.nadpis == nadpis) return &o;
  return nullptr;
}

// The text of each page of a PDF.
QStringList stranyPdf(const QString& pdf) {
  QProcess p;
  p.start("pdftotext", {"-raw", pdf, "-"});
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
  QStringList strany = QString::fromUtf8(p.readAllStandardOutput()).split(QChar('\f'));
  if (!strany.isEmpty() && strany.last().trimmed().isEmpty()) strany.removeLast();
  for (QString& s : strany) s = s.simplified();
  return strany;
}

}  // namespace

class TstZadaniUlohy : public QObject {
  Q_OBJECT
 private slots:
  void pracovniList();
  void reseni_data();
  void reseni();
  void zavazkyNaStejneStrane();
  void pdfVestaveneUlohy_data();
  void pdfVestaveneUlohy();
  void zlomy_data();
  void zlomy();
};

// The worksheet: both sides of the opening balance sheet next to each other
// with their totals on one row, the revenue and cost accounts, and the
// questions with empty columns to be filled in.
void TstZadaniUlohy::pracovniList() {
  const zadani::List l = zadani::pracovniList(model(Uloha), "U");
  QCOMPARE(l.titulek, QStringLiteral("Pracovní list"));
  QVERIFY(!l.reseni);

  const zadani::Oddil* rozvaha = oddil(l, QStringLiteral("Rozvaha k 1. 1."));
  QVERIFY(rozvaha);
  QCOMPARE(rozvaha->tabulka.sloupce, (QStringList{"AKTIVA", "Částka", "PASIVA", "Částka"}));
  const QVector<QStringList> radky = {
      {"Pokladna (211)", "10.000", "Základní kapitál (411)", "60.000"},
      {"Bankovní účty (221)", "50.000", "", ""},
      {"Materiál na skladě (112)", "0", "", ""},
      {"Celkem", "60.000", "Celkem", "60.000"}};
  QCOMPARE(rozvaha->tabulka.radky, radky);
  QCOMPARE(rozvaha->tabulka.tucne, (QVector<bool>{false, false, false, true}));

  const zadani::Oddil* vysledkove = oddil(l, QStringLiteral("Výsledkové účty"));
  QVERIFY(vysledkove);
  QCOMPARE(vysledkove->tabulka.radky.first(),
           (QStringList{"Spotřeba materiálu (501)", "0", "Tržby z prodeje služeb (602)", "0"}));

  const zadani::Tabulka& otazky = l.oddily.last().tabulka;
  QCOMPARE(otazky.sloupce, (QStringList{"Č.", "Účetní případ", "MD", "D", "Částka"}));
  QVERIFY(otazky.kVyplneni);
  QCOMPARE(otazky.radky.size(), 4);
  QCOMPARE(otazky.radky[1], (QStringList{"2.", "Nákup materiálu z účtu 5 000 Kč.", "", "", ""}));
  // An empty T account for every item, in the task's order.
  QCOMPARE(l.ucty, (QStringList{"Pokladna (211)", "Bankovní účty (221)", "Materiál na skladě (112)",
                                "Základní kapitál (411)", "Tržby z prodeje služeb (602)",
                                "Spotřeba materiálu (501)"}));
  QVERIFY(zadani::reseni(model(Uloha), "U").ucty.isEmpty());
}

// The key: the side rules put each posting on MD or D whatever its order in
// the file; the closing balance sheet carries the profit, the statement
// its result.
void TstZadaniUlohy::reseni_data() {
  QTest::addColumn<int>("otazka");
  QTest::addColumn<QStringList>("radek");
  QTest::newRow("increase first") << 0
                                  << QStringList{"1.", "Výběr z banky do pokladny 20 000 Kč.",
                                                 "Pokladna (211)", "Bankovní účty (221)", "20.000"};
  QTest::newRow("decrease first: MD second")
      << 1
      << QStringList{"2.", "Nákup materiálu z účtu 5 000 Kč.", "Materiál na skladě (112)",
                     "Bankovní účty (221)", "5.000"};
  QTest::newRow("revenue first: D")
      << 2
      << QStringList{"3.", "Tržba v hotovosti 8 000 Kč.", "Pokladna (211)",
                     "Tržby z prodeje služeb (602)", "8.000"};
}

void TstZadaniUlohy::reseni() {
  QFETCH(int, otazka);
  QFETCH(QStringList, radek);
  const zadani::List l = zadani::reseni(model(Uloha), "U");
  QCOMPARE(l.titulek, QStringLiteral("Řešení"));
  const zadani::Oddil* zapisy = oddil(l, QStringLiteral("Účetní zápisy"));
  QVERIFY(zapisy);
  QVERIFY(!zapisy->tabulka.kVyplneni);
  QCOMPARE(zapisy->tabulka.radky.value(otazka), radek);

  // Closing: the revenue and the cost leave a profit of 5.000.
  const zadani::Oddil* rozvaha = oddil(l, QStringLiteral("Rozvaha k 31. 12."));
  QVERIFY(rozvaha);
  const QVector<QStringList> konec = {
      {"Pokladna (211)", "38.000", "Základní kapitál (411)", "60.000"},
      {"Bankovní účty (221)", "25.000", "Zisk", "5.000"},
      {"Materiál na skladě (112)", "2.000", "", ""},
      {"Celkem", "65.000", "Celkem", "65.000"}};
  QCOMPARE(rozvaha->tabulka.radky, konec);
  const zadani::Oddil* vykaz = oddil(l, QStringLiteral("Výkaz zisku a ztráty k 31. 12."));
  QVERIFY(vykaz);
  QCOMPARE(vykaz->poznamky, QStringList{"Výnosy celkem 8.000, náklady celkem 3.000, zisk 5.000"});
  QCOMPARE(vykaz->tabulka.radky.first(), (QStringList{"Spotřeba materiálu (501)", "3.000",
                                                      "Tržby z prodeje služeb (602)", "8.000"}));
  QCOMPARE(vykaz->tabulka.radky.last(), (QStringList{"Součet:", "8.000", "Součet:", "8.000"}));
}

// Two changes on one side make no single entry: the key names each change.
void TstZadaniUlohy::zavazkyNaStejneStrane() {
  QStringList u = Uloha.mid(0, 13);
  u << "Chybná transakce#Pokladna (211)#Bankovní účty (221)#1000#1000#-";
  const zadani::List l = zadani::reseni(model(u), "U");
  QCOMPARE(l.oddily.first().tabulka.radky.first(),
           (QStringList{"1.", "Chybná transakce", "Pokladna (211) 1000", "Bankovní účty (221) 1000",
                        ""}));
}

// A built-in task on paper: the worksheet's headings, a question and its
// empty columns; the key's entry and closing total. Every question stands
// whole on one page, however many pages the sheet takes.
void TstZadaniUlohy::pdfVestaveneUlohy_data() {
  QTest::addColumn<bool>("reseni");
  QTest::addColumn<QStringList>("texty");
  QTest::newRow("pracovní list") << false
                                 << QStringList{"Pracovní list",
                                                "Jméno:",
                                                "Úloha: Nákup a prodej zboží",
                                                "Rozvaha k 1. 1.",
                                                "AKTIVA",
                                                "PASIVA",
                                                "Zboží na skladě (132) 120.000",
                                                "Celkem 360.000 Celkem 360.000",
                                                "Zaúčtujte účetní případy",
                                                "Č. Účetní případ MD D Částka",
                                                "1. Přijatá faktura za zboží 80 000 Kč"};
  QTest::newRow("řešení") << true
                          << QStringList{"Řešení",
                                         "Účetní zápisy",
                                         "Č. Účetní případ MD D Částka",
                                         "Pořízení zboží (131) Dodavatelé (321) 80.000",
                                         "Rozvaha k 31. 12.",
                                         "Zisk 31.000",
                                         "Celkem 394.000 Celkem 394.000",
                                         "Výkaz zisku a ztráty k 31. 12.",
                                         "Výnosy celkem 112.000, náklady celkem 81.000, zisk "
                                         "31.000"};
}

void TstZadaniUlohy::pdfVestaveneUlohy() {
  QFETCH(bool, reseni);
  QFETCH(QStringList, texty);
  if (QStandardPaths::findExecutable("pdftotext").isEmpty())
    QSKIP("pdftotext (poppler-utils) is not installed");
  const TaskModel uloha =
      nacti(testsupport::sourceDir() + QStringLiteral("/app/Otazky/Sbirka04Zbozi.txt"));
  const QString nazev = QStringLiteral("Nákup a prodej zboží");
  const zadani::List l = reseni ? zadani::reseni(uloha, nazev) : zadani::pracovniList(uloha, nazev);

  QTemporaryDir dir;
  const QString pdf = dir.filePath("list.pdf");
  QPrinter printer(QPrinter::HighResolution);
  TiskZadani::pripravTiskarnu(printer, l);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  const int stran = TiskZadani::vykresli(printer, l);
  const QStringList strany = stranyPdf(pdf);
  QCOMPARE(strany.size(), stran);
  const QString vse = strany.join(' ');
  for (const QString& t : texty) QVERIFY2(vse.contains(t), qPrintable(t + "\n" + vse));

  // Each question's text, its start and its end, on one page only.
  for (const Otazka& o : uloha.SeznamOtazek) {
    const QString zacatek = o.Zadani.left(20), konec = o.Zadani.right(12);
    int naStranach = 0;
    for (const QString& s : strany)
      if (s.contains(zacatek) || s.contains(konec)) {
        ++naStranach;
        QVERIFY2(s.contains(zacatek) && s.contains(konec), qPrintable(o.Zadani));
      }
    QCOMPARE(naStranach, 1);
  }
  // A page goes on with a section's heading, or with the header of the
  // table that goes on, or (the worksheet's last pages) with a T account.
  QStringList zacatky = l.ucty;
  for (const zadani::Oddil& o : l.oddily) zacatky << o.nadpis << o.tabulka.sloupce.join(' ');
  for (int i = 1; i < strany.size(); ++i) {
    const QString paticka = QStringLiteral("Strana %1 z %2 ").arg(i + 1).arg(stran);
    const QString telo = strany[i].mid(strany[i].indexOf(paticka) + paticka.size());
    QVERIFY2(std::any_of(zacatky.begin(), zacatky.end(),
                         [&](const QString& z) { return telo.startsWith(z); }),
             qPrintable(strany[i]));
  }
  // The worksheet ends with the empty T accounts of every item, with lines
  // for the opening balance, the turnovers and the closing balance.
  const QString posledni = strany.last();
  QCOMPARE(posledni.contains("Počáteční stav"), !reseni);
  if (reseni) return;
  int tuctu = 0;
  for (const QString& s : strany)
    if (s.contains("Počáteční stav")) {
      ++tuctu;
      QVERIFY(s.startsWith("Pracovní list Jméno:"));
      QVERIFY(s.contains("Obrat MD") && s.contains("Obrat D") && s.contains("Konečný zůstatek"));
    }
  QVERIFY(tuctu >= 1);
  const QString tucty = strany.mid(strany.size() - tuctu).join(' ');
  for (const QString& u : l.ucty) QVERIFY2(tucty.contains(u), qPrintable(u));
  QVERIFY(!strany[strany.size() - tuctu - 1].contains("Počáteční stav"));
}

// Where a table breaks: whole on one page when one holds it, never a single
// row at a page's start or end of a split one. Heights in millimetres: a
// page body of 100, a heading with its header of 10, a header of 5.
void TstZadaniUlohy::zlomy_data() {
  QTest::addColumn<double>("volno");
  QTest::addColumn<QVector<double>>("vysky");
  QTest::addColumn<bool>("novaStrana");
  QTest::addColumn<QVector<int>>("od");
  const QVector<double> deset(10, 10.0);  // 110 with its heading: no page holds it
  QTest::newRow("fits where it is") << 60.0 << QVector<double>(5, 10.0) << false << QVector<int>{};
  QTest::newRow("fits a page: on the next")
      << 40.0 << QVector<double>(5, 10.0) << true << QVector<int>{};
  QTest::newRow("a page's start: never split")
      << 100.0 << QVector<double>(8, 10.0) << false << QVector<int>{};
  QTest::newRow("split where it fills the page")
      << 100.0 << QVector<double>(12, 10.0) << false << QVector<int>{9};
  QTest::newRow("room for one row only: on the next page")
      << 25.0 << deset << true << QVector<int>{8};
  QTest::newRow("room for two rows") << 30.0 << deset << false << QVector<int>{2};
  QTest::newRow("the last row not alone")
      << 100.0 << QVector<double>(10, 10.0) << false << QVector<int>{8};
  QTest::newRow("three pages") << 100.0 << QVector<double>(25, 10.0) << false
                               << QVector<int>{9, 18};
  QTest::newRow("three pages, the last row not alone")
      << 100.0 << QVector<double>(28, 10.0) << false << QVector<int>{9, 18, 26};
}

void TstZadaniUlohy::zlomy() {
  QFETCH(double, volno);
  QFETCH(QVector<double>, vysky);
  QFETCH(bool, novaStrana);
  QFETCH(QVector<int>, od);
  const TiskZadani::Zlomy z = TiskZadani::zlomyTabulky(volno, 100, 10, 5, vysky);
  QCOMPARE(z.novaStrana, novaStrana);
  QCOMPARE(z.od, od);
  // No page of the table holds a single row, and each holds what it takes.
  QVector<int> zacatky{0};
  zacatky << z.od;
  zacatky << int(vysky.size());
  for (int i = 0; i + 1 < zacatky.size(); ++i) {
    QVERIFY(zacatky[i + 1] - zacatky[i] >= 2 || vysky.size() < 2);
    double h = i == 0 ? 10 : 5;
    for (int r = zacatky[i]; r < zacatky[i + 1]; ++r) h += vysky[r];
    QVERIFY(h <= (i == 0 && !novaStrana ? volno : 100.0));
  }
}

QTEST_MAIN(TstZadaniUlohy)
#include "tst_zadani_ulohy.moc"
