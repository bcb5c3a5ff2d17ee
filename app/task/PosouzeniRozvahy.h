#pragma once
// Judging the balance-sheet exercise's answers, as transitions of the run:
// the item a student double-clicks and the add-or-subtract answer. Beside the
// run in the task core, so that the exercise and the replay of a kept run
// judge by the same rules.

#include "Beh.h"
#include "modDeklarace.h"

#include <cstdint>
#include <optional>

namespace rozvaha {

// What a double-click on the item named nazev means for question o, given
// which of its postings are chosen or done (zauctovano[1], [2]).
struct Vyber {
  enum Druh {
    Nic,    // an account already chosen or posted in this question: ignored
    Chyba,  // an item the question does not touch
    Zeptat  // posting krok: ask whether to add or subtract
  } druh = Nic;
  int krok = 0;
};
Vyber posudVyber(const modDeklarace::Otazka& o, const QString& nazev, const bool zauctovano[3]);

// "Přičíst" is right for an increase, "Odečíst" for a decrease; a zero
// amount takes neither.
bool spravnaOdpoved(zaznam::Odpoved odpoved, int32_t castka);

// What the record of the run keeps (see ZaznamBehu). Choosing item nazev,
// which question o does not touch, while the postings zauctovano[k] are
// chosen or done.
zaznam::OdpovedStudenta zaznamVyberu(const modDeklarace::TaskModel& uloha,
                                     const modDeklarace::Otazka& o, const QString& nazev,
                                     const bool zauctovano[3]);
// The add-or-subtract answer on posting k, an item of kind druh.
zaznam::OdpovedStudenta zaznamOdpovedi(const modDeklarace::TaskModel& uloha,
                                       const modDeklarace::Otazka& o, int k,
                                       modDeklarace::DruhUctu druh, zaznam::Odpoved odpoved);
// Posting k of o accepted on item ucet.
zaznam::Zauctovani zaznamZauctovani(const modDeklarace::Otazka& o, int k, const beh::Ucet& ucet,
                                    int32_t castka);

// ---- Transitions of the run ------------------------------------------------------

// A double-click (or Enter) on item ucet of the assets or liabilities: an
// item the question does not touch is a wrong answer (prechod); one it
// touches is chosen as posting krok, and the student is asked to add or
// subtract (zeptat).
struct Volba {
  bool zeptat = false;
  int krok = 0;
  beh::Prechod prechod = beh::Prechod::Nic;
};
Volba vyber(beh::Beh& beh, const beh::Ucet& ucet);

// The add-or-subtract answer on posting krok of item ucet, chosen by vyber;
// nullopt when the student gave none (the choice is taken back). A right
// answer posts the question's amount (zauctovani); a wrong one is recorded,
// and in practice the choice is taken back for another try.
struct Odpoved {
  beh::Prechod prechod = beh::Prechod::Nic;
  std::optional<zaznam::Zauctovani> zauctovani;
};
Odpoved odpovez(beh::Beh& beh, const beh::Ucet& ucet, int krok,
                std::optional<zaznam::Odpoved> odpoved);

}  // namespace rozvaha
