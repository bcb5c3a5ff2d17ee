#pragma once
// Shown by "Zkoušet" before a test: says what a test is and asks for the
// student's name (optional, for the printout). "Spustit test" starts the
// test with the name, and without one once the student has said so;
// "Zpět", Esc and the close box start nothing.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class dlgPredTestem : public QDialog {
  Q_OBJECT
 public:
  // jmeno: the name offered (the one a previous test was given); pevne: the
  // class's server gave it, and it cannot be changed.
  explicit dlgPredTestem(const QString& jmeno, QWidget* parent = nullptr, bool pevne = false);

  // What the student chose: a test with this name, or none.
  struct Volba {
    bool zkouseni = false;
    QString jmeno;
  };
  // Runs the dialog modally (through ui::execModal).
  static Volba zeptej(QWidget* parent, const QString& jmeno, bool pevne = false);

  QLabel* lblText = nullptr;
  QLineEdit* txtJmeno = nullptr;
  QPushButton* cmdSpustit = nullptr;
  QPushButton* cmdZpet = nullptr;

 private:
  // "Spustit test": an empty name is asked about once ("Bez jména?").
  void cmdSpustit_Click();

  bool pevne_ = false;
  bool bezJmenaPotvrzeno_ = false;
};
