#include "Uloziste.h"

#include <QAtomicInteger>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

namespace archiv {

namespace {

const QString OVLADAC = QStringLiteral("QSQLITE");

// SQLite's primary result codes that mean the file is no (sound) database.
constexpr int SQLITE_CORRUPT = 11;
constexpr int SQLITE_NOTADB = 26;

qint64 ms(const QDateTime& t) { return t.toMSecsSinceEpoch(); }
QDateTime zMs(const QVariant& v) {
  return v.isNull() ? QDateTime() : QDateTime::fromMSecsSinceEpoch(v.toLongLong());
}
// The same moment without the local time zone's rules, many times faster:
// for lists of thousands, shown through toLocalTime.
QDateTime zMsUtc(const QVariant& v) {
  return v.isNull() ? QDateTime() : QDateTime::fromMSecsSinceEpoch(v.toLongLong(), Qt::UTC);
}

// A text as kept: never NULL, which the columns refuse.
QString text(const QString& t) { return t.isNull() ? QStringLiteral("") : t; }

// A filter by task: a null text binds NULL, which selects every task.
QVariant filtr(const QString& uloha) {
  return uloha.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(uloha);
}

// Where a damaged file goes: beside it, its name with the date and time,
// never over another file.
QString jmenoOdsunu(const QString& cesta) {
  const QFileInfo fi(cesta);
  const QString zaklad = fi.absolutePath() + QLatin1Char('/') + fi.completeBaseName() +
                         QStringLiteral("-poskozena-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
  const QString pripona = fi.suffix().isEmpty() ? QString() : QLatin1Char('.') + fi.suffix();
  QString jmeno = zaklad + pripona;
  for (int i = 2; QFileInfo::exists(jmeno) || QFileInfo::exists(jmeno + QStringLiteral("-wal"));
       ++i)
    jmeno = zaklad + QStringLiteral("-%1").arg(i) + pripona;
  return jmeno;
}

}  // namespace

Uloziste::Uloziste(QString cesta) : cesta_(std::move(cesta)) {
  static QAtomicInteger<quint64> pocitadlo;
  jmenoSpojeni_ = QStringLiteral("kontira-vysledky-%1").arg(++pocitadlo);
}

Uloziste::~Uloziste() { odpoj(); }

std::unique_ptr<Uloziste> Uloziste::otevri(const QString& cesta, QString& chyba,
                                           QStringList& oznameni, int verze) {
  std::unique_ptr<Uloziste> u(new Uloziste(QFileInfo(cesta).absoluteFilePath()));
  u->cil_ = verze;
  const bool ok = u->spust();
  oznameni = u->vezmiOznameni();
  chyba = ok ? QString() : u->chyba_;
  if (!ok) u.reset();
  return u;
}

bool Uloziste::spust() {
  if (!QSqlDatabase::isDriverAvailable(OVLADAC))
    return selhal(QStringLiteral("Chybí ovladač SQLite pro Qt (balíček libqt6sql6-sqlite)."));
  const QFileInfo fi(cesta_);
  if (!QDir().mkpath(fi.absolutePath()))
    return selhal(QStringLiteral("Složku pro výsledky „%1“ nelze vytvořit.")
                      .arg(QDir::toNativeSeparators(fi.absolutePath())));
  if (fi.exists()) {
    QFile soubor(cesta_);
    if (!soubor.open(QIODevice::ReadOnly) && !odsun()) return false;
  }
  return pripoj() && zkontrolujSoubor() && nastavSpojeni() && aktualizujSchema(cil_);
}

QStringList Uloziste::vezmiOznameni() { return std::exchange(oznameni_, {}); }

// ---- The connection ------------------------------------------------------------

bool Uloziste::pripoj() {
  odpoj();
  db_ = QSqlDatabase::addDatabase(OVLADAC, jmenoSpojeni_);
  db_.setDatabaseName(cesta_);
  // Another copy of the program may be writing: wait for it rather than fail.
  db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
  if (!db_.open())
    return selhal(QStringLiteral("Databázi výsledků „%1“ nelze otevřít")
                      .arg(QDir::toNativeSeparators(cesta_)),
                  db_.lastError());
  return true;
}

void Uloziste::odpoj() {
  if (!db_.isValid()) return;
  db_.close();
  db_ = QSqlDatabase();
  QSqlDatabase::removeDatabase(jmenoSpojeni_);
}

bool Uloziste::zkontrolujSoubor() {
  const QString co = QStringLiteral("kontrola souboru");
  for (int pokus = 0; pokus < 2; ++pokus) {
    bool zdrava = false;
    {
      QSqlQuery q(db_);
      q.setForwardOnly(true);
      zdrava = priprav(q, QStringLiteral("PRAGMA quick_check"), co) && proved(q, co);
      if (!zdrava && !poskozena_) return false;
      if (zdrava) zdrava = q.next() && q.value(0).toString() == QLatin1String("ok");
    }
    if (zdrava) return true;
    if (pokus > 0 || !odsun() || !pripoj()) break;
  }
  return chyba_.isEmpty() ? selhal(QStringLiteral("Databázi výsledků nelze založit.")) : false;
}

bool Uloziste::nastavSpojeni() {
  // The write-ahead log lets readers and one writer work at once, and a
  // commit is whole or absent after a crash. FULL syncs every commit, so a
  // result once shown as kept survives a power cut too.
  return proved("PRAGMA journal_mode = WAL", QStringLiteral("nastavení žurnálu")) &&
         proved("PRAGMA synchronous = FULL", QStringLiteral("nastavení zápisu")) &&
         proved("PRAGMA foreign_keys = ON", QStringLiteral("nastavení vazeb"));
}

bool Uloziste::odsun() {
  odpoj();
  const QString cil = jmenoOdsunu(cesta_);
  if (!QFile::rename(cesta_, cil))
    return selhal(QStringLiteral("Poškozenou databázi výsledků „%1“ nelze přejmenovat.")
                      .arg(QDir::toNativeSeparators(cesta_)));
  // The journal belongs to the file: committed runs may still lie in it.
  for (const char* k : {"-wal", "-shm"}) {
    const QString kus = cesta_ + QLatin1String(k);
    if (QFileInfo::exists(kus)) QFile::rename(kus, cil + QLatin1String(k));
  }
  oznameni_ << QStringLiteral(
                   "Soubor s výsledky „%1“ byl poškozený nebo nečitelný. Byl přejmenován na „%2“ "
                   "a ponechán, jak byl; výsledky se od teď ukládají do nové databáze.")
                   .arg(QDir::toNativeSeparators(cesta_), QFileInfo(cil).fileName());
  poskozena_ = false;
  return true;
}

bool Uloziste::obnovPoPoskozeni() {
  return odsun() && pripoj() && zkontrolujSoubor() && nastavSpojeni() && aktualizujSchema(cil_);
}

bool Uloziste::jePoskozena(const QSqlError& e) const {
  const int kod = e.nativeErrorCode().toInt() & 0xFF;
  return kod == SQLITE_CORRUPT || kod == SQLITE_NOTADB;
}

bool Uloziste::selhal(const QString& co, const QSqlError& e) {
  poskozena_ = jePoskozena(e);
  const QString slova = e.databaseText().isEmpty() ? e.driverText() : e.databaseText();
  chyba_ = slova.isEmpty() ? co + QLatin1Char('.') : co + QStringLiteral(": ") + slova;
  return false;
}

bool Uloziste::selhal(const QString& text) {
  poskozena_ = false;
  chyba_ = text;
  return false;
}

bool Uloziste::proved(QSqlQuery& q, const QString& co) {
  if (q.exec()) return true;
  return selhal(QStringLiteral("Databáze výsledků ohlásila chybu (%1)").arg(co), q.lastError());
}

bool Uloziste::priprav(QSqlQuery& q, const QString& sql, const QString& co) {
  if (q.prepare(sql)) return true;
  return selhal(QStringLiteral("Databáze výsledků ohlásila chybu (%1)").arg(co), q.lastError());
}

bool Uloziste::proved(const char* sql, const QString& co) {
  QSqlQuery q(db_);
  return priprav(q, QString::fromLatin1(sql), co) && proved(q, co);
}

void Uloziste::zrus() {
  const QString chyba = chyba_;
  const bool poskozena = poskozena_;
  proved("ROLLBACK", QString());
  chyba_ = chyba;
  poskozena_ = poskozena;
}

template <typename F>
auto Uloziste::sOpravou(F cti) -> decltype(cti()) {
  auto r = cti();
  if (r || !poskozena_) return r;
  if (!obnovPoPoskozeni()) return decltype(cti())();
  return cti();
}

// ---- The schema ----------------------------------------------------------------

int Uloziste::verze() { return zjistiVerzi().value_or(0); }

std::optional<int> Uloziste::zjistiVerzi() {
  const QString co = QStringLiteral("zjištění verze");
  QSqlQuery q(db_);
  q.setForwardOnly(true);
  if (!priprav(q, QStringLiteral("PRAGMA user_version"), co) || !proved(q, co) || !q.next())
    return std::nullopt;
  return q.value(0).toInt();
}

bool Uloziste::aktualizujSchema(int cil) {
  for (;;) {
    const std::optional<int> zjistena = zjistiVerzi();
    if (!zjistena) return false;
    const int v = *zjistena;
    if (v > VERZE_DATABAZE)
      return selhal(QStringLiteral("Databázi výsledků „%1“ založila novější verze programu; "
                                   "tato verze do ní nezapisuje.")
                        .arg(QDir::toNativeSeparators(cesta_)));
    if (v >= cil) return true;
    // Another copy may be upgrading at the same moment: the step runs only
    // when the version is still the one read, inside the write lock.
    if (!proved("BEGIN IMMEDIATE", QStringLiteral("povýšení schématu"))) return false;
    if (zjistiVerzi() == v && !krokSchematu(v + 1)) {
      zrus();
      return false;
    }
    if (!proved("COMMIT", QStringLiteral("povýšení schématu"))) {
      zrus();
      return false;
    }
  }
}

bool Uloziste::krokSchematu(int verze) {
  const QString co = QStringLiteral("povýšení schématu na verzi %1").arg(verze);
  switch (verze) {
    case 1:
      // A task text is kept once however many runs were run on it.
      return proved(
                 "CREATE TABLE text_ulohy ("
                 " cislo INTEGER PRIMARY KEY,"
                 " otisk TEXT NOT NULL UNIQUE,"  // SHA-256 of the text
                 " text TEXT NOT NULL)",
                 co) &&
             proved(
                 "CREATE TABLE beh ("
                 " cislo INTEGER PRIMARY KEY,"
                 " id TEXT NOT NULL UNIQUE,"
                 " zacatek INTEGER NOT NULL,"  // ms since the epoch
                 " konec INTEGER NOT NULL,"
                 " jmeno TEXT NOT NULL,"
                 " uloha TEXT NOT NULL,"   // the task's title
                 " soubor TEXT NOT NULL,"  // the task file run
                 " cviceni INTEGER NOT NULL,"
                 " test INTEGER NOT NULL,"
                 " dokonceno INTEGER NOT NULL,"
                 " pocet_otazek INTEGER NOT NULL,"
                 " spravne INTEGER NOT NULL,"
                 " chybne INTEGER NOT NULL,"
                 " cislo_otazky INTEGER NOT NULL,"
                 " procenta REAL NOT NULL,"
                 " znamka INTEGER NOT NULL,"  // 0: none
                 " stupnice TEXT NOT NULL,"
                 " text_ulohy INTEGER NOT NULL REFERENCES text_ulohy (cislo))",
                 co) &&
             proved("CREATE INDEX beh_konec ON beh (konec)", co) &&
             proved(
                 "CREATE TABLE odpoved ("
                 " beh INTEGER NOT NULL REFERENCES beh (cislo),"
                 " poradi INTEGER NOT NULL,"
                 " otazka INTEGER NOT NULL,"
                 " zadani TEXT NOT NULL,"
                 " ucet TEXT NOT NULL,"
                 " odpoved INTEGER NOT NULL,"
                 " spravne INTEGER NOT NULL,"
                 " pravidlo TEXT NOT NULL,"
                 " spravna_odpoved TEXT NOT NULL,"
                 " PRIMARY KEY (beh, poradi)) WITHOUT ROWID",
                 co) &&
             // The mistakes by rule, counted from the index alone (spravne in
             // it too, or every entry would be looked up in the table).
             proved(
                 "CREATE INDEX odpoved_chyby ON odpoved (pravidlo, beh, spravne) WHERE "
                 "spravne = 0",
                 co) &&
             proved(
                 "CREATE TABLE zauctovani ("
                 " beh INTEGER NOT NULL REFERENCES beh (cislo),"
                 " poradi INTEGER NOT NULL,"
                 " otazka INTEGER NOT NULL,"
                 " krok INTEGER NOT NULL,"
                 " ucet TEXT NOT NULL,"
                 " druh INTEGER NOT NULL,"
                 " polozka INTEGER NOT NULL,"
                 " castka INTEGER NOT NULL,"
                 " na_md INTEGER NOT NULL,"
                 " PRIMARY KEY (beh, poradi)) WITHOUT ROWID",
                 co) &&
             proved("PRAGMA user_version = 1", co);
    case 2:
      // When the run was sent to the class's server; NULL until it is.
      return proved("ALTER TABLE beh ADD COLUMN odeslano INTEGER", co) &&
             proved("PRAGMA user_version = 2", co);
    case 3:
      // The class a run is kept for; with odeslano NULL it waits to be sent.
      // Runs kept before are nobody's to send.
      return proved("ALTER TABLE beh ADD COLUMN trida TEXT", co) &&
             proved("CREATE INDEX beh_cekajici ON beh (trida, konec) WHERE odeslano IS NULL", co) &&
             proved("PRAGMA user_version = 3", co);
    case 4:
      // Each run's wrong answers, counted once here. Practice is scored by
      // the questions passed without a mistake: its questions behind it,
      // less those with a wrong answer. A refused run keeps the server's
      // reason and the settings it was refused under.
      return proved("ALTER TABLE beh ADD COLUMN chyb INTEGER NOT NULL DEFAULT 0", co) &&
             proved(
                 "UPDATE beh SET chyb = (SELECT count(*) FROM odpoved AS o WHERE o.beh = "
                 "beh.cislo AND o.spravne = 0)",
                 co) &&
             proved(
                 "UPDATE beh SET spravne = max(0, min(cislo_otazky - 1, pocet_otazek)) - "
                 "(SELECT count(DISTINCT o.otazka) FROM odpoved AS o WHERE o.beh = beh.cislo "
                 "AND o.spravne = 0 AND o.otazka BETWEEN 1 AND min(beh.cislo_otazky - 1, "
                 "beh.pocet_otazek)) WHERE test = 0",
                 co) &&
             proved(
                 "UPDATE beh SET procenta = CASE WHEN pocet_otazek > 0 THEN 100.0 * spravne / "
                 "pocet_otazek ELSE 0 END WHERE test = 0",
                 co) &&
             proved("ALTER TABLE beh ADD COLUMN odmitnuto TEXT", co) &&
             proved("ALTER TABLE beh ADD COLUMN odmitnuto_pri TEXT", co) &&
             proved("PRAGMA user_version = 4", co);
    default: return selhal(QStringLiteral("Neznámá verze schématu výsledků %1.").arg(verze));
  }
}

// ---- Keeping a run -----------------------------------------------------------------

std::optional<Uloziste::Ulozeni> Uloziste::uloz(const UlozenyBeh& beh) {
  chyba_.clear();
  return sOpravou([&] { return ulozJednou(beh); });
}

std::optional<Uloziste::Ulozeni> Uloziste::ulozJednou(const UlozenyBeh& b) {
  const QString co = QStringLiteral("uložení běhu");
  // The write lock at once: a second writer waits here, not halfway through.
  if (!proved("BEGIN IMMEDIATE", co)) return std::nullopt;
  const auto selhani = [this]() -> std::optional<Ulozeni> {
    zrus();
    return std::nullopt;
  };
  const QString id = b.id.toString(QUuid::WithoutBraces);
  {
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (!priprav(q, QStringLiteral("SELECT 1 FROM beh WHERE id = ?"), co)) return selhani();
    q.addBindValue(id);
    if (!proved(q, co)) return selhani();
    if (q.next()) {
      q.finish();
      if (!proved("COMMIT", co)) return selhani();
      return Ulozeni::UzBylUlozen;
    }
  }

  const QString otisk = QString::fromLatin1(
      QCryptographicHash::hash(b.textUlohy.toUtf8(), QCryptographicHash::Sha256).toHex());
  qint64 textUlohy = 0;
  {
    QSqlQuery q(db_);
    if (!priprav(q, QStringLiteral("INSERT OR IGNORE INTO text_ulohy (otisk, text) VALUES (?, ?)"),
                 co))
      return selhani();
    q.addBindValue(otisk);
    q.addBindValue(text(b.textUlohy));
    if (!proved(q, co)) return selhani();
    QSqlQuery c(db_);
    c.setForwardOnly(true);
    if (!priprav(c, QStringLiteral("SELECT cislo FROM text_ulohy WHERE otisk = ?"), co))
      return selhani();
    c.addBindValue(otisk);
    if (!proved(c, co) || !c.next()) return selhani();
    textUlohy = c.value(0).toLongLong();
  }

  qint64 cislo = 0;
  {
    QSqlQuery q(db_);
    // A database kept at an older version (the upgrade tests) has fewer columns.
    QString sql = QStringLiteral(
        "INSERT INTO beh (id, zacatek, konec, jmeno, uloha, soubor, cviceni, test, dokonceno, "
        "pocet_otazek, spravne, chybne, cislo_otazky, procenta, znamka, stupnice, text_ulohy");
    QString hodnoty = QStringLiteral("?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?");
    if (cil_ >= 2) {
      sql += QStringLiteral(", odeslano");
      hodnoty += QStringLiteral(", ?");
    }
    if (cil_ >= 3) {
      sql += QStringLiteral(", trida");
      hodnoty += QStringLiteral(", ?");
    }
    if (cil_ >= 4) {
      sql += QStringLiteral(", chyb, odmitnuto, odmitnuto_pri");
      hodnoty += QStringLiteral(", ?, ?, ?");
    }
    if (!priprav(q, sql + QStringLiteral(") VALUES (") + hodnoty + QLatin1Char(')'), co))
      return selhani();
    const beh::Nastaveni& n = b.nastaveni;
    for (const QVariant& v :
         {QVariant(id), QVariant(ms(b.zacatek)), QVariant(ms(b.konec)), QVariant(text(n.jmeno)),
          QVariant(text(n.nazevUlohy)), QVariant(text(n.soubor)), QVariant(int(n.cviceni)),
          QVariant(n.zkouseni), QVariant(b.dokonceno), QVariant(b.pocetOtazek), QVariant(b.spravne),
          QVariant(b.chybne), QVariant(b.cisloOtazky), QVariant(b.procenta), QVariant(b.znamka),
          QVariant(mezeStupnice(b.stupnice)), QVariant(textUlohy)})
      q.addBindValue(v);
    if (cil_ >= 2)
      q.addBindValue(b.odeslano.isValid() ? QVariant(ms(b.odeslano))
                                          : QVariant(QMetaType::fromType<qint64>()));
    const auto textNeboNic = [](const QString& t) {
      return t.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t);
    };
    if (cil_ >= 3) q.addBindValue(textNeboNic(b.trida));
    if (cil_ >= 4) {
      q.addBindValue(b.chyb);
      q.addBindValue(textNeboNic(b.odmitnuto));
      q.addBindValue(textNeboNic(b.odmitnutoPri));
    }
    if (!proved(q, co)) return selhani();
    cislo = q.lastInsertId().toLongLong();
  }

  {
    QSqlQuery q(db_);
    if (!priprav(q,
                 QStringLiteral(
                     "INSERT INTO odpoved (beh, poradi, otazka, zadani, ucet, odpoved, spravne, "
                     "pravidlo, spravna_odpoved) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 co))
      return selhani();
    for (int i = 0; i < b.odpovedi.size(); ++i) {
      const zaznam::OdpovedStudenta& o = b.odpovedi[i];
      q.bindValue(0, cislo);
      q.bindValue(1, i);
      q.bindValue(2, o.otazka);
      q.bindValue(3, text(o.zadani));
      q.bindValue(4, text(o.ucet));
      q.bindValue(5, int(o.odpoved));
      q.bindValue(6, o.spravne);
      q.bindValue(7, text(o.pravidlo));
      q.bindValue(8, text(o.spravnaOdpoved));
      if (!proved(q, co)) return selhani();
    }
  }
  {
    QSqlQuery q(db_);
    if (!priprav(
            q,
            QStringLiteral(
                "INSERT INTO zauctovani (beh, poradi, otazka, krok, ucet, druh, polozka, castka, "
                "na_md) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            co))
      return selhani();
    for (int i = 0; i < b.zauctovani.size(); ++i) {
      const zaznam::Zauctovani& z = b.zauctovani[i];
      q.bindValue(0, cislo);
      q.bindValue(1, i);
      q.bindValue(2, z.otazka);
      q.bindValue(3, z.krok);
      q.bindValue(4, text(z.ucet));
      q.bindValue(5, int(z.druh));
      q.bindValue(6, z.index);
      q.bindValue(7, z.castka);
      q.bindValue(8, z.naMD);
      if (!proved(q, co)) return selhani();
    }
  }
  if (!proved("COMMIT", co)) return selhani();
  return Ulozeni::Ulozen;
}

bool Uloziste::oznacOdeslany(const QUuid& id, const QDateTime& kdy) {
  chyba_.clear();
  const QString co = QStringLiteral("označení odeslaného běhu");
  return sOpravou([&] {
    QSqlQuery q(db_);
    if (!priprav(q, QStringLiteral("UPDATE beh SET odeslano = ? WHERE id = ?"), co)) return false;
    q.addBindValue(ms(kdy));
    q.addBindValue(id.toString(QUuid::WithoutBraces));
    if (!proved(q, co)) return false;
    if (q.numRowsAffected() < 1) return selhal(QStringLiteral("Takový běh v databázi není."));
    return true;
  });
}

std::optional<QVector<QUuid>> Uloziste::cekajici(const QString& trida) {
  chyba_.clear();
  const QString co = QStringLiteral("čtení neodeslaných běhů");
  return sOpravou([&]() -> std::optional<QVector<QUuid>> {
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (!priprav(q,
                 QStringLiteral("SELECT id FROM beh WHERE trida = ? AND odeslano IS NULL "
                                "AND odmitnuto IS NULL ORDER BY konec, cislo"),
                 co))
      return std::nullopt;
    q.addBindValue(trida);
    if (!proved(q, co)) return std::nullopt;
    QVector<QUuid> v;
    while (q.next()) v.push_back(QUuid::fromString(q.value(0).toString()));
    return v;
  });
}

bool Uloziste::oznacOdmitnuty(const QUuid& id, const QString& duvod, const QString& pri) {
  chyba_.clear();
  const QString co = QStringLiteral("označení odmítnutého běhu");
  return sOpravou([&] {
    QSqlQuery q(db_);
    if (!priprav(q, QStringLiteral("UPDATE beh SET odmitnuto = ?, odmitnuto_pri = ? WHERE id = ?"),
                 co))
      return false;
    // Never empty: an empty reason would read as no refusal.
    q.addBindValue(duvod.isEmpty() ? TEXT_ODMITNUTO : duvod);
    q.addBindValue(text(pri));
    q.addBindValue(id.toString(QUuid::WithoutBraces));
    if (!proved(q, co)) return false;
    if (q.numRowsAffected() < 1) return selhal(QStringLiteral("Takový běh v databázi není."));
    return true;
  });
}

std::optional<QVector<Uloziste::Odmitnuty>> Uloziste::odmitnute(const QString& trida) {
  chyba_.clear();
  const QString co = QStringLiteral("čtení odmítnutých běhů");
  return sOpravou([&]() -> std::optional<QVector<Odmitnuty>> {
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (!priprav(q,
                 QStringLiteral("SELECT id, odmitnuto_pri FROM beh WHERE trida = ? AND odeslano "
                                "IS NULL AND odmitnuto IS NOT NULL ORDER BY konec, cislo"),
                 co))
      return std::nullopt;
    q.addBindValue(trida);
    if (!proved(q, co)) return std::nullopt;
    QVector<Odmitnuty> v;
    while (q.next()) v.push_back({QUuid::fromString(q.value(0).toString()), q.value(1).toString()});
    return v;
  });
}

// ---- Reading ------------------------------------------------------------------------

std::optional<UlozenyBeh> Uloziste::nacti(const QUuid& id) {
  chyba_.clear();
  return sOpravou([&] { return nactiJednou(id); });
}

std::optional<UlozenyBeh> Uloziste::nactiJednou(const QUuid& id) {
  const QString co = QStringLiteral("čtení běhu");
  UlozenyBeh b;
  qint64 cislo = 0;
  {
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (!priprav(
            q,
            QStringLiteral(
                "SELECT b.cislo, b.zacatek, b.konec, b.jmeno, b.uloha, b.soubor, b.cviceni, "
                "b.test, "
                "b.dokonceno, b.pocet_otazek, b.spravne, b.chybne, b.cislo_otazky, b.procenta, "
                "b.znamka, b.stupnice, t.text, b.odeslano, b.trida, b.chyb, b.odmitnuto, "
                "b.odmitnuto_pri FROM beh AS b JOIN text_ulohy "
                "AS t ON "
                "t.cislo = b.text_ulohy WHERE b.id = ?"),
            co))
      return std::nullopt;
    q.addBindValue(id.toString(QUuid::WithoutBraces));
    if (!proved(q, co)) return std::nullopt;
    if (!q.next()) {
      selhal(QStringLiteral("Takový běh v databázi není."));
      return std::nullopt;
    }
    cislo = q.value(0).toLongLong();
    b.id = id;
    b.zacatek = zMs(q.value(1));
    b.konec = zMs(q.value(2));
    b.nastaveni.jmeno = q.value(3).toString();
    b.nastaveni.nazevUlohy = q.value(4).toString();
    b.nastaveni.soubor = q.value(5).toString();
    b.nastaveni.cviceni =
        modDeklarace::cviceniZCisla(q.value(6).toInt()).value_or(modDeklarace::Cviceni::Zadne);
    b.nastaveni.zkouseni = q.value(7).toBool();
    b.dokonceno = q.value(8).toBool();
    b.pocetOtazek = q.value(9).toInt();
    b.spravne = q.value(10).toInt();
    b.chybne = q.value(11).toInt();
    b.cisloOtazky = q.value(12).toInt();
    b.procenta = q.value(13).toDouble();
    b.znamka = q.value(14).toInt();
    b.stupnice = stupniceZMezi(q.value(15).toString()).value_or(Stupnice());
    b.nastaveni.stupnice = b.stupnice;
    b.textUlohy = q.value(16).toString();
    b.odeslano = zMs(q.value(17));
    b.trida = q.value(18).toString();
    b.chyb = q.value(19).toInt();
    b.odmitnuto = q.value(20).toString();
    b.odmitnutoPri = q.value(21).toString();
  }
  {
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (!priprav(
            q,
            QStringLiteral(
                "SELECT otazka, zadani, ucet, odpoved, spravne, pravidlo, spravna_odpoved FROM "
                "odpoved WHERE beh = ? ORDER BY poradi"),
            co))
      return std::nullopt;
    q.addBindValue(cislo);
    if (!proved(q, co)) return std::nullopt;
    while (q.next()) {
      zaznam::OdpovedStudenta o;
      o.otazka = q.value(0).toInt();
      o.zadani = q.value(1).toString();
      o.ucet = q.value(2).toString();
      o.odpoved = zaznam::Odpoved(q.value(3).toInt());
      o.spravne = q.value(4).toBool();
      o.pravidlo = zaznam::soucasnePravidlo(q.value(5).toString());
      o.spravnaOdpoved = q.value(6).toString();
      b.odpovedi.push_back(std::move(o));
    }
  }
  {
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (!priprav(q,
                 QStringLiteral("SELECT otazka, krok, ucet, druh, polozka, castka, na_md FROM "
                                "zauctovani WHERE beh = "
                                "? ORDER BY poradi"),
                 co))
      return std::nullopt;
    q.addBindValue(cislo);
    if (!proved(q, co)) return std::nullopt;
    while (q.next()) {
      zaznam::Zauctovani z;
      z.otazka = q.value(0).toInt();
      z.krok = q.value(1).toInt();
      z.ucet = q.value(2).toString();
      z.druh = modDeklarace::DruhUctu(q.value(3).toInt());
      z.index = q.value(4).toInt();
      z.castka = q.value(5).toInt();
      z.naMD = q.value(6).toBool();
      b.zauctovani.push_back(std::move(z));
    }
  }
  return b;
}

std::optional<QVector<RadekVysledku>> Uloziste::vysledky(const QString& uloha) {
  chyba_.clear();
  const QString co = QStringLiteral("čtení výsledků");
  return sOpravou([&]() -> std::optional<QVector<RadekVysledku>> {
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (!priprav(
            q,
            QStringLiteral(
                "SELECT id, konec, jmeno, uloha, cviceni, test, dokonceno, spravne, pocet_otazek, "
                "procenta, znamka, chyb, trida, odeslano, odmitnuto FROM beh WHERE ? IS NULL OR "
                "uloha = ? ORDER BY konec DESC, cislo DESC"),
            co))
      return std::nullopt;
    q.addBindValue(filtr(uloha));
    q.addBindValue(filtr(uloha));
    if (!proved(q, co)) return std::nullopt;
    QVector<RadekVysledku> r;
    while (q.next()) {
      const QString odmitnuto = q.value(14).toString();
      const StavTridy stav = q.value(12).isNull()    ? StavTridy::Zadny
                             : !q.value(13).isNull() ? StavTridy::Odeslano
                             : q.value(14).isNull()  ? StavTridy::Ceka
                                                     : StavTridy::Odmitnuto;
      r.push_back(
          {QUuid::fromString(q.value(0).toString()), zMsUtc(q.value(1)), q.value(2).toString(),
           q.value(3).toString(),
           modDeklarace::cviceniZCisla(q.value(4).toInt()).value_or(modDeklarace::Cviceni::Zadne),
           q.value(5).toBool(), q.value(6).toBool(), q.value(7).toInt(), q.value(8).toInt(),
           q.value(9).toDouble(), q.value(10).toInt(), q.value(11).toInt(), stav, odmitnuto});
    }
    return r;
  });
}

std::optional<QStringList> Uloziste::ulohy() {
  chyba_.clear();
  const QString co = QStringLiteral("čtení úloh");
  return sOpravou([&]() -> std::optional<QStringList> {
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (!priprav(q, QStringLiteral("SELECT DISTINCT uloha FROM beh"), co) || !proved(q, co))
      return std::nullopt;
    QStringList u;
    while (q.next()) u << q.value(0).toString();
    std::sort(u.begin(), u.end(), ceskeRazeni());
    return u;
  });
}

std::optional<QVector<BodUspesnosti>> Uloziste::uspesnostTestu(const QString& uloha) {
  chyba_.clear();
  const QString co = QStringLiteral("čtení úspěšnosti");
  return sOpravou([&]() -> std::optional<QVector<BodUspesnosti>> {
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (!priprav(
            q,
            QStringLiteral(
                "SELECT konec, procenta FROM beh WHERE test = 1 AND dokonceno = 1 AND (? IS NULL "
                "OR uloha = ?) ORDER BY konec, cislo"),
            co))
      return std::nullopt;
    q.addBindValue(filtr(uloha));
    q.addBindValue(filtr(uloha));
    if (!proved(q, co)) return std::nullopt;
    QVector<BodUspesnosti> body;
    while (q.next()) body.push_back({zMsUtc(q.value(0)), q.value(1).toDouble()});
    return body;
  });
}

std::optional<ChybyPodlePravidel> Uloziste::chybyPodlePravidel(const QString& uloha,
                                                               int poslednich) {
  chyba_.clear();
  const QString co = QStringLiteral("čtení chyb");
  return sOpravou([&]() -> std::optional<ChybyPodlePravidel> {
    ChybyPodlePravidel c;
    {
      QSqlQuery q(db_);
      q.setForwardOnly(true);
      if (!priprav(q, QStringLiteral("SELECT count(*) FROM beh WHERE ? IS NULL OR uloha = ?"), co))
        return std::nullopt;
      q.addBindValue(filtr(uloha));
      q.addBindValue(filtr(uloha));
      if (!proved(q, co) || !q.next()) return std::nullopt;
      const int behu = q.value(0).toInt();
      c.behuNedavnych = std::min(behu, std::max(poslednich, 0));
      c.behuDrivejsich = behu - c.behuNedavnych;
    }
    // Every run's mistakes by rule, then those of the last runs alone (the
    // few runs first, each one's answers by its key: CROSS JOIN keeps that
    // order): the runs before them have the difference.
    QHash<QString, int> poradi;
    const auto secti = [&](QSqlQuery& q, bool nedavne) {
      while (q.next()) {
        // Two wordings of one rule count as one.
        const QString pravidlo = zaznam::soucasnePravidlo(q.value(0).toString());
        auto it = poradi.constFind(pravidlo);
        if (it == poradi.constEnd()) {
          it = poradi.insert(pravidlo, int(c.pravidla.size()));
          c.pravidla.push_back({pravidlo, 0, 0});
        }
        ChybyPravidla& p = c.pravidla[*it];
        const int n = q.value(1).toInt();
        if (nedavne) {
          p.nedavnych += n;
          p.drivejsich -= n;
        } else {
          p.drivejsich += n;
        }
      }
    };
    {
      QSqlQuery q(db_);
      q.setForwardOnly(true);
      if (!priprav(q,
                   QStringLiteral("SELECT pravidlo, count(*) FROM odpoved WHERE spravne = 0 AND "
                                  "pravidlo <> '' AND (? IS NULL OR beh IN (SELECT cislo FROM "
                                  "beh WHERE uloha = ?)) GROUP BY pravidlo"),
                   co))
        return std::nullopt;
      q.addBindValue(filtr(uloha));
      q.addBindValue(filtr(uloha));
      if (!proved(q, co)) return std::nullopt;
      secti(q, false);
    }
    {
      QSqlQuery q(db_);
      q.setForwardOnly(true);
      if (!priprav(
              q,
              QStringLiteral("SELECT o.pravidlo, count(*) FROM (SELECT cislo FROM beh WHERE "
                             "? IS NULL OR uloha = ? ORDER BY konec DESC, cislo DESC LIMIT "
                             "?) AS v CROSS JOIN odpoved AS o ON o.beh = v.cislo WHERE o.spravne "
                             "= 0 AND o.pravidlo <> '' GROUP BY o.pravidlo"),
              co))
        return std::nullopt;
      q.addBindValue(filtr(uloha));
      q.addBindValue(filtr(uloha));
      q.addBindValue(std::max(poslednich, 0));
      if (!proved(q, co)) return std::nullopt;
      secti(q, true);
    }
    std::sort(c.pravidla.begin(), c.pravidla.end(),
              [](const ChybyPravidla& a, const ChybyPravidla& b) {
                if (a.nedavnych != b.nedavnych) return a.nedavnych > b.nedavnych;
                if (a.drivejsich != b.drivejsich) return a.drivejsich > b.drivejsich;
                return a.pravidlo < b.pravidlo;
              });
    return c;
  });
}

}  // namespace archiv
