// Amount text, parsed and formatted by the one implementation: any text is
// either read as one value or refused, the same however it is given (text or
// the bytes of a file line); a wider rule never refuses what a narrower one
// reads; every value read comes back from its display form; and formatting
// never fails and only adds its marker and the dots between groups of three.

#include "Castka.h"
#include "FuzzSupport.h"

#include <cstdint>

namespace {

bool same(const castka::Precteno& a, const castka::Precteno& b) {
  return a.chyba == b.chyba && a.hodnota == b.hodnota;
}

void checkFormat(const QString& text, bool vzdyZnamenko) {
  const QString shown = castka::FormatujCastku(text, vzdyZnamenko);
  const bool negative = text.startsWith(u'-');
  const QString marker = negative       ? QStringLiteral(" - ")
                         : vzdyZnamenko ? QStringLiteral("+ ")
                                        : QString();
  FUZZ_CHECK(shown.startsWith(marker), shown);
  const QString body = shown.mid(marker.size());
  const QString digits = negative ? text.mid(1) : text;
  // Groups of three from the right: a dot after the head and after every third.
  const qsizetype n = digits.size();
  const qsizetype head = n % 3 == 0 ? std::min<qsizetype>(3, n) : n % 3;
  FUZZ_CHECK(body.size() == n + (n > 3 ? (n - 1) / 3 : 0), shown);
  QString back;
  for (qsizetype i = 0; i < body.size(); ++i) {
    const bool separator = i >= head && (i - head) % 4 == 0;
    if (separator)
      FUZZ_CHECK(body[i] == u'.', shown);
    else
      back += body[i];
  }
  FUZZ_CHECK(back == digits, shown);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const QString text = QString::fromUtf8(bytes);
  const QString latin = QString::fromLatin1(bytes);

  const unsigned rules[] = {castka::CeleCislo, castka::Tecky, castka::KonceRadku,
                            castka::Tecky | castka::KonceRadku};
  for (unsigned r : rules) {
    const castka::Precteno p = castka::cti(text, r);
    FUZZ_CHECK(same(p, castka::cti(text, r)), text);  // no state kept
    FUZZ_CHECK(p.ok() || p.hodnota == 0, text);
    // The bytes of a line read as their Latin-1 text does.
    FUZZ_CHECK(same(castka::cti(QByteArrayView(bytes), r), castka::cti(latin, r)), latin);
    if (p.ok()) {
      for (bool vzdyZnamenko : {false, true}) {
        const castka::Precteno back =
            castka::cti(castka::zobraz(p.hodnota, vzdyZnamenko), castka::Tecky);
        FUZZ_CHECK(back.ok() && back.hodnota == p.hodnota, text);
      }
      // What a rule reads, every rule that allows more reads alike.
      for (unsigned wider : rules)
        if ((wider & r) == r) FUZZ_CHECK(same(castka::cti(text, wider), p), text);
    }
  }
  checkFormat(text, false);
  checkFormat(text, true);
  return 0;
}
