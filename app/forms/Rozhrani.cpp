#include "Rozhrani.h"

#include <QHash>

namespace cviceni {

namespace {
QHash<int32_t, Tovarna>& tovarny() {
  static QHash<int32_t, Tovarna> t;
  return t;
}
}  // namespace

void registruj(int32_t druh, Tovarna tovarna) { tovarny().insert(druh, std::move(tovarna)); }

ICviceni* vytvor(IHlavniOkno* okno, beh::Beh beh) {
  const auto it = tovarny().constFind(beh.DruhCviceni());
  return it == tovarny().constEnd() ? nullptr : (*it)(okno, std::move(beh));
}

}  // namespace cviceni

namespace historie {

namespace {
Okno& okno() {
  static Okno o;
  return o;
}
}  // namespace

void registruj(Okno o) { okno() = std::move(o); }

bool ukaz(QWidget* rodic, int procent, vysledky::Uloziste& uloziste) {
  if (!okno()) return false;
  okno()(rodic, procent, uloziste);
  return true;
}

}  // namespace historie
