#pragma once
// The end-of-test dialog, the same for both kinds of exercise.

#include "Beh.h"
#include "Znamka.h"

#include <QDialog>

class dlgKonecTestu : public QDialog {
  Q_OBJECT
 public:
  // The score of a test run.
  explicit dlgKonecTestu(const beh::Beh& beh, QWidget* parent = nullptr);
  // Shown at a zoom, in per cent.
  static void ukazModalne(const beh::Beh& beh, QWidget* rodic = nullptr, int procent = 100);
  // "Tisk": the print preview of the result.
  void tiskni();

 private:
  const beh::Beh& beh_;
};
