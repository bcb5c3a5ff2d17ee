// Time per posting on one side of a T-account control, for 1,000 and for
// 20,000 postings: a posting must cost the same however many entries the side
// already holds. Prints the ratio of the two (target: at most 1.5).

#include "Project1_tlb.h"
#include "host.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <map>

using namespace automation;

namespace {

std::map<int, double> nsPerPosting;

void Postings(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const Variant amounts[] = {Variant::fromString(QStringLiteral("150000")),
                             Variant::fromString(QStringLiteral("-5000")),
                             Variant::fromString(QStringLiteral("73"))};
  double totalNs = 0;
  long postings = 0;
  for (auto _ : state) {
    state.PauseTiming();
    QWidget form;
    form.resize(228, 190);
    HostedControl* ucet =
        HostedControl::create(QString::fromLatin1(Project1::ClassName_usrAnalitickyUcet), &form,
                              QStringLiteral("Ucet(1)"));
    ucet->widget()->setGeometry(10, 10, 188, 150);
    form.show();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i)
      ucet->let(Project1::usrAnalitickyUcet::AddItemMD, amounts[i % 3]);
    totalNs +=
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    postings += count;
    state.PauseTiming();
    delete ucet;
    state.ResumeTiming();
  }
  nsPerPosting[count] = totalNs / double(postings);
  state.counters["ns_per_posting"] = nsPerPosting[count];
  state.SetItemsProcessed(postings);
}
BENCHMARK(Postings)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  setLibraryFolder(qEnvironmentVariableIsSet("KONTIRA_BIN_DIR")
                       ? qEnvironmentVariable("KONTIRA_BIN_DIR")
                       : QString::fromUtf8(KONTIRA_BIN_DIR));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (nsPerPosting.count(1000) && nsPerPosting.count(20000)) {
    const double ratio = nsPerPosting[20000] / nsPerPosting[1000];
    std::printf(
        "time per posting: %.0f ns at 1,000, %.0f ns at 20,000; ratio %.2f (target <= 1.5)\n",
        nsPerPosting[1000], nsPerPosting[20000], ratio);
  }
  return 0;
}
