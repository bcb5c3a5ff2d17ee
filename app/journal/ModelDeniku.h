#pragma once
// The journal the exercise shows, as a table model: one row per entry
// posted, appended as it is posted (the view never rebuilds the rows).

#include "ZapisyPravidla.h"

#include <QAbstractTableModel>
#include <QVector>

namespace zapisy {

class ModelDeniku : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Sloupec { Cislo, Text, Castka, MD, D, PocetSloupcu };
  using QAbstractTableModel::QAbstractTableModel;

  // Every row anew (a run loaded or restarted).
  void nastav(QVector<RadekDeniku> radky);
  // One more row at the end.
  void pridej(RadekDeniku radek);
  const QVector<RadekDeniku>& radky() const { return radky_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  QVector<RadekDeniku> radky_;
};

}  // namespace zapisy
