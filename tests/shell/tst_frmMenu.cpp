// The task list: its tree, the buttons, starting a task for practice or as
// a test, and the menu states and caption it leaves behind.

#include "NacitaniUlohy.h"
#include "ShellTestSupport.h"
#include "TestOkno.h"
#include "TestSluzby.h"
#include "TiskZadani.h"
#include "Zvetseni.h"
#include "dlgPredTestem.h"
#include "frmMenu.h"
#include "frmTucty.h"
#include "frmZaklad.h"
#include "frmZapisy.h"
#include "frmZmenyVRozvaze.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QtTest>
#include <algorithm>

using namespace modDeklarace;
using shelltest::uzel;

namespace {

struct MenuStav {
  bool navrat, restart, konec, soubor;
};

MenuStav stavMenu(const frmZaklad& z) {
  return {z.miNavrat->isEnabled(), z.miRestart->isEnabled(), z.miKonec->isEnabled(),
          z.miSoubor->isEnabled()};
}

void nastavMenu(frmZaklad& z, MenuStav s) {
  z.miNavrat->setEnabled(s.navrat);
  z.miRestart->setEnabled(s.restart);
  z.miKonec->setEnabled(s.konec);
  z.miSoubor->setEnabled(s.soubor);
}

// Exercise forms a start left open go with their main window; what they
// discarded goes now.
void zavriCviceni() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

class tst_frmMenu : public QObject {
  Q_OBJECT
 private slots:
  void init() { QSettings(QStringLiteral("Kontira"), QStringLiteral("Kontira")).clear(); }
  void cleanup() { zavriCviceni(); }

  void stromVestavenychUloh();
  void uzivatelskeUlohy_data();
  void uzivatelskeUlohy();
  void chybejiciKatalogSeVytvori();
  void klikNaUzel_data();
  void klikNaUzel();
  void klikMimoUzelNicNemeni();
  void enterSeSkupinouNicNedela();
  void dvojklikNaSkupinu();
  void spusteni_data();
  void spusteni();
  void uloha_kterou_nelze_spustit();
  void tiskZadaniAReseni_data();
  void tiskZadaniAReseni();
  void nevyrovnanaUlohaVarujeJednou();
  void stavSeznamuSeZapamatuje();
  void ucetniZapisySeZapamatuji();
  void predTestemZpet();
  void predTestemVeTride();
  void zavreni_data();
  void zavreni();
  void ukazModalneJdeKrozExecModal();
  void popisUlohy_data();
  void popisUlohy();
  void popisVybraneUlohy();
  void vKlientskeOblasti_data();
  void vKlientskeOblasti();
};

void tst_frmMenu::stromVestavenychUloh() {
  testsupport::ProgramFolder pf;
  frmMenu dlg(pf.katalog());
  QCOMPARE(dlg.windowTitle(), QStringLiteral("Seznam úkolů"));
  QCOMPARE(dlg.lstSeznam->accessibleName(), QStringLiteral("Seznam úkolů"));
  QCOMPARE(dlg.lstSeznam->topLevelItemCount(), 4);  // no user tasks: no user group

  const QList<std::tuple<QString, QString, QString>> ocekavane{
      {"x1", "I. Změny v rozvaze", ""},
      {"x11", "A Změny v rozvaze", "x1"},
      {"x2", "II. Změny v rozvaze na T účty", ""},
      {"x22", "B Změny v rozvaze na T účty", "x2"},
      {"x3", "III. Rozvahové a výsledkové účty", ""},
      {"x31", "A Využití účtu Výsledek hospodaření", "x3"},
      {"x4", "IV. Sbírka příkladů", ""},
      {"x401", "1 Pokladna a ceniny", "x4"},
      {"x414", "14 Časové rozlišení nákladů a výnosů", "x4"},
      {"x421", "21 Daň z příjmů a rozdělení zisku", "x4"},
      {"x427", "27 Poslední případy roku a uzávěrka", "x4"},
  };
  QStringList poradi;
  for (QTreeWidgetItemIterator it(dlg.lstSeznam); *it; ++it)
    poradi << (*it)->data(0, Qt::UserRole).toString();
  QStringList ocekavanePoradi{"x1", "x11", "x2", "x22", "x3", "x31", "x4"};
  for (int i = 1; i <= 27; ++i)
    ocekavanePoradi << QStringLiteral("x4%1").arg(i, 2, 10, QChar(u'0'));
  QCOMPARE(poradi, ocekavanePoradi);
  for (const auto& [key, text, rodic] : ocekavane) {
    QTreeWidgetItem* u = uzel(dlg.lstSeznam, key);
    QVERIFY2(u, qPrintable(key));
    QCOMPARE(u->text(0), text);
    QCOMPARE(u->parent() ? u->parent()->data(0, Qt::UserRole).toString() : QString(), rodic);
    QVERIFY(!u->icon(0).isNull());
  }
  // Group and task pictures differ.
  QVERIFY(uzel(dlg.lstSeznam, "x1")->icon(0).cacheKey() !=
          uzel(dlg.lstSeznam, "x11")->icon(0).cacheKey());
  QVERIFY(uzel(dlg.lstSeznam, "x1")->isExpanded());  // x11 made visible
  QVERIFY(!dlg.cmdOK->isEnabled());
  QVERIFY(!dlg.cmdZkouset->isEnabled());
  QVERIFY(!dlg.cmdVymazat->isEnabled());
  QVERIFY(dlg.cmdStorno->isEnabled());
  QVERIFY(dlg.cmdOK->isDefault());
}

void tst_frmMenu::uzivatelskeUlohy_data() {
  QTest::addColumn<QByteArray>("katalog");
  QTest::addColumn<QStringList>("uzly");
  QTest::newRow("v pořadí katalogu") << shelltest::katalogBajty({"Zásoby", "Banka", "Mzdy"})
                                     << QStringList{"Zásoby", "Banka", "Mzdy"};
  // Every name is listed, also after an empty line.
  QTest::newRow("i za prázdným řádkem")
      << shelltest::katalogBajty({"A", "B", "", "C"}) << QStringList{"A", "B", "C"};
  QTest::newRow("řádek bez konce řádku") << QByteArray("A\r\nB") << QStringList{"A", "B"};
  QTest::newRow("prázdný katalog") << QByteArray() << QStringList{};
  QTest::newRow("začíná prázdným řádkem") << QByteArray("\r\nA\r\n") << QStringList{"A"};
}

void tst_frmMenu::uzivatelskeUlohy() {
  QFETCH(QByteArray, katalog);
  QFETCH(QStringList, uzly);
  testsupport::ProgramFolder pf;
  testsupport::writeFile(pf.userTask("Ukoly.cfg"), katalog);
  frmMenu dlg(pf.katalog());
  QTreeWidgetItem* skupina = uzel(dlg.lstSeznam, "u");
  if (uzly.isEmpty()) {
    QVERIFY(!skupina);
    return;
  }
  QVERIFY(skupina);
  QCOMPARE(dlg.lstSeznam->indexOfTopLevelItem(skupina), 4);  // after the built-in tree
  QCOMPARE(skupina->text(0), QStringLiteral("Uživatelské příklady"));
  QStringList texty;
  for (int i = 0; i < skupina->childCount(); ++i) {
    texty << skupina->child(i)->text(0);
    QCOMPARE(skupina->child(i)->data(0, Qt::UserRole).toString(), QStringLiteral("u%1").arg(i + 1));
    QCOMPARE(skupina->child(i)->childCount(), 0);
  }
  QCOMPARE(texty, uzly);
}

void tst_frmMenu::chybejiciKatalogSeVytvori() {
  testsupport::ProgramFolder pf;
  QFile::remove(pf.userTask("Ukoly.cfg"));
  testsupport::Messages zpravy;
  frmMenu dlg(pf.katalog());
  QVERIFY(QFile::exists(pf.userTask("Ukoly.cfg")));
  QCOMPARE(testsupport::readFile(pf.userTask("Ukoly.cfg")), QByteArray());
  QVERIFY(zpravy.seen.isEmpty());
}

void tst_frmMenu::klikNaUzel_data() {
  QTest::addColumn<QString>("key");
  QTest::addColumn<bool>("ok");
  QTest::addColumn<bool>("vymazat");
  QTest::newRow("skupina x1") << "x1" << false << false;
  QTest::newRow("úloha x11") << "x11" << true << false;
  QTest::newRow("skupina x2") << "x2" << false << false;
  QTest::newRow("úloha x22") << "x22" << true << false;
  QTest::newRow("úloha x31") << "x31" << true << false;
  QTest::newRow("skupina uživatelských") << "u" << false << false;
  QTest::newRow("uživatelská úloha") << "u2" << true << true;
}

void tst_frmMenu::klikNaUzel() {
  QFETCH(QString, key);
  QFETCH(bool, ok);
  QFETCH(bool, vymazat);
  testsupport::ProgramFolder pf;
  testsupport::writeFile(pf.userTask("Ukoly.cfg"), shelltest::katalogBajty({"Jedna", "Dva"}));
  frmMenu dlg(pf.katalog());
  dlg.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dlg));
  dlg.lstSeznam->expandAll();
  // From a user task (all on) and from a group (all off) alike.
  for (const QString& predtim : {QStringLiteral("u1"), QStringLiteral("x3")}) {
    shelltest::klikni(dlg.lstSeznam, uzel(dlg.lstSeznam, predtim));
    shelltest::klikni(dlg.lstSeznam, uzel(dlg.lstSeznam, key));
    QCOMPARE(dlg.cmdOK->isEnabled(), ok);
    QCOMPARE(dlg.cmdZkouset->isEnabled(), ok);
    QCOMPARE(dlg.cmdVymazat->isEnabled(), vymazat);
  }
  QVERIFY(dlg.isVisible());
}

void tst_frmMenu::klikMimoUzelNicNemeni() {
  testsupport::ProgramFolder pf;
  frmMenu dlg(pf.katalog());
  dlg.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dlg));
  shelltest::klikni(dlg.lstSeznam, uzel(dlg.lstSeznam, "x11"));
  QVERIFY(dlg.cmdOK->isEnabled());
  QTest::mouseClick(dlg.lstSeznam->viewport(), Qt::LeftButton, {},
                    QPoint(5, dlg.lstSeznam->viewport()->height() - 5));
  QVERIFY(dlg.cmdOK->isEnabled());
  QVERIFY(dlg.cmdZkouset->isEnabled());
}

void tst_frmMenu::enterSeSkupinouNicNedela() {
  testsupport::ProgramFolder pf;
  testsupport::SluzbyTestu sluzby_zaklad(pf);
  frmZaklad zaklad(sluzby_zaklad.sluzby);
  frmMenu dlg(&zaklad);
  dlg.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dlg));
  shelltest::klikni(dlg.lstSeznam, uzel(dlg.lstSeznam, "x2"));
  dlg.lstSeznam->setFocus();
  QTest::keyClick(dlg.lstSeznam, Qt::Key_Return);
  QTest::keyClick(&dlg, Qt::Key_Enter);
  QVERIFY(dlg.isVisible());
  QVERIFY(!zaklad.cviceni());
  QCOMPARE(zaklad.windowTitle(), QStringLiteral("Kontira"));
}

void tst_frmMenu::dvojklikNaSkupinu() {
  testsupport::ProgramFolder pf;
  testsupport::SluzbyTestu sluzby_zaklad(pf);
  frmZaklad zaklad(sluzby_zaklad.sluzby);
  frmMenu dlg(&zaklad);
  dlg.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dlg));
  QTreeWidgetItem* x2 = uzel(dlg.lstSeznam, "x2");
  QVERIFY(!x2->isExpanded());
  shelltest::dvojklik(dlg.lstSeznam, x2);
  QVERIFY(x2->isExpanded());
  QCOMPARE(zaklad.windowTitle(), QStringLiteral("Kontira"));
  QVERIFY(!zaklad.cviceni());
  QVERIFY(dlg.isVisible());
  QVERIFY(!zaklad.miSoubor->isEnabled());
  QVERIFY(!dlg.cmdOK->isEnabled());
  shelltest::dvojklik(dlg.lstSeznam, x2);
  QVERIFY(!x2->isExpanded());
}

void tst_frmMenu::spusteni_data() {
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("akce");            // OK, Zkoušet, dvojklik, Enter
  QTest::addColumn<int>("predtim");             // the last mode chosen: -1 a test
  QTest::addColumn<QByteArray>("uzivatelska");  // the user task "Vlastní" (when a user key)
  QTest::addColumn<int>("zkouseni");
  QTest::addColumn<int>("druh");
  QTest::addColumn<QString>("soubor");
  QTest::addColumn<bool>("test");
  QTest::addColumn<bool>("zapisy");  // "Účetní zápisy" ticked

  const QByteArray zadna;
  QTest::newRow("OK x11") << "x11"
                          << "OK" << -1 << zadna << 0 << 1 << "ZmenyVRozvazeA.txt" << false
                          << false;
  QTest::newRow("Zkoušet x22") << "x22"
                               << "Zkoušet" << 0 << zadna << -1 << 3 << "ZmenyVRozvazeB.txt" << true
                               << false;
  QTest::newRow("Enter x31") << "x31"
                             << "Enter" << -1 << zadna << 0 << 3 << "RozAVyslA.txt" << false
                             << false;
  QTest::newRow("dvojklik po Zkoušet")
      << "x11"
      << "dvojklik" << -1 << zadna << -1 << 1 << "ZmenyVRozvazeA.txt" << true << false;
  QTest::newRow("dvojklik po OK") << "x31"
                                  << "dvojklik" << 0 << zadna << 0 << 3 << "RozAVyslA.txt" << false
                                  << false;
  QTest::newRow("uživatelská: T účty")
      << "u1"
      << "OK" << 0 << shelltest::uloha("T účty") << 0 << 3 << "Vlastní.txt" << false << false;
  QTest::newRow("uživatelská: Změny v rozvaze")
      << "u1"
      << "Zkoušet" << 0 << shelltest::uloha("Změny v rozvaze", true) << -1 << 1 << "Vlastní.txt"
      << true << false;
  QTest::newRow("uživatelská s výnosy a náklady")
      << "u1"
      << "OK" << 0 << shelltest::uloha("", true) << 0 << 3 << "Vlastní.txt" << false << false;
  QTest::newRow("uživatelská jen rozvahová")
      << "u1"
      << "OK" << 0 << shelltest::uloha("Jiný typ") << 0 << 1 << "Vlastní.txt" << false << false;
  // Ticked, any task runs as journal entries, in either mode.
  QTest::newRow("Účetní zápisy: OK x22")
      << "x22"
      << "OK" << 0 << zadna << 0 << 4 << "ZmenyVRozvazeB.txt" << false << true;
  QTest::newRow("Účetní zápisy: Zkoušet x11")
      << "x11"
      << "Zkoušet" << 0 << zadna << -1 << 4 << "ZmenyVRozvazeA.txt" << true << true;
  QTest::newRow("Účetní zápisy: a user task")
      << "u1"
      << "OK" << 0 << shelltest::uloha("T účty", true) << 0 << 4 << "Vlastní.txt" << false << true;
}

void tst_frmMenu::spusteni() {
  QFETCH(QString, key);
  QFETCH(QString, akce);
  QFETCH(int, predtim);
  QFETCH(QByteArray, uzivatelska);
  QFETCH(int, zkouseni);
  QFETCH(int, druh);
  QFETCH(QString, soubor);
  QFETCH(bool, test);
  QFETCH(bool, zapisy);

  testsupport::ProgramFolder pf;
  if (!uzivatelska.isEmpty()) {
    testsupport::writeFile(pf.userTask("Vlastní.txt"), uzivatelska);
    testsupport::writeFile(pf.userTask("Ukoly.cfg"), shelltest::katalogBajty({"Vlastní"}));
  }
  testsupport::Messages zpravy;
  testsupport::Modals modaly;
  modaly.handlers["dlgPredTestem"] = [](QDialog& d) {
    static_cast<dlgPredTestem&>(d).cmdSpustit->click();
    return int(QDialog::Accepted);
  };
  testsupport::SluzbyTestu sluzby_zaklad(pf);
  frmZaklad zaklad(sluzby_zaklad.sluzby);
  zaklad.nastavPosledniVolbu({predtim == -1, QStringLiteral("Jana")});

  frmMenu dlg(&zaklad);
  dlg.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dlg));
  dlg.lstSeznam->expandAll();
  QTreeWidgetItem* u = uzel(dlg.lstSeznam, key);
  shelltest::klikni(dlg.lstSeznam, u);
  if (zapisy) dlg.chkZapisy->click();
  const QString text = u->text(0);
  if (akce == "OK")
    dlg.cmdOK->click();
  else if (akce == "Zkoušet")
    dlg.cmdZkouset->click();
  else if (akce == "Enter")
    QTest::keyClick(dlg.lstSeznam, Qt::Key_Return);
  else
    shelltest::dvojklik(dlg.lstSeznam, u);

  QVERIFY2(zpravy.seen.isEmpty(), qPrintable(zpravy.texts().join('|')));
  QVERIFY(zaklad.cviceni());
  const beh::Beh& b = zaklad.cviceni()->beh();
  QCOMPARE(b.Zkouseni(), zkouseni == -1);
  QCOMPARE(zaklad.posledniVolba().zkouseni, zkouseni == -1);
  QCOMPARE(b.JmenoStudenta(), b.Zkouseni() ? QStringLiteral("Jana") : QString());
  QCOMPARE(b.NazevUlohy(), text);
  QCOMPARE(b.SouborUlohy(), soubor);
  QCOMPARE(int(b.DruhCviceni()), druh);
  QCOMPARE(b.CisloOtazky(), 1);
  QCOMPARE(zaklad.windowTitle(), QStringLiteral("Kontira - ") + text);
  QVERIFY(!dlg.isVisible());
  QCOMPARE(dlg.result(), int(QDialog::Accepted));
  QCOMPARE(zaklad.mdiArea()->subWindowList().size(), 1);
  QWidget* form = zaklad.cviceni()->formular();
  QCOMPARE(form->objectName(), druh == 1   ? "frmZmenyVRozvaze"
                               : druh == 4 ? "frmZapisy"
                                           : "frmTucty");
  QVERIFY(!form->isHidden());  // shown (the main window itself is not)
  const MenuStav m = stavMenu(zaklad);
  QCOMPARE(m.navrat, !test);
  QCOMPARE(m.restart, !test);
  QCOMPARE(m.konec, !test);
  QCOMPARE(m.soubor, false);
  const QStringList dialogy = modaly.seen;
  QCOMPARE(dialogy, akce == "Zkoušet" ? QStringList{"dlgPredTestem"} : QStringList{});
}

// The check box has a name and an access key of its own, and the next list
// opens with it as it was left.
void tst_frmMenu::ucetniZapisySeZapamatuji() {
  testsupport::ProgramFolder pf;
  {
    frmMenu dlg(pf.katalog());
    QCOMPARE(dlg.chkZapisy->accessibleName(), QStringLiteral("Účetní zápisy"));
    QCOMPARE(dlg.chkZapisy->text(), QStringLiteral("Účetní zá&pisy"));
    QVERIFY(!dlg.chkZapisy->isChecked());
    // No other control of the list answers Alt+P.
    for (const QAbstractButton* b : dlg.findChildren<QAbstractButton*>())
      if (b != dlg.chkZapisy) QVERIFY(!b->text().contains("&p", Qt::CaseInsensitive));
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    QTest::keyClick(&dlg, Qt::Key_P, Qt::AltModifier);
    QTRY_VERIFY(dlg.chkZapisy->isChecked());  // an access key clicks a moment later
  }
  {
    frmMenu dlg(pf.katalog());
    QVERIFY(dlg.chkZapisy->isChecked());
    dlg.chkZapisy->click();
  }
  frmMenu dlg(pf.katalog());
  QVERIFY(!dlg.chkZapisy->isChecked());
}

void tst_frmMenu::uloha_kterou_nelze_spustit() {
  // A user task whose file is gone: the form says why, the list stays.
  testsupport::ProgramFolder pf;
  testsupport::writeFile(pf.userTask("Ukoly.cfg"), shelltest::katalogBajty({"Ztracená"}));
  testsupport::Messages zpravy;
  testsupport::SluzbyTestu sluzby_zaklad(pf);
  frmZaklad zaklad(sluzby_zaklad.sluzby);
  frmMenu dlg(&zaklad);
  dlg.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dlg));
  dlg.lstSeznam->expandAll();
  shelltest::klikni(dlg.lstSeznam, uzel(dlg.lstSeznam, "u1"));
  dlg.cmdOK->click();

  QCOMPARE(zpravy.seen.size(), 1);
  QVERIFY2(zpravy.seen.first().text.contains(QStringLiteral("Ztracená.txt")),
           qPrintable(zpravy.seen.first().text));
  QVERIFY(dlg.isVisible());
  QVERIFY(!zaklad.cviceni());
  QCOMPARE(zaklad.windowTitle(), QStringLiteral("Kontira"));
  QVERIFY(dlg.lstSeznam->isEnabled());
  QVERIFY(dlg.cmdOK->isEnabled());
  QVERIFY(dlg.cmdZkouset->isEnabled());
  QVERIFY(zaklad.mdiArea()->subWindowList().isEmpty());

  dlg.cmdStorno->click();
  const MenuStav m = stavMenu(zaklad);
  QVERIFY(m.navrat && !m.restart && m.konec && m.soubor);
}

// "Tisk zadání" and "Tisk řešení" load the selected task as a start does
// and show its worksheet or key in the print preview; a task that does not
// load is reported instead, and the list stays as it was.
void tst_frmMenu::tiskZadaniAReseni_data() {
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("tlacitko");
  // The start of the file name the preview proposes; empty: a box instead.
  QTest::addColumn<QString>("nahled");
  QTest::newRow("vestavěná, zadání") << "x11"
                                     << "cmdTiskZadani"
                                     << "Pracovní list – ";
  QTest::newRow("vestavěná, řešení") << "x11"
                                     << "cmdTiskReseni"
                                     << "Řešení – ";
  QTest::newRow("uživatelská, řešení") << "u1"
                                       << "cmdTiskReseni"
                                       << "Řešení – Moje – ";
  QTest::newRow("uživatelská, nenačte se") << "u2"
                                           << "cmdTiskZadani"
                                           << "";
}

void tst_frmMenu::tiskZadaniAReseni() {
  QFETCH(QString, key);
  QFETCH(QString, tlacitko);
  QFETCH(QString, nahled);
  testsupport::ProgramFolder pf;
  testsupport::writeFile(pf.userTask("Moje.txt"), shelltest::uloha(QStringLiteral("T účty"), true));
  testsupport::writeFile(pf.userTask("Ukoly.cfg"), shelltest::katalogBajty({"Moje", "Ztracená"}));
  testsupport::Messages zpravy;
  testsupport::Modals modaly;
  QString dokument;
  modaly.handlers["QPrintPreviewDialog"] = [&](QDialog& d) {
    dokument = static_cast<QPrintPreviewDialog&>(d).printer()->docName();
    return int(QDialog::Rejected);
  };
  testsupport::SluzbyTestu sluzby_zaklad(pf);
  frmZaklad zaklad(sluzby_zaklad.sluzby);
  frmMenu dlg(&zaklad);
  dlg.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dlg));
  auto* tisk = dlg.findChild<QPushButton*>(tlacitko);
  QVERIFY(tisk);
  QCOMPARE(tisk->accessibleName(), tlacitko == "cmdTiskZadani" ? QStringLiteral("Tisk zadání")
                                                               : QStringLiteral("Tisk řešení"));
  dlg.lstSeznam->expandAll();
  shelltest::klikni(dlg.lstSeznam, uzel(dlg.lstSeznam, "x1"));
  QVERIFY(!tisk->isEnabled());  // a group prints nothing
  QTreeWidgetItem* uloha = uzel(dlg.lstSeznam, key);
  shelltest::klikni(dlg.lstSeznam, uloha);
  QVERIFY(tisk->isEnabled());
  QTest::mouseClick(tisk, Qt::LeftButton);

  if (nahled.isEmpty()) {
    QVERIFY(modaly.seen.isEmpty());
    QCOMPARE(zpravy.seen.size(), 1);
    QVERIFY2(zpravy.seen.first().text.contains(QStringLiteral("Ztracená.txt")),
             qPrintable(zpravy.seen.first().text));
  } else {
    QCOMPARE(modaly.seen, QStringList{"QPrintPreviewDialog"});
    QVERIFY(zpravy.seen.isEmpty());
    const QString zacatek = nahled.count(QStringLiteral(" – ")) == 1
                                ? nahled + uloha->text(0) + QStringLiteral(" – ")
                                : nahled;
    QVERIFY2(dokument.startsWith(zacatek) && dokument.endsWith(QStringLiteral(".pdf")),
             qPrintable(dokument));
  }
  // Nothing started: the list stays open for the next task.
  QVERIFY(dlg.isVisible());
  QVERIFY(!zaklad.cviceni());
  QVERIFY(dlg.lstSeznam->isEnabled());
}

// In a class the pre-test dialog shows the server's name, not to be
// changed, and the test is marked by the class's scale.
void tst_frmMenu::predTestemVeTride() {
  testsupport::ProgramFolder pf;
  testsupport::Messages zpravy;
  testsupport::Modals modaly;
  bool jenCteni = false;
  QString jmeno;
  modaly.handlers["dlgPredTestem"] = [&](QDialog& d) {
    auto& p = static_cast<dlgPredTestem&>(d);
    jenCteni = p.txtJmeno->isReadOnly();
    jmeno = p.txtJmeno->text();
    p.cmdSpustit->click();
    return int(QDialog::Accepted);
  };
  testsupport::SluzbyTestu sluzby(pf);
  testsupport::TestOkno okno(sluzby.sluzby);
  okno.trida = {true, QStringLiteral("Jan Novák"), {{95, 85, 70, 50}}};
  frmMenu dlg(&okno);
  dlg.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dlg));
  shelltest::klikni(dlg.lstSeznam, uzel(dlg.lstSeznam, "x11"));
  dlg.cmdZkouset->click();
  QCOMPARE(modaly.seen, QStringList{"dlgPredTestem"});
  QVERIFY(jenCteni);
  QCOMPARE(jmeno, QStringLiteral("Jan Novák"));
  QVERIFY(!okno.spoustene.isEmpty());
  QVERIFY(okno.spoustene.last().zkouseni);
  QCOMPARE(okno.spoustene.last().jmeno, QStringLiteral("Jan Novák"));
  QCOMPARE(okno.spoustene.last().stupnice, (Stupnice{{95, 85, 70, 50}}));
  delete okno.formular.data();
}

// A task whose books do not balance runs, with one warning a session.
void tst_frmMenu::nevyrovnanaUlohaVarujeJednou() {
  testsupport::ProgramFolder pf;
  const QByteArray uloha = scripting::encode1250(
      scripting::decode1250(shelltest::uloha(QStringLiteral("Změny v rozvaze")))
          .replace(QStringLiteral("#3000#-3000#"), QStringLiteral("#3000#2000#")));
  testsupport::writeFile(pf.userTask("Nevyr.txt"), uloha);
  testsupport::writeFile(pf.userTask("Ukoly.cfg"), shelltest::katalogBajty({"Nevyr"}));
  testsupport::Messages zpravy;
  for (int i = 0; i < 2; ++i) {
    testsupport::SluzbyTestu sluzby_zaklad(pf);
    frmZaklad zaklad(sluzby_zaklad.sluzby);
    frmMenu dlg(&zaklad);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    dlg.lstSeznam->expandAll();
    shelltest::klikni(dlg.lstSeznam, uzel(dlg.lstSeznam, "u1"));
    dlg.cmdOK->click();
    QVERIFY(zaklad.cviceni());
    zavriCviceni();
  }
  QStringList varovani;
  for (const ui::MessageRequest& z : zpravy.seen) {
    if (!z.text.startsWith(QStringLiteral("Úloha není vyrovnaná"))) continue;
    varovani << z.text;
    QCOMPARE(z.icon, ui::Icon::Exclamation);
  }
  QCOMPARE(varovani, QStringList{QStringLiteral("Úloha není vyrovnaná: otázka 1 (řádek 11): "
                                                "aktiva se změní o +5.000, pasiva o 0.")});
}

// The opened groups and the last task started come back at the next start
// of the program; a user task is found by its name, wherever the
// catalogue now lists it.
void tst_frmMenu::stavSeznamuSeZapamatuje() {
  testsupport::ProgramFolder pf;
  const QByteArray uloha = shelltest::uloha(QStringLiteral("Změny v rozvaze"));
  testsupport::writeFile(pf.userTask("Jedna.txt"), uloha);
  testsupport::writeFile(pf.userTask("Dva.txt"), uloha);
  testsupport::writeFile(pf.userTask("Ukoly.cfg"), shelltest::katalogBajty({"Jedna", "Dva"}));
  testsupport::Messages zpravy;
  const auto otevrene = [](const frmMenu& dlg) {
    QStringList o;
    for (int i = 0; i < dlg.lstSeznam->topLevelItemCount(); ++i)
      if (dlg.lstSeznam->topLevelItem(i)->isExpanded())
        o << dlg.lstSeznam->topLevelItem(i)->data(0, Qt::UserRole).toString();
    return o;
  };
  {
    frmMenu dlg(pf.katalog());
    // The first time, the first group shows its first task.
    QCOMPARE(otevrene(dlg), QStringList{"x1"});
    QVERIFY(!dlg.cmdOK->isEnabled());
    uzel(dlg.lstSeznam, "x1")->setExpanded(false);
    uzel(dlg.lstSeznam, "x2")->setExpanded(true);
    uzel(dlg.lstSeznam, "x3")->setExpanded(true);
    uzel(dlg.lstSeznam, "x3")->setExpanded(false);
  }
  {
    testsupport::SluzbyTestu sluzby_zaklad(pf);
    frmZaklad zaklad(sluzby_zaklad.sluzby);
    frmMenu dlg(&zaklad);
    QCOMPARE(otevrene(dlg), QStringList{"x2"});
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    uzel(dlg.lstSeznam, "u")->setExpanded(true);
    shelltest::klikni(dlg.lstSeznam, uzel(dlg.lstSeznam, "u2"));
    dlg.cmdOK->click();
    QVERIFY(zaklad.cviceni());
    zavriCviceni();
  }
  testsupport::writeFile(pf.userTask("Ukoly.cfg"),
                         shelltest::katalogBajty({"Nova", "Jedna", "Dva"}));
  testsupport::writeFile(pf.userTask("Nova.txt"), uloha);
  frmMenu dlg(pf.katalog());
  QCOMPARE(otevrene(dlg), (QStringList{"x2", "u"}));
  QTreeWidgetItem* vybrany = dlg.lstSeznam->currentItem();
  QVERIFY(vybrany && vybrany->isSelected());
  QCOMPARE(vybrany->text(0), QStringLiteral("Dva"));
  QVERIFY(dlg.cmdOK->isEnabled());
}

void tst_frmMenu::predTestemZpet() {
  testsupport::ProgramFolder pf;
  testsupport::Modals modaly;  // no handler: the pre-test dialog is cancelled
  testsupport::SluzbyTestu sluzby_zaklad(pf);
  frmZaklad zaklad(sluzby_zaklad.sluzby);
  zaklad.nastavPosledniVolbu({true, QStringLiteral("Jana")});
  frmMenu dlg(&zaklad);
  dlg.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dlg));
  shelltest::klikni(dlg.lstSeznam, uzel(dlg.lstSeznam, "x11"));
  dlg.cmdZkouset->click();
  QCOMPARE(modaly.seen, QStringList{"dlgPredTestem"});
  // Back: no test, and a double-click would practise.
  QVERIFY(!zaklad.posledniVolba().zkouseni);
  QVERIFY(!zaklad.cviceni());
  QVERIFY(dlg.isVisible());
  QVERIFY(dlg.lstSeznam->isEnabled());
  QVERIFY(dlg.cmdOK->isEnabled());
  QCOMPARE(zaklad.windowTitle(), QStringLiteral("Kontira"));
}

void tst_frmMenu::zavreni_data() {
  QTest::addColumn<QString>("jak");
  QTest::addColumn<bool>("navrat");
  QTest::addColumn<bool>("restart");
  QTest::addColumn<bool>("konec");
  QTest::addColumn<bool>("soubor");
  QTest::newRow("Storno") << "Storno" << true << false << true << true;
  QTest::newRow("Esc") << "Esc" << true << false << true << true;
  QTest::newRow("zavírací pole") << "close" << true << false << true << true;
  QTest::newRow("cvičení") << "OK" << true << true << true << false;
  QTest::newRow("test") << "Zkoušet" << false << false << false << false;
}

void tst_frmMenu::zavreni() {
  QFETCH(QString, jak);
  QFETCH(bool, navrat);
  QFETCH(bool, restart);
  QFETCH(bool, konec);
  QFETCH(bool, soubor);
  testsupport::ProgramFolder pf;
  testsupport::Modals modaly;
  modaly.handlers["dlgPredTestem"] = [](QDialog&) { return int(QDialog::Accepted); };
  testsupport::SluzbyTestu sluzby_zaklad(pf);
  frmZaklad zaklad(sluzby_zaklad.sluzby);
  // Every item the opposite of what the closing should leave.
  nastavMenu(zaklad, {!navrat, !restart, !konec, !soubor});

  frmMenu dlg(&zaklad);
  QVERIFY(zaklad.miSoubor->isEnabled());  // the list enables it as it opens
  dlg.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dlg));
  shelltest::klikni(dlg.lstSeznam, uzel(dlg.lstSeznam, "x11"));
  if (jak == "Storno")
    dlg.cmdStorno->click();
  else if (jak == "Esc")
    QTest::keyClick(&dlg, Qt::Key_Escape);
  else if (jak == "close")
    dlg.close();
  else if (jak == "OK")
    dlg.cmdOK->click();
  else
    dlg.cmdZkouset->click();

  QVERIFY(!dlg.isVisible());
  const MenuStav m = stavMenu(zaklad);
  QCOMPARE(m.navrat, navrat);
  QCOMPARE(m.restart, restart);
  QCOMPARE(m.konec, konec);
  QCOMPARE(m.soubor, soubor);
  QCOMPARE(zaklad.windowTitle(), jak.startsWith("OK") || jak == "Zkoušet"
                                     ? QStringLiteral("Kontira - A Změny v rozvaze")
                                     : QStringLiteral("Kontira"));
}

void tst_frmMenu::ukazModalneJdeKrozExecModal() {
  testsupport::ProgramFolder pf;
  testsupport::Modals modaly;
  bool videno = false, okPoVyberu = false;
  modaly.handlers["frmMenu"] = [&](QDialog& d) {
    videno = true;
    auto& menu = static_cast<frmMenu&>(d);
    okPoVyberu = menu.vyberUzel("x22") && menu.cmdOK->isEnabled();
    menu.cmdStorno->click();
    return int(QDialog::Rejected);
  };
  testsupport::SluzbyTestu sluzby(pf);
  testsupport::TestOkno okno(sluzby.sluzby);
  frmMenu::ukazModalne(&okno);
  QVERIFY(videno);
  QVERIFY(okPoVyberu);
}

QTEST_MAIN(tst_frmMenu)
#include "tst_frmMenu.moc"

void tst_frmMenu::popisUlohy_data() {
  QTest::addColumn<int>("druh");
  QTest::addColumn<int>("otazek");
  QTest::addColumn<QString>("popis");
  QTest::newRow("one") << int(Cviceni::Tucty) << 1 << "T účty, 1 účetní případ";
  QTest::newRow("two") << int(Cviceni::Rozvaha) << 2 << "Změny v rozvaze, 2 účetní případy";
  QTest::newRow("four") << int(Cviceni::Zapisy) << 4 << "Účetní zápisy, 4 účetní případy";
  QTest::newRow("five") << int(Cviceni::Tucty) << 5 << "T účty, 5 účetních případů";
  QTest::newRow("fourteen") << int(Cviceni::Tucty) << 14 << "T účty, 14 účetních případů";
  QTest::newRow("twenty-two") << int(Cviceni::Tucty) << 22 << "T účty, 22 účetních případů";
  QTest::newRow("none") << int(Cviceni::Tucty) << 0 << "T účty, 0 účetních případů";
}

void tst_frmMenu::popisUlohy() {
  QFETCH(int, druh);
  QFETCH(int, otazek);
  QFETCH(QString, popis);
  QCOMPARE(frmMenu::popisUlohy(Cviceni(druh), otazek), popis);
}

// Under the list, what the selected task is: the exercise it starts as (the
// journal when "Účetní zápisy" is ticked) and its questions; nothing for a
// group; a user task whose file does not load says so.
void tst_frmMenu::popisVybraneUlohy() {
  testsupport::ProgramFolder pf;
  testsupport::writeFile(pf.userTask("Ukoly.cfg"), shelltest::katalogBajty({"Chybí"}));
  frmMenu dlg(pf.katalog());
  TaskModel b;
  QVERIFY(nactiSouborUlohy(pf.katalog().cestaUlohy(QStringLiteral("ZmenyVRozvazeB.txt")), b).ok());
  const QString otazek = frmMenu::popisUlohy(Cviceni::Tucty, int(b.SeznamOtazek.size()));
  QVERIFY(otazek.startsWith(QStringLiteral("T účty, ")));
  QVERIFY(dlg.vyberUzel("x22"));
  QCOMPARE(dlg.lblPopisUlohy->text(), otazek);
  dlg.chkZapisy->setChecked(true);
  QCOMPARE(dlg.lblPopisUlohy->text(),
           frmMenu::popisUlohy(Cviceni::Zapisy, int(b.SeznamOtazek.size())));
  dlg.chkZapisy->setChecked(false);
  QCOMPARE(dlg.lblPopisUlohy->text(), otazek);
  QVERIFY(dlg.vyberUzel("x1"));
  QCOMPARE(dlg.lblPopisUlohy->text(), QString());
  QVERIFY(dlg.vyberUzivatelskouUlohu(QStringLiteral("Chybí")));
  QCOMPARE(dlg.lblPopisUlohy->text(), QStringLiteral("Úlohu nelze načíst."));
  QVERIFY(dlg.vyberUzel("x11"));
  QVERIFY(dlg.lblPopisUlohy->text().startsWith(QStringLiteral("Změny v rozvaze, ")));
}

// The list in the main window's client area at 1024 × 768 and 1280 × 1024,
// at every zoom: whole inside it, under the menu bar; its buttons apart;
// the check box's box grown with the text.
void tst_frmMenu::vKlientskeOblasti_data() {
  QTest::addColumn<QRect>("klient");
  QTest::addColumn<int>("procent");
  // A maximised main window: the title, the menu bar and the task bar aside.
  for (const QRect klient :
       {QRect(0, 52, 1024, 686), QRect(0, 52, 1280, 942), QRect(100, 200, 627, 377)})
    for (int procent : zvetseni::Kroky)
      QTest::addRow("%dx%d %d %%", klient.width(), klient.height(), procent) << klient << procent;
}

void tst_frmMenu::vKlientskeOblasti() {
  QFETCH(QRect, klient);
  QFETCH(int, procent);
  testsupport::ProgramFolder pf;
  frmMenu dlg(pf.katalog());
  const int indikator =
      dlg.chkZapisy->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, dlg.chkZapisy);
  // The frame the platform gives a window, as the main window wears it.
  QWidget okno;
  okno.show();
  QVERIFY(QTest::qWaitForWindowExposed(&okno));
  dlg.prizpusob(klient, procent, okno.frameGeometry().size() - okno.size());
  dlg.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dlg));
  QVERIFY2(klient.contains(dlg.frameGeometry()),
           qPrintable(QStringLiteral("%1,%2 %3x%4")
                          .arg(dlg.frameGeometry().x())
                          .arg(dlg.frameGeometry().y())
                          .arg(dlg.frameGeometry().width())
                          .arg(dlg.frameGeometry().height())));
  const double m = dlg.font().pointSizeF() / 8.25;
  QVERIFY(m <= procent / 100.0 + 1e-9);
  // Every control inside the dialog, none over another.
  QList<QWidget*> prvky;
  for (QWidget* w : dlg.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w->isVisible() && !w->inherits("QFocusFrame")) prvky << w;
  for (QWidget* w : prvky) {
    QVERIFY2(dlg.rect().contains(w->geometry()), qPrintable(w->objectName()));
    for (QWidget* v : prvky)
      if (v != w && !qobject_cast<QLabel*>(v) && !qobject_cast<QLabel*>(w))
        QVERIFY2(!w->geometry().intersects(v->geometry()),
                 qPrintable(w->objectName() + " " + v->objectName()));
  }
  // A gap between neighbouring buttons.
  const QList<QPushButton*> rada{dlg.cmdOK, dlg.cmdZkouset, dlg.cmdStorno, dlg.cmdVymazat};
  for (int i = 1; i < rada.size(); ++i)
    QVERIFY2(rada[i]->x() - (rada[i - 1]->x() + rada[i - 1]->width()) >= int(4 * m),
             qPrintable(rada[i]->objectName()));
  // The tree keeps a few rows; the line under it shows whole.
  QVERIFY(dlg.lstSeznam->height() >= 4 * dlg.lstSeznam->fontMetrics().height());
  QVERIFY(dlg.lblPopisUlohy->y() > dlg.lstSeznam->geometry().bottom());
  const int zvetseny =
      dlg.chkZapisy->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, dlg.chkZapisy);
  QVERIFY2(std::abs(zvetseny - indikator * m) <= 1,
           qPrintable(QStringLiteral("%1 %2 %3").arg(indikator).arg(zvetseny).arg(m)));
  QVERIFY(dlg.chkZapisy->sizeHint().height() <= dlg.chkZapisy->height() + 1);
}
