#include "KlientTridy.h"

#include "Uloha.h"
#include "Uloziste.h"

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
  for (const zaznam::OdpovedStudenta& o : u.odpovedi)
    b.odpovedi.append({o.otazka, o.zadani, o.ucet, o.vaseOdpoved(), o.spravne,
                       o.spravne ? QString() : o.pravidlo});
  return b;
}

bool chybiHeslo(const Chyba& c) {
  if (c.druh != Chyba::Druh::Spojeni) return false;
  // libpq says "no password supplied" or the server "password
  // authentication failed"; in Czech both speak of "heslo".
  return c.text.contains(QLatin1String("password"), Qt::CaseInsensitive) ||
         c.text.contains(QLatin1String("hesl"), Qt::CaseInsensitive);
}

KlientTridy::KlientTridy(std::function<archiv::Uloziste*()> uloziste, QObject* parent)
    : QObject(parent), uloziste_(std::move(uloziste)) {
  prace_.setMaxThreadCount(1);
}

KlientTridy::~KlientTridy() { prace_.waitForDone(); }

void KlientTridy::nastav(const NastaveniSpojeni& spojeni, bool nastavena) {
  if (klicTridy(spojeni) != klicTridy(spojeni_)) {
    prihlaseni_.reset();
    hesloDotazano_ = false;
  }
  spojeni_ = spojeni;
  nastavena_ = nastavena;
}

void KlientTridy::nastavHeslo(const QString& heslo) { spojeni_.heslo = heslo; }

void KlientTridy::spust(std::function<void()> prace) { prace_.start(std::move(prace)); }

void KlientTridy::odesliCekajici() {
  if (!nastavena_) return;
  if (odesila_) {
    znovu_ = true;
    return;
  }
  archiv::Uloziste* u = uloziste_ ? uloziste_() : nullptr;
  QVector<BehTridy> behy;
  if (u) {
    // Read here, on the thread the database belongs to; the worker only
    // talks to the server.
    for (const QUuid& id : u->cekajici(klicTridy(spojeni_)).value_or(QVector<QUuid>()))
      if (const auto ulozeny = u->nacti(id)) behy.append(behTridy(*ulozeny));
  }
  odesila_ = true;
  const NastaveniSpojeni n = spojeni_;
  spust([this, n, behy] {
    VysledekOdeslani v;
    v.cekajicich = int(behy.size());
    if (std::unique_ptr<Trida> t = Trida::pripoj(n, v.chyba)) {
      v.prihlaseni = t->prihlaseni();
      if (!v.prihlaseni) v.chyba = t->chyba();
      for (const BehTridy& b : behy) {
        if (t->odesli(b)) {
          v.odeslane.append(QUuid::fromString(b.id));
        } else {
          v.chyba = t->chyba();
          if (v.chyba.druh == Chyba::Druh::Spojeni) break;
        }
      }
    }
    QMetaObject::invokeMethod(
        this, [this, v] { odeslaniSkoncilo(v); }, Qt::QueuedConnection);
  });
}

void KlientTridy::odeslaniSkoncilo(VysledekOdeslani v) {
  odesila_ = false;
  if (archiv::Uloziste* u = uloziste_ ? uloziste_() : nullptr) {
    const QDateTime ted = QDateTime::currentDateTime();
    for (const QUuid& id : v.odeslane) u->oznacOdeslany(id, ted);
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
