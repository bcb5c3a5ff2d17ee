#pragma once
// The explanation of a wrong answer.

#include <QDialog>

class QLabel;
class QScrollArea;

// The explanation of a wrong answer: the question's explanation (PopisChyby).
class frmChyba : public QDialog {
  Q_OBJECT
 public:
  explicit frmChyba(const QString& popis, QWidget* parent = nullptr);
  // Shown at a zoom, in per cent.
  static void ukazModalne(QWidget* rodic, int procent, const QString& popis);
  QLabel* lblPopisChyby = nullptr;
  // Whether the explanation shows whole without scrolling.
  bool celyTextViditelny() const;

 private:
  void prizpusobPismo();
  QScrollArea* oblast_ = nullptr;
};
