#pragma once
// Helpers every form uses: labels placed in twips, a background colour,
// dialogs shown modally whatever their construction throws, and commands
// whose failures end in a "Kontira" box instead of escaping the event loop.

#include "Ovladace.h"
#include "ui.h"

#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <functional>
#include <memory>
#include <optional>

class QPrinter;

namespace dialogy {

// A label placed in twips, with the forms' font, transparent.
QLabel* stitek(QWidget* parent, const QString& name, const QString& text, int left, int top,
               int width, int height, double pt, bool bold, Qt::Alignment align);

// The widget's background in an OLE colour.
void nastavBarvu(QWidget* w, uint32_t oleColor);

// A picture from the resources (SVG) in a label, at a size in twips; the
// label remembers it, so that a zoomed dialog draws it anew, not blurred.
void obrazek(QLabel* label, const QString& cesta, int sirka, int vyska);

// Enlarges a dialog built at 100 % (twips, fonts in points) by a zoom
// factor: every widget's place and size, the fonts, the layouts' margins,
// the lists' columns and icons, the pictures, the dialog's own size. At
// factor 1 nothing changes. The factor is lowered so that the dialog fits
// the screen area plocha (by default its screen's).
void zvetsiDialog(QWidget* dialog, double meritko, QSize plocha = {});

// Shows a dialog of type D built with parent and args as a modal dialog. A
// dialog that cannot be built (its controls do not load) is reported in a
// "Kontira" box; the result is then QDialog::Rejected.
template <typename D, typename... Args>
int ukazModalne(QWidget* parent, Args&&... args) {
  std::unique_ptr<D> dialog;
  try {
    dialog = std::make_unique<D>(std::forward<Args>(args)..., parent);
  } catch (const ovladace::NelzeVytvorit& e) {
    ui::zprava(e.zprava(), ui::Icon::Critical);
    return QDialog::Rejected;
  }
  return ui::execModal(*dialog);
}

// The same for a dialog shown at a zoom (per cent): built at 100 %, then
// enlarged (zvetsiDialog).
template <typename D, typename... Args>
int ukazModalneZvetsene(QWidget* parent, int procent, Args&&... args) {
  std::unique_ptr<D> dialog;
  try {
    dialog = std::make_unique<D>(std::forward<Args>(args)..., parent);
  } catch (const ovladace::NelzeVytvorit& e) {
    ui::zprava(e.zprava(), ui::Icon::Critical);
    return QDialog::Rejected;
  }
  zvetsiDialog(dialog.get(), procent / 100.0);
  return ui::execModal(*dialog);
}

// Runs a command so that nothing it throws escapes the event loop: the
// failure is shown in a "Kontira" box instead.
template <typename F>
void chranene(F&& command) {
  try {
    command();
  } catch (const ovladace::NelzeVytvorit& e) {
    ui::zprava(e.zprava(), ui::Icon::Critical);
  } catch (const std::exception& e) {
    ui::zprava(
        QStringLiteral("Došlo k neočekávané chybě: %1").arg(QString::fromStdString(e.what())),
        ui::Icon::Critical);
  }
}

}  // namespace dialogy

namespace dialogy {

// An exercise form fills the client area: its frame in the main window's
// workspace, or the form itself when it has none (tests).
void prizpusobFormular(QWidget* formular, const QRect& klient);
// Discards an exercise form once control is back in the event loop (it may
// be closing from one of its own handlers), with the frame around it.
void zahodFormular(QWidget* formular);

}  // namespace dialogy

namespace dialogy {

// The toolkit's own file dialog (Czech, the same on every desktop), for a
// task file: "Textové soubor (*.txt)". Opening asks for an existing file in
// slozka; saving offers the name navrh (in slozka) and leaves the question
// of overwriting to a "Kontira" box. Returns the chosen path, or an empty
// text when the user cancels.
QString vyberSouborUlohy(QWidget* rodic, const QString& objectName, const QString& titulek,
                         QFileDialog::AcceptMode rezim, const QString& slozka,
                         const QString& navrh = {});
// The same for a file of another kind: filtr "Soubor CSV (*.csv)", the
// suffix pripona added to a name typed without one.
QString vyberSoubor(QWidget* rodic, const QString& objectName, const QString& titulek,
                    QFileDialog::AcceptMode rezim, const QString& slozka, const QString& navrh,
                    const QString& filtr, const QString& pripona);

// "Exportovat" of a table: asks where (the user's documents, navrh
// offered, the file dialog named "dlgExport"), asks before replacing a
// file, and saves the rows for a spreadsheet (csv::soubor). False when
// nothing was saved; a box has said why when it failed.
bool exportujCsv(QWidget* rodic, const QString& titulek, const QString& navrh,
                 const QVector<QStringList>& radky);
// Saves the rows to cesta as CSV in one piece (QSaveFile); false after a
// box said why.
bool ulozCsv(const QString& cesta, const QVector<QStringList>& radky);

// Saves a printout as a PDF: asks where (the user's documents, navrh
// offered, the file dialog named "dlgUlozitPdf"), asks before replacing a
// file, and writes what kresli paints, on pages laid out as vzor's, in one
// piece. False when nothing was saved; a box has said why when it failed.
bool ulozPdf(QWidget* rodic, const QPrinter& vzor, const QString& navrh,
             const std::function<void(QPrinter*)>& kresli);

// The print preview (modal, through ui::execModal) large enough to read a
// page, from which the student prints, or saves a PDF ("Uložit jako PDF…",
// ulozPdf); kresli paints the pages for the printer it is given. navrhPdf
// is the file name proposed for the PDF, there and in the print dialog
// (titulek.pdf when empty).
void ukazNahledTisku(QPrinter& tiskarna, const QString& titulek, QWidget* rodic,
                     const std::function<void(QPrinter*)>& kresli, const QString& navrhPdf = {});

// Asks for the name a printout of a run without one carries ("dlgJmenoTisku",
// through ui::execModal): the name typed (trimmed, perhaps empty), or none
// when the student cancels the printing.
std::optional<QString> zeptejSeNaJmeno(QWidget* rodic);

}  // namespace dialogy
