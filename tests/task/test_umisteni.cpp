// Where the program finds its own files and keeps the user's tasks: the
// build tree, an installed prefix, the contents of the package unpacked
// anywhere, and the user's data folder by the XDG rules.

#include "UmisteniProgramu.h"

#include <QTemporaryDir>
#include <QtTest>

using modDeklarace::UmisteniProgramu;
using modDeklarace::umisteniProgramu;

class TestUmisteni : public QObject {
  Q_OBJECT

 private slots:
  void slozky_data() {
    QTest::addColumn<QString>("exe");         // the executable's folder
    QTest::addColumn<QStringList>("slozky");  // the folders that exist
    QTest::addColumn<QString>("xdg");         // XDG_DATA_HOME as set
    QTest::addColumn<QString>("vestavene");
    QTest::addColumn<QString>("knihovny");
    QTest::addColumn<QString>("uzivatelske");

    const QString domu = "/home/zak/.local/share/Kontira/Otazky";
    QTest::newRow("build tree") << "/src/build/bin" << QStringList{"/src/build/bin/Otazky"} << ""
                                << "/src/build/bin/Otazky"
                                << "/src/build/bin" << domu;
    QTest::newRow("installed in /usr")
        << "/usr/bin" << QStringList{"/usr/share/kontira/Otazky", "/usr/lib/kontira"} << ""
        << "/usr/share/kontira/Otazky"
        << "/usr/lib/kontira" << domu;
    QTest::newRow("installed in a temporary prefix")
        << "/tmp/p/bin" << QStringList{"/tmp/p/share/kontira/Otazky", "/tmp/p/lib/kontira"}
        << "/tmp/x"
        << "/tmp/p/share/kontira/Otazky"
        << "/tmp/p/lib/kontira"
        << "/tmp/x/Kontira/Otazky";
    QTest::newRow("the package unpacked into a root")
        << "/tmp/root/usr/bin"
        << QStringList{"/tmp/root/usr/share/kontira/Otazky", "/tmp/root/usr/lib/kontira"} << ""
        << "/tmp/root/usr/share/kontira/Otazky"
        << "/tmp/root/usr/lib/kontira" << domu;
    // Start-up reports the folder it expected.
    QTest::newRow("installed without its tasks")
        << "/usr/bin" << QStringList{"/usr/lib/kontira"} << ""
        << "/usr/share/kontira/Otazky"
        << "/usr/lib/kontira" << domu;
    QTest::newRow("installed without its library")
        << "/opt/k/bin" << QStringList{"/opt/k/share/kontira/Otazky"} << ""
        << "/opt/k/share/kontira/Otazky"
        << "/opt/k/lib/kontira" << domu;
    QTest::newRow("nothing there: the build tree's layout")
        << "/src/build/bin" << QStringList{} << ""
        << "/src/build/bin/Otazky"
        << "/src/build/bin" << domu;
    QTest::newRow("Otazky beside the program wins")
        << "/usr/bin"
        << QStringList{"/usr/bin/Otazky", "/usr/share/kontira/Otazky", "/usr/lib/kontira"} << ""
        << "/usr/bin/Otazky"
        << "/usr/bin" << domu;
    QTest::newRow("a folder given with dots and a slash at the end")
        << "/usr/./bin/" << QStringList{"/usr/share/kontira/Otazky"} << "/data//x/"
        << "/usr/share/kontira/Otazky"
        << "/usr/lib/kontira"
        << "/data/x/Kontira/Otazky";
    // A relative XDG_DATA_HOME is not valid and is ignored.
    QTest::newRow("relative data folder")
        << "/src/build/bin" << QStringList{"/src/build/bin/Otazky"} << "data"
        << "/src/build/bin/Otazky"
        << "/src/build/bin" << domu;
  }
  void slozky() {
    QFETCH(QString, exe);
    QFETCH(QStringList, slozky);
    QFETCH(QString, xdg);
    QFETCH(QString, vestavene);
    QFETCH(QString, knihovny);
    QFETCH(QString, uzivatelske);
    const UmisteniProgramu u =
        umisteniProgramu(exe, xdg, QStringLiteral("/home/zak"),
                         [&](const QString& slozka) { return slozky.contains(slozka); });
    QCOMPARE(u.ulohy.vestavene, vestavene);
    QCOMPARE(u.knihovny, knihovny);
    QCOMPARE(u.ulohy.uzivatelske, uzivatelske);
  }

  // The running program reads XDG_DATA_HOME and the home folder.
  void tentoProgram_data() {
    QTest::addColumn<bool>("nastaveno");
    QTest::newRow("XDG_DATA_HOME set") << true;
    QTest::newRow("XDG_DATA_HOME unset") << false;
  }
  void tentoProgram() {
    QFETCH(bool, nastaveno);
    QTemporaryDir dir;
    const bool bylo = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    const QByteArray data = qgetenv("XDG_DATA_HOME"), home = qgetenv("HOME");
    qputenv("HOME", dir.filePath("home").toUtf8());
    if (nastaveno)
      qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());
    else
      qunsetenv("XDG_DATA_HOME");
    const UmisteniProgramu u = modDeklarace::umisteniTohotoProgramu();
    qputenv("HOME", home);
    if (bylo)
      qputenv("XDG_DATA_HOME", data);
    else
      qunsetenv("XDG_DATA_HOME");
    QCOMPARE(u.ulohy.uzivatelske,
             dir.filePath(nastaveno ? "data/Kontira/Otazky" : "home/.local/share/Kontira/Otazky"));
    // The tests lie in build/tests with no Otazky beside them: the build tree's layout.
    QCOMPARE(u.knihovny, QCoreApplication::applicationDirPath());
  }
};

QTEST_MAIN(TestUmisteni)
#include "test_umisteni.moc"
