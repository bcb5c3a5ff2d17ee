// Loading a large task file with the loader, as the program loads a task
// (the questions checked, events let run, the previous task replaced),
// against reading the same file's lines with plain buffered reading, in one
// run. Prints the ratio of the two times (target: at most 2.5), and for
// comparison that of loads each into a new model.

#include "NacitaniUlohy.h"
#include "modDeklarace.h"
#include "scripting.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

constexpr int kQuestions = 200000;

QString taskPath() {
  static QTemporaryDir dir;
  static const QString path = [] {
    const QString p = dir.filePath(QStringLiteral("velka.txt"));
    QStringList head = {QStringLiteral("Typ"),
                        QStringLiteral("Aktiva"),
                        QStringLiteral("Pokladna (211)#25000#"),
                        QStringLiteral("Bankovní účty (221)#180000#"),
                        QStringLiteral("Pasiva"),
                        QStringLiteral("Základní kapitál (411)#205000#"),
                        QStringLiteral("Výnosy"),
                        QStringLiteral("Náklady"),
                        QStringLiteral("Otázky")};
    QByteArray bytes =
        scripting::encode1250(head.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    // About 100 bytes a question: 200,000 of them make some 20 MB.
    const QByteArray line = scripting::encode1250(QStringLiteral(
        "Výběr hotovosti z účtu do pokladny %1 Kč.#Pokladna (211)#Bankovní účty (221)#%1#-%1#"
        "Peněz přibývá.\r\n"));
    bytes.reserve(bytes.size() + qsizetype(kQuestions) * (line.size() + 8));
    for (int i = 0; i < kQuestions; ++i)
      bytes += QByteArray(line).replace("%1", QByteArray::number(1000 + i));
    QFile f(p);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
      qFatal("cannot write %s", qPrintable(p));
    std::printf("task file: %lld bytes, %d questions\n", static_cast<long long>(bytes.size()),
                kQuestions);
    return p;
  }();
  return path;
}

void BM_NactiUlohu(benchmark::State& state) {
  const QString path = taskPath();
  modDeklarace::TaskModel model;
  const modDeklarace::Prubeh prubeh = [] { QCoreApplication::processEvents(); };
  for (auto _ : state) {
    if (!modDeklarace::nactiSouborUlohy(path, model, prubeh).ok() ||
        model.SeznamOtazek.size() != kQuestions)
      state.SkipWithError("the task did not load");
    benchmark::DoNotOptimize(model.SeznamOtazek.data());
  }
}

// For comparison: each load into a model of its own, the previous one
// dropped with all its questions.
void BM_NactiUlohuDoNoveho(benchmark::State& state) {
  const QString path = taskPath();
  const modDeklarace::Prubeh prubeh = [] { QCoreApplication::processEvents(); };
  for (auto _ : state) {
    modDeklarace::TaskModel model;
    if (!modDeklarace::nactiSouborUlohy(path, model, prubeh).ok() ||
        model.SeznamOtazek.size() != kQuestions)
      state.SkipWithError("the task did not load");
    benchmark::DoNotOptimize(model.SeznamOtazek.data());
  }
}

// The baseline: the file's lines read with a buffered stream, nothing else.
void BM_PlainLines(benchmark::State& state) {
  const std::string path = taskPath().toStdString();
  for (auto _ : state) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    size_t lines = 0, bytes = 0;
    while (std::getline(in, line)) {
      ++lines;
      bytes += line.size();
    }
    benchmark::DoNotOptimize(lines);
    benchmark::DoNotOptimize(bytes);
  }
}

BENCHMARK(BM_NactiUlohu)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_NactiUlohuDoNoveho)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PlainLines)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Keeps the CPU time per iteration of each benchmark, for the ratio: on a
// busy machine the processor time is steadier than the wall clock.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
      const double perIteration = run.GetAdjustedCPUTime();
      const std::string name = run.benchmark_name();
      if (name.find("NactiUlohuDoNoveho") != std::string::npos)
        fresh = perIteration;
      else if (name.find("NactiUlohu") != std::string::npos)
        loader = perIteration;
      if (name.find("PlainLines") != std::string::npos) plain = perIteration;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  double loader = 0;
  double fresh = 0;
  double plain = 0;
};

}  // namespace

int main(int argc, char** argv) {
  modDeklarace::keepFreedMemoryForReuse();  // as the program does at start-up
  QCoreApplication app(argc, argv);         // the loader lets events run
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (reporter.loader > 0 && reporter.plain > 0)
    std::printf("NactiUlohu / plain line reading (CPU time): %.2f (target: at most 2.5)\n",
                reporter.loader / reporter.plain);
  if (reporter.fresh > 0 && reporter.plain > 0)
    std::printf("into a new model each time / plain line reading: %.2f\n",
                reporter.fresh / reporter.plain);
  benchmark::Shutdown();
  return 0;
}
