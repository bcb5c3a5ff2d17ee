#include "KlientTridy.h"

#include "Prehrani.h"
#include "Uloha.h"
#include "Uloziste.h"

#include <sys/socket.h>
#include <QDeadlineTimer>
#include <QSettings>

namespace trida {

namespace {

const QString SKUPINA = QStringLiteral("Trida");

}  // namespace

NastaveniTridy nactiNastaveniTridy(QSettings& s) {
  NastaveniTridy t;
  s.beginGroup(SKUPINA);
  t.nastavena = s.value(QStringLiteral("Nastavena"), false).toBool();
  t.spojeni.server = s.value(QStringLiteral("Server")).toString();
  const int port = s.value(QStringLiteral("Port"), 0).toInt();
  t.spojeni.port = port > 0 && port <= 65535 ? port : 0;
  t.spojeni.databaze = s.value(QStringLiteral("Databaze")).toString();
  t.spojeni.login = s.value(QStringLiteral("Login")).toString();
  // A mode this program does not know is libpq's own.
  const QString sifrovani = s.value(QStringLiteral("Sifrovani")).toString();
  if (jeRezimSifrovani(sifrovani)) t.spojeni.sifrovani = sifrovani;
  t.spojeni.certifikatCA = s.value(QStringLiteral("CertifikatCA")).toString();
  t.jmeno = s.value(QStringLiteral("Jmeno")).toString();
  // A scale damaged by hand gives way to the program's own.
  const auto stupnice = stupniceZMezi(s.value(QStringLiteral("Stupnice")).toString());
  if (stupnice && chybaStupnice(*stupnice).isEmpty()) t.stupnice = *stupnice;
  s.endGroup();
  return t;
}

void ulozNastaveniTridy(QSettings& s, const NastaveniSpojeni& n, bool nastavena) {
  const bool jinaTrida = klicTridy(n) != klicTridy(nactiNastaveniTridy(s).spojeni);
  s.beginGroup(SKUPINA);
  s.setValue(QStringLiteral("Nastavena"), nastavena);
  s.setValue(QStringLiteral("Server"), n.server);
  s.setValue(QStringLiteral("Port"), n.port);
  s.setValue(QStringLiteral("Databaze"), n.databaze);
  s.setValue(QStringLiteral("Login"), n.login);
  s.setValue(QStringLiteral("Sifrovani"), n.sifrovani);
  s.setValue(QStringLiteral("CertifikatCA"), n.certifikatCA);
  // What another class's server said is no longer true.
  if (jinaTrida) {
    s.remove(QStringLiteral("Jmeno"));
    s.remove(QStringLiteral("Stupnice"));
  }
  s.endGroup();
  s.sync();
}

void ulozPrihlaseni(QSettings& s, const Prihlaseni& p) {
  s.beginGroup(SKUPINA);
  s.setValue(QStringLiteral("Jmeno"), p.jmeno);
  s.setValue(QStringLiteral("Stupnice"), mezeStupnice(p.stupnice));
  s.endGroup();
  s.sync();
}

QString klicTridy(const NastaveniSpojeni& n) {
  // Not the server's address, which may be written another way or move.
  return n.login + QLatin1Char('@') + n.databaze;
}

QString klicOdmitnuti(const NastaveniSpojeni& n) {
  return QStringList{QStringLiteral("Kontira " KONTIRA_VERZE "/%1").arg(VERZE_SCHEMATU),
                     n.server,
                     QString::number(n.port),
                     n.databaze,
                     n.login,
                     n.sifrovani,
                     n.certifikatCA}
      .join(QLatin1Char('|'));
}

BehTridy behTridy(const archiv::UlozenyBeh& u) {
  BehTridy b;
  b.id = u.id.toString(QUuid::WithoutBraces);
  b.jmeno = u.nastaveni.jmeno;
  b.uloha = u.nastaveni.nazevUlohy;
  b.cviceni = modDeklarace::nazevCviceni(u.nastaveni.cviceni);
  b.test = u.nastaveni.zkouseni;
  b.dokonceno = u.dokonceno;
  b.zacatek = u.zacatek;
  b.konec = u.konec;
  b.pocetOtazek = u.pocetOtazek;
  b.spravne = u.spravne;
  b.chybne = u.chybne;
  b.procenta = u.procenta;
  b.znamka = u.znamka;
  b.stupnice = u.stupnice;
  b.textUlohy = u.textUlohy;
  b.chyb = u.chyb;
  // The server gives the mark by the class's scale.
  b.znamka = 0;
  // The accounts of the moves by their names in the task as run.
  modDeklarace::TaskModel uloha;
  const bool nactena = archiv::ulohaZTextu(u.textUlohy, uloha).ok();
  for (const zaznam::OdpovedStudenta& o : u.odpovedi) {
    OdpovedBehu a{o.otazka,        o.zadani,  o.ucet,
                  o.vaseOdpoved(), o.spravne, o.spravne ? QString() : o.pravidlo};
    a.tah = int(o.odpoved);
    if (nactena) {
      const prehrani::Tah t = prehrani::tah(uloha, o);
      a.ucetPoradi = t.ucet;
      a.ucetDPoradi = t.ucetD;
    }
    b.odpovedi.append(a);
  }
  return b;
}

bool jeOdmitnuti(const Chyba& c) {
  return c.druh == Chyba::Druh::Argument || c.druh == Chyba::Druh::Opravneni;
}

bool chybiHeslo(const Chyba& c) {
  if (c.druh != Chyba::Druh::Spojeni) return false;
  // libpq says "no password supplied" or the server "password
  // authentication failed"; in Czech both speak of "heslo".
  return c.text.contains(QLatin1String("password"), Qt::CaseInsensitive) ||
         c.text.contains(QLatin1String("hesl"), Qt::CaseInsensitive);
}

// ---- The work shared with the worker ---------------------------------------------------

void SdilenaPrace::odejdi() {
  std::lock_guard zamek(m_);
  klient_ = nullptr;
  konec_ = true;
  if (soket_ >= 0) ::shutdown(soket_, SHUT_RDWR);
}

void SdilenaPrace::posli(std::function<void()> f) {
  // Posted while the lock holds: the client cannot go in between, and a
  // client gone takes its posted calls with it.
  std::lock_guard zamek(m_);
  if (klient_) QMetaObject::invokeMethod(klient_, std::move(f), Qt::QueuedConnection);
}

SdilenaPrace::HlidanaTrida SdilenaPrace::pripoj(const NastaveniSpojeni& n, Chyba& chyba) {
  const auto ukonci = [this](Trida* t) {
    {
      // The socket is forgotten before it closes: a number closed may be
      // another file's the next moment.
      std::lock_guard zamek(m_);
      soket_ = -1;
    }
    delete t;
  };
  {
    std::lock_guard zamek(m_);
    if (konec_) {
      chyba = {Chyba::Druh::Spojeni, QStringLiteral("Program končí.")};
      return HlidanaTrida(nullptr, ukonci);
    }
  }
  std::unique_ptr<Trida> t = Trida::pripoj(n, chyba);
  if (!t) return HlidanaTrida(nullptr, ukonci);
  std::lock_guard zamek(m_);
  soket_ = t->soket();
  // The client went while the connection opened.
  if (konec_ && soket_ >= 0) ::shutdown(soket_, SHUT_RDWR);
  return HlidanaTrida(t.release(), ukonci);
}

bool SdilenaPrace::zacni() {
  std::lock_guard zamek(m_);
  if (konec_) return false;
  prace_.start();
  return true;
}

void SdilenaPrace::skonci() {
  std::lock_guard zamek(m_);
  prace_.invalidate();
}

qint64 SdilenaPrace::trva() const {
  std::lock_guard zamek(m_);
  return prace_.isValid() ? prace_.elapsed() : -1;
}

void SdilenaPrace::prerus() {
  std::lock_guard zamek(m_);
  if (soket_ >= 0) ::shutdown(soket_, SHUT_RDWR);
}

// ---- The client -------------------------------------------------------------------------

KlientTridy::KlientTridy(std::function<archiv::Uloziste*()> uloziste, QObject* parent)
    : QObject(parent),
      uloziste_(std::move(uloziste)),
      sdilena_(std::make_shared<SdilenaPrace>(this)),
      prace_(new QThreadPool) {
  prace_->setMaxThreadCount(1);
  hlidac_.setInterval(500);
  connect(&hlidac_, &QTimer::timeout, this, &KlientTridy::hlidej);
}

KlientTridy::~KlientTridy() {
  hlidac_.stop();
  // What has not started yet waits for the next start.
  prace_->clear();
  // A result being sent may finish; a server that does not answer is cut
  // off, and then the worker is left to itself rather than waited for.
  const QDeadlineTimer konec(NEJDELSI_CEKANI_NA_KONCI);
  const int naDokonceni = NEJDELSI_CEKANI_NA_KONCI * 3 / 5;
  const bool hotovo = prace_->waitForDone(naDokonceni);
  sdilena_->odejdi();
  if (hotovo || prace_->waitForDone(int(std::max<qint64>(konec.remainingTime(), 0)))) delete prace_;
}

void KlientTridy::hlidej() {
  const qint64 trva = sdilena_->trva();
  if (trva < 0 && prace_->activeThreadCount() == 0) {
    hlidac_.stop();
    return;
  }
  if (trva > limitPrace_) sdilena_->prerus();
}

void KlientTridy::nastav(const NastaveniSpojeni& spojeni, bool nastavena) {
  if (klicTridy(spojeni) != klicTridy(spojeni_)) {
    prihlaseni_.reset();
    hesloDotazano_ = false;
  }
  spojeni_ = spojeni;
  nastavena_ = nastavena;
}

void KlientTridy::nastavHeslo(const QString& heslo) { spojeni_.heslo = heslo; }

void KlientTridy::spust(std::function<void()> prace) {
  const std::shared_ptr<SdilenaPrace> s = sdilena_;
  prace_->start([s, prace = std::move(prace)] {
    if (!s->zacni()) return;
    prace();
    s->skonci();
  });
  if (!hlidac_.isActive()) hlidac_.start();
}

void KlientTridy::odesliCekajici() {
  if (!nastavena_) return;
  if (odesila_) {
    znovu_ = true;
    return;
  }
  archiv::Uloziste* u = uloziste_ ? uloziste_() : nullptr;
  // Each run to send, and the settings it was refused under (empty: it was
  // not refused).
  QVector<std::pair<BehTridy, QString>> behy;
  const QString lokalni = klicOdmitnuti(spojeni_);
  if (u) {
    // Read here, on the thread the database belongs to; the worker only
    // talks to the server.
    for (const QUuid& id : u->cekajici(klicTridy(spojeni_)).value_or(QVector<QUuid>()))
      if (const auto ulozeny = u->nacti(id)) behy.append({behTridy(*ulozeny), QString()});
    for (const archiv::Uloziste::Odmitnuty& o :
         u->odmitnute(klicTridy(spojeni_)).value_or(QVector<archiv::Uloziste::Odmitnuty>()))
      if (const auto ulozeny = u->nacti(o.id)) behy.append({behTridy(*ulozeny), o.pri});
  }
  odesila_ = true;
  const NastaveniSpojeni n = spojeni_;
  const std::shared_ptr<SdilenaPrace> s = sdilena_;
  spust([this, s, n, behy, lokalni] {
    VysledekOdeslani v;
    if (const SdilenaPrace::HlidanaTrida t = s->pripoj(n, v.chyba)) {
      v.prihlaseni = t->prihlaseni();
      if (!v.prihlaseni) v.chyba = t->chyba();
      v.klicOdmitnuti =
          lokalni + QLatin1Char('|') + (v.prihlaseni ? v.prihlaseni->nastaveniServeru : QString());
      for (const auto& [b, odmitnutoPri] : behy) {
        // Refused under the settings that hold now: refused again.
        if (!odmitnutoPri.isEmpty() && v.prihlaseni && odmitnutoPri == v.klicOdmitnuti) continue;
        ++v.cekajicich;
        if (t->odesli(b)) {
          v.odeslane.append(QUuid::fromString(b.id));
          continue;
        }
        v.chyba = t->chyba();
        if (jeOdmitnuti(v.chyba) && v.prihlaseni)
          v.odmitnute.append({QUuid::fromString(b.id), v.chyba.text});
        if (v.chyba.druh == Chyba::Druh::Spojeni) break;
      }
    } else {
      for (const auto& beh : behy)
        if (beh.second.isEmpty() || !beh.second.startsWith(lokalni + QLatin1Char('|')))
          ++v.cekajicich;
    }
    s->posli([this, v] { odeslaniSkoncilo(v); });
  });
}

void KlientTridy::odeslaniSkoncilo(VysledekOdeslani v) {
  odesila_ = false;
  if (archiv::Uloziste* u = uloziste_ ? uloziste_() : nullptr) {
    const QDateTime ted = QDateTime::currentDateTime();
    for (const QUuid& id : v.odeslane) u->oznacOdeslany(id, ted);
    for (const auto& [id, duvod] : v.odmitnute) u->oznacOdmitnuty(id, duvod, v.klicOdmitnuti);
  }
  if (v.prihlaseni) {
    prihlaseni_ = v.prihlaseni;
    emit prihlaseniZjisteno(*v.prihlaseni);
  }
  const bool vse = v.odeslane.size() == v.cekajicich;
  if (!vse && chybiHeslo(v.chyba) && !hesloDotazano_) {
    hesloDotazano_ = true;
    emit odeslani(false, v);
    emit potrebaHesla();
  } else {
    emit odeslani(vse, v);
  }
  if (std::exchange(znovu_, false)) odesliCekajici();
}

}  // namespace trida
