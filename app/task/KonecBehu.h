#pragma once
// What follows the end of a run, for each exercise and mode: the steps the
// run controller takes, in order, once the run is kept and sent.

#include "Uloha.h"

#include <QVector>

namespace konec {

enum class Krok {
  Prehled,          // the results overview
  KonecTestu,       // the end-of-test dialog
  ZpravaDokonceno,  // "Zkoušení bylo dokončeno"
  OtazkaOpakovat,  // "Test … byl dokončen. Chcete procvičování opakovat?": OK repeats the run
  OtazkaTisk,      // "Test … byl dokončen. Chcete vytisknout výsledek T účtů?": OK prints
  ZavritPohled,    // the exercise's view closes
  Navrat,          // back where the run was started from (the task list, the editor)
};

// The steps after the end of a run of exercise cviceni: a test or practice,
// and whether the last question was completed (a test also ends on a wrong
// answer to its last question). A repeat ends the steps.
QVector<Krok> kroky(modDeklarace::Cviceni cviceni, bool test, bool posledniDokoncena);

}  // namespace konec
