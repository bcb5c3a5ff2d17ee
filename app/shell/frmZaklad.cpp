#include "frmZaklad.h"

#include "Barvy.h"
#include "Dialogy.h"
#include "ImportUlohy.h"
#include "KlientTridy.h"
#include "TextUlohy.h"
#include "Uloziste.h"
#include "UzivatelskaNastaveni.h"
#include "Zvetseni.h"
#include "dlgNapoveda.h"
#include "dlgUloha.h"
#include "dlgVyberUlohy.h"
#include "frmAplikace.h"
#include "frmMenu.h"
#include "host.h"
#include "modDeklarace.h"
#include "scripting.h"
#include "ui.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QStyle>

using namespace modDeklarace;

namespace {

const QString kTitle = QStringLiteral("Kontira");
const QString kEndTestQuestion = QStringLiteral("Chcete ukončit právě probíhající test?");

QSettings nastaveni() { return uzivatelskaNastaveni(); }
const QString kKlicZvetseni = QStringLiteral("Zobrazeni/Zvetseni");

}  // namespace

frmZaklad::frmZaklad(const Sluzby& sluzby, QWidget* parent)
    : QMainWindow(parent), sluzby_(sluzby), rizeni_(*this, sluzby_, this), trida_(sluzby.trida) {
  setObjectName(QStringLiteral("frmZaklad"));
  setWindowTitle(kTitle);
  setWindowIcon(QIcon(QStringLiteral(":/app/kontira.svg")));

  mdi_ = new QMdiArea(this);
  mdi_->setObjectName(QStringLiteral("mdiArea"));
  mdi_->setAccessibleName(QStringLiteral("Pracovní plocha"));
  mdi_->setBackground(automation::toQColor(barvy::AppWorkspace));
  mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  mdi_->viewport()->installEventFilter(this);
  setCentralWidget(mdi_);

  createMenu();
  pripravTridu();
  ukazZvetseni(nastaveni().value(kKlicZvetseni, zvetseni::Puvodni).toInt());

  // Normal size for when the window is restored: centred, most of the screen.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    QSize size = area.size() * 0.8;
    size = size.expandedTo(QSize(ui::px(MinSirka), ui::px(MinVyska)));
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, area));
  }

  okamzikMenu(menu::Okamzik::UlohyZmeneny);
}

frmZaklad::~frmZaklad() = default;

void frmZaklad::createMenu() {
  auto action = [this](QMenu* menu, const QString& name, const QString& caption,
                       const QKeySequence& shortcut, bool enabled, void (frmZaklad::*slot)()) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    if (!shortcut.isEmpty()) a->setShortcut(shortcut);
    a->setEnabled(enabled);
    if (slot)
      connect(a, &QAction::triggered, this, [this, slot] {
        dialogy::chranene([this, slot] { (this->*slot)(); });
        vratFokusCviceni();
      });
    return a;
  };
  auto separator = [](QMenu* menu, const QString& name) {
    QAction* a = menu->addSeparator();
    a->setObjectName(name);
    return a;
  };

  mnuSoubor = menuBar()->addMenu(QStringLiteral("&Soubor"));
  mnuSoubor->setObjectName(QStringLiteral("mnuSoubor"));
  mnuSoubor->menuAction()->setObjectName(QStringLiteral("mnuSoubor"));
  miNavrat = action(mnuSoubor, QStringLiteral("miNavrat"), QStringLiteral("&Návrat do menu"),
                    QKeySequence(Qt::CTRL | Qt::Key_M), false, &frmZaklad::NavratDoMenu);
  miRestart = action(mnuSoubor, QStringLiteral("miRestart"), QStringLiteral("&Restart"),
                     QKeySequence(Qt::Key_F2), false, &frmZaklad::Restart);
  miPomlcka1 = separator(mnuSoubor, QStringLiteral("miPomlcka1"));
  miImport = mnuSoubor->addMenu(QStringLiteral("&Import dat"));
  miImport->setObjectName(QStringLiteral("miImport"));
  miImport->menuAction()->setObjectName(QStringLiteral("miImport"));
  miVytvorit =
      action(miImport, QStringLiteral("miVytvorit"), QStringLiteral("&Vytvořit novou úlohu"),
             QKeySequence(Qt::CTRL | Qt::Key_N), true, &frmZaklad::VytvoritUlohu);
  miSoubor = action(miImport, QStringLiteral("miSoubor"), QStringLiteral("&Ze souboru ..."),
                    QKeySequence(Qt::CTRL | Qt::Key_S), true, &frmZaklad::ImportZeSouboru);
  miUpravit = action(mnuSoubor, QStringLiteral("miUpravit"), QStringLiteral("&Upravit"), {}, false,
                     &frmZaklad::UpravitUlohu);
  miTrida = action(mnuSoubor, QStringLiteral("miTrida"), QStringLiteral("&Třída…"), {}, true,
                   &frmZaklad::NastavTridu);
  mipomlcka6 = separator(mnuSoubor, QStringLiteral("mipomlcka6"));
  miKonec = action(mnuSoubor, QStringLiteral("miKonec"), QStringLiteral("&Konec"), {}, true,
                   &frmZaklad::Konec);

  mnuZobrazeni = menuBar()->addMenu(QStringLiteral("&Zobrazení"));
  mnuZobrazeni->setObjectName(QStringLiteral("mnuZobrazeni"));
  mnuZobrazeni->menuAction()->setObjectName(QStringLiteral("mnuZobrazeni"));
  miZvetsit = action(mnuZobrazeni, QStringLiteral("miZvetsit"), QStringLiteral("Z&většit"),
                     QKeySequence(Qt::CTRL | Qt::Key_Plus), true, &frmZaklad::Zvetsit);
  // Ctrl+= too: "+" lies on the same key as "=" without a keypad.
  miZvetsit->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  miZmensit = action(mnuZobrazeni, QStringLiteral("miZmensit"), QStringLiteral("Z&menšit"),
                     QKeySequence(Qt::CTRL | Qt::Key_Minus), true, &frmZaklad::Zmensit);
  miPuvodniVelikost =
      action(mnuZobrazeni, QStringLiteral("miPuvodniVelikost"), QStringLiteral("&Původní velikost"),
             QKeySequence(Qt::CTRL | Qt::Key_0), true, &frmZaklad::PuvodniVelikost);
  miPomlckaVysledky = separator(mnuZobrazeni, QStringLiteral("miPomlckaVysledky"));
  miMojeVysledky = action(mnuZobrazeni, QStringLiteral("miMojeVysledky"),
                          QStringLiteral("M&oje výsledky"), {}, true, &frmZaklad::MojeVysledky);
  miVysledkyTridy = action(mnuZobrazeni, QStringLiteral("miVysledkyTridy"),
                           QStringLiteral("Výsledky &třídy"), {}, false, &frmZaklad::VysledkyTridy);
  // For a projector: the whole screen, the menu still there.
  miCelaObrazovka =
      action(mnuZobrazeni, QStringLiteral("miCelaObrazovka"), QStringLiteral("&Celá obrazovka"),
             QKeySequence(Qt::Key_F11), true, &frmZaklad::CelaObrazovka);
  miCelaObrazovka->setCheckable(true);

  mnuNapoveda = menuBar()->addMenu(QStringLiteral("&Nápověda"));
  mnuNapoveda->setObjectName(QStringLiteral("mnuNapoveda"));
  mnuNapoveda->menuAction()->setObjectName(QStringLiteral("mnuNapoveda"));
  miNapoveda = action(mnuNapoveda, QStringLiteral("miNapoveda"), QStringLiteral("&Nápověda"),
                      QKeySequence(Qt::Key_F1), true, &frmZaklad::Napoveda);
  miProgram = action(mnuNapoveda, QStringLiteral("miProgram"), QStringLiteral("&O programu"), {},
                     true, &frmZaklad::OProgramu);
}

// ---- Zoom ---------------------------------------------------------------------------

void frmZaklad::nastavZvetseni(int procent) {
  ukazZvetseni(procent);
  nastaveni().setValue(kKlicZvetseni, zvetseni_);
}

void frmZaklad::ukazZvetseni(int procent) {
  const int p = zvetseni::platne(procent);
  const bool zmena = p != zvetseni_;
  zvetseni_ = p;
  miZvetsit->setEnabled(p < zvetseni::Kroky.back());
  miZmensit->setEnabled(p > zvetseni::Kroky.front());
  miPuvodniVelikost->setEnabled(p != zvetseni::Puvodni);
  if (zmena)
    if (ICviceni* c = cviceni()) c->nastavZvetseni(p);
}

void frmZaklad::Zvetsit() { nastavZvetseni(zvetseni::vetsi(zvetseni_)); }
void frmZaklad::Zmensit() { nastavZvetseni(zvetseni::mensi(zvetseni_)); }
void frmZaklad::PuvodniVelikost() { nastavZvetseni(zvetseni::Puvodni); }

void frmZaklad::vratFokusCviceni() {
  // Not while a dialog is still open above the window.
  if (QApplication::activeModalWidget()) return;
  // The keys go to this window again, even where no window manager hands
  // it back when a dialog closes.
  if (isVisible()) activateWindow();
  if (ICviceni* c = cviceni()) c->vratFokus();
}

// ---- Exercise forms in the client area ---------------------------------------

void frmZaklad::umistiCviceni(ICviceni* cviceni) {
  QWidget* form = cviceni->formular();
  auto* sub = new QMdiSubWindow(nullptr, Qt::FramelessWindowHint);
  sub->setObjectName(QStringLiteral("podokno_") + form->objectName());
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->setWidget(form);
  // No system menu: the child can be neither moved, resized nor closed by hand.
  sub->setSystemMenu(nullptr);
  mdi_->addSubWindow(sub);
  sub->setGeometry(QRect(QPoint(0, 0), mdi_->viewport()->size()));
  // A form discarded on its own takes its frame along. The frame may be the
  // one being destroyed (with the form as its child): it is then no longer a
  // QMdiSubWindow, so only its QObject part is touched, and deleteLater is safe.
  connect(form, &QObject::destroyed, this, [frame = QPointer<QObject>(sub)] {
    if (frame) frame->deleteLater();
  });
}

void frmZaklad::cviceniZavreno(ICviceni*) {
  setWindowTitle(kTitle);
  okamzikMenu(menu::Okamzik::CviceniZavreno);
}

ICviceni* frmZaklad::cviceni() const { return rizeni_.pohled(); }

void frmZaklad::fitExerciseForm() {
  if (ICviceni* c = cviceni()) c->prizpusob(QRect(QPoint(0, 0), mdi_->viewport()->size()));
}

void frmZaklad::nastavTitulek(const QString& titulek) { setWindowTitle(titulek); }

menu::Stav frmZaklad::stavMenu() const {
  return {miNavrat->isEnabled(), miRestart->isEnabled(), miKonec->isEnabled(),
          miSoubor->isEnabled(), miImport->isEnabled(),  miVytvorit->isEnabled(),
          miUpravit->isEnabled()};
}

void frmZaklad::ukazStavMenu(const menu::Stav& stav) {
  miNavrat->setEnabled(stav.navrat);
  miRestart->setEnabled(stav.restart);
  miKonec->setEnabled(stav.konec);
  miSoubor->setEnabled(stav.soubor);
  miImport->setEnabled(stav.importDat);
  miImport->menuAction()->setEnabled(stav.importDat);
  miVytvorit->setEnabled(stav.vytvorit);
  miUpravit->setEnabled(stav.upravit);
}

void frmZaklad::okamzikMenu(menu::Okamzik okamzik, const beh::Nastaveni* spousteny) {
  // The catalogue is read afresh: it is small, and so never out of date.
  int uloh = 0;
  try {
    uloh = int(sluzby_.katalog.nazvy().size());
  } catch (const scripting::FileError&) {
  }
  menu::Kontext k{Cviceni::Zadne, false, uloh};
  if (spousteny) {
    k.druh = spousteny->cviceni;
    k.zkouseni = spousteny->zkouseni;
  } else if (cviceni()) {
    k.druh = rizeni_.beh().DruhCviceni();
    k.zkouseni = rizeni_.beh().Zkouseni();
  }
  ukazStavMenu(menu::dalsi(stavMenu(), okamzik, k));
}

QSize frmZaklad::klientTwips() const {
  const QSize s = mdi_->viewport()->size();
  return {ui::twips(s.width()), ui::twips(s.height())};
}

int frmZaklad::vnejsiSirkaTwips() const { return ui::twips(frameGeometry().width()); }

void frmZaklad::fitToMinimum() {
  if (isMinimized() || isMaximized() || isFullScreen()) return;
  // The outer size counts the frame; the frame is what it is, so only the
  // inner size is changed.
  const QSize outer = frameGeometry().size();
  const int minWidth = ui::px(MinSirka);
  const int minHeight = ui::px(MinVyska);
  if (outer.width() >= minWidth && outer.height() >= minHeight) return;
  const QSize frame = outer - size();
  resize(std::max(outer.width(), minWidth) - frame.width(),
         std::max(outer.height(), minHeight) - frame.height());
}

void frmZaklad::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  fitToMinimum();
  fitExerciseForm();
}

void frmZaklad::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) fitToMinimum();
}

bool frmZaklad::eventFilter(QObject* watched, QEvent* event) {
  // The client area may change size without the window doing so (menu bar
  // wrapping): the running form follows it at once.
  if (watched == mdi_->viewport() && event->type() == QEvent::Resize) fitExerciseForm();
  return QMainWindow::eventFilter(watched, event);
}

// ---- Commands -----------------------------------------------------------------

void frmZaklad::Restart() {
  if (ui::zprava(QStringLiteral("Chcete test restartovat?"), ui::Icon::Critical,
                 ui::Buttons::YesNo) != ui::Answer::Yes)
    return;
  rizeni_.restart();
}

void frmZaklad::NavratDoMenu() {
  if (cviceni()) {
    if (ui::zprava(kEndTestQuestion, ui::Icon::Critical, ui::Buttons::YesNo) != ui::Answer::Yes)
      return;
    setWindowTitle(kTitle);
    okamzikMenu(menu::Okamzik::NavratProveden);
    // Back where the run was started from: the task list, or the editor.
    rizeni_.navrat();
    return;
  }
  okamzikMenu(menu::Okamzik::NavratProveden);
  setWindowTitle(kTitle);
  otevriSeznamUloh();
}

void frmZaklad::Konec() {
  if (cviceni() &&
      ui::zprava(kEndTestQuestion, ui::Icon::Critical, ui::Buttons::OkCancel) != ui::Answer::Ok)
    return;
  rizeni_.ukonci();
  OProgramu();
  ukonciProgram(0);
}

void frmZaklad::ImportZeSouboru() {
  if (const std::optional<QString> nazev =
          importZeSouboru(this, sluzby_.katalog, *sluzby_.soubory)) {
    okamzikMenu(menu::Okamzik::UlohyZmeneny);
    otevriSeznamUloh(*nazev);
  }
}

void frmZaklad::OProgramu() { frmAplikace::ukazModalne(this); }

void frmZaklad::Napoveda() { dlgNapoveda::ukazModalne(this, zvetseni_); }

void frmZaklad::CelaObrazovka() {
  // Back to the state before (maximized, as the program starts).
  setWindowState(windowState() ^ Qt::WindowFullScreen);
  miCelaObrazovka->setChecked(isFullScreen());
}

void frmZaklad::VytvoritUlohu() {
  auto editor = std::make_unique<dlgUloha>(sluzby_, this, cviceni() != nullptr);
  // Once, as it is made: a tried task comes back to the same editor.
  dialogy::zvetsiDialog(editor.get(), zvetseni_ / 100.0);
  otevriEditor(std::move(editor));
}

void frmZaklad::UpravitUlohu() {
  if (cviceni()) return;
  const Katalog& k = sluzby_.katalog;
  QStringList nazvy;
  try {
    nazvy = k.nazvy();
  } catch (const scripting::FileError&) {
    ui::zprava(QStringLiteral("Seznam uživatelských příkladů (Ukoly.cfg) nelze přečíst."),
               ui::Icon::Critical);
    return;
  }
  nazvy.removeDuplicates();
  if (nazvy.isEmpty()) {
    okamzikMenu(menu::Okamzik::UlohyZmeneny);
    return;
  }
  const QString nazev = dlgVyberUlohy::vyber(nazvy, this);
  if (nazev.isEmpty()) return;
  if (!Katalog::jeProstyNazev(nazev)) {
    ui::zprava(QStringLiteral("Úlohu „%1“ nelze upravit: její název není platný název souboru.")
                   .arg(nazev),
               ui::Icon::Critical);
    return;
  }
  QByteArray bajty;
  try {
    const QString cesta = k.souborUlohy(nazev);
    if (cesta.isEmpty()) {
      ui::zprava(QStringLiteral("Úlohu „%1“ nelze upravit: soubor úlohy neexistuje.").arg(nazev),
                 ui::Icon::Critical);
      return;
    }
    bajty = scripting::FileSystemObject().ReadAllBytes(cesta);
  } catch (const scripting::FileError& e) {
    ui::zprava(QStringLiteral("Soubor úlohy „%1“ nelze přečíst: %2")
                   .arg(nazev, ui::veta(QString::fromStdString(e.what()))),
               ui::Icon::Critical);
    return;
  }
  // Read into a model of its own: a running task stays as it is.
  TaskModel uloha;
  const Nacteni nacteni = nactiUlohu(bajty, uloha, [] { ui::doEvents(); });
  auto editor = std::make_unique<dlgUloha>(sluzby_, this);
  dialogy::zvetsiDialog(editor.get(), zvetseni_ / 100.0);
  if (nacteni.ok()) {
    editor->otevriUlohu(nazev, ulohaEditoru(uloha));
  } else {
    // The teacher mends the file on the text page, which shows the lines
    // the loader read.
    ui::zprava(nacteni.zprava(), ui::Icon::Critical);
    editor->otevriText(nazev, textSouboru(bajty));
  }
  otevriEditor(std::move(editor));
}

void frmZaklad::otevriEditor(std::unique_ptr<dlgUloha> editor) {
  for (;;) {
    if (ui::execModal(*editor) != dlgUloha::Vyzkouset) break;
    editor_ = std::move(editor);
    if (spustZkousku()) return;
    editor = std::move(editor_);
  }
  okamzikMenu(menu::Okamzik::UlohyZmeneny);
  // A running exercise keeps the window; the task shows in the list the next
  // time it opens.
  if (!editor->ulozenyNazev().isEmpty() && !cviceni()) ukazSeznamUloh(editor->ulozenyNazev());
}

// A practice run of the task in the editor (editor_), from its text in
// memory: the task list's start, with the editor in place of the list.
bool frmZaklad::spustZkousku() {
  if (cviceni() || !editor_) return false;
  beh::Nastaveni nastaveni;
  nastaveni.cviceni = druhCviceni(editor_->uloha());
  nastaveni.nazevUlohy = editor_->nazevZkousky();
  okamzikMenu(menu::Okamzik::UlohaSpustena, &nastaveni);
  nastavTitulek(kTitle + QStringLiteral(" - ") + nastaveni.nazevUlohy);
  // The bytes the editor would save, read as a saved file is read.
  TaskModel uloha;
  const Nacteni nacteni = nactiUlohu(bajtyUlohy(editor_->uloha()), uloha, [] { ui::doEvents(); });
  Spusteni spusteni =
      nacteni.ok() ? spustBeh(nastaveni, uloha) : Spusteni{std::nullopt, nacteni.zprava(), {}};
  ICviceni* c = nullptr;
  if (spusteni.beh)
    c = rizeni_.spust(std::move(*spusteni.beh), [this] {
      // The run is over: back to the editor it was tried from.
      ukonciZkousku();
      if (editor_) otevriEditor(std::move(editor_));
    });
  else
    ui::zprava(spusteni.chyba, ui::Icon::Critical);
  if (!c) {
    // The student has been told why; back to the editor.
    ukonciZkousku();
    return false;
  }
  okamzikMenu(menu::Okamzik::SeznamZavren);
  rizeni_.ukaz();
  return true;
}

void frmZaklad::ukonciZkousku() {
  nastavTitulek(kTitle);
  okamzikMenu(menu::Okamzik::ZkouskaSkoncena);
}

void frmZaklad::otevriSeznamUloh(const QString& uloha) { ukazSeznamUloh(uloha); }

void frmZaklad::ukazSeznamUloh(const QString& uloha) {
  frmMenu::ukazModalne(this, uloha);
  // An exercise started from the list takes the keyboard.
  vratFokusCviceni();
}

void frmZaklad::closeEvent(QCloseEvent* event) {
  // Never refused. After "Konec" the window is only being discarded.
  event->accept();
  if (konci_) return;
  dialogy::chranene([this] { rizeni_.ukonci(); });
  dialogy::chranene([this] { OProgramu(); });
  ukonciProgram(0);
}

// ---- Results -----------------------------------------------------------------------

void frmZaklad::MojeVysledky() {
  archiv::Uloziste* u = sluzby_.uloziste;
  if (!u) {
    ui::zprava(
        QStringLiteral("Moje výsledky nelze otevřít.\n%1").arg(ui::veta(sluzby_.chybaUloziste)),
        ui::Icon::Critical);
    return;
  }
  sluzby_.okna->mojeVysledky(this, zvetseni_, *u, [this](const beh::Beh& beh, QWidget* rodic) {
    rizeni_.ukazUlozeny(beh, rodic);
  });
}

// ---- Ending ------------------------------------------------------------------------

void frmZaklad::ukonciProgram(int code) {
  if (konci_) return;
  konci_ = true;
  kodUkonceni_ = code;
  if (sluzby_.ukonci)
    sluzby_.ukonci(code);
  else
    QCoreApplication::exit(code);
}
