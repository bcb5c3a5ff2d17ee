#pragma once
// The task catalogue Otazky/Ukoly.cfg: the names of the tasks users added,
// one a line, up to the end of the file or its first empty line. Pure
// functions over the file; failures throw scripting::FileError.

#include <QString>
#include <QStringList>

namespace katalog {

// A catalogue name builds a path only when it is a plain file name: not
// empty, no "/", "\" or "..", no leading dot.
bool jeProstyNazev(const QString& nazev);

// Whether a file name is one of the built-in task files (letter case
// ignored, as file names compare). User tasks never replace or delete them.
bool jeVestavenaUloha(const QString& nazevSouboru);

// The listed names: the lines up to the end or the first empty line.
QStringList nactiNazvy(const QString& cesta);

// Creates an empty catalogue at the usual place when there is none.
void zajistiKatalog();

// Whether the file title (a name with its extension) is listed already:
// it equals a listed name followed by ".txt" (exact comparison).
bool jeUveden(const QString& cesta, const QString& titulekSouboru);

// The name an imported file is listed under: without ".txt" when the title
// ends exactly so, otherwise the whole title.
QString nazevZTitulku(const QString& titulekSouboru);

// Adds a name at the very end of the file (after an empty line, if any).
// The file is rewritten atomically: a failure leaves it as it was.
void pripisNazev(const QString& cesta, const QString& nazev);

enum class VysledekMazani {
  Smazano,         // task file deleted and catalogue rewritten
  PrazdnyKatalog,  // the task file is deleted, but the catalogue listed nothing
  Chyba,           // stopped at a failure; what was done before stays done
};

// Deletes the user task nazev: its file Otazky/<nazev>.txt, then every
// catalogue line equal to it. A name that is not a plain file name, or that
// names a built-in task file, touches nothing and fails.
VysledekMazani smazUlohu(const QString& nazev);

}  // namespace katalog
