// "Vytvořit novou úlohu": checking the name and the text, writing the task
// file and the catalogue, and what the main window does afterwards.

#include "TestSupport.h"
#include "dlgNovaUloha.h"
#include "frmZaklad.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace modDeklarace;

namespace {

QStringList templateLines() { return dlgNovaUloha::vzorovyText().split(QLatin1Char('\n')); }

QString withLine(int index, const QString& line) {
  QStringList lines = templateLines();
  lines[index] = line;
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

class TestNewTask : public QObject {
  Q_OBJECT

  struct Fixture {
    testsupport::ProgramFolder folder;
    testsupport::Messages messages;
    testsupport::Modals modals;
    QStringList filesBefore;
    QByteArray catalogueBefore;
    const QMap<QString, QByteArray> programBefore = folder.programFiles();
    Fixture() { snapshot(); }
    void snapshot() {
      filesBefore = QDir(folder.userFolder()).entryList(QDir::Files, QDir::Name);
      catalogueBefore = testsupport::readFile(folder.userTask("Ukoly.cfg"));
    }
    bool unchanged() const {
      return QDir(folder.userFolder()).entryList(QDir::Files, QDir::Name) == filesBefore &&
             testsupport::readFile(folder.userTask("Ukoly.cfg")) == catalogueBefore;
    }
    // Fills the dialog and presses "Uložit"; true when it closed accepted.
    bool save(const QString& name, const QString& text = dlgNovaUloha::vzorovyText()) {
      dlgNovaUloha dialog;
      dialog.show();
      dialog.txtNazev->setText(name);
      dialog.txtObsah->setPlainText(text);
      QTest::mouseClick(dialog.cmdUlozit, Qt::LeftButton);
      return !dialog.isVisible() && dialog.result() == QDialog::Accepted;
    }
  };

 private slots:
  void savesATask() {
    Fixture f;
    QVERIFY(f.save(QStringLiteral("  Moje úloha 1  ")));
    QVERIFY(f.messages.seen.isEmpty());
    const QByteArray written =
        testsupport::readFile(f.folder.userTask(QStringLiteral("Moje úloha 1.txt")));
    QCOMPARE(written, testsupport::taskBytes(templateLines()));  // Windows-1250, CR LF
    QCOMPARE(testsupport::readFile(f.folder.userTask("Ukoly.cfg")),
             scripting::encode1250(QStringLiteral("Moje úloha 1\r\n")));
    QCOMPARE(NactiUlohu(CestaUlohy(QStringLiteral("Moje úloha 1.txt"))), VysledekOK);
    QCOMPARE(Uloha.SeznamOtazek.size(), 2);
    QCOMPARE(f.folder.programFiles(), f.programBefore);  // nothing beside the program
  }

  void theNameWithoutItsExtension() {
    Fixture f;
    QVERIFY(f.save(QStringLiteral("Rozvaha.TXT")));
    QVERIFY(QFile::exists(f.folder.userTask(QStringLiteral("Rozvaha.txt"))));
    QCOMPARE(testsupport::readFile(f.folder.userTask("Ukoly.cfg")), QByteArray("Rozvaha\r\n"));
  }

  void refusesTheName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");  // part of it
    QTest::newRow("empty") << "  "
                           << "Zadejte název";
    QTest::newRow("only the extension") << ".txt"
                                        << "Zadejte název";
    QTest::newRow("a folder") << "a/b"
                              << "nelze použít";
    QTest::newRow("backslash") << "a\\b"
                               << "nelze použít";
    QTest::newRow("two dots") << "a..b"
                              << "nelze použít";
    QTest::newRow("leading dot") << ".skryta"
                                 << "nelze použít";
    QTest::newRow("colon") << "a:b"
                           << "nelze použít";
    QTest::newRow("separator") << "a#b"
                               << "nelze použít";
    QTest::newRow("a built-in task") << "ZmenyVRozvazeA"
                                     << "vestavěné";
    QTest::newRow("a built-in task in other letters") << "rozavysla.txt"
                                                      << "vestavěné";
    QTest::newRow("outside the code page") << "Úloha Ω"
                                           << "Ω";
  }
  void refusesTheName() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    Fixture f;
    QVERIFY(!f.save(name));
    QCOMPARE(f.messages.seen.size(), 1);
    QVERIFY2(f.messages.seen[0].text.contains(message), qPrintable(f.messages.seen[0].text));
    QCOMPARE(f.messages.seen[0].icon, ui::Icon::Critical);
    QVERIFY(f.unchanged());
  }

  void refusesTheText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    const QStringList lines = templateLines();
    QTest::newRow("not a task") << withLine(0, "Úloha") << "Typ";
    QTest::newRow("thousands dot") << withLine(3, "Pokladna (211)#20.000#") << "20.000";
    QTest::newRow("item with two fields") << withLine(3, "Pokladna (211)#20000") << "Řádek 4";
    QTest::newRow("question with five fields")
        << withLine(12, "Výběr#Pokladna (211)#Bankovní účty (221)#1#-1") << "Řádek 13";
    QTest::newRow("no keyword") << withLine(9, "Vynosy") << "Řádek 10";
    QTest::newRow("no questions") << lines.mid(0, 12).join('\n') << "žádné otázky";
    QTest::newRow("outside the code page") << withLine(3, "Pokladna Ω#20000#") << "Ω";
    QTest::newRow("empty") << ""
                           << "Typ";
  }
  void refusesTheText() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    Fixture f;
    Uloha.SeznamAktiv = {PolozkaUlohy{QStringLiteral("Běžící"), "1", {}, 1}};
    QVERIFY(!f.save(QStringLiteral("Nová"), text));
    QCOMPARE(f.messages.seen.size(), 1);
    QVERIFY2(f.messages.seen[0].text.contains(message), qPrintable(f.messages.seen[0].text));
    QVERIFY(f.unchanged());
    // Checking the text leaves a running exercise's task model alone.
    QCOMPARE(Uloha.SeznamAktiv.size(), 1);
    QCOMPARE(Uloha.SeznamAktiv[0].Nazev, QStringLiteral("Běžící"));
  }

  void keepsTheTaskModel() {
    Fixture f;
    QCOMPARE(NactiUlohu(CestaUlohy(QStringLiteral("RozAVyslA.txt"))), VysledekOK);
    const int questions = int(Uloha.SeznamOtazek.size());
    const QString first = Uloha.SeznamOtazek[0].Zadani;
    QVERIFY(f.save(QStringLiteral("Jiná")));
    QCOMPARE(Uloha.SeznamOtazek.size(), questions);
    QCOMPARE(Uloha.SeznamOtazek[0].Zadani, first);
  }

  void existingTask_data() {
    QTest::addColumn<bool>("overwrite");
    QTest::newRow("No") << false;
    QTest::newRow("Yes") << true;
  }
  void existingTask() {
    QFETCH(bool, overwrite);
    Fixture f;
    testsupport::writeFile(f.folder.userTask(QStringLiteral("stará.txt")), "old");
    testsupport::writeFile(f.folder.userTask("Ukoly.cfg"),
                           scripting::encode1250(QStringLiteral("Stará\r\n")));
    f.snapshot();
    f.messages.answers = {overwrite ? ui::Answer::Yes : ui::Answer::No};
    QCOMPARE(f.save(QStringLiteral("Stará")), overwrite);
    QCOMPARE(f.messages.seen.size(), 1);
    QVERIFY(f.messages.seen[0].text.contains(QStringLiteral("již existuje")));
    QCOMPARE(f.messages.seen[0].buttons, ui::Buttons::YesNo);
    if (!overwrite) {
      QVERIFY(f.unchanged());
    } else {
      // The existing file (named in other letters) is replaced; the name is listed once.
      QCOMPARE(QDir(f.folder.userFolder()).entryList(QDir::Files, QDir::Name), f.filesBefore);
      QCOMPARE(testsupport::readFile(f.folder.userTask(QStringLiteral("stará.txt"))),
               testsupport::taskBytes(templateLines()));
      QCOMPARE(testsupport::readFile(f.folder.userTask("Ukoly.cfg")), f.catalogueBefore);
    }
  }

  // Every non-empty line is a listed name: a new one goes at the end and
  // the other lines stay as they are.
  void listedAfterEveryLine() {
    Fixture f;
    testsupport::writeFile(f.folder.userTask("Ukoly.cfg"), "A\r\n\r\nB\r\n");
    QVERIFY(f.save(QStringLiteral("Nová")));
    QCOMPARE(testsupport::readFile(f.folder.userTask("Ukoly.cfg")),
             scripting::encode1250(QStringLiteral("A\r\n\r\nB\r\nNová\r\n")));
  }

  void missingCatalogueIsCreated() {
    Fixture f;
    QFile::remove(f.folder.userTask("Ukoly.cfg"));
    QVERIFY(f.save(QStringLiteral("Nová")));
    QCOMPARE(testsupport::readFile(f.folder.userTask("Ukoly.cfg")),
             scripting::encode1250(QStringLiteral("Nová\r\n")));
  }

  void stornoWritesNothing() {
    Fixture f;
    dlgNovaUloha dialog;
    dialog.show();
    dialog.txtNazev->setText(QStringLiteral("Nová"));
    QTest::mouseClick(dialog.cmdStorno, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(f.unchanged());
  }

  // From the menu: the task list follows a saved task when no exercise runs.
  void fromTheMenu_data() {
    QTest::addColumn<bool>("saved");
    QTest::addColumn<int>("exercise");
    QTest::addColumn<bool>("listOpens");
    QTest::newRow("saved") << true << int(ZadneCviceni) << true;
    QTest::newRow("cancelled") << false << int(ZadneCviceni) << false;
    QTest::newRow("saved during an exercise") << true << int(CviceniRozvaha) << false;
  }
  void fromTheMenu() {
    QFETCH(bool, saved);
    QFETCH(int, exercise);
    QFETCH(bool, listOpens);
    Fixture f;
    frmZaklad window;
    DruhCviceni = exercise;
    f.modals.handlers["dlgNovaUloha"] = [saved](QDialog& d) {
      auto& dialog = static_cast<dlgNovaUloha&>(d);
      dialog.txtNazev->setText(QStringLiteral("Z nabídky"));
      QTest::mouseClick(saved ? dialog.cmdUlozit : dialog.cmdStorno, Qt::LeftButton);
      return d.result();
    };
    window.VytvoritUlohu();
    QCOMPARE(QFile::exists(f.folder.userTask(QStringLiteral("Z nabídky.txt"))), saved);
    QCOMPARE(f.modals.seen.contains(QStringLiteral("frmMenu")), listOpens);
  }
};

QTEST_MAIN(TestNewTask)
#include "test_new_task.moc"
