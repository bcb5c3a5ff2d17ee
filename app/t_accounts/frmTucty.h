#pragma once
// The T-account exercise: a board of 26 T-account controls.

#include "TiskTuctu.h"
#include "host.h"

#include <QStringList>
#include <QVector>
#include <QWidget>

class QLabel;
class QScrollBar;

class frmTucty : public QWidget {
  Q_OBJECT
 public:
  static frmTucty* instance();
  // Loads the form (NactiRozvahu(SouborUlohy), menu items off). When the task
  // cannot run, shows a "Kontira" message naming the file and the problem,
  // discards the form and returns nullptr.
  static frmTucty* nacti(QWidget* parent = nullptr);
  ~frmTucty() override;

  void NactiRozvahu(const QString& soubor);
  void ZkouseniTrue();
  // Restart's share: Clear on every T account, from the first to the last.
  void VymazUcty();
  // Board and scroll bar back to the top.
  void posunNahoru();
  void zavri();

 protected:
  explicit frmTucty(QWidget* parent);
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
  void zauctuj(int index, bool naMD, const QString& castka, bool pocatecni);
  void rozloz();
  void posunTabuli(int hodnota);
  TiskTuctu::Sestava sestavaTisku();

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
  // printout; index 0 is Ucet(1).
  QVector<QVector<TiskTuctu::Zapis>> zapisyMD_;
  QVector<QVector<TiskTuctu::Zapis>> zapisyD_;
};
