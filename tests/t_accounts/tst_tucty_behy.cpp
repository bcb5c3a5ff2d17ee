// Whole runs of the built-in T-account tasks, from the task list in the main
// window to the results overview, answered on the T accounts' own buttons.
#include "Castka.h"
#include "TestSluzby.h"
#include "TestSupport.h"
#include "TuctyPravidla.h"
#include "dlgPredTestem.h"
#include "frmMenu.h"
#include "frmTucty.h"
#include "frmZaklad.h"

#include <QAction>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QtTest>

using automation::HostedControl;

namespace {

QPushButton* tlacitko(frmTucty* form, int n, bool naMD) {
  const QString name = QString("Ucet(%1)").arg(n);
  const QString caption = naMD ? "+ MD" : "+ D";
  for (HostedControl* c : form->findChildren<HostedControl*>()) {
    if (!c->widget() || c->widget()->objectName() != name) continue;
    for (QPushButton* b : c->widget()->findChildren<QPushButton*>())
      if (b->text() == caption) return b;
  }
  return nullptr;
}

// Board index and right side of posting k of the run's current question.
std::pair<int, bool> spravnyStisk(const beh::Beh& b, int k) {
  const modDeklarace::Otazka& o = *b.otazka();
  const QVector<tucty::PolozkaTabule> poradi = tucty::poradiTabule(b.uloha());
  for (int i = 0; i < poradi.size(); ++i) {
    if (tucty::polozka(b.uloha(), poradi[i]).Nazev != o.Ucty[k]) continue;
    const bool zvyseni = !o.Castka[k].startsWith('-');
    return {i + 1, tucty::rosteNaMD(poradi[i].druh) == zvyseni};
  }
  return {0, true};
}

// The amount shown beside a row of an overview list, or "" when missing.
QString radekPrehledu(QDialog& d, const char* seznam, const QString& nazev) {
  auto* tree = d.findChild<QTreeWidget*>(seznam);
  if (!tree) return "no list";
  for (int i = 0; i < tree->topLevelItemCount(); ++i)
    if (tree->topLevelItem(i)->text(0) == nazev) return tree->topLevelItem(i)->text(1);
  return {};
}

}  // namespace

class TestTuctyBehy : public QObject {
  Q_OBJECT
 private slots:
  void celyBeh_data();
  void celyBeh();
  void tiskPoProcviceni();
  void tabuleVOkne_data();
  void tabuleVOkne();
  void hlavniOknoZanikneSTabuli();

 private:
  void odpovezVse(frmTucty* form, int spatnaOtazka = 0);
};

void TestTuctyBehy::odpovezVse(frmTucty* form, int spatnaOtazka) {
  const int pocet = form->beh().PocetOtazek();
  QVERIFY(pocet > 0);
  // The last press ends the run and takes the form away: its run is read before.
  for (int q = 1; q <= pocet; ++q) {
    QCOMPARE(form->beh().CisloOtazky(), q);
    if (q == spatnaOtazka) {
      // A press on the first account's other side.
      const auto [n, naMD] = spravnyStisk(form->beh(), 1);
      QTest::mouseClick(tlacitko(form, n, !naMD), Qt::LeftButton);
      continue;
    }
    for (int k = 1; k <= 2; ++k) {
      const auto [n, naMD] = spravnyStisk(form->beh(), k);
      QVERIFY2(n > 0, qPrintable(form->beh().otazka()->Ucty[k]));
      QTest::mouseClick(tlacitko(form, n, naMD), Qt::LeftButton);
    }
  }
}

void TestTuctyBehy::celyBeh_data() {
  QTest::addColumn<QString>("uzel");
  QTest::addColumn<bool>("test");
  QTest::addColumn<int>("spatnaOtazka");  // 0: every answer right
  QTest::addColumn<QString>("banka");     // closing balance of the bank account
  QTest::addColumn<QString>("zisk");      // "" when the task has no revenues
  QTest::newRow("B Změny v rozvaze na T účty") << "x22" << false << 0 << "105.000"
                                               << "";
  QTest::newRow("A Využití účtu Výsledek hospodaření") << "x31" << false << 0 << "345.000"
                                                       << "73.000";
  // Question 5 fails: last month's wages are never paid out, the bank keeps 20.000 more.
  QTest::newRow("A as a test, one wrong answer") << "x31" << true << 5 << "365.000"
                                                 << "73.000";
}

void TestTuctyBehy::celyBeh() {
  QFETCH(QString, uzel);
  QFETCH(bool, test);
  QFETCH(int, spatnaOtazka);
  QFETCH(QString, banka);
  QFETCH(QString, zisk);

  testsupport::ProgramFolder folder;
  testsupport::Messages messages;
  testsupport::Modals modals;
  testsupport::SluzbyTestu sluzby_zaklad(folder);
  frmZaklad zaklad(sluzby_zaklad.sluzby);
  zaklad.resize(1024, 768);
  zaklad.show();

  int otevreniSeznamu = 0;
  modals.handlers["frmMenu"] = [&](QDialog& d) {
    if (++otevreniSeznamu > 1) return int(QDialog::Rejected);
    auto& menu = static_cast<frmMenu&>(d);
    menu.vyberUzel(uzel);
    (test ? menu.cmdZkouset : menu.cmdOK)->click();
    return d.result();
  };
  modals.handlers["dlgPredTestem"] = [](QDialog& d) {
    static_cast<dlgPredTestem&>(d).txtJmeno->setText(QStringLiteral("Jana"));
    static_cast<dlgPredTestem&>(d).cmdSpustit->click();
    return d.result();
  };
  QString bankaVPrehledu, ziskVNakladech, ziskVPasivech;
  int zodpovezeno = -1;
  modals.handlers["frmVysledekRozvahy"] = [&](QDialog& d) {
    zodpovezeno = zaklad.cviceni()->beh().PocetZodpovezenych();
    bankaVPrehledu = radekPrehledu(d, "lstViewAktivaNovy", "Bankovní účty (221)");
    ziskVNakladech = radekPrehledu(d, "lstViewNaklady", "Zisk");
    ziskVPasivech = radekPrehledu(d, "lstViewPasivaNovy", "Zisk");
    return int(QDialog::Accepted);
  };
  QString chyby;
  modals.handlers["dlgKonecTestu"] = [&](QDialog& d) {
    if (auto* l = d.findChild<QLabel*>("lblChyby")) chyby = l->text();
    return int(QDialog::Accepted);
  };

  zaklad.ukazSeznamUloh();
  QVERIFY(zaklad.cviceni());
  QPointer<frmTucty> form = qobject_cast<frmTucty*>(zaklad.cviceni()->formular());
  QVERIFY(form);
  QVERIFY(form->isVisible());
  QCOMPARE(form->beh().DruhCviceni(), modDeklarace::Cviceni::Tucty);
  QCOMPARE(zaklad.miRestart->isEnabled(), !test);
  QCOMPARE(zaklad.miNavrat->isEnabled(), !test);
  QCOMPARE(zaklad.miKonec->isEnabled(), !test);
  // The board fills the main window's client area.
  QCOMPARE(form->size(), zaklad.mdiArea()->viewport()->size());

  const int pocet = form->beh().PocetOtazek();
  odpovezVse(form, spatnaOtazka);
  if (QTest::currentTestFailed()) return;

  const QStringList ocekavane = test ? QStringList{"frmMenu", "dlgPredTestem", "frmVysledekRozvahy",
                                                   "dlgKonecTestu", "frmMenu"}
                                     : QStringList{"frmMenu", "frmVysledekRozvahy", "frmMenu"};
  QCOMPARE(modals.seen, ocekavane);
  QCOMPARE(bankaVPrehledu, banka);
  QCOMPARE(ziskVNakladech, zisk);
  QCOMPARE(ziskVPasivech, zisk);
  QCOMPARE(zodpovezeno, spatnaOtazka ? pocet - 1 : pocet);
  if (test) {
    QCOMPARE(chyby, QString("1"));
    QVERIFY(messages.seen.isEmpty());
  } else {
    QCOMPARE(messages.seen.size(), 1);  // the printout question, answered Cancel
  }
  QVERIFY(!zaklad.cviceni());
  QVERIFY(!zaklad.miRestart->isEnabled());
  QVERIFY(zaklad.miKonec->isEnabled());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(form.isNull());
}

void TestTuctyBehy::tiskPoProcviceni() {
  // OK in the end-of-practice message: the preview prints the whole board.
  if (QStandardPaths::findExecutable("pdftotext").isEmpty())
    QSKIP("pdftotext (poppler-utils) is not installed");
  testsupport::ProgramFolder folder;
  testsupport::Messages messages;
  messages.answers.push_back(ui::Answer::Ok);
  testsupport::Modals modals;
  testsupport::SluzbyTestu sluzby_zaklad(folder);
  frmZaklad zaklad(sluzby_zaklad.sluzby);
  zaklad.show();
  const QString pdf = folder.path() + "/tucty.pdf";

  int otevreniSeznamu = 0;
  modals.handlers["frmMenu"] = [&](QDialog& d) {
    if (++otevreniSeznamu > 1) return int(QDialog::Rejected);
    auto& menu = static_cast<frmMenu&>(d);
    menu.vyberUzel("x22");
    menu.cmdOK->click();
    return d.result();
  };
  beh::Beh konec;  // the run as it ended
  modals.handlers["frmVysledekRozvahy"] = [&](QDialog&) {
    konec = zaklad.cviceni()->beh();
    return int(QDialog::Accepted);
  };
  // A practice has no name: the printout asks for the one it carries.
  modals.handlers["QInputDialog"] = [&](QDialog& d) {
    static_cast<QInputDialog&>(d).setTextValue(QStringLiteral("  Jana   Nováková "));
    return int(QDialog::Accepted);
  };
  modals.handlers["QPrintPreviewDialog"] = [&](QDialog& d) {
    QPrinter* printer = static_cast<QPrintPreviewDialog&>(d).printer();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdf);
    if (qEnvironmentVariableIsSet("KONTIRA_SCREENSHOTS")) {
      d.resize(1000, 740);
      d.grab().save(qEnvironmentVariable("KONTIRA_SCREENSHOTS") + "/nahled-tisku.png");
    }
    d.findChild<QPrintPreviewWidget*>()->print();
    return int(QDialog::Accepted);
  };

  // The turnover of both sides of every T account, worked out from the
  // questions: the opening balance is not part of it.
  zaklad.ukazSeznamUloh();
  QVERIFY(zaklad.cviceni());
  auto* form = qobject_cast<frmTucty*>(zaklad.cviceni()->formular());
  QVERIFY(form);
  const modDeklarace::TaskModel uloha = form->beh().uloha();
  QMap<QString, std::pair<qint64, qint64>> obraty;
  QMap<QString, qint64> pocatky;
  const QVector<tucty::PolozkaTabule> poradi = tucty::poradiTabule(uloha);
  for (const tucty::PolozkaTabule& p : poradi) {
    const modDeklarace::PolozkaUlohy& polozka = tucty::polozka(uloha, p);
    obraty[polozka.Nazev] = {0, 0};
    pocatky[polozka.Nazev] = polozka.Castka;
  }
  for (const modDeklarace::Otazka& q : uloha.SeznamOtazek) {
    for (int k = 1; k <= 2; ++k) {
      const tucty::DruhUctu druh = *tucty::druhUctu(uloha, q.Ucty[k]);
      const qint64 c = q.Castka[k].toLongLong();
      auto& o = obraty[q.Ucty[k]];
      (tucty::rosteNaMD(druh) == (c >= 0) ? o.first : o.second) += qAbs(c);
    }
  }
  odpovezVse(form);
  QCOMPARE(modals.seen, QStringList({"frmMenu", "frmVysledekRozvahy", "QInputDialog",
                                     "QPrintPreviewDialog", "frmMenu"}));

  // In drawing order each T account's text stands between its caption and
  // the next account's caption.
  QProcess p;
  p.start("pdftotext", {"-raw", pdf, "-"});
  QVERIFY(p.waitForFinished(60000));
  const QString text = QString::fromUtf8(p.readAllStandardOutput());
  QVERIFY(text.contains("Změny v rozvaze na T účty"));
  QVERIFY(text.contains("Jméno: Jana Nováková"));
  int od = 0;
  for (int i = 0; i < poradi.size(); ++i) {
    const modDeklarace::PolozkaUlohy& polozka = tucty::polozka(uloha, poradi[i]);
    const int u = int(text.indexOf(polozka.Nazev, od));
    QVERIFY2(u >= 0, qPrintable(polozka.Nazev));
    const int dalsi = i + 1 < poradi.size()
                          ? int(text.indexOf(tucty::polozka(uloha, poradi[i + 1]).Nazev, u))
                          : int(text.size());
    QVERIFY(dalsi > u);
    const QString ucet = text.mid(u, dalsi - u);
    const auto [obratMD, obratD] = obraty[polozka.Nazev];
    for (qint64 castka :
         {obratMD, obratD, pocatky[polozka.Nazev], qint64(konec.zustatek(poradi[i]))}) {
      const QString t = castka::zobraz(castka);
      QVERIFY2(ucet.contains(t), qPrintable(polozka.Nazev + ": " + t + "\n" + ucet));
    }
    // Balances on their sides: "PS (MD) 5.000", "KZ (D) 20.000".
    QVERIFY(ucet.contains("Počáteční stav") && ucet.contains("Obrat MD") &&
            ucet.contains("Obrat D") && ucet.contains("Konečný zůstatek"));
    QVERIFY2(ucet.contains(QRegularExpression("PS (\\((MD|D)\\) \\d|0)")), qPrintable(ucet));
    QVERIFY2(ucet.contains(QRegularExpression("KZ (\\((MD|D)\\) \\d|0)")), qPrintable(ucet));
    QVERIFY2(!ucet.contains(" - "), qPrintable(ucet));  // entries carry no sign
    od = dalsi;
  }
  if (qEnvironmentVariableIsSet("KONTIRA_SCREENSHOTS"))
    QFile::copy(pdf, qEnvironmentVariable("KONTIRA_SCREENSHOTS") + "/tisk-tuctu.pdf");
}

void TestTuctyBehy::tabuleVOkne_data() {
  QTest::addColumn<QSize>("okno");
  QTest::addColumn<bool>("posuvnik");
  QTest::newRow("1024x768") << QSize(1024, 768) << true;
  QTest::newRow("1920x1080") << QSize(1920, 1080) << false;
}

void TestTuctyBehy::tabuleVOkne() {
  // A full board of 26 T accounts in the main window: it fills the client
  // area, scrolls where it does not fit, and the bottom shows the last row.
  QFETCH(QSize, okno);
  QFETCH(bool, posuvnik);
  testsupport::ProgramFolder folder;
  testsupport::Messages messages;
  testsupport::Modals modals;
  QStringList radky = {"Typ", "T účty", "Aktiva"};
  radky
      << "Pozemky (031)#500000#"
      << "Stavby (021)#1200000#"
      << "Samostatné movité věci (022)#150000#"
      << "Materiál na skladě (112)#30000#"
      << "Zboží na skladě (132)#50000#"
      << "Pokladna (211)#20000#"
      << "Ceniny (213)#2000#"
      << "Bankovní účty (221)#200000#"
      << "Odběratelé (311)#50000#"
      << "Poskytnuté provozní zálohy (314)#0#"
      << "Pasiva"
      << "Základní kapitál (411)#1500000#"
      << "Zákonný rezervní fond (421)#100000#"
      << "Nerozdělený zisk minulých let (428)#300000#"
      << "Krátkodobé bankovní úvěry (231)#200000#"
      << "Dodavatelé (321)#85000#"
      << "Zaměstnanci (331)#15000#"
      << "Daň z příjmů (341)#2000#"
      << "Výnosy"
      << "Tržby za vlastní výrobky (601)#0#"
      << "Tržby z prodeje služeb (602)#0#"
      << "Tržby za zboží (604)#0#"
      << "Úroky (662)#0#"
      << "Náklady"
      << "Spotřeba materiálu (501)#0#"
      << "Spotřeba energie (502)#0#"
      << "Prodané zboží (504)#0#"
      << "Mzdové náklady (521)#0#"
      << "Nákladové úroky (562)#0#"
      << "Otázky"
      << "Výdej materiálu do spotřeby 12 000 Kč.#Spotřeba materiálu (501)#Materiál na skladě "
         "(112)#12000#-12000#-"
      << "Tržba za zboží v hotovosti 25 000 Kč.#Pokladna (211)#Tržby za zboží (604)#25000#25000#-"
      << "Úhrada dodavateli z banky 40 000 Kč.#Dodavatelé (321)#Bankovní účty (221)#-40000#-40000#-"
      << "Úroky z úvěru 1 500 Kč.#Nákladové úroky (562)#Bankovní účty (221)#1500#-1500#-";
  testsupport::writeFile(folder.userTask("Plna.txt"), testsupport::taskBytes(radky));

  testsupport::SluzbyTestu sluzby_zaklad(folder);
  frmZaklad zaklad(sluzby_zaklad.sluzby);
  zaklad.resize(okno);
  zaklad.show();
  auto* form = static_cast<frmTucty*>(zaklad.rizeni().spust(
      testsupport::spustBeh("Plna.txt", modDeklarace::Cviceni::Tucty, false, {}, "Plná tabule"),
      {}));
  QVERIFY(form);
  zaklad.rizeni().ukaz();
  QCOMPARE(form->size(), zaklad.mdiArea()->viewport()->size());
  odpovezVse(form, 4);  // three questions answered, the fourth one open
  QCOMPARE(form->beh().CisloOtazky(), 4);

  auto* scroll = form->findChild<QScrollBar*>("vscScroll");
  QWidget* plocha = form->findChild<QWidget*>("picPlocha");
  const auto dole = [&](int n) {
    QWidget* w = tlacitko(form, n, true)->parentWidget();
    while (w && !w->objectName().startsWith("Ucet(")) w = w->parentWidget();
    return w->mapTo(plocha, QPoint(0, w->height())).y();
  };
  QCOMPARE(scroll->isVisible(), posuvnik);
  const QString slozka = qEnvironmentVariable("KONTIRA_SCREENSHOTS");
  const QString jmeno = QString("tucty-%1x%2").arg(okno.width()).arg(okno.height());
  if (!slozka.isEmpty())
    zaklad.grab().save(slozka + "/" + jmeno + (posuvnik ? "-nahore.png" : ".png"));
  if (posuvnik) {
    QVERIFY(dole(26) > plocha->height());
    scroll->setValue(scroll->maximum());
    if (!slozka.isEmpty()) zaklad.grab().save(slozka + "/" + jmeno + "-dole.png");
  }
  QVERIFY(dole(26) <= plocha->height() + 2);
  // Scrolled down, the last row sits at the bottom of the viewport.
  if (posuvnik) QVERIFY(dole(26) >= plocha->height() - 8);
  zaklad.rizeni().ukonci();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestTuctyBehy::hlavniOknoZanikneSTabuli() {
  // The program ends with a board open: the main window takes the board with
  // it, whether or not the board has been closed first.
  for (bool zavrit : {false, true}) {
    testsupport::ProgramFolder folder;
    testsupport::Messages messages;
    testsupport::SluzbyTestu sluzby_zaklad(folder);
    auto zaklad = std::make_unique<frmZaklad>(sluzby_zaklad.sluzby);
    zaklad->show();
    QPointer<QWidget> form =
        zaklad->rizeni()
            .spust(testsupport::spustBeh("RozAVyslA.txt", modDeklarace::Cviceni::Tucty), {})
            ->formular();
    QVERIFY(form);
    zaklad->rizeni().ukaz();
    if (zavrit) zaklad->rizeni().ukonci();
    zaklad.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(form.isNull());
  }
}

QTEST_MAIN(TestTuctyBehy)
#include "tst_tucty_behy.moc"
