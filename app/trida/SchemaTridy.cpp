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
  uloha text NOT NULL CHECK (length(uloha) BETWEEN 1 AND 500),
  cviceni text NOT NULL CHECK (length(cviceni) BETWEEN 1 AND 100),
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
  zadani text NOT NULL CHECK (length(zadani) <= 4000),
  ucet text NOT NULL CHECK (length(ucet) <= 500),
  odpoved text NOT NULL CHECK (length(odpoved) <= 1000),
  spravne boolean NOT NULL,
  pravidlo text NOT NULL CHECK (length(pravidlo) <= 1000),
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
  // CREATE ROLE takes no bound values: the login is checked against a
  // pattern and quoted by the server itself (%I, %L). The password arrives
  // only as its SCRAM verifier. The caller is session_user: inside, the
  // current user is the owner. The administrator adds students and
  // teachers, a teacher of this class students only.
  sql(R"sql(CREATE FUNCTION kontira.pridej_clena(p_login text, p_jmeno text, p_overovac text,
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
                 'NOBYPASSRLS INHERIT PASSWORD %L IN ROLE %I', p_login, p_overovac, skupina);
  INSERT INTO kontira.clenove (login, jmeno, ucitel) VALUES (p_login, btrim(p_jmeno), p_ucitel);
END
$fn$)sql");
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

#undef KONTIRA_SPRAVCE
#undef KONTIRA_UCITEL
#undef JMENO

}  // namespace

QVector<Prikaz> krok(int verze) {
  switch (verze) {
    case 1: return krok1();
    case 2: return krok2();
    default: return {};
  }
}

}  // namespace trida::schema
