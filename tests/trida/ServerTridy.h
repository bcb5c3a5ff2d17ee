#pragma once
// The class tests' server: the PostgreSQL started for this ctest run by
// scripts/pg-test-server.sh (the fixture trida_server), a fresh database for
// each test, logins with unique names (roles belong to the whole server),
// and kontira-trida run as a separate process.

#include "Heslo.h"
#include "KlientTridy.h"
#include "NastaveniSpojeni.h"
#include "OdpovediCviceni.h"
#include "Trida.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>

namespace testsupport {

struct ServerTridy {
  QString socket;   // the folder of the server's socket (trusted logins)
  int port = 0;     // TCP on 127.0.0.1 (logins with passwords)
  QString spravce;  // creates roles and databases; no superuser
  QString superuzivatel;
  QString bin;  // the server's programs (createdb, pg_dump)
};

// libpq's variables of whoever runs the tests must not reach them.
inline void bezPromennychLibpq() {
  for (const char* v : {"PGHOST", "PGHOSTADDR", "PGPORT", "PGDATABASE", "PGUSER", "PGPASSWORD",
                        "PGSERVICE", "PGSERVICEFILE", "PGOPTIONS", "PGCONNECT_TIMEOUT"})
    qunsetenv(v);
  qputenv("PGPASSFILE", "/nonexistent/kontira-test-pgpass");
}

inline const ServerTridy& serverTridy() {
  static const ServerTridy s = [] {
    bezPromennychLibpq();
    const QString cesta = qEnvironmentVariable("KONTIRA_PG_STAV");
    QFile f(cesta);
    if (cesta.isEmpty() || !f.open(QIODevice::ReadOnly))
      qFatal("no test server: %s is missing (the ctest fixture trida_server starts one)",
             qPrintable(cesta));
    ServerTridy s;
    for (const QByteArray& radek : f.readAll().split('\n')) {
      const qsizetype r = radek.indexOf('=');
      if (r < 0) continue;
      const QByteArray k = radek.left(r);
      const QString v = QString::fromUtf8(radek.mid(r + 1));
      if (k == "KONTIRA_PG_HOST")
        s.socket = v;
      else if (k == "KONTIRA_PG_PORT")
        s.port = v.toInt();
      else if (k == "KONTIRA_PG_ADMIN")
        s.spravce = v;
      else if (k == "KONTIRA_PG_SUPERUSER")
        s.superuzivatel = v;
      else if (k == "KONTIRA_PG_BINDIR")
        s.bin = v;
    }
    if (s.socket.isEmpty() || s.port == 0) qFatal("%s is incomplete", qPrintable(cesta));
    return s;
  }();
  return s;
}

// name_ + six random letters and digits: a login or database of its own.
inline QString unikatni(const QString& zaklad) {
  static const char znaky[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  QString t = zaklad + QLatin1Char('_');
  for (int i = 0; i < 6; ++i)
    t += QLatin1Char(znaky[QRandomGenerator::global()->bounded(quint32(sizeof znaky - 1))]);
  return t;
}

struct Vystup {
  int kod = -1;
  QByteArray out;
  QString err;
  QString text() const { return QString::fromUtf8(out); }
  QStringList radky() const { return text().split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
};

// Runs a program to its end (at most a minute), with vstup on its input.
inline Vystup spustProgram(
    const QString& program, const QStringList& argumenty, const QByteArray& vstup = {},
    const QProcessEnvironment& prostredi = QProcessEnvironment::systemEnvironment()) {
  QProcess p;
  p.setProcessEnvironment(prostredi);
  p.start(program, argumenty);
  Vystup v;
  if (!p.waitForStarted(10000)) {
    v.err = QStringLiteral("did not start: ") + program;
    return v;
  }
  p.write(vstup);
  p.closeWriteChannel();
  if (!p.waitForFinished(60000)) {
    p.kill();
    p.waitForFinished();
    v.err = QStringLiteral("did not finish: ") + program;
    return v;
  }
  v.kod = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  v.out = p.readAllStandardOutput();
  v.err = QString::fromUtf8(p.readAllStandardError());
  return v;
}

inline Vystup kontiraTrida(
    const QStringList& argumenty, const QByteArray& vstup = {},
    const QProcessEnvironment& prostredi = QProcessEnvironment::systemEnvironment()) {
  return spustProgram(qEnvironmentVariable("KONTIRA_BIN_DIR") + QStringLiteral("/kontira-trida"),
                      argumenty, vstup, prostredi);
}

inline QString procenta(const QString& t) {
  return QString::fromLatin1(QUrl::toPercentEncoding(t));
}

// Through the socket, without a password: the administrator, the superuser.
inline QString uriPresSoket(const QString& login, const QString& db) {
  const ServerTridy& s = serverTridy();
  // One arg() for all: an escape like "%2F" in one value is no place marker.
  return QStringLiteral("postgresql:///%1?host=%2&port=%3&user=%4")
      .arg(procenta(db), procenta(s.socket), QString::number(s.port), procenta(login));
}
inline QString uriSpravce(const QString& db) { return uriPresSoket(serverTridy().spravce, db); }
// Over TCP: every login with its password.
inline QString uriLoginu(const QString& login, const QString& db) {
  return QStringLiteral("postgresql://%1@127.0.0.1:%2/%3")
      .arg(procenta(login), QString::number(serverTridy().port), procenta(db));
}

inline trida::NastaveniSpojeni nastaveni(const QString& uri, const QString& heslo = {}) {
  auto n = trida::nastaveniZUri(uri, nullptr);
  if (!n) qFatal("bad test URI %s", qPrintable(uri));
  n->heslo = heslo;
  return *n;
}

// A new empty database of the test server, owned by the administrator.
inline QString novaDatabaze() {
  const ServerTridy& s = serverTridy();
  const QString db = unikatni(QStringLiteral("trida"));
  const Vystup v = spustProgram(s.bin + QStringLiteral("/createdb"),
                                {QStringLiteral("-h"), s.socket, QStringLiteral("-p"),
                                 QString::number(s.port), QStringLiteral("-U"), s.spravce, db});
  if (v.kod != 0) qFatal("createdb failed: %s", qPrintable(v.err));
  return db;
}

// The whole database as pg_dump writes it, read by the superuser.
inline QString vypisDatabaze(const QString& db, const QStringList& volby = {}) {
  const ServerTridy& s = serverTridy();
  const Vystup v =
      spustProgram(s.bin + QStringLiteral("/pg_dump"),
                   QStringList{QStringLiteral("-h"), s.socket, QStringLiteral("-p"),
                               QString::number(s.port), QStringLiteral("-U"), s.superuzivatel}
                       << volby << db);
  if (v.kod != 0) qFatal("pg_dump failed: %s", qPrintable(v.err));
  // Newer pg_dump guards its output with a random key, new each time.
  QStringList radky = v.text().split(QLatin1Char('\n'));
  radky.removeIf([](const QString& r) {
    return r.startsWith(QLatin1String("\\restrict ")) ||
           r.startsWith(QLatin1String("\\unrestrict "));
  });
  return radky.join(QLatin1Char('\n'));
}

// Opens a connection; fails the test when it cannot.
inline std::unique_ptr<trida::Trida> pripoj(
    const QString& uri, const QString& heslo = {},
    trida::Trida::Kontrola kontrola = trida::Trida::Kontrola::Schema) {
  trida::Chyba chyba;
  auto t = trida::Trida::pripoj(nastaveni(uri, heslo), chyba, kontrola);
  if (!t) qWarning("cannot connect: %s", qPrintable(chyba.text));
  return t;
}

// A class: a new database with the schema, as its administrator.
struct TestTrida {
  QString db;
  std::unique_ptr<trida::Trida> spravce;
};
inline TestTrida novaTrida() {
  TestTrida t{novaDatabaze(), nullptr};
  t.spravce = pripoj(uriSpravce(t.db), {}, trida::Trida::Kontrola::Zadna);
  if (!t.spravce || !t.spravce->aktualizujSchema())
    qFatal("cannot create a class: %s",
           t.spravce ? qPrintable(t.spravce->chyba().text) : "no connection");
  return t;
}

struct Clen {
  QString login;
  QString heslo;
};
// Adds a member through the library, as the administrator.
inline Clen pridej(trida::Trida& spravce, const QString& zaklad, const QString& jmeno,
                   bool ucitel = false) {
  const QString login = unikatni(zaklad);
  const auto heslo = spravce.pridejClena(login, jmeno, ucitel);
  if (!heslo) qFatal("cannot add %s: %s", qPrintable(login), qPrintable(spravce.chyba().text));
  return {login, *heslo};
}
inline std::unique_ptr<trida::Trida> pripojClena(const Clen& c, const QString& db) {
  return pripoj(uriLoginu(c.login, db), c.heslo);
}

// The text of a task of `otazek` questions for the class's runs: each moves
// 100 from the bank to the cash box; no question touches "Dodavatelé".
inline QString textUlohyTridy(int otazek) {
  QString t = QStringLiteral(
      "Typ\nZměny v rozvaze\nAktiva\nPokladna#100000#\nBankovní účty#100000000#\nPasiva\nZákladní "
      "kapitál#100100000#\n"
      "Dodavatelé#0#\nVýnosy\nNáklady\nOtázky\n");
  for (int i = 1; i <= otazek; ++i)
    t += QStringLiteral("Otázka %1#Pokladna#Bankovní účty#100#-100#-\n").arg(i);
  return t;
}

// A test run as the program sends it, a new id each time, of a task of
// `otazek` questions in exercise cviceni: the first `spravne` answered
// right, every other one failed (a wrong answer); a test left before its
// end leaves its last question open.
inline trida::BehTridy behTridy(const QString& jmeno, const QString& uloha, int spravne = 8,
                                int otazek = 10,
                                const QDateTime& konec = QDateTime::currentDateTime(),
                                modDeklarace::Cviceni cviceni = modDeklarace::Cviceni::Rozvaha,
                                bool dokonceno = true) {
  // Each task once: loading goes through a file.
  static QHash<int, modDeklarace::TaskModel> ulohy;
  static QMutex zamek;
  modDeklarace::TaskModel model;
  {
    QMutexLocker z(&zamek);
    if (!ulohy.contains(otazek)) {
      if (!archiv::ulohaZTextu(textUlohyTridy(otazek), model).ok())
        qFatal("the task does not load");
      ulohy.insert(otazek, model);
    }
    model = ulohy.value(otazek);
  }
  beh::Nastaveni n;
  n.cviceni = cviceni;
  n.zkouseni = true;
  n.jmeno = jmeno;
  n.nazevUlohy = uloha;
  beh::Beh b(n, model, konec.addSecs(-600));
  for (int i = 1; i <= (dokonceno ? otazek : otazek - 1) && b.bezi(); ++i) {
    if (i <= spravne)
      odpovezVeCviceni(b);
    else
      chybujVeCviceni(b, QStringLiteral("Dodavatelé"));
  }
  const archiv::UlozenyBeh u = archiv::zBehu(b, konec);
  trida::BehTridy t = trida::behTridy(u);
  // The mark by the program's own scale, which a new class has: the server
  // gives it, the tests compare it.
  t.znamka = u.znamka;
  return t;
}
}  // namespace testsupport
