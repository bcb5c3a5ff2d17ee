// The two task folders: the built-in tasks come from the program's folder,
// the user tasks and the catalogue from the user's data folder. A data folder
// that is not there yet is made on first use; one that cannot be made leaves
// the built-in tasks working, says why, and loses nothing. Nothing is ever
// written beside the program.

#include "ImportUlohy.h"
#include "ShellTestSupport.h"
#include "TestSluzby.h"
#include "TextUlohy.h"
#include "dlgUloha.h"
#include "frmMenu.h"
#include "frmTucty.h"
#include "frmZaklad.h"
#include "frmZmenyVRozvaze.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace modDeklarace;
using shelltest::uzel;
using testsupport::ProgramFolder;

namespace {

// The exercise running in a main window, closed.
void zavriCviceni(frmZaklad& zaklad) {
  zaklad.rizeni().ukonci();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Starts the task of a node with OK from the task list over a main window;
// returns the exercise that runs (Cviceni::Zadne when none does).
Cviceni spust(const QString& key) {
  testsupport::SluzbyTestu sluzby_zaklad(testsupport::slozkyTestu());
  frmZaklad zaklad(sluzby_zaklad.sluzby);
  frmMenu dlg(&zaklad);
  dlg.lstSeznam->expandAll();
  if (!dlg.vyberUzel(key)) qFatal("no node %s in the task list", qPrintable(key));
  dlg.cmdOK->click();
  const Cviceni druh = zaklad.cviceni() ? zaklad.cviceni()->beh().DruhCviceni() : Cviceni::Zadne;
  zavriCviceni(zaklad);
  return druh;
}

// Names of the tasks the list offers under "Uživatelské příklady".
QStringList uzivatelskeUzly() {
  frmMenu dlg(modDeklarace::Katalog(testsupport::slozkyTestu()));
  QStringList nazvy;
  if (QTreeWidgetItem* skupina = uzel(dlg.lstSeznam, QStringLiteral("u")))
    for (int i = 0; i < skupina->childCount(); ++i) nazvy << skupina->child(i)->text(0);
  return nazvy;
}

// The three ways a user task comes into being, each its first use of the
// data folder: the task list opening, an import, a task written in the editor.
enum class Akce { Seznam, Import, NovaUloha };

}  // namespace

Q_DECLARE_METATYPE(Akce)

class tst_slozkyUloh : public QObject {
  Q_OBJECT
 private slots:
  void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  void spusteni_data();
  void spusteni();
  void katalogJenZeSlozkyUzivatele();
  void chybejiciSlozkaSeVytvori_data();
  void chybejiciSlozkaSeVytvori();
  void slozkuNelzeVytvorit_data();
  void slozkuNelzeVytvorit();
};

void tst_slozkyUloh::spusteni_data() {
  QTest::addColumn<QString>("key");
  QTest::addColumn<QStringList>("vProgramu");       // files moved into the program's Otazky
  QTest::addColumn<QStringList>("uUzivatele");      // files written into the user's folder
  QTest::addColumn<modDeklarace::Cviceni>("druh");  // the exercise that runs; 0 none
  QTest::addColumn<QString>("zprava");              // part of the message when none runs

  QTest::newRow("vestavěná ze složky programu")
      << "x11" << QStringList{} << QStringList{} << Cviceni::Rozvaha << "";
  QTest::newRow("vestavěná jen u uživatele")
      << "x22" << QStringList{} << QStringList{"ZmenyVRozvazeB.txt"} << Cviceni::Zadne
      << "neexistuje";
  QTest::newRow("uživatelská ze složky uživatele")
      << "u1" << QStringList{} << QStringList{"Vlastní.txt"} << Cviceni::Rozvaha << "";
  QTest::newRow("uživatelská jen ve složce programu")
      << "u1" << QStringList{"Vlastní.txt"} << QStringList{} << Cviceni::Zadne << "neexistuje";
}

void tst_slozkyUloh::spusteni() {
  QFETCH(QString, key);
  QFETCH(QStringList, vProgramu);
  QFETCH(QStringList, uUzivatele);
  QFETCH(modDeklarace::Cviceni, druh);
  QFETCH(QString, zprava);

  ProgramFolder pf;
  testsupport::writeFile(pf.userTask("Ukoly.cfg"), shelltest::katalogBajty({"Vlastní"}));
  const QByteArray vlastni = shelltest::uloha("Změny v rozvaze");
  for (const QString& soubor : vProgramu) testsupport::writeFile(pf.task(soubor), vlastni);
  for (const QString& soubor : uUzivatele) {
    // A built-in task's file moves to the user's folder; a user task is written there.
    if (QFile::exists(pf.task(soubor)))
      QVERIFY(QFile::rename(pf.task(soubor), pf.userTask(soubor)));
    else
      testsupport::writeFile(pf.userTask(soubor), vlastni);
  }
  testsupport::Messages zpravy;
  QCOMPARE(spust(key), druh);
  if (zprava.isEmpty()) {
    QVERIFY2(zpravy.seen.isEmpty(), qPrintable(zpravy.texts().join('|')));
  } else {
    QCOMPARE(zpravy.seen.size(), 1);
    QVERIFY2(zpravy.seen.first().text.contains(zprava), qPrintable(zpravy.seen.first().text));
  }
}

void tst_slozkyUloh::katalogJenZeSlozkyUzivatele() {
  // A catalogue left beside the program (as older copies kept it) is not read.
  ProgramFolder pf;
  testsupport::writeFile(pf.task("Ukoly.cfg"), shelltest::katalogBajty({"Cizí"}));
  testsupport::writeFile(pf.task("Cizí.txt"), shelltest::uloha("Změny v rozvaze"));
  testsupport::writeFile(pf.userTask("Ukoly.cfg"), shelltest::katalogBajty({"Moje"}));
  QCOMPARE(uzivatelskeUzly(), QStringList{"Moje"});
  QCOMPARE(pf.katalog().cesta(), pf.userTask("Ukoly.cfg"));
}

void tst_slozkyUloh::chybejiciSlozkaSeVytvori_data() {
  QTest::addColumn<Akce>("akce");
  QTest::addColumn<QByteArray>("katalog");  // afterwards
  QTest::addColumn<QString>("soubor");      // the task file afterwards, if any
  QTest::newRow("seznam úloh") << Akce::Seznam << QByteArray() << "";
  QTest::newRow("import") << Akce::Import << shelltest::katalogBajty({"Dovoz"}) << "Dovoz.txt";
  QTest::newRow("nová úloha") << Akce::NovaUloha << shelltest::katalogBajty({"Nová"}) << "Nová.txt";
}

void tst_slozkyUloh::chybejiciSlozkaSeVytvori() {
  QFETCH(Akce, akce);
  QFETCH(QByteArray, katalog);
  QFETCH(QString, soubor);

  ProgramFolder pf(ProgramFolder::UserFolder::Missing);
  QVERIFY(!QFileInfo::exists(pf.dataHome()));
  const QMap<QString, QByteArray> program = pf.programFiles();
  QTemporaryDir zdroj;
  const QString dovoz = zdroj.filePath(QStringLiteral("Dovoz.txt"));
  testsupport::writeFile(dovoz, shelltest::uloha("Změny v rozvaze"));
  testsupport::Messages zpravy;
  testsupport::Modals modaly;

  switch (akce) {
    case Akce::Seznam: {
      frmMenu dlg(pf.katalog());
      break;
    }
    case Akce::Import: {
      QString vyber = dovoz;
      testsupport::TestVyberSouboru soubory;
      soubory.kImportu = [&] { return std::exchange(vyber, QString()); };
      importZeSouboru(nullptr, pf.katalog(), soubory);
      break;
    }
    case Akce::NovaUloha: {
      testsupport::SluzbyTestu sluzby(pf, false);
      dlgUloha dialog(sluzby.sluzby);
      testsupport::napis(dialog.findChild<QLineEdit*>(QStringLiteral("txtNazev")),
                         QStringLiteral("Nová"));
      QVERIFY(dialog.uloz());
      break;
    }
  }

  QVERIFY2(zpravy.seen.isEmpty(), qPrintable(zpravy.texts().join('|')));
  QVERIFY(QFileInfo(pf.userFolder()).isDir());
  QCOMPARE(testsupport::readFile(pf.userTask("Ukoly.cfg")), katalog);
  if (!soubor.isEmpty()) QVERIFY(QFile::exists(pf.userTask(soubor)));
  QCOMPARE(pf.programFiles(), program);
}

void tst_slozkyUloh::slozkuNelzeVytvorit_data() {
  QTest::addColumn<Akce>("akce");
  QTest::addColumn<QStringList>("zpravy");  // the start of each message
  const QString slozka = QStringLiteral("Složku pro vlastní úlohy nelze vytvořit:\n");
  QTest::newRow("seznam úloh")
      << Akce::Seznam
      << QStringList{
             QStringLiteral("Vlastní úlohy (seznam Ukoly.cfg) nelze přečíst ani uložit.\n\n") +
             slozka};
  QTest::newRow("import") << Akce::Import
                          << QStringList{QStringLiteral("Došlo k chybě při otevírání souboru\n\n") +
                                         slozka};
  QTest::newRow("nová úloha") << Akce::NovaUloha
                              << QStringList{QStringLiteral("Úlohu se nepodařilo uložit: ") +
                                             slozka};
}

void tst_slozkyUloh::slozkuNelzeVytvorit() {
  QFETCH(Akce, akce);
  QFETCH(QStringList, zpravy);

  // A file stands where the folder Kontira of the data folder should be.
  ProgramFolder pf(ProgramFolder::UserFolder::Missing);
  const QString vCeste = pf.dataHome() + QStringLiteral("/Kontira");
  testsupport::writeFile(vCeste, "soubor v cestě");
  const QMap<QString, QByteArray> program = pf.programFiles();
  QTemporaryDir zdroj;
  const QString dovoz = zdroj.filePath(QStringLiteral("Dovoz.txt"));
  const QByteArray obsah = shelltest::uloha("Změny v rozvaze");
  testsupport::writeFile(dovoz, obsah);
  testsupport::Messages zpravyBox;
  testsupport::Modals modaly;

  switch (akce) {
    case Akce::Seznam: {
      // The built-in tasks are all there and run; the message comes once.
      testsupport::SluzbyTestu sluzby_zaklad(pf);
      frmZaklad zaklad(sluzby_zaklad.sluzby);
      frmMenu dlg(&zaklad);
      QCOMPARE(dlg.lstSeznam->topLevelItemCount(), int(modDeklarace::vestaveneSkupiny().size()));
      QVERIFY(!uzel(dlg.lstSeznam, QStringLiteral("u")));
      QVERIFY(dlg.vyberUzel(QStringLiteral("x11")));
      dlg.cmdOK->click();
      QVERIFY(zaklad.cviceni());
      QCOMPARE(zaklad.cviceni()->beh().DruhCviceni(), Cviceni::Rozvaha);
      zavriCviceni(zaklad);
      frmMenu znovu(&zaklad);
      QCOMPARE(znovu.lstSeznam->topLevelItemCount(), int(modDeklarace::vestaveneSkupiny().size()));
      break;
    }
    case Akce::Import: {
      QString vyber = dovoz;
      testsupport::TestVyberSouboru soubory;
      soubory.kImportu = [&] { return std::exchange(vyber, QString()); };
      QVERIFY(!importZeSouboru(nullptr, pf.katalog(), soubory));
      break;
    }
    case Akce::NovaUloha: {
      // The editor stays open with what was written.
      testsupport::SluzbyTestu sluzby(pf, false);
      dlgUloha dialog(sluzby.sluzby);
      dialog.show();
      testsupport::napis(dialog.findChild<QLineEdit*>(QStringLiteral("txtNazev")),
                         QStringLiteral("Nová"));
      const QString text = modDeklarace::textUlohy(dialog.uloha());
      QVERIFY(!dialog.uloz());
      QVERIFY(dialog.isVisible());
      QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("txtNazev"))->text(),
               QStringLiteral("Nová"));
      QCOMPARE(modDeklarace::textUlohy(dialog.uloha()), text);
      QVERIFY(dialog.maNeulozeneZmeny());
      break;
    }
  }

  QCOMPARE(zpravyBox.seen.size(), zpravy.size());
  for (int i = 0; i < zpravy.size(); ++i) {
    const ui::MessageRequest& z = zpravyBox.seen.at(i);
    QVERIFY2(z.text.startsWith(zpravy.at(i)), qPrintable(z.text));
    QVERIFY2(z.text.contains(QDir::toNativeSeparators(pf.userFolder())), qPrintable(z.text));
    QVERIFY2(z.text.contains(QStringLiteral("místo jedné ze složek na této cestě je soubor")),
             qPrintable(z.text));
    QCOMPARE(z.icon, ui::Icon::Critical);
  }
  QCOMPARE(testsupport::readFile(vCeste), QByteArray("soubor v cestě"));
  QCOMPARE(testsupport::readFile(dovoz), obsah);
  QCOMPARE(pf.programFiles(), program);
}

QTEST_MAIN(tst_slozkyUloh)
#include "tst_slozkyUloh.moc"
