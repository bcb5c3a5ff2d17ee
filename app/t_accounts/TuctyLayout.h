#pragma once
// Geometry of the T-account board, computed from window sizes alone so that
// it can be checked without a window. All lengths are in twips. At a zoom
// factor every fixed length of the layout (the stored sizes, margins and
// steps) is scaled; the window sizes are what they are, and the number of
// columns and the margins follow.

#include "FormatUlohy.h"

#include <QVector>

namespace tucty {

// The board has room for this many T accounts (Ucet(1)..Ucet(26)).
constexpr int PocetUctu = modDeklarace::PocetUctuNaTabuli;

// Stored sizes of the board's elements.
constexpr int SirkaUctu = 2820;
constexpr int VyskaUctu = 2250;
constexpr int HorniPlochy = 1470;  // picPlocha.Top
constexpr int SirkaPosuvniku = 255;
constexpr int KrokPosunu = 30;  // twips the board moves per scroll-bar unit

// Half to the even neighbour, as the platform rounds when a fractional
// position is assigned.
int zaokrouhli(double value);

struct VstupRozlozeni {
  int sirkaHlavnihoOkna = 0;  // S: client width of the main window
  int sirka = 0;              // w: client width of the board window
  int vyska = 0;              // h: client height of the board window
  int pocetPolozek = 0;       // N: items of the task
  int sirkaUctu = SirkaUctu;  // width of Ucet(1) at factor 1
  int vyskaUctu = VyskaUctu;  // height of Ucet(1) at factor 1
  double meritko = 1.0;       // zoom factor
};

struct UmisteniUctu {
  bool umisten = false;  // the placing gave it a position
  bool viditelny = false;
  int left = 0;
  int top = 0;
};

struct Rozlozeni {
  // Question panel: usrRava1 on the form, usrRava4 in it, lblUkol in that.
  int rava1Left = 0;
  int rava1Top = 165;
  int rava1Width = 0;
  int rava1Height = 1200;
  int rava4Left = 1200;
  int rava4Top = 315;
  int rava4Width = 0;
  int rava4Height = 780;
  int lblUkolLeft = 210;
  int lblUkolTop = 150;
  int lblUkolWidth = 0;
  int lblUkolHeight = 555;
  // Viewport and board.
  int plochaLeft = 0;
  int plochaTop = HorniPlochy;
  int plochaWidth = 0;
  int plochaHeight = 0;
  int pozadiLeft = 200;
  int pozadiTop = 0;
  int pozadiWidth = 0;
  int pozadiHeight = 0;
  // Grid of T accounts of this size.
  int sirkaUctu = SirkaUctu;
  int vyskaUctu = VyskaUctu;
  int sloupce = 0;
  int okraj = 0;
  int radky = 0;
  // Index 0 is Ucet(1).
  QVector<UmisteniUctu> ucty;
  // Scroll bar: Max runs from 0 down to a negative value (thumb at the bottom).
  bool posuvnikViditelny = false;
  int posuvnikLeft = 0;
  int posuvnikTop = 0;
  int posuvnikWidth = SirkaPosuvniku;
  int posuvnikHeight = 0;
  int posuvnikMax = 0;
  int krokPosunu = KrokPosunu;  // twips per scroll-bar unit
  int krokKolecka = 0;          // scroll-bar units per notch of the wheel: a third of an account
};

Rozlozeni rozlozTabuli(const VstupRozlozeni& vstup);

// The zoom (per cent) the board is shown at when procent is asked for: the
// largest step up to it at which the question panel lies within the window
// and a whole T account fits the viewport; 100 where none does.
int zvetseniProOkno(VstupRozlozeni vstup, int procent);

// Top of the board for a scroll-bar value (0 down to Max).
inline int horniOkrajTabule(int hodnotaPosuvniku, int krok = KrokPosunu) {
  return hodnotaPosuvniku * krok;
}

// How far down the board must be moved to show a T account whole (top and
// height on the board), moving it as little as possible: the scroll-bar
// value counted from the top (0 to maxPosun units of krok twips), with the
// viewport vyskaPlochy high and the board now moved posun units down. An
// account taller than the viewport shows its top.
int posunKUctu(int posun, int top, int vyska, int vyskaPlochy, int krok, int maxPosun);

}  // namespace tucty
