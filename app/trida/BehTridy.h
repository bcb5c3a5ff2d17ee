#pragma once
// What a class's server holds and gives back: a run as sent, and what the
// teacher's view reads. Plain values; the server knows nothing of the
// program's own run record, which is mapped onto BehTridy.

#include "Znamka.h"

#include <QDate>
#include <QDateTime>
#include <QHashFunctions>
#include <QString>
#include <QVector>

namespace trida {

// One answer of a run.
struct OdpovedBehu {
  int otazka = 0;   // the question, from 1
  QString zadani;   // the question's text
  QString ucet;     // the item or account answered on
  QString odpoved;  // the answer as shown ("Pokladna (211): + MD")
  bool spravne = false;
  QString pravidlo;  // the rule a wrong answer broke; empty otherwise
  // The answer as a move (prehrani::Tah): its kind (zaznam::Odpoved), the
  // account by its place among the task's items, a journal entry's D
  // account; -1 where unknown.
  int tah = -1;
  int ucetPoradi = -1;
  int ucetDPoradi = -1;
  bool operator==(const OdpovedBehu&) const = default;
};

// A run as sent: what does not depend on who is logged in. The server
// stores a run at most once, by its id.
struct BehTridy {
  QString id;             // a UUID as text
  QString jmeno;          // the student's name
  QString uloha;          // the task's title
  QString cviceni;        // the exercise, as shown ("Změny v rozvaze", "T účty")
  bool test = true;       // false: practice
  bool dokonceno = true;  // false: left before its end ("Nedokončeno")
  QDateTime zacatek, konec;
  int pocetOtazek = 0;
  int spravne = 0;  // questions answered right at the first try
  int chybne = 0;   // test questions failed
  double procenta = 0;
  // 1 to 5; 0 when the run has none. The server gives it by the class's
  // scale: a run is sent without one.
  int znamka = 0;
  Stupnice stupnice;  // the scale the mark was given by (the server's)
  QVector<OdpovedBehu> odpovedi;
  QString textUlohy;      // the task file's text as the run ran it
  bool zkraceno = false;  // a text was cut to the server's limits
  int chyb = 0;           // wrong answers, as the server counts them
  bool operator==(const BehTridy&) const = default;
};

// Why a run cannot be sent (empty when it can): an id that is no UUID,
// counts or a share out of range, a missing time or title.
QString chybaBehu(const BehTridy& beh);

// The run as the server's limits take it: each text longer than its limit
// cut (ending in "…"), the task's text dropped when it is too long to send,
// and the run marked as cut when anything was.
BehTridy vMezichServeru(BehTridy beh);

// A text as the teacher sees and exports it: no control character (a tab or
// a line break becomes a blank), no character that turns the direction of
// text.
QString cistyText(const QString& text);

// A run as the server gives it back: its login, the member's name on the
// server (the run's own when the login is no member), the run without its
// answers, and whether its answers replayed give its score: empty when they
// do, else why not ("neověřeno").
struct VysledekTridy {
  QString login;
  QString jmenoClena;
  BehTridy beh;
  QString neovereno;
};

// Which runs the teacher's view and "vysledky" read: one task only (empty:
// all), ended on or after od and on or before az (an invalid date: no
// bound), by the local calendar.
struct FiltrTridy {
  QString uloha;
  QDate od, az;
};

// A column of the class's table: a task in an exercise.
struct TestTridy {
  QString uloha;
  QString cviceni;
  bool operator==(const TestTridy&) const = default;
};
inline size_t qHash(const TestTridy& t, size_t seed = 0) {
  return qHashMulti(seed, t.uloha, t.cviceni);
}

// A cell: the student's last test of the column.
struct BunkaTridy {
  int pokusu = 0;  // tests taken; 0: none, the cell is empty
  int znamka = 0;  // of the last one; 0 when it has none (left unfinished)
  double procenta = 0;
  bool dokonceno = true;
  QDateTime konec;
  int chyb = 0;       // wrong answers
  QString neovereno;  // why its score does not follow from its answers; empty when it does
};

struct StudentTridy {
  QString login;
  QString jmeno;
  QVector<BunkaTridy> bunky;  // one for each of TabulkaTridy::testy
};

// Students by tests: every student of the class, with a run or without,
// and every test of the runs read, both in Czech alphabetical order.
struct TabulkaTridy {
  QVector<TestTridy> testy;
  QVector<StudentTridy> studenti;
};

// A question the class answers wrong: in how many runs it was answered
// wrong at least once, of the runs that reached it.
struct OtazkaTridy {
  QString uloha;
  QString cviceni;
  int otazka = 0;
  QString zadani;
  int chybnych = 0;
  int behu = 0;
};

// Who is logged in, as the server knows them.
struct Prihlaseni {
  QString login;
  QString jmeno;        // the member's name; empty for a login that is no member
  bool ucitel = false;  // a teacher of the class or its administrator: reads every result
  Stupnice stupnice;    // the class's grading scale
  // The class's settings on the server, as one text: a run refused under
  // other settings is tried again.
  QString nastaveniServeru;
};

// The class's caps.
struct Limity {
  int odpovediBehu = 0;  // answers in one run
  int behuZaDen = 0;     // runs of one login in a day
  bool operator==(const Limity&) const = default;
};

}  // namespace trida
