#pragma once
// The shared module of the program: the task core's parts in one include,
// and the start of a run. A run's state lives in its run object (Beh.h),
// never here. Nothing here needs a window, and nothing here is global.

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

namespace modDeklarace {

// Lets the memory of a replaced task model serve the next load instead of
// going back to the system and being faulted in again (a large task file
// loads several times faster on the second run). Called once at start-up.
void keepFreedMemoryForReuse();

// A run started, or why it cannot start.
struct Spusteni {
  std::optional<beh::Beh> beh;
  QString chyba;        // the message to show, naming the task, the line and the problem
  QString nevyrovnana;  // the books of a task that runs do not balance (zpravaNevyrovnanosti)
};
// Starts a run of a loaded task, at its first question. An exercise kind
// Cviceni::Zadne takes the task's own kind. The task must pass the checks of
// its exercise.
Spusteni spustBeh(beh::Nastaveni nastaveni, const TaskModel& uloha);
// The same for the task file nastaveni.soubor, found through the catalogue
// and loaded; it must load.
Spusteni spustBeh(beh::Nastaveni nastaveni, const Katalog& katalog, const Prubeh& prubeh = {});

}  // namespace modDeklarace
