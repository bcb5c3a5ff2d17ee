#include "NacitaniUlohy.h"

#include "Castka.h"
#include "scripting.h"

#include <QElapsedTimer>
#include <bit>
#include <cstring>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace modDeklarace {

// ---- Task model ------------------------------------------------------------

const QVector<PolozkaUlohy>& seznam(const TaskModel& u, DruhUctu druh) {
  switch (druh) {
    case DruhUctu::Aktivum: return u.SeznamAktiv;
    case DruhUctu::Pasivum: return u.SeznamPasiv;
    case DruhUctu::Vynos: return u.SeznamVynosu;
    case DruhUctu::Naklad: break;
  }
  return u.SeznamNakladu;
}

QVector<PolozkaUlohy>& seznam(TaskModel& u, DruhUctu druh) {
  return const_cast<QVector<PolozkaUlohy>&>(seznam(std::as_const(u), druh));
}

std::optional<NalezenaPolozka> najdiPolozku(const TaskModel& uloha, const QString& jmeno) {
  // Costs before revenues: the order in which a name is looked up.
  for (DruhUctu druh : {DruhUctu::Aktivum, DruhUctu::Pasivum, DruhUctu::Naklad, DruhUctu::Vynos}) {
    const QVector<PolozkaUlohy>& polozky = seznam(uloha, druh);
    for (int i = 0; i < polozky.size(); ++i)
      if (polozky[i].Nazev == jmeno) return NalezenaPolozka{druh, i};
  }
  return std::nullopt;
}

std::optional<int32_t> castkaOtazky(const Otazka& otazka, int k) {
  const castka::Precteno p = castka::cti(otazka.Castka[k]);
  if (!p.ok() || !castkaOtazkyVRozsahu(p.hodnota)) return std::nullopt;
  return p.hodnota;
}

// ---- Loader ------------------------------------------------------------------

namespace {

// Longest line whose character positions fit a signed 16-bit number.
constexpr qsizetype kLongestLine = std::numeric_limits<int16_t>::max();

int16_t Pozice = 0;  // the splitter's position, kept between calls

// One failed load: the reason, naming the line.
struct LoadFailure {
  QString reason;
};

QString naRadku(int line, const QString& what) {
  return QStringLiteral("Řádek %1: %2").arg(line).arg(what);
}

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
  TaskReader(scripting::ByteLineReader& file, SharedText& shared, const Prubeh& prubeh,
             std::chrono::milliseconds krok)
      : file_(file), shared_(shared), prubeh_(prubeh), krok_(krok.count()) {
    slice_.start();
  }

  // The next line; the file ending here fails the load.
  QByteArrayView next(const QString& expecting) {
    letEventsRun();
    if (file_.AtEndOfStream())
      throw LoadFailure{
          QStringLiteral("Soubor končí na řádku %1, chybí %2.").arg(lineNumber_).arg(expecting)};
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
  [[noreturn]] void fail(const QString& what) const {
    throw LoadFailure{naRadku(lineNumber_, what)};
  }

  // Finds the separators of a line that must have exactly count fields: their
  // positions go to at[0..count-2]. "#" is one byte in both encodings and
  // never part of another character.
  void separators(QByteArrayView line, int count, const QString& what, qsizetype* at) const {
    if (line.size() > kLongestLine && file_.textLength(line) > kLongestLine)
      fail(QStringLiteral("řádek je delší než %1 znaků.").arg(kLongestLine));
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
      fail(
          QStringLiteral("%1 musí mít %2 %3 znakem #, má jich %4.")
              .arg(what)
              .arg(count)
              .arg(count <= 4 ? QStringLiteral("pole oddělená") : QStringLiteral("polí oddělených"))
              .arg(found + 1));
  }
  bool sameOffsets() const { return !file_.isUtf8(); }  // one byte a character
  qsizetype bytesLeft() const { return file_.bytesLeft(); }

 private:
  // Time-sliced: the caller's windows still repaint. The clock is read every
  // few lines, or sooner after long ones.
  void letEventsRun() {
    if (++linesSinceCheck_ < 64 && bytesSinceCheck_ < (1 << 16)) return;
    linesSinceCheck_ = 0;
    bytesSinceCheck_ = 0;
    if (prubeh_ && slice_.elapsed() >= krok_) {
      shared_.settle();
      prubeh_();
      slice_.restart();
    }
  }

  scripting::ByteLineReader& file_;
  SharedText& shared_;
  const Prubeh& prubeh_;
  const qint64 krok_;
  QElapsedTimer slice_;
  int lineNumber_ = 0;
  int linesSinceCheck_ = 0;
  qsizetype bytesSinceCheck_ = 0;
};

// The item names of a task as the file spells them, for checking the
// questions' accounts before their text is decoded.
class ItemNames {
 public:
  void add(QByteArrayView name) { names_.emplace(name.data(), size_t(name.size())); }
  bool contains(QByteArrayView name) const {
    return names_.find(std::string_view(name.data(), size_t(name.size()))) != names_.end();
  }

 private:
  std::set<std::string, std::less<>> names_;
};

// Reads the item lines of a section into list, up to the keyword that ends it.
void readSection(TaskReader& reader, QVector<PolozkaUlohy>& list, const QString& endKeyword,
                 ItemNames& names) {
  list.clear();
  const QString expecting = QStringLiteral("řádek „%1“").arg(endKeyword);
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
    names.add(line.first(at[0]));
    const castka::Precteno amount = castka::cti(item.CastkaText);
    if (amount.chyba == castka::Chyba::MimoRozsah)
      reader.fail(QStringLiteral("částka „%1“ je mimo povolený rozsah.").arg(item.CastkaText));
    if (!amount.ok())
      reader.fail(QStringLiteral("částka „%1“ není celé číslo.").arg(item.CastkaText));
    item.Castka = amount.hodnota;
  }
}

// What is wrong with an account that is not an item: a name that differs
// only by blanks at its ends is named, since it looks the same on screen.
QString notAnItem(const TaskModel& model, const QString& account) {
  QString what = QStringLiteral("účet „%1“ v otázce není položkou úlohy.").arg(account);
  for (DruhUctu druh : {DruhUctu::Aktivum, DruhUctu::Pasivum, DruhUctu::Vynos, DruhUctu::Naklad})
    for (const PolozkaUlohy& p : seznam(model, druh))
      if (p.Nazev.trimmed() == account.trimmed())
        return what +
               QStringLiteral(" Položka „%1“ se od něj liší mezerou na začátku nebo na konci.")
                   .arg(p.Nazev);
  return what;
}

// Checks a question line's accounts and amounts, on its bytes.
void checkQuestion(const TaskReader& reader, const TaskModel& model, const ItemNames& names,
                   QByteArrayView line, const qsizetype* at) {
  for (int k = 0; k < 2; ++k) {
    const QByteArrayView account = line.sliced(at[k] + 1, at[k + 1] - at[k] - 1);
    if (!names.contains(account)) reader.fail(notAnItem(model, reader.text(account)));
  }
  for (int k = 2; k < 4; ++k) {
    const QByteArrayView bytes = line.sliced(at[k] + 1, at[k + 1] - at[k] - 1);
    const castka::Precteno amount = castka::cti(bytes);
    if (amount.chyba == castka::Chyba::NeniCislo)
      reader.fail(QStringLiteral("změna „%1“ v otázce není celé číslo.").arg(reader.text(bytes)));
    if (!amount.ok() || !castkaOtazkyVRozsahu(amount.hodnota))
      reader.fail(QStringLiteral("změna „%1“ v otázce je mimo povolený rozsah (nejvýše %2 v "
                                 "kladném i záporném smyslu).")
                      .arg(reader.text(bytes))
                      .arg(NejvetsiCastkaOtazky));
  }
}

}  // namespace

Nacteni nactiUlohu(const QString& cesta, TaskModel& model, const Prubeh& prubeh,
                   std::chrono::milliseconds krok) {
  Nacteni n;
  try {
    scripting::ByteLineReader file(cesta);
    SharedText shared;
    TaskReader reader(file, shared, prubeh, krok);
    if (reader.next(QStringLiteral("řádek „Typ“")) != QByteArrayView("Typ")) {
      n.duvod = naRadku(1, QStringLiteral("první řádek souboru úlohy musí být „Typ“."));
      return n;
    }
    const QString aktiva = QStringLiteral("řádek „Aktiva“");
    const QByteArrayView second = reader.next(aktiva);
    if (second != QByteArrayView("Aktiva")) {
      model.TypUlohy = reader.text(second);
      if (reader.next(aktiva) != QByteArrayView("Aktiva"))
        reader.fail(QStringLiteral("za řádkem s druhem úlohy musí následovat řádek „Aktiva“."));
    } else {
      model.TypUlohy.clear();
    }
    ItemNames names;
    readSection(reader, model.SeznamAktiv, QStringLiteral("Pasiva"), names);
    readSection(reader, model.SeznamPasiv, QStringLiteral("Výnosy"), names);
    readSection(reader, model.SeznamVynosu, QStringLiteral("Náklady"), names);
    readSection(reader, model.SeznamNakladu, QStringLiteral("Otázky"), names);

    model.SeznamOtazek.clear();
    model.PrvniRadekOtazek = reader.lineNumber() + 1;
    qsizetype bytesRead = 0;
    qsizetype at[5];
    while (!reader.atEndOrEmptyLine()) {
      const QByteArrayView line = reader.next(QStringLiteral("otázka"));
      reader.separators(line, 6, QStringLiteral("otázka"), at);
      checkQuestion(reader, model, names, line, at);
      // A large file: room for the rest at once, by the length of the lines so far.
      if (model.SeznamOtazek.size() == 64) {
        const qsizetype average = std::max<qsizetype>(1, bytesRead / 64);
        model.SeznamOtazek.reserve(64 +
                                   std::min<qsizetype>(reader.bytesLeft() / average + 64, 1 << 20));
      }
      bytesRead += line.size() + 1;
      Otazka& q = model.SeznamOtazek.emplaceBack();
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
    n.vysledek = VysledekChyba;
    n.duvod = failure.reason;
    return n;
  } catch (const scripting::FileError& e) {
    n.vysledek = VysledekChyba;
    n.duvod = QString::fromStdString(e.what());
    return n;
  }
  n.vysledek = VysledekOK;
  return n;
}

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

void resetSplitter() { Pozice = 0; }

}  // namespace modDeklarace
