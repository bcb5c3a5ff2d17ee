// Start-up: the services built once (the task folders, the results
// database, the class's client, the result windows, the exercises' views, the
// file choosers), the splash for three seconds while the main window loads,
// then the maximized main window and the task list.

#include "KlientTridy.h"
#include "OknaVysledku.h"
#include "Ovladace.h"
#include "Panel.h"
#include "TovarnaPohledu.h"
#include "Uloziste.h"
#include "VyberSouboru.h"
#include "frmUvod.h"
#include "frmZaklad.h"
#include "host.h"
#include "modDeklarace.h"
#include "ui.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QIcon>
#include <QTimer>

namespace {

constexpr int kSplashMs = 3000;

// What keeps the program from running without its tasks; empty when the
// built-in folder Otazky is there and readable.
QString missingTaskFolder(const QString& folder) {
  const QDir dir(folder);
  if (!dir.exists())
    return QStringLiteral(
               "Programu chybí složka „Otazky“ s vestavěnými úlohami:\n%1\n\nProgram bez ní "
               "nelze spustit.")
        .arg(QDir::toNativeSeparators(folder));
  if (!dir.isReadable())
    return QStringLiteral("Složku s úlohami nelze číst:\n%1\n\nProgram bez ní nelze spustit.")
        .arg(QDir::toNativeSeparators(folder));
  return QString();
}

// The forms need the control library; a throwaway panel shows whether it loads.
QString controlLibraryProblem() {
  QWidget probe;
  try {
    panel::usrRava(&probe, QStringLiteral("zkouska"), 0, 0, 1500, 1500);
  } catch (const ovladace::NelzeVytvorit& e) {
    return QStringLiteral("Knihovnu ovládacích prvků Rava nelze použít:\n%1").arg(e.zprava());
  }
  return QString();
}

}  // namespace

int main(int argc, char** argv) {
  modDeklarace::keepFreedMemoryForReuse();
  ui::pripravCestinu();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kontira"));
  // Desktops match the windows to the installed menu entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("cz.kontira.Kontira"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/app/kontira.svg")));
  // The program ends through "Konec" or the main window's close handling only.
  QApplication::setQuitOnLastWindowClosed(false);
  // Exercise forms come and go: a screen reader finds each new one whole.
  ui::sledujPristupnost();

  // The toolkit's own texts in Czech too ("Ano", "Ne").
  ui::nactiCestinu();

  // The program's own files beside it (build tree) or under its prefix
  // (installed); the user's tasks in the user's data folder.
  const modDeklarace::UmisteniProgramu umisteni = modDeklarace::umisteniTohotoProgramu();
  automation::setLibraryFolder(umisteni.knihovny);

  if (const QString problem = missingTaskFolder(umisteni.ulohy.vestavene); !problem.isEmpty()) {
    ui::zprava(problem, ui::Icon::Critical);
    return 1;
  }

  QElapsedTimer sinceStart;
  sinceStart.start();

  frmUvod splash;
  splash.show();
  ui::doEvents();

  // The results database opens (and is checked) while the splash stands,
  // not when the first run ends.
  Sluzby sluzby;
  sluzby.katalog = modDeklarace::Katalog(umisteni.ulohy);
  QStringList oznameni;
  const std::unique_ptr<archiv::Uloziste> uloziste = archiv::Uloziste::otevri(
      archiv::cestaDatabaze(umisteni.ulohy.uzivatelske), sluzby.chybaUloziste, oznameni);
  for (const QString& o : oznameni) ui::zprava(o, ui::Icon::Exclamation);
  sluzby.uloziste = uloziste.get();
  // The client waits for its worker when it goes, before the database does.
  trida::KlientTridy klient([&uloziste] { return uloziste.get(); });
  sluzby.trida = &klient;
  OknaVysledku okna;
  sluzby.okna = &okna;
  TovarnaPohledu pohledy;
  sluzby.pohledy = &pohledy;
  VyberSouboru soubory;
  sluzby.soubory = &soubory;
  sluzby.ukonci = [](int kod) { QCoreApplication::exit(kod); };

  frmZaklad mainWindow(sluzby);  // loads without showing
  const QString libraryProblem = controlLibraryProblem();
  if (!libraryProblem.isEmpty()) {
    splash.close();
    ui::zprava(libraryProblem, ui::Icon::Critical);
    return 2;
  }

  // The splash stays three seconds from the start; loading counts towards them.
  if (const qint64 left = kSplashMs - sinceStart.elapsed(); left > 0) {
    QEventLoop wait;
    QTimer::singleShot(int(left), &wait, &QEventLoop::quit);
    wait.exec();
  }
  splash.close();

  mainWindow.showMaximized();
  // Tests kept while the class's server was out of reach go now, in the
  // background.
  mainWindow.odesliCekajiciVysledky();
  mainWindow.ukazSeznamUloh();
  if (mainWindow.konciProgram()) return mainWindow.kodUkonceni();
  return app.exec();
}
