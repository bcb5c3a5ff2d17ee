// Judging a journal entry for every pair of item kinds and signs, the
// same-side questions the start refuses, finding an account by what is
// typed, posting an entry in the run, and the journal's rows.
#include "FormatUlohy.h"
#include "ZapisyPravidla.h"

#include <QtTest>

using namespace zapisy;
using modDeklarace::DruhUctu;
using modDeklarace::PolozkaUlohy;

namespace {

PolozkaUlohy item(const QString& name, int32_t amount) {
  return PolozkaUlohy{name, QString::number(amount), {}, amount};
}

// Two items of each kind for a question, and one the questions never touch.
const QString Jiny = QStringLiteral("Ceniny (213)");
const QString Polozky[4][2] = {
    {"Pokladna (211)", "Bankovní účty (221)"},
    {"Základní kapitál (411)", "Dodavatelé (321)"},
    {"Tržby za služby (602)", "Ostatní výnosy (648)"},
    {"Spotřeba materiálu (501)", "Služby (518)"},
};
const char* const Druhy[4] = {"aktivum", "pasivum", "výnos", "náklad"};

TaskModel uloha() {
  TaskModel u;
  u.SeznamAktiv = {item(Polozky[0][0], 5000), item(Polozky[0][1], 15000), item(Jiny, 0)};
  u.SeznamPasiv = {item(Polozky[1][0], 20000), item(Polozky[1][1], 0)};
  u.SeznamVynosu = {item(Polozky[2][0], 0), item(Polozky[2][1], 0)};
  u.SeznamNakladu = {item(Polozky[3][0], 0), item(Polozky[3][1], 0)};
  u.PrvniRadekOtazek = 16;
  return u;
}

Otazka otazka(const QString& a, const QString& b, int32_t ca, int32_t cb) {
  Otazka o;
  o.Zadani = QStringLiteral("Transakce");
  o.Ucty[1] = a;
  o.Ucty[2] = b;
  o.Castka[1] = QString::number(ca);
  o.Castka[2] = QString::number(cb);
  o.PopisChyby = QStringLiteral("Vysvětlení");
  return o;
}

// The side an item's change is written on, and the rule that says so, as a
// Czech textbook has them: kind (0 to 3) and sign.
struct Strana {
  bool md;
  const char* pravidlo;
};
Strana strana(int druh, bool prirustek) {
  static const Strana tabulka[4][2] = {
      {{false, "Úbytek aktiva se zapisuje na stranu D"},
       {true, "Přírůstek aktiva se zapisuje na stranu MD"}},
      {{true, "Úbytek pasiva se zapisuje na stranu MD"},
       {false, "Přírůstek pasiva se zapisuje na stranu D"}},
      {{true, "Snížení výnosů se zapisuje na stranu MD"},
       {false, "Výnosy se zapisují na stranu D"}},
      {{false, "Snížení nákladů se zapisuje na stranu D"},
       {true, "Náklady se zapisují na stranu MD"}},
  };
  return tabulka[druh][prirustek ? 1 : 0];
}

const QString Netyka = QStringLiteral("Účetní případ se tohoto účtu netýká");

}  // namespace

class TestZapisyPravidla : public QObject {
  Q_OBJECT
 private slots:
  void kazdaDvojice_data();
  void kazdaDvojice();
  void nuloveZmeny_data();
  void nuloveZmeny();
  void najdiUcet_data();
  void najdiUcet();
  void poradiUctu_data();
  void poradiUctu();
  void castka_data();
  void castka();
  void zapisVBehu_data();
  void zapisVBehu();
  void radkyDeniku();
};

// Every kind and sign of the first item against every kind and sign of the
// second: a question on one side is refused at the start; any other is
// judged right, swapped, with one wrong account or with two.
void TestZapisyPravidla::kazdaDvojice_data() {
  QTest::addColumn<int>("druh1");
  QTest::addColumn<bool>("prirustek1");
  QTest::addColumn<int>("druh2");
  QTest::addColumn<bool>("prirustek2");
  for (int d1 = 0; d1 < 4; ++d1)
    for (const bool p1 : {true, false})
      for (int d2 = 0; d2 < 4; ++d2)
        for (const bool p2 : {true, false})
          QTest::addRow("%s %s, %s %s", Druhy[d1], p1 ? "+" : "-", Druhy[d2], p2 ? "+" : "-")
              << d1 << p1 << d2 << p2;
}

void TestZapisyPravidla::kazdaDvojice() {
  QFETCH(int, druh1);
  QFETCH(bool, prirustek1);
  QFETCH(int, druh2);
  QFETCH(bool, prirustek2);
  TaskModel u = uloha();
  const QString a = Polozky[druh1][0];
  const QString b = Polozky[druh2][1];
  const Otazka o = otazka(a, b, prirustek1 ? 700 : -700, prirustek2 ? 700 : -700);
  u.SeznamOtazek = {o};
  const Strana s1 = strana(druh1, prirustek1);
  const Strana s2 = strana(druh2, prirustek2);

  if (s1.md == s2.md) {
    QVERIFY(!zaznam::stranyZapisu(u, o).platne());
    QCOMPARE(modDeklarace::zkontrolujProCviceni(u, modDeklarace::Cviceni::Zapisy),
             QStringLiteral("Řádek 16: otázka „Transakce“ zapisuje obě změny na stranu %1; "
                            "cvičení Účetní zápisy ji jako jeden zápis (MD a D) položit nemůže.")
                 .arg(s1.md ? "MD" : "D"));
    // The other exercises still run it.
    QCOMPARE(modDeklarace::zkontrolujProCviceni(u, modDeklarace::Cviceni::Tucty), QString());
    return;
  }
  QCOMPARE(modDeklarace::zkontrolujProCviceni(u, modDeklarace::Cviceni::Zapisy), QString());
  const QString naMD = s1.md ? a : b;
  const QString naD = s1.md ? b : a;
  const QString pravidloMD = QString::fromUtf8(s1.md ? s1.pravidlo : s2.pravidlo);
  const QString pravidloD = QString::fromUtf8(s1.md ? s2.pravidlo : s1.pravidlo);
  const QString spravne = "MD " + naMD + " / D " + naD;

  struct Pripad {
    const char* nazev;
    QString md, d;
    Vysledek vysledek;
    QStringList pravidla;
  };
  const Pripad pripady[] = {
      {"right", naMD, naD, Vysledek::Spravne, {}},
      {"swapped", naD, naMD, Vysledek::Prohozene, {"Strany MD a D jsou prohozené"}},
      {"MD untouched", Jiny, naD, Vysledek::JedenSpatne, {Netyka}},
      {"D untouched", naMD, Jiny, Vysledek::JedenSpatne, {Netyka}},
      // The account of the other side: its own side rule.
      {"D's account on both sides", naD, naD, Vysledek::JedenSpatne, {pravidloD}},
      {"MD's account on both sides", naMD, naMD, Vysledek::JedenSpatne, {pravidloMD}},
      {"both untouched", Jiny, Jiny, Vysledek::ObaSpatne, {Netyka, Netyka}},
      {"D's account on MD, D untouched", naD, Jiny, Vysledek::ObaSpatne, {pravidloD, Netyka}},
      {"MD untouched, MD's account on D", Jiny, naMD, Vysledek::ObaSpatne, {Netyka, pravidloMD}},
  };
  for (const Pripad& p : pripady) {
    const Posouzeni v = posudZapis(u, o, p.md, p.d);
    const QByteArray kde = p.nazev;
    QVERIFY2(v.vysledek == p.vysledek, kde);
    QVERIFY2(v.pravidla == p.pravidla, kde + ": " + v.pravidla.join(" | ").toUtf8());
    QVERIFY2(v.spravnyZapis == spravne, kde);
    QVERIFY2(v.spatneMD == (p.md != naMD) && v.spatneD == (p.d != naD), kde);
  }
}

// A zero change fits either side: it takes the one the other change leaves,
// and a question of two zero changes is right either way round.
void TestZapisyPravidla::nuloveZmeny_data() {
  QTest::addColumn<QString>("a");
  QTest::addColumn<QString>("b");
  QTest::addColumn<int>("ca");
  QTest::addColumn<int>("cb");
  QTest::addColumn<QString>("md");
  QTest::addColumn<QString>("d");
  QTest::addColumn<QStringList>("pravidla");
  const QString pokladna = Polozky[0][0], banka = Polozky[0][1], kapital = Polozky[1][0];
  QTest::newRow("zero first, the other on D")
      << pokladna << banka << 0 << -500 << pokladna << banka << QStringList();
  QTest::newRow("zero second, the other on D")
      << banka << pokladna << -500 << 0 << pokladna << banka << QStringList();
  QTest::newRow("swapped around a zero") << pokladna << banka << 0 << -500 << banka << pokladna
                                         << QStringList{"Strany MD a D jsou prohozené"};
  QTest::newRow("the zero's account on the other side too")
      << pokladna << kapital << 500 << 0 << kapital << kapital
      << QStringList{"Přírůstek aktiva se zapisuje na stranu MD"};
  QTest::newRow("two zeros, as asked")
      << pokladna << banka << 0 << 0 << pokladna << banka << QStringList();
  QTest::newRow("two zeros, the other way round")
      << pokladna << banka << 0 << 0 << banka << pokladna << QStringList();
}

void TestZapisyPravidla::nuloveZmeny() {
  QFETCH(QString, a);
  QFETCH(QString, b);
  QFETCH(int, ca);
  QFETCH(int, cb);
  QFETCH(QString, md);
  QFETCH(QString, d);
  QFETCH(QStringList, pravidla);
  const TaskModel u = uloha();
  const Otazka o = otazka(a, b, ca, cb);
  QVERIFY(zaznam::stranyZapisu(u, o).platne());
  QCOMPARE(posudZapis(u, o, md, d).pravidla, pravidla);
}

void TestZapisyPravidla::najdiUcet_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("index");
  QTest::newRow("the whole name") << "Bankovní účty (221)" << 1;
  QTest::newRow("any letter case") << "bankovní ÚČTY (221)" << 1;
  QTest::newRow("the number") << "221" << 1;
  QTest::newRow("the number with blanks") << " 211 " << 0;
  QTest::newRow("a number no account has") << "999" << -1;
  QTest::newRow("part of a number") << "22" << -1;
  QTest::newRow("the start of a name") << "Ban" << 1;
  QTest::newRow("without diacritics") << "bankovni uc" << 1;
  QTest::newRow("the first of several") << "Po" << 0;
  QTest::newRow("not the middle of a name") << "účty" << -1;
  QTest::newRow("empty") << "" << -1;
  QTest::newRow("blanks") << "   " << -1;
}

void TestZapisyPravidla::najdiUcet() {
  QFETCH(QString, text);
  QFETCH(int, index);
  const QStringList nazvy{"Pokladna (211)", "Bankovní účty (221)", "Pohledávky (311)",
                          "Tržby (602)"};
  QCOMPARE(zapisy::najdiUcet(nazvy, text), index);
}

// The accounts as the combo boxes offer them: by number when every name
// carries one, else in the task's order.
void TestZapisyPravidla::poradiUctu_data() {
  QTest::addColumn<QStringList>("nazvy");
  QTest::addColumn<QStringList>("poradi");
  QTest::newRow("by number") << QStringList{"Tržby (602)", "Pokladna (211)", "Materiál (112)",
                                            "Základní kapitál (411)"}
                             << QStringList{"Materiál (112)", "Pokladna (211)",
                                            "Základní kapitál (411)", "Tržby (602)"};
  QTest::newRow("analytical accounts")
      << QStringList{"Běžný účet (221.2)", "Úvěr (231)",         "Běžný účet (221.10)",
                     "Pokladna (211)",     "Běžný účet (221.1)", "Bankovní účty (221)"}
      << QStringList{"Pokladna (211)",     "Bankovní účty (221)", "Běžný účet (221.1)",
                     "Běžný účet (221.2)", "Běžný účet (221.10)", "Úvěr (231)"};
  QTest::newRow("leading zeros, a range")
      << QStringList{"Zboží (132)", "Oprávky (081-082)", "Stavby (021)"}
      << QStringList{"Stavby (021)", "Oprávky (081-082)", "Zboží (132)"};
  QTest::newRow("one without a number: the task's order")
      << QStringList{"Tržby (602)", "Pokladna", "Materiál (112)"}
      << QStringList{"Tržby (602)", "Pokladna", "Materiál (112)"};
  QTest::newRow("a number not at the end") << QStringList{"Tržby (602)", "Účet (211) pokladny"}
                                           << QStringList{"Tržby (602)", "Účet (211) pokladny"};
  QTest::newRow("the same number: the task's order")
      << QStringList{"Zboží B (132)", "Pokladna (211)", "Zboží A (132)"}
      << QStringList{"Zboží B (132)", "Zboží A (132)", "Pokladna (211)"};
  QTest::newRow("none") << QStringList{} << QStringList{};
}

void TestZapisyPravidla::poradiUctu() {
  QFETCH(QStringList, nazvy);
  QFETCH(QStringList, poradi);
  QStringList serazene;
  for (const int i : zapisy::poradiUctu(nazvy)) serazene << nazvy.value(i);
  QCOMPARE(serazene, poradi);
}

void TestZapisyPravidla::castka_data() {
  QTest::addColumn<int>("ca");
  QTest::addColumn<int>("cb");
  QTest::addColumn<QString>("text");
  QTest::newRow("the same size") << 20000 << -20000 << "20.000";
  // Pokladna grows (MD): its change comes first whichever posting it is.
  QTest::newRow("sizes differ, MD first") << 1500 << -1000 << "1.500 / 1.000";
  QTest::newRow("sizes differ, MD second") << -1000 << 1500 << "1.500 / 1.000";
}

void TestZapisyPravidla::castka() {
  QFETCH(int, ca);
  QFETCH(int, cb);
  QFETCH(QString, text);
  const TaskModel u = uloha();
  const Otazka o = ca > 0 ? otazka(Polozky[0][0], Polozky[0][1], ca, cb)
                          : otazka(Polozky[0][1], Polozky[0][0], ca, cb);
  QCOMPARE(zaznam::castkaZapisu(o, zaznam::stranyZapisu(u, o)), text);
}

// An entry as a transition of the run: what is posted, recorded and counted.
void TestZapisyPravidla::zapisVBehu_data() {
  QTest::addColumn<bool>("test");
  QTest::addColumn<QString>("md");
  QTest::addColumn<QString>("d");
  QTest::addColumn<int>("prechod");
  QTest::addColumn<QStringList>("zauctovano");  // "MD account amount" as posted
  QTest::addColumn<QStringList>("pravidla");    // of the answers recorded, "" for a right one
  QTest::addColumn<int>("chyb");
  const QString pokladna = Polozky[0][0], banka = Polozky[0][1];
  QTest::newRow("practice, right")
      << false << pokladna << banka << int(beh::Prechod::DalsiOtazka)
      << QStringList{"MD Pokladna (211) 3000", "D Bankovní účty (221) -3000"} << QStringList{""}
      << 0;
  QTest::newRow("practice, swapped: nothing posted")
      << false << banka << pokladna << int(beh::Prechod::Vysvetlit) << QStringList()
      << QStringList{"Strany MD a D jsou prohozené"} << 0;
  QTest::newRow("test, right") << true << pokladna << banka << int(beh::Prechod::DalsiOtazka)
                               << QStringList{"MD Pokladna (211) 3000",
                                              "D Bankovní účty (221) -3000"}
                               << QStringList{""} << 0;
  // Posted as written: the bank on MD grows, the cash on D falls.
  QTest::newRow("test, swapped: posted as written")
      << true << banka << pokladna << int(beh::Prechod::DalsiOtazka)
      << QStringList{"MD Bankovní účty (221) 3000", "D Pokladna (211) -3000"}
      << QStringList{"Strany MD a D jsou prohozené"} << 1;
  QTest::newRow("test, both wrong: a record for each rule")
      << true << Jiny << Jiny << int(beh::Prechod::DalsiOtazka)
      << QStringList{"MD Ceniny (213) 3000", "D Ceniny (213) -3000"} << QStringList{Netyka, Netyka}
      << 1;
  QTest::newRow("test, a liability on MD falls")
      << true << Polozky[1][0] << banka << int(beh::Prechod::DalsiOtazka)
      << QStringList{"MD Základní kapitál (411) -3000", "D Bankovní účty (221) -3000"}
      << QStringList{Netyka} << 1;
}

void TestZapisyPravidla::zapisVBehu() {
  QFETCH(bool, test);
  QFETCH(QString, md);
  QFETCH(QString, d);
  QFETCH(int, prechod);
  QFETCH(QStringList, zauctovano);
  QFETCH(QStringList, pravidla);
  QFETCH(int, chyb);
  TaskModel u = uloha();
  u.SeznamOtazek = {otazka(Polozky[0][0], Polozky[0][1], 3000, -3000),
                    otazka(Polozky[3][0], Polozky[0][0], 500, -500)};
  beh::Beh b({modDeklarace::Cviceni::Zapisy, test, {}, "u.txt", "U"}, u);
  const auto ucet = [&](const QString& jmeno) {
    const auto p = modDeklarace::najdiPolozku(u, jmeno);
    return beh::Ucet{p->druh, p->index};
  };
  const Zapis z = zapisy::zauctuj(b, ucet(md), ucet(d));
  QCOMPARE(int(z.prechod), prechod);
  QStringList posted;
  for (const zaznam::Zauctovani& p : b.zaznam().zauctovani)
    posted << QStringLiteral("%1 %2 %3").arg(p.naMD ? "MD" : "D", p.ucet).arg(p.castka);
  QCOMPARE(posted, zauctovano);
  QCOMPARE(z.zauctovani.size(), zauctovano.size());
  QStringList recorded;
  for (const zaznam::OdpovedStudenta& o : b.zaznam().odpovedi) {
    recorded << o.pravidlo;
    QCOMPARE(o.vaseOdpoved(), "MD " + md + " / D " + d);
    QCOMPARE(o.spravnaOdpoved,
             o.spravne ? QString() : "MD " + Polozky[0][0] + " / D " + Polozky[0][1]);
  }
  QCOMPARE(recorded, pravidla);
  QCOMPARE(b.PocetChyb(), chyb);
  QCOMPARE(b.CisloOtazky(), z.prechod == beh::Prechod::Vysvetlit ? 1 : 2);
  // The books follow the postings: what went on MD equals what went on D.
  int64_t obratMD = 0, obratD = 0;
  for (const beh::StavUctu& s : b.knihy()) {
    obratMD += s.obratMD;
    obratD += s.obratD;
  }
  QCOMPARE(obratMD, obratD);
}

// The journal's rows from the record: one per question posted, the MD and
// the D account whatever the order they were posted in.
void TestZapisyPravidla::radkyDeniku() {
  TaskModel u = uloha();
  u.SeznamOtazek = {otazka(Polozky[0][1], Polozky[0][0], -3000, 3000),
                    otazka(Polozky[3][0], Polozky[0][0], 500, -500),
                    otazka(Polozky[0][0], Polozky[2][0], 1500, 1500)};
  u.SeznamOtazek[1].Zadani = QStringLiteral("Nákup materiálu");
  beh::Beh b({modDeklarace::Cviceni::Zapisy, true, {}, "u.txt", "U"}, u);
  const auto ucet = [&](const QString& jmeno) {
    const auto p = modDeklarace::najdiPolozku(u, jmeno);
    return beh::Ucet{p->druh, p->index};
  };
  zapisy::zauctuj(b, ucet(Polozky[0][0]), ucet(Polozky[0][1]));
  zapisy::zauctuj(b, ucet(Polozky[0][0]), ucet(Polozky[3][0]));  // swapped: posted as written
  zapisy::zauctuj(b, ucet(Polozky[0][0]), ucet(Polozky[2][0]));
  const QVector<RadekDeniku> radky = zapisy::radkyDeniku(b.zaznam());
  const QVector<RadekDeniku> ocekavane{
      {1, "Transakce", "3.000", Polozky[0][0], Polozky[0][1]},
      {2, "Nákup materiálu", "500", Polozky[0][0], Polozky[3][0]},
      {3, "Transakce", "1.500", Polozky[0][0], Polozky[2][0]},
  };
  QCOMPARE(radky, ocekavane);
  for (int i = 0, od = 0; i < radky.size(); ++i, od += 2)
    QCOMPARE(zapisy::radekDeniku(b.zaznam(), od), ocekavane[i]);
}

QTEST_GUILESS_MAIN(TestZapisyPravidla)
#include "tst_zapisy_pravidla.moc"
