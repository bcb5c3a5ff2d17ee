#pragma once
// The rules of the balance-sheet exercise that need no window: judging the
// item a student double-clicks and the add-or-subtract answer as transitions
// of the run, and the rows of a list.

#include "modDeklarace.h"

#include <QVector>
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

// The postings made on each item of one list (assets or liabilities) since
// the run started; element i belongs to item i of the list.
using Pohyby = QVector<QVector<int32_t>>;
Pohyby pohyby(const beh::Beh& beh, modDeklarace::DruhUctu druh);

// What a list shows, top to bottom: per item its item row (name, balance),
// its opening-amount row, then a row per posting in order.
struct Radek {
  enum Druh { Polozka, Pocatek, Pohyb } druh;
  int polozka;  // the item's position in its list
};
QVector<Radek> radky(const Pohyby& pohyby);
// The position of item i's row, and of the row a new posting on it takes.
int radekPolozky(const Pohyby& pohyby, int i);
int radekNovehoPohybu(const Pohyby& pohyby, int i);
// The row Down (dolu) or Up takes the keyboard to from row radek (-1: none
// yet): the next or previous item row, over the rows of opening amounts and
// postings; radek itself where no item lies that way; from none, the first
// item row (-1 in an empty list).
int radekPoSipce(const QVector<Radek>& radky, int radek, bool dolu);
// The text of a posting's row: the signed amount, with two blanks in front
// on the list's last item.
QString textPohybu(int32_t castka, bool posledniPolozka);

}  // namespace rozvaha
