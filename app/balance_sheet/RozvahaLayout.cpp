#include "RozvahaLayout.h"

namespace rozvaha {

namespace {
constexpr int OkrajeSiroke = 2400;
constexpr int HlavickaUzka = 8025;
constexpr int RamecUzky = 6600;
constexpr int SeznamUzky = 4012;
constexpr int HlavickaMinusRamec = 1425;
constexpr int RamecMinusText = 200;
constexpr int SpodniOkraj = 700;
constexpr int SloupecOstatni = 1300 + 350;
constexpr int CelkemPravyOkraj = 350;
}  // namespace

Rozvrzeni navrh() {
  Rozvrzeni g;
  g.usrRava1 = {1095, 435, 9540, 1200};
  g.usrRava4 = {1200, 315, 8115, 780};
  g.lblUkol = {210, 150, 7815, 555};
  g.usrAktiva = {1095, 1755, 4770, 345};
  g.lblAktiva = {0, 50, 4770, 255};
  g.usrPasiva = {5865, 1755, 4770, 345};
  g.lblPasiva = {60, 50, 4770, 255};
  g.lstViewAktiva = {1095, 2115, 4770, 4680};
  g.lstViewPasiva = {5865, 2115, 4770, 4680};
  g.usrAktivaCelkem = {1095, 6810, 4770, 300};
  g.lblCelkemAktiv = {2850, 45, 1845, 225};
  g.usrPasivaCelkem = {5865, 6810, 4770, 300};
  g.lblCelkemPasiv = {2805, 45, 1845, 225};
  g.sloupecAktiva = 3000;
  g.sloupecPasiva = 3000;
  return g;
}

bool rozvrhni(Rozvrzeni& g, int W, int H, int sirkaOkna, int vyskaFormulare) {
  if (W <= MinSirka || H <= MinVyska) return false;

  int sirkaSeznamu = 0;
  if (W > PrahSiroke) {
    g.usrRava1.width = W - OkrajeSiroke;
    g.usrRava1.left = (W - g.usrRava1.width) / 2;
    g.usrRava4.width = g.usrRava1.width - HlavickaMinusRamec;
    sirkaSeznamu = (W - OkrajeSiroke) / 2;
    g.usrAktiva.left = (W - 2 * sirkaSeznamu) / 2;
  } else {
    g.usrRava1.width = HlavickaUzka;
    // The outer width, frame included, as the window has always done.
    g.usrRava1.left = (sirkaOkna - HlavickaUzka) / 2;
    g.usrRava4.width = RamecUzky;
    sirkaSeznamu = SeznamUzky;
    g.usrAktiva.left = g.usrRava1.left;
  }
  g.lblUkol.width = g.usrRava4.width - RamecMinusText;

  g.usrAktiva.width = sirkaSeznamu;
  g.lstViewAktiva.left = g.usrAktivaCelkem.left = g.usrAktiva.left;
  g.lstViewAktiva.width = g.usrAktivaCelkem.width = sirkaSeznamu;
  const int vpravo = g.usrAktiva.left + g.usrAktiva.width;
  g.usrPasiva.left = g.lstViewPasiva.left = g.usrPasivaCelkem.left = vpravo;
  g.usrPasiva.width = g.lstViewPasiva.width = g.usrPasivaCelkem.width = sirkaSeznamu;

  g.lstViewAktiva.height =
      vyskaFormulare - g.lstViewAktiva.top - g.usrAktivaCelkem.height - SpodniOkraj;
  g.usrAktivaCelkem.top = g.lstViewAktiva.top + g.lstViewAktiva.height;
  g.lstViewPasiva.height = g.lstViewAktiva.height;
  g.usrPasivaCelkem.top = g.usrAktivaCelkem.top;

  g.lblAktiva.left = 0;
  g.lblAktiva.width = g.lstViewAktiva.width;
  g.lblPasiva.left = 0;
  g.lblPasiva.width = g.lstViewPasiva.width;

  g.sloupecAktiva = g.lstViewAktiva.width - SloupecOstatni;
  g.sloupecPasiva = g.lstViewPasiva.width - SloupecOstatni;

  g.lblCelkemAktiv.left = g.usrAktivaCelkem.width - g.lblCelkemAktiv.width - CelkemPravyOkraj;
  g.lblCelkemPasiv.left = g.usrPasivaCelkem.width - g.lblCelkemPasiv.width - CelkemPravyOkraj;
  return true;
}

}  // namespace rozvaha
