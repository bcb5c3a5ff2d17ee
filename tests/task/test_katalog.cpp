// The catalogue of user tasks and its folders, through the class that owns
// them: every line it does not mean to change stays as it was.

#include "Katalog.h"
#include "scripting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using modDeklarace::Katalog;

namespace {

QByteArray cti(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
void zapis(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  f.write(bytes);
}
QByteArray cp1250(const char* utf8) { return scripting::encode1250(QString::fromUtf8(utf8)); }

}  // namespace

class TestKatalog : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  scripting::FileSystemObject fs_;
  QString vestavene() const { return dir_.filePath(QStringLiteral("program/Otazky")); }
  QString uzivatelske() const { return dir_.filePath(QStringLiteral("data/Kontira/Otazky")); }
  Katalog katalog() const { return Katalog({vestavene(), uzivatelske()}); }

 private slots:
  void init() {
    QDir(dir_.path()).removeRecursively();
    QDir().mkpath(vestavene());
    zapis(vestavene() + QStringLiteral("/RozAVyslA.txt"), "Typ\r\n");
  }

  void folders() {
    const Katalog k = katalog();
    QCOMPARE(k.cesta(), uzivatelske() + QStringLiteral("/Ukoly.cfg"));
    QCOMPARE(k.cestaUlohy(QStringLiteral("rozavysla.TXT")),
             vestavene() + QStringLiteral("/RozAVyslA.txt"));  // found whatever its case
    QCOMPARE(k.cestaUlohy(QStringLiteral("Moje.txt")), uzivatelske() + QStringLiteral("/Moje.txt"));
    QVERIFY(k.nazvy().isEmpty());  // no catalogue yet: none listed, nothing made
    QVERIFY(!QDir(uzivatelske()).exists());
    k.zajisti();
    QCOMPARE(cti(k.cesta()), QByteArray());
  }

  // Reading: every non-empty line, whatever stands around it.
  void names_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("plain") << QByteArray("A\r\nB\r\n") << QStringList{"A", "B"};
    QTest::newRow("after an empty line") << QByteArray("A\r\n\r\nB\r\n") << QStringList{"A", "B"};
    QTest::newRow("LF") << QByteArray("A\nB") << QStringList{"A", "B"};
    QTest::newRow("cut after the last CR") << QByteArray("A\r\nB\r") << QStringList{"A", "B"};
    QTest::newRow("a CR alone") << QByteArray("A\rB\r\n") << QStringList{"A", "B"};
    QTest::newRow("Windows-1250") << cp1250("Účetnictví\r\n") << QStringList{"Účetnictví"};
    // "ÝŠ" is DD 8A, a valid UTF-8 sequence: the catalogue is still Windows-1250.
    QTest::newRow("Windows-1250 that looks like UTF-8")
        << cp1250("VÝŠE DPH\r\n") << QStringList{"VÝŠE DPH"};
    // The bytes of a UTF-8 byte-order mark are the letters "ď»ż" here: a
    // task so named, written first, reads back whole.
    QTest::newRow("a name that starts with ď»ż")
        << cp1250("ď»żÚčet\r\nDruhá\r\n") << QStringList{"ď»żÚčet", "Druhá"};
  }
  void names() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, names);
    zapis(katalog().cesta(), bytes);
    QCOMPARE(katalog().nazvy(), names);
  }

  // Writing: the name's own lines change, every other line stays byte for byte.
  void changes_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("operation");  // "+name", "-name", "old>new"
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("add") << QByteArray("A\r\n") << "+B" << QByteArray("A\r\nB\r\n");
    QTest::newRow("add after an empty line")
        << QByteArray("A\r\n\r\nB\r\n") << "+C" << QByteArray("A\r\n\r\nB\r\nC\r\n");
    QTest::newRow("add one listed after an empty line")
        << QByteArray("A\r\n\r\nB\r\n") << "+B" << QByteArray("A\r\n\r\nB\r\n");
    QTest::newRow("delete keeps the lines after an empty line")
        << QByteArray("A\r\nB\r\n\r\nC\r\nA\r\n") << "-A" << QByteArray("B\r\n\r\nC\r\n");
    QTest::newRow("rename in place")
        << QByteArray("A\r\n\r\nB\r\nC\r\n") << "B>D" << QByteArray("A\r\n\r\nD\r\nC\r\n");
    QTest::newRow("rename a name listed twice")
        << QByteArray("B\r\nA\r\nB\r\n") << "B>D" << QByteArray("D\r\nA\r\n");
    // Read and written as Windows-1250, every byte of a line stays.
    QTest::newRow("bytes that look like UTF-8 stay")
        << QByteArray("Sn\xe2\x98\x83h\r\n") << "+Nová"
        << QByteArray("Sn\xe2\x98\x83h\r\nNov\xe1\r\n");
    QTest::newRow("an accented name into an empty catalogue")
        << QByteArray() << "+VÝŠE DPH" << cp1250("VÝŠE DPH\r\n");
    QTest::newRow("delete the only other accented name")
        << cp1250("ÚČTO\r\nVÝŠE DPH\r\n") << "-ÚČTO" << cp1250("VÝŠE DPH\r\n");
    QTest::newRow("the UTF-8 mark stays") << QByteArray(
                                                 "\xef\xbb\xbf"
                                                 "A\r\n")
                                          << "+B"
                                          << QByteArray(
                                                 "\xef\xbb\xbf"
                                                 "A\r\nB\r\n");
    QTest::newRow("Windows-1250 stays Windows-1250")
        << cp1250("Účet\r\n") << "+Nová" << cp1250("Účet\r\nNová\r\n");
  }
  void changes() {
    QFETCH(QByteArray, before);
    QFETCH(QString, operation);
    QFETCH(QByteArray, after);
    const Katalog k = katalog();
    zapis(k.cesta(), before);
    if (operation.startsWith(u'+')) {
      k.pripis(operation.mid(1));
    } else if (operation.startsWith(u'-')) {
      zapis(k.cestaUzivatelskeUlohy(operation.mid(1) + QStringLiteral(".txt")), "x");
      QCOMPARE(k.smaz(operation.mid(1)), Katalog::VysledekMazani::Smazano);
    } else {
      const QStringList names = operation.split(u'>');
      zapis(k.cestaUzivatelskeUlohy(names[0] + QStringLiteral(".txt")), "task");
      k.prejmenuj(names[0], names[1]);
      QCOMPARE(cti(k.cestaUzivatelskeUlohy(names[1] + QStringLiteral(".txt"))), QByteArray("task"));
      QVERIFY(!QFile::exists(uzivatelske() + u'/' + names[0] + QStringLiteral(".txt")));
    }
    QCOMPARE(cti(k.cesta()), after);
    // What was written reads back as the names it holds.
    QStringList zapsane =
        scripting::splitLines(scripting::decodeFileText(after, scripting::Encoding::Windows1250));
    zapsane.removeAll(QString());
    QCOMPARE(k.nazvy(), zapsane);
  }

  // Names compare exactly, file names without regard to letter case: a task
  // whose file is missing never reaches another task's file.
  void anotherTasksFileStays_data() {
    QTest::addColumn<QString>("operation");  // "-name" or "old>new"
    QTest::newRow("delete") << "-t";
    QTest::newRow("rename") << "t>u";
  }
  void anotherTasksFileStays() {
    QFETCH(QString, operation);
    const Katalog k = katalog();
    zapis(k.cesta(), "t\r\nT\r\n");
    zapis(uzivatelske() + QStringLiteral("/T.txt"), "T");
    if (operation.startsWith(u'-'))
      QCOMPARE(k.smaz(operation.mid(1)), Katalog::VysledekMazani::Chyba);
    else
      k.prejmenuj(QStringLiteral("t"), QStringLiteral("u"));
    QCOMPARE(cti(uzivatelske() + QStringLiteral("/T.txt")), QByteArray("T"));
    QVERIFY(!QFile::exists(uzivatelske() + QStringLiteral("/u.txt")));
    QVERIFY(k.nazvy().contains(QStringLiteral("T")));
    // A file in another letter case that no other task claims is the task's own.
    zapis(k.cesta(), "moje\r\n");
    zapis(uzivatelske() + QStringLiteral("/Moje.txt"), "moje");
    QCOMPARE(k.smaz(QStringLiteral("moje")), Katalog::VysledekMazani::Smazano);
    QVERIFY(!QFile::exists(uzivatelske() + QStringLiteral("/Moje.txt")));
  }

  // The name an imported file is listed under; its file is the name with ".txt".
  void nameOfAnImportedFile_data() {
    QTest::addColumn<QString>("titulek");
    QTest::addColumn<QString>("nazev");
    QTest::newRow("lower case") << "uloha.txt"
                                << "uloha";
    QTest::newRow("capitals") << "ULOHA.TXT"
                              << "ULOHA";
    QTest::newRow("mixed") << "Uloha.Txt"
                           << "Uloha";
    QTest::newRow("another extension") << "uloha.dat"
                                       << "uloha.dat";
    QTest::newRow("no name") << ".TXT"
                             << "";
  }
  void nameOfAnImportedFile() {
    QFETCH(QString, titulek);
    QFETCH(QString, nazev);
    QCOMPARE(Katalog::nazevZTitulku(titulek), nazev);
  }

  // What the catalogue cannot hold as one name is refused, and nothing changes.
  void refusedNames_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("empty (a file named .txt)") << "";
    QTest::newRow("a line break") << "Dva\nřádky";
    QTest::newRow("a CR") << "Dva\rřádky";
    QTest::newRow("a control character") << "A\x01";
    QTest::newRow("a path") << "../Venku";
    QTest::newRow("a built-in task") << "rozavysla";
    QTest::newRow("the catalogue") << "ukoly.cfg";
    QTest::newRow("outside the code page") << "Sněhulák ☃";
  }
  void refusedNames() {
    QFETCH(QString, name);
    const Katalog k = katalog();
    zapis(k.cesta(), "A\r\n");
    QVERIFY(!Katalog::chybaNazvu(name).isEmpty());
    QVERIFY_THROWS_EXCEPTION(scripting::FileError, k.pripis(name));
    zapis(k.cestaUzivatelskeUlohy(QStringLiteral("A.txt")), "task");
    QVERIFY_THROWS_EXCEPTION(scripting::FileError, k.prejmenuj(QStringLiteral("A"), name));
    QCOMPARE(cti(k.cesta()), QByteArray("A\r\n"));
    QCOMPARE(cti(k.cestaUzivatelskeUlohy(QStringLiteral("A.txt"))), QByteArray("task"));
  }

  // A rename never replaces another task; only the letter case may change.
  void renameKeepsOtherTasks() {
    const Katalog k = katalog();
    zapis(k.cesta(), cp1250("Moje\r\nJiná\r\n"));
    zapis(k.cestaUzivatelskeUlohy(QStringLiteral("Moje.txt")), "moje");
    zapis(k.cestaUzivatelskeUlohy(QStringLiteral("Jiná.txt")), "jiná");
    QVERIFY_THROWS_EXCEPTION(scripting::FileError,
                             k.prejmenuj(QStringLiteral("Moje"), QStringLiteral("jiná")));
    QCOMPARE(cti(k.cestaUzivatelskeUlohy(QStringLiteral("Jiná.txt"))), QByteArray("jiná"));
    k.prejmenuj(QStringLiteral("Moje"), QStringLiteral("MOJE"));
    QCOMPARE(cti(uzivatelske() + QStringLiteral("/MOJE.txt")), QByteArray("moje"));
    QCOMPARE(cti(k.cesta()), scripting::encode1250(QStringLiteral("MOJE\r\nJiná\r\n")));
  }

  // The built-in tasks are never deleted, also when both kinds share a folder.
  void builtInTasksStay() {
    const Katalog k({vestavene(), vestavene()});
    zapis(k.cesta(), "RozAVyslA\r\n");
    QCOMPARE(k.smaz(QStringLiteral("RozAVyslA")), Katalog::VysledekMazani::Chyba);
    QCOMPARE(k.smaz(QStringLiteral("rozavysla")), Katalog::VysledekMazani::Chyba);
    QVERIFY(QFile::exists(vestavene() + QStringLiteral("/RozAVyslA.txt")));
  }
};

QTEST_GUILESS_MAIN(TestKatalog)
#include "test_katalog.moc"
