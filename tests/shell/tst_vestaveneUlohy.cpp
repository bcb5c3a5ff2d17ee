// Every built-in task keeps the books: checked by computation, and by
// answering every question right in the exercises it suits.

#include "KontrolaEditoru.h"
#include "NavrhVysvetleni.h"
#include "ShellTestSupport.h"
#include "TestOkno.h"
#include "TestSluzby.h"
#include "TextUlohy.h"
#include "TuctyPravidla.h"
#include "frmChyba.h"
#include "frmTucty.h"
#include "frmZmenyVRozvaze.h"
#include "host.h"

#include <QPushButton>
#include <QTreeWidget>

#include <QLabel>
#include <QSet>
#include <QtTest>

using namespace modDeklarace;

namespace {

// The registered capital and a long-term loan stand in the opening balance
// sheet of tasks whose topic never changes them, so no question need use them.
bool smiZustatBezOtazky(const QString& nazev) {
  return nazev.endsWith(QStringLiteral("(411)")) || nazev.endsWith(QStringLiteral("(461)"));
}

// The income tax account goes over to its MD side when the year's advances
// are paid and back when the year's tax is booked.
bool smiZmenitZnamenko(const QString& nazev) { return nazev.endsWith(QStringLiteral("(341)")); }

// Accumulated depreciation (07x, 08x) and allowances (09x, 19x, 29x, 391)
// correct an asset: they stand among the assets at zero or below.
bool jeOpravnyUcet(const QString& nazev) {
  static const QRegularExpression cislo(QStringLiteral("\\((0[789]\\d|[12]9\\d|391)\\)$"));
  return cislo.match(nazev).hasMatch();
}

// A change in the stock of own production and the capitalisation of own
// work (58x) correct the costs: their balance may stand on either side.
bool stojiNaObouStranach(const QString& nazev) {
  static const QRegularExpression cislo(QStringLiteral("\\(58\\d\\)$"));
  return cislo.match(nazev).hasMatch();
}

// Whether a balance stands where its account allows.
bool naSpravneStrane(const QString& nazev, qint64 pocatek, qint64 zustatek) {
  if (stojiNaObouStranach(nazev)) return true;
  if (jeOpravnyUcet(nazev)) return zustatek <= 0;
  return pocatek < 0 ? zustatek <= 0 : zustatek >= 0;
}

}  // namespace

class tst_vestaveneUlohy : public QObject {
  Q_OBJECT
 private slots:
  void pravidla_data();
  void pravidla();
  void behy_data();
  void behy();
};

void tst_vestaveneUlohy::pravidla_data() {
  QTest::addColumn<QString>("soubor");
  QTest::addColumn<modDeklarace::Cviceni>("druh");
  QTest::addColumn<bool>("uvodni");  // an introduction: every kind of balance-sheet change
  QTest::addColumn<bool>("zisk");    // ends in a profit
  for (const SkupinaUloh& skupina : vestaveneSkupiny())
    for (const VestavenaUloha& u : skupina.ulohy)
      QTest::newRow(qPrintable(u.soubor))
          << u.soubor << u.druh << (skupina.klic == "x1" || skupina.klic == "x2")
          << (u.soubor == QStringLiteral("RozAVyslA.txt"));
}

void tst_vestaveneUlohy::pravidla() {
  QFETCH(QString, soubor);
  QFETCH(modDeklarace::Cviceni, druh);
  QFETCH(bool, uvodni);
  QFETCH(bool, zisk);

  testsupport::ProgramFolder pf;
  const QByteArray bajty = testsupport::readFile(pf.task(soubor));
  QVERIFY(!bajty.startsWith("\xEF\xBB\xBF"));
  QCOMPARE(bajty.count('\n'), bajty.count("\r\n"));
  QVERIFY(bajty.endsWith("\r\n"));
  QCOMPARE(scripting::encode1250(scripting::decode1250(bajty)), bajty);

  const Spusteni s = spustBeh({druh, false, {}, soubor, soubor}, pf.katalog());
  QVERIFY2(s.beh, qPrintable(s.chyba));
  // Every built-in task runs as journal entries too: each question is one entry.
  const Spusteni zapisy = spustBeh({Cviceni::Zapisy, false, {}, soubor, soubor}, pf.katalog());
  QVERIFY2(zapisy.beh, qPrintable(zapisy.chyba));
  const TaskModel& u = s.beh->uloha();
  // The task editor finds nothing to warn of but the items that may stay
  // without a question.
  QVector<Misto> bezOtazky;
  for (const DruhUctu d : {DruhUctu::Aktivum, DruhUctu::Pasivum, DruhUctu::Vynos, DruhUctu::Naklad})
    for (int r = 0; r < seznam(u, d).size(); ++r)
      if (smiZustatBezOtazky(seznam(u, d)[r].Nazev)) bezOtazky << Misto{oddilPolozek(d), r};
  QStringList nalezy;
  for (const auto& n : zkontrolujUlohu(u))
    if (n.zavaznost != Zavaznost::Varovani || !bezOtazky.contains(n.misto)) nalezy << textNalezu(n);
  QCOMPARE(nalezy, QStringList());
  QCOMPARE(u.TypUlohy,
           druh == Cviceni::Tucty ? QStringLiteral("T účty") : QStringLiteral("Změny v rozvaze"));
  QCOMPARE(druhUlohy(u), druh);
  QVERIFY(u.SeznamOtazek.size() >= 8 && u.SeznamOtazek.size() <= 15);
  if (druh == Cviceni::Tucty) QVERIFY(u.itemCount() <= 26);
  // The balance sheet shows no revenues or costs: such a task has none.
  if (druh == Cviceni::Rozvaha) QVERIFY(u.SeznamVynosu.isEmpty() && u.SeznamNakladu.isEmpty());

  // Kind of every item: A asset, P liability, V revenue, N cost; names unique.
  QMap<QString, QChar> druhPolozky;
  QMap<QString, qint64> zustatek, pocatek;
  QSet<QString> pouzite;
  qint64 aktiva = 0, pasiva = 0;
  const QList<std::pair<QChar, const QVector<PolozkaUlohy>*>> seznamy{{'A', &u.SeznamAktiv},
                                                                      {'P', &u.SeznamPasiv},
                                                                      {'V', &u.SeznamVynosu},
                                                                      {'N', &u.SeznamNakladu}};
  for (const auto& [k, seznam] : seznamy) {
    for (const PolozkaUlohy& p : *seznam) {
      QVERIFY2(!druhPolozky.contains(p.Nazev), qPrintable(p.Nazev));
      // The account's number, of an analytical account too: "(221.2)".
      QVERIFY2(p.Nazev.contains(QRegularExpression(QStringLiteral(" \\(\\d{3}(\\.\\d+)?\\)$"))),
               qPrintable(p.Nazev));
      QCOMPARE(p.CastkaText, QString::number(p.Castka));
      // Only correction accounts and an uncovered loss stand below zero.
      if (p.Castka < 0)
        QVERIFY2(jeOpravnyUcet(p.Nazev) || p.Nazev.endsWith(QStringLiteral("(429)")),
                 qPrintable(p.Nazev));
      druhPolozky[p.Nazev] = k;
      zustatek[p.Nazev] = pocatek[p.Nazev] = p.Castka;
      if (k == 'A') aktiva += p.Castka;
      if (k == 'P') pasiva += p.Castka;
    }
  }
  QVERIFY(aktiva > 0);
  QCOMPARE(aktiva, pasiva);

  // Every question: two different items, non-zero amounts, the books balanced.
  QSet<QString> zmenyRozvahy;  // for balance-sheet tasks: which of the four kinds occur
  for (int i = 0; i < u.SeznamOtazek.size(); ++i) {
    const Otazka& o = u.SeznamOtazek.at(i);
    const QString kde = QStringLiteral("%1 otázka %2").arg(soubor).arg(i + 1);
    QVERIFY2(!o.Zadani.isEmpty() && o.PopisChyby.size() > 40, qPrintable(kde));
    QVERIFY2(o.Ucty[1] != o.Ucty[2], qPrintable(kde));
    QMap<QChar, qint64> zmena;
    QStringList smery;
    for (int k = 1; k <= 2; ++k) {
      QVERIFY2(druhPolozky.contains(o.Ucty[k]), qPrintable(kde + ": " + o.Ucty[k]));
      const qint64 c = *castkaOtazky(o, k);
      QVERIFY2(c != 0, qPrintable(kde));
      QCOMPARE(o.Castka[k], QString::number(c));
      zmena[druhPolozky[o.Ucty[k]]] += c;
      zustatek[o.Ucty[k]] += c;
      pouzite << o.Ucty[k];
      // A balance never leaves the side its account allows during the task.
      if (!smiZmenitZnamenko(o.Ucty[k]))
        QVERIFY2(naSpravneStrane(o.Ucty[k], pocatek[o.Ucty[k]], zustatek[o.Ucty[k]]),
                 qPrintable(kde + ": " + o.Ucty[k]));
      smery << QString(druhPolozky[o.Ucty[k]]) + (c > 0 ? '+' : '-');
      // The explanation names both accounts.
      QVERIFY2(
          o.PopisChyby.contains(o.Ucty[k]) || o.PopisChyby.contains(o.Ucty[k].section(' ', 0, 0)),
          qPrintable(kde));
    }
    QVERIFY2(zmena['A'] == zmena['P'] + zmena['V'] - zmena['N'], qPrintable(kde));
    smery.sort();
    zmenyRozvahy << smery.join(' ');
  }
  for (const QString& nazev : druhPolozky.keys()) {
    // Every item is used by a question, and ends on the side its account allows.
    QVERIFY2(pouzite.contains(nazev) || smiZustatBezOtazky(nazev), qPrintable(nazev));
    QVERIFY2(naSpravneStrane(nazev, pocatek[nazev], zustatek[nazev]), qPrintable(nazev));
  }
  if (uvodni) {
    // Asset up and asset down, liability up and down, both up, both down.
    for (const char* druhZmeny : {"A+ A-", "P+ P-", "A+ P+", "A- P-"})
      QVERIFY2(zmenyRozvahy.contains(QString::fromLatin1(druhZmeny)), druhZmeny);
  }
  if (zisk) {
    qint64 vynosy = 0, naklady = 0;
    for (const PolozkaUlohy& p : u.SeznamVynosu) vynosy += zustatek[p.Nazev];
    for (const PolozkaUlohy& p : u.SeznamNakladu) naklady += zustatek[p.Nazev];
    QVERIFY2(vynosy > naklady, "the task ends in a profit");
  }

  // Every explanation can be read whole in the explanation dialog.
  for (int i = 1; i <= u.SeznamOtazek.size(); ++i) {
    frmChyba dlg(u.SeznamOtazek[i - 1].PopisChyby);
    QVERIFY2(dlg.celyTextViditelny(),
             qPrintable(QStringLiteral("%1 otázka %2").arg(soubor).arg(i)));
  }
}

// Every built-in task answered right in each exercise it suits (a task of
// the balance sheet also on the T-account board), to a closing balance sheet
// whose two sides are equal.
void tst_vestaveneUlohy::behy_data() {
  QTest::addColumn<QString>("soubor");
  QTest::addColumn<modDeklarace::Cviceni>("druh");
  for (const SkupinaUloh& skupina : vestaveneSkupiny())
    for (const VestavenaUloha& u : skupina.ulohy) {
      QTest::addRow("%s T účty", qPrintable(u.soubor)) << u.soubor << Cviceni::Tucty;
      if (u.druh == Cviceni::Rozvaha)
        QTest::addRow("%s Změny v rozvaze", qPrintable(u.soubor)) << u.soubor << Cviceni::Rozvaha;
    }
}

void tst_vestaveneUlohy::behy() {
  QFETCH(QString, soubor);
  QFETCH(modDeklarace::Cviceni, druh);
  testsupport::ProgramFolder pf;
  testsupport::Messages zpravy;  // the end-of-run questions answered Cancel
  testsupport::Modals modaly;
  testsupport::SluzbyTestu sluzby(pf);
  testsupport::TestOkno okno(sluzby.sluzby);
  std::deque<bool> odecist;
  modaly.handlers["frmRubLic"] = [&](QDialog& d) {
    const bool minus = !odecist.empty() && odecist.front();
    if (!odecist.empty()) odecist.pop_front();
    d.findChild<QPushButton*>(minus ? "cmdMinus" : "cmdPlus")->click();
    return int(QDialog::Accepted);
  };
  QString aktiva, pasiva;
  modaly.handlers["frmVysledekRozvahy"] = [&](QDialog& d) {
    aktiva = d.findChild<QLabel*>("lblCelkemAktivNovy")->text();
    pasiva = d.findChild<QLabel*>("lblCelkemPasivNovy")->text();
    return int(QDialog::Accepted);
  };
  beh::Beh b = testsupport::spustBeh(soubor, druh);
  ICviceni* c = okno.spust(b);
  QVERIFY(c);
  QPointer<QWidget> form = c->formular();
  form->resize(1024, 740);
  const int pocet = b.PocetOtazek();
  const TaskModel uloha = b.uloha();
  for (int q = 1; q <= pocet; ++q) {
    QCOMPARE(dynamic_cast<ICviceni*>(form.data())->beh().CisloOtazky(), q);
    const Otazka& o = uloha.SeznamOtazek[q - 1];
    // The question is read whole on a small screen.
    const auto* ukol = form->findChild<QLabel*>(QStringLiteral("lblUkol"));
    QCOMPARE(ukol->text(), o.Zadani);
    QVERIFY2(QFontMetrics(ukol->font())
                     .boundingRect(QRect(0, 0, ukol->width(), 1000000), Qt::TextWordWrap, o.Zadani)
                     .height() <= ukol->height(),
             qPrintable(QStringLiteral("otázka %1").arg(q)));
    for (int k = 1; k <= 2; ++k) {
      const int32_t c = *castkaOtazky(o, k);
      if (druh == Cviceni::Rozvaha) {
        // The item row of the account: a double-click, then add or subtract.
        odecist.push_back(c < 0);
        bool nalezen = false;
        for (const char* nazev : {"lstViewAktiva", "lstViewPasiva"}) {
          auto* s = form->findChild<QTreeWidget*>(nazev);
          for (int i = 0; i < s->topLevelItemCount() && !nalezen; ++i) {
            QTreeWidgetItem* r = s->topLevelItem(i);
            if (r->text(0) != o.Ucty[k] || r->text(1) == QLatin1String(" ")) continue;
            nalezen = true;
            s->scrollToItem(r);
            const QPoint p = s->visualItemRect(r).center();
            QTest::mouseClick(s->viewport(), Qt::LeftButton, {}, p);
            QTest::mouseDClick(s->viewport(), Qt::LeftButton, {}, p);
          }
        }
        QVERIFY2(nalezen, qPrintable(o.Ucty[k]));
      } else {
        // The right side's button of the account on the board.
        const QVector<tucty::PolozkaTabule> poradi = tucty::poradiTabule(uloha);
        int n = 0;
        while (n < poradi.size() && tucty::polozka(uloha, poradi[n]).Nazev != o.Ucty[k]) ++n;
        QVERIFY(n < poradi.size());
        const bool naMD = tucty::rosteNaMD(poradi[n].druh) == (c >= 0);
        QPushButton* tlacitko = nullptr;
        for (automation::HostedControl* h : form->findChildren<automation::HostedControl*>())
          if (h->widget() && h->widget()->objectName() == QStringLiteral("Ucet(%1)").arg(n + 1))
            for (QPushButton* b : h->widget()->findChildren<QPushButton*>())
              if (b->text() == (naMD ? "+ MD" : "+ D")) tlacitko = b;
        QVERIFY(tlacitko);
        tlacitko->click();
      }
    }
  }
  QVERIFY2(!modaly.seen.contains("frmChyba"), qPrintable(modaly.seen.join(',')));
  QVERIFY(modaly.seen.contains("frmVysledekRozvahy"));
  QVERIFY(!aktiva.isEmpty());
  QCOMPARE(aktiva, pasiva);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QTEST_MAIN(tst_vestaveneUlohy)
#include "tst_vestaveneUlohy.moc"
