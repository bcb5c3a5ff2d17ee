#include "Zvetseni.h"

#include <QLocale>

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

namespace {
QLocale cesky() {
  QLocale l(QLocale::Czech, QLocale::CzechRepublic);
  l.setNumberOptions(QLocale::OmitGroupSeparator);
  return l;
}
}  // namespace

QString textNahledu(double procent) {
  return cesky().toString(procent, 'f', 1) + QStringLiteral(" %");
}

QString textKrokuNahledu(double procent) {
  return cesky().toString(procent, 'f', procent == std::round(procent) ? 0 : 1) +
         QStringLiteral(" %");
}

std::optional<double> ctiNahled(const QString& text) {
  QString t = text;
  t.remove(QLatin1Char('%'));
  t.remove(QLatin1Char(' '));
  t.remove(QChar(0xA0));
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  const double v = t.toDouble(&ok);
  if (!ok || !(v >= 1 && v <= 1000)) return std::nullopt;
  return v;
}

}  // namespace zvetseni
