#pragma once
// The library's amount text functions, over the one implementation shared
// with the program: the control reads its own multi-line text back, so line
// ends count as blanks here, and failures are automation errors.

#include <QString>
#include <cstdint>

namespace rava {

// Display text of a plain amount text; "+ " in front when vzdyZnamenko is set
// and the amount is not negative, " - " in front of a negative one.
QString FormatujCastku(const QString& castka, bool vzdyZnamenko);

// A display text read back as a signed 32-bit amount. Dots are ignored,
// blanks (also tabs and line ends) may stand around it and after its sign.
// Throws automation::AutomationError: type mismatch when the text is not a
// number, overflow when it lies outside the 32-bit range.
int32_t TextNaCastku(const QString& text);

// What a screen reader says of a T account: its caption, both side totals
// and its balance, "Pokladna (211): MD 30.000, D 8.000, zůstatek 22.000".
// The balance is MD less D for assets and costs (aktiva), D less MD else.
QString popisUctu(const QString& popisek, int64_t soucetMD, int64_t soucetD, bool aktiva);

// The closing balance (KZ) of sides summing to soucetMD and soucetD, on the
// side it stands on: the side the account grows on (MD when aktiva), or the
// other one for a balance below zero, never with a minus.
struct KonecnyZustatek {
  bool naMD = true;
  int64_t castka = 0;
};
KonecnyZustatek konecnyZustatek(int64_t soucetMD, int64_t soucetD, bool aktiva);

}  // namespace rava
