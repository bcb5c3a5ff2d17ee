// The balance-sheet changes exercise on its real widgets, with a small task.
#include "Castka.h"
#include "SeznamVykazu.h"
#include "TestOkno.h"
#include "TestSluzby.h"
#include "TestSupport.h"
#include "frmZmenyVRozvaze.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

using testsupport::Messages;
using testsupport::Modals;
using testsupport::ProgramFolder;

namespace {

const QStringList Uloha = {
    QStringLiteral("Typ"),
    QStringLiteral("Aktiva"),
    QStringLiteral("Pokladna#5000#"),
    QStringLiteral("Bankovní účet#15000#"),
    QStringLiteral("Materiál# 2000 #"),  // blanks around the amount
    QStringLiteral("Pasiva"),
    QStringLiteral("Základní kapitál#20000#"),
    QStringLiteral("Dodavatelé#2000#"),
    QStringLiteral("Výnosy"),
    QStringLiteral("Náklady"),
    QStringLiteral("Otázky"),
    QStringLiteral("Výběr z účtu do pokladny#Pokladna#Bankovní účet#3000#-3000#Hotovosti přibývá, "
                   "na účtu ubývá."),
    QStringLiteral(
        "Nákup materiálu na fakturu#Materiál#Dodavatelé#1000#1000#Materiálu i dluhů přibývá."),
    QStringLiteral(
        "Úhrada dodavateli z účtu#Dodavatelé#Bankovní účet#-500#-500#Dluhů i peněz ubývá."),
};

const QStringList AktivaNaZacatku = {
    QStringLiteral("Pokladna|5.000"),       QStringLiteral("    5.000| "),
    QStringLiteral("Bankovní účet|15.000"), QStringLiteral("    15.000| "),
    QStringLiteral("Materiál|2.000"),       QStringLiteral("    2.000| "),
};
const QStringList PasivaNaZacatku = {
    QStringLiteral("Základní kapitál|20.000"),
    QStringLiteral("    20.000| "),
    QStringLiteral("Dodavatelé|2.000"),
    QStringLiteral("    2.000| "),
};

int32_t castkaTextu(const QString& text) { return castka::cti(text, castka::Tecky).hodnota; }

QStringList radky(QTreeWidget* s) {
  QStringList r;
  for (int i = 0; i < s->topLevelItemCount(); ++i)
    r << s->topLevelItem(i)->text(0) + QLatin1Char('|') + s->topLevelItem(i)->text(1);
  return r;
}

}  // namespace

class TstZmenyVRozvaze : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();

  void nactenaRozvaha();
  void zauctovaniPodPolozkyASoucty();
  void enterOdpovidaJakoDvojklik();
  void dvojklikBezUcinku_data();
  void dvojklikBezUcinku();
  void spatnyUcet_data();
  void spatnyUcet();
  void nulovaCastka_data();
  void nulovaCastka();
  void spatnaOdpovedNaDruheZauctovani_data();
  void spatnaOdpovedNaDruheZauctovani();
  void konecProcvicovani_data();
  void konecProcvicovani();
  void konecTestu_data();
  void konecTestu();
  void zkouseniNulujePocitadla();
  void zauctovaniMimoRozsahSeOdmitne();
  void odpovediBehemPrehleduSeNepocitaji();
  void ulohaKteraNejdeNacist_data();
  void ulohaKteraNejdeNacist();
  void rozvrzeniPriZmeneVelikosti();
  void dlouhyNazev();
  void fokusVSeznamu();
  void sipkyPoPolozkach();

 private:
  void nactiFormular(const QStringList& uloha = Uloha, bool test = false);
  QTreeWidget* seznam(bool aktiva) const {
    return form_->findChild<QTreeWidget*>(aktiva ? QStringLiteral("lstViewAktiva")
                                                 : QStringLiteral("lstViewPasiva"));
  }
  QString text(const char* name) const {
    return form_->findChild<QLabel*>(QString::fromLatin1(name))->text();
  }
  void dvojklik(QTreeWidget* s, int radek);
  // Double-clicks the item row of an account, answering the add-or-subtract
  // question with "Odečíst" when odecist is set.
  void zvol(const QString& ucet, bool odecist);
  void odpovezSpravne();
  void overSoucty();
  void zavritOdlozene() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  // The run the form shows.
  const beh::Beh& b() const { return form_->beh(); }
  int64_t zustatek(bool aktiva, int i) const {
    return b().zustatek(
        {aktiva ? modDeklarace::DruhUctu::Aktivum : modDeklarace::DruhUctu::Pasivum, i});
  }

  std::unique_ptr<ProgramFolder> folder_;
  std::unique_ptr<Messages> messages_;
  std::unique_ptr<Modals> modals_;
  std::deque<bool> odpovedi_;  // answers to the add-or-subtract question: true subtracts
  bool chybiOdpoved_ = false;
  QPointer<frmZmenyVRozvaze> form_;
  std::unique_ptr<testsupport::SluzbyTestu> sluzby_;
  std::unique_ptr<testsupport::TestOkno> okno_;
};

void TstZmenyVRozvaze::init() {
  folder_ = std::make_unique<ProgramFolder>();
  sluzby_ = std::make_unique<testsupport::SluzbyTestu>(*folder_);
  okno_ = std::make_unique<testsupport::TestOkno>(sluzby_->sluzby);
  messages_ = std::make_unique<Messages>();
  modals_ = std::make_unique<Modals>();
  odpovedi_.clear();
  chybiOdpoved_ = false;
  modals_->handlers[QStringLiteral("frmRubLic")] = [this](QDialog& d) {
    if (odpovedi_.empty()) {
      chybiOdpoved_ = true;
      return int(QDialog::Rejected);
    }
    const bool odecist = odpovedi_.front();
    odpovedi_.pop_front();
    auto* tlacitko =
        d.findChild<QPushButton*>(odecist ? QStringLiteral("cmdMinus") : QStringLiteral("cmdPlus"));
    tlacitko->click();
    return d.result();
  };
}

void TstZmenyVRozvaze::cleanup() {
  QVERIFY2(!chybiOdpoved_, "an add-or-subtract question without an answer");
  zavritOdlozene();
  delete form_.data();
  modals_.reset();
  messages_.reset();
  okno_.reset();
  sluzby_.reset();
  folder_.reset();
}

void TstZmenyVRozvaze::nactiFormular(const QStringList& uloha, bool test) {
  testsupport::writeFile(folder_->userTask(QStringLiteral("uloha.txt")),
                         testsupport::taskBytes(uloha));
  form_ = static_cast<frmZmenyVRozvaze*>(okno_->spust(
      testsupport::spustBeh(QStringLiteral("uloha.txt"), modDeklarace::Cviceni::Rozvaha, test,
                            QString(), QStringLiteral("Cvičná úloha"))));
  QVERIFY(form_);
  QVERIFY(QTest::qWaitForWindowExposed(form_));
}

void TstZmenyVRozvaze::dvojklik(QTreeWidget* s, int radek) {
  QTreeWidgetItem* item = s->topLevelItem(radek);
  QVERIFY(item);
  s->scrollToItem(item);
  const QPoint p = s->visualItemRect(item).center();
  QTest::mouseClick(s->viewport(), Qt::LeftButton, {}, p);
  QTest::mouseDClick(s->viewport(), Qt::LeftButton, {}, p);
}

void TstZmenyVRozvaze::zvol(const QString& ucet, bool odecist) {
  for (bool aktiva : {true, false}) {
    QTreeWidget* s = seznam(aktiva);
    for (int i = 0; i < s->topLevelItemCount(); ++i) {
      if (s->topLevelItem(i)->text(0) == ucet &&
          s->topLevelItem(i)->text(1) != QLatin1String(" ")) {
        odpovedi_.push_back(odecist);
        dvojklik(s, i);
        return;
      }
    }
  }
  QFAIL(qPrintable(QStringLiteral("no item row ") + ucet));
}

void TstZmenyVRozvaze::odpovezSpravne() {
  const modDeklarace::Otazka o = *b().otazka();
  for (int k : {1, 2}) zvol(o.Ucty[k], *modDeklarace::castkaOtazky(o, k) < 0);
}

// After every posting: each total is the sum of its item balances, and each
// balance shown is the item's balance in the run's books.
void TstZmenyVRozvaze::overSoucty() {
  for (bool aktiva : {true, false}) {
    QTreeWidget* s = seznam(aktiva);
    const auto& polozky = aktiva ? b().uloha().SeznamAktiv : b().uloha().SeznamPasiv;
    qint64 soucet = 0;
    int polozka = 0;
    for (int i = 0; i < s->topLevelItemCount(); ++i) {
      const QString text = s->topLevelItem(i)->text(1);
      if (text == QLatin1String(" ")) continue;
      QCOMPARE(castkaTextu(text), zustatek(aktiva, polozka++));
      soucet += castkaTextu(text);
    }
    QCOMPARE(polozka, polozky.size());
    QCOMPARE(castkaTextu(text(aktiva ? "lblCelkemAktiv" : "lblCelkemPasiv")), soucet);
  }
}

void TstZmenyVRozvaze::nactenaRozvaha() {
  nactiFormular();
  QCOMPARE(form_->windowTitle(), QStringLiteral("Cvičná úloha"));
  QCOMPARE(radky(seznam(true)), AktivaNaZacatku);
  QCOMPARE(radky(seznam(false)), PasivaNaZacatku);
  QCOMPARE(seznam(true)->accessibleName(), QStringLiteral("Aktiva"));
  QCOMPARE(seznam(false)->accessibleName(), QStringLiteral("Pasiva"));
  QCOMPARE(seznam(true)->headerItem()->text(0), QStringLiteral("Název analytického účtu"));
  QCOMPARE(seznam(true)->headerItem()->text(1), QStringLiteral("Zůstatek"));

  // Keys, bold item rows with the icon, plain opening-amount rows.
  QTreeWidget* s = seznam(true);
  for (int i = 0; i < s->topLevelItemCount(); ++i) {
    QTreeWidgetItem* r = s->topLevelItem(i);
    const bool polozka = i % 2 == 0;
    const QString klic = (polozka ? QStringLiteral("Aktiva") : QStringLiteral("AktivaCastky")) +
                         QString::number(i / 2 + 1);
    QCOMPARE(r->data(0, Qt::UserRole).toString(), klic);
    QCOMPARE(r->font(0).bold(), polozka);
    QCOMPARE(r->font(1).bold(), polozka);
    QCOMPARE(r->icon(0).isNull(), !polozka);
    QVERIFY(r->textAlignment(1) & Qt::AlignRight);
  }
  QCOMPARE(seznam(false)->topLevelItem(2)->data(0, Qt::UserRole).toString(),
           QStringLiteral("Pasiva2"));
  QCOMPARE(seznam(false)->topLevelItem(3)->data(0, Qt::UserRole).toString(),
           QStringLiteral("PasivaCastky2"));

  QCOMPARE(text("lblCelkemAktiv"), QStringLiteral("22.000"));
  QCOMPARE(text("lblCelkemPasiv"), QStringLiteral("22.000"));
  QCOMPARE(b().soucet(modDeklarace::DruhUctu::Aktivum), 22000);
  QCOMPARE(b().soucet(modDeklarace::DruhUctu::Pasivum), 22000);
  QCOMPARE(text("lblOtazkaC"), QStringLiteral("Otázka číslo 1/3"));
  QCOMPARE(text("lblUkol"), b().uloha().SeznamOtazek[0].Zadani);
  QCOMPARE(b().CisloOtazky(), 1);
  QCOMPARE(b().stav().KrokOtazky, 0);
  QCOMPARE(b().stav().PocetKroku, 0);
  QVERIFY(messages_->seen.isEmpty());
}

void TstZmenyVRozvaze::zauctovaniPodPolozkyASoucty() {
  nactiFormular();
  // Question 1: on the first item the movement goes above the next item row.
  zvol(QStringLiteral("Pokladna"), false);
  QCOMPARE(b().stav().PocetKroku, 1);
  QVERIFY(b().stav().Zauctovano[1]);
  QCOMPARE(radky(seznam(true)).mid(0, 4),
           (QStringList{QStringLiteral("Pokladna|8.000"), QStringLiteral("    5.000| "),
                        QStringLiteral("+ 3.000| "), QStringLiteral("Bankovní účet|15.000")}));
  QCOMPARE(text("lblCelkemAktiv"), QStringLiteral("25.000"));
  QCOMPARE(text("lblCelkemPasiv"), QStringLiteral("22.000"));
  overSoucty();
  zvol(QStringLiteral("Bankovní účet"), true);
  QCOMPARE(text("lblOtazkaC"), QStringLiteral("Otázka číslo 2/3"));
  QCOMPARE(text("lblUkol"), b().uloha().SeznamOtazek[1].Zadani);
  QCOMPARE(b().stav().PocetKroku, 0);
  QVERIFY(!b().stav().Zauctovano[1]);
  QVERIFY(!b().stav().Zauctovano[2]);
  QCOMPARE(b().PocetZodpovezenych(), 1);
  overSoucty();

  // Question 2: the last item of each list gets its movement appended with
  // two blanks in front.
  odpovezSpravne();
  QCOMPARE(text("lblOtazkaC"), QStringLiteral("Otázka číslo 3/3"));
  overSoucty();

  // Question 3, the last: a second movement on the bank account goes under
  // the first; then the run ends (overview, repeat question answered Cancel).
  zvol(QStringLiteral("Dodavatelé"), true);
  QCOMPARE(radky(seznam(false)),
           (QStringList{QStringLiteral("Základní kapitál|20.000"), QStringLiteral("    20.000| "),
                        QStringLiteral("Dodavatelé|2.500"), QStringLiteral("    2.000| "),
                        QStringLiteral("  + 1.000| "), QStringLiteral("   - 500| ")}));
  overSoucty();
  messages_->answers.push_back(ui::Answer::Ok);  // repeat the practice, but look at the lists first
  QTreeWidget* aktiva = seznam(true);
  QStringList predKoncem;
  int zodpovezeno = -1;
  modals_->handlers[QStringLiteral("frmVysledekRozvahy")] = [&](QDialog&) {
    predKoncem = radky(aktiva);
    zodpovezeno = b().PocetZodpovezenych();
    return int(QDialog::Rejected);
  };
  zvol(QStringLiteral("Bankovní účet"), true);
  QCOMPARE(predKoncem,
           (QStringList{QStringLiteral("Pokladna|8.000"), QStringLiteral("    5.000| "),
                        QStringLiteral("+ 3.000| "), QStringLiteral("Bankovní účet|11.500"),
                        QStringLiteral("    15.000| "), QStringLiteral(" - 3.000| "),
                        QStringLiteral(" - 500| "), QStringLiteral("Materiál|3.000"),
                        QStringLiteral("    2.000| "), QStringLiteral("  + 1.000| ")}));
  QCOMPARE(zodpovezeno, 3);
  // Repeated: a new run of the same task.
  QCOMPARE(b().PocetZodpovezenych(), 0);
  QCOMPARE(radky(seznam(true)), AktivaNaZacatku);
}

void TstZmenyVRozvaze::enterOdpovidaJakoDvojklik() {
  nactiFormular();
  QTreeWidget* s = seznam(true);
  s->setFocus();
  s->setCurrentItem(s->topLevelItem(0));
  odpovedi_.push_back(false);
  QTest::keyClick(s, Qt::Key_Return);
  QCOMPARE(b().stav().PocetKroku, 1);
  QCOMPARE(s->topLevelItem(2)->text(0), QStringLiteral("+ 3.000"));
  s->setCurrentItem(s->topLevelItem(3));
  odpovedi_.push_back(true);
  QTest::keyClick(s, Qt::Key_Enter);
  QCOMPARE(b().CisloOtazky(), 2);
}

// Rows and accounts that a double-click must leave alone, in both modes.
void TstZmenyVRozvaze::dvojklikBezUcinku_data() {
  QTest::addColumn<bool>("test");
  QTest::addColumn<int>("radek");  // after "Pokladna" is posted
  for (bool test : {false, true}) {
    const char* rezim = test ? "test" : "practice";
    QTest::addRow("%s: opening-amount row", rezim) << test << 1;
    QTest::addRow("%s: movement row", rezim) << test << 2;
    QTest::addRow("%s: account already posted", rezim) << test << 0;
  }
}

void TstZmenyVRozvaze::dvojklikBezUcinku() {
  QFETCH(bool, test);
  QFETCH(int, radek);
  nactiFormular(Uloha, test);
  zvol(QStringLiteral("Pokladna"), false);
  const QStringList predtim = radky(seznam(true));
  const int dialogu = int(modals_->seen.size());
  dvojklik(seznam(true), radek);
  QCOMPARE(radky(seznam(true)), predtim);
  QCOMPARE(modals_->seen.size(), dialogu);
  QVERIFY(messages_->seen.isEmpty());
  QCOMPARE(b().stav().PocetKroku, 1);
  QVERIFY(b().stav().Zauctovano[1]);
  QVERIFY(!b().stav().Zauctovano[2]);
  QCOMPARE(b().CisloOtazky(), 1);
  QCOMPARE(zustatek(true, 0), 8000);
}

void TstZmenyVRozvaze::spatnyUcet_data() {
  QTest::addColumn<bool>("test");
  QTest::newRow("practice: explanation, same question") << false;
  QTest::newRow("test: question abandoned") << true;
}

void TstZmenyVRozvaze::spatnyUcet() {
  QFETCH(bool, test);
  nactiFormular(Uloha, test);
  dvojklik(seznam(false), 0);  // "Základní kapitál" is not in question 1
  QVERIFY(!modals_->seen.contains(QStringLiteral("frmRubLic")));
  QCOMPARE(modals_->seen.contains(QStringLiteral("frmChyba")), !test);
  QCOMPARE(b().CisloOtazky(), test ? 2 : 1);
  QCOMPARE(b().PocetChyb(), test ? 1 : 0);
  QCOMPARE(radky(seznam(false)), PasivaNaZacatku);
}

// A zero amount accepts neither answer.
void TstZmenyVRozvaze::nulovaCastka_data() {
  QTest::addColumn<bool>("test");
  QTest::addColumn<bool>("odecist");
  QTest::newRow("practice, add") << false << false;
  QTest::newRow("practice, subtract") << false << true;
  QTest::newRow("test, add") << true << false;
  QTest::newRow("test, subtract") << true << true;
}

void TstZmenyVRozvaze::nulovaCastka() {
  QFETCH(bool, test);
  QFETCH(bool, odecist);
  QStringList uloha = Uloha;
  uloha[11] = QStringLiteral("Nic se neděje#Pokladna#Bankovní účet#0#0#Částka je nulová.");
  nactiFormular(uloha, test);
  zvol(QStringLiteral("Pokladna"), odecist);
  QCOMPARE(radky(seznam(true)), AktivaNaZacatku);
  QCOMPARE(zustatek(true, 0), 5000);
  if (test) {
    QCOMPARE(b().CisloOtazky(), 2);
    QCOMPARE(b().PocetChyb(), 1);
    QVERIFY(!modals_->seen.contains(QStringLiteral("frmChyba")));
  } else {
    QCOMPARE(b().CisloOtazky(), 1);
    QCOMPARE(modals_->seen.count(QStringLiteral("frmChyba")), 1);
    QVERIFY(!b().stav().Zauctovano[1]);
    // Each new attempt opens the explanation again.
    zvol(QStringLiteral("Pokladna"), !odecist);
    QCOMPARE(modals_->seen.count(QStringLiteral("frmChyba")), 2);
  }
}

void TstZmenyVRozvaze::spatnaOdpovedNaDruheZauctovani_data() {
  QTest::addColumn<bool>("test");
  QTest::newRow("practice") << false;
  QTest::newRow("test") << true;
}

void TstZmenyVRozvaze::spatnaOdpovedNaDruheZauctovani() {
  QFETCH(bool, test);
  nactiFormular(Uloha, test);
  zvol(QStringLiteral("Pokladna"), false);
  zvol(QStringLiteral("Bankovní účet"), false);  // wrong: the bank account decreases
  // The first posting stays in the list, the total and the task model.
  QCOMPARE(seznam(true)->topLevelItem(0)->text(1), QStringLiteral("8.000"));
  QCOMPARE(seznam(true)->topLevelItem(3)->text(1), QStringLiteral("15.000"));
  QCOMPARE(text("lblCelkemAktiv"), QStringLiteral("25.000"));
  QCOMPARE(zustatek(true, 0), 8000);
  QCOMPARE(zustatek(true, 1), 15000);
  if (test) {
    QCOMPARE(b().CisloOtazky(), 2);
    QCOMPARE(b().PocetChyb(), 1);
    QCOMPARE(b().PocetZodpovezenych(), 0);
    QVERIFY(!b().stav().Zauctovano[1]);
    QVERIFY(!modals_->seen.contains(QStringLiteral("frmChyba")));
    QCOMPARE(text("lblOtazkaC"), QStringLiteral("Otázka číslo 2/3"));
    return;
  }
  QCOMPARE(modals_->seen.count(QStringLiteral("frmChyba")), 1);
  QVERIFY(b().stav().Zauctovano[1]);
  QVERIFY(!b().stav().Zauctovano[2]);
  QCOMPARE(b().stav().PocetKroku, 1);
  // Only the second account can be chosen again; then the question completes.
  const int dialogu = int(modals_->seen.size());
  dvojklik(seznam(true), 0);
  QCOMPARE(modals_->seen.size(), dialogu);
  zvol(QStringLiteral("Bankovní účet"), true);
  QCOMPARE(b().CisloOtazky(), 2);
  QCOMPARE(b().PocetZodpovezenych(), 1);
  overSoucty();
}

void TstZmenyVRozvaze::konecProcvicovani_data() {
  QTest::addColumn<bool>("opakovat");
  QTest::newRow("OK repeats") << true;
  QTest::newRow("Cancel ends") << false;
}

void TstZmenyVRozvaze::konecProcvicovani() {
  QFETCH(bool, opakovat);
  nactiFormular();
  messages_->answers.push_back(opakovat ? ui::Answer::Ok : ui::Answer::Cancel);
  for (int q = 1; q <= 3; ++q) {
    QCOMPARE(text("lblOtazkaC"), QStringLiteral("Otázka číslo %1/3").arg(q));
    odpovezSpravne();
  }
  QCOMPARE(messages_->seen.size(), 1);
  QCOMPARE(messages_->seen[0].text,
           QStringLiteral("Test Cvičná úloha byl dokončen. Chcete procvičování opakovat?"));
  QCOMPARE(messages_->seen[0].icon, ui::Icon::Exclamation);
  QCOMPARE(messages_->seen[0].buttons, ui::Buttons::OkCancel);
  QVERIFY(!modals_->seen.contains(QStringLiteral("dlgKonecTestu")));
  if (opakovat) {
    QCOMPARE(modals_->seen.filter(QStringLiteral("frmVysledekRozvahy")).size(), 1);
    QVERIFY(!modals_->seen.contains(QStringLiteral("frmMenu")));
    QVERIFY(form_);
    QCOMPARE(okno_->zavrenaCviceni, 0);
    QCOMPARE(radky(seznam(true)), AktivaNaZacatku);
    QCOMPARE(radky(seznam(false)), PasivaNaZacatku);
    QCOMPARE(text("lblCelkemAktiv"), QStringLiteral("22.000"));
    QCOMPARE(text("lblCelkemPasiv"), QStringLiteral("22.000"));
    QCOMPARE(text("lblOtazkaC"), QStringLiteral("Otázka číslo 1/3"));
    QCOMPARE(zustatek(true, 1), 15000);
    QCOMPARE(zustatek(false, 1), 2000);
    return;
  }
  QCOMPARE(modals_->seen.mid(modals_->seen.size() - 2),
           (QStringList{QStringLiteral("frmVysledekRozvahy"), QStringLiteral("frmMenu")}));
  QCOMPARE(okno_->zavrenaCviceni, 1);
  zavritOdlozene();
  QVERIFY(!form_);
}

void TstZmenyVRozvaze::konecTestu_data() {
  QTest::addColumn<bool>("posledniSpatne");
  QTest::addColumn<int>("chyb");
  QTest::addColumn<QStringList>("zpravy");
  QTest::newRow("all right") << false << 0
                             << QStringList{QStringLiteral("Zkoušení bylo dokončeno")};
  // A failed last question counts, and no message follows.
  QTest::newRow("last question wrong") << true << 1 << QStringList{};
}

void TstZmenyVRozvaze::konecTestu() {
  QFETCH(bool, posledniSpatne);
  QFETCH(int, chyb);
  QFETCH(QStringList, zpravy);
  nactiFormular(Uloha, true);
  int chybVDialogu = -1;
  modals_->handlers[QStringLiteral("dlgKonecTestu")] = [&](QDialog& d) {
    chybVDialogu = d.findChild<QLabel*>(QStringLiteral("lblChyby"))->text().toInt();
    return int(QDialog::Accepted);
  };
  odpovezSpravne();
  odpovezSpravne();
  if (posledniSpatne)
    zvol(QStringLiteral("Dodavatelé"), false);
  else
    odpovezSpravne();
  QCOMPARE(chybVDialogu, chyb);
  QCOMPARE(modals_->seen.filter(
               QRegularExpression(QStringLiteral("^(frmVysledekRozvahy|dlgKonecTestu|frmMenu)$"))),
           (QStringList{QStringLiteral("frmVysledekRozvahy"), QStringLiteral("dlgKonecTestu"),
                        QStringLiteral("frmMenu")}));
  QCOMPARE(messages_->texts(), zpravy);
  if (!posledniSpatne) QCOMPARE(messages_->seen[0].icon, ui::Icon::Information);
  QCOMPARE(okno_->zavrenaCviceni, 1);
  zavritOdlozene();
  QVERIFY(!form_);
}

// Every run counts from zero, whatever an earlier run of the form counted.
void TstZmenyVRozvaze::zkouseniNulujePocitadla() {
  nactiFormular(Uloha, true);
  dvojklik(seznam(false), 0);  // a wrong account: a failed question
  odpovezSpravne();
  QCOMPARE(b().PocetChyb(), 1);
  QCOMPARE(b().PocetZodpovezenych(), 1);
  okno_->rizeni().restart();
  QCOMPARE(b().PocetChyb(), 0);
  QCOMPARE(b().PocetZodpovezenych(), 0);
  QCOMPARE(radky(seznam(true)), AktivaNaZacatku);
  QCOMPARE(text("lblOtazkaC"), QStringLiteral("Otázka číslo 1/3"));
}

// A balance the exercise could not hold: the task does not start (no right
// answer is refused halfway), and the message names the item and the line.
void TstZmenyVRozvaze::zauctovaniMimoRozsahSeOdmitne() {
  QStringList uloha = Uloha;
  uloha[2] = QStringLiteral("Pokladna#2147483000#");
  uloha[3] = QStringLiteral("Bankovní účet#-2147480000#");
  testsupport::writeFile(folder_->userTask(QStringLiteral("uloha.txt")),
                         testsupport::taskBytes(uloha));
  const modDeklarace::Spusteni s =
      modDeklarace::spustBeh({modDeklarace::Cviceni::Rozvaha, false, QString(),
                              QStringLiteral("uloha.txt"), QStringLiteral("Velká úloha")},
                             folder_->katalog());
  QVERIFY(!s.beh);
  QVERIFY2(
      s.chyba.contains(QStringLiteral("Řádek 12: touto změnou může zůstatek položky „Pokladna“")),
      qPrintable(s.chyba));
}

// While the results overview is open, the lists behind it take no answer.
void TstZmenyVRozvaze::odpovediBehemPrehleduSeNepocitaji() {
  nactiFormular();
  messages_->answers.push_back(ui::Answer::Ok);  // repeat the practice afterwards
  QStringList predtim, potom;
  qsizetype otazek = -1, otazekPotom = -1;
  modals_->handlers[QStringLiteral("frmVysledekRozvahy")] = [&](QDialog&) {
    predtim = radky(seznam(true));
    otazek = modals_->seen.count(QStringLiteral("frmRubLic"));
    dvojklik(seznam(true), 0);  // Pokladna's item row
    QTest::keyClick(seznam(true), Qt::Key_Return);
    potom = radky(seznam(true));
    otazekPotom = modals_->seen.count(QStringLiteral("frmRubLic"));
    return int(QDialog::Accepted);
  };
  for (int q = 1; q <= 3; ++q) odpovezSpravne();
  QVERIFY(otazek > 0);
  QCOMPARE(otazekPotom, otazek);  // no add-or-subtract question was asked
  QCOMPARE(potom, predtim);
  QVERIFY(odpovedi_.empty());
  // The repeated run takes answers again.
  QCOMPARE(text("lblOtazkaC"), QStringLiteral("Otázka číslo 1/3"));
  odpovezSpravne();
  QCOMPARE(text("lblOtazkaC"), QStringLiteral("Otázka číslo 2/3"));
}

void TstZmenyVRozvaze::ulohaKteraNejdeNacist_data() {
  QTest::addColumn<QStringList>("uloha");
  QTest::newRow("missing file") << QStringList{};
  QTest::newRow("not a task") << QStringList{QStringLiteral("Nic")};
  QTest::newRow("bad amount") << QStringList{QStringLiteral("Typ"), QStringLiteral("Aktiva"),
                                             QStringLiteral("Pokladna#5.000#")};
  QTest::newRow("no questions") << Uloha.mid(0, 11);
}

void TstZmenyVRozvaze::ulohaKteraNejdeNacist() {
  QFETCH(QStringList, uloha);
  if (!uloha.isEmpty())
    testsupport::writeFile(folder_->userTask(QStringLiteral("uloha.txt")),
                           testsupport::taskBytes(uloha));
  // Such a task never becomes a run, so no form shows it.
  const modDeklarace::Spusteni s =
      modDeklarace::spustBeh({modDeklarace::Cviceni::Rozvaha, false, QString(),
                              QStringLiteral("uloha.txt"), QStringLiteral("Vadná úloha")},
                             folder_->katalog());
  QVERIFY(!s.beh);
  QVERIFY(s.chyba.contains(QStringLiteral("uloha.txt")));
}

void TstZmenyVRozvaze::rozvrzeniPriZmeneVelikosti() {
  nactiFormular();
  for (int sirka : {ui::px(9000), ui::px(16000)}) {
    form_->resize(sirka, ui::px(9000));
    QTreeWidget* a = seznam(true);
    QTreeWidget* p = seznam(false);
    QCOMPARE(p->x(), a->x() + a->width());
    QVERIFY(qAbs(a->columnWidth(0) - (a->width() - ui::px(1650))) <= 1);
    QVERIFY(qAbs(p->columnWidth(0) - (p->width() - ui::px(1650))) <= 1);
    QCOMPARE(a->columnWidth(1), ui::px(1300));
    QCOMPARE(p->columnWidth(1), ui::px(1200));
    auto* bar = form_->findChild<QWidget*>(QStringLiteral("usrAktivaCelkem"));
    QCOMPARE(bar->y(), a->y() + a->height());
  }
}

// A name longer than its column is drawn cut with "…"; the row's tooltip
// keeps the whole name, and a screen reader hears it with the balance.
void TstZmenyVRozvaze::dlouhyNazev() {
  const QString dlouhy = QStringLiteral(
      "Oprávky k samostatným hmotným movitým věcem a souborům hmotných movitých věcí (082)");
  QStringList uloha = Uloha;
  uloha.replaceInStrings(QStringLiteral("Bankovní účet"), dlouhy);
  nactiFormular(uloha);
  QTreeWidget* s = seznam(true);
  QTreeWidgetItem* radek = s->topLevelItem(2);
  QCOMPARE(radek->text(0), dlouhy);
  QVERIFY(QFontMetrics(radek->font(0)).horizontalAdvance(dlouhy) > s->columnWidth(0));
  QCOMPARE(s->textElideMode(), Qt::ElideRight);
  QCOMPARE(radek->toolTip(0), dlouhy);
  // Drawn cut in the middle of the name: the account's number stays in sight.
  auto* delegat = dynamic_cast<vykaz::NazevSCislem*>(s->itemDelegate());
  QVERIFY(delegat);
  QStyleOptionViewItem o;
  o.initFrom(s->viewport());
  o.widget = s;
  o.font = radek->font(0);
  o.fontMetrics = QFontMetrics(o.font);
  const QModelIndex index = s->indexFromItem(radek, 0);
  o.rect = s->visualRect(index);
  const QString kresleny = delegat->zobrazenyText(o, index);
  QVERIFY2(kresleny.endsWith(QStringLiteral(" (082)")), qPrintable(kresleny));
  QVERIFY2(kresleny.startsWith(QStringLiteral("Oprávky")), qPrintable(kresleny));
  QVERIFY(kresleny.contains(QChar(0x2026)));
  QVERIFY(o.fontMetrics.horizontalAdvance(kresleny) <= o.rect.width());
  const QString popis = dlouhy + QStringLiteral(": 15.000");
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(s);
  QVERIFY(a);
  QStringList jmena;
  for (int i = 0; i < a->childCount(); ++i)
    if (QAccessibleInterface* c = a->child(i)) jmena << c->text(QAccessible::Name);
  QVERIFY2(jmena.contains(popis), qPrintable(jmena.join(QLatin1Char('|'))));
  // The description follows the balance.
  odpovezSpravne();
  QCOMPARE(radek->data(0, Qt::AccessibleTextRole).toString(), dlouhy + QStringLiteral(": 12.000"));
}

// The list the keys act on frames its current row in the highlight colour,
// 2 px or more; the other list's selection is drawn dimmed.
void TstZmenyVRozvaze::fokusVSeznamu() {
  nactiFormular();
  QTreeWidget* aktiva = seznam(true);
  QTreeWidget* pasiva = seznam(false);
  pasiva->setCurrentItem(pasiva->topLevelItem(0));
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_));
  aktiva->setFocus();
  QTRY_VERIFY(aktiva->hasFocus());
  aktiva->setCurrentItem(aktiva->topLevelItem(1));
  const QColor zvyrazneni = aktiva->palette().color(QPalette::Active, QPalette::Highlight);
  const QImage obraz = aktiva->viewport()->grab().toImage();
  const QRect r = aktiva->visualItemRect(aktiva->topLevelItem(1));
  for (int i = 0; i < 2; ++i) {
    QCOMPARE(obraz.pixelColor(r.left() + i, r.center().y()), zvyrazneni);
    QCOMPARE(obraz.pixelColor(r.center().x(), r.bottom() - i), zvyrazneni);
  }
  const QColor ztlumeny = pasiva->palette().color(QPalette::Inactive, QPalette::Highlight);
  QVERIFY(ztlumeny != zvyrazneni);
  const QRect v = pasiva->visualItemRect(pasiva->topLevelItem(0));
  QCOMPARE(pasiva->viewport()->grab().toImage().pixelColor(v.center().x(), v.top() + 1), ztlumeny);
}

// Down and Up go from item to item, over the opening and posting rows.
void TstZmenyVRozvaze::sipkyPoPolozkach() {
  nactiFormular();
  zvol(QStringLiteral("Pokladna"), false);  // a posting row under Pokladna
  QTreeWidget* s = seznam(true);
  s->setFocus();
  s->setCurrentItem(s->topLevelItem(0));
  const auto radek = [s] { return s->indexOfTopLevelItem(s->currentItem()); };
  // Items at rows 0 (with a posting), 3 and 5.
  const QVector<std::pair<Qt::Key, int>> kroky{{Qt::Key_Down, 3}, {Qt::Key_Down, 5},
                                               {Qt::Key_Down, 5}, {Qt::Key_Up, 3},
                                               {Qt::Key_Up, 0},   {Qt::Key_Up, 0}};
  for (const auto& [klavesa, cil] : kroky) {
    QTest::keyClick(s, klavesa);
    QCOMPARE(radek(), cil);
    QVERIFY(s->currentItem()->isSelected());
  }
  // From a posting row, Up goes to its own item.
  s->setCurrentItem(s->topLevelItem(2));
  QTest::keyClick(s, Qt::Key_Up);
  QCOMPARE(radek(), 0);
  // The item reached is the one Enter answers.
  QTest::keyClick(s, Qt::Key_Down);
  odpovedi_.push_back(true);
  QTest::keyClick(s, Qt::Key_Return);
  QCOMPARE(b().CisloOtazky(), 2);
}

QTEST_MAIN(TstZmenyVRozvaze)
#include "tst_zmeny_v_rozvaze.moc"
