#pragma once
// The task loader: reads a task file into a task model the caller owns. It
// needs no window; a caller that has one passes a progress callback that lets
// its events run.

#include "Uloha.h"

#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>

namespace modDeklarace {

// Results of a load.
inline const QString VysledekOK = QStringLiteral("OK");
inline const QString VysledekChyba = QStringLiteral("Error");

// The first line of every message about a file that is refused.
inline const QString ChybnyFormat = QStringLiteral("Soubor neobsahuje správný formát textu");

struct Nacteni {
  QString vysledek;  // "OK", "Error", or "" when the first line is not "Typ"
  QString duvod;     // why it is not "OK", naming the line ("Řádek 7: ..."); empty on "OK"
  bool ok() const { return vysledek == VysledekOK; }
  // The refusal as shown to a user: the fixed first line, the place under it.
  QString zprava() const { return duvod.isEmpty() ? ChybnyFormat : ChybnyFormat + u'\n' + duvod; }
};

// Called while a file loads, at least every krok (20 ms unless told).
using Prubeh = std::function<void()>;
constexpr std::chrono::milliseconds KrokPrubehu{20};

// Loads the task file at cesta into model. Lines are read as bytes; the
// fields of the questions share blocks of text, so large files load fast.
// The sections are replaced in file order, each while it is read, so a load
// that fails leaves the sections before the failing line replaced.
// A file loads only when each question's accounts are items of the task and
// both its amounts are whole numbers in the range of a question's amount.
Nacteni nactiUlohu(const QString& cesta, TaskModel& model, const Prubeh& prubeh = {},
                   std::chrono::milliseconds krok = KrokPrubehu);

// Next "#"-separated field. Kept for callers that walk a file's item lines
// the old way; the loader splits each line on its own. One position is kept
// between calls (see resetSplitter). Throws std::overflow_error for a line
// longer than 32767 characters, whose positions do not fit the splitter.
QString DalsiPolozka(const QString& radek, const QString& oddelovac);
void resetSplitter();

}  // namespace modDeklarace
