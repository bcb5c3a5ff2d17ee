#pragma once
// The rules of the T-account exercise that need no window: the board's
// order and the closing balance of an account. Judging a press on a T
// account lives in the task core (PosouzeniTuctu.h), where a run's answers
// are replayed too.

#include "Beh.h"
#include "PosouzeniTuctu.h"
#include "modDeklarace.h"

#include <QVector>
#include <cstdint>
#include <optional>

namespace tucty {

using modDeklarace::DruhUctu;
using modDeklarace::druhUctu;
using modDeklarace::rosteNaMD;

// The board shows the run's accounts in their order: element k-1 is Ucet(k).
using PolozkaTabule = beh::Ucet;
inline QVector<PolozkaTabule> poradiTabule(const modDeklarace::TaskModel& uloha) {
  return beh::ucty(uloha);
}
using beh::pocatecniZapis;
using beh::PocatecniZapis;
using beh::polozka;

// Closing balance from the side totals: MD - D for assets and costs, D - MD
// for liabilities and revenues; nullopt when it leaves the 32-bit range.
std::optional<int32_t> konecnyZustatek(DruhUctu druh, int64_t soucetMD, int64_t soucetD);

}  // namespace tucty
