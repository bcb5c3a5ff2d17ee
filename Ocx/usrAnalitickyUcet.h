#pragma once
// usrAnalitickyUcet: one analytical account drawn as a T, with its debit side
// MD and credit side D, their entries and totals, and a button per side that
// raises Click.

#include "RavaControl.h"
#include "RavaLayout.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QStringList>
#include <QVector>
#include <functional>

namespace rava {

// A side button reacts to Space, as every button does, and to Enter.
class SideButton : public QPushButton {
  Q_OBJECT
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // A frame in the highlight colour, at least 2 px, while it has the focus:
  // seen from the back of a classroom.
  void paintEvent(QPaintEvent* event) override;
};

// A side's list of entries. It takes the keyboard (Tab, a click) so that the
// arrow keys move through every entry, also those scrolled out of view, and a
// screen reader reads the line at the caret; the user never types in it.
class SideArea : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit SideArea(QWidget* parent);
  // Brings the last entry into view, the caret on it.
  void showNewest();
  // The line of the opening entry, marked "PS" beside it; -1 for none.
  int pocatekRadek = -1;
  QFont pismoZnacky;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};

// The side areas' scroll bars grow with the control's scale: a bar of the
// designed width is too thin to grab on a zoomed board.
class ScaledScrollBarStyle : public QProxyStyle {
  Q_OBJECT
 public:
  using QProxyStyle::QProxyStyle;
  double scale = 1.0;
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
};

// The control's surface: background, the outer frame and the frame around
// the title stripe. The T lines are thin widgets above the side areas.
class UcetSurface : public QWidget {
  Q_OBJECT
 public:
  UcetSurface();
  std::function<void()> onResize;
  // Paints over the frames what the control adds (the board's marks).
  std::function<void(QPainter&)> onPaint;
  layout::UcetGeometry geometry{};

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
};

class usrAnalitickyUcet : public ControlBase {
 public:
  usrAnalitickyUcet();

 protected:
  automation::Variant invokeMember(int32_t dispId, automation::InvokeKind kind,
                                   automation::Args& args) override;
  void initNew() override;
  void load(automation::IPropertyBag& bag) override;
  void save(automation::IPropertyBag& bag) override;

 private:
  struct Side {
    QStringList zapisy;        // entries since creation or Clear: absolute values as text
    QVector<int32_t> castky;   // every posting since creation, with its sign
    int64_t soucetZapisu = 0;  // sum of the entries; never beyond the 32-bit range
    QString text;              // the area's text exactly: lines ending in CR LF
    SideArea* area = nullptr;
    QLabel* total = nullptr;
    int pocatek = -1;           // the opening entry among zapisy; -1 for none
    int64_t pocatekCastka = 0;  // its amount
  };

  UcetSurface* surface() const { return static_cast<UcetSurface*>(widget_.data()); }
  void post(Side& side, const automation::Variant& castka);
  automation::Variant readPosting(const Side& side) const;
  automation::Variant element(const Side& side, const automation::Args& args) const;
  automation::Variant total(const Side& side) const;
  // The total's caption: the sum of the side's entries, or with the marks
  // its turnover, the opening entry left out.
  QString totalCaption(const Side& side) const;
  // The marks of the board (Znacky) on or off; the opening entry of a side.
  void setZnacky(bool on);
  void markPocatek(Side& side, bool on);
  void paintMarks(QPainter& p) const;
  void setAreaText(Side& side, const QString& text);
  void appendLine(Side& side, const QString& line);
  void setTotalCaption(Side& side, const QString& caption);
  void setPopisek(const QString& text);
  // The caption as its stripe can show it: cut with "…" when too long, the
  // whole of it then in the tooltip; the accessible name is always whole.
  void showPopisek();
  // The account as a screen reader says it (the surface's description).
  void describe();
  void setScale(double scale);
  void clear();
  void fireClick(bool stranaMD);
  // Runs the layout when the size differs from the one last laid out (a
  // hidden widget gets no resize event), or always when forced.
  void ensureLayout(bool force = false);

  Side md_, d_;
  QString jmenoUctu_;
  bool aktiva_ = false;
  bool autoRedraw_ = true;
  bool znacky_ = false;
  double scale_ = 1.0;
  QString popisek_;
  QSize laidOutSize_;

  QLabel* lblProuzek_ = nullptr;
  QLabel* lblPopisek_ = nullptr;
  QLabel* lblMDp_ = nullptr;
  QLabel* lblDp_ = nullptr;
  SideButton* cmdMD_ = nullptr;
  SideButton* cmdD_ = nullptr;
  ScaledScrollBarStyle* scrollStyle_ = nullptr;
  QWidget* line1_ = nullptr;
  QWidget* line2_ = nullptr;
};

}  // namespace rava
