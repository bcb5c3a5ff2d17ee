#include "Rozhrani.h"

#include <QHash>

namespace cviceni {

namespace {
QHash<modDeklarace::Cviceni, Tovarna>& tovarny() {
  static QHash<modDeklarace::Cviceni, Tovarna> t;
  return t;
}
}  // namespace

void registruj(modDeklarace::Cviceni druh, Tovarna tovarna) {
  tovarny().insert(druh, std::move(tovarna));
}

ICviceni* vytvor(IHlavniOkno* okno, beh::Beh beh) {
  const auto it = tovarny().constFind(beh.DruhCviceni());
  return it == tovarny().constEnd() ? nullptr : (*it)(okno, std::move(beh));
}

}  // namespace cviceni

namespace {

// The window of each kind the program registered at start-up.
template <typename Okno>
Okno& registrovane() {
  static Okno o;
  return o;
}
template <typename Okno, typename... Argumenty>
bool ukazRegistrovane(Argumenty&&... argumenty) {
  const Okno& o = registrovane<Okno>();
  if (!o) return false;
  o(std::forward<Argumenty>(argumenty)...);
  return true;
}

}  // namespace

namespace historie {

void registruj(Okno o) { registrovane<Okno>() = std::move(o); }

bool ukaz(QWidget* rodic, int procent, archiv::Uloziste& uloziste) {
  return ukazRegistrovane<Okno>(rodic, procent, uloziste);
}

}  // namespace historie

namespace vysledkyTridy {

void registruj(Okno o) { registrovane<Okno>() = std::move(o); }

bool ukaz(QWidget* rodic, int procent, trida::KlientTridy& klient) {
  return ukazRegistrovane<Okno>(rodic, procent, klient);
}

}  // namespace vysledkyTridy

namespace tiskUlohy {

void registruj(Tisk t) { registrovane<Tisk>() = std::move(t); }

bool ukaz(QWidget* rodic, const beh::Beh& beh, bool reseni) {
  return ukazRegistrovane<Tisk>(rodic, beh, reseni);
}

}  // namespace tiskUlohy
