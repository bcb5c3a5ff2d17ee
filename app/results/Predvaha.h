#pragma once
// The trial balance of a run (obratová předvaha): every account of the run
// with its opening balance, its turnovers and its closing balance, each on
// its side, and the sums of the sides. Pure figures of the student's books.

#include "Beh.h"

#include <QString>
#include <QVector>
#include <cstdint>

namespace predvaha {

struct Radek {
  QString ucet;
  // The opening balance on the side it stands on (a negative one as its
  // absolute value on the other side), the postings of the run on each
  // side, and the closing balance on the side of the larger total.
  int64_t psMD = 0, psD = 0;
  int64_t obratMD = 0, obratD = 0;
  int64_t kzMD = 0, kzD = 0;
  bool operator==(const Radek&) const = default;
};

struct Predvaha {
  QVector<Radek> radky;  // in the order of the run's accounts
  Radek soucet;          // the sums of every column, named "Celkem"
  // Every pair of sums (opening, turnovers, closing) has MD equal to D.
  bool vyrovnana() const;
};

Predvaha predvaha(const beh::Beh& beh);

// The line under the trial balance: whether the sums of MD and D are equal,
// and otherwise which side is higher and by how much, pair by pair.
QString textVyrovnani(const Predvaha& p);

// A cell as shown: the amount with dots between groups of three, an account's
// zero left empty (the sum row shows it).
QString textBunky(int64_t castka, bool soucet = false);

// The columns as headed, after "Účet".
inline const QStringList& sloupce() {
  static const QStringList s{QStringLiteral("Účet"),    QStringLiteral("PS MD"),
                             QStringLiteral("PS D"),    QStringLiteral("Obrat MD"),
                             QStringLiteral("Obrat D"), QStringLiteral("KZ MD"),
                             QStringLiteral("KZ D")};
  return s;
}
// The cells of a row, in the order of sloupce().
QStringList bunky(const Radek& r, bool soucet = false);

}  // namespace predvaha
