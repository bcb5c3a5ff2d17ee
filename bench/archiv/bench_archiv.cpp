// The results database as the student meets it:
// - keeping a run of 500 answers when it ends, in its own transaction
//   synced to disk (target: one frame, 16 ms);
// - opening "Moje výsledky" over 10 000 kept runs (30 answers each, over
//   twenty tasks and three years): the table, the filter's tasks and both
//   charts, laid out and painted (target: 200 ms);
// - opening the database file itself over those runs, with its check.
// The figures are printed; nothing is asserted.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_archiv

#include "Uloziste.h"
#include "UmeleBehy.h"
#include "dlgMojeVysledky.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int kBehu = 10000;

QTemporaryDir& slozka() {
  static QTemporaryDir d;
  return d;
}

std::unique_ptr<archiv::Uloziste> otevri(const QString& jmeno) {
  QString chyba;
  QStringList oznameni;
  auto u = archiv::Uloziste::otevri(slozka().filePath(jmeno), chyba, oznameni);
  if (!u) std::fprintf(stderr, "%s\n", qPrintable(chyba));
  return u;
}

// 10 000 runs made once; each kept as the program keeps a run.
archiv::Uloziste& plna() {
  static const std::unique_ptr<archiv::Uloziste> u = [] {
    auto u = otevri(QStringLiteral("plna.sqlite"));
    const QDateTime od(QDate(2024, 9, 2), QTime(8, 0));
    for (int i = 0; i < kBehu; ++i) {
      archiv::UlozenyBeh b =
          testsupport::umelyBeh(24 + i % 13, QStringLiteral("Úloha %1").arg(i % 20),
                                od.addSecs(qint64(i) * 9000), i % 3 != 0, i % 17 != 0);
      if (!u->uloz(b)) std::fprintf(stderr, "%s\n", qPrintable(u->chyba()));
    }
    return u;
  }();
  return *u;
}

void BM_UlozeniBehu500Odpovedi(benchmark::State& state) {
  const auto u = otevri(QStringLiteral("ukladani.sqlite"));
  archiv::UlozenyBeh b =
      testsupport::umelyBeh(500, QStringLiteral("Velká úloha"), QDateTime::currentDateTime());
  for (auto _ : state) {
    b.id = QUuid::createUuid();
    if (!u->uloz(b)) state.SkipWithError(qPrintable(u->chyba()));
  }
}

void BM_OtevreniMychVysledku(benchmark::State& state) {
  archiv::Uloziste& u = plna();
  for (auto _ : state) {
    dlgMojeVysledky d(u, 100);
    d.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(d.grab());
    if (d.radky().size() != kBehu) state.SkipWithError("not every run was read");
  }
}

void BM_OtevreniDatabaze(benchmark::State& state) {
  plna();
  for (auto _ : state) benchmark::DoNotOptimize(otevri(QStringLiteral("plna.sqlite")));
}

}  // namespace

BENCHMARK(BM_UlozeniBehu500Odpovedi)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_OtevreniMychVysledku)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OtevreniDatabaze)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
