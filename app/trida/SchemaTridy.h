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

// The server's limits on the texts of a run, in characters: the schema's
// checks and the client that cuts a longer text to fit (and marks the run as
// cut) both read them here.
#define KONTIRA_NEJDELSI_ULOHA 500
#define KONTIRA_NEJDELSI_CVICENI 100
#define KONTIRA_NEJDELSI_ZADANI 4000
#define KONTIRA_NEJDELSI_UCET 500
#define KONTIRA_NEJDELSI_ODPOVED 1000
#define KONTIRA_NEJDELSI_PRAVIDLO 1000
#define KONTIRA_NEJDELSI_TEXT_ULOHY 1000000
constexpr int NEJDELSI_ULOHA = KONTIRA_NEJDELSI_ULOHA;
constexpr int NEJDELSI_CVICENI = KONTIRA_NEJDELSI_CVICENI;
constexpr int NEJDELSI_ZADANI = KONTIRA_NEJDELSI_ZADANI;
constexpr int NEJDELSI_UCET = KONTIRA_NEJDELSI_UCET;
constexpr int NEJDELSI_ODPOVED = KONTIRA_NEJDELSI_ODPOVED;
constexpr int NEJDELSI_PRAVIDLO = KONTIRA_NEJDELSI_PRAVIDLO;
constexpr int NEJDELSI_TEXT_ULOHY = KONTIRA_NEJDELSI_TEXT_ULOHY;

// How much later than the server's own clock a run may say it ended.
#define KONTIRA_ROZDIL_HODIN "10 minutes"
// Connections one login may hold at once: a program sends through one, a
// second copy or kontira-trida may add their own.
#define KONTIRA_SPOJENI_LOGINU 4
// The class's caps as a new class starts with them (kontira-trida limity
// changes them): answers in one run, runs of one login in a day.
constexpr int VYCHOZI_ODPOVEDI_BEHU = 5000;
constexpr int VYCHOZI_BEHU_ZA_DEN = 200;
// What the server says when a cap is reached: a run with more answers is
// refused (program_limit_exceeded), a login's runs beyond the day's cap
// wait for the next day (configuration_limit_exceeded).
inline constexpr const char* KOD_MOC_ODPOVEDI = "54000";
inline constexpr const char* KOD_MOC_BEHU = "53400";
// What the server says when kontira-trida would make a second administrator.
#define KONTIRA_KOD_SPRAVCE_JE "KT001"

// The key of the lock under which the schema is created or upgraded, and
// how long init waits for it, or for a table another connection holds,
// unless its connection says otherwise (lock_timeout).
constexpr qint64 ZAMEK_SCHEMATU = 0x4B6F6E7469726131;
inline const QString CEKANI_NA_ZAMEK = QStringLiteral("10s");

}  // namespace trida::schema
