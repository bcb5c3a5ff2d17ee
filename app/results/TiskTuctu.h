#pragma once
// The printout of a finished T-account board: every T account with its
// entries, its opening balance, the turnover of each side and the closing
// balance, on A4 portrait pages.

#include "Beh.h"

#include <QDate>
#include <QString>
#include <QVector>
#include <memory>

class QPainter;
class QPrinter;
class QWidget;

namespace TiskTuctu {

struct Zapis {
  QString castka;  // display text without a sign ("5.000"): the side says the direction
  bool pocatecniStav = false;
};

struct Ucet {
  QString popisek;
  QVector<Zapis> zapisyMD;
  QVector<Zapis> zapisyD;
  // Display texts. The turnover of a side leaves the opening balance out,
  // so that KZ = PS + the turnover of increases - the turnover of decreases.
  QString pocatecniStav;  // stavNaStrane("PS", ...)
  QString obratMD;
  QString obratD;
  QString zustatek;  // stavNaStrane("KZ", ...)
  // Empty lines at least, for a hand to fill; more when the page has room.
  int radkuKVyplneni = 0;
};

struct Sestava {
  QString nazevUlohy;
  QString jmeno;  // the student's, for the file name of a PDF; may be empty
  QDate datum;
  QVector<Ucet> ucty;
  // Empty T accounts of a worksheet: its title and a line for the name in
  // the header, rows tall enough to write in, lines to write on.
  bool pracovniList = false;
};

// Empty T accounts, one for each name, for a worksheet of task nazevUlohy.
Sestava prazdneUcty(const QString& nazevUlohy, const QStringList& nazvy);

// A balance written on the side it stands on, never with a minus:
// "KZ (D) 340.000" for an asset overdrawn by 340.000, "PS (MD) 5.000";
// a balance of 0 has no side ("KZ 0").
QString stavNaStrane(const QString& zkratka, beh::DruhUctu druh, int64_t hodnota);

// The printout of run beh's books: every account of the board with its
// opening entry and the postings accepted, in order.
Sestava sestava(const beh::Beh& beh, const QDate& datum);

// The printout laid out for a printer, page by page, so that it can
// follow another printout in one document.
class Stranky {
 public:
  // painter is active on printer; sestava outlives this.
  Stranky(QPrinter& printer, QPainter& painter, const Sestava& sestava);
  ~Stranky();
  int pocet() const;
  // Paints page strana (from 0) of these, numbered cislo of celkem.
  void kresli(QPainter& painter, int strana, int cislo, int celkem) const;

 private:
  struct Rozvrh;
  std::unique_ptr<Rozvrh> rozvrh_;
  const Sestava& sestava_;
};

// Paints the whole printout on the printer, page by page; returns the
// number of pages.
int vykresli(QPrinter& printer, const Sestava& sestava);

// A4 portrait, named after the task.
void pripravTiskarnu(QPrinter& printer, const Sestava& sestava);

// The print preview (modal, through ui::execModal), from which the student
// prints or saves a PDF.
void ukazNahled(const Sestava& sestava, QWidget* parent = nullptr);

}  // namespace TiskTuctu
