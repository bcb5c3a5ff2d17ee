#pragma once
// The figures of the results overview, without widgets: the rows of each
// list, their totals and the profit or loss that balances the statement.

#include "Predvaha.h"
#include "modDeklarace.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace prehled {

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

// The line under the profit and loss statement, of the items alone (the
// sums above it include the result row): "Výnosy celkem 400, náklady
// celkem 9.700, ztráta 9.300".
QString textVykazu(qint64 vynosy, qint64 naklady);

// The profit and loss statement of a model's balances: the costs and the
// revenues whose balance is not 0, the result row on the side it balances
// (in its sums), and the line under both (textVykazu, of the items alone).
struct Vykaz {
  Seznam naklady, vynosy;
  QString celkem;
};
Vykaz vykaz(const modDeklarace::TaskModel& uloha);

// A row of the closing balance sheet: the student's balance and, in a test,
// the correct one beside it.
struct RadekKonce {
  QString nazev;
  qint64 vase = 0;
  qint64 spravne = 0;
  QString vaseText;       // as shown
  QString spravneText;    // as shown; a result of the other kind says so ("Zisk 3.000")
  bool vysledek = false;  // the profit or loss row
  bool lisiSe() const { return vase != spravne; }
};

// The closing balance sheet of a run.
struct KonecnaRozvaha {
  QVector<RadekKonce> aktiva, pasiva;
  qint64 celkemAktiv = 0, celkemPasiv = 0;    // the student's totals
  qint64 spravneAktiv = 0, spravnePasiv = 0;  // the correct ones
  qint64 rozdil() const { return celkemAktiv - celkemPasiv; }
};

// Whether the overview shows the profit and loss statement, carrying its
// result into the closing liabilities: for a task with revenue or cost
// items (costs alone would otherwise leave the closing balance sheet
// unbalanced).
bool maVykazZiskuAZtrat(const modDeklarace::TaskModel& uloha);

// The closing balance sheet of beh, the task model as the run left it. With
// the correct balances of the same task (a test run), an item is listed when
// either balance is not 0; without them the correct balances are the
// student's own and an item is listed when its balance is not 0. The profit
// or loss row closes the liabilities when the task has revenue items.
KonecnaRozvaha konecnaRozvaha(const modDeklarace::TaskModel& beh,
                              const zaznam::Zustatky* spravne = nullptr);

// The line under the closing lists: whether the student's balance sheet
// balances and, if not, which side is higher and by how much.
QString textVyrovnani(qint64 rozdil);

// A question as the mistakes and the journal name it: "3. Nákup zboží".
QString textOtazky(int cislo, const QString& zadani);

// The columns and the cells of the pages "Chyby" and "Deník", as the page
// and the printout show them. No amount in a cell breaks across lines
// (castka::bezZalomeni); a side of a transaction left unposted says so.
QStringList sloupceChyb();
QStringList bunkyChyby(const zaznam::OdpovedStudenta& chyba);
QStringList sloupceDeniku(bool zmenyVRozvaze);
QStringList bunkyDeniku(const zaznam::ZapisDeniku& zapis, bool zmenyVRozvaze);

// Everything the results overview shows, and its printout prints.
struct Prehled {
  Seznam aktivaPocatek, pasivaPocatek;  // the opening balance sheet
  KonecnaRozvaha konec;
  bool sSpravnymi = false;  // a test run: the correct balances beside the student's
  bool maVykaz = false;     // the task has revenue or cost items: the profit and loss statement
  Seznam naklady, vynosy;   // with the profit or loss row
  QString vykazCelkem;      // the line under the statement (textVykazu)
  QVector<zaznam::OdpovedStudenta> chyby;
  QVector<zaznam::PocetChyb> chybyPodlePravidel;
  QVector<zaznam::ZapisDeniku> denik;
  bool zmenyVRozvaze = false;   // the journal shows the balance-sheet changes too
  predvaha::Predvaha predvaha;  // the trial balance of the student's books
};
// Both books from the run: the opening as loaded, the closing as the
// student's books stand.
Prehled prehled(const beh::Beh& beh);

}  // namespace prehled
