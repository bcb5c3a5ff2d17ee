#pragma once
// The journal-entry exercise: each transaction written as one entry, the
// account debited (MD) and the account credited (D), into the journal.

#include "Panel.h"
#include "RizeniBehu.h"
#include "ZapisyLayout.h"
#include "ZapisyPravidla.h"

#include <QStringList>
#include <QWidget>

class Ohlaseni;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
namespace automation {
class HostedControl;
}
namespace zapisy {
class ModelDeniku;
}

class frmZapisy : public QWidget, public ICviceni {
  Q_OBJECT
 public:
  // The view of the controller's run (caption: the task's title) in the
  // main window okno; nullptr, after a "Kontira" message, when its controls
  // cannot be created.
  static frmZapisy* nacti(IHlavniOkno* okno, RizeniBehu& rizeni);
  ~frmZapisy() override;

  // Shows the run: the journal of the entries posted and the open question.
  void NactiRozvahu();

  QWidget* formular() override { return this; }
  const beh::Beh& beh() const override { return beh_; }
  void nakresli() override;
  void prizpusob(const QRect& klient) override;
  void nastavZvetseni(int procent) override;
  void vratFokus() override;
  void fokusNaZacatek() override;
  void zahod() override;

  // "Zaúčtovat": judges the entry line's accounts against the open question.
  void zauctuj();
  // Escape: the entry line emptied, the keyboard back in "MD".
  void vymazRadek();
  // The question last announced to a screen reader.
  QString ohlaseni() const;

  QComboBox* cboMD = nullptr;
  QComboBox* cboD = nullptr;
  QLineEdit* txtCastka = nullptr;
  QPushButton* cmdZauctovat = nullptr;
  QTableView* lstDenik = nullptr;

 protected:
  frmZapisy(IHlavniOkno* okno, RizeniBehu& rizeni);
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ukazOtazku(const QString& uvod = QString());
  // The account a combo box's text names (its index in the run's
  // accounts), shown by its whole name; -1 when it names none.
  int doplnUcet(QComboBox* cbo);
  // Says what is missing on a side and puts the keyboard there.
  void chybiUcet(QComboBox* cbo, const QString& strana);
  void vysvetli(const QStringList& pravidla);
  void rozloz();
  void umistiVse();
  void nastavPisma();
  QWidget* rodicDialogu() const;

  IHlavniOkno* okno_ = nullptr;
  RizeniBehu& rizeni_;
  beh::Beh& beh_;         // the controller's run
  int procent_ = 100;     // the zoom asked for (the dialogs are shown at it)
  double meritko_ = 1.0;  // the form's own: as asked, or what the window holds
  zapisy::Rozvrzeni rozvrzeni_;
  QStringList nazvy_;    // the run's accounts as the combo boxes list them
  QVector<int> poradi_;  // for each of nazvy_, its index in the run's accounts
  zapisy::ModelDeniku* model_ = nullptr;
  Ohlaseni* ohlaseni_ = nullptr;
  panel::Panel usrRava1;
  panel::Panel usrRava4;
  panel::Panel usrZapis;
  panel::Panel usrDenik;
  QLabel* Image1 = nullptr;
  QLabel* lblOtazkaC = nullptr;
  QLabel* lblUkol = nullptr;
  QLabel* lblMD = nullptr;
  QLabel* lblD = nullptr;
  QLabel* lblCastka = nullptr;
  QLabel* lblDenik = nullptr;
  bool zavreno_ = false;
};
