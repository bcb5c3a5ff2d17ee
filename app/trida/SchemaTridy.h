#pragma once
// The class's schema on the server, version by version. Step n brings a
// schema of version n - 1 to version n; version 0 is a database without a
// class. Steps are only ever added: a server with a class of any earlier
// version is upgraded through every step after it, in order.

#include <QString>
#include <QVariantList>
#include <QVector>

namespace trida::schema {

// One statement. A statement with values is prepared and they are bound
// (in order, "?"); one without is sent as it is (the statements that define
// the schema, which the server will not prepare, hold no value).
struct Prikaz {
  QString sql;
  QVariantList hodnoty;
};

// The statements of step verze, from 1 to VERZE_SCHEMATU.
QVector<Prikaz> krok(int verze);

// A login of a class: a PostgreSQL role name that needs no quoting, and
// none reserved (pg_...) or ours (kontira_...). The server checks the same.
#define KONTIRA_VZOR_LOGINU "^[a-z][a-z0-9_]{0,62}$"
#define KONTIRA_VYHRAZENY_LOGIN "^(pg_|kontira_)"
// The longest name of a member, in characters.
#define KONTIRA_NEJDELSI_JMENO 200
constexpr int NEJDELSI_JMENO = KONTIRA_NEJDELSI_JMENO;

// The key of the lock under which the schema is created or upgraded.
constexpr qint64 ZAMEK_SCHEMATU = 0x4B6F6E7469726131;

}  // namespace trida::schema
