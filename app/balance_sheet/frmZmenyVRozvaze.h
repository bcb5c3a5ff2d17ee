#pragma once
// The balance-sheet changes exercise.

#include <QWidget>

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
};
