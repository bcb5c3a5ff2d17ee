#include "VestaveneUlohy.h"

#include "Uloha.h"

namespace modDeklarace {

const QVector<SkupinaUloh>& vestaveneSkupiny() {
  static const QVector<SkupinaUloh> skupiny = {
      {QStringLiteral("x1"),
       QStringLiteral("I. Změny v rozvaze"),
       {{QStringLiteral("x11"), QStringLiteral("A Změny v rozvaze"),
         QStringLiteral("ZmenyVRozvazeA.txt"), Cviceni::Rozvaha}}},
      {QStringLiteral("x2"),
       QStringLiteral("II. Změny v rozvaze na T účty"),
       {{QStringLiteral("x22"), QStringLiteral("B Změny v rozvaze na T účty"),
         QStringLiteral("ZmenyVRozvazeB.txt"), Cviceni::Tucty}}},
      {QStringLiteral("x3"),
       QStringLiteral("III. Rozvahové a výsledkové účty"),
       {{QStringLiteral("x31"), QStringLiteral("A Využití účtu Výsledek hospodaření"),
         QStringLiteral("RozAVyslA.txt"), Cviceni::Tucty}}},
      // A year's worth of topics, each in the exercise it suits.
      {QStringLiteral("x4"),
       QStringLiteral("IV. Sbírka příkladů"),
       {
           {QStringLiteral("x401"), QStringLiteral("1 Pokladna a ceniny"),
            QStringLiteral("Sbirka01Pokladna.txt"), Cviceni::Rozvaha},
           {QStringLiteral("x402"), QStringLiteral("2 Bankovní účty a peníze na cestě"),
            QStringLiteral("Sbirka02Banka.txt"), Cviceni::Rozvaha},
           {QStringLiteral("x403"), QStringLiteral("3 Zásoby materiálu – způsob A"),
            QStringLiteral("Sbirka03Material.txt"), Cviceni::Tucty},
           {QStringLiteral("x404"), QStringLiteral("4 Zboží"), QStringLiteral("Sbirka04Zbozi.txt"),
            Cviceni::Tucty},
           {QStringLiteral("x405"), QStringLiteral("5 Pořízení dlouhodobého majetku"),
            QStringLiteral("Sbirka05PorizeniMajetku.txt"), Cviceni::Rozvaha},
           {QStringLiteral("x406"), QStringLiteral("6 Odpisy a vyřazení majetku"),
            QStringLiteral("Sbirka06Odpisy.txt"), Cviceni::Tucty},
           {QStringLiteral("x407"), QStringLiteral("7 Zálohy, pohledávky a závazky"),
            QStringLiteral("Sbirka07Zalohy.txt"), Cviceni::Rozvaha},
           {QStringLiteral("x408"), QStringLiteral("8 Mzdy a pojištění"),
            QStringLiteral("Sbirka08Mzdy.txt"), Cviceni::Tucty},
           {QStringLiteral("x409"), QStringLiteral("9 Daň z přidané hodnoty"),
            QStringLiteral("Sbirka09DPH.txt"), Cviceni::Tucty},
           {QStringLiteral("x410"), QStringLiteral("10 Úvěry a úroky"),
            QStringLiteral("Sbirka10Uvery.txt"), Cviceni::Tucty},
           {QStringLiteral("x411"), QStringLiteral("11 Vlastní kapitál a rozdělení zisku"),
            QStringLiteral("Sbirka11Kapital.txt"), Cviceni::Rozvaha},
           {QStringLiteral("x412"), QStringLiteral("12 Souhrnné opakování – změny v rozvaze"),
            QStringLiteral("Sbirka12OpakovaniRozvaha.txt"), Cviceni::Rozvaha},
           {QStringLiteral("x413"), QStringLiteral("13 Souhrnné opakování – T účty"),
            QStringLiteral("Sbirka13OpakovaniTucty.txt"), Cviceni::Tucty},
           {QStringLiteral("x414"), QStringLiteral("14 Časové rozlišení nákladů a výnosů"),
            QStringLiteral("Sbirka14CasoveRozliseni.txt"), Cviceni::Tucty},
           {QStringLiteral("x415"), QStringLiteral("15 Zásoby materiálu – způsob B"),
            QStringLiteral("Sbirka15MaterialB.txt"), Cviceni::Tucty},
           {QStringLiteral("x416"), QStringLiteral("16 Drobný a dlouhodobý hmotný majetek"),
            QStringLiteral("Sbirka16DrobnyMajetek.txt"), Cviceni::Tucty},
           {QStringLiteral("x417"), QStringLiteral("17 Schodky a přebytky v pokladně"),
            QStringLiteral("Sbirka17SchodkyPokladny.txt"), Cviceni::Tucty},
           {QStringLiteral("x418"), QStringLiteral("18 Zálohy na pracovní cesty"),
            QStringLiteral("Sbirka18PracovniCesty.txt"), Cviceni::Tucty},
           {QStringLiteral("x419"), QStringLiteral("19 Škody a náhrady od pojišťovny"),
            QStringLiteral("Sbirka19PojistnaUdalost.txt"), Cviceni::Tucty},
           {QStringLiteral("x420"), QStringLiteral("20 Dlouhodobý nehmotný majetek a odpisy"),
            QStringLiteral("Sbirka20NehmotnyMajetek.txt"), Cviceni::Tucty},
           {QStringLiteral("x421"), QStringLiteral("21 Daň z příjmů a rozdělení zisku"),
            QStringLiteral("Sbirka21DanZPrijmu.txt"), Cviceni::Tucty},
           {QStringLiteral("x422"), QStringLiteral("22 Vlastní výroba a aktivace"),
            QStringLiteral("Sbirka22VlastniVyroba.txt"), Cviceni::Tucty},
           {QStringLiteral("x423"), QStringLiteral("23 Odpis pohledávek, opravné položky a sankce"),
            QStringLiteral("Sbirka23Pohledavky.txt"), Cviceni::Tucty},
           {QStringLiteral("x424"), QStringLiteral("24 Inventarizační rozdíly zásob"),
            QStringLiteral("Sbirka24Inventura.txt"), Cviceni::Tucty},
           {QStringLiteral("x425"), QStringLiteral("25 Dohadné položky a rezervy"),
            QStringLiteral("Sbirka25DohadneRezervy.txt"), Cviceni::Tucty},
           {QStringLiteral("x426"), QStringLiteral("26 Devizový účet a kurzové rozdíly"),
            QStringLiteral("Sbirka26Devizy.txt"), Cviceni::Tucty},
           // The year's last transactions; the closing of the books follows them.
           {QStringLiteral("x427"), QStringLiteral("27 Poslední případy roku a uzávěrka"),
            QStringLiteral("Sbirka27Uzaverka.txt"), Cviceni::Tucty},
       }},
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
