#include "frmVysledekRozvahy.h"

#include "Dialogy.h"
#include "Panel.h"
#include "SeznamVykazu.h"
#include "Vysledek.h"
#include "modDeklarace.h"
#include "ui.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>

namespace md = modDeklarace;

namespace {

constexpr uint32_t CervenaOle = 0x000000FF;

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
};

// One column of a page: title panel, list, total bar.
void postavSloupec(QWidget* page, const Sloupec& s, int x, int width, QTreeWidget*& seznam,
                   QLabel*& celkem) {
  auto* titul = panel::usrRava(page, QString::fromLatin1(s.titulek), x, 0, width, 345);
  dialogy::stitek(titul->container(), QString::fromLatin1(s.lblTitulek),
                  QString::fromUtf8(s.textTitulku), 0, 45, width, 255, 9.75, true, Qt::AlignCenter);

  seznam = new QTreeWidget(page);
  seznam->setObjectName(QString::fromLatin1(s.seznam));
  vykaz::nastavSeznam(seznam, QString::fromUtf8(s.nazevSeznamu), 3200, s.zustatek);
  vykaz::nazevDoSirky(seznam);
  ui::setGeometryTwips(seznam, x, 360, width, 3000);

  auto* pruh = panel::usrRava(page, QString::fromLatin1(s.pruh), x, 3360, width, 300);
  dialogy::stitek(pruh->container(), QString::fromLatin1(s.celkem) + QStringLiteral("Popisek"),
                  QString::fromUtf8(s.popisek), 90, 60, 1710, 225, 8.25, true,
                  Qt::AlignLeft | Qt::AlignVCenter);
  celkem = dialogy::stitek(pruh->container(), QString::fromLatin1(s.celkem), QStringLiteral("0"),
                           2520, 45, 1845, 225, 8.25, true, Qt::AlignRight | Qt::AlignVCenter);
}

QWidget* postavStranku(QWidget* parent, const char* name, const Sloupec& levy, const Sloupec& pravy,
                       int sirkaPraveho, Stranka& st) {
  auto* page = new QWidget(parent);
  page->setObjectName(QString::fromLatin1(name));
  page->setAutoFillBackground(true);
  QPalette pal = page->palette();
  pal.setColor(QPalette::Window, automation::toQColor(0x80000004));
  pal.setColor(QPalette::WindowText, automation::toQColor(0x80000008));
  page->setPalette(pal);
  ui::setGeometryTwips(page, 240, 1680, 9015, 3855);
  postavSloupec(page, levy, 0, 4507, st.levy, st.levyCelkem);
  postavSloupec(page, pravy, 4500, sirkaPraveho, st.pravy, st.pravyCelkem);
  return page;
}

void vyplnSeznam(QTreeWidget* seznam, QLabel* celkem, const vysledek::Seznam& s) {
  const QColor cervena = automation::toQColor(CervenaOle);
  for (const auto& r : s.radky) {
    auto* item = vykaz::pridejRadek(seznam, r.nazev, r.castka, true);
    if (r.vysledek) {
      item->setForeground(0, cervena);
      item->setForeground(1, cervena);
    }
  }
  celkem->setText(s.celkemText());
}

// The opening balance sheet, read afresh from the task file by the loader.
// A file that no longer loads shows what could be read before the fault.
md::TaskModel nactiPocatek(QString& chyba) {
  md::TaskModel pocatek;
  const md::Nacteni n =
      md::nactiUlohu(md::CestaUlohy(md::SouborUlohy), pocatek, [] { ui::doEvents(); });
  if (!n.ok()) chyba = n.duvod.isEmpty() ? md::ChybnyFormat : n.duvod;
  return pocatek;
}

}  // namespace

frmVysledekRozvahy::frmVysledekRozvahy(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmVysledekRozvahy"));
  setWindowTitle(QStringLiteral("Přehled"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(ui::px(9465), ui::px(6315));
  setFont(ui::sansSerif(8.25));

  auto* usrRava2 = panel::usrRava(this, QStringLiteral("usrRava2"), 1080, 120, 7410, 795);
  auto* Image1 = new QLabel(usrRava2->container());
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setPixmap(QPixmap(QStringLiteral(":/exercise/prehled.svg")));
  Image1->setAlignment(Qt::AlignCenter);
  ui::setGeometryTwips(Image1, 90, 60, 855, 750);
  auto* Label1 = dialogy::stitek(
      usrRava2->container(), QStringLiteral("Label1"),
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
  ramec->setObjectName(QStringLiteral("TabStrip1Ramec"));
  ramec->setFrameShape(QFrame::StyledPanel);
  ramec->setGeometry(ui::px(120), ui::px(1200) + vyskaZalozek - 1, ui::px(9255),
                     ui::px(1200 + 4455) - ui::px(1200) - vyskaZalozek + 1);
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
  const Sloupec naklady{"usrRava3",        "NÁKLADY",          "lblNaklady",
                        "lstViewNaklady",  "Náklady",          "usrRava5",
                        "Celkem náklady:", "lblCelkemNaklady", 1200};
  const Sloupec vynosy{"usrRava1",       "VÝNOSY",          "lblVynosy",
                       "lstViewVynosy",  "Výnosy",          "usrRava4",
                       "Celkem výnosy:", "lblCelkemVynosy", 1300};
  Stranka pocatek, konec, vykaz;
  stranky_[0] = postavStranku(this, "PicRozvahaPocatek", aktiva, pasiva, 4470, pocatek);
  stranky_[1] = postavStranku(this, "picRozvahaKonec", aktivaNovy, pasivaNovy, 4470, konec);
  stranky_[2] = postavStranku(this, "picZiskZtraty", naklady, vynosy, 4500, vykaz);

  auto* cmdStorno = new QPushButton(QStringLiteral("&Storno"), this);
  cmdStorno->setObjectName(QStringLiteral("cmdStorno"));
  ui::setGeometryTwips(cmdStorno, 3720, 5760, 1695, 375);
  connect(cmdStorno, &QPushButton::clicked, this, &QDialog::reject);

  // Opening balance sheet, read afresh from the task file.
  QString chyba;
  const md::TaskModel p = nactiPocatek(chyba);
  vyplnSeznam(pocatek.levy, pocatek.levyCelkem, vysledek::zPolozek(p.SeznamAktiv));
  vyplnSeznam(pocatek.pravy, pocatek.pravyCelkem, vysledek::zPolozek(p.SeznamPasiv));
  if (!chyba.isEmpty())
    problem_ = QStringLiteral("Počáteční rozvahu se nepodařilo celou načíst ze souboru „%1“.\n%2")
                   .arg(md::SouborUlohy, chyba);

  // Closing balance sheet from the task model as the run left it.
  const vysledek::Seznam aktivaKonec = vysledek::zPolozek(md::Uloha.SeznamAktiv);
  vysledek::Seznam pasivaKonec = vysledek::zPolozek(md::Uloha.SeznamPasiv);

  if (!md::Uloha.SeznamVynosu.isEmpty()) {
    TabStrip1->addTab(QStringLiteral("Výkaz zisku a ztrát k 31. 12."));
    vysledek::Seznam vynosySeznam = vysledek::zPolozek(md::Uloha.SeznamVynosu);
    vysledek::Seznam nakladySeznam = vysledek::zPolozek(md::Uloha.SeznamNakladu);
    const auto v = vysledek::spocitej(nakladySeznam.celkem, vynosySeznam.celkem);
    (v.zisk ? nakladySeznam : vynosySeznam).pridej(v.radekVykazu);
    pasivaKonec.pridej(v.radekRozvahy);
    vyplnSeznam(vykaz.levy, vykaz.levyCelkem, nakladySeznam);
    vyplnSeznam(vykaz.pravy, vykaz.pravyCelkem, vynosySeznam);
  }
  vyplnSeznam(konec.levy, konec.levyCelkem, aktivaKonec);
  vyplnSeznam(konec.pravy, konec.pravyCelkem, pasivaKonec);

  connect(TabStrip1, &QTabBar::currentChanged, this, &frmVysledekRozvahy::ukazStranku);
  TabStrip1->setCurrentIndex(0);
  ukazStranku(0);
}

void frmVysledekRozvahy::ukazStranku(int tab) {
  const int viditelna = tab == 0 ? 0 : tab == 1 ? 1 : 2;
  for (int i = 0; i < 3; ++i) stranky_[i]->setVisible(i == viditelna);
}

void frmVysledekRozvahy::ukazModalne(QWidget* rodic) {
  try {
    frmVysledekRozvahy d(rodic);
    if (!d.problem_.isEmpty()) ui::zprava(d.problem_, ui::Icon::Critical);
    ui::execModal(d);
  } catch (const automation::AutomationError& e) {
    ui::zprava(QStringLiteral("Přehled výsledků nelze zobrazit: %1").arg(e.message()),
               ui::Icon::Critical);
  }
}
