#pragma once
// Geometry of the results overview for any size of the dialog, in pixels,
// so that it can be checked without a window. At its designed size (9465 ×
// 6615 twips) every element stands where the form places it; a larger
// dialog gives the tab strip and the pages its width and height: the lists
// grow, the title panels and total bars keep their height, the buttons stay
// centred at the bottom. At a zoom factor every fixed length is scaled.

#include <QRect>
#include <QSize>

namespace prehled {

// The designed size, in twips.
inline constexpr int SirkaNavrhu = 9465;
inline constexpr int VyskaNavrhu = 6615;

// One column of a balance-sheet or statement page, relative to the page;
// the labels relative to their panels.
struct SloupecStranky {
  QRect titul, titulek;         // title panel, its label
  QRect seznam;                 // the list
  QRect pruh, popisek, celkem;  // total bar, its caption, its total
};

struct RozlozeniPrehledu {
  QRect hlavicka;  // the header panel
  QRect zalozky;   // the tab strip
  QRect ramec;     // the frame of the tab strip's client area
  QRect stranka;   // every page
  QRect tisk, storno;
  // Balance-sheet pages (the right column a little narrower) and the
  // statement's page, and the line under their lists.
  SloupecStranky levy, pravy, pravyVykazu;
  QRect radekPodSeznamy;
  // The mistakes page: its two titles and lists.
  QRect titulChyb, seznamChyb, titulPravidel, seznamPravidel;
  // A page of one list under its title (the journal), and the trial
  // balance's list with the line under it.
  QRect titulStranky, seznamStranky, seznamPredvahy, radekPredvahy;
};

// A fixed length of the design (twips) in pixels at zoom factor m.
int delka(int twips, double m);

// The layout for a dialog of size velikost (pixels) at zoom factor m, the
// tab strip vyskaZalozek pixels high.
RozlozeniPrehledu rozlozPrehled(QSize velikost, double m, int vyskaZalozek);

// The smallest size the dialog takes: its design, and wide enough for every
// tab's title whole (sirkaZalozek, the tab strip's own width).
QSize nejmensiPrehled(double m, int sirkaZalozek);

// The size it opens at on a screen area plocha: a remembered size, or nine
// tenths of the area; never below nejmensi, never beyond the area (unless
// the smallest is larger).
QSize velikostPrehledu(QSize plocha, QSize nejmensi, QSize zapamatovana = {});

}  // namespace prehled
