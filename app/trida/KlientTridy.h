#pragma once
// The program's side of the class: where the class is (remembered in the
// user's settings, never the password), who is logged in, and the runs kept
// in the results database that wait to be sent there. Every talk with the
// server runs in a worker thread of its own connection (Qt SQL's rule), so
// the window never waits for it; the answers come back on the thread that
// owns the client. A server that stops answering is cut off: the client
// never waits for it longer than its limit, nor more than 5 s at its end. No
// widgets: the forms ask for a password and show what happened.

#include "BehTridy.h"
#include "NastaveniSpojeni.h"
#include "Trida.h"
#include "UlozenyBeh.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <QUuid>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class QSettings;
namespace archiv {
class Uloziste;
}

namespace trida {

// What the status bar says after a run was kept for the class.
inline const QString TEXT_ODESLANO = QStringLiteral("Výsledek byl odeslán do třídy");
inline const QString TEXT_CEKA = QStringLiteral("Výsledek čeká na odeslání");
inline const QString TEXT_ODMITNUTO = QStringLiteral("Výsledek byl serverem odmítnut");

// The class as the user's settings keep it.
struct NastaveniTridy {
  bool nastavena = false;    // a class is set: tests are sent there
  NastaveniSpojeni spojeni;  // without the password
  QString jmeno;             // the name the server gave last
  Stupnice stupnice;         // the class's scale as the server gave it last
};
NastaveniTridy nactiNastaveniTridy(QSettings& s);
// Keeps where the class is and who logs in; never the password.
void ulozNastaveniTridy(QSettings& s, const NastaveniSpojeni& spojeni, bool nastavena);
// Keeps the name and scale the server gave, for a test taken offline.
void ulozPrihlaseni(QSettings& s, const Prihlaseni& p);

// Which class a run waits for: the login and the database, "novakj@trida4a"
// (a login's runs are sent under that login only).
QString klicTridy(const NastaveniSpojeni& n);
// The settings a refusal holds under: this program's version and where the
// class is and how it is reached. A run refused under them is not sent
// again while they and the class's settings on the server hold.
QString klicOdmitnuti(const NastaveniSpojeni& n);

// A kept run as the class's server takes it: with its task's text, and each
// answer as a move on the task's accounts.
BehTridy behTridy(const archiv::UlozenyBeh& u);

// Whether a failed connection asked for a password it did not get or
// refused the one given (libpq's and the server's words, English or Czech).
bool chybiHeslo(const Chyba& chyba);
// Whether the server refused a run for its values or the login's rights:
// sent again as it is, it would be refused again.
bool jeOdmitnuti(const Chyba& chyba);

// What one round of sending did.
struct VysledekOdeslani {
  std::optional<Prihlaseni> prihlaseni;  // who the server says is logged in
  QVector<QUuid> odeslane;               // stored on the server, now or before
  int cekajicich = 0;                    // runs that were to be sent
  Chyba chyba;                           // why some were not
  // Runs the server refused, each with its reason, and the settings the
  // refusals hold under.
  QVector<std::pair<QUuid, QString>> odmitnute;
  QString klicOdmitnuti;
};

// What the worker shares with its client, which may be gone before the
// worker is done: the connection of the work in progress, to be cut off
// when the server does not answer, and whether the client is there to be
// told.
class SdilenaPrace {
 public:
  explicit SdilenaPrace(QObject* klient) : klient_(klient) {}
  // The client goes: nothing more is told to it, no connection is opened
  // again, and the one open is cut off.
  void odejdi();
  // Runs f on the client's thread, while the client is there.
  void posli(std::function<void()> f);
  // Opens a connection for the work in progress, which may be cut off
  // until it is closed; nothing after the client went.
  using HlidanaTrida = std::unique_ptr<Trida, std::function<void(Trida*)>>;
  HlidanaTrida pripoj(const NastaveniSpojeni& n, Chyba& chyba);
  // A piece of work begins (false: the client is gone) and ends.
  bool zacni();
  void skonci();
  // Milliseconds the work in progress has run; -1: none runs.
  qint64 trva() const;
  // Cuts off the connection of the work in progress.
  void prerus();

 private:
  mutable std::mutex m_;
  QObject* klient_;
  int soket_ = -1;
  bool konec_ = false;
  QElapsedTimer prace_;
};

class KlientTridy : public QObject {
  Q_OBJECT
 public:
  // uloziste gives the results database (nothing when it cannot be opened);
  // it is asked each time, since the program may open another.
  explicit KlientTridy(std::function<archiv::Uloziste*()> uloziste, QObject* parent = nullptr);
  // Lets the work in progress finish, but waits for the server no longer
  // than NEJDELSI_CEKANI_NA_KONCI: then its connection is cut off, and a
  // result not sent stays waiting.
  ~KlientTridy() override;
  static constexpr int NEJDELSI_CEKANI_NA_KONCI = 5000;  // ms

  // The class to send to (with the password, kept in memory only); a class
  // not set sends nothing.
  void nastav(const NastaveniSpojeni& spojeni, bool nastavena);
  bool nastavena() const { return nastavena_; }
  const NastaveniSpojeni& spojeni() const { return spojeni_; }
  void nastavHeslo(const QString& heslo);
  // Whether the program has asked for the password this session already.
  bool hesloDotazano() const { return hesloDotazano_; }
  void oznacHesloDotazano() { hesloDotazano_ = true; }

  // How long one piece of work may wait for the server before its
  // connection is cut off (ms); the server's own limit on a statement comes
  // first.
  void nastavLimitPrace(int ms) { limitPrace_ = ms; }

  // Who is logged in, as the server said this session; nothing before.
  const std::optional<Prihlaseni>& prihlaseni() const { return prihlaseni_; }

  // Sends every run kept for this class and not sent yet, and each one the
  // server refused under other settings; the answer comes as odeslani().
  // Called while a round runs, another follows it.
  void odesliCekajici();
  bool odesila() const { return odesila_; }

  // Runs prace on a connection of its own in the worker thread; hotovo gets
  // its answer, or the failure, on this thread, unless kontext is gone.
  template <typename T>
  void sTridou(const NastaveniSpojeni& n, QObject* kontext, std::function<T(Trida&, Chyba&)> prace,
               std::function<void(std::optional<T>, Chyba)> hotovo);

 signals:
  // A round of sending ended: nothing waits (odeslano), or something does
  // or was refused.
  void odeslani(bool odeslano, const VysledekOdeslani& vysledek);
  // The server named the login, its name, role and scale.
  void prihlaseniZjisteno(const Prihlaseni& p);
  // Sending failed for want of a password, which has not been asked for
  // this session.
  void potrebaHesla();

 private:
  void spust(std::function<void()> prace);
  void odeslaniSkoncilo(VysledekOdeslani v);
  void hlidej();

  std::function<archiv::Uloziste*()> uloziste_;
  NastaveniSpojeni spojeni_;
  bool nastavena_ = false;
  bool hesloDotazano_ = false;
  bool odesila_ = false;
  bool znovu_ = false;
  int limitPrace_ = 90000;
  std::optional<Prihlaseni> prihlaseni_;
  std::shared_ptr<SdilenaPrace> sdilena_;
  // One worker: rounds of sending never overlap. Left to itself, never
  // deleted, when a server holds it past the end.
  QThreadPool* prace_;
  QTimer hlidac_;
};

template <typename T>
void KlientTridy::sTridou(const NastaveniSpojeni& n, QObject* kontext,
                          std::function<T(Trida&, Chyba&)> prace,
                          std::function<void(std::optional<T>, Chyba)> hotovo) {
  QPointer<QObject> cil(kontext);
  const std::shared_ptr<SdilenaPrace> s = sdilena_;
  spust([s, n, prace, hotovo, cil] {
    Chyba chyba;
    std::optional<T> v;
    if (const SdilenaPrace::HlidanaTrida t = s->pripoj(n, chyba)) v = prace(*t, chyba);
    // Back on the client's thread, where kontext is looked at.
    s->posli([hotovo, cil, v, chyba] {
      if (cil) hotovo(v, chyba);
    });
  });
}

}  // namespace trida
