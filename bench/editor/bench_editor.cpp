// What the task editor does on every edit of a task of 26 items and 500
// questions: the checks alone, and with the text page written and read back.
// An edit has one frame (16 ms); the figures are printed.

#include "UpravyUlohy.h"
#include "modDeklarace.h"

#include <benchmark/benchmark.h>

namespace md = modDeklarace;

namespace {

// 26 items (13 assets, 8 liabilities, 3 revenues, 2 costs), every question
// balanced, with texts as long as a teacher writes them.
md::UlohaEditoru velkaUloha(bool sVarovanimi) {
  md::UlohaEditoru u;
  u.typ = md::TypTucty;
  const struct {
    md::DruhUctu druh;
    int pocet;
    const char* nazev;
  } oddily[] = {{md::DruhUctu::Aktivum, 13, "Bankovní účet č."},
                {md::DruhUctu::Pasivum, 8, "Závazek vůči dodavateli č."},
                {md::DruhUctu::Vynos, 3, "Tržby z prodeje služeb č."},
                {md::DruhUctu::Naklad, 2, "Spotřeba materiálu č."}};
  for (const auto& o : oddily)
    for (int i = 0; i < o.pocet; ++i)
      u.seznam(o.druh).push_back(
          {QStringLiteral("%1 %2 (%3)").arg(QString::fromUtf8(o.nazev)).arg(i + 1).arg(200 + i),
           o.druh == md::DruhUctu::Aktivum || o.druh == md::DruhUctu::Pasivum
               ? QString::number(8000 * (o.druh == md::DruhUctu::Aktivum ? 8 : 13))
               : QStringLiteral("0"),
           QStringLiteral("poznámka")});
  for (int q = 0; q < 500; ++q) {
    // Every fifth question earns a revenue or incurs a cost.
    const auto& a = u.seznam(md::DruhUctu::Aktivum)[q % 13].nazev;
    const auto& p = q % 5    ? u.seznam(md::DruhUctu::Pasivum)[q % 8].nazev
                    : q % 10 ? u.seznam(md::DruhUctu::Naklad)[(q / 10) % 2].nazev
                             : u.seznam(md::DruhUctu::Vynos)[q % 3].nazev;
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
  const md::UlohaEditoru u = velkaUloha(state.range(0) != 0);
  size_t nalezu = 0;
  for (auto _ : state) {
    const QVector<md::Nalez> n = md::zkontrolujUlohu(u);
    nalezu = size_t(n.size());
    benchmark::DoNotOptimize(n.data());
  }
  state.counters["findings"] = double(nalezu);
}

// An edit in the tables: the text page written anew and the checks run; an
// edit on the text page: the text read back and the checks run. Both as the
// editor makes them, from the state shown to the next.
void upravaTabulky(benchmark::State& state) {
  md::StavEditoru stav = md::stavUlohy(QStringLiteral("Velká úloha"), velkaUloha(false));
  int i = 0;
  for (auto _ : state) {
    ++i;
    stav = md::zmenBunku(stav, md::Oddil::Otazky, i % 500, md::sloupec::Zmena1,
                         QString::number(1000 + i))
               .stav;
    benchmark::DoNotOptimize(md::nalezyEditoru(stav).data());
  }
}

void upravaTextu(benchmark::State& state) {
  const md::StavEditoru stav = md::stavUlohy(QStringLiteral("Velká úloha"), velkaUloha(false));
  for (auto _ : state) {
    const md::Uprava u = md::zmenText(stav, stav.text);
    benchmark::DoNotOptimize(md::nalezyEditoru(u.stav).data());
  }
}

}  // namespace

BENCHMARK(kontrola)->Arg(0)->Arg(1)->ArgName("warnings")->Unit(benchmark::kMillisecond);
BENCHMARK(upravaTabulky)->Unit(benchmark::kMillisecond);
BENCHMARK(upravaTextu)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // As the program does at start-up.
  md::keepFreedMemoryForReuse();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
