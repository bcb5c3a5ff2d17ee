#pragma once
// How the forms know each other: the main window through IHlavniOkno, the
// running exercise through ICviceni, and the exercises through a factory by
// exercise kind that the program fills at start-up. The task list thus starts
// an exercise without knowing its form, and no form reaches a higher one.

#include "Beh.h"
#include "StavMenu.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

class QWidget;
class ICviceni;
namespace archiv {
class Uloziste;
}
namespace trida {
class KlientTridy;
}

class IHlavniOkno {
 public:
  virtual ~IHlavniOkno() = default;
  // The menu follows a moment of an exercise's life: of the run being set
  // up or started (spousteny), or else of the exercise in the window.
  virtual void okamzikMenu(menu::Okamzik okamzik, const beh::Nastaveni* spousteny = nullptr) = 0;
  // The client area in twips, and the outer width (frame included).
  virtual QSize klientTwips() const = 0;
  virtual int vnejsiSirkaTwips() const = 0;
  // The window the exercises' dialogs belong to.
  virtual QWidget* rodicDialogu() = 0;
  // Shows the task list as a modal dialog, with the user task of that name
  // selected when one is given.
  virtual void otevriSeznamUloh(const QString& uloha = QString()) = 0;
  virtual void nastavTitulek(const QString& titulek) = 0;
  // Takes a started exercise into the client area (the caller shows it).
  virtual void umistiCviceni(ICviceni* cviceni) = 0;
  // An exercise closes: the window forgets it and the menu follows.
  virtual void cviceniZavreno(ICviceni* cviceni) = 0;
  // The zoom the exercises and their dialogs are shown at, in per cent (one
  // of zvetseni::Kroky).
  virtual int zvetseni() const = 0;
  // What the last start from the task list chose: a double-click starts in
  // the same mode again, and the name is offered before the next test.
  struct Volba {
    bool zkouseni = false;
    QString jmeno;
  };
  virtual Volba posledniVolba() const = 0;
  virtual void nastavPosledniVolbu(const Volba& volba) = 0;
  // A run has ended: it is kept among the student's results (a box says
  // so when it cannot be). Called before its overview shows.
  virtual void behSkoncil(const beh::Beh& beh) = 0;
  // The class tests are sent to, when one is set: the name its server gives
  // the student (shown, not to be changed, before a test) and the scale a
  // test is marked by.
  struct TridaTestu {
    bool nastavena = false;
    QString jmeno;
    Stupnice stupnice{};
  };
  virtual TridaTestu tridaTestu() const { return {}; }
};

class ICviceni {
 public:
  virtual ~ICviceni() = default;
  virtual QWidget* formular() = 0;
  // The run the form shows.
  virtual const beh::Beh& beh() const = 0;
  // Restart's share: a new run of the same task, from its first question.
  virtual void restart() = 0;
  // Closes the form with its unload handling.
  virtual void zavri() = 0;
  // Fits the form to the client area (pixels) and lays it out.
  virtual void prizpusob(const QRect& klient) = 0;
  // Shows the form at another zoom (per cent), laid out anew.
  virtual void nastavZvetseni(int procent) = 0;
  // Gives the keyboard focus back to the exercise: where it stood, or to the
  // exercise's first control (after a dialog, when the exercise starts).
  virtual void vratFokus() = 0;
};

namespace cviceni {

// Builds the form of an exercise kind showing a started run; nullptr when
// the form cannot be built (it has said why).
using Tovarna = std::function<ICviceni*(IHlavniOkno* okno, beh::Beh beh)>;

void registruj(modDeklarace::Cviceni druh, Tovarna tovarna);
// The form of the run's exercise kind; nullptr when none is registered or
// the form cannot be built.
ICviceni* vytvor(IHlavniOkno* okno, beh::Beh beh);

}  // namespace cviceni

namespace historie {

// The window "Moje výsledky" over the results database, at a zoom in per
// cent; the program fills it in at start-up (the shell cannot link the
// results overview it reopens).
using Okno = std::function<void(QWidget* rodic, int procent, archiv::Uloziste& uloziste)>;
void registruj(Okno okno);
// Shows it; false when none is registered.
bool ukaz(QWidget* rodic, int procent, archiv::Uloziste& uloziste);

}  // namespace historie

namespace vysledkyTridy {

// The teacher's window "Výsledky třídy" over the class the client is set
// to; the program fills it in at start-up, as the history's.
using Okno = std::function<void(QWidget* rodic, int procent, trida::KlientTridy& klient)>;
void registruj(Okno okno);
bool ukaz(QWidget* rodic, int procent, trida::KlientTridy& klient);

}  // namespace vysledkyTridy

namespace tiskUlohy {

// "Tisk zadání" and "Tisk řešení" of the task list: the print preview of the
// worksheet of the task a run was started with, or of its key (reseni). The
// program fills it in at start-up, as the history's.
using Tisk = std::function<void(QWidget* rodic, const beh::Beh& beh, bool reseni)>;
void registruj(Tisk tisk);
bool ukaz(QWidget* rodic, const beh::Beh& beh, bool reseni);

}  // namespace tiskUlohy
