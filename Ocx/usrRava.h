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

class usrRava : public ControlBase {
 public:
  usrRava();

 protected:
  automation::Variant invokeMember(int32_t dispId, automation::InvokeKind kind,
                                   automation::Args& args) override;
  void initNew() override;
  void load(automation::IPropertyBag& bag) override;
  void save(automation::IPropertyBag& bag) override;

 private:
  PanelSurface* surface() const;
  bool autoRedraw_ = true;
};

class usrAktivniRava : public ControlBase {
 public:
  usrAktivniRava();

 protected:
  automation::Variant invokeMember(int32_t dispId, automation::InvokeKind kind,
                                   automation::Args& args) override;
  void initNew() override;
  void load(automation::IPropertyBag& bag) override;
  void save(automation::IPropertyBag& bag) override;

 private:
  PanelSurface* surface() const;
  void setPopisek(const QString& text);
  bool autoRedraw_ = true;
  QLabel* lblPopisek_ = nullptr;
};

}  // namespace rava
