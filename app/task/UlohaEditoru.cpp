#include "UlohaEditoru.h"

namespace modDeklarace {

int UlohaEditoru::pocetPolozek() const {
  int n = 0;
  for (const QVector<RadekPolozky>& s : polozky) n += int(s.size());
  return n;
}

Oddil oddilPolozek(DruhUctu druh) {
  switch (druh) {
    case DruhUctu::Aktivum: return Oddil::Aktiva;
    case DruhUctu::Pasivum: return Oddil::Pasiva;
    case DruhUctu::Vynos: return Oddil::Vynosy;
    case DruhUctu::Naklad: break;
  }
  return Oddil::Naklady;
}

std::optional<DruhUctu> druhOddilu(Oddil oddil) {
  switch (oddil) {
    case Oddil::Aktiva: return DruhUctu::Aktivum;
    case Oddil::Pasiva: return DruhUctu::Pasivum;
    case Oddil::Vynosy: return DruhUctu::Vynos;
    case Oddil::Naklady: return DruhUctu::Naklad;
    default: return std::nullopt;
  }
}

Cviceni druhCviceni(const UlohaEditoru& uloha) {
  return druhCviceni(uloha.typ, !uloha.seznam(DruhUctu::Vynos).isEmpty() ||
                                    !uloha.seznam(DruhUctu::Naklad).isEmpty());
}

UlohaEditoru ulohaEditoru(const TaskModel& m) {
  UlohaEditoru u;
  u.typ = m.TypUlohy;
  for (const DruhUctu druh : OddilyPolozek)
    for (const PolozkaUlohy& p : seznam(m, druh))
      u.seznam(druh).push_back({p.Nazev, p.CastkaText, p.Doplnek});
  u.otazky.reserve(m.SeznamOtazek.size());
  for (const Otazka& q : m.SeznamOtazek)
    u.otazky.push_back(
        {q.Zadani, {q.Ucty[1], q.Ucty[2]}, {q.Castka[1], q.Castka[2]}, q.PopisChyby});
  return u;
}

}  // namespace modDeklarace
