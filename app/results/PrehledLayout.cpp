#include "PrehledLayout.h"

#include "Zvetseni.h"
#include "ui.h"

#include <algorithm>
#include <cmath>

namespace prehled {

namespace {

// The page's designed size, in twips.
constexpr int SirkaStranky = 9015;
constexpr int VyskaStranky = 4155;

}  // namespace

int delka(int twips, double m) { return zvetseni::delka(ui::px(twips), m); }

RozlozeniPrehledu rozlozPrehled(QSize velikost, double m, int vyskaZalozek) {
  const auto s = [m](int twips) { return delka(twips, m); };
  const int w = velikost.width();
  const int h = velikost.height();
  RozlozeniPrehledu r;
  // The header centred as designed, whatever the width.
  r.hlavicka = QRect(s(1080) + (w - s(SirkaNavrhu)) / 2, s(120), s(7410), s(795));
  r.zalozky = QRect(s(120), s(1200), w - s(210), vyskaZalozek);
  const int dolniRamec = h - s(660);
  r.ramec = QRect(s(120), s(1200) + vyskaZalozek - 1, w - s(210),
                  dolniRamec - (s(1200) + vyskaZalozek - 1));
  const int sirka = w - s(450);
  const int vyska = h - s(2460);
  r.stranka = QRect(s(240), s(1680), sirka, vyska);
  const int tlacitka = h - s(555);
  r.tisk = QRect(w / 2 - s(60) - s(1695), tlacitka, s(1695), s(375));
  r.storno = QRect(w / 2 + s(60), tlacitka, s(1695), s(375));

  // Columns share the page's width as designed: 4507 and 4470 (4500 on the
  // statement) of 9015, the right one from 4500.
  const auto podil = [sirka](int twips) {
    return static_cast<int>(std::lround(double(sirka) * twips / SirkaStranky));
  };
  const int pruh = vyska - s(VyskaStranky - 3360);
  const auto sloupec = [&](int x, int sirkaSloupce) {
    SloupecStranky c;
    c.titul = QRect(x, 0, sirkaSloupce, s(345));
    c.titulek = QRect(0, s(45), sirkaSloupce, s(255));
    c.seznam = QRect(x, s(360), sirkaSloupce, pruh - s(360));
    c.pruh = QRect(x, pruh, sirkaSloupce, s(300));
    c.popisek = QRect(s(90), s(60), s(1710), s(225));
    // The total's right edge keeps its distance from the bar's.
    c.celkem = QRect(sirkaSloupce - s(4507 - 2520), s(45), s(1845), s(225));
    return c;
  };
  r.levy = sloupec(0, podil(4507));
  r.pravy = sloupec(podil(4500), podil(4470));
  r.pravyVykazu = sloupec(podil(4500), podil(4500));
  r.radekPodSeznamy = QRect(s(90), vyska - s(VyskaStranky - 3735), sirka - s(180), s(255));

  // The mistakes: the first list takes its designed share of the room.
  const int volno = vyska - s(780);
  const int prvni = static_cast<int>(std::lround(volno * 2100.0 / 3375.0));
  r.titulChyb = QRect(0, 0, sirka, s(345));
  r.seznamChyb = QRect(0, s(360), sirka, prvni);
  r.titulPravidel = QRect(0, s(360) + prvni + s(60), sirka, s(345));
  r.seznamPravidel =
      QRect(0, r.titulPravidel.top() + s(360), sirka, vyska - (r.titulPravidel.top() + s(360)));

  r.titulStranky = QRect(0, 0, sirka, s(345));
  r.seznamStranky = QRect(0, s(360), sirka, vyska - s(360));
  r.seznamPredvahy = QRect(0, s(360), sirka, vyska - s(360) - s(510));
  r.radekPredvahy = QRect(s(90), vyska - s(510) + s(30), sirka - s(180), s(510) - s(60));
  return r;
}

QSize nejmensiPrehled(double m, int sirkaZalozek) {
  return {std::max(delka(SirkaNavrhu, m), sirkaZalozek + delka(210, m)), delka(VyskaNavrhu, m)};
}

QSize velikostPrehledu(QSize plocha, QSize nejmensi, QSize zapamatovana) {
  QSize v = zapamatovana.isValid() && !zapamatovana.isEmpty() ? zapamatovana : plocha * 0.9;
  v = v.boundedTo(plocha);
  return v.expandedTo(nejmensi);
}

}  // namespace prehled
