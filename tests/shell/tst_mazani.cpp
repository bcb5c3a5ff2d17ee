// Deleting a user task with "Vymazat": the task file, the catalogue lines,
// the tree, and the messages on the way.

#include "ShellTestSupport.h"
#include "frmMenu.h"
#include "modDeklarace.h"

#include <sys/resource.h>
#include <QPushButton>
#include <QtTest>
#include <csignal>

using shelltest::katalogBajty;
using shelltest::uzel;

namespace {

// Writes larger than the limit fail (for root too), so the catalogue cannot
// be rewritten while it is in force.
class LimitVelikostiSouboru {
 public:
  explicit LimitVelikostiSouboru(rlim_t bajty) {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &puvodni_);
    rlimit novy = puvodni_;
    novy.rlim_cur = bajty;
    setrlimit(RLIMIT_FSIZE, &novy);
  }
  ~LimitVelikostiSouboru() { setrlimit(RLIMIT_FSIZE, &puvodni_); }

 private:
  rlimit puvodni_{};
};

}  // namespace

class tst_mazani : public QObject {
  Q_OBJECT
 private slots:
  void vymazat_data();
  void vymazat();
  void nazevKteryNeniVKatalogu();
  void katalogNelzeZapsat();
  void prostyNazev_data();
  void prostyNazev();
};

void tst_mazani::vymazat_data() {
  QTest::addColumn<QByteArray>("katalogPred");
  QTest::addColumn<QString>("key");              // node to delete
  QTest::addColumn<QStringList>("soubory");      // task files in the user's Otazky
  QTest::addColumn<QByteArray>("katalogPotom");  // written after the list opened (empty: unchanged)
  QTest::addColumn<int>("odpoved");              // to the question: 0 OK, 1 Cancel
  QTest::addColumn<QString>("chyba");            // the second message, if any
  QTest::addColumn<QByteArray>("katalogVysledek");
  QTest::addColumn<QStringList>("souboryVysledek");
  QTest::addColumn<bool>("skupinaOdstranena");

  const QByteArray beze = QByteArray();
  // The group stays while it lists a task.
  QTest::newRow("druhý ze tří") << katalogBajty({"Alfa", "Beta", "Gama"}) << "u2"
                                << QStringList{"Alfa.txt", "Beta.txt", "Gama.txt"} << beze << 0
                                << "" << katalogBajty({"Alfa", "Gama"})
                                << QStringList{"Alfa.txt", "Gama.txt"} << false;
  QTest::newRow("storno") << katalogBajty({"Alfa", "Beta"}) << "u1"
                          << QStringList{"Alfa.txt", "Beta.txt"} << beze << 1 << ""
                          << katalogBajty({"Alfa", "Beta"}) << QStringList{"Alfa.txt", "Beta.txt"}
                          << false;
  QTest::newRow("uvedený dvakrát")
      << katalogBajty({"Alfa", "Beta", "Alfa"}) << "u3" << QStringList{"Alfa.txt", "Beta.txt"}
      << beze << 0 << "" << katalogBajty({"Beta"}) << QStringList{"Beta.txt"} << false;
  QTest::newRow("jediný") << katalogBajty({"Účetnictví"}) << "u1" << QStringList{"Účetnictví.txt"}
                          << beze << 0 << "" << QByteArray() << QStringList{} << true;
  // Exactly the lines equal to the name go; every other line stays.
  QTest::newRow("řádky za prázdným řádkem zůstanou")
      << katalogBajty({"Alfa", "Beta", "", "Gama"}) << "u1" << QStringList{"Alfa.txt", "Beta.txt"}
      << beze << 0 << "" << katalogBajty({"Beta", "", "Gama"}) << QStringList{"Beta.txt"} << false;
  QTest::newRow("soubor úlohy chybí")
      << katalogBajty({"Alfa", "Beta"}) << "u1" << QStringList{"Beta.txt"} << beze << 0
      << "Došlo k neočekávané chybě" << katalogBajty({"Alfa", "Beta"}) << QStringList{"Beta.txt"}
      << false;
  QTest::newRow("prázdný katalog")
      << katalogBajty({"Alfa"}) << "u1" << QStringList{"Alfa.txt"} << QByteArray("") << 0 << "Chyba"
      << QByteArray() << QStringList{} << false;
  QTest::newRow("katalog začíná prázdným řádkem")
      << katalogBajty({"Alfa"}) << "u1" << QStringList{"Alfa.txt"} << QByteArray("\r\nAlfa\r\n")
      << 0 << "" << QByteArray("\r\n") << QStringList{} << true;
  QTest::newRow("vestavěná úloha")
      << katalogBajty({"RozAVyslA"}) << "u1" << QStringList{} << beze << 0
      << "Došlo k neočekávané chybě" << katalogBajty({"RozAVyslA"}) << QStringList{} << false;
  QTest::newRow("název s cestou") << katalogBajty({"../Venku"}) << "u1" << QStringList{} << beze
                                  << 0 << "Došlo k neočekávané chybě" << katalogBajty({"../Venku"})
                                  << QStringList{} << false;
}

void tst_mazani::vymazat() {
  QFETCH(QByteArray, katalogPred);
  QFETCH(QString, key);
  QFETCH(QStringList, soubory);
  QFETCH(QByteArray, katalogPotom);
  QFETCH(int, odpoved);
  QFETCH(QString, chyba);
  QFETCH(QByteArray, katalogVysledek);
  QFETCH(QStringList, souboryVysledek);
  QFETCH(bool, skupinaOdstranena);

  testsupport::ProgramFolder pf;
  testsupport::writeFile(pf.userTask("Ukoly.cfg"), katalogPred);
  for (const QString& s : soubory)
    testsupport::writeFile(pf.userTask(s), shelltest::uloha("Změny v rozvaze"));
  // A file outside the user's Otazky that a name with a path would reach.
  const QString venku = pf.userFolder() + QStringLiteral("/../Venku.txt");
  testsupport::writeFile(venku, "mimo");
  const QMap<QString, QByteArray> program = pf.programFiles();

  testsupport::Messages zpravy;
  zpravy.answers.push_back(odpoved == 0 ? ui::Answer::Ok : ui::Answer::Cancel);
  frmMenu dlg(pf.katalog());
  dlg.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dlg));
  dlg.lstSeznam->expandAll();
  QTreeWidgetItem* u = uzel(dlg.lstSeznam, key);
  QVERIFY(u);
  const QString nazev = u->text(0);
  shelltest::klikni(dlg.lstSeznam, u);
  QVERIFY(dlg.cmdVymazat->isEnabled());
  if (!katalogPotom.isNull()) testsupport::writeFile(pf.userTask("Ukoly.cfg"), katalogPotom);

  dlg.cmdVymazat->click();

  QVERIFY(zpravy.seen.size() >= 1);
  QCOMPARE(zpravy.seen.first().text,
           QStringLiteral("Opravdu chcete smazat cvičení ") + nazev + QStringLiteral("?"));
  QCOMPARE(zpravy.seen.first().icon, ui::Icon::Critical);
  QCOMPARE(zpravy.seen.first().buttons, ui::Buttons::OkCancel);
  if (chyba.isEmpty()) {
    QCOMPARE(zpravy.seen.size(), 1);
  } else {
    QCOMPARE(zpravy.seen.size(), 2);
    QCOMPARE(zpravy.seen.at(1).text, chyba);
    QCOMPARE(zpravy.seen.at(1).icon, ui::Icon::Critical);
    QCOMPARE(zpravy.seen.at(1).buttons, ui::Buttons::Ok);
  }
  QCOMPARE(testsupport::readFile(pf.userTask("Ukoly.cfg")), katalogVysledek);
  QStringList zbyvajici = QDir(pf.userFolder()).entryList(QDir::Files);
  QCOMPARE(zbyvajici.removeAll(QStringLiteral("Ukoly.cfg")), 1);
  souboryVysledek.sort();
  QCOMPARE(zbyvajici, souboryVysledek);
  QCOMPARE(testsupport::readFile(venku), QByteArray("mimo"));
  QCOMPARE(pf.programFiles(), program);  // the built-in tasks untouched
  QCOMPARE(uzel(dlg.lstSeznam, "u") == nullptr, skupinaOdstranena);
  if (skupinaOdstranena) {
    QVERIFY(!dlg.cmdOK->isEnabled());
    QVERIFY(!dlg.cmdZkouset->isEnabled());
    QVERIFY(!dlg.cmdVymazat->isEnabled());
  }
  QVERIFY(dlg.isVisible());
}

void tst_mazani::nazevKteryNeniVKatalogu() {
  // The file goes, and the catalogue is rewritten with the same lines.
  testsupport::ProgramFolder pf;
  testsupport::writeFile(pf.userTask("Ukoly.cfg"), "Alfa\r\nBeta");
  testsupport::writeFile(pf.userTask("Jiná.txt"), shelltest::uloha(""));
  QCOMPARE(pf.katalog().smaz(QStringLiteral("Jiná")),
           modDeklarace::Katalog::VysledekMazani::Smazano);
  QVERIFY(!QFile::exists(pf.userTask("Jiná.txt")));
  QCOMPARE(testsupport::readFile(pf.userTask("Ukoly.cfg")), katalogBajty({"Alfa", "Beta"}));
}

void tst_mazani::katalogNelzeZapsat() {
  testsupport::ProgramFolder pf;
  const QByteArray stary = katalogBajty({"Alfa", "Beta", "Gama"});
  testsupport::writeFile(pf.userTask("Ukoly.cfg"), stary);
  testsupport::writeFile(pf.userTask("Alfa.txt"), shelltest::uloha(""));
  testsupport::Messages zpravy;
  zpravy.answers.push_back(ui::Answer::Ok);
  frmMenu dlg(pf.katalog());
  QVERIFY(dlg.vyberUzel("u1"));
  {
    LimitVelikostiSouboru limit(4);
    dlg.cmdVymazat->click();
  }
  QCOMPARE(zpravy.texts(),
           (QStringList{"Opravdu chcete smazat cvičení Alfa?", "Došlo k neočekávané chybě"}));
  QCOMPARE(testsupport::readFile(pf.userTask("Ukoly.cfg")), stary);
  QVERIFY(!QFile::exists(pf.userTask("Alfa.txt")));  // done before the failure: stays done
  QCOMPARE(
      QDir(pf.userFolder()).entryList({"*Ukoly*", "*.tmp", "qt_temp*"}, QDir::Files | QDir::Hidden),
      QStringList{"Ukoly.cfg"});
  QVERIFY(uzel(dlg.lstSeznam, "u"));
}

void tst_mazani::prostyNazev_data() {
  QTest::addColumn<QString>("nazev");
  QTest::addColumn<bool>("prosty");
  QTest::newRow("obyčejný") << "Moje úloha 1" << true;
  QTest::newRow("s tečkou uvnitř") << "verze.2" << true;
  QTest::newRow("prázdný") << "" << false;
  QTest::newRow("lomítko") << "a/b" << false;
  QTest::newRow("zpětné lomítko") << "a\\b" << false;
  QTest::newRow("dvě tečky") << ".." << false;
  QTest::newRow("nahoru") << "../x" << false;
  QTest::newRow("tečka na začátku") << ".skryty" << false;
}

void tst_mazani::prostyNazev() {
  QFETCH(QString, nazev);
  QFETCH(bool, prosty);
  QCOMPARE(modDeklarace::Katalog::jeProstyNazev(nazev), prosty);
}

QTEST_MAIN(tst_mazani)
#include "tst_mazani.moc"
