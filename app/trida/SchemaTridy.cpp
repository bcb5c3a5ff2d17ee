#include "SchemaTridy.h"

#include "Znamka.h"

// Who may do what is the server's to enforce:
//  - the group roles kontira_student and kontira_ucitel carry the table
//    rights; every login of a class is a member of one of them;
//  - kontira.clenove says which logins belong to the class of this database
//    and which of them teach it (group roles are shared by every database of
//    the server, a class is one database);
//  - row-level security gives a login its own rows, a teacher of this class
//    every row, and the schema's owner (the administrator who ran init, and
//    the members of that role) everything.
// Every function runs with a fixed search_path (pg_catalog, then pg_temp) and
// names each table with its schema, so that no object a login creates can
// stand in for one of ours. Row-level security is forced on every table but
// kontira.clenove, whose owner's rights are what the membership checks run
// with: even the owner reaches runs and answers only through the policies.

namespace trida::schema {

namespace {

// The policies admit through these; as a sub-select a check runs once per
// statement, not once per row.
#define KONTIRA_SPRAVCE "((SELECT kontira.je_spravce(current_user)))"
#define KONTIRA_UCITEL "((SELECT kontira.je_ucitel(current_user)))"
#define KONTIRA_TEXT_(x) #x
#define KONTIRA_TEXT(x) KONTIRA_TEXT_(x)
#define JMENO KONTIRA_TEXT(KONTIRA_NEJDELSI_JMENO)
#define DELKA(x) KONTIRA_TEXT(KONTIRA_NEJDELSI_##x)

// Adds a login to the class. CREATE ROLE takes no bound values: the login is
// checked against a pattern and quoted by the server itself (%I, %L). The
// password arrives only as its SCRAM verifier. The caller is session_user:
// inside, the current user is the owner. The administrator adds students
// and teachers, a teacher of this class students only. omezeni: what the
// new role gets beyond its rights.
QString funkcePridejClena(const char* omezeni) {
  return QStringLiteral(
             R"sql(FUNCTION kontira.pridej_clena(p_login text, p_jmeno text, p_overovac text,
                                     p_ucitel boolean) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $fn$
DECLARE
  skupina text := CASE WHEN p_ucitel THEN 'kontira_ucitel' ELSE 'kontira_student' END;
BEGIN
  IF NOT (kontira.je_spravce(session_user)
          OR (NOT coalesce(p_ucitel, true) AND kontira.je_ucitel(session_user))) THEN
    RAISE EXCEPTION 'přidat studenta smí jen správce nebo učitel třídy, učitele jen správce'
      USING ERRCODE = 'insufficient_privilege';
  END IF;
  IF p_login IS NULL OR p_login !~ ')sql" KONTIRA_VZOR_LOGINU R"sql('
     OR p_login ~ ')sql" KONTIRA_VYHRAZENY_LOGIN R"sql(' THEN
    RAISE EXCEPTION 'neplatné přihlašovací jméno' USING ERRCODE = 'invalid_parameter_value';
  END IF;
  IF p_overovac IS NULL OR p_overovac !~
       '^SCRAM-SHA-256\$[0-9]{4,7}:[A-Za-z0-9+/]+=*\$[A-Za-z0-9+/]+=*:[A-Za-z0-9+/]+=*$' THEN
    RAISE EXCEPTION 'heslo musí přijít jako ověřovač SCRAM-SHA-256'
      USING ERRCODE = 'invalid_parameter_value';
  END IF;
  IF EXISTS (SELECT 1 FROM pg_catalog.pg_roles r WHERE r.rolname = p_login) THEN
    RAISE EXCEPTION 'přihlašovací jméno % na serveru už je', p_login
      USING ERRCODE = 'duplicate_object';
  END IF;
  EXECUTE format('CREATE ROLE %I LOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE NOREPLICATION '
                 'NOBYPASSRLS INHERIT%s PASSWORD %L IN ROLE %I', p_login, %1, p_overovac, skupina);
  INSERT INTO kontira.clenove (login, jmeno, ucitel) VALUES (p_login, btrim(p_jmeno), p_ucitel);
END
$fn$)sql")
      .arg(QString::fromUtf8(omezeni));
}

QVector<Prikaz> krok1() {
  QVector<Prikaz> p;
  const auto sql = [&p](const char* text) { p.append({QString::fromUtf8(text), {}}); };

  sql("CREATE SCHEMA kontira");
  sql("COMMENT ON SCHEMA kontira IS 'Třída Kontiry: studenti, učitelé a výsledky jejich testů'");
  // Shared by every class of the server: created once, by whichever init
  // comes first, also when two run at once.
  for (const char* role : {R"sql(DO $do$
BEGIN
  CREATE ROLE kontira_student NOLOGIN;
EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL;
END
$do$)sql",
                           R"sql(DO $do$
BEGIN
  CREATE ROLE kontira_ucitel NOLOGIN;
EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL;
END
$do$)sql"})
    sql(role);
  sql("GRANT USAGE ON SCHEMA kontira TO kontira_student, kontira_ucitel");

  sql("CREATE TABLE kontira.verze (cislo integer NOT NULL)");

  sql(R"sql(CREATE TABLE kontira.clenove (
  login text PRIMARY KEY,
  jmeno text NOT NULL CHECK (length(btrim(jmeno)) BETWEEN 1 AND )sql" JMENO R"sql(
                             AND jmeno !~ '[[:cntrl:]]'),
  ucitel boolean NOT NULL DEFAULT false,
  pridan timestamptz NOT NULL DEFAULT now()
))sql");

  // prijato: the server's time of the transaction that stored the run; the
  // answers of a run are accepted in that transaction only.
  sql(R"sql(CREATE TABLE kontira.behy (
  id uuid PRIMARY KEY,
  login text NOT NULL DEFAULT current_user REFERENCES kontira.clenove (login),
  jmeno text NOT NULL CHECK (length(jmeno) <= )sql" JMENO R"sql(),
  uloha text NOT NULL CHECK (length(uloha) BETWEEN 1 AND )sql" DELKA(ULOHA) R"sql(),
  cviceni text NOT NULL CHECK (length(cviceni) BETWEEN 1 AND )sql" DELKA(CVICENI) R"sql(),
  test boolean NOT NULL,
  dokonceno boolean NOT NULL,
  zacatek timestamptz NOT NULL,
  konec timestamptz NOT NULL,
  pocet_otazek integer NOT NULL CHECK (pocet_otazek BETWEEN 0 AND 100000),
  spravne integer NOT NULL CHECK (spravne BETWEEN 0 AND pocet_otazek),
  chybne integer NOT NULL CHECK (chybne BETWEEN 0 AND 1000000),
  procenta double precision NOT NULL CHECK (procenta BETWEEN 0 AND 100),
  znamka smallint CHECK (znamka BETWEEN 1 AND 5),
  prijato timestamptz NOT NULL DEFAULT now(),
  UNIQUE (id, login)
))sql");
  sql("CREATE INDEX behy_konec ON kontira.behy (konec)");
  sql("CREATE INDEX behy_login ON kontira.behy (login, konec)");

  sql(R"sql(CREATE TABLE kontira.odpovedi (
  beh uuid NOT NULL,
  login text NOT NULL DEFAULT current_user,
  poradi integer NOT NULL CHECK (poradi >= 1),
  otazka integer NOT NULL CHECK (otazka >= 1),
  zadani text NOT NULL CHECK (length(zadani) <= )sql" DELKA(ZADANI) R"sql(),
  ucet text NOT NULL CHECK (length(ucet) <= )sql" DELKA(UCET) R"sql(),
  odpoved text NOT NULL CHECK (length(odpoved) <= )sql" DELKA(ODPOVED) R"sql(),
  spravne boolean NOT NULL,
  pravidlo text NOT NULL CHECK (length(pravidlo) <= )sql" DELKA(PRAVIDLO) R"sql(),
  PRIMARY KEY (beh, poradi),
  FOREIGN KEY (beh, login) REFERENCES kontira.behy (id, login)
))sql");

  // The administrator: a member of the role that owns the schema.
  sql(R"sql(CREATE FUNCTION kontira.je_spravce(kdo name) RETURNS boolean
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp
AS $fn$
  SELECT coalesce((SELECT pg_has_role(kdo, n.nspowner, 'MEMBER')
                   FROM pg_namespace n WHERE n.nspname = 'kontira'), false)
$fn$)sql");
  // Membership reads kontira.clenove with its owner's rights, so that a
  // policy of that table may ask it without asking itself.
  sql(R"sql(CREATE FUNCTION kontira.je_ucitel(kdo name) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $fn$
  SELECT EXISTS (SELECT 1 FROM kontira.clenove c WHERE c.login = kdo AND c.ucitel)
$fn$)sql");
  sql(R"sql(CREATE FUNCTION kontira.je_clen(kdo name) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $fn$
  SELECT EXISTS (SELECT 1 FROM kontira.clenove c WHERE c.login = kdo)
$fn$)sql");
  p.append({QStringLiteral("CREATE ") + funkcePridejClena("''"), {}});
  sql("REVOKE ALL ON FUNCTION kontira.je_spravce(name), kontira.je_ucitel(name), "
      "kontira.je_clen(name), kontira.pridej_clena(text, text, text, boolean) FROM PUBLIC");
  sql("GRANT EXECUTE ON FUNCTION kontira.je_spravce(name), kontira.je_ucitel(name), "
      "kontira.je_clen(name) TO kontira_student, kontira_ucitel");
  sql("GRANT EXECUTE ON FUNCTION kontira.pridej_clena(text, text, text, boolean) "
      "TO kontira_ucitel");

  sql("ALTER TABLE kontira.verze ENABLE ROW LEVEL SECURITY");
  sql("ALTER TABLE kontira.verze FORCE ROW LEVEL SECURITY");
  sql("CREATE POLICY cteni ON kontira.verze FOR SELECT USING (true)");
  sql("CREATE POLICY spravce ON kontira.verze USING " KONTIRA_SPRAVCE
      " WITH CHECK " KONTIRA_SPRAVCE);

  sql("ALTER TABLE kontira.clenove ENABLE ROW LEVEL SECURITY");
  sql("CREATE POLICY vlastni ON kontira.clenove FOR SELECT USING (login = current_user)");
  sql("CREATE POLICY ucitel ON kontira.clenove FOR SELECT USING " KONTIRA_UCITEL);
  sql("CREATE POLICY spravce ON kontira.clenove USING " KONTIRA_SPRAVCE
      " WITH CHECK " KONTIRA_SPRAVCE);

  sql("ALTER TABLE kontira.behy ENABLE ROW LEVEL SECURITY");
  sql("ALTER TABLE kontira.behy FORCE ROW LEVEL SECURITY");
  sql("CREATE POLICY vlastni ON kontira.behy FOR SELECT USING (login = current_user)");
  sql("CREATE POLICY ucitel ON kontira.behy FOR SELECT USING " KONTIRA_UCITEL);
  sql("CREATE POLICY odeslani ON kontira.behy FOR INSERT WITH CHECK "
      "(login = current_user AND prijato = now() AND (SELECT kontira.je_clen(current_user)))");
  sql("CREATE POLICY spravce ON kontira.behy USING " KONTIRA_SPRAVCE
      " WITH CHECK " KONTIRA_SPRAVCE);

  sql("ALTER TABLE kontira.odpovedi ENABLE ROW LEVEL SECURITY");
  sql("ALTER TABLE kontira.odpovedi FORCE ROW LEVEL SECURITY");
  sql("CREATE POLICY vlastni ON kontira.odpovedi FOR SELECT USING (login = current_user)");
  sql("CREATE POLICY ucitel ON kontira.odpovedi FOR SELECT USING " KONTIRA_UCITEL);
  sql("CREATE POLICY odeslani ON kontira.odpovedi FOR INSERT WITH CHECK "
      "(login = current_user AND EXISTS (SELECT 1 FROM kontira.behy b WHERE b.id = beh "
      "AND b.login = current_user AND b.prijato = now()))");
  sql("CREATE POLICY spravce ON kontira.odpovedi USING " KONTIRA_SPRAVCE
      " WITH CHECK " KONTIRA_SPRAVCE);

  // Reading and sending, nothing else: no login but the owner changes or
  // deletes a row.
  sql("GRANT SELECT ON kontira.verze, kontira.clenove TO kontira_student, kontira_ucitel");
  sql("GRANT SELECT, INSERT ON kontira.behy, kontira.odpovedi "
      "TO kontira_student, kontira_ucitel");
  sql("INSERT INTO kontira.verze (cislo) VALUES (0)");
  return p;
}

// The class's grading scale, and the scale each run was marked by. Runs
// stored before it were marked by the program's own scale.
QVector<Prikaz> krok2() {
  QVector<Prikaz> p;
  const auto sql = [&p](const char* text) { p.append({QString::fromUtf8(text), {}}); };
  const Stupnice vychozi;
  QVariantList meze;
  for (double m : vychozi.meze) meze << m;

  sql(R"sql(CREATE TABLE kontira.stupnice (
  jedina boolean PRIMARY KEY DEFAULT true CHECK (jedina),
  p1 double precision NOT NULL,
  p2 double precision NOT NULL,
  p3 double precision NOT NULL,
  p4 double precision NOT NULL,
  CHECK (p1 <= 100 AND p1 > p2 AND p2 > p3 AND p3 > p4 AND p4 >= 0)
))sql");
  p.append(
      {QStringLiteral("INSERT INTO kontira.stupnice (p1, p2, p3, p4) VALUES (?, ?, ?, ?)"), meze});
  sql("ALTER TABLE kontira.stupnice ENABLE ROW LEVEL SECURITY");
  sql("ALTER TABLE kontira.stupnice FORCE ROW LEVEL SECURITY");
  sql("CREATE POLICY cteni ON kontira.stupnice FOR SELECT USING (true)");
  sql("CREATE POLICY ucitel ON kontira.stupnice FOR UPDATE USING " KONTIRA_UCITEL
      " WITH CHECK " KONTIRA_UCITEL);
  sql("CREATE POLICY spravce ON kontira.stupnice USING " KONTIRA_SPRAVCE
      " WITH CHECK " KONTIRA_SPRAVCE);
  sql("GRANT SELECT ON kontira.stupnice TO kontira_student, kontira_ucitel");
  sql("GRANT UPDATE ON kontira.stupnice TO kontira_ucitel");

  sql("ALTER TABLE kontira.behy ADD COLUMN p1 double precision, ADD COLUMN p2 double precision, "
      "ADD COLUMN p3 double precision, ADD COLUMN p4 double precision");
  p.append({QStringLiteral("UPDATE kontira.behy SET p1 = ?, p2 = ?, p3 = ?, p4 = ?"), meze});
  sql("ALTER TABLE kontira.behy ALTER COLUMN p1 SET NOT NULL, ALTER COLUMN p2 SET NOT NULL, "
      "ALTER COLUMN p3 SET NOT NULL, ALTER COLUMN p4 SET NOT NULL, "
      "ADD CONSTRAINT behy_stupnice CHECK "
      "(p1 <= 100 AND p1 > p2 AND p2 > p3 AND p3 > p4 AND p4 >= 0)");
  return p;
}

// The class trusts no client. The server checks every run it stores (its
// times, its counts against its answers) and gives the mark itself by the
// class's scale; a run keeps its task's text and each answer as a move, so
// that the teacher's program can replay it. A class caps the answers of a
// run and the runs of a login a day, a login holds a few connections at
// most, and nobody but the owner makes temporary tables. Runs stored before
// keep their values: the new checks hold for new rows (NOT VALID), and the
// teacher's view copes with whatever an older row holds.
QVector<Prikaz> krok3() {
  QVector<Prikaz> p;
  const auto sql = [&p](const char* text) { p.append({QString::fromUtf8(text), {}}); };

  sql(R"sql(CREATE TABLE kontira.limity (
  jedina boolean PRIMARY KEY DEFAULT true CHECK (jedina),
  odpovedi_behu integer NOT NULL CHECK (odpovedi_behu BETWEEN 1 AND 1000000),
  behu_za_den integer NOT NULL CHECK (behu_za_den BETWEEN 1 AND 1000000)
))sql");
  p.append({QStringLiteral("INSERT INTO kontira.limity (odpovedi_behu, behu_za_den) VALUES (?, ?)"),
            {VYCHOZI_ODPOVEDI_BEHU, VYCHOZI_BEHU_ZA_DEN}});
  sql("ALTER TABLE kontira.limity ENABLE ROW LEVEL SECURITY");
  sql("ALTER TABLE kontira.limity FORCE ROW LEVEL SECURITY");
  sql("CREATE POLICY cteni ON kontira.limity FOR SELECT USING (true)");
  sql("CREATE POLICY ucitel ON kontira.limity FOR UPDATE USING " KONTIRA_UCITEL
      " WITH CHECK " KONTIRA_UCITEL);
  sql("CREATE POLICY spravce ON kontira.limity USING " KONTIRA_SPRAVCE
      " WITH CHECK " KONTIRA_SPRAVCE);
  sql("GRANT SELECT ON kontira.limity TO kontira_student, kontira_ucitel");
  sql("GRANT UPDATE ON kontira.limity TO kontira_ucitel");

  // text_ulohy: the task file's text as the run ran it ('' when it was too
  // long to send); zkraceno: a text of the run was cut to the server's
  // limits.
  sql(R"sql(ALTER TABLE kontira.behy
  ADD COLUMN text_ulohy text NOT NULL DEFAULT '' CHECK (length(text_ulohy) <= )sql" DELKA(
      TEXT_ULOHY) R"sql(),
  ADD COLUMN zkraceno boolean NOT NULL DEFAULT false)sql");
  sql(R"sql(ALTER TABLE kontira.behy ADD CONSTRAINT behy_casy CHECK (
  isfinite(zacatek) AND isfinite(konec) AND zacatek <= konec
  AND konec <= prijato + interval ')sql" KONTIRA_ROZDIL_HODIN R"sql(') NOT VALID)sql");
  sql("ALTER TABLE kontira.behy ADD CONSTRAINT behy_pocty CHECK "
      "(spravne + chybne <= pocet_otazek) NOT VALID");
  sql("CREATE INDEX behy_prijato ON kontira.behy (login, prijato)");
  // An answer as a move: the kind (zaznam::Odpoved), the account by its
  // place among the task's items, the D account of a journal entry. NULL in
  // answers stored before.
  sql(R"sql(ALTER TABLE kontira.odpovedi
  ADD COLUMN tah smallint CHECK (tah BETWEEN 0 AND 5),
  ADD COLUMN ucet_poradi integer CHECK (ucet_poradi BETWEEN 0 AND 100000),
  ADD COLUMN ucet_d_poradi integer CHECK (ucet_d_poradi BETWEEN 0 AND 100000))sql");

  // A run as the server takes it: real times, counts that fit, the share
  // and the mark the server's own, the class's scale, and the day's cap of
  // the login. A run sent again is stored already: nothing of it is taken.
  sql(R"sql(CREATE FUNCTION kontira.prijmi_beh() RETURNS trigger
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $fn$
DECLARE
  s record;
  nejvic integer;
  behu bigint;
  znamka smallint;
BEGIN
  SELECT st.p1, st.p2, st.p3, st.p4 INTO s FROM kontira.stupnice st;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Třída nemá stupnici známek.';
  END IF;
  NEW.p1 := s.p1;
  NEW.p2 := s.p2;
  NEW.p3 := s.p3;
  NEW.p4 := s.p4;
  IF EXISTS (SELECT 1 FROM kontira.behy b WHERE b.id = NEW.id) THEN
    RETURN NEW;
  END IF;
  IF NOT (isfinite(NEW.zacatek) AND isfinite(NEW.konec)) THEN
    RAISE EXCEPTION 'Začátek a konec běhu musí být skutečné časy.'
      USING ERRCODE = 'check_violation';
  END IF;
  IF NEW.zacatek > NEW.konec THEN
    RAISE EXCEPTION 'Běh nemůže začít později, než skončil.' USING ERRCODE = 'check_violation';
  END IF;
  IF NEW.konec > NEW.prijato + interval ')sql" KONTIRA_ROZDIL_HODIN R"sql(' THEN
    RAISE EXCEPTION 'Běh nemůže skončit později, než ho server přijal.'
      USING ERRCODE = 'check_violation';
  END IF;
  IF NEW.spravne + NEW.chybne > NEW.pocet_otazek THEN
    RAISE EXCEPTION 'Běh uvádí víc zodpovězených otázek, než kolik jich má.'
      USING ERRCODE = 'check_violation';
  END IF;
  NEW.procenta := CASE WHEN NEW.pocet_otazek > 0
                       THEN 100::float8 * NEW.spravne / NEW.pocet_otazek ELSE 0 END;
  znamka := CASE WHEN NEW.test AND NEW.dokonceno THEN
              CASE WHEN NEW.procenta >= s.p1 THEN 1 WHEN NEW.procenta >= s.p2 THEN 2
                   WHEN NEW.procenta >= s.p3 THEN 3 WHEN NEW.procenta >= s.p4 THEN 4
                   ELSE 5 END
            END;
  IF NEW.znamka IS NOT NULL AND NEW.znamka IS DISTINCT FROM znamka THEN
    RAISE EXCEPTION 'Známku dává server podle stupnice třídy: tomuto běhu %.',
      coalesce(znamka::text, 'žádnou') USING ERRCODE = 'check_violation';
  END IF;
  NEW.znamka := znamka;
  SELECT l.behu_za_den INTO nejvic FROM kontira.limity l;
  SELECT count(*) INTO behu FROM kontira.behy b
    WHERE b.login = NEW.login AND b.prijato > NEW.prijato - interval '1 day';
  IF behu >= nejvic THEN
    RAISE EXCEPTION 'Třída přijme od jednoho přihlášení nejvýš % běhů za den.', nejvic
      USING ERRCODE = 'configuration_limit_exceeded';
  END IF;
  RETURN NEW;
END
$fn$)sql");
  sql("CREATE TRIGGER behy_prijeti BEFORE INSERT ON kontira.behy "
      "FOR EACH ROW EXECUTE FUNCTION kontira.prijmi_beh()");

  // At the end of the transaction, once the answers are in: no more
  // questions answered right than its answers show all right, no more failed
  // than show a mistake.
  sql(R"sql(CREATE FUNCTION kontira.zkontroluj_beh() RETURNS trigger
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $fn$
DECLARE
  celych bigint;
  sChybou bigint;
BEGIN
  SELECT count(*) FILTER (WHERE q.vse), count(*) FILTER (WHERE NOT q.vse)
    INTO celych, sChybou
    FROM (SELECT bool_and(o.spravne) AS vse FROM kontira.odpovedi o WHERE o.beh = NEW.id
          GROUP BY o.otazka) q;
  IF NEW.spravne > celych THEN
    RAISE EXCEPTION 'Běh uvádí % správně zodpovězených otázek, jeho odpovědi jen %.',
      NEW.spravne, celych USING ERRCODE = 'check_violation';
  END IF;
  IF NEW.chybne > sChybou THEN
    RAISE EXCEPTION 'Běh uvádí % chybně zodpovězených otázek, jeho odpovědi jen %.',
      NEW.chybne, sChybou USING ERRCODE = 'check_violation';
  END IF;
  RETURN NULL;
END
$fn$)sql");
  sql("CREATE CONSTRAINT TRIGGER behy_odpovedi AFTER INSERT ON kontira.behy "
      "DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION kontira.zkontroluj_beh()");

  // An answer belongs to a question of its run, and a run holds at most the
  // class's cap of answers (their order numbers are unique and from 1).
  sql(R"sql(CREATE FUNCTION kontira.prijmi_odpoved() RETURNS trigger
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $fn$
DECLARE
  otazek integer;
  nejvic integer;
BEGIN
  SELECT b.pocet_otazek INTO otazek FROM kontira.behy b WHERE b.id = NEW.beh;
  IF NEW.otazka > otazek THEN
    RAISE EXCEPTION 'Odpověď patří k otázce %, běh jich má jen %.', NEW.otazka, otazek
      USING ERRCODE = 'check_violation';
  END IF;
  SELECT l.odpovedi_behu INTO nejvic FROM kontira.limity l;
  IF NEW.poradi > nejvic THEN
    RAISE EXCEPTION 'Třída přijme v jednom běhu nejvýš % odpovědí.', nejvic
      USING ERRCODE = 'program_limit_exceeded';
  END IF;
  RETURN NEW;
END
$fn$)sql");
  sql("CREATE TRIGGER odpovedi_prijeti BEFORE INSERT ON kontira.odpovedi "
      "FOR EACH ROW EXECUTE FUNCTION kontira.prijmi_odpoved()");
  sql("REVOKE ALL ON FUNCTION kontira.prijmi_beh(), kontira.zkontroluj_beh(), "
      "kontira.prijmi_odpoved() FROM PUBLIC");

  // A login's connections are few; so are those of the logins already there.
  p.append({QStringLiteral("CREATE OR REPLACE ") +
                funkcePridejClena("' CONNECTION LIMIT " KONTIRA_TEXT(KONTIRA_SPOJENI_LOGINU) "'"),
            {}});
  sql(R"sql(DO $do$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT c.login FROM kontira.clenove c
           JOIN pg_catalog.pg_roles o ON o.rolname = c.login LOOP
    EXECUTE format('ALTER ROLE %I CONNECTION LIMIT )sql" KONTIRA_TEXT(
      KONTIRA_SPOJENI_LOGINU) R"sql(', r.login);
  END LOOP;
END
$do$)sql");
  // No temporary tables but the owner's, and no bound values of a failing
  // statement in the server's log.
  sql(R"sql(DO $do$
BEGIN
  EXECUTE format('REVOKE TEMPORARY ON DATABASE %I FROM PUBLIC', current_database());
  EXECUTE format('ALTER DATABASE %I SET log_parameter_max_length_on_error = 0',
                 current_database());
END
$do$)sql");
  return p;
}

#undef KONTIRA_SPRAVCE
#undef KONTIRA_UCITEL
#undef JMENO
#undef DELKA

}  // namespace

QVector<Prikaz> krok(int verze) {
  switch (verze) {
    case 1: return krok1();
    case 2: return krok2();
    case 3: return krok3();
    default: return {};
  }
}

}  // namespace trida::schema
