#include "host.h"

#include <QGuiApplication>
#include <QPalette>

namespace automation {

// System colour numbers of &H800000nn, mapped to the palette roles that play
// the same part on this desktop.
static QColor systemColor(uint32_t index) {
  const QPalette pal = QGuiApplication::instance() ? QGuiApplication::palette() : QPalette();
  switch (index) {
    case 0x00: return pal.color(QPalette::Mid);              // scroll bar
    case 0x01: return pal.color(QPalette::Dark);             // desktop
    case 0x02: return pal.color(QPalette::Highlight);        // active caption
    case 0x03: return pal.color(QPalette::Mid);              // inactive caption
    case 0x04: return pal.color(QPalette::Window);           // menu
    case 0x05: return pal.color(QPalette::Base);             // window background
    case 0x06: return pal.color(QPalette::Shadow);           // window frame
    case 0x07: return pal.color(QPalette::WindowText);       // menu text
    case 0x08: return pal.color(QPalette::WindowText);       // window text
    case 0x09: return pal.color(QPalette::HighlightedText);  // caption text
    case 0x0A: return pal.color(QPalette::Button);           // active border
    case 0x0B: return pal.color(QPalette::Button);           // inactive border
    case 0x0C: return pal.color(QPalette::Mid);              // application workspace
    case 0x0D: return pal.color(QPalette::Highlight);
    case 0x0E: return pal.color(QPalette::HighlightedText);
    case 0x0F: return pal.color(QPalette::Button);                    // button face
    case 0x10: return pal.color(QPalette::Dark);                      // button shadow
    case 0x11: return pal.color(QPalette::Disabled, QPalette::Text);  // grey text
    case 0x12: return pal.color(QPalette::ButtonText);
    case 0x13: return pal.color(QPalette::Disabled, QPalette::WindowText);
    case 0x14: return pal.color(QPalette::Light);     // 3-D highlight
    case 0x15: return pal.color(QPalette::Shadow);    // 3-D dark shadow
    case 0x16: return pal.color(QPalette::Midlight);  // 3-D light
    case 0x17: return pal.color(QPalette::ToolTipText);
    case 0x18: return pal.color(QPalette::ToolTipBase);
    default: return pal.color(QPalette::Button);
  }
}

QColor toQColor(uint32_t oleColor) {
  if (oleColor & 0x80000000u) return systemColor(oleColor & 0xFFu);
  return QColor(int(oleColor & 0xFF), int((oleColor >> 8) & 0xFF), int((oleColor >> 16) & 0xFF));
}

}  // namespace automation
