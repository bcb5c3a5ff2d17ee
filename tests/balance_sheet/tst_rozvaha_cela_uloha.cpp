// A whole practice run of the built-in task "A Změny v rozvaze", from the
// task list through every question to the results overview and back.
#include "Castka.h"
#include "TestSluzby.h"
#include "TestSupport.h"
#include "frmMenu.h"
#include "frmZaklad.h"
#include "frmZmenyVRozvaze.h"

#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>
#include <QtTest>

class TstRozvahaCelaUloha : public QObject {
  Q_OBJECT
 private slots:
  void procvicovaniOdSeznamuUlohKPrehledu();
};

namespace {

QTreeWidgetItem* radekPolozky(QTreeWidget* s, const QString& nazev) {
  for (int i = 0; i < s->topLevelItemCount(); ++i)
    if (s->topLevelItem(i)->text(0) == nazev && s->topLevelItem(i)->text(1) != QLatin1String(" "))
      return s->topLevelItem(i);
  return nullptr;
}

void dvojklik(QTreeWidget* s, QTreeWidgetItem* item) {
  s->scrollToItem(item);
  const QPoint p = s->visualItemRect(item).center();
  QTest::mouseClick(s->viewport(), Qt::LeftButton, {}, p);
  QTest::mouseDClick(s->viewport(), Qt::LeftButton, {}, p);
}

QString zustatek(qint64 v) { return castka::zobraz(v); }

}  // namespace

void TstRozvahaCelaUloha::procvicovaniOdSeznamuUlohKPrehledu() {
  testsupport::ProgramFolder folder;
  testsupport::Messages messages;
  testsupport::Modals modals;
  QVERIFY2(QFile::exists(folder.task(QStringLiteral("ZmenyVRozvazeA.txt"))),
           "the built-in task is missing");

  testsupport::SluzbyTestu sluzby_hlavni(folder);
  frmZaklad hlavni(sluzby_hlavni.sluzby);
  hlavni.resize(1024, 740);
  hlavni.show();
  QVERIFY(QTest::qWaitForWindowExposed(&hlavni));

  int otevreniSeznamu = 0;
  modals.handlers[QStringLiteral("frmMenu")] = [&](QDialog& d) {
    // First opening: start "A Změny v rozvaze" for practice; later: close.
    if (++otevreniSeznamu > 1) return int(QDialog::Rejected);
    auto& menu = static_cast<frmMenu&>(d);
    if (!menu.vyberUzel(QStringLiteral("x11"))) return int(QDialog::Rejected);
    menu.cmdOK->click();
    return int(QDialog::Accepted);
  };
  bool odecist = false;
  modals.handlers[QStringLiteral("frmRubLic")] = [&](QDialog& d) {
    d.findChild<QPushButton*>(odecist ? QStringLiteral("cmdMinus") : QStringLiteral("cmdPlus"))
        ->click();
    return int(QDialog::Accepted);
  };
  // The overview as the student sees it at the end.
  QMap<QString, QString> soucty;
  QStringList zalozky;
  beh::Beh konec;  // the run as the overview shows it
  modals.handlers[QStringLiteral("frmVysledekRozvahy")] = [&](QDialog& d) {
    konec = hlavni.cviceni()->beh();
    for (const char* name :
         {"lblCelkemAktiv", "lblCelkemPasiv", "lblCelkemAktivNovy", "lblCelkemPasivNovy"})
      soucty[QString::fromLatin1(name)] = d.findChild<QLabel*>(QString::fromLatin1(name))->text();
    auto* tabs = d.findChild<QTabBar*>(QStringLiteral("TabStrip1"));
    for (int i = 0; i < tabs->count(); ++i) zalozky << tabs->tabText(i);
    return int(QDialog::Rejected);
  };
  messages.answers.push_back(ui::Answer::Yes);     // restart after the first posting
  messages.answers.push_back(ui::Answer::Cancel);  // no repeat at the end

  hlavni.ukazSeznamUloh();
  QVERIFY(hlavni.cviceni());
  auto* form = qobject_cast<frmZmenyVRozvaze*>(hlavni.cviceni()->formular());
  QVERIFY(form);
  const auto b = [&]() -> const beh::Beh& { return form->beh(); };
  QCOMPARE(b().DruhCviceni(), modDeklarace::Cviceni::Rozvaha);
  QCOMPARE(b().SouborUlohy(), QStringLiteral("ZmenyVRozvazeA.txt"));
  QCOMPARE(form->windowTitle(), QStringLiteral("A Změny v rozvaze"));
  QVERIFY(form->isVisible());
  auto* aktiva = form->findChild<QTreeWidget*>(QStringLiteral("lstViewAktiva"));
  auto* pasiva = form->findChild<QTreeWidget*>(QStringLiteral("lstViewPasiva"));

  qint64 pocatekAktiv = 0, pocatekPasiv = 0;
  for (const auto& p : b().uloha().SeznamAktiv) pocatekAktiv += p.Castka;
  for (const auto& p : b().uloha().SeznamPasiv) pocatekPasiv += p.Castka;

  const int n = b().PocetOtazek();
  QVERIFY(n > 0);

  // "Restart" after a posting: the run starts again from the task file.
  const int radkuAktiv = aktiva->topLevelItemCount();
  const QString prvniUcet = b().uloha().SeznamOtazek[0].Ucty[1];
  odecist = *modDeklarace::castkaOtazky(b().uloha().SeznamOtazek[0], 1) < 0;
  QTreeWidget* prvniSeznam = radekPolozky(aktiva, prvniUcet) ? aktiva : pasiva;
  dvojklik(prvniSeznam, radekPolozky(prvniSeznam, prvniUcet));
  QCOMPARE(b().stav().PocetKroku, 1);
  QVERIFY(hlavni.miRestart->isEnabled());
  hlavni.Restart();
  QCOMPARE(b().stav().PocetKroku, 0);
  QVERIFY(!b().stav().Zauctovano[1]);
  QCOMPARE(aktiva->topLevelItemCount() + pasiva->topLevelItemCount(),
           radkuAktiv + 2 * int(b().uloha().SeznamPasiv.size()));
  for (const beh::Ucet& u : b().ucty())
    QCOMPARE(QString::number(b().zustatek(u)), beh::polozka(b().uloha(), u).CastkaText.trimmed());
  for (int q = 1; q <= n; ++q) {
    QCOMPARE(form->findChild<QLabel*>(QStringLiteral("lblOtazkaC"))->text(),
             QStringLiteral("Otázka číslo %1/%2").arg(q).arg(n));
    const modDeklarace::Otazka o = *b().otazka();
    for (int k : {1, 2}) {
      QTreeWidgetItem* r = radekPolozky(aktiva, o.Ucty[k]);
      QTreeWidget* s = aktiva;
      if (!r) {
        r = radekPolozky(pasiva, o.Ucty[k]);
        s = pasiva;
      }
      QVERIFY2(r, qPrintable(o.Ucty[k]));
      odecist = *modDeklarace::castkaOtazky(o, k) < 0;
      dvojklik(s, r);
    }
  }
  QVERIFY2(!modals.seen.contains(QStringLiteral("frmChyba")), "a right answer was judged wrong");

  qint64 konecAktiv = 0, konecPasiv = 0;
  konecAktiv = konec.soucet(modDeklarace::DruhUctu::Aktivum);
  konecPasiv = konec.soucet(modDeklarace::DruhUctu::Pasivum);
  QCOMPARE(soucty.value(QStringLiteral("lblCelkemAktiv")), zustatek(pocatekAktiv));
  QCOMPARE(soucty.value(QStringLiteral("lblCelkemPasiv")), zustatek(pocatekPasiv));
  QCOMPARE(soucty.value(QStringLiteral("lblCelkemAktivNovy")), zustatek(konecAktiv));
  if (konec.uloha().SeznamVynosu.isEmpty())
    QCOMPARE(soucty.value(QStringLiteral("lblCelkemPasivNovy")), zustatek(konecPasiv));
  QCOMPARE(zalozky.mid(0, 2),
           (QStringList{QStringLiteral("Rozvaha k 1.1"), QStringLiteral("Rozvaha k 31. 12.")}));

  // Cancel on the repeat question: the form closes and the task list opens.
  QCOMPARE(messages.seen.last().text,
           QStringLiteral("Test A Změny v rozvaze byl dokončen. Chcete procvičování opakovat?"));
  QCOMPARE(otevreniSeznamu, 2);
  QCOMPARE(hlavni.cviceni(), nullptr);
  QVERIFY(!hlavni.miRestart->isEnabled());
  QVERIFY(hlavni.miKonec->isEnabled());
}

QTEST_MAIN(TstRozvahaCelaUloha)
#include "tst_rozvaha_cela_uloha.moc"
