#pragma once
// The explanation of a wrong answer.

#include <QDialog>

class QLabel;

// The explanation of a wrong answer: PopisChyby of question CisloOtazky.
class frmChyba : public QDialog {
  Q_OBJECT
 public:
  explicit frmChyba(QWidget* parent = nullptr);
  static void ukazModalne(QWidget* rodic = nullptr);
  QLabel* lblPopisChyby = nullptr;
};
