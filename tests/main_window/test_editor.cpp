// The task editor on its real widgets: a task built in the tables and saved,
// the text page and the tables in step, undo and redo, editing and renaming a
// user task, the question about unsaved changes, "Vyzkoušet", "Exportovat",
// and the menu around it.

#include "ImportUlohy.h"
#include "TestSluzby.h"
#include "TestSupport.h"
#include "TextUlohy.h"
#include "dlgUloha.h"
#include "dlgVyberUlohy.h"
#include "frmMenu.h"
#include "frmTucty.h"
#include "frmZaklad.h"
#include "frmZmenyVRozvaze.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QUndoStack>
#include <QtTest>

using namespace modDeklarace;

namespace {

using testsupport::napis;

template <typename T>
T* prvek(const QObject& dialog, const char* jmeno) {
  auto* w = dialog.findChild<T*>(QString::fromLatin1(jmeno));
  if (!w) qFatal("dlgUloha has no %s", jmeno);
  return w;
}

// The editor's widgets, by their object names.
struct Okno {
  explicit Okno(const dlgUloha& d)
      : txtNazev(prvek<QLineEdit>(d, "txtNazev")),
        cboDruh(prvek<QComboBox>(d, "cboDruh")),
        tabStranky(prvek<QTabWidget>(d, "tabStranky")),
        tblAktiva(prvek<QTableWidget>(d, "tblAktiva")),
        tblPasiva(prvek<QTableWidget>(d, "tblPasiva")),
        tblVynosy(prvek<QTableWidget>(d, "tblVynosy")),
        tblNaklady(prvek<QTableWidget>(d, "tblNaklady")),
        tblOtazky(prvek<QTableWidget>(d, "tblOtazky")),
        txtText(prvek<QPlainTextEdit>(d, "txtText")),
        lstKontrola(prvek<QListWidget>(d, "lstKontrola")),
        cmdZnovu(prvek<QPushButton>(d, "cmdZnovu")),
        cmdZpet(prvek<QPushButton>(d, "cmdZpet")),
        cmdPridat(prvek<QPushButton>(d, "cmdPridat")),
        cmdOdebrat(prvek<QPushButton>(d, "cmdOdebrat")),
        cmdNahoru(prvek<QPushButton>(d, "cmdNahoru")),
        cmdDolu(prvek<QPushButton>(d, "cmdDolu")),
        cmdNavrhnout(prvek<QPushButton>(d, "cmdNavrhnout")),
        cmdUlozit(prvek<QPushButton>(d, "cmdUlozit")),
        cmdVyzkouset(prvek<QPushButton>(d, "cmdVyzkouset")),
        cmdExportovat(prvek<QPushButton>(d, "cmdExportovat")),
        cmdZavrit(prvek<QPushButton>(d, "cmdZavrit")) {}
  QLineEdit* txtNazev;
  QComboBox* cboDruh;
  QTabWidget* tabStranky;
  QTableWidget *tblAktiva, *tblPasiva, *tblVynosy, *tblNaklady, *tblOtazky;
  QPlainTextEdit* txtText;
  QListWidget* lstKontrola;
  QPushButton *cmdZnovu, *cmdZpet, *cmdPridat, *cmdOdebrat, *cmdNahoru, *cmdDolu, *cmdNavrhnout,
      *cmdUlozit, *cmdVyzkouset, *cmdExportovat, *cmdZavrit;
};

QWidget* otevrenyEditor(QTableWidget* t) {
  for (QWidget* w : t->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w->isVisible()) return w;
  return nullptr;
}

// Writes a cell through its editor (a line, or the combo box of accounts)
// and commits it with Enter, as a teacher does.
void pis(QTableWidget* t, int r, int s, const QString& text) {
  t->setFocus();
  if (!otevrenyEditor(t) || t->currentRow() != r || t->currentColumn() != s) {
    t->setCurrentCell(r, s);
    t->editItem(t->item(r, s));
  }
  QWidget* e = otevrenyEditor(t);
  QVERIFY(e);
  if (auto* combo = qobject_cast<QComboBox*>(e))
    combo->setEditText(text);
  else
    static_cast<QLineEdit*>(e)->setText(text);
  QTest::keyClick(e, Qt::Key_Return);
  QCoreApplication::processEvents();
  QCOMPARE(t->item(r, s)->text(), text);
}

void vyprazdni(QTableWidget* t) {
  t->setFocus();
  t->selectAll();
  QTest::keyClick(t, Qt::Key_Delete);
  QCOMPARE(t->rowCount(), 0);
}

QStringList texty(const dlgUloha& d) {
  QStringList t;
  for (const Nalez& n : d.nalezy()) t << textNalezu(n);
  return t;
}

bool maNalez(const dlgUloha& d, Zavaznost z, Oddil o, int radek = -1) {
  for (const Nalez& n : d.nalezy())
    if (n.zavaznost == z && n.misto.oddil == o && n.misto.radek == radek) return true;
  return false;
}

// The task built in the tables below, as its file.
const QStringList kPostavena{
    "Typ",
    "T účty",
    "Aktiva",
    "Pokladna (211)#10000#hotovost",
    "Pasiva",
    "Základní kapitál (411)#10000#",
    "Výnosy",
    "Tržby z prodeje služeb (602)#0#",
    "Náklady",
    "Otázky",
    "Tržba v hotovosti za služby 2 000 Kč.#Pokladna (211)#Tržby z prodeje služeb (602)#2000#2000#"
    "Přírůstek aktiva se zapisuje na stranu MD účtu Pokladna (211). Výnosy se zapisují na stranu "
    "D účtu Tržby z prodeje služeb (602).",
    "Vklad společníka do pokladny 500 Kč.#Pokladna (211)#Základní kapitál (411)#500#500#Vklad."};

UlohaEditoru ulohaZRadku(const QStringList& radky) { return *rozeberText(radky.join('\n')).uloha; }

// A user task in the program's folder, listed in the catalogue.
void pridejUlohu(const testsupport::ProgramFolder& f, const QString& nazev,
                 const QByteArray& obsah) {
  testsupport::writeFile(f.userTask(nazev + ".txt"), obsah);
  QFile k(f.userTask("Ukoly.cfg"));
  QVERIFY(k.open(QIODevice::Append));
  k.write(scripting::encode1250(nazev + "\r\n"));
}

}  // namespace

class TestEditor : public QObject {
  Q_OBJECT

  struct Fixture {
    testsupport::ProgramFolder folder;
    testsupport::SluzbyTestu sluzby{folder};
    testsupport::Messages messages;
    testsupport::Modals modals;
    QStringList souboryPred;
    QByteArray katalogPred;
    Fixture() { snimek(); }
    void snimek() {
      souboryPred = QDir(folder.userFolder()).entryList(QDir::Files, QDir::Name);
      katalogPred = testsupport::readFile(folder.userTask("Ukoly.cfg"));
    }
    bool beze() const {
      return QDir(folder.userFolder()).entryList(QDir::Files, QDir::Name) == souboryPred &&
             testsupport::readFile(folder.userTask("Ukoly.cfg")) == katalogPred;
    }
  };

  // The main window with its exercises, as the program wires it.
  struct Program : Fixture {
    const QList<int>& konce = sluzby.konce;
    std::unique_ptr<frmZaklad> okno;
    Program() {
      okno = std::make_unique<frmZaklad>(sluzby.sluzby);
      okno->resize(1024, 740);
      okno->show();
    }
    ~Program() {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      okno.reset();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  };

  static void ukaz(QDialog& d) {
    d.show();
    d.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&d));
  }

 private slots:
  void opensWithACleanExample() {
    Fixture f;
    dlgUloha d(f.sluzby.sluzby);
    const Okno w(d);
    QCOMPARE(d.windowTitle(), QStringLiteral("Úloha"));
    QCOMPARE(d.objectName(), QStringLiteral("dlgUloha"));
    QCOMPARE(d.uloha(), vzorovaUloha());
    // Only the missing name keeps the example from being saved.
    QCOMPARE(d.nalezy().size(), 1);
    QCOMPARE(d.nalezy()[0].misto.oddil, Oddil::Nazev);
    QVERIFY(!w.cmdUlozit->isEnabled());
    QVERIFY(w.cmdVyzkouset->isEnabled());
    QVERIFY(!d.maNeulozeneZmeny());
    QCOMPARE(w.tblAktiva->rowCount(), 3);
    QCOMPARE(w.tblOtazky->rowCount(), 3);
    QCOMPARE(w.tblOtazky->item(0, sloupec::Ucet1)->text(), QStringLiteral("Pokladna (211)"));
    for (QTableWidget* t : {w.tblAktiva, w.tblPasiva, w.tblVynosy, w.tblNaklady, w.tblOtazky})
      QVERIFY(!t->accessibleName().isEmpty());
    QCOMPARE(w.txtText->accessibleName(), QStringLiteral("Text úlohy"));
    QCOMPARE(w.lstKontrola->accessibleName(), QStringLiteral("Kontrola úlohy"));
    QStringList stranky;
    for (int i = 0; i < w.tabStranky->count(); ++i) stranky << w.tabStranky->tabText(i);
    QCOMPARE(stranky, (QStringList{"&Rozvaha a výsledovka", "&Otázky", "&Text"}));
    // Every button has an access key of its own.
    QSet<QChar> klice;
    for (QPushButton* b : d.findChildren<QPushButton*>()) {
      const qsizetype i = b->text().indexOf('&');
      QVERIFY2(i >= 0, qPrintable(b->objectName()));
      QVERIFY2(!klice.contains(b->text()[i + 1].toLower()), qPrintable(b->text()));
      klice << b->text()[i + 1].toLower();
    }
  }

  // A task built from empty tables with the keys and buttons, then saved.
  void buildsATaskInTheTablesAndSavesIt() {
    Fixture f;
    dlgUloha d(f.sluzby.sluzby);
    const Okno w(d);
    ukaz(d);
    for (QTableWidget* t : {w.tblAktiva, w.tblPasiva, w.tblVynosy, w.tblNaklady, w.tblOtazky})
      vyprazdni(t);
    QVERIFY(maNalez(d, Zavaznost::Chyba, Oddil::Otazky));

    w.txtNazev->setFocus();
    napis(w.txtNazev, QStringLiteral("Moje úloha"));
    QCOMPARE(d.nazev(), QStringLiteral("Moje úloha"));
    w.cboDruh->setFocus();
    QTest::keyClick(w.cboDruh, Qt::Key_Down);
    QCOMPARE(d.uloha().typ, TypTucty);

    const auto radek = [&](QTableWidget* t, const QStringList& bunky) {
      t->setFocus();
      t->setCurrentCell(t->rowCount() - 1, 0);
      QTest::keyClick(t, Qt::Key_Insert);
      const int r = t->rowCount() - 1;
      for (int s = 0; s < bunky.size(); ++s) pis(t, r, s, bunky[s]);
    };
    radek(w.tblAktiva, {"Pokladna (211)", "10000", "hotovost"});
    radek(w.tblPasiva, {"Základní kapitál (411)", "10000"});
    radek(w.tblVynosy, {"Tržby z prodeje služeb (602)", "0"});
    w.tabStranky->setCurrentIndex(1);
    radek(w.tblOtazky, {"Tržba v hotovosti za služby 2 000 Kč.", "Pokladna (211)", "2000",
                        "Tržby z prodeje služeb (602)", "2000"});
    w.tblOtazky->setCurrentCell(0, 0);
    QVERIFY(w.cmdNavrhnout->isEnabled());
    QTest::mouseClick(w.cmdNavrhnout, Qt::LeftButton);
    radek(w.tblOtazky, {"Vklad společníka do pokladny 500 Kč.", "Pokladna (211)", "500",
                        "Základní kapitál (411)", "-500", "Vklad."});
    // The books would not balance after the second question: an error that
    // keeps the task from being saved or tried, gone once the change is mended.
    QVERIFY2(maNalez(d, Zavaznost::Chyba, Oddil::Otazky, 1), qPrintable(texty(d).join('\n')));
    QVERIFY(!w.cmdUlozit->isEnabled());
    QVERIFY(!w.cmdVyzkouset->isEnabled());
    pis(w.tblOtazky, 1, sloupec::Zmena2, "500");
    QVERIFY2(d.nalezy().isEmpty(), qPrintable(texty(d).join('\n')));
    QVERIFY(w.cmdUlozit->isEnabled());

    QVERIFY(d.maNeulozeneZmeny());
    QTest::mouseClick(w.cmdUlozit, Qt::LeftButton);
    QVERIFY(f.messages.seen.isEmpty());
    QCOMPARE(testsupport::readFile(f.folder.userTask("Moje úloha.txt")),
             testsupport::taskBytes(kPostavena));
    QCOMPARE(testsupport::readFile(f.folder.userTask("Ukoly.cfg")),
             scripting::encode1250("Moje úloha\r\n"));
    QVERIFY(spustBeh({Cviceni::Tucty, false, {}, "Moje úloha.txt", {}}, f.folder.katalog()).beh);
    QVERIFY(!d.maNeulozeneZmeny());
    QCOMPARE(d.ulozenyNazev(), QStringLiteral("Moje úloha"));
    QVERIFY(d.isVisible());
    QTest::mouseClick(w.cmdZavrit, Qt::LeftButton);
    QVERIFY(!d.isVisible());
    QVERIFY(f.messages.seen.isEmpty());
  }

  void rowKeysAndButtons() {
    Fixture f;
    dlgUloha d(f.sluzby.sluzby);
    const Okno w(d);
    ukaz(d);
    const auto nazvy = [&] {
      QStringList n;
      for (const RadekPolozky& p : d.uloha().seznam(DruhUctu::Aktivum)) n << p.nazev;
      return n;
    };
    const QStringList a{"Pokladna (211)", "Bankovní účty (221)", "Materiál na skladě (112)"};
    QCOMPARE(nazvy(), a);
    w.tblAktiva->setFocus();
    w.tblAktiva->setCurrentCell(0, 0);
    QTest::keyClick(w.tblAktiva, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(nazvy(), (QStringList{a[1], a[0], a[2]}));
    QCOMPARE(w.tblAktiva->currentRow(), 1);
    QTest::mouseClick(w.cmdNahoru, Qt::LeftButton);
    QCOMPARE(nazvy(), a);
    QTest::mouseClick(w.cmdDolu, Qt::LeftButton);
    QTest::mouseClick(w.cmdDolu, Qt::LeftButton);
    QCOMPARE(nazvy(), (QStringList{a[1], a[2], a[0]}));
    QVERIFY(!w.cmdDolu->isEnabled());
    QTest::mouseClick(w.cmdOdebrat, Qt::LeftButton);
    QCOMPARE(nazvy(), (QStringList{a[1], a[2]}));
    QTest::mouseClick(w.cmdPridat, Qt::LeftButton);
    QCOMPARE(w.tblAktiva->rowCount(), 3);
    QVERIFY(otevrenyEditor(w.tblAktiva));  // a new row opens its first cell
    QVERIFY(maNalez(d, Zavaznost::Chyba, Oddil::Aktiva, 2));
    // The button keeps acting on the table last used.
    w.tblPasiva->setFocus();
    w.tblPasiva->setCurrentCell(0, 1);
    QTest::mouseClick(w.cmdPridat, Qt::LeftButton);
    QCOMPARE(d.uloha().seznam(DruhUctu::Pasivum).size(), 3);
    QCOMPARE(d.uloha().seznam(DruhUctu::Aktivum).size(), 3);
  }

  // Each edit in the tables shows on the text page, each readable edit of
  // the text in the tables; an unreadable text leaves the tables alone.
  void textAndTablesInStep() {
    Fixture f;
    dlgUloha d(f.sluzby.sluzby);
    const Okno w(d);
    ukaz(d);
    pis(w.tblAktiva, 0, sloupec::Castka, "25000");
    w.tabStranky->setCurrentIndex(2);
    QVERIFY(w.txtText->toPlainText().contains("\nPokladna (211)#25000#\n"));
    QCOMPARE(w.txtText->toPlainText(), textUlohy(d.uloha()));

    // Typing into the text changes the table.
    QTextCursor c = w.txtText->document()->find("Pokladna (211)#25000");
    QVERIFY(!c.isNull());
    c.clearSelection();
    w.txtText->setTextCursor(c);
    w.txtText->setFocus();
    QTest::keyClick(w.txtText, Qt::Key_Backspace);
    QTest::keyClicks(w.txtText, "1");
    QCOMPARE(w.tblAktiva->item(0, sloupec::Castka)->text(), QStringLiteral("25001"));
    QVERIFY(d.maNeulozeneZmeny());

    // A line with a field less cannot be read: the list says where, the
    // tables keep the last good state and nothing can be saved.
    const UlohaEditoru dobra = d.uloha();
    c = w.txtText->document()->find("#25001#");
    c.setPosition(c.selectionStart() + 1);
    w.txtText->setTextCursor(c);
    QTest::keyClick(w.txtText, Qt::Key_Backspace);  // the "#" before the amount
    const int kde = w.txtText->textCursor().position();
    QCOMPARE(d.uloha(), dobra);
    QVERIFY(maNalez(d, Zavaznost::Chyba, Oddil::Text, 3));
    QVERIFY(texty(d).join('\n').contains("Řádek 4: položka musí mít 3 pole"));
    QVERIFY(!w.cmdUlozit->isEnabled());
    QVERIFY(!w.cmdVyzkouset->isEnabled());
    QCOMPARE(w.tblAktiva->item(0, sloupec::Castka)->text(), QStringLiteral("25001"));
    // Double-clicking the finding goes to its line.
    w.tabStranky->setCurrentIndex(0);
    QListWidgetItem* nalez = w.lstKontrola->item(w.lstKontrola->count() - 1);
    QVERIFY(nalez->text().contains("Řádek 4"));
    const QPoint bod = w.lstKontrola->visualItemRect(nalez).center();
    QTest::mouseClick(w.lstKontrola->viewport(), Qt::LeftButton, {}, bod);
    QTest::mouseDClick(w.lstKontrola->viewport(), Qt::LeftButton, {}, bod);
    QCOMPARE(w.tabStranky->currentIndex(), 2);
    QCOMPARE(w.txtText->textCursor().blockNumber(), 3);
    c = w.txtText->textCursor();
    c.setPosition(kde);
    w.txtText->setTextCursor(c);
    QTest::keyClicks(w.txtText, "#");
    QVERIFY(!maNalez(d, Zavaznost::Chyba, Oddil::Text, 3));
    QCOMPARE(d.uloha(), dobra);

    // A whole new text, pasted: the tables follow it.
    UlohaEditoru jina = ulohaZRadku(kPostavena);
    w.txtText->selectAll();
    w.txtText->insertPlainText(textUlohy(jina));
    QCOMPARE(d.uloha(), jina);
    QCOMPARE(w.tblVynosy->rowCount(), 1);
    QCOMPARE(w.cboDruh->currentText(), TypTucty);
    QCOMPARE(w.tblOtazky->item(1, sloupec::Vysvetleni)->text(), QStringLiteral("Vklad."));
  }

  // Every kind of edit is a step back and forth; typing a name is one step.
  void undoAndRedo() {
    Fixture f;
    dlgUloha d(f.sluzby.sluzby);
    const Okno w(d);
    ukaz(d);
    const UlohaEditoru vzor = vzorovaUloha();
    QVector<StavEditoru> stavy;
    const auto stav = [&] {
      return StavEditoru{w.txtNazev->text(), d.uloha(), textUlohy(d.uloha()), true};
    };
    stavy << stav();

    w.txtNazev->setFocus();
    napis(w.txtNazev, QStringLiteral("Účetní"));
    stavy << stav();
    w.cboDruh->setFocus();
    QTest::keyClick(w.cboDruh, Qt::Key_Down);
    stavy << stav();
    pis(w.tblPasiva, 1, sloupec::Poznamka, "za materiál");
    stavy << stav();
    w.tblOtazky->setFocus();
    w.tblOtazky->setCurrentCell(2, 0);
    QTest::keyClick(w.tblOtazky, Qt::Key_Delete);
    stavy << stav();
    w.tblOtazky->setCurrentCell(0, 0);
    QTest::mouseClick(w.cmdNavrhnout, Qt::LeftButton);
    stavy << stav();
    QCOMPARE(d.zasobnik()->count(), 5);

    // Back with Ctrl+Z from wherever the focus is, the name field included.
    for (int i = int(stavy.size()) - 2; i >= 0; --i) {
      QWidget* kde = i % 2 ? static_cast<QWidget*>(w.txtNazev) : w.tblAktiva;
      kde->setFocus();
      QTest::keyClick(kde, Qt::Key_Z, Qt::ControlModifier);
      QCOMPARE(w.txtNazev->text(), stavy[i].nazev);
      QCOMPARE(d.uloha(), stavy[i].uloha);
    }
    QCOMPARE(d.uloha(), vzor);
    QVERIFY(!d.maNeulozeneZmeny());
    QVERIFY(!w.cmdZpet->isEnabled());
    QCOMPARE(w.tblOtazky->rowCount(), 3);
    // Forth with Ctrl+Y and the button.
    for (int i = 1; i < stavy.size(); ++i) {
      if (i % 2) {
        QTest::keyClick(w.tblAktiva, Qt::Key_Y, Qt::ControlModifier);
      } else {
        QTest::mouseClick(w.cmdZnovu, Qt::LeftButton);
      }
      QCOMPARE(d.uloha(), stavy[i].uloha);
      QCOMPARE(w.txtNazev->text(), stavy[i].nazev);
    }
    QCOMPARE(w.tblOtazky->rowCount(), 2);
    QVERIFY(!w.cmdZnovu->isEnabled());

    // Text typed on one line is one step; the text page follows undo.
    w.tabStranky->setCurrentIndex(2);
    QTextCursor c = w.txtText->document()->find("Pokladna (211)#20000#");
    c.clearSelection();
    w.txtText->setTextCursor(c);
    w.txtText->setFocus();
    QTest::keyClicks(w.txtText, " hotovost");
    QCOMPARE(d.uloha().seznam(DruhUctu::Aktivum)[0].poznamka, QStringLiteral(" hotovost"));
    QTest::keyClick(w.txtText, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(d.uloha(), stavy.last().uloha);
    QCOMPARE(w.txtText->toPlainText(), textUlohy(stavy.last().uloha));
  }

  // Enter presses the focused button, and nothing else: a key meant for a
  // field never saves.
  void enterPressesTheFocusedButton() {
    Fixture f;
    dlgUloha d(f.sluzby.sluzby);
    const Okno w(d);
    ukaz(d);
    napis(w.txtNazev, QStringLiteral("Klávesnice"));
    QTest::keyClick(w.txtNazev, Qt::Key_Return);
    QVERIFY(d.isVisible());
    QVERIFY(!QFile::exists(f.folder.userTask("Klávesnice.txt")));
    w.cmdUlozit->setFocus();
    QTest::keyClick(w.cmdUlozit, Qt::Key_Return);
    QVERIFY(QFile::exists(f.folder.userTask("Klávesnice.txt")));
    // Enter in a table opens the current cell.
    w.tblAktiva->setFocus();
    w.tblAktiva->setCurrentCell(1, 1);
    QTest::keyClick(w.tblAktiva, Qt::Key_Return);
    QVERIFY(otevrenyEditor(w.tblAktiva));
    QVERIFY(d.isVisible());
  }

  // A file that cannot be written loses nothing: a message, the catalogue
  // as it was.
  void aFailedSaveLosesNothing() {
    Fixture f;
    QDir().mkpath(f.folder.userTask("Složka.txt"));
    f.snimek();
    dlgUloha d(f.sluzby.sluzby);
    const Okno w(d);
    ukaz(d);
    napis(w.txtNazev, QStringLiteral("Složka"));
    f.messages.answers = {ui::Answer::Yes};  // "already exists": replace it
    QVERIFY(!d.uloz());
    QVERIFY(f.messages.texts().last().startsWith("Úlohu se nepodařilo uložit"));
    QVERIFY(f.beze());
    QVERIFY(d.maNeulozeneZmeny());
  }

  void refusesTheName_data() {
    QTest::addColumn<QString>("nazev");
    QTest::addColumn<QString>("zprava");  // part of the finding
    QTest::newRow("empty") << "  "
                           << "prázdný";
    QTest::newRow("only the extension") << ".txt"
                                        << "prázdný";
    QTest::newRow("a folder") << "a/b"
                              << "nelze použít";
    QTest::newRow("backslash") << "a\\b"
                               << "nelze použít";
    QTest::newRow("two dots") << "a..b"
                              << "nelze použít";
    QTest::newRow("leading dot") << ".skrytá"
                                 << "nelze použít";
    QTest::newRow("colon") << "a:b"
                           << "nelze použít";
    QTest::newRow("separator") << "a#b"
                               << "nelze použít";
    QTest::newRow("a built-in task") << "ZmenyVRozvazeA"
                                     << "vestavěné";
    QTest::newRow("a built-in task in other letters") << "rozavysla.txt"
                                                      << "vestavěné";
    QTest::newRow("outside the code page") << "Úloha Ω"
                                           << "Ω";
  }
  void refusesTheName() {
    QFETCH(QString, nazev);
    QFETCH(QString, zprava);
    Fixture f;
    dlgUloha d(f.sluzby.sluzby);
    const Okno w(d);
    ukaz(d);
    w.txtNazev->setFocus();
    napis(w.txtNazev, nazev);
    QVERIFY(maNalez(d, Zavaznost::Chyba, Oddil::Nazev));
    QVERIFY2(d.nalezy()[0].text.contains(zprava), qPrintable(d.nalezy()[0].text));
    QVERIFY(!w.cmdUlozit->isEnabled());
    // Trying and exporting need no name.
    QVERIFY(w.cmdVyzkouset->isEnabled());
    QVERIFY(!d.uloz());
    QCOMPARE(f.messages.seen.size(), 1);
    QCOMPARE(f.messages.seen[0].icon, ui::Icon::Critical);
    QVERIFY(f.beze());
  }

  void nameWithoutBlanksAndExtension() {
    Fixture f;
    dlgUloha d(f.sluzby.sluzby);
    const Okno w(d);
    ukaz(d);
    w.txtNazev->setFocus();
    napis(w.txtNazev, QStringLiteral("  Rozvaha.TXT "));
    QVERIFY(d.uloz());
    QCOMPARE(testsupport::readFile(f.folder.userTask("Rozvaha.txt")),
             testsupport::taskBytes(radkyUlohy(vzorovaUloha())));
    QCOMPARE(testsupport::readFile(f.folder.userTask("Ukoly.cfg")), QByteArray("Rozvaha\r\n"));
  }

  // A new task of a name that exists: asked first, then replaced in place.
  void existingName_data() {
    QTest::addColumn<bool>("prepsat");
    QTest::newRow("No") << false;
    QTest::newRow("Yes") << true;
  }
  void existingName() {
    QFETCH(bool, prepsat);
    Fixture f;
    testsupport::writeFile(f.folder.userTask("stará.txt"), "old");
    testsupport::writeFile(f.folder.userTask("Ukoly.cfg"), scripting::encode1250("A\r\nStará\r\n"));
    f.snimek();
    f.messages.answers = {prepsat ? ui::Answer::Yes : ui::Answer::No};
    dlgUloha d(f.sluzby.sluzby);
    const Okno w(d);
    ukaz(d);
    napis(w.txtNazev, QStringLiteral("Stará"));
    QCOMPARE(d.uloz(), prepsat);
    QCOMPARE(f.messages.seen.size(), 1);
    QVERIFY(f.messages.seen[0].text.contains("již existuje"));
    QCOMPARE(f.messages.seen[0].buttons, ui::Buttons::YesNo);
    if (!prepsat) {
      QVERIFY(f.beze());
      return;
    }
    QCOMPARE(QDir(f.folder.userFolder()).entryList(QDir::Files, QDir::Name), f.souboryPred);
    QCOMPARE(testsupport::readFile(f.folder.userTask("stará.txt")),
             testsupport::taskBytes(radkyUlohy(vzorovaUloha())));
    QCOMPARE(testsupport::readFile(f.folder.userTask("Ukoly.cfg")), f.katalogPred);
  }

  void catalogue_data() {
    QTest::addColumn<QByteArray>("pred");  // null: no catalogue
    QTest::addColumn<QByteArray>("po");
    QTest::newRow("after every line")
        << QByteArray("A\r\n\r\nB\r\n") << scripting::encode1250("A\r\n\r\nB\r\nNová\r\n");
    QTest::newRow("missing catalogue") << QByteArray() << scripting::encode1250("Nová\r\n");
  }
  void catalogue() {
    QFETCH(QByteArray, pred);
    QFETCH(QByteArray, po);
    Fixture f;
    if (pred.isNull())
      QFile::remove(f.folder.userTask("Ukoly.cfg"));
    else
      testsupport::writeFile(f.folder.userTask("Ukoly.cfg"), pred);
    dlgUloha d(f.sluzby.sluzby);
    const Okno w(d);
    ukaz(d);
    napis(w.txtNazev, QStringLiteral("Nová"));
    QVERIFY(d.uloz());
    QCOMPARE(testsupport::readFile(f.folder.userTask("Ukoly.cfg")), po);
  }

  // Closing with unsaved changes asks: save, throw away, or stay.
  void unsavedChanges_data() {
    QTest::addColumn<QString>("nazev");
    QTest::addColumn<int>("odpoved");
    QTest::addColumn<bool>("zavreno");
    QTest::addColumn<bool>("ulozeno");
    QTest::addColumn<int>("zprav");
    QTest::newRow("Ano") << "Uložená" << int(ui::Answer::Yes) << true << true << 1;
    QTest::newRow("Ne") << "Zahozená" << int(ui::Answer::No) << true << false << 1;
    QTest::newRow("Storno") << "Ponechaná" << int(ui::Answer::Cancel) << false << false << 1;
    QTest::newRow("Ano, ale s chybou") << "a/b" << int(ui::Answer::Yes) << false << false << 2;
  }
  void unsavedChanges() {
    QFETCH(QString, nazev);
    QFETCH(int, odpoved);
    QFETCH(bool, zavreno);
    QFETCH(bool, ulozeno);
    QFETCH(int, zprav);
    for (const char* jak : {"Zavřít", "Esc"}) {
      Fixture f;
      dlgUloha d(f.sluzby.sluzby);
      const Okno w(d);
      ukaz(d);
      napis(w.txtNazev, nazev);
      f.messages.answers = {ui::Answer(odpoved)};
      if (QByteArray(jak) == "Esc")
        QTest::keyClick(w.txtNazev, Qt::Key_Escape);
      else
        QTest::mouseClick(w.cmdZavrit, Qt::LeftButton);
      QCOMPARE(f.messages.seen.size(), zprav);
      QCOMPARE(f.messages.seen[0].buttons, ui::Buttons::YesNoCancel);
      QVERIFY(f.messages.seen[0].text.contains("neuložené změny"));
      QCOMPARE(!d.isVisible(), zavreno);
      QCOMPARE(QFile::exists(f.folder.userTask(nazev + ".txt")), ulozeno);
    }
    // Without changes, or with every change undone, nothing is asked.
    Fixture f;
    dlgUloha d(f.sluzby.sluzby);
    const Okno w(d);
    ukaz(d);
    napis(w.txtNazev, "x");
    d.zasobnik()->undo();
    QTest::mouseClick(w.cmdZavrit, Qt::LeftButton);
    QVERIFY(!d.isVisible());
    QVERIFY(f.messages.seen.isEmpty());
  }

  void export_() {
    Fixture f;
    QTemporaryDir kam;
    const QString cesta = kam.filePath("sdílená.txt");
    QString navrh;
    f.sluzby.soubory.exportu = [&](const QString& n) {
      navrh = n;
      return cesta;
    };
    dlgUloha d(f.sluzby.sluzby);
    const Okno w(d);
    ukaz(d);
    napis(w.txtNazev, QStringLiteral("Moje"));
    QTest::mouseClick(w.cmdExportovat, Qt::LeftButton);
    QCOMPARE(navrh, QStringLiteral("Moje.txt"));
    QCOMPARE(testsupport::readFile(cesta), testsupport::taskBytes(radkyUlohy(vzorovaUloha())));
    QCOMPARE(f.messages.seen.size(), 1);
    QCOMPARE(f.messages.seen[0].icon, ui::Icon::Information);
    // Exported, not saved: the catalogue knows nothing of it.
    QVERIFY(f.beze());
    QVERIFY(d.maNeulozeneZmeny());
    // An existing file is replaced only when the teacher agrees.
    testsupport::writeFile(cesta, "jiná");
    f.messages.answers = {ui::Answer::Cancel};
    QTest::mouseClick(w.cmdExportovat, Qt::LeftButton);
    QCOMPARE(testsupport::readFile(cesta), QByteArray("jiná"));
    QCOMPARE(f.messages.seen.last().buttons, ui::Buttons::OkCancel);
    // A task with an error is not exported.
    w.tabStranky->setCurrentIndex(2);
    w.txtText->setPlainText("Typ");
    QVERIFY(!w.cmdExportovat->isEnabled());
  }

  // ---- From the main window --------------------------------------------------------------

  // "Vytvořit novou úlohu": after a save the task list opens with the task
  // selected, unless an exercise runs.
  void fromTheMenu_data() {
    QTest::addColumn<bool>("ulozit");
    QTest::addColumn<modDeklarace::Cviceni>("cviceni");
    QTest::addColumn<bool>("seznam");
    QTest::newRow("saved") << true << Cviceni::Zadne << true;
    QTest::newRow("closed") << false << Cviceni::Zadne << false;
    QTest::newRow("saved during an exercise") << true << Cviceni::Rozvaha << false;
  }
  void fromTheMenu() {
    QFETCH(bool, ulozit);
    QFETCH(modDeklarace::Cviceni, cviceni);
    QFETCH(bool, seznam);
    Program p;
    if (cviceni != Cviceni::Zadne) {
      QVERIFY(p.okno->rizeni().spust(testsupport::spustBeh("ZmenyVRozvazeA.txt", cviceni), {}));
    }
    p.modals.handlers["dlgUloha"] = [ulozit](QDialog& dlg) {
      auto& d = static_cast<dlgUloha&>(dlg);
      const Okno w(d);
      napis(w.txtNazev, QStringLiteral("Z nabídky"));
      if (ulozit) QTest::mouseClick(w.cmdUlozit, Qt::LeftButton);
      QTest::mouseClick(w.cmdZavrit, Qt::LeftButton);
      return d.result();
    };
    QString vybrana;
    p.modals.handlers["frmMenu"] = [&](QDialog& d) {
      auto* uzel = static_cast<frmMenu&>(d).lstSeznam->currentItem();
      vybrana = uzel && uzel->isSelected() ? uzel->text(0) : QString();
      return int(QDialog::Rejected);
    };
    p.okno->miVytvorit->trigger();
    QVERIFY(p.modals.seen.contains("dlgUloha"));
    QCOMPARE(QFile::exists(p.folder.userTask("Z nabídky.txt")), ulozit);
    QCOMPARE(p.modals.seen.contains("frmMenu"), seznam);
    if (seznam) QCOMPARE(vybrana, QStringLiteral("Z nabídky"));
    // "Upravit" follows the catalogue when no exercise runs.
    QCOMPARE(p.okno->miUpravit->isEnabled(), ulozit && cviceni == Cviceni::Zadne);
  }

  // "Upravit": a user task chosen from a list, changed and perhaps renamed.
  void editsAndRenames_data() {
    QTest::addColumn<QString>("novy");
    QTest::addColumn<QStringList>("katalog");
    QTest::addColumn<QString>("soubor");  // where the task is afterwards
    QTest::addColumn<bool>("ulozeno");
    QTest::newRow("same name") << "Stará" << QStringList{"A", "Stará", "B"} << "Stará.txt" << true;
    QTest::newRow("renamed") << "Nová" << QStringList{"A", "Nová", "B"} << "Nová.txt" << true;
    QTest::newRow("letter case only")
        << "STARÁ" << QStringList{"A", "STARÁ", "B"} << "STARÁ.txt" << true;
    QTest::newRow("onto another task")
        << "B" << QStringList{"A", "Stará", "B"} << "Stará.txt" << false;
  }
  void editsAndRenames() {
    QFETCH(QString, novy);
    QFETCH(QStringList, katalog);
    QFETCH(QString, soubor);
    QFETCH(bool, ulozeno);
    Program p;
    const QByteArray stara = testsupport::taskBytes(kPostavena);
    for (const QString& n : {QStringLiteral("A"), QStringLiteral("Stará"), QStringLiteral("B")})
      pridejUlohu(p.folder, n, n == "Stará" ? stara : QByteArray("jiná"));
    p.okno->okamzikMenu(menu::Okamzik::UlohyZmeneny);
    QVERIFY(p.okno->miUpravit->isEnabled());

    QStringList nabidnute;
    p.modals.handlers["dlgVyberUlohy"] = [&](QDialog& dlg) {
      auto& v = static_cast<dlgVyberUlohy&>(dlg);
      for (int i = 0; i < v.lstUlohy->count(); ++i) nabidnute << v.lstUlohy->item(i)->text();
      v.lstUlohy->setCurrentRow(1);
      QTest::mouseClick(v.cmdOK, Qt::LeftButton);
      return v.result();
    };
    UlohaEditoru otevrena;
    int stranka = -1;
    p.modals.handlers["dlgUloha"] = [&](QDialog& dlg) {
      auto& d = static_cast<dlgUloha&>(dlg);
      const Okno w(d);
      otevrena = d.uloha();
      stranka = w.tabStranky->currentIndex();
      pis(w.tblAktiva, 0, sloupec::Poznamka, "v hotovosti");
      w.txtNazev->selectAll();
      napis(w.txtNazev, novy);
      QTest::mouseClick(w.cmdUlozit, Qt::LeftButton);
      // Closing after a refused save asks about the changes: thrown away.
      p.messages.answers = {ui::Answer::No};
      QTest::mouseClick(w.cmdZavrit, Qt::LeftButton);
      return d.result();
    };
    QString vybrana;
    p.modals.handlers["frmMenu"] = [&](QDialog& d) {
      vybrana = static_cast<frmMenu&>(d).lstSeznam->currentItem()->text(0);
      return int(QDialog::Rejected);
    };
    p.okno->miUpravit->trigger();

    QCOMPARE(nabidnute, (QStringList{"A", "Stará", "B"}));
    QCOMPARE(stranka, 0);
    QCOMPARE(otevrena, ulohaZRadku(kPostavena));
    QCOMPARE(testsupport::readFile(p.folder.userTask("Ukoly.cfg")),
             scripting::encode1250(katalog.join("\r\n") + "\r\n"));
    QStringList radky = kPostavena;
    if (ulozeno) radky[3] = "Pokladna (211)#10000#v hotovosti";
    QCOMPARE(testsupport::readFile(p.folder.userTask(soubor)), testsupport::taskBytes(radky));
    QStringList soubory = QDir(p.folder.userFolder()).entryList({"*.txt"}, QDir::Files);
    soubory.removeIf([](const QString& s) { return modDeklarace::jeVestavenySoubor(s); });
    QVERIFY2(soubory.contains(soubor) && soubory.size() == 3, qPrintable(soubory.join(", ")));
    QCOMPARE(testsupport::readFile(p.folder.userTask("B.txt")), QByteArray("jiná"));
    QCOMPARE(p.modals.seen.contains("frmMenu"), ulozeno);
    if (ulozeno) QCOMPARE(vybrana, novy);
    if (!ulozeno) QVERIFY(p.messages.texts().join('\n').contains("„B“ už v seznamu úloh je"));
  }

  // A file that no longer loads: the loader's refusal, then its text to mend.
  void mendsAFileThatDoesNotLoad() {
    Program p;
    QStringList radky = kPostavena;
    radky[3] = "Pokladna (211)#10.000#";
    pridejUlohu(p.folder, "Rozbitá", testsupport::taskBytes(radky));
    p.okno->okamzikMenu(menu::Okamzik::UlohyZmeneny);
    p.modals.handlers["dlgVyberUlohy"] = [](QDialog&) { return int(QDialog::Accepted); };
    p.modals.handlers["dlgUloha"] = [&](QDialog& dlg) {
      auto& d = static_cast<dlgUloha&>(dlg);
      const Okno w(d);
      [&] {
        QCOMPARE(w.tabStranky->currentIndex(), 2);
        QCOMPARE(w.txtText->toPlainText(), radky.join('\n'));
        radky[3] = "Pokladna (211)#10000#";
        QVERIFY(maNalez(d, Zavaznost::Chyba, Oddil::Aktiva, 0));
        QCOMPARE(w.txtText->textCursor().blockNumber(), 3);  // the place of the error
        QTextCursor c = w.txtText->document()->find("10.000");
        c.insertText("10000");
        QVERIFY2(d.nalezy().isEmpty(), qPrintable(texty(d).join('\n')));
        QTest::mouseClick(w.cmdUlozit, Qt::LeftButton);
        QTest::mouseClick(w.cmdZavrit, Qt::LeftButton);
      }();
      return d.result();
    };
    p.okno->miUpravit->trigger();
    QCOMPARE(p.messages.seen.size(), 1);
    QCOMPARE(p.messages.seen[0].text,
             "Soubor neobsahuje správný formát textu\nŘádek 4: počáteční stav „10.000“ není celé "
             "číslo. Napište ho bez teček a mezer, například 20000.");
    QCOMPARE(testsupport::readFile(p.folder.userTask("Rozbitá.txt")),
             testsupport::taskBytes(radky));
  }

  // "Vyzkoušet": a practice run of the task as it stands, from a temporary
  // file; when it ends, or is left, the same editor comes back.
  void triesTheTask_data() {
    QTest::addColumn<bool>("doKonce");
    QTest::addColumn<bool>("tucty");
    QTest::newRow("the run ends") << true << false;
    QTest::newRow("Návrat do menu") << false << false;
    QTest::newRow("T accounts, Návrat do menu") << false << true;
  }
  void triesTheTask() {
    QFETCH(bool, doKonce);
    QFETCH(bool, tucty);
    Program p;
    p.okno->nastavPosledniVolbu({true, QStringLiteral("Jana")});  // the last start was a test
    int otevreni = 0;
    QPointer<dlgUloha> editor;
    p.modals.handlers["dlgUloha"] = [&](QDialog& dlg) {
      auto& d = static_cast<dlgUloha&>(dlg);
      const Okno w(d);
      if (++otevreni == 1) {
        editor = &d;
        [&] {
          napis(w.txtNazev, QStringLiteral("Zkouška"));
          // One question: the run is short.
          w.tblOtazky->setFocus();
          w.tblOtazky->setCurrentCell(1, 0);
          w.tblOtazky->setRangeSelected({1, 0, 2, 5}, true);
          QTest::keyClick(w.tblOtazky, Qt::Key_Delete);
          QCOMPARE(d.uloha().otazky.size(), 1);
          if (tucty) {
            w.cboDruh->setFocus();
            QTest::keyClick(w.cboDruh, Qt::Key_Down);
          }
          QTest::mouseClick(w.cmdVyzkouset, Qt::LeftButton);
        }();
        return d.result();
      }
      // Back after the run: the same dialog, its content and history kept.
      [&] {
        QCOMPARE(&d, editor.data());
        QCOMPARE(w.txtNazev->text(), QStringLiteral("Zkouška"));
        QCOMPARE(d.uloha().otazky.size(), 1);
        QVERIFY(d.zasobnik()->canUndo());
        QVERIFY(w.cmdVyzkouset->isEnabled());
      }();
      p.messages.answers = {ui::Answer::No};  // the changes are thrown away
      QTest::mouseClick(w.cmdZavrit, Qt::LeftButton);
      return d.result();
    };
    p.modals.handlers["frmRubLic"] = [&p](QDialog& d) {
      const beh::Beh& b = p.okno->cviceni()->beh();
      const bool odecist = *castkaOtazky(*b.otazka(), b.stav().KrokOtazky) < 0;
      d.findChild<QPushButton*>(odecist ? "cmdMinus" : "cmdPlus")->click();
      return int(QDialog::Accepted);
    };

    p.messages.answers = {ui::Answer::Cancel};  // no repeat at the end of the run
    p.okno->miVytvorit->trigger();

    // The editor has given way to the run.
    QCOMPARE(otevreni, 1);
    QVERIFY(p.okno->cviceni());
    const beh::Beh beh = p.okno->cviceni()->beh();
    const QString souborBehu = beh.SouborUlohy();
    const QString titulekBehu = p.okno->windowTitle();
    QStringList menuBehu;
    for (QAction* a : {p.okno->miNavrat, p.okno->miRestart, p.okno->miSoubor, p.okno->miVytvorit,
                       p.okno->miUpravit})
      if (a->isEnabled()) menuBehu << a->objectName();
    QCOMPARE(beh.DruhCviceni(), tucty ? Cviceni::Tucty : Cviceni::Rozvaha);
    QWidget* form = p.okno->cviceni()->formular();
    QVERIFY(form && form->isVisible());
    QVERIFY(!beh.Zkouseni());
    // The editor waits, hidden, for the run to end.
    QVERIFY(editor && !editor->isVisible());
    if (doKonce) {
      for (int k = 1; k <= 2; ++k) {
        const QString ucet = beh.uloha().SeznamOtazek[0].Ucty[k];
        for (QTreeWidget* s : form->findChildren<QTreeWidget*>()) {
          const auto nalezene = s->findItems(ucet, Qt::MatchExactly);
          if (nalezene.isEmpty()) continue;
          s->scrollToItem(nalezene[0]);
          const QPoint bod = s->visualItemRect(nalezene[0]).center();
          QTest::mouseClick(s->viewport(), Qt::LeftButton, {}, bod);
          QTest::mouseDClick(s->viewport(), Qt::LeftButton, {}, bod);
        }
      }
    } else {
      p.messages.answers = {ui::Answer::Yes};  // end the run
      p.okno->miNavrat->trigger();
    }
    QCOMPARE(otevreni, 2);
    // The run was on the editor's own text: no file of any name.
    QVERIFY(souborBehu.isEmpty());
    QCOMPARE(titulekBehu, QStringLiteral("Kontira - Zkouška"));
    QCOMPARE(menuBehu, (QStringList{"miNavrat", "miRestart", "miVytvorit"}));
    QVERIFY(p.modals.seen.contains("frmVysledekRozvahy") == doKonce);
    // Nothing saved, nothing listed, and the window as before.
    QVERIFY(p.beze());
    QVERIFY(!p.modals.seen.contains("frmMenu"));
    QVERIFY(!p.okno->cviceni());
    QVERIFY(p.okno->posledniVolba().zkouseni);  // the task list's last choice is kept
    QCOMPARE(p.okno->windowTitle(), QStringLiteral("Kontira"));
    QVERIFY(p.okno->miNavrat->isEnabled() && !p.okno->miRestart->isEnabled() &&
            p.okno->miKonec->isEnabled() && p.okno->miSoubor->isEnabled() &&
            p.okno->miVytvorit->isEnabled() && !p.okno->miUpravit->isEnabled());
  }

  // An imported task is selected in the task list, as a saved one is.
  void importSelectsTheTask() {
    Program p;
    QTemporaryDir zdroj;
    const QString soubor = zdroj.filePath("Dovezená.txt");
    testsupport::writeFile(soubor, testsupport::taskBytes(kPostavena));
    p.sluzby.soubory.kImportu = [&] { return soubor; };
    QString vybrana;
    p.modals.handlers["frmMenu"] = [&](QDialog& d) {
      vybrana = static_cast<frmMenu&>(d).lstSeznam->currentItem()->text(0);
      return int(QDialog::Rejected);
    };
    QVERIFY(!p.okno->miUpravit->isEnabled());
    p.okno->miSoubor->trigger();
    QCOMPARE(vybrana, QStringLiteral("Dovezená"));
    QVERIFY(p.okno->miUpravit->isEnabled());
  }

  // "Upravit" follows the catalogue: deleting the last user task turns it off.
  void deletingTheLastUserTask() {
    Program p;
    pridejUlohu(p.folder, "Jediná", testsupport::taskBytes(kPostavena));
    p.okno->okamzikMenu(menu::Okamzik::UlohyZmeneny);
    QVERIFY(p.okno->miUpravit->isEnabled());
    bool behemSeznamu = true;
    p.modals.handlers["frmMenu"] = [&](QDialog& d) {
      auto& seznam = static_cast<frmMenu&>(d);
      seznam.vyberUzivatelskouUlohu("Jediná");
      p.messages.answers = {ui::Answer::Ok};
      QTest::mouseClick(seznam.cmdVymazat, Qt::LeftButton);
      behemSeznamu = p.okno->miUpravit->isEnabled();
      return int(QDialog::Rejected);
    };
    p.okno->ukazSeznamUloh();
    QVERIFY(!QFile::exists(p.folder.userTask("Jediná.txt")));
    QVERIFY(!behemSeznamu);
    QVERIFY(!p.okno->miUpravit->isEnabled());
  }

  // During a test nothing changes or replaces a task.
  void testModeLocksTheTasks() {
    Program p;
    pridejUlohu(p.folder, "Moje", testsupport::taskBytes(kPostavena));
    p.okno->okamzikMenu(menu::Okamzik::UlohyZmeneny);
    QVERIFY(p.okno->miUpravit->isEnabled());
    p.okno->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p.okno.get()));
    QTest::keyClick(p.okno.get(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(p.modals.seen.count("dlgUloha"), 1);
    p.modals.handlers["dlgPredTestem"] = [](QDialog& d) {
      d.findChild<QLineEdit*>("txtJmeno")->setText(QStringLiteral("Jana"));
      QTest::mouseClick(d.findChild<QPushButton*>("cmdSpustit"), Qt::LeftButton);
      return int(QDialog::Accepted);
    };
    p.modals.handlers["frmMenu"] = [](QDialog& d) {
      static_cast<frmMenu&>(d).vyberUzel("x11");
      QTest::mouseClick(d.findChild<QPushButton*>("cmdZkouset"), Qt::LeftButton);
      return int(QDialog::Rejected);
    };
    p.okno->ukazSeznamUloh();
    QVERIFY(p.okno->cviceni());
    QCOMPARE(p.okno->cviceni()->beh().DruhCviceni(), Cviceni::Rozvaha);
    QVERIFY(p.okno->cviceni()->beh().Zkouseni());
    for (const QObject* o : std::initializer_list<const QObject*>{
             p.okno->miImport, p.okno->miVytvorit, p.okno->miSoubor, p.okno->miUpravit})
      QVERIFY2(!o->property("enabled").toBool(), qPrintable(o->objectName()));
    QVERIFY(!p.okno->miImport->menuAction()->isEnabled());
    // Not by their keys either.
    QTest::keyClick(p.okno.get(), Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(p.okno.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(p.modals.seen.count("dlgUloha"), 1);
    QVERIFY(!p.modals.seen.contains("QFileDialog"));
  }

  // Pictures of the three pages with a finding showing, for a human to look
  // at: KONTIRA_SCREENSHOTS names the folder.
  void screenshots() {
    const QString slozka = qEnvironmentVariable("KONTIRA_SCREENSHOTS");
    if (slozka.isEmpty()) QSKIP("KONTIRA_SCREENSHOTS is not set");
    QDir().mkpath(slozka);
    Fixture f;
    dlgUloha d(f.sluzby.sluzby);
    const Okno w(d);
    d.resize(1024, 768);
    ukaz(d);
    napis(w.txtNazev, QStringLiteral("Nákup a prodej zboží"));
    w.tabStranky->setCurrentIndex(1);
    pis(w.tblOtazky, 1, sloupec::Zmena2, "-12000");
    QVERIFY(maNalez(d, Zavaznost::Chyba, Oddil::Otazky, 1));
    const char* jmena[] = {"1-rozvaha", "2-otazky", "3-text"};
    for (int i = 0; i < 3; ++i) {
      w.tabStranky->setCurrentIndex(i);
      if (i == 1) w.tblOtazky->setCurrentCell(1, sloupec::Zmena2);
      QCoreApplication::processEvents();
      QVERIFY(d.grab().save(slozka + "/editor-" + jmena[i] + ".png"));
    }
  }
};

QTEST_MAIN(TestEditor)
#include "test_editor.moc"
