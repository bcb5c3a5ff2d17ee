#pragma once
// usrRava panels of the control library, hosted through the automation layer.

#include "Barvy.h"
#include "Project1_tlb.h"
#include "host.h"

class QWidget;

namespace panel {

// Creates a usrRava panel in parent, placed in twips, with the stored
// settings a form keeps for it. Throws automation::AutomationError when the
// library or class is not available.
automation::HostedControl* usrRava(QWidget* parent, const QString& objectName, int left, int top,
                                   int width, int height, uint32_t backColor = barvy::ButtonFace,
                                   bool autoRedraw = true);

}  // namespace panel
