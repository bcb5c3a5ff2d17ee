#pragma once
// The results database: every run kept in SQLite through Qt SQL (QSQLITE),
// at $XDG_DATA_HOME/Kontira/vysledky.sqlite for the program, in a temporary
// folder for the tests.
//
// - The schema carries its version (PRAGMA user_version); older ones are
//   upgraded step by step, each step one transaction.
// - Each run is one transaction, so a program killed while it writes leaves
//   every run it committed and nothing of the one it did not.
// - Two running copies of the program write safely: the journal is a
//   write-ahead log and a writer waits for another (busy timeout).
// - A file that cannot be read or is damaged is moved aside under a name
//   with the date, kept as it is, and a new database starts; the notice says
//   where it went. Nothing is ever deleted.
//
// An Uloziste belongs to the thread that opened it (Qt SQL's rule). Every
// statement is prepared, every value bound. A failed call returns nothing or
// false and leaves its reason, in Czech, in chyba().

#include "UlozenyBeh.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>
#include <optional>

class QSqlError;
class QSqlQuery;

namespace archiv {

// The schema this program reads and writes:
//   1  runs, their answers and postings, the task texts they were run on;
//   2  whether a run was sent to the class (odeslano);
//   3  the class a run waits to be sent to (trida);
//   4  each run's wrong answers (chyb), practice scored by the questions
//      answered right at the first try, a run the class refused (odmitnuto).
constexpr int VERZE_DATABAZE = 4;

// A point of the chart of tests: when a test ended and its share.
struct BodUspesnosti {
  QDateTime konec;
  double procenta = 0;
  bool operator==(const BodUspesnosti&) const = default;
};

// How often each rule was broken in the last runs and in the runs before.
struct ChybyPravidla {
  QString pravidlo;
  int nedavnych = 0;   // in the last runs
  int drivejsich = 0;  // in the runs before them
  bool operator==(const ChybyPravidla&) const = default;
};
struct ChybyPodlePravidel {
  int behuNedavnych = 0;   // the last runs (at most the number asked for)
  int behuDrivejsich = 0;  // every run before them
  // Most often broken lately first, then most often before, then by name.
  QVector<ChybyPravidla> pravidla;
};

class Uloziste {
 public:
  // Opens the database at cesta, making its folder and the file when they
  // are not there, and upgrades its schema to verze (the tests ask for an
  // older one). Nothing, and the reason in chyba, when it cannot be used.
  // A file moved aside is told in the notices (oznameni).
  static std::unique_ptr<Uloziste> otevri(const QString& cesta, QString& chyba,
                                          QStringList& oznameni, int verze = VERZE_DATABAZE);
  ~Uloziste();
  Uloziste(const Uloziste&) = delete;
  Uloziste& operator=(const Uloziste&) = delete;

  const QString& cesta() const { return cesta_; }
  const QString& chyba() const { return chyba_; }
  // What happened to the files since the last call (a damaged file moved
  // aside, a new database started), to be told to the user.
  QStringList vezmiOznameni();
  // The schema's version; 0 when it cannot be read.
  int verze();

  enum class Ulozeni {
    Ulozen,      // kept now, with every answer and posting
    UzBylUlozen  // a run with this id was kept already: nothing changed
  };
  // Keeps one run, in one transaction.
  std::optional<Ulozeni> uloz(const UlozenyBeh& beh);
  // A kept run with everything it holds.
  std::optional<UlozenyBeh> nacti(const QUuid& id);
  // Notes that a run was sent to the class.
  bool oznacOdeslany(const QUuid& id, const QDateTime& kdy);
  // The runs kept for the class trida (UlozenyBeh::trida) and not yet sent
  // there nor refused by it, oldest first.
  std::optional<QVector<QUuid>> cekajici(const QString& trida);
  // Notes that the class refused a run: the server's reason, and the
  // settings under which it did (UlozenyBeh::odmitnutoPri).
  bool oznacOdmitnuty(const QUuid& id, const QString& duvod, const QString& pri);
  // The runs kept for the class trida that it refused, oldest first, each
  // with the settings it was refused under.
  struct Odmitnuty {
    QUuid id;
    QString pri;
  };
  std::optional<QVector<Odmitnuty>> odmitnute(const QString& trida);

  // The runs, newest first; of one task only when uloha is given.
  std::optional<QVector<RadekVysledku>> vysledky(const QString& uloha = {});
  // The titles of the tasks run, in Czech alphabetical order.
  std::optional<QStringList> ulohy();
  // Every finished test's share, oldest first.
  std::optional<QVector<BodUspesnosti>> uspesnostTestu(const QString& uloha = {});
  // The rules broken in the last `poslednich` runs against the runs before.
  std::optional<ChybyPodlePravidel> chybyPodlePravidel(const QString& uloha = {},
                                                       int poslednich = 10);

 private:
  explicit Uloziste(QString cesta);
  bool spust();
  bool pripoj();
  void odpoj();
  // Checks that the file is a readable database; a damaged one is moved
  // aside and a new one started.
  bool zkontrolujSoubor();
  bool nastavSpojeni();
  std::optional<int> zjistiVerzi();
  bool aktualizujSchema(int cil);
  bool krokSchematu(int verze);
  // The file and its journal moved aside under a name with the date.
  bool odsun();
  // A damaged file found while working: moved aside, a new database ready.
  bool obnovPoPoskozeni();
  bool jePoskozena(const QSqlError& e) const;
  bool selhal(const QString& co, const QSqlError& e);
  bool selhal(const QString& text);
  bool priprav(QSqlQuery& q, const QString& sql, const QString& co);
  bool proved(QSqlQuery& q, const QString& co);
  bool proved(const char* sql, const QString& co);
  void zrus();  // rolls an open transaction back
  std::optional<Ulozeni> ulozJednou(const UlozenyBeh& beh);
  std::optional<UlozenyBeh> nactiJednou(const QUuid& id);
  // Runs cti once; once more on a new database when the file turned out damaged.
  template <typename F>
  auto sOpravou(F cti) -> decltype(cti());

  QString cesta_;
  int cil_ = VERZE_DATABAZE;  // the schema version to work at
  QString jmenoSpojeni_;
  QSqlDatabase db_;
  QString chyba_;
  QStringList oznameni_;
  bool poskozena_ = false;  // the last failure came from a damaged file
};

}  // namespace archiv
