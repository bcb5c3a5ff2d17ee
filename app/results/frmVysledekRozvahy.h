#pragma once
// The results overview that ends every run.

#include <QDialog>

class frmVysledekRozvahy : public QDialog {
  Q_OBJECT
 public:
  explicit frmVysledekRozvahy(QWidget* parent = nullptr);  // fills every page
  static void ukazModalne();
};
