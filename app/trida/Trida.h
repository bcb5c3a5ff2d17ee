#pragma once
// A connection to the class's database on the school's PostgreSQL server,
// and everything the program and kontira-trida do there. The server keeps
// the rights: its roles and row-level security decide what a login reads
// and writes, whatever a client sends. Every statement with a value is
// prepared and the value bound.
//
// A Trida belongs to the thread that opened it (Qt SQL's rule); a program
// that must not wait opens one in a worker thread. Every call waits for the
// server; a failed call returns nothing or false and leaves its reason in
// chyba().

#include "BehTridy.h"
#include "NastaveniSpojeni.h"
#include "Prehrani.h"
#include "ZaznamBehu.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QSqlError;
class QSqlQuery;

namespace trida {

// The schema version this program reads and writes.
constexpr int VERZE_SCHEMATU = 3;

struct Chyba {
  enum class Druh {
    Zadna,
    Argument,   // a value the program or the user gave cannot be used
    Spojeni,    // the server cannot be reached, refused the login, or dropped it
    Opravneni,  // the server refused: the login lacks the right
    Schema,     // no class on this database, or a schema of another version
    Server      // anything else the server reported
  };
  Druh druh = Druh::Zadna;
  QString text;  // Czech, for the user; with the server's own words where they help
  bool jeChyba() const { return druh != Druh::Zadna; }
};

class Trida {
 public:
  enum class Kontrola {
    Schema,  // the class's schema must be there, at VERZE_SCHEMATU
    Zadna    // for creating or upgrading it
  };
  // Opens a connection; nothing, and the reason in chyba, when it fails.
  static std::unique_ptr<Trida> pripoj(const NastaveniSpojeni& nastaveni, Chyba& chyba,
                                       Kontrola kontrola = Kontrola::Schema);
  ~Trida();
  Trida(const Trida&) = delete;
  Trida& operator=(const Trida&) = delete;

  const Chyba& chyba() const { return chyba_; }
  // The connection itself, for what this class does not offer.
  QSqlDatabase spojeni() const { return db_; }
  // The connection's socket (-1: none): another thread may shut it down to
  // cut off a call that waits for a server that does not answer.
  int soket() const;

  // ---- The schema ---------------------------------------------------------
  // The version on the server: 0 when there is no class yet; nothing on a
  // failure.
  std::optional<int> verzeSchematu();
  // Creates the schema, its roles and row-level security, or upgrades them
  // version by version to cil, each step one transaction; two at once wait
  // for each other. *puvodni gets the version found. A schema at cil or
  // above changes nothing. Upgrades run as the schema's owner.
  bool aktualizujSchema(int cil = VERZE_SCHEMATU, int* puvodni = nullptr);

  // ---- Members --------------------------------------------------------------
  // Adds a login to the class, a student or a teacher, with a generated
  // password, which comes back: it is to be shown once and never stored.
  // The class's administrator adds both; a teacher adds students.
  std::optional<QString> pridejClena(const QString& login, const QString& jmeno, bool ucitel);
  // Makes an administrator of classes: a login that may create databases
  // and roles, with a generated password as pridejClena. A role that may
  // create roles may take over every other role of the server but its
  // superusers, so the server refuses a second one unless dalsi.
  std::optional<QString> pridejSpravce(const QString& login, bool dalsi);
  // Who is logged in: the login, the name from the server, whether it reads
  // the whole class, and the class's grading scale.
  std::optional<Prihlaseni> prihlaseni();

  // ---- Runs -----------------------------------------------------------------
  enum class Odeslani {
    Ulozen,      // stored now, with every answer
    UzBylUlozen  // the server had it already: nothing changed
  };
  // Sends one run of the logged-in login, in one transaction, its texts cut
  // to the server's limits (vMezichServeru). The server checks it, and
  // gives its share, mark and scale itself.
  std::optional<Odeslani> odesli(const BehTridy& beh);

  // The runs this login may read (a student's own, a teacher's whole
  // class), oldest first, without their answers, each replayed: a row no
  // client could send (a time of ±infinity, no task) is read as well.
  std::optional<QVector<VysledekTridy>> vysledky(const FiltrTridy& filtr = {});
  // The teacher's view: students by tests, each cell the last test,
  // replayed.
  std::optional<TabulkaTridy> tabulka(const FiltrTridy& filtr = {});
  // The class's mistakes by rule, most frequent first.
  std::optional<QVector<zaznam::PocetChyb>> chybyPodlePravidel(const FiltrTridy& filtr = {});
  // The questions most often answered wrong, at most pocet of them.
  std::optional<QVector<OtazkaTridy>> nejcastejiChybne(const FiltrTridy& filtr = {},
                                                       int pocet = 10);
  // The task titles of the runs, for a filter, in Czech alphabetical order.
  std::optional<QStringList> ulohy();

  // ---- The grading scale ------------------------------------------------------
  std::optional<Stupnice> stupnice();
  // For the class's administrator and its teachers.
  bool nastavStupnici(const Stupnice& stupnice);

  // ---- The class's caps -------------------------------------------------------------
  std::optional<Limity> limity();
  // For the class's administrator and its teachers.
  bool nastavLimity(const Limity& limity);

 private:
  explicit Trida(QSqlDatabase db);
  bool selhal(Chyba::Druh druh, const QString& text);
  bool selhalDotaz(const QSqlQuery& dotaz, const QString& coSeDelalo);
  bool selhalaChyba(const QSqlError& chyba, const QString& coSeDelalo);
  // Runs a prepared query, or reads one without values, forward only.
  bool proved(QSqlQuery& dotaz, const QString& coSeDelalo);
  bool cti(QSqlQuery& dotaz, const QString& sql, const QString& coSeDelalo);
  // Whether a query's rows ended without a failure.
  bool docteno(const QSqlQuery& dotaz, const QString& coSeDelalo);
  // A run to replay: what it says, and where its verdict goes.
  struct Overeni {
    QString id;
    QString cviceni;
    bool test = true;
    QString otisk;  // of its task's text
    prehrani::Skore skore;
    QString neovereno;
  };
  static Overeni overeniBehu(const BehTridy& b, const QString& otisk);
  // Replays each run from its answers and task as the server keeps them.
  bool over(QVector<Overeni>& behy);
  bool zkontrolujSchema();
  std::optional<Odeslani> odesliJednou(const BehTridy& beh);
  bool krokSchematu(int verze);

  QSqlDatabase db_;
  QString jmenoSpojeni_;
  Chyba chyba_;
  QString kodServeru_;  // the SQLSTATE of the last failure, if the server gave one
};

// The Czech text for a failure the server reported while doing coSeDelalo.
Chyba chybaServeru(const QSqlError& chyba, const QString& coSeDelalo);

// Why caps cannot be the class's (empty when they can).
QString chybaLimitu(const Limity& limity);

}  // namespace trida
