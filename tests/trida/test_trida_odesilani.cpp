// Runs sent to a real PostgreSQL 15 and read back: every field, a run sent
// twice stored once, the teacher's view with its filters, who is logged in,
// schema versions the program does not know, and thirty students sending at
// once.
#include "SchemaTridy.h"
#include "ServerTridy.h"
#include "VypisTridy.h"

#include <QCollator>
#include <QSemaphore>
#include <QtTest>
#include <atomic>
#include <thread>

using namespace testsupport;
using trida::Trida;

namespace {

qint64 cislo(QSqlDatabase db, const QString& sql) {
  QSqlQuery q(db);
  if (!q.exec(sql) || !q.next()) return -1;
  return q.value(0).toLongLong();
}

// "pravidlo: počet" for each rule, in order.
QStringList text(const std::optional<QVector<zaznam::PocetChyb>>& chyby) {
  QStringList t;
  if (chyby)
    for (const auto& c : *chyby) t << QStringLiteral("%1: %2").arg(c.pravidlo).arg(c.pocet);
  return t;
}

QDateTime den(int d, int hodina = 10) { return QDateTime(QDate(2026, 11, d), QTime(hodina, 0)); }

}  // namespace

class TestTridaOdesilani : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { serverTridy(); }
  void kazdePole();
  void dvakratJednou();
  void pohledUcitele();
  void prihlaseni();
  void radkyKtereKlientNeposle();
  void textOtazkyVetsiny();
  void verzeSchematu_data();
  void verzeSchematu();
  void tricetNajednou();
};

void TestTridaOdesilani::kazdePole() {
  TestTrida t = novaTrida();
  const Clen jan = pridej(*t.spravce, QStringLiteral("jan"), QStringLiteral("Jan Novák"));
  trida::BehTridy b;
  b.id = QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}");
  b.jmeno = QStringLiteral("Jan Novák");
  b.uloha = QStringLiteral("Rozvaha; \"A\"\r\nsložená");
  b.cviceni = QStringLiteral("T účty");
  b.test = false;
  b.dokonceno = false;
  b.zacatek = QDateTime(QDate(2026, 3, 29), QTime(1, 59, 58, 123));
  b.konec = QDateTime(QDate(2026, 3, 29), QTime(3, 0, 1, 456));  // across the clock change
  b.pocetOtazek = 7;
  b.spravne = 2;
  b.chybne = 3;
  b.procenta = 200.0 / 7;
  b.znamka = 0;
  b.stupnice = Stupnice{{87.5, 70, 52.5, 35}};
  // Two questions all right, three with a mistake: what the server checks
  // the counts against. Moves as the program sends them, or none.
  b.odpovedi = {
      {1,
       QStringLiteral("Výběr z účtu"),
       QStringLiteral("Pokladna (211)"),
       QStringLiteral("Pokladna (211): + MD"),
       true,
       {},
       int(zaznam::Odpoved::PlusMD),
       0,
       -1},
      {2,
       QStringLiteral("Vklad"),
       QStringLiteral("MD Pokladna (211) / D Bankovní účty (221)"),
       QStringLiteral("MD Pokladna (211) / D Bankovní účty (221)"),
       true,
       {},
       int(zaznam::Odpoved::Zapis),
       0,
       1},
      {3, QStringLiteral("Výběr z účtu"), QStringLiteral("Bankovní účty (221)"),
       QStringLiteral("Bankovní účty (221): + MD"), false,
       QStringLiteral("Úbytek aktiva se zapisuje na stranu D")},
      {4, QStringLiteral("Nákup\tmateriálu\0x"), QStringLiteral("Materiál"),
       QStringLiteral("Materiál"), false, QStringLiteral("Transakce se tohoto účtu netýká")},
      {5, QStringLiteral("Prodej"), QStringLiteral("Materiál"), QStringLiteral("Materiál"), false,
       QStringLiteral("Transakce se tohoto účtu netýká")}};
  b.textUlohy = QStringLiteral("Typ\r\nT účty\r\n…");
  const auto s = pripojClena(jan, t.db);
  // The socket another thread would cut off, were the server to go quiet.
  QVERIFY(s->soket() >= 0);
  QCOMPARE(s->odesli(b), std::optional(Trida::Odeslani::Ulozen));

  const auto v = t.spravce->vysledky();
  QVERIFY(v);
  QCOMPARE(v->size(), 1);
  QCOMPARE(v->front().login, jan.login);
  QCOMPARE(v->front().jmenoClena, QStringLiteral("Jan Novák"));
  trida::BehTridy ocekavany = b;
  ocekavany.id = QStringLiteral("6f9619ff-8b86-d011-b42d-00c04fc964ff");
  ocekavany.odpovedi.clear();
  // The share is the server's, the scale the class's; the wrong answers it
  // counts; the task's text stays with the answers.
  ocekavany.stupnice = Stupnice();
  ocekavany.chyb = 3;
  ocekavany.textUlohy.clear();
  trida::BehTridy precteny = v->front().beh;
  QCOMPARE(precteny.zacatek, b.zacatek);
  QCOMPARE(precteny.konec, b.konec);
  precteny.zacatek = ocekavany.zacatek;
  precteny.konec = ocekavany.konec;
  QCOMPARE(precteny, ocekavany);

  QSqlQuery q(t.spravce->spojeni());
  QVERIFY(
      q.exec(QStringLiteral("SELECT otazka, zadani, ucet, odpoved, spravne, pravidlo, poradi, "
                            "coalesce(tah, -1), coalesce(ucet_poradi, -1), "
                            "coalesce(ucet_d_poradi, -1) FROM kontira.odpovedi ORDER BY poradi")));
  for (int i = 0; i < b.odpovedi.size(); ++i) {
    QVERIFY(q.next());
    trida::OdpovedBehu o = b.odpovedi[i];
    o.zadani.remove(QChar(u'\0'));  // the one character PostgreSQL's text cannot hold
    QCOMPARE(q.value(6).toInt(), i + 1);
    QCOMPARE((trida::OdpovedBehu{q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(),
                                 q.value(3).toString(), q.value(4).toBool(), q.value(5).toString(),
                                 q.value(7).toInt(), q.value(8).toInt(), q.value(9).toInt()}),
             o);
  }
  QVERIFY(!q.next());
  QVERIFY(q.exec(QStringLiteral("SELECT text_ulohy, zkraceno FROM kontira.behy")));
  QVERIFY(q.next());
  QCOMPARE(q.value(0).toString(), b.textUlohy);
  QVERIFY(!q.value(1).toBool());
}

void TestTridaOdesilani::dvakratJednou() {
  TestTrida t = novaTrida();
  const Clen jan = pridej(*t.spravce, QStringLiteral("jan"), QStringLiteral("Jan Novák"));
  const trida::BehTridy b = behTridy(QStringLiteral("Jan Novák"), QStringLiteral("A"));
  QCOMPARE(pripojClena(jan, t.db)->odesli(b), std::optional(Trida::Odeslani::Ulozen));
  // Again, from another connection: the program's next start.
  const auto znovu = pripojClena(jan, t.db);
  QCOMPARE(znovu->odesli(b), std::optional(Trida::Odeslani::UzBylUlozen));
  trida::BehTridy zmeneny = b;
  zmeneny.znamka = 1;
  zmeneny.odpovedi.removeLast();
  QCOMPARE(znovu->odesli(zmeneny), std::optional(Trida::Odeslani::UzBylUlozen));
  QSqlDatabase db = t.spravce->spojeni();
  QCOMPARE(cislo(db, QStringLiteral("SELECT count(*) FROM kontira.behy")), 1);
  QCOMPARE(cislo(db, QStringLiteral("SELECT count(*) FROM kontira.odpovedi")), b.odpovedi.size());
  QCOMPARE(t.spravce->vysledky()->front().beh.znamka, b.znamka);
  // A run the server refuses fails whole: nothing of it stays.
  trida::BehTridy chybny = behTridy(QStringLiteral("Jan Novák"), QStringLiteral("B"));
  chybny.odpovedi[3].otazka = 99;
  QVERIFY(!znovu->odesli(chybny));
  QCOMPARE(znovu->chyba().druh, trida::Chyba::Druh::Argument);
  QVERIFY2(znovu->chyba().text.contains(QStringLiteral("otázce 99")),
           qPrintable(znovu->chyba().text));
  QCOMPARE(cislo(db, QStringLiteral("SELECT count(*) FROM kontira.behy")), 1);
  QCOMPARE(cislo(db, QStringLiteral("SELECT count(*) FROM kontira.odpovedi")), b.odpovedi.size());
  // The connection works on after a failed run.
  QCOMPARE(znovu->odesli(behTridy(QStringLiteral("Jan Novák"), QStringLiteral("C"))),
           std::optional(Trida::Odeslani::Ulozen));
  // Texts beyond the server's limits (a line of a task file may hold 32 767
  // characters) are cut and the run marked cut: it is sent, not kept
  // waiting.
  trida::BehTridy dlouhy = behTridy(QStringLiteral("Jan Novák"), QString(32767, QLatin1Char('D')));
  dlouhy.odpovedi[0].zadani = QString(32767, QLatin1Char('z'));
  QCOMPARE(znovu->odesli(dlouhy), std::optional(Trida::Odeslani::Ulozen));
  QSqlQuery q(db);
  q.prepare(
      QStringLiteral("SELECT length(b.uloha), b.zkraceno, length(o.zadani) FROM kontira.behy b "
                     "JOIN kontira.odpovedi o ON o.beh = b.id AND o.poradi = 1 "
                     "WHERE b.id = ?::uuid"));
  q.addBindValue(dlouhy.id);
  QVERIFY(q.exec() && q.next());
  QCOMPARE(q.value(0).toInt(), trida::schema::NEJDELSI_ULOHA);
  QVERIFY(q.value(1).toBool());
  QCOMPARE(q.value(2).toInt(), trida::schema::NEJDELSI_ZADANI);
}

void TestTridaOdesilani::pohledUcitele() {
  TestTrida t = novaTrida();
  const Clen cap = pridej(*t.spravce, QStringLiteral("cap"), QStringLiteral("Čáp Adam"));
  const Clen cib = pridej(*t.spravce, QStringLiteral("cib"), QStringLiteral("Cibulka Petr"));
  const Clen dvo = pridej(*t.spravce, QStringLiteral("dvo"), QStringLiteral("Dvořák Jan"));
  const Clen uc = pridej(*t.spravce, QStringLiteral("uc"), QStringLiteral("Učitelka"), true);
  const auto sCap = pripojClena(cap, t.db);
  const auto sCib = pripojClena(cib, t.db);
  const auto sUc = pripojClena(uc, t.db);

  // Čáp: Rozvaha twice (the later counts), T účty of it once; Cibulka:
  // Rozvaha once, left before its last question, and a run said to be
  // practice; Dvořák: nothing.
  trida::BehTridy r1 =
      behTridy(QStringLiteral("Čáp Adam"), QStringLiteral("Rozvaha"), 5, 10, den(2));
  trida::BehTridy r2 =
      behTridy(QStringLiteral("Čáp Adam"), QStringLiteral("Rozvaha"), 9, 10, den(4));
  trida::BehTridy r3 = behTridy(QStringLiteral("Čáp Adam"), QStringLiteral("Rozvaha"), 7, 10,
                                den(3), modDeklarace::Cviceni::Tucty);
  trida::BehTridy r4 = behTridy(QStringLiteral("Cibulka Petr"), QStringLiteral("Rozvaha"), 2, 10,
                                den(5), modDeklarace::Cviceni::Rozvaha, false);
  QVERIFY(!r4.dokonceno);
  trida::BehTridy r5 =
      behTridy(QStringLiteral("Cibulka Petr"), QStringLiteral("Aktiva"), 1, 10, den(6));
  r5.test = false;
  r5.odpovedi[9].pravidlo = QStringLiteral("Jiné pravidlo");
  for (const auto& b : {r1, r2, r3}) QVERIFY(sCap->odesli(b));
  for (const auto& b : {r4, r5}) QVERIFY(sCib->odesli(b));

  const auto tab = sUc->tabulka();
  QVERIFY2(tab, qPrintable(sUc->chyba().text));
  QCOMPARE(tab->testy,
           (QVector<trida::TestTridy>{{"Rozvaha", "T účty"}, {"Rozvaha", "Změny v rozvaze"}}));
  QStringList jmena;
  for (const auto& s : tab->studenti) jmena << s.jmeno;
  QCOMPARE(jmena, (QStringList{"Cibulka Petr", "Čáp Adam", "Dvořák Jan"}));
  const trida::StudentTridy& c = tab->studenti[1];
  QCOMPARE(c.login, cap.login);
  QCOMPARE(c.bunky[1].pokusu, 2);
  QCOMPARE(c.bunky[1].znamka, 1);
  QCOMPARE(c.bunky[1].procenta, 90.0);
  QCOMPARE(c.bunky[1].konec, den(4));
  QCOMPARE(c.bunky[0].pokusu, 1);
  QCOMPARE(c.bunky[0].znamka, r3.znamka);
  const trida::StudentTridy& ci = tab->studenti[0];
  QCOMPARE(ci.bunky[0].pokusu, 0);
  QCOMPARE(ci.bunky[1].pokusu, 1);
  QVERIFY(!ci.bunky[1].dokonceno);
  QCOMPARE(ci.bunky[1].znamka, 0);
  QCOMPARE(tab->studenti[2].bunky[0].pokusu + tab->studenti[2].bunky[1].pokusu, 0);

  // Each cell's answers give its score; the wrong answers are counted.
  for (const auto& s : tab->studenti)
    for (const auto& b : s.bunky) QVERIFY2(b.neovereno.isEmpty(), qPrintable(b.neovereno));
  QCOMPARE(c.bunky[1].chyb, 1);
  QCOMPARE(ci.bunky[1].chyb, 7);
  // Only the run said to be practice, answered as a test, is not.
  const auto vsechny = sUc->vysledky();
  QVERIFY(vsechny);
  for (const auto& v : *vsechny) QCOMPARE(v.neovereno.isEmpty(), v.beh.id != r5.id.toLower());

  // Mistakes of every run, practice too.
  const auto chyby = sUc->chybyPodlePravidel();
  QVERIFY(chyby);
  const int vse = 5 + 1 + 3 + 7 + 9;
  QCOMPARE(text(chyby),
           (QStringList{QStringLiteral("Účetní případ se tohoto účtu netýká: %1").arg(vse - 1),
                        "Jiné pravidlo: 1"}));
  // In the tests of Rozvaha in Změny v rozvaze (r1, r2, r4) question 10 is
  // wrong every time it was answered (r4 left it), 6 to 9 in two of the
  // three; then by task and number.
  const auto otazky = sUc->nejcastejiChybne({}, 3);
  QVERIFY(otazky);
  QCOMPARE(otazky->size(), 3);
  QCOMPARE(otazky->at(0).uloha, QStringLiteral("Rozvaha"));
  QCOMPARE(otazky->at(0).cviceni, QStringLiteral("Změny v rozvaze"));
  QCOMPARE(otazky->at(0).otazka, 10);
  QCOMPARE(otazky->at(0).zadani, QStringLiteral("Otázka 10"));
  QCOMPARE(otazky->at(0).chybnych, 2);
  QCOMPARE(otazky->at(0).behu, 2);
  QCOMPARE(otazky->at(1).otazka, 6);
  QCOMPARE(otazky->at(1).chybnych, 2);
  QCOMPARE(otazky->at(2).otazka, 7);
  QCOMPARE(sUc->ulohy(), std::optional(QStringList{"Aktiva", "Rozvaha"}));

  // Filters: a task; dates by the local calendar, both ends included.
  auto f = sUc->tabulka({QStringLiteral("Aktiva"), {}, {}});
  QVERIFY(f);
  QVERIFY(f->testy.isEmpty());  // practice only
  QCOMPARE(f->studenti.size(), 3);
  f = sUc->tabulka({{}, QDate(2026, 11, 3), QDate(2026, 11, 4)});
  QCOMPARE(f->testy,
           (QVector<trida::TestTridy>{{"Rozvaha", "T účty"}, {"Rozvaha", "Změny v rozvaze"}}));
  QCOMPARE(f->studenti[1].bunky[1].pokusu, 1);
  QCOMPARE(f->studenti[0].bunky[1].pokusu, 0);
  auto fc = sUc->chybyPodlePravidel({{}, QDate(2026, 11, 6), {}});
  // Sent under the rule's earlier wording, counted under the wording of now.
  QCOMPARE(text(fc), (QStringList{"Účetní případ se tohoto účtu netýká: 8", "Jiné pravidlo: 1"}));
  fc = sUc->chybyPodlePravidel({{}, {}, QDate(2026, 11, 1)});
  QVERIFY(fc->isEmpty());
  const auto fv =
      sUc->vysledky({QStringLiteral("Rozvaha"), QDate(2026, 11, 2), QDate(2026, 11, 4)});
  QCOMPARE(fv->size(), 3);
  QCOMPARE(fv->front().beh.id, r1.id);
  QCOMPARE(fv->back().beh.id, r2.id);
}

void TestTridaOdesilani::prihlaseni() {
  TestTrida t = novaTrida();
  const Clen jan = pridej(*t.spravce, QStringLiteral("jan"), QStringLiteral("Jan Novák"));
  const Clen uc = pridej(*t.spravce, QStringLiteral("uc"), QStringLiteral("Eva Učitelová"), true);
  auto p = pripojClena(jan, t.db)->prihlaseni();
  QVERIFY(p);
  QCOMPARE(p->login, jan.login);
  QCOMPARE(p->jmeno, QStringLiteral("Jan Novák"));
  QVERIFY(!p->ucitel);
  QCOMPARE(p->stupnice, Stupnice());
  p = pripojClena(uc, t.db)->prihlaseni();
  QVERIFY(p->ucitel);
  p = t.spravce->prihlaseni();
  QVERIFY(p->ucitel);  // the administrator reads the whole class too
  QVERIFY(p->jmeno.isEmpty());
}

// Rows no client could send now, stored by an older class (version 2
// took any time and any count): a run ending at -infinity, one at
// +infinity, a run of an empty task. Upgraded, the class keeps them, and the
// teacher's view and vysledky read every one of them, each "neověřeno",
// never a shorter list; a read the server does not finish is an error
// naming the server's reason.
void TestTridaOdesilani::radkyKtereKlientNeposle() {
  const QString db = novaDatabaze();
  auto spravce = pripoj(uriSpravce(db), {}, Trida::Kontrola::Zadna);
  QVERIFY(spravce && spravce->aktualizujSchema(2));
  const Clen jan = pridej(*spravce, QStringLiteral("jan"), QStringLiteral("Jan Novák"));
  const Clen uc = pridej(*spravce, QStringLiteral("uc"), QStringLiteral("Učitelka"), true);
  const auto student = pripoj(uriLoginu(jan.login, db), jan.heslo, Trida::Kontrola::Zadna);
  QVERIFY(student);
  const QStringList radky{
      QStringLiteral("'Minulost', '-infinity', '-infinity', 10, 10, 0, 100, 1"),
      QStringLiteral("'Budoucnost', now(), 'infinity', 10, 10, 0, 100, 1"),
      QStringLiteral("' ', now(), now(), 0, 0, 0, 0, 5"),
      QStringLiteral("'Obyčejná', now() - interval '1 hour', now(), 10, 5, 5, 50, 3")};
  for (const QString& r : radky) {
    QSqlQuery q(student->spojeni());
    q.prepare(QStringLiteral("INSERT INTO kontira.behy (id, jmeno, uloha, zacatek, konec, "
                             "pocet_otazek, spravne, chybne, procenta, znamka, cviceni, test, "
                             "dokonceno, p1, p2, p3, p4) VALUES (?::uuid, 'Jan', %1, "
                             "'Změny v rozvaze', true, true, 90, 75, 50, 30)")
                  .arg(r));
    q.addBindValue(QUuid::createUuid().toString(QUuid::WithoutBraces));
    QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
  }
  QVERIFY2(spravce->aktualizujSchema(), qPrintable(spravce->chyba().text));

  const auto u = pripoj(uriLoginu(uc.login, db), uc.heslo);
  QVERIFY(u);
  const auto v = u->vysledky();
  QVERIFY2(v, qPrintable(u->chyba().text));
  QCOMPARE(v->size(), radky.size());
  QStringList ulohy;
  for (const trida::VysledekTridy& r : *v) {
    ulohy << r.beh.uloha;
    QVERIFY(!r.neovereno.isEmpty());
    QCOMPARE(r.beh.konec.isValid(), r.beh.uloha != QLatin1String("Minulost") &&
                                        r.beh.uloha != QLatin1String("Budoucnost"));
  }
  QCOMPARE(ulohy, (QStringList{"Minulost", " ", "Obyčejná", "Budoucnost"}));
  const auto tab = u->tabulka();
  QVERIFY2(tab, qPrintable(u->chyba().text));
  QCOMPARE(tab->testy.size(), radky.size());
  QCOMPARE(tab->studenti.size(), 1);
  for (const trida::BunkaTridy& b : tab->studenti.front().bunky) {
    QCOMPARE(b.pokusu, 1);
    QVERIFY(trida::textBunky(b).endsWith(QStringLiteral(", neověřeno")));
  }
  QVERIFY(u->chybyPodlePravidel());
  QVERIFY(u->nejcastejiChybne());
  QCOMPARE(u->ulohy()->size(), radky.size());

  const QStringList prikaz{QStringLiteral("--db"), uriSpravce(db), QStringLiteral("vysledky")};
  const Vystup terminal = kontiraTrida(prikaz);
  QCOMPARE(terminal.kod, 0);
  QCOMPARE(terminal.radky().size(), 1 + radky.size());
  const Vystup csv = kontiraTrida(prikaz + QStringList{QStringLiteral("--csv")});
  QCOMPARE(csv.kod, 0);
  QCOMPARE(csv.text().count(QStringLiteral("\r\n")), 1 + radky.size());

  // A table held by another: the read does not finish within the time the
  // connection allows, and says so with the server's words.
  QSqlDatabase a = spravce->spojeni();
  QVERIFY(a.transaction());
  QSqlQuery zamek(a);
  QVERIFY(zamek.exec(QStringLiteral("LOCK TABLE kontira.behy IN ACCESS EXCLUSIVE MODE")));
  QSqlQuery limit(u->spojeni());
  QVERIFY(limit.exec(QStringLiteral("SET statement_timeout = 300")));
  QVERIFY(!u->vysledky());
  QVERIFY2(u->chyba().text.contains(QStringLiteral("statement timeout")),
           qPrintable(u->chyba().text));
  QVERIFY(!u->tabulka());
  QVERIFY(u->chyba().text.contains(QStringLiteral("statement timeout")));
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("PGOPTIONS"), QStringLiteral("-c statement_timeout=300"));
  const Vystup drzeno = kontiraTrida(prikaz, {}, env);
  QCOMPARE(drzeno.kod, 1);
  QVERIFY2(drzeno.err.contains(QStringLiteral("statement timeout")), qPrintable(drzeno.err));
  QVERIFY(drzeno.out.isEmpty());
  a.rollback();
}

// The text a question shows among those most often answered wrong is the
// one most students were shown: one student's own text, sent first, does
// not replace it.
void TestTridaOdesilani::textOtazkyVetsiny() {
  TestTrida t = novaTrida();
  const Clen zly = pridej(*t.spravce, QStringLiteral("zly"), QStringLiteral("Zlý Žák"));
  trida::BehTridy vlastni = behTridy(QStringLiteral("Zlý Žák"), QStringLiteral("Banka"), 2, 3);
  for (trida::OdpovedBehu& o : vlastni.odpovedi)
    if (o.otazka == 3) o.zadani = QStringLiteral("Učitel je hloupý");
  QVERIFY(pripojClena(zly, t.db)->odesli(vlastni));
  for (int i = 0; i < 2; ++i) {
    const Clen c = pridej(*t.spravce, QStringLiteral("s%1").arg(i), QStringLiteral("Student"));
    QVERIFY(pripojClena(c, t.db)->odesli(
        behTridy(QStringLiteral("Student"), QStringLiteral("Banka"), 2, 3)));
  }
  const auto otazky = t.spravce->nejcastejiChybne();
  QVERIFY2(otazky, qPrintable(t.spravce->chyba().text));
  QCOMPARE(otazky->size(), 1);
  QCOMPARE(otazky->front().otazka, 3);
  QCOMPARE(otazky->front().zadani, QStringLiteral("Otázka 3"));
  QCOMPARE(otazky->front().chybnych, 3);
  QCOMPARE(otazky->front().behu, 3);
}

void TestTridaOdesilani::verzeSchematu_data() {
  QTest::addColumn<int>("verze");  // 0: no class
  QTest::addColumn<QString>("zprava");
  QTest::newRow("no class") << 0 << "kontira-trida init";
  QTest::newRow("older") << 1 << "starší schéma (verze 1)";
  QTest::newRow("newer") << trida::VERZE_SCHEMATU + 1 << "aktualizujte Kontiru";
}

void TestTridaOdesilani::verzeSchematu() {
  QFETCH(int, verze);
  QFETCH(QString, zprava);
  const QString db = novaDatabaze();
  if (verze > 0) {
    const auto s = pripoj(uriSpravce(db), {}, Trida::Kontrola::Zadna);
    QVERIFY(s->aktualizujSchema(std::min(verze, trida::VERZE_SCHEMATU)));
    QSqlQuery q(s->spojeni());
    q.prepare(QStringLiteral("UPDATE kontira.verze SET cislo = ?"));
    q.addBindValue(verze);
    QVERIFY(q.exec());
  }
  trida::Chyba chyba;
  QVERIFY(!Trida::pripoj(nastaveni(uriSpravce(db)), chyba));
  QCOMPARE(chyba.druh, trida::Chyba::Druh::Schema);
  QVERIFY2(chyba.text.contains(zprava), qPrintable(chyba.text));
  if (verze > trida::VERZE_SCHEMATU) {
    // Nor does init touch a schema newer than it knows.
    const auto s = pripoj(uriSpravce(db), {}, Trida::Kontrola::Zadna);
    QVERIFY(!s->aktualizujSchema());
    QCOMPARE(s->chyba().druh, trida::Chyba::Druh::Schema);
  }
}

// Thirty students at once, each with its own connection in its own thread,
// each sending its runs and then every one of them again; and two copies of
// the program of one student sending the same runs at the same moment.
void TestTridaOdesilani::tricetNajednou() {
  TestTrida t = novaTrida();
  constexpr int studentu = 30, behu = 5;
  QVector<Clen> clenove;
  for (int i = 0; i < studentu; ++i)
    clenove.append(
        pridej(*t.spravce, QStringLiteral("s%1").arg(i), QStringLiteral("Student %1").arg(i)));
  QVector<QVector<trida::BehTridy>> behy(studentu);
  for (int i = 0; i < studentu; ++i)
    for (int k = 0; k < behu; ++k)
      behy[i].append(behTridy(clenove[i].login, QStringLiteral("Úloha %1").arg(k), k, 6));

  const QString db = t.db;
  std::atomic<int> ulozeno{0}, uzByl{0}, chyb{0};
  QSemaphore start;
  const auto odesilatel = [&](int i) {
    auto s = pripojClena(clenove[i], db);
    start.acquire();
    if (!s) {
      chyb += behu * 2;
      return;
    }
    for (int kolo = 0; kolo < 2; ++kolo)
      for (const trida::BehTridy& b : behy[i]) {
        const auto o = s->odesli(b);
        if (!o) {
          qWarning("%s", qPrintable(s->chyba().text));
          ++chyb;
        } else if (*o == Trida::Odeslani::Ulozen) {
          ++ulozeno;
        } else {
          ++uzByl;
        }
      }
  };
  // The two copies of the last student's program.
  const auto kopie = [&] {
    auto s = pripojClena(clenove[0], db);
    start.acquire();
    for (const trida::BehTridy& b : behy[0]) {
      const auto o = s ? s->odesli(b) : std::nullopt;
      if (!o)
        ++chyb;
      else if (*o == Trida::Odeslani::Ulozen)
        ++ulozeno;
      else
        ++uzByl;
    }
  };
  std::vector<std::thread> vlakna;
  for (int i = 0; i < studentu; ++i) vlakna.emplace_back(odesilatel, i);
  vlakna.emplace_back(kopie);
  start.release(studentu + 1);
  for (auto& v : vlakna) v.join();

  QCOMPARE(chyb.load(), 0);
  QCOMPARE(ulozeno.load(), studentu * behu);
  QCOMPARE(uzByl.load(), studentu * behu + behu);
  QSqlDatabase a = t.spravce->spojeni();
  QCOMPARE(cislo(a, QStringLiteral("SELECT count(*) FROM kontira.behy")), studentu * behu);
  QCOMPARE(cislo(a, QStringLiteral("SELECT count(DISTINCT id) FROM kontira.behy")),
           studentu * behu);
  qint64 odpovedi = 0;
  for (const auto& b : behy)
    for (const auto& r : b) odpovedi += r.odpovedi.size();
  QCOMPARE(cislo(a, QStringLiteral("SELECT count(*) FROM kontira.odpovedi")), odpovedi);
  // Each run under its own student, with its own answers.
  QCOMPARE(cislo(a, QStringLiteral("SELECT count(*) FROM kontira.behy WHERE login <> jmeno")), 0);
  QCOMPARE(cislo(a, QStringLiteral("SELECT count(*) FROM (SELECT beh FROM kontira.odpovedi "
                                   "GROUP BY beh HAVING count(*) <> 6 + (SELECT b.spravne FROM "
                                   "kontira.behy b WHERE b.id = beh)) x")),
           0);
  const auto v = t.spravce->vysledky();
  QSet<QString> id;
  for (const auto& r : *v) id.insert(r.beh.id);
  for (const auto& b : behy)
    for (const auto& r : b) QVERIFY(id.contains(r.id));
}

QTEST_GUILESS_MAIN(TestTridaOdesilani)
#include "test_trida_odesilani.moc"
