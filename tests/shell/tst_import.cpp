// Importing a task file: the file-open loop, the check, the copy into the
// user's Otazky, the duplicate test and the catalogue line.

#include "ImportUlohy.h"
#include "ShellTestSupport.h"
#include "TestSluzby.h"
#include "frmMenu.h"
#include "frmZaklad.h"
#include "frmZmenyVRozvaze.h"

#include <QLabel>
#include <QPushButton>

#include <QtTest>

using shelltest::katalogBajty;

namespace {
const QByteArray Neplatny = "Toto není úloha\r\n";
}

class tst_import : public QObject {
  Q_OBJECT
 private slots:
  void importovat_data();
  void importovat();
  void utf8BezZnackySeNacteABezi();
};

void tst_import::importovat_data() {
  // Files: "z:" a file in the chosen folder, "o:" a file already in the
  // user's Otazky; content "platná", "platná 2" (another valid task) or
  // "neplatná".
  QTest::addColumn<QStringList>("soubory");
  QTest::addColumn<QByteArray>("katalogPred");  // null: no catalogue
  QTest::addColumn<QStringList>("vybery");   // what the file dialog returns, in turn ("" cancels)
  QTest::addColumn<QList<int>>("odpovedi");  // 0 OK, 1 Cancel, 2 Yes, 3 No
  QTest::addColumn<QStringList>("zpravy");
  QTest::addColumn<QByteArray>("katalogPo");   // null: no catalogue
  QTest::addColumn<QStringList>("vOtazkach");  // "name=content"
  QTest::addColumn<bool>("seznam");            // a task newly listed, to be shown

  const QString exist = QStringLiteral("Soubor %1 již existuje\r\nChcete jej přepsat?");
  // A refusal names the line and the fault under its first line.
  const QString neplatny = QStringLiteral(
      "Soubor neobsahuje správný formát textu\nŘádek 1: první řádek souboru úlohy musí být „Typ“.");
  QTest::newRow("platný soubor") << QStringList{"z:Moje.txt=platná"} << QByteArray("")
                                 << QStringList{"z:Moje.txt"} << QList<int>{} << QStringList{}
                                 << katalogBajty({"Moje"}) << QStringList{"Moje.txt=platná"}
                                 << true;
  QTest::newRow("neplatný, pak zrušit")
      << QStringList{"z:Spatny.txt=neplatná"} << katalogBajty({"Alfa"})
      << QStringList{"z:Spatny.txt", ""} << QList<int>{} << QStringList{neplatny}
      << katalogBajty({"Alfa"}) << QStringList{} << false;
  QTest::newRow("neplatný, pak platný")
      << QStringList{"z:Spatny.txt=neplatná", "z:Dobry.txt=platná"} << QByteArray("")
      << QStringList{"z:Spatny.txt", "z:Dobry.txt"} << QList<int>{} << QStringList{neplatny}
      << katalogBajty({"Dobry"}) << QStringList{"Dobry.txt=platná"} << true;
  QTest::newRow("zrušeno hned") << QStringList{} << QByteArray("") << QStringList{""}
                                << QList<int>{} << QStringList{} << QByteArray("") << QStringList{}
                                << false;
  QTest::newRow("přímo soubor v Otazky")
      << QStringList{"o:Vlastni.txt=platná"} << QByteArray("") << QStringList{"o:Vlastni.txt"}
      << QList<int>{0} << QStringList{exist.arg("Vlastni.txt")} << katalogBajty({"Vlastni"})
      << QStringList{"Vlastni.txt=platná"} << true;
  // Listed without its extension in any letter case; its file is the name
  // with ".txt", the file the task list starts.
  QTest::newRow("přípona .TXT") << QStringList{"z:Velka.TXT=platná"} << QByteArray("")
                                << QStringList{"z:Velka.TXT"} << QList<int>{} << QStringList{}
                                << katalogBajty({"Velka"}) << QStringList{"Velka.txt=platná"}
                                << true;
  QTest::newRow("přípona .TXT, název už uvedený: přepsat")
      << QStringList{"z:Velka.TXT=platná 2", "o:Velka.txt=platná"} << katalogBajty({"Velka"})
      << QStringList{"z:Velka.TXT"} << QList<int>{0} << QStringList{exist.arg("Velka.txt")}
      << katalogBajty({"Velka"}) << QStringList{"Velka.txt=platná 2"} << false;
  QTest::newRow("už uvedený: přepsat")
      << QStringList{"z:Moje.txt=platná 2", "o:Moje.txt=platná"} << katalogBajty({"Alfa", "Moje"})
      << QStringList{"z:Moje.txt"} << QList<int>{0} << QStringList{exist.arg("Moje.txt")}
      << katalogBajty({"Alfa", "Moje"}) << QStringList{"Moje.txt=platná 2"} << false;
  QTest::newRow("už uvedený: nepřepsat, zrušit")
      << QStringList{"z:Moje.txt=platná 2", "o:Moje.txt=platná"} << katalogBajty({"Moje"})
      << QStringList{"z:Moje.txt", ""} << QList<int>{1} << QStringList{exist.arg("Moje.txt")}
      << katalogBajty({"Moje"}) << QStringList{"Moje.txt=platná"} << false;
  // A name after an empty line is listed too: it is not added again.
  QTest::newRow("katalog s prázdným řádkem")
      << QStringList{"z:Moje.txt=platná"} << katalogBajty({"Alfa", "", "Moje"})
      << QStringList{"z:Moje.txt"} << QList<int>{} << QStringList{}
      << katalogBajty({"Alfa", "", "Moje"}) << QStringList{"Moje.txt=platná"} << false;
  QTest::newRow("katalog bez konce posledního řádku")
      << QStringList{"z:Moje.txt=platná"} << QByteArray("Alfa") << QStringList{"z:Moje.txt"}
      << QList<int>{} << QStringList{} << katalogBajty({"Alfa", "Moje"})
      << QStringList{"Moje.txt=platná"} << true;
  // A missing catalogue is made on first use, as the task list does.
  QTest::newRow("katalog chybí") << QStringList{"z:Moje.txt=platná"} << QByteArray()
                                 << QStringList{"z:Moje.txt"} << QList<int>{} << QStringList{}
                                 << katalogBajty({"Moje"}) << QStringList{"Moje.txt=platná"}
                                 << true;
  QTest::newRow("název vestavěné úlohy")
      << QStringList{"z:zmenyvrozvazea.TXT=platná"} << QByteArray("") << QStringList{"z:zmenyvrozvazea.TXT", ""}
      << QList<int>{}
      << QStringList{"Soubor zmenyvrozvazea.TXT je vestavěná úloha programu a nelze jej nahradit. "
                     "Přejmenujte prosím svůj soubor."}
      << QByteArray("") << QStringList{} << false;
  // A file that loads but could not be answered is refused like a malformed
  // one, naming the line.
  QTest::newRow("změna s měnou")
      << QStringList{"z:Mena.txt=změna s měnou"} << QByteArray("") << QStringList{"z:Mena.txt", ""}
      << QList<int>{}
      << QStringList{"Soubor neobsahuje správný formát textu\nŘádek 11: změna „-3000 Kč“ není "
                     "celé číslo. Napište ji bez teček a mezer, úbytek se znaménkem minus, "
                     "například -3000."}
      << QByteArray("") << QStringList{} << false;
  QTest::newRow("účet, který není položkou")
      << QStringList{"z:Ucet.txt=cizí účet"} << QByteArray("") << QStringList{"z:Ucet.txt", ""}
      << QList<int>{}
      << QStringList{"Soubor neobsahuje správný formát textu\nŘádek 11: účet „Banka“ není mezi "
                     "položkami úlohy."}
      << QByteArray("") << QStringList{} << false;
  QTest::newRow("mezera za názvem položky")
      << QStringList{"z:Mezera.txt=mezera"} << QByteArray("") << QStringList{"z:Mezera.txt", ""}
      << QList<int>{}
      << QStringList{"Soubor neobsahuje správný formát textu\nŘádek 11: účet „Pokladna (211)“ "
                     "není mezi položkami úlohy. Položka „Pokladna (211) “ se od něj liší "
                     "mezerou na začátku nebo na konci."}
      << QByteArray("") << QStringList{} << false;
  // Books that do not balance: the teacher is asked first, and No is the default.
  const QString nevyrovnana = QStringLiteral(
      "Úloha není vyrovnaná: otázka 1 (řádek 11): aktiva se změní o +5.000, pasiva o 0. "
      "Přesto importovat?");
  QTest::newRow("nevyrovnaná: ne")
      << QStringList{"z:Nevyr.txt=nevyrovnaná"} << katalogBajty({"Alfa"})
      << QStringList{"z:Nevyr.txt", ""} << QList<int>{3} << QStringList{nevyrovnana}
      << katalogBajty({"Alfa"}) << QStringList{} << false;
  QTest::newRow("nevyrovnaná: výchozí odpověď")
      << QStringList{"z:Nevyr.txt=nevyrovnaná"} << katalogBajty({"Alfa"})
      << QStringList{"z:Nevyr.txt", ""} << QList<int>{} << QStringList{nevyrovnana}
      << katalogBajty({"Alfa"}) << QStringList{} << false;
  QTest::newRow("nevyrovnaná: ano")
      << QStringList{"z:Nevyr.txt=nevyrovnaná"} << QByteArray("") << QStringList{"z:Nevyr.txt"}
      << QList<int>{2} << QStringList{nevyrovnana} << katalogBajty({"Nevyr"})
      << QStringList{"Nevyr.txt=nevyrovnaná"} << true;
  QTest::newRow("UTF-8 bez značky")
      << QStringList{"z:Utf.txt=utf8"} << QByteArray("") << QStringList{"z:Utf.txt"} << QList<int>{}
      << QStringList{} << katalogBajty({"Utf"}) << QStringList{"Utf.txt=utf8"} << true;
  // Names the catalogue cannot hold as one line are refused, not written.
  QTest::newRow("jen přípona")
      << QStringList{"z:.txt=platná"} << katalogBajty({"Alfa"}) << QStringList{"z:.txt", ""}
      << QList<int>{}
      << QStringList{"Soubor .txt nelze přidat do seznamu úloh. Název úlohy nesmí být prázdný.\n"
                     "Přejmenujte prosím soubor."}
      << katalogBajty({"Alfa"}) << QStringList{} << false;
  QTest::newRow("konec řádku v názvu")
      << QStringList{"z:Dva\nřádky.txt=platná"} << katalogBajty({"Alfa"})
      << QStringList{"z:Dva\nřádky.txt", ""} << QList<int>{}
      << QStringList{"Soubor Dva\nřádky.txt nelze přidat do seznamu úloh. Název úlohy nesmí "
                     "obsahovat konec řádku ani jiné řídicí znaky.\nPřejmenujte prosím soubor."}
      << katalogBajty({"Alfa"}) << QStringList{} << false;
  QTest::newRow("název mimo kódovou stránku")
      << QStringList{"z:Úloha ☃.txt=platná"} << QByteArray("") << QStringList{"z:Úloha ☃.txt", ""}
      << QList<int>{}
      << QStringList{"Soubor Úloha ☃.txt nelze přidat do seznamu úloh. Název úlohy obsahuje "
                     "znaky, které seznam úloh neumí uložit: ☃.\nPřejmenujte prosím soubor."}
      << QByteArray("") << QStringList{} << false;
}

void tst_import::importovat() {
  QFETCH(QStringList, soubory);
  QFETCH(QByteArray, katalogPred);
  QFETCH(QStringList, vybery);
  QFETCH(QList<int>, odpovedi);
  QFETCH(QStringList, zpravy);
  QFETCH(QByteArray, katalogPo);
  QFETCH(QStringList, vOtazkach);
  QFETCH(bool, seznam);

  testsupport::ProgramFolder pf;
  QTemporaryDir zdroj;
  const QByteArray platna = shelltest::uloha("Změny v rozvaze");
  const auto upravena = [&](const char* co, const char* naco) {
    return scripting::encode1250(
        scripting::decode1250(platna).replace(QString::fromUtf8(co), QString::fromUtf8(naco)));
  };
  const QMap<QString, QByteArray> obsahy{
      {"platná", platna},
      {"platná 2", shelltest::uloha("T účty", true)},
      {"neplatná", Neplatny},
      {"změna s měnou", upravena("#3000#-3000#", "#3000#-3000 Kč#")},
      {"cizí účet", upravena("(211)#Bankovní účty (221)#", "(211)#Banka#")},
      {"mezera", upravena("Pokladna (211)#5000#", "Pokladna (211) #5000#")},
      {"utf8", scripting::decode1250(platna).toUtf8()},
      {"nevyrovnaná", upravena("#3000#-3000#", "#3000#2000#")}};
  auto cesta = [&](const QString& s) {
    if (s.startsWith("z:")) return zdroj.path() + '/' + s.mid(2);
    if (s.startsWith("o:")) return pf.userTask(s.mid(2));
    return QString();
  };
  for (const QString& s : soubory) {
    const QStringList p = s.split('=');
    testsupport::writeFile(cesta(p[0]), obsahy.value(p[1]));
  }
  if (katalogPred.isNull())
    QFile::remove(pf.userTask("Ukoly.cfg"));
  else
    testsupport::writeFile(pf.userTask("Ukoly.cfg"), katalogPred);
  const QStringList pred = QDir(pf.userFolder()).entryList(QDir::Files);
  const QMap<QString, QByteArray> program = pf.programFiles();

  QStringList fronta;
  for (const QString& v : vybery) fronta << cesta(v);
  int dialogu = 0;
  testsupport::TestVyberSouboru vyber;
  vyber.kImportu = [&]() -> QString {
    ++dialogu;
    return fronta.isEmpty() ? QString() : fronta.takeFirst();
  };
  testsupport::Messages zpravyBox;
  const ui::Answer odpoved[] = {ui::Answer::Ok, ui::Answer::Cancel, ui::Answer::Yes,
                                ui::Answer::No};
  for (int o : odpovedi) zpravyBox.answers.push_back(odpoved[o]);
  const std::optional<QString> nazev = importZeSouboru(nullptr, pf.katalog(), vyber);

  QCOMPARE(dialogu, vybery.size());
  QCOMPARE(zpravyBox.texts(), zpravy);
  for (const auto& z : zpravyBox.seen) {
    const bool otazka = z.text.startsWith(QStringLiteral("Úloha není vyrovnaná"));
    QCOMPARE(z.icon, otazka ? ui::Icon::Exclamation : ui::Icon::Critical);
    if (otazka) QCOMPARE(z.buttons, ui::Buttons::YesNoDefaultNo);
  }
  if (katalogPo.isNull())
    QVERIFY(!QFile::exists(pf.userTask("Ukoly.cfg")));
  else
    QCOMPARE(testsupport::readFile(pf.userTask("Ukoly.cfg")), katalogPo);
  QStringList nove = QDir(pf.userFolder()).entryList(QDir::Files);
  for (const QString& s : pred) nove.removeAll(s);
  nove.removeAll(QStringLiteral("Ukoly.cfg"));  // compared above
  QStringList ocekavaneNove;
  for (const QString& v : vOtazkach) {
    const QStringList p = v.split('=');
    QCOMPARE(testsupport::readFile(pf.userTask(p[0])), obsahy.value(p[1]));
    if (!pred.contains(p[0])) ocekavaneNove << p[0];
  }
  QCOMPARE(nove, ocekavaneNove);
  QCOMPARE(nazev.has_value(), seznam);
  QCOMPARE(pf.programFiles(), program);  // imports go to the user's folder only
}

// What most editors save today: UTF-8 without a byte-order mark. Imported
// and started, it shows its Czech text whole.
void tst_import::utf8BezZnackySeNacteABezi() {
  testsupport::ProgramFolder pf;
  QTemporaryDir zdroj;
  QString soubor = zdroj.path() + QStringLiteral("/Účetní úloha.txt");
  testsupport::writeFile(soubor, scripting::decode1250(shelltest::uloha("")).toUtf8());
  testsupport::Messages zpravy;
  testsupport::Modals modaly;
  modaly.handlers["frmMenu"] = [](QDialog& d) {
    auto& seznam = static_cast<frmMenu&>(d);
    if (seznam.vyberUzel(QStringLiteral("u1"))) seznam.cmdOK->click();
    return d.result();
  };
  testsupport::SluzbyTestu sluzby_zaklad(pf);
  sluzby_zaklad.soubory.kImportu = [&] { return std::exchange(soubor, QString()); };
  frmZaklad zaklad(sluzby_zaklad.sluzby);
  zaklad.ImportZeSouboru();
  QVERIFY2(zpravy.seen.isEmpty(), qPrintable(zpravy.texts().join('|')));
  QCOMPARE(testsupport::readFile(pf.userTask("Ukoly.cfg")), katalogBajty({"Účetní úloha"}));
  QVERIFY(zaklad.cviceni());
  auto* form = qobject_cast<frmZmenyVRozvaze*>(zaklad.cviceni()->formular());
  QVERIFY(form);
  QCOMPARE(form->beh().NazevUlohy(), QStringLiteral("Účetní úloha"));
  auto* aktiva = form->findChild<QTreeWidget*>(QStringLiteral("lstViewAktiva"));
  QCOMPARE(aktiva->topLevelItem(2)->text(0), QStringLiteral("Bankovní účty (221)"));
  QCOMPARE(form->findChild<QLabel*>(QStringLiteral("lblUkol"))->text(),
           QStringLiteral("Výběr z bankovního účtu do pokladny"));
  zaklad.rizeni().ukonci();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QTEST_MAIN(tst_import)
#include "tst_import.moc"
