#pragma once
// The panel controls: usrRava, a plain panel with a raised one-pixel frame,
// and usrAktivniRava, a framed panel with a navy title stripe and a caption.
// Both are containers: the host's widgets go inside their widget.

#include "RavaControl.h"

#include <QLabel>

namespace rava {

// The surface of a panel: its background colour and what it draws.
class PanelSurface : public QWidget {
  Q_OBJECT
 public:
  PanelSurface(uint32_t backColor, QSize designSize);
  uint32_t backColor() const { return backColor_; }
  void setBackColor(uint32_t color);

 protected:
  void paintEvent(QPaintEvent* event) override;
  virtual void paintDrawings(class QPainter& painter) = 0;

 private:
  uint32_t backColor_;
};

// What the two panels share: the surface's settings and the members that
// reach them (Refresh, AutoRedraw, Enabled, BackColor).
class PanelControl : public ControlBase {
 protected:
  // Dispatch ids of the shared members in this panel's interface.
  struct MemberIds {
    int32_t refresh;
    int32_t autoRedraw;
    int32_t enabled;
    int32_t backColor;
  };
  explicit PanelControl(MemberIds ids) : ids_(ids) {}
  PanelSurface* surface() const;
  // Handles a shared member; false when dispId is none of them.
  bool invokePanelMember(int32_t dispId, automation::InvokeKind kind, automation::Args& args,
                         automation::Variant* result);
  void initPanel(uint32_t backColor);
  // BackColor, Enabled, Autoredraw, in this order.
  void loadPanel(automation::IPropertyBag& bag);
  void savePanel(automation::IPropertyBag& bag);

 private:
  MemberIds ids_;
  bool autoRedraw_ = true;
};

class usrRava : public PanelControl {
 public:
  usrRava();

 protected:
  automation::Variant invokeMember(int32_t dispId, automation::InvokeKind kind,
                                   automation::Args& args) override;
  void initNew() override;
  void load(automation::IPropertyBag& bag) override;
  void save(automation::IPropertyBag& bag) override;
};

class usrAktivniRava : public PanelControl {
 public:
  usrAktivniRava();

 protected:
  automation::Variant invokeMember(int32_t dispId, automation::InvokeKind kind,
                                   automation::Args& args) override;
  void initNew() override;
  void load(automation::IPropertyBag& bag) override;
  void save(automation::IPropertyBag& bag) override;

 private:
  void setPopisek(const QString& text);
  QLabel* lblPopisek_ = nullptr;
};

}  // namespace rava
