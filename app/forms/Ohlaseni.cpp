#include "Ohlaseni.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

QAccessibleInterface* rozhraniOhlaseni(const QString& trida, QObject* objekt) {
  if (trida == QLatin1String("Ohlaseni") && objekt && objekt->isWidgetType())
    return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::Notification);
  return nullptr;
}

}  // namespace

Ohlaseni::Ohlaseni(QWidget* parent) : QWidget(parent) {
  static const bool tovarna = [] {
    QAccessible::installFactory(rozhraniOhlaseni);
    return true;
  }();
  (void)tovarna;
  setObjectName(QStringLiteral("ohlaseni"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Nothing to see; a place on the screen so that it counts as showing.
  setGeometry(0, 0, 1, 1);
}

void Ohlaseni::ohlas(const QString& text) {
  text_ = text;
  setAccessibleName(text);
  // A form not yet shown announces when it is: its children start showing
  // with it.
  hide();
  show();
  QAccessibleEvent upozorneni(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&upozorneni);
}
