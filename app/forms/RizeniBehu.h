#pragma once
// The life of a run, from its start to the return to where it was started
// from: one home for what every exercise does when a run starts, ends or is
// left. The controller holds the run; the exercise's view draws it, passes
// the student's answers into it and says when a transition ended it. The end
// is the same for every exercise: the run kept and the class told, the
// overview, the end-of-test dialog or the question to practise again, the
// repeat, the view closed and the return (KonecBehu.h says which steps).

#include "Rozhrani.h"

#include <QPointer>
#include <functional>

class RizeniBehu {
 public:
  // okno: the window the views live in; sluzby: what main.cpp built; trida:
  // where tests go to the class (none: no class).
  RizeniBehu(IHlavniOkno& okno, const Sluzby& sluzby, ITridaBehu* trida = nullptr);
  RizeniBehu(const RizeniBehu&) = delete;
  RizeniBehu& operator=(const RizeniBehu&) = delete;

  // ---- Starting -----------------------------------------------------------------

  // Starts run beh in its exercise's view, placed in the window but not yet
  // shown (ukaz). navrat is what follows the run's end and "Návrat do menu":
  // the task list, the editor the task was tried from. nullptr when the view
  // cannot be built (a box has said why); no run is open then.
  ICviceni* spust(beh::Beh beh, std::function<void()> navrat);
  // Shows the started view.
  void ukaz();

  // ---- The open run ---------------------------------------------------------------

  // The view of the open run, or nullptr when none is open.
  ICviceni* pohled() const;
  // The run; the views keep this reference, which a restart or a repeat
  // fills anew.
  beh::Beh& beh() { return beh_; }
  const beh::Beh& beh() const { return beh_; }
  // The view says that a transition ended the run: the end's steps follow.
  void skoncil();

  // ---- Leaving ------------------------------------------------------------------

  // "Restart": a test left before its end is kept as unfinished, and the
  // task starts again in the same view.
  void restart();
  // "Návrat do menu": a test left is kept, the view closes, and the run
  // goes back to where it was started from.
  void navrat();
  // The program ends: a test left is kept and the view closes.
  void ukonci();

  // ---- Kept runs ----------------------------------------------------------------

  // The overview of a run kept in the results ("Moje výsledky").
  void ukazUlozeny(const beh::Beh& beh, QWidget* rodic);

 private:
  // The run kept among the student's results and, a test in a class, told
  // to the class; a box says so when it cannot be kept.
  void uloz(const beh::Beh& beh);
  // A test left before its end is kept as unfinished.
  void ulozNedokonceny();
  void zavriPohled();
  // A practice run again from its first question, in the same view.
  void opakuj();

  IHlavniOkno& okno_;
  const Sluzby& sluzby_;
  ITridaBehu* trida_ = nullptr;
  beh::Beh beh_;
  ICviceni* pohled_ = nullptr;
  QPointer<QWidget> formular_;  // the view's form, while it lives
  std::function<void()> navrat_;
  bool konci_ = false;  // the steps of the run's end are on screen
  int generace_ = 0;    // counts the runs started and left
};
