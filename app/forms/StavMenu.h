#pragma once
// Which items of the main window's menu are enabled, as one pure function of
// the moment in an exercise's life, the exercise kind and the mode.

#include "Uloha.h"

#include <cstdint>

namespace menu {

struct Stav {
  bool navrat = false;    // "Návrat do menu"
  bool restart = false;   // "Restart"
  bool konec = true;      // "Konec"
  bool soubor = true;     // "Ze souboru ..." (import)
  bool importDat = true;  // the submenu "Import dat"
  bool vytvorit = true;   // "Vytvořit novou úlohu"
  bool upravit = false;   // "Upravit"
  bool operator==(const Stav&) const = default;
};

// The moments at which the menu changes.
enum class Okamzik {
  SeznamOtevren,    // the task list opens
  UlohaSpustena,    // a task-list entry is started
  TuctyNacteny,     // the T-account form loads
  SeznamZavren,     // the task list closes (with or without an exercise)
  CviceniZavreno,   // an exercise form closes
  NavratProveden,   // "Návrat do menu" is carried out
  UlohyZmeneny,     // a user task was added, saved or deleted
  ZkouskaSkoncena,  // a trial run from the task editor has ended
};

// The exercise state the menu follows.
struct Kontext {
  modDeklarace::Cviceni druh = modDeklarace::Cviceni::Zadne;
  bool zkouseni = false;      // a test runs
  int uzivatelskychUloh = 0;  // the user tasks the catalogue lists
};

// The menu after moment okamzik, from the menu before it: what a moment
// leaves alone keeps its state. During a test nothing changes or replaces a
// task; "Upravit" needs a user task and no running exercise.
Stav dalsi(Stav pred, Okamzik okamzik, const Kontext& kontext);

}  // namespace menu
