// The T-account board on its own: loading, answering, wrong answers, the
// end of a run, restart, failures.
#include "Project1_tlb.h"
#include "TestOkno.h"
#include "TestSluzby.h"
#include "TestSupport.h"
#include "Zvetseni.h"
#include "frmTucty.h"
#include "modDeklarace.h"

#include <QAccessible>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTreeWidget>
#include <QtTest>

namespace ucet = Project1::usrAnalitickyUcet;
using automation::HostedControl;

namespace {

// Seven accounts, one of each kind with an opening amount; the second asset
// is written with blanks around its amount.
const QStringList kUloha = {
    "Typ",
    "T účty",
    "Aktiva",
    "Pokladna#5000#",
    "Banka# 2500 #",
    "Zboží#0#",
    "Pasiva",
    "Kapitál#20000#",
    "Dodavatelé#0#",
    "Výnosy",
    "Tržby#700#",
    "Náklady",
    "Spotřeba#1000#",
    "Otázky",
    "Nákup zboží na fakturu#Zboží#Dodavatelé#4000#4000#Zboží je aktivum, dodavatelé pasivum.",
    "Výběr z banky do pokladny#Pokladna#Banka#300#-300#Pokladna roste, banka klesá.",
    "Přeúčtování nulové částky#Tržby#Spotřeba#0#0#Nula patří na kteroukoli stranu.",
    "Úhrada dodavateli z banky#Dodavatelé#Banka#-3000#-3000#Závazek i peníze ubývají.",
};

enum { Pokladna = 1, Banka, Zbozi, Kapital, Dodavatele, Trzby, Spotreba };

// For a projector: a liability with a long name, and five loans that give
// both of its first two accounts six entries on one side.
const QStringList kUlohaUveru = [] {
  QStringList u = {"Typ",
                   "T účty",
                   "Aktiva",
                   "Bankovní účty (221)#60000#",
                   "Pasiva",
                   "Krátkodobé bankovní úvěry a finanční výpomoci (231)#20000#",
                   "Základní kapitál (411)#40000#",
                   "Výnosy",
                   "Náklady",
                   "Otázky"};
  for (int i = 1; i <= 6; ++i)
    u << QString(
             "Čerpání úvěru %1#Bankovní účty (221)#Krátkodobé bankovní úvěry a finanční "
             "výpomoci (231)#%2#%2#Peněz i dluhu přibývá.")
             .arg(i)
             .arg(i * 1000);
  return u;
}();

// The right presses of each question, in order.
const QList<QList<std::pair<int, bool>>> kSpravne = {
    {{Zbozi, true}, {Dodavatele, false}},
    {{Pokladna, true}, {Banka, false}},
    {{Trzby, true}, {Spotreba, false}},
    {{Dodavatele, true}, {Banka, false}},
};

}  // namespace

class TestFrmTucty : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void poNacteni_data();
  void poNacteni();
  void netknutyUcet_data();
  void netknutyUcet();
  void spatnaStranaPakSpravna();
  void zauctovanaStranaZnovu();
  void nulovaCastka_data();
  void nulovaCastka();
  void druhyUcetPrvni();
  void chybaNaPosledniOtazceTestu();
  void zapisNeuspesneOtazkyZustava();
  void konecneZustatky_data();
  void konecneZustatky();
  void konecProcviceni_data();
  void konecProcviceni();
  void restart();
  void zaporneZustatkyDrziZnamenko();
  void ulohaNelzeSpustit_data();
  void ulohaNelzeSpustit();
  void klavesnice();
  void rozlozeniAPosun();
  void sipkyPoTabuli_data();
  void sipkyPoTabuli();
  void fokusNaTabuliVidet();
  void fokusPoDialogu();
  void zvetseni_data();
  void zvetseni();
  void popisUctu_data();
  void popisUctu();
  void ohlaseniOtazky();
  void kliknutiNaCastecneSkrytyUcet();
  void tabuleVeZvetseni();
  void nejnovejsiZapisNaOcich();
  void kolecko_data();
  void kolecko();

 private:
  frmTucty* otevri(const QString& soubor = "tucty.txt");
  HostedControl* ucetN(int n) const;
  QPushButton* tlacitko(int n, bool md) const;
  void stiskni(int n, bool md) { QTest::mouseClick(tlacitko(n, md), Qt::LeftButton); }
  int32_t soucet(int n, bool md) {
    return ucetN(n)->get(md ? ucet::VyslednaCastkaMD : ucet::VyslednaCastkaD).toInt32();
  }
  int pocet(int n, bool md) {
    return ucetN(n)->get(md ? ucet::UcetCountMD : ucet::UcetCountD).toInt16();
  }
  QString text(const char* name) const { return form_->findChild<QLabel*>(name)->text(); }
  void odpovezSpravne(int otazka);
  void uklid();

  std::unique_ptr<testsupport::ProgramFolder> folder_;
  std::unique_ptr<testsupport::Messages> messages_;
  std::unique_ptr<testsupport::Modals> modals_;
  QPointer<frmTucty> form_;
  std::unique_ptr<testsupport::SluzbyTestu> sluzby_;
  std::unique_ptr<testsupport::TestOkno> okno_;
  bool test_ = false;  // the next run opened is a test
  // The run the board shows.
  const beh::Beh& b() const { return form_->beh(); }
  int64_t zustatek(modDeklarace::DruhUctu druh, int i) const { return b().zustatek({druh, i}); }
};

void TestFrmTucty::init() {
  folder_ = std::make_unique<testsupport::ProgramFolder>();
  sluzby_ = std::make_unique<testsupport::SluzbyTestu>(*folder_);
  okno_ = std::make_unique<testsupport::TestOkno>(sluzby_->sluzby);
  messages_ = std::make_unique<testsupport::Messages>();
  modals_ = std::make_unique<testsupport::Modals>();
  testsupport::writeFile(folder_->userTask("tucty.txt"), testsupport::taskBytes(kUloha));
  test_ = false;
}

void TestFrmTucty::uklid() {
  if (form_ && okno_->zavrenaCviceni == 0) okno_->rizeni().ukonci();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  form_ = nullptr;
}

void TestFrmTucty::cleanup() {
  uklid();
  modals_.reset();
  messages_.reset();
  okno_.reset();
  sluzby_.reset();
  folder_.reset();
}

frmTucty* TestFrmTucty::otevri(const QString& soubor) {
  // As the task list starts a run: a task that cannot run is reported.
  modDeklarace::Spusteni s = modDeklarace::spustBeh(
      {modDeklarace::Cviceni::Tucty, test_, {}, soubor, "Zkušební T účty"}, folder_->katalog());
  if (!s.beh) {
    ui::zprava(s.chyba, ui::Icon::Critical);
    return nullptr;
  }
  form_ = static_cast<frmTucty*>(okno_->spust(std::move(*s.beh)));
  if (form_) form_->resize(ui::px(11610), ui::px(11055));
  return form_;
}

HostedControl* TestFrmTucty::ucetN(int n) const {
  const QString name = QString("Ucet(%1)").arg(n);
  for (HostedControl* c : form_->findChildren<HostedControl*>())
    if (c->widget() && c->widget()->objectName() == name) return c;
  qFatal("no %s", qPrintable(name));
}

QPushButton* TestFrmTucty::tlacitko(int n, bool md) const {
  const QString caption = md ? "+ MD" : "+ D";
  for (QPushButton* b : ucetN(n)->widget()->findChildren<QPushButton*>())
    if (b->text() == caption) return b;
  qFatal("no button");
}

void TestFrmTucty::odpovezSpravne(int otazka) {
  for (const auto& [n, md] : kSpravne[otazka - 1]) stiskni(n, md);
}

void TestFrmTucty::poNacteni_data() {
  QTest::addColumn<int>("n");
  QTest::addColumn<QString>("nazev");
  QTest::addColumn<int>("pocetMD");
  QTest::addColumn<int>("soucetMD");
  QTest::addColumn<int>("pocetD");
  QTest::addColumn<int>("soucetD");
  QTest::newRow("asset") << int(Pokladna) << "Pokladna" << 1 << 5000 << 0 << 0;
  QTest::newRow("amount with blanks") << int(Banka) << "Banka" << 1 << 2500 << 0 << 0;
  QTest::newRow("zero asset") << int(Zbozi) << "Zboží" << 0 << 0 << 0 << 0;
  QTest::newRow("liability") << int(Kapital) << "Kapitál" << 0 << 0 << 1 << 20000;
  QTest::newRow("zero liability") << int(Dodavatele) << "Dodavatelé" << 0 << 0 << 0 << 0;
  QTest::newRow("revenue") << int(Trzby) << "Tržby" << 0 << 0 << 1 << 700;
  QTest::newRow("cost") << int(Spotreba) << "Spotřeba" << 1 << 1000 << 0 << 0;
}

void TestFrmTucty::poNacteni() {
  QFETCH(int, n);
  QFETCH(QString, nazev);
  QFETCH(int, pocetMD);
  QFETCH(int, soucetMD);
  QFETCH(int, pocetD);
  QFETCH(int, soucetD);
  QVERIFY(otevri());
  QCOMPARE(text("lblOtazkaC"), QString("Otázka číslo 1/4"));
  QCOMPARE(text("lblUkol"), QString("Nákup zboží na fakturu"));
  QCOMPARE(ucetN(n)->get(ucet::Popisek).toString(), nazev);
  QCOMPARE(ucetN(n)->get(ucet::JmenoUctu).toString(), nazev);
  QCOMPARE(pocet(n, true), pocetMD);
  QCOMPARE(soucet(n, true), soucetMD);
  QCOMPARE(pocet(n, false), pocetD);
  QCOMPARE(soucet(n, false), soucetD);
  QVERIFY(ucetN(n)->widget()->isVisible());
  // The amount " 2500 " shows as 2.500, not grouped with its blanks.
  if (n == Banka) {
    const QStringList texty = [&] {
      QStringList t;
      for (QWidget* w : ucetN(n)->widget()->findChildren<QWidget*>())
        if (w->objectName() == "txtMD") t << w->property("plainText").toString();
      return t;
    }();
    QCOMPARE(texty.size(), 1);
    QCOMPARE(texty[0].trimmed(), QString("2.500"));
  }
  for (int k = Spotreba + 1; k <= 26; ++k) QVERIFY(!ucetN(k)->widget()->isVisible());
  QCOMPARE(b().CisloOtazky(), 1);
  QVERIFY(messages_->seen.isEmpty());
}

void TestFrmTucty::netknutyUcet_data() {
  QTest::addColumn<bool>("test");
  QTest::newRow("practice") << false;
  QTest::newRow("test") << true;
}

void TestFrmTucty::netknutyUcet() {
  QFETCH(bool, test);
  test_ = test;
  QVERIFY(otevri());
  stiskni(Kapital, false);
  QCOMPARE(pocet(Kapital, false), 1);
  if (test) {
    QCOMPARE(b().PocetChyb(), 1);
    QCOMPARE(b().CisloOtazky(), 2);
    QCOMPARE(text("lblOtazkaC"), QString("Otázka číslo 2/4"));
    QCOMPARE(text("lblUkol"), QString("Výběr z banky do pokladny"));
    QVERIFY(modals_->seen.isEmpty());
  } else {
    QCOMPARE(modals_->seen, QStringList{"frmChyba"});
    QCOMPARE(b().CisloOtazky(), 1);
    QCOMPARE(b().PocetChyb(), 0);
    QCOMPARE(b().stav().PocetKroku, 0);
  }
}

void TestFrmTucty::spatnaStranaPakSpravna() {
  QVERIFY(otevri());
  stiskni(Zbozi, false);
  QCOMPARE(modals_->seen, QStringList{"frmChyba"});
  QCOMPARE(pocet(Zbozi, false), 0);
  QCOMPARE(pocet(Zbozi, true), 0);
  QCOMPARE(b().stav().PocetKroku, 0);
  QVERIFY(!b().stav().Zauctovano[1]);
  stiskni(Zbozi, true);
  QCOMPARE(soucet(Zbozi, true), 4000);
  QCOMPARE(b().stav().PocetKroku, 1);
  QVERIFY(b().stav().Zauctovano[1]);
  stiskni(Dodavatele, false);
  QCOMPARE(soucet(Dodavatele, false), 4000);
  QCOMPARE(b().CisloOtazky(), 2);
  QCOMPARE(b().PocetZodpovezenych(), 1);
  QCOMPARE(modals_->seen.size(), 1);
}

void TestFrmTucty::zauctovanaStranaZnovu() {
  QVERIFY(otevri());
  stiskni(Zbozi, true);
  stiskni(Zbozi, true);  // again: nothing at all
  QVERIFY(modals_->seen.isEmpty());
  QVERIFY(messages_->seen.isEmpty());
  QCOMPARE(pocet(Zbozi, true), 1);
  QCOMPARE(b().stav().PocetKroku, 1);
  stiskni(Zbozi, false);  // its other side: wrong
  QCOMPARE(modals_->seen, QStringList{"frmChyba"});
  QCOMPARE(pocet(Zbozi, false), 0);
  QCOMPARE(b().stav().PocetKroku, 1);
  stiskni(Dodavatele, false);
  QCOMPARE(b().CisloOtazky(), 2);
}

void TestFrmTucty::nulovaCastka_data() {
  QTest::addColumn<bool>("trzbyMD");
  QTest::addColumn<bool>("spotrebaMD");
  QTest::newRow("MD, D") << true << false;
  QTest::newRow("D, MD") << false << true;
  QTest::newRow("D, D") << false << false;
}

void TestFrmTucty::nulovaCastka() {
  QFETCH(bool, trzbyMD);
  QFETCH(bool, spotrebaMD);
  QVERIFY(otevri());
  odpovezSpravne(1);
  odpovezSpravne(2);
  QCOMPARE(b().CisloOtazky(), 3);
  const int predTrzby = pocet(Trzby, trzbyMD);
  const int predSpotreba = pocet(Spotreba, spotrebaMD);
  stiskni(Trzby, trzbyMD);
  stiskni(Spotreba, spotrebaMD);
  QVERIFY(modals_->seen.isEmpty());
  QCOMPARE(pocet(Trzby, trzbyMD), predTrzby + 1);
  QCOMPARE(ucetN(Trzby)
               ->get(trzbyMD ? ucet::UcetMD : ucet::UcetD,
                     {automation::Variant::fromI2(int16_t(predTrzby + 1))})
               .toInt32(),
           0);
  QCOMPARE(pocet(Spotreba, spotrebaMD), predSpotreba + 1);
  QCOMPARE(b().CisloOtazky(), 4);
}

void TestFrmTucty::druhyUcetPrvni() {
  QVERIFY(otevri());
  stiskni(Dodavatele, false);
  QCOMPARE(b().stav().KrokOtazky, 2);
  QVERIFY(b().stav().Zauctovano[2]);
  QCOMPARE(b().CisloOtazky(), 1);
  stiskni(Zbozi, true);
  QCOMPARE(b().CisloOtazky(), 2);
  QCOMPARE(b().stav().PocetKroku, 0);
  QVERIFY(!b().stav().Zauctovano[1]);
  QVERIFY(!b().stav().Zauctovano[2]);
}

void TestFrmTucty::chybaNaPosledniOtazceTestu() {
  test_ = true;
  QVERIFY(otevri());
  QPointer<frmTucty> form = form_;
  for (int q = 1; q <= 3; ++q) odpovezSpravne(q);
  QStringList poradi;
  int zustatekBanky = 0;
  modals_->handlers["frmVysledekRozvahy"] = [&](QDialog&) {
    zustatekBanky = int(zustatek(modDeklarace::DruhUctu::Aktivum, 1));
    poradi << "overview";
    return int(QDialog::Accepted);
  };
  modals_->handlers["dlgKonecTestu"] = [&](QDialog&) {
    // The board is still there behind the dialog.
    poradi << (okno_->zavrenaCviceni == 0 ? "end of test" : "end of test without board");
    return int(QDialog::Accepted);
  };
  modals_->handlers["frmMenu"] = [&](QDialog&) {
    poradi << (okno_->zavrenaCviceni == 1 ? "task list" : "task list over the board");
    return int(QDialog::Rejected);
  };
  stiskni(Pokladna, true);  // not an account of the last question
  QCOMPARE(poradi, QStringList({"overview", "end of test", "task list"}));
  QCOMPARE(b().PocetChyb(), 1);
  QCOMPARE(b().PocetZodpovezenych(), 3);
  QCOMPARE(zustatekBanky, 2200);  // 2500 - 300; the failed question posted nothing here
  QVERIFY(messages_->seen.isEmpty());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(form.isNull());
}

void TestFrmTucty::zapisNeuspesneOtazkyZustava() {
  test_ = true;
  QVERIFY(otevri());
  stiskni(Zbozi, true);    // accepted
  stiskni(Kapital, true);  // wrong: the question fails
  QCOMPARE(b().CisloOtazky(), 2);
  QCOMPARE(soucet(Zbozi, true), 4000);
  for (int q = 2; q <= 4; ++q) odpovezSpravne(q);
  QCOMPARE(b().PocetChyb(), 1);
  QCOMPARE(b().PocetZodpovezenych(), 3);
  QCOMPARE(zustatek(modDeklarace::DruhUctu::Aktivum, 2), 4000);
  QCOMPARE(zustatek(modDeklarace::DruhUctu::Pasivum, 1),
           -3000);  // the failed posting to Dodavatelé is missing
}

void TestFrmTucty::konecneZustatky_data() {
  QTest::addColumn<int>("seznam");  // 0 assets, 1 liabilities, 2 revenues, 3 costs
  QTest::addColumn<int>("index");
  QTest::addColumn<int>("zustatek");
  QTest::newRow("asset") << 0 << 0 << 5300;
  QTest::newRow("asset overdrawn") << 0 << 1 << -800;
  QTest::newRow("asset from zero") << 0 << 2 << 4000;
  QTest::newRow("liability untouched") << 1 << 0 << 20000;
  QTest::newRow("liability") << 1 << 1 << 1000;
  QTest::newRow("revenue") << 2 << 0 << 700;
  QTest::newRow("cost") << 3 << 0 << 1000;
}

void TestFrmTucty::konecneZustatky() {
  QFETCH(int, seznam);
  QFETCH(int, index);
  QFETCH(int, zustatek);
  QVERIFY(otevri());
  for (int q = 1; q <= 4; ++q) odpovezSpravne(q);
  const modDeklarace::DruhUctu druhy[] = {
      modDeklarace::DruhUctu::Aktivum, modDeklarace::DruhUctu::Pasivum,
      modDeklarace::DruhUctu::Vynos, modDeklarace::DruhUctu::Naklad};
  QCOMPARE(this->zustatek(druhy[seznam], index), zustatek);
  QCOMPARE(b().PocetZodpovezenych(), 4);
}

// A practice's printout asks for the name it carries; Storno there prints
// nothing.
void TestFrmTucty::konecProcviceni_data() {
  QTest::addColumn<int>("odpoved");
  QTest::addColumn<bool>("jmeno");
  QTest::addColumn<QStringList>("dialogy");
  QTest::newRow("Cancel: no printout")
      << int(ui::Answer::Cancel) << true << QStringList{"frmVysledekRozvahy", "frmMenu"};
  QTest::newRow("OK: the name, the print preview")
      << int(ui::Answer::Ok) << true
      << QStringList{"frmVysledekRozvahy", "QInputDialog", "QPrintPreviewDialog", "frmMenu"};
  QTest::newRow("OK, the name cancelled: no printout")
      << int(ui::Answer::Ok) << false
      << QStringList{"frmVysledekRozvahy", "QInputDialog", "frmMenu"};
}

void TestFrmTucty::konecProcviceni() {
  QFETCH(int, odpoved);
  QFETCH(bool, jmeno);
  QFETCH(QStringList, dialogy);
  QString dokument;
  modals_->handlers["QInputDialog"] = [&](QDialog& d) {
    static_cast<QInputDialog&>(d).setTextValue(QStringLiteral("Jan Novák"));
    return int(jmeno ? QDialog::Accepted : QDialog::Rejected);
  };
  modals_->handlers["QPrintPreviewDialog"] = [&](QDialog& d) {
    dokument = static_cast<QPrintPreviewDialog&>(d).printer()->docName();
    return int(QDialog::Rejected);
  };
  QVERIFY(otevri());
  messages_->answers.push_back(ui::Answer(odpoved));
  for (int q = 1; q <= 4; ++q) odpovezSpravne(q);
  QCOMPARE(modals_->seen, dialogy);
  QCOMPARE(messages_->seen.size(), 1);
  const ui::MessageRequest& m = messages_->seen[0];
  QCOMPARE(m.text,
           QString("Test Zkušební T účty byl dokončen. Chcete vytisknout výsledek T účtů?"));
  QCOMPARE(m.icon, ui::Icon::Exclamation);
  QCOMPARE(m.buttons, ui::Buttons::OkCancel);
  QCOMPARE(okno_->zavrenaCviceni, 1);
  QVERIFY(!b().stav().Zauctovano[1]);
  // The name given is the PDF's.
  QCOMPARE(dokument.startsWith(QStringLiteral("Jan Novák – ")),
           dialogy.contains("QPrintPreviewDialog"));
}

void TestFrmTucty::restart() {
  QVERIFY(otevri());
  odpovezSpravne(1);
  stiskni(Pokladna, true);
  auto* scroll = form_->findChild<QScrollBar*>("vscScroll");
  form_->resize(ui::px(11610), ui::px(6000));
  QVERIFY(scroll->isVisible());
  scroll->setValue(scroll->maximum());
  QVERIFY(form_->findChild<QWidget*>("picPozadi")->y() < 0);

  // What the main window's Restart does.
  okno_->rizeni().restart();
  QCOMPARE(b().CisloOtazky(), 1);
  QCOMPARE(b().stav().PocetKroku, 0);
  QCOMPARE(text("lblOtazkaC"), QString("Otázka číslo 1/4"));
  QCOMPARE(soucet(Pokladna, true), 5000);
  QCOMPARE(soucet(Zbozi, true), 0);
  QCOMPARE(soucet(Dodavatele, false), 0);
  QCOMPARE(soucet(Kapital, false), 20000);
  QCOMPARE(scroll->value(), 0);
  QCOMPARE(form_->findChild<QWidget*>("picPozadi")->y(), 0);
  // Empty sides show the same total as at the first load.
  const auto celkem = [&](int n, const char* strana) {
    return ucetN(n)->widget()->findChild<QLabel*>(strana)->text();
  };
  QCOMPARE(celkem(Zbozi, "lblVysledekMD"), QString("0"));
  QCOMPARE(celkem(Zbozi, "lblVysledekD"), QString("0"));
  QCOMPARE(celkem(Pokladna, "lblVysledekD"), QString("0"));
  // The totals are the turnovers: the opening amount, marked "PS", apart.
  QCOMPARE(celkem(Pokladna, "lblVysledekMD"), QString("0"));
  QVERIFY(ucetN(Pokladna)->get(ucet::PocatecniStavMD).toBool());
  QVERIFY(!ucetN(Pokladna)->get(ucet::PocatecniStavD).toBool());
  QVERIFY(ucetN(Pokladna)->get(ucet::Znacky).toBool());
  QCOMPARE(pocet(Pokladna, true), 1);  // the opening amount only
  odpovezSpravne(1);
  QCOMPARE(b().CisloOtazky(), 2);
}

void TestFrmTucty::ulohaNelzeSpustit_data() {
  QTest::addColumn<QStringList>("radky");
  QTest::addColumn<QString>("vMessage");
  QStringList mnoho = {"Typ", "Aktiva"};
  for (int i = 1; i <= 27; ++i) mnoho << QString("Účet %1#%2#").arg(i).arg(i * 100);
  mnoho << "Pasiva"
        << "Výnosy"
        << "Náklady"
        << "Otázky"
        << "Otázka#Účet 1#Účet 2#1#-1#Vysvětlení";
  QTest::newRow("more than 26 items") << mnoho << "26";
  QTest::newRow("no questions") << QStringList{"Typ",    "Aktiva",  "A#1#",  "Pasiva",
                                               "Výnosy", "Náklady", "Otázky"}
                                << "";
  QTest::newRow("not a task") << QStringList{"Něco jiného"} << "";
  QTest::newRow("bad amount") << QStringList{"Typ", "Aktiva", "A#1.000#", "Pasiva"} << "";
  // A side total the control could not hold: refused at the start, not at
  // the press, naming the account and the question's line.
  QTest::newRow("side total beyond the range")
      << QStringList{"Typ",
                     "Aktiva",
                     "Banka#2000000000#",
                     "Pokladna#0#",
                     "Pasiva",
                     "Výnosy",
                     "Náklady",
                     "Otázky",
                     "Vklad#Banka#Pokladna#200000000#-200000000#Vysvětlení"}
      << "Řádek 9: touto změnou může součet strany MD T účtu „Banka“ dosáhnout 2200000000";
}

void TestFrmTucty::ulohaNelzeSpustit() {
  QFETCH(QStringList, radky);
  QFETCH(QString, vMessage);
  testsupport::writeFile(folder_->userTask("spatna.txt"), testsupport::taskBytes(radky));
  QVERIFY(!otevri("spatna.txt"));
  QCOMPARE(messages_->seen.size(), 1);
  QCOMPARE(messages_->seen[0].icon, ui::Icon::Critical);
  QVERIFY2(messages_->seen[0].text.contains("spatna.txt"), qPrintable(messages_->seen[0].text));
  QVERIFY(messages_->seen[0].text.contains(vMessage));
}

void TestFrmTucty::klavesnice() {
  QVERIFY(otevri());
  QPushButton* md = tlacitko(Zbozi, true);
  QPushButton* d = tlacitko(Dodavatele, false);
  QVERIFY(md->focusPolicy() & Qt::TabFocus);
  QTest::keyClick(md, Qt::Key_Space);
  QCOMPARE(soucet(Zbozi, true), 4000);
  QTest::keyClick(d, Qt::Key_Return);
  QCOMPARE(b().CisloOtazky(), 2);
}

// The arrow keys on the board of the seven accounts in three columns
// (Ucet(8) to Ucet(26) hidden):
//    1 2 3
//    4 5 6
//    7
void TestFrmTucty::sipkyPoTabuli_data() {
  QTest::addColumn<int>("ucet");
  QTest::addColumn<bool>("md");
  QTest::addColumn<int>("klavesa");
  QTest::addColumn<int>("cil");
  QTest::addColumn<bool>("cilMD");
  QTest::newRow("right to its D") << 1 << true << int(Qt::Key_Right) << 1 << false;
  QTest::newRow("right to the neighbour") << 1 << false << int(Qt::Key_Right) << 2 << true;
  QTest::newRow("left to the neighbour's D") << 2 << true << int(Qt::Key_Left) << 1 << false;
  QTest::newRow("down the column") << 2 << true << int(Qt::Key_Down) << 5 << true;
  QTest::newRow("up the column") << 5 << false << int(Qt::Key_Up) << 2 << false;
  QTest::newRow("top left corner: up stays") << 1 << true << int(Qt::Key_Up) << 1 << true;
  QTest::newRow("top left corner: left stays") << 1 << true << int(Qt::Key_Left) << 1 << true;
  QTest::newRow("right edge: right stays") << 3 << false << int(Qt::Key_Right) << 3 << false;
  QTest::newRow("down into the gap") << 6 << true << int(Qt::Key_Down) << 7 << true;
  QTest::newRow("last account: right stays") << 7 << false << int(Qt::Key_Right) << 7 << false;
  QTest::newRow("bottom: down stays") << 7 << true << int(Qt::Key_Down) << 7 << true;
}

void TestFrmTucty::sipkyPoTabuli() {
  QFETCH(int, ucet);
  QFETCH(bool, md);
  QFETCH(int, klavesa);
  QFETCH(int, cil);
  QFETCH(bool, cilMD);
  QVERIFY(otevri());
  QVERIFY(QTest::qWaitForWindowActive(form_));
  QPushButton* start = tlacitko(ucet, md);
  start->setFocus();
  QVERIFY(start->hasFocus());
  QTest::keyClick(start, Qt::Key(klavesa));
  QCOMPARE(QApplication::focusWidget(), tlacitko(cil, cilMD));
  QVERIFY(messages_->seen.isEmpty());
  QCOMPARE(pocet(ucet, md), md ? (ucet == Pokladna || ucet == Banka || ucet == Spotreba) : 0);
}

// The board scrolls to the account the keyboard reaches.
void TestFrmTucty::fokusNaTabuliVidet() {
  QVERIFY(otevri());
  QVERIFY(QTest::qWaitForWindowActive(form_));
  form_->resize(ui::px(11610), ui::px(4500));
  auto* scroll = form_->findChild<QScrollBar*>("vscScroll");
  QWidget* plocha = form_->findChild<QWidget*>("picPlocha");
  QVERIFY(scroll->isVisible());
  const auto vidi = [&](int n) {
    const QRect r(ucetN(n)->widget()->mapTo(plocha, QPoint(0, 0)), ucetN(n)->widget()->size());
    return r.top() >= 0 && r.bottom() < plocha->height();
  };
  tlacitko(1, true)->setFocus();
  QCOMPARE(scroll->value(), 0);
  for (int n : {4, 7}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), tlacitko(n, true));
    QVERIFY2(vidi(n), qPrintable(QString::number(n)));
  }
  QVERIFY(scroll->value() > 0);
  // Tab back to an account above the viewport brings it in view too.
  tlacitko(2, false)->setFocus(Qt::TabFocusReason);
  QVERIFY(vidi(2));
  QCOMPARE(scroll->value(), 0);
}

// After the explanation the keyboard is where it was; at the start, on the
// first account.
void TestFrmTucty::fokusPoDialogu() {
  QVERIFY(otevri());
  QVERIFY(QTest::qWaitForWindowActive(form_));
  form_->vratFokus();
  QCOMPARE(QApplication::focusWidget(), tlacitko(1, true));
  QPushButton* spatne = tlacitko(Kapital, false);
  spatne->setFocus();
  QTest::keyClick(spatne, Qt::Key_Space);
  QCOMPARE(modals_->seen, QStringList{"frmChyba"});
  QCOMPARE(QApplication::focusWidget(), spatne);
}

// The board at a zoom: the accounts and the question panel scaled, the
// account's own fonts through its Meritko; back at 100 % as before.
void TestFrmTucty::zvetseni_data() {
  QTest::addColumn<int>("procent");
  QTest::newRow("150 %") << 150;
  QTest::newRow("300 %") << 300;
}

void TestFrmTucty::zvetseni() {
  QFETCH(int, procent);
  const double m = procent / 100.0;
  QVERIFY(otevri());
  form_->resize(1920, 1000);
  const auto snimek = [&] {
    QList<QRect> r;
    // Hidden accounts have no place on the board to compare.
    for (int n = 1; n <= 26; ++n)
      if (ucetN(n)->widget()->isVisibleTo(form_)) r << ucetN(n)->widget()->geometry();
    for (const char* w : {"usrRava1", "usrRava4", "lblUkol", "lblOtazkaC", "picPlocha"})
      r << form_->findChild<QWidget*>(w)->geometry();
    return r;
  };
  const QList<QRect> navrh = snimek();
  QCOMPARE(navrh[0].size(), QSize(188, 150));

  form_->nastavZvetseni(procent);
  QCOMPARE(ucetN(1)->widget()->size(), QSize(188, 150) * m);
  QCOMPARE(ucetN(1)->get(ucet::Meritko).toDouble(), m);
  QCOMPARE(form_->findChild<QLabel*>("lblUkol")->font().pointSizeF(), 8.25 * m);
  auto* popisek = ucetN(1)->widget()->findChild<QLabel*>("lblPopisek");
  QCOMPARE(popisek->font().pointSizeF(), 8.25 * m);
  QCOMPARE(form_->findChild<QWidget*>("usrRava1")->height(), ui::px(zvetseni::delka(1200, m)));
  QCOMPARE(form_->findChild<QWidget*>("picPlocha")->y(), ui::px(zvetseni::delka(1470, m)));
  // Abutting, no gaps: Ucet(2) starts where Ucet(1) ends.
  QCOMPARE(ucetN(2)->widget()->x(), ucetN(1)->widget()->geometry().right() + 1);
  // A new account made at this zoom (a restart) is as large.
  okno_->rizeni().restart();
  QCOMPARE(ucetN(1)->get(ucet::Meritko).toDouble(), m);
  QCOMPARE(ucetN(1)->widget()->size(), QSize(188, 150) * m);

  form_->nastavZvetseni(100);
  QCOMPARE(snimek(), navrh);
  QCOMPARE(ucetN(1)->widget()->findChild<QLabel*>("lblPopisek")->font().pointSizeF(), 8.25);
}

// Each account says its name, totals and balance: the balance on the side
// where its kind grows.
void TestFrmTucty::popisUctu_data() {
  QTest::addColumn<int>("n");
  QTest::addColumn<QString>("poNacteni");
  QTest::addColumn<QString>("poOtazce2");
  QTest::newRow("asset") << int(Pokladna) << "Pokladna: MD 5.000, D 0, zůstatek 5.000"
                         << "Pokladna: MD 5.300, D 0, zůstatek 5.300";
  QTest::newRow("asset decreasing") << int(Banka) << "Banka: MD 2.500, D 0, zůstatek 2.500"
                                    << "Banka: MD 2.500, D 300, zůstatek 2.200";
  QTest::newRow("liability") << int(Kapital) << "Kapitál: MD 0, D 20.000, zůstatek 20.000"
                             << "Kapitál: MD 0, D 20.000, zůstatek 20.000";
  QTest::newRow("revenue") << int(Trzby) << "Tržby: MD 0, D 700, zůstatek 700"
                           << "Tržby: MD 0, D 700, zůstatek 700";
  QTest::newRow("cost") << int(Spotreba) << "Spotřeba: MD 1.000, D 0, zůstatek 1.000"
                        << "Spotřeba: MD 1.000, D 0, zůstatek 1.000";
}

void TestFrmTucty::popisUctu() {
  QFETCH(int, n);
  QFETCH(QString, poNacteni);
  QFETCH(QString, poOtazce2);
  QVERIFY(otevri());
  QCOMPARE(ucetN(n)->widget()->accessibleDescription(), poNacteni);
  QCOMPARE(tlacitko(n, true)->accessibleDescription(), poNacteni);
  odpovezSpravne(1);
  odpovezSpravne(2);
  QCOMPARE(ucetN(n)->widget()->accessibleDescription(), poOtazce2);
  QCOMPARE(ucetN(n)->widget()->accessibleName(), poNacteni.section(':', 0, 0));
}

// A press on an account cut off at the top of the viewport must not move
// the board: the release lands on the same button and the posting is made;
// only then does the account come into view.
void TestFrmTucty::kliknutiNaCastecneSkrytyUcet() {
  QVERIFY(otevri());
  QVERIFY(QTest::qWaitForWindowExposed(form_));
  form_->resize(ui::px(11610), ui::px(4500));
  auto* scroll = form_->findChild<QScrollBar*>("vscScroll");
  QWidget* plocha = form_->findChild<QWidget*>("picPlocha");
  stiskni(Zbozi, true);  // the first half of the answer
  QCoreApplication::processEvents();
  // Dodavatelé, in the second row, shows only its lower part with the buttons.
  scroll->setValue(108);
  QWidget* ucet = ucetN(Dodavatele)->widget();
  QVERIFY(ucet->mapTo(plocha, QPoint(0, 0)).y() < 0);
  QPushButton* d = tlacitko(Dodavatele, false);
  const QPoint bod = d->mapTo(form_, d->rect().center());
  QVERIFY(plocha->geometry().contains(bod));
  QList<int> zapisyPriPosunu;
  connect(scroll, &QScrollBar::valueChanged, form_,
          [&] { zapisyPriPosunu << pocet(Dodavatele, false); });
  QTest::mousePress(form_->windowHandle(), Qt::LeftButton, {}, bod);
  QTest::mouseRelease(form_->windowHandle(), Qt::LeftButton, {}, bod);
  QCOMPARE(pocet(Dodavatele, false), 1);
  QCOMPARE(b().CisloOtazky(), 2);
  QTRY_VERIFY(!zapisyPriPosunu.isEmpty());
  QCOMPARE(zapisyPriPosunu, QList<int>{1});
  QCOMPARE(ucet->mapTo(plocha, QPoint(0, 0)).y(), 0);
  QVERIFY(modals_->seen.isEmpty());
}

// At every zoom the first row's captions lie below the question panel and
// inside the board, and a long name is cut in its middle, keeping its number.
void TestFrmTucty::tabuleVeZvetseni() {
  testsupport::writeFile(folder_->userTask("uvery.txt"), testsupport::taskBytes(kUlohaUveru));
  QVERIFY(otevri("uvery.txt"));
  form_->resize(1920, 1000);
  const QString cely = "Krátkodobé bankovní úvěry a finanční výpomoci (231)";
  QWidget* panel = form_->findChild<QWidget*>("usrRava1");
  QWidget* plocha = form_->findChild<QWidget*>("picPlocha");
  for (const int procent : zvetseni::Kroky) {
    form_->nastavZvetseni(procent);
    const QString krok = QString("%1 %").arg(procent);
    for (int n = 1; n <= 3; ++n) {
      auto* popisek = ucetN(n)->widget()->findChild<QLabel*>("lblPopisek");
      const QRect r(popisek->mapTo(form_, QPoint(0, 0)), popisek->size());
      QVERIFY2(r.top() > panel->geometry().bottom(), qPrintable(krok));
      QVERIFY2(plocha->geometry().contains(r), qPrintable(krok));
      // The whole text within its account, not cut off by its edge.
      const QRect ucet(ucetN(n)->widget()->mapTo(form_, QPoint(0, 0)), ucetN(n)->widget()->size());
      const int konec = r.left() + QFontMetrics(popisek->font()).horizontalAdvance(popisek->text());
      QVERIFY2(konec <= ucet.right(), qPrintable(krok + ": " + popisek->text()));
    }
    auto* dlouhy = ucetN(2)->widget()->findChild<QLabel*>("lblPopisek");
    QVERIFY2(dlouhy->text().endsWith(" (231)"), qPrintable(krok + ": " + dlouhy->text()));
    QVERIFY2(dlouhy->text().startsWith("Krát"), qPrintable(krok + ": " + dlouhy->text()));
    if (dlouhy->text() != cely) QVERIFY2(dlouhy->text().contains(QChar(0x2026)), qPrintable(krok));
    QCOMPARE(ucetN(2)->widget()->accessibleName(), cely);
  }
  form_->nastavZvetseni(100);
  QVERIFY(ucetN(2)->widget()->findChild<QLabel*>("lblPopisek")->text().contains(QChar(0x2026)));
}

// Six entries on a side of the smallest account: the newest stays in view
// after each posting, and the keyboard reaches every one of them.
void TestFrmTucty::nejnovejsiZapisNaOcich() {
  testsupport::writeFile(folder_->userTask("uvery.txt"), testsupport::taskBytes(kUlohaUveru));
  QVERIFY(otevri("uvery.txt"));
  QVERIFY(QTest::qWaitForWindowActive(form_));
  auto* strana = ucetN(1)->widget()->findChild<QPlainTextEdit*>("txtMD");
  const auto posledniVidet = [strana] {
    QTextCursor c(strana->document());
    c.movePosition(QTextCursor::End);
    const QRect r = strana->cursorRect(c);
    return r.top() >= 0 && r.bottom() <= strana->viewport()->height();
  };
  for (int otazka = 1; otazka <= 5; ++otazka) {
    stiskni(1, true);
    stiskni(2, false);
    QCOMPARE(pocet(1, true), otazka + 1);
    QVERIFY2(posledniVidet(), qPrintable(QString::number(otazka)));
  }
  QVERIFY(strana->verticalScrollBar()->maximum() > 0);
  QCOMPARE(strana->document()->lastBlock().text().trimmed(), QString("5.000"));
  // Up from the newest walks back to the opening entry, scrolling with it.
  strana->setFocus(Qt::TabFocusReason);
  QVERIFY(strana->hasFocus());
  for (int i = 0; i < 5; ++i) QTest::keyClick(strana, Qt::Key_Up);
  QCOMPARE(strana->textCursor().block().text().trimmed(), QString("60.000"));
  QCOMPARE(strana->verticalScrollBar()->value(), 0);
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(strana);
  QVERIFY(a && a->textInterface());
  QCOMPARE(a->text(QAccessible::Name), QString("MD"));
  QVERIFY(a->state().readOnly);
  QCOMPARE(pocet(1, true), 6);  // the keys posted nothing
}

// One notch of the wheel moves the board by about a third of an account.
void TestFrmTucty::kolecko_data() {
  QTest::addColumn<int>("procent");
  QTest::addColumn<QSize>("velikost");
  QTest::newRow("100 %") << 100 << QSize(ui::px(11610), ui::px(4500));
  QTest::newRow("200 %") << 200 << QSize(1920, 600);
}

void TestFrmTucty::kolecko() {
  QFETCH(int, procent);
  QFETCH(QSize, velikost);
  QVERIFY(otevri());
  form_->resize(velikost);
  form_->nastavZvetseni(procent);
  QWidget* pozadi = form_->findChild<QWidget*>("picPozadi");
  QVERIFY(form_->findChild<QScrollBar*>("vscScroll")->isVisible());
  const int vyska = ucetN(1)->widget()->height();
  QCOMPARE(vyska, ui::px(zvetseni::delka(2250, procent / 100.0)));
  const int pred = pozadi->y();
  QWheelEvent e(QPointF(10, 300), form_->mapToGlobal(QPointF(10, 300)), QPoint(), QPoint(0, -120),
                Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(form_, &e);
  const int posun = pred - pozadi->y();
  QVERIFY2(qAbs(posun - vyska / 3.0) <= vyska / 3.0 * 0.2,
           qPrintable(QString("%1 of %2").arg(posun).arg(vyska)));
}

// Every new question is announced with its counter and text, through a
// widget a screen reader presents as a notification.
void TestFrmTucty::ohlaseniOtazky() {
  QVERIFY(otevri());
  QCOMPARE(form_->ohlaseni(), QString("Otázka číslo 1/4. Nákup zboží na fakturu"));
  odpovezSpravne(1);
  QCOMPARE(form_->ohlaseni(), QString("Otázka číslo 2/4. Výběr z banky do pokladny"));
  QWidget* w = form_->findChild<QWidget*>("ohlaseni");
  QVERIFY(w && w->isVisible());
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
  QVERIFY(a);
  QCOMPARE(a->role(), QAccessible::Notification);
  QCOMPARE(a->text(QAccessible::Name), form_->ohlaseni());
  QVERIFY(w->focusPolicy() == Qt::NoFocus);
}

void TestFrmTucty::rozlozeniAPosun() {
  QVERIFY(otevri());
  // 1024 pixels wide (15360 twips) and low: two rows of five columns do not
  // fit the viewport.
  form_->resize(1024, 400);
  auto* scroll = form_->findChild<QScrollBar*>("vscScroll");
  QWidget* pozadi = form_->findChild<QWidget*>("picPozadi");
  QWidget* plocha = form_->findChild<QWidget*>("picPlocha");
  QCOMPARE(plocha->geometry(), QRect(0, 98, 1024, ui::px(6000 - 1470 - 200)));
  QCOMPARE(pozadi->geometry(), QRect(13, 0, ui::px(15360 - 400), ui::px(2 * 2250 + 60)));
  QVERIFY(scroll->isVisible());
  QCOMPARE(scroll->geometry(), QRect(1024 - 17, 98, 17, plocha->height()));
  QCOMPARE(scroll->maximum(), 8);  // (4330 - 4560) / 30 = -7.67
  // Margin (14960 - 5 * 2820 - 200) / 2 = 330 twips; no gaps between accounts.
  QCOMPARE(ucetN(1)->widget()->geometry(), QRect(ui::px(330), 0, 188, 150));
  QCOMPARE(ucetN(5)->widget()->geometry().topLeft(), QPoint(ui::px(330 + 4 * 2820), 0));
  QCOMPARE(ucetN(6)->widget()->geometry().topLeft(), QPoint(ui::px(330), 150));
  // One step moves the board 30 twips (2 pixels) up; the bottom shows the last row.
  scroll->setValue(1);
  QCOMPARE(pozadi->y(), -2);
  scroll->setValue(scroll->maximum());
  QCOMPARE(pozadi->y(), -16);
  QVERIFY(qAbs(pozadi->geometry().bottom() + 1 - plocha->height()) <= 2);
  // A little taller, still scrolling over a shorter range: board and thumb
  // both back at the top.
  form_->resize(1024, 410);
  QVERIFY(scroll->isVisible());
  QCOMPARE(scroll->maximum(), 3);  // (4480 - 4560) / 30 = -2.67
  QCOMPARE(scroll->value(), 0);
  QCOMPARE(pozadi->y(), 0);
  // A tall window: everything fits, no scroll bar, the board at the top.
  form_->resize(1024, 1000);
  QVERIFY(!scroll->isVisible());
  QCOMPARE(pozadi->y(), 0);
  QCOMPARE(scroll->value(), 0);
}

// An overdrawn bank account and an uncovered loss open below zero: each
// stands on the side opposite its usual one, so every closing balance keeps
// its sign, the entries carry none, and the closing balance sheet balances.
void TestFrmTucty::zaporneZustatkyDrziZnamenko() {
  testsupport::writeFile(
      folder_->userTask("zaporne.txt"),
      testsupport::taskBytes(
          {"Typ", "T účty", "Aktiva", "Pokladna (211)#6000#", "Bankovní účty (221)#-4000#",
           "Pasiva", "Základní kapitál (411)#12000#",
           "Neuhrazená ztráta minulých let (429)#-10000#", "Výnosy", "Náklady", "Otázky",
           "Vklad společníka na bankovní účet#Bankovní účty (221)#Základní kapitál (411)#16000#"
           "16000#-",
           "Úhrada ztráty vkladem do pokladny#Pokladna (211)#Neuhrazená ztráta minulých let "
           "(429)#4000#4000#-"}));
  QVERIFY(otevri("zaporne.txt"));
  const auto strana = [&](int n, const char* nazev) {
    for (QWidget* w : ucetN(n)->widget()->findChildren<QWidget*>())
      if (w->objectName() == QLatin1String(nazev))
        return w->property("plainText").toString().split('\n').replaceInStrings(" ", "");
    return QStringList{};
  };
  QCOMPARE(strana(2, "txtD"), QStringList{"4.000"});  // the overdraft, on D
  QCOMPARE(strana(2, "txtMD"), QStringList{""});
  QCOMPARE(strana(4, "txtMD"), QStringList{"10.000"});  // the loss, on MD
  QCOMPARE(soucet(2, false), 4000);
  QCOMPARE(soucet(4, true), 10000);

  QMap<QString, QString> prehled;
  modals_->handlers["frmVysledekRozvahy"] = [&](QDialog& d) {
    for (const char* celkem : {"lblCelkemAktivNovy", "lblCelkemPasivNovy"})
      prehled[celkem] = d.findChild<QLabel*>(celkem)->text();
    for (const char* seznam : {"lstViewAktivaNovy", "lstViewPasivaNovy"}) {
      auto* tree = d.findChild<QTreeWidget*>(seznam);
      for (int i = 0; i < tree->topLevelItemCount(); ++i)
        prehled[tree->topLevelItem(i)->text(0)] = tree->topLevelItem(i)->text(1);
    }
    return int(QDialog::Accepted);
  };
  stiskni(2, true);  // 16.000 onto the bank: an increase of an asset
  stiskni(3, false);
  QCOMPARE(strana(2, "txtMD"), QStringList{"16.000"});
  stiskni(1, true);
  stiskni(4, false);  // 4.000 of the loss covered: the liability grows
  QCOMPARE(zustatek(modDeklarace::DruhUctu::Aktivum, 1), 12000);  // not 20.000
  QCOMPARE(zustatek(modDeklarace::DruhUctu::Pasivum, 1), -6000);
  QCOMPARE(prehled.value("Bankovní účty (221)"), QString("12.000"));
  QCOMPARE(prehled.value("Neuhrazená ztráta minulých let (429)"), QString(" - 6.000"));
  QCOMPARE(prehled.value("lblCelkemAktivNovy"), QString("22.000"));
  QCOMPARE(prehled.value("lblCelkemPasivNovy"), QString("22.000"));
}

QTEST_MAIN(TestFrmTucty)
#include "tst_frmTucty.moc"
