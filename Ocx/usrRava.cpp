#include "usrRava.h"

#include "Project1_tlb.h"
#include "RavaLayout.h"
#include "host.h"

#include <QPainter>
#include <QResizeEvent>

namespace rava {

using automation::InvokeKind;
using automation::toQColor;
using automation::Variant;

namespace {

constexpr uint32_t White = 0x00FFFFFF;
constexpr uint32_t Grey = 0x00808080;
constexpr uint32_t WindowBackground = 0x80000005;
constexpr uint32_t AppWorkspace = 0x8000000C;
constexpr uint32_t HighlightText3D = 0x80000014;
constexpr uint32_t Navy = 0x00800000;
constexpr uint32_t LightGrey = 0x00C0C0C0;
constexpr uint32_t ButtonFace = 0x8000000F;

void drawLine(QPainter& p, const QLine& line, uint32_t color) {
  p.setPen(QPen(toQColor(color), 1));
  p.drawLine(line);
}

class RavaSurface : public PanelSurface {
 public:
  RavaSurface() : PanelSurface(ButtonFace, QSize(2580 / 15, 1665 / 15)) {}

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
  AktivniSurface() : PanelSurface(LightGrey, QSize(4800 / 15, 3600 / 15)) {}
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

// ---- usrRava -------------------------------------------------------------------

usrRava::usrRava() { widget_ = new RavaSurface; }

PanelSurface* usrRava::surface() const { return static_cast<PanelSurface*>(widget_.data()); }

Variant usrRava::invokeMember(int32_t dispId, InvokeKind kind, automation::Args& args) {
  namespace id = Project1::usrRava;
  switch (dispId) {
    case id::Refresh:
      if (kind != InvokeKind::Method) break;
      surface()->repaint();
      return {};
    case id::AutoRedraw:
      if (kind == InvokeKind::PropertyGet) return Variant::fromBool(autoRedraw_);
      if (kind != InvokeKind::PropertyPut) break;
      autoRedraw_ = newValue(args).toBool();
      return {};
    case id::Enabled:
      if (kind == InvokeKind::PropertyGet)
        return Variant::fromBool(!surface()->testAttribute(Qt::WA_ForceDisabled));
      if (kind != InvokeKind::PropertyPut) break;
      surface()->setEnabled(newValue(args).toBool());
      propertyChanged(QStringLiteral("Enabled"));
      return {};
    case id::BackColor:
      if (kind == InvokeKind::PropertyGet) return Variant::fromColor(surface()->backColor());
      if (kind != InvokeKind::PropertyPut) break;
      // The frame follows the size at every paint, so setting the colour
      // repaints background and frame together.
      surface()->setBackColor(newValue(args).toColor());
      propertyChanged(QStringLiteral("BackColor"));
      return {};
    default: break;
  }
  fail(automation::ErrMemberNotFound);
}

void usrRava::initNew() {
  surface()->setBackColor(ButtonFace);
  surface()->setEnabled(true);
  autoRedraw_ = true;
}

void usrRava::load(automation::IPropertyBag& bag) {
  surface()->setBackColor(
      readSetting(bag, QStringLiteral("BackColor"), Variant::fromColor(LightGrey), toColor));
  surface()->setEnabled(
      readSetting(bag, QStringLiteral("Enabled"), Variant::fromBool(true), toBool));
  autoRedraw_ = readSetting(bag, QStringLiteral("Autoredraw"), Variant::fromBool(true), toBool);
}

void usrRava::save(automation::IPropertyBag& bag) {
  bag.Write(QStringLiteral("BackColor"), Variant::fromColor(surface()->backColor()),
            Variant::fromColor(LightGrey));
  bag.Write(QStringLiteral("Enabled"),
            Variant::fromBool(!surface()->testAttribute(Qt::WA_ForceDisabled)),
            Variant::fromBool(true));
  bag.Write(QStringLiteral("AutoRedraw"), Variant::fromBool(autoRedraw_), Variant::fromBool(true));
}

// ---- usrAktivniRava ----------------------------------------------------------------

usrAktivniRava::usrAktivniRava() {
  auto* surface = new AktivniSurface;
  widget_ = surface;
  lblPopisek_ = new QLabel(QStringLiteral("Window"), surface);
  lblPopisek_->setObjectName(QStringLiteral("lblPopisek"));
  lblPopisek_->setGeometry(210 / 15, 90 / 15, 4545 / 15, 255 / 15);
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

PanelSurface* usrAktivniRava::surface() const { return static_cast<PanelSurface*>(widget_.data()); }

void usrAktivniRava::setPopisek(const QString& text) {
  lblPopisek_->setText(text);
  surface()->setAccessibleName(text);
}

Variant usrAktivniRava::invokeMember(int32_t dispId, InvokeKind kind, automation::Args& args) {
  namespace id = Project1::usrAktivniRava;
  switch (dispId) {
    case id::Refresh:
      if (kind != InvokeKind::Method) break;
      surface()->repaint();
      return {};
    case id::AutoRedraw:
      if (kind == InvokeKind::PropertyGet) return Variant::fromBool(autoRedraw_);
      if (kind != InvokeKind::PropertyPut) break;
      autoRedraw_ = newValue(args).toBool();
      return {};
    case id::Enabled:
      if (kind == InvokeKind::PropertyGet)
        return Variant::fromBool(!surface()->testAttribute(Qt::WA_ForceDisabled));
      if (kind != InvokeKind::PropertyPut) break;
      surface()->setEnabled(newValue(args).toBool());
      propertyChanged(QStringLiteral("Enabled"));
      return {};
    case id::Popisek:
      if (kind == InvokeKind::PropertyGet) return Variant::fromString(lblPopisek_->text());
      if (kind != InvokeKind::PropertyPut) break;
      setPopisek(newValue(args).toString());
      propertyChanged(QStringLiteral("Popisek"));
      surface()->update();
      return {};
    case id::BackColor:
      if (kind == InvokeKind::PropertyGet) return Variant::fromColor(surface()->backColor());
      if (kind != InvokeKind::PropertyPut) break;
      surface()->setBackColor(newValue(args).toColor());
      propertyChanged(QStringLiteral("BackColor"));
      return {};
    default: break;
  }
  fail(automation::ErrMemberNotFound);
}

void usrAktivniRava::initNew() {
  setPopisek(QStringLiteral("Window"));
  surface()->setBackColor(LightGrey);
  surface()->setEnabled(true);
  autoRedraw_ = true;
}

void usrAktivniRava::load(automation::IPropertyBag& bag) {
  setPopisek(readSetting(bag, QStringLiteral("Popisek"),
                         Variant::fromString(QStringLiteral("Window")), toText));
  surface()->setBackColor(
      readSetting(bag, QStringLiteral("BackColor"), Variant::fromColor(LightGrey), toColor));
  surface()->setEnabled(
      readSetting(bag, QStringLiteral("Enabled"), Variant::fromBool(true), toBool));
  autoRedraw_ = readSetting(bag, QStringLiteral("Autoredraw"), Variant::fromBool(true), toBool);
}

void usrAktivniRava::save(automation::IPropertyBag& bag) {
  bag.Write(QStringLiteral("Popisek"), Variant::fromString(lblPopisek_->text()),
            Variant::fromString(QStringLiteral("Window")));
  bag.Write(QStringLiteral("BackColor"), Variant::fromColor(surface()->backColor()),
            Variant::fromColor(LightGrey));
  bag.Write(QStringLiteral("Enabled"),
            Variant::fromBool(!surface()->testAttribute(Qt::WA_ForceDisabled)),
            Variant::fromBool(true));
  bag.Write(QStringLiteral("AutoRedraw"), Variant::fromBool(autoRedraw_), Variant::fromBool(true));
}

}  // namespace rava
