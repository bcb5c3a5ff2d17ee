#include "Beh.h"

#include <QVarLengthArray>
#include <algorithm>
#include <limits>

namespace beh {

using modDeklarace::rosteNaMD;

namespace {

constexpr int64_t Nejmene = std::numeric_limits<int32_t>::min();
constexpr int64_t Nejvice = std::numeric_limits<int32_t>::max();
bool vRozsahu32(int64_t v) { return v >= Nejmene && v <= Nejvice; }

int64_t velikost(int64_t v) { return v < 0 ? -v : v; }

}  // namespace

QVector<Ucet> ucty(const TaskModel& uloha) {
  QVector<Ucet> u;
  u.reserve(uloha.itemCount());
  for (DruhUctu druh : {DruhUctu::Aktivum, DruhUctu::Pasivum, DruhUctu::Vynos, DruhUctu::Naklad}) {
    const int pocet = int(modDeklarace::seznam(uloha, druh).size());
    for (int i = 0; i < pocet; ++i) u.push_back({druh, i});
  }
  return u;
}

const modDeklarace::PolozkaUlohy& polozka(const TaskModel& uloha, const Ucet& ucet) {
  return modDeklarace::seznam(uloha, ucet.druh)[ucet.index];
}

PocatecniZapis pocatecniZapis(DruhUctu druh, int64_t castka) {
  const bool zaporna = castka < 0;
  return {rosteNaMD(druh) != zaporna, velikost(castka)};
}

int64_t zustatekZeStran(DruhUctu druh, int64_t soucetMD, int64_t soucetD) {
  return rosteNaMD(druh) ? soucetMD - soucetD : soucetD - soucetMD;
}

Beh::Beh(Nastaveni nastaveni, const TaskModel& uloha, QDateTime zacatek, QUuid id)
    : nastaveni_(std::move(nastaveni)), id_(id), zacatek_(std::move(zacatek)) {
  zaznam_.zacni(nastaveni_.cviceni, nastaveni_.zkouseni, uloha);
  ucty_ = beh::ucty(uloha);
  knihy_.resize(ucty_.size());
  for (int i = 0; i < ucty_.size(); ++i) knihy_[i].pocatek = polozka(uloha, ucty_[i]).Castka;
  CisloOtazky_ = uloha.SeznamOtazek.isEmpty() ? 0 : 1;
}

const Otazka* Beh::otazka() const {
  if (CisloOtazky_ < 1 || CisloOtazky_ > PocetOtazek()) return nullptr;
  return &uloha().SeznamOtazek[CisloOtazky_ - 1];
}

int Beh::poradi(const Ucet& ucet) const {
  // The lists lie one after another in ucty_.
  int zacatek = 0;
  for (DruhUctu druh : {DruhUctu::Aktivum, DruhUctu::Pasivum, DruhUctu::Vynos, DruhUctu::Naklad}) {
    const int pocet = int(modDeklarace::seznam(uloha(), druh).size());
    if (druh == ucet.druh) return ucet.index >= 0 && ucet.index < pocet ? zacatek + ucet.index : -1;
    zacatek += pocet;
  }
  return -1;
}

int64_t Beh::soucetStrany(const Ucet& ucet, bool naMD) const {
  const StavUctu& s = stavUctu(ucet);
  const PocatecniZapis p = pocatecniZapis(ucet.druh, s.pocatek);
  return (naMD ? s.obratMD : s.obratD) + (p.naMD == naMD ? p.castka : 0);
}

int64_t Beh::zustatek(const Ucet& ucet) const {
  return zustatekZeStran(ucet.druh, soucetStrany(ucet, true), soucetStrany(ucet, false));
}

int64_t Beh::soucet(DruhUctu druh) const {
  int64_t s = 0;
  for (const Ucet& u : ucty_)
    if (u.druh == druh) s += zustatek(u);
  return s;
}

TaskModel Beh::zaverecnaUloha() const {
  TaskModel t = uloha();
  for (int i = 0; i < ucty_.size(); ++i)
    modDeklarace::seznam(t, ucty_[i].druh)[ucty_[i].index].Castka = int32_t(zustatek(ucty_[i]));
  return t;
}

bool Beh::vRozsahu(const QVector<zaznam::Zauctovani>& zapisy) const {
  // The books hold what the exercises' controls hold: 32-bit side totals,
  // balances and list totals. Postings on one account add up.
  struct Zmena {
    int64_t md = 0, d = 0;
  };
  QVarLengthArray<std::pair<int, Zmena>, 4> ucty;
  int64_t seznamy[4] = {0, 0, 0, 0};
  bool dotceny[4] = {false, false, false, false};
  for (const zaznam::Zauctovani& z : zapisy) {
    const Ucet ucet{z.druh, z.index};
    const int i = poradi(ucet);
    if (i < 0) return false;
    auto it = std::find_if(ucty.begin(), ucty.end(), [i](const auto& u) { return u.first == i; });
    if (it == ucty.end()) it = ucty.insert(ucty.end(), {i, Zmena()});
    (z.naMD ? it->second.md : it->second.d) += velikost(z.castka);
    seznamy[int(z.druh)] += rosteNaMD(z.druh) == z.naMD ? velikost(z.castka) : -velikost(z.castka);
    dotceny[int(z.druh)] = true;
  }
  for (const auto& [i, zmena] : ucty) {
    const Ucet& ucet = ucty_[i];
    // Only a side that takes something: an opening balance below zero may
    // already stand beyond a side's range where no T account shows it.
    if ((zmena.md != 0 && !vRozsahu32(soucetStrany(ucet, true) + zmena.md)) ||
        (zmena.d != 0 && !vRozsahu32(soucetStrany(ucet, false) + zmena.d)))
      return false;
    const int64_t z = rosteNaMD(ucet.druh) ? zmena.md - zmena.d : zmena.d - zmena.md;
    if (!vRozsahu32(zustatek(ucet) + z)) return false;
  }
  // Only the balance-sheet exercise shows a list's total; elsewhere a total
  // beyond 32 bits while a question is half posted is no reason to refuse.
  if (nastaveni_.cviceni != modDeklarace::Cviceni::Rozvaha) return true;
  for (DruhUctu druh : {DruhUctu::Aktivum, DruhUctu::Pasivum, DruhUctu::Vynos, DruhUctu::Naklad})
    if (dotceny[int(druh)] && !vRozsahu32(soucet(druh) + seznamy[int(druh)])) return false;
  return true;
}

Prechod Beh::dalsiOtazka() {
  stav_ = StavOtazky();
  ++CisloOtazky_;
  return bezi() ? Prechod::DalsiOtazka : Prechod::Konec;
}

Prechod Beh::chyba(zaznam::OdpovedStudenta odpoved) {
  if (!bezi()) return Prechod::Nic;
  odpoved.spravne = false;
  zaznam_.zaznamenej(CisloOtazky_, std::move(odpoved));
  if (!nastaveni_.zkouseni) return Prechod::Vysvetlit;
  // A failed question counts whatever it had accepted before.
  ++PocetChyb_;
  return dalsiOtazka();
}

Prechod Beh::zauctuj(zaznam::OdpovedStudenta odpoved, zaznam::Zauctovani z) {
  if (!bezi() || z.krok < 1 || z.krok > 2) return Prechod::Nic;
  const Ucet ucet{z.druh, z.index};
  const int i = poradi(ucet);
  if (i < 0) return Prechod::Nic;
  if (!vRozsahu({z})) return Prechod::MimoRozsah;

  odpoved.spravne = true;
  zaznam_.zaznamenej(CisloOtazky_, std::move(odpoved));
  stav_.Zauctovano[z.krok] = true;
  stav_.KrokOtazky = z.krok;
  stav_.PosledniStranaMD = z.naMD;
  z.otazka = CisloOtazky_;
  zapis(std::move(z));
  if (++stav_.PocetKroku < 2) return Prechod::Zauctovano;
  ++PocetZodpovezenych_;
  return dalsiOtazka();
}

Prechod Beh::zauctujZapis(zaznam::OdpovedStudenta odpoved, QVector<zaznam::Zauctovani> zapisy) {
  if (!bezi() || zapisy.isEmpty()) return Prechod::Nic;
  bool kroky[3] = {false, false, false};
  for (const zaznam::Zauctovani& z : zapisy) {
    if (z.krok < 1 || z.krok > 2 || stav_.Zauctovano[z.krok] || kroky[z.krok] ||
        poradi({z.druh, z.index}) < 0)
      return Prechod::Nic;
    kroky[z.krok] = true;
  }
  if (!vRozsahu(zapisy)) return Prechod::MimoRozsah;

  odpoved.spravne = true;
  zaznam_.zaznamenej(CisloOtazky_, std::move(odpoved));
  for (zaznam::Zauctovani& z : zapisy) {
    stav_.Zauctovano[z.krok] = true;
    stav_.KrokOtazky = z.krok;
    stav_.PosledniStranaMD = z.naMD;
    ++stav_.PocetKroku;
    z.otazka = CisloOtazky_;
    zapis(std::move(z));
  }
  if (stav_.PocetKroku < 2) return Prechod::Zauctovano;
  ++PocetZodpovezenych_;
  return dalsiOtazka();
}

Prechod Beh::chybnyZapis(QVector<zaznam::OdpovedStudenta> odpovedi,
                         QVector<zaznam::Zauctovani> zapisy) {
  if (!bezi() || odpovedi.isEmpty()) return Prechod::Nic;
  for (zaznam::OdpovedStudenta& o : odpovedi) {
    o.spravne = false;
    zaznam_.zaznamenej(CisloOtazky_, std::move(o));
  }
  if (!nastaveni_.zkouseni) return Prechod::Vysvetlit;
  const bool naUctech = std::all_of(zapisy.begin(), zapisy.end(), [this](const auto& z) {
    return poradi({z.druh, z.index}) >= 0;
  });
  if (naUctech && vRozsahu(zapisy)) {
    for (zaznam::Zauctovani& z : zapisy) {
      z.otazka = CisloOtazky_;
      zapis(std::move(z));
    }
  }
  ++PocetChyb_;
  return dalsiOtazka();
}

void Beh::zapis(zaznam::Zauctovani z) {
  const int i = poradi({z.druh, z.index});
  knihy_[i].zapisy.push_back(int(zaznam_.zauctovani.size()));
  (z.naMD ? knihy_[i].obratMD : knihy_[i].obratD) += velikost(z.castka);
  zaznam_.zauctovani.push_back(std::move(z));
}

Beh Beh::obnov(Nastaveni nastaveni, const TaskModel& uloha, QDateTime zacatek, QUuid id,
               const QVector<zaznam::OdpovedStudenta>& odpovedi,
               const QVector<zaznam::Zauctovani>& zauctovani, int cisloOtazky, int zodpovezeno,
               int chyb) {
  Beh b(std::move(nastaveni), uloha, std::move(zacatek), id);
  b.zaznam_.odpovedi = odpovedi;
  // A posting on an account the task does not have cannot be kept in its books.
  for (const zaznam::Zauctovani& z : zauctovani)
    if (b.poradi({z.druh, z.index}) >= 0) b.zapis(z);
  b.CisloOtazky_ = cisloOtazky;
  b.PocetZodpovezenych_ = zodpovezeno;
  b.PocetChyb_ = chyb;
  return b;
}

Beh Beh::znovu(QDateTime zacatek, QUuid id) const {
  return Beh(nastaveni_, uloha(), std::move(zacatek), id);
}

}  // namespace beh
