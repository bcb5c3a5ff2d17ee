#pragma once
// One exercise run: the task as it was loaded (never changed afterwards), the
// student's books as they stand, the question and its postings so far, the
// mode and the student's name, and the record of every answer. The forms
// show a run and pass the student's actions to it; the results overview and
// the printouts read both books from it, so nothing reads the task file again
// while a run lasts.
//
// The transitions change nothing but the run they are given: the generic
// ones here (a wrong answer, an accepted posting, the next question, the
// end, a restart), the judging of each exercise's answers beside its form.

#include "Uloha.h"
#include "ZaznamBehu.h"
#include "Znamka.h"

#include <QDateTime>
#include <QString>
#include <QUuid>
#include <QVector>
#include <cstdint>
#include <optional>

namespace beh {

using modDeklarace::Cviceni;
using modDeklarace::DruhUctu;
using modDeklarace::Otazka;
using modDeklarace::TaskModel;

// An account of a run: an item of the task, by its list and its place in it.
struct Ucet {
  DruhUctu druh = DruhUctu::Aktivum;
  int index = 0;  // 0-based position in its list
  bool operator==(const Ucet&) const = default;
};

// Every account of a task in the order of its lists: assets, liabilities,
// revenues, costs (the order of the T-account board).
QVector<Ucet> ucty(const TaskModel& uloha);
const modDeklarace::PolozkaUlohy& polozka(const TaskModel& uloha, const Ucet& ucet);

// Where an account's opening balance stands: on the side the account grows
// on, or, when it is below zero, as its absolute value on the other side, so
// that the closing balance keeps its sign.
struct PocatecniZapis {
  bool naMD = true;
  int64_t castka = 0;  // never negative
};
PocatecniZapis pocatecniZapis(DruhUctu druh, int64_t castka);

// The balance of an account of kind druh from the totals of its sides:
// MD - D for assets and costs, D - MD for liabilities and revenues.
int64_t zustatekZeStran(DruhUctu druh, int64_t soucetMD, int64_t soucetD);

// How a run is set up before its task is loaded.
struct Nastaveni {
  Cviceni cviceni = Cviceni::Zadne;  // the exercise kind
  bool zkouseni = false;             // a test: wrong answers are counted
  QString jmeno;                     // the student's name (may be empty)
  QString soubor;                    // the task file, built-in or the user's
  QString nazevUlohy;                // the task's title as listed
  Stupnice stupnice{};               // a test's marks: the class's scale, or the program's own
  bool operator==(const Nastaveni&) const = default;
};

// The state of the open question between the student's actions.
struct StavOtazky {
  bool Zauctovano[3] = {false, false, false};  // [1], [2]: posting chosen or accepted
  int KrokOtazky = 0;                          // the posting being answered (1 or 2)
  int PocetKroku = 0;                          // postings accepted, 0 to 2
  bool PosledniStranaMD = false;               // the side of the last accepted press
};

// One account in the student's books.
struct StavUctu {
  int32_t pocatek = 0;  // the opening balance, signed, as loaded
  int64_t obratMD = 0;  // postings on MD, the opening balance left out
  int64_t obratD = 0;
  QVector<int> zapisy;  // the postings on it, as indices into the record's postings
};

// What a transition did, for the form to show.
enum class Prechod {
  Nic,          // nothing changed
  Vysvetlit,    // practice: a wrong answer; the question stays open
  Zauctovano,   // a posting was accepted; the question stays open
  DalsiOtazka,  // the question is over (done, or failed in a test): the next one is open
  Konec,        // the last question is over: the run has ended
  MimoRozsah,   // the posting would leave the range of amounts: refused, nothing changed
};

class Beh {
 public:
  Beh() = default;
  // A run of uloha (loaded and checked for the exercise), at its first question.
  Beh(Nastaveni nastaveni, const TaskModel& uloha, QDateTime zacatek = QDateTime::currentDateTime(),
      QUuid id = QUuid::createUuid());

  const Nastaveni& nastaveni() const { return nastaveni_; }
  Cviceni DruhCviceni() const { return nastaveni_.cviceni; }
  bool Zkouseni() const { return nastaveni_.zkouseni; }
  const QString& JmenoStudenta() const { return nastaveni_.jmeno; }
  const QString& SouborUlohy() const { return nastaveni_.soubor; }
  const QString& NazevUlohy() const { return nastaveni_.nazevUlohy; }
  const QUuid& id() const { return id_; }
  const QDateTime& zacatek() const { return zacatek_; }

  // The task as loaded: opening balances and questions.
  const TaskModel& uloha() const { return zaznam_.pocatek; }
  int PocetOtazek() const { return int(uloha().SeznamOtazek.size()); }
  // The open question, from 1; past the last one once the run has ended.
  int CisloOtazky() const { return CisloOtazky_; }
  // The open question, or nullptr once the run has ended.
  const Otazka* otazka() const;
  bool bezi() const { return otazka() != nullptr; }
  bool skoncil() const { return !bezi(); }

  const StavOtazky& stav() const { return stav_; }
  // The exercise's judging keeps its own share of the question's state here.
  StavOtazky& stav() { return stav_; }

  // Questions completed, and test questions failed.
  int PocetZodpovezenych() const { return PocetZodpovezenych_; }
  int PocetChyb() const { return PocetChyb_; }

  const zaznam::ZaznamBehu& zaznam() const { return zaznam_; }

  // The student's books, account by account in the order of ucty().
  const QVector<Ucet>& ucty() const { return ucty_; }
  const QVector<StavUctu>& knihy() const { return knihy_; }
  // The position of an account in ucty(), or -1.
  int poradi(const Ucet& ucet) const;
  const StavUctu& stavUctu(const Ucet& ucet) const { return knihy_[poradi(ucet)]; }
  int64_t zustatek(const Ucet& ucet) const;
  // The total of one side, the opening balance included (what a T account shows).
  int64_t soucetStrany(const Ucet& ucet, bool naMD) const;
  // The total of the balances of one list (the assets, the liabilities, ...).
  int64_t soucet(DruhUctu druh) const;
  // The task with every item's balance as the student's books have it now.
  TaskModel zaverecnaUloha() const;

  // ---- Transitions -------------------------------------------------------------

  // A wrong answer to the open question: recorded; in practice the question
  // stays open (Vysvetlit), in a test it is failed and the next one opens.
  Prechod chyba(zaznam::OdpovedStudenta odpoved);
  // A right answer that posts z (its account, side and amount) as posting
  // z.krok of the open question. When it is the question's second accepted
  // posting, the question is done and the next one opens.
  Prechod zauctuj(zaznam::OdpovedStudenta odpoved, zaznam::Zauctovani z);
  // A right answer that posts several postings of the open question at once
  // (a journal entry: its MD and its D side): all of them or, when one would
  // leave the range of amounts, none (MimoRozsah). The question is done once
  // both its postings are accepted.
  Prechod zauctujZapis(zaznam::OdpovedStudenta odpoved, QVector<zaznam::Zauctovani> zapisy);
  // A wrong answer that comes with postings as the student wrote them (a
  // journal entry on the wrong accounts or sides), one record for each rule
  // it broke. In practice nothing is posted and the question stays open
  // (Vysvetlit). In a test the postings go into the student's books as
  // written (none when one would leave the range of amounts), the question
  // is failed and the next one opens.
  Prechod chybnyZapis(QVector<zaznam::OdpovedStudenta> odpovedi,
                      QVector<zaznam::Zauctovani> zapisy);

  // A run rebuilt from what was kept of it: its task as run, its setting,
  // every answer and posting of its record, and where it stood. The books
  // follow from the postings.
  static Beh obnov(Nastaveni nastaveni, const TaskModel& uloha, QDateTime zacatek, QUuid id,
                   const QVector<zaznam::OdpovedStudenta>& odpovedi,
                   const QVector<zaznam::Zauctovani>& zauctovani, int cisloOtazky, int zodpovezeno,
                   int chyb);

  // A new run of the same task as loaded, with the same setting: the
  // restart, and a practice repeated after its end.
  Beh znovu(QDateTime zacatek = QDateTime::currentDateTime(), QUuid id = QUuid::createUuid()) const;

 private:
  Prechod dalsiOtazka();
  // Posting z goes into the books and the record; it must fit.
  void zapis(zaznam::Zauctovani z);
  // Whether the books can take all of these postings together: every side
  // total, balance and list total stays within 32 bits.
  bool vRozsahu(const QVector<zaznam::Zauctovani>& zapisy) const;

  Nastaveni nastaveni_;
  QUuid id_;
  QDateTime zacatek_;
  int CisloOtazky_ = 0;
  StavOtazky stav_;
  int PocetZodpovezenych_ = 0;
  int PocetChyb_ = 0;
  zaznam::ZaznamBehu zaznam_;
  QVector<Ucet> ucty_;
  QVector<StavUctu> knihy_;
};

}  // namespace beh
