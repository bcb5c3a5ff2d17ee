#include "frmMenu.h"

#include "Katalog.h"
#include "Panel.h"
#include "dlgPredTestem.h"
#include "frmTucty.h"
#include "frmZaklad.h"
#include "frmZmenyVRozvaze.h"
#include "modDeklarace.h"
#include "scripting.h"
#include "ui.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace {

constexpr int KeyRole = Qt::UserRole;

const QString KlicUzivatelskychPrikladu = QStringLiteral("u");

QString klic(const QTreeWidgetItem* uzel) { return uzel->data(0, KeyRole).toString(); }

// Which exercise a user task runs: by its type line, else by whether it has
// revenues or costs. A file that does not load goes to the balance-sheet
// form, which tells the student what is wrong with it.
int32_t druhUzivatelskeUlohy(const QString& cesta) {
  using namespace modDeklarace;
  Uloha.TypUlohy.clear();
  if (NactiUlohu(cesta) != VysledekOK) return CviceniRozvaha;
  if (Uloha.TypUlohy == QStringLiteral("T účty")) return CviceniTucty;
  if (Uloha.TypUlohy == QStringLiteral("Změny v rozvaze")) return CviceniRozvaha;
  return Uloha.SeznamVynosu.isEmpty() && Uloha.SeznamNakladu.isEmpty() ? CviceniRozvaha
                                                                       : CviceniTucty;
}

void nastavTitulek(const QString& text) {
  if (frmZaklad* zaklad = frmZaklad::instance()) zaklad->setWindowTitle(text);
}

}  // namespace

QString frmMenu::textUzivatelskychPrikladu() { return QStringLiteral("Uživatelské příklady"); }

frmMenu::frmMenu(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmMenu"));
  setWindowTitle(QStringLiteral("Seznam úkolů"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFont(ui::sansSerif(8.25));
  setFixedSize(ui::px(5955), ui::px(7095));

  auto* usrRava2 = panel::usrRava(this, QStringLiteral("usrRava2"), 210, 105, 5475, 795);
  QWidget* hlavicka = usrRava2->container();

  Image1 = new QLabel(hlavicka);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image1->setPixmap(QIcon(QStringLiteral(":/shell/seznam.svg")).pixmap(ui::px(855), ui::px(750)));
  ui::setGeometryTwips(Image1, 90, 60, 855, 750);

  Label1 = new QLabel(
      QStringLiteral("Pomocí tohoto seznamu si můžete zvolit druh úkolu, který chcete spustit."),
      hlavicka);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ui::setGeometryTwips(Label1, 1155, 210, 4200, 495);

  Label2 = new QLabel(QStringLiteral("Seznam úkolů:"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setFont(ui::sansSerif(8.25, true));
  ui::setGeometryTwips(Label2, 270, 1200, 1815, 255);

  imgList1[0] = QIcon(QStringLiteral(":/shell/skupina.svg"));
  imgList1[1] = QIcon(QStringLiteral(":/shell/uloha.svg"));

  lstSeznam = new QTreeWidget(this);
  lstSeznam->setObjectName(QStringLiteral("lstSeznam"));
  lstSeznam->setAccessibleName(QStringLiteral("Seznam úkolů"));
  lstSeznam->setHeaderHidden(true);
  lstSeznam->setColumnCount(1);
  lstSeznam->setIconSize(QSize(16, 16));
  lstSeznam->setSelectionMode(QAbstractItemView::SingleSelection);
  lstSeznam->setExpandsOnDoubleClick(true);
  ui::setGeometryTwips(lstSeznam, 240, 1440, 5415, 4695);
  Label2->setBuddy(lstSeznam);

  cmdOK = new QPushButton(QStringLiteral("&OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);
  ui::setGeometryTwips(cmdOK, 240, 6480, 975, 375);

  cmdZkouset = new QPushButton(QStringLiteral("&Zkoušet"), this);
  cmdZkouset->setObjectName(QStringLiteral("cmdZkouset"));
  ui::setGeometryTwips(cmdZkouset, 1200, 6480, 975, 375);

  cmdStorno = new QPushButton(QStringLiteral("&Storno"), this);
  cmdStorno->setObjectName(QStringLiteral("cmdStorno"));
  ui::setGeometryTwips(cmdStorno, 2400, 6480, 1215, 375);

  cmdVymazat = new QPushButton(QStringLiteral("&Vymazat"), this);
  cmdVymazat->setObjectName(QStringLiteral("cmdVymazat"));
  ui::setGeometryTwips(cmdVymazat, 4320, 6480, 1215, 375);

  nastavOK(false);
  cmdVymazat->setEnabled(false);

  connect(lstSeznam, &QTreeWidget::itemSelectionChanged, this, &frmMenu::klikNaUzel);
  connect(lstSeznam, &QTreeWidget::itemClicked, this, &frmMenu::klikNaUzel);
  connect(lstSeznam, &QTreeWidget::itemDoubleClicked, this, &frmMenu::spustUlohu);
  connect(cmdOK, &QPushButton::clicked, this, &frmMenu::cmdOK_Click);
  connect(cmdZkouset, &QPushButton::clicked, this, &frmMenu::cmdZkouset_Click);
  connect(cmdStorno, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdVymazat, &QPushButton::clicked, this, &frmMenu::cmdVymazat_Click);

  // The load handler proper.
  modDeklarace::DruhCviceni = modDeklarace::ZadneCviceni;
  pridejVestaveneUlohy();
  pridejUzivatelskeUlohy();
  if (QTreeWidgetItem* x11 = lstSeznam->topLevelItem(0)->child(0)) lstSeznam->scrollToItem(x11);
  nastavPolozkuMenu(&frmZaklad::miSoubor, true);
}

frmMenu::~frmMenu() = default;

void frmMenu::ukazModalne() {
  std::unique_ptr<frmMenu> dialog;
  try {
    dialog = std::make_unique<frmMenu>(frmZaklad::instance());
  } catch (const automation::AutomationError& e) {
    ui::zprava(e.message(), ui::Icon::Critical);
    return;
  }
  ui::execModal(*dialog);
}

QTreeWidgetItem* frmMenu::pridejUzel(QTreeWidgetItem* rodic, const QString& key,
                                     const QString& text, int obrazek) {
  auto* uzel = rodic ? new QTreeWidgetItem(rodic) : new QTreeWidgetItem(lstSeznam);
  uzel->setText(0, text);
  uzel->setData(0, KeyRole, key);
  uzel->setIcon(0, imgList1[obrazek - 1]);
  return uzel;
}

void frmMenu::pridejVestaveneUlohy() {
  auto* x1 = pridejUzel(nullptr, QStringLiteral("x1"), QStringLiteral("I. Změny v rozvaze"), 1);
  pridejUzel(x1, QStringLiteral("x11"), QStringLiteral("A Změny v rozvaze"), 2);
  auto* x2 =
      pridejUzel(nullptr, QStringLiteral("x2"), QStringLiteral("II. Změny v rozvaze na T účty"), 1);
  pridejUzel(x2, QStringLiteral("x22"), QStringLiteral("B Změny v rozvaze na T účty"), 2);
  auto* x3 = pridejUzel(nullptr, QStringLiteral("x3"),
                        QStringLiteral("III. Rozvahové a výsledkové účty"), 1);
  pridejUzel(x3, QStringLiteral("x31"), QStringLiteral("A Využití účtu Výsledek hospodaření"), 2);
}

void frmMenu::pridejUzivatelskeUlohy() {
  QStringList nazvy;
  try {
    katalog::zajistiKatalog();
    nazvy = katalog::nactiNazvy(modDeklarace::CestaKatalogu());
  } catch (const scripting::FileError&) {
    ui::zprava(
        QStringLiteral("Seznam uživatelských příkladů (Ukoly.cfg) nelze přečíst ani vytvořit."),
        ui::Icon::Critical);
    return;
  }
  // Without user tasks the group would look like a task of its own.
  if (nazvy.isEmpty()) return;
  auto* skupina = pridejUzel(nullptr, KlicUzivatelskychPrikladu, textUzivatelskychPrikladu(), 1);
  for (int i = 0; i < nazvy.size(); ++i)
    pridejUzel(skupina, QStringLiteral("u%1").arg(i + 1), nazvy.at(i), 2);
}

bool frmMenu::vyberUzel(const QString& key) {
  for (QTreeWidgetItemIterator it(lstSeznam); *it; ++it) {
    if (klic(*it) == key) {
      lstSeznam->setCurrentItem(*it);
      (*it)->setSelected(true);
      lstSeznam->scrollToItem(*it);
      klikNaUzel();
      return true;
    }
  }
  return false;
}

QTreeWidgetItem* frmMenu::vybranyUzel() const {
  QTreeWidgetItem* uzel = lstSeznam->currentItem();
  return uzel && uzel->isSelected() ? uzel : nullptr;
}

bool frmMenu::jeUzivatelskaUloha(const QTreeWidgetItem* uzel) const {
  return uzel && uzel->childCount() == 0 && uzel->parent() &&
         uzel->parent()->text(0) == textUzivatelskychPrikladu();
}

void frmMenu::nastavOK(bool enabled) {
  cmdOK->setEnabled(enabled);
  cmdZkouset->setEnabled(enabled);
}

void frmMenu::klikNaUzel() {
  QTreeWidgetItem* uzel = vybranyUzel();
  cmdVymazat->setEnabled(jeUzivatelskaUloha(uzel));
  if (!uzel) return;
  nastavOK(uzel->childCount() == 0);
}

void frmMenu::spustUlohu() {
  using namespace modDeklarace;
  QTreeWidgetItem* uzel = vybranyUzel();
  if (!uzel) return;
  NazevUlohy = uzel->text(0);
  nastavPolozkuMenu(&frmZaklad::miSoubor, false);
  nastavPolozkuMenu(&frmZaklad::miRestart, false);
  if (uzel->childCount() > 0) return;

  const QString key = klic(uzel);
  int32_t druh = ZadneCviceni;
  QString soubor;
  if (key == QStringLiteral("x11")) {
    druh = CviceniRozvaha;
    soubor = QStringLiteral("ZmenyVRozvazeA.txt");
  } else if (key == QStringLiteral("x22")) {
    druh = CviceniTucty;
    soubor = QStringLiteral("ZmenyVRozvazeB.txt");
  } else if (key == QStringLiteral("x31")) {
    druh = CviceniTucty;
    soubor = QStringLiteral("RozAVyslA.txt");
  } else if (jeUzivatelskaUloha(uzel)) {
    if (!katalog::jeProstyNazev(uzel->text(0))) {
      ui::zprava(QStringLiteral("Úlohu „%1“ nelze spustit: její název není platný název souboru.")
                     .arg(uzel->text(0)),
                 ui::Icon::Critical);
      return;
    }
    soubor = uzel->text(0) + QStringLiteral(".txt");
  } else {
    return;
  }

  nastavTitulek(QStringLiteral("Kontira - ") + uzel->text(0));
  lstSeznam->setEnabled(false);
  nastavOK(false);
  // The loader lets events run: the tree is already disabled by then.
  if (druh == ZadneCviceni) druh = druhUzivatelskeUlohy(CestaUlohy(soubor));

  DruhCviceni = druh;
  SouborUlohy = soubor;
  QWidget* form = nullptr;
  if (druh == CviceniRozvaha)
    form = frmZmenyVRozvaze::nacti();
  else
    form = frmTucty::nacti();

  if (!form) {
    // The form has told the student why the task cannot run: stay here.
    DruhCviceni = ZadneCviceni;
    nastavTitulek(QStringLiteral("Kontira"));
    lstSeznam->setEnabled(true);
    lstSeznam->setFocus();
    klikNaUzel();
    return;
  }
  if (frmZaklad* zaklad = frmZaklad::instance()) zaklad->placeExercise(form);
  const bool dvojiUdalosti = key == QStringLiteral("x31");
  if (dvojiUdalosti) ui::doEvents();
  accept();
  if (dvojiUdalosti) ui::doEvents();
  form->show();
}

void frmMenu::cmdOK_Click() {
  modDeklarace::Zkouseni = modDeklarace::NEPRAVDA;
  spustUlohu();
}

void frmMenu::cmdZkouset_Click() {
  modDeklarace::Zkouseni = modDeklarace::PRAVDA;
  try {
    dlgPredTestem::ukazModalne(this);
  } catch (const automation::AutomationError& e) {
    modDeklarace::Zkouseni = modDeklarace::NEPRAVDA;
    ui::zprava(e.message(), ui::Icon::Critical);
    return;
  }
  if (modDeklarace::Zkouseni != modDeklarace::NEPRAVDA) spustUlohu();
}

void frmMenu::cmdVymazat_Click() {
  QTreeWidgetItem* uzel = vybranyUzel();
  if (!jeUzivatelskaUloha(uzel)) return;
  const QString nazev = uzel->text(0);
  if (ui::zprava(QStringLiteral("Opravdu chcete smazat cvičení ") + nazev + QStringLiteral("?"),
                 ui::Icon::Critical, ui::Buttons::OkCancel) != ui::Answer::Ok)
    return;

  switch (katalog::smazUlohu(nazev)) {
    case katalog::VysledekMazani::Smazano: {
      // The whole group goes; the list shows the remaining user tasks when it opens again.
      QTreeWidgetItem* skupina = uzel->parent();
      delete lstSeznam->takeTopLevelItem(lstSeznam->indexOfTopLevelItem(skupina));
      lstSeznam->clearSelection();
      nastavOK(false);
      cmdVymazat->setEnabled(false);
      break;
    }
    case katalog::VysledekMazani::PrazdnyKatalog:
      ui::zprava(QStringLiteral("Chyba"), ui::Icon::Critical);
      break;
    case katalog::VysledekMazani::Chyba:
      ui::zprava(QStringLiteral("Došlo k neočekávané chybě"), ui::Icon::Critical);
      break;
  }
}

void frmMenu::done(int result) {
  if (!zavreno_) {
    zavreno_ = true;
    using namespace modDeklarace;
    nastavPolozkuMenu(&frmZaklad::miNavrat, true);
    if (DruhCviceni != ZadneCviceni) {
      if (Zkouseni != NEPRAVDA) {
        nastavPolozkuMenu(&frmZaklad::miRestart, false);
        nastavPolozkuMenu(&frmZaklad::miNavrat, false);
        nastavPolozkuMenu(&frmZaklad::miKonec, false);
      } else {
        nastavPolozkuMenu(&frmZaklad::miRestart, true);
        nastavPolozkuMenu(&frmZaklad::miKonec, true);
      }
      nastavPolozkuMenu(&frmZaklad::miSoubor, false);
    } else {
      nastavPolozkuMenu(&frmZaklad::miKonec, true);
      nastavPolozkuMenu(&frmZaklad::miRestart, false);
      nastavPolozkuMenu(&frmZaklad::miSoubor, true);
    }
    Zauctovano[1] = NEPRAVDA;
    Zauctovano[2] = NEPRAVDA;
  }
  QDialog::done(result);
}
