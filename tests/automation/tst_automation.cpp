// The automation layer without any control: variant conversions, class ids,
// the property bag and the class registry.

#include "host.h"
#include "registry.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace automation;

// Registers Variant with Qt's meta-type system so QTest::addColumn<Variant> and QFETCH can carry
// it through the data-driven rows below.
Q_DECLARE_METATYPE(automation::Variant)

namespace {
// Builds a text Variant from a UTF-8 literal, so that every text row goes through the same
// fromString path that real string values take.
Variant S(const char* text) { return Variant::fromString(QString::fromUtf8(text)); }
}  // namespace

class TestAutomation : public QObject {
  Q_OBJECT

 private slots:
  // Conversions to a 32-bit integer: the result, or the error number.
  void toInt32_data() {
    // A row whose error is 0 must convert to expected. A row with a non-zero error must throw that
    // error number, and its expected value is never read.
    QTest::addColumn<Variant>("value");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("error");
    QTest::newRow("empty") << Variant() << 0 << 0;
    QTest::newRow("true") << Variant::fromBool(true) << -1 << 0;
    QTest::newRow("I2") << Variant::fromI2(-7) << -7 << 0;
    QTest::newRow("text") << S("150000") << 150000 << 0;
    QTest::newRow("text with blanks") << S("  -5000 ") << -5000 << 0;
    // Blanks between the sign and the digits are accepted, so "- 12" reads as -12.
    QTest::newRow("sign then blanks") << S("- 12") << -12 << 0;
    // Text "2.5" gives 2, which matches half-to-even rounding just as the double rows do: 3.5
    // rounds to 4 and -2.5 rounds to -2.
    QTest::newRow("text with fraction") << S("2.5") << 2 << 0;
    QTest::newRow("half to even, up") << Variant::fromDouble(3.5) << 4 << 0;
    QTest::newRow("half to even, down") << Variant::fromDouble(-2.5) << -2 << 0;
    QTest::newRow("exponent") << S("1e3") << 1000 << 0;
    QTest::newRow("largest") << S("2147483647") << 2147483647 << 0;
    // The smallest value is written as -2147483647 - 1 because the literal 2147483648 does not fit
    // in an int before it is negated.
    QTest::newRow("smallest") << Variant::fromDouble(-2147483648.0) << int(-2147483647 - 1) << 0;
    // One past the int32 maximum overflows rather than wrapping.
    QTest::newRow("too large text") << S("2147483648") << 0 << int(ErrOverflow);
    QTest::newRow("too large double") << Variant::fromDouble(1e10) << 0 << int(ErrOverflow);
    QTest::newRow("letters") << S("12a") << 0 << int(ErrTypeMismatch);
    QTest::newRow("empty text") << S("") << 0 << int(ErrTypeMismatch);
    QTest::newRow("blank text") << S("   ") << 0 << int(ErrTypeMismatch);
    // Grouping dots are not read as thousands separators; the whole text is a type mismatch.
    QTest::newRow("dots of a display text") << S("1.234.567") << 0 << int(ErrTypeMismatch);
    // A colour above the int32 range converts by its 32-bit pattern instead of overflowing:
    // 0x8000000F - 0x100000000 = 2147483663 - 4294967296 = -2147483633.
    QTest::newRow("colour") << Variant::fromColor(0x8000000F) << int(0x8000000F - 0x100000000LL)
                            << 0;
  }
  void toInt32() {
    QFETCH(Variant, value);
    QFETCH(int, expected);
    QFETCH(int, error);
    // If the conversion returns, the row must have expected no error. If it throws, the number
    // must match and the message must be exactly errorText for that number. Any exception type
    // other than AutomationError escapes and fails the test.
    try {
      const int32_t v = value.toInt32();
      QCOMPARE(error, 0);
      QCOMPARE(v, expected);
    } catch (const AutomationError& e) {
      QCOMPARE(e.number(), error);
      QCOMPARE(e.message(), errorText(error));
    }
  }

  void toInt16_data() {
    QTest::addColumn<Variant>("value");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("error");
    // Narrowing is checked: 32767 fits in int16, while 32768 and -32769 overflow. The double 0.5
    // rounds half to even, to 0.
    QTest::newRow("I4 in range") << Variant::fromI4(32767) << 32767 << 0;
    QTest::newRow("I4 too large") << Variant::fromI4(32768) << 0 << int(ErrOverflow);
    QTest::newRow("text") << S(" 3 ") << 3 << 0;
    QTest::newRow("text too small") << S("-32769") << 0 << int(ErrOverflow);
    QTest::newRow("double rounds") << Variant::fromDouble(0.5) << 0 << 0;
  }
  void toInt16() {
    QFETCH(Variant, value);
    QFETCH(int, expected);
    QFETCH(int, error);
    try {
      const int16_t v = value.toInt16();
      QCOMPARE(error, 0);
      QCOMPARE(int(v), expected);
    } catch (const AutomationError& e) {
      // Only the error number is checked here, not the message text.
      QCOMPARE(e.number(), error);
    }
  }

  void toStringAndBool_data() {
    QTest::addColumn<Variant>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("boolean");
    // A whole double prints with no fraction, Bool prints as "True"/"False", and any non-zero
    // number, including the text "-1", is true.
    QTest::newRow("whole double") << Variant::fromDouble(5000) << "5000" << true;
    QTest::newRow("negative double") << Variant::fromDouble(-5000) << "-5000" << true;
    QTest::newRow("fraction") << Variant::fromDouble(1.5) << "1.5" << true;
    QTest::newRow("I4") << Variant::fromI4(0) << "0" << false;
    QTest::newRow("true") << Variant::fromBool(true) << "True" << true;
    QTest::newRow("false") << Variant::fromBool(false) << "False" << false;
    QTest::newRow("text True") << S("true") << "true" << true;
    QTest::newRow("numeric text") << S("-1") << "-1" << true;
  }
  void toStringAndBool() {
    QFETCH(Variant, value);
    QFETCH(QString, text);
    QFETCH(bool, boolean);
    QCOMPARE(value.toString(), text);
    QCOMPARE(value.toBool(), boolean);
  }

  void boolFromWordIsTypeMismatch() {
    // Text that is neither numeric nor a boolean word throws on toBool.
    QVERIFY_THROWS_EXCEPTION(AutomationError, S("ano").toBool());
  }

  void colours() {
    // -2147483633 has the same bit pattern as 0x8000000F. The text "12632256" is the decimal form
    // of 0xC0C0C0. The double 2147483663.0 equals 2147483648 + 15, so it gives 0x8000000F even
    // though it lies above the int32 range.
    QCOMPARE(Variant::fromI4(-2147483633).toColor(), 0x8000000Fu);
    QCOMPARE(S("12632256").toColor(), 0x00C0C0C0u);
    QCOMPARE(Variant::fromDouble(2147483663.0).toColor(), 0x8000000Fu);
  }

  // Equality as stored settings use it: a value equal to its default.
  void equality_data() {
    QTest::addColumn<Variant>("a");
    QTest::addColumn<Variant>("b");
    QTest::addColumn<bool>("equal");
    // Numeric text equals a number of the same value, but "150.000" and empty text do not equal 0.
    // Bool true equals I2 -1. Text is compared with letter case. An empty Variant equals only
    // another empty one.
    QTest::newRow("text 0 and number 0") << S("0") << Variant::fromI4(0) << true;
    QTest::newRow("caption and number 0") << S("150.000") << Variant::fromI4(0) << false;
    QTest::newRow("empty caption and number 0") << S("") << Variant::fromI4(0) << false;
    QTest::newRow("Bool and I2 -1") << Variant::fromBool(true) << Variant::fromI2(-1) << true;
    QTest::newRow("colours") << Variant::fromColor(0xC0C0C0) << Variant::fromColor(0xC0C0C0)
                             << true;
    QTest::newRow("different colours")
        << Variant::fromColor(0x8000000F) << Variant::fromColor(0xC0C0C0) << false;
    QTest::newRow("texts by case") << S("Window") << S("window") << false;
    QTest::newRow("empty and empty") << Variant() << Variant() << true;
    QTest::newRow("empty and 0") << Variant() << Variant::fromI4(0) << false;
  }
  void equality() {
    QFETCH(Variant, a);
    QFETCH(Variant, b);
    QFETCH(bool, equal);
    // Both orders are checked, so equality must be symmetric across mixed types too.
    QCOMPARE(a == b, equal);
    QCOMPARE(b == a, equal);
  }

  void guidRoundTrip() {
    // The string form is upper-case hex in braces: the 32-bit field, the two 16-bit fields, then
    // the eight bytes split as 2 and 6.
    const Guid g{0x6b1a2f10, 0x4c3e, 0x4d1a, {0x9e, 0x51, 0x2a, 0x70, 0x11, 0xb4, 0x01, 0x03}};
    QCOMPARE(g.toString(), QStringLiteral("{6B1A2F10-4C3E-4D1A-9E51-2A7011B40103}"));
    Guid back{};
    // Parsing accepts lower case and writes the result through the pointer.
    QVERIFY(Guid::fromString(g.toString().toLower(), &back));
    QVERIFY(back == g);
    // A last group with only 11 hex digits, or with a non-hex character, makes fromString return
    // false.
    QVERIFY(!Guid::fromString(QStringLiteral("{6B1A2F10-4C3E-4D1A-9E51-2A7011B4010}"), &back));
    QVERIFY(!Guid::fromString(QStringLiteral("{6B1A2F10-4C3E-4D1A-9E51-2A7011B4010X}"), &back));
  }

  void propertyBag() {
    MemoryPropertyBag bag{{QStringLiteral("BackColor"), Variant::fromColor(0x8000000F)}};
    // Keys without regard to letter case.
    QCOMPARE(bag.Read(QStringLiteral("backcolor"), Variant::fromColor(0)).toColor(), 0x8000000Fu);
    // A key that is not stored returns the default passed to Read.
    QCOMPARE(bag.Read(QStringLiteral("Enabled"), Variant::fromBool(true)).toBool(), true);
    // A value equal to its default is not stored, and removes an earlier one.
    bag.Write(QStringLiteral("Enabled"), Variant::fromBool(true), Variant::fromBool(true));
    QVERIFY(!bag.contains(QStringLiteral("Enabled")));
    // The second write only differs in letter case, so it replaces the first entry. The stored key
    // keeps the first write's spelling and its place after BackColor.
    bag.Write(QStringLiteral("Autoredraw"), Variant::fromBool(false), Variant::fromBool(true));
    bag.Write(QStringLiteral("AutoRedraw"), Variant::fromBool(false), Variant::fromBool(true));
    QCOMPARE(bag.keys(), (QStringList{QStringLiteral("BackColor"), QStringLiteral("Autoredraw")}));
    // A default-equal write under any letter case removes the earlier BackColor entry.
    bag.Write(QStringLiteral("BACKCOLOR"), Variant::fromColor(0xC0C0C0),
              Variant::fromColor(0xC0C0C0));
    QCOMPARE(bag.keys(), QStringList{QStringLiteral("Autoredraw")});
    // value() of an unknown key gives an empty Variant.
    QVERIFY(bag.value(QStringLiteral("nic")).isEmpty());
  }

  void registryRegistersOnce() {
    QTemporaryDir dir;
    // The two entries share one library and differ only in the last clsid byte.
    const std::vector<ClassEntry> entries{
        {QStringLiteral("Project1.usrRava"), Guid{1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}},
         QStringLiteral("libRava.so")},
        {QStringLiteral("Project1.usrAnalitickyUcet"), Guid{1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 12}},
         QStringLiteral("libRava.so")}};
    QString error;
    QVERIFY(registerClasses(dir.path(), entries, &error));
    const QByteArray first = readAll(registryPath(dir.path()));
    const QDateTime written = QFileInfo(registryPath(dir.path())).lastModified();
    // Registering the same entries again must leave the file unchanged in both bytes and
    // modification time, so nothing is rewritten when nothing changed.
    QVERIFY(registerClasses(dir.path(), entries, &error));
    QCOMPARE(readAll(registryPath(dir.path())), first);
    QCOMPARE(QFileInfo(registryPath(dir.path())).lastModified(), written);

    // Lookup matches the class name without regard to letter case.
    auto found = lookupClass(dir.path(), QStringLiteral("PROJECT1.usrAnalitickyUcet"), &error);
    QVERIFY(found);
    QCOMPARE(found->library, QStringLiteral("libRava.so"));
    QVERIFY(found->clsid == entries[1].clsid);

    // Another library's classes stay when one library unregisters.
    QVERIFY(registerClasses(
        dir.path(),
        {{QStringLiteral("Jina.usrX"), Guid{9, 9, 9, {}}, QStringLiteral("libJina.so")}}, &error));
    // Unregistering by library file name drops every class of that library and keeps the classes
    // registered for other libraries.
    QVERIFY(unregisterClasses(dir.path(), QStringLiteral("libRava.so"), &error));
    QVERIFY(!lookupClass(dir.path(), QStringLiteral("Project1.usrRava"), &error));
    QVERIFY(lookupClass(dir.path(), QStringLiteral("Jina.usrX"), &error));
  }

  void registryWriteFailureKeepsTheOldFile() {
    QTemporaryDir dir;
    QString error;
    const ClassEntry e{QStringLiteral("Project1.usrRava"), Guid{1, 2, 3, {}},
                       QStringLiteral("libRava.so")};
    QVERIFY(registerClasses(dir.path(), {e}, &error));
    const QByteArray before = readAll(registryPath(dir.path()));
    // With the folder made read-only, the registry file in it can no longer be written.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const bool ok = registerClasses(
        dir.path(), {{QStringLiteral("Project1.usrJiny"), Guid{}, QStringLiteral("x.so")}}, &error);
    // Write permission is restored before any check, so that QTemporaryDir can still delete the
    // folder when a check fails.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Permission bits do not stop root, so the failure path cannot be reached there.
    if (ok) QSKIP("the folder stays writable (running as root)");
    // The error text must mention the registry file, and the old contents must survive the failed
    // write.
    QVERIFY(error.contains(QStringLiteral("Rava.classes")));
    QCOMPARE(readAll(registryPath(dir.path())), before);
  }

 private:
  // Returns an empty array when the file cannot be opened, so a missing registry compares as
  // empty.
  static QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

// The guiless main runs without a GUI application, because these tests create no widgets.
QTEST_GUILESS_MAIN(TestAutomation)
#include "tst_automation.moc"
