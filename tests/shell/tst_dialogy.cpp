// The small dialogs: add-or-subtract, explanation, about box, pre-test.

#include "BehTest.h"
#include "Dialogy.h"
#include "ShellTestSupport.h"
#include "TestSluzby.h"
#include "Zvetseni.h"
#include "dlgKonecTestu.h"
#include "dlgNapoveda.h"
#include "dlgPredTestem.h"
#include "dlgUloha.h"
#include "dlgVyberUlohy.h"
#include "frmAplikace.h"
#include "frmChyba.h"
#include "frmMenu.h"
#include "frmRubLic.h"
#include "frmVysledekRozvahy.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QtTest>
#include <functional>
#include <memory>

using namespace modDeklarace;

namespace {

Otazka otazka(const QString& ucet1, const QString& castka1, const QString& ucet2,
              const QString& castka2, const QString& popis = {}) {
  Otazka o;
  o.Zadani = QStringLiteral("Zadání");
  o.Ucty[1] = ucet1;
  o.Ucty[2] = ucet2;
  o.Castka[1] = castka1;
  o.Castka[2] = castka2;
  o.PopisChyby = popis;
  return o;
}

// The answer a closed add-or-subtract dialog gives: 0 add, 1 subtract, -1 none.
int odecist(const QDialog& d) { return d.result() == 2 ? 1 : d.result() == 1 ? 0 : -1; }

// A test run of the built-in task "A Změny v rozvaze" with a wrong answer
// and a posting recorded.
beh::Beh behSChybou() {
  beh::Beh b = testsupport::spustBeh(QStringLiteral("ZmenyVRozvazeA.txt"), Cviceni::Tucty, true);
  testsupport::odpovezSpatne(b, QStringLiteral("Nic"));
  testsupport::zauctujSpravne(b, 1);
  return b;
}

}  // namespace

using TovarnaDialogu = std::function<QDialog*()>;
Q_DECLARE_METATYPE(TovarnaDialogu)

class tst_dialogy : public QObject {
  Q_OBJECT
 private slots:
  void rubLicText_data();
  void rubLicText();
  void rubLicOdpoved_data();
  void rubLicOdpoved();
  void rubLicNelzeZavritBezOdpovedi();
  void rubLicKlavesy_data();
  void rubLicKlavesy();
  void zvetseneDialogy_data();
  void zvetseneDialogy();
  void zvetsenyMenitelnyDialog();
  void zvetsenyPrehled_data();
  void zvetsenyPrehled();
  void klavesyTlacitek_data();
  void klavesyTlacitek();
  void chybaUkazujePopisOtazky_data();
  void chybaUkazujePopisOtazky();
  void chybaDlouhyTextSeOrizne();
  void chybaVelikostPodleTextu_data();
  void chybaVelikostPodleTextu();
  void chybaPokracovat();
  void aplikace();
  void napoveda_data();
  void napoveda();
  void predTestem_data();
  void predTestem();
  void predTestemBezJmena_data();
  void predTestemBezJmena();
};

void tst_dialogy::rubLicText_data() {
  QTest::addColumn<QString>("castka");
  QTest::addColumn<int>("krok");
  QTest::addColumn<QString>("text");
  QTest::newRow("-5000") << "-5000" << 1 << "Chcete částku 5.000 na účet X přičíst nebo odečíst?";
  QTest::newRow("999") << "999" << 2
                       << "Chcete částku 999 na účet Pokladna (211) přičíst nebo odečíst?";
  QTest::newRow("1234567") << "1234567" << 1
                           << "Chcete částku 1.234.567 na účet X přičíst nebo odečíst?";
  QTest::newRow("-999") << "-999" << 2
                        << "Chcete částku 999 na účet Pokladna (211) přičíst nebo odečíst?";
  // The smallest amount a question may hold (a task with -2147483648 does not load).
  QTest::newRow("nejmenší") << "-2147483647" << 1
                            << "Chcete částku 2.147.483.647 na účet X přičíst nebo odečíst?";
  QTest::newRow("dlouhý název")
      << "-1234567" << 2
      << "Chcete částku 1.234.567 na účet Nerozdělený zisk minulých let (428) "
         "přičíst nebo odečíst?";
}

void tst_dialogy::rubLicText() {
  QFETCH(QString, castka);
  QFETCH(int, krok);
  QFETCH(QString, text);
  testsupport::ProgramFolder pf;
  const Otazka o = otazka("X", castka,
                          QString::fromUtf8(QTest::currentDataTag() == QByteArray("dlouhý název")
                                                ? "Nerozdělený zisk minulých let (428)"
                                                : "Pokladna (211)"),
                          castka);
  frmRubLic dlg(o.Ucty[krok], *castkaOtazky(o, krok));
  QCOMPARE(dlg.lblText->text(), text);
  QVERIFY(dlg.lblText->wordWrap());
  // The whole question can be read: nothing is cut off.
  QVERIFY(dlg.lblText->heightForWidth(dlg.lblText->width()) <= dlg.lblText->height());
  QCOMPARE(dlg.windowTitle(), QStringLiteral("Otázka?"));
}

void tst_dialogy::rubLicOdpoved_data() {
  QTest::addColumn<QString>("tlacitko");  // empty: closed without an answer
  QTest::addColumn<int>("volba");
  QTest::newRow("Přičíst") << "cmdPlus" << int(frmRubLic::Volba::Pricist);
  QTest::newRow("Odečíst") << "cmdMinus" << int(frmRubLic::Volba::Odecist);
  QTest::newRow("no answer") << "" << int(frmRubLic::Volba::Storno);
}

void tst_dialogy::rubLicOdpoved() {
  QFETCH(QString, tlacitko);
  QFETCH(int, volba);
  testsupport::ProgramFolder pf;
  testsupport::Modals modaly;
  modaly.handlers["frmRubLic"] = [&](QDialog& d) {
    if (!tlacitko.isEmpty()) d.findChild<QPushButton*>(tlacitko)->click();
    return int(QDialog::Rejected);  // not used when a button closed the dialog
  };
  QCOMPARE(int(frmRubLic::zeptej(nullptr, 100, "X", -5000)), volba);
  QCOMPARE(modaly.seen, QStringList{"frmRubLic"});
}

void tst_dialogy::rubLicNelzeZavritBezOdpovedi() {
  testsupport::ProgramFolder pf;
  frmRubLic dlg("X", -5000);
  QVERIFY(!(dlg.windowFlags() & Qt::WindowCloseButtonHint));
  QVERIFY(!(dlg.windowFlags() & Qt::WindowSystemMenuHint));
  // Neither is the dialog's default button: Enter presses the focused one
  // (rubLicKlavesy).
  QVERIFY(!dlg.cmdPlus->isDefault());
  QVERIFY(!dlg.cmdMinus->isDefault());
  dlg.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dlg));
  QTest::keyClick(&dlg, Qt::Key_Escape);
  QVERIFY(dlg.isVisible());
  QVERIFY(!dlg.close());  // Alt+F4 and the window manager end here
  QVERIFY(dlg.isVisible());
  dlg.cmdPlus->click();
  QVERIFY(!dlg.isVisible());
  QCOMPARE(odecist(dlg), 0);
}

// Enter presses the button with the focus; "+" and "-" answer from either
// keyboard whichever button has it; each button has its access key.
void tst_dialogy::rubLicKlavesy_data() {
  QTest::addColumn<QString>("fokus");
  QTest::addColumn<int>("klavesa");
  QTest::addColumn<int>("modifikatory");
  QTest::addColumn<int>("odecist");
  const int nic = Qt::NoModifier;
  const int numericka = Qt::KeypadModifier;
  QTest::newRow("Enter on Přičíst") << "cmdPlus" << int(Qt::Key_Return) << nic << 0;
  QTest::newRow("Enter on Odečíst") << "cmdMinus" << int(Qt::Key_Return) << nic << 1;
  QTest::newRow("keypad Enter on Odečíst") << "cmdMinus" << int(Qt::Key_Enter) << numericka << 1;
  QTest::newRow("Space on Odečíst") << "cmdMinus" << int(Qt::Key_Space) << nic << 1;
  QTest::newRow("+ with Odečíst focused") << "cmdMinus" << int(Qt::Key_Plus) << nic << 0;
  QTest::newRow("- with Přičíst focused") << "cmdPlus" << int(Qt::Key_Minus) << nic << 1;
  QTest::newRow("keypad +") << "cmdMinus" << int(Qt::Key_Plus) << numericka << 0;
  QTest::newRow("keypad -") << "cmdPlus" << int(Qt::Key_Minus) << numericka << 1;
  QTest::newRow("Alt+P") << "cmdMinus" << int(Qt::Key_P) << int(Qt::AltModifier) << 0;
  QTest::newRow("Alt+O") << "cmdPlus" << int(Qt::Key_O) << int(Qt::AltModifier) << 1;
}

void tst_dialogy::rubLicKlavesy() {
  QFETCH(QString, fokus);
  QFETCH(int, klavesa);
  QFETCH(int, modifikatory);
  QFETCH(int, odecist);
  testsupport::ProgramFolder pf;
  frmRubLic dlg("X", -5000);
  QCOMPARE(dlg.cmdPlus->text(), QStringLiteral("&Přičíst"));
  QCOMPARE(dlg.cmdMinus->text(), QStringLiteral("&Odečíst"));
  dlg.show();
  QVERIFY(QTest::qWaitForWindowActive(&dlg));
  QPushButton* b = dlg.findChild<QPushButton*>(fokus);
  b->setFocus();
  QVERIFY(b->hasFocus());
  QTest::keyClick(b, Qt::Key(klavesa), Qt::KeyboardModifiers(modifikatory));
  // An access key presses its button the way a click looks: a moment later.
  QTRY_VERIFY(!dlg.isVisible());
  QCOMPARE(::odecist(dlg), odecist);
}

// The dialogs the exercises open grow with the zoom: size, places, fonts.
void tst_dialogy::zvetseneDialogy_data() {
  QTest::addColumn<QString>("dialog");
  QTest::addColumn<int>("procent");
  for (const char* d : {"frmChyba", "frmRubLic"})
    for (int procent : {100, 150, 300}) QTest::addRow("%s %d %%", d, procent) << d << procent;
}

void tst_dialogy::zvetseneDialogy() {
  QFETCH(QString, dialog);
  QFETCH(int, procent);
  testsupport::ProgramFolder pf;
  const bool chyba = dialog == QLatin1String("frmChyba");
  const QSize navrh = chyba ? QSize(ui::px(7140), ui::px(4695)) : QSize(ui::px(5850), ui::px(1800));
  // As large as the zoom asks, or as the screen allows (the test screen is
  // 800 × 600: at 300 % both dialogs are as wide as the screen).
  const QSize plocha = QGuiApplication::primaryScreen()->availableGeometry().size();
  const double m = zvetseni::naObrazovku(procent / 100.0, navrh.width(), navrh.height(),
                                         plocha.width(), plocha.height());
  if (procent == 300) QCOMPARE((navrh * m).width(), plocha.width());
  const char* tlacitko = chyba ? "cmdPokracovat" : "cmdPlus";
  // The button's place in twips within its container, at 100 %.
  const QRect mistoTlacitka = chyba ? QRect(2640, 165, 1215, 375) : QRect(1245, 1170, 1215, 375);
  testsupport::Modals modaly;
  QSize velikost;
  QRect tlacitkoNa;
  double pismo = 0;
  modaly.handlers[dialog] = [&](QDialog& d) {
    velikost = d.size();
    tlacitkoNa = d.findChild<QPushButton*>(tlacitko)->geometry();
    pismo = d.font().pointSizeF();
    return int(QDialog::Accepted);
  };
  if (chyba)
    frmChyba::ukazModalne(nullptr, procent, QStringLiteral("Popis chyby."));
  else
    frmRubLic::zeptej(nullptr, procent, QStringLiteral("Pokladna (211)"), -5000);
  QCOMPARE(modaly.seen, QStringList{dialog});
  QCOMPARE(velikost, navrh * m);
  QCOMPARE(pismo, 8.25 * m);
  // Edges scaled and rounded: within a pixel of the design enlarged.
  const QRect cil(ui::px(mistoTlacitka.x()), ui::px(mistoTlacitka.y()),
                  ui::px(mistoTlacitka.width()), ui::px(mistoTlacitka.height()));
  QVERIFY2(qAbs(tlacitkoNa.x() - cil.x() * m) <= 1 &&
               qAbs(tlacitkoNa.width() - cil.width() * m) <= 1 &&
               qAbs(tlacitkoNa.height() - cil.height() * m) <= 1,
           qPrintable(QStringLiteral("%1,%2 %3x%4")
                          .arg(tlacitkoNa.x())
                          .arg(tlacitkoNa.y())
                          .arg(tlacitkoNa.width())
                          .arg(tlacitkoNa.height())));
  if (procent == 100) QCOMPARE(tlacitkoNa, cil);
}

// Every button of every dialog has an access key, no two the same in one dialog.
void tst_dialogy::klavesyTlacitek_data() {
  using Tovarna = TovarnaDialogu;
  QTest::addColumn<Tovarna>("tovarna");
  static const testsupport::ProgramFolder pf;
  static testsupport::SluzbyTestu sluzby(pf, false);
  QTest::newRow("frmMenu") << Tovarna([] { return new frmMenu(pf.katalog()); });
  QTest::newRow("dlgPredTestem") << Tovarna([] { return new dlgPredTestem(QString()); });
  QTest::newRow("frmAplikace") << Tovarna([] { return new frmAplikace; });
  QTest::newRow("frmChyba") << Tovarna([] { return new frmChyba(QStringLiteral("Popis")); });
  QTest::newRow("frmRubLic") << Tovarna([] { return new frmRubLic(QStringLiteral("X"), 100); });
  QTest::newRow("dlgVyberUlohy") << Tovarna([] { return new dlgVyberUlohy({"Úloha"}); });
  QTest::newRow("dlgUloha") << Tovarna([] { return new dlgUloha(sluzby.sluzby); });
  // The results dialogs keep a reference to their run.
  static beh::Beh beh;
  QTest::newRow("frmVysledekRozvahy") << Tovarna([] { return new frmVysledekRozvahy(beh); });
  QTest::newRow("dlgKonecTestu") << Tovarna([] { return new dlgKonecTestu(beh); });
}

void tst_dialogy::klavesyTlacitek() {
  QFETCH(TovarnaDialogu, tovarna);
  testsupport::ProgramFolder pf;
  const std::unique_ptr<QDialog> d(tovarna());
  QSet<QChar> klavesy;
  for (const QPushButton* b : d->findChildren<QPushButton*>()) {
    const QString t = b->text();
    const qsizetype i = t.indexOf(QLatin1Char('&'));
    QVERIFY2(i >= 0 && i + 1 < t.size() && t[i + 1] != QLatin1Char('&'),
             qPrintable(b->objectName() + ": " + t));
    const QChar klavesa = t[i + 1].toLower();
    QVERIFY2(!klavesy.contains(klavesa), qPrintable(b->objectName() + ": " + t));
    klavesy.insert(klavesa);
  }
  QVERIFY(!klavesy.isEmpty());
}

void tst_dialogy::chybaUkazujePopisOtazky_data() {
  QTest::addColumn<int>("cislo");
  QTest::addColumn<QString>("popis");
  QTest::newRow("první") << 1 << "Pokladna je aktivum: přírůstek přičtěte.";
  QTest::newRow("druhá") << 2 << "Úbytek závazku se zapisuje na stranu MD.";
  QTest::newRow("prázdný popis") << 3 << "";
}

void tst_dialogy::chybaUkazujePopisOtazky() {
  QFETCH(int, cislo);
  QFETCH(QString, popis);
  testsupport::ProgramFolder pf;
  const QVector<Otazka> otazky = {
      otazka("A", "1", "B", "1", "Pokladna je aktivum: přírůstek přičtěte."),
      otazka("A", "1", "B", "1", "Úbytek závazku se zapisuje na stranu MD."),
      otazka("A", "1", "B", "1", "")};
  frmChyba dlg(otazky[cislo - 1].PopisChyby);
  QCOMPARE(dlg.windowTitle(), QStringLiteral("Chyba"));
  QCOMPARE(dlg.lblPopisChyby->text(), popis);
  // A screen reader reads the explanation with the dialog.
  QCOMPARE(dlg.accessibleDescription(), popis);
}

// A long explanation is read whole: it takes a slightly smaller font, the
// dialog grows as far as the screen allows, and what still does not fit
// scrolls.
void tst_dialogy::chybaDlouhyTextSeOrizne() {
  testsupport::ProgramFolder pf;
  QString dlouhy;
  for (int i = 1; i <= 150; ++i)
    dlouhy += QStringLiteral("Věta číslo %1 vysvětluje, proč je odpověď chybná. ").arg(i);
  frmChyba dlg(dlouhy);
  dlg.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dlg));
  const QSize velikost = dlg.size();
  QCOMPARE(dlg.lblPopisChyby->text(), dlouhy);
  QVERIFY(dlg.lblPopisChyby->wordWrap());
  QVERIFY(!dlg.celyTextViditelny());
  QCOMPARE(dlg.lblPopisChyby->font().pointSizeF(), 8.25);
  auto* oblast = dlg.findChild<QScrollArea*>(QStringLiteral("scrPopisChyby"));
  QVERIFY(oblast);
  QCOMPARE(oblast->width(), ui::px(5655));
  QVERIFY(oblast->height() > ui::px(1455));
  QVERIFY(dlg.height() <= QGuiApplication::primaryScreen()->availableGeometry().height());
  QCOMPARE(dlg.height() - oblast->height(), ui::px(4695) - ui::px(1455));
  QTRY_VERIFY(oblast->verticalScrollBar()->isVisible());
  QVERIFY(oblast->verticalScrollBar()->maximum() > 0);
  QCOMPARE(dlg.size(), velikost);
  QCOMPARE(dlg.minimumSize(), dlg.maximumSize());
  // A short one keeps the dialog's own font and needs no scrolling.
  frmChyba kratky(QStringLiteral("Krátké vysvětlení."));
  QVERIFY(kratky.celyTextViditelny());
  QCOMPARE(kratky.lblPopisChyby->font().pointSizeF(), 9.75);
}

// The explanation of a journal entry with the rules it broke: the dialog
// grows to its texts, so that neither scrolls nor is cut, with no room to
// spare; a short one keeps the designed size.
void tst_dialogy::chybaVelikostPodleTextu_data() {
  QTest::addColumn<int>("vet");
  QTest::addColumn<int>("pravidel");
  QTest::addColumn<bool>("navrh");
  QTest::newRow("short, one rule") << 1 << 1 << true;
  QTest::newRow("short, two rules") << 1 << 2 << true;
  QTest::newRow("long, two rules") << 6 << 2 << false;
  QTest::newRow("short, four rules") << 1 << 4 << false;
  QTest::newRow("long, four rules") << 6 << 4 << false;
  QTest::newRow("long, none") << 9 << 0 << false;
}

void tst_dialogy::chybaVelikostPodleTextu() {
  QFETCH(int, vet);
  QFETCH(int, pravidel);
  QFETCH(bool, navrh);
  testsupport::ProgramFolder pf;
  QString popis;
  for (int i = 1; i <= vet; ++i)
    popis += QStringLiteral(
                 "Pokladna je aktivum a peníze v ní přibývají, proto se zápis "
                 "zapisuje na stranu MD (věta %1). ")
                 .arg(i);
  const QStringList vsechna{QStringLiteral("Úbytek aktiv se zapisuje na stranu D"),
                            QStringLiteral("Účetní případ se tohoto účtu netýká"),
                            QStringLiteral("Přírůstek pasiv se zapisuje na stranu D"),
                            QStringLiteral("Snížení výnosů se zapisuje na stranu MD")};
  frmChyba dlg(popis.trimmed(), vsechna.mid(0, pravidel));
  dlg.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dlg));
  QVERIFY(dlg.celyTextViditelny());
  auto* oblast = dlg.findChild<QScrollArea*>(QStringLiteral("scrPopisChyby"));
  QVERIFY(!oblast->verticalScrollBar()->isVisible());
  if (dlg.lblPravidlo) {
    const QRect potreba = QFontMetrics(dlg.lblPravidlo->font())
                              .boundingRect(QRect(0, 0, dlg.lblPravidlo->width(), 100000),
                                            Qt::TextWordWrap, dlg.lblPravidlo->text());
    QVERIFY(potreba.height() <= dlg.lblPravidlo->height());
    // Its line under the explanation, inside the panel.
    QVERIFY(dlg.lblPravidlo->geometry().bottom() < dlg.lblPravidlo->parentWidget()->height());
  }
  auto* tlacitko = dlg.findChild<QPushButton*>("cmdPokracovat");
  QVERIFY(tlacitko->mapTo(&dlg, QPoint(0, tlacitko->height())).y() <= dlg.height());
  QCOMPARE(dlg.size() == QSize(ui::px(7140), ui::px(4695)), navrh);
}

void tst_dialogy::chybaPokracovat() {
  testsupport::ProgramFolder pf;
  for (bool enter : {false, true}) {
    frmChyba dlg(QStringLiteral("Popis"));
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    if (enter)
      QTest::keyClick(&dlg, Qt::Key_Return);
    else
      dlg.findChild<QPushButton*>("cmdPokracovat")->click();
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
  }
}

// The help says the side rules as textbooks do and reads without a
// horizontal scroll bar at every zoom.
void tst_dialogy::napoveda_data() {
  QTest::addColumn<int>("procent");
  for (int procent : zvetseni::Kroky) QTest::addRow("%d %%", procent) << procent;
}

void tst_dialogy::napoveda() {
  QFETCH(int, procent);
  testsupport::ProgramFolder pf;
  testsupport::Modals modaly;
  QString text;
  int vodorovne = -1;
  modaly.handlers["dlgNapoveda"] = [&](QDialog& d) {
    d.show();
    QCoreApplication::processEvents();
    auto* t = d.findChild<QTextBrowser*>(QStringLiteral("txtNapoveda"));
    text = t->toPlainText();
    vodorovne = t->horizontalScrollBar()->maximum();
    return int(QDialog::Accepted);
  };
  dlgNapoveda::ukazModalne(nullptr, procent);
  QCOMPARE(modaly.seen, QStringList{"dlgNapoveda"});
  for (const char* pravidlo : {"Přírůstek aktiv a nákladů se zapisuje na stranu MD",
                               "Úbytek aktiv a nákladů se zapisuje na stranu D",
                               "Přírůstek pasiv a výnosů se zapisuje na stranu D",
                               "Úbytek pasiv a výnosů se zapisuje na stranu MD"})
    QVERIFY2(text.contains(QString::fromUtf8(pravidlo)), pravidlo);
  QVERIFY(!text.contains(QStringLiteral("obchodní případ")));
  QCOMPARE(vodorovne, 0);
}

void tst_dialogy::aplikace() {
  testsupport::ProgramFolder pf;
  frmAplikace dlg;
  QCOMPARE(dlg.windowTitle(), QStringLiteral("O aplikaci"));
  QStringList texty;
  for (QLabel* l : dlg.findChildren<QLabel*>()) texty << l->text();
  const QString vse = texty.join('\n');
  QCOMPARE(dlg.findChild<QLabel*>("Label1")->text() + dlg.findChild<QLabel*>("Label2")->text(),
           QStringLiteral("Kontira"));
  QVERIFY(vse.contains(QStringLiteral("Tým Kontira")));
  for (const char* popisek :
       {"Verze:", "Odborný asistent:", "Naprogramoval:", "Kontakt:", "Mobil:", "E-mail:"})
    QVERIFY2(vse.contains(QString::fromUtf8(popisek)), popisek);
  // The version of this build, as the package names it.
  QCOMPARE(dlg.findChild<QLabel*>("lblVerzeHodnota")->text(), QStringLiteral(KONTIRA_VERZE));
  QVERIFY(
      QStringLiteral(KONTIRA_VERZE).contains(QRegularExpression(QStringLiteral("^\\d+\\.\\d+"))));
  // Every row inside its panel.
  for (QLabel* l : dlg.findChildren<QLabel*>())
    if (l->objectName().endsWith(QStringLiteral("Hodnota")))
      QVERIFY(l->parentWidget()->rect().contains(l->geometry()));
  QVERIFY(!vse.contains('@'));  // no real contact details
  dlg.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dlg));
  dlg.findChild<QPushButton*>("Command1")->click();
  QVERIFY(!dlg.isVisible());
}

void tst_dialogy::predTestem_data() {
  QTest::addColumn<QString>("jak");
  QTest::addColumn<bool>("zkouseni");
  QTest::addColumn<QString>("jmeno");  // the name the test is given
  QTest::newRow("Spustit test") << "Spustit" << true << "Jana Nováková";
  QTest::newRow("Enter") << "Enter" << true << "Jana Nováková";
  QTest::newRow("Zpět") << "Zpět" << false << "";
  QTest::newRow("Esc") << "Esc" << false << "";
  QTest::newRow("zavírací pole") << "close" << false << "";
}

void tst_dialogy::predTestem() {
  QFETCH(QString, jak);
  QFETCH(bool, zkouseni);
  QFETCH(QString, jmeno);
  testsupport::ProgramFolder pf;
  testsupport::Modals modaly;
  QString pristupneJmeno, nabidnuto;
  qsizetype vet = 0;
  bool skryto = false;
  modaly.handlers["dlgPredTestem"] = [&](QDialog& d) {
    auto& dlg = static_cast<dlgPredTestem&>(d);
    // The optional name: offered again from the last test, kept tidied.
    pristupneJmeno = dlg.txtJmeno->accessibleName();
    nabidnuto = dlg.txtJmeno->text();
    dlg.txtJmeno->setText(QStringLiteral("  Jana   Nováková "));
    vet = dlg.lblText->text().split(QStringLiteral(". ")).size();
    if (jak == "Spustit")
      dlg.cmdSpustit->click();
    else if (jak == "Enter")
      QTest::keyClick(&dlg, Qt::Key_Return);
    else if (jak == "Zpět")
      dlg.cmdZpet->click();
    else if (jak == "Esc")
      QTest::keyClick(&dlg, Qt::Key_Escape);
    else
      dlg.close();
    skryto = !dlg.isVisible();
    return dlg.result();
  };
  const dlgPredTestem::Volba v = dlgPredTestem::zeptej(nullptr, QStringLiteral("Petr"));
  QCOMPARE(modaly.seen, QStringList{"dlgPredTestem"});
  QCOMPARE(pristupneJmeno, QStringLiteral("Jméno"));
  QCOMPARE(nabidnuto, QStringLiteral("Petr"));
  QVERIFY(vet >= 2 && vet <= 3);
  QVERIFY(skryto);
  QCOMPARE(v.zkouseni, zkouseni);
  QCOMPARE(v.jmeno, jmeno);
}

// An empty name is asked about once; No goes back to the name, and the
// next click starts without one. A name from the class's server is not asked.
void tst_dialogy::predTestemBezJmena_data() {
  QTest::addColumn<bool>("pevne");
  QTest::addColumn<QString>("odpoved");  // "Ano" or "Ne" to "Bez jména?"
  QTest::addColumn<int>("otazek");
  QTest::addColumn<bool>("otevrenPoOdpovedi");
  QTest::newRow("Ano: bez jména") << false << "Ano" << 1 << false;
  QTest::newRow("Ne: zpět ke jménu, podruhé spustí") << false << "Ne" << 1 << true;
  QTest::newRow("jméno ze serveru třídy") << true << "" << 0 << false;
}

void tst_dialogy::predTestemBezJmena() {
  QFETCH(bool, pevne);
  QFETCH(QString, odpoved);
  QFETCH(int, otazek);
  QFETCH(bool, otevrenPoOdpovedi);
  testsupport::ProgramFolder pf;
  testsupport::Messages zpravy;
  if (!odpoved.isEmpty())
    zpravy.answers.push_back(odpoved == "Ano" ? ui::Answer::Yes : ui::Answer::No);
  testsupport::Modals modaly;
  bool otevren = false, fokusVeJmene = false;
  modaly.handlers["dlgPredTestem"] = [&](QDialog& d) {
    auto& dlg = static_cast<dlgPredTestem&>(d);
    dlg.cmdZpet->setFocus();
    dlg.cmdSpustit->click();
    otevren = dlg.isVisible();
    fokusVeJmene = dlg.focusWidget() == dlg.txtJmeno;
    if (otevren) dlg.cmdSpustit->click();
    return dlg.result();
  };
  const dlgPredTestem::Volba v = dlgPredTestem::zeptej(nullptr, QString(), pevne);
  QCOMPARE(zpravy.seen.size(), otazek);
  if (otazek > 0) {
    QVERIFY(zpravy.seen.first().text.startsWith(QStringLiteral("Bez jména?")));
    QVERIFY(zpravy.seen.first().buttons == ui::Buttons::YesNo);
  }
  QCOMPARE(otevren, otevrenPoOdpovedi);
  if (otevrenPoOdpovedi) QVERIFY(fokusVeJmene);
  QVERIFY(v.zkouseni);
  QVERIFY(v.jmeno.isEmpty());
}

// The overview at a zoom, every page built (a wrong answer and a posting
// recorded): no list has a column reaching past its edge, so nothing is
// cut at the right or hidden behind a scroll bar.
// A dialog of any size, zoomed on a screen area: its size as the zoom
// says, or as far as the area holds it, never beyond, even when its
// minimum grows past its design.
void tst_dialogy::zvetsenyMenitelnyDialog() {
  QDialog d;
  d.setMinimumSize(600, 467);
  d.resize(900, 640);
  dialogy::zvetsiDialog(&d, 2.0, QSize(1920, 1080));
  const double m = zvetseni::naObrazovku(2.0, 900, 640, 1920, 1080);
  QCOMPARE(d.size(), QSize(900, 640) * m);
  QCOMPARE(d.minimumSize(), QSize(600, 467) * m);
  QVERIFY(d.height() <= 1080);
}

void tst_dialogy::zvetsenyPrehled_data() {
  QTest::addColumn<int>("procent");
  for (int procent : {100, 150, 300}) QTest::addRow("%d %%", procent) << procent;
}

void tst_dialogy::zvetsenyPrehled() {
  QFETCH(int, procent);
  testsupport::ProgramFolder pf;
  const beh::Beh b = behSChybou();

  testsupport::Modals modaly;
  QStringList seznamy, prilisSiroke;
  modaly.handlers["frmVysledekRozvahy"] = [&](QDialog& d) {
    d.show();
    for (QTreeWidget* s : d.findChildren<QTreeWidget*>()) {
      s->parentWidget()->show();
      s->show();
      QCoreApplication::processEvents();
      seznamy << s->accessibleName();
      int sirka = 0;
      for (int c = 0; c < s->header()->count(); ++c) sirka += s->header()->sectionSize(c);
      if (sirka > s->viewport()->width())
        prilisSiroke << QStringLiteral("%1: %2 > %3")
                            .arg(s->accessibleName())
                            .arg(sirka)
                            .arg(s->viewport()->width());
    }
    return int(QDialog::Rejected);
  };
  frmVysledekRozvahy::ukazModalne(b, nullptr, procent);
  QVERIFY(seznamy.contains(QStringLiteral("Chyby")));
  QVERIFY(seznamy.contains(QStringLiteral("Chyby podle pravidel")));
  QVERIFY2(prilisSiroke.isEmpty(), qPrintable(prilisSiroke.join(QStringLiteral("; "))));
}

QTEST_MAIN(tst_dialogy)
#include "tst_dialogy.moc"
