// A kept run replayed: honest runs of the three exercises, in practice and
// in a test, replay to the score kept; a score, an answer or a move that
// was made up does not.
#include "OdpovediCviceni.h"
#include "Prehrani.h"
#include "UlohaBanka.h"
#include "modDeklarace.h"
#include "scripting.h"

#include <QtTest>
#include <functional>

Q_DECLARE_METATYPE(modDeklarace::Cviceni)

namespace {

using modDeklarace::Cviceni;
using prehrani::Skore;
using prehrani::Tah;

modDeklarace::TaskModel ulohaBanky() {
  static const modDeklarace::TaskModel uloha = [] {
    modDeklarace::TaskModel m;
    if (!modDeklarace::nactiUlohu(
             scripting::encode1250(testsupport::UlohaBanka.join("\r\n") + "\r\n"), m)
             .ok())
      qFatal("the task does not load");
    return m;
  }();
  return uloha;
}

// A run of the task in exercise druh answered by plan (see odpovezPodlePlanu).
beh::Beh behPodlePlanu(Cviceni druh, bool test, const QString& plan) {
  beh::Nastaveni n;
  n.cviceni = druh;
  n.zkouseni = test;
  beh::Beh b(n, ulohaBanky());
  testsupport::odpovezPodlePlanu(b, plan);
  return b;
}

void radkyCviceni(const std::function<void(const char*, Cviceni)>& radek) {
  radek("balance sheet", Cviceni::Rozvaha);
  radek("T accounts", Cviceni::Tucty);
  radek("journal", Cviceni::Zapisy);
}

}  // namespace

class TestPrehrani : public QObject {
  Q_OBJECT
 private slots:
  void poctive_data();
  void poctive();
  void padelky_data();
  void padelky();
  void tahZapisu();
};

void TestPrehrani::poctive_data() {
  QTest::addColumn<Cviceni>("druh");
  QTest::addColumn<bool>("test");
  QTest::addColumn<QString>("plan");
  QTest::addColumn<int>("spravne");
  radkyCviceni([](const char* nazev, Cviceni druh) {
    for (const bool test : {false, true}) {
      const char* rezim = test ? "test" : "practice";
      QTest::addRow("%s, %s, all right", nazev, rezim) << druh << test << "rrr" << 3;
      QTest::addRow("%s, %s, two wrong", nazev, rezim) << druh << test << "wrw" << 1;
      QTest::addRow("%s, %s, left after one", nazev, rezim) << druh << test << "wn" << 0;
      QTest::addRow("%s, %s, nothing answered", nazev, rezim) << druh << test << "n" << 0;
    }
  });
}

void TestPrehrani::poctive() {
  QFETCH(Cviceni, druh);
  QFETCH(bool, test);
  QFETCH(QString, plan);
  QFETCH(int, spravne);
  const beh::Beh b = behPodlePlanu(druh, test, plan);
  const Skore s = prehrani::skore(b);
  QCOMPARE(s.spravne, spravne);
  QCOMPARE(s.pocetOtazek, 3);
  QCOMPARE(s.dokonceno, b.skoncil());
  QCOMPARE(s.chyb, int(b.zaznam().chyby().size()));
  const QVector<Tah> tahy = prehrani::tahy(b.uloha(), b.zaznam().odpovedi);
  for (const Tah& t : tahy) QVERIFY(t.ucet >= 0);
  QCOMPARE(prehrani::overeni(b.uloha(), druh, test, tahy, s), QString());
  const prehrani::Prehrani p = prehrani::prehraj(b.uloha(), druh, test, tahy);
  QVERIFY2(p.skore, qPrintable(p.duvod));
  QCOMPARE(*p.skore, s);
}

// What a forger changes in an honest run of two wrong answers.
using Padelek = std::function<void(QVector<Tah>&, Skore&, Cviceni&, bool&)>;
Q_DECLARE_METATYPE(Padelek)

void TestPrehrani::padelky_data() {
  QTest::addColumn<Cviceni>("druh");
  QTest::addColumn<bool>("test");
  QTest::addColumn<Padelek>("padelek");
  const auto prvniChybna = [](QVector<Tah>& t) -> Tah& {
    return *std::find_if(t.begin(), t.end(), [](const Tah& a) { return !a.spravne; });
  };
  const QVector<std::pair<const char*, Padelek>> padelky{
      {"a wrong answer claimed right",
       [=](QVector<Tah>& t, Skore&, Cviceni&, bool&) { prvniChybna(t).spravne = true; }},
      {"one more right",
       [](QVector<Tah>&, Skore& s, Cviceni&, bool&) {
         ++s.spravne;
         s.procenta = podilSpravnych(s.spravne, s.pocetOtazek);
       }},
      {"the share alone raised",
       [](QVector<Tah>&, Skore& s, Cviceni&, bool&) { s.procenta = 100; }},
      {"a mistake fewer", [](QVector<Tah>&, Skore& s, Cviceni&, bool&) { --s.chyb; }},
      {"said unfinished", [](QVector<Tah>&, Skore& s, Cviceni&, bool&) { s.dokonceno = false; }},
      {"a task of two questions",
       [](QVector<Tah>&, Skore& s, Cviceni&, bool&) { s.pocetOtazek = 2; }},
      {"the wrong answers left out",
       [](QVector<Tah>& t, Skore& s, Cviceni&, bool&) {
         t.removeIf([](const Tah& a) { return !a.spravne; });
         s.chyb = 0;
       }},
      {"no answers at all", [](QVector<Tah>& t, Skore&, Cviceni&, bool&) { t.clear(); }},
      {"an answer moved to another question",
       [](QVector<Tah>& t, Skore&, Cviceni&, bool&) { t.back().otazka = 1; }},
      {"an account that is none", [](QVector<Tah>& t, Skore&, Cviceni&, bool&) { t[0].ucet = 99; }},
      {"a right answer on another account",
       [](QVector<Tah>& t, Skore&, Cviceni&, bool&) {
         Tah& a = *std::find_if(t.begin(), t.end(), [](const Tah& x) { return x.spravne; });
         a.ucet = (a.ucet + 1) % 4;
         a.ucetD = a.ucetD < 0 ? -1 : (a.ucetD + 1) % 4;
       }},
      {"the answers twice", [](QVector<Tah>& t, Skore&, Cviceni&, bool&) { t += t; }},
      {"another mode", [](QVector<Tah>&, Skore&, Cviceni&, bool& test) { test = !test; }},
      {"another exercise",
       [](QVector<Tah>&, Skore&, Cviceni& c, bool&) {
         c = c == Cviceni::Tucty ? Cviceni::Zapisy : Cviceni::Tucty;
       }},
  };
  radkyCviceni([&](const char* nazev, Cviceni druh) {
    for (const bool test : {false, true})
      for (const auto& [jak, padelek] : padelky)
        QTest::addRow("%s, %s: %s", nazev, test ? "test" : "practice", jak)
            << druh << test << padelek;
  });
}

void TestPrehrani::padelky() {
  QFETCH(Cviceni, druh);
  QFETCH(bool, test);
  QFETCH(Padelek, padelek);
  const beh::Beh b = behPodlePlanu(druh, test, QStringLiteral("wrw"));
  QVector<Tah> tahy = prehrani::tahy(b.uloha(), b.zaznam().odpovedi);
  Skore s = prehrani::skore(b);
  QCOMPARE(prehrani::overeni(b.uloha(), druh, test, tahy, s), QString());
  Cviceni jako = druh;
  bool vTestu = test;
  padelek(tahy, s, jako, vTestu);
  const QString duvod = prehrani::overeni(b.uloha(), jako, vTestu, tahy, s);
  QVERIFY(!duvod.isEmpty());
  QVERIFY2(duvod.endsWith(QLatin1Char('.')), qPrintable(duvod));
}

// A journal entry is kept as its text: the pair of items that writes it,
// also when the names themselves hold " / D ".
void TestPrehrani::tahZapisu() {
  modDeklarace::TaskModel uloha = ulohaBanky();
  uloha.SeznamAktiv[0].Nazev = QStringLiteral("Pokladna / D Banka");
  zaznam::OdpovedStudenta o;
  o.otazka = 1;
  o.odpoved = zaznam::Odpoved::Zapis;
  o.ucet = zapisy::textZapisu(QStringLiteral("Pokladna / D Banka"), uloha.SeznamPasiv[0].Nazev);
  const Tah t = prehrani::tah(uloha, o);
  QCOMPARE(t.ucet, 0);
  QCOMPARE(t.ucetD, 2);
  o.ucet = QStringLiteral("MD nic / D nic");
  QCOMPARE(prehrani::tah(uloha, o).ucet, -1);
}

QTEST_GUILESS_MAIN(TestPrehrani)
#include "test_prehrani.moc"
