#pragma once
// "Výsledky třídy", the teacher's view of the class on the school's server:
// students by tests (each cell the last test's mark and share), the class's
// mistakes by rule as a chart, the questions most often answered wrong, a
// filter by task and by date, and "Exportovat" for a spreadsheet. What it
// shows is read in the class client's worker, so the window never waits.

#include "BehTridy.h"
#include "Trida.h"

#include <QDialog>
#include <QVector>

class QChartView;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTableWidget;
class QTreeWidget;
namespace trida {
class KlientTridy;
}

class dlgVysledkyTridy : public QDialog {
  Q_OBJECT
 public:
  // Starts reading at once; the table fills when the server answers.
  dlgVysledkyTridy(trida::KlientTridy& klient, QWidget* parent = nullptr);
  ~dlgVysledkyTridy() override;
  // Shown modally at a zoom, in per cent.
  static void ukaz(QWidget* rodic, int procent, trida::KlientTridy& klient);

  QComboBox* cboUloha = nullptr;
  QDateEdit* datOd = nullptr;
  QDateEdit* datDo = nullptr;
  QLabel* lblStav = nullptr;
  QTableWidget* tblTrida = nullptr;
  QChartView* grfChyby = nullptr;
  QTreeWidget* lstOtazky = nullptr;
  QPushButton* cmdExportovat = nullptr;
  QPushButton* cmdZavrit = nullptr;

  // What the server gave for the filter shown.
  struct Prehled {
    trida::TabulkaTridy tabulka;
    QVector<zaznam::PocetChyb> chyby;
    QVector<trida::OtazkaTridy> otazky;
    QStringList ulohy;
  };
  const Prehled& prehled() const { return prehled_; }
  trida::FiltrTridy filtr() const;
  // Whether a read is under way.
  bool nacita() const { return cekajiciCteni_ > 0; }
  // Reads the class again for the filter shown.
  void nacti();
  void exportuj();
  // Saves the table as shown to cesta as CSV; false after a box said why.
  bool ulozCsv(const QString& cesta);
  // The table as the file has it, its header first.
  QVector<QStringList> radkyCsv() const;

 signals:
  // The server answered (or failed) and the window shows it.
  void nacteno();

 private:
  void ukazPrehled(const Prehled& p);
  void ukazGraf();

  trida::KlientTridy& klient_;
  Prehled prehled_;
  int cteni_ = 0;  // the latest read: an older answer that comes late is dropped
  int cekajiciCteni_ = 0;
  bool ulohyNacteny_ = false;
};
