// What kontira-trida reads from its user: the connection URI of --db and
// the command line. Any input is taken or refused with a reason; a taken
// URI gives libpq settings that the driver's ";" cannot split wrongly, a
// port in range, and a description that does not depend on the password; a taken command
// line names a command whose scale is a scale.

#include "FuzzSupport.h"
#include "NastaveniSpojeni.h"
#include "PrikazTridy.h"

#include <QRegularExpression>

extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
  fuzzsupport::makeApplication((*argv)[0], false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

  QString chyba;
  const auto n = trida::nastaveniZUri(text, &chyba);
  if (!n) {
    FUZZ_CHECK(!chyba.isEmpty(), text);
  } else {
    FUZZ_CHECK(n->port >= 0 && n->port <= 65535, text);
    static const QRegularExpression klic(
        QRegularExpression::anchoredPattern(QStringLiteral("[a-z_]+")));
    for (const auto& [k, v] : n->volby) {
      FUZZ_CHECK(klic.match(k).hasMatch(), k);
      FUZZ_CHECK(!v.contains(QLatin1Char(';')), v);
    }
    // Each setting one key and one quoted value, whatever the values hold.
    static const QRegularExpression nastaveni(
        QRegularExpression::anchoredPattern(QStringLiteral("[a-z_]+='(?:[^'\\\\]|\\\\.)*'")));
    for (const QString& cast : trida::volbyPripojeni(*n).split(QLatin1Char(';')))
      FUZZ_CHECK(nastaveni.match(cast).hasMatch(), cast);
    // The description does not depend on the password.
    trida::NastaveniSpojeni jineHeslo = *n;
    jineHeslo.heslo = n->heslo + QStringLiteral("x");
    FUZZ_CHECK(trida::popisSpojeni(*n) == trida::popisSpojeni(jineHeslo), text);
  }

  // The same bytes as a command line, one argument a line.
  const auto p = trida::rozeberPrikaz(text.split(QLatin1Char('\n')), &chyba);
  if (!p)
    FUZZ_CHECK(!chyba.isEmpty(), text);
  else if (p->stupnice)
    FUZZ_CHECK(chybaStupnice(*p->stupnice).isEmpty(), text);
  return 0;
}
