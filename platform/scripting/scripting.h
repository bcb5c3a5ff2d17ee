#pragma once
// The file-system object: files and text streams in Windows-1250, the way
// the scripting runtime offered them. Failures throw scripting::FileError.
//
// File names compare without regard to letter case, as on the system the
// program comes from: when a path does not exist as written, its last part is
// looked up in its folder ignoring case ("ukoly.cfg" finds "Ukoly.cfg").

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <stdexcept>

namespace scripting {

class FileError : public std::runtime_error {
 public:
  explicit FileError(const QString& what) : std::runtime_error(what.toStdString()) {}
};

// Windows-1250 <-> Unicode. Characters the code page lacks encode as '?'.
// The five bytes the code page leaves undefined decode to the C1 controls of
// the same number and encode back to those bytes, so no byte is lost.
QString decode1250(QByteArrayView bytes);
// Decodes into out, which has room for bytes.size() characters.
void decode1250Into(QByteArrayView bytes, char16_t* out);
QByteArray encode1250(const QString& text);

// How a text file's bytes become text. Detect: as UTF-8 (without its
// byte-order mark) when the whole file is valid UTF-8 and either starts with
// the mark or holds a multi-byte character; everything else as
// Windows-1250. Windows1250: a file the program writes in that code page
// (the catalogue), read so whatever its bytes look like, its first three
// bytes too: a name of "ď»ż…" written first is the bytes of a UTF-8 mark.
enum class Encoding { Detect, Windows1250 };
QString decodeFileText(const QByteArray& bytes, Encoding encoding = Encoding::Detect);

// The lines of a text. CR LF, LF and a CR alone each end a line; a line end
// at the very end starts no further line.
QStringList splitLines(QStringView text);

class FileSystemObject {
 public:
  bool FileExists(const QString& path) const;
  bool FolderExists(const QString& path) const;
  // Throws FileError; with overwrite the target is replaced atomically.
  void CopyFile(const QString& source, const QString& destination, bool overwrite = true) const;
  void DeleteFile(const QString& path) const;  // throws FileError
  // The bytes of a whole file; throws FileError (missing, a folder, unreadable).
  QByteArray ReadAllBytes(const QString& path) const;
  // The lines of a whole text file (as splitLines); throws FileError.
  QStringList ReadAllLines(const QString& path, Encoding encoding = Encoding::Detect) const;
  // Atomic rewrite of a whole file with these bytes; throws FileError.
  void WriteAllBytes(const QString& path, const QByteArray& bytes) const;
  // Atomic rewrite of a whole text file (Windows-1250, CR LF); throws FileError.
  void WriteAllLines(const QString& path, const QStringList& lines) const;
  // The same for a file that is rewritten after it was read: it keeps the
  // encoding it was read in (UTF-8, with its mark if it had one, or
  // Windows-1250), so no line of it changes but those that are meant to.
  void RewriteAllLines(const QString& path, const QStringList& lines,
                       Encoding encoding = Encoding::Detect) const;
};

// The lines of a text file's bytes, for loaders of large files: only the
// fields they keep become text (decode). Line ends and the choice of encoding
// as for splitLines and decodeFileText; the encoding is known once the reader
// is made.
class ByteLineReader {
 public:
  explicit ByteLineReader(QByteArray bytes);

  bool AtEndOfStream() const { return begin_ >= bytes_.size(); }
  bool AtEndOfLine() const;  // true at a line end or at the end of the stream
  // The next line without its line end; valid while the reader lives.
  // Throws FileError at the end of the stream.
  QByteArrayView ReadLine();

  bool isUtf8() const { return utf8_; }
  // Bytes not read yet (an estimate of what is to come).
  qint64 bytesLeft() const { return bytes_.size() - begin_; }
  // Bytes of the text (a line or part of one) as text.
  QString decode(QByteArrayView bytes) const;
  // The length of decoded bytes in UTF-16 units, without decoding them.
  qsizetype textLength(QByteArrayView bytes) const;
  // Text in the bytes' encoding, for comparing lines with keywords.
  QByteArray encode(const QString& text) const;

 private:
  QByteArray bytes_;
  qsizetype begin_ = 0;  // first unread byte
  bool utf8_ = false;
};

// The path of an existing file or folder, its last part matched without
// regard to letter case; the path unchanged when nothing matches.
QString resolvePath(const QString& path);

}  // namespace scripting
