#pragma once
// The T-account exercise: a board of 26 T-account controls.

#include "Panel.h"
#include "RizeniBehu.h"
#include "TuctyLayout.h"
#include "TuctyNavigace.h"
#include "host.h"

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QVector>
#include <QWidget>

class Ohlaseni;
class QAbstractButton;
class QLabel;
class QScrollBar;

class frmTucty : public QWidget, public ICviceni {
  Q_OBJECT
 public:
  // The view of the controller's run (menu items off) in the main window
  // okno; nullptr, after a "Kontira" message, when its controls cannot be
  // created.
  static frmTucty* nacti(IHlavniOkno* okno, RizeniBehu& rizeni);
  ~frmTucty() override;

  // Shows the run on the board: every account with its opening balance and
  // the postings accepted, and the open question.
  void NactiRozvahu();
  // Clear on every T account, from the first to the last.
  void VymazUcty();
  // Board and scroll bar back to the top.
  void posunNahoru();

  QWidget* formular() override { return this; }
  const beh::Beh& beh() const override { return beh_; }
  // New T accounts rather than emptied ones: an emptied side would show no
  // total where the first load shows "0".
  void nakresli() override;
  void prizpusob(const QRect& klient) override;
  void nastavZvetseni(int procent) override;
  void vratFokus() override;
  void fokusNaZacatek() override { vratFokus(); }
  void zahod() override;

  // The "+ MD" or "+ D" button of Ucet(n), or nullptr.
  QAbstractButton* tlacitko(int n, bool md) const;
  // The question last announced to a screen reader.
  QString ohlaseni() const;

 protected:
  frmTucty(IHlavniOkno* okno, RizeniBehu& rizeni);
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString sestavOvladace();
  // The 26 T accounts as the form stores them, with their keyboard handling;
  // a restart builds them anew, so that they start as at the first load.
  void vytvorUcty();
  void umistiPevne();
  // The board's own zoom factor: the accounts and what umistiPevne places.
  void nastavMeritko(double m);
  // Moves the board so that Ucet(n) shows whole in the viewport.
  void ukazUcet(int n);
  void ukazOtazku();
  void stisk(int index, bool stranaMD);
  void vysvetli();
  // Writes an entry on T account index (from 1); false when it refuses it.
  bool zapis(int index, bool naMD, int64_t castka);
  void rozloz();
  void posunTabuli(int hodnota);
  QWidget* rodicDialogu() const;

  IHlavniOkno* okno_ = nullptr;
  RizeniBehu& rizeni_;
  beh::Beh& beh_;               // the controller's run
  int procent_ = 100;           // the zoom asked for (the dialogs are shown at it)
  double meritko_ = 1.0;        // the board's own: as asked, or what the window holds
  tucty::Rozlozeni rozlozeni_;  // the last layout: columns, places, scroll step
  Ohlaseni* ohlaseni_ = nullptr;
  QHash<QObject*, tucty::Fokus> fokusTlacitek_;  // each side button's place
  QHash<QObject*, int> prvkyUctu_;               // the account of each control taking focus
  int ukazPoKliknuti_ = 0;  // the account to bring into view when the mouse is released
  panel::Panel usrRava1;
  panel::Panel usrRava4;
  QLabel* lblUkol = nullptr;
  QLabel* lblOtazkaC = nullptr;
  QLabel* Image1 = nullptr;
  QWidget* picPlocha = nullptr;
  QWidget* picPozadi = nullptr;
  QScrollBar* vscScroll = nullptr;
  automation::ControlArray Ucet;

  bool zavreno_ = false;
};
