// The class in the program's windows, against the real test server:
// "Soubor" → "Třída…" (fields remembered, the password never on disk, the
// connection tried in the dialog), a test sent when it ends with the status
// bar saying so, a test kept waiting while the server is out of reach and
// sent once at the next start, the password asked for once, the name from
// the server before a test, and the teacher's "Výsledky třídy" (table,
// filter, export read back).
#include "BehTest.h"
#include "CsvCteni.h"
#include "KlientTridy.h"
#include "ServerTridy.h"
#include "TestSluzby.h"
#include "TestSupport.h"
#include "TichyServer.h"
#include "UlohaBanka.h"
#include "Uloziste.h"
#include "UzivatelskaNastaveni.h"
#include "dlgPredTestem.h"
#include "dlgTrida.h"
#include "dlgVysledkyTridy.h"
#include "frmZaklad.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextDocument>
#include <QTreeWidget>
#include <QtTest>

using namespace testsupport;

namespace {

constexpr int ZADNY_PORT = 1;  // nothing listens there
constexpr int CEKANI = 20000;  // ms a worker may take, connection included

// The whole configuration folder as text: where a password must never be.
QByteArray celaKonfigurace() {
  QByteArray v;
  const QString slozka = QFileInfo(uzivatelskaNastaveni().fileName()).absolutePath();
  QDirIterator it(slozka, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) v += readFile(it.next());
  return v;
}

}  // namespace

class TstTridaOkna : public QObject {
  Q_OBJECT

  std::unique_ptr<ProgramFolder> slozka_;
  std::unique_ptr<Messages> zpravy_;
  std::unique_ptr<Modals> dialogy_;
  TestTrida trida_;
  Clen student_, ucitel_;
  QString pgpass_;

  QString databaze() const { return slozka_->dataHome() + "/Kontira/vysledky.sqlite"; }
  // The class as "Třída…" would leave it in the settings.
  void nastavTridu(const Clen& c, int port = 0) {
    trida::NastaveniSpojeni n;
    n.server = QStringLiteral("127.0.0.1");
    n.port = port ? port : serverTridy().port;
    n.databaze = trida_.db;
    n.login = c.login;
    QSettings s = uzivatelskaNastaveni();
    trida::ulozNastaveniTridy(s, n, true);
  }
  // libpq's password file with the member's line, as on a lab computer.
  void hesloVSouboru(const Clen& c, int port = 0) {
    writeFile(pgpass_, QStringLiteral("127.0.0.1:%1:%2:%3:%4\n")
                           .arg(port ? port : serverTridy().port)
                           .arg(trida_.db, c.login, c.heslo)
                           .toUtf8());
    QFile::setPermissions(pgpass_, QFile::ReadOwner | QFile::WriteOwner);
  }
  // A run that has ended, at its end in the window: kept, told to the class,
  // its overview and end-of-test dialogs answered.
  static void skonci(frmZaklad& okno, const beh::Beh& b) {
    okno.rizeni().spust(b, {});
    okno.rizeni().skoncil();
  }
  beh::Beh dokoncenyTest(const IHlavniOkno::TridaTestu& t, int chyb) {
    beh::Nastaveni n{modDeklarace::Cviceni::Tucty, true, t.jmeno, QStringLiteral("uloha.txt"),
                     QStringLiteral("Banka")};
    n.stupnice = t.stupnice;
    modDeklarace::Spusteni s = modDeklarace::spustBeh(n, slozka_->katalog());
    if (!s.beh) qFatal("%s", qPrintable(s.chyba));
    beh::Beh b = std::move(*s.beh);
    for (int i = 0; !b.skoncil(); ++i) {
      if (i < chyb)
        odpovezSpatne(b, NetknutyUcet);
      else
        odpovezSpravne(b);
    }
    return b;
  }
  QVector<trida::VysledekTridy> naServeru() {
    auto t = pripojClena(ucitel_, trida_.db);
    return t ? t->vysledky().value_or(QVector<trida::VysledekTridy>())
             : QVector<trida::VysledekTridy>();
  }
  int cekajicich(const Clen& c) {
    QString chyba;
    QStringList oznameni;
    auto u = archiv::Uloziste::otevri(databaze(), chyba, oznameni);
    trida::NastaveniSpojeni n;
    n.databaze = trida_.db;
    n.login = c.login;
    return u ? int(u->cekajici(trida::klicTridy(n)).value_or(QVector<QUuid>()).size()) : -1;
  }

 private slots:
  void init() {
    slozka_ = std::make_unique<ProgramFolder>();
    zpravy_ = std::make_unique<Messages>();
    dialogy_ = std::make_unique<Modals>();
    writeFile(slozka_->userTask("uloha.txt"), taskBytes(UlohaBanka));
    uzivatelskaNastaveni().remove(QStringLiteral("Trida"));
    trida_ = novaTrida();
    student_ = pridej(*trida_.spravce, QStringLiteral("novak"), QStringLiteral("Jan Novák"));
    ucitel_ = pridej(*trida_.spravce, QStringLiteral("mala"), QStringLiteral("Eva Malá"), true);
    QVERIFY(trida_.spravce->nastavStupnici({{95, 85, 70, 50}}));
    pgpass_ = slozka_->dataHome() + QStringLiteral("/pgpass");
    qputenv("PGPASSFILE", QFile::encodeName(pgpass_));
  }
  void cleanup() {
    uzivatelskaNastaveni().remove(QStringLiteral("Trida"));
    trida_.spravce.reset();
    dialogy_.reset();
    zpravy_.reset();
    slozka_.reset();
  }

  // The dialog: fields filled, the connection tried (name and role shown),
  // OK keeps everything but the password, which only the session knows. A
  // new start fills the fields again, the password empty.
  void dialogTrida() {
    const QString port = QString::number(serverTridy().port);
    dialogy_->handlers["dlgTrida"] = [&](QDialog& d) {
      auto& t = static_cast<dlgTrida&>(d);
      t.txtServer->setText(QStringLiteral("127.0.0.1"));
      t.txtPort->setText(port);
      t.txtDatabaze->setText(trida_.db);
      t.txtLogin->setText(student_.login);
      t.txtHeslo->setText(student_.heslo);
      for (QLineEdit* e : {t.txtServer, t.txtPort, t.txtDatabaze, t.txtLogin, t.txtHeslo})
        if (e->accessibleName().isEmpty()) qFatal("a field without an accessible name");
      QTest::mouseClick(t.cmdVyzkouset, Qt::LeftButton);
      [&] {
        QTRY_VERIFY_WITH_TIMEOUT(t.lblStav->text().contains(QStringLiteral("Jan Novák")), CEKANI);
      }();
      if (!t.lblStav->text().contains(QStringLiteral("student"))) qFatal("no role shown");
      // A wrong password: the server's refusal, in the dialog.
      t.txtHeslo->setText(QStringLiteral("spatne"));
      QTest::mouseClick(t.cmdVyzkouset, Qt::LeftButton);
      [&] {
        QTRY_VERIFY_WITH_TIMEOUT(t.lblStav->text().startsWith(QStringLiteral("Nelze se připojit")),
                                 CEKANI);
      }();
      t.txtHeslo->setText(student_.heslo);
      QTest::mouseClick(t.cmdOK, Qt::LeftButton);
      return QDialog::Accepted;
    };
    {
      testsupport::SluzbyTestu sluzby_okno(*slozka_);
      frmZaklad okno(sluzby_okno.sluzby);
      QVERIFY(!okno.miVysledkyTridy->isEnabled());
      okno.miTrida->trigger();
      QCOMPARE(dialogy_->seen, QStringList{"dlgTrida"});
      QVERIFY(zpravy_->seen.empty());
      QCOMPARE(okno.klientTridy().spojeni().heslo, student_.heslo);
      QTRY_COMPARE_WITH_TIMEOUT(okno.tridaTestu().jmeno, QStringLiteral("Jan Novák"), CEKANI);
      QVERIFY(okno.tridaTestu().nastavena);
      QCOMPARE(okno.tridaTestu().stupnice, (Stupnice{{95, 85, 70, 50}}));
      QVERIFY(!okno.miVysledkyTridy->isEnabled());
    }
    uzivatelskaNastaveni().sync();
    const QByteArray konfigurace = celaKonfigurace();
    QVERIFY(konfigurace.contains(trida_.db.toUtf8()));
    QVERIFY(!konfigurace.contains(student_.heslo.toUtf8()));

    dialogy_->handlers["dlgTrida"] = [&](QDialog& d) {
      auto& t = static_cast<dlgTrida&>(d);
      if (t.txtServer->text() != QStringLiteral("127.0.0.1") || t.txtPort->text() != port ||
          t.txtDatabaze->text() != trida_.db || t.txtLogin->text() != student_.login ||
          !t.txtHeslo->text().isEmpty())
        qFatal("the fields were not remembered");
      // A port that is no number is refused in a box.
      t.txtPort->setText(QStringLiteral("70000"));
      QTest::mouseClick(t.cmdOK, Qt::LeftButton);
      if (!t.isVisible()) qFatal("a bad port was taken");
      QTest::mouseClick(t.cmdStorno, Qt::LeftButton);
      return QDialog::Rejected;
    };
    testsupport::SluzbyTestu sluzby_znovu(*slozka_);
    frmZaklad znovu(sluzby_znovu.sluzby);
    znovu.miTrida->trigger();
    QCOMPARE(zpravy_->seen.size(), 1);
    QCOMPARE(zpravy_->seen.front().icon, ui::Icon::Critical);
    QVERIFY(zpravy_->seen.front().text.contains(QStringLiteral("Port")));
    // Storno changed nothing.
    QCOMPARE(znovu.klientTridy().spojeni().port, serverTridy().port);
  }

  // The pre-test dialog shows the server's name, not to be changed.
  void jmenoPredTestem() {
    dlgPredTestem d(QStringLiteral("Jan Novák"), nullptr, true);
    QVERIFY(d.txtJmeno->isReadOnly());
    QCOMPARE(d.txtJmeno->text(), QStringLiteral("Jan Novák"));
    dlgPredTestem volne(QStringLiteral("Jana"));
    QVERIFY(!volne.txtJmeno->isReadOnly());
  }

  // A test that ends goes to the class in the background, marked by the
  // class's scale, the name from the server; the status bar says so. The
  // password comes from libpq's password file.
  void odeslaniPoTestu() {
    nastavTridu(student_);
    hesloVSouboru(student_);
    testsupport::SluzbyTestu sluzby_okno(*slozka_);
    frmZaklad okno(sluzby_okno.sluzby);
    QVERIFY(okno.tridaTestu().nastavena);
    okno.odesliCekajiciVysledky();
    QTRY_COMPARE_WITH_TIMEOUT(okno.tridaTestu().jmeno, QStringLiteral("Jan Novák"), CEKANI);
    QCOMPARE(okno.stavTridy(), QString());
    // 2 of 3 right: 66,6 %, a 4 by this class's scale (a 3 by the program's).
    const beh::Beh b = dokoncenyTest(okno.tridaTestu(), 1);
    skonci(okno, b);
    QTRY_COMPARE_WITH_TIMEOUT(okno.stavTridy(), trida::TEXT_ODESLANO, CEKANI);
    QVERIFY(zpravy_->seen.empty());
    const auto v = naServeru();
    QCOMPARE(v.size(), 1);
    QCOMPARE(v.front().login, student_.login);
    QCOMPARE(v.front().beh.jmeno, QStringLiteral("Jan Novák"));
    QCOMPARE(QUuid::fromString(v.front().beh.id), b.id());
    QCOMPARE(v.front().beh.stupnice, (Stupnice{{95, 85, 70, 50}}));
    QCOMPARE(v.front().beh.znamka, znamkaZaProcenta(v.front().beh.procenta, {{95, 85, 70, 50}}));
    QCOMPARE(v.front().beh.znamka, 4);
    QCOMPARE(cekajicich(student_), 0);
  }

  // The server out of reach: the test waits, marked unsent, and the status
  // bar says so. At the next start, with the server there, it goes, once.
  void offline() {
    hesloVSouboru(student_);
    nastavTridu(student_, ZADNY_PORT);
    {
      testsupport::SluzbyTestu sluzby_okno(*slozka_);
      frmZaklad okno(sluzby_okno.sluzby);
      skonci(okno, dokoncenyTest(okno.tridaTestu(), 0));
      QTRY_COMPARE_WITH_TIMEOUT(okno.stavTridy(), trida::TEXT_CEKA, CEKANI);
      QVERIFY(zpravy_->seen.empty());
    }
    QCOMPARE(cekajicich(student_), 1);
    QVERIFY(naServeru().isEmpty());

    nastavTridu(student_);
    for (int start = 0; start < 2; ++start) {
      testsupport::SluzbyTestu sluzby_okno(*slozka_);
      frmZaklad okno(sluzby_okno.sluzby);
      okno.odesliCekajiciVysledky();
      if (start == 0) {
        QTRY_COMPARE_WITH_TIMEOUT(okno.stavTridy(), trida::TEXT_ODESLANO, CEKANI);
      } else {
        QTRY_VERIFY_WITH_TIMEOUT(!okno.klientTridy().odesila(), CEKANI);
        QCOMPARE(okno.stavTridy(), QString());
      }
      QCOMPARE(naServeru().size(), 1);
      QCOMPARE(cekajicich(student_), 0);
    }
  }

  // No password known and none in the file: asked for once a session.
  void hesloJednou() {
    nastavTridu(student_);
    int dotazu = 0;
    dialogy_->handlers["QInputDialog"] = [&](QDialog& d) {
      ++dotazu;
      auto& i = static_cast<QInputDialog&>(d);
      if (i.windowTitle() != QStringLiteral("Kontira")) qFatal("not titled Kontira");
      i.setTextValue(student_.heslo);
      return QDialog::Accepted;
    };
    testsupport::SluzbyTestu sluzby_okno(*slozka_);
    frmZaklad okno(sluzby_okno.sluzby);
    skonci(okno, dokoncenyTest(okno.tridaTestu(), 0));
    QTRY_COMPARE_WITH_TIMEOUT(okno.stavTridy(), trida::TEXT_ODESLANO, 2 * CEKANI);
    QCOMPARE(dotazu, 1);
    skonci(okno, dokoncenyTest(okno.tridaTestu(), 1));
    QTRY_COMPARE_WITH_TIMEOUT(naServeru().size(), 2, CEKANI);
    QCOMPARE(dotazu, 1);
  }

  // The teacher's login turns "Výsledky třídy" on; the window shows the
  // students by tests, filters by task and date, and exports the table.
  void vysledkyTridy() {
    const Clen druhy = pridej(*trida_.spravce, QStringLiteral("cap"), QStringLiteral("Adam Čáp"));
    auto s1 = pripojClena(student_, trida_.db);
    auto s2 = pripojClena(druhy, trida_.db);
    const QDateTime vcera = QDateTime::currentDateTime().addDays(-1);
    QVERIFY(
        s1->odesli(behTridy(QStringLiteral("Jan Novák"), QStringLiteral("Banka"), 9, 10, vcera)));
    QVERIFY(s1->odesli(behTridy(QStringLiteral("Jan Novák"), QStringLiteral("Pokladna"), 4, 10)));
    QVERIFY(s2->odesli(behTridy(QStringLiteral("Adam Čáp"), QStringLiteral("Banka"), 6, 10)));

    nastavTridu(ucitel_);
    hesloVSouboru(ucitel_);
    testsupport::SluzbyTestu sluzby_okno(*slozka_);
    frmZaklad okno(sluzby_okno.sluzby);
    okno.odesliCekajiciVysledky();
    QTRY_VERIFY_WITH_TIMEOUT(okno.miVysledkyTridy->isEnabled(), CEKANI);

    dlgVysledkyTridy d(okno.klientTridy());
    QCOMPARE(d.windowTitle(), QStringLiteral("Výsledky třídy"));
    QCOMPARE(d.tblTrida->accessibleName(), QStringLiteral("Výsledky třídy"));
    QTRY_VERIFY_WITH_TIMEOUT(!d.nacita(), CEKANI);
    QVERIFY2(d.lblStav->text().startsWith(QStringLiteral("Studentů")),
             qPrintable(d.lblStav->text()));
    const auto tabulka = [&] {
      QVector<QStringList> t;
      QStringList z;
      for (int c = 0; c < d.tblTrida->columnCount(); ++c)
        z << d.tblTrida->horizontalHeaderItem(c)->text();
      t << z;
      for (int r = 0; r < d.tblTrida->rowCount(); ++r) {
        QStringList radek;
        for (int c = 0; c < d.tblTrida->columnCount(); ++c) radek << d.tblTrida->item(r, c)->text();
        t << radek;
      }
      return t;
    };
    // Marked by the class's scale (95, 85, 70, 50), which is the server's
    // to apply.
    QCOMPARE(tabulka(),
             (QVector<QStringList>{{"Jméno", "Banka\nZměny v rozvaze", "Pokladna\nZměny v rozvaze"},
                                   {"Adam Čáp", "4 (60 %)", ""},
                                   {"Jan Novák", "2 (90 %)", "5 (40 %)"}}));
    QVERIFY(d.lstOtazky->topLevelItemCount() > 0);
    QVERIFY(d.lstOtazky->topLevelItem(0)->text(0).contains(QStringLiteral("otázka")));
    QVERIFY(!d.prehled().chyby.isEmpty());
    QCOMPARE(d.cboUloha->count(), 3);

    // By task, then by date: today's tests only.
    d.cboUloha->setCurrentIndex(d.cboUloha->findData(QStringLiteral("Pokladna")));
    QTRY_VERIFY_WITH_TIMEOUT(!d.nacita(), CEKANI);
    QCOMPARE(tabulka(), (QVector<QStringList>{{"Jméno", "Pokladna\nZměny v rozvaze"},
                                              {"Adam Čáp", ""},
                                              {"Jan Novák", "5 (40 %)"}}));
    d.cboUloha->setCurrentIndex(0);
    d.datOd->setDate(QDate::currentDate());
    QTRY_VERIFY_WITH_TIMEOUT(!d.nacita(), CEKANI);
    QCOMPARE(tabulka(),
             (QVector<QStringList>{{"Jméno", "Banka\nZměny v rozvaze", "Pokladna\nZměny v rozvaze"},
                                   {"Adam Čáp", "4 (60 %)", ""},
                                   {"Jan Novák", "", "5 (40 %)"}}));

    const QString cesta = slozka_->dataHome() + QStringLiteral("/trida.csv");
    QVERIFY(d.ulozCsv(cesta));
    const CsvSoubor csv = ctiCsv(readFile(cesta));
    QVERIFY(csv.maBom);
    QVERIFY(csv.jenCrLf);
    QCOMPARE(csv.radky,
             (QVector<QStringList>{
                 {"Přihlašovací jméno", "Jméno", "Banka (Změny v rozvaze): známka",
                  "Banka (Změny v rozvaze): úspěšnost (%)", "Banka (Změny v rozvaze): chyby",
                  "Banka (Změny v rozvaze): ověření", "Pokladna (Změny v rozvaze): známka",
                  "Pokladna (Změny v rozvaze): úspěšnost (%)", "Pokladna (Změny v rozvaze): chyby",
                  "Pokladna (Změny v rozvaze): ověření"},
                 {druhy.login, "Adam Čáp", "4", "60", "4", "", "", "", "", ""},
                 {student_.login, "Jan Novák", "", "", "", "", "5", "40", "6", ""}}));
  }

  // A result the server refuses (here: more answers than the class takes)
  // is no waiting one: the status bar says so, Moje výsledky marks it with
  // the server's reason, and it is not sent again until the class's
  // settings change; then it goes.
  void odmitnuty() {
    QVERIFY(trida_.spravce->nastavLimity({1, 200}));
    nastavTridu(student_);
    hesloVSouboru(student_);
    testsupport::SluzbyTestu sluzby_okno(*slozka_);
    auto okno = std::make_unique<frmZaklad>(sluzby_okno.sluzby);
    const beh::Beh b = dokoncenyTest(okno->tridaTestu(), 0);
    skonci(*okno, b);
    QTRY_COMPARE_WITH_TIMEOUT(okno->stavTridy(), trida::TEXT_ODMITNUTO, CEKANI);
    QVERIFY(zpravy_->seen.empty());
    const QString tip = okno->findChild<QLabel*>(QStringLiteral("lblStavTridy"))->toolTip();
    QTextDocument dokument;
    dokument.setHtml(tip);
    QVERIFY2(dokument.toPlainText().contains(QStringLiteral("nejvýš 1 odpovědí")),
             qPrintable(dokument.toPlainText()));
    QCOMPARE(cekajicich(student_), 0);
    QVERIFY(naServeru().isEmpty());
    {
      QString chyba;
      QStringList oznameni;
      auto u = archiv::Uloziste::otevri(databaze(), chyba, oznameni);
      QVERIFY(u);
      const archiv::UlozenyBeh ulozeny = *u->nacti(b.id());
      QVERIFY2(ulozeny.odmitnuto.contains(QStringLiteral("nejvýš 1 odpovědí")),
               qPrintable(ulozeny.odmitnuto));
      const QVector<archiv::RadekVysledku> radky = *u->vysledky();
      QCOMPARE(archiv::radekTabulky(radky.front(), true).back(),
               QStringLiteral("Odmítnuto serverem"));
    }

    // Not tried again: the program's next start sends nothing.
    okno.reset();
    testsupport::SluzbyTestu sluzby_znovu(*slozka_);
    okno = std::make_unique<frmZaklad>(sluzby_znovu.sluzby);
    QSignalSpy kola(&okno->klientTridy(), &trida::KlientTridy::odeslani);
    okno->odesliCekajiciVysledky();
    QVERIFY(kola.wait(CEKANI));
    QCOMPARE(kola.at(0).at(1).value<trida::VysledekOdeslani>().cekajicich, 0);
    QCOMPARE(okno->stavTridy(), QString());
    QVERIFY(naServeru().isEmpty());

    // The class takes more answers now: the result goes.
    QVERIFY(trida_.spravce->nastavLimity({5000, 200}));
    okno->odesliCekajiciVysledky();
    QTRY_COMPARE_WITH_TIMEOUT(okno->stavTridy(), trida::TEXT_ODESLANO, CEKANI);
    QCOMPARE(naServeru().size(), 1);
    okno.reset();
  }

  // A server that goes silent after it took a statement: the window goes on
  // working while the worker waits, the program's end waits for the server
  // at most 5 s, and the result keeps waiting. With a shorter limit on the
  // worker, the window learns the result waits without an end.
  void tichyServer() {
    hesloVSouboru(student_, 0);
    {
      testsupport::TichyServer ticho(serverTridy().port, "INSERT INTO kontira.behy");
      hesloVSouboru(student_, ticho.port());
      nastavTridu(student_, ticho.port());
      auto sluzby_okno = std::make_unique<testsupport::SluzbyTestu>(*slozka_);
      auto okno = std::make_unique<frmZaklad>(sluzby_okno->sluzby);
      skonci(*okno, dokoncenyTest(okno->tridaTestu(), 0));
      QTRY_VERIFY_WITH_TIMEOUT(ticho.ztichl(), CEKANI);
      QVERIFY(okno->klientTridy().odesila());
      int otevreno = 0;
      dialogy_->handlers["dlgTrida"] = [&](QDialog&) {
        ++otevreno;
        return int(QDialog::Rejected);
      };
      okno->miTrida->trigger();
      QCOMPARE(otevreno, 1);
      QVERIFY(okno->klientTridy().odesila());
      QElapsedTimer konec;
      konec.start();
      // The program ends: the window, then the services (the class's client).
      okno.reset();
      sluzby_okno.reset();
      // The bound the program promises, not a speed: without it, the end
      // would wait as long as the server.
      QVERIFY2(konec.elapsed() < trida::KlientTridy::NEJDELSI_CEKANI_NA_KONCI + 1000,
               qPrintable(QString::number(konec.elapsed())));
    }
    QCOMPARE(cekajicich(student_), 1);
    QVERIFY(naServeru().isEmpty());
    {
      testsupport::TichyServer ticho(serverTridy().port, "INSERT INTO kontira.behy");
      hesloVSouboru(student_, ticho.port());
      nastavTridu(student_, ticho.port());
      testsupport::SluzbyTestu sluzby_okno(*slozka_);
      frmZaklad okno(sluzby_okno.sluzby);
      okno.klientTridy().nastavLimitPrace(1000);
      okno.odesliCekajiciVysledky();
      QTRY_COMPARE_WITH_TIMEOUT(okno.stavTridy(), trida::TEXT_CEKA, CEKANI);
      QVERIFY(ticho.ztichl());
    }
    QCOMPARE(cekajicich(student_), 1);
    hesloVSouboru(student_);
    nastavTridu(student_);
    testsupport::SluzbyTestu sluzby_okno(*slozka_);
    frmZaklad okno(sluzby_okno.sluzby);
    okno.odesliCekajiciVysledky();
    QTRY_COMPARE_WITH_TIMEOUT(okno.stavTridy(), trida::TEXT_ODESLANO, CEKANI);
    QCOMPARE(naServeru().size(), 1);
    QCOMPARE(cekajicich(student_), 0);
  }

  // "Šifrování" in "Třída…": a new class verifies a server that is not on
  // this computer, until the user chooses; the CA file belongs to the
  // verified server, must exist, and is remembered with the choice. A
  // server without encryption refuses a connection that requires it, in
  // Czech.
  void sifrovani() {
    QTemporaryDir slozka;
    const QString ca = slozka.filePath(QStringLiteral("skola-ca.crt"));
    writeFile(ca, "-----BEGIN CERTIFICATE-----\n");
    qunsetenv("PGHOST");
    dialogy_->handlers["dlgTrida"] = [&](QDialog& d) {
      auto& t = static_cast<dlgTrida&>(d);
      const auto kontrola = [](bool ok, const char* co) {
        if (!ok) qFatal("%s", co);
      };
      kontrola(t.cboSifrovani->accessibleName() == QStringLiteral("Šifrování"), "accessible name");
      QStringList polozky;
      for (int i = 0; i < t.cboSifrovani->count(); ++i) polozky << t.cboSifrovani->itemText(i);
      kontrola(polozky == QStringList{"Bez šifrování", "Šifrovat, je-li to možné",
                                      "Šifrovat a ověřit server"},
               "entries");
      kontrola(t.cboSifrovani->currentData() == QStringLiteral("prefer"), "a local default");
      kontrola(!t.txtCertifikat->isEnabled(), "CA without verification");
      QTest::keyClicks(t.txtServer, QStringLiteral("server.skola.cz"));
      kontrola(t.cboSifrovani->currentData() == QStringLiteral("verify-full"), "a remote default");
      kontrola(t.txtCertifikat->isEnabled() && t.cmdCertifikat->isEnabled(), "CA enabled");
      // A CA file that is not there is refused in a box.
      t.txtCertifikat->setText(slozka.filePath(QStringLiteral("chybi.crt")));
      QTest::mouseClick(t.cmdOK, Qt::LeftButton);
      kontrola(t.isVisible(), "a missing CA file taken");
      t.txtCertifikat->setText(ca);
      // Against the test server, which has no encryption.
      t.txtServer->setText(QStringLiteral("127.0.0.1"));
      t.txtPort->setText(QString::number(serverTridy().port));
      t.txtDatabaze->setText(trida_.db);
      t.txtLogin->setText(student_.login);
      t.txtHeslo->setText(student_.heslo);
      QTest::mouseClick(t.cmdVyzkouset, Qt::LeftButton);
      [&] {
        QTRY_VERIFY_WITH_TIMEOUT(t.lblStav->text().contains(QStringLiteral("neumí šifrované")),
                                 CEKANI);
      }();
      kontrola(t.cboSifrovani->currentData() == QStringLiteral("verify-full"),
               "the server typed changed a choice");
      QTest::mouseClick(t.cmdOK, Qt::LeftButton);
      return QDialog::Accepted;
    };
    {
      testsupport::SluzbyTestu sluzby_okno(*slozka_);
      frmZaklad okno(sluzby_okno.sluzby);
      okno.miTrida->trigger();
      QCOMPARE(zpravy_->seen.size(), 1);
      QVERIFY(zpravy_->seen.front().text.contains(QStringLiteral("neexistuje")));
      QCOMPARE(okno.klientTridy().spojeni().sifrovani, QStringLiteral("verify-full"));
      QCOMPARE(okno.klientTridy().spojeni().certifikatCA, ca);
    }
    {
      QSettings s = uzivatelskaNastaveni();
      const trida::NastaveniTridy t = trida::nactiNastaveniTridy(s);
      QCOMPARE(t.spojeni.sifrovani, QStringLiteral("verify-full"));
      QCOMPARE(t.spojeni.certifikatCA, ca);
    }
    // Reopened: as chosen; the user's choice holds whatever server follows.
    dialogy_->handlers["dlgTrida"] = [&](QDialog& d) {
      auto& t = static_cast<dlgTrida&>(d);
      if (t.cboSifrovani->currentData() != QStringLiteral("verify-full") ||
          t.txtCertifikat->text() != ca)
        qFatal("the encryption was not remembered");
      QTest::keyClick(t.cboSifrovani, Qt::Key_Home);
      if (t.cboSifrovani->currentData() != QStringLiteral("disable")) qFatal("no choice");
      QTest::keyClicks(t.txtServer, QStringLiteral("x"));
      if (t.cboSifrovani->currentData() != QStringLiteral("disable")) qFatal("a choice undone");
      QTest::mouseClick(t.cmdOK, Qt::LeftButton);
      return QDialog::Accepted;
    };
    testsupport::SluzbyTestu sluzby_okno(*slozka_);
    frmZaklad okno(sluzby_okno.sluzby);
    okno.miTrida->trigger();
    QCOMPARE(okno.klientTridy().spojeni().sifrovani, QStringLiteral("disable"));
    QVERIFY(okno.klientTridy().spojeni().certifikatCA.isEmpty());
  }

  // The teacher's window with what a student may send besides an honest
  // result: a run whose answers do not give its score shows "neověřeno",
  // its reason in the cell's tooltip; a title and a question's text with
  // markup and escape sequences are shown as plain, clean text.
  void neovereneATexty() {
    const QString uloha = QStringLiteral("<b>Tučně</b>\x1b[31m");
    auto s1 = pripojClena(student_, trida_.db);
    trida::BehTridy b = behTridy(QStringLiteral("Jan Novák"), uloha, 2, 3);
    b.odpovedi.back().zadani = QStringLiteral("<img src=x>Otázka\x1b[2J");
    QVERIFY(s1->odesli(b));
    const Clen druhy = pridej(*trida_.spravce, QStringLiteral("cap"), QStringLiteral("Adam Čáp"));
    trida::BehTridy padelek = behTridy(QStringLiteral("Adam Čáp"), uloha, 2, 3);
    // The wrong answer said right, the score left as it was: the server
    // finds the counts within what the answers say; the replay does not.
    for (trida::OdpovedBehu& o : padelek.odpovedi) o.spravne = true;
    padelek.odpovedi.back().pravidlo.clear();
    padelek.chybne = 0;
    QVERIFY(pripojClena(druhy, trida_.db)->odesli(padelek));

    nastavTridu(ucitel_);
    hesloVSouboru(ucitel_);
    testsupport::SluzbyTestu sluzby_okno(*slozka_);
    frmZaklad okno(sluzby_okno.sluzby);
    okno.odesliCekajiciVysledky();
    QTRY_VERIFY_WITH_TIMEOUT(okno.miVysledkyTridy->isEnabled(), CEKANI);
    dlgVysledkyTridy d(okno.klientTridy());
    QTRY_VERIFY_WITH_TIMEOUT(!d.nacita(), CEKANI);
    QCOMPARE(d.tblTrida->columnCount(), 2);
    QCOMPARE(d.tblTrida->horizontalHeaderItem(1)->text(),
             QStringLiteral("<b>Tučně</b>[31m\nZměny v rozvaze"));
    QCOMPARE(d.tblTrida->item(0, 1)->text(), QStringLiteral("4 (66,6 %), neověřeno"));
    QCOMPARE(d.tblTrida->item(1, 1)->text(), QStringLiteral("4 (66,6 %)"));
    const auto prosty = [](const QString& tip) {
      QTextDocument dokument;
      dokument.setHtml(tip);
      return dokument.toPlainText();
    };
    const QString tip = prosty(d.tblTrida->item(0, 1)->toolTip());
    QVERIFY2(tip.startsWith(QStringLiteral("<b>Tučně</b>[31m (Změny v rozvaze)")), qPrintable(tip));
    QVERIFY2(tip.contains(QStringLiteral("Neověřeno: Odpověď č. ")), qPrintable(tip));
    QVERIFY(!prosty(d.tblTrida->item(1, 1)->toolTip()).contains(QStringLiteral("Neověřeno")));
    // The one question answered wrong, with the text its student sent:
    // plain and clean.
    QCOMPARE(d.lstOtazky->topLevelItemCount(), 1);
    const QTreeWidgetItem* otazka = d.lstOtazky->topLevelItem(0);
    QVERIFY2(otazka->text(0).endsWith(QStringLiteral("otázka 3: <img src=x>Otázka[2J")),
             qPrintable(otazka->text(0)));
    QCOMPARE(prosty(otazka->toolTip(0)), QStringLiteral("<img src=x>Otázka[2J"));
    const QVector<QStringList> csv = d.radkyCsv();
    QCOMPARE(csv[1].back(), QStringLiteral("neověřeno"));
    QCOMPARE(csv[2].back(), QString());
    for (const QStringList& r : csv)
      for (const QString& bunka : r) QVERIFY2(!bunka.contains(QChar(0x1b)), qPrintable(bunka));
  }

  // A student's login leaves "Výsledky třídy" off.
  void studentBezVysledkuTridy() {
    nastavTridu(student_);
    hesloVSouboru(student_);
    testsupport::SluzbyTestu sluzby_okno(*slozka_);
    frmZaklad okno(sluzby_okno.sluzby);
    okno.odesliCekajiciVysledky();
    QTRY_COMPARE_WITH_TIMEOUT(okno.tridaTestu().jmeno, QStringLiteral("Jan Novák"), CEKANI);
    QVERIFY(!okno.miVysledkyTridy->isEnabled());
  }
};

QTEST_MAIN(TstTridaOkna)
#include "tst_trida_okna.moc"
