#pragma once
// Stand-in for the bits of the Windows user interface the forms rely on:
// twips, letting pending events run, message boxes titled "Kontira",
// and modal dialogs that tests can answer without a human.

#include <QString>

class QFontMetrics;
#include <functional>

class QDialog;
#include "Twips.h"

class QObject;
class QWidget;
class QFont;

namespace ui {

using jednotky::px;
using jednotky::twips;
using jednotky::TwipsPerPixel;
// Sets geometry given in twips.
void setGeometryTwips(QWidget* w, int left, int top, int width, int height);

// Lets pending window events run (the platform's "DoEvents").
void doEvents();

enum class Icon { None, Critical, Question, Exclamation, Information };
// YesNoDefaultNo: a question whose safe answer is No, so Enter does not say Yes.
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, YesNoDefaultNo };
enum class Answer { Ok, Cancel, Yes, No };

struct MessageRequest {
  QString text;
  Icon icon;
  Buttons buttons;
};

// Shows a message box titled "Kontira". Esc or the close box answer Cancel, or No
// where there is no Cancel.
Answer zprava(const QString& text, Icon icon = Icon::None, Buttons buttons = Buttons::Ok);

// A detail put into a message (an error the system or a library reports) as
// a sentence: trimmed, with a full stop unless it already ends a sentence.
QString veta(const QString& text);

// Tests install a hook that answers every message box instead of a human.
using MessageHook = std::function<Answer(const MessageRequest&)>;
void setMessageHook(MessageHook hook);
void clearMessageHook();

// Runs a modal dialog. Without a hook this is QDialog::exec(); tests install a
// hook that drives the dialog and returns its result code.
using ModalHook = std::function<int(QDialog&)>;
int execModal(QDialog& dialog);
void setModalHook(ModalHook hook);
void clearModalHook();

// ---- Czech whatever the system's locale -----------------------------------------

// Before the application object: the system locale that the toolkit reads
// from the environment (dates in the file dialog, messages) becomes Czech;
// the character set stays the system's.
void pripravCestinu();
// After it: Czech as the default locale, and the toolkit's own Czech texts
// ("Ano", "Ne", "Storno", the file and print dialogs). Whether they loaded.
bool nactiCestinu();

// "MS Sans Serif" with a fallback to the system's sans-serif.
QFont sansSerif(double pointSize, bool bold = false);

// An account's name cut to sirka pixels in the middle of the name, keeping
// its number at the end: "Krátkodobé bank… úvěry (231)". A name that fits
// stays whole; one without a number is cut in its middle.
QString zkratNazev(const QString& nazev, const QFontMetrics& metriky, int sirka);

// ---- Accessibility ------------------------------------------------------------

// Makes root and every widget in it reachable by a screen reader. A widget
// made at the address of one destroyed before it can meet that widget's
// accessible interface, left in the toolkit's cache when the widget was
// queried during its own destruction; such an interface stands for nothing,
// so the widget and all beneath it would vanish from the accessibility tree.
// Each such widget gets an interface of its own. Returns how many did.
int obnovPristupnost(QObject* root);

// From now on, while a screen reader listens, every window and every
// subwindow of a multiple-document area is put right (obnovPristupnost) as
// it is shown.
void sledujPristupnost();

}  // namespace ui
