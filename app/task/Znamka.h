#pragma once
// The mark on the Czech school scale (1 best, 5 worst) for a share of a test
// answered right, by a scale of four thresholds. The end-of-test dialog and
// the class on the school's server both mark by these functions.

#include <QString>
#include <array>
#include <optional>

// The lowest percentage for the marks 1 to 4; a share below the last one is
// a 5. The defaults are the program's own scale.
struct Stupnice {
  std::array<double, 4> meze{90, 75, 50, 30};
  bool operator==(const Stupnice&) const = default;
};

// Why s cannot be a scale (empty when it can): each threshold between 0 and
// 100, each strictly below the one before.
QString chybaStupnice(const Stupnice& s);

// The mark for a share answered right, in per cent.
int znamkaZaProcenta(double procenta, const Stupnice& stupnice = {});

// Share of the questions answered completely, in per cent (0 without questions).
double podilSpravnych(int zodpovezeno, int pocetOtazek);
// A share as shown: cut (not rounded) to one decimal, Czech decimal comma,
// no ",0" ("66,6 %", "100 %"), so the shown figure never reaches a
// threshold the mark has not.
QString textProcent(int zodpovezeno, int pocetOtazek);
// The same figure for a share already computed, without " %" ("66,6"): a
// value a hair under a tenth through rounding in the division counts as
// that tenth.
QString cisloProcent(double procenta);

// A percentage as typed: "87", "87,5", "87.5" (one decimal at most), with
// or without " %"; nothing when it is no number between 0 and 100.
std::optional<double> ctiProcenta(const QString& text);
// The four thresholds as stored: "90 75 50 30" (full precision), and read
// back; nothing when the text holds no four numbers.
QString mezeStupnice(const Stupnice& s);
std::optional<Stupnice> stupniceZMezi(const QString& text);

// The scale as a line: "1 od 90 %, 2 od 75 %, 3 od 50 %, 4 od 30 %, jinak 5".
QString textStupnice(const Stupnice& s);
