#include "Vysledek.h"

#include <limits>

namespace vysledek {

using modDeklarace::FormatujCastku;

void Seznam::pridej(const Radek& r) {
  radky.push_back(r);
  celkem += r.hodnota;
}

QString Seznam::celkemText() const { return castkaText(celkem); }

QString castkaText(qint64 hodnota) { return FormatujCastku(QString::number(hodnota), false); }

Radek radek(const QString& nazev, qint64 hodnota) {
  return Radek{nazev, castkaText(hodnota), hodnota, false};
}

Seznam zPolozek(const QVector<modDeklarace::PolozkaUlohy>& polozky) {
  Seznam s;
  for (const auto& p : polozky)
    if (p.Castka != 0) s.pridej(radek(p.Nazev, p.Castka));
  return s;
}

namespace {

// An item amount as the task file holds it: blanks around allowed, an
// optional leading minus, digits, within 32 bits.
bool ctiCastku(const QString& text, qint64& hodnota) {
  const QString t = text.trimmed();
  int i = t.startsWith(QLatin1Char('-')) ? 1 : 0;
  if (i == t.size()) return false;
  for (int j = i; j < t.size(); ++j)
    if (t[j] < QLatin1Char('0') || t[j] > QLatin1Char('9')) return false;
  bool ok = false;
  hodnota = t.toLongLong(&ok);
  return ok && hodnota >= std::numeric_limits<int32_t>::min() &&
         hodnota <= std::numeric_limits<int32_t>::max();
}

}  // namespace

Pocatek ctiPocatek(const std::function<bool(QString&)>& dalsiRadek) {
  Pocatek p;
  QString line;
  bool nalezeno = false;
  while (dalsiRadek(line)) {
    if (line == QStringLiteral("Aktiva")) {
      nalezeno = true;
      break;
    }
  }
  if (!nalezeno) {
    p.problemy << QStringLiteral("chybí oddíl „Aktiva“");
    return p;
  }
  // Assets up to "Pasiva", liabilities up to "Výnosy"; the rest is not read.
  const QString konce[2] = {QStringLiteral("Pasiva"), QStringLiteral("Výnosy")};
  Seznam* seznamy[2] = {&p.aktiva, &p.pasiva};
  for (int oddil = 0; oddil < 2; ++oddil) {
    bool ukonceno = false;
    while (dalsiRadek(line)) {
      if (line == konce[oddil]) {
        ukonceno = true;
        break;
      }
      const QStringList pole = modDeklarace::rozdelRadek(line);
      const QString nazev = pole.value(0);
      const QString castka = pole.value(1);
      qint64 hodnota = 0;
      if (!ctiCastku(castka, hodnota)) {
        p.problemy << QStringLiteral("položka „%1“ nemá platnou částku").arg(nazev);
        continue;
      }
      if (hodnota != 0) seznamy[oddil]->pridej(radek(nazev, hodnota));
    }
    if (!ukonceno) {
      p.problemy << QStringLiteral("chybí oddíl „%1“").arg(konce[oddil]);
      return p;
    }
  }
  return p;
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
