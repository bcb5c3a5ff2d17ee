#include "Vysledek.h"

#include "Castka.h"

namespace vysledek {

void Seznam::pridej(const Radek& r) {
  radky.push_back(r);
  celkem += r.hodnota;
}

QString Seznam::celkemText() const { return castkaText(celkem); }

QString castkaText(qint64 hodnota) { return castka::zobraz(hodnota); }

Radek radek(const QString& nazev, qint64 hodnota) {
  return Radek{nazev, castkaText(hodnota), hodnota, false};
}

Seznam zPolozek(const QVector<modDeklarace::PolozkaUlohy>& polozky) {
  Seznam s;
  for (const auto& p : polozky)
    if (p.Castka != 0) s.pridej(radek(p.Nazev, p.Castka));
  return s;
}

VysledekHospodareni spocitej(qint64 naklady, qint64 vynosy) {
  VysledekHospodareni v;
  if (vynosy < naklady) {
    v.zisk = false;
    v.castka = naklady - vynosy;
    v.radekVykazu = Radek{QStringLiteral("Ztráta"), castkaText(v.castka), v.castka, true};
    v.radekRozvahy = Radek{QStringLiteral("Ztráta"), QStringLiteral("- ") + castkaText(v.castka),
                           -v.castka, true};
  } else {
    v.zisk = true;
    v.castka = vynosy - naklady;
    v.radekVykazu = Radek{QStringLiteral("Zisk"), castkaText(v.castka), v.castka, true};
    v.radekRozvahy = v.radekVykazu;
  }
  return v;
}

}  // namespace vysledek
