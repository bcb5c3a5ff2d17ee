#include "NavrhVysvetleni.h"

#include "Castka.h"
#include "ZaznamBehu.h"

namespace modDeklarace {

QString vetaVysvetleni(Cviceni druhCviceni, const ZmenaUctu& z) {
  if (druhCviceni != Cviceni::Tucty) {
    static const QString kdo[] = {QStringLiteral("Aktiv"), QStringLiteral("Pasiv"),
                                  QStringLiteral("Výnosů"), QStringLiteral("Nákladů")};
    const QString& k = kdo[int(z.druh)];
    return z.ubytek
               ? QStringLiteral("%1 ubývá, proto od položky %2 částku odečtěte.").arg(k, z.ucet)
               : QStringLiteral("%1 přibývá, proto k položce %2 částku přičtěte.").arg(k, z.ucet);
  }
  return QStringLiteral("%1 účtu %2.").arg(zaznam::pravidloTuctu(z.druh, !z.ubytek), z.ucet);
}

QString navrhniVysvetleni(Cviceni druhCviceni, const ZmenaUctu& prvni, const ZmenaUctu& druha) {
  return vetaVysvetleni(druhCviceni, prvni) + u' ' + vetaVysvetleni(druhCviceni, druha);
}

std::optional<std::pair<ZmenaUctu, ZmenaUctu>> zmenyOtazky(const UlohaEditoru& u, int i) {
  if (i < 0 || i >= u.otazky.size()) return std::nullopt;
  const RadekOtazky& q = u.otazky[i];
  ZmenaUctu z[2];
  for (int k = 0; k < 2; ++k) {
    std::optional<DruhUctu> druh;
    for (const DruhUctu d : OddilyPolozek) {
      for (const RadekPolozky& p : u.seznam(d))
        if (p.nazev == q.ucty[k]) druh = d;
      if (druh) break;
    }
    const castka::Precteno c = castka::cti(q.zmeny[k]);
    if (!druh || !c.ok()) return std::nullopt;
    z[k] = {*druh, c.hodnota < 0, q.ucty[k]};
  }
  return std::pair{z[0], z[1]};
}

}  // namespace modDeklarace
