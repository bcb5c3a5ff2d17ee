#pragma once
// The rules of the balance-sheet exercise that need no window: the rows of a
// list. Judging the item a student double-clicks and the add-or-subtract
// answer lives in the task core (PosouzeniRozvahy.h), where a run's answers
// are replayed too.

#include "PosouzeniRozvahy.h"
#include "modDeklarace.h"

#include <QVector>
#include <cstdint>
#include <optional>

namespace rozvaha {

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
