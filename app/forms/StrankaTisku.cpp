#include "StrankaTisku.h"

#include "ui.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

namespace strankaTisku {

void pripravA4(QPrinter& printer, const QString& dokument) {
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  printer.setDocName(dokument);
}

void kresliOkraje(QPainter& p, double sirka, double vyska, double mm, const QString& titulek,
                  const QString& vpravo, const QString& uloha, int strana, int stran) {
  p.setPen(Qt::black);
  p.setFont(ui::sansSerif(14, true));
  const QRectF radek1(0, 0, sirka, 9 * mm);
  p.drawText(radek1, Qt::AlignLeft | Qt::AlignVCenter, titulek);
  p.setFont(ui::sansSerif(10));
  p.drawText(radek1, Qt::AlignRight | Qt::AlignVCenter, vpravo);
  p.setFont(ui::sansSerif(11));
  const QRectF radek2(0, 9 * mm, sirka, 7 * mm);
  p.drawText(radek2, Qt::AlignLeft | Qt::AlignVCenter,
             p.fontMetrics().elidedText(QStringLiteral("Úloha: %1").arg(uloha), Qt::ElideRight,
                                        int(sirka)));
  p.setPen(QPen(Qt::black, 0.3 * mm));
  p.drawLine(QPointF(0, 17.5 * mm), QPointF(sirka, 17.5 * mm));
  p.setPen(Qt::black);
  p.setFont(ui::sansSerif(7));
  p.drawText(QRectF(0, vyska - Paticka * mm, sirka, Paticka * mm),
             Qt::AlignHCenter | Qt::AlignBottom,
             QStringLiteral("Strana %1 z %2").arg(strana).arg(stran));
}

}  // namespace strankaTisku
