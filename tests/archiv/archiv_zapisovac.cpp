// Writes made-up runs into a results database, each in its own transaction,
// and prints each run's id once it is committed. The tests run two at once,
// or kill one with SIGKILL while it writes.
//   archiv_zapisovac <database> <runs> <answers per run> <task title> [days]
// With days, the runs end one after another over that many days up to now
// (for a database to look at), and every third is practice.
#include "Uloziste.h"
#include "UmeleBehy.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList a = app.arguments();
  if (a.size() != 5 && a.size() != 6) {
    std::fprintf(stderr, "usage: archiv_zapisovac <database> <runs> <answers> <task> [days]\n");
    return 1;
  }
  QString chyba;
  QStringList oznameni;
  const auto u = archiv::Uloziste::otevri(a[1], chyba, oznameni);
  if (!u) {
    std::fprintf(stderr, "%s\n", qPrintable(chyba));
    return 2;
  }
  const int behu = a[2].toInt(), odpovedi = a[3].toInt();
  const qint64 dni = a.size() > 5 ? a[5].toLongLong() : 0;
  const QDateTime ted = QDateTime::currentDateTime();
  for (int i = 0; i < behu; ++i) {
    const QDateTime konec = dni ? ted.addSecs(-dni * 86400 * (behu - i) / behu) : ted;
    const archiv::UlozenyBeh b = testsupport::umelyBeh(odpovedi, a[4], konec, !dni || i % 3 != 2);
    if (!u->uloz(b)) {
      std::fprintf(stderr, "%s\n", qPrintable(u->chyba()));
      return 3;
    }
    std::printf("%s\n", qPrintable(b.id.toString(QUuid::WithoutBraces)));
    std::fflush(stdout);
  }
  return 0;
}
