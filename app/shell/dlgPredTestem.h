#pragma once
// Shown by "Zkoušet" before a test: says what a test is. "Spustit test"
// keeps the test flag Zkouseni; "Zpět", Esc and the close box clear it.

#include <QDialog>

class QLabel;
class QPushButton;

class dlgPredTestem : public QDialog {
  Q_OBJECT
 public:
  explicit dlgPredTestem(QWidget* parent = nullptr);

  // Runs the dialog modally (through ui::execModal).
  static void ukazModalne(QWidget* parent = nullptr);

  QLabel* lblText = nullptr;
  QPushButton* cmdSpustit = nullptr;
  QPushButton* cmdZpet = nullptr;

 protected:
  void done(int result) override;
};
