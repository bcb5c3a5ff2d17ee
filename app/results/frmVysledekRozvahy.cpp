#include "frmVysledekRozvahy.h"
#include "Ovladace.h"
#include "host.h"

#include "Barvy.h"
#include "CislaPrehledu.h"
#include "Dialogy.h"
#include "Panel.h"
#include "PrehledLayout.h"
#include "SeznamVykazu.h"
#include "TiskVysledku.h"
#include "UzivatelskaNastaveni.h"
#include "modDeklarace.h"
#include "ui.h"

#include <QDate>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTreeWidget>
#include <algorithm>

namespace {

// The tab strip's area and the pages are a little taller than the design, so
// that the closing page of a test has room for its line under the lists.
constexpr int VyskaNavic = 300;
constexpr int VyskaStranky = 3855 + VyskaNavic;
constexpr int SirkaStranky = 9015;
constexpr int SirkaSpravne = 1150;  // the closing lists' "Správně" column

const QString LisiSe = QStringLiteral("liší se od správného zůstatku");

struct Sloupec {
  const char* titulek;       // objectName of the title panel
  const char* textTitulku;   // "AKTIVA", ...
  const char* lblTitulek;    // its label
  const char* seznam;        // objectName of the list
  const char* nazevSeznamu;  // accessible name of the list
  const char* pruh;          // total bar
  const char* popisek;       // "Celkem aktiva:", ...
  const char* celkem;        // total label
  int zustatek;              // width of the balance column
};

struct Stranka {
  QTreeWidget* levy = nullptr;
  QLabel* levyCelkem = nullptr;
  QTreeWidget* pravy = nullptr;
  QLabel* pravyCelkem = nullptr;
  frmVysledekRozvahy::PrvkyStranky* prvky = nullptr;
};

// One column of a page: title panel, list, total bar.
void postavSloupec(QWidget* page, const Sloupec& s, int x, int width, QTreeWidget*& seznam,
                   QLabel*& celkem, frmVysledekRozvahy::PrvkySloupce& prvky) {
  const panel::Panel titul = panel::usrRava(page, QString::fromLatin1(s.titulek), x, 0, width, 345);
  prvky.titulek = dialogy::stitek(titul.container(), QString::fromLatin1(s.lblTitulek),
                                  QString::fromUtf8(s.textTitulku), 0, 45, width, 255, 9.75, true,
                                  Qt::AlignCenter);
  prvky.titul = titul.widget();

  seznam = new QTreeWidget(page);
  seznam->setObjectName(QString::fromLatin1(s.seznam));
  vykaz::nastavSeznam(seznam, QString::fromUtf8(s.nazevSeznamu), 3200, s.zustatek);
  vykaz::nazevDoSirky(seznam);
  ui::setGeometryTwips(seznam, x, 360, width, 3000);

  const panel::Panel pruh = panel::usrRava(page, QString::fromLatin1(s.pruh), x, 3360, width, 300);
  prvky.popisek =
      dialogy::stitek(pruh.container(), QString::fromLatin1(s.celkem) + QStringLiteral("Popisek"),
                      QString::fromUtf8(s.popisek), 90, 60, 1710, 225, 8.25, true,
                      Qt::AlignLeft | Qt::AlignVCenter);
  celkem = dialogy::stitek(pruh.container(), QString::fromLatin1(s.celkem), QStringLiteral("0"),
                           2520, 45, 1845, 225, 8.25, true, Qt::AlignRight | Qt::AlignVCenter);
  prvky.pruh = pruh.widget();
  prvky.seznam = seznam;
  prvky.celkem = celkem;
}

QWidget* prazdnaStranka(QWidget* parent, const char* name) {
  auto* page = new QWidget(parent);
  page->setObjectName(QString::fromLatin1(name));
  page->setAutoFillBackground(true);
  QPalette pal = page->palette();
  pal.setColor(QPalette::Window, automation::toQColor(barvy::Menu));
  pal.setColor(QPalette::WindowText, automation::toQColor(barvy::WindowText));
  page->setPalette(pal);
  ui::setGeometryTwips(page, 240, 1680, SirkaStranky, VyskaStranky);
  return page;
}

QWidget* postavStranku(QWidget* parent, const char* name, const Sloupec& levy, const Sloupec& pravy,
                       int sirkaPraveho, Stranka& st) {
  QWidget* page = prazdnaStranka(parent, name);
  st.prvky->stranka = page;
  st.prvky->vykaz = sirkaPraveho != 4470;
  postavSloupec(page, levy, 0, 4507, st.levy, st.levyCelkem, st.prvky->levy);
  postavSloupec(page, pravy, 4500, sirkaPraveho, st.pravy, st.pravyCelkem, st.prvky->pravy);
  return page;
}

void vyplnSeznam(QTreeWidget* seznam, QLabel* celkem, const prehled::Seznam& s) {
  const QColor cervena = automation::toQColor(barvy::Cervena);
  for (const auto& r : s.radky) {
    auto* item = vykaz::pridejRadek(seznam, r.nazev, r.castka, true);
    if (r.vysledek) {
      item->setForeground(0, cervena);
      item->setForeground(1, cervena);
    }
  }
  celkem->setText(s.celkemText());
}

// The closing list: the student's balances and, in a test, the correct ones
// beside them, a row that differs in bold and said so to a screen reader.
void vyplnKonec(QTreeWidget* seznam, QLabel* celkem, const QVector<prehled::RadekKonce>& radky,
                qint64 soucet, bool sSpravnymi) {
  const QColor cervena = automation::toQColor(barvy::Cervena);
  if (sSpravnymi) {
    seznam->setColumnCount(3);
    seznam->setHeaderLabels(
        {seznam->headerItem()->text(0), seznam->headerItem()->text(1), QStringLiteral("Správně")});
    seznam->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    seznam->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    seznam->header()->setSectionResizeMode(2, QHeaderView::Fixed);
    seznam->setColumnWidth(2, ui::px(SirkaSpravne));
  }
  for (const prehled::RadekKonce& r : radky) {
    auto* item = vykaz::pridejRadek(seznam, r.nazev, r.vaseText, true);
    if (sSpravnymi) {
      item->setText(2, r.spravneText);
      item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
      if (r.lisiSe()) {
        QFont tucne = item->font(0);
        tucne.setBold(true);
        for (int c = 0; c < 3; ++c) item->setFont(c, tucne);
        item->setData(0, Qt::AccessibleTextRole, r.nazev + QStringLiteral(", ") + LisiSe);
        item->setData(0, Qt::AccessibleDescriptionRole, LisiSe);
        item->setToolTip(0, r.nazev + QStringLiteral(": ") + LisiSe);
      }
    }
    if (r.vysledek) {
      for (int c = 0; c < item->columnCount(); ++c) item->setForeground(c, cervena);
    }
  }
  celkem->setText(prehled::castkaText(soucet));
}

// Wraps a long text within its column: the row grows to hold it.
class ZalomenyText : public QStyledItemDelegate {
 public:
  explicit ZalomenyText(QTreeWidget* seznam) : QStyledItemDelegate(seznam), seznam_(seznam) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem o(option);
    // The style wraps only within a valid rectangle; its height does not matter.
    o.rect = QRect(0, 0, seznam_->columnWidth(index.column()), 1000);
    o.features |= QStyleOptionViewItem::WrapText;
    // A little air between rows of several lines.
    return QStyledItemDelegate::sizeHint(o, index) + QSize(0, 4);
  }

 private:
  QTreeWidget* seznam_;
};

const char* const PodilySloupcu = "kontiraPodilySloupcu";

// A list of texts that may be long: rows wrap instead of being cut off.
QTreeWidget* seznamTextu(QWidget* page, const QString& objectName, const QString& nazev,
                         const QStringList& sloupce, const QVector<int>& sirky, int top,
                         int height) {
  auto* s = new QTreeWidget(page);
  s->setObjectName(objectName);
  vykaz::nastavSeznam(s, nazev, 0, 0);
  s->setColumnCount(int(sloupce.size()));
  s->setHeaderLabels(sloupce);
  s->headerItem()->setTextAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
  s->setUniformRowHeights(false);
  s->setWordWrap(true);
  s->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  s->setTextElideMode(Qt::ElideNone);
  s->header()->setStretchLastSection(true);
  for (int c = 0; c < sirky.size(); ++c) s->setColumnWidth(c, ui::px(sirky[c]));
  // The columns keep their designed shares of a wider list.
  QVariantList podily;
  for (int w : sirky) podily << double(w) / SirkaStranky;
  s->setProperty(PodilySloupcu, podily);
  s->setItemDelegate(new ZalomenyText(s));
  s->setAlternatingRowColors(true);
  // Row heights follow the widths of the columns.
  QObject::connect(s->header(), &QHeaderView::sectionResized, s, [s] { s->doItemsLayout(); });
  ui::setGeometryTwips(s, 0, top, SirkaStranky, height);
  return s;
}

QTreeWidgetItem* radekTextu(QTreeWidget* s, const QStringList& texty) {
  auto* r = new QTreeWidgetItem(s, texty);
  for (int c = 0; c < texty.size(); ++c) {
    r->setTextAlignment(c, Qt::AlignLeft | Qt::AlignTop);
    r->setToolTip(c, texty[c]);
  }
  return r;
}

// A title panel over a list, as on the balance-sheet pages.
frmVysledekRozvahy::Titul titulek(QWidget* page, const QString& objectName, const QString& lblName,
                                  const QString& text, int top) {
  const panel::Panel nadpis = panel::usrRava(page, objectName, 0, top, SirkaStranky, 345);
  return {nadpis.widget(), dialogy::stitek(nadpis.container(), lblName, text, 0, 45, SirkaStranky,
                                           255, 9.75, true, Qt::AlignCenter)};
}

void umisti(const frmVysledekRozvahy::Titul& t, const QRect& kde, const QRect& titulek) {
  if (!t.panel) return;
  t.panel->setGeometry(kde);
  t.popisek->setGeometry(titulek.left(), titulek.top(), kde.width(), titulek.height());
}

void umisti(const frmVysledekRozvahy::PrvkySloupce& c, const prehled::SloupecStranky& g) {
  umisti(frmVysledekRozvahy::Titul{c.titul, c.titulek}, g.titul, g.titulek);
  c.seznam->setGeometry(g.seznam);
  c.pruh->setGeometry(g.pruh);
  c.popisek->setGeometry(g.popisek);
  c.celkem->setGeometry(g.celkem);
}

// A list of wrapped texts: its columns in their shares of its width.
void rozlozSloupce(QTreeWidget* s) {
  const QVariantList podily = s->property(PodilySloupcu).toList();
  const int sirka = s->width();
  for (int c = 0; c < podily.size(); ++c)
    s->setColumnWidth(c, static_cast<int>(podily[c].toDouble() * sirka));
}

}  // namespace

frmVysledekRozvahy::frmVysledekRozvahy(const beh::Beh& beh, QWidget* parent)
    : QDialog(parent), nazevUlohy_(beh.NazevUlohy()), jmeno_(beh.JmenoStudenta()) {
  setObjectName(QStringLiteral("frmVysledekRozvahy"));
  setWindowTitle(QStringLiteral("Přehled"));
  // Any size, and maximised: names and tabs whole on any screen.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  setSizeGripEnabled(true);
  setFont(ui::sansSerif(8.25));
  resize(ui::px(prehled::SirkaNavrhu), ui::px(prehled::VyskaNavrhu));

  const panel::Panel usrRava2 = panel::usrRava(this, QStringLiteral("usrRava2"), 1080, 120, 7410, 795);
  hlavicka_ = usrRava2.widget();
  auto* Image1 = new QLabel(usrRava2.container());
  Image1->setObjectName(QStringLiteral("Image1"));
  dialogy::obrazek(Image1, QStringLiteral(":/exercise/prehled.svg"), 855, 750);
  Image1->setAlignment(Qt::AlignCenter);
  ui::setGeometryTwips(Image1, 90, 60, 855, 750);
  auto* Label1 = dialogy::stitek(
      usrRava2.container(), QStringLiteral("Label1"),
      QStringLiteral("Zde si můžete prohlédnout stav rozvahy k 1.1. a provedené změny v rozvaze "
                     "k 31. 12, výkaz zisku a ztrát."),
      1320, 165, 5640, 495, 8.25, false, Qt::AlignLeft | Qt::AlignVCenter);
  Label1->setWordWrap(true);

  TabStrip1 = new QTabBar(this);
  TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
  TabStrip1->setAccessibleName(QStringLiteral("Přehled"));
  TabStrip1->setDrawBase(false);
  TabStrip1->setExpanding(false);
  TabStrip1->addTab(QStringLiteral("Rozvaha k 1.1"));
  TabStrip1->addTab(QStringLiteral("Rozvaha k 31. 12."));
  const int vyskaZalozek = TabStrip1->sizeHint().height();
  TabStrip1->setGeometry(ui::px(120), ui::px(1200), ui::px(9255), vyskaZalozek);
  // The tab strip's client area, framed like a tab page.
  auto* ramec = new QFrame(this);
  ramec_ = ramec;
  ramec->setObjectName(QStringLiteral("TabStrip1Ramec"));
  ramec->setFrameShape(QFrame::StyledPanel);
  ramec->setGeometry(ui::px(120), ui::px(1200) + vyskaZalozek - 1, ui::px(9255),
                     ui::px(1200 + 4455 + VyskaNavic) - ui::px(1200) - vyskaZalozek + 1);
  TabStrip1->raise();

  const Sloupec aktiva{"usrAktiva",      "AKTIVA",         "lblAktiva",
                       "lstViewAktiva",  "Aktiva k 1. 1.", "usrAktivaCelkem",
                       "Celkem aktiva:", "lblCelkemAktiv", 1300};
  const Sloupec pasiva{"usrPasiva",      "PASIVA",         "lblPasiva",
                       "lstViewPasiva",  "Pasiva k 1. 1.", "usrPasivaCelkem",
                       "Celkem pasiva:", "lblCelkemPasiv", 1200};
  const Sloupec aktivaNovy{"usrRava6",
                           "AKTIVA",
                           "lblAktivaNovy",
                           "lstViewAktivaNovy",
                           "Aktiva k 31. 12.",
                           "usrRava8",
                           "Celkem aktiva:",
                           "lblCelkemAktivNovy",
                           1300};
  const Sloupec pasivaNovy{"usrRava7",
                           "PASIVA",
                           "lblPasivaNovy",
                           "lstViewPasivaNovy",
                           "Pasiva k 31. 12.",
                           "usrRava9",
                           "Celkem pasiva:",
                           "lblCelkemPasivNovy",
                           1200};
  const Sloupec naklady{"usrRava3",       "NÁKLADY",          "lblNaklady",
                        "lstViewNaklady", "Náklady",          "usrRava5",
                        "Součet:",        "lblCelkemNaklady", 1200};
  const Sloupec vynosy{"usrRava1",      "VÝNOSY",          "lblVynosy",
                       "lstViewVynosy", "Výnosy",          "usrRava4",
                       "Součet:",       "lblCelkemVynosy", 1300};
  rozvahy_.resize(3);
  Stranka pocatek, konec, vykaz;
  pocatek.prvky = &rozvahy_[0];
  konec.prvky = &rozvahy_[1];
  vykaz.prvky = &rozvahy_[2];
  stranky_ << postavStranku(this, "PicRozvahaPocatek", aktiva, pasiva, 4470, pocatek);
  stranky_ << postavStranku(this, "picRozvahaKonec", aktivaNovy, pasivaNovy, 4470, konec);
  QWidget* picZiskZtraty = postavStranku(this, "picZiskZtraty", naklady, vynosy, 4500, vykaz);

  auto* cmdTisk = new QPushButton(QStringLiteral("&Tisk"), this);
  cmdTisk_ = cmdTisk;
  cmdTisk->setObjectName(QStringLiteral("cmdTisk"));
  ui::setGeometryTwips(cmdTisk, 2977, 5760 + VyskaNavic, 1695, 375);
  connect(cmdTisk, &QPushButton::clicked, this,
          [this] { dialogy::chranene([this] { tiskni(); }); });

  auto* cmdStorno = new QPushButton(QStringLiteral("&Storno"), this);
  cmdStorno_ = cmdStorno;
  cmdStorno->setObjectName(QStringLiteral("cmdStorno"));
  ui::setGeometryTwips(cmdStorno, 4792, 5760 + VyskaNavic, 1695, 375);
  cmdStorno->setDefault(true);
  connect(cmdStorno, &QPushButton::clicked, this, &QDialog::reject);

  prehled_ = prehled::prehled(beh);
  if (beh.DruhCviceni() == modDeklarace::Cviceni::Tucty) tucty_ = TiskTuctu::sestava(beh, QDate());

  vyplnSeznam(pocatek.levy, pocatek.levyCelkem, prehled_.aktivaPocatek);
  vyplnSeznam(pocatek.pravy, pocatek.pravyCelkem, prehled_.pasivaPocatek);
  const prehled::KonecnaRozvaha& k = prehled_.konec;
  vyplnKonec(konec.levy, konec.levyCelkem, k.aktiva, k.celkemAktiv, prehled_.sSpravnymi);
  vyplnKonec(konec.pravy, konec.pravyCelkem, k.pasiva, k.celkemPasiv, prehled_.sSpravnymi);
  if (prehled_.sSpravnymi) {
    rozvahy_[1].radek = dialogy::stitek(
        stranky_[1], QStringLiteral("lblVyrovnani"), prehled::textVyrovnani(k.rozdil()), 90, 3735,
        SirkaStranky - 180, 255, 8.25, true, Qt::AlignLeft | Qt::AlignVCenter);
  }

  if (prehled_.maVykaz) {
    TabStrip1->addTab(QStringLiteral("Výkaz zisku a ztrát k 31. 12."));
    stranky_ << picZiskZtraty;
    vyplnSeznam(vykaz.levy, vykaz.levyCelkem, prehled_.naklady);
    vyplnSeznam(vykaz.pravy, vykaz.pravyCelkem, prehled_.vynosy);
    // The sums above include the result row; this line says what the items sum to.
    rozvahy_[2].radek = dialogy::stitek(picZiskZtraty, QStringLiteral("lblVykazCelkem"),
                                        prehled_.vykazCelkem, 90, 3735, SirkaStranky - 180, 255,
                                        8.25, true, Qt::AlignLeft | Qt::AlignVCenter);
  } else {
    picZiskZtraty->hide();
    rozvahy_.removeLast();
  }
  if (!prehled_.chyby.isEmpty()) {
    TabStrip1->addTab(QStringLiteral("Chyby"));
    stranky_ << postavChyby();
  }
  if (!prehled_.denik.isEmpty()) {
    TabStrip1->addTab(QStringLiteral("Deník"));
    stranky_ << postavDenik();
  }

  TabStrip1->addTab(QStringLiteral("Obratová předvaha"));
  stranky_ << postavPredvahu();

  // Every page's tab in sight and whole: the dialog is never narrower
  // than the tabs (nejmensiPrehled).
  TabStrip1->setUsesScrollButtons(false);
  TabStrip1->setElideMode(Qt::ElideNone);
  for (int i = 0; i < TabStrip1->count(); ++i) TabStrip1->setTabToolTip(i, TabStrip1->tabText(i));
  setMinimumSize(prehled::nejmensiPrehled(1.0, TabStrip1->sizeHint().width()));
  resize(minimumSize());
  rozloz();

  connect(TabStrip1, &QTabBar::currentChanged, this, &frmVysledekRozvahy::ukazStranku);
  TabStrip1->setCurrentIndex(0);
  ukazStranku(0);
}

QWidget* frmVysledekRozvahy::postavChyby() {
  QWidget* page = prazdnaStranka(this, "picChyby");
  chyby_.stranka = page;
  chyby_.titul = titulek(page, QStringLiteral("usrChyby"), QStringLiteral("lblChyby"),
                         QStringLiteral("CHYBNÉ ODPOVĚDI"), 0);
  QTreeWidget* lstChyby = seznamTextu(page, QStringLiteral("lstChyby"), QStringLiteral("Chyby"),
                                      prehled::sloupceChyb(), {2600, 1900, 1900}, 360, 2100);
  for (const zaznam::OdpovedStudenta& c : prehled_.chyby)
    radekTextu(lstChyby, prehled::bunkyChyby(c));

  chyby_.seznam = lstChyby;
  chyby_.titul2 = titulek(page, QStringLiteral("usrChybyPodlePravidel"),
                          QStringLiteral("lblChybyPodlePravidel"),
                          QStringLiteral("CHYBY PODLE PRAVIDEL"), 2520);
  QTreeWidget* lstPravidla = seznamTextu(
      page, QStringLiteral("lstChybyPodlePravidel"), QStringLiteral("Chyby podle pravidel"),
      {QStringLiteral("Pravidlo"), QStringLiteral("Počet")}, {7400}, 2880, VyskaStranky - 2880);
  lstPravidla->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
  chyby_.seznam2 = lstPravidla;
  for (const zaznam::PocetChyb& c : prehled_.chybyPodlePravidel) {
    QTreeWidgetItem* r = radekTextu(lstPravidla, {c.pravidlo, QString::number(c.pocet)});
    r->setTextAlignment(1, Qt::AlignRight | Qt::AlignTop);
  }
  return page;
}

QWidget* frmVysledekRozvahy::postavDenik() {
  QWidget* page = prazdnaStranka(this, "picDenik");
  denik_.stranka = page;
  denik_.titul = titulek(page, QStringLiteral("usrDenik"), QStringLiteral("lblDenik"),
                         QStringLiteral("DENÍK"), 0);
  const bool zmeny = prehled_.zmenyVRozvaze;
  // The question, MD, D, the amount and, on a balance-sheet run, the changes.
  const QVector<int> sirky =
      zmeny ? QVector<int>{2300, 1500, 1500, 900} : QVector<int>{3000, 2000, 2000};
  QTreeWidget* lstDenik =
      seznamTextu(page, QStringLiteral("lstDenik"), QStringLiteral("Deník"),
                  prehled::sloupceDeniku(zmeny), sirky, 360, VyskaStranky - 360);
  denik_.seznam = lstDenik;
  constexpr int SloupecCastky = 3;
  lstDenik->headerItem()->setTextAlignment(SloupecCastky, Qt::AlignRight | Qt::AlignVCenter);
  for (const zaznam::ZapisDeniku& z : prehled_.denik) {
    QTreeWidgetItem* r = radekTextu(lstDenik, prehled::bunkyDeniku(z, zmeny));
    r->setTextAlignment(SloupecCastky, Qt::AlignRight | Qt::AlignTop);
  }
  return page;
}

QWidget* frmVysledekRozvahy::postavPredvahu() {
  QWidget* page = prazdnaStranka(this, "picPredvaha");
  predvaha_.stranka = page;
  predvaha_.titul = titulek(page, QStringLiteral("usrPredvaha"), QStringLiteral("lblPredvaha"),
                            QStringLiteral("OBRATOVÁ PŘEDVAHA"), 0);
  constexpr int VyskaRadku = 510;  // the line under the list, two lines of text
  auto* lstPredvaha = new QTreeWidget(page);
  predvaha_.seznam = lstPredvaha;
  lstPredvaha->setObjectName(QStringLiteral("lstPredvaha"));
  vykaz::nastavSeznam(lstPredvaha, QStringLiteral("Obratová předvaha"), 0, 0);
  const QStringList& sloupce = predvaha::sloupce();
  lstPredvaha->setColumnCount(int(sloupce.size()));
  lstPredvaha->setHeaderLabels(sloupce);
  lstPredvaha->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QHeaderView* hlavicka = lstPredvaha->header();
  hlavicka->setSectionResizeMode(0, QHeaderView::Stretch);
  for (int c = 1; c < sloupce.size(); ++c) {
    hlavicka->setSectionResizeMode(c, QHeaderView::Fixed);
    lstPredvaha->setColumnWidth(c, ui::px(1000));
    lstPredvaha->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
  }
  ui::setGeometryTwips(lstPredvaha, 0, 360, SirkaStranky, VyskaStranky - 360 - VyskaRadku);

  const auto pridej = [&](const predvaha::Radek& r, bool soucet) {
    auto* item = new QTreeWidgetItem(lstPredvaha, predvaha::bunky(r, soucet));
    item->setToolTip(0, r.ucet);
    for (int c = 1; c < sloupce.size(); ++c)
      item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    if (soucet) {
      QFont tucne = lstPredvaha->font();
      tucne.setBold(true);
      for (int c = 0; c < sloupce.size(); ++c) item->setFont(c, tucne);
    }
  };
  for (const predvaha::Radek& r : prehled_.predvaha.radky) pridej(r, false);
  pridej(prehled_.predvaha.soucet, true);

  QLabel* vyrovnani = dialogy::stitek(
      page, QStringLiteral("lblPredvahaVyrovnani"), predvaha::textVyrovnani(prehled_.predvaha), 90,
      VyskaStranky - VyskaRadku + 30, SirkaStranky - 180, VyskaRadku - 60, 8.25, true,
      Qt::AlignLeft | Qt::AlignVCenter);
  vyrovnani->setWordWrap(true);
  predvaha_.radek = vyrovnani;
  return page;
}

void frmVysledekRozvahy::tiskni() {
  // A run without a name (a practice) is printed with the one given now,
  // asked once for this overview.
  if (jmeno_.isEmpty() && !jmenoZadano_) {
    const std::optional<QString> jmeno = dialogy::zeptejSeNaJmeno(this);
    if (!jmeno) return;
    jmeno_ = *jmeno;
    jmenoZadano_ = true;
  }
  const QDate dnes = QDate::currentDate();
  TiskVysledku::Sestava s = TiskVysledku::sestavaPrehledu(prehled_, nazevUlohy_, dnes);
  s.jmeno = jmeno_;
  if (!jmeno_.isEmpty()) s.udaje.push_back({QStringLiteral("Jméno:"), jmeno_});
  if (tucty_) {
    s.tucty = tucty_;
    s.tucty->datum = dnes;
    s.tucty->jmeno = jmeno_;
  }
  TiskVysledku::ukazNahled(s, this);
}

void frmVysledekRozvahy::ukazStranku(int tab) {
  const int viditelna = std::clamp(tab, 0, int(stranky_.size()) - 1);
  for (int i = 0; i < stranky_.size(); ++i) stranky_[i]->setVisible(i == viditelna);
}

void frmVysledekRozvahy::rozloz() {
  if (!TabStrip1) return;
  const double m = font().pointSizeF() / 8.25;
  const int vyskaZalozek = TabStrip1->sizeHint().height();
  const prehled::RozlozeniPrehledu g = prehled::rozlozPrehled(size(), m, vyskaZalozek);
  hlavicka_->setGeometry(g.hlavicka);
  TabStrip1->setGeometry(g.zalozky);
  ramec_->setGeometry(g.ramec);
  cmdTisk_->setGeometry(g.tisk);
  cmdStorno_->setGeometry(g.storno);
  for (QWidget* s : stranky_) s->setGeometry(g.stranka);
  for (const PrvkyStranky& p : rozvahy_) {
    umisti(p.levy, g.levy);
    umisti(p.pravy, p.vykaz ? g.pravyVykazu : g.pravy);
    if (p.radek) p.radek->setGeometry(g.radekPodSeznamy);
  }
  if (chyby_.stranka) {
    umisti(chyby_.titul, g.titulChyb, g.levy.titulek);
    chyby_.seznam->setGeometry(g.seznamChyb);
    umisti(chyby_.titul2, g.titulPravidel, g.levy.titulek);
    chyby_.seznam2->setGeometry(g.seznamPravidel);
    rozlozSloupce(chyby_.seznam);
    rozlozSloupce(chyby_.seznam2);
  }
  if (denik_.stranka) {
    umisti(denik_.titul, g.titulStranky, g.levy.titulek);
    denik_.seznam->setGeometry(g.seznamStranky);
    rozlozSloupce(denik_.seznam);
  }
  umisti(predvaha_.titul, g.titulStranky, g.levy.titulek);
  predvaha_.seznam->setGeometry(g.seznamPredvahy);
  predvaha_.radek->setGeometry(g.radekPredvahy);
}

void frmVysledekRozvahy::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  rozloz();
}

namespace {
const QString KlicVelikosti = QStringLiteral("Prehled/Velikost");
const QString KlicMaximalni = QStringLiteral("Prehled/Maximalizovano");
}  // namespace

void frmVysledekRozvahy::otevriNaPlose(const QRect& plocha, int procent) {
  dialogy::zvetsiDialog(this, procent / 100.0, plocha.size());
  // The tabs grew with the font: the dialog holds them whole.
  const double m = font().pointSizeF() / 8.25;
  setMinimumSize(prehled::nejmensiPrehled(m, TabStrip1->sizeHint().width()));
  const QSettings n = uzivatelskaNastaveni();
  const QSize velikost =
      prehled::velikostPrehledu(plocha.size(), minimumSize(), n.value(KlicVelikosti).toSize());
  resize(velikost);
  move(plocha.topLeft() +
       QPoint((plocha.width() - velikost.width()) / 2, (plocha.height() - velikost.height()) / 2));
  if (n.value(KlicMaximalni, false).toBool()) setWindowState(windowState() | Qt::WindowMaximized);
  otevrenaVelikost_ = size();
  rozloz();
}

void frmVysledekRozvahy::done(int result) {
  // The size the student gave it is the size it opens at next time.
  if (!otevrenaVelikost_.isEmpty()) {
    QSettings n = uzivatelskaNastaveni();
    const bool maximalni = isMaximized();
    n.setValue(KlicMaximalni, maximalni);
    if (!maximalni && size() != otevrenaVelikost_) n.setValue(KlicVelikosti, size());
  }
  QDialog::done(result);
}

void frmVysledekRozvahy::ukazModalne(const beh::Beh& beh, QWidget* rodic, int procent) {
  try {
    frmVysledekRozvahy d(beh, rodic);
    const QScreen* obrazovka = rodic ? rodic->screen() : QGuiApplication::primaryScreen();
    d.otevriNaPlose(obrazovka ? obrazovka->availableGeometry() : QRect(QPoint(), d.size()),
                    procent);
    ui::execModal(d);
  } catch (const ovladace::NelzeVytvorit& e) {
    ui::zprava(QStringLiteral("Přehled výsledků nelze zobrazit: %1").arg(ui::veta(e.zprava())),
               ui::Icon::Critical);
  }
}
