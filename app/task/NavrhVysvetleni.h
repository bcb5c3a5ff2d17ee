#pragma once
// The explanations the editor proposes for a question: a sentence for each
// account's change, by the rule of the exercise.

#include "UlohaEditoru.h"

#include <QString>
#include <optional>
#include <utility>

namespace modDeklarace {

struct ZmenaUctu {
  DruhUctu druh;
  bool ubytek;  // the change is negative
  QString ucet;
};
// The sentence that teaches the rule for one account's change, for the
// exercise kind druhCviceni (Cviceni::Tucty: the side of the T account;
// otherwise: add to or subtract from the balance-sheet item).
QString vetaVysvetleni(Cviceni druhCviceni, const ZmenaUctu& zmena);
// The explanation of a question: the sentences of both accounts.
QString navrhniVysvetleni(Cviceni druhCviceni, const ZmenaUctu& prvni, const ZmenaUctu& druha);
// The two changes of question i of a task in the editor; nullopt while an
// account is not an item or a change is not a whole number.
std::optional<std::pair<ZmenaUctu, ZmenaUctu>> zmenyOtazky(const UlohaEditoru& uloha, int i);

}  // namespace modDeklarace
