#include "StavMenu.h"

namespace menu {

namespace {

// The tasks can be changed: no exercise runs.
void ulohyVolne(Stav& s, const Kontext& k) {
  s.importDat = s.vytvorit = true;
  s.upravit = k.uzivatelskychUloh > 0;
}

// An exercise runs: a task may be created in practice, nothing during a test.
void cviceniBezi(Stav& s, const Kontext& k) {
  s.upravit = false;
  s.importDat = s.vytvorit = !k.zkouseni;
  if (k.zkouseni) s.soubor = false;
}

}  // namespace

Stav dalsi(Stav s, Okamzik okamzik, const Kontext& k) {
  switch (okamzik) {
    case Okamzik::SeznamOtevren:
      s.soubor = true;
      ulohyVolne(s, k);
      break;
    case Okamzik::UlohaSpustena:
      s.restart = false;
      s.soubor = false;
      cviceniBezi(s, k);
      break;
    case Okamzik::TuctyNacteny:
      s.navrat = s.restart = s.konec = false;
      cviceniBezi(s, k);
      break;
    case Okamzik::SeznamZavren:
      if (k.druh == modDeklarace::Cviceni::Zadne) {
        s.navrat = true;
        s.restart = false;
        s.konec = true;
        s.soubor = true;
        ulohyVolne(s, k);
      } else if (k.zkouseni) {
        // During a test the student leaves only by closing the window.
        s.navrat = s.restart = s.konec = s.soubor = false;
        cviceniBezi(s, k);
      } else {
        s.navrat = s.restart = s.konec = true;
        s.soubor = false;
        cviceniBezi(s, k);
      }
      break;
    case Okamzik::CviceniZavreno:
      s.restart = false;
      s.konec = true;
      ulohyVolne(s, k);
      break;
    case Okamzik::NavratProveden:
      s.navrat = false;
      ulohyVolne(s, k);
      break;
    case Okamzik::UlohyZmeneny:
      s.upravit = k.druh == modDeklarace::Cviceni::Zadne && k.uzivatelskychUloh > 0;
      break;
    case Okamzik::ZkouskaSkoncena:
      // Back to the idle window the editor was opened from.
      s = dalsi(s, Okamzik::SeznamZavren,
                {modDeklarace::Cviceni::Zadne, false, k.uzivatelskychUloh});
      break;
  }
  return s;
}

}  // namespace menu
