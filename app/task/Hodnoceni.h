#pragma once
// How a test is marked: the share of questions answered completely and the
// mark it earns on the Czech school scale (1 best, 5 worst).

#include <QString>

namespace hodnoceni {

// The lowest percentage for each of the marks 1 to 4; below the last, 5.
struct Stupnice {
  double hranice[4] = {90, 75, 50, 30};
  bool operator==(const Stupnice&) const = default;
};

// The mark for a share answered right, in per cent.
int znamkaZaProcenta(double procenta, const Stupnice& stupnice = Stupnice());

// Share of the questions answered completely, in per cent (0 without questions).
double podilSpravnych(int zodpovezeno, int pocetOtazek);
// A share as shown: cut (not rounded) to one decimal, Czech decimal comma,
// no ",0" ("66,6 %", "100 %"), so the shown figure never reaches a
// threshold the mark has not.
QString textProcent(int zodpovezeno, int pocetOtazek);

}  // namespace hodnoceni
