#pragma once
// A run as the results database keeps it: everything needed to list it, to
// mark it, and to rebuild its results overview exactly as it stood at its
// end, with the task's text as it was run, so that a later change of the
// task file changes nothing in the history. Values and pure functions only.

#include "Beh.h"
#include "NacitaniUlohy.h"
#include "Znamka.h"

#include <QCollator>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVector>
#include <optional>

namespace archiv {

struct UlozenyBeh {
  QUuid id;
  beh::Nastaveni nastaveni;  // exercise, test or practice, name, task file and title
  QDateTime zacatek, konec;
  QString textUlohy;      // the task file's text as it was run
  bool dokonceno = true;  // false: a test left before its end ("Nedokončeno")
  int pocetOtazek = 0;    // questions of the task
  int spravne = 0;        // questions answered right at the first try (prehrani::skore)
  int chybne = 0;         // test questions failed
  int chyb = 0;           // wrong answers: the mistakes its overview lists
  int cisloOtazky = 0;    // the open question when the run was kept (past the last: ended)
  double procenta = 0;    // share answered right, in per cent
  int znamka = 0;         // 1 to 5; 0 for a run without a mark (practice, unfinished)
  Stupnice stupnice;      // the scale the mark was given by
  QVector<zaznam::OdpovedStudenta> odpovedi;
  QVector<zaznam::Zauctovani> zauctovani;
  QDateTime odeslano;  // when it was sent to the class; invalid: not sent
  // The class it is to be sent to (who and where, never a password); empty:
  // none. Kept with odeslano invalid, it waits to be sent.
  QString trida;
  // The class's server refused it (for its values or the login's rights):
  // the server's reason, and under which settings (program and class) it
  // was refused; it is not sent again while they hold. Empty: not refused.
  QString odmitnuto;
  QString odmitnutoPri;
  bool operator==(const UlozenyBeh&) const = default;
};

// What is kept of run b that ended (or was left) at konec, marked by the
// run's scale, scored by prehrani::skore.
UlozenyBeh zBehu(const beh::Beh& b, const QDateTime& konec);

// Loads a task from its file text into model, as the loader reads a file.
modDeklarace::Nacteni ulohaZTextu(const QString& text, modDeklarace::TaskModel& model);

// The run rebuilt from what was kept of it, for its results overview; the
// reason in chyba when its task text no longer loads.
struct Obnoveni {
  std::optional<beh::Beh> beh;
  QString chyba;
};
Obnoveni obnovBeh(const UlozenyBeh& u);

// Where a run kept for a class stands.
enum class StavTridy {
  Zadny,      // kept for no class
  Ceka,       // waits to be sent
  Odeslano,   // the class has it
  Odmitnuto,  // the class's server refused it
};
StavTridy stavTridy(const UlozenyBeh& u);

// One row of the list of results: what the table and the export show.
struct RadekVysledku {
  QUuid id;
  QDateTime konec;
  QString jmeno;
  QString uloha;
  modDeklarace::Cviceni cviceni = modDeklarace::Cviceni::Zadne;
  bool test = false;
  bool dokonceno = true;
  int spravne = 0;
  int pocetOtazek = 0;
  double procenta = 0;
  int znamka = 0;
  int chyb = 0;
  StavTridy stav = StavTridy::Zadny;
  QString odmitnuto;  // the server's reason when it refused the run
  bool operator==(const RadekVysledku&) const = default;
};
RadekVysledku radek(const UlozenyBeh& u);

// "Test" or "Procvičování".
QString textRezimu(bool test);
// The mark as a table shows it: "2"; "Nedokončeno" for a run left before its
// end; empty for a run without a mark.
QString textZnamky(int znamka, bool dokonceno);
// A time in the local calendar, as Czech spreadsheets read it: "13.12.2026 9:05".
QString textCasu(const QDateTime& cas);

// The class's word on a run: "Odesláno", "Čeká na odeslání", "Odmítnuto
// serverem"; empty for a run kept for no class.
QString textStavuTridy(StavTridy stav);
inline const QString TEXT_ODMITNUTO = QStringLiteral("Odmítnuto serverem");

// The table's columns: "Datum", "Jméno", "Úloha", "Cvičení", "Režim",
// "Správně", "Chyby", "Známka", and "Třída" when a run shown was kept for a
// class (sTridou); "Správně" reads "8 z 10 (80 %)".
QStringList zahlaviTabulky(bool sTridou = false);
QStringList radekTabulky(const RadekVysledku& r, bool sTridou = false);
// Whether any of the rows was kept for a class.
bool sTridou(const QVector<RadekVysledku>& radky);
// The same as a spreadsheet takes it: the count, the number of questions and
// the share as plain numbers in columns of their own; a refused run's
// "Třída" with the server's reason.
QStringList zahlaviCsv(bool sTridou = false);
QStringList radekCsv(const RadekVysledku& r, bool sTridou = false);

// Czech alphabetical order, numbers by their value ("Úloha 9" before
// "Úloha 10"): the lists of tasks and names.
QCollator ceskeRazeni();

// Where the results database lies: beside the user's task folder
// ($XDG_DATA_HOME/Kontira/Otazky), as $XDG_DATA_HOME/Kontira/vysledky.sqlite.
QString cestaDatabaze(const QString& slozkaUzivatelskychUloh);

}  // namespace archiv
