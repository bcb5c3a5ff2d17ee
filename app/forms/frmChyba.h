#pragma once
// The explanation of a wrong answer.

#include <QDialog>

class QLabel;
class QScrollArea;

// The explanation of a wrong answer: the question's explanation (PopisChyby)
// and, where the exercise names them, the rules the answer broke on a line
// of their own under it.
class frmChyba : public QDialog {
  Q_OBJECT
 public:
  explicit frmChyba(const QString& popis, QWidget* parent = nullptr);
  frmChyba(const QString& popis, const QStringList& pravidla, QWidget* parent = nullptr);
  // Shown at a zoom, in per cent.
  static void ukazModalne(QWidget* rodic, int procent, const QString& popis,
                          const QStringList& pravidla = {});
  QLabel* lblPopisChyby = nullptr;
  QLabel* lblPravidlo = nullptr;  // the rules broken; none without them
  // Whether the explanation shows whole without scrolling.
  bool celyTextViditelny() const;

 private:
  void prizpusobPismo();
  QScrollArea* oblast_ = nullptr;
  QLabel* lblPravidloPopisek_ = nullptr;
};
