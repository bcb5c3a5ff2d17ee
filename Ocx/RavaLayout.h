#pragma once
// Geometry of the library's controls as pure functions of their size, in
// pixels. The controls apply them; tests check them without any widget.

#include <QLine>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <cmath>

namespace rava::layout {

// Whole pixels, as the platform places elements.
inline int px(double value) { return static_cast<int>(std::lround(value)); }

// ---- usrRava: a raised one-pixel frame ----------------------------------------

struct RavaFrame {
  QLine line1, line2, line3, line4;  // top, right, bottom, left
};

inline RavaFrame ravaFrame(int w, int h) {
  return {QLine(0, 0, w - 2, 0), QLine(w - 2, 0, w - 2, h - 1), QLine(w - 2, h - 1, 0, h - 1),
          QLine(0, h - 1, 0, 0)};
}

// ---- usrAktivniRava: frame and title stripe drawn on the surface -------------------

struct AktivniDrawing {
  int popisekWidth;
  QLine top, right, bottom, left;  // top and left white, right and bottom workspace grey
  QRect stripe;                    // filled navy, both corners included
};

inline AktivniDrawing aktivniDrawing(int w, int h) {
  return {w,
          QLine(0, 0, w - 2, 0),
          QLine(w - 2, 0, w - 2, h),
          QLine(w - 2, h - 1, 0, h - 1),
          QLine(0, h - 1, 0, 0),
          QRect(QPoint(5, 4), QPoint(w - 5, 20))};
}

// ---- usrAnalitickyUcet: the T account ----------------------------------------------

// What the layout keeps of the starting values (at scale 1).
inline constexpr int PopisekLeft = 12;
inline constexpr int PopisekHeight = 17;
inline constexpr int HeadingTop = 24;
inline constexpr int AreaTop = 41;
inline constexpr int ButtonHeight = 20;
inline constexpr int TLineWidth = 3;

// A fixed length of the layout at a scale: a control shown larger keeps its
// proportions, so that it looks like the designed one enlarged.
inline int scaled(int length, double scale) { return px(length * scale); }

struct UcetGeometry {
  QLine line3, line4, line5, line6;  // outer frame: top, right, bottom, left
  int lblMDpLeft, lblDpLeft;         // headings; tops stay at HeadingTop (scaled)
  QRect txtMD, txtD;
  QRect lblProuzek;
  QLine line7, line8, line9, line10;  // frame around the stripe
  QLine line1, line2;                 // bar and stem of the T
  QRect lblPopisek;
  QPoint lblVysledekMD, lblVysledekD;
  QRect cmdMD, cmdD;
  // The row of the closing balance under the totals, across the control
  // (empty without it).
  QRect zustatek;
};

// A total label under the right end of its side area.
inline QPoint totalPosition(const QRect& area, QSize label, double scale = 1.0) {
  return {area.left() + area.width() - label.width() - scaled(7, scale),
          area.top() + area.height() + scaled(1, scale)};
}

// The whole layout for an inner size w × h, given the current sizes of the
// two total labels (they size themselves to their captions). Widths and
// heights that the rules make negative (below 80 × 91 at scale 1) are taken
// as 0. At a scale other than 1 every fixed length of the rules is scaled;
// the one-pixel relations of the frames and of the gap at the stem are not.
// A row of radekZustatku pixels for the closing balance goes between the
// totals and the buttons, taken from the side areas; 0 lays the control out
// as designed.
inline UcetGeometry ucetLayout(int w, int h, QSize vysledekMD, QSize vysledekD, double scale = 1.0,
                               int radekZustatku = 0) {
  const auto s = [scale](int length) { return scaled(length, scale); };
  UcetGeometry g;
  g.line3 = QLine(0, 0, w - 1, 0);
  g.line4 = QLine(w - 1, 0, w - 1, h - 1);
  g.line5 = QLine(w - 1, h - 1, 0, h - 1);
  g.line6 = QLine(0, h - 1, 0, 0);

  g.lblMDpLeft = px(w / 4.0 - s(10));
  g.lblDpLeft = px(w / 4.0 * 3 - s(10));

  const int mdWidth = std::max(0, px(w / 2.0 - s(9)));
  const int areaTop = s(AreaTop);
  const int areaHeight = std::max(0, h - s(50) - areaTop - radekZustatku);
  g.txtMD = QRect(s(9), areaTop, mdWidth, areaHeight);
  const int dWidth = std::max(0, mdWidth - 1);
  g.txtD = QRect(w - s(8) - mdWidth, areaTop, dWidth, areaHeight);

  g.lblProuzek = QRect(s(3), s(3), std::max(0, w - s(4)), s(16));
  const QPoint start(g.lblProuzek.left() - 1, g.lblProuzek.top() - 1);
  const QPoint topRight(start.x() + g.lblProuzek.width(), start.y());
  const QPoint bottomRight(topRight.x(), topRight.y() + g.lblProuzek.height() + 1);
  const QPoint bottomLeft(start.x(), bottomRight.y());
  g.line7 = QLine(start, topRight);
  g.line8 = QLine(topRight, bottomRight);
  g.line9 = QLine(bottomRight, bottomLeft);
  g.line10 = QLine(bottomLeft, start);

  g.line1 = QLine(s(11), s(39), w - s(11), s(39));
  const int stem = px(w / 2.0);
  g.line2 = QLine(stem, s(40), stem, g.txtMD.top() + g.txtMD.height() - s(3));

  g.lblPopisek =
      QRect(s(PopisekLeft), g.lblProuzek.top() + s(1), std::max(0, w - s(7)), s(PopisekHeight));

  g.lblVysledekMD = totalPosition(g.txtMD, vysledekMD, scale);
  g.lblVysledekD = totalPosition(g.txtD, vysledekD, scale);

  const int podSoucty =
      std::max(g.lblVysledekMD.y() + vysledekMD.height(), g.lblVysledekD.y() + vysledekD.height());
  if (radekZustatku > 0)
    g.zustatek =
        QRect(g.txtMD.left(), podSoucty, g.txtD.right() - g.txtMD.left() + 1, radekZustatku);
  g.cmdMD = QRect(g.txtMD.left() + s(15),
                  g.lblVysledekMD.y() + vysledekMD.height() + s(5) + radekZustatku,
                  std::max(0, g.txtMD.width() - s(30)), s(ButtonHeight));
  g.cmdD =
      QRect(g.txtD.left() + s(15), g.lblVysledekD.y() + vysledekD.height() + s(5) + radekZustatku,
            std::max(0, g.txtD.width() - s(30)), s(ButtonHeight));
  return g;
}

// Blanks in front of an entry line so that it ends near the right edge of a
// side area areaWidth pixels wide: the largest whole k not above
// areaWidth / 3.5 - 1.8 * textLength, and 0 when that bound is below 1.
inline int entryIndent(int areaWidth, int textLength) {
  // In tenths, exactly: (10 * areaWidth - 63 * textLength) / 35.
  const long long num = 10LL * areaWidth - 63LL * textLength;
  long long k = num / 35;
  if (num % 35 != 0 && num < 0) --k;  // floor
  return k < 1 ? 0 : static_cast<int>(k);
}

}  // namespace rava::layout
