#include "Tisk.h"

#include "ui.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QStringList>

namespace tisk {

void pripravA4(QPrinter& printer, const QString& nazev) {
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  printer.setDocName(nazev);
}

void kresliZahlavi(QPainter& p, double sirka, double vyska, const QString& titulek,
                   const QString& vpravo, const QString& uloha, int cislo, int celkem,
                   const QString& jmeno) {
  const double mm = p.device()->logicalDpiY() / 25.4;
  p.save();
  p.setPen(Qt::black);
  p.setFont(ui::sansSerif(14, true));
  const QRectF radek1(0, 0, sirka, 9 * mm);
  p.drawText(radek1, Qt::AlignLeft | Qt::AlignVCenter, titulek);
  p.setFont(ui::sansSerif(11));
  p.drawText(radek1, Qt::AlignRight | Qt::AlignVCenter, vpravo);
  const QRectF radek2(0, 9 * mm, sirka, 7 * mm);
  // The name whole on the right; the task takes what it leaves.
  const QString textJmena = jmeno.isEmpty() ? QString() : QStringLiteral("Jméno: %1").arg(jmeno);
  const double sirkaJmena =
      textJmena.isEmpty() ? 0 : p.fontMetrics().horizontalAdvance(textJmena) + 6 * mm;
  p.drawText(radek2, Qt::AlignRight | Qt::AlignVCenter, textJmena);
  p.drawText(radek2, Qt::AlignLeft | Qt::AlignVCenter,
             p.fontMetrics().elidedText(QStringLiteral("Úloha: %1").arg(uloha), Qt::ElideRight,
                                        int(sirka - sirkaJmena)));
  p.setPen(QPen(Qt::black, 0.3 * mm));
  p.drawLine(QPointF(0, 17.5 * mm), QPointF(sirka, 17.5 * mm));
  p.setPen(Qt::black);
  p.setFont(ui::sansSerif(7));
  p.drawText(QRectF(0, vyska - Paticka * mm, sirka, Paticka * mm),
             Qt::AlignHCenter | Qt::AlignBottom,
             QStringLiteral("Strana %1 z %2").arg(cislo).arg(celkem));
  p.restore();
}

void kresliZahlavi(QPainter& p, double sirka, double vyska, const QString& titulek,
                   const QString& uloha, const QDate& datum, int cislo, int celkem,
                   const QString& jmeno) {
  kresliZahlavi(p, sirka, vyska, titulek,
                QStringLiteral("Datum: %1").arg(datum.toString(QStringLiteral("d. M. yyyy"))),
                uloha, cislo, celkem, jmeno);
}

namespace {

// A part of a file name: no character a file system refuses or a shell
// trips on, blanks collapsed, no dots or blanks at the ends.
QString castNazvu(const QString& text) {
  QString t;
  for (const QChar c : text) {
    if (c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c))
      t += QLatin1Char(' ');
    else
      t += c;
  }
  t = t.simplified();
  while (!t.isEmpty() && (t.front() == u'.' || t.front() == u' ')) t.remove(0, 1);
  while (!t.isEmpty() && (t.back() == u'.' || t.back() == u' ')) t.chop(1);
  return t;
}

}  // namespace

QString nazevPdf(const QString& jmeno, const QString& uloha, const QDateTime& kdy) {
  QStringList casti;
  for (const QString& c : {castNazvu(jmeno), castNazvu(uloha)})
    if (!c.isEmpty()) casti << c;
  casti << kdy.toString(QStringLiteral("yyyy-MM-dd HH-mm"));
  return casti.join(QStringLiteral(" – ")) + QStringLiteral(".pdf");
}

}  // namespace tisk
