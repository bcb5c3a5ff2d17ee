#include "frmUvod.h"

#include "ui.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QScreen>
#include <QStyle>

frmUvod::frmUvod(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("frmUvod"));
  setWindowTitle(QStringLiteral("Kontira"));
  setAccessibleName(QStringLiteral("Kontira"));
  setFixedSize(ui::px(6060), ui::px(3405));
  // The one-pixel margin around the picture shows as a dark frame.
  setAutoFillBackground(true);
  QPalette frame = palette();
  frame.setColor(QPalette::Window, QColor(0x0b, 0x27, 0x47));
  setPalette(frame);

  picUvod = new QLabel(this);
  picUvod->setObjectName(QStringLiteral("picUvod"));
  picUvod->setAccessibleName(QStringLiteral("Kontira, podvojné účetnictví v příkladech"));
  ui::setGeometryTwips(picUvod, 15, 15, 6030, 3375);
  picUvod->setPixmap(QIcon(QStringLiteral(":/app/titul.svg")).pixmap(picUvod->size()));

  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->geometry())
             .topLeft());
}
