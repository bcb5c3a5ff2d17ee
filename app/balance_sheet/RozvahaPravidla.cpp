#include "RozvahaPravidla.h"

#include "Castka.h"

namespace rozvaha {

Pohyby pohyby(const beh::Beh& b, modDeklarace::DruhUctu druh) {
  Pohyby p(modDeklarace::seznam(b.uloha(), druh).size());
  for (int i = 0; i < p.size(); ++i)
    for (int z : b.stavUctu({druh, i}).zapisy) p[i].push_back(b.zaznam().zauctovani[z].castka);
  return p;
}

QVector<Radek> radky(const Pohyby& pohyby) {
  QVector<Radek> r;
  for (int i = 0; i < pohyby.size(); ++i) {
    r.push_back({Radek::Polozka, i});
    r.push_back({Radek::Pocatek, i});
    for (qsizetype k = 0; k < pohyby[i].size(); ++k) r.push_back({Radek::Pohyb, i});
  }
  return r;
}

int radekPolozky(const Pohyby& pohyby, int i) {
  int radek = 0;
  for (int j = 0; j < i; ++j) radek += 2 + int(pohyby[j].size());
  return radek;
}

int radekNovehoPohybu(const Pohyby& pohyby, int i) {
  return radekPolozky(pohyby, i) + 2 + int(pohyby[i].size());
}

int radekPoSipce(const QVector<Radek>& radky, int radek, bool dolu) {
  const int pocet = int(radky.size());
  const bool zadny = radek < 0 || radek >= pocet;
  const int krok = dolu || zadny ? 1 : -1;
  for (int r = zadny ? 0 : radek + krok; r >= 0 && r < pocet; r += krok)
    if (radky[r].druh == Radek::Polozka) return r;
  return zadny ? -1 : radek;
}

QString textPohybu(int32_t castka, bool posledniPolozka) {
  const QString text = castka::zobraz(castka, true);
  return posledniPolozka ? QStringLiteral("  ") + text : text;
}

}  // namespace rozvaha
