#pragma once
#include <QDialog>

// The about box.
class frmAplikace : public QDialog {
  Q_OBJECT
 public:
  explicit frmAplikace(QWidget* parent = nullptr);
  static void ukazModalne(QWidget* rodic = nullptr);
};
