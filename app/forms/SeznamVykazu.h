#pragma once
// The report lists of the balance-sheet forms: two columns, the name and the
// right-aligned balance, small icons, no tree decoration.

#include "ui.h"

#include <QApplication>
#include <QHeaderView>
#include <QIcon>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <algorithm>

namespace vykaz {

inline constexpr char IkonaPolozky[] = ":/exercise/polozka.svg";

inline QIcon ikonaPolozky() {
  static const QIcon ikona{QString::fromLatin1(IkonaPolozky)};
  return ikona;
}

// Draws the names of the first column cut in the middle, so that an
// account's number at the end stays in sight ("Krátkodobé bank… úvěry
// (231)"); the model, the tooltip and a screen reader keep the whole name.
// The selection of a list without the focus is drawn dimmed.
class NazevSCislem : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The text as drawn in option's rectangle.
  QString zobrazenyText(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem o(option);
    initStyleOption(&o, index);
    return o.text;
  }

 protected:
  void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(o, index);
    // Without the focus the selection takes the dimmed colours (ztlumVyberBezFokusu).
    if (o->widget && !o->widget->hasFocus()) o->state &= ~QStyle::State_Active;
    if (index.column() != 0 || o->text.isEmpty() || o->rect.width() <= 0) return;
    const QStyle* styl = o->widget ? o->widget->style() : QApplication::style();
    // The style keeps this margin on both sides of an item's text.
    const int okraj = styl->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, o->widget) + 1;
    const int sirka = styl->subElementRect(QStyle::SE_ItemViewItemText, o, o->widget).width();
    o->text = ui::zkratNazev(o->text, o->fontMetrics, sirka - 2 * okraj);
  }
};

// The focus of a list, seen from the back of a classroom: the current row
// framed with 2 px or more in the highlight colour instead of a dotted line.
class RamecFokusu : public QProxyStyle {
 public:
  void drawPrimitive(PrimitiveElement prvek, const QStyleOption* o, QPainter* p,
                     const QWidget* w) const override {
    // Only the lists wear this style; a view draws its row's focus without
    // naming itself.
    if (prvek != PE_FrameFocusRect) {
      QProxyStyle::drawPrimitive(prvek, o, p, w);
      return;
    }
    const int sirka = std::max(2, o->rect.height() / 10);
    const QColor zvyrazneni = o->palette.color(QPalette::Active, QPalette::Highlight);
    QPen pero(zvyrazneni, sirka);
    pero.setJoinStyle(Qt::MiterJoin);
    p->save();
    p->setBrush(Qt::NoBrush);
    p->setPen(pero);
    const double pul = sirka / 2.0;
    const QRectF ramec = QRectF(o->rect).adjusted(pul, pul, -pul, -pul);
    p->drawRect(ramec);
    // On a selected row a thin light line inside keeps the frame apart.
    if (const auto* f = qstyleoption_cast<const QStyleOptionFocusRect*>(o);
        f && f->backgroundColor == zvyrazneni) {
      p->setPen(QPen(o->palette.color(QPalette::Active, QPalette::HighlightedText), 1));
      p->drawRect(ramec.adjusted(pul + 0.5, pul + 0.5, -pul - 0.5, -pul - 0.5));
    }
    p->restore();
  }
};

// The selection of a list without the focus drawn dimmed, so that only the
// list the keys act on shows a full one.
inline void ztlumVyberBezFokusu(QAbstractItemView* seznam) {
  QPalette pal = seznam->palette();
  const QColor vyber = pal.color(QPalette::Active, QPalette::Highlight);
  const QColor pozadi = pal.color(QPalette::Active, QPalette::Base);
  pal.setColor(
      QPalette::Inactive, QPalette::Highlight,
      QColor((vyber.red() + 2 * pozadi.red()) / 3, (vyber.green() + 2 * pozadi.green()) / 3,
             (vyber.blue() + 2 * pozadi.blue()) / 3));
  pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
               pal.color(QPalette::Active, QPalette::Text));
  seznam->setPalette(pal);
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
  seznam->setItemDelegate(new NazevSCislem(seznam));
  auto* styl = new RamecFokusu;
  styl->setParent(seznam);
  seznam->setStyle(styl);
  ztlumVyberBezFokusu(seznam);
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
