#include "Trida.h"

#include "Heslo.h"
#include "SchemaTridy.h"
#include "UlozenyBeh.h"

#include <QAtomicInteger>
#include <QCollator>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <algorithm>

namespace trida {

namespace {

const QString OVLADAC = QStringLiteral("QPSQL");
const QString BEZ_STUPNICE = QStringLiteral("Třída na serveru nemá stupnici známek.");

// The server's own words on one line, without the driver's "(SQLSTATE)".
QString slovaServeru(const QSqlError& e) {
  QString t = e.databaseText().isEmpty() ? e.driverText() : e.databaseText();
  static const QRegularExpression kod(QStringLiteral("\\(\\w{5}\\)\\s*$"));
  t.remove(kod);
  return t.simplified();
}

// A text the server can store: PostgreSQL's text holds no NUL.
QString bezNul(QString t) { return t.remove(QChar(u'\0')); }

QVariant nic(QMetaType typ) { return QVariant(typ, nullptr); }

qint64 ms(const QDateTime& t) { return t.toMSecsSinceEpoch(); }
QDateTime zMs(const QVariant& v) {
  return v.isNull() ? QDateTime() : QDateTime::fromMSecsSinceEpoch(v.toLongLong());
}

// The filter's three values, bound in the order FILTR names them.
const char* const FILTR =
    "b.uloha = coalesce(?, b.uloha)"
    " AND b.konec >= coalesce(to_timestamp(?::bigint / 1000.0), '-infinity')"
    " AND b.konec < coalesce(to_timestamp(?::bigint / 1000.0), 'infinity')";
void navazFiltr(QSqlQuery& q, const FiltrTridy& f) {
  const QMetaType cislo = QMetaType::fromType<qint64>();
  q.addBindValue(f.uloha.isEmpty() ? nic(QMetaType::fromType<QString>()) : QVariant(f.uloha));
  q.addBindValue(f.od.isValid() ? QVariant(ms(QDateTime(f.od, QTime(0, 0)))) : nic(cislo));
  q.addBindValue(f.az.isValid() ? QVariant(ms(QDateTime(f.az.addDays(1), QTime(0, 0))))
                                : nic(cislo));
}

QCollator cesky() { return archiv::ceskeRazeni(); }

Stupnice stupniceZ(const QSqlQuery& q, int prvni) {
  Stupnice s;
  for (int i = 0; i < 4; ++i) s.meze[size_t(i)] = q.value(prvni + i).toDouble();
  return s;
}

}  // namespace

QString chybaBehu(const BehTridy& b) {
  if (QUuid::fromString(b.id).isNull()) return QStringLiteral("Běh nemá platné číslo (UUID).");
  if (b.uloha.trimmed().isEmpty()) return QStringLiteral("Běh nemá název úlohy.");
  if (b.cviceni.trimmed().isEmpty()) return QStringLiteral("Běh nemá druh cvičení.");
  if (!b.zacatek.isValid() || !b.konec.isValid())
    return QStringLiteral("Běh nemá čas začátku nebo konce.");
  if (b.pocetOtazek < 0 || b.spravne < 0 || b.chybne < 0 || b.spravne > b.pocetOtazek)
    return QStringLiteral("Počty otázek běhu nesouhlasí.");
  if (!(b.procenta >= 0 && b.procenta <= 100))
    return QStringLiteral("Úspěšnost běhu musí ležet mezi 0 a 100 %.");
  if (b.znamka < 0 || b.znamka > 5) return QStringLiteral("Známka běhu musí být 1 až 5.");
  if (const QString s = chybaStupnice(b.stupnice); !s.isEmpty()) return s;
  for (const OdpovedBehu& o : b.odpovedi)
    if (o.otazka < 1) return QStringLiteral("Odpověď běhu nemá číslo otázky.");
  return {};
}

Chyba chybaServeru(const QSqlError& e, const QString& coSeDelalo) {
  const QString kod = e.nativeErrorCode();
  const QString slova = slovaServeru(e);
  const auto s = [&](Chyba::Druh druh, const QString& uvod) {
    return Chyba{druh,
                 slova.isEmpty() ? uvod + QLatin1Char('.') : uvod + QStringLiteral(": ") + slova};
  };
  if (e.type() == QSqlError::ConnectionError || kod.startsWith(QLatin1String("08")) ||
      kod.startsWith(QLatin1String("57P")))
    return s(Chyba::Druh::Spojeni,
             QStringLiteral("Spojení se serverem třídy selhalo (%1)").arg(coSeDelalo));
  if (kod == QLatin1String("42501"))
    return s(Chyba::Druh::Opravneni,
             QStringLiteral("Server to tomuto přihlášení nedovolí (%1)").arg(coSeDelalo));
  if (kod == QLatin1String("3F000") || kod == QLatin1String("42P01") ||
      kod == QLatin1String("42883") || kod == QLatin1String("42703"))
    return s(Chyba::Druh::Schema,
             QStringLiteral("Schéma třídy na serveru neodpovídá (%1); správce ho založí nebo "
                            "povýší příkazem kontira-trida init")
                 .arg(coSeDelalo));
  if (kod.startsWith(QLatin1String("22")) || kod.startsWith(QLatin1String("23")))
    return s(Chyba::Druh::Argument, QStringLiteral("Server odmítl hodnoty (%1)").arg(coSeDelalo));
  return s(Chyba::Druh::Server, QStringLiteral("Server třídy ohlásil chybu (%1)").arg(coSeDelalo));
}

Trida::Trida(QSqlDatabase db) : db_(db), jmenoSpojeni_(db.connectionName()) {}

Trida::~Trida() {
  db_.close();
  db_ = QSqlDatabase();
  QSqlDatabase::removeDatabase(jmenoSpojeni_);
}

std::unique_ptr<Trida> Trida::pripoj(const NastaveniSpojeni& n, Chyba& chyba, Kontrola kontrola) {
  chyba = {};
  if (!QSqlDatabase::isDriverAvailable(OVLADAC)) {
    chyba = {Chyba::Druh::Spojeni,
             QStringLiteral("Chybí ovladač PostgreSQL pro Qt (balíček libqt6sql6-psql).")};
    return nullptr;
  }
  static QAtomicInteger<quint64> pocitadlo;
  const QString jmeno = QStringLiteral("kontira-trida-%1").arg(++pocitadlo);
  std::unique_ptr<Trida> t;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(OVLADAC, jmeno);
    db.setHostName(n.server);
    db.setPort(n.port > 0 ? n.port : -1);
    db.setDatabaseName(n.databaze);
    db.setUserName(n.login);
    db.setPassword(n.heslo);
    db.setConnectOptions(volbyPripojeni(n));
    const bool otevrena = db.open();
    // Needed for opening only: not kept longer than that.
    db.setPassword(QString());
    if (!otevrena) {
      const QString slova = slovaServeru(db.lastError());
      chyba = {Chyba::Druh::Spojeni,
               QStringLiteral("Nelze se připojit k serveru třídy %1%2")
                   .arg(popisSpojeni(n),
                        slova.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + slova)};
      db = QSqlDatabase();
      QSqlDatabase::removeDatabase(jmeno);
      return nullptr;
    }
    t.reset(new Trida(db));
  }
  if (kontrola == Kontrola::Schema && !t->zkontrolujSchema()) {
    chyba = t->chyba();
    return nullptr;
  }
  return t;
}

bool Trida::selhal(Chyba::Druh druh, const QString& text) {
  chyba_ = {druh, text};
  kodServeru_.clear();
  return false;
}

bool Trida::selhalaChyba(const QSqlError& e, const QString& coSeDelalo) {
  chyba_ = chybaServeru(e, coSeDelalo);
  kodServeru_ = e.nativeErrorCode();
  // A statement the server refused while the connection is gone: the
  // connection is what failed.
  if (!db_.isOpen()) chyba_.druh = Chyba::Druh::Spojeni;
  return false;
}

bool Trida::selhalDotaz(const QSqlQuery& dotaz, const QString& coSeDelalo) {
  return selhalaChyba(dotaz.lastError(), coSeDelalo);
}

bool Trida::cti(QSqlQuery& dotaz, const QString& sql, const QString& coSeDelalo) {
  chyba_ = {};
  dotaz.setForwardOnly(true);
  if (dotaz.exec(sql)) return true;
  return selhalDotaz(dotaz, coSeDelalo);
}

bool Trida::proved(QSqlQuery& dotaz, const QString& coSeDelalo) {
  chyba_ = {};
  if (dotaz.exec()) return true;
  return selhalDotaz(dotaz, coSeDelalo);
}

// ---- The schema -------------------------------------------------------------

std::optional<int> Trida::verzeSchematu() {
  const QString co = QStringLiteral("zjištění verze schématu");
  QSqlQuery q(db_);
  // The catalogue answers every login; the schema only its members.
  if (!cti(q,
           QStringLiteral(
               "SELECT EXISTS (SELECT 1 FROM pg_catalog.pg_namespace WHERE nspname = 'kontira'), "
               "EXISTS (SELECT 1 FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace n "
               "ON n.oid = c.relnamespace WHERE n.nspname = 'kontira' AND c.relname = 'verze')"),
           co))
    return std::nullopt;
  q.next();
  const bool schema = q.value(0).toBool(), tabulka = q.value(1).toBool();
  q.finish();
  if (!schema) return 0;
  if (!tabulka) {
    selhal(Chyba::Druh::Schema,
           QStringLiteral("V databázi je schéma „kontira“, které nepatří žádné třídě."));
    return std::nullopt;
  }
  if (!q.exec(QStringLiteral("SELECT max(cislo) FROM kontira.verze")) || !q.next()) {
    if (q.lastError().nativeErrorCode() == QLatin1String("42501"))
      selhal(Chyba::Druh::Opravneni,
             QStringLiteral("Přihlášení %1 nepatří do třídy v této databázi.")
                 .arg(db_.userName().isEmpty() ? QStringLiteral("(výchozí)") : db_.userName()));
    else
      selhalDotaz(q, co);
    return std::nullopt;
  }
  return q.value(0).toInt();
}

bool Trida::zkontrolujSchema() {
  const auto verze = verzeSchematu();
  if (!verze) return false;
  if (*verze == 0)
    return selhal(Chyba::Druh::Schema,
                  QStringLiteral("V této databázi není žádná třída: správce ji založí příkazem "
                                 "kontira-trida init."));
  if (*verze < VERZE_SCHEMATU)
    return selhal(Chyba::Druh::Schema,
                  QStringLiteral("Třída na serveru má starší schéma (verze %1): správce ho "
                                 "povýší příkazem kontira-trida init.")
                      .arg(*verze));
  if (*verze > VERZE_SCHEMATU)
    return selhal(Chyba::Druh::Schema,
                  QStringLiteral("Třída na serveru má novější schéma (verze %1), než zná tento "
                                 "program (verze %2): aktualizujte Kontiru.")
                      .arg(*verze)
                      .arg(VERZE_SCHEMATU));
  return true;
}

bool Trida::krokSchematu(int verze) {
  const QString co = QStringLiteral("povýšení schématu na verzi %1").arg(verze);
  for (const schema::Prikaz& p : schema::krok(verze)) {
    QSqlQuery q(db_);
    if (p.hodnoty.isEmpty()) {
      // No values: the definitions, which the server will not prepare.
      if (!q.exec(p.sql)) return selhalDotaz(q, co);
      continue;
    }
    if (!q.prepare(p.sql)) return selhalDotaz(q, co);
    for (const QVariant& v : p.hodnoty) q.addBindValue(v);
    if (!proved(q, co)) return false;
  }
  QSqlQuery q(db_);
  q.prepare(QStringLiteral("UPDATE kontira.verze SET cislo = ?"));
  q.addBindValue(verze);
  return proved(q, co);
}

bool Trida::aktualizujSchema(int cil, int* puvodni) {
  chyba_ = {};
  if (cil < 1 || cil > VERZE_SCHEMATU)
    return selhal(Chyba::Druh::Argument, QStringLiteral("Neznámá verze schématu %1.").arg(cil));
  bool prvni = true;
  for (;;) {
    if (!db_.transaction())
      return selhalaChyba(db_.lastError(), QStringLiteral("zahájení transakce"));
    const auto zrus = [this] {
      const Chyba c = chyba_;
      db_.rollback();
      chyba_ = c;
      return false;
    };
    QSqlQuery zamek(db_);
    zamek.prepare(QStringLiteral("SELECT pg_advisory_xact_lock(?)"));
    zamek.addBindValue(schema::ZAMEK_SCHEMATU);
    if (!proved(zamek, QStringLiteral("zamčení schématu"))) return zrus();
    zamek.finish();
    const auto verze = verzeSchematu();
    if (!verze) return zrus();
    if (prvni && puvodni) *puvodni = *verze;
    prvni = false;
    if (*verze > VERZE_SCHEMATU) {
      selhal(Chyba::Druh::Schema,
             QStringLiteral("Třída na serveru má novější schéma (verze %1), než zná tento "
                            "program (verze %2).")
                 .arg(*verze)
                 .arg(VERZE_SCHEMATU));
      return zrus();
    }
    if (*verze >= cil) {
      db_.rollback();
      return true;
    }
    if (*verze > 0) {
      // Upgrades run as the owner, so that what they create is the owner's
      // like the rest, and nobody else's functions run with its rights.
      QSqlQuery role(db_);
      if (!role.exec(QStringLiteral(
              "SELECT set_config('role', r.rolname, true) FROM pg_catalog.pg_namespace n "
              "JOIN pg_catalog.pg_roles r ON r.oid = n.nspowner WHERE n.nspname = 'kontira'"))) {
        selhalDotaz(role, QStringLiteral("převzetí role vlastníka schématu"));
        return zrus();
      }
    }
    if (!krokSchematu(*verze + 1)) return zrus();
    if (!db_.commit()) {
      selhalaChyba(db_.lastError(), QStringLiteral("uložení schématu"));
      return zrus();
    }
  }
}

// ---- Members --------------------------------------------------------------------

std::optional<QString> Trida::pridejClena(const QString& login, const QString& jmeno, bool ucitel) {
  chyba_ = {};
  // Anchored at the very end: "$" alone lets a final line break through.
  static const QRegularExpression vzor(
      QRegularExpression::anchoredPattern(QStringLiteral(KONTIRA_VZOR_LOGINU)));
  static const QRegularExpression vyhrazeny(QStringLiteral(KONTIRA_VYHRAZENY_LOGIN));
  if (!vzor.match(login).hasMatch() || vyhrazeny.match(login).hasMatch()) {
    selhal(Chyba::Druh::Argument,
           QStringLiteral("Přihlašovací jméno „%1“ nejde použít: smí mít jen malá písmena bez "
                          "diakritiky, číslice a podtržítko, začíná písmenem, má nejvýš 63 znaků "
                          "a nezačíná „pg_“ ani „kontira_“.")
               .arg(login));
    return std::nullopt;
  }
  const QString cisteJmeno = jmeno.trimmed();
  static const QRegularExpression ridici(QStringLiteral("[\\x00-\\x1f\\x7f]"));
  if (cisteJmeno.isEmpty() || cisteJmeno.size() > schema::NEJDELSI_JMENO ||
      ridici.match(cisteJmeno).hasMatch()) {
    selhal(Chyba::Druh::Argument, QStringLiteral("Jméno musí mít 1 až %1 znaků na jednom řádku.")
                                      .arg(schema::NEJDELSI_JMENO));
    return std::nullopt;
  }
  const QString heslo = noveHeslo();
  QSqlQuery q(db_);
  q.prepare(QStringLiteral("SELECT kontira.pridej_clena(?, ?, ?, ?)"));
  q.addBindValue(login);
  q.addBindValue(cisteJmeno);
  q.addBindValue(overovacScram(heslo));
  q.addBindValue(ucitel);
  if (!proved(q, ucitel ? QStringLiteral("přidání učitele") : QStringLiteral("přidání studenta"))) {
    if (q.lastError().nativeErrorCode() == QLatin1String("42710"))
      selhal(Chyba::Druh::Argument,
             QStringLiteral("Přihlašovací jméno %1 už na serveru je.").arg(login));
    return std::nullopt;
  }
  return heslo;
}

std::optional<Prihlaseni> Trida::prihlaseni() {
  QSqlQuery q(db_);
  if (!cti(q,
           QStringLiteral("SELECT current_user::text, coalesce((SELECT c.jmeno FROM "
                          "kontira.clenove c WHERE c.login = current_user), ''), "
                          "kontira.je_ucitel(current_user) OR kontira.je_spravce(current_user), "
                          "s.p1, s.p2, s.p3, s.p4 FROM kontira.stupnice s"),
           QStringLiteral("zjištění přihlášení")))
    return std::nullopt;
  if (!q.next()) {
    selhal(Chyba::Druh::Schema, BEZ_STUPNICE);
    return std::nullopt;
  }
  return Prihlaseni{q.value(0).toString(), q.value(1).toString(), q.value(2).toBool(),
                    stupniceZ(q, 3)};
}

// ---- Runs -------------------------------------------------------------------------

std::optional<Trida::Odeslani> Trida::odesli(const BehTridy& b) {
  chyba_ = {};
  if (const QString c = chybaBehu(b); !c.isEmpty()) {
    selhal(Chyba::Druh::Argument, c);
    return std::nullopt;
  }
  // A server that runs its transactions serializable may refuse one of two
  // copies sending at once; tried again, it finds the run stored.
  for (int pokus = 1;; ++pokus) {
    const auto o = odesliJednou(b);
    if (o || pokus == 3 ||
        (kodServeru_ != QLatin1String("40001") && kodServeru_ != QLatin1String("40P01")))
      return o;
  }
}

std::optional<Trida::Odeslani> Trida::odesliJednou(const BehTridy& b) {
  const QString id = QUuid::fromString(b.id).toString(QUuid::WithoutBraces);
  const QString co = QStringLiteral("odeslání výsledku");
  if (!db_.transaction()) {
    selhalaChyba(db_.lastError(), co);
    return std::nullopt;
  }
  const auto zrus = [this]() -> std::optional<Odeslani> {
    const Chyba c = chyba_;
    db_.rollback();
    chyba_ = c;
    return std::nullopt;
  };

  QSqlQuery q(db_);
  q.prepare(QStringLiteral(
      "INSERT INTO kontira.behy (id, jmeno, uloha, cviceni, test, dokonceno, zacatek, konec, "
      "pocet_otazek, spravne, chybne, procenta, znamka, p1, p2, p3, p4) "
      "VALUES (?::uuid, ?, ?, ?, ?, ?, to_timestamp(?::bigint / 1000.0), "
      "to_timestamp(?::bigint / 1000.0), ?, ?, ?, ?, nullif(?::smallint, 0), ?, ?, ?, ?) "
      "ON CONFLICT (id) DO NOTHING RETURNING id"));
  for (const QVariant& v : QVariantList{id, bezNul(b.jmeno), bezNul(b.uloha), bezNul(b.cviceni),
                                        b.test, b.dokonceno, ms(b.zacatek), ms(b.konec),
                                        b.pocetOtazek, b.spravne, b.chybne, b.procenta, b.znamka})
    q.addBindValue(v);
  for (double m : b.stupnice.meze) q.addBindValue(m);
  if (!proved(q, co)) return zrus();

  if (!q.next()) {
    // Stored already: by this login (sent before, or by another copy of the
    // program at the same time), or, were the id not random, by another.
    q.finish();
    QSqlQuery cizi(db_);
    cizi.prepare(QStringLiteral(
        "SELECT count(*) FROM kontira.behy WHERE id = ?::uuid AND login = current_user"));
    cizi.addBindValue(id);
    if (!proved(cizi, co) || !cizi.next()) return zrus();
    if (cizi.value(0).toInt() == 0) {
      selhal(Chyba::Druh::Server,
             QStringLiteral("Běh %1 už na serveru je pod jiným přihlášením.").arg(id));
      return zrus();
    }
    db_.rollback();
    return Odeslani::UzBylUlozen;
  }
  q.finish();

  if (!b.odpovedi.isEmpty()) {
    QJsonArray odpovedi;
    for (const OdpovedBehu& o : b.odpovedi)
      odpovedi.append(QJsonObject{{QStringLiteral("otazka"), o.otazka},
                                  {QStringLiteral("zadani"), bezNul(o.zadani)},
                                  {QStringLiteral("ucet"), bezNul(o.ucet)},
                                  {QStringLiteral("odpoved"), bezNul(o.odpoved)},
                                  {QStringLiteral("spravne"), o.spravne},
                                  {QStringLiteral("pravidlo"), bezNul(o.pravidlo)}});
    // All answers in one statement, as one bound document.
    QSqlQuery a(db_);
    a.prepare(QStringLiteral(
        "INSERT INTO kontira.odpovedi (beh, poradi, otazka, zadani, ucet, odpoved, spravne, "
        "pravidlo) SELECT ?::uuid, e.poradi::integer, (e.o->>'otazka')::integer, "
        "e.o->>'zadani', e.o->>'ucet', e.o->>'odpoved', (e.o->>'spravne')::boolean, "
        "e.o->>'pravidlo' FROM jsonb_array_elements(?::jsonb) WITH ORDINALITY AS e(o, poradi)"));
    a.addBindValue(id);
    a.addBindValue(QString::fromUtf8(QJsonDocument(odpovedi).toJson(QJsonDocument::Compact)));
    if (!proved(a, co)) return zrus();
  }
  if (!db_.commit()) {
    selhalaChyba(db_.lastError(), co);
    return zrus();
  }
  return Odeslani::Ulozen;
}

std::optional<QVector<VysledekTridy>> Trida::vysledky(const FiltrTridy& filtr) {
  chyba_ = {};
  QSqlQuery q(db_);
  q.setForwardOnly(true);
  q.prepare(QStringLiteral(
                "SELECT b.id::text, b.login, coalesce(c.jmeno, b.jmeno), b.jmeno, b.uloha, "
                "b.cviceni, b.test, b.dokonceno, (extract(epoch FROM b.zacatek) * 1000)::bigint, "
                "(extract(epoch FROM b.konec) * 1000)::bigint, b.pocet_otazek, b.spravne, "
                "b.chybne, b.procenta, coalesce(b.znamka, 0), b.p1, b.p2, b.p3, b.p4 "
                "FROM kontira.behy b LEFT JOIN kontira.clenove c ON c.login = b.login WHERE ") +
            QLatin1String(FILTR) + QStringLiteral(" ORDER BY b.konec, b.login, b.id"));
  navazFiltr(q, filtr);
  if (!proved(q, QStringLiteral("čtení výsledků"))) return std::nullopt;
  QVector<VysledekTridy> v;
  while (q.next()) {
    VysledekTridy r;
    r.login = q.value(1).toString();
    r.jmenoClena = q.value(2).toString();
    BehTridy& b = r.beh;
    b.id = q.value(0).toString();
    b.jmeno = q.value(3).toString();
    b.uloha = q.value(4).toString();
    b.cviceni = q.value(5).toString();
    b.test = q.value(6).toBool();
    b.dokonceno = q.value(7).toBool();
    b.zacatek = zMs(q.value(8));
    b.konec = zMs(q.value(9));
    b.pocetOtazek = q.value(10).toInt();
    b.spravne = q.value(11).toInt();
    b.chybne = q.value(12).toInt();
    b.procenta = q.value(13).toDouble();
    b.znamka = q.value(14).toInt();
    b.stupnice = stupniceZ(q, 15);
    v.append(r);
  }
  return v;
}

std::optional<TabulkaTridy> Trida::tabulka(const FiltrTridy& filtr) {
  chyba_ = {};
  const QString co = QStringLiteral("čtení výsledků třídy");
  // Every student of the class, a row even without a test.
  QHash<QString, QString> jmena;
  QSqlQuery c(db_);
  if (!cti(c, QStringLiteral("SELECT login, jmeno FROM kontira.clenove WHERE NOT ucitel"), co))
    return std::nullopt;
  while (c.next()) jmena.insert(c.value(0).toString(), c.value(1).toString());
  c.finish();

  // Each student's last test of each task and exercise, and how many.
  QSqlQuery q(db_);
  q.setForwardOnly(true);
  q.prepare(QStringLiteral("SELECT DISTINCT ON (b.login, b.uloha, b.cviceni) b.login, b.jmeno, "
                           "b.uloha, b.cviceni, coalesce(b.znamka, 0), b.procenta, b.dokonceno, "
                           "(extract(epoch FROM b.konec) * 1000)::bigint, "
                           "count(*) OVER (PARTITION BY b.login, b.uloha, b.cviceni) "
                           "FROM kontira.behy b WHERE b.test AND ") +
            QLatin1String(FILTR) +
            QStringLiteral(" ORDER BY b.login, b.uloha, b.cviceni, b.konec DESC, b.id"));
  navazFiltr(q, filtr);
  if (!proved(q, co)) return std::nullopt;
  struct Posledni {
    QString login;
    TestTridy test;
    BunkaTridy bunka;
  };
  QVector<Posledni> posledni;
  QVector<TestTridy> testy;
  while (q.next()) {
    Posledni p;
    p.login = q.value(0).toString();
    if (!jmena.contains(p.login)) jmena.insert(p.login, q.value(1).toString());
    p.test = {q.value(2).toString(), q.value(3).toString()};
    p.bunka.znamka = q.value(4).toInt();
    p.bunka.procenta = q.value(5).toDouble();
    p.bunka.dokonceno = q.value(6).toBool();
    p.bunka.konec = zMs(q.value(7));
    p.bunka.pokusu = q.value(8).toInt();
    if (!testy.contains(p.test)) testy.append(p.test);
    posledni.append(p);
  }

  const QCollator cz = cesky();
  TabulkaTridy t;
  t.testy = testy;
  std::sort(t.testy.begin(), t.testy.end(), [&cz](const TestTridy& a, const TestTridy& b) {
    if (const int r = cz.compare(a.uloha, b.uloha); r != 0) return r < 0;
    return cz.compare(a.cviceni, b.cviceni) < 0;
  });
  for (auto i = jmena.cbegin(); i != jmena.cend(); ++i)
    t.studenti.append({i.key(), i.value(), QVector<BunkaTridy>(t.testy.size())});
  std::sort(t.studenti.begin(), t.studenti.end(),
            [&cz](const StudentTridy& a, const StudentTridy& b) {
              if (const int r = cz.compare(a.jmeno, b.jmeno); r != 0) return r < 0;
              return a.login < b.login;
            });
  QHash<QString, qsizetype> radek;
  for (qsizetype i = 0; i < t.studenti.size(); ++i) radek.insert(t.studenti[i].login, i);
  for (const Posledni& p : posledni)
    t.studenti[radek.value(p.login)].bunky[t.testy.indexOf(p.test)] = p.bunka;
  return t;
}

std::optional<QVector<zaznam::PocetChyb>> Trida::chybyPodlePravidel(const FiltrTridy& filtr) {
  chyba_ = {};
  QSqlQuery q(db_);
  q.setForwardOnly(true);
  q.prepare(QStringLiteral("SELECT o.pravidlo, count(*) FROM kontira.odpovedi o "
                           "JOIN kontira.behy b ON b.id = o.beh "
                           "WHERE NOT o.spravne AND o.pravidlo <> '' AND ") +
            QLatin1String(FILTR) +
            QStringLiteral(" GROUP BY o.pravidlo ORDER BY count(*) DESC, o.pravidlo"));
  navazFiltr(q, filtr);
  if (!proved(q, QStringLiteral("čtení chyb třídy"))) return std::nullopt;
  QVector<zaznam::PocetChyb> v;
  while (q.next()) v.append({q.value(0).toString(), q.value(1).toInt()});
  return v;
}

std::optional<QVector<OtazkaTridy>> Trida::nejcastejiChybne(const FiltrTridy& filtr, int pocet) {
  chyba_ = {};
  QSqlQuery q(db_);
  q.setForwardOnly(true);
  // Each run's questions first, whether answered wrong in it; then the runs
  // are counted without sorting every answer by its texts.
  q.prepare(QStringLiteral("SELECT r.uloha, r.cviceni, r.otazka, r.zadani, "
                           "count(*) FILTER (WHERE r.chybne), count(*) FROM ("
                           "SELECT b.uloha, b.cviceni, o.otazka, min(o.zadani) AS zadani, "
                           "bool_or(NOT o.spravne) AS chybne FROM kontira.odpovedi o "
                           "JOIN kontira.behy b ON b.id = o.beh WHERE ") +
            QLatin1String(FILTR) +
            QStringLiteral(" GROUP BY b.id, o.otazka) r "
                           "GROUP BY r.uloha, r.cviceni, r.otazka, r.zadani "
                           "HAVING bool_or(r.chybne) "
                           "ORDER BY 5 DESC, count(*) FILTER (WHERE r.chybne)::float8 / count(*) "
                           "DESC, r.uloha, r.cviceni, r.otazka LIMIT ?"));
  navazFiltr(q, filtr);
  q.addBindValue(std::max(pocet, 0));
  if (!proved(q, QStringLiteral("čtení nejčastějších chyb"))) return std::nullopt;
  QVector<OtazkaTridy> v;
  while (q.next())
    v.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toInt(),
              q.value(3).toString(), q.value(4).toInt(), q.value(5).toInt()});
  return v;
}

std::optional<QStringList> Trida::ulohy() {
  QSqlQuery q(db_);
  if (!cti(q, QStringLiteral("SELECT DISTINCT uloha FROM kontira.behy"),
           QStringLiteral("čtení úloh")))
    return std::nullopt;
  QStringList v;
  while (q.next()) v << q.value(0).toString();
  const QCollator cz = cesky();
  std::sort(v.begin(), v.end(), cz);
  return v;
}

// ---- The grading scale ----------------------------------------------------------------

std::optional<Stupnice> Trida::stupnice() {
  QSqlQuery q(db_);
  if (!cti(q, QStringLiteral("SELECT p1, p2, p3, p4 FROM kontira.stupnice"),
           QStringLiteral("čtení stupnice")))
    return std::nullopt;
  if (!q.next()) {
    selhal(Chyba::Druh::Schema, BEZ_STUPNICE);
    return std::nullopt;
  }
  return stupniceZ(q, 0);
}

bool Trida::nastavStupnici(const Stupnice& s) {
  chyba_ = {};
  if (const QString c = chybaStupnice(s); !c.isEmpty()) return selhal(Chyba::Druh::Argument, c);
  QSqlQuery q(db_);
  q.prepare(QStringLiteral("UPDATE kontira.stupnice SET p1 = ?, p2 = ?, p3 = ?, p4 = ?"));
  for (double m : s.meze) q.addBindValue(m);
  if (!proved(q, QStringLiteral("nastavení stupnice"))) return false;
  if (q.numRowsAffected() != 1)
    return selhal(Chyba::Druh::Opravneni,
                  QStringLiteral("Stupnici třídy smí měnit jen její správce nebo učitel."));
  return true;
}

}  // namespace trida
