#include "ui.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLibraryInfo>
#include <QLocale>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTranslator>
#include <QWidget>
#include <cmath>

namespace ui {

namespace {
MessageHook& messageHook() {
  static MessageHook hook;
  return hook;
}
ModalHook& modalHook() {
  static ModalHook hook;
  return hook;
}
}  // namespace

void setGeometryTwips(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(px(left), px(top), px(width), px(height));
}

void doEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

Answer zprava(const QString& text, Icon icon, Buttons buttons) {
  if (messageHook()) return messageHook()(MessageRequest{text, icon, buttons});

  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(QStringLiteral("Kontira"));
  box.setText(text);
  switch (icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
  }
  switch (buttons) {
    case Buttons::Ok:
      box.setStandardButtons(QMessageBox::Ok);
      box.setDefaultButton(QMessageBox::Ok);
      box.setEscapeButton(QMessageBox::Ok);
      break;
    case Buttons::OkCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Ok);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
    case Buttons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(QMessageBox::Yes);
      box.setEscapeButton(QMessageBox::No);
      break;
    case Buttons::YesNoDefaultNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(QMessageBox::No);
      box.setEscapeButton(QMessageBox::No);
      break;
    case Buttons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Yes);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
  }
  // Ours says "Storno", as every dialog of the program does; the toolkit's
  // Czech says "Zrušit".
  if (QAbstractButton* storno = box.button(QMessageBox::Cancel))
    storno->setText(QStringLiteral("Storno"));
  const int r = box.exec();
  switch (r) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default:
      return buttons == Buttons::YesNo || buttons == Buttons::YesNoDefaultNo ? Answer::No
                                                                             : Answer::Cancel;
  }
}

QString veta(const QString& text) {
  QString t = text.trimmed();
  if (t.isEmpty()) return t;
  static const QString konce = QStringLiteral(".!?…");
  if (!konce.contains(t.back())) t += QLatin1Char('.');
  return t;
}

void setMessageHook(MessageHook hook) { messageHook() = std::move(hook); }
void clearMessageHook() { messageHook() = nullptr; }

int execModal(QDialog& dialog) {
  if (modalHook()) {
    // Copy: the hook may replace itself while it runs.
    ModalHook hook = modalHook();
    dialog.setModal(true);
    return hook(dialog);
  }
  return dialog.exec();
}

void setModalHook(ModalHook hook) { modalHook() = std::move(hook); }
void clearModalHook() { modalHook() = nullptr; }

void pripravCestinu() {
  // LC_ALL would override every category: it keeps only the character set.
  if (const QByteArray vse = qgetenv("LC_ALL"); !vse.isEmpty()) {
    if (qEnvironmentVariableIsEmpty("LC_CTYPE")) qputenv("LC_CTYPE", vse);
    qunsetenv("LC_ALL");
  }
  for (const char* kategorie : {"LC_MESSAGES", "LC_TIME", "LC_MONETARY", "LC_MEASUREMENT"})
    qputenv(kategorie, "cs_CZ.UTF-8");
  qputenv("LANGUAGE", "cs");
}

bool nactiCestinu() {
  QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
  static QTranslator qtbase;
  if (!qtbase.load(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return false;
  QCoreApplication::installTranslator(&qtbase);
  return true;
}

QString zkratNazev(const QString& nazev, const QFontMetrics& metriky, int sirka) {
  // Measured unrounded, as a view lays the text out: a name that fits only
  // by a rounded width would be cut again at its end, with its number.
  const QFontMetricsF mf(metriky);
  if (mf.horizontalAdvance(nazev) <= sirka) return nazev;
  // The account number in brackets at the end: "(231)", "(021-022)".
  static const QRegularExpression cislo(QStringLiteral("\\s*\\([0-9][0-9 ,.\\-]*\\)\\s*$"));
  const QRegularExpressionMatch m = cislo.match(nazev);
  const QString konec = m.hasMatch() ? m.captured(0) : QString();
  const QString jmeno = nazev.left(nazev.size() - konec.size());
  // Eliding measures in steps of its own: what it gives may overshoot by a
  // fraction of a pixel, so the whole is measured and the room narrowed.
  if (konec.isEmpty() || jmeno.isEmpty()) {
    for (qreal zbyva = sirka; zbyva > 0; zbyva -= 1) {
      const QString z = mf.elidedText(nazev, Qt::ElideMiddle, zbyva);
      if (mf.horizontalAdvance(z) <= sirka) return z;
    }
    return {};
  }
  for (qreal zbyva = sirka - mf.horizontalAdvance(konec); zbyva > 0; zbyva -= 1) {
    const QString z = mf.elidedText(jmeno, Qt::ElideMiddle, zbyva);
    if (z.isEmpty()) break;
    if (mf.horizontalAdvance(z + konec) <= sirka) return z + konec;
  }
  // Not even the ellipsis fits beside the number: the number alone, cut if it must be.
  return mf.elidedText(konec.trimmed(), Qt::ElideRight, sirka);
}

QFont sansSerif(double pointSize, bool bold) {
  QFont f(QStringLiteral("MS Sans Serif"));
  f.setStyleHint(QFont::SansSerif);
  f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"),
                 QStringLiteral("Liberation Sans"), QStringLiteral("sans-serif")});
  f.setPointSizeF(pointSize);
  f.setBold(bold);
  return f;
}

// ---- Accessibility ------------------------------------------------------------

int obnovPristupnost(QObject* root) {
  if (!root) return 0;
  QList<QWidget*> widgety = root->findChildren<QWidget*>();
  if (root->isWidgetType()) widgety.prepend(static_cast<QWidget*>(root));
  int opraveno = 0;
  for (QWidget* w : std::as_const(widgety)) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    if (i && i->isValid() && i->object() == w) continue;
    // The cache still maps this address to a dead object's interface, and
    // the toolkit would answer with it (or with nothing) for good. A
    // placeholder registered for w takes the address over; deleting it
    // frees the address, so that w gets an interface of its own kind.
    if (i) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(i));
    QAccessible::deleteAccessibleInterface(
        QAccessible::registerAccessibleInterface(new QAccessibleWidget(w)));
    QAccessible::queryAccessibleInterface(w);
    ++opraveno;
  }
  if (opraveno > 0 && QAccessible::isActive()) {
    // What a screen reader read of the tree before is out of date.
    QAccessibleEvent zmena(root, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&zmena);
  }
  return opraveno;
}

namespace {

class HlidacPristupnosti : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Without a screen reader nobody asks for the interfaces.
    if (event->type() == QEvent::Show && watched->isWidgetType() && QAccessible::isActive()) {
      auto* w = static_cast<QWidget*>(watched);
      if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w)) obnovPristupnost(w);
    }
    return false;
  }
};

}  // namespace

void sledujPristupnost() {
  static HlidacPristupnosti* hlidac = nullptr;
  if (hlidac || !qApp) return;
  hlidac = new HlidacPristupnosti(qApp);
  qApp->installEventFilter(hlidac);
}

}  // namespace ui
