#pragma once
// The zoom of the exercises and of their dialogs, for a projector or a
// student who needs large type: fixed steps from 100 % to 300 %. At 100 %
// every form is exactly as designed.

#include <array>

namespace zvetseni {

inline constexpr std::array<int, 7> Kroky{100, 125, 150, 175, 200, 250, 300};
inline constexpr int Puvodni = 100;

// The step nearest to a percentage (a stored value may be anything); the
// smaller one of two as near.
int platne(int procent);
// The next step up or down; the same at the end of the range.
int vetsi(int procent);
int mensi(int procent);

inline double meritko(int procent) { return procent / 100.0; }

// A fixed length (twips) of a layout at a zoom factor: whole twips, halves
// away from zero. At factor 1 the length itself.
int delka(int twips, double meritko);

// The factor a dialog of size navrh (at 100 %) is shown at on a screen
// area of size plocha: the zoom, or less where the enlarged dialog would
// not fit (its buttons out of reach on a small projector), never below 1.
double naObrazovku(double meritko, int sirka, int vyska, int sirkaPlochy, int vyskaPlochy);

}  // namespace zvetseni
