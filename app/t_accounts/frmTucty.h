#pragma once
// The T-account exercise: a board of 26 T-account controls.

#include <QWidget>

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
};
