// The mended questions of the built-in collection, read from the built task
// files through the loader: each row names a question as it stands now and
// what its text, accounts or explanation must say; and the wording the
// whole collection shares.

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
      << QStringList{QStringLiteral("Ostatní služby (518)"), k221} << zadne << zadne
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

  // 7. Meal vouchers: handed out against a receivable, then withheld.
  QTest::newRow("7 Sbirka01 otázka 10: výdej stravenek")
      << "Sbirka01Pokladna.txt" << 10 << QStringList{k335, QStringLiteral("Ceniny (213)")}
      << QStringList{"9000", "-9000"} << QStringList{"Výdej"} << QStringList{"(527)"} << zadne
      << zadne;
  QTest::newRow("7 Sbirka01 otázka 11: srážka ze mzdy")
      << "Sbirka01Pokladna.txt" << 11 << QStringList{k331, k335} << QStringList{"-9000", "-9000"}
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
      << QStringList{QStringLiteral("Termínovaný vklad (221)"),
                     QStringLiteral("Příjmy příštích období (385)")}
      << zadne << zadne << zadne
      << QStringList{QStringLiteral("Termínovaný vklad (221)"),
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
  QVERIFY(nactiUlohu(cesta(soubor), u).ok());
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

// What every task of the collection says the same way.
void TestOpravySbirky::celaSbirka_data() {
  QTest::addColumn<QString>("soubor");
  for (const SkupinaUloh& s : vestaveneSkupiny())
    for (const VestavenaUloha& u : s.ulohy) QTest::newRow(qPrintable(u.soubor)) << u.soubor;
}

void TestOpravySbirky::celaSbirka() {
  QFETCH(QString, soubor);
  TaskModel u;
  QVERIFY(nactiUlohu(cesta(soubor), u).ok());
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
