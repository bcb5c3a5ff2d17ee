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

double naObrazovku(double meritko, int sirka, int vyska, int sirkaPlochy, int vyskaPlochy) {
  if (meritko <= 1.0 || sirka <= 0 || vyska <= 0 || sirkaPlochy <= 0 || vyskaPlochy <= 0)
    return meritko;
  const double vejdeSe = std::min(double(sirkaPlochy) / sirka, double(vyskaPlochy) / vyska);
  return std::max(1.0, std::min(meritko, vejdeSe));
}

}  // namespace zvetseni
