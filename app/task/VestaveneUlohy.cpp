#include "VestaveneUlohy.h"

#include "Uloha.h"

namespace modDeklarace {

const QVector<SkupinaUloh>& vestaveneSkupiny() {
  static const QVector<SkupinaUloh> skupiny = {
      {QStringLiteral("x1"),
       QStringLiteral("I. Změny v rozvaze"),
       {{QStringLiteral("x11"), QStringLiteral("A Změny v rozvaze"),
         QStringLiteral("ZmenyVRozvazeA.txt"), CviceniRozvaha}}},
      {QStringLiteral("x2"),
       QStringLiteral("II. Změny v rozvaze na T účty"),
       {{QStringLiteral("x22"), QStringLiteral("B Změny v rozvaze na T účty"),
         QStringLiteral("ZmenyVRozvazeB.txt"), CviceniTucty}}},
      {QStringLiteral("x3"),
       QStringLiteral("III. Rozvahové a výsledkové účty"),
       {{QStringLiteral("x31"), QStringLiteral("A Využití účtu Výsledek hospodaření"),
         QStringLiteral("RozAVyslA.txt"), CviceniTucty}}},
  };
  return skupiny;
}

const VestavenaUloha* vestavenaUloha(const QString& klic) {
  for (const SkupinaUloh& s : vestaveneSkupiny())
    for (const VestavenaUloha& u : s.ulohy)
      if (u.klic == klic) return &u;
  return nullptr;
}

bool jeVestavenySoubor(const QString& soubor) {
  for (const SkupinaUloh& s : vestaveneSkupiny())
    for (const VestavenaUloha& u : s.ulohy)
      if (u.soubor.compare(soubor, Qt::CaseInsensitive) == 0) return true;
  return false;
}

}  // namespace modDeklarace
