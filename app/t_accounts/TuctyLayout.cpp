#include "TuctyLayout.h"

#include "Zvetseni.h"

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
  const auto d = [m = v.meritko](int twips) { return zvetseni::delka(twips, m); };
  Rozlozeni r;
  const int w = v.sirka;
  const int h = v.vyska;

  // Question panel: never narrower than 8025, the inner frame 1425 less.
  if (v.sirkaHlavnihoOkna > d(10425)) {
    r.rava1Width = v.sirkaHlavnihoOkna - d(2400);
    r.rava4Width = r.rava1Width - d(1425);
  } else {
    r.rava1Width = d(8025);
    r.rava4Width = d(6600);
  }
  r.lblUkolWidth = r.rava4Width - d(200);
  r.rava1Top = d(165);
  r.rava1Height = d(1200);
  r.rava4Left = d(1200);
  r.rava4Top = d(315);
  r.rava4Height = d(780);
  r.lblUkolLeft = d(210);
  r.lblUkolTop = d(150);
  r.lblUkolHeight = d(555);

  r.plochaLeft = 0;
  r.plochaTop = d(HorniPlochy);
  r.plochaWidth = w;
  r.plochaHeight = h - r.plochaTop - d(200);

  r.pozadiLeft = d(200);
  r.pozadiTop = 0;
  r.pozadiWidth = r.plochaWidth - d(200) - d(200);

  r.rava1Left = zaokrouhli((w - r.rava1Width) / 2.0);

  r.sirkaUctu = d(v.sirkaUctu);
  r.vyskaUctu = d(v.vyskaUctu);
  const int sirkaUctu = std::max(1, r.sirkaUctu);
  const int pocet = std::max(0, v.pocetPolozek);
  if (r.pozadiWidth >= sirkaUctu) {
    r.sloupce = r.pozadiWidth / sirkaUctu;
    r.okraj = zaokrouhli((r.pozadiWidth - r.sloupce * sirkaUctu - d(200)) / 2.0);
  } else {
    // Narrower than one T account: a single column at the board's left edge.
    r.sloupce = 1;
    r.okraj = 0;
  }
  r.radky = (pocet + r.sloupce - 1) / r.sloupce;
  r.pozadiHeight = r.radky * r.vyskaUctu + d(60);

  r.ucty.resize(PocetUctu);
  int n = 0;
  for (int i = 1; i <= r.radky && n < PocetUctu; ++i) {
    for (int j = 1; j <= r.sloupce; ++j) {
      ++n;
      if (n > PocetUctu) break;
      UmisteniUctu& u = r.ucty[n - 1];
      u.umisten = true;
      u.viditelny = true;
      u.left = r.okraj + (j - 1) * r.sirkaUctu;
      u.top = (i - 1) * r.vyskaUctu;
    }
  }
  for (int k = pocet + 1; k <= PocetUctu; ++k) r.ucty[k - 1].viditelny = false;

  r.krokPosunu = d(KrokPosunu);
  r.posuvnikWidth = d(SirkaPosuvniku);
  r.krokKolecka = std::max(1, zaokrouhli(r.vyskaUctu / 3.0 / std::max(1, r.krokPosunu)));
  if (r.pozadiHeight > r.plochaHeight) {
    r.posuvnikViditelny = true;
    r.posuvnikLeft = w - r.posuvnikWidth;
    r.posuvnikTop = r.plochaTop;
    r.posuvnikHeight = r.plochaHeight;
    r.posuvnikMax = zaokrouhli((r.plochaHeight - r.pozadiHeight) / double(r.krokPosunu));
  }
  return r;
}

int posunKUctu(int posun, int top, int vyska, int vyskaPlochy, int krok, int maxPosun) {
  if (krok <= 0) return posun;
  const int nahore = posun * krok;
  int novy = posun;
  if (top < nahore || vyska > vyskaPlochy)
    novy = top / krok;  // tops are never negative: the quotient is the floor
  else if (top + vyska > nahore + vyskaPlochy)
    novy = (top + vyska - vyskaPlochy + krok - 1) / krok;
  return std::clamp(novy, 0, std::max(0, maxPosun));
}

int zvetseniProOkno(VstupRozlozeni v, int procent) {
  const int pozadovane = zvetseni::platne(procent);
  for (auto k = zvetseni::Kroky.rbegin(); k != zvetseni::Kroky.rend(); ++k) {
    if (*k > pozadovane || *k == zvetseni::Puvodni) continue;
    v.meritko = zvetseni::meritko(*k);
    const Rozlozeni r = rozlozTabuli(v);
    if (r.rava1Left >= 0 && r.rava1Left + r.rava1Width <= v.sirka && r.sloupce >= 1 &&
        r.sirkaUctu + r.posuvnikWidth <= v.sirka && r.vyskaUctu <= r.plochaHeight)
      return *k;
  }
  return zvetseni::Puvodni;
}

}  // namespace tucty
