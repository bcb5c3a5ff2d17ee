// The teacher's view of a class of thirty students with a hundred runs each
// (3,000 runs, 60,000 answers) on a local PostgreSQL 15: the table of
// students by tests, the mistakes by rule, the questions most often answered
// wrong, the tasks for the filter, and all of it with the login, as the view
// opens (target: well under 1 s).
//
// Uses the server of KONTIRA_PG_STAV when set (scripts/pg-test-server.sh
// start DIR gives DIR/server.env); otherwise starts one of its own and stops
// it at the end.

#include "ServerTridy.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <thread>

namespace {

using namespace testsupport;

constexpr int kStudentu = 30;
constexpr int kBehu = 100;
constexpr int kOtazek = 20;

struct Data {
  QString db;
  Clen ucitel;
};

const Data& tridaBenchmarku() {
  static const Data t = [] {
    TestTrida nova = novaTrida();
    Data t{nova.db,
           pridej(*nova.spravce, QStringLiteral("ucitel"), QStringLiteral("Učitel"), true)};
    QVector<Clen> studenti;
    for (int i = 0; i < kStudentu; ++i)
      studenti.append(pridej(*nova.spravce, QStringLiteral("s%1").arg(i),
                             QStringLiteral("Student %1").arg(i, 2, 10, QLatin1Char('0'))));
    static const QStringList pravidla{"Přírůstek aktiva se zapisuje na stranu MD",
                                      "Úbytek aktiva se zapisuje na stranu D",
                                      "Přírůstek pasiva se zapisuje na stranu D",
                                      "Úbytek pasiva se zapisuje na stranu MD",
                                      "Transakce se tohoto účtu netýká",
                                      "Náklad se zapisuje na stranu MD",
                                      "Výnos se zapisuje na stranu D",
                                      "Přírůstek aktiva se přičítá"};
    std::vector<std::thread> vlakna;
    for (int i = 0; i < kStudentu; ++i)
      vlakna.emplace_back([&, i] {
        const auto s = pripojClena(studenti[i], t.db);
        for (int k = 0; k < kBehu && s; ++k) {
          const QDateTime konec =
              QDateTime(QDate(2026, 9, 1), QTime(8, 0)).addDays(k).addSecs(60 * i);
          trida::BehTridy b =
              behTridy(QStringLiteral("Student %1").arg(i), QStringLiteral("Úloha %1").arg(k % 5),
                  (i * 7 + k * 3) % (kOtazek + 1), kOtazek, konec);
          if (k % 2) b.cviceni = QStringLiteral("T účty");
          for (int o = 0; o < b.odpovedi.size(); ++o)
            if (!b.odpovedi[o].spravne)
              b.odpovedi[o].pravidlo = pravidla[(i + o) % pravidla.size()];
          if (!s->odesli(b)) qFatal("%s", qPrintable(s->chyba().text));
        }
      });
    for (auto& v : vlakna) v.join();
    // As the server's autovacuum would soon after: the planner knows the tables.
    QSqlQuery analyza(nova.spravce->spojeni());
    if (!analyza.exec(QStringLiteral("ANALYZE kontira.behy, kontira.odpovedi, kontira.clenove")))
      qFatal("ANALYZE: %s", qPrintable(analyza.lastError().text()));
    std::printf("class: %d students, %d runs each, %d answers a run\n", kStudentu, kBehu, kOtazek);
    return t;
  }();
  return t;
}

std::unique_ptr<trida::Trida> ucitel() {
  return pripojClena(tridaBenchmarku().ucitel, tridaBenchmarku().db);
}

void BM_TabulkaTridy(benchmark::State& state) {
  const auto u = ucitel();
  for (auto _ : state) {
    const auto t = u->tabulka();
    if (!t || t->studenti.size() != kStudentu) state.SkipWithError("no table");
  }
}

void BM_ChybyPodlePravidel(benchmark::State& state) {
  const auto u = ucitel();
  for (auto _ : state)
    if (!u->chybyPodlePravidel()) state.SkipWithError("no mistakes");
}

void BM_NejcastejiChybne(benchmark::State& state) {
  const auto u = ucitel();
  for (auto _ : state)
    if (!u->nejcastejiChybne()) state.SkipWithError("no questions");
}

void BM_TabulkaJedneUlohy(benchmark::State& state) {
  const auto u = ucitel();
  const trida::FiltrTridy f{QStringLiteral("Úloha 3"), QDate(2026, 10, 1), QDate(2026, 11, 30)};
  for (auto _ : state)
    if (!u->tabulka(f)) state.SkipWithError("no table");
}

// The view as it opens: the login, then everything it shows.
void BM_PohledUcitele(benchmark::State& state) {
  tridaBenchmarku();
  for (auto _ : state) {
    const auto u = ucitel();
    if (!u || !u->prihlaseni() || !u->ulohy() || !u->tabulka() || !u->chybyPodlePravidel() ||
        !u->nejcastejiChybne())
      state.SkipWithError("the view did not open");
  }
}

BENCHMARK(BM_TabulkaTridy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChybyPodlePravidel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NejcastejiChybne)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TabulkaJedneUlohy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PohledUcitele)->Unit(benchmark::kMillisecond);

// A server of our own, stopped however the benchmarks end.
struct VlastniServer {
  QTemporaryDir stav;
  bool bezi = false;
  QString skript = QStringLiteral(KONTIRA_SOURCE_DIR "/scripts/pg-test-server.sh");
  VlastniServer() {
    const Vystup v = spustProgram(skript, {QStringLiteral("start"), stav.path()});
    if (v.kod != 0) qFatal("the test server did not start: %s", qPrintable(v.err));
    bezi = true;
    qputenv("KONTIRA_PG_STAV", QFile::encodeName(stav.filePath(QStringLiteral("server.env"))));
  }
  ~VlastniServer() {
    if (bezi) spustProgram(skript, {QStringLiteral("stop"), stav.path()});
  }
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  std::unique_ptr<VlastniServer> server;
  if (qEnvironmentVariableIsEmpty("KONTIRA_PG_STAV")) server = std::make_unique<VlastniServer>();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
