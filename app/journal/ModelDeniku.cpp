#include "ModelDeniku.h"

namespace zapisy {

namespace {

// Numbers to the right, texts to the left.
QVariant zarovnani(int sloupec) {
  const bool vpravo = sloupec == ModelDeniku::Cislo || sloupec == ModelDeniku::Castka;
  return int((vpravo ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

}  // namespace

void ModelDeniku::nastav(QVector<RadekDeniku> radky) {
  beginResetModel();
  radky_ = std::move(radky);
  endResetModel();
}

void ModelDeniku::pridej(RadekDeniku radek) {
  const int r = int(radky_.size());
  beginInsertRows({}, r, r);
  radky_.push_back(std::move(radek));
  endInsertRows();
}

int ModelDeniku::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(radky_.size());
}

int ModelDeniku::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : PocetSloupcu;
}

QVariant ModelDeniku::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= radky_.size()) return {};
  const RadekDeniku& r = radky_[index.row()];
  switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
      switch (index.column()) {
        case Cislo: return role == Qt::DisplayRole ? QVariant(r.otazka) : QVariant();
        case Text: return r.text;
        case Castka: return role == Qt::DisplayRole ? QVariant(r.castka) : QVariant();
        case MD: return r.md;
        case D: return r.d;
      }
      return {};
    case Qt::TextAlignmentRole: return zarovnani(index.column());
    default: return {};
  }
}

QVariant ModelDeniku::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return {};
  if (role == Qt::TextAlignmentRole) return zarovnani(section);
  if (role != Qt::DisplayRole) return {};
  switch (section) {
    case Cislo: return QStringLiteral("Č.");
    case Text: return QStringLiteral("Text");
    case Castka: return QStringLiteral("Částka");
    case MD: return QStringLiteral("MD");
    case D: return QStringLiteral("D");
  }
  return {};
}

}  // namespace zapisy
