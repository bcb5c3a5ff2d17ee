#pragma once
// The rules of the balance-sheet exercise that need no window: judging the
// item a student double-clicks and the add-or-subtract answer, posting on an
// item with its range checks, the rows of a list and its total.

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

// "Přičíst" (odecist 0) is right for an increase, "Odečíst" (1) for a
// decrease; a zero amount takes neither.
bool spravnaOdpoved(int32_t odecist, int32_t castka);

// What the record of the run keeps (see ZaznamBehu). Choosing item nazev,
// which question o does not touch, while the postings zauctovano[k] are
// chosen or done.
zaznam::OdpovedStudenta zaznamVyberu(const modDeklarace::TaskModel& uloha,
                                     const modDeklarace::Otazka& o, const QString& nazev,
                                     const bool zauctovano[3]);
// The add-or-subtract answer odecist on posting k, an item of kind druh.
zaznam::OdpovedStudenta zaznamOdpovedi(const modDeklarace::TaskModel& uloha,
                                       const modDeklarace::Otazka& o, int k,
                                       modDeklarace::DruhUctu druh, int32_t odecist);
// Posting k of o accepted on an item of kind druh.
zaznam::Zauctovani zaznamZauctovani(const modDeklarace::Otazka& o, int k,
                                    modDeklarace::DruhUctu druh, int32_t castka);

// The postings made on each item of one list (assets or liabilities) since
// the task was loaded; element i belongs to item i of the list.
using Pohyby = QVector<QVector<int32_t>>;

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
// The text of a posting's row: the signed amount, with two blanks in front
// on the list's last item.
QString textPohybu(int32_t castka, bool posledniPolozka);

// The sum of the items' balances (wide: it may leave the 32-bit range).
int64_t soucet(const QVector<modDeklarace::PolozkaUlohy>& polozky);

// Posts castka on item i: its balance in the task model grows by it and the
// posting is noted. Refused, changing nothing, when the balance or the
// list's total would leave the 32-bit range.
bool zauctuj(QVector<modDeklarace::PolozkaUlohy>& polozky, Pohyby& pohyby, int i, int32_t castka);

}  // namespace rozvaha
