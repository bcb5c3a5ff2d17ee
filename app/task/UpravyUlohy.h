#pragma once
// The task editor without its window. What the editor shows is one value,
// and every edit is a function from the state shown to the next one, named
// for the undo history. The findings and the places they mark follow from a
// state alone. Saving decides, from the catalogue and the user folder,
// whether the task is new, replaces one or moves to a new name, then writes.

#include "KontrolaEditoru.h"

#include <QList>
#include <QMap>
#include <tuple>

namespace scripting {
class FileSystemObject;
}

namespace modDeklarace {

class Katalog;

// What the editor shows: undo and redo go between these.
struct StavEditoru {
  QString nazev;           // the name field as typed
  UlohaEditoru uloha;      // the tables
  QString text;            // the "Text" page
  bool textPlatny = true;  // the text reads as the tables
  bool operator==(const StavEditoru&) const = default;
};

// The small valid task a new task starts with.
UlohaEditoru vzorovaUloha();

// A task opened as the tables hold it.
StavEditoru stavUlohy(const QString& nazev, const UlohaEditoru& uloha);
// A task opened from the text of its file: line ends made LF, the blank
// lines at its end dropped; the tables hold what the text gives, if it reads.
StavEditoru stavTextu(const QString& nazev, const QString& text);

// The name as it will be saved: without blanks at its ends and ".txt".
QString nazevUlohy(const QString& napsany);
// The title of a practice run, and the file name an export suggests.
QString nazevZkousky(const StavEditoru& stav);
QString navrhExportu(const StavEditoru& stav);

// What the editor lists: the name's findings and the task's, errors first;
// a text that cannot be read is one error at its line.
QVector<Nalez> nalezyEditoru(const StavEditoru& stav);
// An error outside the name: the task can be neither tried nor exported.
bool maChybuUlohy(const QVector<Nalez>& nalezy);

// ---- The tables ----------------------------------------------------------------------------

// The sections with a table: the four of items and the questions.
bool maTabulku(Oddil oddil);
int pocetRadku(const UlohaEditoru& uloha, Oddil oddil);
int pocetSloupcu(Oddil oddil);
// A cell of a section's table: nullptr outside it.
const QString* bunka(const UlohaEditoru& uloha, Oddil oddil, int radek, int sloupec);
// The item names the account columns offer: each once, in the order of the
// sections, empty ones left out.
QStringList nazvyPolozek(const UlohaEditoru& uloha);

// The cells the findings point at, by section, row and column: whether an
// error is among them, and their texts one a line.
struct Oznaceni {
  bool chyba = false;
  QString tip;
  bool operator==(const Oznaceni&) const = default;
};
using OznaceniBunek = QMap<std::tuple<Oddil, int, int>, Oznaceni>;
OznaceniBunek oznaceniBunek(const UlohaEditoru& uloha, const QVector<Nalez>& nalezy);
// The lines of the text page the findings point at (from 0): true where an
// error is among them.
QMap<int, bool> oznaceniRadku(const UlohaEditoru& uloha, const QVector<Nalez>& nalezy);

// ---- Edits ---------------------------------------------------------------------------------

// Successive edits of the name, or of one line of the text, make one step.
enum class Slouceni { Zadne, Nazev, Text };
struct Uprava {
  StavEditoru stav;
  QString popis;  // the step in the undo history
  Slouceni slouceni = Slouceni::Zadne;
};

Uprava zmenNazev(const StavEditoru& stav, const QString& nazev);
Uprava zmenDruh(const StavEditoru& stav, const QString& typ);
// A cell outside the table leaves the state as it is.
Uprava zmenBunku(const StavEditoru& stav, Oddil oddil, int radek, int sloupec, const QString& text);
// The text page as typed: the tables follow it while it reads.
Uprava zmenText(const StavEditoru& stav, const QString& text);
// An empty row that becomes row radek.
Uprava pridejRadek(const StavEditoru& stav, Oddil oddil, int radek);
// Rows outside the table are left out.
Uprava odeberRadky(const StavEditoru& stav, Oddil oddil, QList<int> radky);
// Row radek and its neighbour above (smer -1) or below (1) change places.
Uprava posunRadek(const StavEditoru& stav, Oddil oddil, int radek, int smer);
// The suggested explanation of question otazka; nullopt while its accounts
// are not items or its changes not whole numbers.
std::optional<Uprava> doplnVysvetleni(const StavEditoru& stav, int otazka);

// ---- Saving --------------------------------------------------------------------------------

enum class Ulozeni {
  Zapsat,       // a free name or the task's own: written and listed
  Prepsat,      // a new task named as one that exists: replaced if the teacher agrees
  Prejmenovat,  // the task under a free name, or its own in other letters: file and line move
  Odmitnout,    // onto another listed task (renamed, or its file in other letters): nothing is
                // written
};
struct PlanUlozeni {
  Ulozeni krok = Ulozeni::Zapsat;
  QString puvodni;  // the user task being edited; empty for a new one
  QString nazev;    // the name it is saved under
  QString zprava;   // the question (Prepsat) or the reason (Odmitnout)
};
// puvodni: the user task being edited (empty for a new one); nazev: the name
// to save it under, as nazevUlohy gives it.
PlanUlozeni naplanujUlozeni(const Katalog& katalog, const QString& puvodni, const QString& nazev);
// Writes the task's file bytes as planned (Zapsat, Prepsat or Prejmenovat):
// the user folder and the catalogue made when missing, the file, then its
// catalogue line. Never into a file that another listed task owns. Throws
// scripting::FileError; each write is atomic, so a failed one leaves its
// file whole.
void ulozUlohu(const Katalog& katalog, const PlanUlozeni& plan, const QByteArray& bajty);

}  // namespace modDeklarace
