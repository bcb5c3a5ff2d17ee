#include "scripting.h"

#include <QStringDecoder>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <array>
#include <bit>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace scripting {

namespace {

// Bytes 0x80..0xFF of Windows-1250. The undefined positions (0x81, 0x83,
// 0x88, 0x90, 0x98) hold the C1 control of the same number.
constexpr std::array<char16_t, 128> kHighHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

constexpr QByteArrayView kUtf8Bom("\xEF\xBB\xBF", 3);
constexpr QByteArrayView kLineEnd("\r\n", 2);

bool hasUtf8Bom(QByteArrayView bytes) { return bytes.startsWith(kUtf8Bom); }

// UTF-8 to text keeping a U+FEFF at the start: the file's mark is taken off
// by the caller, so whatever stands there now is text (the start of a field).
QString fromUtf8Text(QByteArrayView bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8,
                         QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
  return decoder(bytes);
}

// Tells a file's encoding from its bytes, fed in order a block at a time.
// It is UTF-8 when the whole file is valid UTF-8 and, without a byte-order
// mark, holds a multi-byte character; anything else is Windows-1250 (an
// ASCII file reads the same either way). The first sequence that is not
// valid UTF-8 settles it, so a Windows-1250 file is told after its first
// non-ASCII letter, while UTF-8 needs the whole file.
class EncodingScan {
 public:
  explicit EncodingScan(bool byteOrderMark) : byteOrderMark_(byteOrderMark) {}

  // The bytes after the mark, in order.
  void feed(QByteArrayView bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    while (p < end && !invalid_) {
      if (pending_ > 0) {
        if (*p < low_ || *p > high_) {
          invalid_ = true;
          return;
        }
        ++p;
        --pending_;
        low_ = 0x80;
        high_ = 0xBF;
        continue;
      }
      // Runs of ASCII eight bytes a step.
      for (uint64_t word; end - p >= 8; p += 8) {
        std::memcpy(&word, p, sizeof word);
        if (word & 0x8080808080808080u) break;
      }
      if (p == end) return;
      const unsigned char lead = *p++;
      if (lead < 0x80) continue;
      multiByte_ = true;
      // The second byte's range rules out overlong forms, surrogates and
      // code points beyond U+10FFFF, as Qt's decoder does.
      if (lead >= 0xC2 && lead <= 0xDF) {
        expect(1, 0x80, 0xBF);
      } else if (lead == 0xE0) {
        expect(2, 0xA0, 0xBF);
      } else if (lead == 0xED) {
        expect(2, 0x80, 0x9F);
      } else if (lead >= 0xE1 && lead <= 0xEF) {
        expect(2, 0x80, 0xBF);
      } else if (lead == 0xF0) {
        expect(3, 0x90, 0xBF);
      } else if (lead >= 0xF1 && lead <= 0xF3) {
        expect(3, 0x80, 0xBF);
      } else if (lead == 0xF4) {
        expect(3, 0x80, 0x8F);
      } else {
        invalid_ = true;
      }
    }
  }
  // Windows-1250 whatever follows.
  bool settled() const { return invalid_; }
  // At the end of the file (a sequence cut short by it is not valid).
  bool isUtf8() const { return !invalid_ && pending_ == 0 && (byteOrderMark_ || multiByte_); }

 private:
  void expect(int continuation, unsigned char low, unsigned char high) {
    pending_ = continuation;
    low_ = low;
    high_ = high;
  }

  bool byteOrderMark_;
  bool multiByte_ = false;
  bool invalid_ = false;
  int pending_ = 0;  // continuation bytes still to come
  unsigned char low_ = 0x80, high_ = 0xBF;
};

bool isUtf8File(QByteArrayView bytes) {
  const bool mark = hasUtf8Bom(bytes);
  EncodingScan scan(mark);
  scan.feed(mark ? bytes.sliced(kUtf8Bom.size()) : bytes);
  return scan.isUtf8();
}

QString quoted(const QString& path) {
  return QStringLiteral("„%1“").arg(QDir::toNativeSeparators(path));
}

QByteArray readWholeFile(const QString& path) {
  if (QFileInfo(path).isDir())
    throw FileError(QStringLiteral("%1 je složka, ne soubor.").arg(quoted(path)));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw FileError(
        QStringLiteral("Soubor %1 nelze otevřít: %2").arg(quoted(path), file.errorString()));
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError)
    throw FileError(
        QStringLiteral("Soubor %1 nelze přečíst: %2").arg(quoted(path), file.errorString()));
  return bytes;
}

// Replaces path with bytes in one step: the old file stays whole on failure.
void saveWholeFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  // Unbuffered: a buffered QSaveFile can take a short write (disk full) for
  // success and commit a truncated file.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    throw FileError(
        QStringLiteral("Soubor %1 nelze zapsat: %2").arg(quoted(path), file.errorString()));
  if (file.write(bytes) != bytes.size() || !file.commit())
    throw FileError(
        QStringLiteral("Soubor %1 nelze zapsat: %2").arg(quoted(path), file.errorString()));
}

}  // namespace

void decode1250Into(QByteArrayView bytes, char16_t* out) {
  static constexpr auto table = [] {
    std::array<char16_t, 256> t{};
    for (int i = 0; i < 128; ++i) t[i] = char16_t(i);
    for (int i = 0; i < 128; ++i) t[128 + i] = kHighHalf[i];
    return t;
  }();
  // Task files of many megabytes are mostly ASCII: sixteen bytes at a time
  // widen as they are.
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  const qsizetype n = bytes.size();
  qsizetype i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  for (; i + 16 <= n; i += 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(chunk, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8), _mm_unpackhi_epi8(chunk, zero));
    // Then only the bytes from 0x80 up are looked up.
    for (auto high = unsigned(_mm_movemask_epi8(chunk)); high; high &= high - 1) {
      const qsizetype k = i + std::countr_zero(high);
      out[k] = table[in[k]];
    }
  }
#endif
  for (; i < n; ++i) out[i] = table[in[i]];
}

QString decode1250(QByteArrayView bytes) {
  QString text(bytes.size(), Qt::Uninitialized);
  decode1250Into(bytes, reinterpret_cast<char16_t*>(text.data()));
  return text;
}

QByteArray encode1250(const QString& text) {
  static const auto reverse = [] {
    std::array<unsigned char, 0x10000> table{};  // 0: not in the code page
    for (int i = 0; i < 128; ++i) table[kHighHalf[i]] = static_cast<unsigned char>(0x80 + i);
    return table;
  }();
  QByteArray bytes(text.size(), Qt::Uninitialized);
  char* out = bytes.data();
  for (const QChar ch : text) {
    const char16_t u = ch.unicode();
    if (u < 0x80) {
      *out++ = static_cast<char>(u);
    } else {
      const unsigned char b = reverse[u];
      *out++ = b ? static_cast<char>(b) : '?';
    }
  }
  return bytes;
}

QString decodeFileText(const QByteArray& bytes, Encoding encoding) {
  if (encoding == Encoding::Windows1250 || !isUtf8File(bytes)) return decode1250(bytes);
  return fromUtf8Text(hasUtf8Bom(bytes) ? QByteArrayView(bytes).sliced(kUtf8Bom.size())
                                        : QByteArrayView(bytes));
}

QStringList splitLines(QStringView text) {
  QStringList lines;
  qsizetype from = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c != u'\n' && c != u'\r') continue;
    lines << text.sliced(from, i - from).toString();
    if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    from = i + 1;
  }
  if (from < text.size()) lines << text.sliced(from).toString();
  return lines;
}

// ---- ByteLineReader ---------------------------------------------------------

ByteLineReader::ByteLineReader(QByteArray bytes) : bytes_(std::move(bytes)) {
  utf8_ = isUtf8File(bytes_);
  if (utf8_ && hasUtf8Bom(bytes_)) begin_ = kUtf8Bom.size();
}

bool ByteLineReader::AtEndOfLine() const {
  if (AtEndOfStream()) return true;
  const char c = bytes_.at(begin_);
  return c == '\n' || c == '\r';
}

namespace {

// The first CR or LF in [p, end), or end.
const char* findLineEnd(const char* p, const char* const end) {
#if defined(__SSE2__)
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  for (; end - p >= 16; p += 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const auto mask = unsigned(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, cr), _mm_cmpeq_epi8(chunk, lf))));
    if (mask) return p + std::countr_zero(mask);
  }
#endif
  for (; p < end; ++p)
    if (*p == '\r' || *p == '\n') return p;
  return end;
}

}  // namespace

QByteArrayView ByteLineReader::ReadLine() {
  if (AtEndOfStream()) throw FileError(QStringLiteral("Čtení za koncem souboru."));
  const char* const base = bytes_.constData();
  const qsizetype end = bytes_.size();
  const qsizetype at = findLineEnd(base + begin_, base + end) - base;
  const QByteArrayView line(base + begin_, at - begin_);
  begin_ = std::min(at + 1, end);
  if (at < end && base[at] == '\r' && begin_ < end && base[begin_] == '\n') ++begin_;
  return line;
}

QString ByteLineReader::decode(QByteArrayView bytes) const {
  if (utf8_) return fromUtf8Text(bytes);
  return decode1250(bytes);
}

qsizetype ByteLineReader::textLength(QByteArrayView bytes) const {
  if (!utf8_) return bytes.size();
  qsizetype units = 0;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if ((b & 0xC0) != 0x80) units += b >= 0xF0 ? 2 : 1;  // lead bytes; four-byte ones make a pair
  }
  return units;
}

QByteArray ByteLineReader::encode(const QString& text) const {
  return utf8_ ? text.toUtf8() : encode1250(text);
}

QString resolvePath(const QString& path) {
  if (path.isEmpty()) return path;
  QFileInfo info(path);
  if (info.exists()) return path;
  const QString name = info.fileName();
  const QDir dir = info.dir();
  if (name.isEmpty() || !dir.exists()) return path;
  const QStringList entries =
      dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString& entry : entries) {
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
  }
  return path;
}

bool FileSystemObject::FileExists(const QString& path) const {
  const QFileInfo info(resolvePath(path));
  return info.exists() && !info.isDir();
}

bool FileSystemObject::FolderExists(const QString& path) const {
  return QFileInfo(resolvePath(path)).isDir();
}

void FileSystemObject::CopyFile(const QString& source, const QString& destination,
                                bool overwrite) const {
  const QString from = resolvePath(source);
  const QFileInfo fromInfo(from);
  if (!fromInfo.exists() || fromInfo.isDir())
    throw FileError(QStringLiteral("Soubor %1 neexistuje.").arg(quoted(source)));
  const QString to = resolvePath(destination);
  const QFileInfo toInfo(to);
  if (toInfo.isDir()) throw FileError(QStringLiteral("%1 je složka, ne soubor.").arg(quoted(to)));
  if (toInfo.exists() && !overwrite)
    throw FileError(QStringLiteral("Soubor %1 již existuje.").arg(quoted(to)));

  QFile in(from);
  if (!in.open(QIODevice::ReadOnly))
    throw FileError(
        QStringLiteral("Soubor %1 nelze otevřít: %2").arg(quoted(from), in.errorString()));
  // The copy goes to a temporary file beside the target and replaces it in
  // one rename, so a failed copy leaves the old target whole.
  QSaveFile out(to);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    throw FileError(
        QStringLiteral("Soubor %1 nelze zapsat: %2").arg(quoted(to), out.errorString()));
  QByteArray chunk;
  while (!in.atEnd()) {
    chunk = in.read(1 << 20);
    if (chunk.isEmpty() && in.error() != QFileDevice::NoError) break;
    if (out.write(chunk) != chunk.size()) {
      const QString reason = out.errorString();
      out.cancelWriting();
      throw FileError(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(quoted(to), reason));
    }
  }
  if (in.error() != QFileDevice::NoError) {
    out.cancelWriting();
    throw FileError(
        QStringLiteral("Soubor %1 nelze přečíst: %2").arg(quoted(from), in.errorString()));
  }
  if (!out.commit())
    throw FileError(
        QStringLiteral("Soubor %1 nelze zapsat: %2").arg(quoted(to), out.errorString()));
}

void FileSystemObject::DeleteFile(const QString& path) const {
  const QString resolved = resolvePath(path);
  const QFileInfo info(resolved);
  if (!info.exists() || info.isDir())
    throw FileError(QStringLiteral("Soubor %1 neexistuje.").arg(quoted(path)));
  QFile file(resolved);
  if (!file.remove())
    throw FileError(
        QStringLiteral("Soubor %1 nelze smazat: %2").arg(quoted(path), file.errorString()));
}

QByteArray FileSystemObject::ReadAllBytes(const QString& path) const {
  const QString resolved = resolvePath(path);
  if (!QFileInfo::exists(resolved))
    throw FileError(QStringLiteral("Soubor %1 neexistuje.").arg(quoted(path)));
  return readWholeFile(resolved);
}

QStringList FileSystemObject::ReadAllLines(const QString& path, Encoding encoding) const {
  return splitLines(decodeFileText(ReadAllBytes(path), encoding));
}

void FileSystemObject::WriteAllBytes(const QString& path, const QByteArray& bytes) const {
  const QString resolved = resolvePath(path);
  if (QFileInfo(resolved).isDir())
    throw FileError(QStringLiteral("%1 je složka, ne soubor.").arg(quoted(path)));
  saveWholeFile(resolved, bytes);
}

void FileSystemObject::WriteAllLines(const QString& path, const QStringList& lines) const {
  QByteArray bytes;
  for (const QString& line : lines) {
    bytes += encode1250(line);
    bytes += kLineEnd;
  }
  WriteAllBytes(path, bytes);
}

void FileSystemObject::RewriteAllLines(const QString& path, const QStringList& lines,
                                       Encoding encoding) const {
  const QString resolved = resolvePath(path);
  const QFileInfo info(resolved);
  if (info.isDir()) throw FileError(QStringLiteral("%1 je složka, ne soubor.").arg(quoted(path)));
  const QByteArray existing = info.exists() ? readWholeFile(resolved) : QByteArray();
  if (encoding == Encoding::Windows1250 || !isUtf8File(existing)) {
    WriteAllLines(path, lines);
    return;
  }
  QByteArray bytes = hasUtf8Bom(existing) ? kUtf8Bom.toByteArray() : QByteArray();
  for (const QString& line : lines) {
    bytes += line.toUtf8();
    bytes += kLineEnd;
  }
  saveWholeFile(resolved, bytes);
}

}  // namespace scripting
