#include "usrAnalitickyUcet.h"

#include "Barvy.h"
#include "Project1_tlb.h"
#include "RavaCastka.h"
#include "Twips.h"
#include "host.h"
#include "ui.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <cmath>
#include <limits>

namespace rava {

using automation::InvokeKind;
using automation::toQColor;
using automation::Variant;

namespace {

using namespace barvy;

constexpr int MaxEntries = 32767;
const QString Crlf = QStringLiteral("\r\n");
const QString DesignCaption = QStringLiteral("Investiční majetek (041)");
const QString StoredCaptionDefault = QStringLiteral("Window");

int tw(int twips) { return jednotky::px(twips); }

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& twips) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(tw(twips.x()), tw(twips.y()), tw(twips.width()), tw(twips.height()));
  label->setTextFormat(Qt::PlainText);
  return label;
}

void setBackground(QWidget* w, uint32_t color) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, toQColor(color));
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

// A label that sizes itself to its caption.
void autoSize(QLabel* label) {
  const QFontMetrics fm(label->font());
  label->resize(fm.horizontalAdvance(label->text()), fm.height());
}

// Lines in the area as the user sees them: without the final line end.
QString displayText(const QString& text) {
  QString shown = text;
  shown.replace(Crlf, QStringLiteral("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  if (shown.endsWith(QLatin1Char('\n'))) shown.chop(1);
  return shown;
}

void drawLine(QPainter& p, const QLine& line, uint32_t color) {
  p.setPen(QPen(toQColor(color), 1));
  p.drawLine(line);
}

// A line of a given width as a thin widget: its rectangle around the line.
QRect thickLine(const QLine& line, int width) {
  const int half = width / 2;
  const QRect r = QRect(line.p1(), line.p2()).normalized();
  return r.adjusted(-half, -half, half, half);
}

// The focus frame of the board's controls: the highlight colour, at least
// 2 px, seen from the back of a classroom.
void drawFocusFrame(QWidget* target, const QRect& rect, int width) {
  const int sirka = std::max(2, width);
  QPainter p(target);
  QPen pero(target->palette().color(QPalette::Active, QPalette::Highlight), sirka);
  pero.setJoinStyle(Qt::MiterJoin);
  p.setPen(pero);
  p.setBrush(Qt::NoBrush);
  const double pul = sirka / 2.0;
  p.drawRect(QRectF(rect).adjusted(pul, pul, -pul, -pul));
}

}  // namespace

// ---- SideButton, UcetSurface --------------------------------------------------------

void SideButton::keyPressEvent(QKeyEvent* event) {
  // A push button outside a dialog ignores Enter; a student expects it to press.
  if (!event->isAutoRepeat() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    event->accept();
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

void SideButton::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  if (hasFocus()) drawFocusFrame(this, rect(), height() / 10);  // grows with the zoom
}

SideArea::SideArea(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setFocusPolicy(Qt::StrongFocus);
  setTabChangesFocus(true);
  // The caret walks the entries; nothing can be typed or dragged.
  setTextInteractionFlags(Qt::TextSelectableByKeyboard);
  setContextMenuPolicy(Qt::NoContextMenu);
}

void SideArea::showNewest() {
  moveCursor(QTextCursor::End);
  moveCursor(QTextCursor::StartOfLine);
  verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void SideArea::paintEvent(QPaintEvent* event) {
  QPlainTextEdit::paintEvent(event);
  if (pocatekRadek >= 0) {
    // "PS" at the left of the opening entry's line, where its leading blanks
    // are; left out when the amount reaches that far.
    const QTextBlock radek = document()->findBlockByNumber(pocatekRadek);
    if (radek.isValid() && radek.layout() && radek.layout()->lineCount() > 0) {
      const QRectF r = blockBoundingGeometry(radek).translated(contentOffset());
      const QTextLine prvni = radek.layout()->lineAt(0);
      const QFontMetrics znacka(pismoZnacky);
      const int levy = int(document()->documentMargin());
      const QString cislo = radek.text().trimmed();
      const QRectF misto(r.left() + levy, r.top() + prvni.y(),
                         znacka.horizontalAdvance(QStringLiteral("PS")), prvni.height());
      const int obsazeno = fontMetrics().horizontalAdvance(cislo);
      if (misto.intersects(viewport()->rect()) &&
          misto.right() + znacka.averageCharWidth() < viewport()->width() - levy - obsazeno) {
        QPainter p(viewport());
        p.setFont(pismoZnacky);
        p.setPen(QColor(0x60, 0x60, 0x60));
        p.drawText(misto, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("PS"));
      }
    }
  }
  if (hasFocus()) drawFocusFrame(viewport(), viewport()->rect(), fontMetrics().height() / 7);
}

void SideArea::focusInEvent(QFocusEvent* event) {
  QPlainTextEdit::focusInEvent(event);
  viewport()->update();
}

void SideArea::focusOutEvent(QFocusEvent* event) {
  QPlainTextEdit::focusOutEvent(event);
  viewport()->update();
}

int ScaledScrollBarStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                      const QWidget* widget) const {
  const int base = QProxyStyle::pixelMetric(metric, option, widget);
  if (metric != PM_ScrollBarExtent && metric != PM_ScrollBarSliderMin) return base;
  return layout::scaled(base, scale);
}

UcetSurface::UcetSurface() {
  setFont(sansSerif(8.25));
  resize(tw(4860), tw(3495));
}

void UcetSurface::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), toQColor(ButtonFace));
  drawLine(p, geometry.line3, WindowBackground);
  drawLine(p, geometry.line4, AppWorkspace);
  drawLine(p, geometry.line5, AppWorkspace);
  drawLine(p, geometry.line6, WindowBackground);
  for (const QLine& l : {geometry.line7, geometry.line8, geometry.line9, geometry.line10})
    drawLine(p, l, WindowBackground);
  if (onPaint) onPaint(p);
}

void UcetSurface::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (onResize) onResize();
}

// ---- usrAnalitickyUcet ---------------------------------------------------------------

usrAnalitickyUcet::usrAnalitickyUcet() {
  auto* s = new UcetSurface;
  widget_ = s;

  lblProuzek_ = makeLabel(s, "lblProuzek", QString(), QRect(90, 60, 4245, 255));
  setBackground(lblProuzek_, Navy);

  popisek_ = DesignCaption;
  lblPopisek_ = makeLabel(s, "lblPopisek", DesignCaption, QRect(180, 75, 2790, 255));
  lblPopisek_->setFont(sansSerif(8.25, true));
  QPalette pal = lblPopisek_->palette();
  pal.setColor(QPalette::WindowText, toQColor(HighlightText3D));
  lblPopisek_->setPalette(pal);

  lblMDp_ = makeLabel(s, "lblMDp", QStringLiteral("MD"), QRect(840, 360, 300, 195));
  lblDp_ = makeLabel(s, "lblDp", QStringLiteral("D"), QRect(3240, 360, 150, 195));
  for (QLabel* l : {lblMDp_, lblDp_}) {
    l->setFont(sansSerif(8.25, true));
    autoSize(l);
  }

  // Made before the side areas, so that the keyboard comes to them first:
  // they are where the answers are given.
  cmdMD_ = new SideButton(QStringLiteral("+ MD"), s);
  cmdMD_->setObjectName(QStringLiteral("cmdMD"));
  cmdMD_->setGeometry(tw(450), tw(2550), tw(1455), tw(300));
  cmdD_ = new SideButton(QStringLiteral("+ D"), s);
  cmdD_->setObjectName(QStringLiteral("cmdD"));
  cmdD_->setGeometry(tw(2310), tw(2565), tw(1695), tw(300));
  for (SideButton* b : {cmdMD_, cmdD_}) {
    b->setFocusPolicy(Qt::StrongFocus);
    b->setAutoDefault(false);
    b->setAccessibleDescription(DesignCaption);
  }
  QWidget::setTabOrder(cmdMD_, cmdD_);

  auto makeArea = [s](const char* name, const QString& accessibleName, const QRect& twips) {
    auto* area = new SideArea(s);
    area->setObjectName(QLatin1String(name));
    area->setAccessibleName(accessibleName);
    area->setGeometry(tw(twips.x()), tw(twips.y()), tw(twips.width()), tw(twips.height()));
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setUndoRedoEnabled(false);
    // The blanks in front of an entry right-align it for the font they were
    // counted for; this font is wider, so the lines are also aligned right,
    // unbroken, and a line too long loses its leading blanks from view first.
    area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    area->setWordWrapMode(QTextOption::NoWrap);
    QTextOption option = area->document()->defaultTextOption();
    option.setAlignment(Qt::AlignRight);
    area->document()->setDefaultTextOption(option);
    area->document()->setDocumentMargin(2);
    return area;
  };
  md_.area = makeArea("txtMD", QStringLiteral("MD"), QRect(210, 615, 1905, 1560));
  d_.area = makeArea("txtD", QStringLiteral("D"), QRect(2280, 615, 1755, 1560));

  md_.total = makeLabel(s, "lblVysledekMD", QStringLiteral("0"), QRect(1785, 2250, 120, 195));
  d_.total = makeLabel(s, "lblVysledekD", QStringLiteral("0"), QRect(3675, 2250, 120, 195));
  for (QLabel* l : {md_.total, d_.total}) {
    l->setFont(sansSerif(8.25, true));
    setBackground(l, ButtonFace);
    autoSize(l);
  }

  // Made after every widget that uses it, so that it is destroyed after them.
  scrollStyle_ = new ScaledScrollBarStyle;
  scrollStyle_->setParent(s);
  for (SideArea* area : {md_.area, d_.area}) area->verticalScrollBar()->setStyle(scrollStyle_);

  // The bar and the stem of the T, drawn over the side areas' edges.
  line1_ = new QWidget(s);
  line1_->setObjectName(QStringLiteral("Line1"));
  line2_ = new QWidget(s);
  line2_->setObjectName(QStringLiteral("Line2"));
  for (QWidget* l : {line1_, line2_}) {
    setBackground(l, WindowText);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
  }

  s->setAccessibleName(DesignCaption);

  QObject::connect(cmdMD_, &QPushButton::clicked, s, [this] { fireClick(true); });
  QObject::connect(cmdD_, &QPushButton::clicked, s, [this] { fireClick(false); });
  s->onResize = [this] { ensureLayout(); };
  s->onPaint = [this](QPainter& p) { paintMarks(p); };
}

void usrAnalitickyUcet::fireClick(bool stranaMD) {
  // Fresh arguments for every event; what the host writes into them is ignored.
  automation::Args args{Variant::fromString(jmenoUctu_), Variant::fromBool(stranaMD)};
  if (automation::IEventSink* s = sink()) s->FireEvent(Project1::usrAnalitickyUcet::Click, args);
  // The host may have released this control: nothing may follow.
}

void usrAnalitickyUcet::ensureLayout(bool force) {
  UcetSurface* s = surface();
  if (!s || (!force && s->size() == laidOutSize_)) return;
  laidOutSize_ = s->size();
  // With the marks, a row for the closing balance as high as a total.
  const layout::UcetGeometry g =
      layout::ucetLayout(s->width(), s->height(), md_.total->size(), d_.total->size(), scale_,
                         znacky_ ? md_.total->height() : 0);
  s->geometry = g;
  const int headingTop = layout::scaled(layout::HeadingTop, scale_);
  lblMDp_->move(g.lblMDpLeft, headingTop);
  lblDp_->move(g.lblDpLeft, headingTop);
  for (auto [side, rect] : {std::pair{&md_, g.txtMD}, std::pair{&d_, g.txtD}}) {
    side->area->setGeometry(rect);
    side->area->showNewest();
  }
  lblProuzek_->setGeometry(g.lblProuzek);
  lblPopisek_->setGeometry(g.lblPopisek);
  showPopisek();
  const int lineWidth = layout::scaled(layout::TLineWidth, scale_);
  line1_->setGeometry(thickLine(g.line1, lineWidth));
  line2_->setGeometry(thickLine(g.line2, lineWidth));
  md_.total->move(g.lblVysledekMD);
  d_.total->move(g.lblVysledekD);
  cmdMD_->setGeometry(g.cmdMD);
  cmdD_->setGeometry(g.cmdD);
  line1_->raise();
  line2_->raise();
  s->update();
}

void usrAnalitickyUcet::setAreaText(Side& side, const QString& text) {
  side.text = text;
  side.area->setPlainText(displayText(text));
}

void usrAnalitickyUcet::appendLine(Side& side, const QString& line) {
  // Appends at the end without touching earlier lines, so a posting costs
  // the same however many entries the side already holds.
  SideArea* area = side.area;
  QTextCursor cursor(area->document());
  cursor.movePosition(QTextCursor::End);
  const bool empty = side.text.isEmpty();
  QString shown = line;
  shown.remove(QLatin1Char('\r'));
  shown.remove(QLatin1Char('\n'));
  cursor.insertText(empty ? shown : QLatin1Char('\n') + shown);
  side.text += line;
  // The newest entry is the one the student has just made.
  area->showNewest();
}

void usrAnalitickyUcet::setTotalCaption(Side& side, const QString& caption) {
  side.total->setText(caption);
  autoSize(side.total);
}

void usrAnalitickyUcet::setPopisek(const QString& text) {
  popisek_ = text;
  surface()->setAccessibleName(text);
  lblPopisek_->setAccessibleName(text);
  showPopisek();
  describe();
}

void usrAnalitickyUcet::showPopisek() {
  // Cut in the middle: the account's number at the end stays in sight. The
  // label reaches past the stripe and the control; what shows ends a little
  // before the stripe does.
  const int visible =
      std::min(lblPopisek_->width(),
               lblProuzek_->geometry().right() - layout::scaled(3, scale_) - lblPopisek_->x() + 1);
  const QString shown =
      ui::zkratNazev(popisek_, QFontMetrics(lblPopisek_->font()), std::max(0, visible));
  lblPopisek_->setText(shown);
  lblPopisek_->setToolTip(shown == popisek_ ? QString() : popisek_);
}

void usrAnalitickyUcet::describe() {
  // A stored caption need not be a number; it then counts as nothing.
  const auto value = [this](const Side& side) -> int64_t {
    try {
      return total(side).toInt32();
    } catch (const automation::AutomationError&) {
      return 0;
    }
  };
  const QString text = popisUctu(popisek_, value(md_), value(d_), aktiva_);
  surface()->setAccessibleDescription(text);
  // The side buttons are where the keyboard stands: they say the same.
  cmdMD_->setAccessibleDescription(text);
  cmdD_->setAccessibleDescription(text);
  // The closing balance the marks show follows the same figures.
  surface()->update();
}

void usrAnalitickyUcet::setScale(double scale) {
  scale_ = scale;
  for (SideArea* area : {md_.area, d_.area}) area->pismoZnacky = sansSerif(7 * scale);
  surface()->setFont(sansSerif(8.25 * scale));
  for (QLabel* l : {lblPopisek_, lblMDp_, lblDp_, md_.total, d_.total})
    l->setFont(sansSerif(8.25 * scale, true));
  for (QLabel* l : {lblMDp_, lblDp_, md_.total, d_.total}) autoSize(l);
  scrollStyle_->scale = scale;
  for (SideArea* area : {md_.area, d_.area}) {
    // The area lays its scroll bar out again at the new width.
    area->verticalScrollBar()->updateGeometry();
    QEvent styleChange(QEvent::StyleChange);
    QCoreApplication::sendEvent(area, &styleChange);
  }
  ensureLayout(true);
}

void usrAnalitickyUcet::post(Side& side, const Variant& castka) {
  // Everything that can refuse the posting is checked before anything
  // changes: a refused posting leaves the side exactly as it was.
  if (side.zapisy.size() >= MaxEntries || side.castky.size() >= MaxEntries)
    fail(automation::ErrOverflow);
  // An empty value or a Boolean is no amount, just as their texts are not.
  if (castka.type() == automation::VarType::Empty || castka.type() == automation::VarType::Bool)
    fail(automation::ErrTypeMismatch);
  const double value = castka.toDouble();                             // type mismatch
  const int32_t signedAmount = Variant::fromDouble(value).toInt32();  // overflow
  // Rounding is symmetric, so the entry (the absolute value) is the absolute
  // value of the signed amount; for the smallest amount it is out of range.
  const int64_t entryValue = signedAmount < 0 ? -int64_t(signedAmount) : int64_t(signedAmount);
  // The entries are absolute values, so the total only grows: it leaves the
  // 32-bit range exactly when the recomputation from nothing would overflow.
  const int64_t newTotal = side.soucetZapisu + entryValue;
  if (newTotal > std::numeric_limits<int32_t>::max()) fail(automation::ErrOverflow);

  ensureLayout();
  const QString entry = QString::number(entryValue);
  side.zapisy.append(entry);
  side.castky.append(signedAmount);
  side.soucetZapisu = newTotal;
  if (side.zapisy.size() == 1) setAreaText(side, QString());  // drops a stored starting text

  // The side says the direction: the entry shows its amount without a sign.
  const QString t = FormatujCastku(entry, false);
  // Counted for the designed size, so that the stored text does not depend
  // on the scale the account is shown at.
  const int k = layout::entryIndent(layout::px(side.area->width() / scale_), int(t.size()));
  appendLine(side, QString(k, QLatin1Char(' ')) + t + Crlf);

  setTotalCaption(side, totalCaption(side));
  side.total->move(layout::totalPosition(side.area->geometry(), side.total->size(), scale_));
  describe();
  surface()->update();
}

QString usrAnalitickyUcet::totalCaption(const Side& side) const {
  const int64_t soucet = znacky_ ? side.soucetZapisu - side.pocatekCastka : side.soucetZapisu;
  return FormatujCastku(QString::number(soucet), false);
}

void usrAnalitickyUcet::setZnacky(bool on) {
  if (on == znacky_) return;
  znacky_ = on;
  for (Side* side : {&md_, &d_})
    if (!side->zapisy.isEmpty()) setTotalCaption(*side, totalCaption(*side));
  describe();
  ensureLayout(true);
}

void usrAnalitickyUcet::markPocatek(Side& side, bool on) {
  side.pocatek = on && !side.zapisy.isEmpty() ? int(side.zapisy.size() - 1) : -1;
  side.pocatekCastka = side.pocatek >= 0 ? side.zapisy[side.pocatek].toLongLong() : 0;
  side.area->pocatekRadek = side.pocatek;
  side.area->viewport()->update();
  if (!side.zapisy.isEmpty()) {
    setTotalCaption(side, totalCaption(side));
    side.total->move(layout::totalPosition(side.area->geometry(), side.total->size(), scale_));
  }
  describe();
  surface()->update();
}

void usrAnalitickyUcet::paintMarks(QPainter& p) const {
  if (!znacky_) return;
  const layout::UcetGeometry& g = surface()->geometry;
  const QFont male = sansSerif(7 * scale_);
  const QFontMetrics mm(male);
  const int odsazeni = layout::scaled(2, scale_);
  const QColor seda(0x60, 0x60, 0x60);
  // "Obrat" before each side's total, where there is room for it.
  for (const Side* side : {&md_, &d_}) {
    const QRect area = side->area->geometry();
    const QRect soucet = side->total->geometry();
    const QRect misto(area.left() + odsazeni, soucet.top(),
                      soucet.left() - area.left() - 2 * odsazeni, soucet.height());
    if (mm.horizontalAdvance(QStringLiteral("Obrat")) > misto.width()) continue;
    p.setFont(male);
    p.setPen(seda);
    p.drawText(misto, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Obrat"));
  }
  // "KZ" and the closing balance under the side it stands on.
  if (g.zustatek.isEmpty()) return;
  const KonecnyZustatek kz = konecnyZustatek(md_.soucetZapisu, d_.soucetZapisu, aktiva_);
  const QRect area = (kz.naMD ? md_ : d_).area->geometry();
  const QRect radek(area.left(), g.zustatek.top(), area.width(), g.zustatek.height());
  const QFont tucne = md_.total->font();
  const QString castka = FormatujCastku(QString::number(kz.castka), false);
  const QRect hodnota = radek.adjusted(0, 0, -layout::scaled(7, scale_), 0);
  p.setFont(tucne);
  p.setPen(surface()->palette().color(QPalette::WindowText));
  p.drawText(hodnota, Qt::AlignRight | Qt::AlignVCenter, castka);
  const int zbyva = hodnota.width() - QFontMetrics(tucne).horizontalAdvance(castka) - 2 * odsazeni;
  if (mm.horizontalAdvance(QStringLiteral("KZ")) <= zbyva) {
    p.setFont(male);
    p.setPen(seda);
    p.drawText(radek.adjusted(odsazeni, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("KZ"));
  }
}

Variant usrAnalitickyUcet::readPosting(const Side& side) const {
  return Variant::fromString(QString::number(TextNaCastku(side.text)));
}

Variant usrAnalitickyUcet::total(const Side& side) const {
  // With the marks the caption shows the turnover; the total is the sum.
  if (znacky_) return Variant::fromI4(static_cast<int32_t>(side.soucetZapisu));
  const QString caption = side.total->text();
  if (caption.isEmpty()) return Variant::fromI4(0);
  return Variant::fromI4(TextNaCastku(caption));
}

Variant usrAnalitickyUcet::element(const Side& side, const automation::Args& args) const {
  const int16_t index = argument(args, 0).toInt16();
  if (side.castky.isEmpty() || index < 0 || index > side.castky.size())
    fail(automation::ErrSubscriptOutOfRange);
  return Variant::fromI4(index == 0 ? 0 : side.castky[index - 1]);
}

void usrAnalitickyUcet::clear() {
  for (Side* side : {&md_, &d_}) {
    setAreaText(*side, QString());
    setTotalCaption(*side, QString());
    side->zapisy.clear();
    side->soucetZapisu = 0;
    side->pocatek = -1;
    side->pocatekCastka = 0;
    side->area->pocatekRadek = -1;
  }
  describe();
  surface()->update();
}

Variant usrAnalitickyUcet::invokeMember(int32_t dispId, InvokeKind kind, automation::Args& args) {
  namespace id = Project1::usrAnalitickyUcet;
  const bool get = kind == InvokeKind::PropertyGet;
  const bool let = kind == InvokeKind::PropertyPut;
  switch (dispId) {
    case id::Aktiva:
      if (get) return Variant::fromBool(aktiva_);
      if (!let) break;
      aktiva_ = newValue(args).toBool();
      describe();
      return {};
    case id::UcetCountMD:
      if (!get) break;
      return Variant::fromI2(static_cast<int16_t>(md_.castky.size()));
    case id::UcetCountD:
      if (!get) break;
      return Variant::fromI2(static_cast<int16_t>(d_.castky.size()));
    case id::UcetMD:
      if (!get) break;
      return element(md_, args);
    case id::UcetD:
      if (!get) break;
      return element(d_, args);
    case id::VyslednaCastkaMD:
      if (!get) break;
      return total(md_);
    case id::VyslednaCastkaD:
      if (!get) break;
      return total(d_);
    case id::Clear:
      if (kind != InvokeKind::Method) break;
      clear();
      return {};
    case id::Refresh:
      if (kind != InvokeKind::Method) break;
      surface()->repaint();
      return {};
    case id::AutoRedraw:
      if (get) return Variant::fromBool(autoRedraw_);
      if (!let) break;
      autoRedraw_ = newValue(args).toBool();
      return {};
    case id::Popisek:
      if (get) return Variant::fromString(popisek_);
      if (!let) break;
      setPopisek(newValue(args).toString());
      propertyChanged(QStringLiteral("Popisek"));
      ensureLayout(true);
      return {};
    case id::JmenoUctu:
      if (get) return Variant::fromString(jmenoUctu_);
      if (!let) break;
      jmenoUctu_ = newValue(args).toString();
      return {};
    case id::AddItemMD:
      if (get) return readPosting(md_);
      if (!let) break;
      post(md_, newValue(args));
      return {};
    case id::AddItemD:
      if (get) return readPosting(d_);
      if (!let) break;
      post(d_, newValue(args));
      return {};
    case id::Meritko: {
      if (get) return Variant::fromDouble(scale_);
      if (!let) break;
      const Variant& v = newValue(args);
      // An empty value or a Boolean is no number, just as their texts are not.
      if (v.type() == automation::VarType::Empty || v.type() == automation::VarType::Bool)
        fail(automation::ErrTypeMismatch);
      const double scale = v.toDouble();  // type mismatch
      if (!(scale >= id::MeritkoMin && scale <= id::MeritkoMax)) fail(automation::ErrOverflow);
      setScale(scale);
      return {};
    }
    case id::Znacky:
      if (get) return Variant::fromBool(znacky_);
      if (!let) break;
      setZnacky(newValue(args).toBool());
      return {};
    case id::PocatecniStavMD:
    case id::PocatecniStavD: {
      Side& side = dispId == id::PocatecniStavMD ? md_ : d_;
      if (get) return Variant::fromBool(side.pocatek >= 0);
      if (!let) break;
      markPocatek(side, newValue(args).toBool());
      return {};
    }
    default: break;
  }
  fail(automation::ErrMemberNotFound);
}

void usrAnalitickyUcet::initNew() {
  setPopisek(DesignCaption);
  setAreaText(md_, QString());
  setAreaText(d_, QString());
  setTotalCaption(md_, QStringLiteral("0"));
  setTotalCaption(d_, QStringLiteral("0"));
  autoRedraw_ = true;
  describe();
  ensureLayout(true);
}

void usrAnalitickyUcet::load(automation::IPropertyBag& bag) {
  auto text = [](const Variant& v) { return v.toString(); };
  setPopisek(
      readSetting(bag, QStringLiteral("Popisek"), Variant::fromString(StoredCaptionDefault), text));
  setAreaText(md_, readSetting(bag, QStringLiteral("AddItemMD"), Variant::fromI4(0), text));
  autoRedraw_ = readSetting(bag, QStringLiteral("Autoredraw"), Variant::fromBool(true),
                            [](const Variant& v) { return v.toBool(); });
  setTotalCaption(md_,
                  readSetting(bag, QStringLiteral("VyslednaCastkaMD"), Variant::fromI4(0), text));
  setTotalCaption(d_,
                  readSetting(bag, QStringLiteral("VyslednaCastkaD"), Variant::fromI4(0), text));
  describe();
  ensureLayout(true);
}

void usrAnalitickyUcet::save(automation::IPropertyBag& bag) {
  bag.Write(QStringLiteral("Popisek"), Variant::fromString(popisek_),
            Variant::fromString(StoredCaptionDefault));
  bag.Write(QStringLiteral("AddItemMD"), Variant::fromString(md_.text), Variant::fromI4(0));
  bag.Write(QStringLiteral("AutoRedraw"), Variant::fromBool(autoRedraw_), Variant::fromBool(true));
  bag.Write(QStringLiteral("VyslednaCastkaMD"), Variant::fromString(md_.total->text()),
            Variant::fromI4(0));
  bag.Write(QStringLiteral("VyslednaCastkaD"), Variant::fromString(d_.total->text()),
            Variant::fromI4(0));
}

}  // namespace rava
