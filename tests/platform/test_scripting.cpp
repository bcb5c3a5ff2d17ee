// The file-system object: Windows-1250 text, line ends, atomic writes.

#include "scripting.h"

#include <iconv.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using scripting::FileError;
using scripting::FileSystemObject;

namespace {

QByteArray readBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// glibc's view of one Windows-1250 byte; false when it calls the byte invalid.
bool iconvDecode(unsigned char byte, QString* out) {
  iconv_t cd = iconv_open("UTF-8", "WINDOWS-1250");
  if (cd == iconv_t(-1)) qFatal("iconv does not know WINDOWS-1250");
  char in[1] = {static_cast<char>(byte)};
  char buffer[8] = {};
  char* inPtr = in;
  char* outPtr = buffer;
  size_t inLeft = 1, outLeft = sizeof buffer;
  const size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  if (r == size_t(-1)) return false;
  *out = QString::fromUtf8(buffer, int(outPtr - buffer));
  return true;
}

// The lines of a decoded text as the readers give them: CR LF, LF and a
// CR alone each end a line.
QStringList linesOf(const QString& text) {
  QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
  if (text.isEmpty() || text.endsWith(u'\n') || text.endsWith(u'\r')) lines.removeLast();
  return lines;
}

QStringList entries(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace

class TestScripting : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  FileSystemObject fso_;
  QString path(const QString& name) const { return dir_.filePath(name); }

 private slots:
  void init() {
    // Every test starts with an empty folder.
    for (const QString& name : entries(dir_.path())) QFile::remove(path(name));
  }

  void decodesEveryByteLikeIconv() {
    int undefined = 0;
    for (int b = 0; b < 256; ++b) {
      const QByteArray byte(1, char(b));
      const QString ours = scripting::decode1250(byte);
      QString theirs;
      if (iconvDecode(static_cast<unsigned char>(b), &theirs)) {
        QCOMPARE(ours, theirs);
      } else {
        // Undefined in the code page: the C1 control of the same number.
        ++undefined;
        QCOMPARE(ours, QString(QChar(b)));
      }
      QCOMPARE(scripting::encode1250(ours), byte);  // every byte survives the round trip
    }
    QCOMPARE(undefined, 5);
  }

  // Long texts go through the block-wise path; it must agree with byte by byte.
  void decodesLongTextLikeSingleBytes() {
    QByteArray bytes;
    for (int round = 0; round < 3; ++round)
      for (int b = 0; b < 256; ++b) bytes += char((b * 7 + round) % 256);
    bytes += QByteArray(40, 'a') + "\xE8" + QByteArray(33, 'b');
    QString expected;
    for (const char c : bytes) expected += scripting::decode1250(QByteArray(1, c));
    for (int offset = 0; offset < 17; ++offset)
      QCOMPARE(scripting::decode1250(bytes.mid(offset)), expected.mid(offset));
  }

  void encodesMissingCharactersAsQuestionMark() {
    QCOMPARE(scripting::encode1250(QStringLiteral("Ω€ř日")), QByteArray("?\x80\xF8?"));
  }

  void readsLines_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("lone LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("mixed") << QByteArray("a\r\nb\nc") << QStringList{"a", "b", "c"};
    QTest::newRow("no final line end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("empty lines") << QByteArray("\r\n\na\r\n\r\n") << QStringList{"", "", "a", ""};
    QTest::newRow("a CR alone ends a line") << QByteArray("a\rb\r\n") << QStringList{"a", "b"};
    QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb\r\r\n") << QStringList{"a", "", "b", ""};
    QTest::newRow("a CR at the end") << QByteArray("a\r\nb\r") << QStringList{"a", "b"};
    QTest::newRow("LF CR") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("Windows-1250") << QByteArray("V\xFDnosy\r\nN\xE1klady\r\nOt\xE1zky\r\n")
                                  << QStringList{QStringLiteral("Výnosy"),
                                                 QStringLiteral("Náklady"),
                                                 QStringLiteral("Otázky")};
    QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBFV\xC3\xBDnosy\r\n\xC5\x99\n")
                                     << QStringList{QStringLiteral("Výnosy"), QStringLiteral("ř")};
    QTest::newRow("mark but not UTF-8: Windows-1250")
        << QByteArray("\xEF\xBB\xBFV\xFDnosy\r\n") << QStringList{QStringLiteral("ď»żVýnosy")};
    QTest::newRow("UTF-8 without mark")
        << QByteArray("V\xC3\xBDnosy\r\n") << QStringList{QStringLiteral("Výnosy")};
  }
  void readsLines() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    writeBytes(path("f.txt"), bytes);
    QCOMPARE(scripting::splitLines(scripting::decodeFileText(bytes)), lines);
    QCOMPARE(fso_.ReadAllLines(path("f.txt")), lines);
    scripting::ByteLineReader reader(fso_.ReadAllBytes(path("f.txt")));
    QStringList read;
    while (!reader.AtEndOfStream()) read << reader.decode(reader.ReadLine());
    QCOMPARE(read, lines);
    QVERIFY_THROWS_EXCEPTION(FileError, reader.ReadLine());
  }

  // The byte reader sees the same lines as the whole text split.
  void byteReaderMatchesSplitLines_data() {
    QTest::addColumn<QByteArray>("bytes");
    QByteArray big;
    for (int i = 0; big.size() < (3 << 20); ++i) {
      big += QByteArray(i % 997, char('a' + i % 26)) + "\xE8#" + QByteArray::number(i);
      big += i % 3 ? "\r\n" : "\n";
      if (i % 500 == 0) big += "\r\n";  // an empty line now and then
    }
    QByteArray straddling(1 << 20, 'x');
    straddling[(1 << 20) - 1] = '\r';
    straddling += "\nnext\r\n";
    QTest::newRow("three megabytes") << big;
    QTest::newRow("one line over a megabyte") << QByteArray(1536 * 1024, 'y') + "\r\nz";
    QTest::newRow("CR LF across blocks") << straddling;
    QByteArray straddlingCr = straddling;
    straddlingCr.replace("\nnext", "next");  // a CR alone, the last byte of a block
    QTest::newRow("a CR alone at the end of a block") << straddlingCr;
    QTest::newRow("CR alone") << QByteArray("a\rb\r\rc\r");
    QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF\xC5\x99\r\n\r\nb");
    QTest::newRow("empty") << QByteArray();
  }
  void byteReaderMatchesSplitLines() {
    QFETCH(QByteArray, bytes);
    writeBytes(path("f.txt"), bytes);
    const QStringList expected = scripting::splitLines(scripting::decodeFileText(bytes));
    scripting::ByteLineReader reader(fso_.ReadAllBytes(path("f.txt")));
    QStringList read;
    while (!reader.AtEndOfStream()) {
      QVERIFY(!reader.AtEndOfLine() || read.size() < expected.size());
      read << reader.decode(reader.ReadLine());
    }
    QCOMPARE(read, expected);
    QVERIFY(reader.AtEndOfStream());
    QVERIFY(reader.AtEndOfLine());
    QVERIFY_THROWS_EXCEPTION(FileError, reader.ReadLine());
    QVERIFY(!read.isEmpty() || bytes.isEmpty());
  }

  // A file is read as UTF-8 when it is valid UTF-8 throughout and either
  // starts with a byte-order mark or holds a multi-byte character; every
  // other file as Windows-1250. All three readers agree.
  void fileEncoding_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");  // the whole file as text
    QTest::addColumn<bool>("utf8");
    const QByteArray mark("\xEF\xBB\xBF");
    const QString czech = QStringLiteral("Bankovní účet#15000#\r\nZákladní kapitál\r\n");
    QString czechLf = czech;
    czechLf.remove(u'\r');
    const QByteArray ascii("Typ\r\nAktiva\r\nPokladna#5000#\r\n");
    const QByteArray filler = QByteArray(1500, 'x').append("\r\n").repeated(1000);  // 1.5 MB
    const QByteArray almostABlock = QByteArray((1 << 20) - 1, 'y');

    QTest::newRow("UTF-8 with mark, CR LF") << mark + czech.toUtf8() << czech << true;
    QTest::newRow("UTF-8 with mark, ASCII only")
        << mark + ascii << QString::fromLatin1(ascii) << true;
    QTest::newRow("UTF-8 without mark, CR LF") << czech.toUtf8() << czech << true;
    QTest::newRow("UTF-8 without mark, LF") << czechLf.toUtf8() << czechLf << true;
    QTest::newRow("UTF-8 without mark, no final line end")
        << QByteArray("Kapit\xC3\xA1l") << QStringLiteral("Kapitál") << true;
    QTest::newRow("UTF-8 without mark, three- and four-byte characters")
        << QByteArray("5 \xE2\x82\xAC\r\n\xF0\x9F\x93\x92\r\n")
        << QStringLiteral("5 €\r\n\U0001F4D2\r\n") << true;
    QTest::newRow("UTF-8 without mark, first letter after a block")
        << filler + czech.toUtf8() << QString::fromLatin1(filler) + czech << true;
    QTest::newRow("UTF-8 without mark, a letter across blocks")
        << almostABlock + QStringLiteral("č\r\n").toUtf8()
        << QString::fromLatin1(almostABlock) + QStringLiteral("č\r\n") << true;
    QTest::newRow("ASCII only, CR LF") << ascii << QString::fromLatin1(ascii) << false;
    QTest::newRow("ASCII only, LF")
        << QByteArray("Typ\nAktiva\n") << QStringLiteral("Typ\nAktiva\n") << false;
    QTest::newRow("empty") << QByteArray() << QString() << false;
    QTest::newRow("Windows-1250, CR LF") << scripting::encode1250(czech) << czech << false;
    QTest::newRow("Windows-1250, LF") << scripting::encode1250(czechLf) << czechLf << false;
    // "ŘŠ" is D8 8A, a valid UTF-8 sequence; "á" then is not.
    const QString startsLikeUtf8 = QStringLiteral("ŘŠ Novák\r\n");
    QTest::newRow("Windows-1250 starting like UTF-8")
        << scripting::encode1250(startsLikeUtf8) << startsLikeUtf8 << false;
    QTest::newRow("Windows-1250 starting like UTF-8, invalid after a block")
        << scripting::encode1250(QStringLiteral("ŘŠ\n")) + filler + scripting::encode1250(czech)
        << QStringLiteral("ŘŠ\n") + QString::fromLatin1(filler) + czech << false;
    QTest::newRow("multi-byte sequence cut short at the end")
        << QByteArray("\xC3\xBA\xC4") << QStringLiteral("ĂşÄ") << false;
    QTest::newRow("mark, then cut short at the end")
        << mark + QByteArray("a\r\n\xE2\x82") << QStringLiteral("ď»ża\r\nâ‚") << false;
    QTest::newRow("overlong form")
        << QByteArray("\xC0\xAF\r\n") << QStringLiteral("ŔŻ\r\n") << false;
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << QStringLiteral("í\u00A0\u20AC")
                               << false;
    QTest::newRow("beyond U+10FFFF")
        << QByteArray("\xF4\x90\x80\x80") << QStringLiteral("ô\u0090\u20AC\u20AC") << false;
  }
  void fileEncoding() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(bool, utf8);
    QCOMPARE(scripting::decodeFileText(bytes), text);

    writeBytes(path("f.txt"), bytes);
    QCOMPARE(fso_.ReadAllLines(path("f.txt")), linesOf(text));

    scripting::ByteLineReader reader(fso_.ReadAllBytes(path("f.txt")));
    QCOMPARE(reader.isUtf8(), utf8);
    QStringList lines;
    while (!reader.AtEndOfStream()) lines << reader.decode(reader.ReadLine());
    QCOMPARE(lines, linesOf(text));
  }

  void atEndOfLine() {
    writeBytes(path("f.txt"), "a\r\n\r\n\n\rb");
    scripting::ByteLineReader r(fso_.ReadAllBytes(path("f.txt")));
    QVERIFY(!r.AtEndOfLine());
    QCOMPARE(r.decode(r.ReadLine()), QString("a"));
    QVERIFY(r.AtEndOfLine());  // CR LF
    QCOMPARE(r.decode(r.ReadLine()), QString());
    QVERIFY(r.AtEndOfLine());  // lone LF
    QCOMPARE(r.decode(r.ReadLine()), QString());
    QVERIFY(r.AtEndOfLine());  // lone CR
    QCOMPARE(r.decode(r.ReadLine()), QString());
    QVERIFY(!r.AtEndOfLine());
    QCOMPARE(r.decode(r.ReadLine()), QString("b"));
    QVERIFY(r.AtEndOfLine());
    QVERIFY(r.AtEndOfStream());
  }

  // A file the program writes in Windows-1250 (the catalogue) reads so,
  // whatever its bytes look like, and is rewritten so.
  void windows1250Files_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("rewritten");  // the lines and "Nová"
    QTest::newRow("Windows-1250") << QByteArray(
                                         "\xDA\xE8"
                                         "et\r\n")
                                  << QStringList{"Účet"}
                                  << QByteArray(
                                         "\xDA\xE8"
                                         "et\r\nNov\xE1\r\n");
    QTest::newRow("valid UTF-8 bytes") << QByteArray("V\xDD\x8A\x45\r\n") << QStringList{"VÝŠE"}
                                       << QByteArray("V\xDD\x8A\x45\r\nNov\xE1\r\n");
    // The bytes of a UTF-8 byte-order mark are the letters "ď»ż" here.
    QTest::newRow("a name that starts with ď»ż")
        << QByteArray("\xEF\xBB\xBF\xC3\x9A\r\n") << QStringList{"ď»żĂš"}
        << QByteArray("\xEF\xBB\xBF\xC3\x9A\r\nNov\xE1\r\n");
  }
  void windows1250Files() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, rewritten);
    using scripting::Encoding;
    writeBytes(path("Ukoly.cfg"), bytes);
    QCOMPARE(fso_.ReadAllLines(path("ukoly.cfg"), Encoding::Windows1250), lines);
    fso_.RewriteAllLines(path("Ukoly.cfg"), lines + QStringList{"Nová"}, Encoding::Windows1250);
    QCOMPARE(readBytes(path("Ukoly.cfg")), rewritten);
  }

  void readingFails_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("missing") << "missing.txt";
    QTest::newRow("a folder") << "sub";
  }
  void readingFails() {
    QFETCH(QString, name);
    QDir(dir_.path()).mkpath("sub");
    QVERIFY_THROWS_EXCEPTION(FileError, fso_.ReadAllLines(path(name)));
    QVERIFY_THROWS_EXCEPTION(FileError, fso_.ReadAllBytes(path(name)));
    QDir(dir_.path()).rmdir("sub");
    QVERIFY(!QFile::exists(path("missing.txt")));
  }

  void namesIgnoreLetterCase() {
    writeBytes(path("Ukoly.cfg"), "a\r\n");
    QVERIFY(fso_.FileExists(path("ukoly.cfg")));
    QVERIFY(fso_.FileExists(path("UKOLY.CFG")));
    fso_.RewriteAllLines(path("ukoly.cfg"), {"a", "b"});
    QCOMPARE(entries(dir_.path()), QStringList{"Ukoly.cfg"});
    QCOMPARE(readBytes(path("Ukoly.cfg")), QByteArray("a\r\nb\r\n"));
    QCOMPARE(scripting::resolvePath(path("ukoly.CFG")), path("Ukoly.cfg"));
    QCOMPARE(scripting::resolvePath(path("nic.txt")), path("nic.txt"));
  }

  void existence() {
    writeBytes(path("f.txt"), "x");
    QDir(dir_.path()).mkpath("Otazky");
    QVERIFY(fso_.FileExists(path("f.txt")));
    QVERIFY(!fso_.FileExists(path("g.txt")));
    QVERIFY(!fso_.FileExists(path("Otazky")));
    QVERIFY(fso_.FolderExists(path("otazky")));
    QVERIFY(!fso_.FolderExists(path("f.txt")));
    QDir(dir_.path()).rmdir("Otazky");
  }

  void copies() {
    writeBytes(path("src.txt"), "new");
    writeBytes(path("dst.txt"), "old");
    // Without overwrite an existing target stays.
    QVERIFY_THROWS_EXCEPTION(FileError, fso_.CopyFile(path("src.txt"), path("dst.txt"), false));
    QCOMPARE(readBytes(path("dst.txt")), QByteArray("old"));
    fso_.CopyFile(path("src.txt"), path("dst.txt"), true);
    QCOMPARE(readBytes(path("dst.txt")), QByteArray("new"));
    // A target named in other letters replaces the existing file.
    writeBytes(path("src.txt"), "newer");
    fso_.CopyFile(path("src.txt"), path("DST.TXT"));
    QCOMPARE(readBytes(path("dst.txt")), QByteArray("newer"));
    // Onto itself: the content stays.
    fso_.CopyFile(path("src.txt"), path("src.txt"));
    QCOMPARE(readBytes(path("src.txt")), QByteArray("newer"));
    QCOMPARE(entries(dir_.path()), (QStringList{"dst.txt", "src.txt"}));  // no temporary left
  }

  void copyFailures() {
    writeBytes(path("dst.txt"), "old");
    QVERIFY_THROWS_EXCEPTION(FileError, fso_.CopyFile(path("missing.txt"), path("dst.txt")));
    QVERIFY_THROWS_EXCEPTION(FileError, fso_.CopyFile(path("dst.txt"), path("nofolder/x.txt")));
    QCOMPARE(readBytes(path("dst.txt")), QByteArray("old"));
    QCOMPARE(entries(dir_.path()), QStringList{"dst.txt"});
  }

  void deletes() {
    writeBytes(path("f.txt"), "x");
    fso_.DeleteFile(path("F.TXT"));
    QVERIFY(!QFile::exists(path("f.txt")));
    QVERIFY_THROWS_EXCEPTION(FileError, fso_.DeleteFile(path("f.txt")));
  }

  void writesAllLines() {
    writeBytes(path("Ukoly.cfg"), "old\r\n");
    fso_.WriteAllLines(path("Ukoly.cfg"), {QStringLiteral("Úloha"), "b"});
    QCOMPARE(readBytes(path("Ukoly.cfg")), QByteArray("\xDAloha\r\nb\r\n"));
    fso_.WriteAllLines(path("Ukoly.cfg"), {});
    QCOMPARE(readBytes(path("Ukoly.cfg")), QByteArray());
    QVERIFY_THROWS_EXCEPTION(FileError, fso_.WriteAllLines(path("nofolder/x.cfg"), {"a"}));
    QCOMPARE(entries(dir_.path()), QStringList{"Ukoly.cfg"});
  }
};

QTEST_GUILESS_MAIN(TestScripting)
#include "test_scripting.moc"
