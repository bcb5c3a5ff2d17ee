#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

// Add or subtract? Writes Odecist (1 subtract, 0 add). No close box: the
// student must choose.
class frmRubLic : public QDialog {
  Q_OBJECT
 public:
  explicit frmRubLic(QWidget* parent = nullptr);
  static void ukazModalne(QWidget* rodic = nullptr);
  QLabel* lblText = nullptr;
  QPushButton* cmdPlus = nullptr;
  QPushButton* cmdMinus = nullptr;

 public slots:
  void reject() override;  // ignored: no answer without a button
};
