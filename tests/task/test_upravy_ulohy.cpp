// The task editor's edits, findings and save without its window: every edit
// as a row of what it does to the state, the places the findings mark, and
// the save's decision and its files on a real folder.

#include "Katalog.h"
#include "NavrhVysvetleni.h"
#include "TextUlohy.h"
#include "UpravyUlohy.h"
#include "scripting.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

using namespace modDeklarace;

namespace {

constexpr auto E = Zavaznost::Chyba;
constexpr auto W = Zavaznost::Varovani;

// A small task with every kind of row that passes clean: two assets, a
// liability, a revenue and three questions.
UlohaEditoru mala() {
  UlohaEditoru u;
  u.typ = TypTucty;
  u.seznam(DruhUctu::Aktivum) = {{"Pokladna", "5000", ""}, {"Banka", "15000", "běžný"}};
  u.seznam(DruhUctu::Pasivum) = {{"Kapitál", "20000", ""}};
  u.seznam(DruhUctu::Vynos) = {{"Tržby", "0", ""}};
  u.otazky = {{"Výběr z banky.", {"Pokladna", "Banka"}, {"3000", "-3000"}, "Přibývá, ubývá."},
              {"Vklad.", {"Banka", "Kapitál"}, {"100", "100"}, "Oba rostou."},
              {"Tržba.", {"Pokladna", "Tržby"}, {"50", "50"}, "Výnosy."}};
  return u;
}

QVector<RadekPolozky>& aktiva(UlohaEditoru& u) { return u.seznam(DruhUctu::Aktivum); }

UlohaEditoru s(UlohaEditoru u, const std::function<void(UlohaEditoru&)>& zmena) {
  zmena(u);
  return u;
}

// A state whose text page cannot be read: the tables keep the last good task.
StavEditoru necitelny() {
  StavEditoru st = stavUlohy(QStringLiteral("Moje"), mala());
  st.text = QStringLiteral("Typ\nAktiva\nPokladna#5000");
  st.textPlatny = false;
  return st;
}

struct PripadUpravy {
  const char* nazev;
  std::function<StavEditoru()> pred;
  std::function<std::optional<Uprava>(const StavEditoru&)> uprava;
  // The task afterwards; nullopt: the state stays exactly as it was.
  std::optional<UlohaEditoru> po;
  const char* popis = "";
};

StavEditoru malyStav() { return stavUlohy(QStringLiteral("Moje"), mala()); }

const QVector<PripadUpravy>& pripadyUprav() {
  using namespace sloupec;
  static const QVector<PripadUpravy> p{
      {"cell: an item's amount", malyStav,
       [](const StavEditoru& st) { return zmenBunku(st, Oddil::Aktiva, 1, Castka, "16000"); },
       s(mala(), [](UlohaEditoru& u) { aktiva(u)[1].castka = "16000"; }), "Úprava buňky"},
      {"cell: a revenue's note", malyStav,
       [](const StavEditoru& st) { return zmenBunku(st, Oddil::Vynosy, 0, Poznamka, "služby"); },
       s(mala(), [](UlohaEditoru& u) { u.seznam(DruhUctu::Vynos)[0].poznamka = "služby"; }),
       "Úprava buňky"},
      // The columns of a question are not in the order of its file line.
      {"cell: a question's second account", malyStav,
       [](const StavEditoru& st) { return zmenBunku(st, Oddil::Otazky, 1, Ucet2, "Pokladna"); },
       s(mala(), [](UlohaEditoru& u) { u.otazky[1].ucty[1] = "Pokladna"; }), "Úprava buňky"},
      {"cell: a question's first change", malyStav,
       [](const StavEditoru& st) { return zmenBunku(st, Oddil::Otazky, 0, Zmena1, "-1"); },
       s(mala(), [](UlohaEditoru& u) { u.otazky[0].zmeny[0] = "-1"; }), "Úprava buňky"},
      {"cell: a question's explanation", malyStav,
       [](const StavEditoru& st) { return zmenBunku(st, Oddil::Otazky, 1, Vysvetleni, "Oba."); },
       s(mala(), [](UlohaEditoru& u) { u.otazky[1].vysvetleni = "Oba."; }), "Úprava buňky"},
      {"cell: a row past the table", malyStav,
       [](const StavEditoru& st) { return zmenBunku(st, Oddil::Pasiva, 1, Nazev, "x"); },
       std::nullopt},
      {"cell: a column past an item's", malyStav,
       [](const StavEditoru& st) { return zmenBunku(st, Oddil::Aktiva, 0, Zmena2, "x"); },
       std::nullopt},
      {"cell: a place without a table", malyStav,
       [](const StavEditoru& st) { return zmenBunku(st, Oddil::Text, 0, 0, "x"); }, std::nullopt},
      // An edit in the tables writes the text anew, an unreadable one too.
      {"cell: over an unreadable text", necitelny,
       [](const StavEditoru& st) { return zmenBunku(st, Oddil::Aktiva, 0, Poznamka, "hotovost"); },
       s(mala(), [](UlohaEditoru& u) { aktiva(u)[0].poznamka = "hotovost"; }), "Úprava buňky"},
      {"kind", necitelny, [](const StavEditoru& st) { return zmenDruh(st, TypZmenyVRozvaze); },
       s(mala(), [](UlohaEditoru& u) { u.typ = TypZmenyVRozvaze; }), "Druh cvičení"},

      {"add: after the first row", malyStav,
       [](const StavEditoru& st) { return pridejRadek(st, Oddil::Aktiva, 1); },
       s(mala(), [](UlohaEditoru& u) { aktiva(u).insert(1, RadekPolozky{}); }), "Přidat řádek"},
      {"add: to an empty section", malyStav,
       [](const StavEditoru& st) { return pridejRadek(st, Oddil::Naklady, 0); },
       s(mala(), [](UlohaEditoru& u) { u.seznam(DruhUctu::Naklad) = {RadekPolozky{}}; }),
       "Přidat řádek"},
      {"add: a question past the end goes last", malyStav,
       [](const StavEditoru& st) { return pridejRadek(st, Oddil::Otazky, 7); },
       s(mala(), [](UlohaEditoru& u) { u.otazky.push_back({}); }), "Přidat řádek"},

      {"remove: rows in any order, one twice", malyStav,
       [](const StavEditoru& st) {
         return odeberRadky(st, Oddil::Otazky, {0, 1, 0});
       },
       s(mala(), [](UlohaEditoru& u) { u.otazky.remove(0, 2); }), "Odebrat řádek"},
      {"remove: rows past the table left out", malyStav,
       [](const StavEditoru& st) {
         return odeberRadky(st, Oddil::Aktiva, {5, 1, -1});
       },
       s(mala(), [](UlohaEditoru& u) { aktiva(u).removeAt(1); }), "Odebrat řádek"},
      {"remove: no row of the table", malyStav,
       [](const StavEditoru& st) { return odeberRadky(st, Oddil::Pasiva, {3}); }, std::nullopt},

      {"move: down", malyStav,
       [](const StavEditoru& st) { return posunRadek(st, Oddil::Aktiva, 0, 1); },
       s(mala(), [](UlohaEditoru& u) { aktiva(u).swapItemsAt(0, 1); }), "Posunout dolů"},
      {"move: up", malyStav,
       [](const StavEditoru& st) { return posunRadek(st, Oddil::Otazky, 1, -1); },
       s(mala(), [](UlohaEditoru& u) { u.otazky.swapItemsAt(0, 1); }), "Posunout nahoru"},
      {"move: the first row up", malyStav,
       [](const StavEditoru& st) { return posunRadek(st, Oddil::Aktiva, 0, -1); }, std::nullopt},
      {"move: the last row down", malyStav,
       [](const StavEditoru& st) { return posunRadek(st, Oddil::Otazky, 2, 1); }, std::nullopt},

      {"explanation: suggested", malyStav,
       [](const StavEditoru& st) { return doplnVysvetleni(st, 1); },
       s(mala(),
         [](UlohaEditoru& u) {
           u.otazky[1].vysvetleni =
               navrhniVysvetleni(Cviceni::Tucty, {DruhUctu::Aktivum, false, "Banka"},
                                 {DruhUctu::Pasivum, false, "Kapitál"});
         }),
       "Navrhnout vysvětlení"},
      {"explanation: an account that is no item", malyStav,
       [](const StavEditoru& st) {
         return doplnVysvetleni(zmenBunku(st, Oddil::Otazky, 1, Ucet2, "Nic").stav, 1);
       },
       std::nullopt},
      {"explanation: a change that is no number", malyStav,
       [](const StavEditoru& st) {
         return doplnVysvetleni(zmenBunku(st, Oddil::Otazky, 0, Zmena2, "1.000").stav, 0);
       },
       std::nullopt},
      {"explanation: no such question", malyStav,
       [](const StavEditoru& st) { return doplnVysvetleni(st, 3); }, std::nullopt},
  };
  return p;
}

// Files in a folder and their bytes.
QMap<QString, QByteArray> soubory(const QString& slozka) {
  QMap<QString, QByteArray> m;
  for (const QString& f : QDir(slozka).entryList(QDir::Files)) {
    QFile soubor(QDir(slozka).filePath(f));
    if (soubor.open(QIODevice::ReadOnly)) m[f] = soubor.readAll();
  }
  return m;
}

void zapis(const QString& cesta, const QByteArray& bajty) {
  QDir().mkpath(QFileInfo(cesta).absolutePath());
  QFile f(cesta);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bajty);
}

}  // namespace

Q_DECLARE_METATYPE(modDeklarace::Ulozeni)

class TestUpravyUlohy : public QObject {
  Q_OBJECT

 private slots:
  // Every edit of the tables leaves the text page written from them; a
  // row of nullopt leaves the state as it was.
  void edits_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < pripadyUprav().size(); ++i) QTest::newRow(pripadyUprav()[i].nazev) << i;
  }
  void edits() {
    QFETCH(int, index);
    const PripadUpravy& p = pripadyUprav()[index];
    const StavEditoru pred = p.pred();
    const std::optional<Uprava> u = p.uprava(pred);
    if (!p.po) {
      QVERIFY(!u || u->stav == pred);
      return;
    }
    QVERIFY(u);
    QCOMPARE(u->stav.uloha, *p.po);
    QCOMPARE(u->stav.text, textUlohy(*p.po));
    QVERIFY(u->stav.textPlatny);
    QCOMPARE(u->stav.nazev, pred.nazev);
    QCOMPARE(u->popis, QString::fromUtf8(p.popis));
    QCOMPARE(u->slouceni, Slouceni::Zadne);
  }

  // The name and the text page: steps that merge, and a text that is kept
  // as typed, with the tables following only while it reads.
  void nameAndText() {
    const StavEditoru st = malyStav();
    const Uprava n = zmenNazev(st, QStringLiteral("Jiná"));
    QCOMPARE(n.stav.nazev, QStringLiteral("Jiná"));
    QCOMPARE(n.stav.uloha, st.uloha);
    QCOMPARE(n.stav.text, st.text);
    QCOMPARE(n.slouceni, Slouceni::Nazev);

    const UlohaEditoru jina = s(mala(), [](UlohaEditoru& u) { aktiva(u)[0].castka = "1"; });
    const Uprava t = zmenText(st, textUlohy(jina));
    QCOMPARE(t.stav.uloha, jina);
    QVERIFY(t.stav.textPlatny);
    QCOMPARE(t.slouceni, Slouceni::Text);
    QCOMPARE(t.popis, QStringLiteral("Úprava textu"));

    const QString rozbity = st.text + QStringLiteral("\nosamělý řádek");
    const Uprava r = zmenText(st, rozbity);
    QCOMPARE(r.stav.text, rozbity);
    QVERIFY(!r.stav.textPlatny);
    QCOMPARE(r.stav.uloha, st.uloha);
  }

  // A file's text as it opens: its line ends and the blank lines at its end.
  void openingText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("strana");  // the text page
    QTest::addColumn<bool>("platny");
    const QString radky = textUlohy(mala());
    QTest::newRow("LF") << radky << radky << true;
    QTest::newRow("CR LF, blank lines at the end")
        << QString(radky).replace("\n", "\r\n") + "\r\n\r\n"
        << radky << true;
    QTest::newRow("unreadable") << "Typ\r\nAktiva\r\n"
                                << "Typ\nAktiva" << false;
  }
  void openingText() {
    QFETCH(QString, text);
    QFETCH(QString, strana);
    QFETCH(bool, platny);
    const StavEditoru st = stavTextu(QStringLiteral("Moje"), text);
    QCOMPARE(st.nazev, QStringLiteral("Moje"));
    QCOMPARE(st.text, strana);
    QCOMPARE(st.textPlatny, platny);
    QCOMPARE(st.uloha, platny ? mala() : UlohaEditoru{});
  }

  void names_data() {
    QTest::addColumn<QString>("napsany");
    QTest::addColumn<QString>("nazev");
    QTest::addColumn<QString>("zkouska");
    QTest::addColumn<QString>("navrh");
    QTest::newRow("plain") << "Moje"
                           << "Moje"
                           << "Moje"
                           << "Moje.txt";
    QTest::newRow("blanks and extension") << "  Rozvaha.TXT "
                                          << "Rozvaha"
                                          << "Rozvaha"
                                          << "Rozvaha.txt";
    QTest::newRow("blanks before the extension") << "a .txt"
                                                 << "a"
                                                 << "a"
                                                 << "a.txt";
    QTest::newRow("the extension once") << "a.txt.txt"
                                        << "a.txt"
                                        << "a.txt"
                                        << "a.txt.txt";
    QTest::newRow("only the extension") << ".txt"
                                        << ""
                                        << "Nová úloha"
                                        << "Úloha.txt";
    QTest::newRow("none") << ""
                          << ""
                          << "Nová úloha"
                          << "Úloha.txt";
  }
  void names() {
    QFETCH(QString, napsany);
    QFETCH(QString, nazev);
    QFETCH(QString, zkouska);
    QFETCH(QString, navrh);
    StavEditoru st = malyStav();
    st.nazev = napsany;
    QCOMPARE(nazevUlohy(napsany), nazev);
    QCOMPARE(nazevZkousky(st), zkouska);
    QCOMPARE(navrhExportu(st), navrh);
  }

  // The list: errors first (the name's among them), a text that cannot be
  // read one error at its line; the task's errors alone stop a trial.
  void findings() {
    StavEditoru st = malyStav();
    st.nazev = QString();
    st.uloha.otazky[1].zmeny[1] = QStringLiteral("-100");  // the books no longer balance
    st.uloha.otazky[0].zadani.clear();
    st.uloha.otazky[0].vysvetleni.clear();  // a warning
    const QVector<Nalez> n = nalezyEditoru(st);
    QVERIFY(n.size() >= 3);
    QCOMPARE(n[0].misto.oddil, Oddil::Nazev);
    const auto prvniVarovani =
        std::find_if(n.begin(), n.end(), [](const Nalez& x) { return x.zavaznost == W; });
    QVERIFY(prvniVarovani != n.begin() + 1 && prvniVarovani != n.end());
    QVERIFY(std::all_of(n.begin(), prvniVarovani, [](const Nalez& x) { return x.zavaznost == E; }));
    QVERIFY(std::all_of(prvniVarovani, n.end(), [](const Nalez& x) { return x.zavaznost == W; }));
    QVERIFY(maChybuUlohy(n));
    // Only the name: it can be tried, not saved.
    QCOMPARE(nalezyEditoru(stavUlohy(QString(), mala())).size(), 1);
    QVERIFY(!maChybuUlohy(nalezyEditoru(stavUlohy(QString(), mala()))));
    QVERIFY(nalezyEditoru(malyStav()).isEmpty());

    const QVector<Nalez> t = nalezyEditoru(necitelny());
    QCOMPARE(t.size(), 1);
    QCOMPARE(t[0].zavaznost, E);
    QCOMPARE(t[0].misto, (Misto{Oddil::Text, 2}));
    QVERIFY2(t[0].text.startsWith(QStringLiteral("Řádek 3: ")), qPrintable(t[0].text));
    QVERIFY(t[0].text.endsWith(QStringLiteral("dokud text neopravíte.")));
    QVERIFY(maChybuUlohy(t));
  }

  // The cells and lines the findings colour.
  void marks() {
    const UlohaEditoru u = mala();
    const QVector<Nalez> n{
        {E, {Oddil::Nazev}, "jméno"},
        {E, {Oddil::Aktiva, 1, sloupec::Castka}, "částka"},
        {W, {Oddil::Aktiva, 1, sloupec::Castka}, "velká"},
        {W, {Oddil::Otazky, 0}, "celá otázka"},
        {W, {Oddil::Pasiva, 3, 0}, "za tabulkou"},
        {W, {Oddil::Vynosy}, "oddíl"},
        {E, {Oddil::Text, 0}, "text"},
    };
    OznaceniBunek ocekavane{{{Oddil::Aktiva, 1, sloupec::Castka}, {true, "částka\nvelká"}}};
    for (int s = 0; s < sloupec::PocetOtazek; ++s)
      ocekavane[{Oddil::Otazky, 0, s}] = {false, "celá otázka"};
    QCOMPARE(oznaceniBunek(u, n), ocekavane);

    // Typ, its line, Aktiva and two items, Pasiva and one, Výnosy and one,
    // Náklady, Otázky and three questions.
    QMap<int, bool> radky{{4, true}, {11, false}, {0, true}};
    radky[radekVTextu(u, {Oddil::Vynosy})] = false;
    radky[radekVTextu(u, {Oddil::Pasiva, 3, 0})] |= false;
    QCOMPARE(oznaceniRadku(u, n), radky);
  }

  void tables() {
    UlohaEditoru u = mala();
    aktiva(u).push_back({"Kapitál", "1", ""});  // a name twice
    aktiva(u).push_back({"", "1", ""});
    QCOMPARE(nazvyPolozek(u), (QStringList{"Pokladna", "Banka", "Kapitál", "Tržby"}));
    QCOMPARE(pocetRadku(u, Oddil::Aktiva), 4);
    QCOMPARE(pocetRadku(u, Oddil::Naklady), 0);
    QCOMPARE(pocetRadku(u, Oddil::Text), 0);
    QCOMPARE(pocetSloupcu(Oddil::Otazky), 6);
    QCOMPARE(pocetSloupcu(Oddil::Pasiva), 3);
    QCOMPARE(pocetSloupcu(Oddil::Rozvaha), 0);
    QCOMPARE(*bunka(u, Oddil::Otazky, 0, sloupec::Zmena2), QStringLiteral("-3000"));
    QCOMPARE(*bunka(u, Oddil::Vynosy, 0, sloupec::Nazev), QStringLiteral("Tržby"));
    QVERIFY(!bunka(u, Oddil::Vynosy, 1, 0));
    QVERIFY(!bunka(u, Oddil::Nazev, 0, 0));
  }

  // Saving: the decision from the catalogue and the folder, then the files
  // it leaves. A decision that asks is taken as answered Yes.
  void save_data() {
    QTest::addColumn<QString>("puvodni");
    QTest::addColumn<QString>("nazev");
    QTest::addColumn<QStringList>("pred");    // files in the user folder
    QTest::addColumn<QByteArray>("katalog");  // null: none
    QTest::addColumn<Ulozeni>("krok");
    QTest::addColumn<QString>("zprava");   // a part of it
    QTest::addColumn<QStringList>("po");   // the task files afterwards
    QTest::addColumn<QString>("zapsany");  // the file with the task's lines
    QTest::addColumn<QByteArray>("katalogPo");
    const QByteArray nic;
    QTest::newRow("new, a free name")
        << ""
        << "Nová" << QStringList{"A.txt"} << QByteArray("A\r\n") << Ulozeni::Zapsat << ""
        << QStringList{"A.txt", "Nová.txt"} << "Nová.txt" << QByteArray("A\r\nNov\xe1\r\n");
    QTest::newRow("new, a file of that name in other letters")
        << ""
        << "Stará" << QStringList{"stará.txt"} << nic << Ulozeni::Prepsat
        << "Úloha „Stará“ již existuje.\r\nChcete ji přepsat?" << QStringList{"stará.txt"}
        << "stará.txt" << QByteArray("Star\xe1\r\n");
    QTest::newRow("new, a listed name without a file")
        << ""
        << "Stará" << QStringList{} << QByteArray("Star\xe1\r\n") << Ulozeni::Prepsat
        << "již existuje" << QStringList{"Stará.txt"} << "Stará.txt" << QByteArray("Star\xe1\r\n");
    QTest::newRow("the task under its own name")
        << "Stará"
        << "Stará" << QStringList{"Stará.txt"} << QByteArray("A\r\nStar\xe1\r\n") << Ulozeni::Zapsat
        << "" << QStringList{"Stará.txt"} << "Stará.txt" << QByteArray("A\r\nStar\xe1\r\n");
    QTest::newRow("renamed to a free name")
        << "Stará"
        << "Nová" << QStringList{"Stará.txt", "B.txt"} << QByteArray("Star\xe1\r\nB\r\n")
        << Ulozeni::Prejmenovat << "" << QStringList{"B.txt", "Nová.txt"} << "Nová.txt"
        << QByteArray("Nov\xe1\r\nB\r\n");
    QTest::newRow("renamed in letter case only")
        << "Stará"
        << "STARÁ" << QStringList{"Stará.txt"} << QByteArray("Star\xe1\r\n") << Ulozeni::Prejmenovat
        << "" << QStringList{"STARÁ.txt"} << "STARÁ.txt" << QByteArray("STAR\xc1\r\n");
    QTest::newRow("renamed, its file gone")
        << "Stará"
        << "Nová" << QStringList{} << QByteArray("Star\xe1\r\n") << Ulozeni::Prejmenovat << ""
        << QStringList{"Nová.txt"} << "Nová.txt" << QByteArray("Nov\xe1\r\n");
    QTest::newRow("renamed onto another task's file")
        << "Stará"
        << "B" << QStringList{"Stará.txt", "b.txt"} << QByteArray("Star\xe1\r\n")
        << Ulozeni::Odmitnout
        << "Úloha „B“ už v seznamu úloh je. Zvolte jiný název, jinak by ji úloha „Stará“ "
           "přepsala."
        << QStringList{"Stará.txt", "b.txt"} << "" << QByteArray("Star\xe1\r\n");
    // A listed name and the file of another listed name in other letters
    // (file names compare without regard to letter case): saving and
    // renaming never write into the other task's file.
    QTest::newRow("new, a stale listed name in other letters")
        << ""
        << "T" << QStringList{} << QByteArray("t\r\n") << Ulozeni::Zapsat << ""
        << QStringList{"T.txt"} << "T.txt" << QByteArray("t\r\nT\r\n");
    QTest::newRow("renamed, its file gone, another task's in other letters")
        << "t"
        << "u" << QStringList{"T.txt"} << QByteArray("t\r\nT\r\n") << Ulozeni::Prejmenovat << ""
        << QStringList{"T.txt", "u.txt"} << "u.txt" << QByteArray("u\r\nT\r\n");
    QTest::newRow("new, another listed task's file in other letters")
        << ""
        << "T" << QStringList{"t.txt"} << QByteArray("t\r\n") << Ulozeni::Odmitnout
        << "Úloha „t“ už v seznamu úloh je a soubory úloh se velikostí písmen nerozlišují."
        << QStringList{"t.txt"} << "" << QByteArray("t\r\n");
    QTest::newRow("renamed onto a listed name")
        << "Stará"
        << "B" << QStringList{"Stará.txt"} << QByteArray("Star\xe1\r\nB\r\n") << Ulozeni::Odmitnout
        << "už v seznamu úloh je" << QStringList{"Stará.txt"} << ""
        << QByteArray("Star\xe1\r\nB\r\n");
  }
  void save() {
    QFETCH(QString, puvodni);
    QFETCH(QString, nazev);
    QFETCH(QStringList, pred);
    QFETCH(QByteArray, katalog);
    QFETCH(Ulozeni, krok);
    QFETCH(QString, zprava);
    QFETCH(QStringList, po);
    QFETCH(QString, zapsany);
    QFETCH(QByteArray, katalogPo);
    QTemporaryDir dir;
    const QString slozka = dir.filePath(QStringLiteral("data/Kontira/Otazky"));
    const Katalog k({dir.filePath(QStringLiteral("program/Otazky")), slozka});
    QDir().mkpath(slozka);
    for (const QString& f : pred) zapis(QDir(slozka).filePath(f), "stará");
    if (!katalog.isNull()) zapis(k.cesta(), katalog);

    const PlanUlozeni plan = naplanujUlozeni(k, puvodni, nazev);
    QCOMPARE(plan.krok, krok);
    QCOMPARE(plan.puvodni, puvodni);
    QCOMPARE(plan.nazev, nazev);
    QVERIFY2(zprava.isEmpty() ? plan.zprava.isEmpty() : plan.zprava.contains(zprava),
             qPrintable(plan.zprava));

    const QStringList radky = textUlohy(mala()).split(u'\n');
    ulozUlohu(k, plan, bajtyUlohy(mala()));
    QMap<QString, QByteArray> ulohy = soubory(slozka);
    const QByteArray katalogZa = ulohy.take(QStringLiteral("Ukoly.cfg"));
    QCOMPARE(ulohy.keys(), po);
    for (auto it = ulohy.cbegin(); it != ulohy.cend(); ++it)
      QCOMPARE(it.value(), it.key() == zapsany ? scripting::encode1250(radky.join("\r\n") + "\r\n")
                                               : QByteArray("stará"));
    QCOMPARE(katalogZa, katalogPo);
  }
};

QTEST_GUILESS_MAIN(TestUpravyUlohy)
#include "test_upravy_ulohy.moc"
