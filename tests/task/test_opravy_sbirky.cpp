// The mended questions of the built-in collection, read from the built task
// files through the loader: each row names a question as it stands now and
// what its text, accounts or explanation must say; and the wording the
// whole collection shares.

#include "ZaznamBehu.h"
#include "modDeklarace.h"

#include <QtTest>

using namespace modDeklarace;

namespace {

QString cesta(const QString& soubor) {
  return qEnvironmentVariable("KONTIRA_BIN_DIR") + QStringLiteral("/Otazky/") + soubor;
}

const QString kPlatce = QStringLiteral("plátcem DPH");
const QString k419 = QStringLiteral("Změny základního kapitálu (419)");
// How accumulated depreciation was once wrongly called.
const QString zaporneAktivum = QStringLiteral("aktivní účet se zápornou hodnotou");

}  // namespace

class TestOpravySbirky : public QObject {
  Q_OBJECT
 private slots:
  void otazky_data();
  void otazky();
  void polozky_data();
  void polozky();
  void zapisyNovychUloh_data();
  void zapisyNovychUloh();
  void celaSbirka_data();
  void celaSbirka();
};

void TestOpravySbirky::otazky_data() {
  QTest::addColumn<QString>("soubor");
  QTest::addColumn<int>("otazka");              // from 1, as the question stands now
  QTest::addColumn<QStringList>("ucty");        // both accounts in order; empty: not checked
  QTest::addColumn<QStringList>("castky");      // both changes; empty: not checked
  QTest::addColumn<QStringList>("zadani");      // what the question's text says
  QTest::addColumn<QStringList>("vysvetleni");  // what its explanation says
  QTest::addColumn<QStringList>("polozky");     // items the task must have
  QTest::addColumn<QStringList>("nikde");       // what no question of the task says any more

  const QString k022 = QStringLiteral("Samostatné movité věci (022)");
  const QString k082 = QStringLiteral("Oprávky k samostatným movitým věcem (082)");
  const QString k221 = QStringLiteral("Bankovní účty (221)");
  const QString kBezny = QStringLiteral("Běžný účet (221.1)");  // Sbirka14's own analytical account
  const QString k321 = QStringLiteral("Dodavatelé (321)");
  const QString k331 = QStringLiteral("Zaměstnanci (331)");
  const QString k335 = QStringLiteral("Pohledávky za zaměstnanci (335)");
  const QString k411 = QStringLiteral("Základní kapitál (411)");
  const QString k428 = QStringLiteral("Nerozdělený zisk minulých let (428)");
  const QString opravny = QStringLiteral("opravn");  // "opravný účet", "opravnou položkou"
  const QStringList zadne, bez419{k419};

  // 1. Booking straight to stock is method A without 111; B books to 501.
  QTest::newRow("1 Sbirka09 otázka 4: způsob A bez účtu 111")
      << "Sbirka09DPH.txt" << 4 << QStringList{QStringLiteral("Materiál na skladě (112)"), k321}
      << zadne << QStringList{"bez účtu Pořízení materiálu (způsob A)"}
      << QStringList{"způsob B by nákup účtoval do spotřeby na účet 501"} << zadne
      << QStringList{"(způsob B)"};

  // 2. The registered capital grows through 419 until the entry.
  QTest::newRow("2 ZmenyVRozvazeA otázka 9: zisk do 419")
      << "ZmenyVRozvazeA.txt" << 9 << QStringList{k419, k428} << zadne
      << QStringList{"zatím zapsáno není"} << QStringList{"do té doby"} << zadne << zadne;
  QTest::newRow("2 ZmenyVRozvazeA otázka 10: vklad do 419")
      << "ZmenyVRozvazeA.txt" << 10 << QStringList{k221, k419} << zadne
      << QStringList{"zatím zapsáno není"} << QStringList{"Zjednodušeně", "(353)"} << zadne
      << zadne;
  QTest::newRow("2 ZmenyVRozvazeA otázka 11: zápis 419 do 411")
      << "ZmenyVRozvazeA.txt" << 11 << QStringList{k411, k419} << QStringList{"140000", "-140000"}
      << QStringList{"zapsána do obchodního rejstříku"} << zadne << zadne << zadne;
  QTest::newRow("2 ZmenyVRozvazeB otázka 11: zisk do 419")
      << "ZmenyVRozvazeB.txt" << 11 << QStringList{k428, k419} << zadne << zadne << zadne << zadne
      << zadne;
  QTest::newRow("2 ZmenyVRozvazeB otázka 12: zápis 419 do 411")
      << "ZmenyVRozvazeB.txt" << 12 << QStringList{k419, k411} << zadne << QStringList{"zapsáno"}
      << zadne << zadne << zadne;
  // RozAVyslA has no room for two questions: it books straight to 411 and
  // says why.
  QTest::newRow("2 RozAVyslA otázka 15: zjednodušeně, s odkazem na 419")
      << "RozAVyslA.txt" << 15 << QStringList{k428, QStringLiteral("Základní kapitál (411)")}
      << zadne << QStringList{"týž den zapsáno"} << QStringList{"zjednodušeně", k419} << zadne
      << zadne;

  // 3. Long-term assets cost more than the 80 000 Kč schools teach.
  QTest::newRow("3 ZmenyVRozvazeA otázka 7: server nad limitem")
      << "ZmenyVRozvazeA.txt" << 7 << QStringList{k022, k221} << QStringList{"96000", "-96000"}
      << zadne << QStringList{"80 000 Kč"} << zadne << QStringList{"35 000 Kč"};
  QTest::newRow("3 RozAVyslA otázka 14: server nad limitem")
      << "RozAVyslA.txt" << 14
      << QStringList{k022, QStringLiteral("Krátkodobé bankovní úvěry (231)")}
      << QStringList{"120000", "120000"} << zadne << QStringList{"80 000 Kč", "až odpisy"} << zadne
      << QStringList{"nový počítač"};

  // 4. Accumulated depreciation is a correction account growing on D.
  QTest::newRow("4 Sbirka06 otázka 1: oprávky opravný účet")
      << "Sbirka06Odpisy.txt" << 1 << QStringList{k082, k022} << zadne << zadne
      << QStringList{opravny, "přibývají na straně D"} << zadne << QStringList{zaporneAktivum};
  QTest::newRow("4 Sbirka06 otázka 4: oprávky opravný účet")
      << "Sbirka06Odpisy.txt" << 4 << zadne << zadne << zadne
      << QStringList{opravny, "přírůstek se zapisuje na stranu D"} << zadne
      << QStringList{zaporneAktivum};
  QTest::newRow("4 Sbirka13 otázka 13 (dříve 12): oprávky opravný účet")
      << "Sbirka13OpakovaniTucty.txt" << 13 << zadne << zadne << QStringList{"odpisy"}
      << QStringList{opravny, "na stranu D"} << zadne << QStringList{zaporneAktivum};

  // 5. Questions on the task's own topic instead of stray ones.
  QTest::newRow("5 Sbirka10 otázka 11: krátkodobý úvěr na účet")
      << "Sbirka10Uvery.txt" << 11
      << QStringList{k221, QStringLiteral("Krátkodobé bankovní úvěry (231)")} << zadne << zadne
      << zadne << zadne << QStringList{"K rozvahovému dni"};
  QTest::newRow("5 Sbirka10 otázka 12: dlouhodobý úvěr podle splatnosti")
      << "Sbirka10Uvery.txt" << 12
      << QStringList{k321, QStringLiteral("Dlouhodobé bankovní úvěry (461)")} << zadne << zadne
      << QStringList{"doba splatnosti"} << zadne << bez419;
  QTest::newRow("5 Sbirka04 otázka 13 (místo 14): nákup zboží rovnou na sklad")
      << "Sbirka04Zbozi.txt" << 13
      << QStringList{QStringLiteral("Zboží na skladě (132)"), QStringLiteral("Pokladna (211)")}
      << zadne << zadne << zadne << zadne << bez419;
  QTest::newRow("5 Sbirka06 otázka 13 (místo 14): oprava, ne technické zhodnocení")
      << "Sbirka06Odpisy.txt" << 13 << QStringList{QStringLiteral("Opravy a udržování (511)"), k321}
      << zadne << zadne << QStringList{"technického zhodnocení"} << zadne << bez419;
  QTest::newRow("5 Sbirka08 otázka 10 (místo 12): srážka splátky půjčky")
      << "Sbirka08Mzdy.txt" << 10 << QStringList{k331, k335} << zadne << zadne << zadne << zadne
      << bez419;
  QTest::newRow("5 Sbirka09 otázka 14: úhrada faktury s DPH")
      << "Sbirka09DPH.txt" << 14 << QStringList{k321, k221} << QStringList{"-9680", "-9680"}
      << zadne << QStringList{"Účet DPH se nemění"} << zadne << bez419;
  QTest::newRow("5 Sbirka13 otázka 11 (místo 15): záloha na daň ze mzdy")
      << "Sbirka13OpakovaniTucty.txt" << 11
      << QStringList{k331, QStringLiteral("Ostatní přímé daně (342)")}
      << QStringList{"-9860", "9860"} << QStringList{"sleva na poplatníka"} << zadne << zadne
      << bez419;
  QTest::newRow("5 Sbirka14 otázka 3: předplatné letošního roku")
      << "Sbirka14CasoveRozliseni.txt" << 3
      << QStringList{QStringLiteral("Ostatní služby (518)"), kBezny} << zadne << zadne
      << QStringList{"časově nerozlišuje"} << zadne << bez419;

  // 6. Wages: the simplification said, the tax advance withheld.
  QTest::newRow("6 RozAVyslA otázka 4: hrubé mzdy zjednodušeně")
      << "RozAVyslA.txt" << 4 << QStringList{QStringLiteral("Mzdové náklady (521)"), k331} << zadne
      << QStringList{"zjednodušeně"} << QStringList{"Zjednodušeně proto"} << zadne << zadne;
  QTest::newRow("6 RozAVyslA otázka 5: výplata zjednodušeně")
      << "RozAVyslA.txt" << 5 << QStringList{k331, k221} << zadne
      << QStringList{"zjednodušeně", "srážky"} << QStringList{"čistou mzdu"} << zadne << zadne;
  QTest::newRow("6 Sbirka13 otázka 9: mzdy dvou zaměstnanců")
      << "Sbirka13OpakovaniTucty.txt" << 9 << zadne << QStringList{"100000", "100000"}
      << QStringList{"dvou zaměstnanců"} << zadne
      << QStringList{QStringLiteral("Ostatní přímé daně (342)")} << zadne;

  // 7. Meal vouchers: handed out against a receivable, then withheld (now
  // in the payroll task, where the employer's share can be a cost).
  const QString k213 = QStringLiteral("Ceniny (213)");
  QTest::newRow("7 Sbirka08 otázka 14 (dříve Sbirka01 otázka 10): výdej stravenek")
      << "Sbirka08Mzdy.txt" << 14 << QStringList{k335, k213} << QStringList{"6750", "-6750"}
      << QStringList{"Výdej"} << QStringList{"(527)"} << zadne << zadne;
  QTest::newRow("7 Sbirka08 otázka 15 (dříve Sbirka01 otázka 11): srážka ze mzdy")
      << "Sbirka08Mzdy.txt" << 15 << QStringList{k331, k335} << QStringList{"-6750", "-6750"}
      << QStringList{"sražena"} << zadne << zadne << zadne;

  // 8. Whether the firm pays VAT, said at the start of the task.
  for (const char* soubor :
       {"ZmenyVRozvazeA.txt", "ZmenyVRozvazeB.txt", "RozAVyslA.txt", "Sbirka01Pokladna.txt",
        "Sbirka02Banka.txt", "Sbirka05PorizeniMajetku.txt", "Sbirka07Zalohy.txt",
        "Sbirka12OpakovaniRozvaha.txt"})
    QTest::addRow("8 %s otázka 1: plátce DPH", soubor)
        << QString::fromLatin1(soubor) << 1 << zadne << zadne
        << QStringList{"Firma není " + kPlatce} << zadne << zadne << zadne;
  QTest::newRow("8 Sbirka07 otázka 8: přijatá záloha bez DPH")
      << "Sbirka07Zalohy.txt" << 8 << zadne << zadne << zadne
      << QStringList{"není " + kPlatce, "daň neodvádí"} << zadne << zadne;

  // 9. Names and wording.
  QTest::newRow("9 RozAVyslA otázka 10: Úroky (562)")
      << "RozAVyslA.txt" << 10 << QStringList{QStringLiteral("Úroky (562)"), k221} << zadne << zadne
      << zadne << QStringList{QStringLiteral("Úroky (562)")} << QStringList{"Nákladové úroky"};
  QTest::newRow("9 Sbirka14 otázka 2: úroky k termínovanému vkladu")
      << "Sbirka14CasoveRozliseni.txt" << 2
      << QStringList{QStringLiteral("Termínovaný vklad (221.2)"),
                     QStringLiteral("Příjmy příštích období (385)")}
      << zadne << zadne << zadne
      << QStringList{QStringLiteral("Termínovaný vklad (221.2)"),
                     QStringLiteral("Dlouhodobé bankovní úvěry (461)")}
      << zadne;
  QTest::newRow("9 Sbirka14 otázka 6: předem")
      << "Sbirka14CasoveRozliseni.txt" << 6 << zadne << zadne << QStringList{"předem"} << zadne
      << zadne << QStringList{"dopředu"};
  QTest::newRow("9 Sbirka14 otázka 7: předem")
      << "Sbirka14CasoveRozliseni.txt" << 7 << zadne << zadne << QStringList{"předem"} << zadne
      << zadne << QStringList{"dopředu"};
  QTest::newRow("9 Sbirka06 otázka 5: oprávky včetně odpisu")
      << "Sbirka06Odpisy.txt" << 5 << zadne << zadne
      << QStringList{"oprávky 280 000 Kč včetně letošního odpisu 40 000 Kč"} << zadne << zadne
      << zadne;
  QTest::newRow("9 Sbirka07 otázka 11: celá faktura")
      << "Sbirka07Zalohy.txt" << 11 << zadne << QStringList{"50000", "-50000"}
      << QStringList{"faktury na 80 000 Kč"} << zadne << zadne << zadne;
  QTest::newRow("9 Sbirka12 otázka 3: i v tomto měsíci")
      << "Sbirka12OpakovaniRozvaha.txt" << 3 << zadne << zadne << QStringList{"i v tomto měsíci"}
      << zadne << zadne << QStringList{"i tento měsíc"};

  // 10. The whole voucher cycle in the payroll task.
  QTest::newRow("10 Sbirka08 otázka 13: podíl zaměstnavatele na stravenkách")
      << "Sbirka08Mzdy.txt" << 13
      << QStringList{QStringLiteral("Zákonné sociální náklady (527)"), k213}
      << QStringList{"8250", "-8250"} << QStringList{"55 %"} << zadne << zadne << zadne;
  QTest::newRow("10 Sbirka01 otázka 10 (dříve 12): výplata mezd, stravenky se nevydávají")
      << "Sbirka01Pokladna.txt" << 10 << QStringList{k331, QStringLiteral("Pokladna (211)")}
      << QStringList{"-71000", "-71000"} << zadne << zadne << zadne
      << QStringList{"Výdej papírových stravenek", "(527)"};

  // 11. Long-term intangible assets cost more than 60 000 Kč.
  QTest::newRow("11 Sbirka20 otázka 8: vyřazený program nad limitem")
      << "Sbirka20NehmotnyMajetek.txt" << 8
      << QStringList{QStringLiteral("Oprávky k softwaru (073)"), QStringLiteral("Software (013)")}
      << QStringList{"70000", "-70000"} << QStringList{"70 000 Kč"} << zadne << zadne << zadne;

  // 12. Last month's wages as the opening balances say (its items below).
  QTest::newRow("12 Sbirka13 otázka 15: výplata čistých mezd minulého měsíce")
      << "Sbirka13OpakovaniTucty.txt" << 15 << QStringList{k331, k221}
      << QStringList{"-78540", "-78540"} << QStringList{"minulý měsíc"}
      << QStringList{"100 000 Kč", "11 600 Kč", "9 860 Kč"} << zadne << zadne;

  // 13. Tangible assets on 022 cost more than 80 000 Kč; oprávky are a
  // correction account.
  QTest::newRow("13 Sbirka12 otázka 12: vyřazený server nad limitem")
      << "Sbirka12OpakovaniRozvaha.txt" << 12 << QStringList{k082, k022}
      << QStringList{"95000", "-95000"} << zadne << QStringList{"opravný (korekční) účet"} << zadne
      << QStringList{"opravnou položkou", "45 000 Kč"};
  QTest::newRow("13 Sbirka13 otázka 14: vyřazený stroj nad limitem")
      << "Sbirka13OpakovaniTucty.txt" << 14 << QStringList{k082, k022}
      << QStringList{"90000", "-90000"} << QStringList{"90 000 Kč"} << zadne << zadne << zadne;

  // 14. Last month's wages paid, not this month's.
  QTest::newRow("14 RozAVyslA otázka 5: výplata mezd za minulý měsíc")
      << "RozAVyslA.txt" << 5 << QStringList{k331, k221} << QStringList{"-20000", "-20000"}
      << QStringList{"za minulý měsíc"} << zadne << zadne << zadne;

  // 15. Cash moved between the register and the bank without 261: the
  // documents are of the same day.
  const QString k211 = QStringLiteral("Pokladna (211)");
  for (const auto& [soubor, otazka, ucty] :
       {std::tuple{"Sbirka01Pokladna.txt", 1, QStringList{k211, k221}},
        std::tuple{"ZmenyVRozvazeA.txt", 1, QStringList{k211, k221}},
        std::tuple{"ZmenyVRozvazeB.txt", 2, QStringList{k211, k221}},
        std::tuple{"ZmenyVRozvazeB.txt", 13, QStringList{k221, k211}}})
    QTest::addRow("15 %s otázka %d: doklady ze stejného dne", soubor, otazka)
        << QString::fromLatin1(soubor) << otazka << ucty << zadne << QStringList{"ze stejného dne"}
        << QStringList{"Peníze na cestě (261)"} << zadne << zadne;

  // 16. Method A books an invoice to 111 or, with the goods, to stock.
  QTest::newRow("16 Sbirka03 otázka 10: faktura bez „vždy“")
      << "Sbirka03Material.txt" << 10
      << QStringList{QStringLiteral("Pořízení materiálu (111)"), k321} << zadne << zadne << zadne
      << zadne << QStringList{"vždy"};

  // 17. Every trip's allowance settled through 335.
  QTest::newRow("17 Sbirka18 otázka 6 (dříve 5): vyúčtování cesty do Ostravy")
      << "Sbirka18PracovniCesty.txt" << 6 << QStringList{QStringLiteral("Cestovné (512)"), k335}
      << QStringList{"6200", "-6200"} << QStringList{"Ostravy"} << zadne << zadne << zadne;
  QTest::newRow("17 Sbirka18 otázka 7 (dříve 6): doplatek přes 335")
      << "Sbirka18PracovniCesty.txt" << 7 << QStringList{k335, k211} << QStringList{"1200", "-1200"}
      << QStringList{"Doplatek"} << zadne << zadne << zadne;

  // 18. An advance returned instead of the stray entry of 419.
  QTest::newRow("18 Sbirka07 otázka 14: vrácená záloha na dlouhodobý majetek")
      << "Sbirka07Zalohy.txt" << 14
      << QStringList{k221, QStringLiteral("Poskytnuté zálohy na dlouhodobý hmotný majetek (052)")}
      << QStringList{"20000", "-20000"} << QStringList{"vrátil"} << zadne << zadne << bez419;

  // 19. Figures a student can check.
  QTest::newRow("19 Sbirka16 otázka 1: faktura za stroj")
      << "Sbirka16DrobnyMajetek.txt" << 1
      << QStringList{QStringLiteral("Pořízení dlouhodobého hmotného majetku (042)"), k321}
      << QStringList{"235000", "235000"} << zadne << zadne << zadne << zadne;
  QTest::newRow("19 Sbirka16 otázka 3: pořizovací cena stroje")
      << "Sbirka16DrobnyMajetek.txt" << 3 << zadne << QStringList{"240000", "-240000"} << zadne
      << zadne << zadne << zadne;
  QTest::newRow("19 Sbirka16 otázka 8: úhrada faktury za stroj")
      << "Sbirka16DrobnyMajetek.txt" << 8 << QStringList{k321, k221}
      << QStringList{"-235000", "-235000"} << zadne << zadne << zadne << zadne;
  QTest::newRow("19 Sbirka16 otázka 9: měsíční odpis z ceny")
      << "Sbirka16DrobnyMajetek.txt" << 9 << zadne << QStringList{"4000", "-4000"}
      << QStringList{"240 000 Kč", "60 měsíců"} << QStringList{"240 000 Kč : 60"} << zadne << zadne;
  QTest::newRow("19 Sbirka20 otázka 6: program v užívání od ledna")
      << "Sbirka20NehmotnyMajetek.txt" << 6 << zadne << QStringList{"40000", "-40000"}
      << QStringList{"v lednu", "200 000 Kč : 5"} << zadne << zadne << zadne;
  const QString k341 = QStringLiteral("Daň z příjmů (341)");
  QTest::newRow("19 Sbirka21 otázka 1: daň za rok 2023 se sazbou 19 %")
      << "Sbirka21DanZPrijmu.txt" << 1 << QStringList{k341, k221} << QStringList{"-95000", "-95000"}
      << QStringList{"2024", "2023", "19 %", "500 000 Kč"} << zadne << zadne << zadne;
  QTest::newRow("19 Sbirka21 otázka 2: zisk roku 2023 po zdanění")
      << "Sbirka21DanZPrijmu.txt" << 2 << zadne << zadne << QStringList{"405 000 Kč"} << zadne
      << zadne << zadne;
  QTest::newRow("19 Sbirka21 otázka 4: zbytek zisku")
      << "Sbirka21DanZPrijmu.txt" << 4 << zadne << QStringList{"85000", "-85000"} << zadne << zadne
      << zadne << zadne;
  QTest::newRow("19 Sbirka21 otázka 8: první záloha, 341 zúčtovací účet")
      << "Sbirka21DanZPrijmu.txt" << 8 << QStringList{k341, k221} << QStringList{"-38000", "-38000"}
      << QStringList{"40 %", "95 000 Kč"} << QStringList{"zúčtovací účet"} << zadne << zadne;
  QTest::newRow("19 Sbirka21 otázka 11: druhá záloha, 341 zúčtovací účet")
      << "Sbirka21DanZPrijmu.txt" << 11 << QStringList{k341, k221}
      << QStringList{"-38000", "-38000"} << zadne << QStringList{"zúčtovací", "76 000 Kč"} << zadne
      << zadne;
  QTest::newRow("19 Sbirka21 otázka 12: daň za rok 2024 se sazbou 21 %")
      << "Sbirka21DanZPrijmu.txt" << 12 << zadne << QStringList{"105000", "105000"}
      << QStringList{"2024", "21 %"} << QStringList{"76 000 Kč", "29 000 Kč"} << zadne << zadne;

  // 20. Two bank accounts told apart by their analytical numbers; VAT said.
  QTest::newRow("20 Sbirka14 otázka 1: plátce DPH, analytické účty 221")
      << "Sbirka14CasoveRozliseni.txt" << 1
      << QStringList{QStringLiteral("Výdaje příštích období (383)"), kBezny} << zadne
      << QStringList{"Firma není " + kPlatce} << zadne << zadne << QStringList{"(221)"};

  // 21. The monthly credit needs the employee's signed declaration.
  QTest::newRow("21 Sbirka08 otázka 9: prohlášení poplatníka")
      << "Sbirka08Mzdy.txt" << 9 << zadne << QStringList{"-17150", "17150"}
      << QStringList{"sleva na poplatníka", "prohlášení poplatníka"}
      << QStringList{"prohlášení poplatníka"} << zadne << zadne;
  QTest::newRow("21 Sbirka13 otázka 11: prohlášení poplatníka")
      << "Sbirka13OpakovaniTucty.txt" << 11 << zadne << QStringList{"-9860", "9860"}
      << QStringList{"prohlášení poplatníka"} << QStringList{"prohlášení poplatníka"} << zadne
      << zadne;
}

void TestOpravySbirky::otazky() {
  QFETCH(QString, soubor);
  QFETCH(int, otazka);
  QFETCH(QStringList, ucty);
  QFETCH(QStringList, castky);
  QFETCH(QStringList, zadani);
  QFETCH(QStringList, vysvetleni);
  QFETCH(QStringList, polozky);
  QFETCH(QStringList, nikde);

  TaskModel u;
  QVERIFY(nactiSouborUlohy(cesta(soubor), u).ok());
  QVERIFY(otazka >= 1 && otazka <= u.SeznamOtazek.size());
  const Otazka& o = u.SeznamOtazek[otazka - 1];
  if (!ucty.isEmpty()) QCOMPARE((QStringList{o.Ucty[1], o.Ucty[2]}), ucty);
  if (!castky.isEmpty()) QCOMPARE((QStringList{o.Castka[1], o.Castka[2]}), castky);
  for (const QString& s : zadani) QVERIFY2(o.Zadani.contains(s), qPrintable(o.Zadani));
  for (const QString& s : vysvetleni) QVERIFY2(o.PopisChyby.contains(s), qPrintable(o.PopisChyby));
  for (const QString& p : polozky) QVERIFY2(najdiPolozku(u, p), qPrintable(p));
  for (const Otazka& q : u.SeznamOtazek)
    for (const QString& pole : {q.Zadani, q.Ucty[1], q.Ucty[2], q.PopisChyby})
      for (const QString& s : nikde) QVERIFY2(!pole.contains(s), qPrintable(s + u'\n' + pole));
}

// Mended items: an opening amount, an item gone, and where an item stands.
void TestOpravySbirky::polozky_data() {
  QTest::addColumn<QString>("soubor");
  QTest::addColumn<QString>("nazev");
  QTest::addColumn<QString>("castka");  // the opening amount; empty: the task has no such item
  QTest::addColumn<int>("poradi");      // its place among the assets, from 1; 0: not checked

  // Last month's wages: gross 100 000, employees' insurance 11 600, tax
  // advance 9 860, employer's insurance 33 800.
  QTest::newRow("12 Sbirka13: čisté mzdy minulého měsíce") << "Sbirka13OpakovaniTucty.txt"
                                                           << "Zaměstnanci (331)"
                                                           << "78540" << 0;
  QTest::newRow("12 Sbirka13: pojištění minulého měsíce")
      << "Sbirka13OpakovaniTucty.txt"
      << "Zúčtování s institucemi sociálního zabezpečení a zdravotního pojištění (336)"
      << "45400" << 0;
  QTest::newRow("12 Sbirka13: záloha na daň minulého měsíce") << "Sbirka13OpakovaniTucty.txt"
                                                              << "Ostatní přímé daně (342)"
                                                              << "9860" << 0;
  QTest::newRow("10 Sbirka08: stravenky na skladě") << "Sbirka08Mzdy.txt"
                                                    << "Ceniny (213)"
                                                    << "20000" << 0;
  QTest::newRow("18 Sbirka07: bez 419") << "Sbirka07Zalohy.txt"
                                        << "Změny základního kapitálu (419)"
                                        << "" << 0;
  QTest::newRow("18 Sbirka07: základní kapitál zapsaný") << "Sbirka07Zalohy.txt"
                                                         << "Základní kapitál (411)"
                                                         << "530000" << 0;
  // The tax of 2023: 19 % of 500 000; the profit after it.
  QTest::newRow("19 Sbirka21: daň za rok 2023") << "Sbirka21DanZPrijmu.txt"
                                                << "Daň z příjmů (341)"
                                                << "95000" << 0;
  QTest::newRow("19 Sbirka21: zisk roku 2023")
      << "Sbirka21DanZPrijmu.txt"
      << "Výsledek hospodaření ve schvalovacím řízení (431)"
      << "405000" << 0;
  QTest::newRow("20 Sbirka14: běžný účet 221.1") << "Sbirka14CasoveRozliseni.txt"
                                                 << "Běžný účet (221.1)"
                                                 << "843500" << 0;
  QTest::newRow("20 Sbirka14: termínovaný vklad 221.2") << "Sbirka14CasoveRozliseni.txt"
                                                        << "Termínovaný vklad (221.2)"
                                                        << "200000" << 0;
  QTest::newRow("20 Sbirka14: bez 221 bez analytiky") << "Sbirka14CasoveRozliseni.txt"
                                                      << "Bankovní účty (221)"
                                                      << "" << 0;
  // The receivable for subscribed capital heads the balance sheet's assets.
  for (const auto& [soubor, castka] :
       {std::pair{"Sbirka01Pokladna.txt", "50000"}, std::pair{"Sbirka02Banka.txt", "100000"},
        std::pair{"Sbirka03Material.txt", "30000"},
        std::pair{"Sbirka05PorizeniMajetku.txt", "200000"}})
    QTest::addRow("22 %s: 353 první mezi aktivy", soubor)
        << QString::fromLatin1(soubor) << "Pohledávky za upsaný základní kapitál (353)"
        << QString::fromLatin1(castka) << 1;
}

void TestOpravySbirky::polozky() {
  QFETCH(QString, soubor);
  QFETCH(QString, nazev);
  QFETCH(QString, castka);
  QFETCH(int, poradi);
  TaskModel u;
  QVERIFY(nactiSouborUlohy(cesta(soubor), u).ok());
  const std::optional<NalezenaPolozka> p = najdiPolozku(u, nazev);
  if (castka.isEmpty()) {
    QVERIFY2(!p, qPrintable(nazev));
    return;
  }
  QVERIFY2(p, qPrintable(nazev));
  QCOMPARE(seznam(u, p->druh)[p->index].CastkaText, castka);
  if (poradi > 0) {
    QCOMPARE(p->druh, DruhUctu::Aktivum);
    QCOMPARE(p->index + 1, poradi);
  }
}

// The new tasks hold the entries of their topics: some question books
// MD on the first account number and D on the second.
void TestOpravySbirky::zapisyNovychUloh_data() {
  QTest::addColumn<QString>("soubor");
  QTest::addColumn<QString>("md");
  QTest::addColumn<QString>("d");
  const QList<std::pair<const char*, QList<std::pair<const char*, const char*>>>> temata{
      // own production: stock of own making, its change, capitalisation
      {"Sbirka22VlastniVyroba.txt",
       {{"123", "583"},
        {"583", "123"},
        {"122", "582"},
        {"582", "122"},
        {"121", "581"},
        {"042", "588"},
        {"112", "585"}}},
      // receivables: penalties, allowances, write-offs
      {"Sbirka23Pohledavky.txt",
       {{"311", "644"}, {"544", "321"}, {"558", "391"}, {"391", "558"}, {"546", "311"}}},
      // stocktaking surpluses and shortages
      {"Sbirka24Inventura.txt", {{"112", "501"}, {"132", "504"}, {"549", "132"}, {"335", "648"}}},
      // estimated items and provisions
      {"Sbirka25DohadneRezervy.txt",
       {{"502", "389"},
        {"389", "321"},
        {"388", "648"},
        {"221", "388"},
        {"552", "451"},
        {"451", "552"}}},
      // a foreign-currency account and exchange differences
      {"Sbirka26Devizy.txt", {{"221", "663"}, {"563", "221"}, {"311", "663"}, {"221", "221"}}},
      // the year's last transactions before the closing
      {"Sbirka27Uzaverka.txt",
       {{"551", "082"}, {"381", "221"}, {"562", "383"}, {"501", "112"}, {"591", "341"}}},
  };
  for (const auto& [soubor, zapisy] : temata)
    for (const auto& [md, d] : zapisy)
      QTest::addRow("%s MD %s D %s", soubor, md, d)
          << QString::fromLatin1(soubor) << QString::fromLatin1(md) << QString::fromLatin1(d);
}

void TestOpravySbirky::zapisyNovychUloh() {
  QFETCH(QString, soubor);
  QFETCH(QString, md);
  QFETCH(QString, d);
  TaskModel u;
  QVERIFY(nactiSouborUlohy(cesta(soubor), u).ok());
  // The synthetic account of an item: "(221)" and "(221.2)" are both 221.
  static const QRegularExpression cislo(QStringLiteral("\\((\\d{3})(?:\\.\\d+)?\\)$"));
  const auto ucet = [](const QString& nazev) { return cislo.match(nazev).captured(1); };
  bool nalezen = false;
  for (const Otazka& o : u.SeznamOtazek) {
    const zaznam::StranyZapisu s = zaznam::stranyZapisu(u, o);
    QVERIFY2(s.platne(), qPrintable(o.Zadani));
    nalezen |= ucet(o.Ucty[s.md]) == md && ucet(o.Ucty[s.d]) == d;
  }
  QVERIFY(nalezen);
}

// What every task of the collection says the same way.
void TestOpravySbirky::celaSbirka_data() {
  QTest::addColumn<QString>("soubor");
  for (const SkupinaUloh& s : vestaveneSkupiny())
    for (const VestavenaUloha& u : s.ulohy) QTest::newRow(qPrintable(u.soubor)) << u.soubor;
}

void TestOpravySbirky::celaSbirka() {
  QFETCH(QString, soubor);
  TaskModel u;
  QVERIFY(nactiSouborUlohy(cesta(soubor), u).ok());
  for (const DruhUctu d : {DruhUctu::Aktivum, DruhUctu::Pasivum, DruhUctu::Vynos, DruhUctu::Naklad})
    for (const PolozkaUlohy& p : seznam(u, d))
      if (p.Nazev.endsWith(QStringLiteral("(562)")))
        QCOMPARE(p.Nazev, QStringLiteral("Úroky (562)"));

  for (int i = 0; i < u.SeznamOtazek.size(); ++i) {
    const Otazka& o = u.SeznamOtazek[i];
    const QString kde = QStringLiteral("otázka %1").arg(i + 1);
    // One word for what the firm owes: "dluh" (the account 364 keeps its name).
    QString vysvetleni = o.PopisChyby;
    vysvetleni.remove(QStringLiteral("Závazky ke společníkům při rozdělování zisku"));
    QVERIFY2(!vysvetleni.contains(QStringLiteral("závaz"), Qt::CaseInsensitive), qPrintable(kde));
    QVERIFY2(!o.PopisChyby.contains(zaporneAktivum), qPrintable(kde));
    // The registered capital changes by the entry of 419, or the
    // explanation says it is simplified and names 419.
    const bool zakladni =
        o.Ucty[1].endsWith(QStringLiteral("(411)")) || o.Ucty[2].endsWith(QStringLiteral("(411)"));
    if (zakladni)
      QVERIFY2(o.Ucty[1] == k419 || o.Ucty[2] == k419 ||
                   (o.PopisChyby.contains(QStringLiteral("zjednodušeně")) &&
                    o.PopisChyby.contains(k419)),
               qPrintable(kde));
  }
}

QTEST_GUILESS_MAIN(TestOpravySbirky)
#include "test_opravy_sbirky.moc"
