// The rules of the balance-sheet exercise, without widgets.
#include "RozvahaPravidla.h"

#include <QtTest>
#include <limits>

using namespace rozvaha;

namespace {

modDeklarace::Otazka otazka(const QString& ucet1, const QString& ucet2) {
  modDeklarace::Otazka o;
  o.Ucty[1] = ucet1;
  o.Ucty[2] = ucet2;
  o.Castka[1] = QStringLiteral("100");
  o.Castka[2] = QStringLiteral("-100");
  return o;
}

}  // namespace

class TstRozvahaPravidla : public QObject {
  Q_OBJECT
 private slots:
  void vyber_data();
  void vyber();
  void odpoved_data();
  void odpoved();
  void radkySeznamu();
  void sipky_data();
  void sipky();
  void zauctovani_data();
  void zauctovani();
};

void TstRozvahaPravidla::vyber_data() {
  QTest::addColumn<QString>("ucet1");
  QTest::addColumn<QString>("ucet2");
  QTest::addColumn<QString>("nazev");
  QTest::addColumn<bool>("prvni");  // posting 1 chosen or done
  QTest::addColumn<bool>("druhy");
  QTest::addColumn<int>("druh");
  QTest::addColumn<int>("krok");
  QTest::newRow("first account") << "A"
                                 << "B"
                                 << "A" << false << false << int(Vyber::Zeptat) << 1;
  QTest::newRow("second account") << "A"
                                  << "B"
                                  << "B" << false << false << int(Vyber::Zeptat) << 2;
  QTest::newRow("second after the first") << "A"
                                          << "B"
                                          << "B" << true << false << int(Vyber::Zeptat) << 2;
  QTest::newRow("not touched") << "A"
                               << "B"
                               << "C" << false << false << int(Vyber::Chyba) << 0;
  QTest::newRow("not touched, both done") << "A"
                                          << "B"
                                          << "C" << true << true << int(Vyber::Chyba) << 0;
  QTest::newRow("first again") << "A"
                               << "B"
                               << "A" << true << false << int(Vyber::Nic) << 0;
  QTest::newRow("one item twice: first") << "A"
                                         << "A"
                                         << "A" << false << false << int(Vyber::Zeptat) << 1;
  QTest::newRow("one item twice: second") << "A"
                                          << "A"
                                          << "A" << true << false << int(Vyber::Zeptat) << 2;
  QTest::newRow("one item twice: both done") << "A"
                                             << "A"
                                             << "A" << true << true << int(Vyber::Nic) << 0;
  QTest::newRow("names compare exactly") << "Pokladna"
                                         << "B"
                                         << "Pokladna " << false << false << int(Vyber::Chyba) << 0;
}

void TstRozvahaPravidla::vyber() {
  QFETCH(QString, ucet1);
  QFETCH(QString, ucet2);
  QFETCH(QString, nazev);
  QFETCH(bool, prvni);
  QFETCH(bool, druhy);
  QFETCH(int, druh);
  QFETCH(int, krok);
  const bool zauctovano[3] = {false, prvni, druhy};
  const Vyber v = posudVyber(otazka(ucet1, ucet2), nazev, zauctovano);
  QCOMPARE(int(v.druh), druh);
  QCOMPARE(v.krok, krok);
}

void TstRozvahaPravidla::odpoved_data() {
  QTest::addColumn<int>("odecist");
  QTest::addColumn<int>("castka");
  QTest::addColumn<bool>("spravne");
  QTest::newRow("add an increase") << 0 << 5000 << true;
  QTest::newRow("add a decrease") << 0 << -5000 << false;
  QTest::newRow("subtract a decrease") << 1 << -5000 << true;
  QTest::newRow("subtract an increase") << 1 << 5000 << false;
  QTest::newRow("add zero") << 0 << 0 << false;
  QTest::newRow("subtract zero") << 1 << 0 << false;
  QTest::newRow("largest") << 0 << std::numeric_limits<int32_t>::max() << true;
}

void TstRozvahaPravidla::odpoved() {
  QFETCH(int, odecist);
  QFETCH(int, castka);
  QFETCH(bool, spravne);
  QCOMPARE(spravnaOdpoved(odecist ? zaznam::Odpoved::Odecist : zaznam::Odpoved::Pricist, castka),
           spravne);
}

// Item, opening amount, then the postings under each item.
void TstRozvahaPravidla::radkySeznamu() {
  const Pohyby pohyby{{}, {100, -50}, {}};
  const QVector<Radek> r = radky(pohyby);
  QCOMPARE(r.size(), 8);
  const QVector<std::pair<int, int>> ocekavane{
      {Radek::Polozka, 0}, {Radek::Pocatek, 0}, {Radek::Polozka, 1}, {Radek::Pocatek, 1},
      {Radek::Pohyb, 1},   {Radek::Pohyb, 1},   {Radek::Polozka, 2}, {Radek::Pocatek, 2}};
  for (int i = 0; i < r.size(); ++i) {
    QCOMPARE(int(r[i].druh), ocekavane[i].first);
    QCOMPARE(r[i].polozka, ocekavane[i].second);
  }
  QCOMPARE(radekPolozky(pohyby, 0), 0);
  QCOMPARE(radekPolozky(pohyby, 2), 6);
  // A new posting goes right under the item's block.
  QCOMPARE(radekNovehoPohybu(pohyby, 0), 2);
  QCOMPARE(radekNovehoPohybu(pohyby, 1), 6);
  QCOMPARE(radekNovehoPohybu(pohyby, 2), 8);
  QCOMPARE(textPohybu(5000, false), QStringLiteral("+ 5.000"));
  QCOMPARE(textPohybu(-50, false), QStringLiteral(" - 50"));
  QCOMPARE(textPohybu(-50, true), QStringLiteral("   - 50"));
}

// Down and Up over the rows of radkySeznamu: items at rows 0, 2 and 6.
void TstRozvahaPravidla::sipky_data() {
  QTest::addColumn<int>("radek");
  QTest::addColumn<bool>("dolu");
  QTest::addColumn<int>("cil");
  QTest::newRow("down over the opening row") << 0 << true << 2;
  QTest::newRow("down over the postings") << 2 << true << 6;
  QTest::newRow("down from a posting") << 4 << true << 6;
  QTest::newRow("down from the last item stays") << 6 << true << 6;
  QTest::newRow("down from the last row stays") << 7 << true << 7;
  QTest::newRow("up over the opening row") << 2 << false << 0;
  QTest::newRow("up over the postings") << 6 << false << 2;
  QTest::newRow("up from a posting to its item") << 5 << false << 2;
  QTest::newRow("up from the first item stays") << 0 << false << 0;
  QTest::newRow("down from none: the first item") << -1 << true << 0;
  QTest::newRow("up from none: the first item") << -1 << false << 0;
}

void TstRozvahaPravidla::sipky() {
  QFETCH(int, radek);
  QFETCH(bool, dolu);
  QFETCH(int, cil);
  QCOMPARE(radekPoSipce(radky({{}, {100, -50}, {}}), radek, dolu), cil);
  QCOMPARE(radekPoSipce({}, -1, dolu), -1);
}

// A task of two assets and a liability: two questions that move cash from
// the bank account to the till.
modDeklarace::TaskModel uloha() {
  modDeklarace::TaskModel u;
  u.SeznamAktiv = {{"Pokladna", "5000", {}, 5000}, {"Banka", "15000", {}, 15000}};
  u.SeznamPasiv = {{"Kapitál", "20000", {}, 20000}};
  u.SeznamOtazek = {otazka("Pokladna", "Banka"), otazka("Pokladna", "Banka")};
  u.SeznamOtazek[0].Castka[1] = "3000";
  u.SeznamOtazek[0].Castka[2] = "-3000";
  return u;
}

// Actions on the run: "P<item>" chooses an asset ("K" the liability) and
// the next letter answers it: "+" add, "-" subtract, "0" no answer.
void TstRozvahaPravidla::zauctovani_data() {
  QTest::addColumn<bool>("test");
  QTest::addColumn<QString>("akce");
  QTest::addColumn<QString>("vysledky");  // per choice: "?" asked, "Z", "D", "V", "K", "-"
  QTest::addColumn<QString>("knihy");     // balances of Pokladna, Banka, Kapitál
  QTest::addColumn<int>("otazka");
  QTest::newRow("right answers") << false << "P0+P1-"
                                 << "?Z?D"
                                 << "8000 12000 20000" << 2;
  QTest::newRow("practice: wrong sign, then right") << false << "P0-P0+"
                                                    << "?V?Z"
                                                    << "8000 15000 20000" << 1;
  QTest::newRow("practice: an item not touched") << false << "K"
                                                 << "V"
                                                 << "5000 15000 20000" << 1;
  QTest::newRow("an item chosen twice is ignored") << false << "P0+P0"
                                                   << "?Z-"
                                                   << "8000 15000 20000" << 1;
  QTest::newRow("no answer takes the choice back") << false << "P00P0+"
                                                   << "?-?Z"
                                                   << "8000 15000 20000" << 1;
  QTest::newRow("test: a half-posted question") << true << "P0+P1+"
                                                << "?Z?D"
                                                << "8000 15000 20000" << 2;
  QTest::newRow("test: an item not touched") << true << "K"
                                             << "D"
                                             << "5000 15000 20000" << 2;
  QTest::newRow("test: the last question failed") << true << "KK"
                                                  << "DK"
                                                  << "5000 15000 20000" << 3;
}

void TstRozvahaPravidla::zauctovani() {
  QFETCH(bool, test);
  QFETCH(QString, akce);
  QFETCH(QString, vysledky);
  QFETCH(QString, knihy);
  QFETCH(int, otazka);
  beh::Beh b({modDeklarace::Cviceni::Rozvaha, test, {}, "u.txt", "U"}, uloha());
  QString skutecne;
  const auto pismeno = [](beh::Prechod p) {
    switch (p) {
      case beh::Prechod::Nic: return u'-';
      case beh::Prechod::Vysvetlit: return u'V';
      case beh::Prechod::Zauctovano: return u'Z';
      case beh::Prechod::DalsiOtazka: return u'D';
      case beh::Prechod::Konec: return u'K';
      case beh::Prechod::MimoRozsah: return u'R';
    }
    return u'?';
  };
  for (int i = 0; i < akce.size(); ++i) {
    const beh::Ucet ucet = akce[i] == u'K'
                               ? beh::Ucet{modDeklarace::DruhUctu::Pasivum, 0}
                               : beh::Ucet{modDeklarace::DruhUctu::Aktivum, akce[++i].digitValue()};
    const Volba v = rozvaha::vyber(b, ucet);
    if (!v.zeptat) {
      skutecne += pismeno(v.prechod);
      continue;
    }
    skutecne += u'?';
    const QChar a = akce[++i];
    std::optional<zaznam::Odpoved> o;
    if (a == u'+') o = zaznam::Odpoved::Pricist;
    if (a == u'-') o = zaznam::Odpoved::Odecist;
    const Odpoved r = rozvaha::odpovez(b, ucet, v.krok, o);
    if (r.zauctovani)
      QVERIFY(r.prechod != beh::Prechod::Vysvetlit && r.prechod != beh::Prechod::Nic);
    skutecne += pismeno(r.prechod);
  }
  QCOMPARE(skutecne, vysledky);
  QCOMPARE(QStringLiteral("%1 %2 %3")
               .arg(b.zustatek({modDeklarace::DruhUctu::Aktivum, 0}))
               .arg(b.zustatek({modDeklarace::DruhUctu::Aktivum, 1}))
               .arg(b.zustatek({modDeklarace::DruhUctu::Pasivum, 0})),
           knihy);
  QCOMPARE(b.CisloOtazky(), otazka);
  // The rows a list shows follow the run's postings.
  const Pohyby p = pohyby(b, modDeklarace::DruhUctu::Aktivum);
  QCOMPARE(p.size(), 2);
  QCOMPARE(p[0].isEmpty(), knihy.startsWith(QStringLiteral("5000")));
}

QTEST_APPLESS_MAIN(TstRozvahaPravidla)
#include "tst_rozvaha_pravidla.moc"
