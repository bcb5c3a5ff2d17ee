// The program speaks Czech on a system set to English: the locale the
// toolkit reads from the environment, the dates of the file dialog, and the
// toolkit's own texts in the file and print dialogs.

#include "ui.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class TestCestina : public QObject {
  Q_OBJECT
 private slots:
  void locale() {
    QCOMPARE(QLocale().name(), QStringLiteral("cs_CZ"));
    QCOMPARE(QLocale::system().name(), QStringLiteral("cs_CZ"));
    QVERIFY(ui::nactiCestinu());
  }

  // The dialog's own texts translated, the dates of its files in Czech.
  void fileDialog() {
    QTemporaryDir dir;
    QFile soubor(dir.filePath(QStringLiteral("uloha.txt")));
    QVERIFY(soubor.open(QIODevice::WriteOnly));
    soubor.write("Typ\r\n");
    soubor.flush();  // a later write would set the time again
    const QDateTime prosinec(QDate(2025, 12, 3), QTime(10, 30));
    QVERIFY(soubor.setFileTime(prosinec, QFileDevice::FileModificationTime));
    soubor.close();

    QFileDialog d(nullptr, QStringLiteral("Otevřít"), dir.path());
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setViewMode(QFileDialog::Detail);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    auto* tlacitka = d.findChild<QDialogButtonBox*>();
    QVERIFY(tlacitka);
    QStringList texty;
    for (const QAbstractButton* b : tlacitka->buttons()) texty << b->text();
    const QString otevrit = QCoreApplication::translate("QFileDialog", "&Open");
    QVERIFY(otevrit != QStringLiteral("&Open"));
    QVERIFY2(texty.contains(otevrit), qPrintable(texty.join('|')));
    QVERIFY2(!texty.contains(QStringLiteral("Cancel")), qPrintable(texty.join('|')));
    QStringList popisky;
    for (const QLabel* l : d.findChildren<QLabel*>()) popisky << l->text();
    QVERIFY2(!popisky.contains(QStringLiteral("File &name:")), qPrintable(popisky.join('|')));

    auto* model = d.findChild<QFileSystemModel*>();
    QVERIFY(model);
    const QModelIndex i = model->index(soubor.fileName());
    QTRY_VERIFY(!model->data(i.siblingAtColumn(3)).toString().isEmpty());
    const QString datum = model->data(i.siblingAtColumn(3)).toString();
    QCOMPARE(datum, QLocale().toString(prosinec, QLocale::ShortFormat));
    QVERIFY2(!datum.contains(QStringLiteral("Dec")) && !datum.contains(QStringLiteral("M")),
             qPrintable(datum));
    d.reject();
  }

  void printDialog() {
    QPrinter tiskarna;
    QPrintDialog d(&tiskarna);
    const QString tisk = QCoreApplication::translate("QPrintDialog", "Print");
    QVERIFY(tisk != QStringLiteral("Print"));
    QCOMPARE(d.windowTitle(), tisk);
    QStringList texty;
    for (const QAbstractButton* b : d.findChildren<QAbstractButton*>()) texty << b->text();
    QVERIFY2(!texty.contains(QStringLiteral("Cancel")), qPrintable(texty.join('|')));
    QVERIFY2(!texty.contains(QStringLiteral("&Print")), qPrintable(texty.join('|')));
  }
};

int main(int argc, char** argv) {
  // A system set to English, as far as the environment tells.
  qputenv("LANG", "en_US.UTF-8");
  qputenv("LC_ALL", "en_US.UTF-8");
  qputenv("LANGUAGE", "en");
  ui::pripravCestinu();
  QApplication app(argc, argv);
  ui::nactiCestinu();
  TestCestina t;
  return QTest::qExec(&t, argc, argv);
}

#include "test_cestina.moc"
