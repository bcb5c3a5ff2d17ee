#pragma once
// Layout of the balance-sheet exercise: from the window sizes to the
// geometry of every control that moves, in twips. No widgets involved. At a
// zoom factor every fixed length of the layout (design geometry, margins,
// widths, the wide-layout threshold) is scaled; the window sizes, and the
// minimum below which nothing is laid out, are not.

namespace rozvaha {

struct Obdelnik {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Obdelnik&) const = default;
};

// Geometry of the controls the layout pass may change, each relative to its
// container (lblUkol in usrRava4, usrRava4 in usrRava1, the title labels in
// their title panels, the total labels in their total bars).
struct Rozvrzeni {
  Obdelnik usrRava1;
  Obdelnik usrRava4;
  Obdelnik lblUkol;
  Obdelnik usrAktiva;
  Obdelnik lblAktiva;
  Obdelnik usrPasiva;
  Obdelnik lblPasiva;
  Obdelnik lstViewAktiva;
  Obdelnik lstViewPasiva;
  Obdelnik usrAktivaCelkem;
  Obdelnik lblCelkemAktiv;
  Obdelnik usrPasivaCelkem;
  Obdelnik lblCelkemPasiv;
  int sloupecAktiva = 3000;  // first column of each list
  int sloupecPasiva = 3000;
  // What the layout pass never moves, at the zoom of the design.
  Obdelnik Image1;
  Obdelnik lblOtazkaC;
  Obdelnik lblCelkemAktivPopisek;  // "Celkem aktiva:" in its total bar
  Obdelnik lblCelkemPasivPopisek;
  int zustatekAktiva = 1300;  // second column of each list
  int zustatekPasiva = 1200;
  bool operator==(const Rozvrzeni&) const = default;
};

inline constexpr int MinSirka = 7740;
inline constexpr int MinVyska = 3375;
inline constexpr int PrahSiroke = 10425;
inline constexpr int MinVyskaSeznamu = 1200;        // a few rows, for a zoom to be taken
inline constexpr int SloupecZustatekAktiva = 1300;  // never changed
inline constexpr int SloupecZustatekPasiva = 1200;

// The form's design geometry, before the first layout pass, at a zoom factor.
Rozvrzeni navrh(double meritko = 1.0);

// One layout pass. W and H: the main window's client size; sirkaOkna: its
// outer width; vyskaFormulare: the form's inner height; meritko: the zoom
// factor g was designed at. Returns false and leaves g untouched when the
// client area is too small.
bool rozvrhni(Rozvrzeni& g, int W, int H, int sirkaOkna, int vyskaFormulare, double meritko = 1.0);

// The zoom (per cent) the exercise is shown at when procent is asked for:
// the largest step up to it at which the window can be laid out, so that a
// large zoom on a small screen never leaves the lists out of reach; 100
// where not even that fits (the window keeps its design, as ever).
int zvetseniProOkno(int procent, int W, int H, int sirkaOkna, int vyskaFormulare);

}  // namespace rozvaha
