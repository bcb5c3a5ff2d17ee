#pragma once
// The end-of-test dialog, the same for both kinds of exercise.

#include "Znamka.h"

#include <QDialog>

class dlgKonecTestu : public QDialog {
  Q_OBJECT
 public:
  explicit dlgKonecTestu(QWidget* parent = nullptr);
  // Shown at a zoom, in per cent.
  static void ukazModalne(QWidget* rodic = nullptr, int procent = 100);
  // "Tisk": the print preview of the result.
  void tiskni();
};
