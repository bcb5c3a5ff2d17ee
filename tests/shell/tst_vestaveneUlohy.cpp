// The three built-in tasks keep the books: checked by computation.

#include "ShellTestSupport.h"
#include "frmChyba.h"

#include <QLabel>
#include <QSet>
#include <QtTest>

using namespace modDeklarace;

class tst_vestaveneUlohy : public QObject {
  Q_OBJECT
 private slots:
  void pravidla_data();
  void pravidla();
};

void tst_vestaveneUlohy::pravidla_data() {
  QTest::addColumn<QString>("soubor");
  QTest::addColumn<QString>("typ");
  QTest::addColumn<int>("druh");
  QTest::addColumn<int>("minOtazek");
  QTest::addColumn<int>("maxOtazek");
  QTest::addColumn<bool>("vysledkova");  // with revenues and costs, ending in a profit
  QTest::newRow("ZmenyVRozvazeA") << "ZmenyVRozvazeA.txt"
                                  << "Změny v rozvaze" << int(CviceniRozvaha) << 10 << 14 << false;
  QTest::newRow("ZmenyVRozvazeB") << "ZmenyVRozvazeB.txt"
                                  << "T účty" << int(CviceniTucty) << 10 << 14 << false;
  QTest::newRow("RozAVyslA") << "RozAVyslA.txt"
                             << "T účty" << int(CviceniTucty) << 10 << 15 << true;
}

void tst_vestaveneUlohy::pravidla() {
  QFETCH(QString, soubor);
  QFETCH(QString, typ);
  QFETCH(int, druh);
  QFETCH(int, minOtazek);
  QFETCH(int, maxOtazek);
  QFETCH(bool, vysledkova);

  testsupport::ProgramFolder pf;
  const QByteArray bajty = testsupport::readFile(pf.task(soubor));
  QVERIFY(!bajty.startsWith("\xEF\xBB\xBF"));
  QCOMPARE(bajty.count('\n'), bajty.count("\r\n"));
  QVERIFY(bajty.endsWith("\r\n"));
  QCOMPARE(scripting::encode1250(scripting::decode1250(bajty)), bajty);

  QCOMPARE(NactiUlohu(CestaUlohy(soubor)), VysledekOK);
  QCOMPARE(NactiUlohuProCviceni(soubor, druh), QString());
  const TaskModel& u = Uloha;
  QCOMPARE(u.TypUlohy, typ);
  QVERIFY(u.SeznamOtazek.size() >= minOtazek && u.SeznamOtazek.size() <= maxOtazek);
  if (druh == CviceniTucty) QVERIFY(u.itemCount() <= 26);
  QCOMPARE(u.SeznamVynosu.isEmpty(), !vysledkova);
  QCOMPARE(u.SeznamNakladu.isEmpty(), !vysledkova);

  // Kind of every item: A asset, P liability, V revenue, N cost; names unique.
  QMap<QString, QChar> druhPolozky;
  QMap<QString, qint64> zustatek;
  qint64 aktiva = 0, pasiva = 0;
  const QList<std::pair<QChar, const QVector<PolozkaUlohy>*>> seznamy{{'A', &u.SeznamAktiv},
                                                                      {'P', &u.SeznamPasiv},
                                                                      {'V', &u.SeznamVynosu},
                                                                      {'N', &u.SeznamNakladu}};
  for (const auto& [k, seznam] : seznamy) {
    for (const PolozkaUlohy& p : *seznam) {
      QVERIFY2(!druhPolozky.contains(p.Nazev), qPrintable(p.Nazev));
      QVERIFY2(p.Nazev.contains(QRegularExpression(QStringLiteral(" \\(\\d{3}\\)$"))),
               qPrintable(p.Nazev));
      QCOMPARE(p.CastkaText, QString::number(p.Castka));
      QVERIFY(p.Castka >= 0);
      druhPolozky[p.Nazev] = k;
      zustatek[p.Nazev] = p.Castka;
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
      const qint64 c = TextNaCastku(o.Castka[k]);
      QVERIFY2(c != 0, qPrintable(kde));
      QCOMPARE(o.Castka[k], QString::number(c));
      zmena[druhPolozky[o.Ucty[k]]] += c;
      zustatek[o.Ucty[k]] += c;
      QVERIFY2(zustatek[o.Ucty[k]] >= 0, qPrintable(kde + ": " + o.Ucty[k]));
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
  if (!vysledkova) {
    // Asset up and asset down, liability up and down, both up, both down.
    for (const char* druhZmeny : {"A+ A-", "P+ P-", "A+ P+", "A- P-"})
      QVERIFY2(zmenyRozvahy.contains(QString::fromLatin1(druhZmeny)), druhZmeny);
  } else {
    qint64 vynosy = 0, naklady = 0;
    for (const PolozkaUlohy& p : u.SeznamVynosu) vynosy += zustatek[p.Nazev];
    for (const PolozkaUlohy& p : u.SeznamNakladu) naklady += zustatek[p.Nazev];
    QVERIFY2(vynosy > naklady, "the task ends in a profit");
    // Every revenue and cost item is used.
    for (const PolozkaUlohy& p : u.SeznamVynosu)
      QVERIFY2(zustatek[p.Nazev] > 0, qPrintable(p.Nazev));
    for (const PolozkaUlohy& p : u.SeznamNakladu)
      QVERIFY2(zustatek[p.Nazev] > 0, qPrintable(p.Nazev));
  }

  // Every explanation can be read whole in the explanation dialog.
  for (int i = 1; i <= u.SeznamOtazek.size(); ++i) {
    CisloOtazky = int16_t(i);
    frmChyba dlg;
    QLabel* popis = dlg.lblPopisChyby;
    QVERIFY2(popis->heightForWidth(popis->width()) <= popis->height(),
             qPrintable(QStringLiteral("%1 otázka %2").arg(soubor).arg(i)));
  }
}

QTEST_MAIN(tst_vestaveneUlohy)
#include "tst_vestaveneUlohy.moc"
