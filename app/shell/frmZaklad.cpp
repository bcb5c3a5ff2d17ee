#include "frmZaklad.h"

#include "Dialogy.h"
#include "ImportUlohy.h"
#include "dlgNovaUloha.h"
#include "frmAplikace.h"
#include "frmMenu.h"
#include "host.h"
#include "modDeklarace.h"
#include "ui.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QStyle>

using namespace modDeklarace;

namespace {

bool ending = false;
int exitCode = 0;
std::function<void(int)>& exitHook() {
  static std::function<void(int)> hook;
  return hook;
}

const QString kTitle = QStringLiteral("Kontira");
constexpr uint32_t kApplicationWorkspace = 0x8000000C;  // the system colour
const QString kEndTestQuestion = QStringLiteral("Chcete ukončit právě probíhající test?");

}  // namespace

frmZaklad::frmZaklad(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("frmZaklad"));
  setWindowTitle(kTitle);
  setWindowIcon(QIcon(QStringLiteral(":/app/kontira.svg")));

  mdi_ = new QMdiArea(this);
  mdi_->setObjectName(QStringLiteral("mdiArea"));
  mdi_->setAccessibleName(QStringLiteral("Pracovní plocha"));
  mdi_->setBackground(automation::toQColor(kApplicationWorkspace));
  mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  mdi_->viewport()->installEventFilter(this);
  setCentralWidget(mdi_);

  createMenu();

  // Normal size for when the window is restored: centred, most of the screen.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    QSize size = area.size() * 0.8;
    size = size.expandedTo(QSize(ui::px(MinSirka), ui::px(MinVyska)));
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, area));
  }

  // The load handler.
  DruhCviceni = ZadneCviceni;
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
      connect(a, &QAction::triggered, this,
              [this, slot] { dialogy::chranene([this, slot] { (this->*slot)(); }); });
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
  // Editing tasks is not offered: the item stays disabled.
  miUpravit = action(mnuSoubor, QStringLiteral("miUpravit"), QStringLiteral("&Upravit"), {}, false,
                     nullptr);
  mipomlcka6 = separator(mnuSoubor, QStringLiteral("mipomlcka6"));
  miKonec = action(mnuSoubor, QStringLiteral("miKonec"), QStringLiteral("&Konec"), {}, true,
                   &frmZaklad::Konec);

  mnuNapoveda = menuBar()->addMenu(QStringLiteral("Nápověda"));
  mnuNapoveda->setObjectName(QStringLiteral("mnuNapoveda"));
  mnuNapoveda->menuAction()->setObjectName(QStringLiteral("mnuNapoveda"));
  miProgram = action(mnuNapoveda, QStringLiteral("miProgram"), QStringLiteral("O programu"), {},
                     true, &frmZaklad::OProgramu);
}

// ---- Exercise forms in the client area ---------------------------------------

void frmZaklad::umistiCviceni(ICviceni* cviceni) {
  QWidget* form = cviceni->formular();
  cviceni_ = cviceni;
  formular_ = form;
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

void frmZaklad::cviceniZavreno(ICviceni* cviceni) {
  if (cviceni == cviceni_) {
    cviceni_ = nullptr;
    formular_ = nullptr;
  }
  okamzikMenu(menu::Okamzik::CviceniZavreno);
}

ICviceni* frmZaklad::cviceni() const { return formular_ ? cviceni_ : nullptr; }

void frmZaklad::fitExerciseForm() {
  if (ICviceni* c = cviceni()) c->prizpusob(QRect(QPoint(0, 0), mdi_->viewport()->size()));
}

void frmZaklad::nastavTitulek(const QString& titulek) { setWindowTitle(titulek); }

menu::Stav frmZaklad::stavMenu() const {
  return {miNavrat->isEnabled(), miRestart->isEnabled(), miKonec->isEnabled(),
          miSoubor->isEnabled()};
}

void frmZaklad::ukazStavMenu(const menu::Stav& stav) {
  miNavrat->setEnabled(stav.navrat);
  miRestart->setEnabled(stav.restart);
  miKonec->setEnabled(stav.konec);
  miSoubor->setEnabled(stav.soubor);
}

void frmZaklad::okamzikMenu(menu::Okamzik okamzik) {
  ukazStavMenu(menu::dalsi(stavMenu(), okamzik, {DruhCviceni, Zkouseni != NEPRAVDA}));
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
  ICviceni* c = cviceni();
  if (DruhCviceni == ZadneCviceni || !c) return;
  c->restart();
  Zauctovano[1] = NEPRAVDA;
  Zauctovano[2] = NEPRAVDA;
}

void frmZaklad::NavratDoMenu() {
  if (DruhCviceni != ZadneCviceni) {
    if (ui::zprava(kEndTestQuestion, ui::Icon::Critical, ui::Buttons::YesNo) != ui::Answer::Yes)
      return;
    setWindowTitle(kTitle);
    DruhCviceni = ZadneCviceni;
    okamzikMenu(menu::Okamzik::NavratProveden);
    if (ICviceni* c = cviceni()) c->zavri();
  } else {
    okamzikMenu(menu::Okamzik::NavratProveden);
    setWindowTitle(kTitle);
  }
  ukazSeznamUloh();
}

void frmZaklad::Konec() {
  if (DruhCviceni != ZadneCviceni &&
      ui::zprava(kEndTestQuestion, ui::Icon::Critical, ui::Buttons::OkCancel) != ui::Answer::Ok)
    return;
  OProgramu();
  ukonciProgram(0);
}

void frmZaklad::ImportZeSouboru() { importZeSouboru(this); }

void frmZaklad::OProgramu() { frmAplikace::ukazModalne(this); }

void frmZaklad::VytvoritUlohu() {
  if (!dlgNovaUloha::ukazModalne(this)) return;
  // A running exercise keeps the window; the new task shows in the list the
  // next time it opens.
  if (DruhCviceni == ZadneCviceni) ukazSeznamUloh();
}

void frmZaklad::ukazSeznamUloh() { frmMenu::ukazModalne(this); }

void frmZaklad::closeEvent(QCloseEvent* event) {
  // Never refused. After "Konec" the window is only being discarded.
  event->accept();
  if (ending) return;
  dialogy::chranene([this] {
    if (ICviceni* c = cviceni()) c->zavri();
  });
  dialogy::chranene([this] { OProgramu(); });
  ukonciProgram(0);
}

// ---- Ending ------------------------------------------------------------------------

void frmZaklad::ukonciProgram(int code) {
  if (ending) return;
  ending = true;
  exitCode = code;
  fso = nullptr;  // released: nothing reads or writes files from here on
  if (exitHook())
    exitHook()(code);
  else
    QCoreApplication::exit(code);
}

bool frmZaklad::konciProgram() { return ending; }
int frmZaklad::kodUkonceni() { return exitCode; }
void frmZaklad::setExitHook(std::function<void(int)> hook) { exitHook() = std::move(hook); }
void frmZaklad::resetEnding() {
  ending = false;
  exitCode = 0;
}
