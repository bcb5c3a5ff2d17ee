#pragma once
// Shown by "Zkoušet" before a test: says what a test is and asks for the
// student's name (optional, for the printout). "Spustit test" keeps the test
// flag Zkouseni and the name; "Zpět", Esc and the close box clear the flag.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class dlgPredTestem : public QDialog {
  Q_OBJECT
 public:
  explicit dlgPredTestem(QWidget* parent = nullptr);

  // Runs the dialog modally (through ui::execModal).
  static void ukazModalne(QWidget* parent = nullptr);

  QLabel* lblText = nullptr;
  QLineEdit* txtJmeno = nullptr;
  QPushButton* cmdSpustit = nullptr;
  QPushButton* cmdZpet = nullptr;

 protected:
  void done(int result) override;
};
