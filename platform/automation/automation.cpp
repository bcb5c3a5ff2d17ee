#include "automation.h"

#include <cmath>
#include <limits>

namespace automation {

QString errorText(int number) {
  switch (number) {
    case NoError: return {};
    case ErrOverflow: return QStringLiteral("Přetečení");
    case ErrSubscriptOutOfRange: return QStringLiteral("Index mimo rozsah");
    case ErrTypeMismatch: return QStringLiteral("Neshoda typů");
    case ErrObjectGone: return QStringLiteral("Ovládací prvek již neexistuje");
    case ErrLibraryNotLoaded: return QStringLiteral("Knihovnu nelze načíst");
    case ErrClassNotRegistered: return QStringLiteral("Komponenta ActiveX nemůže vytvořit objekt");
    case ErrMemberNotFound: return QStringLiteral("Objekt nepodporuje tuto vlastnost nebo metodu");
    case ErrArgumentNotOptional: return QStringLiteral("Argument není volitelný");
    default: return QStringLiteral("Chyba automatizace %1").arg(number);
  }
}

namespace {

[[noreturn]] void fail(int number) { throw AutomationError(number, errorText(number)); }

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

// A number as automation reads it from text: blanks around it, a sign that
// blanks may follow, digits with an optional fraction and exponent.
bool parseNumber(const QString& text, double* out) {
  qsizetype i = 0, n = text.size();
  while (i < n && isBlank(text[i])) ++i;
  while (n > i && isBlank(text[n - 1])) --n;
  QString plain;
  if (i < n && (text[i] == u'-' || text[i] == u'+')) {
    if (text[i] == u'-') plain += u'-';
    ++i;
    while (i < n && isBlank(text[i])) ++i;
  }
  bool digits = false;
  while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
    plain += text[i++];
    digits = true;
  }
  if (i < n && text[i] == u'.') {
    plain += text[i++];
    while (i < n && text[i].unicode() < 128 && text[i].isDigit()) {
      plain += text[i++];
      digits = true;
    }
  }
  if (!digits) return false;
  if (i < n && (text[i] == u'e' || text[i] == u'E')) {
    plain += u'e';
    ++i;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) plain += text[i++];
    bool expDigits = false;
    while (i < n && text[i].unicode() < 128 && text[i].isDigit()) {
      plain += text[i++];
      expDigits = true;
    }
    if (!expDigits) return false;
  }
  if (i != n) return false;
  bool ok = false;
  const double value = plain.toDouble(&ok);
  if (!ok && !std::isinf(value)) return false;
  *out = value;
  return true;
}

double roundHalfEven(double value) {
  const double r = std::round(value);
  if (std::fabs(value - std::trunc(value)) == 0.5) return 2.0 * std::round(value / 2.0);
  return r;
}

int64_t roundedInRange(double value, double lo, double hi) {
  if (std::isnan(value)) fail(ErrOverflow);
  const double r = roundHalfEven(value);
  if (r < lo || r > hi) fail(ErrOverflow);
  return static_cast<int64_t>(r);
}

bool isNumeric(VarType t) {
  return t == VarType::Bool || t == VarType::I2 || t == VarType::I4 || t == VarType::Double ||
         t == VarType::Color;
}

}  // namespace

Variant Variant::fromBool(bool value) {
  Variant v;
  v.type_ = VarType::Bool;
  v.int_ = value ? VariantTrue : VariantFalse;
  return v;
}
Variant Variant::fromI2(int16_t value) {
  Variant v;
  v.type_ = VarType::I2;
  v.int_ = value;
  return v;
}
Variant Variant::fromI4(int32_t value) {
  Variant v;
  v.type_ = VarType::I4;
  v.int_ = value;
  return v;
}
Variant Variant::fromDouble(double value) {
  Variant v;
  v.type_ = VarType::Double;
  v.double_ = value;
  return v;
}
Variant Variant::fromString(const QString& value) {
  Variant v;
  v.type_ = VarType::String;
  v.string_ = value;
  return v;
}
Variant Variant::fromColor(uint32_t oleColor) {
  Variant v;
  v.type_ = VarType::Color;
  v.int_ = oleColor;
  return v;
}

double Variant::toDouble() const {
  switch (type_) {
    case VarType::Empty: return 0;
    case VarType::Double: return double_;
    case VarType::Color:
      return static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(int_)));
    case VarType::String: {
      double d = 0;
      if (!parseNumber(string_, &d)) fail(ErrTypeMismatch);
      return d;
    }
    default: return static_cast<double>(int_);
  }
}

int32_t Variant::toInt32() const {
  constexpr double lo = std::numeric_limits<int32_t>::min(),
                   hi = std::numeric_limits<int32_t>::max();
  switch (type_) {
    case VarType::Empty: return 0;
    case VarType::Bool:
    case VarType::I2:
    case VarType::I4: return static_cast<int32_t>(int_);
    case VarType::Color: return static_cast<int32_t>(static_cast<uint32_t>(int_));
    default: return static_cast<int32_t>(roundedInRange(toDouble(), lo, hi));
  }
}

int16_t Variant::toInt16() const {
  constexpr double lo = std::numeric_limits<int16_t>::min(),
                   hi = std::numeric_limits<int16_t>::max();
  if (type_ == VarType::Double || type_ == VarType::String)
    return static_cast<int16_t>(roundedInRange(toDouble(), lo, hi));
  const int32_t v = toInt32();
  if (v < lo || v > hi) fail(ErrOverflow);
  return static_cast<int16_t>(v);
}

bool Variant::toBool() const {
  if (type_ == VarType::String) {
    const QString t = string_.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
  }
  if (type_ == VarType::Double || type_ == VarType::String) return toDouble() != 0;
  return int_ != 0;
}

uint32_t Variant::toColor() const {
  switch (type_) {
    case VarType::Empty: return 0;
    case VarType::Color: return static_cast<uint32_t>(int_);
    case VarType::Bool:
    case VarType::I2:
    case VarType::I4: return static_cast<uint32_t>(static_cast<int32_t>(int_));
    default: {
      // A colour may be written as a negative long or as its unsigned value.
      const int64_t v = roundedInRange(toDouble(), std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<uint32_t>::max());
      return static_cast<uint32_t>(v);
    }
  }
}

QString Variant::toString() const {
  switch (type_) {
    case VarType::Empty: return {};
    case VarType::String: return string_;
    case VarType::Bool: return int_ ? QStringLiteral("True") : QStringLiteral("False");
    case VarType::Color: return QString::number(static_cast<int32_t>(static_cast<uint32_t>(int_)));
    case VarType::Double: {
      if (std::trunc(double_) == double_ && std::fabs(double_) < 1e15)
        return QString::number(static_cast<qint64>(double_));
      return QString::number(double_, 'g', 15).toUpper();
    }
    default: return QString::number(int_);
  }
}

bool Variant::operator==(const Variant& other) const {
  if (type_ == VarType::Empty || other.type_ == VarType::Empty) return type_ == other.type_;
  if (isNumeric(type_) && isNumeric(other.type_)) {
    if (type_ == VarType::Double || other.type_ == VarType::Double)
      return toDouble() == other.toDouble();
    if (type_ == VarType::Color || other.type_ == VarType::Color)
      return static_cast<uint32_t>(int_) == static_cast<uint32_t>(other.int_);
    return int_ == other.int_;
  }
  return toString() == other.toString();
}

// ---- Guid -------------------------------------------------------------------

bool Guid::operator==(const Guid& o) const {
  if (data1 != o.data1 || data2 != o.data2 || data3 != o.data3) return false;
  for (int i = 0; i < 8; ++i)
    if (data4[i] != o.data4[i]) return false;
  return true;
}

QString Guid::toString() const {
  QString s = QStringLiteral("{%1-%2-%3-")
                  .arg(data1, 8, 16, QLatin1Char('0'))
                  .arg(data2, 4, 16, QLatin1Char('0'))
                  .arg(data3, 4, 16, QLatin1Char('0'));
  for (int i = 0; i < 8; ++i) {
    if (i == 2) s += QLatin1Char('-');
    s += QStringLiteral("%1").arg(data4[i], 2, 16, QLatin1Char('0'));
  }
  s += QLatin1Char('}');
  return s.toUpper();
}

bool Guid::fromString(const QString& text, Guid* out) {
  const QString t = text.trimmed();
  // {8-4-4-4-12}
  if (t.size() != 38 || t[0] != u'{' || t[37] != u'}') return false;
  if (t[9] != u'-' || t[14] != u'-' || t[19] != u'-' || t[24] != u'-') return false;
  auto hex = [&](int from, int len, uint64_t* v) {
    bool ok = false;
    *v = t.mid(from, len).toULongLong(&ok, 16);
    for (int i = from; i < from + len; ++i)
      if (!isxdigit(t[i].toLatin1())) return false;
    return ok;
  };
  uint64_t a, b, c, d, e;
  if (!hex(1, 8, &a) || !hex(10, 4, &b) || !hex(15, 4, &c) || !hex(20, 4, &d) || !hex(25, 12, &e))
    return false;
  Guid g{};
  g.data1 = static_cast<uint32_t>(a);
  g.data2 = static_cast<uint16_t>(b);
  g.data3 = static_cast<uint16_t>(c);
  g.data4[0] = static_cast<uint8_t>(d >> 8);
  g.data4[1] = static_cast<uint8_t>(d);
  for (int i = 0; i < 6; ++i) g.data4[2 + i] = static_cast<uint8_t>(e >> (8 * (5 - i)));
  *out = g;
  return true;
}

}  // namespace automation
