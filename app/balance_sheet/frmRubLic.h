#pragma once
#include <QDialog>
#include <cstdint>

class QLabel;
class QPushButton;

// Add or subtract? Asks about one posting: the account and the amount
// without its sign. No close box: the student must choose, with a button,
// Enter on the focused one, or "+" and "-" (main keyboard or keypad).
class frmRubLic : public QDialog {
  Q_OBJECT
 public:
  frmRubLic(const QString& ucet, int64_t castka, QWidget* parent = nullptr);

  // The student's answer; Storno when the dialog closed without one.
  enum class Volba { Storno, Pricist, Odecist };
  // Asks modally, shown at a zoom (per cent).
  static Volba zeptej(QWidget* rodic, int procent, const QString& ucet, int64_t castka);

  QLabel* lblText = nullptr;
  QPushButton* cmdPlus = nullptr;
  QPushButton* cmdMinus = nullptr;

 public slots:
  void reject() override;  // ignored: no answer without a button

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
