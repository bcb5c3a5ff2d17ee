#pragma once
// The record of a run: every answer the student gave, right or wrong, with
// the rule a wrong one broke, and the postings accepted, in order. The results
// overview and the printouts read it: the mistakes, the journal, and the books
// as they would stand had every question been answered right. Values and pure
// functions only; the exercise state holds the one record of the running task.

#include "Uloha.h"

#include <QString>
#include <QVector>
#include <cstdint>

namespace zaznam {

using modDeklarace::Cviceni;
using modDeklarace::DruhUctu;
using modDeklarace::Otazka;
using modDeklarace::TaskModel;

// What the student did with an account.
enum class Odpoved {
  Vyber,    // chose an item of the balance sheet, before adding or subtracting
  Pricist,  // "Přičíst"
  Odecist,  // "Odečíst"
  PlusMD,   // "+ MD"
  PlusD,    // "+ D"
  Zapis     // a journal entry: the account field holds it as written ("MD ... / D ...")
};

// What a question does to an account.
enum class Zmena {
  Prirustek,  // an amount above zero
  Ubytek,     // below zero
  Nulova,     // zero
  Netyka      // the question does not touch the account
};
Zmena zmenaCastky(int32_t castka);

// The rule an answer breaks, as the student reads it; empty when it breaks
// none. None is broken by a right answer, by choosing an item the question
// touches, by either side of a zero amount on a T account, or by adding or
// subtracting on a revenue or a cost (the balance sheet lists neither). A zero
// amount on a balance-sheet item takes neither answer: adding or subtracting
// nothing breaks "Účetní případ se tohoto účtu netýká", as an untouched item does.
QString porusenePravidlo(DruhUctu druh, Zmena zmena, Odpoved odpoved);

// A rule as it reads now, for a rule kept under an earlier wording (runs
// stored before "transakce" became "účetní případ"); any other text as it is.
QString soucasnePravidlo(const QString& pravidlo);

// The side rule of a T account of kind druh for an increase or a decrease:
// "Přírůstek aktiva se zapisuje na stranu MD", ... (the task editor's
// proposed explanations say the same).
QString pravidloTuctu(DruhUctu druh, bool prirustek);

// The caption of the button the student pressed ("Přičíst", "+ MD"); empty
// for choosing an item.
QString textOdpovedi(Odpoved odpoved);

// Whether a posting of castka on an account of kind druh stands on MD: the
// side the account grows on for an increase, the other one for a decrease.
// Zero counts as an increase.
bool naStraneMD(DruhUctu druh, int32_t castka);

// Which posting of question o (1 or 2) one journal entry puts on MD and
// which on D: the side rules decide, a zero change fits the side the other
// one leaves. Both 0 when the two changes fall on the same side (no single
// entry holds them), or when an account is not an item of the task or an
// amount not a whole number.
struct StranyZapisu {
  int md = 0;
  int d = 0;
  bool platne() const { return md != 0; }
};
StranyZapisu stranyZapisu(const TaskModel& uloha, const Otazka& o);

// The amount of question o's entry (strany valid) as shown: the size of its
// changes ("20.000"), both when they differ ("20.000 / 18.000", MD first).
QString castkaZapisu(const Otazka& o, const StranyZapisu& strany);

// The right answer on posting k of question o in exercise cviceni, as shown:
// "Pokladna (211): Přičíst", "Pokladna (211): + MD". A zero amount takes
// either side on a T account and neither answer on the balance sheet.
QString spravnaOdpoved(const TaskModel& uloha, const Otazka& o, int k, Cviceni cviceni);
// The right answers on the postings of o not yet accepted (zauctovano[k]
// clear), joined by "; ".
QString spravneOdpovedi(const TaskModel& uloha, const Otazka& o, const bool zauctovano[3],
                        Cviceni cviceni);

// One answer of the run.
struct OdpovedStudenta {
  int otazka = 0;  // 1-based
  QString zadani;  // the question's text
  QString ucet;    // the item or account chosen
  Odpoved odpoved = Odpoved::Vyber;
  bool spravne = false;
  QString pravidlo;        // the rule a wrong answer broke
  QString spravnaOdpoved;  // what was right instead, as shown
  // "Pokladna (211): + D"; the item alone when only chosen.
  QString vaseOdpoved() const;
  bool operator==(const OdpovedStudenta&) const = default;
};

// A posting accepted during the run.
struct Zauctovani {
  int otazka = 0;  // 1-based
  int krok = 0;    // posting 1 or 2 of the question
  QString ucet;
  DruhUctu druh = DruhUctu::Aktivum;  // the account posted on: its list
  int index = -1;                     // and its place in it
  int32_t castka = 0;                 // signed: the change of the account's balance
  bool naMD = false;                  // the side it stands on
  bool operator==(const Zauctovani&) const = default;
};

struct ZaznamBehu {
  Cviceni cviceni = Cviceni::Zadne;  // the exercise; none before a task is loaded for a run
  bool zkouseni = false;
  TaskModel pocatek;  // the task as loaded: opening balances and questions
  QVector<OdpovedStudenta> odpovedi;
  QVector<Zauctovani> zauctovani;

  // A run of task uloha starts: nothing answered yet.
  void zacni(Cviceni druhCviceni, bool test, const TaskModel& uloha);
  // Notes an answer to question otazka (1-based), with the question's text.
  void zaznamenej(int otazka, OdpovedStudenta odpoved);
  void zaznamenej(int otazka, Zauctovani z);
  QVector<OdpovedStudenta> chyby() const;
};

// Each rule broken and how many times, most frequent first; rules broken
// equally often in the order they were first broken.
struct PocetChyb {
  QString pravidlo;
  int pocet = 0;
};
QVector<PocetChyb> chybyPodlePravidel(const QVector<OdpovedStudenta>& chyby);

// The amount of a journal entry from the sizes of its postings, MD's
// first: one amount when they agree ("20.000"), else each ("1.500 / 1.000").
QString castkaZapisu(const QVector<int64_t>& velikosti);

// One transaction of the journal: the postings of one question.
struct ZapisDeniku {
  int otazka = 0;
  QString zadani;
  // The accounts posted on each side ("Pokladna (211)"), several joined by
  // ", "; a side not posted is empty.
  QString md;
  QString d;
  QString castka;  // castkaZapisu of its postings
  // The same as changes of the balance-sheet items, in posting order:
  // "Pokladna (211) + 20.000, Bankovní účty (221) - 20.000".
  QString zmeny;
  bool uplny = true;  // both postings accepted
  bool operator==(const ZapisDeniku&) const = default;
};
// The transaction whose postings start at posting od of the record (an
// empty one past its end).
ZapisDeniku zapisDeniku(const ZaznamBehu& zaznam, int od);
QVector<ZapisDeniku> denik(const ZaznamBehu& zaznam);

// Balances of every item, list by list in the order of the task model; wide,
// so that no sum overflows.
struct Zustatky {
  QVector<int64_t> aktiva, pasiva, vynosy, naklady;
  QVector<int64_t>& operator[](DruhUctu druh);
  const QVector<int64_t>& operator[](DruhUctu druh) const;
};
// The balances a model holds.
Zustatky zustatky(const TaskModel& uloha);
// Each item's closing balance had every question been answered right: its
// opening balance (pocatek as loaded) plus every change of every question.
Zustatky spravneZustatky(const TaskModel& pocatek);

}  // namespace zaznam
