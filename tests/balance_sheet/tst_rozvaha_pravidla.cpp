// The rules of the balance-sheet exercise, without widgets.
#include "RozvahaPravidla.h"

#include <QtTest>
#include <limits>

using namespace rozvaha;
namespace md = modDeklarace;

namespace {

md::Otazka otazka(const QString& ucet1, const QString& ucet2) {
  md::Otazka o;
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
  QCOMPARE(spravnaOdpoved(odecist, castka), spravne);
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

void TstRozvahaPravidla::zauctovani_data() {
  QTest::addColumn<QVector<int>>("pred");
  QTest::addColumn<int>("polozka");
  QTest::addColumn<int>("castka");
  QTest::addColumn<bool>("prijato");
  constexpr int kMax = std::numeric_limits<int32_t>::max();
  QTest::newRow("increase") << QVector<int>{5000, 100} << 1 << 300 << true;
  QTest::newRow("decrease below zero") << QVector<int>{5000, 100} << 1 << -300 << true;
  QTest::newRow("balance beyond the range") << QVector<int>{kMax, -kMax} << 0 << 1 << false;
  QTest::newRow("total beyond the range") << QVector<int>{kMax - 10, 20} << 1 << 1 << false;
  QTest::newRow("no such item") << QVector<int>{5000} << 3 << 1 << false;
}

void TstRozvahaPravidla::zauctovani() {
  QFETCH(QVector<int>, pred);
  QFETCH(int, polozka);
  QFETCH(int, castka);
  QFETCH(bool, prijato);
  QVector<md::PolozkaUlohy> p;
  for (int c : pred) p.push_back({QStringLiteral("P"), {}, {}, c});
  Pohyby pohyby(p.size());
  const QVector<md::PolozkaUlohy> predtim = p;
  QCOMPARE(zauctuj(p, pohyby, polozka, castka), prijato);
  for (int i = 0; i < p.size(); ++i) {
    const bool tato = prijato && i == polozka;
    QCOMPARE(p[i].Castka, predtim[i].Castka + (tato ? castka : 0));
    QCOMPARE(pohyby[i], tato ? QVector<int32_t>{castka} : QVector<int32_t>{});
  }
  QCOMPARE(soucet(p), soucet(predtim) + (prijato ? castka : 0));
}

QTEST_APPLESS_MAIN(TstRozvahaPravidla)
#include "tst_rozvaha_pravidla.moc"
