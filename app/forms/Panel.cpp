#include "Panel.h"

#include "ui.h"

#include <QWidget>

namespace panel {

automation::HostedControl* usrRava(QWidget* parent, const QString& objectName, int left, int top,
                                   int width, int height, uint32_t backColor, bool autoRedraw) {
  using automation::Variant;
  automation::MemoryPropertyBag settings{
      {QStringLiteral("BackColor"), Variant::fromColor(backColor)},
      {QStringLiteral("Autoredraw"), Variant::fromBool(autoRedraw)}};
  auto* control = automation::HostedControl::create(
      QString::fromLatin1(Project1::ClassName_usrRava), parent, objectName, &settings);
  ui::setGeometryTwips(control->widget(), left, top, width, height);
  return control;
}

}  // namespace panel
