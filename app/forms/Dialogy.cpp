#include "Dialogy.h"

#include "host.h"

#include <QMdiSubWindow>

namespace dialogy {

QLabel* stitek(QWidget* parent, const QString& name, const QString& text, int left, int top,
               int width, int height, double pt, bool bold, Qt::Alignment align) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setFont(ui::sansSerif(pt, bold));
  l->setAlignment(align);
  l->setAttribute(Qt::WA_TranslucentBackground);
  ui::setGeometryTwips(l, left, top, width, height);
  return l;
}

void nastavBarvu(QWidget* w, uint32_t oleColor) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, automation::toQColor(oleColor));
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

}  // namespace dialogy

namespace dialogy {

void prizpusobFormular(QWidget* formular, const QRect& klient) {
  if (auto* ramec = qobject_cast<QMdiSubWindow*>(formular->parentWidget()))
    ramec->setGeometry(klient);
  else
    formular->setGeometry(klient);
  formular->update();
}

void zahodFormular(QWidget* formular) {
  formular->hide();
  if (auto* ramec = qobject_cast<QMdiSubWindow*>(formular->parentWidget())) {
    ramec->hide();
    ramec->deleteLater();
  } else {
    formular->deleteLater();
  }
}

}  // namespace dialogy
