// A tool, not a test: pictures of the shell's dialogs for a human to look
// at, written to the folder given (by default <build>/tests/screenshots).
//   QT_QPA_PLATFORM=offscreen build/tests/snimkyDialogu [folder]

#include "Dialogy.h"
#include "KlientTridy.h"
#include "ShellTestSupport.h"
#include "TiskZadani.h"
#include "dlgPredTestem.h"
#include "dlgTrida.h"
#include "frmAplikace.h"
#include "frmChyba.h"
#include "frmMenu.h"
#include "frmRubLic.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QPrinter>
#include <cstdio>

using namespace modDeklarace;

namespace {

QString slozka;
int chyb = 0;

void uloz(QWidget& w, const QString& nazev) {
  w.show();
  QCoreApplication::processEvents();
  const QPixmap obraz = w.grab();
  const QString cesta = slozka + u'/' + nazev + QStringLiteral(".png");
  if (obraz.isNull() || !obraz.save(cesta)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(cesta));
    ++chyb;
    return;
  }
  std::printf("%s\n", qPrintable(cesta));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  slozka = argc > 1 ? QString::fromLocal8Bit(argv[1])
                    : QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
  QDir().mkpath(slozka);
  testsupport::ProgramFolder pf;
  testsupport::writeFile(pf.userTask("Ukoly.cfg"),
                         shelltest::katalogBajty({"Moje účetní úloha", "Zásoby a sklad"}));
  {
    frmMenu dlg(pf.katalog());
    dlg.lstSeznam->expandAll();
    dlg.vyberUzel("u1");
    uloz(dlg, "frmMenu");
  }
  {
    frmMenu dlg(pf.katalog());
    dlg.lstSeznam->expandAll();
    dlg.vyberUzel("u1");
    dialogy::zvetsiDialog(&dlg, 2.0);
    uloz(dlg, "frmMenu-200");
  }
  {
    dlgPredTestem dlg(QStringLiteral("Jana Nováková"));
    uloz(dlg, "dlgPredTestem");
  }
  {
    dlgPredTestem dlg(QStringLiteral("Jan Novák"), nullptr, true);
    uloz(dlg, "dlgPredTestem-trida");
  }
  {
    trida::KlientTridy klient(nullptr);
    trida::NastaveniSpojeni n;
    n.server = QStringLiteral("server.skola.cz");
    n.databaze = QStringLiteral("trida4a");
    n.login = QStringLiteral("novakj");
    klient.nastav(n, true);
    dlgTrida dlg(klient);
    dlg.lblStav->setText(QStringLiteral("Spojení funguje: přihlášen Jan Novák (novakj), student."));
    uloz(dlg, "dlgTrida");
  }
  TaskModel uloha;
  if (!nactiSouborUlohy(pf.katalog().cestaUlohy("RozAVyslA.txt"), uloha).ok()) {
    std::fprintf(stderr, "RozAVyslA.txt does not load\n");
    return 1;
  }
  {
    // Longer than the box holds: what does not fit scrolls, the dialog keeps its size.
    frmChyba dlg(uloha.SeznamOtazek.at(1).PopisChyby +
                 QStringLiteral(" Tento text je schválně delší, než se do rámečku vejde: co se "
                                "nevejde, je oříznuto a okno se nezvětší. Žluťoučký kůň úpěl "
                                "ďábelské ódy."));
    uloz(dlg, "frmChyba");
  }
  {
    frmAplikace dlg;
    uloz(dlg, "frmAplikace");
  }
  {
    frmRubLic dlg(QStringLiteral("Krátkodobé bankovní úvěry (231)"), -1234567);
    uloz(dlg, "frmRubLic");
  }
  // The worksheet and its key of a built-in task, as PDF files.
  for (const bool reseni : {false, true}) {
    const zadani::List list =
        reseni ? zadani::reseni(uloha, QStringLiteral("A Využití účtu Výsledek hospodaření"))
               : zadani::pracovniList(uloha, QStringLiteral("A Využití účtu Výsledek hospodaření"));
    QPrinter printer(QPrinter::HighResolution);
    TiskZadani::pripravTiskarnu(printer, list);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString cesta =
        slozka + (reseni ? QStringLiteral("/reseni.pdf") : QStringLiteral("/zadani.pdf"));
    printer.setOutputFileName(cesta);
    if (TiskZadani::vykresli(printer, list) == 0) ++chyb;
    std::printf("%s\n", qPrintable(cesta));
  }
  return chyb == 0 ? 0 : 1;
}
