#include "modDeklarace.h"

#include "scripting.h"
#include "ui.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <bit>
#include <cstring>
#include <limits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace modDeklarace {

TaskModel Uloha;

int32_t DruhCviceni = 0;
int16_t Zkouseni = 0;
QString SouborUlohy;
QString NazevUlohy;
int16_t CisloOtazky = 0;
int16_t KrokOtazky = 0;
int16_t PocetKroku = 0;
int16_t Zauctovano[3] = {0, 0, 0};
int32_t Odecist = 0;
int32_t CelkemAktiv = 0;
int32_t CelkemPasiv = 0;
int16_t PocetZodpovezenych = 0;
int16_t PocetChyb = 0;
scripting::FileSystemObject* fso = nullptr;

namespace {

// Longest line whose character positions fit a signed 16-bit number.
constexpr qsizetype kLongestLine = std::numeric_limits<int16_t>::max();
// The loader lets window events run at least this often.
constexpr qint64 kEventSliceMs = 20;

int16_t Pozice = 0;  // the splitter's position, kept between calls
QString lastError;
QString programFolderOverride;

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Blanks, an optional sign, blanks, digits, blanks: the value in *value.
bool parseWholeNumber(QStringView text, int32_t* value) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && isBlank(text[i])) ++i;
  bool negative = false;
  if (i < n && (text[i] == u'-' || text[i] == u'+')) {
    negative = text[i] == u'-';
    ++i;
    while (i < n && isBlank(text[i])) ++i;
  }
  const qsizetype firstDigit = i;
  int64_t magnitude = 0;
  constexpr int64_t kLimit = int64_t(std::numeric_limits<int32_t>::max()) + 1;
  while (i < n && text[i] >= u'0' && text[i] <= u'9') {
    magnitude = magnitude * 10 + (text[i].unicode() - u'0');
    if (magnitude > kLimit) return false;
    ++i;
  }
  if (i == firstDigit) return false;
  while (i < n && isBlank(text[i])) ++i;
  if (i != n) return false;
  const int64_t signedValue = negative ? -magnitude : magnitude;
  if (signedValue > std::numeric_limits<int32_t>::max()) return false;
  *value = static_cast<int32_t>(signedValue);
  return true;
}

// One failed load: the reason, kept for lastLoadError().
struct LoadFailure {
  QString reason;
};

// Question fields share blocks of text: the fields of many questions lie in
// one allocation, which is most of the time a large file would otherwise
// take. Each field is an ordinary QString over its part of a block, ended by
// a '\0' where its separator stood (Qt keeps text '\0'-terminated); changing
// one copies it first, as for any shared string. A block lives as long as one
// of its fields does.
class SharedText {
 public:
  SharedText() = default;
  SharedText(const SharedText&) = delete;
  SharedText& operator=(const SharedText&) = delete;
  ~SharedText() { settle(); }

  // Room for a line of length characters and its '\0'; where it goes.
  char16_t* reserve(qsizetype length) {
    if (left_ < length + 1) {
      settle();
      const qsizetype size = std::max<qsizetype>(kBlockChars, length + 1);
      block_ = QString(size, Qt::Uninitialized);
      // Taken while the block is not shared: data() would copy it later.
      base_ = reinterpret_cast<char16_t*>(block_.data());
      used_ = 0;
      left_ = size;
    }
    char16_t* at = base_ + used_;
    used_ += length + 1;
    left_ -= length + 1;
    return at;
  }
  // The fields of a line placed at line: separators at at[0..count-2].
  void share(char16_t* line, qsizetype length, const qsizetype* at, QString* const* out,
             int count) {
    QTypedArrayData<char16_t>* block = std::as_const(block_).data_ptr().d;
    qsizetype from = 0;
    for (int i = 0; i < count; ++i) {
      const qsizetype end = i + 1 < count ? at[i] : length;
      line[end] = u'\0';
      *out[i] = QString(QString::DataPointer(block, line + from, end - from));
      from = end + 1;
    }
    unsettled_ += count;
  }
  // Adds the references the fields hold to the block's count. Atomic counting
  // is most of what sharing costs, so it is done once a block, and always
  // before anything else may copy or drop a field (window events, the end).
  void settle() {
    if (unsettled_ == 0) return;
    std::as_const(block_).data_ptr().d->ref_.fetchAndAddRelaxed(unsettled_);
    unsettled_ = 0;
  }

 private:
  static constexpr qsizetype kBlockChars = 16 * 1024;
  QString block_;
  char16_t* base_ = nullptr;
  qsizetype used_ = 0;
  qsizetype left_ = 0;
  int unsettled_ = 0;
};

// Walks the lines of a task file as bytes; fields become strings only when
// they go into the model, so large files load fast.
class TaskReader {
 public:
  TaskReader(scripting::ByteLineReader& file, SharedText& shared) : file_(file), shared_(shared) {
    slice_.start();
  }

  // The next line; the file ending here fails the load.
  QByteArrayView next(const QString& expecting) {
    letEventsRun();
    if (file_.AtEndOfStream())
      throw LoadFailure{QStringLiteral("soubor končí před %1").arg(expecting)};
    ++lineNumber_;
    const QByteArrayView line = file_.ReadLine();
    bytesSinceCheck_ += line.size();
    return line;
  }
  bool atEndOrEmptyLine() {
    letEventsRun();
    return file_.AtEndOfLine();
  }
  int lineNumber() const { return lineNumber_; }
  QString text(QByteArrayView bytes) const { return file_.decode(bytes); }
  QByteArray keyword(const QString& word) const { return file_.encode(word); }

  // Finds the separators of a line that must have exactly count fields: their
  // positions go to at[0..count-2]. "#" is one byte in both encodings and
  // never part of another character.
  void separators(QByteArrayView line, int count, const QString& what, qsizetype* at) const {
    if (line.size() > kLongestLine && file_.textLength(line) > kLongestLine)
      throw LoadFailure{
          QStringLiteral("řádek %1 je delší než %2 znaků").arg(lineNumber_).arg(kLongestLine)};
    int found = 0;
    const auto note = [&](qsizetype position) {
      if (found < count - 1) at[found] = position;
      ++found;
    };
    const char* const bytes = line.data();
    const qsizetype n = line.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    // Sixteen bytes a step: the separators of a line in one pass.
    const __m128i hash = _mm_set1_epi8('#');
    for (; i + 16 <= n; i += 16) {
      const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
      for (auto mask = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, hash))); mask;
           mask &= mask - 1)
        note(i + std::countr_zero(mask));
    }
#endif
    for (; i < n; ++i)
      if (bytes[i] == '#') note(i);
    if (found != count - 1)
      throw LoadFailure{
          QStringLiteral("řádek %1 (%2): počet polí oddělených znakem # je %3, má být %4")
              .arg(lineNumber_)
              .arg(what)
              .arg(found + 1)
              .arg(count)};
  }
  bool sameOffsets() const { return !file_.isUtf8(); }  // one byte a character
  qsizetype bytesLeft() const { return file_.bytesLeft(); }

 private:
  // Time-sliced: windows still repaint. The clock is read every few lines,
  // or sooner after long ones.
  void letEventsRun() {
    if (++linesSinceCheck_ < 64 && bytesSinceCheck_ < (1 << 16)) return;
    linesSinceCheck_ = 0;
    bytesSinceCheck_ = 0;
    if (slice_.elapsed() >= kEventSliceMs) {
      shared_.settle();
      ui::doEvents();
      slice_.restart();
    }
  }

  scripting::ByteLineReader& file_;
  SharedText& shared_;
  QElapsedTimer slice_;
  int lineNumber_ = 0;
  int linesSinceCheck_ = 0;
  qsizetype bytesSinceCheck_ = 0;
};

// Reads the item lines of a section into list, up to the keyword that ends it.
void readSection(TaskReader& reader, QVector<PolozkaUlohy>& list, const QString& endKeyword) {
  list.clear();
  const QString expecting = QStringLiteral("řádkem „%1“").arg(endKeyword);
  const QByteArray keyword = reader.keyword(endKeyword);
  qsizetype at[2];
  for (;;) {
    const QByteArrayView line = reader.next(expecting);
    if (line == keyword) return;
    reader.separators(line, 3, QStringLiteral("položka"), at);
    PolozkaUlohy& item = list.emplaceBack();
    item.Nazev = reader.text(line.first(at[0]));
    item.CastkaText = reader.text(line.sliced(at[0] + 1, at[1] - at[0] - 1));
    item.Doplnek = reader.text(line.sliced(at[1] + 1));
    if (!parseWholeNumber(item.CastkaText, &item.Castka))
      throw LoadFailure{QStringLiteral("řádek %1: částka „%2“ není celé číslo v povoleném rozsahu")
                            .arg(reader.lineNumber())
                            .arg(item.CastkaText)};
  }
}

const scripting::FileSystemObject& fileSystem() {
  static const scripting::FileSystemObject fallback;
  return fso ? *fso : fallback;
}

}  // namespace

// ---- Task model ------------------------------------------------------------

QString NactiUlohu(const QString& cesta) {
  lastError.clear();
  try {
    scripting::ByteLineReader file(cesta);
    SharedText shared;
    TaskReader reader(file, shared);
    if (reader.next(QStringLiteral("prvním řádkem")) != QByteArrayView("Typ")) {
      lastError = QStringLiteral("první řádek není „Typ“");
      return QString();
    }
    const QByteArrayView second = reader.next(QStringLiteral("řádkem „Aktiva“"));
    if (second != QByteArrayView("Aktiva")) {
      Uloha.TypUlohy = reader.text(second);
      reader.next(QStringLiteral("řádkem „Aktiva“"));  // by convention "Aktiva"; not read
    } else {
      Uloha.TypUlohy.clear();
    }
    readSection(reader, Uloha.SeznamAktiv, QStringLiteral("Pasiva"));
    readSection(reader, Uloha.SeznamPasiv, QStringLiteral("Výnosy"));
    readSection(reader, Uloha.SeznamVynosu, QStringLiteral("Náklady"));
    readSection(reader, Uloha.SeznamNakladu, QStringLiteral("Otázky"));

    Uloha.SeznamOtazek.clear();
    qsizetype bytesRead = 0;
    qsizetype at[5];
    while (!reader.atEndOrEmptyLine()) {
      const QByteArrayView line = reader.next(QStringLiteral("otázkou"));
      reader.separators(line, 6, QStringLiteral("otázka"), at);
      // A large file: room for the rest at once, by the length of the lines so far.
      if (Uloha.SeznamOtazek.size() == 64) {
        const qsizetype average = std::max<qsizetype>(1, bytesRead / 64);
        Uloha.SeznamOtazek.reserve(64 +
                                   std::min<qsizetype>(reader.bytesLeft() / average + 64, 1 << 20));
      }
      bytesRead += line.size() + 1;
      Otazka& q = Uloha.SeznamOtazek.emplaceBack();
      QString* const fields[6] = {&q.Zadani,    &q.Ucty[1],   &q.Ucty[2],
                                  &q.Castka[1], &q.Castka[2], &q.PopisChyby};
      if (reader.sameOffsets()) {
        char16_t* text = shared.reserve(line.size());
        scripting::decode1250Into(line, text);
        shared.share(text, line.size(), at, fields, 6);
      } else {
        // UTF-8: the line decoded on its own, separators found again in the text.
        const QString decoded = reader.text(line);
        qsizetype from = 0;
        for (qsizetype& a : at) from = (a = decoded.indexOf(u'#', from)) + 1;
        char16_t* text = shared.reserve(decoded.size());
        std::memcpy(text, decoded.utf16(), size_t(decoded.size()) * sizeof(char16_t));
        shared.share(text, decoded.size(), at, fields, 6);
      }
    }
  } catch (const LoadFailure& failure) {
    lastError = failure.reason;
    return VysledekChyba;
  } catch (const scripting::FileError& e) {
    lastError = QString::fromStdString(e.what());
    return VysledekChyba;
  }
  return VysledekOK;
}

QString lastLoadError() { return lastError; }

QString DalsiPolozka(const QString& radek, const QString& oddelovac) {
  if (radek.size() > kLongestLine) throw std::overflow_error("line longer than 32767 characters");
  const qsizetype length = radek.size();
  if (Pozice > length) {
    Pozice = 0;
    return QString();
  }
  const qsizetype found = radek.indexOf(oddelovac, Pozice);  // 0-based from Pozice + 1
  if (found < 0 || oddelovac.isEmpty()) {
    const QString rest = radek.mid(Pozice);
    Pozice = 0;
    return rest;
  }
  const QString field = radek.mid(Pozice, found - Pozice);
  Pozice = static_cast<int16_t>(found + 1);
  return field;
}

QStringList rozdelRadek(const QString& radek) {
  return radek.split(QLatin1Char('#'), Qt::KeepEmptyParts);
}

// ---- Amount text -------------------------------------------------------------

ConversionError::ConversionError(const QString& text)
    : std::runtime_error(QStringLiteral("Text „%1“ není platná částka.").arg(text).toStdString()) {}

QString FormatujCastku(const QString& castka, bool vzdyZnamenko) {
  QStringView digits(castka);
  const bool negative = digits.startsWith(u'-');
  if (negative) digits = digits.sliced(1);

  // Groups of three from the right, whatever the characters and the length.
  QString grouped;
  grouped.reserve(digits.size() + digits.size() / 3);
  const qsizetype head = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
  grouped += digits.left(head);
  for (qsizetype i = head; i < digits.size(); i += 3) {
    grouped += u'.';
    grouped += digits.sliced(i, 3);
  }

  if (negative) return QStringLiteral(" - ") + grouped;
  if (vzdyZnamenko) return QStringLiteral("+ ") + grouped;
  return grouped;
}

int32_t TextNaCastku(const QString& text) {
  QString plain = text;
  plain.remove(QLatin1Char('.'));
  int32_t value = 0;
  if (!parseWholeNumber(plain, &value)) throw ConversionError(text);
  return value;
}

// ---- Exercise state ------------------------------------------------------------

void resetState() {
  DruhCviceni = ZadneCviceni;
  Zkouseni = NEPRAVDA;
  SouborUlohy.clear();
  NazevUlohy.clear();
  CisloOtazky = 0;
  KrokOtazky = 0;
  PocetKroku = 0;
  Zauctovano[0] = Zauctovano[1] = Zauctovano[2] = NEPRAVDA;
  Odecist = 0;
  CelkemAktiv = 0;
  CelkemPasiv = 0;
  PocetZodpovezenych = 0;
  PocetChyb = 0;
  Uloha = TaskModel();
  Pozice = 0;
  lastError.clear();
}

void keepFreedMemoryForReuse() {
#if defined(__GLIBC__)
  // Freed heap up to this size stays with the process; blocks below the
  // mapping threshold come from the heap, so they are reused too.
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

// ---- Program folder ------------------------------------------------------------

QString SlozkaProgramu() {
  if (!programFolderOverride.isEmpty()) return programFolderOverride;
  return QCoreApplication::applicationDirPath();
}

void setSlozkaProgramu(const QString& folder) { programFolderOverride = folder; }

QString SlozkaOtazek() {
  return scripting::resolvePath(SlozkaProgramu() + QStringLiteral("/Otazky")) + QLatin1Char('/');
}

QString CestaUlohy(const QString& soubor) { return SlozkaOtazek() + soubor; }

QString CestaKatalogu() {
  return scripting::resolvePath(SlozkaOtazek() + QStringLiteral("Ukoly.cfg"));
}

QString NactiUlohuProCviceni(const QString& soubor, int32_t kind) {
  const QString path = CestaUlohy(soubor);
  if (!fileSystem().FileExists(path))
    return QStringLiteral("Úlohu „%1“ nelze spustit: soubor úlohy ve složce Otazky neexistuje.")
        .arg(soubor);
  const QString result = NactiUlohu(path);
  if (result.isEmpty())
    return QStringLiteral(
               "Úlohu „%1“ nelze spustit: soubor není soubor úlohy (jeho první řádek "
               "není „Typ“).")
        .arg(soubor);
  if (result != VysledekOK)
    return QStringLiteral("Úlohu „%1“ nelze spustit: soubor úlohy nelze načíst (%2).")
        .arg(soubor, lastLoadError());
  if (Uloha.SeznamOtazek.isEmpty())
    return QStringLiteral("Úlohu „%1“ nelze spustit: soubor úlohy neobsahuje žádné otázky.")
        .arg(soubor);
  constexpr int kBoardSize = 26;
  if (kind == CviceniTucty && Uloha.itemCount() > kBoardSize)
    return QStringLiteral(
               "Úlohu „%1“ nelze spustit: má %2 položek, ale tabule T účtů jich pojme "
               "nejvýše %3.")
        .arg(soubor)
        .arg(Uloha.itemCount())
        .arg(kBoardSize);
  return QString();
}

}  // namespace modDeklarace
