// The journal-entry exercise on its real widgets: the entry line from the
// keyboard, the explanation with the rule broken, the journal table, and a
// practice run and a test run to their end with the overview's trial
// balance and the score, all hand-computed.
#include "BehTest.h"
#include "ModelDeniku.h"
#include "TestOkno.h"
#include "TestSluzby.h"
#include "TestSupport.h"
#include "dlgKonecTestu.h"
#include "frmChyba.h"
#include "frmZapisy.h"

#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTreeWidget>
#include <QtTest>

using testsupport::Messages;
using testsupport::Modals;
using testsupport::ProgramFolder;

namespace {

const QStringList Uloha{
    "Typ",
    "T účty",
    "Aktiva",
    "Pokladna (211)#20000#",
    "Bankovní účty (221)#100000#",
    "Materiál na skladě (112)#0#",
    "Pasiva",
    "Základní kapitál (411)#120000#",
    "Dodavatelé (321)#0#",
    "Výnosy",
    "Tržby za služby (602)#0#",
    "Náklady",
    "Spotřeba materiálu (501)#0#",
    "Otázky",
    "Výběr z účtu do pokladny#Pokladna (211)#Bankovní účty (221)#10000#-10000#Peníze v pokladně "
    "přibývají, na bankovním účtu ubývají.",
    "Nákup materiálu na fakturu#Materiál na skladě (112)#Dodavatelé (321)#30000#30000#Materiálu "
    "přibývá, dluh u dodavatele roste.",
    "Spotřeba materiálu ve výrobě#Spotřeba materiálu (501)#Materiál na skladě (112)#12000#-12000#"
    "Náklad roste, materiálu ubývá.",
    "Tržba za služby v hotovosti#Pokladna (211)#Tržby za služby (602)#8000#8000#Peníze "
    "přibývají, výnos roste.",
};

using Tabulka = QVector<QStringList>;

Tabulka radkyTabulky(const QAbstractItemModel* m) {
  Tabulka t;
  for (int r = 0; r < m->rowCount(); ++r) {
    QStringList radek;
    for (int c = 0; c < m->columnCount(); ++c) radek << m->index(r, c).data().toString();
    t << radek;
  }
  return t;
}

Tabulka radkyStromu(const QTreeWidget* s) {
  Tabulka t;
  for (int r = 0; r < s->topLevelItemCount(); ++r) {
    QStringList radek;
    for (int c = 0; c < s->columnCount(); ++c) radek << s->topLevelItem(r)->text(c);
    t << radek;
  }
  return t;
}

}  // namespace

class TestFrmZapisy : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void formular();
  void klavesnice();
  void vyberZeSeznamu();
  void prohozeneVysvetleniSPravidlem();
  void obaUctySpatne();
  void neznamyUcet_data();
  void neznamyUcet();
  void procvicovaniDoKonce();
  void testDoKonce();
  void restartAZvetseni();
  void stejnaStranaSeOdmitne();

 private:
  void otevri(bool test = false);
  // Types an entry into the line and presses Enter.
  void napisZapis(const QString& md, const QString& d);
  const beh::Beh& b() const { return form_->beh(); }
  void zavritOdlozene() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  std::unique_ptr<ProgramFolder> folder_;
  std::unique_ptr<Messages> messages_;
  std::unique_ptr<Modals> modals_;
  QPointer<frmZapisy> form_;
  std::unique_ptr<testsupport::SluzbyTestu> sluzby_;
  std::unique_ptr<testsupport::TestOkno> okno_;
  QStringList pravidlaVysvetleni_;  // of every explanation shown
  QStringList popisyVysvetleni_;
};

void TestFrmZapisy::init() {
  folder_ = std::make_unique<ProgramFolder>();
  sluzby_ = std::make_unique<testsupport::SluzbyTestu>(*folder_);
  okno_ = std::make_unique<testsupport::TestOkno>(sluzby_->sluzby);
  messages_ = std::make_unique<Messages>();
  modals_ = std::make_unique<Modals>();
  pravidlaVysvetleni_.clear();
  popisyVysvetleni_.clear();
  modals_->handlers["frmChyba"] = [this](QDialog& d) {
    auto& chyba = static_cast<frmChyba&>(d);
    popisyVysvetleni_ << chyba.lblPopisChyby->text();
    pravidlaVysvetleni_ << (chyba.lblPravidlo ? chyba.lblPravidlo->text() : QString());
    return int(QDialog::Accepted);
  };
}

void TestFrmZapisy::cleanup() {
  zavritOdlozene();
  delete form_.data();
  modals_.reset();
  messages_.reset();
  okno_.reset();
  sluzby_.reset();
  folder_.reset();
}

void TestFrmZapisy::otevri(bool test) {
  testsupport::writeFile(folder_->userTask("zapisy.txt"), testsupport::taskBytes(Uloha));
  form_ = static_cast<frmZapisy*>(okno_->spust(testsupport::spustBeh(
      "zapisy.txt", modDeklarace::Cviceni::Zapisy, test, test ? "Jana" : QString(), "Zápisy")));
  QVERIFY(form_);
  form_->resize(1024, 700);
  QVERIFY(QTest::qWaitForWindowActive(form_));
  form_->vratFokus();
}

void TestFrmZapisy::napisZapis(const QString& md, const QString& d) {
  QCOMPARE(QApplication::focusWidget(), form_->cboMD);
  QTest::keyClicks(form_->cboMD, md);
  QTest::keyClick(form_->cboMD, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), form_->cboD);
  QTest::keyClicks(form_->cboD, d);
  QTest::keyClick(form_->cboD, Qt::Key_Return);
}

void TestFrmZapisy::formular() {
  otevri();
  QCOMPARE(form_->windowTitle(), QStringLiteral("Zápisy"));
  QCOMPARE(form_->cboMD->accessibleName(), QStringLiteral("MD"));
  QCOMPARE(form_->cboD->accessibleName(), QStringLiteral("D"));
  QCOMPARE(form_->txtCastka->accessibleName(), QStringLiteral("Částka"));
  QVERIFY(form_->txtCastka->isReadOnly());
  QCOMPARE(form_->cmdZauctovat->text(), QStringLiteral("Zaúč&tovat"));
  QVERIFY(form_->cmdZauctovat->isDefault());
  // A screen reader reads the two fields as the sides they are, also with an
  // account written in them (the toolkit's combo box reads its text instead).
  form_->cboMD->setEditText(QStringLiteral("Pokladna (211)"));
  form_->cboD->setEditText(QStringLiteral("Bankovní účty (221)"));
  for (const auto& [pole, strana] : {std::pair{form_->cboMD, "MD"}, std::pair{form_->cboD, "D"}}) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(pole);
    QCOMPARE(i->role(), QAccessible::ComboBox);
    QCOMPARE(i->text(QAccessible::Name), QString::fromLatin1(strana));
    QCOMPARE(i->text(QAccessible::Value), pole->currentText());
    QCOMPARE(QAccessible::queryAccessibleInterface(pole->lineEdit())->text(QAccessible::Name),
             QString::fromLatin1(strana));
  }
  form_->vymazRadek();
  QCOMPARE(form_->lstDenik->accessibleName(), QStringLiteral("Deník"));
  QStringList sloupce;
  for (int c = 0; c < form_->lstDenik->model()->columnCount(); ++c)
    sloupce << form_->lstDenik->model()->headerData(c, Qt::Horizontal).toString();
  QCOMPARE(sloupce, (QStringList{"Č.", "Text", "Částka", "MD", "D"}));
  // The accounts as their names read, ordered by their numbers, on both sides.
  for (QComboBox* cbo : {form_->cboMD, form_->cboD}) {
    QStringList ucty;
    for (int i = 0; i < cbo->count(); ++i) ucty << cbo->itemText(i);
    QCOMPARE(ucty, (QStringList{"Materiál na skladě (112)", "Pokladna (211)", "Bankovní účty (221)",
                                "Dodavatelé (321)", "Základní kapitál (411)",
                                "Spotřeba materiálu (501)", "Tržby za služby (602)"}));
  }
  QVERIFY(form_->cboMD->currentText().isEmpty());
  QCOMPARE(form_->findChild<QLabel*>("lblOtazkaC")->text(), QStringLiteral("Otázka číslo 1/4"));
  QCOMPARE(form_->findChild<QLabel*>("lblUkol")->text(),
           QStringLiteral("Výběr z účtu do pokladny"));
  QCOMPARE(form_->txtCastka->text(), QStringLiteral("10.000"));
  QCOMPARE(form_->ohlaseni(),
           QStringLiteral("Otázka číslo 1/4. Výběr z účtu do pokladny. Částka 10.000"));
  // The keyboard starts in MD; the entry line and the journal in this order.
  QCOMPARE(QApplication::focusWidget(), form_->cboMD);
  QTest::keyClick(form_->cboMD, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), form_->cboD);
  QTest::keyClick(form_->cboD, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), form_->cmdZauctovat);
  QTest::keyClick(form_->cmdZauctovat, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), form_->lstDenik);
}

// A number, Tab, a number, Enter; the start of a name; Escape; Enter on MD
// alone moves on to D.
void TestFrmZapisy::klavesnice() {
  otevri();
  napisZapis("211", "221");
  QCOMPARE(b().CisloOtazky(), 2);
  QVERIFY(modals_->seen.isEmpty());
  QCOMPARE(radkyTabulky(form_->lstDenik->model()),
           (Tabulka{{"1", "Výběr z účtu do pokladny", "10.000", "Pokladna (211)",
                     "Bankovní účty (221)"}}));
  // The line is empty again for the next question, the keyboard in MD.
  QVERIFY(form_->cboMD->currentText().isEmpty() && form_->cboD->currentText().isEmpty());
  QCOMPARE(form_->txtCastka->text(), QStringLiteral("30.000"));
  QVERIFY(form_->ohlaseni().startsWith(
      "Zaúčtováno: MD Pokladna (211) / D Bankovní účty (221) 10.000. Otázka číslo 2/4."));

  // The start of a name is completed; leaving the field shows the whole name.
  QTest::keyClicks(form_->cboMD, "Mat");
  QTest::keyClick(form_->cboMD, Qt::Key_Return);
  QCOMPARE(QApplication::focusWidget(), form_->cboD);
  QCOMPARE(form_->cboMD->currentText(), QStringLiteral("Materiál na skladě (112)"));
  QTest::keyClicks(form_->cboD, "dod");
  QTest::keyClick(form_->cboD, Qt::Key_Escape);
  QVERIFY(form_->cboMD->currentText().isEmpty() && form_->cboD->currentText().isEmpty());
  QCOMPARE(QApplication::focusWidget(), form_->cboMD);
  QCOMPARE(b().CisloOtazky(), 2);
  QCOMPARE(form_->lstDenik->model()->rowCount(), 1);

  napisZapis("112", "dodavatele");
  QCOMPARE(b().CisloOtazky(), 3);
  QCOMPARE(form_->lstDenik->model()->rowCount(), 2);
  QVERIFY(messages_->seen.isEmpty());
}

// Accounts chosen from the lists, which are ordered by number, post the
// accounts chosen.
void TestFrmZapisy::vyberZeSeznamu() {
  otevri();
  form_->cboMD->setCurrentIndex(form_->cboMD->findText("Pokladna (211)"));
  form_->cboD->setCurrentIndex(form_->cboD->findText("Bankovní účty (221)"));
  QTest::mouseClick(form_->cmdZauctovat, Qt::LeftButton);
  QCOMPARE(b().CisloOtazky(), 2);
  QVERIFY(modals_->seen.isEmpty());
  QCOMPARE(radkyTabulky(form_->lstDenik->model()),
           (Tabulka{{"1", "Výběr z účtu do pokladny", "10.000", "Pokladna (211)",
                     "Bankovní účty (221)"}}));
}

// Practice: the accounts of the other's side open the explanation with
// "Strany MD a D jsou prohozené"; the entry stays to be corrected.
void TestFrmZapisy::prohozeneVysvetleniSPravidlem() {
  otevri();
  napisZapis("221", "211");
  QCOMPARE(modals_->seen, QStringList{"frmChyba"});
  QCOMPARE(popisyVysvetleni_,
           QStringList{"Peníze v pokladně přibývají, na bankovním účtu ubývají."});
  QCOMPARE(pravidlaVysvetleni_, QStringList{"Strany MD a D jsou prohozené"});
  QCOMPARE(b().CisloOtazky(), 1);
  QCOMPARE(form_->lstDenik->model()->rowCount(), 0);
  QCOMPARE(form_->cboMD->currentText(), QStringLiteral("Bankovní účty (221)"));
  QCOMPARE(form_->cboD->currentText(), QStringLiteral("Pokladna (211)"));
  QCOMPARE(QApplication::focusWidget(), form_->cboMD);
  // Corrected: typing replaces the selected name.
  QTest::keyClicks(form_->cboMD, "211");
  QTest::keyClick(form_->cboMD, Qt::Key_Tab);
  QTest::keyClicks(form_->cboD, "221");
  QTest::keyClick(form_->cboD, Qt::Key_Return);
  QCOMPARE(b().CisloOtazky(), 2);
  const QVector<zaznam::OdpovedStudenta> chyby = b().zaznam().chyby();
  QCOMPARE(chyby.size(), 1);
  QCOMPARE(chyby[0].vaseOdpoved(), QStringLiteral("MD Bankovní účty (221) / D Pokladna (211)"));
  QCOMPARE(chyby[0].spravnaOdpoved, QStringLiteral("MD Pokladna (211) / D Bankovní účty (221)"));
}

// Both accounts wrong: a rule for each, one line each in the dialog.
void TestFrmZapisy::obaUctySpatne() {
  otevri();
  napisZapis("221", "501");
  QCOMPARE(
      pravidlaVysvetleni_,
      QStringList{"Úbytek aktiva se zapisuje na stranu D\nÚčetní případ se tohoto účtu netýká"});
  QCOMPARE(b().zaznam().chyby().size(), 2);
}

void TestFrmZapisy::neznamyUcet_data() {
  QTest::addColumn<QString>("md");
  QTest::addColumn<QString>("d");
  QTest::addColumn<QString>("zprava");
  QTest::addColumn<bool>("naMD");  // where the keyboard is put
  QTest::newRow("no such account") << "999"
                                   << "221"
                                   << "Účet „999“ mezi účty úlohy není. Napište číslo účtu nebo "
                                      "začátek jeho názvu, nebo ho vyberte ze seznamu."
                                   << true;
  QTest::newRow("D empty") << "211"
                           << ""
                           << "Napište nebo vyberte účet strany D." << false;
}

void TestFrmZapisy::neznamyUcet() {
  QFETCH(QString, md);
  QFETCH(QString, d);
  QFETCH(QString, zprava);
  QFETCH(bool, naMD);
  otevri();
  form_->cboMD->setEditText(md);
  form_->cboD->setEditText(d);
  form_->cmdZauctovat->click();
  QCOMPARE(messages_->texts(), QStringList{zprava});
  QVERIFY(modals_->seen.isEmpty());
  QVERIFY(b().zaznam().odpovedi.isEmpty());
  QCOMPARE(QApplication::focusWidget(), naMD ? form_->cboMD : form_->cboD);
}

// The whole practice run: the journal and the trial balance as computed by
// hand, then the question whether to practise again.
void TestFrmZapisy::procvicovaniDoKonce() {
  otevri();
  Tabulka predvaha, denik;
  QString vyrovnani;
  QStringList zalozky;
  modals_->handlers["frmVysledekRozvahy"] = [&](QDialog& d) {
    auto* tabs = d.findChild<QTabBar*>("TabStrip1");
    for (int i = 0; i < tabs->count(); ++i) zalozky << tabs->tabText(i);
    predvaha = radkyStromu(d.findChild<QTreeWidget*>("lstPredvaha"));
    vyrovnani = d.findChild<QLabel*>("lblPredvahaVyrovnani")->text();
    denik = radkyTabulky(form_->lstDenik->model());
    return int(QDialog::Rejected);
  };
  napisZapis("211", "221");
  napisZapis("112", "321");
  napisZapis("501", "112");
  napisZapis("211", "602");
  // After the overview and the question, the task list.
  QCOMPARE(modals_->seen, (QStringList{"frmVysledekRozvahy", "frmMenu"}));
  QCOMPARE(
      denik,
      (Tabulka{
          {"1", "Výběr z účtu do pokladny", "10.000", "Pokladna (211)", "Bankovní účty (221)"},
          {"2", "Nákup materiálu na fakturu", "30.000", "Materiál na skladě (112)",
           "Dodavatelé (321)"},
          {"3", "Spotřeba materiálu ve výrobě", "12.000", "Spotřeba materiálu (501)",
           "Materiál na skladě (112)"},
          {"4", "Tržba za služby v hotovosti", "8.000", "Pokladna (211)", "Tržby za služby (602)"},
      }));
  QCOMPARE(zalozky.last(), QStringLiteral("Obratová předvaha"));
  QVERIFY(zalozky.contains("Deník"));
  QVERIFY(!zalozky.contains("Chyby"));
  QCOMPARE(predvaha, (Tabulka{
                         {"Pokladna (211)", "20.000", "", "18.000", "", "38.000", ""},
                         {"Bankovní účty (221)", "100.000", "", "", "10.000", "90.000", ""},
                         {"Materiál na skladě (112)", "", "", "30.000", "12.000", "18.000", ""},
                         {"Základní kapitál (411)", "", "120.000", "", "", "", "120.000"},
                         {"Dodavatelé (321)", "", "", "", "30.000", "", "30.000"},
                         {"Tržby za služby (602)", "", "", "", "8.000", "", "8.000"},
                         {"Spotřeba materiálu (501)", "", "", "12.000", "", "12.000", ""},
                         {"Celkem", "120.000", "120.000", "60.000", "60.000", "158.000", "158.000"},
                     }));
  QCOMPARE(vyrovnani, QStringLiteral("Předvaha je vyrovnaná: součty stran MD a D se rovnají."));
  QCOMPARE(messages_->texts(),
           QStringList{"Test Zápisy byl dokončen. Chcete procvičování opakovat?"});
  // Not repeated: the form goes and the task list would open.
  QCOMPARE(okno_->zavrenaCviceni, 1);
}

// A test: the swapped entry is counted, posted as written and the next
// question follows; the overview and the score show it.
void TestFrmZapisy::testDoKonce() {
  otevri(true);
  Tabulka predvaha, chyby, denik;
  QString vyrovnani;
  QMap<QString, QString> skore;
  modals_->handlers["frmVysledekRozvahy"] = [&](QDialog& d) {
    predvaha = radkyStromu(d.findChild<QTreeWidget*>("lstPredvaha"));
    vyrovnani = d.findChild<QLabel*>("lblPredvahaVyrovnani")->text();
    chyby = radkyStromu(d.findChild<QTreeWidget*>("lstChyby"));
    denik = radkyTabulky(form_->lstDenik->model());
    return int(QDialog::Rejected);
  };
  modals_->handlers["dlgKonecTestu"] = [&](QDialog& d) {
    for (const char* l : {"lblJmeno", "lblZodpovezeno", "lblChyby", "lblUspesnost", "lblZnamka"})
      skore[l] = d.findChild<QLabel*>(l)->text();
    return int(QDialog::Accepted);
  };
  napisZapis("211", "221");
  napisZapis("321", "112");  // swapped
  QVERIFY(modals_->seen.isEmpty());
  QCOMPARE(b().CisloOtazky(), 3);
  QCOMPARE(b().PocetChyb(), 1);
  napisZapis("501", "112");
  napisZapis("211", "602");
  QCOMPARE(modals_->seen, (QStringList{"frmVysledekRozvahy", "dlgKonecTestu", "frmMenu"}));
  QCOMPARE(denik[1], (QStringList{"2", "Nákup materiálu na fakturu", "30.000", "Dodavatelé (321)",
                                  "Materiál na skladě (112)"}));
  QCOMPARE(chyby, (Tabulka{{"2. Nákup materiálu na fakturu",
                            "MD Dodavatelé (321) / D Materiál na skladě (112)",
                            "MD Materiál na skladě (112) / D Dodavatelé (321)",
                            "Strany MD a D jsou prohozené"}}));
  QCOMPARE(predvaha, (Tabulka{
                         {"Pokladna (211)", "20.000", "", "18.000", "", "38.000", ""},
                         {"Bankovní účty (221)", "100.000", "", "", "10.000", "90.000", ""},
                         {"Materiál na skladě (112)", "", "", "", "42.000", "", "42.000"},
                         {"Základní kapitál (411)", "", "120.000", "", "", "", "120.000"},
                         {"Dodavatelé (321)", "", "", "30.000", "", "30.000", ""},
                         {"Tržby za služby (602)", "", "", "", "8.000", "", "8.000"},
                         {"Spotřeba materiálu (501)", "", "", "12.000", "", "12.000", ""},
                         {"Celkem", "120.000", "120.000", "60.000", "60.000", "170.000", "170.000"},
                     }));
  QCOMPARE(vyrovnani, QStringLiteral("Předvaha je vyrovnaná: součty stran MD a D se rovnají."));
  QCOMPARE(skore["lblJmeno"], QStringLiteral("Jana"));
  QCOMPARE(skore["lblZodpovezeno"], QStringLiteral("3"));
  QCOMPARE(skore["lblChyby"], QStringLiteral("1"));
  QCOMPARE(skore["lblUspesnost"], QStringLiteral("75 %"));
  QVERIFY(messages_->seen.isEmpty());
  QCOMPARE(okno_->zavrenaCviceni, 1);
}

void TestFrmZapisy::restartAZvetseni() {
  otevri();
  napisZapis("211", "221");
  QCOMPARE(form_->lstDenik->model()->rowCount(), 1);
  const int vyska = form_->cboMD->height();
  const double pismo = form_->cboMD->font().pointSizeF();
  form_->nastavZvetseni(200);
  QCOMPARE(form_->cboMD->font().pointSizeF(), pismo * 2);
  QVERIFY(form_->cboMD->height() >= 2 * vyska - 1);
  // Every control of the entry line within the form.
  for (QWidget* w : std::initializer_list<QWidget*>{form_->cboMD, form_->cboD, form_->txtCastka,
                                                    form_->cmdZauctovat, form_->lstDenik}) {
    const QRect r(w->mapTo(form_, QPoint(0, 0)), w->size());
    QVERIFY2(form_->rect().contains(r), qPrintable(w->objectName()));
  }
  okno_->rizeni().restart();
  QCOMPARE(b().CisloOtazky(), 1);
  QCOMPARE(form_->lstDenik->model()->rowCount(), 0);
  QCOMPARE(form_->txtCastka->text(), QStringLiteral("10.000"));
}

// A question whose changes both fall on MD is one no single entry holds:
// the run does not start, and says which question.
void TestFrmZapisy::stejnaStranaSeOdmitne() {
  QStringList uloha = Uloha;
  uloha[15] =
      "Nákup materiálu v hotovosti, chybně#Materiál na skladě (112)#Pokladna (211)#"
      "3000#3000#Chyba v úloze.";
  testsupport::writeFile(folder_->userTask("spatna.txt"), testsupport::taskBytes(uloha));
  const modDeklarace::Spusteni s = modDeklarace::spustBeh(
      {modDeklarace::Cviceni::Zapisy, false, {}, "spatna.txt", "Špatná"}, folder_->katalog());
  QVERIFY(!s.beh);
  QCOMPARE(s.chyba, QStringLiteral("Úlohu „spatna.txt“ nelze spustit.\n\nŘádek 16: otázka „Nákup "
                                   "materiálu v hotovosti, chybně“ zapisuje obě změny na stranu "
                                   "MD; cvičení Účetní zápisy ji jako jeden zápis (MD a D) "
                                   "položit nemůže."));
  // As T accounts it runs.
  QVERIFY(modDeklarace::spustBeh({modDeklarace::Cviceni::Tucty, false, {}, "spatna.txt", "Špatná"},
                                 folder_->katalog())
              .beh);
}

QTEST_MAIN(TestFrmZapisy)
#include "tst_frmZapisy.moc"
