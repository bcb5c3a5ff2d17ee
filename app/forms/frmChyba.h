#pragma once
// The explanation of a wrong answer.

#include <QDialog>

class QLabel;
class QScrollArea;

// The explanation of a wrong answer: PopisChyby of question CisloOtazky.
class frmChyba : public QDialog {
  Q_OBJECT
 public:
  explicit frmChyba(QWidget* parent = nullptr);
  // Shown at a zoom, in per cent.
  static void ukazModalne(QWidget* rodic = nullptr, int procent = 100);
  QLabel* lblPopisChyby = nullptr;
  // Whether the explanation shows whole without scrolling.
  bool celyTextViditelny() const;

 private:
  void prizpusobPismo();
  QScrollArea* oblast_ = nullptr;
};
