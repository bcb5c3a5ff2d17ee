#include "frmMenu.h"
#include "Ovladace.h"

#include "Dialogy.h"
#include "FormatUlohy.h"
#include "NacitaniUlohy.h"
#include "Panel.h"
#include "Rozhrani.h"
#include "UzivatelskaNastaveni.h"
#include "Zvetseni.h"
#include "dlgPredTestem.h"
#include "modDeklarace.h"
#include "scripting.h"
#include "ui.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSet>
#include <QTreeWidget>
#include <algorithm>

namespace {

constexpr int KeyRole = Qt::UserRole;

const QString KlicUzivatelskychPrikladu = QStringLiteral("u");
const QString KlicZapisu = QStringLiteral("SeznamUloh/UcetniZapisy");
const QString KlicSkupin = QStringLiteral("SeznamUloh/OtevreneSkupiny");
const QString KlicPosledniUlohy = QStringLiteral("SeznamUloh/PosledniUloha");

QString klic(const QTreeWidgetItem* uzel) { return uzel->data(0, KeyRole).toString(); }

}  // namespace

QString frmMenu::textUzivatelskychPrikladu() { return QStringLiteral("Uživatelské příklady"); }

frmMenu::frmMenu(IHlavniOkno* okno) : frmMenu(okno, okno->sluzby().katalog) {}

frmMenu::frmMenu(const modDeklarace::Katalog& katalog) : frmMenu(nullptr, katalog) {}

frmMenu::frmMenu(IHlavniOkno* okno, const modDeklarace::Katalog& katalog)
    : QDialog(okno ? okno->rodicDialogu() : nullptr), okno_(okno), katalog_(katalog) {
  setObjectName(QStringLiteral("frmMenu"));
  setWindowTitle(QStringLiteral("Seznam úkolů"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFont(ui::sansSerif(8.25));
  setFixedSize(ui::px(5955), ui::px(7875));

  const panel::Panel usrRava2 =
      panel::usrRava(this, QStringLiteral("usrRava2"), 210, 105, 5475, 795);
  QWidget* hlavicka = usrRava2.container();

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
  ui::setGeometryTwips(lstSeznam, 240, 1440, 5415, 4455);
  Label2->setBuddy(lstSeznam);

  chkZapisy = new QCheckBox(QStringLiteral("Účetní zá&pisy"), this);
  chkZapisy->setObjectName(QStringLiteral("chkZapisy"));
  chkZapisy->setAccessibleName(QStringLiteral("Účetní zápisy"));
  chkZapisy->setToolTip(
      QStringLiteral("Vybranou úlohu řešit jako účetní zápisy: ke každému účetnímu případu napsat "
                     "účet MD a účet D."));
  chkZapisy->setAccessibleDescription(chkZapisy->toolTip());
  ui::setGeometryTwips(chkZapisy, 270, 6285, 5385, 330);
  chkZapisy->setChecked(uzivatelskaNastaveni().value(KlicZapisu, false).toBool());
  connect(chkZapisy, &QCheckBox::toggled, this, [this](bool zapisy) {
    uzivatelskaNastaveni().setValue(KlicZapisu, zapisy);
    ukazPopisUlohy();
  });

  cmdTiskZadani = new QPushButton(QStringLiteral("&Tisk zadání"), this);
  cmdTiskZadani->setObjectName(QStringLiteral("cmdTiskZadani"));
  cmdTiskZadani->setAccessibleName(QStringLiteral("Tisk zadání"));
  cmdTiskZadani->setToolTip(QStringLiteral(
      "Vytisknout vybranou úlohu jako pracovní list: počáteční rozvahu, očíslované účetní případy "
      "s prázdnými sloupci MD, D a Částka a prázdné T účty."));
  ui::setGeometryTwips(cmdTiskZadani, 240, 6735, 1455, 375);

  cmdTiskReseni = new QPushButton(QStringLiteral("Tisk ř&ešení"), this);
  cmdTiskReseni->setObjectName(QStringLiteral("cmdTiskReseni"));
  cmdTiskReseni->setAccessibleName(QStringLiteral("Tisk řešení"));
  cmdTiskReseni->setToolTip(QStringLiteral(
      "Vytisknout řešení vybrané úlohy: u každého účetního případu účet MD, účet D a částku, "
      "a konečnou rozvahu."));
  ui::setGeometryTwips(cmdTiskReseni, 1815, 6735, 1455, 375);

  lblPopisUlohy = new QLabel(this);
  lblPopisUlohy->setObjectName(QStringLiteral("lblPopisUlohy"));
  lblPopisUlohy->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  ui::setGeometryTwips(lblPopisUlohy, 270, 5955, 5385, 255);

  cmdOK = new QPushButton(QStringLiteral("&OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);
  ui::setGeometryTwips(cmdOK, 240, 7260, 975, 375);

  cmdZkouset = new QPushButton(QStringLiteral("&Zkoušet"), this);
  cmdZkouset->setObjectName(QStringLiteral("cmdZkouset"));
  ui::setGeometryTwips(cmdZkouset, 1335, 7260, 975, 375);

  cmdStorno = new QPushButton(QStringLiteral("&Storno"), this);
  cmdStorno->setObjectName(QStringLiteral("cmdStorno"));
  ui::setGeometryTwips(cmdStorno, 2430, 7260, 1215, 375);

  cmdVymazat = new QPushButton(QStringLiteral("&Vymazat"), this);
  cmdVymazat->setObjectName(QStringLiteral("cmdVymazat"));
  ui::setGeometryTwips(cmdVymazat, 4320, 7260, 1215, 375);

  nastavOK(false);
  cmdVymazat->setEnabled(false);

  connect(lstSeznam, &QTreeWidget::itemSelectionChanged, this, &frmMenu::klikNaUzel);
  connect(lstSeznam, &QTreeWidget::itemClicked, this, &frmMenu::klikNaUzel);
  connect(lstSeznam, &QTreeWidget::itemDoubleClicked, this, &frmMenu::spustUlohu);
  connect(cmdOK, &QPushButton::clicked, this, &frmMenu::cmdOK_Click);
  connect(cmdZkouset, &QPushButton::clicked, this, &frmMenu::cmdZkouset_Click);
  connect(cmdStorno, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdVymazat, &QPushButton::clicked, this, &frmMenu::cmdVymazat_Click);
  connect(cmdTiskZadani, &QPushButton::clicked, this, [this] { tiskniUlohu(false); });
  connect(cmdTiskReseni, &QPushButton::clicked, this, [this] { tiskniUlohu(true); });

  // The load handler proper.
  if (okno_) volba_ = okno_->posledniVolba();
  pridejVestaveneUlohy();
  pridejUzivatelskeUlohy();
  if (!obnovStavSeznamu())
    if (QTreeWidgetItem* x11 = lstSeznam->topLevelItem(0)->child(0)) lstSeznam->scrollToItem(x11);
  connect(lstSeznam, &QTreeWidget::itemExpanded, this, &frmMenu::ulozOtevreneSkupiny);
  connect(lstSeznam, &QTreeWidget::itemCollapsed, this, &frmMenu::ulozOtevreneSkupiny);
  if (okno_) okno_->okamzikMenu(menu::Okamzik::SeznamOtevren);
}

frmMenu::~frmMenu() = default;

void frmMenu::ukazModalne(IHlavniOkno* okno, const QString& uloha) {
  std::unique_ptr<frmMenu> dialog;
  try {
    dialog = std::make_unique<frmMenu>(okno);
  } catch (const ovladace::NelzeVytvorit& e) {
    ui::zprava(e.zprava(), ui::Icon::Critical);
    return;
  }
  if (!uloha.isEmpty()) dialog->vyberUzivatelskouUlohu(uloha);
  // The list follows the zoom like the exercises (on a projector), within
  // the main window's client area, under its menu bar.
  if (okno) {
    auto* hlavni = qobject_cast<QMainWindow*>(okno->rodicDialogu());
    if (QWidget* stred = hlavni ? hlavni->centralWidget() : nullptr) {
      dialog->prizpusob(QRect(stred->mapToGlobal(QPoint(0, 0)), stred->size()), okno->zvetseni(),
                        hlavni->frameGeometry().size() - hlavni->size());
    } else {
      dialogy::zvetsiDialog(dialog.get(), okno->zvetseni() / 100.0);
    }
  }
  ui::execModal(*dialog);
}

void frmMenu::prizpusob(const QRect& klient, int procent, const QSize& ramec) {
  const QSize plocha = klient.size() - ramec;
  const double m =
      zvetseni::naObrazovku(procent / 100.0, width(), height(), plocha.width(), plocha.height());
  dialogy::zvetsiDialog(this, m);
  // Too low even as designed: the tree gives up rows, down to a few.
  const int nejmensiStrom = lstSeznam->fontMetrics().height() * 4;
  const int navic = std::min(height() - plocha.height(), lstSeznam->height() - nejmensiStrom);
  if (navic > 0) {
    const int spodek = lstSeznam->geometry().bottom();
    lstSeznam->resize(lstSeznam->width(), lstSeznam->height() - navic);
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (w->y() > spodek) w->move(w->x(), w->y() - navic);
    setFixedSize(width(), height() - navic);
  }
  klient_ = klient;
}

void frmMenu::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (klient_.isEmpty()) return;
  // Centred in the client area, its frame too; its top and left edges in it.
  const QRect ramec = frameGeometry();
  QPoint kam = klient_.center() - QPoint(ramec.width() / 2, ramec.height() / 2);
  kam.setX(std::max(kam.x(), klient_.left()));
  kam.setY(std::max(kam.y(), klient_.top()));
  move(kam);
}

QString frmMenu::popisUlohy(modDeklarace::Cviceni druh, int pocetOtazek) {
  const int n = pocetOtazek;
  const QString pripady = n == 1             ? QStringLiteral("účetní případ")
                          : n >= 2 && n <= 4 ? QStringLiteral("účetní případy")
                                             : QStringLiteral("účetních případů");
  return QStringLiteral("%1, %2 %3").arg(modDeklarace::nazevCviceni(druh)).arg(n).arg(pripady);
}

void frmMenu::ukazPopisUlohy() {
  using namespace modDeklarace;
  const QTreeWidgetItem* uzel = vybranyUzel();
  QString text;
  if (uzel && uzel->childCount() == 0) {
    QString soubor;
    Cviceni druh = Cviceni::Zadne;
    if (const VestavenaUloha* v = vestavenaUloha(klic(uzel))) {
      soubor = v->soubor;
      druh = v->druh;
    } else if (jeUzivatelskaUloha(uzel) && Katalog::jeProstyNazev(uzel->text(0))) {
      soubor = uzel->text(0) + QStringLiteral(".txt");
    }
    TaskModel uloha;
    if (!soubor.isEmpty() && nactiSouborUlohy(katalog_.cestaUlohy(soubor), uloha).ok()) {
      if (druh == Cviceni::Zadne) druh = druhUlohy(uloha);
      if (chkZapisy->isChecked()) druh = Cviceni::Zapisy;
      text = popisUlohy(druh, int(uloha.SeznamOtazek.size()));
    } else if (!soubor.isEmpty() || jeUzivatelskaUloha(uzel)) {
      text = QStringLiteral("Úlohu nelze načíst.");
    }
  }
  lblPopisUlohy->setText(text);
  lblPopisUlohy->setToolTip(text);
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
  for (const modDeklarace::SkupinaUloh& skupina : modDeklarace::vestaveneSkupiny()) {
    auto* uzel = pridejUzel(nullptr, skupina.klic, skupina.text, 1);
    for (const modDeklarace::VestavenaUloha& uloha : skupina.ulohy)
      pridejUzel(uzel, uloha.klic, uloha.text, 2);
  }
}

void frmMenu::pridejUzivatelskeUlohy() {
  QStringList nazvy;
  const modDeklarace::Katalog& katalog = katalog_;
  try {
    katalog.zajisti();
    nazvy = katalog.nazvy();
  } catch (const scripting::FileError& e) {
    // Once a run for each folder: the list opens again after every exercise.
    static QSet<QString> nahlasene;
    if (!nahlasene.contains(katalog.slozky().uzivatelske)) {
      nahlasene.insert(katalog.slozky().uzivatelske);
      ui::zprava(QStringLiteral("Vlastní úlohy (seznam Ukoly.cfg) nelze přečíst ani uložit.\n\n%1"
                                "\n\nVestavěné úlohy lze procvičovat dál.")
                     .arg(ui::veta(QString::fromStdString(e.what()))),
                 ui::Icon::Critical);
    }
    return;
  }
  // Without user tasks the group would look like a task of its own.
  if (nazvy.isEmpty()) return;
  auto* skupina = pridejUzel(nullptr, KlicUzivatelskychPrikladu, textUzivatelskychPrikladu(), 1);
  for (int i = 0; i < nazvy.size(); ++i)
    pridejUzel(skupina, QStringLiteral("u%1").arg(i + 1), nazvy.at(i), 2);
}

// A user task by its name: its key follows its place in the catalogue.
QString frmMenu::trvalyKlic(const QTreeWidgetItem* uzel) const {
  return jeUzivatelskaUloha(uzel) ? QStringLiteral("u:") + uzel->text(0) : klic(uzel);
}

bool frmMenu::obnovStavSeznamu() {
  const QSettings n = uzivatelskaNastaveni();
  // Groups once saved, even none open, are as the user left them.
  const bool ulozeno = n.contains(KlicSkupin);
  const QStringList otevrene = n.value(KlicSkupin).toStringList();
  for (int i = 0; i < lstSeznam->topLevelItemCount(); ++i) {
    QTreeWidgetItem* skupina = lstSeznam->topLevelItem(i);
    if (otevrene.contains(klic(skupina))) skupina->setExpanded(true);
  }
  const QString posledni = n.value(KlicPosledniUlohy).toString();
  if (!posledni.isEmpty())
    for (QTreeWidgetItemIterator it(lstSeznam); *it; ++it)
      if ((*it)->childCount() == 0 && trvalyKlic(*it) == posledni) return vyberUzel(klic(*it));
  return ulozeno;
}

void frmMenu::ulozOtevreneSkupiny() const {
  QStringList otevrene;
  for (int i = 0; i < lstSeznam->topLevelItemCount(); ++i)
    if (lstSeznam->topLevelItem(i)->isExpanded()) otevrene << klic(lstSeznam->topLevelItem(i));
  uzivatelskaNastaveni().setValue(KlicSkupin, otevrene);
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

bool frmMenu::vyberUzivatelskouUlohu(const QString& nazev) {
  for (QTreeWidgetItemIterator it(lstSeznam); *it; ++it)
    if (jeUzivatelskaUloha(*it) && (*it)->text(0) == nazev) return vyberUzel(klic(*it));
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
  cmdTiskZadani->setEnabled(enabled);
  cmdTiskReseni->setEnabled(enabled);
}

void frmMenu::klikNaUzel() {
  QTreeWidgetItem* uzel = vybranyUzel();
  cmdVymazat->setEnabled(jeUzivatelskaUloha(uzel));
  ukazPopisUlohy();
  if (!uzel) return;
  nastavOK(uzel->childCount() == 0);
}

bool frmMenu::vyplnUlohu(const QTreeWidgetItem* uzel, beh::Nastaveni& nastaveni) const {
  using namespace modDeklarace;
  // Ticked, any task runs as journal entries; else as its own kind says.
  const Cviceni zapisy = chkZapisy->isChecked() ? Cviceni::Zapisy : Cviceni::Zadne;
  if (const VestavenaUloha* vestavena = vestavenaUloha(klic(uzel))) {
    nastaveni.cviceni = zapisy != Cviceni::Zadne ? zapisy : vestavena->druh;
    nastaveni.soubor = vestavena->soubor;
    return true;
  }
  if (!jeUzivatelskaUloha(uzel)) return false;
  if (!Katalog::jeProstyNazev(uzel->text(0))) {
    ui::zprava(QStringLiteral("Úlohu „%1“ nelze spustit: její název není platný název souboru.")
                   .arg(uzel->text(0)),
               ui::Icon::Critical);
    return false;
  }
  // A user task runs the exercise its file says.
  nastaveni.cviceni = zapisy;
  nastaveni.soubor = uzel->text(0) + QStringLiteral(".txt");
  return true;
}

void frmMenu::tiskniUlohu(bool reseni) {
  QTreeWidgetItem* uzel = vybranyUzel();
  beh::Nastaveni nastaveni;
  nastaveni.nazevUlohy = uzel ? uzel->text(0) : QString();
  if (!uzel || uzel->childCount() > 0 || !vyplnUlohu(uzel, nastaveni)) return;
  const modDeklarace::Spusteni nactena = modDeklarace::spustBeh(nastaveni, katalog_);
  if (!nactena.beh) {
    ui::zprava(nactena.chyba, ui::Icon::Critical);
    return;
  }
  if (okno_ && okno_->sluzby().okna) okno_->sluzby().okna->tiskUlohy(this, *nactena.beh, reseni);
}

void frmMenu::spustUlohu() {
  using namespace modDeklarace;
  QTreeWidgetItem* uzel = vybranyUzel();
  if (!uzel) return;
  if (okno_) okno_->nastavPosledniVolbu(volba_);
  beh::Nastaveni nastaveni;
  nastaveni.zkouseni = volba_.zkouseni;
  nastaveni.jmeno = volba_.zkouseni ? volba_.jmeno : QString();
  nastaveni.nazevUlohy = uzel->text(0);
  if (okno_) nastaveni.stupnice = okno_->tridaTestu().stupnice;
  if (okno_) okno_->okamzikMenu(menu::Okamzik::UlohaSpustena, &nastaveni);
  if (uzel->childCount() > 0) return;

  const QString key = klic(uzel);
  uzivatelskaNastaveni().setValue(KlicPosledniUlohy, trvalyKlic(uzel));
  if (!vyplnUlohu(uzel, nastaveni)) return;

  if (okno_) okno_->nastavTitulek(QStringLiteral("Kontira - ") + uzel->text(0));
  lstSeznam->setEnabled(false);
  nastavOK(false);
  // The loader lets events run: the tree is already disabled by then.
  Spusteni spusteni = spustBeh(nastaveni, katalog_, [] { ui::doEvents(); });
  ICviceni* cviceni = nullptr;
  if (spusteni.beh && !spusteni.nevyrovnana.isEmpty()) {
    // Told once a session for each task: a teacher may use it on purpose.
    static QSet<QString> upozornene;
    if (!upozornene.contains(nastaveni.soubor)) {
      upozornene.insert(nastaveni.soubor);
      ui::zprava(spusteni.nevyrovnana, ui::Icon::Exclamation);
    }
  }
  if (spusteni.beh && okno_) {
    IHlavniOkno* okno = okno_;
    // The run's end and "Návrat do menu" come back to a new task list.
    cviceni = okno_->rizeni().spust(std::move(*spusteni.beh), [okno] { okno->otevriSeznamUloh(); });
  } else if (!spusteni.beh) {
    ui::zprava(spusteni.chyba, ui::Icon::Critical);
  }
  if (!cviceni) {
    // The student has been told why the task cannot run: stay here.
    if (okno_) okno_->nastavTitulek(QStringLiteral("Kontira"));
    lstSeznam->setEnabled(true);
    lstSeznam->setFocus();
    klikNaUzel();
    return;
  }
  // The third built-in task lets events run around the closing of the list.
  const bool dvojiUdalosti = key == QStringLiteral("x31");
  if (dvojiUdalosti) ui::doEvents();
  accept();
  if (dvojiUdalosti) ui::doEvents();
  cviceni->formular()->show();
}

void frmMenu::cmdOK_Click() {
  volba_.zkouseni = false;
  spustUlohu();
}

void frmMenu::cmdZkouset_Click() {
  dlgPredTestem::Volba v;
  try {
    // In a class the name is the server's.
    const IHlavniOkno::TridaTestu trida = okno_ ? okno_->tridaTestu() : IHlavniOkno::TridaTestu();
    v = trida.nastavena ? dlgPredTestem::zeptej(this, trida.jmeno, true)
                        : dlgPredTestem::zeptej(this, volba_.jmeno);
  } catch (const ovladace::NelzeVytvorit& e) {
    ui::zprava(e.zprava(), ui::Icon::Critical);
    return;
  }
  if (!v.zkouseni) {
    // Back without a test: a double-click practises again.
    volba_.zkouseni = false;
    if (okno_) okno_->nastavPosledniVolbu(volba_);
    return;
  }
  volba_ = {true, v.jmeno};
  spustUlohu();
}

void frmMenu::cmdVymazat_Click() {
  QTreeWidgetItem* uzel = vybranyUzel();
  if (!jeUzivatelskaUloha(uzel)) return;
  const QString nazev = uzel->text(0);
  if (ui::zprava(QStringLiteral("Opravdu chcete smazat cvičení ") + nazev + QStringLiteral("?"),
                 ui::Icon::Critical, ui::Buttons::OkCancel) != ui::Answer::Ok)
    return;

  using modDeklarace::Katalog;
  switch (katalog_.smaz(nazev)) {
    case Katalog::VysledekMazani::Smazano: {
      // Every node of that name goes; the group only with its last task.
      QTreeWidgetItem* skupina = uzel->parent();
      for (int i = skupina->childCount() - 1; i >= 0; --i)
        if (skupina->child(i)->text(0) == nazev) delete skupina->takeChild(i);
      if (skupina->childCount() == 0)
        delete lstSeznam->takeTopLevelItem(lstSeznam->indexOfTopLevelItem(skupina));
      lstSeznam->clearSelection();
      nastavOK(false);
      cmdVymazat->setEnabled(false);
      if (okno_) okno_->okamzikMenu(menu::Okamzik::UlohyZmeneny);
      break;
    }
    case Katalog::VysledekMazani::PrazdnyKatalog:
      ui::zprava(QStringLiteral("Chyba"), ui::Icon::Critical);
      break;
    case Katalog::VysledekMazani::Chyba:
      ui::zprava(QStringLiteral("Došlo k neočekávané chybě"), ui::Icon::Critical);
      break;
  }
}

void frmMenu::done(int result) {
  if (!zavreno_) {
    zavreno_ = true;
    if (okno_) okno_->okamzikMenu(menu::Okamzik::SeznamZavren);
  }
  QDialog::done(result);
}
