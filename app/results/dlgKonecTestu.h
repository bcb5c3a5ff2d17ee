#pragma once
// The end-of-test dialog, the same for both kinds of exercise.

#include <QDialog>

class dlgKonecTestu : public QDialog {
  Q_OBJECT
 public:
  explicit dlgKonecTestu(QWidget* parent = nullptr);
  static void ukazModalne();
};

// The mark on the Czech school scale for a share answered right, in per cent.
int znamkaZaProcenta(double procenta);
