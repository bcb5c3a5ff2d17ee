#pragma once
// The results overview that ends every run.

#include <QDialog>

class QTabBar;
class QTreeWidget;
class QLabel;

class frmVysledekRozvahy : public QDialog {
  Q_OBJECT
 public:
  explicit frmVysledekRozvahy(QWidget* parent = nullptr);  // fills every page
  static void ukazModalne(QWidget* rodic = nullptr);

 private:
  void ukazStranku(int tab);
  QTabBar* TabStrip1 = nullptr;
  QWidget* stranky_[3] = {};
  QString problem_;  // what could not be read from the task file
};
