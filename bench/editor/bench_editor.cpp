// What the task editor does on every edit of a task of 26 items and 500
// questions: the checks alone, and with the text page written and read back.
// An edit has one frame (16 ms); the figures are printed.

#include "UpravyUlohy.h"
#include "modDeklarace.h"

#include <benchmark/benchmark.h>

namespace {

// 26 items (13 assets, 8 liabilities, 3 revenues, 2 costs), every question
// balanced, with texts as long as a teacher writes them.
modDeklarace::UlohaEditoru velkaUloha(bool sVarovanimi) {
  modDeklarace::UlohaEditoru u;
  u.typ = modDeklarace::TypTucty;
  const struct {
    modDeklarace::DruhUctu druh;
    int pocet;
    const char* nazev;
  } oddily[] = {{modDeklarace::DruhUctu::Aktivum, 13, "Bankovní účet č."},
                {modDeklarace::DruhUctu::Pasivum, 8, "Závazek vůči dodavateli č."},
                {modDeklarace::DruhUctu::Vynos, 3, "Tržby z prodeje služeb č."},
                {modDeklarace::DruhUctu::Naklad, 2, "Spotřeba materiálu č."}};
  for (const auto& o : oddily)
    for (int i = 0; i < o.pocet; ++i)
      u.seznam(o.druh).push_back(
          {QStringLiteral("%1 %2 (%3)").arg(QString::fromUtf8(o.nazev)).arg(i + 1).arg(200 + i),
           o.druh == modDeklarace::DruhUctu::Aktivum || o.druh == modDeklarace::DruhUctu::Pasivum
               ? QString::number(8000 * (o.druh == modDeklarace::DruhUctu::Aktivum ? 8 : 13))
               : QStringLiteral("0"),
           QStringLiteral("poznámka")});
  for (int q = 0; q < 500; ++q) {
    // Every fifth question earns a revenue or incurs a cost.
    const auto& a = u.seznam(modDeklarace::DruhUctu::Aktivum)[q % 13].nazev;
    const auto& p = q % 5    ? u.seznam(modDeklarace::DruhUctu::Pasivum)[q % 8].nazev
                    : q % 10 ? u.seznam(modDeklarace::DruhUctu::Naklad)[(q / 10) % 2].nazev
                             : u.seznam(modDeklarace::DruhUctu::Vynos)[q % 3].nazev;
    const bool naklad = q % 5 == 0 && q % 10 != 0;
    const QString castka = QString::number(1000 + q);
    u.otazky.push_back(
        {QStringLiteral("Přijatá faktura číslo %1 za dodaný materiál, zaplacená převodem z "
                        "bankovního účtu ve výši %2 Kč.")
             .arg(q + 1)
             .arg(castka),
         {a, p},
         {naklad ? u'-' + castka : castka, sVarovanimi ? QStringLiteral("-7") : castka},
         QStringLiteral("Přírůstek aktiva se zapisuje na stranu MD účtu %1. Přírůstek pasiva se "
                        "zapisuje na stranu D účtu %2. Žluťoučký kůň úpěl ďábelské ódy.")
             .arg(a, p)});
  }
  if (sVarovanimi) u.otazky[250].vysvetleni += QStringLiteral(" Ω");
  return u;
}

void kontrola(benchmark::State& state) {
  const modDeklarace::UlohaEditoru u = velkaUloha(state.range(0) != 0);
  size_t nalezu = 0;
  for (auto _ : state) {
    const QVector<modDeklarace::Nalez> n = modDeklarace::zkontrolujUlohu(u);
    nalezu = size_t(n.size());
    benchmark::DoNotOptimize(n.data());
  }
  state.counters["findings"] = double(nalezu);
}

// An edit in the tables: the text page written anew and the checks run; an
// edit on the text page: the text read back and the checks run. Both as the
// editor makes them, from the state shown to the next.
void upravaTabulky(benchmark::State& state) {
  modDeklarace::StavEditoru stav =
      modDeklarace::stavUlohy(QStringLiteral("Velká úloha"), velkaUloha(false));
  int i = 0;
  for (auto _ : state) {
    ++i;
    stav = modDeklarace::zmenBunku(stav, modDeklarace::Oddil::Otazky, i % 500,
                                   modDeklarace::sloupec::Zmena1, QString::number(1000 + i))
               .stav;
    benchmark::DoNotOptimize(modDeklarace::nalezyEditoru(stav).data());
  }
}

void upravaTextu(benchmark::State& state) {
  const modDeklarace::StavEditoru stav =
      modDeklarace::stavUlohy(QStringLiteral("Velká úloha"), velkaUloha(false));
  for (auto _ : state) {
    const modDeklarace::Uprava u = modDeklarace::zmenText(stav, stav.text);
    benchmark::DoNotOptimize(modDeklarace::nalezyEditoru(u.stav).data());
  }
}

}  // namespace

BENCHMARK(kontrola)->Arg(0)->Arg(1)->ArgName("warnings")->Unit(benchmark::kMillisecond);
BENCHMARK(upravaTabulky)->Unit(benchmark::kMillisecond);
BENCHMARK(upravaTextu)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // As the program does at start-up.
  modDeklarace::keepFreedMemoryForReuse();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
