#include "RozvahaLayout.h"

#include "Zvetseni.h"

namespace rozvaha {

namespace {
constexpr int OkrajeSiroke = 2400;
constexpr int HlavickaUzka = 8025;
constexpr int RamecUzky = 6600;
constexpr int SeznamUzky = 4012;
constexpr int HlavickaMinusRamec = 1425;
constexpr int RamecMinusText = 200;
constexpr int SpodniOkraj = 700;
constexpr int ZustatekAktiva = 1300;
constexpr int ZustatekMezera = 350;
constexpr int CelkemPravyOkraj = 350;

Obdelnik zvetsi(const Obdelnik& r, double m) {
  const auto d = [m](int twips) { return zvetseni::delka(twips, m); };
  return {d(r.left), d(r.top), d(r.width), d(r.height)};
}
}  // namespace

Rozvrzeni navrh(double m) {
  Rozvrzeni g;
  g.usrRava1 = zvetsi({1095, 435, 9540, 1200}, m);
  g.usrRava4 = zvetsi({1200, 315, 8115, 780}, m);
  g.lblUkol = zvetsi({210, 150, 7815, 555}, m);
  g.usrAktiva = zvetsi({1095, 1755, 4770, 345}, m);
  g.lblAktiva = zvetsi({0, 50, 4770, 255}, m);
  g.usrPasiva = zvetsi({5865, 1755, 4770, 345}, m);
  g.lblPasiva = zvetsi({60, 50, 4770, 255}, m);
  g.lstViewAktiva = zvetsi({1095, 2115, 4770, 4680}, m);
  g.lstViewPasiva = zvetsi({5865, 2115, 4770, 4680}, m);
  g.usrAktivaCelkem = zvetsi({1095, 6810, 4770, 300}, m);
  g.lblCelkemAktiv = zvetsi({2850, 45, 1845, 225}, m);
  g.usrPasivaCelkem = zvetsi({5865, 6810, 4770, 300}, m);
  g.lblCelkemPasiv = zvetsi({2805, 45, 1845, 225}, m);
  g.sloupecAktiva = zvetseni::delka(3000, m);
  g.sloupecPasiva = zvetseni::delka(3000, m);
  g.Image1 = zvetsi({270, 375, 855, 750}, m);
  g.lblOtazkaC = zvetsi({1170, 90, 2040, 240}, m);
  g.lblCelkemAktivPopisek = zvetsi({90, 60, 1710, 225}, m);
  g.lblCelkemPasivPopisek = zvetsi({105, 45, 1710, 225}, m);
  g.zustatekAktiva = zvetseni::delka(ZustatekAktiva, m);
  g.zustatekPasiva = zvetseni::delka(1200, m);
  return g;
}

bool rozvrhni(Rozvrzeni& g, int W, int H, int sirkaOkna, int vyskaFormulare, double m) {
  if (W <= MinSirka || H <= MinVyska) return false;
  const auto d = [m](int twips) { return zvetseni::delka(twips, m); };

  int sirkaSeznamu = 0;
  if (W > d(PrahSiroke)) {
    g.usrRava1.width = W - d(OkrajeSiroke);
    g.usrRava1.left = (W - g.usrRava1.width) / 2;
    g.usrRava4.width = g.usrRava1.width - d(HlavickaMinusRamec);
    sirkaSeznamu = (W - d(OkrajeSiroke)) / 2;
    g.usrAktiva.left = (W - 2 * sirkaSeznamu) / 2;
  } else {
    g.usrRava1.width = d(HlavickaUzka);
    // The outer width, frame included, as the window has always done.
    g.usrRava1.left = (sirkaOkna - g.usrRava1.width) / 2;
    g.usrRava4.width = d(RamecUzky);
    sirkaSeznamu = d(SeznamUzky);
    g.usrAktiva.left = g.usrRava1.left;
  }
  g.lblUkol.width = g.usrRava4.width - d(RamecMinusText);

  g.usrAktiva.width = sirkaSeznamu;
  g.lstViewAktiva.left = g.usrAktivaCelkem.left = g.usrAktiva.left;
  g.lstViewAktiva.width = g.usrAktivaCelkem.width = sirkaSeznamu;
  const int vpravo = g.usrAktiva.left + g.usrAktiva.width;
  g.usrPasiva.left = g.lstViewPasiva.left = g.usrPasivaCelkem.left = vpravo;
  g.usrPasiva.width = g.lstViewPasiva.width = g.usrPasivaCelkem.width = sirkaSeznamu;

  g.lstViewAktiva.height =
      vyskaFormulare - g.lstViewAktiva.top - g.usrAktivaCelkem.height - d(SpodniOkraj);
  g.usrAktivaCelkem.top = g.lstViewAktiva.top + g.lstViewAktiva.height;
  g.lstViewPasiva.height = g.lstViewAktiva.height;
  g.usrPasivaCelkem.top = g.usrAktivaCelkem.top;

  g.lblAktiva.left = 0;
  g.lblAktiva.width = g.lstViewAktiva.width;
  g.lblPasiva.left = 0;
  g.lblPasiva.width = g.lstViewPasiva.width;

  // The name column takes what the balance column (1300 in both lists) and
  // the margin beside it leave.
  const int ostatni = d(ZustatekAktiva) + d(ZustatekMezera);
  g.sloupecAktiva = g.lstViewAktiva.width - ostatni;
  g.sloupecPasiva = g.lstViewPasiva.width - ostatni;

  g.lblCelkemAktiv.left = g.usrAktivaCelkem.width - g.lblCelkemAktiv.width - d(CelkemPravyOkraj);
  g.lblCelkemPasiv.left = g.usrPasivaCelkem.width - g.lblCelkemPasiv.width - d(CelkemPravyOkraj);
  return true;
}

int zvetseniProOkno(int procent, int W, int H, int sirkaOkna, int vyskaFormulare) {
  const int pozadovane = zvetseni::platne(procent);
  for (auto k = zvetseni::Kroky.rbegin(); k != zvetseni::Kroky.rend(); ++k) {
    if (*k > pozadovane || *k == zvetseni::Puvodni) continue;
    const double m = zvetseni::meritko(*k);
    Rozvrzeni g = navrh(m);
    if (!rozvrhni(g, W, H, sirkaOkna, vyskaFormulare, m)) continue;
    // Held: the header and both lists within the window, the lists tall
    // enough for a few rows.
    const int vpravo = g.lstViewPasiva.left + g.lstViewPasiva.width;
    if (g.usrRava1.left >= 0 && g.usrRava1.left + g.usrRava1.width <= W &&
        g.lstViewAktiva.left >= 0 && vpravo <= W &&
        g.lstViewAktiva.height >= zvetseni::delka(MinVyskaSeznamu, m))
      return *k;
  }
  return zvetseni::Puvodni;
}

}  // namespace rozvaha
