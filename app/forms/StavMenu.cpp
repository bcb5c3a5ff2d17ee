#include "StavMenu.h"

namespace menu {

Stav dalsi(Stav s, Okamzik okamzik, const Kontext& k) {
  switch (okamzik) {
    case Okamzik::SeznamOtevren: s.soubor = true; break;
    case Okamzik::UlohaSpustena:
      s.restart = false;
      s.soubor = false;
      break;
    case Okamzik::TuctyNacteny: s.navrat = s.restart = s.konec = false; break;
    case Okamzik::SeznamZavren:
      if (k.druh == 0) {
        s = {true, false, true, true};
      } else if (k.zkouseni) {
        // During a test the student leaves only by closing the window.
        s = {false, false, false, false};
      } else {
        s = {true, true, true, false};
      }
      break;
    case Okamzik::CviceniZavreno:
      s.restart = false;
      s.konec = true;
      break;
    case Okamzik::NavratProveden: s.navrat = false; break;
  }
  return s;
}

}  // namespace menu
