// Pictures of the shell's dialogs for a human to look at: written to
// <build>/tests/screenshots/*.png.

#include "ShellTestSupport.h"
#include "dlgPredTestem.h"
#include "frmAplikace.h"
#include "frmChyba.h"
#include "frmMenu.h"
#include "frmRubLic.h"

#include <QtTest>

using namespace modDeklarace;

class tst_snimkyDialogu : public QObject {
  Q_OBJECT
 private slots:
  void snimky();

 private:
  void uloz(QWidget& w, const QString& nazev) {
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    QDir().mkpath(slozka);
    const QPixmap obraz = w.grab();
    QVERIFY(!obraz.isNull());
    QVERIFY(obraz.save(slozka + '/' + nazev + QStringLiteral(".png")));
  }
};

void tst_snimkyDialogu::snimky() {
  testsupport::ProgramFolder pf;
  testsupport::writeFile(pf.userTask("Ukoly.cfg"),
                         shelltest::katalogBajty({"Moje účetní úloha", "Zásoby a sklad"}));
  {
    frmMenu dlg;
    dlg.lstSeznam->expandAll();
    dlg.vyberUzel("u1");
    uloz(dlg, "frmMenu");
  }
  {
    dlgPredTestem dlg;
    uloz(dlg, "dlgPredTestem");
  }
  QCOMPARE(NactiUlohu(CestaUlohy("RozAVyslA.txt")), VysledekOK);
  {
    QString dlouhy = Uloha.SeznamOtazek.at(0).PopisChyby;
    dlouhy += QStringLiteral(
        " Tento text je schválně delší, než se do rámečku vejde: co se nevejde, "
        "je oříznuto a okno se nezvětší. Žluťoučký kůň úpěl ďábelské ódy.");
    Uloha.SeznamOtazek[1].PopisChyby = dlouhy;
    CisloOtazky = 2;
    frmChyba dlg;
    uloz(dlg, "frmChyba");
  }
  {
    frmAplikace dlg;
    uloz(dlg, "frmAplikace");
  }
  {
    Uloha.SeznamOtazek[0].Ucty[1] = QStringLiteral("Krátkodobé bankovní úvěry (231)");
    Uloha.SeznamOtazek[0].Castka[1] = QStringLiteral("-1234567");
    CisloOtazky = 1;
    KrokOtazky = 1;
    frmRubLic dlg;
    uloz(dlg, "frmRubLic");
  }
}

QTEST_MAIN(tst_snimkyDialogu)
#include "tst_snimkyDialogu.moc"
