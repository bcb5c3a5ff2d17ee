#pragma once
// The task editor's model and the checks it runs on every edit, as pure
// functions. The editor holds what a teacher types, every cell as raw text,
// so the checks judge a task before it is a valid file: errors keep it from
// being saved (the loader would refuse the file, or the exercise could not
// run it), warnings point at what a student would find wrong. The model goes
// to the file text and back, and suggests the explanation of a question.

#include "FormatUlohy.h"
#include "Uloha.h"

#include <QString>
#include <QStringList>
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

enum class Zavaznost { Chyba, Varovani };
struct Nalez {
  Zavaznost zavaznost;
  Misto misto;
  QString text;  // what is wrong and what to do
  bool operator==(const Nalez&) const = default;
};

// The place as a teacher reads it: "Aktiva, řádek 2", "Otázka 3", "Text, řádek 7".
QString popisMista(const Misto& misto);
// One line of the list of findings: "Chyba – Otázka 3: ...".
QString textNalezu(const Nalez& nalez);
bool maChybu(const QVector<Nalez>& nalezy);

// The name of a user task (the file name without ".txt").
QVector<Nalez> zkontrolujNazevUlohy(const QString& nazev);
// The task itself: errors first, then warnings, each in the order of the places.
QVector<Nalez> zkontrolujUlohu(const UlohaEditoru& uloha);
// The same checks on a loaded task.
QVector<Nalez> zkontrolujUlohu(const TaskModel& uloha);

// The exercise a task runs: by its type line, or as the loader's callers
// decide for a task without a known one.
Cviceni druhCviceni(const UlohaEditoru& uloha);

// The lines of the task file (the type line only when there is one).
QStringList radkyUlohy(const UlohaEditoru& uloha);
// The text of the "Text" page: the lines joined by line breaks.
QString textUlohy(const UlohaEditoru& uloha);
UlohaEditoru ulohaEditoru(const TaskModel& uloha);
// The line of the file (from 0) that holds a place: an item's or a
// question's line, a section's keyword; the first line for other places.
int radekVTextu(const UlohaEditoru& uloha, const Misto& misto);

// Reading the "Text" page back, by the grammar the loader follows. Whatever
// the tables can hold is taken as it stands (the checks judge it); what they
// cannot hold (a line with another number of fields, a missing keyword)
// makes the text unreadable, naming the line.
struct RozborTextu {
  std::optional<UlohaEditoru> uloha;
  int radek = 0;  // from 1, where the text cannot be read
  QString duvod;  // "Řádek 7: ..."
};
RozborTextu rozeberText(const QString& text);

// ---- Explanations --------------------------------------------------------------

struct ZmenaUctu {
  DruhUctu druh;
  bool ubytek;  // the change is negative
  QString ucet;
};
// The sentence that teaches the rule for one account's change, for the
// exercise kind druhCviceni (Cviceni::Tucty: the side of the T account;
// otherwise: add to or subtract from the balance-sheet item).
QString vetaVysvetleni(Cviceni druhCviceni, const ZmenaUctu& zmena);
// The explanation of a question: the sentences of both accounts.
QString navrhniVysvetleni(Cviceni druhCviceni, const ZmenaUctu& prvni, const ZmenaUctu& druha);
// The two changes of question i of a task in the editor; nullopt while an
// account is not an item or a change is not a whole number.
std::optional<std::pair<ZmenaUctu, ZmenaUctu>> zmenyOtazky(const UlohaEditoru& uloha, int i);

}  // namespace modDeklarace
