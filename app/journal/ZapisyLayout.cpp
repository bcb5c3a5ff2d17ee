#include "ZapisyLayout.h"

#include "Zvetseni.h"

#include <algorithm>

namespace zapisy {

namespace {

// Lengths at 100 %, in twips.
constexpr int Okraj = 165;         // the form's edges in a narrow window
constexpr int OkrajSiroky = 1200;  // on each side in a wide one
constexpr int SirkaObsahu = 9540;  // from which the wide margins are taken
constexpr int Mezera = 120;        // between the panels
constexpr int VyskaHlavicky = 1200;
constexpr int VyskaRadku = 330;  // a combo box, a text field
constexpr int VyskaTlacitka = 375;
constexpr int SirkaPopisku = 480;  // "MD:", "D:"
constexpr int SirkaPopiskuCastky = 840;
constexpr int SirkaCastky = 1575;
constexpr int NejmensiUcet = 2400;  // a combo box that still shows a name
constexpr int NejvetsiUcet = 5400;  // and one that does not run across a wide screen
constexpr int VyskaTitulku = 345;
constexpr int NejmensiDenik = 1200;  // a few rows
constexpr int SloupecCislo = 675;
constexpr int SloupecCastka = 1275;
constexpr int SloupecUcet = 3300;
constexpr int NejmensiSloupecUctu = 1500;

}  // namespace

Rozvrzeni rozloz(int W, int H, double m, int sirkaNazvu) {
  const auto d = [m](int twips) { return zvetseni::delka(twips, m); };
  Rozvrzeni g;

  int sirka = W - 2 * d(OkrajSiroky);
  if (sirka < d(SirkaObsahu)) sirka = W - 2 * d(Okraj);
  const int left = (W - sirka) / 2;

  g.usrRava1 = {left, d(Okraj), sirka, d(VyskaHlavicky)};
  g.Image1 = {d(270), d(375), d(855), d(750)};
  g.lblOtazkaC = {d(1170), d(60), d(3600), d(240)};
  g.usrRava4 = {d(1200), d(315), sirka - d(1200) - d(225), d(780)};
  g.lblUkol = {d(210), d(90), g.usrRava4.width - d(420), d(630)};

  // The entry line: MD above D at the left, the amount and the button beside them.
  const int prvni = d(Mezera);
  const int druhy = prvni + d(VyskaRadku) + d(105);
  g.usrZapis = {left, g.usrRava1.bottom() + d(Mezera), sirka, druhy + d(VyskaRadku) + d(Mezera)};
  const int xUcet = d(240) + d(SirkaPopisku);
  const int zbyva = sirka - xUcet - d(240) - d(SirkaPopiskuCastky) - d(SirkaCastky) - d(240);
  const int sirkaUctu = std::clamp(zbyva, d(NejmensiUcet), d(NejvetsiUcet));
  g.lblMD = {d(240), prvni + d(45), d(SirkaPopisku), d(255)};
  g.cboMD = {xUcet, prvni, sirkaUctu, d(VyskaRadku)};
  g.lblD = {d(240), druhy + d(45), d(SirkaPopisku), d(255)};
  g.cboD = {xUcet, druhy, sirkaUctu, d(VyskaRadku)};
  const int xCastky = g.cboMD.right() + d(240);
  g.lblCastka = {xCastky, prvni + d(45), d(SirkaPopiskuCastky), d(255)};
  g.txtCastka = {xCastky + d(SirkaPopiskuCastky), prvni, d(SirkaCastky), d(VyskaRadku)};
  g.cmdZauctovat = {g.txtCastka.left, druhy - (d(VyskaTlacitka) - d(VyskaRadku)) / 2,
                    d(SirkaCastky), d(VyskaTlacitka)};

  g.usrDenik = {left, g.usrZapis.bottom() + d(Mezera), sirka, d(VyskaTitulku)};
  g.lblDenik = {0, d(45), sirka, d(255)};
  const int top = g.usrDenik.bottom() + d(15);
  g.lstDenik = {left, top, sirka, std::max(0, H - top - d(Okraj))};

  // The accounts as wide as their longest name, up to three tenths each of
  // what the number and the amount leave; the text the rest.
  const int vnitrni = sirka - d(SirkaPosuvniku) - d(60);
  const int zbytek = vnitrni - d(SloupecCislo) - d(SloupecCastka);
  const int nazev = sirkaNazvu > 0 ? std::max(sirkaNazvu, d(NejmensiSloupecUctu)) : d(SloupecUcet);
  const int ucet = std::min(nazev, zbytek * 3 / 10);
  g.sloupce[0] = d(SloupecCislo);
  g.sloupce[1] = zbytek - 2 * ucet;
  g.sloupce[2] = d(SloupecCastka);
  g.sloupce[3] = ucet;
  g.sloupce[4] = ucet;

  g.vejdeSe = zbyva >= d(NejmensiUcet) && g.lstDenik.height >= d(NejmensiDenik) &&
              ucet >= d(NejmensiSloupecUctu);
  return g;
}

int zvetseniProOkno(int procent, int W, int H) {
  const int pozadovane = zvetseni::platne(procent);
  for (auto k = zvetseni::Kroky.rbegin(); k != zvetseni::Kroky.rend(); ++k) {
    if (*k > pozadovane || *k == zvetseni::Puvodni) continue;
    if (rozloz(W, H, zvetseni::meritko(*k)).vejdeSe) return *k;
  }
  return zvetseni::Puvodni;
}

}  // namespace zapisy
