#pragma once
// The journal-entry exercise: each transaction written as one entry, the
// account debited (MD) and the account credited (D), into the journal.

#include "Rozhrani.h"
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
  // The form showing run beh (caption: the task's title) for the main window
  // okno (none in tests of the form alone); nullptr, after a "Kontira"
  // message, when its controls cannot be created.
  static frmZapisy* nacti(IHlavniOkno* okno, beh::Beh beh);
  // Makes the exercise startable by its kind (Cviceni::Zapisy).
  static void registruj();
  ~frmZapisy() override;

  // Shows the run: the journal of the entries posted and the open question.
  void NactiRozvahu();
  void zavri() override;

  QWidget* formular() override { return this; }
  const beh::Beh& beh() const override { return beh_; }
  void restart() override;
  void prizpusob(const QRect& klient) override;
  void nastavZvetseni(int procent) override;
  void vratFokus() override;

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
  frmZapisy(IHlavniOkno* okno, beh::Beh beh);
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ukazOtazku(const QString& uvod = QString());
  // The account a combo box's text names (its index in the run's
  // accounts), shown by its whole name; -1 when it names none.
  int doplnUcet(QComboBox* cbo);
  // Says what is missing on a side and puts the keyboard there.
  void chybiUcet(QComboBox* cbo, const QString& strana);
  void vysvetli(const QStringList& pravidla);
  void konecBehu();
  void rozloz();
  void umistiVse();
  void nastavPisma();
  void vykonejPriZavreni();
  QWidget* rodicDialogu() const;

  IHlavniOkno* okno_ = nullptr;
  int procent_ = 100;     // the zoom asked for (the dialogs are shown at it)
  double meritko_ = 1.0;  // the form's own: as asked, or what the window holds
  zapisy::Rozvrzeni rozvrzeni_;
  QStringList nazvy_;    // the run's accounts as the combo boxes list them
  QVector<int> poradi_;  // for each of nazvy_, its index in the run's accounts
  zapisy::ModelDeniku* model_ = nullptr;
  Ohlaseni* ohlaseni_ = nullptr;
  automation::HostedControl* usrRava1 = nullptr;
  automation::HostedControl* usrRava4 = nullptr;
  automation::HostedControl* usrZapis = nullptr;
  automation::HostedControl* usrDenik = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* lblOtazkaC = nullptr;
  QLabel* lblUkol = nullptr;
  QLabel* lblMD = nullptr;
  QLabel* lblD = nullptr;
  QLabel* lblCastka = nullptr;
  QLabel* lblDenik = nullptr;
  beh::Beh beh_;
  bool zavreno_ = false;
};
