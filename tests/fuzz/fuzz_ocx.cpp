// The library's controls as the program hosts them: created by class name,
// called by dispatch id (the real ids and others) with every kind of invoke
// and argument. After every call the invariants a host relies on are checked:
// members answer only by their own id and kind; a refused call changes
// nothing; a T account's entry count is the number of its readable elements,
// its total is the sum of their absolute values, and its side areas show them.
//
// An input is a script, one step a line; what cannot be read is skipped, so
// every input runs:
//   usrAnalitickyUcet|usrRava|usrAktivniRava [Key=value ...]
//                     first line: the control, new or loaded from the settings
//   get|let|call Member|0xID|N [value ...]
//   click MD|D        presses a side button of the T account
//   resize W H        resizes the control (pixels)
//   save              saves the settings, loads a copy from them, compares
// Values: e (empty), b:N (Boolean, true unless 0), i2:N, i4:N, c:N (colour),
// d:X (double; nan and inf too), s'text' (text up to the closing quote or the
// end of the line); any other token is text.

#include "FuzzSupport.h"
#include "Project1_tlb.h"
#include "host.h"

#include <QLabel>
#include <QList>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>

using namespace automation;

namespace {

namespace U = Project1::usrAnalitickyUcet;
namespace R = Project1::usrRava;
namespace A = Project1::usrAktivniRava;

enum class Cls { Ucet, Rava, Aktivni };
enum class Member {
  Aktiva,
  UcetCountMD,
  UcetCountD,
  UcetMD,
  UcetD,
  VyslednaCastkaMD,
  VyslednaCastkaD,
  Clear,
  Refresh,
  AutoRedraw,
  Popisek,
  JmenoUctu,
  AddItemMD,
  AddItemD,
  Meritko,
  Enabled,
  BackColor,
};

struct MemberInfo {
  const char* name;
  Member member;
  int32_t id;
  bool get, let, method;
};

// Each class's interface: the members, their ids and the kinds they answer.
const MemberInfo ucetMembers[] = {
    {"Aktiva", Member::Aktiva, U::Aktiva, true, true, false},
    {"UcetCountMD", Member::UcetCountMD, U::UcetCountMD, true, false, false},
    {"UcetCountD", Member::UcetCountD, U::UcetCountD, true, false, false},
    {"UcetMD", Member::UcetMD, U::UcetMD, true, false, false},
    {"UcetD", Member::UcetD, U::UcetD, true, false, false},
    {"VyslednaCastkaMD", Member::VyslednaCastkaMD, U::VyslednaCastkaMD, true, false, false},
    {"VyslednaCastkaD", Member::VyslednaCastkaD, U::VyslednaCastkaD, true, false, false},
    {"Clear", Member::Clear, U::Clear, false, false, true},
    {"Refresh", Member::Refresh, U::Refresh, false, false, true},
    {"AutoRedraw", Member::AutoRedraw, U::AutoRedraw, true, true, false},
    {"Popisek", Member::Popisek, U::Popisek, true, true, false},
    {"JmenoUctu", Member::JmenoUctu, U::JmenoUctu, true, true, false},
    {"AddItemMD", Member::AddItemMD, U::AddItemMD, true, true, false},
    {"AddItemD", Member::AddItemD, U::AddItemD, true, true, false},
    {"Meritko", Member::Meritko, U::Meritko, true, true, false},
};
const MemberInfo ravaMembers[] = {
    {"Refresh", Member::Refresh, R::Refresh, false, false, true},
    {"AutoRedraw", Member::AutoRedraw, R::AutoRedraw, true, true, false},
    {"Enabled", Member::Enabled, R::Enabled, true, true, false},
    {"BackColor", Member::BackColor, R::BackColor, true, true, false},
};
const MemberInfo aktivniMembers[] = {
    {"Refresh", Member::Refresh, A::Refresh, false, false, true},
    {"AutoRedraw", Member::AutoRedraw, A::AutoRedraw, true, true, false},
    {"Enabled", Member::Enabled, A::Enabled, true, true, false},
    {"Popisek", Member::Popisek, A::Popisek, true, true, false},
    {"BackColor", Member::BackColor, A::BackColor, true, true, false},
};

struct ClassInfo {
  Cls cls;
  const char* name;
  const MemberInfo* members;
  size_t count;
};
const ClassInfo classes[] = {
    {Cls::Ucet, Project1::ClassName_usrAnalitickyUcet, ucetMembers, std::size(ucetMembers)},
    {Cls::Rava, Project1::ClassName_usrRava, ravaMembers, std::size(ravaMembers)},
    {Cls::Aktivni, Project1::ClassName_usrAktivniRava, aktivniMembers, std::size(aktivniMembers)},
};

const MemberInfo* memberById(const ClassInfo& c, int32_t id) {
  for (size_t i = 0; i < c.count; ++i)
    if (c.members[i].id == id) return &c.members[i];
  return nullptr;
}

// ---- Reading the script ------------------------------------------------------------

// Blank-separated tokens; a quote runs to the next quote, blanks included.
QList<QByteArray> tokens(const QByteArray& line) {
  QList<QByteArray> out;
  QByteArray current;
  bool quoted = false, any = false;
  for (const char c : line) {
    if (c == '\'') quoted = !quoted;
    if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
      if (any) out << current;
      current.clear();
      any = false;
      continue;
    }
    current += c;
    any = true;
  }
  if (any) out << current;
  return out;
}

long long integer(const QByteArray& text) {
  const std::string s = text.toStdString();
  return std::strtoll(s.c_str(), nullptr, 0);
}

Variant value(const QByteArray& token) {
  if (token == "e") return Variant();
  if (token.startsWith("s'")) {
    QByteArray text = token.mid(2);
    if (text.endsWith('\'')) text.chop(1);
    return Variant::fromString(QString::fromUtf8(text));
  }
  const QByteArray rest = token.mid(token.indexOf(':') + 1);
  if (token.startsWith("b:")) return Variant::fromBool(integer(rest) != 0);
  if (token.startsWith("i2:"))
    return Variant::fromI2(static_cast<int16_t>(static_cast<uint16_t>(integer(rest))));
  if (token.startsWith("i4:"))
    return Variant::fromI4(static_cast<int32_t>(static_cast<uint32_t>(integer(rest))));
  if (token.startsWith("c:")) {
    const std::string s = rest.toStdString();
    return Variant::fromColor(static_cast<uint32_t>(std::strtoull(s.c_str(), nullptr, 0)));
  }
  if (token.startsWith("d:")) {
    const std::string s = rest.toStdString();
    return Variant::fromDouble(std::strtod(s.c_str(), nullptr));
  }
  return Variant::fromString(QString::fromUtf8(token));
}

// A member token: a name of any class (another class's name gives its id),
// a number, or else one of this class's members.
int32_t dispId(const ClassInfo& c, const QByteArray& token) {
  for (const MemberInfo* m = c.members; m != c.members + c.count; ++m)
    if (token == m->name) return m->id;
  for (const ClassInfo& other : classes)
    for (const MemberInfo* m = other.members; m != other.members + other.count; ++m)
      if (token == m->name) return m->id;
  if (!token.isEmpty() && (token[0] == '-' || (token[0] >= '0' && token[0] <= '9')))
    return static_cast<int32_t>(static_cast<uint32_t>(integer(token)));
  return c.members[qHash(token) % c.count].id;
}

// ---- Oracles ------------------------------------------------------------------------

// The display text of a non-negative amount: groups of three digits and dots.
QString grouped(int64_t amount) {
  const QString digits = QString::number(amount);
  QString out;
  for (qsizetype i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += QLatin1Char('.');
    out += digits[i];
  }
  return out;
}

QString describe(const Variant& v) {
  static const char* names[] = {"Empty", "Bool", "I2", "I4", "Double", "String", "Color"};
  return QStringLiteral("%1(%2)").arg(QLatin1String(names[int(v.type())]), v.toString());
}

bool isRefusal(int number) {
  return number == ErrOverflow || number == ErrSubscriptOutOfRange || number == ErrTypeMismatch ||
         number == ErrArgumentNotOptional;
}

// What a host can observe of a control.
struct State {
  // T account
  bool aktiva = false;
  QString jmeno;
  double meritko = 1;
  std::array<QVector<int32_t>, 2> elements;  // MD, D
  std::array<QString, 2> caption, area;
  // every class
  bool autoRedraw = false;
  QString popisek;
  // panels
  bool enabled = false;
  uint32_t backColor = 0;

  bool operator==(const State&) const = default;
};

QString describe(const State& s) {
  QStringList parts;
  for (int side = 0; side < 2; ++side) {
    QStringList e;
    for (int32_t v : s.elements[side]) e << QString::number(v);
    parts << QStringLiteral("%1: [%2] caption '%3' area '%4'")
                 .arg(side ? "D" : "MD", e.join(','), s.caption[side], s.area[side]);
  }
  parts << QStringLiteral("aktiva %1 autoRedraw %2 enabled %3 backColor %4 popisek '%5' jmeno '%6'")
               .arg(s.aktiva)
               .arg(s.autoRedraw)
               .arg(s.enabled)
               .arg(s.backColor, 0, 16)
               .arg(s.popisek, s.jmeno);
  parts << QStringLiteral("meritko %1").arg(s.meritko);
  return parts.join(QStringLiteral("; "));
}

class Session {
 public:
  Session(QWidget& form, const ClassInfo& c, IPropertyBag* settings) : class_(c), form_(form) {
    control_ = HostedControl::create(QString::fromLatin1(c.name), &form_,
                                     QStringLiteral("Ucet(%1)").arg(kIndex), settings);
    FUZZ_CHECK(control_ && control_->widget());
    control_->widget()->setGeometry(10, 10, 188, 150);
    // As on the program's board: an element of a control array, whose
    // events arrive with the element's index in front.
    array_.add(kIndex, control_);
    array_.onEvent = [this](int32_t id, Args& args) { onEvent(id, args); };
    QCoreApplication::processEvents();
    // A new control shows "0" on both sides; loaded captions can be anything.
    for (int side = 0; side < 2; ++side) {
      known_[side] = settings == nullptr;
      knownCaption_[side] = QStringLiteral("0");
    }
    state_ = observe();
    checkTotals(state_);
  }

  ~Session() { delete control_; }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  void run(const QList<QByteArray>& words) {
    const QByteArray& verb = words[0];
    if (verb == "get" || verb == "let" || verb == "call") {
      if (words.size() < 2) return;
      const InvokeKind kind = verb == "get"   ? InvokeKind::PropertyGet
                              : verb == "let" ? InvokeKind::PropertyPut
                                              : InvokeKind::Method;
      Args args;
      for (qsizetype i = 2; i < words.size() && args.size() < 4; ++i)
        args.push_back(value(words[i]));
      invoke(dispId(class_, words[1]), kind, args);
    } else if (verb == "click" && class_.cls == Cls::Ucet) {
      click(words.size() < 2 || words[1] != "D");
    } else if (verb == "resize" && words.size() >= 3) {
      const int w = int(std::clamp<long long>(integer(words[1]), 0, 800));
      const int h = int(std::clamp<long long>(integer(words[2]), 0, 800));
      control_->widget()->resize(w, h);
      QCoreApplication::processEvents();
      if (class_.cls == Cls::Aktivni) {
        auto* label = control_->widget()->findChild<QLabel*>(QStringLiteral("lblPopisek"));
        FUZZ_CHECK(label && label->width() == w, QString::number(label ? label->width() : -1));
      }
      expectUnchanged("resize");
    } else if (verb == "save") {
      saveAndLoad();
    }
  }

 private:
  Variant get(int32_t id, Args args = {}) {
    Variant result;
    try {
      result = control_->invoke(id, InvokeKind::PropertyGet, args);
    } catch (const AutomationError& e) {
      finding("a getter failed",
              QStringLiteral("id %1: %2 %3").arg(id, 0, 16).arg(e.number()).arg(e.message()));
    }
    return result;
  }
  // The error number of a call, 0 when it succeeds.
  int tryGet(int32_t id, Args args, Variant* result) {
    try {
      *result = control_->invoke(id, InvokeKind::PropertyGet, args);
      return 0;
    } catch (const AutomationError& e) {
      return e.number();
    }
  }
  static void finding(const char* what, const QString& detail) {
    fuzzsupport::finding(what, detail);
  }

  State observe() {
    State s;
    if (class_.cls == Cls::Ucet) {
      s.aktiva = typed(get(U::Aktiva), VarType::Bool).toBool();
      s.jmeno = typed(get(U::JmenoUctu), VarType::String).toString();
      s.meritko = typed(get(U::Meritko), VarType::Double).toDouble();
      FUZZ_CHECK(s.meritko >= U::MeritkoMin && s.meritko <= U::MeritkoMax,
                 QString::number(s.meritko));
      const int32_t countIds[2] = {U::UcetCountMD, U::UcetCountD};
      const int32_t elementIds[2] = {U::UcetMD, U::UcetD};
      const char* const areas[2] = {"txtMD", "txtD"};
      const char* const totals[2] = {"lblVysledekMD", "lblVysledekD"};
      for (int side = 0; side < 2; ++side) {
        const int count = typed(get(countIds[side]), VarType::I2).toInt32();
        FUZZ_CHECK(count >= 0, QString::number(count));
        // Exactly the elements 1..count are readable, and 0 once there is one.
        for (int i = 1; i <= count; ++i)
          s.elements[side]
              << typed(get(elementIds[side], {Variant::fromI2(int16_t(i))}), VarType::I4).toInt32();
        Variant v;
        FUZZ_CHECK(tryGet(elementIds[side], {Variant::fromI2(int16_t(count + 1))}, &v) ==
                       ErrSubscriptOutOfRange,
                   QString::number(count));
        FUZZ_CHECK(tryGet(elementIds[side], {Variant::fromI2(-1)}, &v) == ErrSubscriptOutOfRange);
        const int atZero = tryGet(elementIds[side], {Variant::fromI2(0)}, &v);
        FUZZ_CHECK(count > 0 ? atZero == 0 && v.toInt32() == 0 : atZero == ErrSubscriptOutOfRange,
                   QString::number(count));
        auto* area = control_->widget()->findChild<QPlainTextEdit*>(QLatin1String(areas[side]));
        auto* total = control_->widget()->findChild<QLabel*>(QLatin1String(totals[side]));
        FUZZ_CHECK(area && total);
        s.area[side] = area->toPlainText();
        s.caption[side] = total->text();
      }
    } else {
      s.enabled = typed(get(class_.cls == Cls::Rava ? int32_t(R::Enabled) : int32_t(A::Enabled)),
                        VarType::Bool)
                      .toBool();
      s.backColor =
          typed(get(class_.cls == Cls::Rava ? int32_t(R::BackColor) : int32_t(A::BackColor)),
                VarType::Color)
              .toColor();
      if (class_.cls == Cls::Aktivni)
        s.popisek = typed(get(A::Popisek), VarType::String).toString();
    }
    const int32_t autoRedraw = class_.cls == Cls::Ucet   ? int32_t(U::AutoRedraw)
                               : class_.cls == Cls::Rava ? int32_t(R::AutoRedraw)
                                                         : int32_t(A::AutoRedraw);
    s.autoRedraw = typed(get(autoRedraw), VarType::Bool).toBool();
    if (class_.cls == Cls::Ucet) s.popisek = typed(get(U::Popisek), VarType::String).toString();
    return s;
  }

  static const Variant& typed(const Variant& v, VarType type) {
    FUZZ_CHECK(v.type() == type, describe(v));
    return v;
  }

  // A T account's totals and lines against its elements since the last Clear.
  void checkTotals(const State& s) {
    if (class_.cls != Cls::Ucet) return;
    const int32_t totalIds[2] = {U::VyslednaCastkaMD, U::VyslednaCastkaD};
    for (int side = 0; side < 2; ++side) {
      const QVector<int32_t>& e = s.elements[side];
      if (posted_[side]) {
        int64_t sum = 0;
        QStringList lines;
        for (qsizetype i = first_[side]; i < e.size(); ++i) {
          const int64_t amount = std::abs(int64_t(e[i]));
          sum += amount;
          lines << grouped(amount);
        }
        FUZZ_CHECK(sum <= std::numeric_limits<int32_t>::max(), QString::number(sum));
        const int32_t total = typed(get(totalIds[side]), VarType::I4).toInt32();
        FUZZ_CHECK(total == sum,
                   QStringLiteral("%1 != %2; %3").arg(total).arg(sum).arg(describe(s)));
        FUZZ_CHECK(s.caption[side] == grouped(sum), describe(s));
        QStringList shown = s.area[side].split(QLatin1Char('\n'));
        for (QString& line : shown) line = line.trimmed();
        FUZZ_CHECK(shown == lines, describe(s));
      } else if (known_[side]) {
        // Nothing posted since creation or Clear.
        FUZZ_CHECK(s.caption[side] == knownCaption_[side], describe(s));
        FUZZ_CHECK(s.area[side].isEmpty(), describe(s));
        FUZZ_CHECK(typed(get(totalIds[side]), VarType::I4).toInt32() == 0, describe(s));
      }
    }
  }

  void expectUnchanged(const char* what) {
    const State now = observe();
    FUZZ_CHECK(now == state_, QStringLiteral("%1\nbefore %2\nafter  %3")
                                  .arg(QLatin1String(what), describe(state_), describe(now)));
    checkTotals(now);
  }

  void invoke(int32_t id, InvokeKind kind, Args args) {
    const Args given = args;
    const QString call = QStringLiteral("%1 %2 with %3 arguments")
                             .arg(int(kind))
                             .arg(uint32_t(id), 0, 16)
                             .arg(given.size());
    int error = 0;
    Variant result;
    try {
      result = control_->invoke(id, kind, args);
    } catch (const AutomationError& e) {
      error = e.number();
    }
    const MemberInfo* m = memberById(class_, id);
    const bool answers = m && (kind == InvokeKind::PropertyGet   ? m->get
                               : kind == InvokeKind::PropertyPut ? m->let
                                                                 : m->method);
    if (!answers) {
      FUZZ_CHECK(error == ErrMemberNotFound, call + QStringLiteral(": error %1").arg(error));
      expectUnchanged("a member that is not there");
      return;
    }
    FUZZ_CHECK(error == 0 || isRefusal(error), call + QStringLiteral(": error %1").arg(error));
    if (error || kind == InvokeKind::PropertyGet || m->member == Member::Refresh) {
      expectUnchanged(error ? "a refused call" : "a getter");
      return;
    }
    // What the call may change, and how.
    State expected = state_;
    const State now = observe();
    // A let that succeeds had its new value, the last argument.
    FUZZ_CHECK(kind != InvokeKind::PropertyPut || !given.empty(), call);
    const Variant newValue = given.empty() ? Variant() : given.back();
    switch (m->member) {
      case Member::Aktiva: expected.aktiva = newValue.toBool(); break;
      case Member::AutoRedraw: expected.autoRedraw = newValue.toBool(); break;
      case Member::Enabled: expected.enabled = newValue.toBool(); break;
      case Member::BackColor: expected.backColor = newValue.toColor(); break;
      case Member::Popisek: expected.popisek = newValue.toString(); break;
      case Member::JmenoUctu: expected.jmeno = newValue.toString(); break;
      // The scale changes how the account looks, never what it holds.
      case Member::Meritko: expected.meritko = newValue.toDouble(); break;
      case Member::AddItemMD:
      case Member::AddItemD: {
        const int side = m->member == Member::AddItemMD ? 0 : 1;
        FUZZ_CHECK(newValue.type() != VarType::Empty && newValue.type() != VarType::Bool,
                   describe(newValue));
        FUZZ_CHECK(now.elements[side].size() == expected.elements[side].size() + 1, describe(now));
        const int32_t posted = now.elements[side].last();
        if (newValue.type() == VarType::I2 || newValue.type() == VarType::I4)
          FUZZ_CHECK(posted == newValue.toInt32(), describe(newValue));
        expected.elements[side] << posted;
        expected.area[side] = now.area[side];
        expected.caption[side] = now.caption[side];
        posted_[side] = true;
        known_[side] = true;
        break;
      }
      case Member::Clear:
        for (int side = 0; side < 2; ++side) {
          expected.area[side].clear();
          expected.caption[side].clear();
          first_[side] = expected.elements[side].size();
          posted_[side] = false;
          known_[side] = true;
          knownCaption_[side].clear();
        }
        break;
      default: finding("a member without effects changed something", call);
    }
    FUZZ_CHECK(now == expected, QStringLiteral("%1\nexpected %2\nafter    %3")
                                    .arg(call, describe(expected), describe(now)));
    checkTotals(now);
    state_ = now;
  }

  void click(bool md) {
    auto* button = control_->widget()->findChild<QPushButton*>(md ? QStringLiteral("cmdMD")
                                                                  : QStringLiteral("cmdD"));
    FUZZ_CHECK(button);
    events_.clear();
    button->click();
    FUZZ_CHECK(events_.size() == 1, QString::number(events_.size()));
    const Args& args = events_[0];
    FUZZ_CHECK(args.size() == 3, QString::number(args.size()));
    FUZZ_CHECK(args[0].type() == VarType::I2 && args[0].toInt32() == kIndex, describe(args[0]));
    FUZZ_CHECK(args[1].type() == VarType::String && args[1].toString() == state_.jmeno,
               describe(args[1]));
    FUZZ_CHECK(args[2].type() == VarType::Bool && args[2].toBool() == md, describe(args[2]));
    expectUnchanged("click");
  }

  void onEvent(int32_t id, Args& args) {
    FUZZ_CHECK(id == U::Click, QString::number(id));
    events_.push_back(args);
    // What the host writes into the arguments is ignored.
    for (Variant& a : args) a = Variant::fromI4(7);
  }

  // Saved settings load into a control that saves the same settings.
  void saveAndLoad() {
    MemoryPropertyBag saved;
    control_->save(saved);
    std::unique_ptr<HostedControl> copy(HostedControl::create(
        QString::fromLatin1(class_.name), &form_, QStringLiteral("Kopie"), &saved));
    MemoryPropertyBag again;
    copy->save(again);
    FUZZ_CHECK(again.keys() == saved.keys(),
               saved.keys().join(',') + QStringLiteral(" / ") + again.keys().join(','));
    for (const QString& key : saved.keys())
      FUZZ_CHECK(again.value(key).toString() == saved.value(key).toString(),
                 key + QStringLiteral(": ") + describe(saved.value(key)) + QStringLiteral(" / ") +
                     describe(again.value(key)));
    expectUnchanged("save");
  }

  static constexpr int kIndex = 1;
  const ClassInfo& class_;
  QWidget& form_;
  HostedControl* control_ = nullptr;  // a child of the form
  ControlArray array_;
  State state_;
  // Per side of a T account: the first element since the last Clear, whether
  // anything was posted since, and the caption shown before that, if known.
  std::array<qsizetype, 2> first_{0, 0};
  std::array<bool, 2> posted_{false, false};
  std::array<bool, 2> known_{false, false};
  std::array<QString, 2> knownCaption_;
  std::vector<Args> events_;
};

constexpr int kMaxSteps = 200;

// The host's form, shown once: each input places its control in it.
QWidget* form = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
  fuzzsupport::makeApplication((*argv)[0], true);
  setLibraryFolder(qEnvironmentVariableIsSet("KONTIRA_BIN_DIR")
                       ? qEnvironmentVariable("KONTIRA_BIN_DIR")
                       : QString::fromUtf8(KONTIRA_BIN_DIR));
  form = new QWidget;
  form->resize(420, 340);
  form->show();
  // The library is loaded before the first input, so its coverage counts
  // from the start.
  for (const ClassInfo& c : classes)
    delete HostedControl::create(QString::fromLatin1(c.name), form, {});
  QCoreApplication::processEvents();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QList<QByteArray> lines =
      QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)).split('\n');
  const QList<QByteArray> head = tokens(lines[0]);
  const ClassInfo* c = &classes[0];
  if (!head.isEmpty()) {
    for (const ClassInfo& k : classes)
      if (head[0] == k.name || head[0] == QByteArray(k.name).mid(9)) c = &k;  // without "Project1."
  }
  // Settings on the first line: the control loads them instead of starting new.
  MemoryPropertyBag settings;
  bool loaded = false;
  for (qsizetype i = 1; i < head.size(); ++i) {
    const qsizetype eq = head[i].indexOf('=');
    if (eq <= 0) continue;
    settings.Write(QString::fromUtf8(head[i].left(eq)), value(head[i].mid(eq + 1)), Variant());
    loaded = true;
  }
  {
    Session session(*form, *c, loaded ? &settings : nullptr);
    for (qsizetype i = 1; i < lines.size() && i <= kMaxSteps; ++i) {
      const QList<QByteArray> words = tokens(lines[i]);
      if (!words.isEmpty()) session.run(words);
    }
  }
  QCoreApplication::processEvents();
  return 0;
}
