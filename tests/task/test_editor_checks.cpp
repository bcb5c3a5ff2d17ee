// The task editor's model without a window: every check as a table of
// cases, the file text both ways, and the explanations it suggests.

#include "KontrolaEditoru.h"
#include "NavrhVysvetleni.h"
#include "TextUlohy.h"
#include "modDeklarace.h"
#include "scripting.h"

#include <QTemporaryDir>
#include <QtTest>
#include <functional>

using namespace modDeklarace;

Q_DECLARE_METATYPE(modDeklarace::UlohaEditoru)

namespace {

constexpr auto E = Zavaznost::Chyba;
constexpr auto W = Zavaznost::Varovani;

// A balance-sheet task that passes clean: every item used, the books balanced.
UlohaEditoru rozvaha() {
  UlohaEditoru u;
  u.typ = TypZmenyVRozvaze;
  u.seznam(DruhUctu::Aktivum) = {{"Pokladna (211)", "5000", ""},
                                 {"Bankovní účty (221)", "15000", "běžný účet"}};
  u.seznam(DruhUctu::Pasivum) = {{"Základní kapitál (411)", "20000", ""}};
  u.otazky = {{"Výběr z bankovního účtu do pokladny 3 000 Kč.",
               {"Pokladna (211)", "Bankovní účty (221)"},
               {"3000", "-3000"},
               "Peněz v pokladně přibývá, na bankovním účtu ubývá."},
              {"Společník vložil na bankovní účet 10 000 Kč.",
               {"Bankovní účty (221)", "Základní kapitál (411)"},
               {"10000", "10000"},
               "Aktiva i pasiva rostou."}};
  return u;
}

// A T-account task with revenues and costs that passes clean.
UlohaEditoru tucty() {
  UlohaEditoru u = rozvaha();
  u.typ = TypTucty;
  u.seznam(DruhUctu::Aktivum).push_back({"Materiál na skladě (112)", "2000", ""});
  u.seznam(DruhUctu::Pasivum)[0].castka = "22000";
  u.seznam(DruhUctu::Vynos) = {{"Tržby z prodeje služeb (602)", "0", ""}};
  u.seznam(DruhUctu::Naklad) = {{"Spotřeba materiálu (501)", "0", ""}};
  u.otazky.push_back({"Tržba v hotovosti za služby 1 000 Kč.",
                      {"Pokladna (211)", "Tržby z prodeje služeb (602)"},
                      {"1000", "1000"},
                      "Výnosy se zapisují na stranu D."});
  u.otazky.push_back({"Spotřeba materiálu 500 Kč.",
                      {"Spotřeba materiálu (501)", "Materiál na skladě (112)"},
                      {"500", "-500"},
                      "Náklady se zapisují na stranu MD."});
  return u;
}

struct Ocekavany {
  Zavaznost zavaznost;
  Oddil oddil;
  int radek = -1;
  int sloupec = -1;
  const char* cast = "";  // a part of the text
};

struct Pripad {
  const char* nazev;
  std::function<UlohaEditoru()> uloha;
  QVector<Ocekavany> nalezy;
  // The file the tables make loads and the exercise can run it. Every task
  // without an error does; the errors the loader does not see (the editor is
  // stricter there) are marked true.
  bool bezi;
};

using namespace sloupec;

UlohaEditoru s(UlohaEditoru u, const std::function<void(UlohaEditoru&)>& zmena) {
  zmena(u);
  return u;
}
QVector<RadekPolozky>& aktiva(UlohaEditoru& u) { return u.seznam(DruhUctu::Aktivum); }

const QVector<Pripad>& pripady() {
  static const QVector<Pripad> p = [] {
    QVector<Pripad> p;
    const auto R = [](std::function<void(UlohaEditoru&)> z) {
      return [z] { return s(rozvaha(), z); };
    };
    const auto T = [](std::function<void(UlohaEditoru&)> z) {
      return [z] { return s(tucty(), z); };
    };
    p << Pripad{"čistá rozvaha", rozvaha, {}, true};
    p << Pripad{"čisté T účty", tucty, {}, true};

    // ---- Errors ----
    p << Pripad{"chybí název položky",
                R([](UlohaEditoru& u) {
                  aktiva(u).push_back({"", "0", ""});
                }),
                {{E, Oddil::Aktiva, 2, Nazev, "nemá název"}},
                true};
    p << Pripad{"chybí částka položky",
                R([](UlohaEditoru& u) { aktiva(u)[1].castka = ""; }),
                {{E, Oddil::Aktiva, 1, Castka, "nemá počáteční stav"}},
                false};
    p << Pripad{"částka s tečkou",
                R([](UlohaEditoru& u) { aktiva(u)[1].castka = "15.000"; }),
                {{E, Oddil::Aktiva, 1, Castka, "„15.000“ není celé číslo"}},
                false};
    p << Pripad{"částka mimo rozsah",
                R([](UlohaEditoru& u) { aktiva(u)[1].castka = "99999999999"; }),
                {{E, Oddil::Aktiva, 1, Castka, "mimo povolený rozsah"}},
                false};
    p << Pripad{"znak # v poznámce",
                R([](UlohaEditoru& u) { aktiva(u)[0].poznamka = "a#b"; }),
                {{E, Oddil::Aktiva, 0, Poznamka, "znak #"}},
                false};
    p << Pripad{"znak # ve vysvětlení",
                R([](UlohaEditoru& u) { u.otazky[0].vysvetleni = "Proto#tak."; }),
                {{E, Oddil::Otazky, 0, Vysvetleni, "znak #"}},
                false};
    p << Pripad{"konec řádku v textu otázky",
                R([](UlohaEditoru& u) { u.otazky[0].zadani = "Výběr\nz banky"; }),
                {{E, Oddil::Otazky, 0, Zadani, "konec řádku"}},
                false};
    p << Pripad{"účet není položkou",
                R([](UlohaEditoru& u) { u.otazky[0].ucty[0] = "Pokladna"; }),
                {{E, Oddil::Otazky, 0, Ucet1, "„Pokladna“ není mezi položkami"},
                 {W, Oddil::Aktiva, 0, -1, "nepoužívá žádná otázka"}},
                false};
    p << Pripad{"účet s mezerou navíc",
                R([](UlohaEditoru& u) { u.otazky[0].ucty[1] = "Bankovní účty (221) "; }),
                {{E, Oddil::Otazky, 0, Ucet2, "liší mezerou"}},
                false};
    p << Pripad{"chybí účet",
                R([](UlohaEditoru& u) { u.otazky[0].ucty[1] = ""; }),
                {{E, Oddil::Otazky, 0, Ucet2, "Chybí druhý účet"}},
                false};
    p << Pripad{"změna s tečkou",
                R([](UlohaEditoru& u) { u.otazky[0].zmeny[0] = "3.000"; }),
                {{E, Oddil::Otazky, 0, Zmena1, "není celé číslo"}},
                false};
    p << Pripad{"změna mimo rozsah",
                R([](UlohaEditoru& u) { u.otazky[0].zmeny[1] = "-2147483648"; }),
                {{E, Oddil::Otazky, 0, Zmena2, "mimo povolený rozsah"}},
                false};
    p << Pripad{"chybí změna",
                R([](UlohaEditoru& u) { u.otazky[1].zmeny[0] = " "; }),
                {{E, Oddil::Otazky, 1, Zmena1, "Chybí změna prvního účtu"}},
                false};
    p << Pripad{"chybí text otázky",
                R([](UlohaEditoru& u) { u.otazky[1].zadani = ""; }),
                {{E, Oddil::Otazky, 1, Zadani, "nemá text"}},
                true};
    p << Pripad{"více než 26 položek v T účtech", T([](UlohaEditoru& u) {
                  for (int i = 0; i < 21; ++i)
                    aktiva(u).push_back({QStringLiteral("Účet %1").arg(i), "0", ""});
                }),
                [] {
                  QVector<Ocekavany> o{{E, Oddil::Rozvaha, -1, -1, "27 položek"}};
                  for (int i = 0; i < 21; ++i) o.push_back({W, Oddil::Aktiva, 3 + i});
                  return o;
                }(),
                false};
    p << Pripad{"26 položek v T účtech", T([](UlohaEditoru& u) {
                  for (int i = 0; i < 20; ++i)
                    aktiva(u).push_back({QStringLiteral("Účet %1").arg(i), "0", ""});
                }),
                [] {
                  QVector<Ocekavany> o;
                  for (int i = 0; i < 20; ++i) o.push_back({W, Oddil::Aktiva, 3 + i});
                  return o;
                }(),
                true};
    p << Pripad{"znaky mimo Windows-1250",
                R([](UlohaEditoru& u) { u.otazky[0].vysvetleni = "Ω je ohm, ☃ sněhulák."; }),
                {{E, Oddil::Otazky, 0, Vysvetleni, ": Ω☃."}},
                true};
    p << Pripad{"žádné otázky",
                R([](UlohaEditoru& u) { u.otazky.clear(); }),
                {{E, Oddil::Otazky, -1, -1, "nemá žádnou otázku"},
                 {W, Oddil::Aktiva, 0},
                 {W, Oddil::Aktiva, 1},
                 {W, Oddil::Pasiva, 0}},
                false};
    p << Pripad{"stejný název dvakrát",
                R([](UlohaEditoru& u) {
                  u.seznam(DruhUctu::Pasivum).push_back({"Pokladna (211)", "0", ""});
                }),
                {{E, Oddil::Pasiva, 1, Nazev, "už v úloze je (Aktiva, řádek 1)"}},
                true};
    p << Pripad{"bez řádku s druhem",
                R([](UlohaEditoru& u) { u.typ.clear(); }),
                {{E, Oddil::Druh, -1, -1, "Zvolte druh cvičení"}},
                true};
    p << Pripad{"neznámý druh",
                R([](UlohaEditoru& u) { u.typ = "Rozvaha"; }),
                {{E, Oddil::Druh, -1, -1, "„Rozvaha“ program nezná"}},
                true};
    p << Pripad{"mezera na konci názvu",
                R([](UlohaEditoru& u) {
                  aktiva(u)[0].nazev = "Pokladna (211) ";
                  u.otazky[0].ucty[0] = "Pokladna (211) ";
                }),
                {{E, Oddil::Aktiva, 0, Nazev, "končí mezerou"}},
                true};
    p << Pripad{"mezera na začátku názvu",
                R([](UlohaEditoru& u) {
                  aktiva(u)[0].nazev = " Pokladna (211)";
                  u.otazky[0].ucty[0] = " Pokladna (211)";
                }),
                {{E, Oddil::Aktiva, 0, Nazev, "začíná nebo končí mezerou"}},
                true};
    p << Pripad{
        "výnos v otázce rozvahy",
        R([](UlohaEditoru& u) {
          u.seznam(DruhUctu::Vynos) = {{"Tržby (602)", "0", ""}};
          u.otazky[0].ucty[1] = "Tržby (602)";
          u.otazky[0].zmeny[1] = "3000";
        }),
        {{E, Oddil::Otazky, 0, Ucet2, "je mezi výnosy"}, {W, Oddil::Vynosy, -1, -1, "neukazuje"}},
        false};
    p << Pripad{"součet aktiv mimo rozsah",
                R([](UlohaEditoru& u) { aktiva(u)[1].castka = "2147483647"; }),
                {{E, Oddil::Aktiva, -1, -1, "přesahuje rozsah"},
                 {E, Oddil::Otazky, 1, Zmena1, "zůstatek položky „Bankovní účty (221)“ dosáhnout"},
                 {E, Oddil::Rozvaha, -1, -1, "není vyrovnaná"}},
                false};
    p << Pripad{"strana T účtu mimo rozsah",
                T([](UlohaEditoru& u) {
                  u.otazky[1].zmeny[0] = "2147483647";
                  u.otazky[1].zmeny[1] = "2147483647";
                }),
                {{E, Oddil::Otazky, 1, Zmena1, "strany MD T účtu „Bankovní účty (221)“"},
                 {E, Oddil::Otazky, 1, Zmena2, "strany D T účtu „Základní kapitál (411)“"},
                 {W, Oddil::Otazky, 1, Zadani, "uvádí 10.000 Kč"}},
                false};
    p << Pripad{"příliš dlouhý řádek",
                R([](UlohaEditoru& u) { u.otazky[0].vysvetleni = QString(33000, u'x'); }),
                {{E, Oddil::Otazky, 0, -1, "delší než 32767"}},
                false};

    // Books that do not balance: the file loads and runs, the editor refuses it.
    p << Pripad{"nevyrovnaná počáteční rozvaha",
                R([](UlohaEditoru& u) { aktiva(u)[0].castka = "6000"; }),
                {{E, Oddil::Rozvaha, -1, -1,
                  "Počáteční rozvaha není vyrovnaná: aktiva celkem 21.000, pasiva celkem 20.000."}},
                true};
    p << Pripad{
        "nevyrovnaná otázka rozvahy",
        R([](UlohaEditoru& u) { u.otazky[0].zmeny[1] = "-2000"; }),
        {{E, Oddil::Otazky, 0, -1, "rozvaha vyrovnaná: aktiva se změní o +1.000, pasiva o 0."}},
        true};
    p << Pripad{"nevyrovnaná otázka T účtů",
                T([](UlohaEditoru& u) { u.otazky[2].zmeny[1] = "-1000"; }),
                {{E, Oddil::Otazky, 2, -1,
                  "aktiva se změní o +1.000, pasiva o 0, výnosy o -1.000 a náklady o 0."}},
                true};

    // ---- Warnings ----
    p << Pripad{"text otázky uvádí jinou částku",
                R([](UlohaEditoru& u) {
                  u.otazky[0].zadani = "Výběr z bankovního účtu do pokladny 5 000 Kč.";
                }),
                {{W, Oddil::Otazky, 0, Zadani,
                  "uvádí 5.000 Kč, ale otázka mění účty o +3.000 a "
                  "-3.000"}},
                true};
    p << Pripad{"text otázky uvádí více částek, jedna souhlasí",
                R([](UlohaEditoru& u) {
                  u.otazky[0].zadani = "DPH 21 % z ceny 14 286 Kč činí 3.000,- Kč.";
                  u.otazky[1].zadani = "Vklad 10000 Kč na účet č. 123 456.";
                }),
                {},
                true};
    p << Pripad{"text otázky uvádí částky, žádná nesouhlasí",
                R([](UlohaEditoru& u) { u.otazky[1].zadani = "Vklad 1 000 Kč a 2 000 Kč."; }),
                {{W, Oddil::Otazky, 1, Zadani, "uvádí 1.000 Kč, 2.000 Kč"}},
                true};
    const auto navrh = [](UlohaEditoru& u, int i) {
      const auto z = zmenyOtazky(u, i);
      u.otazky[i].vysvetleni = navrhniVysvetleni(druhCviceni(u), z->first, z->second);
    };
    p << Pripad{"navržené vysvětlení sedí", R([navrh](UlohaEditoru& u) { navrh(u, 0); }), {}, true};
    p << Pripad{"navržené vysvětlení po změně znamének",
                R([navrh](UlohaEditoru& u) {
                  navrh(u, 0);
                  u.otazky[0].zmeny[0] = "-3000";
                  u.otazky[0].zmeny[1] = "3000";
                }),
                {{W, Oddil::Otazky, 0, Vysvetleni, "už neodpovídá"}},
                true};
    p << Pripad{"navržené vysvětlení po změně účtu",
                T([navrh](UlohaEditoru& u) {
                  navrh(u, 3);
                  u.otazky[3].ucty[1] = "Pokladna (211)";
                }),
                {{W, Oddil::Otazky, 3, Vysvetleni, "už neodpovídá"},
                 {W, Oddil::Aktiva, 2, -1, "nepoužívá"}},
                true};
    p << Pripad{"navržené vysvětlení po změně druhu cvičení",
                T([navrh](UlohaEditoru& u) {
                  navrh(u, 0);
                  u.typ = TypZmenyVRozvaze;
                  u.seznam(DruhUctu::Vynos).clear();
                  u.seznam(DruhUctu::Naklad).clear();
                  u.otazky.resize(2);
                  aktiva(u).removeLast();
                  u.seznam(DruhUctu::Pasivum)[0].castka = "20000";
                }),
                {{W, Oddil::Otazky, 0, Vysvetleni, "už neodpovídá"}},
                true};
    p << Pripad{"dvakrát tentýž účet",
                R([](UlohaEditoru& u) { u.otazky[0].ucty[1] = "Pokladna (211)"; }),
                {{W, Oddil::Otazky, 0, Ucet2, "dvakrát tentýž účet"}},
                true};
    p << Pripad{"nepoužitá položka",
                R([](UlohaEditoru& u) {
                  aktiva(u).push_back({"Odběratelé (311)", "0", ""});
                }),
                {{W, Oddil::Aktiva, 2, -1, "„Odběratelé (311)“ nepoužívá"}},
                true};
    p << Pripad{"výnosy v rozvaze",
                R([](UlohaEditoru& u) {
                  u.seznam(DruhUctu::Vynos) = {{"Tržby (602)", "0", ""}};
                }),
                {{W, Oddil::Vynosy, -1, -1, "výnosy ani náklady neukazuje"}},
                true};
    p << Pripad{"náklady v rozvaze",
                R([](UlohaEditoru& u) {
                  u.seznam(DruhUctu::Naklad) = {{"Spotřeba (501)", "0", ""}};
                }),
                {{W, Oddil::Naklady, -1, -1, "výnosy ani náklady neukazuje"}},
                true};
    p << Pripad{"chybí vysvětlení",
                R([](UlohaEditoru& u) { u.otazky[1].vysvetleni = ""; }),
                {{W, Oddil::Otazky, 1, Vysvetleni, "nemá vysvětlení"}},
                true};
    return p;
  }();
  return p;
}

// Writes the task's file and loads it as an exercise would.
bool nacteSeABezi(const UlohaEditoru& u, TaskModel* nactena = nullptr) {
  QTemporaryDir dir;
  const QString cesta = dir.filePath(QStringLiteral("uloha.txt"));
  scripting::FileSystemObject().WriteAllLines(cesta, radkyUlohy(u));
  TaskModel m;
  if (!nactiSouborUlohy(cesta, m).ok()) return false;
  if (nactena) *nactena = m;
  return zkontrolujProCviceni(m, druhUlohy(m)).isEmpty();
}

QString klic(Zavaznost z, Oddil o, int r, int s) {
  return QStringLiteral("%1 %2 %3 %4").arg(z == E ? 'E' : 'W').arg(int(o)).arg(r).arg(s);
}

}  // namespace

class TestEditorChecks : public QObject {
  Q_OBJECT
 private slots:
  void checks_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < pripady().size(); ++i) QTest::newRow(pripady()[i].nazev) << i;
  }
  void checks() {
    QFETCH(int, index);
    const Pripad& p = pripady()[index];
    const UlohaEditoru u = p.uloha();
    const QVector<Nalez> nalezy = zkontrolujUlohu(u);

    QStringList videne, cekane;
    for (const Nalez& n : nalezy)
      videne << klic(n.zavaznost, n.misto.oddil, n.misto.radek, n.misto.sloupec);
    for (const Ocekavany& o : p.nalezy) cekane << klic(o.zavaznost, o.oddil, o.radek, o.sloupec);
    videne.sort();
    cekane.sort();
    QStringList texty;
    for (const Nalez& n : nalezy) texty << textNalezu(n);
    QVERIFY2(videne == cekane, qPrintable(texty.join('\n')));
    for (const Ocekavany& o : p.nalezy) {
      const auto it = std::find_if(nalezy.begin(), nalezy.end(), [&](const Nalez& n) {
        return n.misto == Misto{o.oddil, o.radek, o.sloupec} && n.zavaznost == o.zavaznost;
      });
      QVERIFY2(it->text.contains(QString::fromUtf8(o.cast)), qPrintable(it->text));
    }
    // Errors come first.
    const auto prvniVarovani =
        std::find_if(nalezy.begin(), nalezy.end(), [](const Nalez& n) { return n.zavaznost == W; });
    QVERIFY(
        std::none_of(prvniVarovani, nalezy.end(), [](const Nalez& n) { return n.zavaznost == E; }));

    // What the tables make loads and runs exactly as the case says; a task
    // without an error always does, and loads as the tables hold it.
    TaskModel nactena;
    const bool bezi = nacteSeABezi(u, &nactena);
    QCOMPARE(bezi, p.bezi);
    if (!maChybu(nalezy)) {
      QVERIFY(bezi);
      QCOMPARE(ulohaEditoru(nactena), u);
      QCOMPARE(zkontrolujUlohu(nactena), nalezy);
    }
  }

  // The message of the import and of the start, from the task as loaded.
  void zpravaNevyrovnanosti_data() {
    QTest::addColumn<UlohaEditoru>("uloha");
    QTest::addColumn<QString>("zprava");
    QTest::newRow("balanced") << rozvaha() << QString();
    QTest::newRow("opening") << s(rozvaha(), [](UlohaEditoru& u) { aktiva(u)[0].castka = "6000"; })
                             << "Úloha není vyrovnaná: počáteční rozvaha: aktiva celkem 21.000, "
                                "pasiva celkem 20.000.";
    QTest::newRow("opening and a question")
        << s(rozvaha(),
             [](UlohaEditoru& u) {
               aktiva(u)[0].castka = "4000";
               u.otazky[1].zmeny[1] = "-10000";
             })
        << "Úloha není vyrovnaná: počáteční rozvaha: aktiva celkem 19.000, pasiva celkem "
           "20.000; otázka 2 (řádek 12): aktiva se změní o +10.000, pasiva o -10.000.";
    QTest::newRow("T accounts, many questions")
        << s(tucty(),
             [](UlohaEditoru& u) {
               u.otazky[2].zmeny[1] = "-1000";
               for (int i = 0; i < 5; ++i) u.otazky.push_back(u.otazky[2]);
             })
        << "Úloha není vyrovnaná: otázka 3 (řádek 16): aktiva se změní o +1.000, pasiva o 0, "
           "výnosy o -1.000 a náklady o 0; otázka 5 (řádek 18): aktiva se změní o +1.000, pasiva "
           "o 0, výnosy o -1.000 a náklady o 0; otázka 6 (řádek 19): aktiva se změní o +1.000, "
           "pasiva o 0, výnosy o -1.000 a náklady o 0; a další (3).";
  }
  void zpravaNevyrovnanosti() {
    QFETCH(UlohaEditoru, uloha);
    QFETCH(QString, zprava);
    TaskModel m;
    QVERIFY(nacteSeABezi(uloha, &m));
    QCOMPARE(modDeklarace::zpravaNevyrovnanosti(m, druhUlohy(m)), zprava);
  }

  void taskName_data() {
    QTest::addColumn<QString>("nazev");
    QTest::addColumn<QString>("cast");  // empty: no finding
    QTest::newRow("plain") << "Moje úloha 1"
                           << "";
    QTest::newRow("empty") << ""
                           << "prázdný";
    QTest::newRow("a folder") << "a/b"
                              << "nelze použít";
    QTest::newRow("separator") << "a#b"
                               << "nelze použít";
    QTest::newRow("built-in") << "RozAVyslA"
                              << "vestavěné";
    QTest::newRow("outside the code page") << "Úloha Ω"
                                           << "Ω";
  }
  void taskName() {
    QFETCH(QString, nazev);
    QFETCH(QString, cast);
    const QVector<Nalez> n = zkontrolujNazevUlohy(nazev);
    QCOMPARE(n.size(), cast.isEmpty() ? 0 : 1);
    if (cast.isEmpty()) return;
    QCOMPARE(n[0].zavaznost, E);
    QCOMPARE(n[0].misto, Misto{Oddil::Nazev});
    QVERIFY2(n[0].text.contains(cast), qPrintable(n[0].text));
  }

  void builtInTasksPassClean_data() {
    QTest::addColumn<QString>("soubor");
    for (const char* f : {"ZmenyVRozvazeA.txt", "ZmenyVRozvazeB.txt", "RozAVyslA.txt"})
      QTest::newRow(f) << QString::fromLatin1(f);
  }
  void builtInTasksPassClean() {
    QFETCH(QString, soubor);
    TaskModel m;
    const QString cesta = qEnvironmentVariable("KONTIRA_SOURCE_DIR") + "/app/Otazky/" + soubor;
    QVERIFY2(nactiSouborUlohy(cesta, m).ok(), qPrintable(cesta));
    QStringList texty;
    for (const Nalez& n : zkontrolujUlohu(m)) texty << textNalezu(n);
    QVERIFY2(texty.isEmpty(), qPrintable(texty.join('\n')));
  }

  void places_data() {
    QTest::addColumn<int>("oddil");
    QTest::addColumn<int>("radek");
    QTest::addColumn<QString>("popis");
    QTest::newRow("name") << int(Oddil::Nazev) << -1 << "Název úlohy";
    QTest::newRow("kind") << int(Oddil::Druh) << -1 << "Druh cvičení";
    QTest::newRow("page") << int(Oddil::Rozvaha) << -1 << "Rozvaha a výsledovka";
    QTest::newRow("section") << int(Oddil::Vynosy) << -1 << "Výnosy";
    QTest::newRow("item") << int(Oddil::Naklady) << 1 << "Náklady, řádek 2";
    QTest::newRow("question") << int(Oddil::Otazky) << 2 << "Otázka 3";
    QTest::newRow("questions") << int(Oddil::Otazky) << -1 << "Otázky";
    QTest::newRow("text line") << int(Oddil::Text) << 6 << "Text, řádek 7";
  }
  void places() {
    QFETCH(int, oddil);
    QFETCH(int, radek);
    QFETCH(QString, popis);
    QCOMPARE(popisMista({Oddil(oddil), radek}), popis);
  }

  // ---- The text page ----

  // Each place's line in the file text, for every row of a task.
  void lineOfAPlace() {
    for (const UlohaEditoru& u :
         {rozvaha(), tucty(), s(rozvaha(), [](UlohaEditoru& x) { x.typ.clear(); })}) {
      const QStringList radky = radkyUlohy(u);
      for (const DruhUctu druh :
           {DruhUctu::Aktivum, DruhUctu::Pasivum, DruhUctu::Vynos, DruhUctu::Naklad})
        for (int r = 0; r < u.seznam(druh).size(); ++r)
          QCOMPARE(radky[radekVTextu(u, {oddilPolozek(druh), r, 1})],
                   u.seznam(druh)[r].nazev + '#' + u.seznam(druh)[r].castka + '#' +
                       u.seznam(druh)[r].poznamka);
      for (int i = 0; i < u.otazky.size(); ++i)
        QVERIFY(radky[radekVTextu(u, {Oddil::Otazky, i})].startsWith(u.otazky[i].zadani + '#'));
      QCOMPARE(radekVTextu(u, {Oddil::Text, 5}), 5);
    }
  }

  void textRoundTrip_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < pripady().size(); ++i) QTest::newRow(pripady()[i].nazev) << i;
  }
  void textRoundTrip() {
    QFETCH(int, index);
    const UlohaEditoru u = pripady()[index].uloha();
    const QString text = textUlohy(u);
    const RozborTextu r = rozeberText(text);
    // A cell with a separator or a line break cannot come back as one cell.
    bool vejdeSe = true;
    for (const QString& radek : radkyUlohy(u)) vejdeSe &= !radek.contains(u'\n');
    if (!vejdeSe || text.count(u'#') != 2 * u.pocetPolozek() + 5 * u.otazky.size()) {
      QVERIFY(!r.uloha || *r.uloha != u);
      return;
    }
    QVERIFY2(r.uloha, qPrintable(r.duvod));
    QCOMPARE(*r.uloha, u);
    // CR LF and trailing empty lines read the same.
    QCOMPARE(*rozeberText(radkyUlohy(u).join("\r\n") + "\r\n\r\n").uloha, u);
  }

  void unreadableText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("radek");
    QTest::addColumn<QString>("cast");
    const QString t = textUlohy(rozvaha());
    const auto radek = [&](int i, const QString& novy) {
      QStringList l = t.split('\n');
      l[i] = novy;
      return l.join('\n');
    };
    QTest::newRow("empty") << "" << 1 << "„Typ“";
    QTest::newRow("no Typ") << radek(0, "Úloha") << 1 << "„Typ“";
    QTest::newRow("kind without Aktiva") << radek(2, "Pokladna#1#") << 3 << "„Aktiva“";
    QTest::newRow("item with two fields") << radek(3, "Pokladna (211)#5000") << 4 << "3 pole";
    QTest::newRow("item with a fourth field") << radek(4, "a#1#b#c") << 5 << "má jich 4";
    QTest::newRow("empty item line") << radek(6, "") << 7 << "prázdný řádek";
    QTest::newRow("question with five fields") << radek(11, "a#b#c#1#2") << 12 << "6 polí";
    QTest::newRow("misspelt keyword") << radek(7, "Vynosy") << 8 << "3 pole";
    QTest::newRow("a line of one field after an empty line") << t + "\n\nr" << 14 << "6 polí";
    QTest::newRow("cut short") << t.section('\n', 0, 5) << 6 << "chybí řádek „Výnosy“";
  }
  // Blank lines among the questions are skipped, as the loader skips them.
  void blankLinesAmongQuestions() {
    const UlohaEditoru u = rozvaha();
    QStringList radky = radkyUlohy(u);
    radky.insert(radky.size() - 1, QString());
    const RozborTextu r = rozeberText(radky.join(u'\n') + "\n\n \n");
    QVERIFY2(r.uloha, qPrintable(r.duvod));
    QCOMPARE(*r.uloha, u);
  }

  void unreadableText() {
    QFETCH(QString, text);
    QFETCH(int, radek);
    QFETCH(QString, cast);
    const RozborTextu r = rozeberText(text);
    QVERIFY(!r.uloha);
    QCOMPARE(r.radek, radek);
    QVERIFY2(r.duvod.contains(cast), qPrintable(r.duvod));
  }

  // ---- Explanations ----

  void explanation_data() {
    QTest::addColumn<modDeklarace::Cviceni>("druhCviceni");
    QTest::addColumn<int>("druh");
    QTest::addColumn<bool>("ubytek");
    QTest::addColumn<QString>("veta");
    const struct {
      DruhUctu druh;
      bool ubytek;
      const char* tucty;
      const char* rozvaha;
    } radky[] = {
        {DruhUctu::Aktivum, false, "Přírůstek aktiva se zapisuje na stranu MD účtu X.",
         "Aktiv přibývá, proto k položce X částku přičtěte."},
        {DruhUctu::Aktivum, true, "Úbytek aktiva se zapisuje na stranu D účtu X.",
         "Aktiv ubývá, proto od položky X částku odečtěte."},
        {DruhUctu::Pasivum, false, "Přírůstek pasiva se zapisuje na stranu D účtu X.",
         "Pasiv přibývá, proto k položce X částku přičtěte."},
        {DruhUctu::Pasivum, true, "Úbytek pasiva se zapisuje na stranu MD účtu X.",
         "Pasiv ubývá, proto od položky X částku odečtěte."},
        {DruhUctu::Naklad, false, "Náklady se zapisují na stranu MD účtu X.",
         "Nákladů přibývá, proto k položce X částku přičtěte."},
        {DruhUctu::Naklad, true, "Snížení nákladů se zapisuje na stranu D účtu X.",
         "Nákladů ubývá, proto od položky X částku odečtěte."},
        {DruhUctu::Vynos, false, "Výnosy se zapisují na stranu D účtu X.",
         "Výnosů přibývá, proto k položce X částku přičtěte."},
        {DruhUctu::Vynos, true, "Snížení výnosů se zapisuje na stranu MD účtu X.",
         "Výnosů ubývá, proto od položky X částku odečtěte."},
    };
    for (const auto& r : radky) {
      const QString nazev = QStringLiteral("%1 %2").arg(int(r.druh)).arg(r.ubytek ? '-' : '+');
      QTest::newRow(qPrintable("T " + nazev))
          << Cviceni::Tucty << int(r.druh) << r.ubytek << QString::fromUtf8(r.tucty);
      QTest::newRow(qPrintable("R " + nazev))
          << Cviceni::Rozvaha << int(r.druh) << r.ubytek << QString::fromUtf8(r.rozvaha);
    }
  }
  void explanation() {
    QFETCH(modDeklarace::Cviceni, druhCviceni);
    QFETCH(int, druh);
    QFETCH(bool, ubytek);
    QFETCH(QString, veta);
    QCOMPARE(vetaVysvetleni(druhCviceni, {DruhUctu(druh), ubytek, QStringLiteral("X")}), veta);
  }

  void explanationOfAQuestion_data() {
    QTest::addColumn<modDeklarace::Cviceni>("druhCviceni");
    QTest::addColumn<QString>("text");
    QTest::newRow("T") << Cviceni::Tucty
                       << "Přírůstek aktiva se zapisuje na stranu MD účtu Pokladna (211). Úbytek "
                          "aktiva se zapisuje na stranu D účtu Bankovní účty (221).";
    QTest::newRow("balance sheet")
        << Cviceni::Rozvaha
        << "Aktiv přibývá, proto k položce Pokladna (211) částku přičtěte. Aktiv ubývá, proto od "
           "položky Bankovní účty (221) částku odečtěte.";
  }
  void explanationOfAQuestion() {
    QFETCH(modDeklarace::Cviceni, druhCviceni);
    QFETCH(QString, text);
    const auto z = zmenyOtazky(rozvaha(), 0);
    QVERIFY(z);
    QCOMPARE(navrhniVysvetleni(druhCviceni, z->first, z->second), text);
    // Not while an account is not an item or a change is not a number.
    QVERIFY(!zmenyOtazky(s(rozvaha(), [](UlohaEditoru& u) { u.otazky[0].ucty[0] = "?"; }), 0));
    QVERIFY(!zmenyOtazky(s(rozvaha(), [](UlohaEditoru& u) { u.otazky[0].zmeny[1] = "x"; }), 0));
    QVERIFY(!zmenyOtazky(rozvaha(), 2));
  }
};

QTEST_MAIN(TestEditorChecks)
#include "test_editor_checks.moc"
