#include "dlgUloha.h"

#include "Dialogy.h"
#include "TabulkyUlohy.h"
#include "TextUlohy.h"

#include "Katalog.h"
#include "modDeklarace.h"
#include "scripting.h"
#include "ui.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBlock>
#include <QUndoStack>
#include <QVBoxLayout>

using namespace modDeklarace;

namespace {

constexpr int kIndexNalezu = Qt::UserRole;

// The pages, in their order.
enum Stranka { StrankaRozvahy, StrankaOtazek, StrankaTextu };

QPushButton* tlacitko(QWidget* parent, const QString& name, const QString& text,
                      const QString& popis = QString()) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  // Enter presses the focused button only; no button stands in as the default.
  b->setAutoDefault(false);
  if (!popis.isEmpty()) b->setToolTip(popis);
  return b;
}

// A cell's editor is open: editors are the viewport's own children.
bool editujeSe(const QTableWidget* t) {
  for (const QWidget* w : t->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w->isVisible()) return true;
  return false;
}

}  // namespace

// One edit: the state before and after it. Successive edits of the name, or
// of one line of the text page, make one step.
class PrikazEditoru : public QUndoCommand {
 public:
  PrikazEditoru(dlgUloha* dialog, StavEditoru pred, StavEditoru po, const QString& popis, int id,
                int blok)
      : QUndoCommand(popis),
        dialog_(dialog),
        pred_(std::move(pred)),
        po_(std::move(po)),
        id_(id),
        blok_(blok) {}
  void undo() override { dialog_->ukaz(pred_); }
  void redo() override { dialog_->ukaz(po_); }
  int id() const override { return id_; }
  bool mergeWith(const QUndoCommand* other) override {
    const auto* o = static_cast<const PrikazEditoru*>(other);
    if (o->blok_ != blok_) return false;
    po_ = o->po_;
    return true;
  }

 private:
  dlgUloha* dialog_;
  StavEditoru pred_;
  StavEditoru po_;
  int id_;
  int blok_;
};

// ---- Building the dialog ------------------------------------------------------------

dlgUloha::dlgUloha(const Sluzby& sluzby, QWidget* parent, bool jinyBeh)
    : QDialog(parent), katalog_(sluzby.katalog), soubory_(sluzby.soubory), jinyBeh_(jinyBeh) {
  setObjectName(QStringLiteral("dlgUloha"));
  setWindowTitle(QStringLiteral("Úloha"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  setFont(ui::sansSerif(8.25));
  zasobnik_ = new QUndoStack(this);
  sestavOkno();
  resize(960, 680);
  zacni(stavUlohy(QString(), vzorovaUloha()));
  txtNazev->setFocus();
}

dlgUloha::~dlgUloha() {
  // Widgets that go one by one still signal: nothing is shown any more.
  zanika_ = true;
  aktualizuji_ = true;
  QObject::disconnect(zasobnik_, nullptr, this, nullptr);
}

QTableWidget* dlgUloha::novaTabulka(const QString& nazev, const QString& popis,
                                    const QStringList& sloupce) {
  auto* t = new QTableWidget(0, int(sloupce.size()), this);
  t->setObjectName(nazev);
  t->setAccessibleName(popis);
  t->setHorizontalHeaderLabels(sloupce);
  t->setSelectionBehavior(QAbstractItemView::SelectItems);
  t->setSelectionMode(QAbstractItemView::ExtendedSelection);
  t->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                     QAbstractItemView::AnyKeyPressed);
  // Tab leaves the table, the arrows move between its cells.
  t->setTabKeyNavigation(false);
  t->setWordWrap(false);
  t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 8);
  t->horizontalHeader()->setStretchLastSection(true);
  t->horizontalHeader()->setHighlightSections(false);
  t->installEventFilter(this);
  connect(t, &QTableWidget::currentCellChanged, this, [this] { nastavTlacitka(); });
  return t;
}

QWidget* dlgUloha::strankaRozvahy() {
  auto* stranka = new QWidget(this);
  stranka->setObjectName(QStringLiteral("strRozvaha"));
  auto* mrizka = new QGridLayout(stranka);
  const QStringList sloupce{QStringLiteral("Název"), QStringLiteral("Počáteční stav"),
                            QStringLiteral("Poznámka")};
  const struct {
    const char* jmeno;
    QString popis;
    QTableWidget** tabulka;
  } oddily[] = {{"tblAktiva", QStringLiteral("Aktiva"), &tblAktiva},
                {"tblPasiva", QStringLiteral("Pasiva"), &tblPasiva},
                {"tblVynosy", QStringLiteral("Výnosy"), &tblVynosy},
                {"tblNaklady", QStringLiteral("Náklady"), &tblNaklady}};
  int i = 0;
  for (const auto& o : oddily) {
    auto* popisek = new QLabel(o.popis, stranka);
    popisek->setObjectName(QStringLiteral("lbl") + QString::fromLatin1(o.jmeno + 3));
    popisek->setFont(ui::sansSerif(8.25, true));
    QTableWidget* t = novaTabulka(QString::fromLatin1(o.jmeno), o.popis, sloupce);
    t->setParent(stranka);
    t->setColumnWidth(sloupec::Nazev, 190);
    t->setColumnWidth(sloupec::Castka, 100);
    popisek->setBuddy(t);
    *o.tabulka = t;
    mrizka->addWidget(popisek, (i / 2) * 2, i % 2);
    mrizka->addWidget(t, (i / 2) * 2 + 1, i % 2);
    ++i;
  }
  mrizka->setRowStretch(1, 3);
  mrizka->setRowStretch(3, 2);
  return stranka;
}

QWidget* dlgUloha::strankaOtazek() {
  auto* stranka = new QWidget(this);
  stranka->setObjectName(QStringLiteral("strOtazky"));
  auto* svisle = new QVBoxLayout(stranka);
  tblOtazky = novaTabulka(
      QStringLiteral("tblOtazky"), QStringLiteral("Otázky"),
      {QStringLiteral("Text"), QStringLiteral("Účet 1"), QStringLiteral("Změna 1"),
       QStringLiteral("Účet 2"), QStringLiteral("Změna 2"), QStringLiteral("Vysvětlení")});
  tblOtazky->setParent(stranka);
  tblOtazky->setColumnWidth(sloupec::Zadani, 250);
  tblOtazky->setColumnWidth(sloupec::Ucet1, 150);
  tblOtazky->setColumnWidth(sloupec::Zmena1, 70);
  tblOtazky->setColumnWidth(sloupec::Ucet2, 150);
  tblOtazky->setColumnWidth(sloupec::Zmena2, 70);
  auto* napoveda = new QLabel(
      QStringLiteral("Účty vybírejte z položek stránky Rozvaha a výsledovka. Změna je celé číslo: "
                     "kladné pro přírůstek účtu, záporné (se znaménkem minus) pro úbytek. "
                     "Vysvětlení žák uvidí, když odpoví chybně."),
      stranka);
  napoveda->setObjectName(QStringLiteral("lblNapovedaOtazek"));
  napoveda->setWordWrap(true);
  svisle->addWidget(tblOtazky, 1);
  svisle->addWidget(napoveda);
  return stranka;
}

QWidget* dlgUloha::strankaTextu() {
  auto* stranka = new QWidget(this);
  stranka->setObjectName(QStringLiteral("strText"));
  auto* svisle = new QVBoxLayout(stranka);
  txtText = new QPlainTextEdit(stranka);
  txtText->setObjectName(QStringLiteral("txtText"));
  txtText->setAccessibleName(QStringLiteral("Text úlohy"));
  txtText->setLineWrapMode(QPlainTextEdit::NoWrap);
  txtText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // Undo belongs to the whole editor, not to the text alone.
  txtText->setUndoRedoEnabled(false);
  txtText->installEventFilter(this);
  auto* napoveda = new QLabel(
      QStringLiteral("Řádek položky: název#počáteční stav#poznámka. Řádek otázky: text#účet 1#účet "
                     "2#změna 1#změna 2#vysvětlení. Částky jsou celá čísla bez teček, úbytek se "
                     "znaménkem minus. Znak # jinde nepoužívejte."),
      stranka);
  napoveda->setObjectName(QStringLiteral("lblNapovedaTextu"));
  napoveda->setWordWrap(true);
  svisle->addWidget(txtText, 1);
  svisle->addWidget(napoveda);
  return stranka;
}

void dlgUloha::sestavOkno() {
  auto* hlavni = new QVBoxLayout(this);

  auto* lblNazev = new QLabel(QStringLiteral("&Název úlohy:"), this);
  lblNazev->setObjectName(QStringLiteral("lblNazev"));
  txtNazev = new QLineEdit(this);
  txtNazev->setObjectName(QStringLiteral("txtNazev"));
  txtNazev->setAccessibleName(QStringLiteral("Název úlohy"));
  txtNazev->setPlaceholderText(QStringLiteral("například Moje úloha 1"));
  txtNazev->setMaxLength(100);
  txtNazev->installEventFilter(this);
  lblNazev->setBuddy(txtNazev);
  auto* lblDruh = new QLabel(QStringLiteral("&Druh cvičení:"), this);
  lblDruh->setObjectName(QStringLiteral("lblDruh"));
  cboDruh = new QComboBox(this);
  cboDruh->setObjectName(QStringLiteral("cboDruh"));
  cboDruh->setAccessibleName(QStringLiteral("Druh cvičení"));
  cboDruh->addItems({TypZmenyVRozvaze, TypTucty});
  lblDruh->setBuddy(cboDruh);
  auto* hlavicka = new QHBoxLayout;
  hlavicka->addWidget(lblNazev);
  hlavicka->addWidget(txtNazev, 1);
  hlavicka->addSpacing(16);
  hlavicka->addWidget(lblDruh);
  hlavicka->addWidget(cboDruh);
  hlavni->addLayout(hlavicka);

  cmdZpet = tlacitko(this, QStringLiteral("cmdZpet"), QStringLiteral("Z&pět"),
                     QStringLiteral("Vrátí poslední úpravu (Ctrl+Z)"));
  cmdZnovu = tlacitko(this, QStringLiteral("cmdZnovu"), QStringLiteral("Zno&vu"),
                      QStringLiteral("Provede vrácenou úpravu znovu (Ctrl+Y)"));
  cmdPridat = tlacitko(this, QStringLiteral("cmdPridat"), QStringLiteral("Př&idat řádek"),
                       QStringLiteral("Přidá řádek pod vybraný (Insert)"));
  cmdOdebrat = tlacitko(this, QStringLiteral("cmdOdebrat"), QStringLiteral("Odebr&at řádek"),
                        QStringLiteral("Odebere vybrané řádky (Delete)"));
  cmdNahoru = tlacitko(this, QStringLiteral("cmdNahoru"), QStringLiteral("Na&horu"),
                       QStringLiteral("Posune řádek výš (Ctrl+šipka nahoru)"));
  cmdDolu = tlacitko(this, QStringLiteral("cmdDolu"), QStringLiteral("Do&lů"),
                     QStringLiteral("Posune řádek níž (Ctrl+šipka dolů)"));
  cmdNavrhnout =
      tlacitko(this, QStringLiteral("cmdNavrhnout"), QStringLiteral("Navrhnout vy&světlení"),
               QStringLiteral("Napíše vysvětlení vybrané otázky podle jejích účtů a změn"));
  auto* nastroje = new QHBoxLayout;
  for (QPushButton* b : {cmdZpet, cmdZnovu}) nastroje->addWidget(b);
  nastroje->addSpacing(16);
  for (QPushButton* b : {cmdPridat, cmdOdebrat, cmdNahoru, cmdDolu}) nastroje->addWidget(b);
  nastroje->addSpacing(16);
  nastroje->addWidget(cmdNavrhnout);
  nastroje->addStretch(1);
  hlavni->addLayout(nastroje);

  tabStranky = new QTabWidget(this);
  tabStranky->setObjectName(QStringLiteral("tabStranky"));
  tabStranky->setAccessibleName(QStringLiteral("Stránky úlohy"));
  tabStranky->addTab(strankaRozvahy(), QStringLiteral("&Rozvaha a výsledovka"));
  tabStranky->addTab(strankaOtazek(), QStringLiteral("&Otázky"));
  tabStranky->addTab(strankaTextu(), QStringLiteral("&Text"));
  hlavni->addWidget(tabStranky, 4);

  auto* lblKontrola = new QLabel(QStringLiteral("&Kontrola úlohy:"), this);
  lblKontrola->setObjectName(QStringLiteral("lblKontrola"));
  lblKontrola->setFont(ui::sansSerif(8.25, true));
  lblStav = new QLabel(this);
  lblStav->setObjectName(QStringLiteral("lblStav"));
  lstKontrola = new QListWidget(this);
  lstKontrola->setObjectName(QStringLiteral("lstKontrola"));
  lstKontrola->setAccessibleName(QStringLiteral("Kontrola úlohy"));
  lstKontrola->setWordWrap(true);
  lstKontrola->setUniformItemSizes(false);
  lstKontrola->setMinimumHeight(lstKontrola->fontMetrics().height() * 5);
  lblKontrola->setBuddy(lstKontrola);
  auto* radekKontroly = new QHBoxLayout;
  radekKontroly->addWidget(lblKontrola);
  radekKontroly->addWidget(lblStav, 1);
  hlavni->addLayout(radekKontroly);
  hlavni->addWidget(lstKontrola, 1);

  cmdUlozit = tlacitko(this, QStringLiteral("cmdUlozit"), QStringLiteral("&Uložit"));
  cmdVyzkouset = tlacitko(this, QStringLiteral("cmdVyzkouset"), QStringLiteral("V&yzkoušet"));
  cmdExportovat = tlacitko(this, QStringLiteral("cmdExportovat"), QStringLiteral("&Exportovat"),
                           QStringLiteral("Uloží kopii úlohy do souboru, který si zvolíte"));
  cmdZavrit = tlacitko(this, QStringLiteral("cmdZavrit"), QStringLiteral("&Zavřít"));
  auto* dole = new QHBoxLayout;
  for (QPushButton* b : {cmdUlozit, cmdVyzkouset, cmdExportovat}) dole->addWidget(b);
  dole->addStretch(1);
  dole->addWidget(cmdZavrit);
  hlavni->addLayout(dole);

  // The tab order follows the screen from the top.
  QWidget* poradi[] = {
      txtNazev,  cboDruh,      cmdZpet,     cmdZnovu,  cmdPridat,    cmdOdebrat,    cmdNahoru,
      cmdDolu,   cmdNavrhnout, tabStranky,  tblAktiva, tblPasiva,    tblVynosy,     tblNaklady,
      tblOtazky, txtText,      lstKontrola, cmdUlozit, cmdVyzkouset, cmdExportovat, cmdZavrit};
  for (size_t i = 1; i < std::size(poradi); ++i) setTabOrder(poradi[i - 1], poradi[i]);

  // Undo and redo for the whole editor.
  auto* actZpet = new QAction(this);
  actZpet->setObjectName(QStringLiteral("actZpet"));
  actZpet->setShortcuts(QKeySequence::Undo);
  actZpet->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  auto* actZnovu = new QAction(this);
  actZnovu->setObjectName(QStringLiteral("actZnovu"));
  actZnovu->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  actZnovu->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  addAction(actZpet);
  addAction(actZnovu);
  connect(actZpet, &QAction::triggered, zasobnik_, &QUndoStack::undo);
  connect(actZnovu, &QAction::triggered, zasobnik_, &QUndoStack::redo);
  connect(cmdZpet, &QPushButton::clicked, zasobnik_, &QUndoStack::undo);
  connect(cmdZnovu, &QPushButton::clicked, zasobnik_, &QUndoStack::redo);
  connect(zasobnik_, &QUndoStack::indexChanged, this, [this] { nastavTlacitka(); });

  tabulky_ = std::make_unique<TabulkyUlohy>(std::array{tblAktiva, tblPasiva, tblVynosy, tblNaklady},
                                            tblOtazky, txtText);
  connect(tabulky_.get(), &TabulkyUlohy::bunkaZmenena, this,
          [this](Oddil oddil, int radek, int sloupec, const QString& text) {
            zmen(zmenBunku(stav_, oddil, radek, sloupec, text));
          });
  connect(tabulky_.get(), &TabulkyUlohy::textZmenen, this,
          [this](const QString& text) { zmen(zmenText(stav_, text)); });
  connect(txtNazev, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (!aktualizuji_) zmen(zmenNazev(stav_, text));
  });
  connect(cboDruh, &QComboBox::activated, this, [this](int index) {
    if (!aktualizuji_ && index >= 0) zmen(zmenDruh(stav_, cboDruh->itemText(index)));
  });
  connect(tabStranky, &QTabWidget::currentChanged, this, [this](int stranka) {
    if (zanika_) return;
    aktivni_ = stranka == StrankaRozvahy  ? (posledniRozvahy_ ? posledniRozvahy_.data() : tblAktiva)
               : stranka == StrankaOtazek ? tblOtazky
                                          : nullptr;
    if (stranka == StrankaTextu) tabulky_->ukazText();
    nastavTlacitka();
  });
  connect(cmdPridat, &QPushButton::clicked, this, &dlgUloha::pridejRadek);
  connect(cmdOdebrat, &QPushButton::clicked, this, &dlgUloha::odeberRadky);
  connect(cmdNahoru, &QPushButton::clicked, this, [this] { posunRadek(-1); });
  connect(cmdDolu, &QPushButton::clicked, this, [this] { posunRadek(1); });
  connect(cmdNavrhnout, &QPushButton::clicked, this, &dlgUloha::navrhniVysvetleni);
  connect(cmdUlozit, &QPushButton::clicked, this, [this] { uloz(); });
  connect(cmdVyzkouset, &QPushButton::clicked, this, &dlgUloha::vyzkousej);
  connect(cmdExportovat, &QPushButton::clicked, this, &dlgUloha::exportuj);
  connect(cmdZavrit, &QPushButton::clicked, this, &dlgUloha::reject);
  const auto jdiNaNalez = [this](QListWidgetItem* item) {
    const QVariant i = item->data(kIndexNalezu);
    if (i.isValid() && i.toInt() < nalezy_.size()) jdiNa(nalezy_[i.toInt()].misto);
  };
  connect(lstKontrola, &QListWidget::itemDoubleClicked, this, jdiNaNalez);
  connect(lstKontrola, &QListWidget::itemActivated, this, jdiNaNalez);

  aktivni_ = tblAktiva;
  posledniRozvahy_ = tblAktiva;
}

// ---- Opening -----------------------------------------------------------------------------

namespace {

// The cursor at the start of a line of the text page (from 0).
void naRadek(QPlainTextEdit* text, int radek) {
  const QTextBlock blok = text->document()->findBlockByNumber(radek);
  if (blok.isValid()) text->setTextCursor(QTextCursor(blok));
}

}  // namespace

void dlgUloha::zacni(const StavEditoru& stav) {
  ukaz(stav);
  zasobnik_->clear();
  nastavTlacitka();
}

void dlgUloha::otevriUlohu(const QString& nazev, const UlohaEditoru& uloha) {
  puvodniNazev_ = nazev;
  zacni(stavUlohy(nazev, uloha));
  tabStranky->setCurrentIndex(StrankaRozvahy);
}

void dlgUloha::otevriText(const QString& nazev, const QString& text) {
  puvodniNazev_ = nazev;
  zacni(stavTextu(nazev, text));
  tabStranky->setCurrentIndex(StrankaTextu);
  // The cursor on the line of the first error.
  for (const Nalez& n : std::as_const(nalezy_)) {
    if (n.misto.oddil == Oddil::Nazev) continue;
    naRadek(txtText, radekVTextu(stav_.uloha, n.misto));
    break;
  }
  txtText->setFocus();
}

// ---- Showing a state ------------------------------------------------------------------------

void dlgUloha::zmen(const Uprava& uprava) {
  if (uprava.stav == stav_) return;
  const int blok = uprava.slouceni == Slouceni::Text ? txtText->textCursor().blockNumber() : 0;
  zasobnik_->push(new PrikazEditoru(this, stav_, uprava.stav, uprava.popis,
                                    uprava.slouceni == Slouceni::Zadne ? -1 : int(uprava.slouceni),
                                    blok));
}

bool dlgUloha::naStranceTextu() const { return tabStranky->currentIndex() == StrankaTextu; }

void dlgUloha::ukaz(const StavEditoru& stav) {
  stav_ = stav;
  nalezy_ = nalezyEditoru(stav_);
  aktualizuji_ = true;
  if (txtNazev->text() != stav_.nazev) txtNazev->setText(stav_.nazev);
  cboDruh->setCurrentIndex(int(cboDruh->findText(stav_.uloha.typ)));
  aktualizuji_ = false;
  tabulky_->ukaz(stav_, nalezy_, naStranceTextu());
  ukazNalezy();
  nastavTlacitka();
}

void dlgUloha::ukazNalezy() {
  // The rows are reused: between two edits most findings stay as they were,
  // and a row whose text stays needs no new layout.
  lstKontrola->setUpdatesEnabled(false);
  const QIcon ikony[] = {style()->standardIcon(QStyle::SP_MessageBoxCritical),
                         style()->standardIcon(QStyle::SP_MessageBoxWarning)};
  const auto radek = [&](int i, const QString& text, int ikona) {
    QListWidgetItem* item = lstKontrola->item(i);
    if (!item) {
      item = new QListWidgetItem(lstKontrola);
      item->setData(Qt::UserRole + 1, -1);
    }
    if (item->text() != text) item->setText(text);
    if (item->data(Qt::UserRole + 1).toInt() != ikona) {
      item->setIcon(ikona >= 0 ? ikony[ikona] : QIcon());
      item->setData(Qt::UserRole + 1, ikona);
    }
    item->setData(kIndexNalezu, ikona >= 0 ? QVariant(i) : QVariant());
    item->setFlags(ikona >= 0 ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::ItemIsEnabled);
  };
  int chyb = 0;
  for (int i = 0; i < nalezy_.size(); ++i) {
    const Nalez& n = nalezy_[i];
    const bool chyba = n.zavaznost == Zavaznost::Chyba;
    chyb += chyba;
    radek(i, textNalezu(n), chyba ? 0 : 1);
  }
  if (nalezy_.isEmpty()) radek(0, QStringLiteral("Úloha je v pořádku: bez chyb a upozornění."), -1);
  const int radku = std::max(1, int(nalezy_.size()));
  while (lstKontrola->count() > radku) delete lstKontrola->takeItem(lstKontrola->count() - 1);
  lstKontrola->setUpdatesEnabled(true);
  const int varovani = int(nalezy_.size()) - chyb;
  lblStav->setText(nalezy_.isEmpty()
                       ? QString()
                       : QStringLiteral("chyby: %1, upozornění: %2 (dvojklik přejde na místo)")
                             .arg(chyb)
                             .arg(varovani));
}

void dlgUloha::nastavTlacitka() {
  if (!cmdUlozit || zanika_) return;
  const bool chyba = maChybu(nalezy_), chybaUlohy = maChybuUlohy(nalezy_);
  const QString opravte = QStringLiteral("Nejdřív opravte chyby, které hlásí Kontrola úlohy.");
  cmdUlozit->setEnabled(!chyba);
  cmdUlozit->setToolTip(chyba ? opravte : QStringLiteral("Uloží úlohu do seznamu úloh"));
  const bool jinyBeh = jinyBeh_;
  cmdVyzkouset->setEnabled(!chybaUlohy && !jinyBeh);
  cmdVyzkouset->setToolTip(
      chybaUlohy ? opravte
      : jinyBeh  ? QStringLiteral("Vyzkoušet lze, až skončí právě probíhající cvičení.")
                : QStringLiteral("Spustí procvičování úlohy tak, jak je teď napsaná; nic se "
                                 "neuloží"));
  cmdExportovat->setEnabled(!chybaUlohy);

  QTableWidget* t = naStranceTextu() ? nullptr : aktivni_.data();
  const int radek = t ? t->currentRow() : -1;
  cmdPridat->setEnabled(t);
  cmdOdebrat->setEnabled(t && radek >= 0);
  cmdNahoru->setEnabled(t && radek > 0);
  cmdDolu->setEnabled(t && radek >= 0 && radek + 1 < t->rowCount());
  cmdNavrhnout->setEnabled(t == tblOtazky && radek >= 0);
  cmdZpet->setEnabled(zasobnik_->canUndo());
  cmdZnovu->setEnabled(zasobnik_->canRedo());
}

// ---- Row edits ---------------------------------------------------------------------------------

void dlgUloha::pridejRadek() {
  QTableWidget* t = aktivni_;
  if (!t || naStranceTextu()) return;
  const int r = t->currentRow() >= 0 ? t->currentRow() + 1 : t->rowCount();
  zmen(modDeklarace::pridejRadek(stav_, tabulky_->oddil(t), r));
  t->setFocus();
  t->setCurrentCell(r, 0);
  t->editItem(t->item(r, 0));
}

void dlgUloha::odeberRadky() {
  QTableWidget* t = aktivni_;
  if (!t || naStranceTextu()) return;
  QList<int> radky;
  for (const QModelIndex& i : t->selectionModel()->selectedIndexes()) radky << i.row();
  if (radky.isEmpty() && t->currentRow() >= 0) radky << t->currentRow();
  if (radky.isEmpty()) return;
  const int prvni = *std::min_element(radky.cbegin(), radky.cend());
  const int sloupec = std::max(0, t->currentColumn());
  zmen(modDeklarace::odeberRadky(stav_, tabulky_->oddil(t), radky));
  t->setFocus();
  if (t->rowCount() > 0) t->setCurrentCell(std::min(prvni, t->rowCount() - 1), sloupec);
  nastavTlacitka();
}

void dlgUloha::posunRadek(int smer) {
  QTableWidget* t = aktivni_;
  if (!t || naStranceTextu()) return;
  const int r = t->currentRow(), cil = r + smer;
  if (r < 0 || cil < 0 || cil >= t->rowCount()) return;
  const int sloupec = std::max(0, t->currentColumn());
  zmen(modDeklarace::posunRadek(stav_, tabulky_->oddil(t), r, smer));
  t->setFocus();
  t->setCurrentCell(cil, sloupec);
}

void dlgUloha::navrhniVysvetleni() {
  const int r = tblOtazky->currentRow();
  if (r < 0 || r >= stav_.uloha.otazky.size()) return;
  const std::optional<Uprava> uprava = doplnVysvetleni(stav_, r);
  if (!uprava) {
    ui::zprava(QStringLiteral("Vysvětlení otázky %1 lze navrhnout, až budou oba její účty "
                              "položkami úlohy a obě změny celá čísla.")
                   .arg(r + 1),
               ui::Icon::Information);
    return;
  }
  zmen(*uprava);
  tblOtazky->setCurrentCell(r, sloupec::Vysvetleni);
}

// ---- Places ------------------------------------------------------------------------------------

void dlgUloha::jdiNa(const Misto& misto) {
  switch (misto.oddil) {
    case Oddil::Nazev: txtNazev->setFocus(); return;
    case Oddil::Druh: cboDruh->setFocus(); return;
    case Oddil::Text:
      tabStranky->setCurrentIndex(StrankaTextu);
      naRadek(txtText, std::max(0, misto.radek));
      txtText->setFocus();
      return;
    case Oddil::Rozvaha:
      tabStranky->setCurrentIndex(StrankaRozvahy);
      tblAktiva->setFocus();
      return;
    default: break;
  }
  QTableWidget* t = tabulky_->tabulka(misto.oddil);
  tabStranky->setCurrentIndex(t == tblOtazky ? StrankaOtazek : StrankaRozvahy);
  t->setFocus();
  if (t->rowCount() == 0) return;
  const int r = std::clamp(misto.radek, 0, t->rowCount() - 1);
  const int s = misto.sloupec >= 0 ? misto.sloupec : 0;
  t->setCurrentCell(r, s);
  t->scrollToItem(t->item(r, s));
}

// ---- Saving, trying, exporting ---------------------------------------------------------------

QString dlgUloha::nazev() const { return nazevUlohy(stav_.nazev); }

QString dlgUloha::nazevZkousky() const { return modDeklarace::nazevZkousky(stav_); }

bool dlgUloha::maNeulozeneZmeny() const { return !zasobnik_->isClean(); }

bool dlgUloha::uloz() {
  if (maChybu(nalezy_)) {
    ui::zprava(QStringLiteral("Úlohu nelze uložit, dokud Kontrola úlohy hlásí chyby. Opravte je; "
                              "dvojklik na chybu ukáže její místo."),
               ui::Icon::Critical);
    return false;
  }
  const PlanUlozeni plan = naplanujUlozeni(katalog_, puvodniNazev_, nazev());
  switch (plan.krok) {
    case Ulozeni::Prepsat:
      if (ui::zprava(plan.zprava, ui::Icon::Critical, ui::Buttons::YesNo) != ui::Answer::Yes)
        return false;
      break;
    case Ulozeni::Odmitnout: ui::zprava(plan.zprava, ui::Icon::Critical); return false;
    case Ulozeni::Zapsat:
    case Ulozeni::Prejmenovat: break;
  }
  try {
    ulozUlohu(katalog_, plan, bajtyUlohy(stav_.uloha));
  } catch (const scripting::FileError& e) {
    ui::zprava(QStringLiteral("Úlohu se nepodařilo uložit: %1")
                   .arg(ui::veta(QString::fromStdString(e.what()))),
               ui::Icon::Critical);
    return false;
  }
  puvodniNazev_ = plan.nazev;
  ulozenyNazev_ = plan.nazev;
  zasobnik_->setClean();
  return true;
}

void dlgUloha::vyzkousej() {
  // The task runs from the editor's own text: nothing is written.
  if (maChybuUlohy(nalezy_)) return;
  done(Vyzkouset);
}

void dlgUloha::exportuj() {
  if (maChybuUlohy(nalezy_)) return;
  const QString cesta = soubory_ ? soubory_->souborExportu(this, navrhExportu(stav_)) : QString();
  if (cesta.isEmpty()) return;
  const scripting::FileSystemObject fs;
  if (QFileInfo::exists(cesta) &&
      ui::zprava(QStringLiteral("Soubor %1 již existuje.\r\nChcete jej přepsat?")
                     .arg(QDir::toNativeSeparators(cesta)),
                 ui::Icon::Critical, ui::Buttons::OkCancel) != ui::Answer::Ok)
    return;
  try {
    fs.WriteAllBytes(cesta, bajtyUlohy(stav_.uloha));
  } catch (const scripting::FileError& e) {
    ui::zprava(QStringLiteral("Úlohu se nepodařilo exportovat: %1")
                   .arg(ui::veta(QString::fromStdString(e.what()))),
               ui::Icon::Critical);
    return;
  }
  ui::zprava(QStringLiteral("Úloha je uložena v souboru %1. Jiný učitel ji přidá příkazem Import "
                            "dat > Ze souboru.")
                 .arg(QDir::toNativeSeparators(cesta)),
             ui::Icon::Information);
}

void dlgUloha::reject() {
  if (maNeulozeneZmeny()) {
    switch (ui::zprava(QStringLiteral("Úloha má neuložené změny. Chcete je uložit?"),
                       ui::Icon::Question, ui::Buttons::YesNoCancel)) {
      case ui::Answer::Yes:
        if (!uloz()) return;
        break;
      case ui::Answer::No: break;
      default: return;
    }
  }
  QDialog::reject();
}

// ---- Keys
// ------------------------------------------------------------------------------------------

void dlgUloha::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  nastavTlacitka();
}

void dlgUloha::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Enter presses the focused button; elsewhere it does nothing, so a key
    // meant for a field never saves or closes by surprise.
    if (auto* b = qobject_cast<QPushButton*>(focusWidget()); b && b->isEnabled()) b->click();
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool dlgUloha::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride && (watched == txtNazev || watched == txtText)) {
    // The editor's undo, not the field's own.
    auto* k = static_cast<QKeyEvent*>(event);
    if (k->matches(QKeySequence::Undo) || k->matches(QKeySequence::Redo) ||
        k->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y))
      return true;
    return QDialog::eventFilter(watched, event);
  }
  auto* t = qobject_cast<QTableWidget*>(watched);
  if (!t) return QDialog::eventFilter(watched, event);
  if (event->type() == QEvent::FocusIn) {
    aktivni_ = t;
    if (t != tblOtazky) posledniRozvahy_ = t;
    nastavTlacitka();
  } else if (event->type() == QEvent::KeyPress && !editujeSe(t)) {
    // While a cell is edited, the keys its editor leaves come here: not ours.
    auto* k = static_cast<QKeyEvent*>(event);
    const bool ctrl = k->modifiers() == Qt::ControlModifier;
    switch (k->key()) {
      case Qt::Key_Insert:
        if (k->modifiers() != Qt::NoModifier) break;
        aktivni_ = t;
        pridejRadek();
        return true;
      case Qt::Key_Delete:
        if (k->modifiers() != Qt::NoModifier) break;
        aktivni_ = t;
        odeberRadky();
        return true;
      case Qt::Key_Up:
      case Qt::Key_Down:
        if (!ctrl) break;
        aktivni_ = t;
        posunRadek(k->key() == Qt::Key_Up ? -1 : 1);
        return true;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        // Enter opens the cell, as F2 does.
        if (t->currentItem()) t->editItem(t->currentItem());
        return true;
      default: break;
    }
  }
  return QDialog::eventFilter(watched, event);
}
