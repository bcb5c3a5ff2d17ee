#include "RavaCastka.h"

#include "automation.h"

#include <limits>

namespace rava {

QString FormatujCastku(const QString& castka, bool vzdyZnamenko) {
  QString digits = castka;
  const bool negative = digits.startsWith(QLatin1Char('-'));
  if (negative) digits.remove(0, 1);
  // Groups of three from the right, whatever the characters and however many.
  QString grouped;
  const qsizetype n = digits.size();
  qsizetype first = n % 3;
  if (first == 0 && n > 0) first = 3;
  grouped.reserve(n + n / 3);
  grouped += digits.left(first);
  for (qsizetype i = first; i < n; i += 3) {
    grouped += QLatin1Char('.');
    grouped += QStringView(digits).mid(i, 3);
  }
  if (negative) return QStringLiteral(" - ") + grouped;
  if (vzdyZnamenko) return QStringLiteral("+ ") + grouped;
  return grouped;
}

namespace {
bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

[[noreturn]] void fail(int number) {
  throw automation::AutomationError(number, automation::errorText(number));
}
}  // namespace

int32_t TextNaCastku(const QString& text) {
  qsizetype i = 0, n = text.size();
  auto skipBlanksAndDots = [&] {
    while (i < n && (isBlank(text[i]) || text[i] == u'.')) ++i;
  };
  // Trailing blanks (and dots, which do not count anywhere).
  while (n > 0 && (isBlank(text[n - 1]) || text[n - 1] == u'.')) --n;
  skipBlanksAndDots();
  bool negative = false;
  if (i < n && (text[i] == u'-' || text[i] == u'+')) {
    negative = text[i] == u'-';
    ++i;
    skipBlanksAndDots();
  }
  if (i >= n) fail(automation::ErrTypeMismatch);
  int64_t value = 0;
  bool overflow = false;
  for (; i < n; ++i) {
    const QChar c = text[i];
    if (c == u'.') continue;
    if (c.unicode() < u'0' || c.unicode() > u'9') fail(automation::ErrTypeMismatch);
    if (!overflow) {
      value = value * 10 + (c.unicode() - u'0');
      if (value > int64_t(std::numeric_limits<int32_t>::max()) + 1) overflow = true;
    }
  }
  if (negative) value = -value;
  if (overflow || value > std::numeric_limits<int32_t>::max() ||
      value < std::numeric_limits<int32_t>::min())
    fail(automation::ErrOverflow);
  return static_cast<int32_t>(value);
}

}  // namespace rava
