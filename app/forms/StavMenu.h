#pragma once
// Which items of the main window's menu are enabled, as one pure function of
// the moment in an exercise's life, the exercise kind and the mode.

#include <cstdint>

namespace menu {

struct Stav {
  bool navrat = false;   // "Návrat do menu"
  bool restart = false;  // "Restart"
  bool konec = true;     // "Konec"
  bool soubor = true;    // "Ze souboru ..." (import)
  bool operator==(const Stav&) const = default;
};

// The moments at which the menu changes.
enum class Okamzik {
  SeznamOtevren,   // the task list opens
  UlohaSpustena,   // a task-list entry is started
  TuctyNacteny,    // the T-account form loads
  SeznamZavren,    // the task list closes (with or without an exercise)
  CviceniZavreno,  // an exercise form closes
  NavratProveden,  // "Návrat do menu" is carried out
};

// The exercise state the menu follows.
struct Kontext {
  int32_t druh = 0;       // DruhCviceni
  bool zkouseni = false;  // a test runs
};

// The menu after moment okamzik, from the menu before it: what a moment
// leaves alone keeps its state.
Stav dalsi(Stav pred, Okamzik okamzik, const Kontext& kontext);

}  // namespace menu
