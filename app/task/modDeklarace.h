#pragma once
// The shared module of the program: the task folders, the file-system
// object and the start of a run. A run's state lives in its run object
// (Beh.h), never here. Nothing here needs a window.

#include "Beh.h"
#include "FormatUlohy.h"
#include "Katalog.h"
#include "NacitaniUlohy.h"
#include "Uloha.h"
#include "UmisteniProgramu.h"
#include "VestaveneUlohy.h"
#include "ZaznamBehu.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace scripting {
class FileSystemObject;
}

namespace modDeklarace {

// The file-system object, released when the program ends.
extern scripting::FileSystemObject* fso;

// Lets the memory of a replaced task model serve the next load instead of
// going back to the system and being faulted in again (a large task file
// loads several times faster on the second run). Called once at start-up.
void keepFreedMemoryForReuse();

// ---- Task folders -----------------------------------------------------------

// The program's folder: the executable's folder unless a test sets another.
QString SlozkaProgramu();
// Sets the program's folder; the built-in and the user tasks are then both
// read from its Otazky (tests that need one folder only).
void setSlozkaProgramu(const QString& folder);
// The folders of the built-in and the user tasks: those set last, else those
// of the running program (umisteniTohotoProgramu).
SlozkyUloh slozkyUloh();
void setSlozkyUloh(const SlozkyUloh& slozky);
// The file-system object: fso, or one of our own when it is released.
const scripting::FileSystemObject& souborovySystem();
// The catalogue over the current folders and file system.
Katalog katalog();
// Full path of a task file by its name (built-in or user task).
QString CestaUlohy(const QString& soubor);
// The catalogue Ukoly.cfg (found whatever its letter case).
QString CestaKatalogu();

// A run started, or why it cannot start.
struct Spusteni {
  std::optional<beh::Beh> beh;
  QString chyba;        // the message to show, naming the file, the line and the problem
  QString nevyrovnana;  // the books of a task that runs do not balance (zpravaNevyrovnanosti)
};
// Loads the task file of nastaveni.soubor and starts a run of it, at its
// first question. An exercise kind Cviceni::Zadne takes the task's own kind.
// The task must load and pass the checks of its exercise.
Spusteni spustBeh(beh::Nastaveni nastaveni, const Prubeh& prubeh = {});

}  // namespace modDeklarace
