#pragma once
// The zoom of the exercises and of their dialogs, for a projector or a
// student who needs large type: fixed steps from 100 % to 300 %. At 100 %
// every form is exactly as designed.

#include <QString>
#include <array>
#include <optional>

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

// The print preview's zoom as Czech writes it: "68,0 %"; a step offered in
// its list as short as it goes ("12,5 %", "200 %").
QString textNahledu(double procent);
QString textKrokuNahledu(double procent);
// A zoom typed into the print preview ("68,0 %", "80", "62.5%"), in per
// cent; none when it is no number from 1 to 1000.
std::optional<double> ctiNahled(const QString& text);

}  // namespace zvetseni
