// The record of a run without a window: the rule a wrong answer breaks, the
// right answers, the mistakes by rule, the journal and the correct books.
#include "ZaznamBehu.h"
#include "modDeklarace.h"

#include <QtTest>

using namespace zaznam;
using modDeklarace::PolozkaUlohy;

Q_DECLARE_METATYPE(zaznam::DruhUctu)
Q_DECLARE_METATYPE(zaznam::Zmena)
Q_DECLARE_METATYPE(zaznam::Odpoved)

namespace {

const char* const N = "Účetní případ se tohoto účtu netýká";

PolozkaUlohy item(const QString& name, int32_t amount) {
  return PolozkaUlohy{name, QString::number(amount), {}, amount};
}

Otazka otazka(const QString& zadani, const QString& ucet1, const QString& ucet2, int c1, int c2) {
  Otazka o;
  o.Zadani = zadani;
  o.Ucty[1] = ucet1;
  o.Ucty[2] = ucet2;
  o.Castka[1] = QString::number(c1);
  o.Castka[2] = QString::number(c2);
  return o;
}

TaskModel uloha() {
  TaskModel u;
  u.SeznamAktiv = {item("Pokladna (211)", 25000), item("Bankovní účty (221)", 180000)};
  u.SeznamPasiv = {item("Základní kapitál (411)", 200000), item("Dodavatelé (321)", 5000)};
  u.SeznamVynosu = {item("Tržby (602)", 0)};
  u.SeznamNakladu = {item("Spotřeba materiálu (501)", 0)};
  u.SeznamOtazek = {
      otazka("Výběr do pokladny", "Pokladna (211)", "Bankovní účty (221)", 20000, -20000),
      otazka("Úhrada dodavateli", "Dodavatelé (321)", "Bankovní účty (221)", -5000, -5000),
      otazka("Tržba v hotovosti", "Pokladna (211)", "Tržby (602)", 1234567, 1234567),
      otazka("Spotřeba", "Spotřeba materiálu (501)", "Pokladna (211)", 800, -800)};
  return u;
}

}  // namespace

class TestZaznamBehu : public QObject {
  Q_OBJECT
 private slots:
  void pravidla_data();
  void pravidla();
  void spravneOdpovedi_data();
  void spravneOdpovedi();
  void chybyPodlePravidel();
  void zaznamBehu();
  void denik_data();
  void denik();
  void spravneZustatky_data();
  void spravneZustatky();
};

// Every kind of account, change and answer.
void TestZaznamBehu::pravidla_data() {
  QTest::addColumn<DruhUctu>("druh");
  QTest::addColumn<Zmena>("zmena");
  QTest::addColumn<Odpoved>("odpoved");
  QTest::addColumn<QString>("pravidlo");
  struct Radek {
    DruhUctu druh;
    Zmena zmena;
    // Vyber, Pricist, Odecist, PlusMD, PlusD
    const char* pravidla[5];
  };
  const Radek tabulka[] = {
      {DruhUctu::Aktivum,
       Zmena::Prirustek,
       {"", "", "Přírůstek aktiva se k položce přičítá", "",
        "Přírůstek aktiva se zapisuje na stranu MD"}},
      {DruhUctu::Aktivum,
       Zmena::Ubytek,
       {"", "Úbytek aktiva se od položky odečítá", "", "Úbytek aktiva se zapisuje na stranu D",
        ""}},
      {DruhUctu::Aktivum, Zmena::Nulova, {"", N, N, "", ""}},
      {DruhUctu::Aktivum, Zmena::Netyka, {N, N, N, N, N}},
      {DruhUctu::Pasivum,
       Zmena::Prirustek,
       {"", "", "Přírůstek pasiva se k položce přičítá", "Přírůstek pasiva se zapisuje na stranu D",
        ""}},
      {DruhUctu::Pasivum,
       Zmena::Ubytek,
       {"", "Úbytek pasiva se od položky odečítá", "", "",
        "Úbytek pasiva se zapisuje na stranu MD"}},
      {DruhUctu::Pasivum, Zmena::Nulova, {"", N, N, "", ""}},
      {DruhUctu::Pasivum, Zmena::Netyka, {N, N, N, N, N}},
      {DruhUctu::Naklad, Zmena::Prirustek, {"", "", "", "", "Náklady se zapisují na stranu MD"}},
      {DruhUctu::Naklad,
       Zmena::Ubytek,
       {"", "", "", "Snížení nákladů se zapisuje na stranu D", ""}},
      {DruhUctu::Naklad, Zmena::Nulova, {"", "", "", "", ""}},
      {DruhUctu::Naklad, Zmena::Netyka, {N, N, N, N, N}},
      {DruhUctu::Vynos, Zmena::Prirustek, {"", "", "", "Výnosy se zapisují na stranu D", ""}},
      {DruhUctu::Vynos, Zmena::Ubytek, {"", "", "", "", "Snížení výnosů se zapisuje na stranu MD"}},
      {DruhUctu::Vynos, Zmena::Nulova, {"", "", "", "", ""}},
      {DruhUctu::Vynos, Zmena::Netyka, {N, N, N, N, N}},
  };
  const char* druhy[] = {"asset", "liability", "revenue", "cost"};
  const char* zmeny[] = {"increase", "decrease", "zero", "untouched"};
  const char* odpovedi[] = {"chosen", "Přičíst", "Odečíst", "+ MD", "+ D"};
  for (const Radek& r : tabulka) {
    for (int o = 0; o < 5; ++o) {
      QTest::addRow("%s, %s, %s", druhy[int(r.druh)], zmeny[int(r.zmena)], odpovedi[o])
          << r.druh << r.zmena << Odpoved(o) << QString::fromUtf8(r.pravidla[o]);
    }
  }
}

void TestZaznamBehu::pravidla() {
  QFETCH(DruhUctu, druh);
  QFETCH(Zmena, zmena);
  QFETCH(Odpoved, odpoved);
  QFETCH(QString, pravidlo);
  QCOMPARE(porusenePravidlo(druh, zmena, odpoved), pravidlo);
}

void TestZaznamBehu::spravneOdpovedi_data() {
  QTest::addColumn<modDeklarace::Cviceni>("cviceni");
  QTest::addColumn<int>("otazka");  // 0-based
  QTest::addColumn<bool>("prvniHotova");
  QTest::addColumn<QString>("spravne");
  const modDeklarace::Cviceni r = modDeklarace::Cviceni::Rozvaha;
  const modDeklarace::Cviceni t = modDeklarace::Cviceni::Tucty;
  QTest::newRow("balance sheet, both open")
      << r << 0 << false << "Pokladna (211): Přičíst; Bankovní účty (221): Odečíst";
  QTest::newRow("balance sheet, second open") << r << 1 << true << "Bankovní účty (221): Odečíst";
  QTest::newRow("T accounts, both open")
      << t << 0 << false << "Pokladna (211): + MD; Bankovní účty (221): + D";
  QTest::newRow("T accounts, liability decrease")
      << t << 1 << false << "Dodavatelé (321): + MD; Bankovní účty (221): + D";
  QTest::newRow("T accounts, cost and asset")
      << t << 3 << false << "Spotřeba materiálu (501): + MD; Pokladna (211): + D";
  QTest::newRow("T accounts, revenue") << t << 2 << true << "Tržby (602): + D";
}

void TestZaznamBehu::spravneOdpovedi() {
  QFETCH(modDeklarace::Cviceni, cviceni);
  QFETCH(int, otazka);
  QFETCH(bool, prvniHotova);
  QFETCH(QString, spravne);
  const TaskModel u = uloha();
  const bool zauctovano[3] = {false, prvniHotova, false};
  QCOMPARE(zaznam::spravneOdpovedi(u, u.SeznamOtazek[otazka], zauctovano, cviceni), spravne);
}

void TestZaznamBehu::chybyPodlePravidel() {
  const auto chyba = [](const char* pravidlo) {
    OdpovedStudenta o;
    o.pravidlo = QString::fromUtf8(pravidlo);
    return o;
  };
  OdpovedStudenta spravne;
  spravne.spravne = true;
  const QVector<OdpovedStudenta> odpovedi = {chyba("B"), chyba("A"), spravne,    chyba("C"),
                                             chyba("A"), chyba("C"), chyba("D"), chyba("A")};
  QStringList vysledek;
  for (const PocetChyb& p : zaznam::chybyPodlePravidel(odpovedi))
    vysledek << QStringLiteral("%1 %2").arg(p.pravidlo).arg(p.pocet);
  // Most frequent first; equally frequent ones in the order first broken.
  QCOMPARE(vysledek, (QStringList{"A 3", "C 2", "B 1", "D 1"}));
}

void TestZaznamBehu::zaznamBehu() {
  ZaznamBehu z;
  z.zacni(modDeklarace::Cviceni::Tucty, true, uloha());
  OdpovedStudenta o;
  o.ucet = "Tržby (602)";
  o.odpoved = Odpoved::PlusMD;
  o.pravidlo = "Výnosy se zapisují na stranu D";
  z.zaznamenej(3, o);
  o.spravne = true;
  o.pravidlo.clear();
  z.zaznamenej(4, o);
  QCOMPARE(z.odpovedi.size(), 2);
  QCOMPARE(z.chyby().size(), 1);
  QCOMPARE(z.chyby()[0].otazka, 3);
  QCOMPARE(z.chyby()[0].zadani, QStringLiteral("Tržba v hotovosti"));
  QCOMPARE(z.chyby()[0].vaseOdpoved(), QStringLiteral("Tržby (602): + MD"));
  o.odpoved = Odpoved::Vyber;
  QCOMPARE(o.vaseOdpoved(), QStringLiteral("Tržby (602)"));
  // A new run forgets the old one.
  z.zacni(modDeklarace::Cviceni::Rozvaha, false, uloha());
  QVERIFY(z.odpovedi.isEmpty() && z.zauctovani.isEmpty());
  QCOMPARE(z.cviceni, modDeklarace::Cviceni::Rozvaha);
  QVERIFY(!z.zkouseni);
}

void TestZaznamBehu::denik_data() {
  // Postings as "question:account:amount:MD|D"; entries as
  // "question|MD|D|amount|complete".
  QTest::addColumn<QStringList>("zauctovani");
  QTest::addColumn<QStringList>("zapisy");
  QTest::addColumn<QStringList>("zmeny");
  QTest::newRow("debit posted first")
      << QStringList{"1:Pokladna (211):20000:MD", "1:Bankovní účty (221):-20000:D"}
      << QStringList{"1|Pokladna (211)|Bankovní účty (221)|20.000|1"}
      << QStringList{"Pokladna (211) + 20.000, Bankovní účty (221) - 20.000"};
  QTest::newRow("credit posted first")
      << QStringList{"1:Bankovní účty (221):-20000:D", "1:Pokladna (211):20000:MD"}
      << QStringList{"1|Pokladna (211)|Bankovní účty (221)|20.000|1"}
      << QStringList{"Bankovní účty (221) - 20.000, Pokladna (211) + 20.000"};
  QTest::newRow("a test with a half-posted question")
      << QStringList{"1:Pokladna (211):20000:MD", "1:Bankovní účty (221):-20000:D",
                     "2:Dodavatelé (321):-5000:MD", "3:Tržby (602):1234567:D",
                     "3:Pokladna (211):1234567:MD"}
      << QStringList{"1|Pokladna (211)|Bankovní účty (221)|20.000|1", "2|Dodavatelé (321)||5.000|0",
                     "3|Pokladna (211)|Tržby (602)|1.234.567|1"}
      << QStringList{"Pokladna (211) + 20.000, Bankovní účty (221) - 20.000",
                     "Dodavatelé (321) - 5.000",
                     "Tržby (602) + 1.234.567, Pokladna (211) + 1.234.567"};
  QTest::newRow("amounts that differ, MD first")
      << QStringList{"4:Pokladna (211):-750:D", "4:Spotřeba materiálu (501):800:MD"}
      << QStringList{"4|Spotřeba materiálu (501)|Pokladna (211)|800 / 750|1"}
      << QStringList{"Pokladna (211) - 750, Spotřeba materiálu (501) + 800"};
  QTest::newRow("both on one side (a wrong answer posted in a test)")
      << QStringList{"2:Dodavatelé (321):-5000:MD", "2:Pokladna (211):5000:MD"}
      << QStringList{"2|Dodavatelé (321), Pokladna (211)||5.000|1"}
      << QStringList{"Dodavatelé (321) - 5.000, Pokladna (211) + 5.000"};
  QTest::newRow("nothing posted") << QStringList{} << QStringList{} << QStringList{};
}

void TestZaznamBehu::denik() {
  QFETCH(QStringList, zauctovani);
  QFETCH(QStringList, zapisy);
  QFETCH(QStringList, zmeny);
  ZaznamBehu z;
  z.zacni(modDeklarace::Cviceni::Rozvaha, true, uloha());
  for (const QString& s : zauctovani) {
    const QStringList p = s.split(':');
    Zauctovani x;
    x.ucet = p[1];
    x.castka = p[2].toInt();
    x.naMD = p[3] == "MD";
    z.zaznamenej(p[0].toInt(), x);
  }
  QStringList skutecneZapisy, skutecneZmeny;
  for (const ZapisDeniku& d : zaznam::denik(z)) {
    skutecneZapisy << QStringLiteral("%1|%2|%3|%4|%5")
                          .arg(d.otazka)
                          .arg(d.md, d.d, d.castka)
                          .arg(int(d.uplny));
    skutecneZmeny << d.zmeny;
    QCOMPARE(d.zadani, z.pocatek.SeznamOtazek[d.otazka - 1].Zadani);
  }
  QCOMPARE(skutecneZapisy, zapisy);
  QCOMPARE(skutecneZmeny, zmeny);
}

// Opening balances plus every change of every question, whatever the student
// did: the correct books know nothing of the run.
void TestZaznamBehu::spravneZustatky_data() {
  QTest::addColumn<int>("otazek");  // the first questions of the task
  QTest::addColumn<QVector<qint64>>("aktiva");
  QTest::addColumn<QVector<qint64>>("pasiva");
  QTest::addColumn<QVector<qint64>>("vynosy");
  QTest::addColumn<QVector<qint64>>("naklady");
  QTest::newRow("no questions") << 0 << QVector<qint64>{25000, 180000}
                                << QVector<qint64>{200000, 5000} << QVector<qint64>{0}
                                << QVector<qint64>{0};
  QTest::newRow("within the assets")
      << 1 << QVector<qint64>{45000, 160000} << QVector<qint64>{200000, 5000} << QVector<qint64>{0}
      << QVector<qint64>{0};
  QTest::newRow("every question") << 4 << QVector<qint64>{45000 + 1234567 - 800, 155000}
                                  << QVector<qint64>{200000, 0} << QVector<qint64>{1234567}
                                  << QVector<qint64>{800};
}

void TestZaznamBehu::spravneZustatky() {
  QFETCH(int, otazek);
  QFETCH(QVector<qint64>, aktiva);
  QFETCH(QVector<qint64>, pasiva);
  QFETCH(QVector<qint64>, vynosy);
  QFETCH(QVector<qint64>, naklady);
  TaskModel u = uloha();
  u.SeznamOtazek.resize(otazek);
  const Zustatky z = zaznam::spravneZustatky(u);
  const auto wide = [](const QVector<int64_t>& v) { return QVector<qint64>(v.begin(), v.end()); };
  QCOMPARE(wide(z.aktiva), aktiva);
  QCOMPARE(wide(z.pasiva), pasiva);
  QCOMPARE(wide(z.vynosy), vynosy);
  QCOMPARE(wide(z.naklady), naklady);
  QCOMPARE(wide(z[DruhUctu::Naklad]), naklady);
}

QTEST_GUILESS_MAIN(TestZaznamBehu)
#include "test_zaznam_behu.moc"
