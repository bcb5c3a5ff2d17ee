#pragma once
// Passwords of the class's logins. A new login's password is generated
// here, shown once and never stored; the server gets only its SCRAM-SHA-256
// verifier, so the password itself never reaches the server or its log.

#include <QByteArray>
#include <QString>

namespace trida {

// Twelve characters in three groups of four ("k7mp-x3ra-9fwe"), from the
// system's random source, without letters and digits easily taken for one
// another: about 59 bits.
QString noveHeslo();

// The verifier PostgreSQL keeps for a password:
//   SCRAM-SHA-256$<iterations>:<salt>$<StoredKey>:<ServerKey>
// (base64). For passwords of printable ASCII, which SASLprep leaves as they
// are; noveHeslo gives only such.
QString overovacScram(const QString& heslo, const QByteArray& sul, int iteraci = 4096);
// The same with a new random salt of 16 bytes.
QString overovacScram(const QString& heslo);

}  // namespace trida
