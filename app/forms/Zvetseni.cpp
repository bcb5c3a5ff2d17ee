#include "Zvetseni.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zvetseni {

int platne(int procent) {
  int nejblizsi = Kroky.front();
  for (int k : Kroky)
    if (std::abs(k - procent) < std::abs(nejblizsi - procent)) nejblizsi = k;
  return nejblizsi;
}

int vetsi(int procent) {
  const int p = platne(procent);
  const auto it = std::upper_bound(Kroky.begin(), Kroky.end(), p);
  return it == Kroky.end() ? p : *it;
}

int mensi(int procent) {
  const int p = platne(procent);
  const auto it = std::lower_bound(Kroky.begin(), Kroky.end(), p);
  return it == Kroky.begin() ? p : *(it - 1);
}

int delka(int twips, double meritko) {
  return meritko == 1.0 ? twips : static_cast<int>(std::lround(twips * meritko));
}

}  // namespace zvetseni
