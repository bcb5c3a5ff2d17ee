#pragma once
// The end-of-test dialog, the same for both kinds of exercise.

#include "Beh.h"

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

// The mark on the Czech school scale for a share answered right, in per cent.
int znamkaZaProcenta(double procenta);

// Share of the questions answered completely, in per cent (0 without questions).
double podilSpravnych(int zodpovezeno, int pocetOtazek);
// A share as shown: cut (not rounded) to one decimal, Czech decimal comma,
// no ",0" ("66,6 %", "100 %"), so the shown figure never reaches a
// threshold the mark has not.
QString textProcent(int zodpovezeno, int pocetOtazek);
