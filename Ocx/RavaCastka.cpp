#include "RavaCastka.h"

#include "Castka.h"
#include "automation.h"

namespace rava {

QString FormatujCastku(const QString& castka, bool vzdyZnamenko) {
  return castka::FormatujCastku(castka, vzdyZnamenko);
}

int32_t TextNaCastku(const QString& text) {
  const castka::Precteno p = castka::cti(text, castka::Tecky | castka::KonceRadku);
  if (p.ok()) return p.hodnota;
  const int number =
      p.chyba == castka::Chyba::MimoRozsah ? automation::ErrOverflow : automation::ErrTypeMismatch;
  throw automation::AutomationError(number, automation::errorText(number));
}

}  // namespace rava
