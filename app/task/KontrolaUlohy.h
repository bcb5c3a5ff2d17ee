#pragma once
// The checks a loaded task must pass before it runs as an exercise, as pure
// functions of the task model: import, the start of an exercise, Restart and
// the task editor all ask them.

#include "Uloha.h"

#include <QString>

namespace modDeklarace {

// The T-account board holds this many accounts.
constexpr int PocetUctuNaTabuli = 26;
// The question counter is a signed 16-bit number.
constexpr int NejvicOtazek = 32767;

// The exercise a task runs: by its type line ("T účty", "Změny v rozvaze"),
// otherwise by whether it has revenues or costs.
int32_t druhUlohy(const TaskModel& uloha);

// Why a loaded task cannot run as exercise druh (CviceniRozvaha,
// CviceniTucty or CviceniZapisy), naming the place ("Řádek 12: ...");
// empty when it can.
QString zkontrolujProCviceni(const TaskModel& uloha, int32_t druh);

}  // namespace modDeklarace
