// The results database: every field of a run stored and read back, the run
// rebuilt for its overview, the list, the filter and the charts' figures,
// the schema upgraded from its first version, two writers at once, and the
// faults: a damaged file, a folder that cannot be written, a write that
// fails halfway, a writer killed while it writes.
#include "BehTest.h"
#include "KontrolaEditoru.h"
#include "NavrhVysvetleni.h"
#include "OdpovediCviceni.h"
#include "TestSupport.h"
#include "TextUlohy.h"
#include "UlohaBanka.h"
#include "Uloziste.h"
#include "UmeleBehy.h"

#include <sys/resource.h>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>
#include <csignal>

using archiv::UlozenyBeh;
using archiv::Uloziste;

namespace {

const QString Zvlastni = QStringLiteral("Jana \"Janča\"; Nováková\nz 1. B");

struct Otevrene {
  std::unique_ptr<Uloziste> u;
  QString chyba;
  QStringList oznameni;
};
Otevrene otevri(const QString& cesta, int verze = archiv::VERZE_DATABAZE) {
  Otevrene o;
  o.u = Uloziste::otevri(cesta, o.chyba, o.oznameni, verze);
  return o;
}

// A statement on a connection of the test's own, past the program's code.
QVariant dotaz(const QString& cesta, const QString& sql) {
  QVariant v;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test"));
    db.setDatabaseName(cesta);
    if (!db.open()) qFatal("cannot open %s", qPrintable(cesta));
    QSqlQuery q(db);
    if (!q.prepare(sql) || !q.exec()) qFatal("%s", qPrintable(q.lastError().text()));
    if (q.next()) v = q.value(0);
  }
  QSqlDatabase::removeDatabase(QStringLiteral("test"));
  return v;
}

// The answers a student gives to a run: 'r' right, 'w' wrong (the account
// named), until the run ends or the plan does.
void odpovez(beh::Beh& b, const QString& plan) {
  for (QChar c : plan) {
    if (b.skoncil()) return;
    if (c == u'r') testsupport::odpovezSpravne(b);
    if (c == u'h') testsupport::zauctujSpravne(b, 1);
    if (c == u'w') testsupport::odpovezSpatne(b, testsupport::NetknutyUcet);
  }
}

void porovnejBehy(const beh::Beh& a, const beh::Beh& b) {
  QCOMPARE(a.id(), b.id());
  QCOMPARE(a.nastaveni(), b.nastaveni());
  QCOMPARE(a.zacatek(), b.zacatek());
  QCOMPARE(a.PocetOtazek(), b.PocetOtazek());
  QCOMPARE(a.CisloOtazky(), b.CisloOtazky());
  QCOMPARE(a.PocetZodpovezenych(), b.PocetZodpovezenych());
  QCOMPARE(a.PocetChyb(), b.PocetChyb());
  QCOMPARE(a.zaznam().odpovedi, b.zaznam().odpovedi);
  QCOMPARE(a.zaznam().zauctovani, b.zaznam().zauctovani);
  QCOMPARE(a.ucty().size(), b.ucty().size());
  for (const beh::Ucet& u : a.ucty()) {
    QCOMPARE(a.zustatek(u), b.zustatek(u));
    QCOMPARE(a.stavUctu(u).zapisy, b.stavUctu(u).zapisy);
  }
  QCOMPARE(modDeklarace::textUlohy(modDeklarace::ulohaEditoru(a.uloha())),
           modDeklarace::textUlohy(modDeklarace::ulohaEditoru(b.uloha())));
}

}  // namespace

class TestVysledky : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<testsupport::ProgramFolder> slozka_;
  QString souborUlohy_;
  QString databaze() const {
    return slozka_->dataHome() + QStringLiteral("/Kontira/vysledky.sqlite");
  }
  beh::Beh novyBeh(modDeklarace::Cviceni druh, bool test, const QString& jmeno,
                   const QString& nazev) {
    return testsupport::spustBeh(souborUlohy_, druh, test, jmeno, nazev);
  }

 private slots:
  void init() {
    slozka_ = std::make_unique<testsupport::ProgramFolder>();
    souborUlohy_ = slozka_->userTask(QStringLiteral("uloha.txt"));
    testsupport::writeFile(souborUlohy_, testsupport::taskBytes(testsupport::UlohaBanka));
  }
  void cleanup() { slozka_.reset(); }

  void cestaDatabaze() {
    QCOMPARE(archiv::cestaDatabaze(QStringLiteral("/home/jana/.local/share/Kontira/Otazky")),
             QStringLiteral("/home/jana/.local/share/Kontira/vysledky.sqlite"));
  }

  // Every field of a run goes in and comes out as it was, and the run
  // rebuilt from it is the run that ended.
  void ulozeniACteni_data() {
    QTest::addColumn<modDeklarace::Cviceni>("druh");
    QTest::addColumn<bool>("test");
    QTest::addColumn<QString>("jmeno");
    QTest::addColumn<QString>("nazev");
    QTest::addColumn<QString>("plan");
    QTest::addColumn<bool>("dokonceno");
    QTest::addColumn<int>("znamka");
    QTest::addColumn<QStringList>("radek");
    QTest::newRow("practice, every answer right")
        << modDeklarace::Cviceni::Tucty << false << "Petr"
        << "Tržby"
        << "rrr" << true << 0
        << QStringList{"Petr", "Tržby", "T účty", "Procvičování", "3 z 3 (100 %)", "0", ""};
    // Practice counts the questions answered right at the first try: the
    // first two took a mistake each (the second two), the last none.
    QTest::newRow("practice with wrong answers")
        << modDeklarace::Cviceni::Rozvaha << false << ""
        << "Tržby"
        << "wrwwrr" << true << 0
        << QStringList{"", "Tržby", "Změny v rozvaze", "Procvičování", "1 z 3 (33,3 %)", "3", ""};
    QTest::newRow("test with a mistake and a half-posted question")
        << modDeklarace::Cviceni::Tucty << true << "Jana"
        << "Tržby"
        << "rhwr" << true << 3
        << QStringList{"Jana", "Tržby", "T účty", "Test", "2 z 3 (66,6 %)", "1", "3"};
    QTest::newRow("test left before its end")
        << modDeklarace::Cviceni::Rozvaha << true << "Jana"
        << "Tržby"
        << "rh" << false << 0 << QStringList{"Jana",           "Tržby", "Změny v rozvaze", "Test",
                                             "1 z 3 (33,3 %)", "0",     "Nedokončeno"};
    QTest::newRow("name and title with quotes, a semicolon and a line break")
        << modDeklarace::Cviceni::Tucty << true << Zvlastni << Zvlastni << "rrr" << true << 1
        << QStringList{Zvlastni, Zvlastni, "T účty", "Test", "3 z 3 (100 %)", "0", "1"};
  }
  void ulozeniACteni() {
    QFETCH(modDeklarace::Cviceni, druh);
    QFETCH(bool, test);
    QFETCH(QString, jmeno);
    QFETCH(QString, nazev);
    QFETCH(QString, plan);
    QFETCH(bool, dokonceno);
    QFETCH(int, znamka);
    QFETCH(QStringList, radek);

    beh::Beh b = novyBeh(druh, test, jmeno, nazev);
    odpovez(b, plan);
    QCOMPARE(b.skoncil(), dokonceno);
    const QDateTime konec = b.zacatek().addSecs(95);
    const UlozenyBeh u = archiv::zBehu(b, konec);
    QCOMPARE(u.dokonceno, dokonceno);
    QCOMPARE(u.znamka, znamka);

    auto o = otevri(databaze());
    QVERIFY2(o.u, qPrintable(o.chyba));
    QVERIFY(o.oznameni.isEmpty());
    QCOMPARE(o.u->uloz(u), Uloziste::Ulozeni::Ulozen);
    o.u.reset();

    // Read back through a new connection, as the next start of the program.
    // The task file changes afterwards: the history keeps the text as run.
    testsupport::writeFile(souborUlohy_, "Typ\r\nzměněno\r\n");
    o = otevri(databaze());
    QVERIFY(o.u);
    const std::optional<UlozenyBeh> zpet = o.u->nacti(b.id());
    QVERIFY2(zpet, qPrintable(o.u->chyba()));
    QCOMPARE(*zpet, u);
    QCOMPARE(zpet->nastaveni.jmeno, jmeno);
    QCOMPARE(zpet->nastaveni.nazevUlohy, nazev);
    QVERIFY(!zpet->odeslano.isValid());

    const auto radky = o.u->vysledky();
    QVERIFY(radky);
    QCOMPARE(radky->size(), 1);
    QCOMPARE(radky->front(), archiv::radek(u));
    const QStringList tabulka = archiv::radekTabulky(radky->front());
    QCOMPARE(tabulka.mid(1), radek);
    QCOMPARE(tabulka.front(), archiv::textCasu(konec));

    const archiv::Obnoveni obnoveny = archiv::obnovBeh(*zpet);
    QVERIFY2(obnoveny.beh, qPrintable(obnoveny.chyba));
    porovnejBehy(*obnoveny.beh, b);
  }

  // The score of a run in each exercise, through the exercise's own
  // judging: practice counts the questions answered right at the first
  // try, "Chyby" every wrong answer, in the table and in the file alike.
  void skoreAChyby_data() {
    QTest::addColumn<modDeklarace::Cviceni>("druh");
    QTest::addColumn<bool>("test");
    QTest::addColumn<QString>("plan");
    QTest::addColumn<QStringList>("tabulka");  // "Správně", "Chyby", "Známka"
    QTest::addColumn<QStringList>("csv");  // "Správně", "Otázek", "Úspěšnost (%)", "Chyby"
    using C = modDeklarace::Cviceni;
    QTest::newRow("balance sheet, practice, two wrong answers")
        << C::Rozvaha << false << "wrw" << QStringList{"1 z 3 (33,3 %)", "2", ""}
        << QStringList{"1", "3", "33,3", "2"};
    QTest::newRow("balance sheet, practice, all right")
        << C::Rozvaha << false << "rrr" << QStringList{"3 z 3 (100 %)", "0", ""}
        << QStringList{"3", "3", "100", "0"};
    QTest::newRow("balance sheet, test")
        << C::Rozvaha << true << "wrw" << QStringList{"1 z 3 (33,3 %)", "2", "4"}
        << QStringList{"1", "3", "33,3", "2"};
    QTest::newRow("T accounts, practice, two wrong answers")
        << C::Tucty << false << "rww" << QStringList{"1 z 3 (33,3 %)", "2", ""}
        << QStringList{"1", "3", "33,3", "2"};
    QTest::newRow("T accounts, test")
        << C::Tucty << true << "rrw" << QStringList{"2 z 3 (66,6 %)", "1", "3"}
        << QStringList{"2", "3", "66,6", "1"};
    QTest::newRow("journal, practice, two wrong answers")
        << C::Zapisy << false << "wwr" << QStringList{"1 z 3 (33,3 %)", "2", ""}
        << QStringList{"1", "3", "33,3", "2"};
    QTest::newRow("journal, test")
        << C::Zapisy << true << "rwr" << QStringList{"2 z 3 (66,6 %)", "1", "3"}
        << QStringList{"2", "3", "66,6", "1"};
    QTest::newRow("journal, test left after one")
        << C::Zapisy << true << "rn" << QStringList{"1 z 3 (33,3 %)", "0", "Nedokončeno"}
        << QStringList{"1", "3", "33,3", "0"};
  }
  void skoreAChyby() {
    QFETCH(modDeklarace::Cviceni, druh);
    QFETCH(bool, test);
    QFETCH(QString, plan);
    QFETCH(QStringList, tabulka);
    QFETCH(QStringList, csv);
    beh::Beh b = novyBeh(druh, test, QStringLiteral("Jana"), QStringLiteral("Banka"));
    testsupport::odpovezPodlePlanu(b, plan);
    auto o = otevri(databaze());
    QVERIFY2(o.u, qPrintable(o.chyba));
    QVERIFY(o.u->uloz(archiv::zBehu(b, b.zacatek().addSecs(60))));
    const auto radky = o.u->vysledky();
    QVERIFY(radky);
    QCOMPARE(radky->size(), 1);
    QCOMPARE(archiv::zahlaviTabulky().mid(5, 3), (QStringList{"Správně", "Chyby", "Známka"}));
    QCOMPARE(archiv::radekTabulky(radky->front()).mid(5, 3), tabulka);
    QCOMPARE(archiv::zahlaviCsv().mid(5, 4),
             (QStringList{"Správně", "Otázek", "Úspěšnost (%)", "Chyby"}));
    QCOMPARE(archiv::radekCsv(radky->front()).mid(5, 4), csv);
  }

  // A database of the third version scored practice by the questions
  // passed, mistakes or not: upgraded, it counts those right at the first
  // try, and every run its wrong answers. Tests keep their score.
  void povyseniZTretiVerze() {
    beh::Beh cviceni = novyBeh(modDeklarace::Cviceni::Tucty, false, QStringLiteral("Jana"),
                               QStringLiteral("Banka"));
    testsupport::odpovezPodlePlanu(cviceni, QStringLiteral("wrw"));
    beh::Beh test = novyBeh(modDeklarace::Cviceni::Tucty, true, QStringLiteral("Jana"),
                            QStringLiteral("Banka"));
    testsupport::odpovezPodlePlanu(test, QStringLiteral("rwr"));
    const UlozenyBeh noveCviceni = archiv::zBehu(cviceni, cviceni.zacatek().addSecs(60));
    const UlozenyBeh novyTest = archiv::zBehu(test, test.zacatek().addSecs(120));
    {
      auto o = otevri(databaze(), 3);
      QVERIFY2(o.u, qPrintable(o.chyba));
      // As that version kept them.
      UlozenyBeh stare = noveCviceni;
      stare.spravne = cviceni.PocetZodpovezenych();
      stare.procenta = podilSpravnych(stare.spravne, stare.pocetOtazek);
      QCOMPARE(stare.spravne, 3);
      QVERIFY(o.u->uloz(stare));
      QVERIFY(o.u->uloz(novyTest));
    }
    auto o = otevri(databaze());
    QVERIFY2(o.u, qPrintable(o.chyba));
    QCOMPARE(o.u->verze(), archiv::VERZE_DATABAZE);
    QCOMPARE(*o.u->nacti(noveCviceni.id), noveCviceni);
    QCOMPARE(o.u->nacti(noveCviceni.id)->spravne, 1);
    QCOMPARE(o.u->nacti(noveCviceni.id)->chyb, 2);
    QCOMPARE(*o.u->nacti(novyTest.id), novyTest);
    // The overview of the practice rebuilt as it ended.
    const archiv::Obnoveni obnoveny = archiv::obnovBeh(*o.u->nacti(noveCviceni.id));
    QVERIFY(obnoveny.beh);
    porovnejBehy(*obnoveny.beh, cviceni);
  }

  // A run the class refused waits no more; it is listed with the settings
  // it was refused under, and the table and the file say so, the file with
  // the server's reason. Sent after all, it is sent.
  void odmitnuty() {
    auto o = otevri(databaze());
    QVERIFY(o.u);
    const QString trida = QStringLiteral("novakj@trida4a");
    UlozenyBeh a = testsupport::umelyBeh(6, QStringLiteral("A"), QDateTime::currentDateTime());
    a.trida = trida;
    UlozenyBeh b = a;
    b.id = QUuid::createUuid();
    b.konec = a.konec.addSecs(60);
    UlozenyBeh bezTridy = testsupport::umelyBeh(6, QStringLiteral("C"), a.konec.addSecs(120));
    for (const UlozenyBeh& u : {a, b, bezTridy}) QVERIFY(o.u->uloz(u));
    QCOMPARE(*o.u->cekajici(trida), (QVector<QUuid>{a.id, b.id}));
    QVERIFY(!archiv::sTridou({archiv::radek(bezTridy)}));

    const QString duvod = QStringLiteral("Server odmítl hodnoty: <b>Známku</b> dává server.");
    QVERIFY(o.u->oznacOdmitnuty(a.id, duvod, QStringLiteral("klíč")));
    QVERIFY(!o.u->oznacOdmitnuty(QUuid::createUuid(), duvod, QStringLiteral("klíč")));
    QCOMPARE(*o.u->cekajici(trida), QVector<QUuid>{b.id});
    const auto odmitnute = o.u->odmitnute(trida);
    QVERIFY(odmitnute);
    QCOMPARE(odmitnute->size(), 1);
    QCOMPARE(odmitnute->front().id, a.id);
    QCOMPARE(odmitnute->front().pri, QStringLiteral("klíč"));
    QCOMPARE(o.u->nacti(a.id)->odmitnuto, duvod);

    const auto radky = *o.u->vysledky();  // newest first: C, B, A
    QVERIFY(archiv::sTridou(radky));
    QCOMPARE(archiv::zahlaviTabulky(true).back(), QStringLiteral("Třída"));
    QCOMPARE(archiv::radekTabulky(radky[2], true).back(), QStringLiteral("Odmítnuto serverem"));
    QCOMPARE(archiv::radekTabulky(radky[1], true).back(), QStringLiteral("Čeká na odeslání"));
    QCOMPARE(archiv::radekTabulky(radky[0], true).back(), QString());
    QCOMPARE(archiv::radekCsv(radky[2], true).back(),
             QStringLiteral("Odmítnuto serverem: ") + duvod);
    QCOMPARE(archiv::zahlaviCsv(true).size(), archiv::radekCsv(radky[2], true).size());

    QVERIFY(o.u->oznacOdeslany(a.id, QDateTime::currentDateTime()));
    QVERIFY(o.u->odmitnute(trida)->isEmpty());
    QCOMPARE(archiv::radekTabulky(o.u->vysledky()->back(), true).back(),
             QStringLiteral("Odesláno"));
  }

  // A run is kept once by its id; empty texts stay empty, not missing.
  void jedenBehJednou() {
    auto o = otevri(databaze());
    QVERIFY(o.u);
    UlozenyBeh b = testsupport::umelyBeh(7, QStringLiteral("A"), QDateTime::currentDateTime());
    b.nastaveni.jmeno = QString();
    QCOMPARE(o.u->uloz(b), Uloziste::Ulozeni::Ulozen);
    UlozenyBeh jiny = b;
    jiny.spravne = 0;
    QCOMPARE(o.u->uloz(jiny), Uloziste::Ulozeni::UzBylUlozen);
    QCOMPARE(*o.u->nacti(b.id), b);
    QCOMPARE(o.u->vysledky()->size(), 1);
    QVERIFY(!o.u->nacti(QUuid::createUuid()));
    QVERIFY(!o.u->chyba().isEmpty());

    // Sent to the class: the time is kept.
    const QDateTime kdy = QDateTime::currentDateTime();
    QVERIFY(o.u->oznacOdeslany(b.id, kdy));
    QCOMPARE(o.u->nacti(b.id)->odeslano, kdy);
    QVERIFY(!o.u->oznacOdeslany(QUuid::createUuid(), kdy));
  }

  // Newest first, the filter by task, the tasks in Czech order, the tests'
  // shares oldest first, the rules of the last ten runs against those before.
  void seznamAGrafy() {
    auto o = otevri(databaze());
    QVERIFY(o.u);
    const QDateTime t0 = QDateTime::fromString(QStringLiteral("2026-03-02T08:00:00"), Qt::ISODate);
    const QStringList ulohy = {"Daň", "Čtvrtletí", "Cvičení", "Banka 10", "Banka 9"};
    QVector<UlozenyBeh> behy;
    for (int i = 0; i < 14; ++i) {
      // Stored out of order: the list orders them by their end.
      const int den = (i * 5) % 14;
      UlozenyBeh b = testsupport::umelyBeh(i < 4 ? 6 : 3, ulohy[i % ulohy.size()], t0.addDays(den),
                                           i % 3 != 0, i != 7);
      QVERIFY(o.u->uloz(b));
      behy.push_back(b);
    }
    std::sort(behy.begin(), behy.end(),
              [](const UlozenyBeh& a, const UlozenyBeh& b) { return a.konec > b.konec; });

    const auto vse = o.u->vysledky();
    QVERIFY(vse);
    QCOMPARE(vse->size(), 14);
    for (int i = 0; i < behy.size(); ++i) QCOMPARE((*vse)[i], archiv::radek(behy[i]));

    const auto banka = o.u->vysledky(QStringLiteral("Banka 9"));
    QVERIFY(banka);
    QVERIFY(!banka->isEmpty());
    for (const auto& r : *banka) QCOMPARE(r.uloha, QStringLiteral("Banka 9"));
    QCOMPARE(o.u->vysledky(QStringLiteral("Žádná"))->size(), 0);

    QCOMPARE(*o.u->ulohy(), (QStringList{"Banka 9", "Banka 10", "Cvičení", "Čtvrtletí", "Daň"}));

    const auto body = o.u->uspesnostTestu();
    QVERIFY(body);
    QVector<archiv::BodUspesnosti> ocekavane;
    for (auto it = behy.crbegin(); it != behy.crend(); ++it)
      if (it->nastaveni.zkouseni && it->dokonceno) ocekavane.push_back({it->konec, it->procenta});
    QCOMPARE(*body, ocekavane);

    // The last ten runs by their end against the four before them.
    const auto chyby = o.u->chybyPodlePravidel();
    QVERIFY(chyby);
    QCOMPARE(chyby->behuNedavnych, 10);
    QCOMPARE(chyby->behuDrivejsich, 4);
    QMap<QString, std::pair<int, int>> pocty;
    for (int i = 0; i < behy.size(); ++i)
      for (const auto& a : behy[i].odpovedi)
        if (!a.spravne) (i < 10 ? pocty[a.pravidlo].first : pocty[a.pravidlo].second)++;
    QCOMPARE(chyby->pravidla.size(), pocty.size());
    for (const auto& p : chyby->pravidla) {
      QCOMPARE(p.nedavnych, pocty[p.pravidlo].first);
      QCOMPARE(p.drivejsich, pocty[p.pravidlo].second);
    }
    for (int i = 1; i < chyby->pravidla.size(); ++i)
      QVERIFY(chyby->pravidla[i - 1].nedavnych >= chyby->pravidla[i].nedavnych);

    // Fewer runs than ten: all of them are the last ones.
    const auto jedna = o.u->chybyPodlePravidel(QStringLiteral("Daň"));
    QCOMPARE(jedna->behuNedavnych, 3);
    QCOMPARE(jedna->behuDrivejsich, 0);
    for (const auto& p : jedna->pravidla) QCOMPARE(p.drivejsich, 0);
  }

  // Runs kept before a rule was worded anew: their mistakes count with
  // those of the rule as it reads now, and a reopened run says it anew.
  void drivejsiZneniPravidla() {
    auto o = otevri(databaze());
    QVERIFY(o.u);
    const QString drive = QStringLiteral("Transakce se tohoto účtu netýká");
    const QString ted = zaznam::soucasnePravidlo(drive);
    QCOMPARE(ted, QStringLiteral("Účetní případ se tohoto účtu netýká"));
    const QDateTime t0 = QDateTime::fromString(QStringLiteral("2026-03-02T08:00:00"), Qt::ISODate);
    int chyb = 0;
    QUuid stary;
    for (int i = 0; i < 4; ++i) {
      UlozenyBeh b = testsupport::umelyBeh(30, QStringLiteral("Daň"), t0.addDays(i));
      for (auto& a : b.odpovedi) {
        if (a.spravne) continue;
        a.pravidlo = i % 2 ? ted : drive;
        ++chyb;
      }
      if (i == 0) stary = b.id;
      QVERIFY(o.u->uloz(b));
    }
    QVERIFY(chyb > 0);
    const auto chyby = o.u->chybyPodlePravidel(QString(), 2);
    QVERIFY(chyby);
    QCOMPARE(chyby->pravidla.size(), 1);
    QCOMPARE(chyby->pravidla[0].pravidlo, ted);
    QCOMPARE(chyby->pravidla[0].nedavnych + chyby->pravidla[0].drivejsich, chyb);
    const auto znovu = o.u->nacti(stary);
    QVERIFY(znovu);
    for (const auto& a : znovu->odpovedi)
      if (!a.spravne) QCOMPARE(a.pravidlo, ted);
  }

  // A database of the first version is upgraded in place: its runs stay,
  // the new column is empty; a second opening changes nothing.
  void povyseniZPrvniVerze() {
    UlozenyBeh b = testsupport::umelyBeh(12, Zvlastni, QDateTime::currentDateTime());
    {
      auto o = otevri(databaze(), 1);
      QVERIFY2(o.u, qPrintable(o.chyba));
      QCOMPARE(o.u->verze(), 1);
      QCOMPARE(o.u->uloz(b), Uloziste::Ulozeni::Ulozen);
    }
    QCOMPARE(dotaz(databaze(),
                   "SELECT count(*) FROM pragma_table_info('beh') "
                   "WHERE name = 'odeslano'")
                 .toInt(),
             0);
    for (int i = 0; i < 2; ++i) {
      auto o = otevri(databaze());
      QVERIFY2(o.u, qPrintable(o.chyba));
      QVERIFY(o.oznameni.isEmpty());
      QCOMPARE(o.u->verze(), archiv::VERZE_DATABAZE);
      QCOMPARE(*o.u->nacti(b.id), b);
    }
  }

  // The second version knew nothing of classes: its runs, sent or not, wait
  // for none after the upgrade. A run kept for a class waits for it until
  // it is marked sent, oldest first, and only for that class.
  void povyseniZDruheVerze() {
    const QDateTime ted = QDateTime::currentDateTime();
    UlozenyBeh stary = testsupport::umelyBeh(6, QStringLiteral("A"), ted.addDays(-2));
    {
      auto o = otevri(databaze(), 2);
      QVERIFY2(o.u, qPrintable(o.chyba));
      QCOMPARE(o.u->uloz(stary), Uloziste::Ulozeni::Ulozen);
    }
    QCOMPARE(dotaz(databaze(), "SELECT count(*) FROM pragma_table_info('beh') WHERE name = 'trida'")
                 .toInt(),
             0);
    auto o = otevri(databaze());
    QVERIFY2(o.u, qPrintable(o.chyba));
    QCOMPARE(o.u->verze(), archiv::VERZE_DATABAZE);
    QCOMPARE(*o.u->nacti(stary.id), stary);
    QCOMPARE(o.u->cekajici(QString())->size(), 0);

    const QString trida = QStringLiteral("novakj@skola.cz/trida4a");
    UlozenyBeh novy = testsupport::umelyBeh(6, QStringLiteral("B"), ted);
    novy.trida = trida;
    UlozenyBeh starsi = testsupport::umelyBeh(6, QStringLiteral("C"), ted.addDays(-1));
    starsi.trida = trida;
    UlozenyBeh jinam = testsupport::umelyBeh(6, QStringLiteral("D"), ted);
    jinam.trida = QStringLiteral("malae@skola.cz/trida4b");
    for (const UlozenyBeh& b : {novy, starsi, jinam}) QVERIFY(o.u->uloz(b));
    QCOMPARE(*o.u->nacti(novy.id), novy);
    QCOMPARE(*o.u->cekajici(trida), (QVector<QUuid>{starsi.id, novy.id}));
    QVERIFY(o.u->oznacOdeslany(starsi.id, ted));
    QCOMPARE(*o.u->cekajici(trida), QVector<QUuid>{novy.id});
    QCOMPARE(*o.u->cekajici(jinam.trida), QVector<QUuid>{jinam.id});
  }

  // A database a newer program made is left alone, not taken for damaged.
  void novejsiVerze() {
    { QVERIFY(otevri(databaze()).u); }
    dotaz(databaze(), "PRAGMA user_version = 99");
    const QByteArray pred = testsupport::readFile(databaze());
    auto o = otevri(databaze());
    QVERIFY(!o.u);
    QVERIFY2(o.chyba.contains(QStringLiteral("novější verze")), qPrintable(o.chyba));
    QVERIFY(o.oznameni.isEmpty());
    QCOMPARE(testsupport::readFile(databaze()), pred);
  }

  // A file that is no database, or a damaged one, is moved aside as it is
  // under a name with the date, and a new database takes the runs.
  void poskozenySoubor_data() {
    QTest::addColumn<QString>("poskozeni");
    QTest::newRow("not a database") << "text";
    QTest::newRow("the header of a database, then nothing") << "header";
    QTest::newRow("a database with a page overwritten") << "page";
  }
  void poskozenySoubor() {
    QFETCH(QString, poskozeni);
    {
      auto o = otevri(databaze());
      QVERIFY(o.u);
      for (int i = 0; i < 40; ++i)
        QVERIFY(o.u->uloz(testsupport::umelyBeh(30, "A", QDateTime::currentDateTime())));
      QVERIFY(o.u->nacti(o.u->vysledky()->front().id));
    }
    dotaz(databaze(), "PRAGMA wal_checkpoint(TRUNCATE)");
    QByteArray bajty = testsupport::readFile(databaze());
    QVERIFY(bajty.size() > 8 * 4096);
    if (poskozeni == "text") bajty = "Jana Nováková; 1\r\n";
    if (poskozeni == "header") bajty.truncate(100);
    if (poskozeni == "page")
      for (qsizetype i = 4096; i < 3 * 4096; ++i) bajty[i] = char(i * 7);
    testsupport::writeFile(databaze(), bajty);
    QFile::remove(databaze() + "-wal");
    QFile::remove(databaze() + "-shm");

    auto o = otevri(databaze());
    QVERIFY2(o.u, qPrintable(o.chyba));
    QCOMPARE(o.oznameni.size(), 1);
    const QDir slozka = QFileInfo(databaze()).dir();
    const QStringList odsunute =
        slozka.entryList({QStringLiteral("vysledky-poskozena-*.sqlite")}, QDir::Files);
    QCOMPARE(odsunute.size(), 1);
    QVERIFY(QRegularExpression(R"(^vysledky-poskozena-\d{4}-\d\d-\d\d-\d{6}\.sqlite$)")
                .match(odsunute.front())
                .hasMatch());
    QVERIFY2(o.oznameni.front().contains(odsunute.front()), qPrintable(o.oznameni.front()));
    QCOMPARE(testsupport::readFile(slozka.filePath(odsunute.front())), bajty);

    QCOMPARE(o.u->vysledky()->size(), 0);
    const UlozenyBeh b = testsupport::umelyBeh(5, "B", QDateTime::currentDateTime());
    QCOMPARE(o.u->uloz(b), Uloziste::Ulozeni::Ulozen);
    QCOMPARE(*o.u->nacti(b.id), b);
  }

  // A folder that cannot be made: nothing is written, the reason is told.
  // (The tests run as root in CI, and root writes into any folder whatever
  // its permissions; a regular file standing where the folder should be
  // stops root as well.)
  void slozkaNelzeZapsat() {
    const QString kontira = slozka_->dataHome() + QStringLiteral("/Kontira");
    QDir(kontira).removeRecursively();
    testsupport::writeFile(kontira, "soubor místo složky");
    auto o = otevri(databaze());
    QVERIFY(!o.u);
    QVERIFY2(o.chyba.contains(QStringLiteral("nelze vytvořit")), qPrintable(o.chyba));
    QVERIFY(o.oznameni.isEmpty());
    QCOMPARE(testsupport::readFile(kontira), QByteArray("soubor místo složky"));
  }

  // A write that fails halfway (the file may not grow: as on a full disk)
  // leaves the database with every run before it and nothing of that run.
  void zapisSelze() {
    auto o = otevri(databaze());
    QVERIFY(o.u);
    const UlozenyBeh prvni = testsupport::umelyBeh(20, "A", QDateTime::currentDateTime());
    QVERIFY(o.u->uloz(prvni));
    const UlozenyBeh velky = testsupport::umelyBeh(500, "B", QDateTime::currentDateTime());

    // Writes past the limit fail with EFBIG, root's too; the signal the
    // kernel sends with them is ignored, as the program's would be fatal.
    const auto puvodniSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit puvodni{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &puvodni), 0);
    rlimit male = puvodni;
    male.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &male), 0);
    const auto vysledek = o.u->uloz(velky);
    const QString chyba = o.u->chyba();
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &puvodni), 0);
    std::signal(SIGXFSZ, puvodniSignal);

    QVERIFY(!vysledek);
    QVERIFY(!chyba.isEmpty());
    // The same connection works on, and a new one finds the first run alone.
    QVERIFY2(o.u->vysledky(), qPrintable(o.u->chyba()));
    QCOMPARE(o.u->vysledky()->size(), 1);
    o.u.reset();
    o = otevri(databaze());
    QVERIFY(o.u);
    QVERIFY(o.oznameni.isEmpty());
    QCOMPARE(o.u->vysledky()->size(), 1);
    QCOMPARE(*o.u->nacti(prvni.id), prvni);
    QCOMPARE(o.u->uloz(velky), Uloziste::Ulozeni::Ulozen);
  }

  // Two copies of the program writing at once: every run of both is there.
  void dvaZapisovatele() {
    QString chyba;
    QStringList oznameni;
    // Made before the two start, so that both find the same file.
    QVERIFY(Uloziste::otevri(databaze(), chyba, oznameni));
    QProcess a, b;
    for (QProcess* p : {&a, &b})
      p->start(zapisovac(), {databaze(), "40", "60", p == &a ? "A" : "B"});
    for (QProcess* p : {&a, &b}) {
      QVERIFY(p->waitForFinished(60000));
      QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
    }
    const QStringList ida =
        QString::fromLatin1(a.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    const QStringList idb =
        QString::fromLatin1(b.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(ida.size(), 40);
    QCOMPARE(idb.size(), 40);
    auto o = otevri(databaze());
    QVERIFY(o.u);
    QCOMPARE(o.u->vysledky()->size(), 80);
    for (const QString& id : ida + idb) {
      const auto beh = o.u->nacti(QUuid::fromString(id));
      QVERIFY2(beh, qPrintable(id));
      QCOMPARE(beh->odpovedi.size(), 60);
    }
  }

  // A writer killed with SIGKILL while it writes: the database opens, with
  // every run it had committed, whole, and no part of the one it was writing.
  void zabityZapisovatel() {
    QProcess p;
    p.start(zapisovac(), {databaze(), "100000", "500", "K"});
    QVERIFY(p.waitForStarted());
    QStringList potvrzene;
    while (potvrzene.size() < 8) {
      QVERIFY(p.waitForReadyRead(30000));
      while (p.canReadLine()) potvrzene << QString::fromLatin1(p.readLine()).trimmed();
    }
    p.kill();  // SIGKILL
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(p.exitStatus(), QProcess::CrashExit);
    potvrzene << QString::fromLatin1(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);

    QCOMPARE(dotaz(databaze(), "PRAGMA integrity_check").toString(), QStringLiteral("ok"));
    auto o = otevri(databaze());
    QVERIFY2(o.u, qPrintable(o.chyba));
    QVERIFY(o.oznameni.isEmpty());
    const auto radky = o.u->vysledky();
    QVERIFY(radky->size() >= potvrzene.size());
    for (const QString& id : potvrzene) QVERIFY2(o.u->nacti(QUuid::fromString(id)), qPrintable(id));
    for (const auto& r : *radky) QCOMPARE(o.u->nacti(r.id)->odpovedi.size(), 500);
  }

 private:
  static QString zapisovac() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/archiv_zapisovac");
  }
};

QTEST_GUILESS_MAIN(TestVysledky)
#include "test_archiv.moc"
