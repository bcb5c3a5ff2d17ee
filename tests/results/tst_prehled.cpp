// The results overview on its real widgets.
#include "BehTest.h"
#include "SeznamVykazu.h"
#include "TestSupport.h"
#include "TiskVysledku.h"
#include "UzivatelskaNastaveni.h"
#include "frmVysledekRozvahy.h"

#include <QInputDialog>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTabBar>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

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
  void souborNahrazenBehemBehu_data();
  void souborNahrazenBehemBehu();
  void castkaSeZnamenkem();
  void nakladyBezVynosu();
  void velikostAZkracovani_data();
  void velikostAZkracovani();
  void velikostSeZapamatuje();
  void tiskSeJmenem();

 private:
  // A run of the task file prehled.txt (Soubor with these questions), every
  // question answered right.
  beh::Beh beh(const QStringList& otazky, const QStringList& soubor = Soubor);
  std::unique_ptr<testsupport::ProgramFolder> folder_;
};

beh::Beh TstPrehled::beh(const QStringList& otazky, const QStringList& soubor) {
  testsupport::writeFile(folder_->userTask(QStringLiteral("prehled.txt")),
                         testsupport::taskBytes(soubor + otazky));
  // The task's own exercise: the T accounts where it has revenues or costs.
  beh::Beh b = testsupport::spustBeh(QStringLiteral("prehled.txt"), modDeklarace::Cviceni::Zadne);
  while (b.bezi()) testsupport::odpovezSpravne(b);
  return b;
}

void TstPrehled::init() { folder_ = std::make_unique<testsupport::ProgramFolder>(); }

// Opening page from the task as loaded (an amount "0" left out, an amount
// with blanks shown by its value); closing page from the run's books (a
// balance posted down to zero left out).
void TstPrehled::rozvahy() {
  const beh::Beh b = beh({QStringLiteral("Výběr#Pokladna#Bankovní účet#7000#-7000#-")},
                         Soubor.mid(0, 7) + QStringList{QStringLiteral("Dodavatelé#0#")} +
                             QStringList{QStringLiteral("Výnosy"), QStringLiteral("Náklady"),
                                         QStringLiteral("Otázky")});
  frmVysledekRozvahy d(b);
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
  // and "Deník" and "Obratová předvaha"
  QCOMPARE(d.findChild<QTabBar*>(QStringLiteral("TabStrip1"))->count(), 4);
  QCOMPARE(d.findChild<QTabBar*>(QStringLiteral("TabStrip1"))->tabText(2), QStringLiteral("Deník"));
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
  QTest::addColumn<QString>("radekVykazu");
  QTest::newRow("profit") << 10000 << 6000 << QStringList{"Spotřeba|6.000", "Zisk|4.000!"}
                          << "10.000" << QStringList{"Tržby|10.000"} << "10.000"
                          << "Zisk|4.000!"
                          << "24.000"
                          << "Výnosy celkem 10.000, náklady celkem 6.000, zisk 4.000";
  QTest::newRow("loss") << 3000 << 5000 << QStringList{"Spotřeba|5.000"} << "5.000"
                        << QStringList{"Tržby|3.000", "Ztráta|2.000!"} << "5.000"
                        << "Ztráta|- 2.000!"
                        << "18.000"
                        << "Výnosy celkem 3.000, náklady celkem 5.000, ztráta 2.000";
  QTest::newRow("revenues equal to costs")
      << 4000 << 4000 << QStringList{"Spotřeba|4.000", "Zisk|0!"} << "4.000"
      << QStringList{"Tržby|4.000"} << "4.000"
      << "Zisk|0!"
      << "20.000"
      << "Výnosy celkem 4.000, náklady celkem 4.000, zisk 0";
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
  QFETCH(QString, radekVykazu);
  // Sales and costs paid through the till.
  QStringList soubor = Soubor;
  soubor.insert(9, QStringLiteral("Úroky#0#"));
  const beh::Beh b = beh({QStringLiteral("Tržba#Pokladna#Tržby#%1#%1#-").arg(vynosy),
                          QStringLiteral("Spotřeba#Spotřeba#Pokladna#%1#-%1#-").arg(naklady)},
                         soubor);
  frmVysledekRozvahy d(b);
  auto* tabs = d.findChild<QTabBar*>(QStringLiteral("TabStrip1"));
  QCOMPARE(tabs->count(), 5);
  QCOMPARE(tabs->tabText(2), QStringLiteral("Výkaz zisku a ztrát k 31. 12."));
  QCOMPARE(radky(d, "lstViewNaklady"), radkyNakladu);
  QCOMPARE(celkem(d, "lblCelkemNaklady"), celkemNaklady);
  QCOMPARE(radky(d, "lstViewVynosy"), radkyVynosu);
  QCOMPARE(celkem(d, "lblCelkemVynosy"), celkemVynosy);
  // Both sums say only "Součet:", the line under the lists what the items sum to.
  QCOMPARE(celkem(d, "lblCelkemNakladyPopisek"), QStringLiteral("Součet:"));
  QCOMPARE(celkem(d, "lblCelkemVynosyPopisek"), QStringLiteral("Součet:"));
  QCOMPARE(celkem(d, "lblVykazCelkem"), radekVykazu);
  auto* stranka = d.findChild<QWidget*>(QStringLiteral("picZiskZtraty"));
  QCOMPARE(d.findChild<QLabel*>(QStringLiteral("lblVykazCelkem"))->parentWidget(), stranka);
  // The printout says the same.
  const QString tisk = TiskVysledku::html(TiskVysledku::sestavaPrehledu(
      prehled::prehled(b), QStringLiteral("prehled"), QDate(2026, 1, 2)));
  QVERIFY(tisk.contains(radekVykazu.toHtmlEscaped()));
  QVERIFY(tisk.contains(QStringLiteral("Součet:")));
  QVERIFY(!tisk.contains(QStringLiteral("Celkem náklady")));
  // Carried into the closing liabilities as their last row.
  QCOMPARE(radky(d, "lstViewPasivaNovy"),
           (QStringList{QStringLiteral("Základní kapitál|20.000"), radekPasiv}));
  QCOMPARE(celkem(d, "lblCelkemPasivNovy"), celkemPasiv);
  QCOMPARE(celkem(d, "lblCelkemAktivNovy"), celkemPasiv);
}

void TstPrehled::prepinaniZalozek() {
  const beh::Beh b = beh({QStringLiteral("Tržba#Pokladna#Tržby#100#100#-")});
  frmVysledekRozvahy d(b);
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

// The task file replaced or removed on disk after the first question: the
// run, its overview and its printout stay on the books the run started with.
void TstPrehled::souborNahrazenBehemBehu_data() {
  QTest::addColumn<QStringList>("novy");  // empty: the file is removed
  QTest::newRow("replaced") << QStringList{"Typ",
                                           "Aktiva",
                                           "Pokladna#90000#",
                                           "Pasiva",
                                           "Základní kapitál#90000#",
                                           "Výnosy",
                                           "Náklady",
                                           "Otázky",
                                           "Jiná#Pokladna#Základní kapitál#1#1#-"};
  QTest::newRow("removed") << QStringList{};
}

void TstPrehled::souborNahrazenBehemBehu() {
  QFETCH(QStringList, novy);
  const QString cesta = folder_->userTask(QStringLiteral("prehled.txt"));
  testsupport::writeFile(
      cesta,
      testsupport::taskBytes(Soubor + QStringList{"Výběr#Pokladna#Bankovní účet#7000#-7000#-",
                                                  "Tržba#Pokladna#Tržby#500#500#-"}));
  beh::Beh b =
      testsupport::spustBeh(QStringLiteral("prehled.txt"), modDeklarace::Cviceni::Tucty, true);
  testsupport::odpovezSpravne(b);
  QFile::remove(cesta);
  if (!novy.isEmpty()) testsupport::writeFile(cesta, testsupport::taskBytes(novy));
  testsupport::odpovezSpravne(b);
  QVERIFY(b.skoncil());

  testsupport::Messages messages;
  testsupport::Modals modals;
  QStringList pocatecni, zaverecna, vynosy;
  modals.handlers[QStringLiteral("frmVysledekRozvahy")] = [&](QDialog& d) {
    pocatecni = radky(d, "lstViewAktiva");
    zaverecna = radky(d, "lstViewAktivaNovy");
    vynosy = radky(d, "lstViewVynosy");
    return int(QDialog::Rejected);
  };
  frmVysledekRozvahy::ukazModalne(b);
  QCOMPARE(modals.seen, QStringList{QStringLiteral("frmVysledekRozvahy")});
  QVERIFY(messages.seen.isEmpty());
  QCOMPARE(pocatecni, (QStringList{"Pokladna|5.000", "Bankovní účet|15.000"}));
  QCOMPARE(zaverecna, (QStringList{"Pokladna|12.500", "Bankovní účet|8.000"}));
  QCOMPARE(vynosy, QStringList{"Tržby|500"});
  // The printout of the same run.
  const QString html = TiskVysledku::html(
      TiskVysledku::sestavaPrehledu(prehled::prehled(b), b.NazevUlohy(), QDate(2026, 12, 1)));
  QVERIFY(html.contains(QStringLiteral("15.000")));
  QVERIFY(html.contains(QStringLiteral("12.500")));
  QVERIFY(!html.contains(QStringLiteral("90.000")));
  // The next start takes the file as it is now.
  const modDeklarace::Spusteni dalsi = modDeklarace::spustBeh(
      {modDeklarace::Cviceni::Tucty, false, {}, QStringLiteral("prehled.txt"), {}},
      modDeklarace::Katalog(testsupport::slozkyTestu()));
  QCOMPARE(dalsi.beh.has_value(), !novy.isEmpty());
  if (dalsi.beh) QCOMPARE(dalsi.beh->uloha().SeznamAktiv[0].Castka, 90000);
}

// The opening page holds the task as the loader read it: an amount written
// with a plus sign is shown, not dropped.
void TstPrehled::castkaSeZnamenkem() {
  QStringList soubor = Soubor;
  soubor[2] = QStringLiteral("Pokladna#+5000#");
  testsupport::Messages messages;
  const beh::Beh b = beh({QStringLiteral("Nic#Pokladna#Bankovní účet#1#-1#-")}, soubor);
  frmVysledekRozvahy d(b);
  QCOMPARE(radky(d, "lstViewAktiva"),
           (QStringList{QStringLiteral("Pokladna|5.000"), QStringLiteral("Bankovní účet|15.000")}));
  QCOMPARE(celkem(d, "lblCelkemAktiv"), QStringLiteral("20.000"));
  QVERIFY(messages.seen.isEmpty());
}

// Costs without revenue items: the loss is carried into the closing
// liabilities as it is with revenues, so the closing balance sheet balances.
void TstPrehled::nakladyBezVynosu() {
  QStringList soubor = Soubor;
  soubor.removeAt(8);  // no revenue item
  const beh::Beh b = beh({QStringLiteral("Spotřeba#Spotřeba#Pokladna#3000#-3000#-")}, soubor);
  frmVysledekRozvahy d(b);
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

namespace {

// A task of long names, each with its account number.
const QStringList DlouheNazvy = {
    "Typ",
    "T účty",
    "Aktiva",
    "Pokladna (211)#20000#",
    "Bankovní účty (221)#300000#",
    "Odběratelé (311)#45000#",
    "Poskytnuté provozní zálohy na dodávky materiálu (314)#12000#",
    "Materiál na skladě (112)#30000#",
    "Pasiva",
    "Základní kapitál (411)#250000#",
    "Krátkodobé bankovní úvěry (231)#100000#",
    "Nerozdělený zisk minulých let (428)#57000#",
    "Výnosy",
    "Tržby z prodeje vlastních výrobků a služeb (601)#0#",
    "Náklady",
    "Spotřeba materiálu a energie ve výrobě (501)#0#",
    "Otázky",
    "Výběr z banky do pokladny#Pokladna (211)#Bankovní účty (221)#10000#-10000#-",
    "Odběratel zaplatil fakturu#Bankovní účty (221)#Odběratelé (311)#15000#-15000#-",
    "Splátka úvěru#Krátkodobé bankovní úvěry (231)#Bankovní účty (221)#-20000#-20000#-",
    "Spotřeba materiálu#Spotřeba materiálu a energie ve výrobě (501)#"
    "Materiál na skladě (112)#8000#-8000#-",
    "Tržba na účet#Bankovní účty (221)#Tržby z prodeje vlastních výrobků a služeb (601)#"
    "30000#30000#-",
    "Záloha dodavateli#Poskytnuté provozní zálohy na dodávky materiálu (314)#"
    "Bankovní účty (221)#5000#-5000#-",
};

// How a list draws the name of row i: cut by its delegate for the room its
// column gives it.
QString zobrazenyNazev(QTreeWidget* s, int i, int* sirkaTextu, QFont* pismo) {
  const QModelIndex index = s->model()->index(i, 0);
  QStyleOptionViewItem o;
  o.initFrom(s->viewport());
  o.widget = s;
  o.rect = s->visualRect(index);
  o.decorationSize = s->iconSize();
  o.font = s->font();
  o.fontMetrics = QFontMetrics(o.font);
  o.features |= QStyleOptionViewItem::HasDisplay;
  auto* d = static_cast<vykaz::NazevSCislem*>(s->itemDelegate());
  const QString text = d->zobrazenyText(o, index);
  // The room the style draws the text in.
  QStyleOptionViewItem v(o);
  v.text = text;
  if (s->model()->data(index, Qt::DecorationRole).isValid()) {
    v.features |= QStyleOptionViewItem::HasDecoration;
  }
  const QVariant f = s->model()->data(index, Qt::FontRole);
  *pismo = f.isValid() ? f.value<QFont>().resolve(o.font) : o.font;
  v.font = *pismo;
  v.fontMetrics = QFontMetrics(*pismo);
  const QStyle* styl = s->style();
  const int okraj = styl->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, s) + 1;
  *sirkaTextu = styl->subElementRect(QStyle::SE_ItemViewItemText, &v, s).width() - 2 * okraj;
  return text;
}

}  // namespace

// The overview opened on a screen area of 1024 × 768 and 1280 × 1024, at
// 100 % and 200 %, and at its smallest: every tab's title whole and in
// sight; every name cut anywhere, bold or not, keeps its account number and
// fits its room whole (so that the list does not cut it again).
void TstPrehled::velikostAZkracovani_data() {
  QTest::addColumn<QSize>("obrazovka");
  QTest::addColumn<int>("procent");
  QTest::addColumn<bool>("nejmensi");
  for (const QSize o : {QSize(1024, 768), QSize(1280, 1024)})
    for (int procent : {100, 200})
      QTest::addRow("%dx%d %d %%", o.width(), o.height(), procent) << o << procent << false;
  QTest::newRow("1024x768 200 % smallest") << QSize(1024, 768) << 200 << true;
}

void TstPrehled::velikostAZkracovani() {
  QFETCH(QSize, obrazovka);
  QFETCH(int, procent);
  QFETCH(bool, nejmensi);
  uzivatelskaNastaveni().remove(QStringLiteral("Prehled"));
  testsupport::writeFile(folder_->userTask(QStringLiteral("dlouhe.txt")),
                         testsupport::taskBytes(DlouheNazvy));
  // A test with mistakes: its closing balances differ (bold rows), it has
  // the mistakes' and the journal's pages.
  beh::Beh b = testsupport::spustBeh(QStringLiteral("dlouhe.txt"), modDeklarace::Cviceni::Tucty,
                                     true, QStringLiteral("Jana"));
  testsupport::odpovezSpatne(b, QStringLiteral("Pokladna (211)"));
  while (b.bezi()) testsupport::odpovezSpravne(b);
  frmVysledekRozvahy d(b);
  // The screen's area without a task bar.
  const QRect plocha(QPoint(0, 0), obrazovka - QSize(0, 30));
  d.otevriNaPlose(plocha, procent);
  if (nejmensi) d.resize(d.minimumSize());
  d.show();
  QVERIFY(QTest::qWaitForWindowExposed(&d));
  if (!nejmensi)
    QVERIFY2(plocha.contains(d.geometry()),
             qPrintable(QStringLiteral("%1x%2").arg(d.width()).arg(d.height())));
  QVERIFY(d.font().pointSizeF() > 8.25 || procent == 100);

  auto* zalozky = d.findChild<QTabBar*>(QStringLiteral("TabStrip1"));
  QCOMPARE(zalozky->count(), 6);
  QVERIFY(d.rect().contains(zalozky->geometry()));
  QCOMPARE(zalozky->elideMode(), Qt::ElideNone);
  QVERIFY(zalozky->sizeHint().width() <= zalozky->width());
  for (int i = 0; i < zalozky->count(); ++i) {
    const QRect r = zalozky->tabRect(i);
    const int text = zalozky->fontMetrics().horizontalAdvance(zalozky->tabText(i));
    QVERIFY2(r.width() > text && r.right() < zalozky->width(), qPrintable(zalozky->tabText(i)));
  }

  static const QRegularExpression cislo(QStringLiteral("\\([0-9.]+\\)$"));
  int zkracenych = 0, tucnych = 0;
  const auto zkontrolujNazvy = [&] {
    for (int t = 0; t < zalozky->count(); ++t) {
      zalozky->setCurrentIndex(t);
      QCoreApplication::processEvents();
      for (QTreeWidget* s : d.findChildren<QTreeWidget*>()) {
        if (!s->isVisible() || !dynamic_cast<vykaz::NazevSCislem*>(s->itemDelegate())) continue;
        for (int i = 0; i < s->topLevelItemCount(); ++i) {
          const QString nazev = s->topLevelItem(i)->text(0);
          int sirka = 0;
          QFont pismo;
          const QString zobrazeny = zobrazenyNazev(s, i, &sirka, &pismo);
          const QString popis = QStringLiteral("%1 at %2 px: %3")
                                    .arg(s->accessibleName())
                                    .arg(d.width())
                                    .arg(zobrazeny);
          if (QFontMetricsF(pismo).horizontalAdvance(zobrazeny) > sirka)
            return QStringLiteral("wider than its room: ") + popis +
                   QStringLiteral(" %1 > %2 (%3 pt, rect %4)")
                       .arg(QFontMetricsF(pismo).horizontalAdvance(zobrazeny))
                       .arg(sirka)
                       .arg(pismo.pointSizeF())
                       .arg(s->visualRect(s->model()->index(i, 0)).width());
          if (zobrazeny == nazev) continue;
          ++zkracenych;
          if (pismo.bold()) ++tucnych;
          const QRegularExpressionMatch m = cislo.match(nazev);
          if (m.hasMatch() && !zobrazeny.endsWith(m.captured(0)))
            return QStringLiteral("without its number: ") + popis;
        }
      }
    }
    return QString();
  };
  QString chyba = zkontrolujNazvy();
  QVERIFY2(chyba.isEmpty(), qPrintable(chyba));
  // Pixel by pixel wider: a name meets its column's width exactly somewhere.
  if (nejmensi)
    for (int w = d.width() + 1; w <= d.minimumWidth() + 40 && chyba.isEmpty(); ++w) {
      d.resize(w, d.height());
      chyba = zkontrolujNazvy();
    }
  QVERIFY2(chyba.isEmpty(), qPrintable(chyba));
  // At the smallest size names are cut, bold ones among them.
  if (nejmensi) {
    QVERIFY(zkracenych > 0);
    QVERIFY(tucnych > 0);
  }
}

// The size the student gives the overview is the one it opens at next time.
void TstPrehled::velikostSeZapamatuje() {
  uzivatelskaNastaveni().remove(QStringLiteral("Prehled"));
  const beh::Beh b = beh({QStringLiteral("Tržba#Pokladna#Tržby#100#100#-")});
  const QRect plocha(0, 0, 1280, 994);
  QSize dana;
  {
    frmVysledekRozvahy d(b);
    d.otevriNaPlose(plocha, 100);
    QCOMPARE(d.size(), QSize(1152, 895));
    dana = d.minimumSize() + QSize(50, 40);
    d.resize(dana);
    d.reject();
  }
  {
    frmVysledekRozvahy d(b);
    d.otevriNaPlose(plocha, 100);
    QCOMPARE(d.size(), dana);
    d.reject();
  }
  uzivatelskaNastaveni().remove(QStringLiteral("Prehled"));
}

// A practice has no name: its printout asks for one, once for the
// overview; Storno there prints nothing. A test's name is not asked for.
void TstPrehled::tiskSeJmenem() {
  const beh::Beh cviceni = beh({QStringLiteral("Tržba#Pokladna#Tržby#100#100#-")});
  testsupport::Modals modals;
  bool prijmout = false;
  QStringList dokumenty;
  modals.handlers["QInputDialog"] = [&](QDialog& d) {
    auto& vstup = static_cast<QInputDialog&>(d);
    vstup.setTextValue(QStringLiteral(" Petr  Malý "));
    return int(prijmout ? QDialog::Accepted : QDialog::Rejected);
  };
  modals.handlers["QPrintPreviewDialog"] = [&](QDialog& d) {
    dokumenty << static_cast<QPrintPreviewDialog&>(d).printer()->docName();
    return int(QDialog::Rejected);
  };
  {
    frmVysledekRozvahy d(cviceni);
    d.tiskni();
    QCOMPARE(modals.seen, QStringList{"QInputDialog"});
    prijmout = true;
    d.tiskni();
    d.tiskni();
    QCOMPARE(modals.seen, (QStringList{"QInputDialog", "QInputDialog", "QPrintPreviewDialog",
                                       "QPrintPreviewDialog"}));
    QCOMPARE(dokumenty.size(), 2);
    for (const QString& dokument : dokumenty)
      QVERIFY2(dokument.startsWith(QStringLiteral("Petr Malý – ")), qPrintable(dokument));
  }
  modals.seen.clear();
  testsupport::writeFile(
      folder_->userTask(QStringLiteral("test.txt")),
      testsupport::taskBytes(Soubor + QStringList{"Tržba#Pokladna#Tržby#100#100#-"}));
  beh::Beh test = testsupport::spustBeh(QStringLiteral("test.txt"), modDeklarace::Cviceni::Tucty,
                                        true, QStringLiteral("Jana"));
  while (test.bezi()) testsupport::odpovezSpravne(test);
  frmVysledekRozvahy d(test);
  d.tiskni();
  QCOMPARE(modals.seen, QStringList{"QPrintPreviewDialog"});
  QVERIFY(dokumenty.last().startsWith(QStringLiteral("Jana – ")));
}
