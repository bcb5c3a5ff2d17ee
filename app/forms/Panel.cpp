#include "Panel.h"

#include "Project1_tlb.h"
#include "host.h"
#include "ui.h"

#include <QWidget>

namespace panel {

QWidget* Panel::widget() const { return ovladac_ ? ovladac_->widget() : nullptr; }

QWidget* Panel::container() const { return ovladac_ ? ovladac_->container() : nullptr; }

Panel usrRava(QWidget* parent, const QString& objectName, int left, int top, int width, int height,
              uint32_t backColor, bool autoRedraw) {
  return ovladace::vytvor([&] {
    using automation::Variant;
    automation::MemoryPropertyBag settings{
        {QStringLiteral("BackColor"), Variant::fromColor(backColor)},
        {QStringLiteral("Autoredraw"), Variant::fromBool(autoRedraw)}};
    auto* control = automation::HostedControl::create(
        QString::fromLatin1(Project1::ClassName_usrRava), parent, objectName, &settings);
    ui::setGeometryTwips(control->widget(), left, top, width, height);
    return Panel(control);
  });
}

}  // namespace panel
