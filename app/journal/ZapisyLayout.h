#pragma once
// Layout of the journal-entry exercise: from the form's size to the place of
// every control, in twips, without widgets. The question panel on top, the
// entry line under it (MD and D, the amount, "Zaúčtovat"), the journal
// below taking the rest of the height. At a zoom factor every fixed length
// is scaled; the form's size is what it is.

namespace zapisy {

struct Obdelnik {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int right() const { return left + width; }
  int bottom() const { return top + height; }
  bool operator==(const Obdelnik&) const = default;
};

// Each control relative to its container: Image1, lblOtazkaC and usrRava4
// in usrRava1, lblUkol in usrRava4, the entry line's controls in usrZapis,
// lblDenik in usrDenik; the panels and lstDenik on the form.
struct Rozvrzeni {
  Obdelnik usrRava1, Image1, lblOtazkaC, usrRava4, lblUkol;
  Obdelnik usrZapis, lblMD, cboMD, lblD, cboD, lblCastka, txtCastka, cmdZauctovat;
  Obdelnik usrDenik, lblDenik, lstDenik;
  // The journal's columns: "Č.", "Text", "Částka", "MD", "D"; the text
  // takes what the others leave.
  int sloupce[5] = {0, 0, 0, 0, 0};
  // Everything lies within the form and the journal has room for a few rows.
  bool vejdeSe = false;
};

inline constexpr int SirkaPosuvniku = 255;

// The layout of a form W × H twips at zoom factor meritko. sirkaNazvu: the
// width the longest account name takes in the journal (twips, at the zoom);
// 0 for a width that holds a usual one.
Rozvrzeni rozloz(int W, int H, double meritko = 1.0, int sirkaNazvu = 0);

// The zoom (per cent) the exercise is shown at when procent is asked for:
// the largest step up to it at which the layout fits the form; 100 where
// none does (the form then keeps its design size and is cut off).
int zvetseniProOkno(int procent, int W, int H);

}  // namespace zapisy
