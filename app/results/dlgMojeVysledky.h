#pragma once
// "Moje výsledky": every run kept in the results database, newest first,
// with a filter by task, the chart of the tests' shares over time and the
// chart of the rules broken lately against before. A chosen run opens its
// results overview as it stood at its end; "Exportovat" saves the table for
// a spreadsheet.

#include "Uloziste.h"

#include <QDialog>
#include <QVector>
#include <functional>

class QBarCategoryAxis;
class QChart;
class QChartView;
class QComboBox;
class QFontMetrics;
class QPushButton;
class QTableView;
class ModelVysledku;

namespace grafy {
// A rule as a chart's axis shows it: its whole words on lines no wider than
// sirka, a word longer than that on a line of its own (the axis takes rich
// text).
QString popisPravidla(const QString& pravidlo, const QFontMetrics& metriky, int sirka);

// A count axis of whole numbers from 0: at most five steps of 1, 2 or 5
// times a power of ten, the last step at or above nejvic.
struct OsaPoctu {
  int maximum = 1;
  int krok = 1;
};
OsaPoctu osaPoctu(double nejvic);

// The rules osa names, wrapped to the room the chart of view v gives its
// axis, now and whenever v is resized; v is kept tall enough for every
// name to show whole.
void zalamujPravidla(QChartView* v, QBarCategoryAxis* osa, const QStringList& pravidla);
}  // namespace grafy

class dlgMojeVysledky : public QDialog {
  Q_OBJECT
 public:
  // Shows a kept run's overview over the window given.
  using Otevreni = std::function<void(const beh::Beh&, QWidget*)>;
  // Reads the runs at once; procent is the zoom the overview opens at.
  // otevri shows a chosen run's overview (none: the overview itself).
  dlgMojeVysledky(archiv::Uloziste& uloziste, int procent, QWidget* parent = nullptr,
                  Otevreni otevri = {});
  ~dlgMojeVysledky() override;
  // Shown modally at a zoom, in per cent.
  static void ukaz(QWidget* rodic, int procent, archiv::Uloziste& uloziste, Otevreni otevri = {});

  QComboBox* cboUloha = nullptr;
  QTableView* tblVysledky = nullptr;
  QChartView* grfUspesnost = nullptr;
  QChartView* grfChyby = nullptr;
  QPushButton* cmdOtevrit = nullptr;
  QPushButton* cmdExportovat = nullptr;
  QPushButton* cmdZavrit = nullptr;

  // The runs shown, in the table's order.
  const QVector<archiv::RadekVysledku>& radky() const;
  // The task the table shows; empty (null) for every task.
  QString filtr() const;
  // The chosen run's overview, rebuilt from what was kept ("Otevřít přehled").
  void otevriPrehled();
  // "Exportovat": asks where, then saves.
  void exportuj();
  // Saves the table as shown to cesta as CSV; false after a box said why.
  bool ulozCsv(const QString& cesta);
  // The table as the file has it, its header first.
  QVector<QStringList> radkyCsv() const;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void nactiUlohy();
  // Reads the runs and the charts' figures of the chosen task.
  void nacti();
  void ukazGrafy();
  void prizpusobPismu();
  // Tells what the database said: a file moved aside, or why reading failed.
  void ohlas(bool precteno);

  archiv::Uloziste& uloziste_;
  int procent_ = 100;
  Otevreni otevri_;
  ModelVysledku* model_ = nullptr;
  QVector<archiv::BodUspesnosti> body_;
  archiv::ChybyPodlePravidel chyby_;
};
