// The main window: its menu, the enabled states through an exercise's life,
// the fitting on resize, and the commands Restart, Návrat do menu and Konec.

#include "TestSluzby.h"
#include "TestSupport.h"
#include "dlgPredTestem.h"
#include "frmMenu.h"
#include "frmTucty.h"
#include "frmZaklad.h"
#include "frmZmenyVRozvaze.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QtTest>

using namespace modDeklarace;

namespace {

// The four items whose state follows the exercise: upper case on, lower off
// ("NRKS": miNavrat, miRestart, miKonec, miSoubor).
QString states(const frmZaklad& w) {
  const auto letter = [](const QAction* a, char c) {
    return QChar(a->isEnabled() ? QChar(c).toUpper() : QChar(c).toLower());
  };
  return QString() + letter(w.miNavrat, 'n') + letter(w.miRestart, 'r') + letter(w.miKonec, 'k') +
         letter(w.miSoubor, 's');
}
void setStates(frmZaklad& w, const QString& s) {
  w.miNavrat->setEnabled(s[0].isUpper());
  w.miRestart->setEnabled(s[1].isUpper());
  w.miKonec->setEnabled(s[2].isUpper());
  w.miSoubor->setEnabled(s[3].isUpper());
}

void deferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

class TestMainWindow : public QObject {
  Q_OBJECT

  // One program: folder, answers to boxes and dialogs, the main window.
  struct Program {
    testsupport::ProgramFolder folder;
    testsupport::Messages messages;
    testsupport::Modals modals;
    testsupport::SluzbyTestu sluzby{folder};
    const QList<int>& exits = sluzby.konce;
    frmZaklad* window = nullptr;
    Program() { window = new frmZaklad(sluzby.sluzby); }
    ~Program() {
      deferredDeletes();
      delete window;
      deferredDeletes();
    }
    int count(const QString& dialog) const { return int(modals.seen.count(dialog)); }

    // The task list answered by pressing a button for the node with key.
    void answerTaskList(const QString& key, const char* button) {
      modals.handlers["frmMenu"] = [key, button](QDialog& d) {
        auto& list = static_cast<frmMenu&>(d);
        if (!key.isEmpty()) list.vyberUzel(key);
        QTest::mouseClick(d.findChild<QPushButton*>(button), Qt::LeftButton);
        return int(QDialog::Rejected);
      };
    }
    // An exercise started from the task list: practice with OK, a test with
    // "Zkoušet" and "Spustit test".
    void start(const QString& key, bool test) {
      modals.handlers["dlgPredTestem"] = [](QDialog& d) {
        static_cast<dlgPredTestem&>(d).txtJmeno->setText(QStringLiteral("Jana"));
        QTest::mouseClick(static_cast<dlgPredTestem&>(d).cmdSpustit, Qt::LeftButton);
        return int(QDialog::Accepted);
      };
      answerTaskList(key, test ? "cmdZkouset" : "cmdOK");
      window->ukazSeznamUloh();
      modals.handlers.remove("frmMenu");
    }
    QWidget* form() const { return window->cviceni() ? window->cviceni()->formular() : nullptr; }
  };

 private slots:
  // The user's settings in a folder of this test alone, empty before each
  // test: a zoom one test chooses never reaches another.
  void initTestCase() {
    QVERIFY(settingsHome_.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsHome_.path()));
  }
  void init() { QSettings(QStringLiteral("Kontira"), QStringLiteral("Kontira")).clear(); }

  void menuItems_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("miNavrat") << "miNavrat"
                              << "&Návrat do menu" << QKeySequence("Ctrl+M") << false;
    QTest::newRow("miRestart") << "miRestart"
                               << "&Restart" << QKeySequence("F2") << false;
    QTest::newRow("miImport") << "miImport"
                              << "&Import dat" << QKeySequence() << true;
    QTest::newRow("miVytvorit") << "miVytvorit"
                                << "&Vytvořit novou úlohu" << QKeySequence("Ctrl+N") << true;
    QTest::newRow("miSoubor") << "miSoubor"
                              << "&Ze souboru ..." << QKeySequence("Ctrl+S") << true;
    QTest::newRow("miUpravit") << "miUpravit"
                               << "&Upravit" << QKeySequence() << false;
    QTest::newRow("miKonec") << "miKonec"
                             << "&Konec" << QKeySequence() << true;
    QTest::newRow("mnuSoubor") << "mnuSoubor"
                               << "&Soubor" << QKeySequence() << true;
    QTest::newRow("mnuZobrazeni") << "mnuZobrazeni"
                                  << "&Zobrazení" << QKeySequence() << true;
    // At 100 %: only up.
    QTest::newRow("miZvetsit") << "miZvetsit"
                               << "Z&většit" << QKeySequence("Ctrl++") << true;
    QTest::newRow("miZmensit") << "miZmensit"
                               << "Z&menšit" << QKeySequence("Ctrl+-") << false;
    QTest::newRow("miPuvodniVelikost") << "miPuvodniVelikost"
                                       << "&Původní velikost" << QKeySequence("Ctrl+0") << false;
    QTest::newRow("miCelaObrazovka") << "miCelaObrazovka"
                                     << "&Celá obrazovka" << QKeySequence("F11") << true;
    // Every menu has an access key.
    QTest::newRow("mnuNapoveda") << "mnuNapoveda"
                                 << "&Nápověda" << QKeySequence() << true;
    QTest::newRow("miNapoveda") << "miNapoveda"
                                << "&Nápověda" << QKeySequence("F1") << true;
    QTest::newRow("miProgram") << "miProgram"
                               << "&O programu" << QKeySequence() << true;
  }
  void menuItems() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    QFETCH(bool, enabled);
    Program p;
    QAction* item = nullptr;
    for (QAction* a : p.window->findChildren<QAction*>(name))
      if (!a->isSeparator()) item = a;
    QVERIFY(item);
    QCOMPARE(item->text(), caption);
    QCOMPARE(item->shortcut(), shortcut);
    QCOMPARE(item->isEnabled(), enabled);
  }

  void menuOrder() {
    Program p;
    frmZaklad& w = *p.window;
    const auto names = [](const QList<QAction*>& actions) {
      QStringList n;
      for (const QAction* a : actions) n << a->objectName();
      return n;
    };
    QCOMPARE(names(w.menuBar()->actions()),
             (QStringList{"mnuSoubor", "mnuZobrazeni", "mnuNapoveda"}));
    QCOMPARE(names(w.mnuSoubor->actions()),
             (QStringList{"miNavrat", "miRestart", "miPomlcka1", "miImport", "miUpravit", "miTrida",
                          "mipomlcka6", "miKonec"}));
    QVERIFY(w.miPomlcka1->isSeparator() && w.mipomlcka6->isSeparator());
    QCOMPARE(names(w.miImport->actions()), (QStringList{"miVytvorit", "miSoubor"}));
    QCOMPARE(names(w.mnuZobrazeni->actions()),
             (QStringList{"miZvetsit", "miZmensit", "miPuvodniVelikost", "miPomlckaVysledky",
                          "miMojeVysledky", "miVysledkyTridy", "miCelaObrazovka"}));
    QCOMPARE(names(w.mnuNapoveda->actions()), (QStringList{"miNapoveda", "miProgram"}));
  }

  // F11 puts the window on the whole screen for a projector and back; F1
  // opens the help page, at the zoom of the exercises.
  void fullScreenAndHelp() {
    Program p;
    p.window->showMaximized();
    QVERIFY(QTest::qWaitForWindowActive(p.window));
    QTest::keyClick(p.window, Qt::Key_F11);
    QTRY_VERIFY(p.window->isFullScreen());
    QVERIFY(p.window->miCelaObrazovka->isChecked());
    QTest::keyClick(p.window, Qt::Key_F11);
    QTRY_VERIFY(!p.window->isFullScreen());
    QVERIFY(p.window->isMaximized());
    QVERIFY(!p.window->miCelaObrazovka->isChecked());

    QString text;
    QString title;
    p.modals.handlers["dlgNapoveda"] = [&](QDialog& d) {
      title = d.windowTitle();
      text = d.findChild<QTextBrowser*>(QStringLiteral("txtNapoveda"))->toPlainText();
      return int(QDialog::Accepted);
    };
    QTest::keyClick(p.window, Qt::Key_F1);
    QCOMPARE(p.count("dlgNapoveda"), 1);
    QCOMPARE(title, QStringLiteral("Nápověda"));
    // What each exercise asks, the keys and the task format.
    for (const char* cast : {"Změny v rozvaze", "T účty", "Účetní zápisy", "Klávesy", "F11",
                             "Ctrl+M", "Otázky", "Typ", "#"})
      QVERIFY2(text.contains(QString::fromUtf8(cast)), cast);
  }

  void loads() {
    Program p;
    frmZaklad other(p.sluzby.sluzby);
    QVERIFY(!other.cviceni());
    QCOMPARE(other.windowTitle(), QStringLiteral("Kontira"));
    QVERIFY(!other.windowIcon().isNull());
    QVERIFY(qobject_cast<QMdiArea*>(other.centralWidget()));
  }

  void opensMaximized() {
    Program p;
    p.window->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(p.window));
    QVERIFY(p.window->isMaximized());
  }

  // The enabled states of miNavrat, miRestart, miKonec and miSoubor at every
  // moment of an exercise's life.
  void enabledStates_data() {
    QTest::addColumn<QString>("moment");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("task list opens") << "list opens"
                                     << "nrks"
                                     << "nrkS";
    QTest::newRow("task list opens, others unchanged") << "list opens"
                                                       << "NRKS"
                                                       << "NRKS";
    QTest::newRow("entry started") << "group started"
                                   << "NRKS"
                                   << "NrKs";
    QTest::newRow("entry started, others unchanged") << "group started"
                                                     << "nrks"
                                                     << "nrks";
    QTest::newRow("T-account form loads") << "board loads"
                                          << "NRKS"
                                          << "nrkS";
    QTest::newRow("T-account form loads, miSoubor unchanged") << "board loads"
                                                              << "NRKs"
                                                              << "nrks";
    QTest::newRow("list closes, no exercise") << "list cancelled"
                                              << "nRkS"
                                              << "NrKS";
    QTest::newRow("list closes, practice") << "practice"
                                           << "nrkS"
                                           << "NRKs";
    QTest::newRow("list closes, test") << "test"
                                       << "NRKS"
                                       << "nrks";
    QTest::newRow("list closes, practice on the board") << "board practice"
                                                        << "nrkS"
                                                        << "NRKs";
    QTest::newRow("exercise form closes") << "form closes"
                                          << "NRks"
                                          << "NrKs";
    QTest::newRow("Návrat do menu") << "return"
                                    << "NRKs"
                                    << "nRKS";
  }
  void enabledStates() {
    QFETCH(QString, moment);
    QFETCH(QString, before);
    QFETCH(QString, after);
    Program p;
    frmZaklad& w = *p.window;
    QString seen;
    const auto observeList = [&](const std::function<void(frmMenu&)>& step) {
      p.modals.handlers["frmMenu"] = [&, step](QDialog& d) {
        step(static_cast<frmMenu&>(d));
        seen = states(w);
        return int(QDialog::Rejected);
      };
    };
    setStates(w, before);
    if (moment == "list opens") {
      observeList([](frmMenu&) {});
      w.ukazSeznamUloh();
    } else if (moment == "group started") {
      // The start routine runs on a double-click; a group stops it after the menu.
      p.modals.handlers["frmMenu"] = [&](QDialog& d) {
        auto& list = static_cast<frmMenu&>(d);
        setStates(w, before);
        list.vyberUzel("x1");
        QTreeWidgetItem* group = list.lstSeznam->currentItem();
        const QPoint centre = list.lstSeznam->visualItemRect(group).center();
        QTest::mouseClick(list.lstSeznam->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(list.lstSeznam->viewport(), Qt::LeftButton, {}, centre);
        seen = states(w);
        return int(QDialog::Rejected);
      };
      w.ukazSeznamUloh();
    } else if (moment == "board loads") {
      QVERIFY(w.rizeni().spust(
          testsupport::spustBeh(QStringLiteral("ZmenyVRozvazeB.txt"), Cviceni::Tucty), {}));
      seen = states(w);
      w.rizeni().ukonci();
    } else if (moment == "list cancelled") {
      p.answerTaskList({}, "cmdStorno");
      w.ukazSeznamUloh();
      seen = states(w);
    } else if (moment == "practice" || moment == "test" || moment == "board practice") {
      p.start(moment == "board practice" ? "x22"
              : moment == "test"         ? "x22"
                                         : "x11",
              moment == "test");
      QVERIFY(p.form());
      seen = states(w);
    } else if (moment == "form closes") {
      p.start("x11", false);
      setStates(w, before);
      QVERIFY(p.form());
      w.rizeni().ukonci();
      seen = states(w);
    } else if (moment == "return") {
      observeList([](frmMenu&) {});
      w.NavratDoMenu();  // no exercise: no question
      QVERIFY(p.messages.seen.isEmpty());
    }
    QCOMPARE(seen, after);
  }

  // Sizes in twips; the window is given an inner size, the minimum holds for
  // the outer one (frame included).
  void fitsTheMinimumSize_data() {
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("minimum");  // which dimensions end at the minimum
    QTest::newRow("restored small: grows") << QSize(6405, 4530) << QSize(1, 1);
    QTest::newRow("too narrow") << QSize(8000, 8000) << QSize(1, 0);
    QTest::newRow("too low") << QSize(10000, 5000) << QSize(0, 1);
    QTest::newRow("large enough") << QSize(10000, 8000) << QSize(0, 0);
  }
  void fitsTheMinimumSize() {
    QFETCH(QSize, requested);
    QFETCH(QSize, minimum);
    Program p;
    p.window->showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(p.window));
    const QSize frame = p.window->frameGeometry().size() - p.window->size();
    const QSize inner(ui::px(requested.width()), ui::px(requested.height()));
    const QSize expected(
        minimum.width() ? ui::px(frmZaklad::MinSirka) : inner.width() + frame.width(),
        minimum.height() ? ui::px(frmZaklad::MinVyska) : inner.height() + frame.height());
    p.window->resize(inner);
    QTRY_COMPARE(p.window->frameGeometry().size(), expected);
  }

  void exerciseFormFollowsTheClientArea_data() {
    QTest::addColumn<QString>("key");
    QTest::newRow("balance sheet") << "x11";
    QTest::newRow("T accounts") << "x22";
  }
  void exerciseFormFollowsTheClientArea() {
    QFETCH(QString, key);
    Program p;
    p.window->showNormal();
    p.window->resize(ui::px(12000), ui::px(9000));
    QVERIFY(QTest::qWaitForWindowExposed(p.window));
    p.start(key, false);
    QWidget* form = p.form();
    QVERIFY(form);
    QWidget* client = p.window->mdiArea()->viewport();
    QTRY_COMPARE(form->size(), client->size());
    QCOMPARE(form->mapTo(client, QPoint(0, 0)), QPoint(0, 0));
    p.window->resize(ui::px(14000), ui::px(10000));
    QTRY_COMPARE(form->size(), client->size());
    QCOMPARE(p.window->klientTwips(),
             QSize(ui::twips(client->width()), ui::twips(client->height())));
  }

  void restart_data() {
    QTest::addColumn<QString>("key");  // empty: no exercise
    QTest::addColumn<bool>("yes");
    QTest::newRow("no exercise") << "" << true;
    QTest::newRow("balance sheet, No") << "x11" << false;
    QTest::newRow("balance sheet, Yes") << "x11" << true;
    QTest::newRow("T accounts, No") << "x22" << false;
    QTest::newRow("T accounts, Yes") << "x22" << true;
  }
  void restart() {
    QFETCH(QString, key);
    QFETCH(bool, yes);
    Program p;
    if (!key.isEmpty()) p.start(key, false);
    const QUuid run = p.window->cviceni() ? p.window->cviceni()->beh().id() : QUuid();
    p.messages.answers = {yes ? ui::Answer::Yes : ui::Answer::No};
    p.window->Restart();

    QCOMPARE(p.messages.seen.size(), 1);
    QCOMPARE(p.messages.seen[0].text, QStringLiteral("Chcete test restartovat?"));
    QCOMPARE(p.messages.seen[0].icon, ui::Icon::Critical);
    QCOMPARE(p.messages.seen[0].buttons, ui::Buttons::YesNo);
    const bool restarted = yes && !key.isEmpty();
    if (!key.isEmpty()) {
      QVERIFY(p.form());  // the exercise goes on: a new run of the same task, or the same run
      const beh::Beh& b = p.window->cviceni()->beh();
      QCOMPARE(b.id() != run, restarted);
      QCOMPARE(b.CisloOtazky(), 1);
      QVERIFY(!b.Zkouseni());
      QVERIFY(b.zaznam().odpovedi.isEmpty());
    }
  }

  void returnToTheTaskList_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("listOpens");
    QTest::newRow("no exercise, after Storno") << "" << false << false << true;
    QTest::newRow("balance sheet, No") << "x11" << false << true << false;
    QTest::newRow("balance sheet, Yes") << "x11" << true << true << true;
    QTest::newRow("T accounts, Yes") << "x22" << true << true << true;
  }
  void returnToTheTaskList() {
    QFETCH(QString, key);
    QFETCH(bool, yes);
    QFETCH(bool, asked);
    QFETCH(bool, listOpens);
    Program p;
    if (key.isEmpty()) {
      p.answerTaskList({}, "cmdStorno");
      p.window->ukazSeznamUloh();
    } else {
      p.start(key, false);
    }
    const int listsBefore = p.count("frmMenu");
    p.messages.answers = {yes ? ui::Answer::Yes : ui::Answer::No};
    bool navratOff = false;
    p.modals.handlers["frmMenu"] = [&](QDialog&) {
      navratOff = !p.window->miNavrat->isEnabled();
      return int(QDialog::Rejected);
    };
    p.window->NavratDoMenu();
    deferredDeletes();

    QCOMPARE(p.messages.seen.size(), asked ? 1 : 0);
    if (asked) {
      QCOMPARE(p.messages.seen[0].text, QStringLiteral("Chcete ukončit právě probíhající test?"));
      QCOMPARE(p.messages.seen[0].icon, ui::Icon::Critical);
      QCOMPARE(p.messages.seen[0].buttons, ui::Buttons::YesNo);
    }
    QCOMPARE(p.count("frmMenu") - listsBefore, listOpens ? 1 : 0);
    if (listOpens) {
      QVERIFY(navratOff);
      QCOMPARE(p.window->windowTitle(), QStringLiteral("Kontira"));
      QVERIFY(!p.window->cviceni());
    } else {
      QVERIFY(p.form());
      QVERIFY(p.window->windowTitle().startsWith(QStringLiteral("Kontira - ")));
    }
  }

  void exit_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("ends");
    QTest::newRow("no exercise") << "" << int(ui::Answer::Ok) << false << true;
    QTest::newRow("practice, Cancel") << "x11" << int(ui::Answer::Cancel) << true << false;
    QTest::newRow("practice, OK") << "x11" << int(ui::Answer::Ok) << true << true;
  }
  void exit() {
    QFETCH(QString, key);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, ends);
    Program p;
    if (!key.isEmpty()) p.start(key, false);
    p.messages.answers = {ui::Answer(answer)};
    p.window->Konec();

    QCOMPARE(p.messages.seen.size(), asked ? 1 : 0);
    if (asked) {
      QCOMPARE(p.messages.seen[0].text, QStringLiteral("Chcete ukončit právě probíhající test?"));
      QCOMPARE(p.messages.seen[0].buttons, ui::Buttons::OkCancel);
      QCOMPARE(p.messages.seen[0].icon, ui::Icon::Critical);
    }
    QCOMPARE(p.count("frmAplikace"), ends ? 1 : 0);
    QCOMPARE(p.exits, ends ? QList<int>{0} : QList<int>{});
    QCOMPARE(p.window->konciProgram(), ends);
    if (!ends) QVERIFY(p.form());
    // After "Konec" the window is only discarded: no second about box.
    p.window->close();
    QCOMPARE(p.count("frmAplikace"), 1);
    QCOMPARE(p.exits, QList<int>{0});
  }

  void closingTheWindow_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("test");
    QTest::newRow("no exercise") << "" << false;
    QTest::newRow("during a test") << "x22" << true;
    QTest::newRow("during practice") << "x11" << false;
  }
  void closingTheWindow() {
    QFETCH(QString, key);
    QFETCH(bool, test);
    Program p;
    p.window->show();
    if (!key.isEmpty()) p.start(key, test);
    int formsAtAbout = -1;
    p.modals.handlers["frmAplikace"] = [&](QDialog&) {
      // The exercise form has gone through its own close handling first.
      formsAtAbout = int(p.window->cviceni() != nullptr);
      return int(QDialog::Accepted);
    };
    QVERIFY(p.window->close());
    QVERIFY(p.messages.seen.isEmpty());
    QCOMPARE(p.count("frmAplikace"), 1);
    QCOMPARE(formsAtAbout, 0);
    QCOMPARE(p.exits, QList<int>{0});
  }

  // The zoom from its keys and its menu: the running exercise follows, each
  // item is enabled only where it can change something, and the choice is
  // in the user's settings for the next start.
  void zoom_data() {
    QTest::addColumn<QString>("key");
    QTest::newRow("balance sheet") << "x11";
    QTest::newRow("T accounts") << "x22";
  }
  void zoom() {
    QFETCH(QString, key);
    {
      Program p;
      frmZaklad& w = *p.window;
      w.showNormal();
      w.resize(1920, 1080);  // room for every zoom
      QVERIFY(QTest::qWaitForWindowActive(&w));
      p.start(key, false);
      const auto pismo = [&] {
        return p.form()->findChild<QLabel*>("lblUkol")->font().pointSizeF();
      };
      const auto stav = [&] {
        return QString::number(w.zvetseni()) + (w.miZvetsit->isEnabled() ? " +" : " .") +
               (w.miZmensit->isEnabled() ? "-" : ".") +
               (w.miPuvodniVelikost->isEnabled() ? "0" : ".");
      };
      QCOMPARE(pismo(), 8.25);
      QCOMPARE(stav(), QStringLiteral("100 +.."));
      QTest::keySequence(&w, QKeySequence(QStringLiteral("Ctrl++")));
      QCOMPARE(stav(), QStringLiteral("125 +-0"));
      QCOMPARE(pismo(), 8.25 * 1.25);
      // Without a keypad "+" is Shift+=: Ctrl+= does the same.
      QTest::keySequence(&w, QKeySequence(Qt::CTRL | Qt::Key_Equal));
      QCOMPARE(stav(), QStringLiteral("150 +-0"));
      QTest::keySequence(&w, QKeySequence(QStringLiteral("Ctrl+-")));
      QCOMPARE(stav(), QStringLiteral("125 +-0"));
      for (int i = 0; i < 4; ++i) w.miZvetsit->trigger();
      QCOMPARE(stav(), QStringLiteral("250 +-0"));
      w.miZvetsit->trigger();
      QCOMPARE(stav(), QStringLiteral("300 .-0"));
      QCOMPARE(pismo(), 8.25 * 3);
      // A window too small for it: the exercise takes the largest zoom it
      // holds (the panel 8025 × 1.75 wide in 1024 pixels), the choice stays.
      w.resize(1024, 768);
      QTRY_COMPARE(pismo(), 8.25 * 1.75);
      QCOMPARE(stav(), QStringLiteral("300 .-0"));
      w.resize(1920, 1080);
      QTRY_COMPARE(pismo(), 8.25 * 3);
      QTest::keySequence(&w, QKeySequence(QStringLiteral("Ctrl++")));  // the end: nothing
      QCOMPARE(stav(), QStringLiteral("300 .-0"));
      QTest::keySequence(&w, QKeySequence(QStringLiteral("Ctrl+0")));
      QCOMPARE(stav(), QStringLiteral("100 +.."));
      QCOMPARE(pismo(), 8.25);
      w.miZmensit->trigger();  // disabled: nothing
      QCOMPARE(stav(), QStringLiteral("100 +.."));
      // The keyboard is back on the exercise after each change.
      QVERIFY(p.form()->isAncestorOf(QApplication::focusWidget()));
      w.miZvetsit->trigger();
      w.miZvetsit->trigger();
      QCOMPARE(stav(), QStringLiteral("150 +-0"));
      // Nothing of it beside the program.
      QVERIFY(!p.folder.programFiles().keys().join(' ').contains(QStringLiteral(".conf")));
    }
    QVERIFY(QFile::exists(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) +
                          QStringLiteral("/Kontira/Kontira.conf")));
    // The next start: the window and a new exercise at 150 %.
    Program p;
    QCOMPARE(p.window->zvetseni(), 150);
    QVERIFY(p.window->miPuvodniVelikost->isEnabled());
    p.window->showNormal();
    p.window->resize(1920, 1080);
    p.start(key, false);
    QCOMPARE(p.form()->findChild<QLabel*>("lblUkol")->font().pointSizeF(), 8.25 * 1.5);
  }

  // A stored zoom that is no step (edited by hand, an older version) is
  // read as the nearest step.
  void storedZoom_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("zoom");
    QTest::newRow("a step") << QVariant(200) << 200;
    QTest::newRow("between steps") << QVariant(160) << 150;
    QTest::newRow("above the range") << QVariant(1000) << 300;
    QTest::newRow("below the range") << QVariant(-5) << 100;
    QTest::newRow("not a number") << QVariant(QStringLiteral("velký")) << 100;
  }
  void storedZoom() {
    QFETCH(QVariant, stored);
    QFETCH(int, zoom);
    QSettings(QStringLiteral("Kontira"), QStringLiteral("Kontira"))
        .setValue(QStringLiteral("Zobrazeni/Zvetseni"), stored);
    Program p;
    QCOMPARE(p.window->zvetseni(), zoom);
  }

  void shortcuts_data() {
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("opens");  // a dialog class or a message text
    QTest::newRow("F2: Restart") << QKeySequence("F2") << "Chcete test restartovat?";
    QTest::newRow("Ctrl+M: Návrat do menu") << QKeySequence("Ctrl+M") << "frmMenu";
    QTest::newRow("Ctrl+N: new task") << QKeySequence("Ctrl+N") << "dlgUloha";
  }
  void shortcuts() {
    QFETCH(QKeySequence, keys);
    QFETCH(QString, opens);
    Program p;
    p.window->show();
    QVERIFY(QTest::qWaitForWindowActive(p.window));
    p.window->miRestart->setEnabled(true);
    p.window->miNavrat->setEnabled(true);
    QTest::keySequence(p.window, keys);
    QVERIFY2(p.modals.seen.contains(opens) || p.messages.texts().contains(opens),
             qPrintable(p.modals.seen.join(',') + '|' + p.messages.texts().join(',')));
  }

 private:
  QTemporaryDir settingsHome_;
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
