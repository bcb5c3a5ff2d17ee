#pragma once
// The program's side of the class: where the class is (remembered in the
// user's settings, never the password), who is logged in, and the runs kept
// in the results database that wait to be sent there. Every talk with the
// server runs in a worker thread of its own connection (Qt SQL's rule), so
// the window never waits for it; the answers come back on the thread that
// owns the client. No widgets: the forms ask for a password and show what
// happened.

#include "BehTridy.h"
#include "NastaveniSpojeni.h"
#include "Trida.h"
#include "UlozenyBeh.h"

#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <QUuid>
#include <functional>
#include <optional>

class QSettings;
namespace archiv {
class Uloziste;
}

namespace trida {

// What the status bar says after a run was kept for the class.
inline const QString TEXT_ODESLANO = QStringLiteral("Výsledek byl odeslán do třídy");
inline const QString TEXT_CEKA = QStringLiteral("Výsledek čeká na odeslání");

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

// A kept run as the class's server takes it.
BehTridy behTridy(const archiv::UlozenyBeh& u);

// Whether a failed connection asked for a password it did not get or
// refused the one given (libpq's and the server's words, English or Czech).
bool chybiHeslo(const Chyba& chyba);

// What one round of sending did.
struct VysledekOdeslani {
  std::optional<Prihlaseni> prihlaseni;  // who the server says is logged in
  QVector<QUuid> odeslane;               // stored on the server, now or before
  int cekajicich = 0;                    // runs that were to be sent
  Chyba chyba;                           // why some were not
};

class KlientTridy : public QObject {
  Q_OBJECT
 public:
  // uloziste gives the results database (nothing when it cannot be opened);
  // it is asked each time, since the program may open another.
  explicit KlientTridy(std::function<archiv::Uloziste*()> uloziste, QObject* parent = nullptr);
  // Waits for the work in progress: a result being sent is not cut off.
  ~KlientTridy() override;

  // The class to send to (with the password, kept in memory only); a class
  // not set sends nothing.
  void nastav(const NastaveniSpojeni& spojeni, bool nastavena);
  bool nastavena() const { return nastavena_; }
  const NastaveniSpojeni& spojeni() const { return spojeni_; }
  void nastavHeslo(const QString& heslo);
  // Whether the program has asked for the password this session already.
  bool hesloDotazano() const { return hesloDotazano_; }
  void oznacHesloDotazano() { hesloDotazano_ = true; }

  // Who is logged in, as the server said this session; nothing before.
  const std::optional<Prihlaseni>& prihlaseni() const { return prihlaseni_; }

  // Sends every run kept for this class and not sent yet; the answer comes
  // as odeslani(). Called while a round runs, another follows it.
  void odesliCekajici();
  bool odesila() const { return odesila_; }

  // Runs prace on a connection of its own in the worker thread; hotovo gets
  // its answer, or the failure, on this thread, unless kontext is gone.
  template <typename T>
  void sTridou(const NastaveniSpojeni& n, QObject* kontext, std::function<T(Trida&, Chyba&)> prace,
               std::function<void(std::optional<T>, Chyba)> hotovo);

 signals:
  // A round of sending ended: nothing waits (odeslano), or something does.
  void odeslani(bool odeslano, const VysledekOdeslani& vysledek);
  // The server named the login, its name, role and scale.
  void prihlaseniZjisteno(const Prihlaseni& p);
  // Sending failed for want of a password, which has not been asked for
  // this session.
  void potrebaHesla();

 private:
  void spust(std::function<void()> prace);
  void odeslaniSkoncilo(VysledekOdeslani v);

  std::function<archiv::Uloziste*()> uloziste_;
  NastaveniSpojeni spojeni_;
  bool nastavena_ = false;
  bool hesloDotazano_ = false;
  bool odesila_ = false;
  bool znovu_ = false;
  std::optional<Prihlaseni> prihlaseni_;
  // One worker: rounds of sending never overlap.
  QThreadPool prace_;
};

template <typename T>
void KlientTridy::sTridou(const NastaveniSpojeni& n, QObject* kontext,
                          std::function<T(Trida&, Chyba&)> prace,
                          std::function<void(std::optional<T>, Chyba)> hotovo) {
  QPointer<QObject> cil(kontext);
  spust([this, n, prace, hotovo, cil] {
    Chyba chyba;
    std::optional<T> v;
    if (std::unique_ptr<Trida> t = Trida::pripoj(n, chyba)) v = prace(*t, chyba);
    // Back on the client's thread, where kontext is looked at.
    QMetaObject::invokeMethod(
        this,
        [hotovo, cil, v, chyba] {
          if (cil) hotovo(v, chyba);
        },
        Qt::QueuedConnection);
  });
}

}  // namespace trida
