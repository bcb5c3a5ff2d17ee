#pragma once
// Amount text: whole amounts (signed 32-bit) shown with a dot between groups
// of three digits and a sign marker where the sign matters, and read back.
// The one implementation for the program and the control library; the two
// differ only in the rules a caller passes to cti().

#include <QString>
#include <QStringView>
#include <cstdint>
#include <limits>

namespace castka {

// The display form of a plain amount text: an optional leading "-", then
// any characters, grouped by three from the right (whatever they are and
// however many); " - " in front of a negative amount, "+ " in front of any
// other when vzdyZnamenko is set.
QString FormatujCastku(QStringView castka, bool vzdyZnamenko);

// The display form of a value (wide, so that sums can be shown unchecked).
QString zobraz(int64_t hodnota, bool vzdyZnamenko = false);

// The text with every amount in it kept on one line where the text wraps: a
// blank between two digits ("20 000" in a question) becomes a no-break
// space, and a sign standing apart before its number ("- 3.000", "+ 500")
// is joined to it. The text reads the same.
QString bezZalomeni(const QString& text);

// What a text may hold besides blanks (space, tab), one sign ("-" or "+",
// blanks may follow it) and decimal digits.
enum Pravidla : unsigned {
  CeleCislo = 0,        // a whole number as written in a task file
  Tecky = 1u << 0,      // display text: every "." is ignored wherever it stands
  KonceRadku = 1u << 1  // CR and LF count as blanks (a control's multi-line text)
};

enum class Chyba {
  Zadna,
  NeniCislo,  // anything but the syntax above, or no digit at all
  MimoRozsah  // a number outside the signed 32-bit range
};

struct Precteno {
  int32_t hodnota = 0;
  Chyba chyba = Chyba::Zadna;
  bool ok() const { return chyba == Chyba::Zadna; }
};

Precteno cti(QStringView text, unsigned pravidla = CeleCislo);
// The same over 8-bit text (ASCII-compatible encodings): the task loader
// checks amounts before it decodes a line.
Precteno cti(QByteArrayView text, unsigned pravidla = CeleCislo);

inline bool vRozsahu(int64_t hodnota) {
  return hodnota >= std::numeric_limits<int32_t>::min() &&
         hodnota <= std::numeric_limits<int32_t>::max();
}

}  // namespace castka
