#pragma once
// The task model: the items of a task's opening balance sheet, its revenues
// and costs, and its questions, as the loader reads them from a task file.

#include <QString>
#include <QVector>
#include <cstdint>
#include <optional>

namespace modDeklarace {

struct PolozkaUlohy {
  QString Nazev;
  QString CastkaText;  // the amount field exactly as read
  QString Doplnek;
  int32_t Castka = 0;  // the item's balance
};

struct Otazka {
  QString Zadani;
  QString Ucty[3];    // [1] and [2]; [0] unused
  QString Castka[3];  // [1] and [2]; signed amount texts
  QString PopisChyby;
};

}  // namespace modDeklarace

// Records of strings and numbers move in memory as they are: lists of many
// thousand questions grow without copying them one by one.
Q_DECLARE_TYPEINFO(modDeklarace::PolozkaUlohy, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(modDeklarace::Otazka, Q_RELOCATABLE_TYPE);

namespace modDeklarace {

// Lists are 0-based here: item k of a section (from 1) is element k - 1.
struct TaskModel {
  QString TypUlohy;
  QVector<PolozkaUlohy> SeznamAktiv;
  QVector<PolozkaUlohy> SeznamPasiv;
  QVector<PolozkaUlohy> SeznamVynosu;
  QVector<PolozkaUlohy> SeznamNakladu;
  QVector<Otazka> SeznamOtazek;
  // Where the questions stand in the file, for messages that name the
  // place: the line after "Otázky", and for each blank line among them the
  // number of questions before it.
  int PrvniRadekOtazek = 0;
  QVector<int> PrazdneRadky;

  int itemCount() const {
    return int(SeznamAktiv.size() + SeznamPasiv.size() + SeznamVynosu.size() +
               SeznamNakladu.size());
  }
  // The file's line of question index (from 0).
  int radekOtazky(int index) const;

  TaskModel() = default;
  TaskModel(const TaskModel&) = default;
  TaskModel(TaskModel&&) noexcept = default;
  TaskModel& operator=(const TaskModel&) = default;
  TaskModel& operator=(TaskModel&&) noexcept = default;
  // Gives the questions' texts back a shared block at a time (the loader's
  // blocks) rather than a field at a time.
  ~TaskModel();
};

// The exercises: a run holds one of these as its DruhCviceni. The numbers
// are those stored with every run, locally and on the class's server.
enum class Cviceni : int32_t {
  Zadne = 0,
  Rozvaha = 1,
  Tucty = 3,
  Zapisy = 4,  // journal entries: MD and D of each transaction
};

// The exercise a stored number names; nullopt for any other number.
inline std::optional<Cviceni> cviceniZCisla(qint64 cislo) {
  switch (cislo) {
    case int(Cviceni::Rozvaha): return Cviceni::Rozvaha;
    case int(Cviceni::Tucty): return Cviceni::Tucty;
    case int(Cviceni::Zapisy): return Cviceni::Zapisy;
    default: return std::nullopt;
  }
}

// The exercise's name as the student reads it ("Změny v rozvaze", "T účty",
// "Účetní zápisy"); empty for none.
inline QString nazevCviceni(Cviceni druh) {
  switch (druh) {
    case Cviceni::Rozvaha: return QStringLiteral("Změny v rozvaze");
    case Cviceni::Tucty: return QStringLiteral("T účty");
    case Cviceni::Zapisy: return QStringLiteral("Účetní zápisy");
    case Cviceni::Zadne: break;
  }
  return {};
}

// The kind of an account: its section of the task file.
enum class DruhUctu { Aktivum, Pasivum, Vynos, Naklad };

// Assets and costs grow on MD; liabilities and revenues on D.
inline bool rosteNaMD(DruhUctu druh) {
  return druh == DruhUctu::Aktivum || druh == DruhUctu::Naklad;
}
// The side of a T account a signed change (or an opening amount) stands on:
// an increase on the side the account grows on, a decrease, as its absolute
// value, on the other. Zero belongs on either.
inline bool zmenaNaMD(DruhUctu druh, int64_t zmena) { return rosteNaMD(druh) == (zmena >= 0); }

const QVector<PolozkaUlohy>& seznam(const TaskModel& uloha, DruhUctu druh);
QVector<PolozkaUlohy>& seznam(TaskModel& uloha, DruhUctu druh);

// An item found by name: its kind and its 0-based position in its list.
struct NalezenaPolozka {
  DruhUctu druh;
  int index;
};

// The first item named jmeno, searching assets, liabilities, costs, then
// revenues; nullopt when no item has that name.
std::optional<NalezenaPolozka> najdiPolozku(const TaskModel& uloha, const QString& jmeno);
inline std::optional<DruhUctu> druhUctu(const TaskModel& uloha, const QString& jmeno) {
  if (const auto p = najdiPolozku(uloha, jmeno)) return p->druh;
  return std::nullopt;
}

// The signed amount of a question's posting k (1 or 2); nullopt when it is
// not a whole number in the range of a question's change (a loaded task
// never has such an amount).
std::optional<int32_t> castkaOtazky(const Otazka& otazka, int k);

}  // namespace modDeklarace
