// The rights of a class, enforced by the server itself: every statement
// here bypasses the library's own checks and goes to the server as it is,
// through a student's, a teacher's or an outsider's own login.
#include "ServerTridy.h"

#include <QtTest>

using namespace testsupport;

namespace {

// Runs a prepared statement; its SQLSTATE, or "" when the server took it.
QString sqlstate(QSqlDatabase db, const QString& sql, const QVariantList& hodnoty = {}) {
  QSqlQuery q(db);
  if (!q.prepare(sql)) return q.lastError().nativeErrorCode();
  for (const QVariant& v : hodnoty) q.addBindValue(v);
  if (!q.exec()) return q.lastError().nativeErrorCode();
  return {};
}

// The one number a query gives.
qint64 cislo(QSqlDatabase db, const QString& sql, const QVariantList& hodnoty = {}) {
  QSqlQuery q(db);
  q.prepare(sql);
  for (const QVariant& v : hodnoty) q.addBindValue(v);
  if (!q.exec() || !q.next()) {
    qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    return -1;
  }
  return q.value(0).toLongLong();
}

const QString INSERT_BEHU = QStringLiteral(
    "INSERT INTO kontira.behy (id, login, jmeno, uloha, cviceni, test, dokonceno, zacatek, konec, "
    "pocet_otazek, spravne, chybne, procenta, znamka, p1, p2, p3, p4) VALUES (?::uuid, ?, 'X', "
    "'U', 'T účty', true, true, now(), now(), 1, 1, 0, 100, 1, 90, 75, 50, 30)");

}  // namespace

class TestTridaBezpecnost : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void studentCteJenSvoje();
  void studentNicNemeni_data();
  void studentNicNemeni();
  void studentNevkladaZaJineho_data();
  void studentNevkladaZaJineho();
  void ucitelCteVseAleNemeni();
  void prava_data();
  void prava();
  void ciziTrida();
  void uvozovkyASql();
  void funkceSeSvouCestou();

 private:
  TestTrida t_;
  Clen a_, b_, ucitel_;
  std::unique_ptr<trida::Trida> sa_, sb_, su_;
  trida::BehTridy behA_, behB_;
};

void TestTridaBezpecnost::initTestCase() {
  t_ = novaTrida();
  a_ = pridej(*t_.spravce, QStringLiteral("a"), QStringLiteral("Anna Aová"));
  b_ = pridej(*t_.spravce, QStringLiteral("b"), QStringLiteral("Bedřich Bé"));
  ucitel_ = pridej(*t_.spravce, QStringLiteral("u"), QStringLiteral("Učitel Uher"), true);
  sa_ = pripojClena(a_, t_.db);
  sb_ = pripojClena(b_, t_.db);
  su_ = pripojClena(ucitel_, t_.db);
  QVERIFY(sa_ && sb_ && su_);
  behA_ = behTridy(QStringLiteral("Anna Aová"), QStringLiteral("Úloha A"));
  behB_ = behTridy(QStringLiteral("Bedřich Bé"), QStringLiteral("Úloha B"), 3);
  QVERIFY(sa_->odesli(behA_));
  QVERIFY(sb_->odesli(behB_));
}

void TestTridaBezpecnost::studentCteJenSvoje() {
  QSqlDatabase a = sa_->spojeni();
  QCOMPARE(cislo(a, QStringLiteral("SELECT count(*) FROM kontira.behy")), 1);
  QCOMPARE(
      cislo(a, QStringLiteral("SELECT count(*) FROM kontira.behy WHERE id = ?::uuid"), {behB_.id}),
      0);
  QCOMPARE(cislo(a, QStringLiteral("SELECT count(*) FROM kontira.odpovedi WHERE login <> ?"),
                 {a_.login}),
           0);
  QCOMPARE(cislo(a, QStringLiteral("SELECT count(*) FROM kontira.odpovedi WHERE beh = ?::uuid"),
                 {behB_.id}),
           0);
  QCOMPARE(cislo(a, QStringLiteral("SELECT count(*) FROM kontira.clenove")), 1);
  // Through the library as well: the same server, the same answer.
  const auto v = sa_->vysledky();
  QVERIFY(v);
  QCOMPARE(v->size(), 1);
  QCOMPARE(v->front().beh.id, behA_.id);
  const auto tab = sa_->tabulka();
  QVERIFY(tab);
  QCOMPARE(tab->studenti.size(), 1);
  QCOMPARE(tab->studenti.front().login, a_.login);
  QVERIFY(!sa_->prihlaseni()->ucitel);
}

void TestTridaBezpecnost::studentNicNemeni_data() {
  QTest::addColumn<QString>("sql");
  QTest::addColumn<bool>("svuj");  // bind the student's own run, else the other's
  QTest::newRow("update own run") << "UPDATE kontira.behy SET znamka = 1 WHERE id = ?::uuid"
                                  << true;
  QTest::newRow("update another's run")
      << "UPDATE kontira.behy SET znamka = 5 WHERE id = ?::uuid" << false;
  QTest::newRow("delete own run") << "DELETE FROM kontira.behy WHERE id = ?::uuid" << true;
  QTest::newRow("delete another's run") << "DELETE FROM kontira.behy WHERE id = ?::uuid" << false;
  QTest::newRow("update own answers")
      << "UPDATE kontira.odpovedi SET spravne = true WHERE beh = ?::uuid" << true;
  QTest::newRow("delete another's answers")
      << "DELETE FROM kontira.odpovedi WHERE beh = ?::uuid" << false;
  QTest::newRow("rename oneself") << "UPDATE kontira.clenove SET ucitel = true WHERE login = ?"
                                  << true;
  QTest::newRow("remove another") << "DELETE FROM kontira.clenove WHERE login = ?" << false;
  QTest::newRow("join as a teacher")
      << "INSERT INTO kontira.clenove (login, jmeno, ucitel) VALUES (?, 'X', true)" << true;
  QTest::newRow("change the scale")
      << "UPDATE kontira.stupnice SET p1 = 10 WHERE ?::text IS NOT NULL" << true;
  QTest::newRow("change the version")
      << "UPDATE kontira.verze SET cislo = 1 WHERE ?::text IS NOT NULL" << true;
}

void TestTridaBezpecnost::studentNicNemeni() {
  QFETCH(QString, sql);
  QFETCH(bool, svuj);
  const bool oClenech = sql.contains(QLatin1String("clenove"));
  const QVariant hodnota =
      oClenech ? QVariant(svuj ? a_.login : b_.login) : QVariant(svuj ? behA_.id : behB_.id);
  QCOMPARE(sqlstate(sa_->spojeni(), sql, {hodnota}), QStringLiteral("42501"));

  // As it was.
  const auto v = t_.spravce->vysledky();
  QVERIFY(v);
  QCOMPARE(v->size(), 2);
  QCOMPARE(v->at(0).beh.znamka, behA_.znamka);
  QCOMPARE(v->at(1).beh.znamka, behB_.znamka);
  QCOMPARE(cislo(t_.spravce->spojeni(), QStringLiteral("SELECT count(*) FROM kontira.odpovedi")),
           behA_.odpovedi.size() + behB_.odpovedi.size());
  QCOMPARE(cislo(t_.spravce->spojeni(),
                 QStringLiteral("SELECT count(*) FROM kontira.clenove WHERE ucitel")),
           1);
  QCOMPARE(t_.spravce->stupnice(), std::optional(Stupnice()));
}

void TestTridaBezpecnost::studentNevkladaZaJineho_data() {
  QTest::addColumn<QString>("sql");
  QTest::addColumn<int>("hodnoty");
  // A run under another login.
  QTest::newRow("run as another") << INSERT_BEHU << 0;
  // An answer to another's run, or to one's own run sent before.
  QTest::newRow("answer to another's run")
      << "INSERT INTO kontira.odpovedi (beh, login, poradi, otazka, zadani, ucet, odpoved, "
         "spravne, pravidlo) VALUES (?::uuid, ?, 99, 1, 'z', 'u', 'o', false, 'p')"
      << 1;
  QTest::newRow("answer to another's run, as oneself")
      << "INSERT INTO kontira.odpovedi (beh, poradi, otazka, zadani, ucet, odpoved, spravne, "
         "pravidlo) VALUES (?::uuid, 99, 1, 'z', 'u', 'o', false, 'p')"
      << 2;
  QTest::newRow("answer added to one's own run later")
      << "INSERT INTO kontira.odpovedi (beh, poradi, otazka, zadani, ucet, odpoved, spravne, "
         "pravidlo) VALUES (?::uuid, 99, 1, 'z', 'u', 'o', true, '')"
      << 3;
  // One's own run, dated as received long ago (and ended before that, as
  // the server's own check of times asks).
  QTest::newRow("own run received in the past")
      << "INSERT INTO kontira.behy (id, jmeno, uloha, cviceni, test, dokonceno, zacatek, konec, "
         "pocet_otazek, spravne, chybne, procenta, znamka, p1, p2, p3, p4, prijato) VALUES "
         "(?::uuid, 'X', 'U', 'T', true, true, now() - interval '3 days', "
         "now() - interval '2 days', 1, 1, 0, 100, 1, 90, 75, 50, 30, now() - interval '1 day')"
      << 4;
}

void TestTridaBezpecnost::studentNevkladaZaJineho() {
  QFETCH(QString, sql);
  QFETCH(int, hodnoty);
  const QString noveId = QUuid::createUuid().toString(QUuid::WithoutBraces);
  QVariantList v;
  switch (hodnoty) {
    case 0: v = {noveId, b_.login}; break;
    case 1: v = {behB_.id, b_.login}; break;
    case 2: v = {behB_.id}; break;
    case 3: v = {behA_.id}; break;
    default: v = {noveId}; break;
  }
  QCOMPARE(sqlstate(sa_->spojeni(), sql, v), QStringLiteral("42501"));
  QCOMPARE(cislo(t_.spravce->spojeni(), QStringLiteral("SELECT count(*) FROM kontira.behy")), 2);
  QCOMPARE(cislo(t_.spravce->spojeni(), QStringLiteral("SELECT count(*) FROM kontira.odpovedi")),
           behA_.odpovedi.size() + behB_.odpovedi.size());

  // Through the library: a run that names another's id is not taken over;
  // it is refused for the login's rights, not left to wait.
  trida::BehTridy kopie = behB_;
  kopie.jmeno = QStringLiteral("Anna Aová");
  QVERIFY(!sa_->odesli(kopie));
  QCOMPARE(sa_->chyba().druh, trida::Chyba::Druh::Opravneni);
}

void TestTridaBezpecnost::ucitelCteVseAleNemeni() {
  QSqlDatabase u = su_->spojeni();
  QCOMPARE(cislo(u, QStringLiteral("SELECT count(*) FROM kontira.behy")), 2);
  QCOMPARE(cislo(u, QStringLiteral("SELECT count(*) FROM kontira.odpovedi")),
           behA_.odpovedi.size() + behB_.odpovedi.size());
  QCOMPARE(cislo(u, QStringLiteral("SELECT count(*) FROM kontira.clenove")), 3);
  QVERIFY(su_->prihlaseni()->ucitel);
  QCOMPARE(sqlstate(u, QStringLiteral("UPDATE kontira.behy SET znamka = 1 WHERE id = ?::uuid"),
                    {behB_.id}),
           QStringLiteral("42501"));
  QCOMPARE(
      sqlstate(u, QStringLiteral("DELETE FROM kontira.odpovedi WHERE beh = ?::uuid"), {behA_.id}),
      QStringLiteral("42501"));
  QCOMPARE(sqlstate(u, INSERT_BEHU, {QUuid::createUuid().toString(QUuid::WithoutBraces), a_.login}),
           QStringLiteral("42501"));
}

void TestTridaBezpecnost::prava_data() {
  QTest::addColumn<QString>("kdo");
  QTest::addColumn<QString>("sql");
  QTest::addColumn<QString>("stav");
  const QString overovac = trida::overovacScram(QStringLiteral("heslo-heslo"));
  QTest::newRow("a student adds a login")
      << "a"
      << QStringLiteral("SELECT kontira.pridej_clena('%1', 'X', '%2', false)")
             .arg(unikatni(QStringLiteral("x")), overovac)
      << "42501";
  QTest::newRow("a teacher adds a teacher")
      << "u"
      << QStringLiteral("SELECT kontira.pridej_clena('%1', 'X', '%2', true)")
             .arg(unikatni(QStringLiteral("x")), overovac)
      << "42501";
  QTest::newRow("a student becomes a teacher") << "a"
                                               << "SET ROLE kontira_ucitel"
                                               << "42501";
  QTest::newRow("a student grants itself") << "a"
                                           << "GRANT kontira_ucitel TO CURRENT_USER"
                                           << "42501";
  QTest::newRow("a student empties the tables") << "a"
                                                << "TRUNCATE kontira.behy, kontira.odpovedi"
                                                << "42501";
  QTest::newRow("a student creates a table") << "a"
                                             << "CREATE TABLE kontira.x (a int)"
                                             << "42501";
  QTest::newRow("a student creates a function")
      << "a"
      << "CREATE FUNCTION public.je_ucitel(name) RETURNS boolean LANGUAGE sql AS 'SELECT true'"
      << "42501";
  QTest::newRow("a teacher drops a policy") << "u"
                                            << "DROP POLICY vlastni ON kontira.behy"
                                            << "42501";
  QTest::newRow("a teacher turns security off")
      << "u"
      << "ALTER TABLE kontira.behy DISABLE ROW LEVEL SECURITY"
      << "42501";
}

void TestTridaBezpecnost::prava() {
  QFETCH(QString, kdo);
  QFETCH(QString, sql);
  QFETCH(QString, stav);
  QSqlDatabase db = kdo == QLatin1String("u") ? su_->spojeni() : sa_->spojeni();
  QSqlQuery q(db);
  // Statements without bound values: the rights are what is tested here.
  QVERIFY(!q.exec(sql));
  QCOMPARE(q.lastError().nativeErrorCode(), stav);
}

// Logins of another class on the same server share the group roles: they
// read nothing of this one and send nothing to it.
void TestTridaBezpecnost::ciziTrida() {
  TestTrida jina = novaTrida();
  const Clen cizi = pridej(*jina.spravce, QStringLiteral("cizi"), QStringLiteral("Cizí Student"));
  const Clen ciziUcitel =
      pridej(*jina.spravce, QStringLiteral("ciziu"), QStringLiteral("Cizí Učitel"), true);
  const auto s = pripoj(uriLoginu(cizi.login, t_.db), cizi.heslo);
  const auto u = pripoj(uriLoginu(ciziUcitel.login, t_.db), ciziUcitel.heslo);
  QVERIFY(s && u);
  for (trida::Trida* t : {s.get(), u.get()}) {
    QCOMPARE(cislo(t->spojeni(), QStringLiteral("SELECT count(*) FROM kontira.behy")), 0);
    QCOMPARE(cislo(t->spojeni(), QStringLiteral("SELECT count(*) FROM kontira.clenove")), 0);
    QVERIFY(!t->prihlaseni()->ucitel);
    QVERIFY(!t->odesli(behTridy(QStringLiteral("Cizí"), QStringLiteral("U"))));
    QCOMPARE(t->chyba().druh, trida::Chyba::Druh::Opravneni);
  }
  QVERIFY(!u->nastavStupnici(Stupnice{{99, 98, 97, 96}}));
  QCOMPARE(u->chyba().druh, trida::Chyba::Druh::Opravneni);
  QVERIFY(!u->pridejClena(unikatni(QStringLiteral("x")), QStringLiteral("X"), false));
  QCOMPARE(u->chyba().druh, trida::Chyba::Druh::Opravneni);
  QCOMPARE(t_.spravce->stupnice(), std::optional(Stupnice()));
}

// Quotes, SQL and the server's own quoting marks in every text: stored and
// read back exactly, and nothing else happens.
void TestTridaBezpecnost::uvozovkyASql() {
  const QString jmeno = QStringLiteral("O'Brien \"Bob\"; DROP TABLE kontira.behy; -- $$ %I %L \\");
  const Clen c = pridej(*t_.spravce, QStringLiteral("obrien"), jmeno);
  const auto s = pripojClena(c, t_.db);
  QVERIFY(s);
  QCOMPARE(s->prihlaseni()->jmeno, jmeno);

  trida::BehTridy b = behTridy(jmeno, QStringLiteral("x'); DELETE FROM kontira.behy; --"), 1, 2);
  b.cviceni = QStringLiteral("T účty\"; SELECT pg_sleep(10); --");
  b.odpovedi[0].zadani = QStringLiteral("Nákup $fn$ ' \" ; \\' E'\\x41'");
  b.odpovedi[1].pravidlo = QStringLiteral("'); UPDATE kontira.stupnice SET p1 = 1; --");
  b.odpovedi[1].odpoved = QStringLiteral("{\"json\": \"uvnitř\", \"a\": [1, 2]}");
  QCOMPARE(s->odesli(b), std::optional(trida::Trida::Odeslani::Ulozen));

  const auto v = su_->vysledky({b.uloha, {}, {}});
  QVERIFY(v);
  QCOMPARE(v->size(), 1);
  QCOMPARE(v->front().jmenoClena, jmeno);
  QCOMPARE(v->front().beh.uloha, b.uloha);
  QCOMPARE(v->front().beh.cviceni, b.cviceni);
  QSqlQuery q(su_->spojeni());
  QVERIFY(
      q.prepare(QStringLiteral("SELECT zadani, odpoved, pravidlo FROM kontira.odpovedi WHERE beh = "
                               "?::uuid ORDER BY poradi")));
  q.addBindValue(b.id);
  QVERIFY(q.exec());
  for (const trida::OdpovedBehu& o : b.odpovedi) {
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), o.zadani);
    QCOMPARE(q.value(1).toString(), o.odpoved);
    QCOMPARE(q.value(2).toString(), o.pravidlo);
  }
  QCOMPARE(t_.spravce->stupnice(), std::optional(Stupnice()));
  QCOMPARE(cislo(t_.spravce->spojeni(), QStringLiteral("SELECT count(*) FROM kontira.behy")), 3);

  // A login holding SQL reaches the server's own check when the library's
  // is passed by: the server refuses it and creates no role.
  const QString zly = QStringLiteral("x\"; DROP ROLE spravce; --");
  QCOMPARE(
      sqlstate(t_.spravce->spojeni(), QStringLiteral("SELECT kontira.pridej_clena(?, ?, ?, false)"),
               {zly, QStringLiteral("X"), trida::overovacScram(QStringLiteral("h"))}),
      QStringLiteral("22023"));
  QCOMPARE(cislo(t_.spravce->spojeni(),
                 QStringLiteral(
                     "SELECT count(*) FROM pg_roles WHERE rolname = ? OR rolname = 'spravce'"),
                 {zly}),
           1);
  // A password in plain text is refused: the server keeps only verifiers.
  QCOMPARE(sqlstate(t_.spravce->spojeni(),
                    QStringLiteral("SELECT kontira.pridej_clena(?, 'X', ?, false)"),
                    {unikatni(QStringLiteral("p")), QStringLiteral("heslo-v-textu")}),
           QStringLiteral("22023"));
}

// Each function that runs with its owner's rights fixes its search path, so
// that nothing a login creates stands in for what it calls; RLS is forced
// on every table but the members', whose owner's rights the checks use.
void TestTridaBezpecnost::funkceSeSvouCestou() {
  QSqlQuery q(t_.spravce->spojeni());
  QVERIFY(q.exec(QStringLiteral(
      "SELECT p.proname, p.prosecdef, coalesce(array_to_string(p.proconfig, ','), ''), "
      "has_function_privilege('public', p.oid, 'EXECUTE') FROM pg_proc p "
      "JOIN pg_namespace n ON n.oid = p.pronamespace WHERE n.nspname = 'kontira'")));
  int definer = 0;
  while (q.next()) {
    QCOMPARE(q.value(2).toString(), QStringLiteral("search_path=pg_catalog, pg_temp"));
    QVERIFY2(!q.value(3).toBool(), qPrintable(q.value(0).toString()));
    definer += q.value(1).toBool() ? 1 : 0;
  }
  QVERIFY(definer >= 3);
  QVERIFY(q.exec(
      QStringLiteral("SELECT c.relname, c.relrowsecurity, c.relforcerowsecurity FROM pg_class c "
                     "JOIN pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname = 'kontira' "
                     "AND c.relkind = 'r'")));
  int tabulek = 0;
  while (q.next()) {
    ++tabulek;
    QVERIFY2(q.value(1).toBool(), qPrintable(q.value(0).toString()));
    QCOMPARE(q.value(2).toBool(), q.value(0).toString() != QLatin1String("clenove"));
  }
  QCOMPARE(tabulek, 6);
}

QTEST_GUILESS_MAIN(TestTridaBezpecnost)
#include "test_trida_bezpecnost.moc"
