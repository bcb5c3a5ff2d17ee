// The overview printout: no table row split between two pages, the file
// name proposed for a PDF, and a PDF saved from the print preview, never over
// an existing file unasked.
#include "Dialogy.h"
#include "TestSupport.h"
#include "Tisk.h"
#include "TiskVysledku.h"
#include "ui.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <cmath>

namespace {

// A long run: a journal whose rows take one to four lines, and a pair of
// lists side by side.
TiskVysledku::Sestava dlouhaSestava() {
  TiskVysledku::Sestava s;
  s.titulek = "Přehled výsledků";
  s.nazevUlohy = "Dlouhá úloha";
  s.datum = QDate(2026, 12, 14);
  TiskVysledku::Tabulka denik;
  denik.sloupce = {"Otázka", "MD", "D", "Částka"};
  denik.vpravo = {false, false, false, true};
  denik.sirky = {40, 24, 24, 12};
  for (int i = 1; i <= 120; ++i) {
    const QString zadani = QStringLiteral("%1. Transakce").arg(i) +
                           QStringLiteral(" s dlouhým popisem").repeated((i * 7) % 11);
    denik.radky.push_back({zadani, "Pokladna (211)", "Bankovní účty (221)", "20.000"});
    denik.tucne.push_back(false);
  }
  TiskVysledku::Oddil o;
  o.nadpis = "Deník";
  o.tabulky = {denik};
  TiskVysledku::Tabulka strana;
  strana.sloupce = {"AKTIVA", "Zůstatek"};
  strana.vpravo = {false, true};
  for (int i = 1; i <= 30; ++i) {
    strana.radky.push_back({QStringLiteral("Položka %1").arg(i), " - 3.000"});
    strana.tucne.push_back(false);
  }
  TiskVysledku::Oddil dvojice;
  dvojice.nadpis = "Rozvaha k 31. 12.";
  dvojice.tabulky = {strana, strana};
  s.oddily = {o, dvojice, o};
  return s;
}

// Rows of a laid-out body that cross from one page to the next.
QStringList presahujici(const QTextDocument& doc) {
  const double telo = doc.pageSize().height();
  const auto strana = [&](double y) { return int(std::floor(y / telo)); };
  QStringList r;
  const QVector<QVector<QRectF>> tabulky = TiskVysledku::radkyTabulek(doc);
  for (int t = 0; t < tabulky.size(); ++t)
    for (int i = 0; i < tabulky[t].size(); ++i)
      if (strana(tabulky[t][i].top()) != strana(tabulky[t][i].bottom() - 1))
        r << QStringLiteral("table %1 row %2").arg(t).arg(i);
  return r;
}

}  // namespace

class TstTiskVysledku : public QObject {
  Q_OBJECT
 private slots:
  void nazevPdf_data();
  void nazevPdf();
  void radkyCeleNaStrane();
  void ulozeniPdf_data();
  void ulozeniPdf();
  void ceskeZvetseniNahledu();
};

void TstTiskVysledku::nazevPdf_data() {
  QTest::addColumn<QString>("jmeno");
  QTest::addColumn<QString>("uloha");
  QTest::addColumn<QDateTime>("kdy");
  QTest::addColumn<QString>("nazev");
  const QDateTime rano(QDate(2026, 1, 5), QTime(7, 5, 59));
  const QDateTime den(QDate(2026, 12, 14), QTime(10, 30));
  QTest::newRow("name, task, date and time")
      << "Jana Nováková"
      << "Rozvaha A" << den << "Jana Nováková – Rozvaha A – 2026-12-14 10-30.pdf";
  QTest::newRow("no name") << ""
                           << "T účty 1" << rano << "T účty 1 – 2026-01-05 07-05.pdf";
  QTest::newRow("characters no file system takes")
      << "Jan/Novák: \"3.A\""
      << "Úloha *?<>|\\ 2" << den << "Jan Novák 3.A – Úloha 2 – 2026-12-14 10-30.pdf";
  QTest::newRow("control characters, dots and blanks at the ends")
      << "\tJana\n"
      << " ..Rozvaha.. " << den << "Jana – Rozvaha – 2026-12-14 10-30.pdf";
  QTest::newRow("a name of nothing but such characters")
      << "///"
      << "Rozvaha A" << den << "Rozvaha A – 2026-12-14 10-30.pdf";
}

void TstTiskVysledku::nazevPdf() {
  QFETCH(QString, jmeno);
  QFETCH(QString, uloha);
  QFETCH(QDateTime, kdy);
  QFETCH(QString, nazev);
  QCOMPARE(tisk::nazevPdf(jmeno, uloha, kdy), nazev);
}

void TstTiskVysledku::radkyCeleNaStrane() {
  QTemporaryDir dir;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath("dlouhy.pdf"));
  const TiskVysledku::Sestava s = dlouhaSestava();
  TiskVysledku::pripravTiskarnu(printer, s);

  const std::unique_ptr<QTextDocument> doc = TiskVysledku::rozvrhni(printer, s);
  QVERIFY(doc->pageCount() > 3);
  const QStringList chyby = presahujici(*doc);
  QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(", ")));
  // Each of the journal's tables starts with its header, where it goes on too.
  int hlavicek = 0;
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) hlavicek += b.text() == "Částka";
  QVERIFY(hlavicek > 2);

  // The same body laid out as written does split rows: the run is long enough.
  QTextDocument surovy;
  surovy.documentLayout()->setPaintDevice(&printer);
  surovy.setDefaultFont(doc->defaultFont());
  surovy.setDocumentMargin(0);
  surovy.setPageSize(doc->pageSize());
  surovy.setHtml(TiskVysledku::html(s));
  QVERIFY(!presahujici(surovy).isEmpty());

  QCOMPARE(TiskVysledku::vykresli(printer, s), doc->pageCount());
  QVERIFY(QFileInfo(dir.filePath("dlouhy.pdf")).size() > 0);
}

void TstTiskVysledku::ulozeniPdf_data() {
  QTest::addColumn<bool>("existuje");
  QTest::addColumn<ui::Answer>("odpoved");  // to "replace it?"
  QTest::addColumn<bool>("zapsano");
  QTest::newRow("a new file") << false << ui::Answer::No << true;
  QTest::newRow("an existing file, not replaced") << true << ui::Answer::No << false;
  QTest::newRow("an existing file, replaced") << true << ui::Answer::Yes << true;
}

// "Uložit jako PDF…" in the print preview: the proposed name reaches the
// file dialog and the print dialog; an existing file is replaced only when
// the student says so.
void TstTiskVysledku::ulozeniPdf() {
  QFETCH(bool, existuje);
  QFETCH(ui::Answer, odpoved);
  QFETCH(bool, zapsano);
  QTemporaryDir dir;
  testsupport::Modals modals;
  testsupport::Messages zpravy;
  zpravy.answers = {odpoved};
  QString navrzeno, slozka, cil, nazevDokumentu;
  const QByteArray puvodni = "puvodni obsah";
  modals.handlers["QPrintPreviewDialog"] = [&](QDialog& d) {
    auto* ulozit = d.findChild<QAction*>("actUlozitPdf");
    if (!ulozit) return int(QDialog::Rejected);
    const QWidget* tlacitko = d.findChild<QToolBar*>()->widgetForAction(ulozit);
    if (tlacitko && tlacitko->accessibleName() == "Uložit jako PDF…") ulozit->trigger();
    nazevDokumentu = static_cast<QPrintPreviewDialog&>(d).printer()->docName();
    return int(QDialog::Rejected);
  };
  modals.handlers["QFileDialog"] = [&](QDialog& d) {
    auto& f = static_cast<QFileDialog&>(d);
    navrzeno = f.findChild<QLineEdit*>("fileNameEdit")->text();
    slozka = f.directory().absolutePath();
    cil = dir.filePath(navrzeno);
    if (existuje) testsupport::writeFile(cil, puvodni);
    f.selectFile(cil);
    return int(QDialog::Accepted);
  };

  TiskVysledku::Sestava s = dlouhaSestava();
  s.jmeno = "Jana Nováková";
  s.nazevUlohy = "Rozvaha A";
  TiskVysledku::ukazNahled(s);

  QVERIFY2(
      QRegularExpression("^Jana Nováková – Rozvaha A – \\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d\\.pdf$")
          .match(navrzeno)
          .hasMatch(),
      qPrintable(navrzeno));
  QCOMPARE(nazevDokumentu, navrzeno);
  const QString dokumenty = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  QCOMPARE(slozka, QDir(dokumenty).exists() ? QDir(dokumenty).absolutePath() : QDir::homePath());
  QCOMPARE(zpravy.seen.size(), existuje ? 1 : 0);
  if (existuje) {
    QCOMPARE(zpravy.seen[0].buttons, ui::Buttons::YesNoDefaultNo);
    QVERIFY(zpravy.seen[0].text.contains(navrzeno));
  }
  const QByteArray obsah = testsupport::readFile(cil);
  QCOMPARE(obsah.startsWith("%PDF"), zapsano);
  if (!zapsano) QCOMPARE(obsah, puvodni);
}

QTEST_MAIN(TstTiskVysledku)
// The print preview's zoom reads in Czech ("68,0 %"), its steps too, after
// a fit, a step and a zoom typed with a comma or a dot.
void TstTiskVysledku::ceskeZvetseniNahledu() {
  testsupport::Modals modals;
  QStringList texty, kroky;
  QVector<double> zvetseni;
  modals.handlers["QPrintPreviewDialog"] = [&](QDialog& d) {
    d.show();
    QCoreApplication::processEvents();
    auto* box = d.findChild<QComboBox*>("cboZvetseni");
    auto* nahled = d.findChild<QPrintPreviewWidget*>();
    if (!box || !nahled) return int(QDialog::Rejected);
    for (int i = 0; i < box->count(); ++i) kroky << box->itemText(i);
    texty << box->currentText();
    for (QToolButton* b : d.findChildren<QToolButton*>())
      if (b->autoRepeat()) {
        b->click();
        texty << box->currentText();
        zvetseni << nahled->zoomFactor();
        break;
      }
    for (const QString& napsano : {QStringLiteral("62,5"), QStringLiteral("80")}) {
      box->lineEdit()->selectAll();
      box->lineEdit()->setText(napsano);
      QTest::keyClick(box->lineEdit(), Qt::Key_Return);
      texty << box->currentText();
      zvetseni << nahled->zoomFactor();
    }
    box->setCurrentIndex(1);
    box->setCurrentIndex(0);
    texty << box->currentText();
    zvetseni << nahled->zoomFactor();
    return int(QDialog::Rejected);
  };
  TiskVysledku::ukazNahled(dlouhaSestava());
  QCOMPARE(modals.seen, QStringList{"QPrintPreviewDialog"});
  QCOMPARE(kroky, (QStringList{"12,5 %", "25 %", "50 %", "100 %", "125 %", "150 %", "200 %",
                               "400 %", "800 %"}));
  QCOMPARE(texty.size(), 5);
  static const QRegularExpression cesky(QStringLiteral("^\\d+,\\d %$"));
  for (const QString& t : texty) QVERIFY2(cesky.match(t).hasMatch(), qPrintable(t));
  QCOMPARE(texty.mid(2), (QStringList{"62,5 %", "80,0 %", "12,5 %"}));
  QCOMPARE(zvetseni.mid(1), (QVector<double>{0.625, 0.8, 0.125}));
}

#include "tst_tisk_vysledku.moc"
