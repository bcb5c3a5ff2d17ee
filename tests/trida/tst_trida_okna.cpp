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
#include "TestSupport.h"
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
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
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
  void hesloVSouboru(const Clen& c) {
    writeFile(pgpass_, QStringLiteral("127.0.0.1:%1:%2:%3:%4\n")
                           .arg(serverTridy().port)
                           .arg(trida_.db, c.login, c.heslo)
                           .toUtf8());
    QFile::setPermissions(pgpass_, QFile::ReadOwner | QFile::WriteOwner);
  }
  beh::Beh dokoncenyTest(const IHlavniOkno::TridaTestu& t, int chyb) {
    beh::Nastaveni n{modDeklarace::Cviceni::Tucty, true, t.jmeno, slozka_->userTask("uloha.txt"),
                     QStringLiteral("Banka")};
    n.stupnice = t.stupnice;
    modDeklarace::Spusteni s = modDeklarace::spustBeh(n);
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
      frmZaklad okno;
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
    frmZaklad znovu;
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
    frmZaklad okno;
    QVERIFY(okno.tridaTestu().nastavena);
    okno.odesliCekajiciVysledky();
    QTRY_COMPARE_WITH_TIMEOUT(okno.tridaTestu().jmeno, QStringLiteral("Jan Novák"), CEKANI);
    QCOMPARE(okno.stavTridy(), QString());
    // 2 of 3 right: 66,6 %, a 4 by this class's scale (a 3 by the program's).
    const beh::Beh b = dokoncenyTest(okno.tridaTestu(), 1);
    okno.behSkoncil(b);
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
      frmZaklad okno;
      okno.behSkoncil(dokoncenyTest(okno.tridaTestu(), 0));
      QTRY_COMPARE_WITH_TIMEOUT(okno.stavTridy(), trida::TEXT_CEKA, CEKANI);
      QVERIFY(zpravy_->seen.empty());
    }
    QCOMPARE(cekajicich(student_), 1);
    QVERIFY(naServeru().isEmpty());

    nastavTridu(student_);
    for (int start = 0; start < 2; ++start) {
      frmZaklad okno;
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
    frmZaklad okno;
    okno.behSkoncil(dokoncenyTest(okno.tridaTestu(), 0));
    QTRY_COMPARE_WITH_TIMEOUT(okno.stavTridy(), trida::TEXT_ODESLANO, 2 * CEKANI);
    QCOMPARE(dotazu, 1);
    okno.behSkoncil(dokoncenyTest(okno.tridaTestu(), 1));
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
    frmZaklad okno;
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

  // A student's login leaves "Výsledky třídy" off.
  void studentBezVysledkuTridy() {
    nastavTridu(student_);
    hesloVSouboru(student_);
    frmZaklad okno;
    okno.odesliCekajiciVysledky();
    QTRY_COMPARE_WITH_TIMEOUT(okno.tridaTestu().jmeno, QStringLiteral("Jan Novák"), CEKANI);
    QVERIFY(!okno.miVysledkyTridy->isEnabled());
  }
};

QTEST_MAIN(TstTridaOkna)
#include "tst_trida_okna.moc"
