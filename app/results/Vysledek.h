#pragma once
// The figures of the results overview, without widgets: the rows of each
// list, their totals and the profit or loss that balances the statement.

#include "modDeklarace.h"

#include <QString>
#include <QVector>

namespace vysledek {

// One row of an overview list: the name and the amount as shown.
struct Radek {
  QString nazev;
  QString castka;         // display text
  qint64 hodnota = 0;     // what the display text reads back as
  bool vysledek = false;  // the profit or loss row, shown in red
};

// A list with its total. Totals are kept wide so that no sum can overflow.
struct Seznam {
  QVector<Radek> radky;
  qint64 celkem = 0;
  void pridej(const Radek& radek);  // appends and adds to the total
  QString celkemText() const;       // the total as shown under the list
};

// Display text of an amount (no sign marker for positive amounts).
QString castkaText(qint64 hodnota);
Radek radek(const QString& nazev, qint64 hodnota);

// Items of the task model whose balance is not 0, in order.
Seznam zPolozek(const QVector<modDeklarace::PolozkaUlohy>& polozky);

// Profit (revenues at least the costs, zero included) or loss.
struct VysledekHospodareni {
  bool zisk = true;
  qint64 castka = 0;   // P or L, never negative
  Radek radekVykazu;   // "Zisk" in the costs or "Ztráta" in the revenues
  Radek radekRozvahy;  // carried into the closing liabilities
};
VysledekHospodareni spocitej(qint64 naklady, qint64 vynosy);

}  // namespace vysledek
