#pragma once
// The T-account exercise: a board of 26 T-account controls.

#include "Rozhrani.h"
#include "TiskTuctu.h"
#include "host.h"

#include <QStringList>
#include <QVector>
#include <QWidget>

class QLabel;
class QScrollBar;

class frmTucty : public QWidget, public ICviceni {
  Q_OBJECT
 public:
  static frmTucty* instance();
  // Loads the form (NactiRozvahu(SouborUlohy), menu items off) for the main
  // window okno (none in tests of the form alone). When the task cannot run,
  // shows a "Kontira" message naming the file and the problem, discards the
  // form and returns nullptr.
  static frmTucty* nacti(IHlavniOkno* okno = nullptr);
  // Makes the exercise startable by its kind (CviceniTucty).
  static void registruj();
  ~frmTucty() override;

  void NactiRozvahu(const QString& soubor) override;
  void ZkouseniTrue();
  // Restart's share: Clear on every T account, from the first to the last.
  void VymazUcty();
  // Board and scroll bar back to the top.
  void posunNahoru();
  void zavri() override;

  QWidget* formular() override { return this; }
  void restart() override;
  void prizpusob(const QRect& klient) override;

 protected:
  explicit frmTucty(IHlavniOkno* okno);
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  QString sestavOvladace();
  QString nactiUlohu(const QString& soubor);
  void ukazOtazku();
  void stisk(int index, const QString& jmeno, bool stranaMD);
  void spatnaOdpoved();
  void dalsiOtazka();
  void konecBehu();
  void zauctuj(int index, bool naMD, int64_t castka, bool pocatecni);
  void rozloz();
  void posunTabuli(int hodnota);
  TiskTuctu::Sestava sestavaTisku();
  QWidget* rodicDialogu() const;

  IHlavniOkno* okno_ = nullptr;
  automation::HostedControl* usrRava1 = nullptr;
  automation::HostedControl* usrRava4 = nullptr;
  QLabel* lblUkol = nullptr;
  QLabel* lblOtazkaC = nullptr;
  QLabel* Image1 = nullptr;
  QWidget* picPlocha = nullptr;
  QWidget* picPozadi = nullptr;
  QScrollBar* vscScroll = nullptr;
  automation::ControlArray Ucet;

  bool PosledniStranaMD = false;
  int pocetPolozek_ = 0;
  bool behBezi_ = false;  // a question is open and presses count
  // What each T account has been given since it was last emptied, for the
  // printout; index 0 is Ucet(1). Amounts without a sign.
  struct Zapis {
    int64_t castka;
    bool pocatecni;
  };
  QVector<QVector<Zapis>> zapisyMD_;
  QVector<QVector<Zapis>> zapisyD_;
  QVector<int32_t> pocatky_;  // the opening amounts in board order
};
