// Opening the T-account board for a task of 26 items (load, layout and first
// paint) and one posting on it, each timed; prints both.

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

namespace md = modDeklarace;

namespace {

double msOpening = 0;
double usPosting = 0;

// 26 items (10 assets, 8 liabilities, 4 revenues, 4 costs) and 12 questions.
QByteArray ulohaSe26Polozkami() {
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
  for (int q = 1; q <= 12; ++q)
    lines << QString("Otázka %1#Aktivum %1#Pasivum %2#%3#%3#Vysvětlení")
                 .arg(q % 10 + 1)
                 .arg(q % 8 + 11)
                 .arg(q * 100);
  return scripting::encode1250(lines.join("\r\n") + "\r\n");
}

frmTucty* otevriTabuli() {
  md::DruhCviceni = md::CviceniTucty;
  md::Zkouseni = md::NEPRAVDA;
  md::SouborUlohy = "Tucty26.txt";
  md::NazevUlohy = "Tabule 26 účtů";
  frmTucty* form = frmTucty::nacti();
  if (!form) qFatal("the board did not open");
  form->resize(1024, 700);
  form->show();
  return form;
}

void zavriTabuli(frmTucty* form) {
  form->zavri();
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
  frmTucty* form = otevriTabuli();
  form->grab();
  // The first posting of question 1: "Aktivum 2" on MD, then the question
  // is put back so that the same posting counts again.
  QPushButton* md = tlacitko(form, 2, "+ MD");
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    md->click();
    form->repaint();
    total +=
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    if (md::PocetKroku != 1) qFatal("the posting was not accepted");
    md::PocetKroku = 0;
    md::Zauctovano[1] = md::NEPRAVDA;
    state.ResumeTiming();
  }
  usPosting = total / double(state.iterations());
  state.counters["us_per_posting"] = usPosting;
  zavriTabuli(form);
}
// A T account side takes at most 32767 postings in its lifetime.
BENCHMARK(Zauctovani)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir slozka;
  QDir().mkpath(slozka.filePath("Otazky"));
  QFile f(slozka.filePath("Otazky/Tucty26.txt"));
  if (!f.open(QIODevice::WriteOnly) || f.write(ulohaSe26Polozkami()) < 0)
    qFatal("cannot write the task");
  f.close();
  scripting::FileSystemObject fso;
  md::fso = &fso;
  md::setSlozkaProgramu(slozka.path());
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
