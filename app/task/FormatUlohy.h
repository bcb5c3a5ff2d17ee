#pragma once
// The task file format in one place: its keywords, separator and field
// counts, the type lines the exercises know, the limits of the exercises,
// which exercise a task runs, the order in which a reader walks the lines of
// a task, and the wording of every fault that a reader or a check finds. The
// loader, the editor's text reader and writer, the import and the start of an
// exercise all take them from here, so that a task reads the same, and a
// fault is told the same, everywhere.

#include "Uloha.h"

#include <QString>
#include <QStringView>
#include <QVector>
#include <cstdint>
#include <optional>

namespace modDeklarace {

// ---- Lines and fields ---------------------------------------------------------

// The keyword lines, in file order.
enum class Klic { Typ, Aktiva, Pasiva, Vynosy, Naklady, Otazky };
const QString& klicoveSlovo(Klic klic);

// The sections of items in file order; each opens with its keyword and ends
// at the next section's (the last at "Otázky").
constexpr DruhUctu OddilyPolozek[] = {DruhUctu::Aktivum, DruhUctu::Pasivum, DruhUctu::Vynos,
                                      DruhUctu::Naklad};
Klic klicOddilu(DruhUctu druh);
Klic klicZaOddilem(DruhUctu druh);

// Fields are separated by "#"; nothing is trimmed.
constexpr char16_t Oddelovac = u'#';
constexpr int PoliPolozky = 3;  // name, opening amount, note
constexpr int PoliOtazky = 6;   // text, two accounts, two changes, explanation
// The longest line of an item or a question: positions in it are signed 16-bit.
constexpr qsizetype NejdelsiRadek = 32767;

// A blank line (empty, or blanks and tabs only). Among the questions it is
// skipped; anywhere else it is a fault.
inline bool jePrazdnyRadek(QByteArrayView radek) {
  for (const char c : radek)
    if (c != ' ' && c != '\t') return false;
  return true;
}
inline bool jePrazdnyRadek(QStringView radek) {
  for (const QChar c : radek)
    if (c != u' ' && c != u'\t') return false;
  return true;
}

// ---- Exercises --------------------------------------------------------------

// The type lines the exercises know.
inline const QString TypZmenyVRozvaze = QStringLiteral("Změny v rozvaze");
inline const QString TypTucty = QStringLiteral("T účty");

// The exercise a task runs (Cviceni::Rozvaha or Cviceni::Tucty): by its type
// line, otherwise by whether it has revenues or costs.
Cviceni druhCviceni(const QString& typ, bool maVynosyNeboNaklady);
Cviceni druhUlohy(const TaskModel& uloha);

// The T-account board holds this many accounts.
constexpr int PocetUctuNaTabuli = 26;
// The question counter is a signed 16-bit number.
constexpr int NejvicOtazek = 32767;
// A question's change must fit both exercises: the T-account control takes
// no posting of the smallest 32-bit value, whose absolute value it cannot
// hold. The same bound holds every balance and total the controls keep.
constexpr int32_t NejvetsiCastkaOtazky = 2147483647;
inline bool castkaOtazkyVRozsahu(int64_t castka) {
  return castka >= -int64_t(NejvetsiCastkaOtazky) && castka <= NejvetsiCastkaOtazky;
}

// ---- Wording --------------------------------------------------------------
// Each text is a clause that follows the place it is about: "Řádek 7: "
// in a message about a file, "Chyba – Otázka 3: " in the editor (which
// starts it with a capital letter).

QString naRadku(int radek, const QString& co);  // "Řádek 7: co"

// The field of an item's opening amount, of a question's account k (1 or 2)
// and of its change k: why it cannot stand, empty when it can. An account
// is checked against the names of the task's items (najdiPolozku).
QString chybaPocatecnihoStavu(const QString& castka);
QString chybaUctu(const TaskModel& uloha, const QString& ucet, int k);
QString chybaZmeny(const QString& zmena, int k);
QString textDlouhehoRadku();

// ---- Reading --------------------------------------------------------------

// Why a reader stops: the line (from 1) and the reason, naming the line.
struct ChybaCteni {
  int radek = 0;
  QString duvod;
  bool neniUloha = false;  // the first line is not "Typ"
};

// Walks the lines of a task in file order and hands its parts to a reader:
// the loader reads bytes, the editor's text reader text, and both follow
// this one grammar. Throws ChybaCteni.
//
// Zdroj, the lines:
//   bool konec();                         no line is left
//   Radek dalsi();                        the next line, without its end
//   bool je(Radek, Klic);                 the line is exactly that keyword
//   int pole(Radek, int pocet, qsizetype* at);
//        the number of fields of the line, the positions of its first
//        pocet - 1 separators in at; -1 for a line longer than NejdelsiRadek
//        when the reader refuses such lines
// Cil, the parts:
//   void typ(Radek);                     the type line (2nd line, not "Aktiva")
//   void bezTypu();
//   void oddil(DruhUctu);                a section of items starts
//   void polozka(DruhUctu, Radek, const qsizetype* at, int radek);
//   void otazky(int radek);              the questions start at this line
//   void prazdnyRadek();                 a blank line among the questions
//   void otazka(Radek, const qsizetype* at, int radek);
template <class Zdroj, class Cil>
void ctiUlohu(Zdroj& zdroj, Cil& cil);

// The texts of the faults the grammar finds.
QString textPrvnihoRadku();
QString textZaTypem();
QString textPrazdnehoRadku();
QString textPoctuPoli(bool otazka, int pocet);
QString textKonce(int radek, Klic chybi);

template <class Zdroj, class Cil>
void ctiUlohu(Zdroj& zdroj, Cil& cil) {
  int radek = 0;
  const auto dalsi = [&](Klic chybi) {
    if (zdroj.konec()) throw ChybaCteni{std::max(1, radek), textKonce(radek, chybi)};
    ++radek;
    return zdroj.dalsi();
  };
  const auto selhani = [&](const QString& duvod) {
    return ChybaCteni{radek, naRadku(radek, duvod)};
  };
  // A line of count fields: the positions of its separators.
  const auto pole = [&](auto line, int count, qsizetype* at) {
    const int n = zdroj.pole(line, count, at);
    if (n < 0) throw selhani(textDlouhehoRadku());
    if (n != count) throw selhani(textPoctuPoli(count == PoliOtazky, n));
  };

  if (!zdroj.je(dalsi(Klic::Typ), Klic::Typ)) {
    ChybaCteni c = selhani(textPrvnihoRadku());
    c.neniUloha = true;
    throw c;
  }
  if (const auto druhy = dalsi(Klic::Aktiva); !zdroj.je(druhy, Klic::Aktiva)) {
    cil.typ(druhy);
    if (!zdroj.je(dalsi(Klic::Aktiva), Klic::Aktiva)) throw selhani(textZaTypem());
  } else {
    cil.bezTypu();
  }

  qsizetype at[PoliOtazky - 1];
  for (const DruhUctu druh : OddilyPolozek) {
    cil.oddil(druh);
    const Klic konec = klicZaOddilem(druh);
    for (;;) {
      const auto line = dalsi(konec);
      if (zdroj.je(line, konec)) break;
      if (jePrazdnyRadek(line)) throw selhani(textPrazdnehoRadku());
      pole(line, PoliPolozky, at);
      cil.polozka(druh, line, at, radek);
    }
  }

  cil.otazky(radek + 1);
  while (!zdroj.konec()) {
    ++radek;
    const auto line = zdroj.dalsi();
    if (jePrazdnyRadek(line)) {
      cil.prazdnyRadek();
      continue;
    }
    pole(line, PoliOtazky, at);
    cil.otazka(line, at, radek);
  }
}

// ---- Whether a task can run ----------------------------------------------------

// Where a problem lies: the task, a section of items or one item, the
// questions or one question's posting.
struct MistoProblemu {
  enum Kde { Uloha, Oddil, Polozka, Otazky, Otazka } kde = Uloha;
  DruhUctu druh = DruhUctu::Aktivum;  // Oddil, Polozka
  int index = -1;                     // Polozka: in its list; Otazka: from 0
  int krok = 0;                       // Otazka: the posting (1 or 2), 0 the question
};

struct ProblemUlohy {
  enum Pravidlo {
    PocetOtazek,  // none, or more than the counter holds
    Tabule,       // more items than the board holds
    UcetRozvahy,  // the balance sheet shows assets and liabilities only
    Rozsah,       // a balance, a total or a side can leave the 32-bit range
    JedenZapis    // a journal entry needs one change on MD and one on D
  } pravidlo;
  MistoProblemu misto;
  QString text;  // a clause, as the wording above
};

// Every reason why a loaded task cannot run as exercise druh (Cviceni::Rozvaha,
// Cviceni::Tucty or Cviceni::Zapisy), in this order: the questions, the board,
// the accounts of the questions (or their sides, as journal entries), the
// ranges. A question whose account is not an item or
// whose change is not a number is left to the loader and the editor.
//
// Ranges: in a test a wrong answer leaves its question half posted, so a run
// can post any part of the changes. Every balance the exercise keeps, every
// total of the balance-sheet lists and both sides of every T account must
// hold whatever part is posted: the sums of all increases and of all
// decreases up to each question stay within the range that the controls
// hold. The problem names the first question (and its posting) from which
// they may not, or the item or section whose opening already does not.
QVector<ProblemUlohy> problemyProCviceni(const TaskModel& uloha, Cviceni druh);

// The first of them as a message naming its place (its line where it has
// one, "Řádek 12: ..."); empty when the task can run.
QString zkontrolujProCviceni(const TaskModel& uloha, Cviceni druh);

// ---- Whether the books balance -------------------------------------------------

// A place where a task's books do not balance: the opening balance sheet
// (its totals of assets and liabilities), or a question whose changes move
// the assets by other than the liabilities plus the revenues minus the costs
// (the changes of each kind).
struct Nevyrovnani {
  int otazka = -1;  // -1: the opening balance sheet; otherwise the question, from 0
  int64_t aktiva = 0, pasiva = 0, vynosy = 0, naklady = 0;
};
// The opening balance sheet of these totals, when they differ.
std::optional<Nevyrovnani> nevyrovnaniPocatku(int64_t aktiva, int64_t pasiva);
// Question i changing accounts of kinds druhy by zmeny, when it unbalances the books.
std::optional<Nevyrovnani> nevyrovnaniOtazky(int i, const DruhUctu (&druhy)[2],
                                             const int64_t (&zmeny)[2]);
// Every such place of a loaded task, the opening first. A question whose
// account is not an item or whose change is not a number is left out.
QVector<Nevyrovnani> nevyrovnanost(const TaskModel& uloha);
// The figures of a place as a clause: "aktiva celkem 20.000, pasiva celkem
// 19.000" for the opening; "aktiva se změní o +5.000, pasiva o 0" for a
// question, with the revenues and costs where they change or the exercise
// (druhCviceni) shows them.
QString textNevyrovnani(const Nevyrovnani& n, Cviceni druhCviceni);
// The message of a task whose books do not balance, naming its places:
// "Úloha není vyrovnaná: počáteční rozvaha: ...; otázka 3: ...."; empty
// for a task that balances.
QString zpravaNevyrovnanosti(const TaskModel& uloha, Cviceni druhCviceni);
// A change with its sign: "+5.000", "-300", "0".
QString seZnamenkem(int64_t hodnota);

// The text with its first letter a capital, for a message that starts with it.
QString velkymPismenem(QString text);

}  // namespace modDeklarace
