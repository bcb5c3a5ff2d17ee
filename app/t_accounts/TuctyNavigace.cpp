#include "TuctyNavigace.h"

#include <algorithm>

namespace tucty {

Fokus posunFokus(Fokus f, Smer smer, int sloupce, int pocet) {
  if (pocet <= 0 || sloupce <= 0) return f;
  f.ucet = std::clamp(f.ucet, 1, pocet);
  const int radek = (f.ucet - 1) / sloupce;
  const int sloupec = (f.ucet - 1) % sloupce;
  const int poslednichRadek = (pocet - 1) / sloupce;
  switch (smer) {
    case Smer::Vpravo:
      if (f.md) return {f.ucet, false};
      if (sloupec + 1 < sloupce && f.ucet < pocet) return {f.ucet + 1, true};
      return f;
    case Smer::Vlevo:
      if (!f.md) return {f.ucet, true};
      if (sloupec > 0) return {f.ucet - 1, false};
      return f;
    case Smer::Nahoru:
      if (radek == 0) return f;
      return {f.ucet - sloupce, f.md};
    case Smer::Dolu:
      if (radek == poslednichRadek) return f;
      return {std::min(f.ucet + sloupce, pocet), f.md};
  }
  return f;
}

}  // namespace tucty
