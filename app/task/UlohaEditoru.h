#pragma once
// The task as the editor holds it: every cell as the teacher typed it, raw
// text, so that a task can be judged before it is a valid file. The columns
// of its tables, and the places a finding or a line of the text points at.

#include "FormatUlohy.h"
#include "Uloha.h"

#include <QString>
#include <QVector>
#include <optional>

namespace modDeklarace {

struct RadekPolozky {
  QString nazev;
  QString castka;  // the opening amount as typed
  QString poznamka;
  bool operator==(const RadekPolozky&) const = default;
};

struct RadekOtazky {
  QString zadani;
  QString ucty[2];   // the first and the second account
  QString zmeny[2];  // their signed changes, as typed
  QString vysvetleni;
  bool operator==(const RadekOtazky&) const = default;
};

struct UlohaEditoru {
  QString typ;                       // the type line; empty: the file has none
  QVector<RadekPolozky> polozky[4];  // by DruhUctu, in file order
  QVector<RadekOtazky> otazky;

  QVector<RadekPolozky>& seznam(DruhUctu druh) { return polozky[int(druh)]; }
  const QVector<RadekPolozky>& seznam(DruhUctu druh) const { return polozky[int(druh)]; }
  int pocetPolozek() const;
  bool operator==(const UlohaEditoru&) const = default;
};

// The columns of the editor's tables.
namespace sloupec {
enum Polozky { Nazev, Castka, Poznamka, PocetPolozek };
enum Otazky { Zadani, Ucet1, Zmena1, Ucet2, Zmena2, Vysvetleni, PocetOtazek };
// The column of a question's account k (0 or 1), and of its change.
inline int ucet(int k) { return k == 0 ? Ucet1 : Ucet2; }
inline int zmena(int k) { return k == 0 ? Zmena1 : Zmena2; }
}  // namespace sloupec

// Where a finding points: a field of the dialog, a section with a row (from
// 0) and a column, a question, or a line of the text.
enum class Oddil { Nazev, Druh, Rozvaha, Aktiva, Pasiva, Vynosy, Naklady, Otazky, Text };
struct Misto {
  Oddil oddil = Oddil::Rozvaha;
  int radek = -1;    // -1: the section as a whole
  int sloupec = -1;  // -1: the row as a whole
  bool operator==(const Misto&) const = default;
};
Oddil oddilPolozek(DruhUctu druh);
// The section of items, or nullopt for another place.
std::optional<DruhUctu> druhOddilu(Oddil oddil);

// The exercise a task runs: by its type line, or as the loader's callers
// decide for a task without a known one.
Cviceni druhCviceni(const UlohaEditoru& uloha);

// The rows of a loaded task, as they stand in its file.
UlohaEditoru ulohaEditoru(const TaskModel& uloha);

}  // namespace modDeklarace
