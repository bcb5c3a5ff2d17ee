// The user-interface helpers: twips and the "Kontira" message box.

#include "ui.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <cmath>
#include <memory>
#include <vector>

class TestUi : public QObject {
  Q_OBJECT

 private slots:
  // A name cut to a width keeps its account number and both ends of the name.
  void zkratNazev_data() {
    QTest::addColumn<QString>("nazev");
    QTest::addColumn<QString>("vejdeSe");  // the width is this text's
    QTest::addColumn<QString>("zacatek");
    QTest::addColumn<QString>("konec");
    QTest::newRow("fits") << "Pokladna (211)"
                          << "Pokladna (211)"
                          << "Pokladna (211)"
                          << "Pokladna (211)";
    QTest::newRow("number kept") << "Krátkodobé bankovní úvěry (231)"
                                 << "Krátkodobé bank… úvěry (231)"
                                 << "Krát"
                                 << "ry (231)";
    QTest::newRow("two numbers") << "Oprávky k dlouhodobému majetku (081-082)"
                                 << "Oprávky k dlou… majetku (081-082)"
                                 << "Oprá"
                                 << "ku (081-082)";
    QTest::newRow("no number") << "Nerozdělený zisk minulých let a neuhrazená ztráta"
                               << "Nerozdělený zisk… ztráta"
                               << "Nero"
                               << "ztráta";
    QTest::newRow("number alone fits") << "Krátkodobé bankovní úvěry (231)"
                                       << "(231)"
                                       << "(231)"
                                       << "(231)";
  }
  void zkratNazev() {
    QFETCH(QString, nazev);
    QFETCH(QString, vejdeSe);
    QFETCH(QString, zacatek);
    QFETCH(QString, konec);
    const QFontMetrics fm(ui::sansSerif(8.25));
    const QFontMetricsF fmf(fm);
    const int sirka = int(std::ceil(fmf.horizontalAdvance(vejdeSe)));
    const QString z = ui::zkratNazev(nazev, fm, sirka);
    QVERIFY2(fmf.horizontalAdvance(z) <= sirka, qPrintable(z));
    QVERIFY2(z.startsWith(zacatek), qPrintable(z));
    QVERIFY2(z.endsWith(konec), qPrintable(z));
    QCOMPARE(z.contains(QChar(0x2026)), z != nazev && z != QStringLiteral("(231)"));
    if (fmf.horizontalAdvance(nazev) <= sirka) QCOMPARE(z, nazev);
  }

  // A name a fraction of a pixel wider than its room is cut in its middle
  // by the helper, not at its end by the view that draws it: the width is
  // measured unrounded, as the view lays text out, bold or not.
  void zkratNazevPodPixel_data() {
    QTest::addColumn<bool>("tucne");
    QTest::addColumn<double>("body");
    QTest::newRow("8.25 pt") << false << 8.25;
    QTest::newRow("8.25 pt bold") << true << 8.25;
    QTest::newRow("16.5 pt") << false << 16.5;
    QTest::newRow("16.5 pt bold") << true << 16.5;
  }
  void zkratNazevPodPixel() {
    QFETCH(bool, tucne);
    QFETCH(double, body);
    const QFontMetrics fm(ui::sansSerif(body, tucne));
    const QFontMetricsF fmf(fm);
    int zlomku = 0;
    for (const QString nazev :
         {"Odběratelé (311)", "Pokladna (211)", "Bankovní účty (221)", "Základní kapitál (411)",
          "Dodavatelé (321)", "Materiál na skladě (112)", "Zboží na skladě (132)"}) {
      const qreal presne = fmf.horizontalAdvance(nazev);
      QCOMPARE(ui::zkratNazev(nazev, fm, int(std::ceil(presne))), nazev);
      if (presne == std::floor(presne)) continue;
      ++zlomku;
      const QString z = ui::zkratNazev(nazev, fm, int(std::floor(presne)));
      QVERIFY2(z != nazev && z.endsWith(nazev.right(5)), qPrintable(z));
      QVERIFY2(fmf.horizontalAdvance(z) <= std::floor(presne), qPrintable(z));
    }
    QVERIFY(zlomku > 0);
  }

  void twips_data() {
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("9400") << 9400 << 627;
    QTest::newRow("round down") << 7 << 0;
    QTest::newRow("round up") << 8 << 1;
    QTest::newRow("6060") << 6060 << 404;
  }
  void twips() {
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(ui::px(twips), pixels);
  }

  void geometryInTwips() {
    QWidget w;
    ui::setGeometryTwips(&w, 15, 30, 6030, 3375);
    QCOMPARE(w.geometry(), QRect(1, 2, 402, 225));
  }

  // The real box: title, icon, and which key gives which answer.
  void messageBox_data() {
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("answer");
    QTest::newRow("OK, Enter") << int(ui::Buttons::Ok) << int(Qt::Key_Return)
                               << int(ui::Answer::Ok);
    QTest::newRow("OK, Esc") << int(ui::Buttons::Ok) << int(Qt::Key_Escape) << int(ui::Answer::Ok);
    QTest::newRow("OK/Cancel, Enter")
        << int(ui::Buttons::OkCancel) << int(Qt::Key_Return) << int(ui::Answer::Ok);
    QTest::newRow("OK/Cancel, Esc")
        << int(ui::Buttons::OkCancel) << int(Qt::Key_Escape) << int(ui::Answer::Cancel);
    QTest::newRow("Yes/No, Enter")
        << int(ui::Buttons::YesNo) << int(Qt::Key_Return) << int(ui::Answer::Yes);
    QTest::newRow("Yes/No, Esc") << int(ui::Buttons::YesNo) << int(Qt::Key_Escape)
                                 << int(ui::Answer::No);
    QTest::newRow("Yes/No default No, Enter")
        << int(ui::Buttons::YesNoDefaultNo) << int(Qt::Key_Return) << int(ui::Answer::No);
    QTest::newRow("Yes/No default No, Esc")
        << int(ui::Buttons::YesNoDefaultNo) << int(Qt::Key_Escape) << int(ui::Answer::No);
    QTest::newRow("Yes/No/Cancel, Enter")
        << int(ui::Buttons::YesNoCancel) << int(Qt::Key_Return) << int(ui::Answer::Yes);
    QTest::newRow("Yes/No/Cancel, Esc")
        << int(ui::Buttons::YesNoCancel) << int(Qt::Key_Escape) << int(ui::Answer::Cancel);
  }
  void messageBox() {
    QFETCH(int, buttons);
    QFETCH(int, key);
    QFETCH(int, answer);
    QString title, text, storno;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      title = box->windowTitle();
      text = box->text();
      icon = box->icon();
      if (QAbstractButton* b = box->button(QMessageBox::Cancel)) storno = b->text();
      QTest::keyClick(box, Qt::Key(key));
    });
    const ui::Answer a = ui::zprava(QStringLiteral("Chcete test restartovat?"), ui::Icon::Critical,
                                    ui::Buttons(buttons));
    QCOMPARE(int(a), answer);
    QCOMPARE(title, QStringLiteral("Kontira"));
    QCOMPARE(text, QStringLiteral("Chcete test restartovat?"));
    QCOMPARE(icon, QMessageBox::Critical);
    const bool se_stornem = ui::Buttons(buttons) == ui::Buttons::OkCancel ||
                            ui::Buttons(buttons) == ui::Buttons::YesNoCancel;
    QCOMPARE(storno, se_stornem ? QStringLiteral("Storno") : QString());
  }

  // Details from the system or a library end as sentences in our messages.
  void veta_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("veta");
    QTest::newRow("no stop") << QStringLiteral("Disk je plný") << QStringLiteral("Disk je plný.");
    QTest::newRow("already") << QStringLiteral("Disk je plný.") << QStringLiteral("Disk je plný.");
    QTest::newRow("question") << QStringLiteral("Přepsat?") << QStringLiteral("Přepsat?");
    QTest::newRow("ellipsis") << QStringLiteral("Čeká se…") << QStringLiteral("Čeká se…");
    QTest::newRow("trailing newline") << QStringLiteral("No space left on device \n")
                                      << QStringLiteral("No space left on device.");
    QTest::newRow("empty") << QStringLiteral("") << QStringLiteral("");
  }
  void veta() {
    QFETCH(QString, text);
    QFETCH(QString, veta);
    QCOMPARE(ui::veta(text), veta);
  }

  // A widget whose accessible interface the toolkit's cache never sees go
  // (here: every listener of its destruction cut off, as a form once did)
  // leaves the interface behind; a new widget at the same address meets it
  // and has no interface of its own until put right.
  void accessibilityAtAReusedAddress() {
    QWidget* stara = new QWidget;
    const void* adresa = stara;
    QAccessible::queryAccessibleInterface(stara);
    QObject::disconnect(stara, &QObject::destroyed, nullptr, nullptr);
    delete stara;
    std::vector<std::unique_ptr<QWidget>> nove;
    QWidget* nova = nullptr;
    for (int i = 0; i < 1000 && !nova; ++i) {
      nove.push_back(std::make_unique<QWidget>());
      if (nove.back().get() == adresa) nova = nove.back().get();
    }
    if (!nova) QSKIP("the allocator gave no widget the freed address");
    QAccessibleInterface* pred = QAccessible::queryAccessibleInterface(nova);
    QVERIFY(!pred || !pred->isValid() || pred->object() != nova);  // the fault
    auto* tlacitko = new QPushButton(QStringLiteral("Dál"), nova);
    QCOMPARE(ui::obnovPristupnost(nova), 1);
    QAccessibleInterface* po = QAccessible::queryAccessibleInterface(nova);
    QVERIFY(po && po->isValid());
    QCOMPARE(po->object(), nova);
    QCOMPARE(QAccessible::queryAccessibleInterface(tlacitko)->role(), QAccessible::Button);
    QCOMPARE(ui::obnovPristupnost(nova), 0);
  }

  void hookAnswers() {
    ui::MessageRequest seen{};
    ui::setMessageHook([&](const ui::MessageRequest& r) {
      seen = r;
      return ui::Answer::Yes;
    });
    QCOMPARE(ui::zprava("x", ui::Icon::Exclamation, ui::Buttons::YesNo), ui::Answer::Yes);
    ui::clearMessageHook();
    QCOMPARE(seen.text, QString("x"));
    QCOMPARE(seen.icon, ui::Icon::Exclamation);
    QCOMPARE(seen.buttons, ui::Buttons::YesNo);
  }
};

QTEST_MAIN(TestUi)
#include "test_ui.moc"
