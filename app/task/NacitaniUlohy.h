#pragma once
// The task loader: reads a task file into a task model the caller owns. It
// needs no window; a caller that has one passes a progress callback that lets
// its events run.

#include "Uloha.h"

#include <QString>
#include <chrono>
#include <functional>

namespace modDeklarace {

// How a load ended.
enum class VysledekNacteni {
  OK,
  Chyba,     // refused: the reason names the line, or the file cannot be read
  NeniUloha  // the first line is not "Typ": not a task file at all
};

// The first line of every message about a file that is refused.
inline const QString ChybnyFormat = QStringLiteral("Soubor neobsahuje správný formát textu");

struct Nacteni {
  VysledekNacteni vysledek = VysledekNacteni::Chyba;
  QString duvod;  // why it is not OK, naming the line ("Řádek 7: ..."); empty when OK
  bool ok() const { return vysledek == VysledekNacteni::OK; }
  // The refusal as shown to a user: the fixed first line, the place under it.
  QString zprava() const { return duvod.isEmpty() ? ChybnyFormat : ChybnyFormat + u'\n' + duvod; }
};

// Called while a file loads, at least every krok (20 ms unless told).
using Prubeh = std::function<void()>;
constexpr std::chrono::milliseconds KrokPrubehu{20};

// Loads a task file's bytes into model, by the grammar of FormatUlohy: the
// one reader of the format (a file, a task kept with a run, the editor's
// trial all come as bytes). Only the fields kept become text, and the fields
// of the questions share blocks of text, so large files load fast. The
// sections are replaced in file order, each while it is read, so a load that
// fails leaves the sections before the failing line replaced. A file loads
// only when every item's opening amount is a whole number in the 32-bit
// range, and each question's accounts are items of the task and both its
// changes whole numbers in the range of a question's change.
Nacteni nactiUlohu(const QByteArray& bajty, TaskModel& model, const Prubeh& prubeh = {},
                   std::chrono::milliseconds krok = KrokPrubehu);
// The same for the file at cesta (its name found whatever its letter case);
// a file that cannot be read is refused with the reason.
Nacteni nactiSouborUlohy(const QString& cesta, TaskModel& model, const Prubeh& prubeh = {},
                         std::chrono::milliseconds krok = KrokPrubehu);

}  // namespace modDeklarace
