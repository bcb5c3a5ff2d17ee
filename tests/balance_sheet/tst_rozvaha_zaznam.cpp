// What the balance-sheet exercise leaves in the record of a run, without a
// window: the answer, the rule a wrong one broke, the right answer, and the
// side each accepted posting takes in the journal.
#include "RozvahaPravidla.h"

#include <QtTest>

namespace {

modDeklarace::PolozkaUlohy item(const QString& name, int32_t amount) {
  return modDeklarace::PolozkaUlohy{name, QString::number(amount), {}, amount};
}

modDeklarace::TaskModel uloha() {
  modDeklarace::TaskModel u;
  u.SeznamAktiv = {item("Pokladna", 5000), item("Banka", 15000), item("Materiál", 0)};
  u.SeznamPasiv = {item("Kapitál", 20000), item("Dodavatelé", 2000)};
  return u;
}

modDeklarace::Otazka otazka(const QStringList& o) {
  modDeklarace::Otazka q;
  q.Ucty[1] = o[0];
  q.Ucty[2] = o[1];
  q.Castka[1] = o[2];
  q.Castka[2] = o[3];
  return q;
}

}  // namespace

class TstRozvahaZaznam : public QObject {
  Q_OBJECT
 private slots:
  void odpovedi_data();
  void odpovedi();
  void vyber();
};

void TstRozvahaZaznam::odpovedi_data() {
  QTest::addColumn<QStringList>("otazka");  // accounts and amounts
  QTest::addColumn<int>("krok");
  QTest::addColumn<bool>("aktivum");
  QTest::addColumn<int>("odecist");
  QTest::addColumn<QString>("zaznam");  // answer|rule|right answer, "" for a right one
  QTest::addColumn<QString>("strana");  // the side of the posting in the journal
  const QStringList vyber = {"Pokladna", "Banka", "3000", "-3000"};
  const QStringList nakup = {"Materiál", "Dodavatelé", "1000", "1000"};
  const QStringList uhrada = {"Dodavatelé", "Banka", "-500", "-500"};
  QTest::newRow("asset increase, Přičíst") << vyber << 1 << true << 0 << ""
                                           << "MD";
  QTest::newRow("asset increase, Odečíst")
      << vyber << 1 << true << 1
      << "Pokladna: Odečíst|Přírůstek aktiva se k položce přičítá|Pokladna: Přičíst"
      << "MD";
  QTest::newRow("asset decrease, Přičíst")
      << vyber << 2 << true << 0
      << "Banka: Přičíst|Úbytek aktiva se od položky odečítá|Banka: Odečíst"
      << "D";
  QTest::newRow("asset decrease, Odečíst") << vyber << 2 << true << 1 << ""
                                           << "D";
  QTest::newRow("liability increase, Odečíst")
      << nakup << 2 << false << 1
      << "Dodavatelé: Odečíst|Přírůstek pasiva se k položce přičítá|Dodavatelé: Přičíst"
      << "D";
  QTest::newRow("liability decrease, Přičíst")
      << uhrada << 1 << false << 0
      << "Dodavatelé: Přičíst|Úbytek pasiva se od položky odečítá|Dodavatelé: Odečíst"
      << "MD";
  QTest::newRow("liability decrease, Odečíst") << uhrada << 1 << false << 1 << ""
                                               << "MD";
  QTest::newRow("zero amount, Přičíst")
      << QStringList{"Pokladna", "Banka", "0", "0"} << 1 << true << 0
      << "Pokladna: Přičíst|Účetní případ se tohoto účtu netýká|Pokladna: beze změny"
      << "MD";
  QTest::newRow("zero amount, Odečíst")
      << QStringList{"Pokladna", "Banka", "0", "0"} << 2 << true << 1
      << "Banka: Odečíst|Účetní případ se tohoto účtu netýká|Banka: beze změny"
      << "MD";
}

void TstRozvahaZaznam::odpovedi() {
  QFETCH(QStringList, otazka);
  QFETCH(int, krok);
  QFETCH(bool, aktivum);
  QFETCH(int, odecist);
  QFETCH(QString, zaznam);
  QFETCH(QString, strana);
  const modDeklarace::Otazka o = ::otazka(otazka);
  const modDeklarace::DruhUctu druh =
      aktivum ? modDeklarace::DruhUctu::Aktivum : modDeklarace::DruhUctu::Pasivum;
  const zaznam::Odpoved odpoved = odecist ? zaznam::Odpoved::Odecist : zaznam::Odpoved::Pricist;
  const zaznam::OdpovedStudenta z = rozvaha::zaznamOdpovedi(uloha(), o, krok, druh, odpoved);
  const int32_t castka = otazka[1 + krok].toInt();
  // The record agrees with the judgement of the exercise.
  QCOMPARE(z.spravne, rozvaha::spravnaOdpoved(odpoved, castka));
  QCOMPARE(z.spravne, zaznam.isEmpty());
  if (!z.spravne) QCOMPARE(z.vaseOdpoved() + '|' + z.pravidlo + '|' + z.spravnaOdpoved, zaznam);
  const zaznam::Zauctovani p = rozvaha::zaznamZauctovani(o, krok, {druh, 0}, castka);
  QCOMPARE(p.ucet, o.Ucty[krok]);
  QCOMPARE(p.castka, castka);
  QCOMPARE(QString(p.naMD ? "MD" : "D"), strana);
}

void TstRozvahaZaznam::vyber() {
  const modDeklarace::Otazka o = otazka({"Pokladna", "Banka", "3000", "-3000"});
  const bool nic[3] = {false, false, false};
  const bool prvni[3] = {false, true, false};
  const zaznam::OdpovedStudenta a = rozvaha::zaznamVyberu(uloha(), o, "Materiál", nic);
  QVERIFY(!a.spravne);
  QCOMPARE(a.vaseOdpoved(), QStringLiteral("Materiál"));
  QCOMPARE(a.pravidlo, QStringLiteral("Účetní případ se tohoto účtu netýká"));
  QCOMPARE(a.spravnaOdpoved, QStringLiteral("Pokladna: Přičíst; Banka: Odečíst"));
  QCOMPARE(rozvaha::zaznamVyberu(uloha(), o, "Kapitál", prvni).spravnaOdpoved,
           QStringLiteral("Banka: Odečíst"));
}

QTEST_APPLESS_MAIN(TstRozvahaZaznam)
#include "tst_rozvaha_zaznam.moc"
