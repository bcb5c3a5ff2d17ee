// The results overview on its real widgets.
#include "TestSupport.h"
#include "frmVysledekRozvahy.h"

#include <QLabel>
#include <QTabBar>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

namespace md = modDeklarace;

namespace {

const QStringList Soubor = {
    QStringLiteral("Typ"),
    QStringLiteral("Aktiva"),
    QStringLiteral("Pokladna#5000#"),
    QStringLiteral("Zásoby#0#"),
    QStringLiteral("Bankovní účet# 15000 #"),
    QStringLiteral("Pasiva"),
    QStringLiteral("Základní kapitál#20000#"),
    QStringLiteral("Výnosy"),
    QStringLiteral("Tržby#0#"),
    QStringLiteral("Náklady"),
    QStringLiteral("Spotřeba#0#"),
    QStringLiteral("Otázky"),
};

md::PolozkaUlohy polozka(const QString& nazev, int32_t castka) {
  md::PolozkaUlohy p;
  p.Nazev = nazev;
  p.Castka = castka;
  p.CastkaText = QString::number(castka);
  return p;
}

// Rows as "name|amount", a red row marked with a trailing "!".
QStringList radky(const QDialog& d, const char* name) {
  auto* s = d.findChild<QTreeWidget*>(QString::fromLatin1(name));
  QStringList r;
  const QColor cervena(255, 0, 0);
  for (int i = 0; i < s->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = s->topLevelItem(i);
    const bool red =
        item->foreground(0).color() == cervena && item->foreground(1).color() == cervena;
    r << item->text(0) + QLatin1Char('|') + item->text(1) + (red ? QStringLiteral("!") : QString());
  }
  return r;
}

QString celkem(const QDialog& d, const char* name) {
  return d.findChild<QLabel*>(QString::fromLatin1(name))->text();
}

}  // namespace

class TstPrehled : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup() { folder_.reset(); }
  void rozvahy();
  void vysledekHospodareni_data();
  void vysledekHospodareni();
  void prepinaniZalozek();
  void vadnySoubor_data();
  void vadnySoubor();
  void castkaSeZnamenkem();
  void nakladyBezVynosu();

 private:
  std::unique_ptr<testsupport::ProgramFolder> folder_;
};

void TstPrehled::init() {
  folder_ = std::make_unique<testsupport::ProgramFolder>();
  testsupport::writeFile(folder_->userTask(QStringLiteral("prehled.txt")),
                         testsupport::taskBytes(Soubor));
  md::SouborUlohy = QStringLiteral("prehled.txt");
  // The task model as a run left it.
  md::Uloha.SeznamAktiv = {polozka(QStringLiteral("Pokladna"), 12000),
                           polozka(QStringLiteral("Zásoby"), 0),
                           polozka(QStringLiteral("Bankovní účet"), 8000)};
  md::Uloha.SeznamPasiv = {polozka(QStringLiteral("Základní kapitál"), 20000),
                           polozka(QStringLiteral("Dodavatelé"), 0)};
  md::Uloha.SeznamVynosu.clear();
  md::Uloha.SeznamNakladu.clear();
}

// Opening page from the file (an amount "0" left out, an amount with blanks
// shown by its value); closing page from the model (a balance posted down to
// zero left out). The overview changes nothing in the model.
void TstPrehled::rozvahy() {
  const auto predtim = md::Uloha.SeznamAktiv;
  frmVysledekRozvahy d;
  QCOMPARE(d.windowTitle(), QStringLiteral("Přehled"));
  QCOMPARE(radky(d, "lstViewAktiva"),
           (QStringList{QStringLiteral("Pokladna|5.000"), QStringLiteral("Bankovní účet|15.000")}));
  QCOMPARE(radky(d, "lstViewPasiva"), QStringList{QStringLiteral("Základní kapitál|20.000")});
  QCOMPARE(celkem(d, "lblCelkemAktiv"), QStringLiteral("20.000"));
  QCOMPARE(celkem(d, "lblCelkemPasiv"), QStringLiteral("20.000"));
  QCOMPARE(radky(d, "lstViewAktivaNovy"),
           (QStringList{QStringLiteral("Pokladna|12.000"), QStringLiteral("Bankovní účet|8.000")}));
  QCOMPARE(radky(d, "lstViewPasivaNovy"), QStringList{QStringLiteral("Základní kapitál|20.000")});
  QCOMPARE(celkem(d, "lblCelkemAktivNovy"), QStringLiteral("20.000"));
  QCOMPARE(celkem(d, "lblCelkemPasivNovy"), QStringLiteral("20.000"));
  // No revenue or cost items: two tabs and no result row.
  QCOMPARE(d.findChild<QTabBar*>(QStringLiteral("TabStrip1"))->count(), 2);
  QCOMPARE(md::Uloha.SeznamAktiv[0].Castka, predtim[0].Castka);
  auto* s = d.findChild<QTreeWidget*>(QStringLiteral("lstViewAktiva"));
  QCOMPARE(s->headerItem()->text(0), QStringLiteral("Název analytického účtu"));
  QVERIFY(!s->topLevelItem(0)->icon(0).isNull());
}

void TstPrehled::vysledekHospodareni_data() {
  QTest::addColumn<int>("vynosy");
  QTest::addColumn<int>("naklady");
  QTest::addColumn<QStringList>("radkyNakladu");
  QTest::addColumn<QString>("celkemNaklady");
  QTest::addColumn<QStringList>("radkyVynosu");
  QTest::addColumn<QString>("celkemVynosy");
  QTest::addColumn<QString>("radekPasiv");
  QTest::addColumn<QString>("celkemPasiv");
  QTest::newRow("profit") << 10000 << 6000 << QStringList{"Spotřeba|6.000", "Zisk|4.000!"}
                          << "10.000" << QStringList{"Tržby|10.000"} << "10.000"
                          << "Zisk|4.000!"
                          << "24.000";
  QTest::newRow("loss") << 3000 << 5000 << QStringList{"Spotřeba|5.000"} << "5.000"
                        << QStringList{"Tržby|3.000", "Ztráta|2.000!"} << "5.000"
                        << "Ztráta|- 2.000!"
                        << "18.000";
  QTest::newRow("revenues equal to costs")
      << 4000 << 4000 << QStringList{"Spotřeba|4.000", "Zisk|0!"} << "4.000"
      << QStringList{"Tržby|4.000"} << "4.000"
      << "Zisk|0!"
      << "20.000";
}

void TstPrehled::vysledekHospodareni() {
  QFETCH(int, vynosy);
  QFETCH(int, naklady);
  QFETCH(QStringList, radkyNakladu);
  QFETCH(QString, celkemNaklady);
  QFETCH(QStringList, radkyVynosu);
  QFETCH(QString, celkemVynosy);
  QFETCH(QString, radekPasiv);
  QFETCH(QString, celkemPasiv);
  md::Uloha.SeznamVynosu = {polozka(QStringLiteral("Tržby"), vynosy),
                            polozka(QStringLiteral("Úroky"), 0)};
  md::Uloha.SeznamNakladu = {polozka(QStringLiteral("Spotřeba"), naklady)};
  frmVysledekRozvahy d;
  auto* tabs = d.findChild<QTabBar*>(QStringLiteral("TabStrip1"));
  QCOMPARE(tabs->count(), 3);
  QCOMPARE(tabs->tabText(2), QStringLiteral("Výkaz zisku a ztrát k 31. 12."));
  QCOMPARE(radky(d, "lstViewNaklady"), radkyNakladu);
  QCOMPARE(celkem(d, "lblCelkemNaklady"), celkemNaklady);
  QCOMPARE(radky(d, "lstViewVynosy"), radkyVynosu);
  QCOMPARE(celkem(d, "lblCelkemVynosy"), celkemVynosy);
  // Carried into the closing liabilities as their last row.
  QCOMPARE(radky(d, "lstViewPasivaNovy"),
           (QStringList{QStringLiteral("Základní kapitál|20.000"), radekPasiv}));
  QCOMPARE(celkem(d, "lblCelkemPasivNovy"), celkemPasiv);
  QCOMPARE(celkem(d, "lblCelkemAktivNovy"), QStringLiteral("20.000"));
}

void TstPrehled::prepinaniZalozek() {
  md::Uloha.SeznamVynosu = {polozka(QStringLiteral("Tržby"), 100)};
  frmVysledekRozvahy d;
  d.show();
  QVERIFY(QTest::qWaitForWindowExposed(&d));
  auto* tabs = d.findChild<QTabBar*>(QStringLiteral("TabStrip1"));
  const QStringList stranky{QStringLiteral("PicRozvahaPocatek"), QStringLiteral("picRozvahaKonec"),
                            QStringLiteral("picZiskZtraty")};
  const auto viditelne = [&] {
    QStringList v;
    for (const QString& s : stranky)
      if (d.findChild<QWidget*>(s)->isVisible()) v << s;
    return v;
  };
  QCOMPARE(viditelne(), QStringList{stranky[0]});
  for (int tab : {2, 0, 1, 2, 1, 0}) {
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
    QCOMPARE(tabs->currentIndex(), tab);
    QCOMPARE(viditelne(), QStringList{stranky[tab]});
  }
}

// A task file that cannot be read again, or lacks its sections: what can be
// shown is shown, with a message naming the file.
void TstPrehled::vadnySoubor_data() {
  QTest::addColumn<QStringList>("soubor");
  QTest::addColumn<QStringList>("aktiva");
  QTest::newRow("missing") << QStringList{} << QStringList{};
  QTest::newRow("no Pasiva") << Soubor.mid(0, 5)
                             << QStringList{"Pokladna|5.000", "Bankovní účet|15.000"};
}

void TstPrehled::vadnySoubor() {
  QFETCH(QStringList, soubor);
  QFETCH(QStringList, aktiva);
  QFile::remove(folder_->userTask(QStringLiteral("prehled.txt")));
  if (!soubor.isEmpty())
    testsupport::writeFile(folder_->userTask(QStringLiteral("prehled.txt")),
                           testsupport::taskBytes(soubor));
  testsupport::Messages messages;
  testsupport::Modals modals;
  QStringList zaverecna, pocatecni;
  modals.handlers[QStringLiteral("frmVysledekRozvahy")] = [&](QDialog& d) {
    pocatecni = radky(d, "lstViewAktiva");
    zaverecna = radky(d, "lstViewAktivaNovy");
    return int(QDialog::Rejected);
  };
  frmVysledekRozvahy::ukazModalne();
  QCOMPARE(modals.seen, QStringList{QStringLiteral("frmVysledekRozvahy")});
  QCOMPARE(messages.seen.size(), 1);
  QCOMPARE(messages.seen[0].icon, ui::Icon::Critical);
  QVERIFY(messages.seen[0].text.contains(QStringLiteral("prehled.txt")));
  QCOMPARE(pocatecni, aktiva);
  QCOMPARE(zaverecna,
           (QStringList{QStringLiteral("Pokladna|12.000"), QStringLiteral("Bankovní účet|8.000")}));
}

// The opening page reads the file with the loader's rules: an amount written
// with a plus sign is shown, not dropped.
void TstPrehled::castkaSeZnamenkem() {
  QStringList soubor = Soubor;
  soubor[2] = QStringLiteral("Pokladna#+5000#");
  testsupport::writeFile(folder_->task(QStringLiteral("prehled.txt")),
                         testsupport::taskBytes(soubor));
  testsupport::Messages messages;
  frmVysledekRozvahy d;
  QCOMPARE(radky(d, "lstViewAktiva"),
           (QStringList{QStringLiteral("Pokladna|5.000"), QStringLiteral("Bankovní účet|15.000")}));
  QCOMPARE(celkem(d, "lblCelkemAktiv"), QStringLiteral("20.000"));
  QVERIFY(messages.seen.isEmpty());
}

// Costs without revenue items: the loss is carried into the closing
// liabilities as it is with revenues, so the closing balance sheet balances.
void TstPrehled::nakladyBezVynosu() {
  md::Uloha.SeznamAktiv = {polozka(QStringLiteral("Pokladna"), 2000),
                           polozka(QStringLiteral("Bankovní účet"), 15000)};
  md::Uloha.SeznamNakladu = {polozka(QStringLiteral("Spotřeba"), 3000)};
  frmVysledekRozvahy d;
  auto* tabs = d.findChild<QTabBar*>(QStringLiteral("TabStrip1"));
  QCOMPARE(tabs->tabText(2), QStringLiteral("Výkaz zisku a ztrát k 31. 12."));
  QCOMPARE(radky(d, "lstViewNaklady"), QStringList{QStringLiteral("Spotřeba|3.000")});
  QCOMPARE(radky(d, "lstViewVynosy"), QStringList{QStringLiteral("Ztráta|3.000!")});
  QCOMPARE(radky(d, "lstViewPasivaNovy"), (QStringList{QStringLiteral("Základní kapitál|20.000"),
                                                       QStringLiteral("Ztráta|- 3.000!")}));
  QCOMPARE(celkem(d, "lblCelkemAktivNovy"), QStringLiteral("17.000"));
  QCOMPARE(celkem(d, "lblCelkemPasivNovy"), QStringLiteral("17.000"));
}

QTEST_MAIN(TstPrehled)
#include "tst_prehled.moc"
