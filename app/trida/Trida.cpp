#include "Trida.h"

#include "Heslo.h"
#include "Prehrani.h"
#include "SchemaTridy.h"
#include "UlozenyBeh.h"

#include <libpq-fe.h>

#include <QAtomicInteger>
#include <QCollator>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <algorithm>
#include <numeric>

namespace trida {

namespace {

const QString OVLADAC = QStringLiteral("QPSQL");
const QString BEZ_STUPNICE = QStringLiteral("Třída na serveru nemá stupnici známek.");

// The server's own words on one line, without the driver's "(SQLSTATE)".
QString slovaServeru(const QSqlError& e) {
  QString t = e.databaseText().isEmpty() ? e.driverText() : e.databaseText();
  static const QRegularExpression kod(QStringLiteral("\\(\\w{5}\\)\\s*$"));
  // The severity libpq puts in front says nothing to a student.
  static const QRegularExpression zavaznost(QStringLiteral("^\\s*(ERROR|FATAL|PANIC):\\s*"));
  t.remove(kod);
  t.remove(zavaznost);
  return t.simplified();
}

// A text the server can store: PostgreSQL's text holds no NUL, and an
// empty text is no NULL.
QString bezNul(QString t) { return t.isNull() ? QStringLiteral("") : t.remove(QChar(u'\0')); }

QVariant nic(QMetaType typ) { return QVariant(typ, nullptr); }

qint64 ms(const QDateTime& t) { return t.toMSecsSinceEpoch(); }
QDateTime zMs(const QVariant& v) {
  return v.isNull() ? QDateTime() : QDateTime::fromMSecsSinceEpoch(v.toLongLong());
}

// The filter's three values, bound in the order FILTR names them.
// A bound not given (NULL) holds for every run, one that ends at ±infinity
// too: no row drops out unasked.
const char* const FILTR =
    "b.uloha = coalesce(?, b.uloha)"
    " AND (b.konec >= to_timestamp(?::bigint / 1000.0)) IS NOT FALSE"
    " AND (b.konec < to_timestamp(?::bigint / 1000.0)) IS NOT FALSE";
void navazFiltr(QSqlQuery& q, const FiltrTridy& f) {
  const QMetaType cislo = QMetaType::fromType<qint64>();
  q.addBindValue(f.uloha.isEmpty() ? nic(QMetaType::fromType<QString>()) : QVariant(f.uloha));
  q.addBindValue(f.od.isValid() ? QVariant(ms(QDateTime(f.od, QTime(0, 0)))) : nic(cislo));
  q.addBindValue(f.az.isValid() ? QVariant(ms(QDateTime(f.az.addDays(1), QTime(0, 0))))
                                : nic(cislo));
}

QCollator cesky() { return archiv::ceskeRazeni(); }

// What libpq says of encryption that failed, in Czech, its own words after;
// empty for another failure.
QString duvodSifrovani(const QString& slova, const NastaveniSpojeni& n) {
  const auto obsahuje = [&slova](const char* t) {
    return slova.contains(QLatin1String(t), Qt::CaseInsensitive);
  };
  QString proc;
  if (obsahuje("certificate verify failed"))
    proc =
        QStringLiteral(
            "server se neprokázal certifikátem vydaným certifikační autoritou%1, "
            "takže mu nelze věřit")
            .arg(n.certifikatCA.isEmpty() ? QString()
                                          : QStringLiteral(" ze souboru %1").arg(n.certifikatCA));
  else if (obsahuje("root certificate file") || obsahuje("could not read root certificate"))
    proc = QStringLiteral("soubor s certifikátem certifikační autority nejde přečíst%1")
               .arg(n.certifikatCA.isEmpty() ? QString()
                                             : QStringLiteral(" (%1)").arg(n.certifikatCA));
  else if (obsahuje("does not match host name"))
    proc = QStringLiteral(
        "certifikát serveru patří jinému jménu, než pod kterým se k němu "
        "program připojuje");
  else if (obsahuje("server does not support SSL"))
    proc = QStringLiteral("server neumí šifrované spojení, které nastavení třídy vyžaduje");
  else if (obsahuje("SSL error") || obsahuje("SSL SYSCALL"))
    proc = QStringLiteral("šifrované spojení se nepodařilo navázat");
  return proc.isEmpty() ? proc : proc + QStringLiteral(" (") + slova + QLatin1Char(')');
}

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

namespace {

// A text cut to its limit, "…" at its end; whether it was.
QString zkrat(const QString& text, int nejvic, bool& zkraceno) {
  if (text.size() <= nejvic) return text;
  zkraceno = true;
  QString t = text.left(nejvic - 1);
  // Never half a surrogate pair.
  if (!t.isEmpty() && t.back().isHighSurrogate()) t.chop(1);
  return t + QChar(0x2026);
}

}  // namespace

BehTridy vMezichServeru(BehTridy b) {
  bool zkraceno = false;
  b.uloha = zkrat(b.uloha, schema::NEJDELSI_ULOHA, zkraceno);
  b.cviceni = zkrat(b.cviceni, schema::NEJDELSI_CVICENI, zkraceno);
  b.jmeno = zkrat(b.jmeno, schema::NEJDELSI_JMENO, zkraceno);
  for (OdpovedBehu& o : b.odpovedi) {
    o.zadani = zkrat(o.zadani, schema::NEJDELSI_ZADANI, zkraceno);
    o.ucet = zkrat(o.ucet, schema::NEJDELSI_UCET, zkraceno);
    o.odpoved = zkrat(o.odpoved, schema::NEJDELSI_ODPOVED, zkraceno);
    o.pravidlo = zkrat(o.pravidlo, schema::NEJDELSI_PRAVIDLO, zkraceno);
  }
  // Half a task cannot be replayed: rather none.
  if (b.textUlohy.size() > schema::NEJDELSI_TEXT_ULOHY) {
    b.textUlohy.clear();
    zkraceno = true;
  }
  b.zkraceno = b.zkraceno || zkraceno;
  return b;
}

QString cistyText(const QString& text) {
  QString t;
  t.reserve(text.size());
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u == u'\t' || u == u'\n' || u == u'\r' || u == 0x2028 || u == 0x2029) {
      t += QLatin1Char(' ');
    } else if (c.category() == QChar::Other_Control || (u >= 0x202A && u <= 0x202E) ||
               (u >= 0x2066 && u <= 0x2069) || u == 0x200E || u == 0x200F || u == 0x061C) {
      continue;
    } else {
      t += c;
    }
  }
  return t;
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
  if (kod.startsWith(QLatin1String("22")) || kod.startsWith(QLatin1String("23")) ||
      kod == QLatin1String(schema::KOD_MOC_ODPOVEDI))
    return s(Chyba::Druh::Argument, QStringLiteral("Server odmítl hodnoty (%1)").arg(coSeDelalo));
  if (kod == QLatin1String("55P03"))
    return s(Chyba::Druh::Server,
             QStringLiteral("Na zámek čekal server marně (%1): schéma nebo jeho tabulky právě drží "
                            "jiné spojení; zkuste to znovu")
                 .arg(coSeDelalo));
  if (kod == QLatin1String("57014"))
    return s(Chyba::Druh::Server,
             QStringLiteral("Server příkaz nedokončil v časovém limitu (%1)").arg(coSeDelalo));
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
      const QString proc = duvodSifrovani(slova, n);
      chyba = {Chyba::Druh::Spojeni,
               QStringLiteral("Nelze se připojit k serveru třídy %1%2")
                   .arg(popisSpojeni(n), !proc.isEmpty()   ? QStringLiteral(": ") + proc
                                         : slova.isEmpty() ? QStringLiteral(".")
                                                           : QStringLiteral(": ") + slova)};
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
  // A statement the server would not prepare (it timed out, the connection
  // went) fails with the server's words, not as whatever runs instead.
  if (dotaz.lastError().isValid()) return selhalDotaz(dotaz, coSeDelalo);
  if (dotaz.exec()) return true;
  return selhalDotaz(dotaz, coSeDelalo);
}

bool Trida::docteno(const QSqlQuery& dotaz, const QString& coSeDelalo) {
  // Rows come one by one: a failure may end them as well as their end.
  if (!dotaz.lastError().isValid()) return true;
  return selhalDotaz(dotaz, coSeDelalo);
}

int Trida::soket() const {
  const QVariant v = db_.driver() ? db_.driver()->handle() : QVariant();
  // The driver's handle is libpq's connection, named by its typedef or by
  // the struct behind it.
  if (!v.isValid() ||
      (qstrcmp(v.typeName(), "PGconn*") != 0 && qstrcmp(v.typeName(), "pg_conn*") != 0))
    return -1;
  PGconn* spojeni = *static_cast<PGconn* const*>(v.constData());
  return spojeni ? PQsocket(spojeni) : -1;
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
    // Anyone may hold the lock or a table (a student too): init waits for
    // them a while, not for ever, unless its connection says how long.
    QSqlQuery cekani(db_);
    cekani.prepare(QStringLiteral(
        "SELECT set_config('lock_timeout', ?, true) WHERE current_setting('lock_timeout') = '0'"));
    cekani.addBindValue(schema::CEKANI_NA_ZAMEK);
    if (!proved(cekani, QStringLiteral("nastavení čekání na zámek"))) return zrus();
    cekani.finish();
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
  const QString co = QStringLiteral("zjištění přihlášení");
  if (!cti(q,
           QStringLiteral("SELECT current_user::text, coalesce((SELECT c.jmeno FROM "
                          "kontira.clenove c WHERE c.login = current_user), ''), "
                          "kontira.je_ucitel(current_user) OR kontira.je_spravce(current_user), "
                          "s.p1, s.p2, s.p3, s.p4, l.odpovedi_behu, l.behu_za_den, "
                          "(SELECT max(v.cislo) FROM kontira.verze v) "
                          "FROM kontira.stupnice s, kontira.limity l"),
           co))
    return std::nullopt;
  if (!q.next()) {
    if (docteno(q, co)) selhal(Chyba::Druh::Schema, BEZ_STUPNICE);
    return std::nullopt;
  }
  const Stupnice stupnice = stupniceZ(q, 3);
  return Prihlaseni{q.value(0).toString(), q.value(1).toString(), q.value(2).toBool(), stupnice,
                    QStringLiteral("%1|%2|%3|%4")
                        .arg(mezeStupnice(stupnice), q.value(7).toString(), q.value(8).toString(),
                             q.value(9).toString())};
}

// ---- Runs -------------------------------------------------------------------------

std::optional<Trida::Odeslani> Trida::odesli(const BehTridy& beh) {
  chyba_ = {};
  if (const QString c = chybaBehu(beh); !c.isEmpty()) {
    selhal(Chyba::Druh::Argument, c);
    return std::nullopt;
  }
  const BehTridy b = vMezichServeru(beh);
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
    // A connection cut off has no transaction left to roll back.
    if (db_.isOpen()) db_.rollback();
    chyba_ = c;
    return std::nullopt;
  };

  // The share, the mark and the scale are the server's: none is sent.
  QSqlQuery q(db_);
  q.prepare(QStringLiteral(
      "INSERT INTO kontira.behy (id, jmeno, uloha, cviceni, test, dokonceno, zacatek, konec, "
      "pocet_otazek, spravne, chybne, procenta, text_ulohy, zkraceno) "
      "VALUES (?::uuid, ?, ?, ?, ?, ?, to_timestamp(?::bigint / 1000.0), "
      "to_timestamp(?::bigint / 1000.0), ?, ?, ?, 0, ?, ?) "
      "ON CONFLICT (id) DO NOTHING RETURNING id"));
  for (const QVariant& v :
       QVariantList{id, bezNul(b.jmeno), bezNul(b.uloha), bezNul(b.cviceni), b.test, b.dokonceno,
                    ms(b.zacatek), ms(b.konec), b.pocetOtazek, b.spravne, b.chybne,
                    bezNul(b.textUlohy), b.zkraceno})
    q.addBindValue(v);
  if (!proved(q, co)) return zrus();

  if (!q.next()) {
    if (!docteno(q, co)) return zrus();
    // Stored already: by this login (sent before, or by another copy of the
    // program at the same time), or, were the id not random, by another.
    q.finish();
    QSqlQuery cizi(db_);
    cizi.prepare(QStringLiteral(
        "SELECT count(*) FROM kontira.behy WHERE id = ?::uuid AND login = current_user"));
    cizi.addBindValue(id);
    if (!proved(cizi, co)) return zrus();
    if (!cizi.next()) {
      if (docteno(cizi, co)) selhal(Chyba::Druh::Server, QStringLiteral("Server neodpověděl."));
      return zrus();
    }
    if (cizi.value(0).toInt() == 0) {
      selhal(Chyba::Druh::Opravneni,
             QStringLiteral("Běh %1 už na serveru je pod jiným přihlášením.").arg(id));
      return zrus();
    }
    db_.rollback();
    return Odeslani::UzBylUlozen;
  }
  q.finish();

  if (!b.odpovedi.isEmpty()) {
    QJsonArray odpovedi;
    const auto cislo = [](int n) { return n >= 0 ? QJsonValue(n) : QJsonValue(); };
    for (const OdpovedBehu& o : b.odpovedi)
      odpovedi.append(QJsonObject{{QStringLiteral("otazka"), o.otazka},
                                  {QStringLiteral("zadani"), bezNul(o.zadani)},
                                  {QStringLiteral("ucet"), bezNul(o.ucet)},
                                  {QStringLiteral("odpoved"), bezNul(o.odpoved)},
                                  {QStringLiteral("spravne"), o.spravne},
                                  {QStringLiteral("pravidlo"), bezNul(o.pravidlo)},
                                  {QStringLiteral("tah"), cislo(o.tah)},
                                  {QStringLiteral("u"), cislo(o.ucetPoradi)},
                                  {QStringLiteral("d"), cislo(o.ucetDPoradi)}});
    // All answers in one statement, as one bound document.
    QSqlQuery a(db_);
    a.prepare(QStringLiteral(
        "INSERT INTO kontira.odpovedi (beh, poradi, otazka, zadani, ucet, odpoved, spravne, "
        "pravidlo, tah, ucet_poradi, ucet_d_poradi) SELECT ?::uuid, e.poradi::integer, "
        "(e.o->>'otazka')::integer, e.o->>'zadani', e.o->>'ucet', e.o->>'odpoved', "
        "(e.o->>'spravne')::boolean, e.o->>'pravidlo', (e.o->>'tah')::smallint, "
        "(e.o->>'u')::integer, (e.o->>'d')::integer "
        "FROM jsonb_array_elements(?::jsonb) WITH ORDINALITY AS e(o, poradi)"));
    a.addBindValue(id);
    a.addBindValue(QString::fromUtf8(QJsonDocument(odpovedi).toJson(QJsonDocument::Compact)));
    if (!proved(a, co)) return zrus();
  }
  // The server checks the run against its answers as the transaction ends.
  if (!db_.commit()) {
    selhalaChyba(db_.lastError(), co);
    return zrus();
  }
  return Odeslani::Ulozen;
}

// ---- Replaying ----------------------------------------------------------------

namespace {

std::optional<modDeklarace::Cviceni> cviceniZNazvu(const QString& nazev) {
  for (modDeklarace::Cviceni c : {modDeklarace::Cviceni::Rozvaha, modDeklarace::Cviceni::Tucty,
                                  modDeklarace::Cviceni::Zapisy})
    if (modDeklarace::nazevCviceni(c) == nazev) return c;
  return std::nullopt;
}

// The ids as one bound PostgreSQL array: UUIDs need no quoting.
QString poleId(const QStringList& id) {
  return QLatin1Char('{') + id.join(QLatin1Char(',')) + QLatin1Char('}');
}

}  // namespace

bool Trida::over(QVector<Overeni>& behy) {
  if (behy.isEmpty()) return true;
  const QString co = QStringLiteral("čtení odpovědí k ověření");
  QStringList id;
  id.reserve(behy.size());
  for (const Overeni& o : behy) id << o.id;

  // Each run's answers as moves, in order; a run with an answer of an older
  // program has none to replay.
  QHash<QString, QVector<prehrani::Tah>> tahy;
  QSet<QString> bezTahu;
  {
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "SELECT o.beh::text, o.otazka, o.tah, o.ucet_poradi, o.ucet_d_poradi, o.spravne "
        "FROM kontira.odpovedi o WHERE o.beh = ANY (?::uuid[]) ORDER BY o.beh, o.poradi"));
    q.addBindValue(poleId(id));
    if (!proved(q, co)) return false;
    while (q.next()) {
      const QString beh = q.value(0).toString();
      if (q.value(2).isNull()) {
        bezTahu.insert(beh);
        continue;
      }
      prehrani::Tah t;
      t.otazka = q.value(1).toInt();
      t.odpoved = zaznam::Odpoved(std::clamp(q.value(2).toInt(), 0, int(zaznam::Odpoved::Zapis)));
      t.ucet = q.value(3).isNull() ? -1 : q.value(3).toInt();
      t.ucetD = q.value(4).isNull() ? -1 : q.value(4).toInt();
      t.spravne = q.value(5).toBool();
      tahy[beh].append(t);
    }
    if (!docteno(q, co)) return false;
  }
  // Each task text once, however many runs ran it.
  QHash<QString, std::optional<modDeklarace::TaskModel>> ulohy;
  QHash<QString, QString> duvody;
  {
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "SELECT DISTINCT ON (md5(b.text_ulohy)) md5(b.text_ulohy), b.text_ulohy "
        "FROM kontira.behy b WHERE b.id = ANY (?::uuid[]) ORDER BY md5(b.text_ulohy)"));
    q.addBindValue(poleId(id));
    if (!proved(q, co)) return false;
    while (q.next()) {
      const QString otisk = q.value(0).toString();
      const QString text = q.value(1).toString();
      if (text.isEmpty()) {
        ulohy.insert(otisk, std::nullopt);
        duvody.insert(otisk, QStringLiteral("Běh nemá text své úlohy."));
        continue;
      }
      modDeklarace::TaskModel model;
      const modDeklarace::Nacteni n = archiv::ulohaZTextu(text, model);
      if (n.ok()) {
        ulohy.insert(otisk, model);
      } else {
        ulohy.insert(otisk, std::nullopt);
        duvody.insert(otisk, n.zprava());
      }
    }
    if (!docteno(q, co)) return false;
  }
  for (Overeni& o : behy) {
    const auto cviceni = cviceniZNazvu(o.cviceni);
    const auto uloha = ulohy.value(o.otisk);
    if (bezTahu.contains(o.id))
      o.neovereno = QStringLiteral("Odpovědi běhu odeslal program, který je neuměl ověřit.");
    else if (!cviceni)
      o.neovereno = QStringLiteral("Neznámé cvičení „%1“.").arg(o.cviceni);
    else if (!uloha)
      o.neovereno = duvody.value(o.otisk, QStringLiteral("Běh nemá text své úlohy."));
    else
      o.neovereno = prehrani::overeni(*uloha, *cviceni, o.test, tahy.value(o.id), o.skore);
  }
  return true;
}

// ---- Reading ------------------------------------------------------------------------

namespace {

// A time as milliseconds since the epoch; NULL for a time that is none
// (±infinity), so that no row fails the query.
#define KONTIRA_MS(sloupec) \
  "CASE WHEN isfinite(" sloupec ") THEN (extract(epoch FROM " sloupec ") * 1000)::bigint END"

// The wrong answers of run b.
const char* const CHYB_BEHU =
    "(SELECT count(*) FROM kontira.odpovedi o WHERE o.beh = b.id AND NOT o.spravne)";

}  // namespace

std::optional<QVector<VysledekTridy>> Trida::vysledky(const FiltrTridy& filtr) {
  chyba_ = {};
  const QString co = QStringLiteral("čtení výsledků");
  QSqlQuery q(db_);
  q.setForwardOnly(true);
  q.prepare(QStringLiteral("SELECT b.id::text, b.login, coalesce(c.jmeno, b.jmeno), b.jmeno, "
                           "b.uloha, b.cviceni, b.test, b.dokonceno, " KONTIRA_MS(
                               "b.zacatek") ", " KONTIRA_MS("b.konec") ", b.pocet_otazek, "
                                                                       "b.spravne, b.chybne, "
                                                                       "b.procenta, "
                                                                       "coalesce(b.znamka, 0), "
                                                                       "b.p1, b.p2, b.p3, b.p4, ") +
            QLatin1String(CHYB_BEHU) +
            QStringLiteral(", md5(b.text_ulohy), b.zkraceno "
                           "FROM kontira.behy b LEFT JOIN kontira.clenove c ON c.login = b.login "
                           "WHERE ") +
            QLatin1String(FILTR) + QStringLiteral(" ORDER BY b.konec, b.login, b.id"));
  navazFiltr(q, filtr);
  if (!proved(q, co)) return std::nullopt;
  QVector<VysledekTridy> v;
  QVector<Overeni> overeni;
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
    b.chyb = q.value(19).toInt();
    b.zkraceno = q.value(21).toBool();
    overeni.append(overeniBehu(b, q.value(20).toString()));
    v.append(r);
  }
  if (!docteno(q, co)) return std::nullopt;
  q.finish();
  if (!over(overeni)) return std::nullopt;
  for (qsizetype i = 0; i < v.size(); ++i) v[i].neovereno = overeni[i].neovereno;
  return v;
}

Trida::Overeni Trida::overeniBehu(const BehTridy& b, const QString& otisk) {
  Overeni o;
  o.id = b.id;
  o.cviceni = b.cviceni;
  o.test = b.test;
  o.otisk = otisk;
  o.skore.pocetOtazek = b.pocetOtazek;
  o.skore.spravne = b.spravne;
  o.skore.chybne = b.chybne;
  o.skore.chyb = b.chyb;
  o.skore.dokonceno = b.dokonceno;
  o.skore.procenta = b.procenta;
  return o;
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
  if (!docteno(c, co)) return std::nullopt;
  c.finish();

  // Each student's last test of each task and exercise, and how many.
  QSqlQuery q(db_);
  q.setForwardOnly(true);
  q.prepare(
      QStringLiteral(
          "SELECT DISTINCT ON (b.login, b.uloha, b.cviceni) b.login, b.jmeno, "
          "b.uloha, b.cviceni, coalesce(b.znamka, 0), b.procenta, b.dokonceno, " KONTIRA_MS(
              "b.konec") ", "
                         "count(*) OVER (PARTITION BY b.login, b.uloha, b.cviceni), b.id::text, "
                         "b.test, b.pocet_otazek, b.spravne, b.chybne, ") +
      QLatin1String(CHYB_BEHU) +
      QStringLiteral(", md5(b.text_ulohy) FROM kontira.behy b WHERE b.test AND ") +
      QLatin1String(FILTR) +
      QStringLiteral(" ORDER BY b.login, b.uloha, b.cviceni, b.konec DESC, b.id"));
  navazFiltr(q, filtr);
  if (!proved(q, co)) return std::nullopt;
  struct Posledni {
    QString login;
    qsizetype test = 0;  // into testy
    BunkaTridy bunka;
  };
  QVector<Posledni> posledni;
  QVector<TestTridy> testy;
  QHash<TestTridy, qsizetype> poradiTestu;
  QVector<Overeni> overeni;
  while (q.next()) {
    Posledni p;
    p.login = q.value(0).toString();
    if (!jmena.contains(p.login)) jmena.insert(p.login, q.value(1).toString());
    const TestTridy test{q.value(2).toString(), q.value(3).toString()};
    auto it = poradiTestu.constFind(test);
    if (it == poradiTestu.constEnd()) {
      it = poradiTestu.insert(test, testy.size());
      testy.append(test);
    }
    p.test = *it;
    p.bunka.znamka = q.value(4).toInt();
    p.bunka.procenta = q.value(5).toDouble();
    p.bunka.dokonceno = q.value(6).toBool();
    p.bunka.konec = zMs(q.value(7));
    p.bunka.pokusu = q.value(8).toInt();
    p.bunka.chyb = q.value(14).toInt();
    BehTridy b;
    b.id = q.value(9).toString();
    b.cviceni = test.cviceni;
    b.test = q.value(10).toBool();
    b.dokonceno = p.bunka.dokonceno;
    b.pocetOtazek = q.value(11).toInt();
    b.spravne = q.value(12).toInt();
    b.chybne = q.value(13).toInt();
    b.chyb = p.bunka.chyb;
    b.procenta = p.bunka.procenta;
    overeni.append(overeniBehu(b, q.value(15).toString()));
    posledni.append(p);
  }
  if (!docteno(q, co)) return std::nullopt;
  q.finish();
  if (!over(overeni)) return std::nullopt;
  for (qsizetype i = 0; i < posledni.size(); ++i)
    posledni[i].bunka.neovereno = overeni[i].neovereno;

  // Sorted by keys made once: the columns and rows in Czech alphabetical
  // order, each cell put in its place through a hash, so that the table
  // grows with the runs and the tasks and no more.
  const QCollator cz = cesky();
  QVector<qsizetype> sloupce(testy.size());
  std::iota(sloupce.begin(), sloupce.end(), 0);
  {
    QVector<QCollatorSortKey> ulohy, cviceni;
    for (const TestTridy& t : testy) {
      ulohy.append(cz.sortKey(t.uloha));
      cviceni.append(cz.sortKey(t.cviceni));
    }
    std::sort(sloupce.begin(), sloupce.end(), [&](qsizetype a, qsizetype b) {
      if (const int r = ulohy[a].compare(ulohy[b]); r != 0) return r < 0;
      if (const int r = cviceni[a].compare(cviceni[b]); r != 0) return r < 0;
      return testy[a].uloha + testy[a].cviceni < testy[b].uloha + testy[b].cviceni;
    });
  }
  QVector<qsizetype> sloupecTestu(testy.size());
  TabulkaTridy t;
  t.testy.reserve(testy.size());
  for (qsizetype i = 0; i < sloupce.size(); ++i) {
    sloupecTestu[sloupce[i]] = i;
    t.testy.append(testy[sloupce[i]]);
  }
  {
    QVector<std::pair<QCollatorSortKey, qsizetype>> klice;
    for (auto i = jmena.cbegin(); i != jmena.cend(); ++i) {
      klice.append({cz.sortKey(i.value()), t.studenti.size()});
      t.studenti.append({i.key(), i.value(), QVector<BunkaTridy>(t.testy.size())});
    }
    std::sort(klice.begin(), klice.end(), [&t](const auto& a, const auto& b) {
      if (const int r = a.first.compare(b.first); r != 0) return r < 0;
      return t.studenti[a.second].login < t.studenti[b.second].login;
    });
    QVector<StudentTridy> serazeni;
    serazeni.reserve(klice.size());
    for (const auto& k : klice) serazeni.append(std::move(t.studenti[k.second]));
    t.studenti = std::move(serazeni);
  }
  QHash<QString, qsizetype> radek;
  for (qsizetype i = 0; i < t.studenti.size(); ++i) radek.insert(t.studenti[i].login, i);
  for (const Posledni& p : posledni)
    t.studenti[radek.value(p.login)].bunky[sloupecTestu[p.test]] = p.bunka;
  return t;
}

std::optional<QVector<zaznam::PocetChyb>> Trida::chybyPodlePravidel(const FiltrTridy& filtr) {
  chyba_ = {};
  const QString co = QStringLiteral("čtení chyb třídy");
  QSqlQuery q(db_);
  q.setForwardOnly(true);
  q.prepare(QStringLiteral("SELECT o.pravidlo, count(*) FROM kontira.odpovedi o "
                           "JOIN kontira.behy b ON b.id = o.beh "
                           "WHERE NOT o.spravne AND o.pravidlo <> '' AND ") +
            QLatin1String(FILTR) +
            QStringLiteral(" GROUP BY o.pravidlo ORDER BY count(*) DESC, o.pravidlo"));
  navazFiltr(q, filtr);
  if (!proved(q, co)) return std::nullopt;
  // A rule sent under an earlier wording counts with the rule as it reads now.
  QVector<zaznam::PocetChyb> v;
  QHash<QString, int> radek;
  while (q.next()) {
    const QString pravidlo = zaznam::soucasnePravidlo(q.value(0).toString());
    const auto it = radek.constFind(pravidlo);
    if (it != radek.constEnd()) {
      v[*it].pocet += q.value(1).toInt();
      continue;
    }
    radek.insert(pravidlo, int(v.size()));
    v.append({pravidlo, q.value(1).toInt()});
  }
  if (!docteno(q, co)) return std::nullopt;
  std::stable_sort(v.begin(), v.end(), [](const zaznam::PocetChyb& a, const zaznam::PocetChyb& b) {
    return a.pocet > b.pocet;
  });
  return v;
}

std::optional<QVector<OtazkaTridy>> Trida::nejcastejiChybne(const FiltrTridy& filtr, int pocet) {
  chyba_ = {};
  const QString co = QStringLiteral("čtení nejčastějších chyb");
  QSqlQuery q(db_);
  q.setForwardOnly(true);
  // Each run's questions first, whether answered wrong in it; then the runs
  // are counted without sorting every answer by its texts. A question's text
  // is then found for the few shown: the one the most logins were shown (the
  // earliest of equals), so that one student's own text does not replace
  // what the others saw.
  q.prepare(QStringLiteral("WITH q AS (SELECT r.uloha, r.cviceni, r.otazka, "
                           "count(*) FILTER (WHERE r.chybne) AS chybnych, count(*) AS behu FROM ("
                           "SELECT b.uloha, b.cviceni, o.otazka, bool_or(NOT o.spravne) AS chybne "
                           "FROM kontira.odpovedi o JOIN kontira.behy b ON b.id = o.beh WHERE ") +
            QLatin1String(FILTR) +
            QStringLiteral(" GROUP BY b.id, o.otazka) r GROUP BY r.uloha, r.cviceni, r.otazka "
                           "HAVING bool_or(r.chybne) ORDER BY 4 DESC, "
                           "count(*) FILTER (WHERE r.chybne)::float8 / count(*) DESC, "
                           "r.uloha, r.cviceni, r.otazka LIMIT ?), "
                           "t AS (SELECT DISTINCT ON (b.uloha, b.cviceni, o.otazka) b.uloha, "
                           "b.cviceni, o.otazka, o.zadani FROM kontira.odpovedi o "
                           "JOIN kontira.behy b ON b.id = o.beh JOIN q ON q.uloha = b.uloha "
                           "AND q.cviceni = b.cviceni AND q.otazka = o.otazka WHERE ") +
            QLatin1String(FILTR) +
            QStringLiteral(" GROUP BY b.uloha, b.cviceni, o.otazka, o.zadani "
                           "ORDER BY b.uloha, b.cviceni, o.otazka, count(DISTINCT b.login) DESC, "
                           "min(b.prijato), o.zadani) "
                           "SELECT q.uloha, q.cviceni, q.otazka, t.zadani, q.chybnych, q.behu "
                           "FROM q JOIN t ON t.uloha = q.uloha AND t.cviceni = q.cviceni "
                           "AND t.otazka = q.otazka ORDER BY q.chybnych DESC, "
                           "q.chybnych::float8 / q.behu DESC, q.uloha, q.cviceni, q.otazka"));
  navazFiltr(q, filtr);
  q.addBindValue(std::max(pocet, 0));
  navazFiltr(q, filtr);
  if (!proved(q, co)) return std::nullopt;
  QVector<OtazkaTridy> v;
  while (q.next())
    v.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toInt(),
              q.value(3).toString(), q.value(4).toInt(), q.value(5).toInt()});
  if (!docteno(q, co)) return std::nullopt;
  return v;
}

std::optional<QStringList> Trida::ulohy() {
  const QString co = QStringLiteral("čtení úloh");
  QSqlQuery q(db_);
  if (!cti(q, QStringLiteral("SELECT DISTINCT uloha FROM kontira.behy"), co)) return std::nullopt;
  QStringList v;
  while (q.next()) v << q.value(0).toString();
  if (!docteno(q, co)) return std::nullopt;
  const QCollator cz = cesky();
  std::sort(v.begin(), v.end(), cz);
  return v;
}

// ---- The grading scale ----------------------------------------------------------------

std::optional<Stupnice> Trida::stupnice() {
  const QString co = QStringLiteral("čtení stupnice");
  QSqlQuery q(db_);
  if (!cti(q, QStringLiteral("SELECT p1, p2, p3, p4 FROM kontira.stupnice"), co))
    return std::nullopt;
  if (!q.next()) {
    if (docteno(q, co)) selhal(Chyba::Druh::Schema, BEZ_STUPNICE);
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

// ---- The class's caps ---------------------------------------------------------------

QString chybaLimitu(const Limity& l) {
  if (l.odpovediBehu < 1 || l.odpovediBehu > 1000000 || l.behuZaDen < 1 || l.behuZaDen > 1000000)
    return QStringLiteral("Limity třídy musí být celá čísla od 1 do 1 000 000.");
  return {};
}

std::optional<Limity> Trida::limity() {
  const QString co = QStringLiteral("čtení limitů");
  QSqlQuery q(db_);
  if (!cti(q, QStringLiteral("SELECT odpovedi_behu, behu_za_den FROM kontira.limity"), co))
    return std::nullopt;
  if (!q.next()) {
    if (docteno(q, co))
      selhal(Chyba::Druh::Schema, QStringLiteral("Třída na serveru nemá limity."));
    return std::nullopt;
  }
  return Limity{q.value(0).toInt(), q.value(1).toInt()};
}

bool Trida::nastavLimity(const Limity& l) {
  chyba_ = {};
  if (const QString c = chybaLimitu(l); !c.isEmpty()) return selhal(Chyba::Druh::Argument, c);
  QSqlQuery q(db_);
  q.prepare(QStringLiteral("UPDATE kontira.limity SET odpovedi_behu = ?, behu_za_den = ?"));
  q.addBindValue(l.odpovediBehu);
  q.addBindValue(l.behuZaDen);
  if (!proved(q, QStringLiteral("nastavení limitů"))) return false;
  if (q.numRowsAffected() != 1)
    return selhal(Chyba::Druh::Opravneni,
                  QStringLiteral("Limity třídy smí měnit jen její správce nebo učitel."));
  return true;
}

// ---- Administrators -------------------------------------------------------------------

std::optional<QString> Trida::pridejSpravce(const QString& login, bool dalsi) {
  chyba_ = {};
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
  const QString co = QStringLiteral("založení správce");
  const QString heslo = noveHeslo();
  if (!db_.transaction()) {
    selhalaChyba(db_.lastError(), co);
    return std::nullopt;
  }
  const auto zrus = [this]() -> std::optional<QString> {
    const Chyba c = chyba_;
    db_.rollback();
    chyba_ = c;
    return std::nullopt;
  };
  // The values go as settings of this transaction, bound; the statement
  // that reads them is always the same. The server checks the login again,
  // takes only a verifier, and refuses a second administrator unless told.
  QSqlQuery hodnoty(db_);
  hodnoty.prepare(
      QStringLiteral("SELECT set_config('kontira.novy_login', ?, true), "
                     "set_config('kontira.novy_overovac', ?, true), "
                     "set_config('kontira.dalsi_spravce', ?, true)"));
  hodnoty.addBindValue(login);
  hodnoty.addBindValue(overovacScram(heslo));
  hodnoty.addBindValue(dalsi ? QStringLiteral("ano") : QStringLiteral("ne"));
  if (!proved(hodnoty, co)) return zrus();
  hodnoty.finish();
  QSqlQuery q(db_);
  if (!q.exec(QString::fromUtf8(R"sql(DO $do$
DECLARE
  novy text := current_setting('kontira.novy_login');
  overovac text := current_setting('kontira.novy_overovac');
  jini text;
BEGIN
  IF novy !~ ')sql" KONTIRA_VZOR_LOGINU R"sql(' OR novy ~ ')sql" KONTIRA_VYHRAZENY_LOGIN
                                R"sql(' THEN
    RAISE EXCEPTION 'neplatné přihlašovací jméno' USING ERRCODE = 'invalid_parameter_value';
  END IF;
  IF overovac !~
       '^SCRAM-SHA-256\$[0-9]{4,7}:[A-Za-z0-9+/]+=*\$[A-Za-z0-9+/]+=*:[A-Za-z0-9+/]+=*$' THEN
    RAISE EXCEPTION 'heslo musí přijít jako ověřovač SCRAM-SHA-256'
      USING ERRCODE = 'invalid_parameter_value';
  END IF;
  IF EXISTS (SELECT 1 FROM pg_catalog.pg_roles r WHERE r.rolname = novy) THEN
    RAISE EXCEPTION 'přihlašovací jméno % na serveru už je', novy USING ERRCODE = 'duplicate_object';
  END IF;
  IF current_setting('kontira.dalsi_spravce') <> 'ano' THEN
    SELECT string_agg(r.rolname, ', ' ORDER BY r.rolname) INTO jini
      FROM pg_catalog.pg_roles r WHERE r.rolcreaterole AND NOT r.rolsuper;
    IF jini IS NOT NULL THEN
      RAISE EXCEPTION '%', jini USING ERRCODE = ')sql" KONTIRA_KOD_SPRAVCE_JE R"sql(';
    END IF;
  END IF;
  EXECUTE format('CREATE ROLE %I LOGIN CREATEDB CREATEROLE NOSUPERUSER NOREPLICATION NOBYPASSRLS '
                 'PASSWORD %L', novy, overovac);
END
$do$)sql"))) {
    const QSqlError e = q.lastError();
    if (e.nativeErrorCode() == QLatin1String(KONTIRA_KOD_SPRAVCE_JE))
      selhal(Chyba::Druh::Argument,
             QStringLiteral("Na serveru už je správce, který smí zakládat role (%1). Každý takový "
                            "správce může převzít třídy ostatních: na jeden server patří jeden. "
                            "Dalšího založí jen volba --dalsi-spravce.")
                 .arg(slovaServeru(e)));
    else if (e.nativeErrorCode() == QLatin1String("42710"))
      selhal(Chyba::Druh::Argument,
             QStringLiteral("Přihlašovací jméno %1 už na serveru je.").arg(login));
    else
      selhalaChyba(e, co);
    return zrus();
  }
  if (!db_.commit()) {
    selhalaChyba(db_.lastError(), co);
    return zrus();
  }
  return heslo;
}

}  // namespace trida
