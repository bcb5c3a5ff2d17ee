// What the class's library does without a server: the connection URI, the
// password and its verifier, the command line of kontira-trida, a run's
// checks and the lines of "vysledky".
#include "Heslo.h"
#include "NastaveniSpojeni.h"
#include "PrikazTridy.h"
#include "SchemaTridy.h"
#include "Trida.h"
#include "VypisTridy.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using namespace trida;

Q_DECLARE_METATYPE(trida::BehTridy)

class TestTridaBezServeru : public QObject {
  Q_OBJECT
 private slots:
  void uri_data();
  void uri();
  void chybneUri_data();
  void chybneUri();
  void volby();
  void sifrovani_data();
  void sifrovani();
  void popisBezHesla();
  void overovacScram();
  void noveHeslo();
  void prikaz_data();
  void prikaz();
  void chybnyPrikaz_data();
  void chybnyPrikaz();
  void chybaBehu_data();
  void chybaBehu();
  void radkyVysledku();
  void cistyText_data();
  void cistyText();
  void vMezichServeru();
};

void TestTridaBezServeru::uri_data() {
  QTest::addColumn<QString>("uri");
  QTest::addColumn<QString>("server");
  QTest::addColumn<int>("port");
  QTest::addColumn<QString>("databaze");
  QTest::addColumn<QString>("login");
  QTest::addColumn<QString>("heslo");
  QTest::addColumn<QString>("volby");
  QTest::newRow("all") << "postgresql://jan:tajne@skola.cz:5433/trida4a"
                       << "skola.cz" << 5433 << "trida4a"
                       << "jan"
                       << "tajne"
                       << "";
  QTest::newRow("postgres scheme") << "postgres://skola.cz/t"
                                   << "skola.cz" << 0 << "t"
                                   << ""
                                   << ""
                                   << "";
  QTest::newRow("only a server") << "postgresql://skola.cz"
                                 << "skola.cz" << 0 << ""
                                 << ""
                                 << ""
                                 << "";
  QTest::newRow("nothing: libpq's own") << "postgresql://"
                                        << "" << 0 << ""
                                        << ""
                                        << ""
                                        << "";
  QTest::newRow("database only") << "postgresql:///trida"
                                 << "" << 0 << "trida"
                                 << ""
                                 << ""
                                 << "";
  QTest::newRow("IPv6") << "postgresql://jan@[::1]:5432/t"
                        << "::1" << 5432 << "t"
                        << "jan"
                        << ""
                        << "";
  QTest::newRow("escapes")
      << "postgresql://jan%40skola:p%3Ass%2Fw@%2Fvar%2Frun%2Fpostgresql/t%C5%99"
      << "/var/run/postgresql" << 0 << "tř"
      << "jan@skola"
      << "p:ss/w"
      << "";
  QTest::newRow("@ in the password") << "postgresql://jan:a@b@server/t"
                                     << "server" << 0 << "t"
                                     << "jan"
                                     << "a@b"
                                     << "";
  QTest::newRow("parameters fill the fields")
      << "postgresql:///t?host=%2Ftmp%2Fsock&port=6000&user=eva&password=x"
      << "/tmp/sock" << 6000 << "t"
      << "eva"
      << "x"
      << "";
  QTest::newRow("other parameters kept")
      << "postgresql://s/t?sslmode=require&application_name=moje%20aplikace"
      << "s" << 0 << "t"
      << ""
      << ""
      << "application_name=moje aplikace";
  QTest::newRow("a bare database name") << "trida4a"
                                        << "" << 0 << "trida4a"
                                        << ""
                                        << ""
                                        << "";
}

void TestTridaBezServeru::uri() {
  QFETCH(QString, uri);
  QString chyba;
  const auto n = nastaveniZUri(uri, &chyba);
  QVERIFY2(n, qPrintable(chyba));
  QTEST(n->server, "server");
  QTEST(n->port, "port");
  QTEST(n->databaze, "databaze");
  QTEST(n->login, "login");
  QTEST(n->heslo, "heslo");
  QStringList volby;
  for (const auto& [k, v] : n->volby) volby << k + QLatin1Char('=') + v;
  QTEST(volby.join(QLatin1Char('&')), "volby");
}

void TestTridaBezServeru::chybneUri_data() {
  QTest::addColumn<QString>("uri");
  QTest::newRow("empty") << "";
  QTest::newRow("other scheme") << "mysql://server/db";
  QTest::newRow("port not a number") << "postgresql://server:abc/db";
  QTest::newRow("port zero") << "postgresql://server:0/db";
  QTest::newRow("port too big") << "postgresql://server:70000/db";
  QTest::newRow("two servers") << "postgresql://a:1,b:2/db";
  QTest::newRow("broken escape") << "postgresql://server/d%zz";
  QTest::newRow("IPv6 unclosed") << "postgresql://[::1/db";
  QTest::newRow("parameter without value") << "postgresql://server/db?sslmode";
  QTest::newRow("semicolon in a value") << "postgresql://server/db?options=a;b";
  QTest::newRow("odd parameter name") << "postgresql://server/db?SSL-Mode=x";
  QTest::newRow("a name with blanks") << "moje trida";
  // "$" of a pattern alone would let a final line break through.
  QTest::newRow("line break in a name") << "tri\nda";
  QTest::newRow("line break after a key") << "postgresql://server/db?sslmode\n=require";
  QTest::newRow("line break after the port") << "postgresql:///db?port=5432%0A";
  QTest::newRow("unknown encryption") << "postgresql://server/db?sslmode=verify";
  QTest::newRow("a semicolon in the CA file") << "postgresql://server/db?sslrootcert=a;b.crt";
}

void TestTridaBezServeru::chybneUri() {
  QFETCH(QString, uri);
  QString chyba;
  QVERIFY(!nastaveniZUri(uri, &chyba));
  QVERIFY(!chyba.isEmpty());
}

void TestTridaBezServeru::volby() {
  const QString keepalive = QStringLiteral(
      "keepalives='1';keepalives_idle='30';keepalives_interval='10';"
      "keepalives_count='3'");
  NastaveniSpojeni n;
  n.volby = {{QStringLiteral("options"), QStringLiteral("-c x='a\\b'")}};
  n.sifrovani = QStringLiteral("verify-full");
  n.certifikatCA = QStringLiteral("/etc/skola/ca.crt");
  // Ours first in options: a switch of the user's own, later, wins.
  QCOMPARE(volbyPripojeni(n),
           QStringLiteral("sslmode='verify-full';sslrootcert='/etc/skola/ca.crt';"
                          "connect_timeout='5';application_name='kontira';") +
               keepalive + QStringLiteral(";options='-c statement_timeout=30s -c x=\\'a\\\\b\\''"));
  // The user's own limit, name and keep-alives stand; 0 leaves the limits
  // to libpq and the server.
  n = {};
  n.volby = {{QStringLiteral("connect_timeout"), QStringLiteral("30")},
             {QStringLiteral("keepalives"), QStringLiteral("0")}};
  n.aplikace.clear();
  QCOMPARE(volbyPripojeni(n), QStringLiteral("connect_timeout='30';keepalives='0';"
                                             "options='-c statement_timeout=30s'"));
  n.volby.clear();
  n.casovyLimit = 0;
  n.limitPrikazu = 0;
  QCOMPARE(volbyPripojeni(n), keepalive);
  // libpq's PGOPTIONS, which the options of ours would hide, follow them.
  qputenv("PGOPTIONS", "-c lock_timeout=1s");
  n.limitPrikazu = 30;
  QCOMPARE(volbyPripojeni(n),
           keepalive + QStringLiteral(";options='-c statement_timeout=30s -c lock_timeout=1s'"));
  qunsetenv("PGOPTIONS");
}

void TestTridaBezServeru::sifrovani_data() {
  QTest::addColumn<QString>("uri");
  QTest::addColumn<QString>("sifrovani");
  QTest::addColumn<QString>("certifikat");
  QTest::addColumn<QString>("vychozi");  // a new class's encryption for this server
  QTest::newRow("across the network") << "postgresql://skola.cz/t"
                                      << ""
                                      << ""
                                      << "verify-full";
  QTest::newRow("asked for") << "postgresql://skola.cz/t?sslmode=prefer&sslrootcert=%2Fca.crt"
                             << "prefer"
                             << "/ca.crt"
                             << "verify-full";
  QTest::newRow("loopback") << "postgresql://127.0.0.1:5433/t"
                            << ""
                            << ""
                            << "prefer";
  QTest::newRow("localhost") << "postgresql://LocalHost/t"
                             << ""
                             << ""
                             << "prefer";
  QTest::newRow("IPv6 loopback") << "postgresql://[::1]/t"
                                 << ""
                                 << ""
                                 << "prefer";
  QTest::newRow("a socket") << "postgresql:///t?host=%2Fvar%2Frun%2Fpostgresql"
                            << ""
                            << ""
                            << "prefer";
  QTest::newRow("verify-ca, libpq's") << "postgresql://10.0.0.5/t?sslmode=verify-ca"
                                      << "verify-ca"
                                      << ""
                                      << "verify-full";
}

void TestTridaBezServeru::sifrovani() {
  QFETCH(QString, uri);
  qunsetenv("PGHOST");
  QString chyba;
  const auto n = nastaveniZUri(uri, &chyba);
  QVERIFY2(n, qPrintable(chyba));
  QTEST(n->sifrovani, "sifrovani");
  QTEST(n->certifikatCA, "certifikat");
  QVERIFY(n->volby.isEmpty());
  QTEST(vychoziSifrovani(n->server), "vychozi");
  // No server: libpq's, from PGHOST.
  qputenv("PGHOST", "server.skola.cz");
  QCOMPARE(vychoziSifrovani(QString()), SIFROVAT_A_OVERIT);
  qunsetenv("PGHOST");
  QCOMPARE(vychoziSifrovani(QString()), SIFROVAT_JE_LI_TO_MOZNE);
}

void TestTridaBezServeru::popisBezHesla() {
  const auto n = nastaveniZUri(
      QStringLiteral("postgresql://jan:Tajne-Heslo@skola.cz:5433/t?password=Jine"), nullptr);
  QVERIFY(n);
  const QString popis = popisSpojeni(*n);
  QCOMPARE(popis, QStringLiteral("jan@skola.cz:5433/t"));
  QVERIFY(!volbyPripojeni(*n).contains(QStringLiteral("Jine")));
}

void TestTridaBezServeru::overovacScram() {
  // Computed independently (Python's hashlib) for the example of RFC 7677.
  QCOMPARE(trida::overovacScram(QStringLiteral("pencil"),
                                QByteArray::fromBase64("W22ZaJ0SNY7soEsUEjb6gQ==")),
           QStringLiteral("SCRAM-SHA-256$4096:W22ZaJ0SNY7soEsUEjb6gQ==$"
                          "WG5d8oPm3OtcPnkdi4Uo7BkeZkBFzpcXkuLmtbsT4qY=:"
                          "wfPLwcE6nTWhTAmQ7tl2KeoiWGPlZqQxSrmfPwDl2dU="));
  // A new salt each time: the same password never gives the same verifier.
  QVERIFY(trida::overovacScram(QStringLiteral("x")) != trida::overovacScram(QStringLiteral("x")));
}

void TestTridaBezServeru::noveHeslo() {
  static const QRegularExpression tvar(
      QStringLiteral("^[a-hjkmnp-z2-9]{4}-[a-hjkmnp-z2-9]{4}-[a-hjkmnp-z2-9]{4}$"));
  QSet<QString> hesla;
  for (int i = 0; i < 200; ++i) {
    const QString h = trida::noveHeslo();
    QVERIFY2(tvar.match(h).hasMatch(), qPrintable(h));
    hesla.insert(h);
  }
  QCOMPARE(hesla.size(), 200);
}

Q_DECLARE_METATYPE(trida::PrikazTridy::Druh)

void TestTridaBezServeru::prikaz_data() {
  using D = PrikazTridy::Druh;
  QTest::addColumn<QStringList>("argumenty");
  QTest::addColumn<D>("druh");
  QTest::addColumn<QString>("db");
  QTest::addColumn<QString>("login");
  QTest::addColumn<QString>("jmeno");
  QTest::addColumn<bool>("csv");
  QTest::newRow("help") << QStringList{"--help"} << D::Napoveda << ""
                        << ""
                        << "" << false;
  QTest::newRow("help wins") << QStringList{"vysledky", "-h"} << D::Napoveda << ""
                             << ""
                             << "" << false;
  QTest::newRow("init") << QStringList{"init"} << D::Init << ""
                        << ""
                        << "" << false;
  QTest::newRow("--db before") << QStringList{"--db", "postgresql://s/t", "init"} << D::Init
                               << "postgresql://s/t"
                               << ""
                               << "" << false;
  QTest::newRow("--db= after") << QStringList{"init", "--db=t"} << D::Init << "t"
                               << ""
                               << "" << false;
  QTest::newRow("student") << QStringList{"pridej-studenta", "jan", "Jan Novák"}
                           << D::PridejStudenta << ""
                           << "jan"
                           << "Jan Novák" << false;
  QTest::newRow("teacher") << QStringList{"pridej-ucitele", "eva", "Eva Malá"} << D::PridejUcitele
                           << ""
                           << "eva"
                           << "Eva Malá" << false;
  QTest::newRow("a name after --")
      << QStringList{"pridej-studenta", "--", "jan", "-Jan-"} << D::PridejStudenta << ""
      << "jan"
      << "-Jan-" << false;
  QTest::newRow("results") << QStringList{"vysledky"} << D::Vysledky << ""
                           << ""
                           << "" << false;
  QTest::newRow("results as CSV") << QStringList{"vysledky", "--csv"} << D::Vysledky << ""
                                  << ""
                                  << "" << true;
  QTest::newRow("scale shown") << QStringList{"stupnice"} << D::Stupnice << ""
                               << ""
                               << "" << false;
  QTest::newRow("caps shown") << QStringList{"limity"} << D::Limity << ""
                              << ""
                              << "" << false;
  QTest::newRow("caps set") << QStringList{"limity", "300", "20"} << D::Limity << ""
                            << ""
                            << "" << false;
  QTest::newRow("an administrator")
      << QStringList{"pridej-spravce", "spravce4a"} << D::PridejSpravce << ""
      << "spravce4a"
      << "" << false;
  QTest::newRow("a second administrator")
      << QStringList{"--dalsi-spravce", "pridej-spravce", "spravce4b"} << D::PridejSpravce << ""
      << "spravce4b"
      << "" << false;
}

void TestTridaBezServeru::prikaz() {
  QFETCH(QStringList, argumenty);
  QString chyba;
  const auto p = rozeberPrikaz(argumenty, &chyba);
  QVERIFY2(p, qPrintable(chyba));
  QTEST(p->druh, "druh");
  QTEST(p->db, "db");
  QTEST(p->login, "login");
  QTEST(p->jmeno, "jmeno");
  QTEST(p->csv, "csv");
  QCOMPARE(p->dalsiSpravce, argumenty.contains(QStringLiteral("--dalsi-spravce")));
  QCOMPARE(p->limity.has_value(), p->druh == PrikazTridy::Druh::Limity && argumenty.size() == 3);
  if (p->limity) QCOMPARE(*p->limity, (Limity{300, 20}));
}

void TestTridaBezServeru::chybnyPrikaz_data() {
  QTest::addColumn<QStringList>("argumenty");
  QTest::newRow("nothing") << QStringList{};
  QTest::newRow("unknown command") << QStringList{"smaz-vse"};
  QTest::newRow("unknown option") << QStringList{"init", "--force"};
  QTest::newRow("init with an argument") << QStringList{"init", "x"};
  QTest::newRow("student without a name") << QStringList{"pridej-studenta", "jan"};
  QTest::newRow("student with three") << QStringList{"pridej-studenta", "jan", "Jan", "Novák"};
  QTest::newRow("--db without a value") << QStringList{"init", "--db"};
  QTest::newRow("--csv elsewhere") << QStringList{"init", "--csv"};
  QTest::newRow("--od elsewhere") << QStringList{"stupnice", "--od", "1.9.2026"};
  QTest::newRow("bad date") << QStringList{"vysledky", "--od", "31.2.2026"};
  QTest::newRow("dates reversed") << QStringList{"vysledky", "--od", "2.9.2026", "--do",
                                                 "1.9.2026"};
  QTest::newRow("scale of three") << QStringList{"stupnice", "90", "75", "50"};
  QTest::newRow("scale not a number") << QStringList{"stupnice", "90", "75", "padesát", "30"};
  QTest::newRow("scale rising") << QStringList{"stupnice", "30", "50", "75", "90"};
  QTest::newRow("scale over 100") << QStringList{"stupnice", "120", "75", "50", "30"};
  QTest::newRow("caps of one") << QStringList{"limity", "300"};
  QTest::newRow("caps not numbers") << QStringList{"limity", "300", "mnoho"};
  QTest::newRow("caps of zero") << QStringList{"limity", "0", "20"};
  QTest::newRow("caps negative") << QStringList{"limity", "300", "-1"};
  QTest::newRow("administrator without a login") << QStringList{"pridej-spravce"};
  QTest::newRow("--dalsi-spravce elsewhere") << QStringList{"init", "--dalsi-spravce"};
}

void TestTridaBezServeru::chybnyPrikaz() {
  QFETCH(QStringList, argumenty);
  QString chyba;
  QVERIFY(!rozeberPrikaz(argumenty, &chyba));
  QVERIFY(!chyba.isEmpty());
}

namespace {

BehTridy behPlatny() {
  BehTridy b;
  b.id = QStringLiteral("0b6c2e55-7a11-4a51-9d7e-3f0f1c2d4e5f");
  b.jmeno = QStringLiteral("Jan Novák");
  b.uloha = QStringLiteral("Rozvaha A");
  b.cviceni = QStringLiteral("T účty");
  b.zacatek = QDateTime(QDate(2026, 9, 1), QTime(8, 0));
  b.konec = QDateTime(QDate(2026, 9, 1), QTime(8, 20));
  b.pocetOtazek = 10;
  b.spravne = 8;
  b.chybne = 2;
  b.procenta = 80;
  b.znamka = 2;
  return b;
}

}  // namespace

void TestTridaBezServeru::chybaBehu_data() {
  QTest::addColumn<BehTridy>("beh");
  QTest::addColumn<bool>("platny");
  BehTridy b = behPlatny();
  QTest::newRow("valid") << b << true;
  b.id = QStringLiteral("{0b6c2e55-7a11-4a51-9d7e-3f0f1c2d4e5f}");
  QTest::newRow("id in braces") << b << true;
  b = behPlatny();
  b.id = QStringLiteral("1'; DROP TABLE kontira.behy; --");
  QTest::newRow("id not a UUID") << b << false;
  b = behPlatny();
  b.uloha.clear();
  QTest::newRow("no task") << b << false;
  b = behPlatny();
  b.konec = QDateTime();
  QTest::newRow("no end") << b << false;
  b = behPlatny();
  b.spravne = 11;
  QTest::newRow("more right than questions") << b << false;
  b = behPlatny();
  b.procenta = 100.5;
  QTest::newRow("share over 100") << b << false;
  b = behPlatny();
  b.znamka = 6;
  QTest::newRow("mark 6") << b << false;
  b = behPlatny();
  b.stupnice.meze = {50, 60, 70, 80};
  QTest::newRow("rising scale") << b << false;
}

void TestTridaBezServeru::chybaBehu() {
  QFETCH(BehTridy, beh);
  QFETCH(bool, platny);
  QCOMPARE(trida::chybaBehu(beh).isEmpty(), platny);
}

void TestTridaBezServeru::radkyVysledku() {
  VysledekTridy v{QStringLiteral("jan"), QStringLiteral("Jan Novák"), behPlatny(), {}};
  v.beh.procenta = 200.0 / 3;
  v.beh.spravne = 2;
  v.beh.pocetOtazek = 3;
  v.beh.znamka = 3;
  v.beh.chyb = 4;
  const QString datum = textCasu(v.beh.konec);
  QCOMPARE(datum, QStringLiteral("1.9.2026 8:20"));
  QCOMPARE(zahlaviVysledku(true).mid(6),
           (QStringList{"Správně", "Otázek", "Úspěšnost (%)", "Chyby", "Známka", "Ověření"}));
  QCOMPARE(radekVysledku(v, true), (QStringList{"jan", "Jan Novák", "Rozvaha A", "T účty", "Test",
                                                datum, "2", "3", "66,6", "4", "3", ""}));
  QCOMPARE(zahlaviVysledku(false).mid(6), (QStringList{"Správně", "Úspěšnost", "Chyby", "Známka"}));
  QCOMPARE(radekVysledku(v, false), (QStringList{"jan", "Jan Novák", "Rozvaha A", "T účty", "Test",
                                                 datum, "2 z 3", "66,6 %", "4", "3"}));
  QCOMPARE(zahlaviVysledku(true).size(), radekVysledku(v, true).size());
  QCOMPARE(zahlaviVysledku(false).size(), radekVysledku(v, false).size());
  // A score its answers do not give.
  v.neovereno = QStringLiteral("Odpovědi dávají 1 z 3.");
  QCOMPARE(radekVysledku(v, true).back(), QStringLiteral("neověřeno"));
  QCOMPARE(radekVysledku(v, false).back(), QStringLiteral("3, neověřeno"));
  v.neovereno.clear();
  v.beh.test = false;
  v.beh.znamka = 0;
  QCOMPARE(radekVysledku(v, true).mid(4, 1), QStringList{"Procvičování"});
  QCOMPARE(radekVysledku(v, true).at(10), QString());
  v.beh.dokonceno = false;
  QCOMPARE(radekVysledku(v, true).at(10), QStringLiteral("Nedokončeno"));

  QCOMPARE(tabulkaProTerminal({{"Jméno", "Známka"}, {"Jan\nNovák", "1"}, {"Eva", "2"}}),
           QStringLiteral("Jméno      Známka\nJan Novák  1\nEva        2\n"));
}

// What a student may put in a text never reaches the teacher as more than
// text: no control character, no turn of the text's direction.
void TestTridaBezServeru::cistyText_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("cisty");
  QTest::newRow("plain") << "Jan Novák"
                         << "Jan Novák";
  QTest::newRow("an escape sequence") << "Jan\x1b[2J\x1b]0;x\x07Novák"
                                      << "Jan[2J]0;xNovák";
  QTest::newRow("line breaks and tabs") << "A\r\nB\tC"
                                        << "A  B C";
  QTest::newRow("NUL and DEL") << QString::fromUtf8(
                                      "A\0B\x7f"
                                      "C",
                                      5)
                               << "ABC";
  QTest::newRow("C1 controls") << QString::fromUtf8(
                                      "A\xc2\x9b"
                                      "31mB")
                               << "A31mB";
  QTest::newRow("direction turned") << QString::fromUtf8("A\u202eB\u2066C\u200fD") << "ABCD";
  QTest::newRow("a line separator") << QString::fromUtf8("A\u2028B") << "A B";
  QTest::newRow("tags stay text") << "<b>Jan</b>"
                                  << "<b>Jan</b>";
}

void TestTridaBezServeru::cistyText() {
  QFETCH(QString, text);
  QTEST(trida::cistyText(text), "cisty");
}

// Every text of a run within the server's limits, the run marked cut when
// one was not; a task too long to send is not sent at all.
void TestTridaBezServeru::vMezichServeru() {
  BehTridy b = behPlatny();
  b.textUlohy = QStringLiteral("Typ\nT účty\n");
  b.odpovedi = {{1,
                 QStringLiteral("Otázka"),
                 QStringLiteral("Pokladna"),
                 QStringLiteral("Pokladna: + MD"),
                 true,
                 {},
                 3,
                 0,
                 -1}};
  QCOMPARE(trida::vMezichServeru(b), b);
  QVERIFY(!trida::vMezichServeru(b).zkraceno);

  BehTridy dlouhy = b;
  dlouhy.uloha = QString(schema::NEJDELSI_ULOHA + 1, QLatin1Char('u'));
  // A letter beyond the basic plane at the cut: never half of it.
  dlouhy.odpovedi[0].zadani =
      QString(schema::NEJDELSI_ZADANI - 2, QLatin1Char('z')) + QString::fromUtf8("\U0001F600xx");
  dlouhy.odpovedi[0].pravidlo = QString(5000, QLatin1Char('p'));
  const BehTridy c = trida::vMezichServeru(dlouhy);
  QVERIFY(c.zkraceno);
  QCOMPARE(c.uloha.size(), schema::NEJDELSI_ULOHA);
  QVERIFY(c.uloha.endsWith(QChar(0x2026)));
  QVERIFY(c.odpovedi[0].zadani.size() <= schema::NEJDELSI_ZADANI);
  QVERIFY(!c.odpovedi[0].zadani.contains(QChar(0xD83D)));
  QCOMPARE(c.odpovedi[0].pravidlo.size(), schema::NEJDELSI_PRAVIDLO);
  QCOMPARE(c.odpovedi[0].tah, 3);
  QCOMPARE(c.textUlohy, b.textUlohy);

  BehTridy velka = b;
  velka.textUlohy = QString(schema::NEJDELSI_TEXT_ULOHY + 1, QLatin1Char('x'));
  QVERIFY(trida::vMezichServeru(velka).textUlohy.isEmpty());
  QVERIFY(trida::vMezichServeru(velka).zkraceno);
}

QTEST_APPLESS_MAIN(TestTridaBezServeru)
#include "test_trida_bez_serveru.moc"
