// kontira-trida run as its own process against a real PostgreSQL 15: init
// twice, an upgrade from the first schema version, adding students and
// teachers, "vysledky --csv" read back, the grading scale, libpq's own
// settings, and the exit status of every kind of failure.
#include "CsvCteni.h"
#include "SchemaTridy.h"
#include "ServerTridy.h"
#include "VypisTridy.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace testsupport;

class TestTridaPrikaz : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { serverTridy(); }
  void initDvakrat();
  void povyseniZPrvniVerze();
  void pridaniClenu();
  void pridavaUcitel();
  void vysledkyCsv();
  void vysledkyStudenta();
  void stupnice();
  void limity();
  void spravce();
  void promenneLibpq();
  void chyby_data();
  void chyby();
};

void TestTridaPrikaz::initDvakrat() {
  const QString db = novaDatabaze();
  const Vystup prvni =
      kontiraTrida({QStringLiteral("--db"), uriSpravce(db), QStringLiteral("init")});
  QCOMPARE(prvni.kod, 0);
  QVERIFY2(prvni.text().contains(QStringLiteral("založena")), qPrintable(prvni.text()));
  const QString pred = vypisDatabaze(db);

  const Vystup druhy =
      kontiraTrida({QStringLiteral("init"), QStringLiteral("--db"), uriSpravce(db)});
  QCOMPARE(druhy.kod, 0);
  QVERIFY2(druhy.text().contains(QStringLiteral("nic se nezměnilo")), qPrintable(druhy.text()));
  QCOMPARE(vypisDatabaze(db), pred);
}

// A class created at version 1, with a run sent then, upgraded by init run
// by the server's superuser: the run stays, marked by the program's scale,
// and the schema is the same as a new class's, its owner's throughout.
void TestTridaPrikaz::povyseniZPrvniVerze() {
  const QString stara = novaDatabaze();
  const auto spravce = pripoj(uriSpravce(stara), {}, trida::Trida::Kontrola::Zadna);
  QVERIFY(spravce);
  QVERIFY2(spravce->aktualizujSchema(1), qPrintable(spravce->chyba().text));
  QCOMPARE(spravce->verzeSchematu(), std::optional<int>(1));
  const Clen jan = pridej(*spravce, QStringLiteral("jan"), QStringLiteral("Jan Novák"));

  // Sent by a program of that time: the columns of version 1.
  const auto student =
      pripoj(uriLoginu(jan.login, stara), jan.heslo, trida::Trida::Kontrola::Zadna);
  QVERIFY(student);
  QSqlDatabase s = student->spojeni();
  const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
  QVERIFY(s.transaction());
  QSqlQuery q(s);
  QVERIFY(q.prepare(QStringLiteral(
      "INSERT INTO kontira.behy (id, jmeno, uloha, cviceni, test, dokonceno, zacatek, konec, "
      "pocet_otazek, spravne, chybne, procenta, znamka) VALUES (?::uuid, 'Jan Novák', 'Stará "
      "úloha', "
      "'T účty', true, true, now(), now(), 4, 3, 1, 75, 2)")));
  q.addBindValue(id);
  QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
  QVERIFY(q.prepare(QStringLiteral(
      "INSERT INTO kontira.odpovedi (beh, poradi, otazka, zadani, ucet, odpoved, spravne, "
      "pravidlo) VALUES (?::uuid, 1, 2, 'Nákup', 'Pokladna', 'Pokladna: + D', false, "
      "'Přírůstek aktiva se zapisuje na stranu MD')")));
  q.addBindValue(id);
  QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
  QVERIFY(s.commit());

  const Vystup v =
      kontiraTrida({QStringLiteral("--db"), uriPresSoket(serverTridy().superuzivatel, stara),
                    QStringLiteral("init")});
  QCOMPARE(v.kod, 0);
  QVERIFY2(v.text().contains(
               QStringLiteral("povýšeno z verze 1 na verzi %1").arg(trida::VERZE_SCHEMATU)),
           qPrintable(v.text()));

  const auto poPovyseni = pripoj(uriSpravce(stara));
  QVERIFY(poPovyseni);
  const auto vysledky = poPovyseni->vysledky();
  QVERIFY(vysledky);
  QCOMPARE(vysledky->size(), 1);
  // Kept as it was, with no moves to replay: not verified.
  QVERIFY(!vysledky->front().neovereno.isEmpty());
  // A login of the class from before holds no more connections than a new one.
  QSqlQuery limit(poPovyseni->spojeni());
  limit.prepare(QStringLiteral("SELECT rolconnlimit FROM pg_roles WHERE rolname = ?"));
  limit.addBindValue(jan.login);
  QVERIFY(limit.exec() && limit.next());
  QCOMPARE(limit.value(0).toInt(), KONTIRA_SPOJENI_LOGINU);
  QCOMPARE(vysledky->front().beh.id, id);
  QCOMPARE(vysledky->front().beh.stupnice, Stupnice());
  QCOMPARE(poPovyseni->stupnice(), std::optional<Stupnice>(Stupnice()));
  const auto chyby = poPovyseni->chybyPodlePravidel();
  QVERIFY(chyby);
  QCOMPARE(chyby->size(), 1);

  const QString nova = novaDatabaze();
  QCOMPARE(kontiraTrida({QStringLiteral("--db"), uriSpravce(nova), QStringLiteral("init")}).kod, 0);
  const QStringList jenSchema{QStringLiteral("--schema-only")};
  QCOMPARE(vypisDatabaze(stara, jenSchema), vypisDatabaze(nova, jenSchema));
}

void TestTridaPrikaz::pridaniClenu() {
  const TestTrida t = novaTrida();
  const QString login = unikatni(QStringLiteral("jan"));
  const Vystup v =
      kontiraTrida({QStringLiteral("--db"), uriSpravce(t.db), QStringLiteral("pridej-studenta"),
                    login, QStringLiteral("  Jan Novák ")});
  QCOMPARE(v.kod, 0);
  QVERIFY(v.text().endsWith(QLatin1Char('\n')));
  const QString heslo = v.radky().last();
  QVERIFY2(v.radky().size() >= 2, qPrintable(v.text()));
  const auto student = pripoj(uriLoginu(login, t.db), heslo);
  QVERIFY(student);
  auto p = student->prihlaseni();
  QVERIFY(p);
  QCOMPARE(p->login, login);
  QCOMPARE(p->jmeno, QStringLiteral("Jan Novák"));
  QVERIFY(!p->ucitel);
  QVERIFY(!pripoj(uriLoginu(login, t.db), heslo + QLatin1Char('x')));

  const QString ucitel = unikatni(QStringLiteral("ucitel"));
  const Vystup u =
      kontiraTrida({QStringLiteral("--db"), uriSpravce(t.db), QStringLiteral("pridej-ucitele"),
                    ucitel, QStringLiteral("Marie Učitelová")});
  QCOMPARE(u.kod, 0);
  const auto uc = pripoj(uriLoginu(ucitel, t.db), u.radky().last());
  QVERIFY(uc);
  p = uc->prihlaseni();
  QVERIFY(p);
  QVERIFY(p->ucitel);
  QCOMPARE(p->jmeno, QStringLiteral("Marie Učitelová"));

  // The same login again: refused, and the first password still opens it.
  const Vystup znovu =
      kontiraTrida({QStringLiteral("--db"), uriSpravce(t.db), QStringLiteral("pridej-studenta"),
                    login, QStringLiteral("Jiný Jan")});
  QCOMPARE(znovu.kod, 1);
  QVERIFY2(znovu.err.contains(QStringLiteral("už na serveru je")), qPrintable(znovu.err));
  QVERIFY(znovu.out.isEmpty());
  QVERIFY(pripoj(uriLoginu(login, t.db), heslo));
}

void TestTridaPrikaz::pridavaUcitel() {
  TestTrida t = novaTrida();
  const Clen ucitel =
      pridej(*t.spravce, QStringLiteral("ucitel"), QStringLiteral("Eva Malá"), true);
  const Clen student = pridej(*t.spravce, QStringLiteral("st"), QStringLiteral("Petr Velký"));
  const QByteArray hesloUcitele = ucitel.heslo.toUtf8() + '\n';

  const QString novy = unikatni(QStringLiteral("novy"));
  const Vystup v = kontiraTrida(
      {QStringLiteral("--db"), uriLoginu(ucitel.login, t.db), QStringLiteral("--heslo"),
       QStringLiteral("pridej-studenta"), novy, QStringLiteral("Nový Student")},
      hesloUcitele);
  QCOMPARE(v.kod, 0);
  QVERIFY(pripoj(uriLoginu(novy, t.db), v.radky().last()));

  // A teacher adds no teacher, a student nobody: the server refuses.
  const Vystup uc = kontiraTrida({QStringLiteral("--db"), uriLoginu(ucitel.login, t.db),
                                  QStringLiteral("--heslo"), QStringLiteral("pridej-ucitele"),
                                  unikatni(QStringLiteral("u")), QStringLiteral("Další Učitel")},
                                 hesloUcitele);
  QCOMPARE(uc.kod, 1);
  QVERIFY2(uc.err.contains(QStringLiteral("nedovolí")), qPrintable(uc.err));
  const Vystup st = kontiraTrida(
      {QStringLiteral("--db"), uriLoginu(student.login, t.db), QStringLiteral("--heslo"),
       QStringLiteral("pridej-studenta"), unikatni(QStringLiteral("s")), QStringLiteral("Kamarád")},
      student.heslo.toUtf8() + '\n');
  QCOMPARE(st.kod, 1);
  QVERIFY2(st.err.contains(QStringLiteral("nedovolí")), qPrintable(st.err));
}

void TestTridaPrikaz::vysledkyCsv() {
  TestTrida t = novaTrida();
  const Clen jan = pridej(*t.spravce, QStringLiteral("jan"), QStringLiteral("Jan \"Honza\" Novák"));
  const Clen eva = pridej(*t.spravce, QStringLiteral("eva"), QStringLiteral("Eva; Malá"));
  const QDateTime konec(QDate(2026, 10, 5), QTime(9, 45));
  trida::BehTridy a =
      behTridy(QStringLiteral("Jan Novák"), QStringLiteral("Rozvaha; \"A\"\nřádek 2"), 2, 3, konec);
  trida::BehTridy b = behTridy(QStringLiteral("Eva Malá"), QStringLiteral("=1+1"), 9, 10,
                               konec.addDays(1), modDeklarace::Cviceni::Tucty);
  trida::BehTridy c = behTridy(QStringLiteral("Eva Malá"), QStringLiteral("Rozvaha B"), 1, 10,
                               konec.addDays(2), modDeklarace::Cviceni::Rozvaha, false);
  QCOMPARE(pripojClena(jan, t.db)->odesli(a), std::optional(trida::Trida::Odeslani::Ulozen));
  const auto e = pripojClena(eva, t.db);
  QCOMPARE(e->odesli(b), std::optional(trida::Trida::Odeslani::Ulozen));
  QCOMPARE(e->odesli(c), std::optional(trida::Trida::Odeslani::Ulozen));

  const Vystup v = kontiraTrida({QStringLiteral("vysledky"), QStringLiteral("--csv"),
                                 QStringLiteral("--db"), uriSpravce(t.db)});
  QCOMPARE(v.kod, 0);
  const CsvSoubor csv = ctiCsv(v.out);
  QVERIFY(csv.maBom);
  QVERIFY(csv.jenCrLf);
  // A line break in a title is a blank: the teacher's file holds no
  // control character.
  const QVector<QStringList> ocekavane{
      {"Přihlašovací jméno", "Jméno", "Úloha", "Cvičení", "Režim", "Datum", "Správně", "Otázek",
       "Úspěšnost (%)", "Chyby", "Známka", "Ověření"},
      {jan.login, "Jan \"Honza\" Novák", "Rozvaha; \"A\" řádek 2", "Změny v rozvaze", "Test",
       "5.10.2026 9:45", "2", "3", "66,6", "1", "3", ""},
      // A title a spreadsheet would run as a formula stays text.
      {eva.login, "Eva; Malá", "'=1+1", "T účty", "Test", "6.10.2026 9:45", "9", "10", "90", "1",
       "1", ""},
      {eva.login, "Eva; Malá", "Rozvaha B", "Změny v rozvaze", "Test", "7.10.2026 9:45", "1", "10",
       "10", "8", "Nedokončeno", ""}};
  QCOMPARE(csv.radky, ocekavane);

  // Filtered by task, and by date.
  const Vystup uloha = kontiraTrida({QStringLiteral("--db"), uriSpravce(t.db),
                                     QStringLiteral("vysledky"), QStringLiteral("--csv"),
                                     QStringLiteral("--uloha"), QStringLiteral("Rozvaha B")});
  QCOMPARE(uloha.kod, 0);
  QCOMPARE(ctiCsv(uloha.out).radky, (QVector<QStringList>{ocekavane[0], ocekavane[3]}));
  const Vystup den =
      kontiraTrida({QStringLiteral("--db"), uriSpravce(t.db), QStringLiteral("vysledky"),
                    QStringLiteral("--csv"), QStringLiteral("--od"), QStringLiteral("6.10.2026"),
                    QStringLiteral("--do"), QStringLiteral("6.10.2026")});
  QCOMPARE(den.kod, 0);
  QCOMPARE(ctiCsv(den.out).radky, (QVector<QStringList>{ocekavane[0], ocekavane[2]}));

  // On the terminal: a header and a line per run.
  const Vystup text =
      kontiraTrida({QStringLiteral("--db"), uriSpravce(t.db), QStringLiteral("vysledky")});
  QCOMPARE(text.kod, 0);
  const QStringList radky = text.radky();
  QCOMPARE(radky.size(), 4);
  QVERIFY(radky[0].startsWith(QStringLiteral("Přihlašovací jméno")));
  QVERIFY2(
      radky[1].contains(QStringLiteral("2 z 3")) && radky[1].contains(QStringLiteral("66,6 %")),
      qPrintable(radky[1]));
  QVERIFY(radky[3].endsWith(QStringLiteral("Nedokončeno")));
}

void TestTridaPrikaz::vysledkyStudenta() {
  TestTrida t = novaTrida();
  const Clen jan = pridej(*t.spravce, QStringLiteral("jan"), QStringLiteral("Jan Novák"));
  const Clen eva = pridej(*t.spravce, QStringLiteral("eva"), QStringLiteral("Eva Malá"));
  QVERIFY(
      pripojClena(jan, t.db)->odesli(behTridy(QStringLiteral("Jan Novák"), QStringLiteral("A"))));
  QVERIFY(
      pripojClena(eva, t.db)->odesli(behTridy(QStringLiteral("Eva Malá"), QStringLiteral("B"))));
  const Vystup v =
      kontiraTrida({QStringLiteral("--db"), uriLoginu(jan.login, t.db), QStringLiteral("--heslo"),
                    QStringLiteral("vysledky"), QStringLiteral("--csv")},
                   jan.heslo.toUtf8() + '\n');
  QCOMPARE(v.kod, 0);
  const auto radky = ctiCsv(v.out).radky;
  QCOMPARE(radky.size(), 2);
  QCOMPARE(radky[1][0], jan.login);
  QVERIFY(!v.text().contains(jan.heslo));
}

void TestTridaPrikaz::stupnice() {
  TestTrida t = novaTrida();
  const QStringList db{QStringLiteral("--db"), uriSpravce(t.db)};
  Vystup v = kontiraTrida(db + QStringList{"stupnice"});
  QCOMPARE(v.kod, 0);
  QCOMPARE(v.text(), QStringLiteral("Stupnice třídy: %1.\n").arg(textStupnice(Stupnice())));

  v = kontiraTrida(db + QStringList{"stupnice", "95", "87,5", "60", "40"});
  QCOMPARE(v.kod, 0);
  const Stupnice nova{{95, 87.5, 60, 40}};
  QCOMPARE(t.spravce->stupnice(), std::optional(nova));

  // The class's members read it; a student may not change it.
  const Clen jan = pridej(*t.spravce, QStringLiteral("jan"), QStringLiteral("Jan Novák"));
  const auto student = pripojClena(jan, t.db);
  QCOMPARE(student->prihlaseni()->stupnice, nova);
  v = kontiraTrida({QStringLiteral("--db"), uriLoginu(jan.login, t.db), QStringLiteral("--heslo"),
                    QStringLiteral("stupnice"), QStringLiteral("50"), QStringLiteral("40"),
                    QStringLiteral("30"), QStringLiteral("20")},
                   jan.heslo.toUtf8() + '\n');
  QCOMPARE(v.kod, 1);
  QVERIFY2(v.err.contains(QStringLiteral("nedovolí")), qPrintable(v.err));
  QCOMPARE(t.spravce->stupnice(), std::optional(nova));

  // A teacher may.
  const Clen uc = pridej(*t.spravce, QStringLiteral("uc"), QStringLiteral("Učitel"), true);
  v = kontiraTrida({QStringLiteral("--db"), uriLoginu(uc.login, t.db), QStringLiteral("--heslo"),
                    QStringLiteral("stupnice"), QStringLiteral("90"), QStringLiteral("75"),
                    QStringLiteral("50"), QStringLiteral("30")},
                   uc.heslo.toUtf8() + '\n');
  QCOMPARE(v.kod, 0);
  QCOMPARE(t.spravce->stupnice(), std::optional(Stupnice()));
}

// The class's caps: shown to its members, set by its administrator or a
// teacher, never by a student.
void TestTridaPrikaz::limity() {
  TestTrida t = novaTrida();
  const QStringList db{QStringLiteral("--db"), uriSpravce(t.db)};
  Vystup v = kontiraTrida(db + QStringList{"limity"});
  QCOMPARE(v.kod, 0);
  QCOMPARE(v.text(), QStringLiteral("Limity třídy: nejvýš %1 odpovědí v jednom běhu, nejvýš %2 "
                                    "běhů jednoho přihlášení za den.\n")
                         .arg(trida::schema::VYCHOZI_ODPOVEDI_BEHU)
                         .arg(trida::schema::VYCHOZI_BEHU_ZA_DEN));
  v = kontiraTrida(db + QStringList{"limity", "300", "20"});
  QCOMPARE(v.kod, 0);
  QCOMPARE(t.spravce->limity(), std::optional(trida::Limity{300, 20}));

  const Clen jan = pridej(*t.spravce, QStringLiteral("jan"), QStringLiteral("Jan Novák"));
  v = kontiraTrida({QStringLiteral("--db"), uriLoginu(jan.login, t.db), QStringLiteral("--heslo"),
                    QStringLiteral("limity"), QStringLiteral("100000"), QStringLiteral("100000")},
                   jan.heslo.toUtf8() + '\n');
  QCOMPARE(v.kod, 1);
  QVERIFY2(v.err.contains(QStringLiteral("nedovolí")), qPrintable(v.err));
  const Clen uc = pridej(*t.spravce, QStringLiteral("uc"), QStringLiteral("Učitel"), true);
  v = kontiraTrida({QStringLiteral("--db"), uriLoginu(uc.login, t.db), QStringLiteral("--heslo"),
                    QStringLiteral("limity"), QStringLiteral("400"), QStringLiteral("30")},
                   uc.heslo.toUtf8() + '\n');
  QCOMPARE(v.kod, 0);
  QCOMPARE(t.spravce->limity(), std::optional(trida::Limity{400, 30}));
  v = kontiraTrida(db + QStringList{"limity", "0", "30"});
  QCOMPARE(v.kod, 1);
  QCOMPARE(t.spravce->limity(), std::optional(trida::Limity{400, 30}));
}

// An administrator of classes, made by the server's superuser: refused
// while the server has one (whoever may create roles may take over every
// class), made when asked for a second one; a login as ever, whose password
// is the last line.
void TestTridaPrikaz::spravce() {
  const QString superuzivatel =
      uriPresSoket(serverTridy().superuzivatel, QStringLiteral("postgres"));
  const QString novy = unikatni(QStringLiteral("spravce"));
  Vystup v =
      kontiraTrida({QStringLiteral("--db"), superuzivatel, QStringLiteral("pridej-spravce"), novy});
  QCOMPARE(v.kod, 1);
  QVERIFY2(v.err.contains(QStringLiteral("Na serveru už je správce")) &&
               v.err.contains(serverTridy().spravce) &&
               v.err.contains(QStringLiteral("--dalsi-spravce")),
           qPrintable(v.err));
  v = kontiraTrida({QStringLiteral("--db"), superuzivatel, QStringLiteral("pridej-spravce"), novy,
                    QStringLiteral("--dalsi-spravce")});
  QCOMPARE(v.kod, 0);
  const QString heslo = v.radky().last();
  const auto s =
      pripoj(uriLoginu(novy, QStringLiteral("postgres")), heslo, trida::Trida::Kontrola::Zadna);
  QVERIFY(s);
  QSqlQuery q(s->spojeni());
  QVERIFY(q.exec(QStringLiteral(
      "SELECT rolcreaterole, rolcreatedb, rolsuper FROM pg_roles WHERE rolname = current_user")));
  QVERIFY(q.next());
  QVERIFY(q.value(0).toBool() && q.value(1).toBool() && !q.value(2).toBool());
  // The same login again: refused as any login that is there.
  v = kontiraTrida({QStringLiteral("--db"), superuzivatel, QStringLiteral("pridej-spravce"), novy,
                    QStringLiteral("--dalsi-spravce")});
  QCOMPARE(v.kod, 1);
  QVERIFY2(v.err.contains(QStringLiteral("už na serveru je")), qPrintable(v.err));
  // A student makes nobody.
  TestTrida t = novaTrida();
  const Clen jan = pridej(*t.spravce, QStringLiteral("jan"), QStringLiteral("Jan Novák"));
  v = kontiraTrida({QStringLiteral("--db"), uriLoginu(jan.login, t.db), QStringLiteral("--heslo"),
                    QStringLiteral("pridej-spravce"), unikatni(QStringLiteral("s")),
                    QStringLiteral("--dalsi-spravce")},
                   jan.heslo.toUtf8() + '\n');
  QCOMPARE(v.kod, 1);
  QVERIFY2(v.err.contains(QStringLiteral("nedovolí")), qPrintable(v.err));
}

// No --db: libpq's variables, then its password file.
void TestTridaPrikaz::promenneLibpq() {
  TestTrida t = novaTrida();
  const Clen jan = pridej(*t.spravce, QStringLiteral("jan"), QStringLiteral("Jan Novák"));
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("PGHOST"), QStringLiteral("127.0.0.1"));
  env.insert(QStringLiteral("PGPORT"), QString::number(serverTridy().port));
  env.insert(QStringLiteral("PGDATABASE"), t.db);
  env.insert(QStringLiteral("PGUSER"), jan.login);
  QCOMPARE(kontiraTrida({QStringLiteral("vysledky")}, {}, env).kod, 1);

  QProcessEnvironment sHeslem = env;
  sHeslem.insert(QStringLiteral("PGPASSWORD"), jan.heslo);
  Vystup v = kontiraTrida({QStringLiteral("vysledky")}, {}, sHeslem);
  QCOMPARE(v.kod, 0);

  // The administrator of lab computers sets up the password file.
  QTemporaryDir domov;
  const QString soubor = domov.filePath(QStringLiteral("pgpass"));
  {
    QFile f(soubor);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    f.write(QStringLiteral("127.0.0.1:%1:%2:%3:%4\n")
                .arg(serverTridy().port)
                .arg(t.db, jan.login, jan.heslo)
                .toUtf8());
  }
  env.insert(QStringLiteral("PGPASSFILE"), soubor);
  v = kontiraTrida({QStringLiteral("stupnice")}, {}, env);
  QCOMPARE(v.kod, 0);
  // --db with only a database: the rest still libpq's.
  v = kontiraTrida({QStringLiteral("--db"), t.db, QStringLiteral("stupnice")}, {}, env);
  QCOMPARE(v.kod, 0);
}

void TestTridaPrikaz::chyby_data() {
  QTest::addColumn<QStringList>("argumenty");
  QTest::addColumn<QByteArray>("vstup");
  QTest::addColumn<QString>("zprava");
  const TestTrida t = novaTrida();
  const Clen jan = pridej(*t.spravce, QStringLiteral("jan"), QStringLiteral("Jan Novák"));
  const QString prazdna = novaDatabaze();
  const QString admin = uriSpravce(t.db);
  QTest::newRow("no command") << QStringList{} << QByteArray() << "Chybí příkaz";
  QTest::newRow("unknown command") << QStringList{"smaz"} << QByteArray() << "Neznámý příkaz";
  QTest::newRow("bad URI") << QStringList{"--db", "mysql://x/y", "init"} << QByteArray()
                           << "postgresql://";
  QTest::newRow("bad scale") << QStringList{"--db", admin, "stupnice", "30", "50", "75", "90"}
                             << QByteArray() << "nižší";
  QTest::newRow("bad login") << QStringList{"--db", admin, "pridej-studenta", "Jan Novák", "Jan"}
                             << QByteArray() << "nejde použít";
  QTest::newRow("SQL as login") << QStringList{"--db", admin, "pridej-studenta",
                                               "x\"; DROP ROLE y; --", "X"}
                                << QByteArray() << "nejde použít";
  QTest::newRow("login with a line break")
      << QStringList{"--db", admin, "pridej-studenta", "jan\n", "Jan"} << QByteArray()
      << "nejde použít";
  QTest::newRow("empty name") << QStringList{"--db", admin, "pridej-studenta", "jmeno", " "}
                              << QByteArray() << "1 až";
  QTest::newRow("refused connection")
      << QStringList{"--db", QStringLiteral("postgresql://x@127.0.0.1:1/%1").arg(t.db), "vysledky"}
      << QByteArray() << "Nelze se připojit";
  QTest::newRow("wrong password") << QStringList{"--db", uriLoginu(jan.login, t.db), "--heslo",
                                                 "vysledky"}
                                  << QByteArray("spatne-heslo\n") << "Nelze se připojit";
  QTest::newRow("no database") << QStringList{"--db", uriSpravce("neni_tu"), "vysledky"}
                               << QByteArray() << "Nelze se připojit";
  QTest::newRow("no class") << QStringList{"--db", uriSpravce(prazdna), "vysledky"} << QByteArray()
                            << "kontira-trida init";
  QTest::newRow("a student creates a class")
      << QStringList{"--db", uriLoginu(jan.login, prazdna), "--heslo", "init"}
      << (jan.heslo.toUtf8() + '\n') << "nedovolí";
  QTest::newRow("a student adds a student")
      << QStringList{"--db", uriLoginu(jan.login, t.db), "--heslo", "pridej-studenta", "abc", "A B"}
      << (jan.heslo.toUtf8() + '\n') << "nedovolí";
}

void TestTridaPrikaz::chyby() {
  QFETCH(QStringList, argumenty);
  QFETCH(QByteArray, vstup);
  QFETCH(QString, zprava);
  const Vystup v = kontiraTrida(argumenty, vstup);
  QCOMPARE(v.kod, 1);
  QVERIFY2(v.err.startsWith(QStringLiteral("kontira-trida: ")), qPrintable(v.err));
  QVERIFY2(v.err.contains(zprava), qPrintable(v.err));
  if (!vstup.isEmpty()) QVERIFY(!(v.err + v.text()).contains(QString::fromUtf8(vstup.trimmed())));
}

QTEST_GUILESS_MAIN(TestTridaPrikaz)
#include "test_trida_prikaz.moc"
