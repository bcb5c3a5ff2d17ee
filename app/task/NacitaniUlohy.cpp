#include "NacitaniUlohy.h"

#include "Castka.h"
#include "FormatUlohy.h"
#include "scripting.h"

#include <QElapsedTimer>
#include <bit>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>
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

int TaskModel::radekOtazky(int index) const {
  const auto pred = std::upper_bound(PrazdneRadky.begin(), PrazdneRadky.end(), index);
  return PrvniRadekOtazek + index + int(pred - PrazdneRadky.begin());
}

std::optional<int32_t> castkaOtazky(const Otazka& otazka, int k) {
  const castka::Precteno p = castka::cti(otazka.Castka[k]);
  if (!p.ok() || !castkaOtazkyVRozsahu(p.hodnota)) return std::nullopt;
  return p.hodnota;
}

// ---- Loader ------------------------------------------------------------------

namespace {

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
  // The fields of a line placed at line: separators at at[0..count-2]. The
  // fields in out are empty, or their reference is given back elsewhere
  // (OldText): they are written over as they are.
  void share(char16_t* line, qsizetype length, const qsizetype* at, QString* const* out,
             int count) {
    QTypedArrayData<char16_t>* block = std::as_const(block_).data_ptr().d;
    qsizetype from = 0;
    for (int i = 0; i < count; ++i) {
      const qsizetype end = i + 1 < count ? at[i] : length;
      line[end] = u'\0';
      new (&out[i]->data_ptr()) QString::DataPointer(block, line + from, end - from);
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

// The references of the fields a load writes over: the previous task's
// questions are overwritten in place, and giving their references back one
// by one would be an atomic count a field, most of what replacing a large
// task costs. Counted together, it is one a block (the fields of a question
// share blocks, SharedText).
class OldText {
 public:
  OldText() = default;
  OldText(const OldText&) = delete;
  OldText& operator=(const OldText&) = delete;
  ~OldText() { giveBack(); }

  // Takes over the reference of a field about to be written over.
  void take(QString& field) {
    QTypedArrayData<char16_t>* d = field.data_ptr().d;
    if (!d) return;  // null, or static text
    if (d != block_) {
      giveBack();
      block_ = d;
    }
    ++count_;
  }
  void giveBack() {
    if (block_ && block_->ref_.fetchAndAddOrdered(-count_) == count_)
      QTypedArrayData<char16_t>::deallocate(block_);
    block_ = nullptr;
    count_ = 0;
  }

 private:
  QTypedArrayData<char16_t>* block_ = nullptr;
  int count_ = 0;
};

// Gives back the references of every question's fields, a block at a time,
// leaving the fields empty.
void releaseQuestions(QVector<Otazka>& otazky) {
  // A list shared with a copy of the model keeps its questions alive.
  if (otazky.isEmpty() || !otazky.isDetached()) return;
  OldText old;
  for (Otazka& q : otazky)
    for (QString* field :
         {&q.Zadani, &q.Ucty[1], &q.Ucty[2], &q.Castka[1], &q.Castka[2], &q.PopisChyby}) {
      old.take(*field);
      new (&field->data_ptr()) QString::DataPointer();
    }
}

// The lines of a task file as bytes, for the grammar of FormatUlohy: fields
// become strings only when they go into the model, so large files load fast.
class FileLines {
 public:
  FileLines(scripting::ByteLineReader& file, SharedText& shared, const Prubeh& prubeh,
            std::chrono::milliseconds krok)
      : file_(file), shared_(shared), prubeh_(prubeh), krok_(krok.count()) {
    for (int k = 0; k <= int(Klic::Otazky); ++k) keywords_[k] = file_.encode(klicoveSlovo(Klic(k)));
    slice_.start();
  }

  bool konec() {
    letEventsRun();
    return file_.AtEndOfStream();
  }
  QByteArrayView dalsi() {
    const QByteArrayView line = file_.ReadLine();
    bytesSinceCheck_ += line.size();
    return line;
  }
  bool je(QByteArrayView line, Klic klic) const { return line == keywords_[int(klic)]; }

  // "#" is one byte in both encodings and never part of another character.
  int pole(QByteArrayView line, int count, qsizetype* at) const {
    if (line.size() > NejdelsiRadek && file_.textLength(line) > NejdelsiRadek) return -1;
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
    return found + 1;
  }

  QString text(QByteArrayView bytes) const { return file_.decode(bytes); }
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
  QByteArray keywords_[int(Klic::Otazky) + 1];
  QElapsedTimer slice_;
  int linesSinceCheck_ = 0;
  qsizetype bytesSinceCheck_ = 0;
};

// The item names of a task as the file spells them, for checking the
// questions' accounts before their text is decoded: a small open-addressed
// table, looked up twice a question.
class ItemNames {
 public:
  void add(QByteArrayView name) {
    names_.emplace_back(name.data(), size_t(name.size()));
    slots_.clear();  // built again at the next look-up
  }
  bool contains(QByteArrayView name) {
    if (slots_.empty()) build();
    for (size_t i = hash(name) & mask_;; i = (i + 1) & mask_) {
      const int slot = slots_[i];
      if (slot == 0) return false;
      const std::string& n = names_[size_t(slot - 1)];
      if (qsizetype(n.size()) == name.size() && std::memcmp(n.data(), name.data(), n.size()) == 0)
        return true;
    }
  }

 private:
  // The length and the first and last eight bytes: names of accounts differ
  // there, and it costs the same for any length.
  static size_t hash(QByteArrayView name) {
    const char* p = name.data();
    const auto n = size_t(name.size());
    uint64_t a = n, b = 0;
    if (n >= 8) {
      std::memcpy(&a, p, 8);
      std::memcpy(&b, p + n - 8, 8);
    } else {
      for (size_t i = 0; i < n; ++i) b = (b << 8) | uint8_t(p[i]);
    }
    uint64_t h = (a ^ (b * 0x9E3779B97F4A7C15u) ^ n) * 0xFF51AFD7ED558CCDu;
    return size_t(h ^ (h >> 29));
  }
  void build() {
    size_t size = 16;
    while (size < 2 * names_.size()) size *= 2;
    slots_.assign(size, 0);
    mask_ = size - 1;
    for (size_t k = 0; k < names_.size(); ++k) {
      size_t i = hash(QByteArrayView(names_[k].data(), qsizetype(names_[k].size()))) & mask_;
      while (slots_[i] != 0) i = (i + 1) & mask_;
      slots_[i] = int(k + 1);
    }
  }

  std::vector<std::string> names_;
  std::vector<int> slots_;  // 1 + the index of a name; 0 empty
  size_t mask_ = 0;
};

}  // namespace

TaskModel::~TaskModel() { releaseQuestions(SeznamOtazek); }

namespace {

// Puts what the grammar finds into the model, checking each field.
class ModelBuilder {
 public:
  ModelBuilder(const FileLines& lines, SharedText& shared, TaskModel& model)
      : lines_(lines), shared_(shared), model_(model) {}

  void typ(QByteArrayView line) { model_.TypUlohy = lines_.text(line); }
  void bezTypu() { model_.TypUlohy.clear(); }
  void oddil(DruhUctu druh) { seznam(model_, druh).clear(); }

  void polozka(DruhUctu druh, QByteArrayView line, const qsizetype* at, int radek) {
    PolozkaUlohy& item = seznam(model_, druh).emplaceBack();
    item.Nazev = lines_.text(line.first(at[0]));
    item.CastkaText = lines_.text(line.sliced(at[0] + 1, at[1] - at[0] - 1));
    item.Doplnek = lines_.text(line.sliced(at[1] + 1));
    names_.add(line.first(at[0]));
    const castka::Precteno amount = castka::cti(item.CastkaText);
    if (!amount.ok())
      throw ChybaCteni{radek, naRadku(radek, chybaPocatecnihoStavu(item.CastkaText))};
    item.Castka = amount.hodnota;
  }

  // Ends the question list at the questions read; the fields taken over
  // are given back. Also when the load fails.
  ~ModelBuilder() {
    if (!questions_) return;
    oldText_.giveBack();
    model_.SeznamOtazek.resize(count_);
  }

  void otazky(int radek) {
    // A list of the model's own is overwritten in place; a list shared with
    // a copy of the model is left to the copy.
    if (!model_.SeznamOtazek.isDetached()) model_.SeznamOtazek.clear();
    questions_ = true;
    model_.PrvniRadekOtazek = radek;
    model_.PrazdneRadky.clear();
  }
  void prazdnyRadek() { model_.PrazdneRadky.push_back(int(count_)); }

  void otazka(QByteArrayView line, const qsizetype* separators, int radek) {
    checkQuestion(line, separators, radek);
    QVector<Otazka>& otazky = model_.SeznamOtazek;
    // A large file: room for the rest at once, by the length of the lines so far.
    if (count_ >= 64 && count_ == otazky.size() && !reserved_) {
      reserved_ = true;
      const qsizetype average = std::max<qsizetype>(1, bytesRead_ / count_);
      otazky.reserve(count_ + std::min<qsizetype>(lines_.bytesLeft() / average + 64, 1 << 20));
    }
    bytesRead_ += line.size() + 1;
    Otazka& q = count_ < otazky.size() ? otazky[count_] : otazky.emplaceBack();
    ++count_;
    if (!q.Ucty[0].isNull()) q.Ucty[0] = QString();
    if (!q.Castka[0].isNull()) q.Castka[0] = QString();
    QString* const fields[PoliOtazky] = {&q.Zadani,    &q.Ucty[1],   &q.Ucty[2],
                                         &q.Castka[1], &q.Castka[2], &q.PopisChyby};
    // Right before they are written over: nothing between can fail.
    const auto place = [&](char16_t* text, qsizetype length, const qsizetype* at) {
      for (QString* field : fields) oldText_.take(*field);
      shared_.share(text, length, at, fields, PoliOtazky);
    };
    if (lines_.sameOffsets()) {
      char16_t* text = shared_.reserve(line.size());
      scripting::decode1250Into(line, text);
      place(text, line.size(), separators);
    } else {
      // UTF-8: the line decoded on its own, separators found again in the text.
      const QString decoded = lines_.text(line);
      qsizetype at[PoliOtazky - 1];
      qsizetype from = 0;
      for (qsizetype& a : at) from = (a = decoded.indexOf(Oddelovac, from)) + 1;
      char16_t* text = shared_.reserve(decoded.size());
      std::memcpy(text, decoded.utf16(), size_t(decoded.size()) * sizeof(char16_t));
      place(text, decoded.size(), at);
    }
  }

 private:
  // A question line's accounts and changes, on its bytes.
  void checkQuestion(QByteArrayView line, const qsizetype* at, int radek) {
    const auto field = [&](int i) { return line.sliced(at[i] + 1, at[i + 1] - at[i] - 1); };
    for (int k = 1; k <= 2; ++k)
      if (!names_.contains(field(k - 1)))
        throw ChybaCteni{radek, naRadku(radek, chybaUctu(model_, lines_.text(field(k - 1)), k))};
    for (int k = 1; k <= 2; ++k) {
      const castka::Precteno amount = castka::cti(field(k + 1));
      if (!amount.ok() || !castkaOtazkyVRozsahu(amount.hodnota))
        throw ChybaCteni{radek, naRadku(radek, chybaZmeny(lines_.text(field(k + 1)), k))};
    }
  }

  const FileLines& lines_;
  SharedText& shared_;
  TaskModel& model_;
  ItemNames names_;
  OldText oldText_;
  bool questions_ = false;  // the question section has started
  bool reserved_ = false;
  qsizetype count_ = 0;  // questions read
  qsizetype bytesRead_ = 0;
};

}  // namespace

Nacteni nactiUlohu(const QByteArray& bajty, TaskModel& model, const Prubeh& prubeh,
                   std::chrono::milliseconds krok) {
  Nacteni n;
  try {
    scripting::ByteLineReader file(bajty);
    SharedText shared;
    FileLines lines(file, shared, prubeh, krok);
    ModelBuilder builder(lines, shared, model);
    ctiUlohu(lines, builder);
  } catch (const ChybaCteni& chyba) {
    n.vysledek = chyba.neniUloha ? VysledekNacteni::NeniUloha : VysledekNacteni::Chyba;
    n.duvod = chyba.duvod;
    return n;
  }
  n.vysledek = VysledekNacteni::OK;
  return n;
}

Nacteni nactiSouborUlohy(const QString& cesta, TaskModel& model, const Prubeh& prubeh,
                         std::chrono::milliseconds krok) {
  QByteArray bajty;
  try {
    bajty = scripting::FileSystemObject().ReadAllBytes(cesta);
  } catch (const scripting::FileError& e) {
    return {VysledekNacteni::Chyba, QString::fromStdString(e.what())};
  }
  return nactiUlohu(bajty, model, prubeh, krok);
}

}  // namespace modDeklarace
