#include "Castka.h"

#include <type_traits>

namespace castka {

namespace {

template <typename Char>
bool isBlank(Char c, unsigned pravidla) {
  return c == ' ' || c == '\t' || ((pravidla & KonceRadku) && (c == '\r' || c == '\n'));
}

// One pass: blanks, an optional sign with blanks after it, digits, blanks;
// dots skipped anywhere when the rules say so. The syntax is checked to the
// end before the range, so "99999999999x" is not a number rather than too big.
template <typename Char, typename View>
Precteno read(View text, unsigned pravidla) {
  const bool dots = pravidla & Tecky;
  qsizetype i = 0;
  const qsizetype n = text.size();
  const auto at = [&](qsizetype k) -> Char {
    if constexpr (std::is_same_v<Char, char16_t>)
      return text[k].unicode();
    else
      return text[k];
  };
  const auto skipBlanks = [&] {
    while (i < n && (isBlank(at(i), pravidla) || (dots && at(i) == '.'))) ++i;
  };
  skipBlanks();
  bool negative = false;
  if (i < n && (at(i) == '-' || at(i) == '+')) {
    negative = at(i) == '-';
    ++i;
    skipBlanks();
  }
  constexpr int64_t kLimit = int64_t(std::numeric_limits<int32_t>::max()) + 1;
  int64_t magnitude = 0;
  bool digits = false;
  bool tooBig = false;
  for (; i < n; ++i) {
    const Char c = at(i);
    if (dots && c == '.') continue;
    if (c < '0' || c > '9') break;
    digits = true;
    if (!tooBig) {
      magnitude = magnitude * 10 + (c - '0');
      tooBig = magnitude > kLimit;
    }
  }
  skipBlanks();
  Precteno p;
  if (!digits || i != n) {
    p.chyba = Chyba::NeniCislo;
    return p;
  }
  const int64_t value = negative ? -magnitude : magnitude;
  if (tooBig || !vRozsahu(value)) {
    p.chyba = Chyba::MimoRozsah;
    return p;
  }
  p.hodnota = int32_t(value);
  return p;
}

}  // namespace

QString FormatujCastku(QStringView castka, bool vzdyZnamenko) {
  QStringView digits = castka;
  const bool negative = digits.startsWith(u'-');
  if (negative) digits = digits.sliced(1);

  const qsizetype n = digits.size();
  const qsizetype head = n % 3 == 0 ? std::min<qsizetype>(3, n) : n % 3;
  QString grouped;
  grouped.reserve(n + n / 3 + 3);
  if (negative)
    grouped += QLatin1String(" - ");
  else if (vzdyZnamenko)
    grouped += QLatin1String("+ ");
  grouped += digits.first(head);
  for (qsizetype i = head; i < n; i += 3) {
    grouped += u'.';
    grouped += digits.sliced(i, 3);
  }
  return grouped;
}

QString zobraz(int64_t hodnota, bool vzdyZnamenko) {
  return FormatujCastku(QString::number(hodnota), vzdyZnamenko);
}

QString bezZalomeni(const QString& text) {
  // A no-break space alone still lets a line break after a hyphen-minus;
  // the word joiner in front of it does not.
  static const QString PoZnamenku = QStringLiteral("\u2060\u00A0");
  const auto cislice = [&](qsizetype i) { return i >= 0 && i < text.size() && text[i].isDigit(); };
  const auto znamenko = [&](qsizetype i) {
    const QChar c = text[i];
    return (c == u'-' || c == u'+' || c == u'\u2212') && (i == 0 || text[i - 1].isSpace());
  };
  QString vysledek;
  vysledek.reserve(text.size() + 8);
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u' ' && cislice(i + 1)) {
      if (cislice(i - 1)) {
        vysledek += QChar(0x00A0);
        continue;
      }
      if (i > 0 && znamenko(i - 1)) {
        vysledek += PoZnamenku;
        continue;
      }
    }
    vysledek += text[i];
  }
  return vysledek;
}

Precteno cti(QStringView text, unsigned pravidla) { return read<char16_t>(text, pravidla); }

Precteno cti(QByteArrayView text, unsigned pravidla) { return read<char>(text, pravidla); }

}  // namespace castka
