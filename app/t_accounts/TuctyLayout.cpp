#include "TuctyLayout.h"

#include <algorithm>
#include <cmath>

namespace tucty {

int zaokrouhli(double value) {
  const double lower = std::floor(value);
  const double diff = value - lower;
  if (diff < 0.5) return int(lower);
  if (diff > 0.5) return int(lower) + 1;
  return std::fmod(lower, 2.0) == 0.0 ? int(lower) : int(lower) + 1;
}

Rozlozeni rozlozTabuli(const VstupRozlozeni& v) {
  Rozlozeni r;
  const int w = v.sirka;
  const int h = v.vyska;

  // Question panel: never narrower than 8025, the inner frame 1425 less.
  if (v.sirkaHlavnihoOkna > 10425) {
    r.rava1Width = v.sirkaHlavnihoOkna - 2400;
    r.rava4Width = r.rava1Width - 1425;
  } else {
    r.rava1Width = 8025;
    r.rava4Width = 6600;
  }
  r.lblUkolWidth = r.rava4Width - 200;

  r.plochaLeft = 0;
  r.plochaTop = HorniPlochy;
  r.plochaWidth = w;
  r.plochaHeight = h - r.plochaTop - 200;

  r.pozadiLeft = 200;
  r.pozadiTop = 0;
  r.pozadiWidth = r.plochaWidth - 200 - 200;

  r.rava1Left = zaokrouhli((w - r.rava1Width) / 2.0);

  const int sirkaUctu = std::max(1, v.sirkaUctu);
  const int pocet = std::max(0, v.pocetPolozek);
  if (r.pozadiWidth >= sirkaUctu) {
    r.sloupce = r.pozadiWidth / sirkaUctu;
    r.okraj = zaokrouhli((r.pozadiWidth - r.sloupce * sirkaUctu - 200) / 2.0);
  } else {
    // Narrower than one T account: a single column at the board's left edge.
    r.sloupce = 1;
    r.okraj = 0;
  }
  r.radky = (pocet + r.sloupce - 1) / r.sloupce;
  r.pozadiHeight = r.radky * v.vyskaUctu + 60;

  r.ucty.resize(PocetUctu);
  int n = 0;
  for (int i = 1; i <= r.radky && n < PocetUctu; ++i) {
    for (int j = 1; j <= r.sloupce; ++j) {
      ++n;
      if (n > PocetUctu) break;
      UmisteniUctu& u = r.ucty[n - 1];
      u.umisten = true;
      u.viditelny = true;
      u.left = r.okraj + (j - 1) * v.sirkaUctu;
      u.top = (i - 1) * v.vyskaUctu;
    }
  }
  for (int k = pocet + 1; k <= PocetUctu; ++k) r.ucty[k - 1].viditelny = false;

  if (r.pozadiHeight > r.plochaHeight) {
    r.posuvnikViditelny = true;
    r.posuvnikLeft = w - SirkaPosuvniku;
    r.posuvnikTop = r.plochaTop;
    r.posuvnikHeight = r.plochaHeight;
    r.posuvnikMax = zaokrouhli((r.plochaHeight - r.pozadiHeight) / 30.0);
  }
  return r;
}

}  // namespace tucty
