#pragma once
// The balance-sheet changes exercise.

#include "Panel.h"
#include "RizeniBehu.h"
#include "RozvahaLayout.h"
#include "RozvahaPravidla.h"

#include <QWidget>

class Ohlaseni;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
namespace automation {
class HostedControl;
}

class frmZmenyVRozvaze : public QWidget, public ICviceni {
  Q_OBJECT
 public:
  // The view of the controller's run (caption: the task's title) in the
  // main window okno; nullptr, after a "Kontira" message, when its controls
  // cannot be created.
  static frmZmenyVRozvaze* nacti(IHlavniOkno* okno, RizeniBehu& rizeni);
  ~frmZmenyVRozvaze() override;

  // Fills both lists from the run: its items with their balances and postings.
  void NactiRozvahu();
  void VymazRozvahu();

  QWidget* formular() override { return this; }
  const beh::Beh& beh() const override { return beh_; }
  void nakresli() override;
  void prizpusob(const QRect& klient) override;
  void nastavZvetseni(int procent) override;
  void vratFokus() override;
  void fokusNaZacatek() override { vratFokus(); }
  void zahod() override;

  // The question last announced to a screen reader.
  QString ohlaseni() const;

 protected:
  frmZmenyVRozvaze(IHlavniOkno* okno, RizeniBehu& rizeni);
  void resizeEvent(QResizeEvent* event) override;

 private:
  void naplnSeznam(QTreeWidget* seznam, bool aktiva);
  void ukazOtazku();
  void odpovez(QTreeWidget* seznam, bool aktiva);
  // Shows what a transition of the run did.
  void proved(beh::Prechod prechod);
  void ukazZauctovani(QTreeWidget* seznam, bool aktiva, const zaznam::Zauctovani& z);
  void ukazCelkem(bool aktiva);
  void vysvetli();
  void rozvrhni();
  // Every control where the layout (or the design, at the zoom) puts it.
  void umistiVse();
  // Fonts and the lists' columns and icons at the zoom.
  void nastavPisma();
  // What each row of a list says to a screen reader: the item's name and
  // the amount of the row.
  void popisRadky(QTreeWidget* seznam);
  QWidget* rodicDialogu() const;

  IHlavniOkno* okno_ = nullptr;
  RizeniBehu& rizeni_;
  beh::Beh& beh_;         // the controller's run
  int procent_ = 100;     // the zoom asked for (the dialogs are shown at it)
  double meritko_ = 1.0;  // the form's own: as asked, or what the window holds
  Ohlaseni* ohlaseni_ = nullptr;
  panel::Panel usrRava1;
  panel::Panel usrRava4;
  panel::Panel usrAktiva;
  panel::Panel usrPasiva;
  panel::Panel usrAktivaCelkem;
  panel::Panel usrPasivaCelkem;
  QLabel* Image1 = nullptr;
  QLabel* lblOtazkaC = nullptr;
  QLabel* lblUkol = nullptr;
  QLabel* lblAktiva = nullptr;
  QLabel* lblPasiva = nullptr;
  QLabel* lblCelkemAktiv = nullptr;
  QLabel* lblCelkemPasiv = nullptr;
  QLabel* lblCelkemAktivPopisek = nullptr;
  QLabel* lblCelkemPasivPopisek = nullptr;
  QTreeWidget* lstViewAktiva = nullptr;
  QTreeWidget* lstViewPasiva = nullptr;
  rozvaha::Rozvrzeni rozvrzeni_;
  bool zavreno_ = false;
};
