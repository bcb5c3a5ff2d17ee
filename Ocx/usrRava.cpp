#include "usrRava.h"

#include "Barvy.h"
#include "Project1_tlb.h"
#include "RavaLayout.h"
#include "Twips.h"
#include "host.h"

#include <QPainter>
#include <QResizeEvent>

namespace rava {

using automation::InvokeKind;
using automation::toQColor;
using automation::Variant;

namespace {

using namespace barvy;

void drawLine(QPainter& p, const QLine& line, uint32_t color) {
  p.setPen(QPen(toQColor(color), 1));
  p.drawLine(line);
}

class RavaSurface : public PanelSurface {
 public:
  RavaSurface() : PanelSurface(ButtonFace, QSize(jednotky::px(2580), jednotky::px(1665))) {}

 protected:
  void paintDrawings(QPainter& p) override {
    const layout::RavaFrame f = layout::ravaFrame(width(), height());
    drawLine(p, f.line1, WindowBackground);
    drawLine(p, f.line2, Grey);
    drawLine(p, f.line3, Grey);
    drawLine(p, f.line4, White);
  }
};

// Draws for the current size only: what it drew for an earlier size is gone.
class AktivniSurface : public PanelSurface {
 public:
  AktivniSurface() : PanelSurface(LightGrey, QSize(jednotky::px(4800), jednotky::px(3600))) {}
  std::function<void(int)> onResize;

 protected:
  void paintDrawings(QPainter& p) override {
    const layout::AktivniDrawing d = layout::aktivniDrawing(width(), height());
    drawLine(p, d.top, White);
    drawLine(p, d.right, AppWorkspace);
    drawLine(p, d.bottom, AppWorkspace);
    drawLine(p, d.left, White);
    p.fillRect(d.stripe, toQColor(Navy));
  }
  void resizeEvent(QResizeEvent* event) override {
    PanelSurface::resizeEvent(event);
    if (onResize) onResize(width());
  }
};

bool toBool(const Variant& v) { return v.toBool(); }
uint32_t toColor(const Variant& v) { return v.toColor(); }
QString toText(const Variant& v) { return v.toString(); }

}  // namespace

// ---- PanelSurface ----------------------------------------------------------------

PanelSurface::PanelSurface(uint32_t backColor, QSize designSize) : backColor_(backColor) {
  resize(designSize);
}

void PanelSurface::setBackColor(uint32_t color) {
  backColor_ = color;
  update();
}

void PanelSurface::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), toQColor(backColor_));
  paintDrawings(p);
}

// ---- shared panel members -------------------------------------------------------

PanelSurface* PanelControl::surface() const { return static_cast<PanelSurface*>(widget_.data()); }

bool PanelControl::invokePanelMember(int32_t dispId, InvokeKind kind, automation::Args& args,
                                     Variant* result) {
  *result = {};
  if (dispId == ids_.refresh) {
    if (kind != InvokeKind::Method) return false;
    surface()->repaint();
    return true;
  }
  if (dispId == ids_.autoRedraw) {
    if (kind == InvokeKind::PropertyGet) {
      *result = Variant::fromBool(autoRedraw_);
      return true;
    }
    if (kind != InvokeKind::PropertyPut) return false;
    autoRedraw_ = newValue(args).toBool();
    return true;
  }
  if (dispId == ids_.enabled) {
    if (kind == InvokeKind::PropertyGet) {
      *result = Variant::fromBool(!surface()->testAttribute(Qt::WA_ForceDisabled));
      return true;
    }
    if (kind != InvokeKind::PropertyPut) return false;
    surface()->setEnabled(newValue(args).toBool());
    propertyChanged(QStringLiteral("Enabled"));
    return true;
  }
  if (dispId == ids_.backColor) {
    if (kind == InvokeKind::PropertyGet) {
      *result = Variant::fromColor(surface()->backColor());
      return true;
    }
    if (kind != InvokeKind::PropertyPut) return false;
    // The frame follows the size at every paint, so setting the colour
    // repaints background and frame together.
    surface()->setBackColor(newValue(args).toColor());
    propertyChanged(QStringLiteral("BackColor"));
    return true;
  }
  return false;
}

void PanelControl::initPanel(uint32_t backColor) {
  surface()->setBackColor(backColor);
  surface()->setEnabled(true);
  autoRedraw_ = true;
}

void PanelControl::loadPanel(automation::IPropertyBag& bag) {
  surface()->setBackColor(
      readSetting(bag, QStringLiteral("BackColor"), Variant::fromColor(LightGrey), toColor));
  surface()->setEnabled(
      readSetting(bag, QStringLiteral("Enabled"), Variant::fromBool(true), toBool));
  autoRedraw_ = readSetting(bag, QStringLiteral("Autoredraw"), Variant::fromBool(true), toBool);
}

void PanelControl::savePanel(automation::IPropertyBag& bag) {
  bag.Write(QStringLiteral("BackColor"), Variant::fromColor(surface()->backColor()),
            Variant::fromColor(LightGrey));
  bag.Write(QStringLiteral("Enabled"),
            Variant::fromBool(!surface()->testAttribute(Qt::WA_ForceDisabled)),
            Variant::fromBool(true));
  bag.Write(QStringLiteral("AutoRedraw"), Variant::fromBool(autoRedraw_), Variant::fromBool(true));
}

// ---- usrRava -------------------------------------------------------------------

usrRava::usrRava()
    : PanelControl({Project1::usrRava::Refresh, Project1::usrRava::AutoRedraw,
                    Project1::usrRava::Enabled, Project1::usrRava::BackColor}) {
  widget_ = new RavaSurface;
}

Variant usrRava::invokeMember(int32_t dispId, InvokeKind kind, automation::Args& args) {
  Variant result;
  if (!invokePanelMember(dispId, kind, args, &result)) fail(automation::ErrMemberNotFound);
  return result;
}

void usrRava::initNew() { initPanel(ButtonFace); }

void usrRava::load(automation::IPropertyBag& bag) { loadPanel(bag); }

void usrRava::save(automation::IPropertyBag& bag) { savePanel(bag); }

// ---- usrAktivniRava ----------------------------------------------------------------

usrAktivniRava::usrAktivniRava()
    : PanelControl({Project1::usrAktivniRava::Refresh, Project1::usrAktivniRava::AutoRedraw,
                    Project1::usrAktivniRava::Enabled, Project1::usrAktivniRava::BackColor}) {
  auto* surface = new AktivniSurface;
  widget_ = surface;
  lblPopisek_ = new QLabel(QStringLiteral("Window"), surface);
  lblPopisek_->setObjectName(QStringLiteral("lblPopisek"));
  lblPopisek_->setGeometry(jednotky::px(210), jednotky::px(90), jednotky::px(4545),
                           jednotky::px(255));
  lblPopisek_->setFont(sansSerif(8.25, true));
  QPalette pal = lblPopisek_->palette();
  pal.setColor(QPalette::WindowText, toQColor(HighlightText3D));
  lblPopisek_->setPalette(pal);
  lblPopisek_->setAutoFillBackground(false);
  QLabel* label = lblPopisek_;
  surface->onResize = [label](int w) {
    label->resize(layout::aktivniDrawing(w, 0).popisekWidth, label->height());
  };
  surface->setAccessibleName(lblPopisek_->text());
}

void usrAktivniRava::setPopisek(const QString& text) {
  lblPopisek_->setText(text);
  surface()->setAccessibleName(text);
}

Variant usrAktivniRava::invokeMember(int32_t dispId, InvokeKind kind, automation::Args& args) {
  Variant result;
  if (invokePanelMember(dispId, kind, args, &result)) return result;
  if (dispId == Project1::usrAktivniRava::Popisek) {
    if (kind == InvokeKind::PropertyGet) return Variant::fromString(lblPopisek_->text());
    if (kind == InvokeKind::PropertyPut) {
      setPopisek(newValue(args).toString());
      propertyChanged(QStringLiteral("Popisek"));
      surface()->update();
      return {};
    }
  }
  fail(automation::ErrMemberNotFound);
}

void usrAktivniRava::initNew() {
  setPopisek(QStringLiteral("Window"));
  initPanel(LightGrey);
}

void usrAktivniRava::load(automation::IPropertyBag& bag) {
  setPopisek(readSetting(bag, QStringLiteral("Popisek"),
                         Variant::fromString(QStringLiteral("Window")), toText));
  loadPanel(bag);
}

void usrAktivniRava::save(automation::IPropertyBag& bag) {
  bag.Write(QStringLiteral("Popisek"), Variant::fromString(lblPopisek_->text()),
            Variant::fromString(QStringLiteral("Window")));
  savePanel(bag);
}

}  // namespace rava
