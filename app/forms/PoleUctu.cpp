#include "PoleUctu.h"

#include <QAccessibleWidget>
#include <QLineEdit>

namespace {

// A combo box read by its own name, its text as its value; the text field
// stays its child, so the text is read and typed there as in any combo box.
class PristupnePoleUctu : public QAccessibleWidget {
 public:
  explicit PristupnePoleUctu(PoleUctu* pole) : QAccessibleWidget(pole, QAccessible::ComboBox) {}
  QString text(QAccessible::Text t) const override {
    const auto* pole = static_cast<const PoleUctu*>(widget());
    if (t == QAccessible::Name) return pole->accessibleName();
    if (t == QAccessible::Value) return pole->currentText();
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override {
    return QAccessibleWidget::actionNames() << showMenuAction();
  }
  void doAction(const QString& action) override {
    if (action == showMenuAction())
      static_cast<PoleUctu*>(widget())->showPopup();
    else
      QAccessibleWidget::doAction(action);
  }
};

QAccessibleInterface* rozhrani(const QString& trida, QObject* objekt) {
  if (trida == QLatin1String("PoleUctu") && objekt && objekt->isWidgetType())
    return new PristupnePoleUctu(static_cast<PoleUctu*>(objekt));
  return nullptr;
}

}  // namespace

PoleUctu::PoleUctu(const QString& nazev, QWidget* parent) : QComboBox(parent) {
  static const bool zavedeno = [] {
    QAccessible::installFactory(rozhrani);
    return true;
  }();
  Q_UNUSED(zavedeno);
  setEditable(true);
  setAccessibleName(nazev);
  lineEdit()->setAccessibleName(nazev);
}
