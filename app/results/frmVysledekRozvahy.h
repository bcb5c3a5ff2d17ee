#pragma once
// The results overview that ends every run.

#include "CislaPrehledu.h"
#include "TiskTuctu.h"

#include <QDialog>
#include <QVector>
#include <optional>

class QTabBar;
class QTreeWidget;
class QLabel;

class frmVysledekRozvahy : public QDialog {
  Q_OBJECT
 public:
  // Fills every page from the run: its opening and its closing books, its record.
  explicit frmVysledekRozvahy(const beh::Beh& beh, QWidget* parent = nullptr);
  // Shown at a zoom, in per cent.
  static void ukazModalne(const beh::Beh& beh, QWidget* rodic = nullptr, int procent = 100);

  // "Tisk": the print preview of every page, and of the T accounts after a
  // T-account run.
  void tiskni();

 private:
  void ukazStranku(int tab);
  QWidget* postavChyby();
  QWidget* postavDenik();
  QWidget* postavPredvahu();
  QTabBar* TabStrip1 = nullptr;
  QVector<QWidget*> stranky_;  // the page of each tab
  prehled::Prehled prehled_;   // what the pages show, and the printout prints
  QString nazevUlohy_;
  QString jmeno_;
  std::optional<TiskTuctu::Sestava> tucty_;  // the books of a T-account run
};
