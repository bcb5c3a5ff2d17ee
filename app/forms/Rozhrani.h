#pragma once
// How the parts of the program know each other. The main window is an
// IHlavniOkno; a run's view (an exercise form) is an ICviceni; the services
// the program builds once in main.cpp (the result windows and printouts, the
// exercises' views, the file choosers, the class) are handed to whoever needs
// them as the interfaces below. Nothing is registered or found globally.

#include "Beh.h"
#include "Katalog.h"
#include "StavMenu.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <QUuid>
#include <functional>

class QWidget;
class ICviceni;
class RizeniBehu;
struct Sluzby;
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
  // Takes a run's view into the client area (the caller shows it).
  virtual void umistiCviceni(ICviceni* cviceni) = 0;
  // A run's view closes: the window forgets it and the menu follows.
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
  // The class tests are sent to, when one is set: the name its server gives
  // the student (shown, not to be changed, before a test) and the scale a
  // test is marked by.
  struct TridaTestu {
    bool nastavena = false;
    QString jmeno;
    Stupnice stupnice{};
  };
  virtual TridaTestu tridaTestu() const { return {}; }
  // The services the window was given, and the controller of its runs.
  virtual const Sluzby& sluzby() const = 0;
  virtual RizeniBehu& rizeni() = 0;
};

// A view of the run the controller holds (an exercise form): it draws the
// run, passes the student's answers into it and shows what the run answers;
// what happens when the run ends is the controller's.
class ICviceni {
 public:
  virtual ~ICviceni() = default;
  virtual QWidget* formular() = 0;
  // The run the view shows.
  virtual const beh::Beh& beh() const = 0;
  // Draws the run anew from its first question: a start, a restart, a
  // repeated practice.
  virtual void nakresli() = 0;
  // Fits the form to the client area (pixels) and lays it out.
  virtual void prizpusob(const QRect& klient) = 0;
  // Shows the form at another zoom (per cent), laid out anew.
  virtual void nastavZvetseni(int procent) = 0;
  // Gives the keyboard focus back to the exercise: where it stood, or to the
  // exercise's first control (after a dialog, when the exercise starts).
  virtual void vratFokus() = 0;
  // The keyboard on the exercise's first control: a new run starts there.
  virtual void fokusNaZacatek() = 0;
  // Discards the view once control is back in the event loop (it may be
  // closing from one of its own handlers).
  virtual void zahod() = 0;
};

// The result windows and the printouts (app/results).
class IOknaVysledku {
 public:
  virtual ~IOknaVysledku() = default;
  // The results overview of a run, modal.
  virtual void prehled(const beh::Beh& beh, QWidget* rodic, int procent) = 0;
  // The end-of-test dialog, modal.
  virtual void konecTestu(const beh::Beh& beh, QWidget* rodic, int procent) = 0;
  // The print preview of a run's T accounts.
  virtual void tiskTuctu(const beh::Beh& beh, QWidget* rodic) = 0;
  // "Tisk zadání" and "Tisk řešení": the print preview of the worksheet of
  // the task a run was started with, or of its key (reseni).
  virtual void tiskUlohy(QWidget* rodic, const beh::Beh& beh, bool reseni) = 0;
  // "Moje výsledky" over the results database; otevri shows a kept run's
  // overview.
  virtual void mojeVysledky(QWidget* rodic, int procent, archiv::Uloziste& uloziste,
                            std::function<void(const beh::Beh&, QWidget*)> otevri) = 0;
  // The teacher's "Výsledky třídy" over the class the client is set to.
  virtual void vysledkyTridy(QWidget* rodic, int procent, trida::KlientTridy& klient) = 0;
};

// The exercises' views, built for the run's exercise kind.
class ITovarnaPohledu {
 public:
  virtual ~ITovarnaPohledu() = default;
  // The view of the controller's run for the window okno; nullptr when it
  // cannot be built (it has said why).
  virtual ICviceni* vytvor(IHlavniOkno* okno, RizeniBehu& rizeni) = 0;
};

// The file choosers (the real dialogs, or a test's answers).
class IVyberSouboru {
 public:
  virtual ~IVyberSouboru() = default;
  // A task file to import, starting in slozka: its full path, or empty when
  // the user cancels.
  virtual QString souborKImportu(QWidget* rodic, const QString& slozka) = 0;
  // Where to export a task, proposing the file name navrh: the full path, or
  // empty when the user cancels.
  virtual QString souborExportu(QWidget* rodic, const QString& navrh) = 0;
};

// The class, as a run's end sees it.
class ITridaBehu {
 public:
  virtual ~ITridaBehu() = default;
  // The key of the class a test is kept for while one is set; empty otherwise.
  virtual QString klicTridy() const = 0;
  // A test kept for the class: it goes now, in the background.
  virtual void predej(const QUuid& beh) = 0;
};

// What main.cpp builds once and hands in.
struct Sluzby {
  modDeklarace::Katalog katalog{{}};     // the task folders
  IOknaVysledku* okna = nullptr;         // the result windows and printouts
  ITovarnaPohledu* pohledy = nullptr;    // the exercises' views
  IVyberSouboru* soubory = nullptr;      // the file choosers
  archiv::Uloziste* uloziste = nullptr;  // the student's results; none when it could not open
  QString chybaUloziste;                 // why it could not
  trida::KlientTridy* trida = nullptr;   // the class's client
  std::function<void(int)> ukonci;       // leaves the program's event loop with this code
};
