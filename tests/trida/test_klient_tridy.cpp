// The program's side of the class, below the windows: the class remembered
// in the settings without its password, a kept run as the server takes it,
// and the client that sends the runs waiting in the results database in its
// worker, against the real test server: sent once, kept waiting while the
// server is out of reach, a password asked for once.
#include "KlientTridy.h"
#include "ServerTridy.h"
#include "Uloziste.h"
#include "UmeleBehy.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace testsupport;

namespace {

// A port on the loopback address where no server listens.
constexpr int ZADNY_PORT = 1;

}  // namespace

class TestKlientTridy : public QObject {
  Q_OBJECT

  QTemporaryDir slozka_;
  std::unique_ptr<archiv::Uloziste> uloziste_;
  TestTrida trida_;
  Clen student_;

  trida::NastaveniSpojeni spojeni(int port = 0, bool sHeslem = true) const {
    trida::NastaveniSpojeni n;
    n.server = QStringLiteral("127.0.0.1");
    n.port = port ? port : serverTridy().port;
    n.databaze = trida_.db;
    n.login = student_.login;
    if (sHeslem) n.heslo = student_.heslo;
    return n;
  }
  archiv::UlozenyBeh uloz(const trida::NastaveniSpojeni& n, const QString& uloha,
                          const QDateTime& konec = QDateTime::currentDateTime()) {
    archiv::UlozenyBeh b = umelyBeh(9, uloha, konec);
    b.nastaveni.jmeno = QStringLiteral("Jan Novák");
    b.trida = trida::klicTridy(n);
    if (!uloziste_->uloz(b)) qFatal("%s", qPrintable(uloziste_->chyba()));
    return b;
  }
  // One round of sending, to its end.
  std::pair<bool, trida::VysledekOdeslani> odesli(trida::KlientTridy& k) {
    QSignalSpy spy(&k, &trida::KlientTridy::odeslani);
    k.odesliCekajici();
    if (!spy.wait(20000)) qFatal("no answer from the client");
    return {spy.at(0).at(0).toBool(), spy.at(0).at(1).value<trida::VysledekOdeslani>()};
  }
  // The student's runs on the server, by id.
  QStringList naServeru() {
    auto t = pripojClena(student_, trida_.db);
    QStringList ids;
    for (const auto& v : t->vysledky().value_or(QVector<trida::VysledekTridy>())) ids << v.beh.id;
    return ids;
  }

 private slots:
  void init() {
    QString chyba;
    QStringList oznameni;
    uloziste_ = archiv::Uloziste::otevri(
        slozka_.filePath(QUuid::createUuid().toString()) + QStringLiteral(".sqlite"), chyba,
        oznameni);
    QVERIFY2(uloziste_, qPrintable(chyba));
    trida_ = novaTrida();
    student_ = pridej(*trida_.spravce, QStringLiteral("novak"), QStringLiteral("Jan Novák"));
  }
  void cleanup() {
    trida_.spravce.reset();
    uloziste_.reset();
  }

  // Everything but the password goes to the settings and comes back; the
  // name and scale the server gave last go with the class they came from.
  void nastaveniBezHesla() {
    const QString cesta = slozka_.filePath(QStringLiteral("Kontira.conf"));
    trida::NastaveniSpojeni n;
    n.server = QStringLiteral("server.skola.cz");
    n.port = 5433;
    n.databaze = QStringLiteral("trida4a");
    n.login = QStringLiteral("novakj");
    n.heslo = QStringLiteral("Tajne-Heslo-123");
    {
      QSettings s(cesta, QSettings::IniFormat);
      trida::ulozNastaveniTridy(s, n, true);
      trida::ulozPrihlaseni(s,
                            {n.login, QStringLiteral("Jan Novák"), false, {{95, 80, 60, 40}}, {}});
    }
    QFile f(cesta);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray obsah = f.readAll();
    QVERIFY(!obsah.contains("Tajne-Heslo-123"));
    QVERIFY(obsah.contains("server.skola.cz"));
    QSettings s(cesta, QSettings::IniFormat);
    const trida::NastaveniTridy t = trida::nactiNastaveniTridy(s);
    QVERIFY(t.nastavena);
    QCOMPARE(t.spojeni.server, n.server);
    QCOMPARE(t.spojeni.port, n.port);
    QCOMPARE(t.spojeni.databaze, n.databaze);
    QCOMPARE(t.spojeni.login, n.login);
    QVERIFY(t.spojeni.heslo.isEmpty());
    QCOMPARE(t.jmeno, QStringLiteral("Jan Novák"));
    QCOMPARE(t.stupnice, (Stupnice{{95, 80, 60, 40}}));
    // Another login: what the server said of the first is gone.
    n.login = QStringLiteral("malae");
    trida::ulozNastaveniTridy(s, n, true);
    const trida::NastaveniTridy jina = trida::nactiNastaveniTridy(s);
    QVERIFY(jina.jmeno.isEmpty());
    QCOMPARE(jina.stupnice, Stupnice());
    QCOMPARE(trida::klicTridy(n), QStringLiteral("malae@trida4a"));
  }

  // A kept run as the server takes it: what the server reads back is what
  // the history holds.
  void behTridy() {
    archiv::UlozenyBeh u = umelyBeh(12, QStringLiteral("Banka"), QDateTime::currentDateTime());
    u.stupnice = {{95, 80, 60, 40}};
    const trida::BehTridy b = trida::behTridy(u);
    QCOMPARE(QUuid::fromString(b.id), u.id);
    QCOMPARE(b.uloha, QStringLiteral("Banka"));
    QCOMPARE(b.cviceni, QStringLiteral("T účty"));
    QCOMPARE(b.spravne, u.spravne);
    QCOMPARE(b.chybne, u.chybne);
    QCOMPARE(b.stupnice, u.stupnice);
    QCOMPARE(b.odpovedi.size(), u.odpovedi.size());
    for (qsizetype i = 0; i < b.odpovedi.size(); ++i) {
      QCOMPARE(b.odpovedi[i].spravne, u.odpovedi[i].spravne);
      QCOMPARE(b.odpovedi[i].odpoved, u.odpovedi[i].vaseOdpoved());
      QCOMPARE(b.odpovedi[i].pravidlo.isEmpty(), u.odpovedi[i].spravne);
    }
    QVERIFY2(trida::chybaBehu(b).isEmpty(), qPrintable(trida::chybaBehu(b)));
  }

  // The runs kept for this class go, each once, and are marked sent; a run
  // for another class and one for none stay where they are. A second round
  // has nothing to send.
  void odeslaniJednou() {
    const trida::NastaveniSpojeni n = spojeni();
    const auto a = uloz(n, QStringLiteral("A"), QDateTime::currentDateTime().addSecs(-60));
    const auto b = uloz(n, QStringLiteral("B"));
    trida::NastaveniSpojeni jina = n;
    jina.databaze = QStringLiteral("jina");
    const auto c = uloz(jina, QStringLiteral("C"));
    archiv::UlozenyBeh zadna = umelyBeh(9, QStringLiteral("D"), QDateTime::currentDateTime());
    QVERIFY(uloziste_->uloz(zadna));

    trida::KlientTridy k([this] { return uloziste_.get(); });
    k.nastav(n, true);
    QSignalSpy prihlaseni(&k, &trida::KlientTridy::prihlaseniZjisteno);
    const auto [vse, v] = odesli(k);
    QVERIFY2(vse, qPrintable(v.chyba.text));
    QCOMPARE(v.cekajicich, 2);
    QCOMPARE(prihlaseni.size(), 1);
    QVERIFY(k.prihlaseni());
    QCOMPARE(k.prihlaseni()->jmeno, QStringLiteral("Jan Novák"));
    QVERIFY(!k.prihlaseni()->ucitel);
    QStringList ids = naServeru();
    ids.sort();
    QStringList ocekavane{a.id.toString(QUuid::WithoutBraces), b.id.toString(QUuid::WithoutBraces)};
    ocekavane.sort();
    QCOMPARE(ids, ocekavane);
    QVERIFY(uloziste_->nacti(a.id)->odeslano.isValid());
    QVERIFY(!uloziste_->nacti(c.id)->odeslano.isValid());
    QVERIFY(!uloziste_->nacti(zadna.id)->odeslano.isValid());

    const auto [znovu, v2] = odesli(k);
    QVERIFY(znovu);
    QCOMPARE(v2.cekajicich, 0);
    QCOMPARE(naServeru().size(), 2);
  }

  // Out of reach: the run waits, marked unsent, and the client says why;
  // once the server can be reached, it goes, once.
  void offline() {
    const trida::NastaveniSpojeni mimo = spojeni(ZADNY_PORT);
    const trida::NastaveniSpojeni n = spojeni();
    trida::KlientTridy k([this] { return uloziste_.get(); });
    k.nastav(mimo, true);
    const auto b = uloz(mimo, QStringLiteral("A"));
    const auto [vse, v] = odesli(k);
    QVERIFY(!vse);
    QCOMPARE(v.chyba.druh, trida::Chyba::Druh::Spojeni);
    QVERIFY(!trida::chybiHeslo(v.chyba));
    QCOMPARE(*uloziste_->cekajici(trida::klicTridy(mimo)), QVector<QUuid>{b.id});
    QVERIFY(naServeru().isEmpty());

    k.nastav(n, true);
    const auto [ted, v2] = odesli(k);
    QVERIFY2(ted, qPrintable(v2.chyba.text));
    QCOMPARE(v2.cekajicich, 1);
    QCOMPARE(naServeru(), QStringList{b.id.toString(QUuid::WithoutBraces)});
    QCOMPARE(uloziste_->cekajici(trida::klicTridy(n))->size(), 0);
    QCOMPARE(odesli(k).second.cekajicich, 0);
    QCOMPARE(naServeru().size(), 1);
  }

  // A run the server refuses for its values (more answers than the class
  // takes) is marked refused with the reason, under the settings that held;
  // it is not sent again while they hold, and is when the class's settings
  // here or on the server change.
  void odmitnuti() {
    QVERIFY(trida_.spravce->nastavLimity({2, 200}));
    const trida::NastaveniSpojeni n = spojeni();
    const auto b = uloz(n, QStringLiteral("A"));
    trida::KlientTridy k([this] { return uloziste_.get(); });
    k.nastav(n, true);
    auto [vse, v] = odesli(k);
    QVERIFY(!vse);
    QCOMPARE(v.cekajicich, 1);
    QCOMPARE(v.odmitnute.size(), 1);
    QCOMPARE(v.odmitnute.front().first, b.id);
    QVERIFY(trida::jeOdmitnuti(v.chyba));
    QVERIFY2(v.odmitnute.front().second.contains(QStringLiteral("nejvýš 2 odpovědí")),
             qPrintable(v.odmitnute.front().second));
    QVERIFY(v.klicOdmitnuti.startsWith(trida::klicOdmitnuti(n) + QLatin1Char('|')));
    QVERIFY(uloziste_->cekajici(trida::klicTridy(n))->isEmpty());
    QCOMPARE(uloziste_->odmitnute(trida::klicTridy(n))->front().pri, v.klicOdmitnuti);
    QCOMPARE(uloziste_->nacti(b.id)->odmitnuto, v.odmitnute.front().second);

    std::tie(vse, v) = odesli(k);
    QVERIFY(vse);
    QCOMPARE(v.cekajicich, 0);

    // Another way to the same class: tried again, refused again under it.
    trida::NastaveniSpojeni jinak = n;
    jinak.sifrovani = trida::BEZ_SIFROVANI;
    k.nastav(jinak, true);
    std::tie(vse, v) = odesli(k);
    QCOMPARE(v.cekajicich, 1);
    QCOMPARE(v.odmitnute.size(), 1);
    QVERIFY(v.klicOdmitnuti.startsWith(trida::klicOdmitnuti(jinak)));
    QCOMPARE(odesli(k).second.cekajicich, 0);

    // The class takes more answers: the run goes.
    QVERIFY(trida_.spravce->nastavLimity({5000, 200}));
    std::tie(vse, v) = odesli(k);
    QVERIFY2(vse, qPrintable(v.chyba.text));
    QCOMPARE(v.cekajicich, 1);
    QCOMPARE(naServeru(), QStringList{b.id.toString(QUuid::WithoutBraces)});
    QVERIFY(uloziste_->odmitnute(trida::klicTridy(n))->isEmpty());
  }

  // A login over the day's cap of runs: the run waits for another day, with
  // the cap named, and is not refused.
  void denniLimit() {
    QVERIFY(trida_.spravce->nastavLimity({5000, 1}));
    const trida::NastaveniSpojeni n = spojeni();
    const auto a = uloz(n, QStringLiteral("A"), QDateTime::currentDateTime().addSecs(-60));
    const auto b = uloz(n, QStringLiteral("B"));
    trida::KlientTridy k([this] { return uloziste_.get(); });
    k.nastav(n, true);
    const auto [vse, v] = odesli(k);
    QVERIFY(!vse);
    QCOMPARE(v.odeslane, QVector<QUuid>{a.id});
    QVERIFY(v.odmitnute.isEmpty());
    QVERIFY(!trida::jeOdmitnuti(v.chyba));
    QVERIFY2(v.chyba.text.contains(QStringLiteral("nejvýš 1 běhů za den")),
             qPrintable(v.chyba.text));
    QCOMPARE(*uloziste_->cekajici(trida::klicTridy(n)), QVector<QUuid>{b.id});
  }

  // Without a password (and none in libpq's file) the client asks for one
  // once a session; given, the run goes.
  void heslo() {
    const trida::NastaveniSpojeni bez = spojeni(0, false);
    const auto b = uloz(bez, QStringLiteral("A"));
    trida::KlientTridy k([this] { return uloziste_.get(); });
    k.nastav(bez, true);
    QSignalSpy hesla(&k, &trida::KlientTridy::potrebaHesla);
    auto [vse, v] = odesli(k);
    QVERIFY(!vse);
    QVERIFY2(trida::chybiHeslo(v.chyba), qPrintable(v.chyba.text));
    QCOMPARE(hesla.size(), 1);
    QVERIFY(k.hesloDotazano());
    std::tie(vse, v) = odesli(k);
    QVERIFY(!vse);
    QCOMPARE(hesla.size(), 1);
    k.nastavHeslo(student_.heslo);
    std::tie(vse, v) = odesli(k);
    QVERIFY2(vse, qPrintable(v.chyba.text));
    QCOMPARE(naServeru(), QStringList{b.id.toString(QUuid::WithoutBraces)});
  }
};

QTEST_GUILESS_MAIN(TestKlientTridy)
#include "test_klient_tridy.moc"
