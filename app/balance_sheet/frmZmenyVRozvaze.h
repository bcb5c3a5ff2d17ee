#pragma once
// The balance-sheet changes exercise.

#include "RozvahaLayout.h"

#include <QWidget>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
namespace automation {
class HostedControl;
}

class frmZmenyVRozvaze : public QWidget {
  Q_OBJECT
 public:
  // The loaded form, or nullptr.
  static frmZmenyVRozvaze* instance();
  // Loads the form (caption NazevUlohy, NactiRozvahu(SouborUlohy)). When the
  // task cannot run, shows a "Kontira" message naming the file and the
  // problem, discards the form and returns nullptr.
  static frmZmenyVRozvaze* nacti(QWidget* parent = nullptr);
  ~frmZmenyVRozvaze() override;

  void NactiRozvahu(const QString& soubor);
  void VymazRozvahu();
  void ZkouseniTrue();
  // Closes the form with its unload handling.
  void zavri();

 protected:
  explicit frmZmenyVRozvaze(QWidget* parent);
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Fills both lists from the task model; returns a problem or "".
  QString naplnSeznamy();
  void ukazOtazku();
  void odpovez(QTreeWidget* seznam, bool aktiva);
  bool zauctuj(QTreeWidget* seznam, bool aktiva, QTreeWidgetItem* radek, int32_t castka,
               const QString& ucet);
  void prepoctiCelkem(QTreeWidget* seznam, QLabel* celkem);
  void otazkaHotova();
  void konecBehu();
  void vysvetli();
  void zpetDoSeznamuUloh();
  void rozvrhni();
  void vykonejPriZavreni();

  automation::HostedControl* usrRava1 = nullptr;
  automation::HostedControl* usrRava4 = nullptr;
  automation::HostedControl* usrAktiva = nullptr;
  automation::HostedControl* usrPasiva = nullptr;
  automation::HostedControl* usrAktivaCelkem = nullptr;
  automation::HostedControl* usrPasivaCelkem = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* lblOtazkaC = nullptr;
  QLabel* lblUkol = nullptr;
  QLabel* lblAktiva = nullptr;
  QLabel* lblPasiva = nullptr;
  QLabel* lblCelkemAktiv = nullptr;
  QLabel* lblCelkemPasiv = nullptr;
  QTreeWidget* lstViewAktiva = nullptr;
  QTreeWidget* lstViewPasiva = nullptr;
  rozvaha::Rozvrzeni rozvrzeni_;
  bool zavreno_ = false;
};
