// "Moje výsledky" on its real widgets over a real database: the table
// newest first, the filter by task, the charts' figures, a past run's
// overview reopened with every page as at its end, and the export read back
// as a spreadsheet reads it.
#include "BehTest.h"
#include "CsvCteni.h"
#include "Dialogy.h"
#include "PrehledVysledku.h"
#include "TestSupport.h"
#include "UlohaBanka.h"
#include "Zvetseni.h"
#include "dlgMojeVysledky.h"
#include "frmVysledekRozvahy.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QLineSeries>
#include <QPushButton>
#include <QTableView>
#include <QTextDocument>
#include <QValueAxis>
#include <QtTest>

namespace {

const QString Zvlastni = QStringLiteral("Pokladna \"A\"; opakování\nB");
const QDateTime Den1 = QDateTime::fromString(QStringLiteral("2026-03-02T08:15:00"), Qt::ISODate);

QStringList radekTabulky(const QTableView* t, int r) {
  QStringList bunky;
  for (int c = 0; c < t->model()->columnCount(); ++c)
    bunky << t->model()->index(r, c).data().toString();
  return bunky;
}

}  // namespace

class TstMojeVysledky : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<testsupport::ProgramFolder> slozka_;
  std::unique_ptr<archiv::Uloziste> uloziste_;
  QVector<beh::Beh> behy_;  // as they ended, oldest first

  // A run of the task answered by plan ('r' right, 'h' the first posting
  // only, 'w' an account the question does not touch), kept as ended at konec.
  void uloz(bool test, const QString& nazev, const QString& plan, const QDateTime& konec) {
    beh::Beh b = testsupport::spustBeh(slozka_->userTask("uloha.txt"), modDeklarace::Cviceni::Tucty,
                                       test, QStringLiteral("Jana Nováková"), nazev);
    for (QChar c : plan) {
      if (b.skoncil()) break;
      if (c == u'r') testsupport::odpovezSpravne(b);
      if (c == u'h') testsupport::zauctujSpravne(b, 1);
      if (c == u'w') testsupport::odpovezSpatne(b, testsupport::NetknutyUcet);
    }
    QVERIFY(uloziste_->uloz(archiv::zBehu(b, konec)));
    behy_.push_back(b);
  }

 private slots:
  void init() {
    slozka_ = std::make_unique<testsupport::ProgramFolder>();
    testsupport::writeFile(slozka_->userTask("uloha.txt"),
                           testsupport::taskBytes(testsupport::UlohaBanka));
    QString chyba;
    QStringList oznameni;
    uloziste_ =
        archiv::Uloziste::otevri(slozka_->dataHome() + "/Kontira/vysledky.sqlite", chyba, oznameni);
    QVERIFY2(uloziste_, qPrintable(chyba));
    behy_.clear();
    uloz(true, "Banka", "rrr", Den1);                         // 100 %, 1
    uloz(false, Zvlastni, "wrwrr", Den1.addDays(1));          // practice
    uloz(true, "Banka", "rhwr", Den1.addDays(3));             // 66,6 %, 3
    uloz(true, Zvlastni, "rh", Den1.addDays(5).addSecs(60));  // left early
  }
  void cleanup() {
    uloziste_.reset();
    slozka_.reset();
  }

  void tabulka() {
    dlgMojeVysledky d(*uloziste_, 100);
    QCOMPARE(d.windowTitle(), QStringLiteral("Moje výsledky"));
    QCOMPARE(d.tblVysledky->accessibleName(), QStringLiteral("Výsledky"));
    QCOMPARE(d.grfUspesnost->accessibleName(), QStringLiteral("Úspěšnost v testech"));
    QCOMPARE(d.grfChyby->accessibleName(), QStringLiteral("Chyby podle pravidel"));
    QStringList sloupce;
    for (int c = 0; c < d.tblVysledky->model()->columnCount(); ++c)
      sloupce << d.tblVysledky->model()->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(sloupce, (QStringList{"Datum", "Jméno", "Úloha", "Cvičení", "Režim", "Správně",
                                   "Chyby", "Známka"}));
    QCOMPARE(d.tblVysledky->model()->rowCount(), 4);
    const QString jmeno = "Jana Nováková";
    // Newest first; a line break in a title shows as a blank. The practice
    // counts the one question answered right at the first try.
    QCOMPARE(radekTabulky(d.tblVysledky, 0),
             (QStringList{"7.3.2026 8:16", jmeno, "Pokladna \"A\"; opakování B", "T účty", "Test",
                          "1 z 3 (33,3 %)", "0", "Nedokončeno"}));
    QCOMPARE(radekTabulky(d.tblVysledky, 1), (QStringList{"5.3.2026 8:15", jmeno, "Banka", "T účty",
                                                          "Test", "2 z 3 (66,6 %)", "1", "3"}));
    QCOMPARE(radekTabulky(d.tblVysledky, 2),
             (QStringList{"3.3.2026 8:15", jmeno, "Pokladna \"A\"; opakování B", "T účty",
                          "Procvičování", "1 z 3 (33,3 %)", "2", ""}));
    QCOMPARE(radekTabulky(d.tblVysledky, 3), (QStringList{"2.3.2026 8:15", jmeno, "Banka", "T účty",
                                                          "Test", "3 z 3 (100 %)", "0", "1"}));
    QCOMPARE(d.tblVysledky->currentIndex().row(), 0);
    // Every button has its access key.
    for (QPushButton* b : {d.cmdOtevrit, d.cmdExportovat, d.cmdZavrit})
      QVERIFY2(b->text().contains('&'), qPrintable(b->text()));
  }

  // Runs kept for a class add the column "Třída": sent, waiting, or
  // refused by the server, whose reason the tooltip tells as plain text and
  // the file after the word.
  void trida() {
    const QString duvod = QStringLiteral("Server odmítl hodnoty: <b>Známku</b> dává server.");
    for (int i = 0; i < 2; ++i) {
      archiv::UlozenyBeh u = archiv::zBehu(behy_[i], Den1.addDays(20 + i));
      u.id = QUuid::createUuid();
      u.trida = QStringLiteral("novakj@trida4a");
      QVERIFY(uloziste_->uloz(u));
      if (i == 1) QVERIFY(uloziste_->oznacOdmitnuty(u.id, duvod, QStringLiteral("klíč")));
    }
    dlgMojeVysledky d(*uloziste_, 100);
    QAbstractItemModel* m = d.tblVysledky->model();
    QCOMPARE(m->columnCount(), 9);
    QCOMPARE(m->headerData(8, Qt::Horizontal).toString(), QStringLiteral("Třída"));
    QCOMPARE(m->index(0, 8).data().toString(), QStringLiteral("Odmítnuto serverem"));
    QCOMPARE(m->index(1, 8).data().toString(), QStringLiteral("Čeká na odeslání"));
    QCOMPARE(m->index(2, 8).data().toString(), QString());
    const QString tip = m->index(0, 8).data(Qt::ToolTipRole).toString();
    QTextDocument dokument;
    dokument.setHtml(tip);
    QCOMPARE(dokument.toPlainText(), QStringLiteral("Odmítnuto serverem: ") + duvod);
    QCOMPARE(d.radkyCsv().front().back(), QStringLiteral("Třída"));
    QCOMPARE(d.radkyCsv()[1].back(), QStringLiteral("Odmítnuto serverem: ") + duvod);
  }

  // The filter narrows the table and both charts to one task.
  void filtr() {
    dlgMojeVysledky d(*uloziste_, 100);
    QCOMPARE(d.cboUloha->count(), 3);
    QCOMPARE(d.cboUloha->itemText(0), QStringLiteral("Všechny úlohy"));
    QCOMPARE(d.cboUloha->itemText(1), QStringLiteral("Banka"));
    QCOMPARE(d.cboUloha->itemData(2).toString(), Zvlastni);

    const auto bodyUspesnosti = [&] {
      const auto serie = d.grfUspesnost->chart()->series();
      return serie.isEmpty() ? QList<QPointF>() : static_cast<QLineSeries*>(serie[0])->points();
    };
    QCOMPARE(bodyUspesnosti().size(), 2);  // the finished tests only

    d.cboUloha->setCurrentIndex(2);
    QCOMPARE(d.filtr(), Zvlastni);
    QCOMPARE(d.radky().size(), 2);
    for (const auto& r : d.radky()) QCOMPARE(r.uloha, Zvlastni);
    QCOMPARE(bodyUspesnosti().size(), 0);

    d.cboUloha->setCurrentIndex(1);
    QCOMPARE(d.radky().size(), 2);
    const QList<QPointF> body = bodyUspesnosti();
    QCOMPARE(body.size(), 2);
    QCOMPARE(body[0], QPointF(qreal(Den1.toMSecsSinceEpoch()), 100.0));
    QCOMPARE(body[1].y(), 200.0 / 3);

    d.cboUloha->setCurrentIndex(0);
    QCOMPARE(d.radky().size(), 4);
  }

  // The rules chart: each rule broken, per run, the last ten against before.
  void grafChyb() {
    // Ten more runs, each with one mistake of the same rule: the first four
    // runs fall among those before them.
    for (int i = 0; i < 10; ++i) uloz(true, "Banka", "rrwr", Den1.addDays(10 + i));
    dlgMojeVysledky d(*uloziste_, 100);
    const auto serie = d.grfChyby->chart()->series();
    QCOMPARE(serie.size(), 1);
    auto* sloupce = static_cast<QHorizontalBarSeries*>(serie[0]);
    QCOMPARE(sloupce->count(), 2);
    const QBarSet* drivejsi = sloupce->barSets()[0];
    const QBarSet* nedavne = sloupce->barSets()[1];
    QCOMPARE(nedavne->label(), QStringLiteral("posledních 10 pokusů"));
    QCOMPARE(drivejsi->label(), QStringLiteral("předchozí pokusy (4)"));
    const auto osy = d.grfChyby->chart()->axes(Qt::Vertical);
    QCOMPARE(osy.size(), 1);
    // Long rules on several lines.
    const QStringList pravidla =
        static_cast<QBarCategoryAxis*>(osy[0])->categories().replaceInStrings("<br>", " ");
    // An account the question does not touch: once in each of the last ten
    // runs, three times in the four before them.
    const int i = int(pravidla.indexOf("Účetní případ se tohoto účtu netýká"));
    QVERIFY2(i >= 0, qPrintable(pravidla.join('|')));
    QCOMPARE(nedavne->at(i), 1.0);
    QCOMPARE(drivejsi->at(i), 3.0 / 4);
    QVERIFY(d.grfChyby->accessibleDescription().contains("Účetní případ se tohoto účtu netýká"));
  }

  // A rule as the axis shows it: whole words, lines no wider than the room.
  void popisPravidla_data() {
    QTest::addColumn<QString>("pravidlo");
    QTest::addColumn<QString>("sirka");  // the width is this text's
    QTest::addColumn<QString>("popis");
    QTest::newRow("fits") << "Účetní případ se tohoto účtu netýká"
                          << "Účetní případ se tohoto účtu netýká"
                          << "Účetní případ se tohoto účtu netýká";
    QTest::newRow("two lines") << "Účetní případ se tohoto účtu netýká"
                               << "Účetní případ se tohoto"
                               << "Účetní případ se tohoto<br>účtu netýká";
    QTest::newRow("three lines") << "Přírůstek aktiv se zapisuje na stranu MD"
                                 << "Přírůstek aktiv"
                                 << "Přírůstek aktiv<br>se zapisuje na<br>stranu MD";
    QTest::newRow("a word longer than the room") << "Nezaúčtovatelné < případy"
                                                 << "Nez"
                                                 << "Nezaúčtovatelné<br>&lt;<br>případy";
    QTest::newRow("blanks") << "  Strany   MD a D  "
                            << "Strany MD a D"
                            << "Strany MD a D";
  }
  void popisPravidla() {
    QFETCH(QString, pravidlo);
    QFETCH(QString, sirka);
    QFETCH(QString, popis);
    const QFontMetrics m(ui::sansSerif(8.25));
    QCOMPARE(grafy::popisPravidla(pravidlo, m, m.horizontalAdvance(sirka)), popis);
  }

  // A count axis: whole numbers from 0, at most five steps, never short.
  void osaPoctu_data() {
    QTest::addColumn<double>("nejvic");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("krok");
    QTest::newRow("nothing") << 0.0 << 1 << 1;
    QTest::newRow("a third") << 0.3 << 1 << 1;
    QTest::newRow("one") << 1.0 << 1 << 1;
    QTest::newRow("1,1") << 1.1 << 2 << 1;
    QTest::newRow("five") << 5.0 << 5 << 1;
    QTest::newRow("5,5") << 5.5 << 6 << 2;
    QTest::newRow("seven") << 7.0 << 8 << 2;
    QTest::newRow("thirteen") << 13.0 << 15 << 5;
    QTest::newRow("26") << 26.0 << 30 << 10;
    QTest::newRow("1 000 001") << 1000001.0 << 1500000 << 500000;
  }
  void osaPoctu() {
    QFETCH(double, nejvic);
    QFETCH(int, maximum);
    QFETCH(int, krok);
    const grafy::OsaPoctu o = grafy::osaPoctu(nejvic);
    QCOMPARE(o.maximum, maximum);
    QCOMPARE(o.krok, krok);
  }

  // Six rules, each broken in some runs: at 1024 × 768 and 1280 × 1024, at
  // 100 % and 200 %, every name on the axis whole (the chart cuts a label
  // it has no room for with "...") and the count axis in whole numbers.
  void grafChybCeleNazvy_data() {
    QTest::addColumn<QSize>("plocha");
    QTest::addColumn<int>("procent");
    for (const QSize plocha : {QSize(1024, 768), QSize(1280, 1024)})
      for (int procent : {100, 200})
        QTest::addRow("%dx%d %d %%", plocha.width(), plocha.height(), procent) << plocha << procent;
  }
  void grafChybCeleNazvy() {
    QFETCH(QSize, plocha);
    QFETCH(int, procent);
    using modDeklarace::DruhUctu;
    const QStringList pravidla{zaznam::pravidloTuctu(DruhUctu::Aktivum, true),
                               zaznam::pravidloTuctu(DruhUctu::Aktivum, false),
                               zaznam::pravidloTuctu(DruhUctu::Pasivum, true),
                               zaznam::pravidloTuctu(DruhUctu::Pasivum, false),
                               zaznam::pravidloTuctu(DruhUctu::Naklad, false),
                               QStringLiteral("Účetní případ se tohoto účtu netýká")};
    for (int i = 0; i < 12; ++i) {
      // Practice: a mistake keeps the question open for the next.
      beh::Beh b = testsupport::spustBeh(slozka_->userTask("uloha.txt"),
                                         modDeklarace::Cviceni::Tucty, false, "Jana", "Banka");
      for (int k = 0; k <= i % pravidla.size(); ++k) {
        zaznam::OdpovedStudenta a;
        a.ucet = testsupport::NetknutyUcet;
        a.odpoved = zaznam::Odpoved::PlusMD;
        a.pravidlo = pravidla[k];
        b.chyba(a);
      }
      QVERIFY(uloziste_->uloz(archiv::zBehu(b, Den1.addDays(30 + i))));
    }
    dlgMojeVysledky d(*uloziste_, procent);
    // Zoomed as dialogy::zvetsiDialog zooms it on that screen (its task bar
    // aside): as far as the dialog fits.
    const double m = zvetseni::naObrazovku(procent / 100.0, d.width(), d.height(), plocha.width(),
                                           plocha.height() - 40);
    d.setFont(ui::sansSerif(d.font().pointSizeF() * m));
    d.resize(d.size() * m);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QCoreApplication::processEvents();
    auto* osa = static_cast<QBarCategoryAxis*>(d.grfChyby->chart()->axes(Qt::Vertical)[0]);
    QCOMPARE(osa->categories().size(), pravidla.size());
    QStringList popisky;
    for (QGraphicsItem* it : d.grfChyby->scene()->items())
      if (auto* t = dynamic_cast<QGraphicsTextItem*>(it); t && t->isVisible())
        popisky << t->toPlainText();
    for (const QString& p : pravidla) {
      const bool cely = std::any_of(popisky.begin(), popisky.end(),
                                    [&](const QString& t) { return t.simplified() == p; });
      QVERIFY2(cely, qPrintable(p + " | " + popisky.join(" | ")));
    }
    for (const QString& t : popisky) QVERIFY2(!t.contains("..."), qPrintable(t));
    auto* pocet = static_cast<QValueAxis*>(d.grfChyby->chart()->axes(Qt::Horizontal)[0]);
    QCOMPARE(pocet->labelFormat(), QStringLiteral("%d"));
    QCOMPARE(pocet->tickType(), QValueAxis::TicksDynamic);
    QCOMPARE(pocet->tickInterval(), std::round(pocet->tickInterval()));
    QVERIFY(pocet->tickInterval() >= 1);
    QCOMPARE(pocet->max(), std::round(pocet->max()));
    // Its labels shown: 0 and the last step at least.
    QVERIFY2(popisky.contains("0") && popisky.contains(QString::number(int(pocet->max()))),
             qPrintable(popisky.join(" | ")));
    // The table keeps rows to read above the charts.
    QVERIFY2(d.tblVysledky->height() > 4 * d.tblVysledky->verticalHeader()->defaultSectionSize(),
             qPrintable(QString::number(d.tblVysledky->height())));
  }

  // A past run's overview, rebuilt from the database: the same pages with
  // the same rows as the overview at its end.
  void prehled_data() {
    QTest::addColumn<int>("radek");
    QTest::addColumn<int>("beh");
    QTest::newRow("a test left before its end") << 0 << 3;
    QTest::newRow("a test with a mistake") << 1 << 2;
    QTest::newRow("practice") << 2 << 1;
  }
  void prehled() {
    QFETCH(int, radek);
    QFETCH(int, beh);
    testsupport::StrankyPrehledu puvodni;
    {
      frmVysledekRozvahy p(behy_[beh]);
      puvodni = testsupport::stranky(p);
    }
    testsupport::Modals modals;
    testsupport::StrankyPrehledu videno;
    bool tisk = false;
    modals.handlers["frmVysledekRozvahy"] = [&](QDialog& p) {
      videno = testsupport::stranky(p);
      tisk = p.findChild<QPushButton*>("cmdTisk") != nullptr;
      return int(QDialog::Rejected);
    };
    dlgMojeVysledky d(*uloziste_, 100);
    d.tblVysledky->selectRow(radek);
    d.cmdOtevrit->click();
    QCOMPARE(modals.seen, QStringList{"frmVysledekRozvahy"});
    QVERIFY(tisk);
    QCOMPARE(videno.zalozky, puvodni.zalozky);
    QCOMPARE(videno.chyby, puvodni.chyby);
    QCOMPARE(videno.pravidla, puvodni.pravidla);
    QCOMPARE(videno.denik, puvodni.denik);
    QCOMPARE(videno.aktivaKonec, puvodni.aktivaKonec);
    QCOMPARE(videno.pasivaKonec, puvodni.pasivaKonec);
    QCOMPARE(videno.vyrovnani, puvodni.vyrovnani);
    QVERIFY(!videno.zalozky.isEmpty());
  }

  // "Exportovat" through its file dialog; the file read back as a
  // spreadsheet reads it; a second export asks before replacing.
  void export_() {
    QTemporaryDir kam;
    const QString cesta = kam.filePath("výsledky");
    testsupport::Modals modals;
    modals.handlers["QFileDialog"] = [&](QDialog& f) {
      static_cast<QFileDialog&>(f).selectFile(cesta);
      return int(QDialog::Accepted);
    };
    testsupport::Messages zpravy;
    dlgMojeVysledky d(*uloziste_, 100);
    d.cmdExportovat->click();
    QVERIFY2(zpravy.seen.isEmpty(), qPrintable(zpravy.texts().join('\n')));
    const testsupport::CsvSoubor csv = testsupport::ctiCsv(testsupport::readFile(cesta + ".csv"));
    QVERIFY(csv.maBom);
    QVERIFY(csv.jenCrLf);
    QCOMPARE(csv.radky.size(), 5);
    QCOMPARE(csv.radky[0], (QStringList{"Datum", "Jméno", "Úloha", "Cvičení", "Režim", "Správně",
                                        "Otázek", "Úspěšnost (%)", "Chyby", "Známka"}));
    QCOMPARE(csv.radky[1], (QStringList{"7.3.2026 8:16", "Jana Nováková", Zvlastni, "T účty",
                                        "Test", "1", "3", "33,3", "0", "Nedokončeno"}));
    QCOMPARE(csv.radky[2], (QStringList{"5.3.2026 8:15", "Jana Nováková", "Banka", "T účty", "Test",
                                        "2", "3", "66,6", "1", "3"}));
    QCOMPARE(csv.radky[3][4], QStringLiteral("Procvičování"));
    QCOMPARE(csv.radky[3][8], QStringLiteral("2"));
    QCOMPARE(csv.radky[4][7], QStringLiteral("100"));

    // Filtered: the file holds what the table shows.
    d.cboUloha->setCurrentIndex(1);
    zpravy.answers = {ui::Answer::Yes};
    d.cmdExportovat->click();
    QCOMPARE(zpravy.seen.size(), 1);
    QVERIFY(zpravy.seen[0].text.contains("už existuje"));
    QCOMPARE(testsupport::ctiCsv(testsupport::readFile(cesta + ".csv")).radky.size(), 3);

    // A file that cannot be written: a box, nothing else.
    QVERIFY(!d.ulozCsv(kam.filePath("chybí/výsledky.csv")));
    QCOMPARE(zpravy.seen.size(), 2);
    QCOMPARE(zpravy.seen[1].icon, ui::Icon::Critical);
  }

  // The zoom enlarges the dialog's font (dialogy::zvetsiDialog, limited by
  // the screen); the table's columns and rows and the charts follow it.
  void zvetseni() {
    dlgMojeVysledky maly(*uloziste_, 100);
    dlgMojeVysledky velky(*uloziste_, 200);
    velky.setFont(ui::sansSerif(maly.font().pointSizeF() * 2));
    const auto pomer = [&](int a, int b) { return double(b) / a; };
    QVERIFY(pomer(maly.tblVysledky->horizontalHeader()->sectionSize(0),
                  velky.tblVysledky->horizontalHeader()->sectionSize(0)) > 1.6);
    QVERIFY(pomer(maly.tblVysledky->verticalHeader()->defaultSectionSize(),
                  velky.tblVysledky->verticalHeader()->defaultSectionSize()) > 1.6);
    QCOMPARE(velky.grfUspesnost->chart()->titleFont().pointSizeF(),
             2 * maly.grfUspesnost->chart()->titleFont().pointSizeF());
    QCOMPARE(velky.grfChyby->chart()->axes(Qt::Vertical)[0]->labelsFont().pointSizeF(),
             2 * maly.grfChyby->chart()->axes(Qt::Vertical)[0]->labelsFont().pointSizeF());
  }

  // An empty database: the table is empty, the charts say so, nothing to open.
  void prazdne() {
    uloziste_.reset();
    QString chyba;
    QStringList oznameni;
    uloziste_ = archiv::Uloziste::otevri(slozka_->dataHome() + "/jine.sqlite", chyba, oznameni);
    QVERIFY(uloziste_);
    dlgMojeVysledky d(*uloziste_, 100);
    QCOMPARE(d.radky().size(), 0);
    QVERIFY(!d.cmdOtevrit->isEnabled());
    QVERIFY(!d.cmdExportovat->isEnabled());
    QVERIFY(d.grfUspesnost->chart()->title().contains("zatím žádný"));
  }
};

QTEST_MAIN(TstMojeVysledky)
#include "tst_moje_vysledky.moc"
