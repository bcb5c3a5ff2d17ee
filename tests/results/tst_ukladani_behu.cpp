// The main window keeps every run in the results database: a run that
// ends, practice or test, and a test the student leaves ("Návrat do menu",
// "Restart", "Konec", closing the window) as unfinished with its answers so
// far. A database that cannot be written, or a damaged one, is told in a
// box and the program works on; "Zobrazení" → "Moje výsledky" opens the
// window over the same database.
#include "TestSluzby.h"
#include "TestSupport.h"
#include "UlohaBanka.h"
#include "Uloziste.h"
#include "dlgMojeVysledky.h"
#include "frmTucty.h"
#include "frmZaklad.h"
#include "frmZmenyVRozvaze.h"

#include <QAction>
#include <QPushButton>
#include <QtTest>

using automation::HostedControl;

class TstUkladaniBehu : public QObject {
  Q_OBJECT

  // The program over its folder; its results database opens as the
  // program opens it at start, at databaze when given.
  struct Program {
    testsupport::ProgramFolder folder;
    testsupport::Messages messages;
    testsupport::Modals modals;
    std::unique_ptr<testsupport::SluzbyTestu> sluzby;
    frmZaklad* window = nullptr;
    QString cestaDatabaze;
    explicit Program(const QString& databaze = QString()) : cestaDatabaze(databaze) {
      testsupport::writeFile(folder.userTask("uloha.txt"),
                             testsupport::taskBytes(testsupport::UlohaBanka));
      sluzby = std::make_unique<testsupport::SluzbyTestu>(folder, true, databaze);
      window = new frmZaklad(sluzby->sluzby);
    }
    ~Program() {
      delete window;
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const QList<int>& exits() const { return sluzby->konce; }
    QString databaze() const {
      return cestaDatabaze.isEmpty() ? folder.dataHome() + "/Kontira/vysledky.sqlite"
                                     : cestaDatabaze;
    }
    QWidget* form() const { return window->cviceni() ? window->cviceni()->formular() : nullptr; }
    void spust(bool test) {
      ICviceni* c =
          window->rizeni().spust(testsupport::spustBeh("uloha.txt", modDeklarace::Cviceni::Tucty,
                                                       test, "Jana Nováková", "Banka"),
                                 [this] { window->otevriSeznamUloh(); });
      QVERIFY(c);
      window->rizeni().ukaz();
    }
    // Presses "+ MD" or "+ D" of a T account.
    void stiskni(const QString& ucet, bool naMD) {
      QVERIFY(form());
      for (HostedControl* c : form()->findChildren<HostedControl*>()) {
        if (!c->widget() || c->widget()->accessibleName() != ucet) continue;
        for (QPushButton* b : c->widget()->findChildren<QPushButton*>())
          if (b->text() == (naMD ? "+ MD" : "+ D")) return QTest::mouseClick(b, Qt::LeftButton);
      }
      QFAIL(qPrintable("no T account " + ucet));
    }
    void odpovez(int stisku) {
      for (int i = 0; i < stisku; ++i)
        stiskni(testsupport::SpravneStiskyBanky[i].first,
                testsupport::SpravneStiskyBanky[i].second);
    }
    // What the database holds, read through a connection of its own.
    QVector<archiv::UlozenyBeh> ulozene() const {
      QString chyba;
      QStringList oznameni;
      const auto u = archiv::Uloziste::otevri(databaze(), chyba, oznameni);
      QVector<archiv::UlozenyBeh> behy;
      if (!u) return behy;
      const auto radky = u->vysledky();
      for (const auto& r : radky.value_or(QVector<archiv::RadekVysledku>()))
        behy << u->nacti(r.id).value_or(archiv::UlozenyBeh());
      return behy;
    }
  };

 private slots:

  void ulozeni_data() {
    QTest::addColumn<bool>("test");
    QTest::addColumn<int>("stisku");      // right presses before the student leaves
    QTest::addColumn<QString>("odchod");  // how: "" the run ends, or a command
    QTest::addColumn<int>("ulozeno");     // runs kept
    QTest::addColumn<QString>("znamka");
    QTest::newRow("a test to its end") << true << 6 << "" << 1 << "1";
    QTest::newRow("practice to its end") << false << 6 << "" << 1 << "";
    QTest::newRow("a test left by Návrat do menu") << true << 3 << "navrat" << 1 << "Nedokončeno";
    QTest::newRow("a test left by Restart") << true << 2 << "restart" << 1 << "Nedokončeno";
    QTest::newRow("a test left by Konec") << true << 1 << "konec" << 1 << "Nedokončeno";
    QTest::newRow("a test left by closing the window")
        << true << 4 << "zavreni" << 1 << "Nedokončeno";
    QTest::newRow("practice left by Návrat do menu") << false << 3 << "navrat" << 0 << "";
  }
  void ulozeni() {
    QFETCH(bool, test);
    QFETCH(int, stisku);
    QFETCH(QString, odchod);
    QFETCH(int, ulozeno);
    QFETCH(QString, znamka);
    Program p;
    p.spust(test);
    if (QTest::currentTestFailed()) return;
    p.odpovez(stisku);
    if (QTest::currentTestFailed()) return;
    p.messages.answers = {odchod == "konec" ? ui::Answer::Ok : ui::Answer::Yes};
    if (odchod == "navrat") p.window->NavratDoMenu();
    if (odchod == "restart") p.window->Restart();
    if (odchod == "konec") p.window->Konec();
    if (odchod == "zavreni") p.window->close();
    if (odchod.isEmpty()) QCOMPARE(p.modals.seen.count("frmVysledekRozvahy"), 1);

    const QVector<archiv::UlozenyBeh> behy = p.ulozene();
    QCOMPARE(behy.size(), ulozeno);
    if (!ulozeno) return;
    const archiv::UlozenyBeh& b = behy[0];
    QCOMPARE(b.nastaveni.zkouseni, test);
    QCOMPARE(b.nastaveni.jmeno, QStringLiteral("Jana Nováková"));
    QCOMPARE(b.nastaveni.nazevUlohy, QStringLiteral("Banka"));
    QCOMPARE(b.dokonceno, odchod.isEmpty());
    QCOMPARE(b.spravne, stisku / 2);
    QCOMPARE(b.odpovedi.size(), stisku);
    QCOMPARE(b.zauctovani.size(), stisku);
    QCOMPARE(archiv::textZnamky(b.znamka, b.dokonceno), znamka);
    QVERIFY(b.konec >= b.zacatek);
    // No box told of a failure.
    for (const QString& t : p.messages.texts())
      QVERIFY2(!t.contains("nepodařilo") && !t.contains("poškozen"), qPrintable(t));
    // After Restart the new run goes on, and is kept in its turn.
    if (odchod == "restart") {
      QVERIFY(p.form());
      p.odpovez(6);
      QCOMPARE(p.ulozene().size(), 2);
    }
  }

  // A folder that cannot be written: the result shows all the same, a box
  // says it was not saved, the program works on. (CI runs as root, which
  // writes into any folder whatever its permissions: a regular file standing
  // where the folder should be stops root too.)
  void nelzeUlozit() {
    QTemporaryDir jinde;
    testsupport::writeFile(jinde.filePath("soubor"), "není složka");
    Program p(jinde.filePath("soubor/Kontira/vysledky.sqlite"));
    p.spust(true);
    p.odpovez(6);
    QCOMPARE(p.modals.seen.count("frmVysledekRozvahy"), 1);
    QCOMPARE(p.modals.seen.count("dlgKonecTestu"), 1);
    const QStringList texty = p.messages.texts();
    QCOMPARE(texty.filter("Výsledek se nepodařilo uložit").size(), 1);
    QVERIFY(!p.form());
    QVERIFY(p.exits().isEmpty());
    // The next run ends the same way, and the window opens no history.
    p.spust(false);
    p.odpovez(6);
    QCOMPARE(p.modals.seen.count("frmVysledekRozvahy"), 2);
    p.window->miMojeVysledky->trigger();
    QCOMPARE(p.modals.seen.count("dlgMojeVysledky"), 0);
    QCOMPARE(p.messages.texts().filter("Moje výsledky nelze otevřít").size(), 1);
  }

  // A damaged file is moved aside (a box says so) and the run goes into a
  // new database; "Moje výsledky" then lists it.
  void poskozenaDatabaze() {
    QTemporaryDir jinde;
    const QString databaze = jinde.filePath("Kontira/vysledky.sqlite");
    testsupport::writeFile(databaze, "SQLite format 3 – ale ne doopravdy");
    Program p(databaze);
    p.spust(false);
    p.odpovez(6);
    const auto upozorneni = [&] {
      QStringList t;
      for (const QString& m : p.messages.texts())
        if (m.contains("poškozen")) t << m;
      return t;
    }();
    QCOMPARE(upozorneni.size(), 1);
    QVERIFY2(upozorneni[0].contains("vysledky-poskozena-"), qPrintable(upozorneni[0]));
    QCOMPARE(p.ulozene().size(), 1);

    int radku = -1;
    p.modals.handlers["dlgMojeVysledky"] = [&](QDialog& d) {
      radku = int(static_cast<dlgMojeVysledky&>(d).radky().size());
      return int(QDialog::Accepted);
    };
    p.window->miMojeVysledky->trigger();
    QCOMPARE(radku, 1);
    QCOMPARE(p.window->miMojeVysledky->text(), QStringLiteral("M&oje výsledky"));
  }
};

QTEST_MAIN(TstUkladaniBehu)
#include "tst_ukladani_behu.moc"
