#pragma once
// Where the class's server is and who logs in. A field left empty is
// libpq's own to fill, as every PostgreSQL client does: PGHOST, PGPORT,
// PGDATABASE, PGUSER, PGPASSWORD and the password file ~/.pgpass (or
// PGPASSFILE). The password lives in memory only; nothing here writes it
// anywhere or puts it into a text for the user.

#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace trida {

struct NastaveniSpojeni {
  QString server;    // host name, address, or the folder of the server's socket
  int port = 0;      // 0: libpq's own
  QString databaze;  // the class's database
  QString login;
  QString heslo;
  // Encryption, as libpq's sslmode: "disable", "prefer", "verify-full", ...;
  // empty: libpq's own (PGSSLMODE, else "prefer").
  QString sifrovani;
  // The file of the certificate authority the server's certificate must
  // come from (sslrootcert); empty: libpq's own (~/.postgresql/root.crt).
  QString certifikatCA;
  // Further libpq settings from a connection URI.
  QList<std::pair<QString, QString>> volby;
  // Seconds a connection may take before it counts as refused; 0: libpq's
  // own (PGCONNECT_TIMEOUT, else no limit).
  int casovyLimit = 5;
  // Seconds a statement may take on the server (statement_timeout); 0: no
  // limit of ours.
  int limitPrikazu = 30;
  // The name the server's administrator sees the connection under.
  QString aplikace = QStringLiteral("kontira");
};

// Reads --db: a connection URI
//   postgresql://[login[:heslo]@][server][:port][/databáze][?klíč=hodnota&...]
// (also "postgres://"; percent-escapes decoded; the parameters host, port,
// dbname, user and password fill their fields, any other goes to volby), or
// a bare database name. Nothing and a Czech reason in *chyba when it cannot.
std::optional<NastaveniSpojeni> nastaveniZUri(const QString& uri, QString* chyba);

// The libpq settings beyond the fields, as Qt's PostgreSQL driver takes
// them ("connect_timeout='5';application_name='kontira';..."): encryption,
// the limits on connecting and on each statement, and TCP keep-alives, so
// that a server gone quiet is noticed. What the user set stands (PGOPTIONS
// too: its switches follow ours).
QString volbyPripojeni(const NastaveniSpojeni& n);

// libpq's modes of encryption this program offers, and every mode it knows.
inline const QString BEZ_SIFROVANI = QStringLiteral("disable");
inline const QString SIFROVAT_JE_LI_TO_MOZNE = QStringLiteral("prefer");
inline const QString SIFROVAT_A_OVERIT = QStringLiteral("verify-full");
bool jeRezimSifrovani(const QString& rezim);

// Whether a server is this computer (its socket, localhost, a loopback
// address); an empty one is libpq's own (PGHOST, else the socket).
bool jeMistniServer(const QString& server);
// The encryption a new class starts with: the server verified by its
// certificate when it is not on this computer.
QString vychoziSifrovani(const QString& server);

// "jan@skola.cz:5432/trida4a" for messages: what is set, never the password.
QString popisSpojeni(const NastaveniSpojeni& n);

}  // namespace trida
