#pragma once
// One table of amount-text cases for the one implementation of amount text
// (platform/amount) and for the two faces it has: the program's
// FormatujCastku and TextNaCastku, and the control library's. A test adds
// the rows with these functions and checks them against the face it tests.

#include <QTest>
#include <cstdint>
#include <limits>

namespace amountcases {

struct FormatCase {
  const char* name;
  const char* amount;
  bool alwaysSigned;
  const char* display;
};

inline constexpr FormatCase formatCases[] = {
    // The worked examples.
    {"0", "0", false, "0"},
    {"0 signed", "0", true, "+ 0"},
    {"999", "999", false, "999"},
    {"1000", "1000", false, "1.000"},
    {"123456", "123456", false, "123.456"},
    {"1234567", "1234567", false, "1.234.567"},
    {"largest", "2147483647", false, "2.147.483.647"},
    {"-50", "-50", false, " - 50"},
    {"-1234567", "-1234567", false, " - 1.234.567"},
    {"5000 signed", "5000", true, "+ 5.000"},
    {"-5000 signed", "-5000", true, " - 5.000"},
    {"empty signed", "", true, "+ "},
    // Edge cases.
    {"smallest", "-2147483648", false, " - 2.147.483.648"},
    {"empty", "", false, ""},
    {"minus alone", "-", true, " - "},
    {"blanks around, grouped by count", " 5000 ", false, " 50.00 "},
    {"plus counts as a character", "+500", false, "+.500"},
    {"plus, six characters", "+50000", true, "+ +50.000"},
    {"12", "12", false, "12"},
    {"8 digits", "12345678", false, "12.345.678"},
    {"11 digits", "12345678901", false, "12.345.678.901"},
    {"12 digits", "123456789012", false, "123.456.789.012"},
    // Longer than 12 characters: grouping by three goes on.
    {"13 digits", "1234567890123", false, "1.234.567.890.123"},
    {"14 digits negative", "-12345678901234", true, " - 12.345.678.901.234"},
    {"18 digits", "123456789012345678", false, "123.456.789.012.345.678"},
};

struct ConversionCase {
  const char* name;
  const char* text;
  int32_t value;
};

inline constexpr ConversionCase conversionCases[] = {
    {"grouped", "1.234.567", 1234567},
    {"minus marker", " - 1.234", -1234},
    {"plus marker", "+ 5.000", 5000},
    {"0", "0", 0},
    {"dots in odd places", "1.2.3", 123},
    {"blanks around", " 5000 ", 5000},
    {"plain minus", "-300", -300},
    {"leading zeros", "007", 7},
    {"largest", "2.147.483.647", std::numeric_limits<int32_t>::max()},
    {"smallest", " - 2.147.483.648", std::numeric_limits<int32_t>::min()},
};

struct RefusalCase {
  const char* name;
  const char* text;
  bool outOfRange;  // a number, but not a 32-bit one (the others are no number)
};

inline constexpr RefusalCase refusalCases[] = {
    {"empty", "", false},
    {"dots only", "..", false},
    {"blank", " ", false},
    {"letters", "abc", false},
    {"digits and a letter", "12a", false},
    {"sign alone", " - ", false},
    {"two signs", "--5", false},
    {"sign behind", "5-", false},
    {"blank inside", "1 000", false},
    {"comma", "1,5", false},
    {"too many digits, then a letter", "99999999999x", false},
    {"above the range", "2.147.483.648", true},
    {"below the range", "-2147483649", true},
    {"far above", "99999999999999999999999", true},
};

// Whole numbers as a task file writes them (no dots): the loader's rules.
// value is read when ok; otherwise outOfRange tells the kind of refusal.
struct WholeNumberCase {
  const char* name;
  const char* text;
  bool ok;
  int32_t value;
  bool outOfRange;
};

inline constexpr WholeNumberCase wholeNumberCases[] = {
    {"plain", "5000", true, 5000, false},
    {"decrease", "-5000", true, -5000, false},
    {"blanks around", " 300 ", true, 300, false},
    {"tabs around", "\t12\t", true, 12, false},
    {"plus", "+7", true, 7, false},
    {"blank after the sign", "- 5", true, -5, false},
    {"smallest", "-2147483648", true, std::numeric_limits<int32_t>::min(), false},
    {"largest", "2147483647", true, std::numeric_limits<int32_t>::max(), false},
    {"too big", "2147483648", false, 0, true},
    {"empty", "", false, 0, false},
    {"sign alone", "-", false, 0, false},
    {"letters", "abc", false, 0, false},
    {"thousands dot", "20.000", false, 0, false},
    {"currency", "2000 Kč", false, 0, false},
    {"blank inside", "1 000", false, 0, false},
    {"line end", "12\r\n", false, 0, false},
};

// A control's side area read back: its line ends are blanks too.
struct LineEndCase {
  const char* name;
  const char* text;
  bool ok;
  int32_t value;
};

inline constexpr LineEndCase lineEndCases[] = {
    {"one entry line", "   5.000\r\n", true, 5000},
    {"lone LF", "\n - 1.234\n", true, -1234},
    {"two entries", "5.000\r\n3.000\r\n", false, 0},
};

// Columns: amount (QString), alwaysSigned (bool), display (QString).
inline void addFormatRows() {
  QTest::addColumn<QString>("amount");
  QTest::addColumn<bool>("alwaysSigned");
  QTest::addColumn<QString>("display");
  for (const FormatCase& c : formatCases)
    QTest::newRow(c.name) << QString::fromUtf8(c.amount) << c.alwaysSigned
                          << QString::fromUtf8(c.display);
}

// Columns: text (QString), value (int).
inline void addConversionRows() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("value");
  for (const ConversionCase& c : conversionCases)
    QTest::newRow(c.name) << QString::fromUtf8(c.text) << int(c.value);
}

// Columns: text (QString), outOfRange (bool); every row must fail.
inline void addRefusalRows() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("outOfRange");
  for (const RefusalCase& c : refusalCases)
    QTest::newRow(c.name) << QString::fromUtf8(c.text) << c.outOfRange;
}

// Values whose display text must read back to themselves, with either flag.
inline constexpr int32_t roundTripValues[] = {std::numeric_limits<int32_t>::min(),
                                              std::numeric_limits<int32_t>::min() + 1,
                                              -1000000000,
                                              -999999,
                                              -1000,
                                              -999,
                                              -1,
                                              0,
                                              1,
                                              999,
                                              1000,
                                              123456,
                                              999999999,
                                              1000000000,
                                              std::numeric_limits<int32_t>::max() - 1,
                                              std::numeric_limits<int32_t>::max()};

}  // namespace amountcases
