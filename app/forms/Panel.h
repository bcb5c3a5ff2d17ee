#pragma once
// usrRava panels of the control library, hosted through the automation
// layer, behind one typed wrapper.

#include "Barvy.h"
#include "Ovladace.h"

class QWidget;
namespace automation {
class HostedControl;
}

namespace panel {

// A panel: its own widget, and the container the form's widgets go into.
class Panel {
 public:
  Panel() = default;
  explicit Panel(automation::HostedControl* ovladac) : ovladac_(ovladac) {}
  QWidget* widget() const;
  QWidget* container() const;

 private:
  automation::HostedControl* ovladac_ = nullptr;
};

// Creates a usrRava panel in parent, placed in twips, with the stored
// settings a form keeps for it. Throws ovladace::NelzeVytvorit when the
// library or class is not available.
Panel usrRava(QWidget* parent, const QString& objectName, int left, int top, int width, int height,
              uint32_t backColor = barvy::ButtonFace, bool autoRedraw = true);

}  // namespace panel
