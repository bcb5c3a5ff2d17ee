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

QString popisUctu(const QString& popisek, int64_t soucetMD, int64_t soucetD, bool aktiva) {
  const auto text = [](int64_t v) {
    return v < 0 ? QLatin1Char('-') + castka::zobraz(-v) : castka::zobraz(v);
  };
  const int64_t zustatek = aktiva ? soucetMD - soucetD : soucetD - soucetMD;
  return QStringLiteral("%1: MD %2, D %3, zůstatek %4")
      .arg(popisek, text(soucetMD), text(soucetD), text(zustatek));
}

KonecnyZustatek konecnyZustatek(int64_t soucetMD, int64_t soucetD, bool aktiva) {
  const int64_t zustatek = aktiva ? soucetMD - soucetD : soucetD - soucetMD;
  return {aktiva == (zustatek >= 0), zustatek < 0 ? -zustatek : zustatek};
}

}  // namespace rava
