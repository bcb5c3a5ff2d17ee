#pragma once
// Where a copy of the program finds its own files and keeps its users'
// tasks, decided at start-up from the executable's folder alone, so that the
// copy runs wherever it lies and nothing absolute is built in:
//
//   build tree           <exe>/Bilanko, <exe>/Otazky, <exe>/libRava.so and
//                        its registry <exe>/Rava.classes
//   installed under P    P/bin/kontira, P/share/kontira/Otazky,
//                        P/lib/kontira/libRava.so and Rava.classes
//
// The program's folder is only read. The catalogue and every imported or
// created task live in the user's data folder, $XDG_DATA_HOME/Kontira/Otazky
// (by default ~/.local/share/Kontira/Otazky), created on first use.

#include "Katalog.h"

#include <QString>
#include <functional>

namespace modDeklarace {

struct UmisteniProgramu {
  SlozkyUloh ulohy;  // built-in tasks (read only) and the user's tasks
  QString knihovny;  // the control library Rava and its class registry
};

// Whether a folder exists.
using JeSlozka = std::function<bool(const QString&)>;

// slozkaProgramu: the running executable's folder. An Otazky beside it means
// the build tree. Without one, the installed layout holds when
// ../share/kontira/Otazky or ../lib/kontira is there; otherwise the build
// tree's layout stands, and start-up reports its missing Otazky.
// xdgDataHome: the variable XDG_DATA_HOME as set; as the XDG base directory
// rules say, an unset, empty or relative value means <domov>/.local/share.
// Every path comes back cleaned (no "." or "..").
UmisteniProgramu umisteniProgramu(const QString& slozkaProgramu, const QString& xdgDataHome,
                                  const QString& domov, const JeSlozka& jeSlozka);

// The same for the running program: its executable's folder, XDG_DATA_HOME
// and the home folder of this process, the file system as it is.
UmisteniProgramu umisteniTohotoProgramu();

}  // namespace modDeklarace
