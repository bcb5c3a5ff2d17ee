#pragma once
// The report lists of the balance-sheet forms: two columns, the name and the
// right-aligned balance, small icons, no tree decoration.

#include "ui.h"

#include <QHeaderView>
#include <QIcon>
#include <QTreeWidget>

namespace vykaz {

inline constexpr char IkonaPolozky[] = ":/exercise/polozka.svg";

inline QIcon ikonaPolozky() {
  static const QIcon ikona{QString::fromLatin1(IkonaPolozky)};
  return ikona;
}

// Sets a tree widget up as a report list with the given column widths (twips).
inline void nastavSeznam(QTreeWidget* seznam, const QString& nazev, int sirkaNazvu,
                         int sirkaZustatku) {
  seznam->setAccessibleName(nazev);
  seznam->setColumnCount(2);
  seznam->setHeaderLabels({QStringLiteral("Název analytického účtu"), QStringLiteral("Zůstatek")});
  seznam->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
  seznam->setRootIsDecorated(false);
  seznam->setItemsExpandable(false);
  seznam->setUniformRowHeights(true);
  seznam->setIndentation(0);
  seznam->setAllColumnsShowFocus(true);
  seznam->setSelectionMode(QAbstractItemView::SingleSelection);
  seznam->setSelectionBehavior(QAbstractItemView::SelectRows);
  seznam->setEditTriggers(QAbstractItemView::NoEditTriggers);
  seznam->setIconSize(QSize(16, 16));
  seznam->setFont(ui::sansSerif(8.25));
  seznam->header()->setStretchLastSection(false);
  seznam->header()->setSectionsMovable(false);
  seznam->setColumnWidth(0, ui::px(sirkaNazvu));
  seznam->setColumnWidth(1, ui::px(sirkaZustatku));
}

// The name column takes the room the balance column leaves, so that a list
// whose columns are a little wider than itself shows no horizontal scroll bar.
inline void nazevDoSirky(QTreeWidget* seznam) {
  seznam->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  seznam->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  seznam->header()->setSectionResizeMode(1, QHeaderView::Fixed);
  seznam->header()->setStretchLastSection(false);
}

// Appends a row: name with the small icon, the balance right-aligned.
inline QTreeWidgetItem* pridejRadek(QTreeWidget* seznam, const QString& nazev,
                                    const QString& castka, bool ikona) {
  auto* r = new QTreeWidgetItem(seznam, QStringList{nazev, castka});
  if (ikona) r->setIcon(0, ikonaPolozky());
  r->setToolTip(0, nazev.trimmed());  // a long name is cut off in its column
  r->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
  return r;
}

}  // namespace vykaz
