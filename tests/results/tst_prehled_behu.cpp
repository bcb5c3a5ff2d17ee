// The pages the results overview gains from the record of a run, "Chyby",
// "Deník" and the closing balance sheet with the correct balances, after a
// practice run and a test run of each exercise in the main window; and the
// printouts of the overview and of a test's result, written to PDF.
#include "PrehledVysledku.h"
#include "TestSluzby.h"
#include "TestSupport.h"
#include "frmTucty.h"
#include "frmZaklad.h"
#include "frmZmenyVRozvaze.h"

#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>
#include <deque>

using automation::HostedControl;

namespace {

const QStringList UlohaRozvahy = {
    "Typ",
    "Změny v rozvaze",
    "Aktiva",
    "Pokladna#5000#",
    "Bankovní účet#15000#",
    "Materiál#2000#",
    "Pasiva",
    "Základní kapitál#20000#",
    "Dodavatelé#2000#",
    "Výnosy",
    "Náklady",
    "Otázky",
    "Výběr z účtu do pokladny#Pokladna#Bankovní účet#3000#-3000#Hotovosti přibývá.",
    "Nákup materiálu na fakturu#Materiál#Dodavatelé#1000#1000#Materiálu i dluhů přibývá.",
    "Úhrada dodavateli z účtu#Dodavatelé#Bankovní účet#-500#-500#Dluhů i peněz ubývá.",
};

const QStringList UlohaTuctu = {
    "Typ",
    "T účty",
    "Aktiva",
    "Pokladna (211)#10000#",
    "Bankovní účty (221)#50000#",
    "Materiál na skladě (112)#5000#",
    "Pasiva",
    "Základní kapitál (411)#65000#",
    "Výnosy",
    "Tržby z prodeje služeb (602)#0#",
    "Náklady",
    "Spotřeba materiálu (501)#0#",
    "Otázky",
    "Výběr z banky do pokladny 20 000 Kč.#Pokladna (211)#Bankovní účty (221)#20000#-20000#-",
    "Tržba za služby v hotovosti 8 000 Kč.#Pokladna (211)#Tržby z prodeje služeb (602)#8000#8000#-",
    "Spotřeba materiálu 3 000 Kč.#Spotřeba materiálu (501)#Materiál na skladě (112)#3000#-3000#-",
};

const QString Q1R = "1. Výběr z účtu do pokladny";
const QString Q2R = "2. Nákup materiálu na fakturu";
const QString Q3R = "3. Úhrada dodavateli z účtu";
// Amounts on the pages are kept on one line: a no-break space inside a
// number, a word joiner and a no-break space after a sign.
const QString Q1T = "1. Výběr z banky do pokladny 20\u00A0000 Kč.";
const QString Q2T = "2. Tržba za služby v hotovosti 8\u00A0000 Kč.";
const QString Q3T = "3. Spotřeba materiálu 3\u00A0000 Kč.";
const QString Plus = " +\u2060\u00A0";
const QString Minus = " -\u2060\u00A0";
const QString Netyka = "Účetní případ se tohoto účtu netýká";

QString pdfText(const QString& pdf) {
  QProcess p;
  p.start("pdftotext", {"-raw", pdf, "-"});
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
  return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

}  // namespace

class TstPrehledBehu : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void stranky_data();
  void stranky();

 private:
  void zvolPolozku(const QString& nazev);
  void stiskni(const QString& ucet, bool naMD);

  std::deque<bool> odpovedi_;  // add-or-subtract answers: true subtracts
  bool chybiOdpoved_ = false;
  QPointer<QWidget> form_;  // the exercise being answered
};

void TstPrehledBehu::initTestCase() {}

// Double-clicks an item row of the balance sheet (pressing it first).
void TstPrehledBehu::zvolPolozku(const QString& nazev) {
  QVERIFY(form_);
  for (QTreeWidget* s : form_->findChildren<QTreeWidget*>()) {
    for (int i = 0; i < s->topLevelItemCount(); ++i) {
      QTreeWidgetItem* item = s->topLevelItem(i);
      if (item->text(0) != nazev || item->text(1) == " ") continue;
      s->scrollToItem(item);
      const QPoint p = s->visualItemRect(item).center();
      QTest::mouseClick(s->viewport(), Qt::LeftButton, {}, p);
      QTest::mouseDClick(s->viewport(), Qt::LeftButton, {}, p);
      return;
    }
  }
  QFAIL(qPrintable("no item row " + nazev));
}

// Presses "+ MD" or "+ D" of the T account named ucet.
void TstPrehledBehu::stiskni(const QString& ucet, bool naMD) {
  QVERIFY(form_);
  for (HostedControl* c : form_->findChildren<HostedControl*>()) {
    if (!c->widget() || c->widget()->accessibleName() != ucet) continue;
    for (QPushButton* b : c->widget()->findChildren<QPushButton*>()) {
      if (b->text() == (naMD ? "+ MD" : "+ D")) {
        QTest::mouseClick(b, Qt::LeftButton);
        return;
      }
    }
  }
  QFAIL(qPrintable("no T account " + ucet));
}

void TstPrehledBehu::stranky_data() {
  QTest::addColumn<modDeklarace::Cviceni>("cviceni");
  QTest::addColumn<bool>("test");
  // Balance sheet: "item:+" or "item:-" answers the add-or-subtract question,
  // "item" alone is an item the question does not touch. T accounts:
  // "account:MD" or "account:D".
  QTest::addColumn<QStringList>("kroky");
  QTest::addColumn<QStringList>("zalozky");
  QTest::addColumn<QStringList>("chyby");
  QTest::addColumn<QStringList>("pravidla");
  QTest::addColumn<QStringList>("denik");
  QTest::addColumn<QStringList>("aktiva");
  QTest::addColumn<QStringList>("pasiva");
  QTest::addColumn<QString>("vyrovnani");

  const QStringList rozvahy = {"Rozvaha k 1.1", "Rozvaha k 31. 12.", "Chyby", "Deník",
                               "Obratová předvaha"};
  const QStringList tuctu = {
      "Rozvaha k 1.1", "Rozvaha k 31. 12.", "Výkaz zisku a ztrát k 31. 12.", "Chyby",
      "Deník",         "Obratová předvaha"};

  // Practice: every question ends answered; three mistakes on the way.
  QTest::newRow("balance sheet, practice")
      << modDeklarace::Cviceni::Rozvaha << false
      << QStringList{"Základní kapitál", "Pokladna:-",   "Pokladna:+",
                     "Bankovní účet:-",  "Materiál:+",   "Dodavatelé:-",
                     "Dodavatelé:+",     "Dodavatelé:-", "Bankovní účet:-"}
      << rozvahy
      << QStringList{Q1R + "|Základní kapitál|Pokladna: Přičíst; Bankovní účet: Odečíst|" + Netyka,
                     Q1R +
                         "|Pokladna: Odečíst|Pokladna: Přičíst|"
                         "Přírůstek aktiva se k položce přičítá",
                     Q2R +
                         "|Dodavatelé: Odečíst|Dodavatelé: Přičíst|"
                         "Přírůstek pasiva se k položce přičítá"}
      << QStringList{Netyka + "|1", "Přírůstek aktiva se k položce přičítá|1",
                     "Přírůstek pasiva se k položce přičítá|1"}
      << QStringList{Q1R + "|Pokladna|Bankovní účet|3.000|Pokladna" + Plus +
                         "3.000, Bankovní účet" + Minus + "3.000",
                     Q2R + "|Materiál|Dodavatelé|1.000|Materiál" + Plus + "1.000, Dodavatelé" +
                         Plus + "1.000",
                     Q3R + "|Dodavatelé|Bankovní účet|500|Dodavatelé" + Minus +
                         "500, Bankovní účet" + Minus + "500"}
      << QStringList{"Pokladna|8.000", "Bankovní účet|11.500", "Materiál|3.000"}
      << QStringList{"Základní kapitál|20.000", "Dodavatelé|2.500"} << "";

  // Test: question 1 fails on its second posting (half-posted), question 2
  // on an item it does not touch, question 3 is right.
  QTest::newRow("balance sheet, test")
      << modDeklarace::Cviceni::Rozvaha << true
      << QStringList{"Pokladna:+", "Bankovní účet:+", "Pokladna", "Dodavatelé:-", "Bankovní účet:-"}
      << rozvahy
      << QStringList{Q1R +
                         "|Bankovní účet: Přičíst|Bankovní účet: Odečíst|"
                         "Úbytek aktiva se od položky odečítá",
                     Q2R + "|Pokladna|Materiál: Přičíst; Dodavatelé: Přičíst|" + Netyka}
      << QStringList{"Úbytek aktiva se od položky odečítá|1", Netyka + "|1"}
      << QStringList{Q1R + "|Pokladna|(nezaúčtováno)|3.000|Pokladna" + Plus + "3.000",
                     Q3R + "|Dodavatelé|Bankovní účet|500|Dodavatelé" + Minus +
                         "500, Bankovní účet" + Minus + "500"}
      << QStringList{"Pokladna|8.000|8.000", "Bankovní účet|14.500|11.500|*",
                     "Materiál|2.000|3.000|*"}
      << QStringList{"Základní kapitál|20.000|20.000", "Dodavatelé|1.500|2.500|*"}
      << "Vaše konečná rozvaha není vyrovnaná: aktiva jsou o 3.000 vyšší než pasiva.";

  QTest::newRow("T accounts, practice")
      << modDeklarace::Cviceni::Tucty << false
      << QStringList{"Bankovní účty (221):MD",     "Pokladna (211):MD",
                     "Bankovní účty (221):D",      "Materiál na skladě (112):MD",
                     "Pokladna (211):MD",          "Tržby z prodeje služeb (602):D",
                     "Spotřeba materiálu (501):D", "Spotřeba materiálu (501):MD",
                     "Materiál na skladě (112):D"}
      << tuctu
      << QStringList{Q1T +
                         "|Bankovní účty (221): + MD|Bankovní účty (221): + D|"
                         "Úbytek aktiva se zapisuje na stranu D",
                     Q2T +
                         "|Materiál na skladě (112): + MD|Pokladna (211): + MD; "
                         "Tržby z prodeje služeb (602): + D|" +
                         Netyka,
                     Q3T +
                         "|Spotřeba materiálu (501): + D|Spotřeba materiálu (501): + MD|"
                         "Náklady se zapisují na stranu MD"}
      << QStringList{"Úbytek aktiva se zapisuje na stranu D|1", Netyka + "|1",
                     "Náklady se zapisují na stranu MD|1"}
      << QStringList{Q1T + "|Pokladna (211)|Bankovní účty (221)|20.000",
                     Q2T + "|Pokladna (211)|Tržby z prodeje služeb (602)|8.000",
                     Q3T + "|Spotřeba materiálu (501)|Materiál na skladě (112)|3.000"}
      << QStringList{"Pokladna (211)|38.000", "Bankovní účty (221)|30.000",
                     "Materiál na skladě (112)|2.000"}
      << QStringList{"Základní kapitál (411)|65.000", "Zisk|5.000"} << "";

  // Test: question 1 fails on the wrong side, question 2 after its first
  // posting (the revenue never reaches the books: a loss instead of a profit).
  QTest::newRow("T accounts, test")
      << modDeklarace::Cviceni::Tucty << true
      << QStringList{"Pokladna (211):D", "Pokladna (211):MD", "Tržby z prodeje služeb (602):MD",
                     "Spotřeba materiálu (501):MD", "Materiál na skladě (112):D"}
      << tuctu
      << QStringList{Q1T +
                         "|Pokladna (211): + D|Pokladna (211): + MD|"
                         "Přírůstek aktiva se zapisuje na stranu MD",
                     Q2T +
                         "|Tržby z prodeje služeb (602): + MD|"
                         "Tržby z prodeje služeb (602): + D|Výnosy se zapisují na stranu D"}
      << QStringList{"Přírůstek aktiva se zapisuje na stranu MD|1",
                     "Výnosy se zapisují na stranu D|1"}
      << QStringList{Q2T + "|Pokladna (211)|(nezaúčtováno)|8.000",
                     Q3T + "|Spotřeba materiálu (501)|Materiál na skladě (112)|3.000"}
      << QStringList{"Pokladna (211)|18.000|38.000|*", "Bankovní účty (221)|50.000|30.000|*",
                     "Materiál na skladě (112)|2.000|2.000"}
      << QStringList{"Základní kapitál (411)|65.000|65.000", "Ztráta|- 3.000|Zisk 5.000|*"}
      << "Vaše konečná rozvaha není vyrovnaná: aktiva jsou o 8.000 vyšší než pasiva.";
}

void TstPrehledBehu::stranky() {
  QFETCH(modDeklarace::Cviceni, cviceni);
  QFETCH(bool, test);
  QFETCH(QStringList, kroky);
  QFETCH(QStringList, zalozky);
  QFETCH(QStringList, chyby);
  QFETCH(QStringList, pravidla);
  QFETCH(QStringList, denik);
  QFETCH(QStringList, aktiva);
  QFETCH(QStringList, pasiva);
  QFETCH(QString, vyrovnani);
  const bool rozvaha = cviceni == modDeklarace::Cviceni::Rozvaha;
  const bool pdf = !QStandardPaths::findExecutable("pdftotext").isEmpty();

  testsupport::ProgramFolder folder;
  testsupport::Messages messages;
  testsupport::Modals modals;
  testsupport::writeFile(folder.userTask("uloha.txt"),
                         testsupport::taskBytes(rozvaha ? UlohaRozvahy : UlohaTuctu));
  odpovedi_.clear();
  chybiOdpoved_ = false;
  modals.handlers["frmRubLic"] = [this](QDialog& d) {
    if (odpovedi_.empty()) {
      chybiOdpoved_ = true;
      return int(QDialog::Rejected);
    }
    const bool odecist = odpovedi_.front();
    odpovedi_.pop_front();
    d.findChild<QPushButton*>(odecist ? "cmdMinus" : "cmdPlus")->click();
    return int(QDialog::Accepted);
  };

  testsupport::SluzbyTestu sluzby_zaklad(folder);
  frmZaklad zaklad(sluzby_zaklad.sluzby);
  zaklad.resize(1024, 768);
  zaklad.show();
  QVERIFY(QTest::qWaitForWindowExposed(&zaklad));
  const QString snimky = qEnvironmentVariable("KONTIRA_SCREENSHOTS");
  const QString jmenoSnimku =
      QString("prehled-%1-%2").arg(rozvaha ? "rozvaha" : "tucty", test ? "test" : "procvicovani");

  // The overview: its pages read, pictured, and (in a test) printed.
  testsupport::StrankyPrehledu videno;
  QString tiskPrehledu, tiskTestu;
  const QString pdfPrehledu = folder.path() + "/prehled.pdf";
  const QString pdfTestu = folder.path() + "/test.pdf";
  QString pdfNyni;
  modals.handlers["QPrintPreviewDialog"] = [&](QDialog& d) {
    QPrinter* printer = static_cast<QPrintPreviewDialog&>(d).printer();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdfNyni);
    d.findChild<QPrintPreviewWidget*>()->print();
    return int(QDialog::Accepted);
  };
  modals.handlers["frmVysledekRozvahy"] = [&](QDialog& d) {
    videno = testsupport::stranky(d);
    if (!snimky.isEmpty()) {
      const std::pair<const char*, const char*> stranky[] = {
          {"Chyby", "chyby"}, {"Deník", "denik"}, {"Rozvaha k 31. 12.", "konec"}};
      for (const auto& [zalozka, soubor] : stranky)
        testsupport::snimekPrehledu(&zaklad, d, QString::fromUtf8(zalozka))
            .save(QString("%1/%2-%3.png").arg(snimky, jmenoSnimku, soubor));
    }
    if (test && pdf) {
      pdfNyni = pdfPrehledu;
      d.findChild<QPushButton*>("cmdTisk")->click();
      tiskPrehledu = pdfText(pdfPrehledu);
    }
    return int(QDialog::Rejected);
  };
  modals.handlers["dlgKonecTestu"] = [&](QDialog& d) {
    if (pdf) {
      pdfNyni = pdfTestu;
      d.findChild<QPushButton*>("cmdTisk")->click();
      tiskTestu = pdfText(pdfTestu);
    }
    return int(QDialog::Accepted);
  };

  ICviceni* beh =
      zaklad.rizeni().spust(testsupport::spustBeh("uloha.txt", cviceni, test, "Jana Nováková",
                                                  rozvaha ? "Cvičná rozvaha" : "Cvičné T účty"),
                            [&zaklad] { zaklad.otevriSeznamUloh(); });
  QVERIFY(beh);
  form_ = beh->formular();
  zaklad.rizeni().ukaz();

  for (const QString& krok : kroky) {
    const QStringList k = krok.split(':');
    if (rozvaha) {
      if (k.size() > 1) odpovedi_.push_back(k[1] == "-");
      zvolPolozku(k[0]);
    } else {
      stiskni(k[0], k[1] == "MD");
    }
    if (QTest::currentTestFailed()) return;
  }
  QVERIFY2(!chybiOdpoved_, "an add-or-subtract question without an answer");
  QVERIFY(odpovedi_.empty());
  QCOMPARE(modals.seen.filter("frmVysledekRozvahy").size(), 1);

  QCOMPARE(videno.zalozky, zalozky);
  QCOMPARE(videno.sloupceChyb, (QStringList{"Otázka", "Vaše odpověď", "Správně", "Pravidlo"}));
  QCOMPARE(videno.chyby, chyby);
  QCOMPARE(videno.pravidla, pravidla);
  // The T-account journal has no balance-sheet column.
  const QStringList sloupceDeniku =
      rozvaha ? QStringList{"Otázka", "MD", "D", "Částka", "Změny v rozvaze"}
              : QStringList{"Otázka", "MD", "D", "Částka"};
  QCOMPARE(videno.sloupceDeniku, sloupceDeniku);
  QCOMPARE(videno.denik, denik);
  QCOMPARE(videno.aktivaKonec, aktiva);
  QCOMPARE(videno.pasivaKonec, pasiva);
  QCOMPARE(videno.sloupceKonce.value(2), QString(test ? "Správně" : ""));
  QCOMPARE(videno.vyrovnani, vyrovnani);

  if (!test || !pdf) return;
  // The overview printout: its pages; the result printout: the name, the
  // score, every rule broken and the correct figures.
  for (const QString& c : {QString("Přehled výsledků"), QString("Rozvaha k 1.1"),
                           QString("Rozvaha k 31. 12."), QString("Deník")})
    QVERIFY2(tiskPrehledu.contains(c), qPrintable(c + "\n" + tiskPrehledu));
  QVERIFY2(tiskPrehledu.contains(denik[0].section('|', 1, 1)), qPrintable(tiskPrehledu));
  // The overview of a T-account run prints the T accounts after its pages.
  QCOMPARE(tiskPrehledu.contains("Výsledek T účtů"), !rozvaha);
  if (!rozvaha) QVERIFY2(tiskPrehledu.contains("KZ (MD) 18.000"), qPrintable(tiskPrehledu));
  QVERIFY(tiskTestu.contains("Jméno: Jana Nováková"));
  QVERIFY(tiskTestu.contains("Zodpovězeno správně: 1"));
  QVERIFY(tiskTestu.contains("Úspěšnost: 33,3 %"));
  QVERIFY(tiskTestu.contains("Známka: 4"));
  QVERIFY(tiskTestu.contains(vyrovnani));
  for (const QString& p : pravidla) {
    const QString pravidlo = p.section('|', 0, 0);
    QVERIFY2(tiskTestu.contains(pravidlo), qPrintable(pravidlo + "\n" + tiskTestu));
    QVERIFY2(tiskPrehledu.contains(pravidlo), qPrintable(pravidlo + "\n" + tiskPrehledu));
  }
  for (const QString& r : aktiva + pasiva) {
    // Name, the student's balance, the correct one: in a row, as printed.
    const QString radek = r.section('|', 0, 2).replace('|', ' ');
    QVERIFY2(tiskTestu.contains(radek), qPrintable(radek + "\n" + tiskTestu));
  }
  if (!snimky.isEmpty() && !QStandardPaths::findExecutable("pdftoppm").isEmpty()) {
    QProcess::execute("pdftoppm",
                      {"-png", "-r", "80", pdfTestu, snimky + "/" + jmenoSnimku + "-tisk"});
    QProcess::execute("pdftoppm", {"-png", "-r", "80", pdfPrehledu,
                                   snimky + "/" + jmenoSnimku + "-tisk-prehledu"});
  }
}

QTEST_MAIN(TstPrehledBehu)
#include "tst_prehled_behu.moc"
