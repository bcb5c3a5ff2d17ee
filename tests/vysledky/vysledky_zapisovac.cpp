// Writes made-up runs into a results database, each in its own transaction,
// and prints each run's id once it is committed. The tests run two at once,
// or kill one with SIGKILL while it writes.
//   vysledky_zapisovac <database> <runs> <answers per run> <task title>
#include "Uloziste.h"
#include "UmeleBehy.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList a = app.arguments();
  if (a.size() != 5) {
    std::fprintf(stderr, "usage: vysledky_zapisovac <database> <runs> <answers> <task>\n");
    return 1;
  }
  QString chyba;
  QStringList oznameni;
  const auto u = vysledky::Uloziste::otevri(a[1], chyba, oznameni);
  if (!u) {
    std::fprintf(stderr, "%s\n", qPrintable(chyba));
    return 2;
  }
  const int behu = a[2].toInt(), odpovedi = a[3].toInt();
  for (int i = 0; i < behu; ++i) {
    const vysledky::UlozenyBeh b =
        testsupport::umelyBeh(odpovedi, a[4], QDateTime::currentDateTime());
    if (!u->uloz(b)) {
      std::fprintf(stderr, "%s\n", qPrintable(u->chyba()));
      return 3;
    }
    std::printf("%s\n", qPrintable(b.id.toString(QUuid::WithoutBraces)));
    std::fflush(stdout);
  }
  return 0;
}
