#pragma once
// The results overview that ends every run.

#include "Vysledek.h"

#include <QDialog>
#include <QVector>

class QTabBar;
class QTreeWidget;
class QLabel;

class frmVysledekRozvahy : public QDialog {
  Q_OBJECT
 public:
  explicit frmVysledekRozvahy(QWidget* parent = nullptr);  // fills every page
  // Shown at a zoom, in per cent.
  static void ukazModalne(QWidget* rodic = nullptr, int procent = 100);

  // "Tisk": the print preview of every page.
  void tiskni();

 private:
  void ukazStranku(int tab);
  QWidget* postavChyby();
  QWidget* postavDenik();
  QTabBar* TabStrip1 = nullptr;
  QVector<QWidget*> stranky_;  // the page of each tab
  QString problem_;            // what could not be read from the task file
  vysledek::Prehled prehled_;  // what the pages show, and the printout prints
};
