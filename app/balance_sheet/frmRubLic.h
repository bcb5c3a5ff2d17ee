#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

// Add or subtract? Writes Odecist (1 subtract, 0 add). No close box: the
// student must choose, with a button, Enter on the focused one, or "+" and
// "-" (main keyboard or keypad).
class frmRubLic : public QDialog {
  Q_OBJECT
 public:
  explicit frmRubLic(QWidget* parent = nullptr);
  // Shown at a zoom, in per cent.
  static void ukazModalne(QWidget* rodic = nullptr, int procent = 100);
  QLabel* lblText = nullptr;
  QPushButton* cmdPlus = nullptr;
  QPushButton* cmdMinus = nullptr;

 public slots:
  void reject() override;  // ignored: no answer without a button

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
