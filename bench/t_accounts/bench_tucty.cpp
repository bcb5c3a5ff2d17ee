// Opening the T-account board for a task of 26 items (load, layout and first
// paint) and one posting on it, each timed; prints both.

#include "TestOkno.h"
#include "TestSluzby.h"
#include "frmTucty.h"
#include "host.h"
#include "modDeklarace.h"
#include "scripting.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

namespace {

// The window and the services the views run in, built in main.
testsupport::TestOkno* okno = nullptr;
modDeklarace::SlozkyUloh slozky;

double msOpening = 0;
double usPosting = 0;

// 26 items (10 assets, 8 liabilities, 4 revenues, 4 costs) and the questions.
QByteArray ulohaSe26Polozkami(int otazek) {
  QStringList lines = {"Typ", "T účty", "Aktiva"};
  const auto sekce = [&](const char* prefix, int from, int to) {
    for (int i = from; i <= to; ++i) lines << QString("%1 %2#%3#").arg(prefix).arg(i).arg(i * 1000);
  };
  sekce("Aktivum", 1, 10);
  lines << "Pasiva";
  sekce("Pasivum", 11, 18);
  lines << "Výnosy";
  sekce("Výnos", 19, 22);
  lines << "Náklady";
  sekce("Náklad", 23, 26);
  lines << "Otázky";
  for (int q = 1; q <= otazek; ++q)
    lines << QString("Otázka %1#Aktivum %1#Pasivum %2#%3#%3#Vysvětlení")
                 .arg(q % 10 + 1)
                 .arg(q % 8 + 11)
                 .arg(q * 100);
  return scripting::encode1250(lines.join("\r\n") + "\r\n");
}

frmTucty* otevriTabuli(const QString& soubor = "Tucty26.txt") {
  modDeklarace::Spusteni s =
      modDeklarace::spustBeh({modDeklarace::Cviceni::Tucty, false, {}, soubor, "Tabule 26 účtů"},
                             modDeklarace::Katalog(slozky));
  if (!s.beh) qFatal("the task does not start: %s", qPrintable(s.chyba));
  auto* form = static_cast<frmTucty*>(okno->spust(std::move(*s.beh)));
  if (!form) qFatal("the board did not open");
  form->resize(1024, 700);
  return form;
}

void zavriTabuli(frmTucty*) {
  okno->rizeni().ukonci();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QPushButton* tlacitko(frmTucty* form, int n, const QString& caption) {
  for (QWidget* w : form->findChildren<QWidget*>(QString("Ucet(%1)").arg(n)))
    for (QPushButton* b : w->findChildren<QPushButton*>())
      if (b->text() == caption) return b;
  qFatal("no button %s on Ucet(%d)", qPrintable(caption), n);
}

void OtevreniTabule(benchmark::State& state) {
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    frmTucty* form = otevriTabuli();
    const QPixmap prvniVykresleni = form->grab();
    benchmark::DoNotOptimize(prvniVykresleni);
    total +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    zavriTabuli(form);
    state.ResumeTiming();
  }
  msOpening = total / double(state.iterations());
  state.counters["ms_per_opening"] = msOpening;
}
BENCHMARK(OtevreniTabule)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void Zauctovani(benchmark::State& state) {
  frmTucty* form = otevriTabuli("TuctyDlouhe.txt");
  form->grab();
  // Each iteration answers the next posting of the open question right:
  // asset k on MD, then liability on D, question after question.
  double total = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const beh::Beh& b = form->beh();
    const int k = b.stav().Zauctovano[1] ? 2 : 1;
    const modDeklarace::NalezenaPolozka p =
        *modDeklarace::najdiPolozku(b.uloha(), b.otazka()->Ucty[k]);
    const int n = b.poradi({p.druh, p.index}) + 1;
    QPushButton* tlacitkoStrany = tlacitko(form, n, k == 1 ? "+ MD" : "+ D");
    const int zauctovani = int(b.zaznam().zauctovani.size());
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    tlacitkoStrany->click();
    form->repaint();
    total +=
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    if (form->beh().zaznam().zauctovani.size() != zauctovani + 1)
      qFatal("the posting was not accepted");
    state.ResumeTiming();
  }
  usPosting = total / double(state.iterations());
  state.counters["us_per_posting"] = usPosting;
  zavriTabuli(form);
}
// Within the questions of the long task, whose run never ends here.
BENCHMARK(Zauctovani)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir slozka;
  QDir().mkpath(slozka.filePath("Otazky"));
  for (const auto& [soubor, otazek] : {std::pair{"Tucty26.txt", 12}, {"TuctyDlouhe.txt", 1600}}) {
    QFile f(slozka.filePath(QStringLiteral("Otazky/") + soubor));
    if (!f.open(QIODevice::WriteOnly) || f.write(ulohaSe26Polozkami(otazek)) < 0)
      qFatal("cannot write the task");
  }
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
  std::printf("opening the board of 26 T accounts (load, layout, first paint): %.1f ms\n",
              msOpening);
  std::printf("one posting on a T account (press, judge, post, repaint): %.1f us\n", usPosting);
  return 0;
}
