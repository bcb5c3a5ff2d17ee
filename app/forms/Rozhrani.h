#pragma once
// How the forms know each other: the main window through IHlavniOkno, the
// running exercise through ICviceni, and the exercises through a factory by
// exercise kind that the program fills at start-up. The task list thus starts
// an exercise without knowing its form, and no form reaches a higher one.

#include "StavMenu.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

class QWidget;
class ICviceni;

class IHlavniOkno {
 public:
  virtual ~IHlavniOkno() = default;
  // The menu follows a moment of an exercise's life.
  virtual void okamzikMenu(menu::Okamzik okamzik) = 0;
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
};

class ICviceni {
 public:
  virtual ~ICviceni() = default;
  virtual QWidget* formular() = 0;
  // Loads a task into the open form (the run stands at question 1).
  virtual void NactiRozvahu(const QString& soubor) = 0;
  // Restart's share: empties the form and loads the task again.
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

// Builds and loads the form of an exercise kind for the task in the
// exercise state; nullptr when the task cannot run (the form has said why).
using Tovarna = std::function<ICviceni*(IHlavniOkno* okno)>;

void registruj(int32_t druh, Tovarna tovarna);
// nullptr when no exercise of that kind is registered.
ICviceni* vytvor(int32_t druh, IHlavniOkno* okno);

}  // namespace cviceni
