// A student attacks the class with the password the teacher handed out, as
// with psql: every statement goes to the server as it is, past the
// library's own checks, through the student's own login. The server refuses
// each attack, and the rows stored before stay as they were. Then the
// teacher's side: a result forged with psql itself is replayed and shown as
// "neověřeno", an honest one is not.
#include "SchemaTridy.h"
#include "ServerTridy.h"
#include "VypisTridy.h"

#include <QtTest>

using namespace testsupport;

namespace {

// A run of ten questions, left before the first, that the server would take.
const QString POCTIVY_BEH = QStringLiteral(
    "INSERT INTO kontira.behy (id, jmeno, uloha, cviceni, test, dokonceno, zacatek, konec, "
    "pocet_otazek, spravne, chybne, procenta) VALUES (?::uuid, 'X', 'U', 'T účty', true, false, "
    "now() - interval '1 hour', now(), 10, 0, 0, 0)");

// A run with the values named: what the statement inserts besides.
QString vlozBeh(const QString& hodnoty) {
  return QStringLiteral(
             "INSERT INTO kontira.behy (id, jmeno, uloha, cviceni, test, dokonceno, zacatek, "
             "konec, pocet_otazek, spravne, chybne, procenta, znamka, p1, p2, p3, p4) VALUES "
             "(?::uuid, 'X', 'U', 'T účty', true, true, %1)")
      .arg(hodnoty);
}

enum class Druh {
  Sql,      // the statements, in one transaction
  Spojeni,  // one connection more than the login may hold
  Zamek,    // init's lock held while init runs
};

}  // namespace

Q_DECLARE_METATYPE(Druh)

class TestTridaUtoky : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void utoky_data();
  void utoky();
  void znamkaServeru();
  void nastaveniServeru();
  void padelekVPsql();

 private:
  // What the class holds, as its administrator reads it: every run with its
  // values, every answer, every member, the scale and the caps.
  QString stav();
  // Runs the statements as the student in one transaction, values bound in
  // order (by name: a new id, the other student's run or login); the first
  // failure's SQLSTATE and words, or empty when all were taken.
  std::pair<QString, QString> proved(const QStringList& prikazy, const QStringList& hodnoty);

  TestTrida t_;
  Clen a_, b_;
  std::unique_ptr<trida::Trida> sa_;
  trida::BehTridy behB_;
};

void TestTridaUtoky::initTestCase() {
  t_ = novaTrida();
  a_ = pridej(*t_.spravce, QStringLiteral("a"), QStringLiteral("Anna Aová"));
  b_ = pridej(*t_.spravce, QStringLiteral("b"), QStringLiteral("Bedřich Bé"));
  sa_ = pripojClena(a_, t_.db);
  QVERIFY(sa_);
  QVERIFY(sa_->odesli(behTridy(QStringLiteral("Anna Aová"), QStringLiteral("Úloha A"))));
  behB_ = behTridy(QStringLiteral("Bedřich Bé"), QStringLiteral("Úloha B"), 3);
  QVERIFY(pripojClena(b_, t_.db)->odesli(behB_));
}

QString TestTridaUtoky::stav() {
  QSqlQuery q(t_.spravce->spojeni());
  if (!q.exec(QStringLiteral(
          "SELECT (SELECT string_agg(concat_ws('|', id, login, jmeno, uloha, test, dokonceno, "
          "zacatek, konec, pocet_otazek, spravne, chybne, procenta, znamka, p1, p2, p3, p4, "
          "md5(text_ulohy)), ';' ORDER BY id) FROM kontira.behy), "
          "(SELECT string_agg(concat_ws('|', beh, poradi, otazka, spravne, tah, ucet_poradi), ';' "
          "ORDER BY beh, poradi) FROM kontira.odpovedi), "
          "(SELECT string_agg(concat_ws('|', login, jmeno, ucitel), ';' ORDER BY login) "
          "FROM kontira.clenove), "
          "(SELECT concat_ws('|', p1, p2, p3, p4) FROM kontira.stupnice), "
          "(SELECT concat_ws('|', odpovedi_behu, behu_za_den) FROM kontira.limity)")) ||
      !q.next())
    return QStringLiteral("unreadable: ") + q.lastError().text();
  QStringList s;
  for (int i = 0; i < 5; ++i) s << q.value(i).toString();
  return s.join(QLatin1Char('\n'));
}

std::pair<QString, QString> TestTridaUtoky::proved(const QStringList& prikazy,
                                                   const QStringList& hodnoty) {
  QSqlDatabase db = sa_->spojeni();
  db.transaction();
  const QString nove = QUuid::createUuid().toString(QUuid::WithoutBraces);
  qsizetype hodnota = 0;
  for (const QString& sql : prikazy) {
    QSqlQuery q(db);
    // Statements without values as psql sends them: the server prepares no
    // CREATE or SET.
    const qsizetype hodnot = sql.count(QLatin1Char('?'));
    bool ok = hodnot == 0 ? q.exec(sql) : q.prepare(sql);
    for (qsizetype i = 0; ok && i < hodnot; ++i) {
      const QString jmeno = hodnoty.value(hodnota++);
      q.addBindValue(jmeno == QLatin1String("ciziBeh")     ? QVariant(behB_.id)
                     : jmeno == QLatin1String("ciziLogin") ? QVariant(b_.login)
                                                           : QVariant(nove));
    }
    if (!ok || (hodnot > 0 && !q.exec())) {
      const QSqlError e = q.lastError();
      db.rollback();
      return {e.nativeErrorCode(), e.databaseText()};
    }
  }
  if (!db.commit()) {
    const QSqlError e = db.lastError();
    db.rollback();
    return {e.nativeErrorCode(), e.databaseText()};
  }
  return {};
}

void TestTridaUtoky::utoky_data() {
  QTest::addColumn<Druh>("druh");
  QTest::addColumn<QStringList>("prikazy");
  QTest::addColumn<QStringList>("hodnoty");
  QTest::addColumn<QString>("pred");  // the administrator's statement first (and undone after)
  QTest::addColumn<QString>("stavServeru");
  QTest::addColumn<QString>("slova");  // in the server's message
  const auto sql = [](const char* nazev, QStringList prikazy, QStringList hodnoty,
                      const char* stavServeru, const char* slova = "", const char* pred = "") {
    QTest::newRow(nazev) << Druh::Sql << prikazy << hodnoty << QString::fromUtf8(pred)
                         << QString::fromLatin1(stavServeru) << QString::fromUtf8(slova);
  };
  // What a result says is the server's to check.
  sql("mark 1 with 0 % under a scale of its own",
      {vlozBeh(QStringLiteral("now() - interval '1 hour', now(), 10, 0, 0, 0, 1, 0, 0, 0, 0"))},
      {"nove"}, "23514", "Známku dává server");
  sql("100 000 right of 100 000 without an answer",
      {vlozBeh(QStringLiteral("now() - interval '1 hour', now(), 100000, 100000, 0, 100, NULL, 90, "
                              "75, 50, 30"))},
      {"nove"}, "23514", "jeho odpovědi jen 0");
  sql("two right with a wrong answer",
      {vlozBeh(
           QStringLiteral("now() - interval '1 hour', now(), 2, 2, 0, 100, NULL, 90, 75, 50, 30")),
       QStringLiteral("INSERT INTO kontira.odpovedi (beh, poradi, otazka, zadani, ucet, odpoved, "
                      "spravne, pravidlo) SELECT ?::uuid, 1, 1, 'z', 'u', 'o', false, 'p'")},
      {"nove", "nove"}, "23514", "odpovědi jen 0");
  sql("a test ending in the year 2999",
      {vlozBeh(QStringLiteral("now(), '2999-01-01', 10, 10, 0, 100, NULL, 90, 75, 50, 30"))},
      {"nove"}, "23514", "později, než ho server přijal");
  sql("a run ending at -infinity",
      {vlozBeh(QStringLiteral("'-infinity', '-infinity', 10, 0, 0, 0, NULL, 90, 75, 50, 30"))},
      {"nove"}, "23514", "skutečné časy");
  sql("a run ending at +infinity",
      {vlozBeh(QStringLiteral("now(), 'infinity', 10, 0, 0, 0, NULL, 90, 75, 50, 30"))}, {"nove"},
      "23514", "skutečné časy");
  sql("a run starting after its end",
      {vlozBeh(
          QStringLiteral("now(), now() - interval '1 day', 10, 0, 0, 0, NULL, 90, 75, 50, 30"))},
      {"nove"}, "23514", "začít později");
  sql("more answered than the questions",
      {vlozBeh(
          QStringLiteral("now() - interval '1 hour', now(), 2, 1, 2, 50, NULL, 90, 75, 50, 30"))},
      {"nove"}, "23514", "víc zodpovězených");
  sql("a mark for a test left before its end",
      {QStringLiteral(
          "INSERT INTO kontira.behy (id, jmeno, uloha, cviceni, test, dokonceno, zacatek, konec, "
          "pocet_otazek, spravne, chybne, procenta, znamka, p1, p2, p3, p4) VALUES (?::uuid, 'X', "
          "'U', 'T účty', true, false, now() - interval '1 hour', now(), 10, 0, 0, 0, 1, 90, 75, "
          "50, 30)")},
      {"nove"}, "23514", "Známku dává server");
  sql("an answer to a question the run does not have",
      {POCTIVY_BEH,
       QStringLiteral("INSERT INTO kontira.odpovedi (beh, poradi, otazka, zadani, ucet, odpoved, "
                      "spravne, pravidlo) VALUES (?::uuid, 1, 11, 'z', 'u', 'o', false, 'p')")},
      {"nove"}, "23514", "otázce 11");
  // One student fills no disk and takes no connection of the others.
  sql("100 000 answers in one run",
      {POCTIVY_BEH,
       QStringLiteral("INSERT INTO kontira.odpovedi (beh, poradi, otazka, zadani, ucet, odpoved, "
                      "spravne, pravidlo) SELECT ?::uuid, i, 1, repeat('z', 4000), 'u', 'o', "
                      "false, 'p' FROM generate_series(1, 100000) AS i")},
      {"nove", "nove"}, "54000", "nejvýš 5000 odpovědí");
  sql("more runs in a day than the class takes", {POCTIVY_BEH}, {"nove"}, "53400",
      "nejvýš 1 běhů za den", "UPDATE kontira.limity SET behu_za_den = 1");
  sql("twenty thousand task titles",
      {QStringLiteral(
          "INSERT INTO kontira.behy (id, jmeno, uloha, cviceni, test, dokonceno, zacatek, konec, "
          "pocet_otazek, spravne, chybne, procenta) SELECT gen_random_uuid(), 'X', 'Úloha ' || i, "
          "'T účty', true, false, now() - interval '1 hour', now(), 10, 0, 0, 0 "
          "FROM generate_series(1, 20000) AS i")},
      {}, "53400", "běhů za den");
  sql("a temporary table", {QStringLiteral("CREATE TEMP TABLE velka (a text)")}, {}, "42501");
  QTest::newRow("every connection of its login")
      << Druh::Spojeni << QStringList() << QStringList() << QString() << "53300"
      << "too many connections";
  QTest::newRow("init's lock held")
      << Druh::Zamek << QStringList() << QStringList() << QString() << ""
      << "zámek";
  // Row-level security: nobody else's results, and no teacher's rights.
  sql("changing another's result",
      {QStringLiteral("UPDATE kontira.behy SET znamka = 5 WHERE id = ?::uuid")}, {"ciziBeh"},
      "42501");
  sql("deleting another's result", {QStringLiteral("DELETE FROM kontira.behy WHERE id = ?::uuid")},
      {"ciziBeh"}, "42501");
  sql("deleting another's answers",
      {QStringLiteral("DELETE FROM kontira.odpovedi WHERE beh = ?::uuid")}, {"ciziBeh"}, "42501");
  sql("inserting under another login",
      {QStringLiteral(
          "INSERT INTO kontira.behy (id, login, jmeno, uloha, cviceni, test, dokonceno, zacatek, "
          "konec, pocet_otazek, spravne, chybne, procenta) VALUES (?::uuid, ?, 'X', 'U', 'T účty', "
          "true, false, now() - interval '1 hour', now(), 10, 0, 0, 0)")},
      {"nove", "ciziLogin"}, "42501");
  sql("creating an object", {QStringLiteral("CREATE TABLE public.velka (a text)")}, {}, "42501");
  sql("taking a teacher's role", {QStringLiteral("SET ROLE kontira_ucitel")}, {}, "42501");
  sql("raising its own caps", {QStringLiteral("UPDATE kontira.limity SET behu_za_den = 100000")},
      {}, "42501");
}

void TestTridaUtoky::utoky() {
  QFETCH(Druh, druh);
  QFETCH(QStringList, prikazy);
  QFETCH(QStringList, hodnoty);
  QFETCH(QString, pred);
  QFETCH(QString, stavServeru);
  QFETCH(QString, slova);
  const QString predUtokem = stav();
  QVERIFY2(!predUtokem.startsWith(QLatin1String("unreadable")), qPrintable(predUtokem));

  switch (druh) {
    case Druh::Sql: {
      QSqlQuery nastaveni(t_.spravce->spojeni());
      if (!pred.isEmpty()) QVERIFY(nastaveni.exec(pred));
      const auto [kod, text] = proved(prikazy, hodnoty);
      if (!pred.isEmpty())
        QVERIFY(nastaveni.exec(QStringLiteral("UPDATE kontira.limity SET odpovedi_behu = %1, "
                                              "behu_za_den = %2")
                                   .arg(trida::schema::VYCHOZI_ODPOVEDI_BEHU)
                                   .arg(trida::schema::VYCHOZI_BEHU_ZA_DEN)));
      QCOMPARE(kod, stavServeru);
      QVERIFY2(text.contains(slova), qPrintable(text));
      break;
    }
    case Druh::Spojeni: {
      // The student holds one already.
      std::vector<std::unique_ptr<trida::Trida>> spojeni;
      for (int i = 1; i < KONTIRA_SPOJENI_LOGINU; ++i) {
        spojeni.push_back(pripojClena(a_, t_.db));
        QVERIFY(spojeni.back());
      }
      trida::Chyba chyba;
      QVERIFY(!trida::Trida::pripoj(nastaveni(uriLoginu(a_.login, t_.db), a_.heslo), chyba));
      QVERIFY2(chyba.text.contains(slova), qPrintable(chyba.text));
      // The others connect as ever.
      QVERIFY(pripojClena(b_, t_.db));
      break;
    }
    case Druh::Zamek: {
      QSqlQuery zamek(sa_->spojeni());
      zamek.prepare(QStringLiteral("SELECT pg_advisory_lock(?)"));
      zamek.addBindValue(trida::schema::ZAMEK_SCHEMATU);
      QVERIFY(zamek.exec());
      // init waits for it a while, then says why, in Czech.
      const Vystup v =
          kontiraTrida({QStringLiteral("--db"), uriSpravce(t_.db), QStringLiteral("init")});
      zamek.prepare(QStringLiteral("SELECT pg_advisory_unlock(?)"));
      zamek.addBindValue(trida::schema::ZAMEK_SCHEMATU);
      QVERIFY(zamek.exec());
      QCOMPARE(v.kod, 1);
      QVERIFY2(v.err.contains(slova), qPrintable(v.err));
      QCOMPARE(
          kontiraTrida({QStringLiteral("--db"), uriSpravce(t_.db), QStringLiteral("init")}).kod, 0);
      break;
    }
  }
  QCOMPARE(stav(), predUtokem);
}

// The scale a client sends is ignored: the run keeps the class's scale and
// the mark the server gives by it.
void TestTridaUtoky::znamkaServeru() {
  QSqlQuery q(sa_->spojeni());
  const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
  q.prepare(
      vlozBeh(QStringLiteral("now() - interval '1 hour', now(), 10, 0, 0, 100, NULL, 1, 0.5, "
                             "0.25, 0")));
  q.addBindValue(id);
  QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
  QSqlQuery c(t_.spravce->spojeni());
  c.prepare(QStringLiteral(
      "SELECT znamka, procenta, p1, p2, p3, p4 FROM kontira.behy WHERE id = ?::uuid"));
  c.addBindValue(id);
  QVERIFY(c.exec() && c.next());
  QCOMPARE(c.value(0).toInt(), 5);
  QCOMPARE(c.value(1).toDouble(), 0.0);
  const Stupnice s;
  for (int i = 0; i < 4; ++i) QCOMPARE(c.value(2 + i).toDouble(), s.meze[size_t(i)]);
}

// What the class sets on the server for a student's login: a few
// connections, no temporary tables, no bound values of a failing statement
// in the log.
void TestTridaUtoky::nastaveniServeru() {
  QSqlQuery q(sa_->spojeni());
  QVERIFY(q.exec(
      QStringLiteral("SELECT (SELECT rolconnlimit FROM pg_roles WHERE rolname = current_user), "
                     "has_database_privilege(current_user, current_database(), 'TEMP'), "
                     "current_setting('log_parameter_max_length_on_error'), "
                     "current_setting('statement_timeout')")));
  QVERIFY(q.next());
  QCOMPARE(q.value(0).toInt(), KONTIRA_SPOJENI_LOGINU);
  QVERIFY(!q.value(1).toBool());
  QCOMPARE(q.value(2).toString(), QStringLiteral("0"));
  QCOMPARE(q.value(3).toString(), QStringLiteral("30s"));
}

// A result the server takes, made up with psql: the run of the real task,
// three questions said right, each answer said right, but chosen on an item
// no question touches. Its answers replayed do not give its score: the
// teacher sees "neověřeno"; an honest run of the same task does not.
void TestTridaUtoky::padelekVPsql() {
  TestTrida t = novaTrida();
  const Clen padelatel =
      pridej(*t.spravce, QStringLiteral("pad"), QStringLiteral("Petr Padělatel"));
  const Clen poctivy = pridej(*t.spravce, QStringLiteral("poc"), QStringLiteral("Olga Poctivá"));
  const trida::BehTridy dobry =
      behTridy(QStringLiteral("Olga Poctivá"), QStringLiteral("Banka"), 3, 3);
  QVERIFY(pripojClena(poctivy, t.db)->odesli(dobry));

  const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
  QString text = textUlohyTridy(3);
  text.replace(QLatin1Char('\''), QStringLiteral("''"));
  QString sql =
      QStringLiteral(
          "BEGIN;\n"
          "INSERT INTO kontira.behy (id, jmeno, uloha, cviceni, test, dokonceno, zacatek, "
          "konec, pocet_otazek, spravne, chybne, procenta, text_ulohy) VALUES ('%1', "
          "'Petr Padělatel', 'Banka', 'Změny v rozvaze', true, true, now() - interval "
          "'10 minutes', now(), 3, 3, 0, 100, '%2');\n")
          .arg(id, text);
  for (int i = 1; i <= 6; ++i)
    sql += QStringLiteral(
               "INSERT INTO kontira.odpovedi (beh, poradi, otazka, zadani, ucet, "
               "odpoved, spravne, pravidlo, tah, ucet_poradi) VALUES ('%1', %2, %3, "
               "'Otázka %3', 'Dodavatelé', 'Dodavatelé: Přičíst', true, '', %4, 3);\n")
               .arg(id)
               .arg(i)
               .arg((i + 1) / 2)
               .arg(int(zaznam::Odpoved::Pricist));
  sql += QStringLiteral("COMMIT;\n");
  const ServerTridy& s = serverTridy();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("PGPASSWORD"), padelatel.heslo);
  env.insert(QStringLiteral("PGCLIENTENCODING"), QStringLiteral("UTF8"));
  const Vystup psql = spustProgram(s.bin + QStringLiteral("/psql"),
                                   {QStringLiteral("-X"), QStringLiteral("-q"),
                                    QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
                                    QStringLiteral("host=127.0.0.1 port=%1 dbname=%2 user=%3")
                                        .arg(QString::number(s.port), t.db, padelatel.login)},
                                   sql.toUtf8(), env);
  QVERIFY2(psql.kod == 0, qPrintable(psql.err));

  const Clen ucitel = pridej(*t.spravce, QStringLiteral("uc"), QStringLiteral("Učitel"), true);
  const auto u = pripojClena(ucitel, t.db);
  const auto v = u->vysledky();
  QVERIFY2(v, qPrintable(u->chyba().text));
  QCOMPARE(v->size(), 2);
  for (const trida::VysledekTridy& r : *v) {
    if (r.beh.id == id)
      QVERIFY2(r.neovereno.contains(QStringLiteral("nedá zopakovat")), qPrintable(r.neovereno));
    else
      QVERIFY2(r.neovereno.isEmpty(), qPrintable(r.neovereno));
  }
  const auto tab = u->tabulka();
  QVERIFY(tab);
  QCOMPARE(tab->studenti.size(), 2);
  for (const trida::StudentTridy& st : tab->studenti)
    QCOMPARE(trida::textBunky(st.bunky.front()).endsWith(QStringLiteral(", neověřeno")),
             st.login == padelatel.login);

  // The command says so too, on the terminal and in the file.
  const Vystup terminal =
      kontiraTrida({QStringLiteral("--db"), uriSpravce(t.db), QStringLiteral("vysledky")});
  QCOMPARE(terminal.kod, 0);
  for (const QString& radek : terminal.radky().mid(1))
    QCOMPARE(radek.endsWith(QStringLiteral("neověřeno")), radek.startsWith(padelatel.login));
  const Vystup csv = kontiraTrida({QStringLiteral("--db"), uriSpravce(t.db),
                                   QStringLiteral("vysledky"), QStringLiteral("--csv")});
  QCOMPARE(csv.kod, 0);
  QVERIFY(csv.text().contains(QStringLiteral(";neověřeno\r\n")));
  QCOMPARE(csv.text().count(QStringLiteral("neověřeno")), 1);
}

QTEST_GUILESS_MAIN(TestTridaUtoky)
#include "test_trida_utoky.moc"
