#include "TovarnaPohledu.h"

#include "RizeniBehu.h"
#include "frmTucty.h"
#include "frmZapisy.h"
#include "frmZmenyVRozvaze.h"

ICviceni* TovarnaPohledu::vytvor(IHlavniOkno* okno, RizeniBehu& rizeni) {
  switch (rizeni.beh().DruhCviceni()) {
    case modDeklarace::Cviceni::Rozvaha: return frmZmenyVRozvaze::nacti(okno, rizeni);
    case modDeklarace::Cviceni::Tucty: return frmTucty::nacti(okno, rizeni);
    case modDeklarace::Cviceni::Zapisy: return frmZapisy::nacti(okno, rizeni);
    case modDeklarace::Cviceni::Zadne: break;
  }
  return nullptr;
}
