// Answering a question of the journal-entry exercise at the end of a task of
// 32 767 questions, its journal already holding the 32 000 entries before:
// the entry judged and posted, its row added to the journal, the next
// question shown and the form painted, each answer timed on its own. Prints
// the mean and the slowest answer against one frame (16 ms).

#include "ModelDeniku.h"
#include "TestOkno.h"
#include "TestSluzby.h"
#include "frmZapisy.h"
#include "host.h"
#include "modDeklarace.h"
#include "scripting.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

// The window and the services the views run in, built in main.
testsupport::TestOkno* okno = nullptr;
modDeklarace::SlozkyUloh slozky;

constexpr int Otazek = modDeklarace::NejvicOtazek;
constexpr int Predem = 32000;  // answered before the timing starts

double msPrumer = 0;
double msNejdele = 0;
double msOtevreni = 0;

// Four transactions over seven accounts, round and round.
QByteArray dlouhaUloha() {
  QStringList lines = {"Typ",
                       "T účty",
                       "Aktiva",
                       "Pokladna (211)#20000#",
                       "Bankovní účty (221)#100000#",
                       "Materiál na skladě (112)#0#",
                       "Pasiva",
                       "Základní kapitál (411)#120000#",
                       "Dodavatelé (321)#0#",
                       "Výnosy",
                       "Tržby za služby (602)#0#",
                       "Náklady",
                       "Spotřeba materiálu (501)#0#",
                       "Otázky"};
  const QStringList vzory = {
      "Výběr z účtu do pokladny %1#Pokladna (211)#Bankovní účty (221)#10#-10#Vysvětlení.",
      "Nákup materiálu %1#Materiál na skladě (112)#Dodavatelé (321)#30#30#Vysvětlení.",
      "Spotřeba materiálu %1#Spotřeba materiálu (501)#Materiál na skladě (112)#30#-30#Vysvětlení.",
      "Tržba v hotovosti %1#Pokladna (211)#Tržby za služby (602)#8#8#Vysvětlení."};
  for (int q = 0; q < Otazek; ++q) lines << vzory[q % 4].arg(q + 1);
  return scripting::encode1250(lines.join("\r\n") + "\r\n");
}

// The right entry of the open question: the accounts for MD and D.
std::pair<QString, QString> spravnyZapis(const beh::Beh& b) {
  const modDeklarace::Otazka& o = *b.otazka();
  const zaznam::StranyZapisu s = zaznam::stranyZapisu(b.uloha(), o);
  return {o.Ucty[s.md], o.Ucty[s.d]};
}

beh::Ucet ucet(const beh::Beh& b, const QString& jmeno) {
  const auto p = modDeklarace::najdiPolozku(b.uloha(), jmeno);
  return {p->druh, p->index};
}

void Odpoved(benchmark::State& state) {
  modDeklarace::Spusteni s = modDeklarace::spustBeh(
      {modDeklarace::Cviceni::Zapisy, false, {}, "Dlouha.txt", "Dlouhá úloha"},
      modDeklarace::Katalog(slozky));
  if (!s.beh) qFatal("the task does not start: %s", qPrintable(s.chyba));
  beh::Beh b = std::move(*s.beh);
  for (int q = 0; q < Predem; ++q) {
    const auto [naMD, naD] = spravnyZapis(b);
    zapisy::zauctuj(b, ucet(b, naMD), ucet(b, naD));
  }
  const auto zacatek = std::chrono::steady_clock::now();
  auto* form = static_cast<frmZapisy*>(okno->spust(std::move(b)));
  if (!form) qFatal("the form did not open");
  form->resize(1024, 700);
  form->grab();
  msOtevreni =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - zacatek).count();
  if (form->lstDenik->model()->rowCount() != Predem) qFatal("the journal is not whole");

  double celkem = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const auto [naMD, naD] = spravnyZapis(form->beh());
    form->cboMD->setEditText(naMD);
    form->cboD->setEditText(naD);
    const int radku = form->lstDenik->model()->rowCount();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    form->cmdZauctovat->click();
    QCoreApplication::processEvents();
    form->repaint();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    celkem += ms;
    msNejdele = std::max(msNejdele, ms);
    if (form->lstDenik->model()->rowCount() != radku + 1) qFatal("the entry was not posted");
    state.ResumeTiming();
  }
  msPrumer = celkem / double(state.iterations());
  state.counters["ms_per_answer"] = msPrumer;
  state.counters["ms_slowest"] = msNejdele;
  okno->rizeni().ukonci();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
// Within the questions left, whose run never ends here.
BENCHMARK(Odpoved)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir slozka;
  QDir().mkpath(slozka.filePath("Otazky"));
  QFile f(slozka.filePath("Otazky/Dlouha.txt"));
  if (!f.open(QIODevice::WriteOnly) || f.write(dlouhaUloha()) < 0) qFatal("cannot write the task");
  f.close();
  slozky = {slozka.filePath("Otazky"), slozka.filePath("Otazky")};
  testsupport::SluzbyTestu sluzby(slozky, false);
  testsupport::TestOkno hlavni(sluzby.sluzby);
  okno = &hlavni;
  automation::setLibraryFolder(qEnvironmentVariableIsSet("KONTIRA_BIN_DIR")
                                   ? qEnvironmentVariable("KONTIRA_BIN_DIR")
                                   : QString::fromUtf8(KONTIRA_BIN_DIR));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("opening the exercise with %d entries in its journal: %.1f ms\n", Predem, msOtevreni);
  std::printf(
      "one answer at question %d of %d (judge, post, journal row, next question, paint): "
      "%.2f ms on average, %.2f ms the slowest (one frame: 16 ms)\n",
      Predem + 1, Otazek, msPrumer, msNejdele);
  return 0;
}
