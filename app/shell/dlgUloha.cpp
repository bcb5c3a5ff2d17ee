#include "dlgUloha.h"

#include "Dialogy.h"

#include "modDeklarace.h"
#include "scripting.h"
#include "ui.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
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
#include <QSet>
#include <QStandardPaths>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QUndoStack>
#include <QVBoxLayout>

using namespace modDeklarace;

namespace {

constexpr DruhUctu kDruhy[] = {DruhUctu::Aktivum, DruhUctu::Pasivum, DruhUctu::Vynos,
                               DruhUctu::Naklad};
constexpr int kIndexNalezu = Qt::UserRole;

// The pages, in their order.
enum Stranka { StrankaRozvahy, StrankaOtazek, StrankaTextu };

const QColor kBarvaChyby(255, 214, 214);
const QColor kBarvaVarovani(255, 240, 190);

dlgUloha::VyberSouboru& vyberSouboruHook() {
  static dlgUloha::VyberSouboru hook;
  return hook;
}

QString vyberSouborExportu(QWidget* rodic, const QString& navrh) {
  if (vyberSouboruHook()) return vyberSouboruHook()(navrh);
  return dialogy::vyberSouborUlohy(
      rodic, QStringLiteral("dlgExport"), QStringLiteral("Exportovat úlohu"),
      QFileDialog::AcceptSave, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
      navrh);
}

// The account columns of the questions: a combo box of the item names that
// also takes typing.
class UcetDelegate : public QStyledItemDelegate {
 public:
  UcetDelegate(std::function<QStringList()> nazvy, QObject* parent)
      : QStyledItemDelegate(parent), nazvy_(std::move(nazvy)) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                        const QModelIndex& index) const override {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("cboUcet"));
    combo->setAccessibleName(index.column() == sloupec::Ucet1 ? QStringLiteral("Účet 1")
                                                              : QStringLiteral("Účet 2"));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(nazvy_());
    combo->setMaxVisibleItems(15);
    return combo;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    auto* combo = static_cast<QComboBox*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    const int i = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    combo->setCurrentIndex(i);
    combo->setEditText(text);
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override {
    model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
  }

 private:
  std::function<QStringList()> nazvy_;
};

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

bool jeCislo(int oddilSloupec, bool otazky) {
  return otazky ? oddilSloupec == sloupec::Zmena1 || oddilSloupec == sloupec::Zmena2
                : oddilSloupec == sloupec::Castka;
}

}  // namespace

// One edit: the state before and after it. Successive edits of the name, or
// of one line of the text page, make one step.
class PrikazEditoru : public QUndoCommand {
 public:
  PrikazEditoru(dlgUloha* dialog, dlgUloha::Stav pred, dlgUloha::Stav po, const QString& popis,
                int id, int blok)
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
  dlgUloha::Stav pred_;
  dlgUloha::Stav po_;
  int id_;
  int blok_;
};

// ---- Building the dialog ------------------------------------------------------------

dlgUloha::dlgUloha(QWidget* parent, bool jinyBeh) : QDialog(parent), jinyBeh_(jinyBeh) {
  setObjectName(QStringLiteral("dlgUloha"));
  setWindowTitle(QStringLiteral("Úloha"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  setFont(ui::sansSerif(8.25));
  zasobnik_ = new QUndoStack(this);
  sestavOkno();
  resize(960, 680);
  const UlohaEditoru vzor = vzorovaUloha();
  zacni({QString(), vzor, textUlohy(vzor), true});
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
  connect(t, &QTableWidget::itemChanged, this, &dlgUloha::zmenaBunky);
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
  auto* delegat = new UcetDelegate([this] { return nazvyPolozek(); }, tblOtazky);
  tblOtazky->setItemDelegateForColumn(sloupec::Ucet1, delegat);
  tblOtazky->setItemDelegateForColumn(sloupec::Ucet2, delegat);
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
  connect(txtText, &QPlainTextEdit::textChanged, this, &dlgUloha::zmenaTextu);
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

  connect(txtNazev, &QLineEdit::textEdited, this, &dlgUloha::zmenaNazvu);
  connect(cboDruh, &QComboBox::activated, this, &dlgUloha::zmenaDruhu);
  connect(tabStranky, &QTabWidget::currentChanged, this, [this](int stranka) {
    if (zanika_) return;
    aktivni_ = stranka == StrankaRozvahy  ? (posledniRozvahy_ ? posledniRozvahy_.data() : tblAktiva)
               : stranka == StrankaOtazek ? tblOtazky
                                          : nullptr;
    if (stranka == StrankaTextu) ukazText();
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

UlohaEditoru dlgUloha::vzorovaUloha() {
  UlohaEditoru u;
  u.typ = TypZmenyVRozvaze;
  u.seznam(DruhUctu::Aktivum) = {{"Pokladna (211)", "20000", ""},
                                 {"Bankovní účty (221)", "150000", ""},
                                 {"Materiál na skladě (112)", "30000", ""}};
  u.seznam(DruhUctu::Pasivum) = {{"Základní kapitál (411)", "180000", ""},
                                 {"Dodavatelé (321)", "20000", ""}};
  u.otazky = {
      {"Výběr hotovosti z bankovního účtu do pokladny 10 000 Kč.",
       {"Pokladna (211)", "Bankovní účty (221)"},
       {"10000", "-10000"},
       "Peněz v pokladně přibývá, proto k položce Pokladna (211) přičtěte. Na bankovním účtu "
       "stejná částka ubývá, proto ji od položky Bankovní účty (221) odečtěte."},
      {"Úhrada dluhu dodavateli z bankovního účtu 15 000 Kč.",
       {"Dodavatelé (321)", "Bankovní účty (221)"},
       {"-15000", "-15000"},
       "Dluh vůči dodavateli se zmenšuje, proto od položky Dodavatelé (321) odečtěte. Peníze z "
       "bankovního účtu odcházejí, proto odečtěte i od položky Bankovní účty (221)."},
      {"Společník vložil do podniku materiál za 5 000 Kč jako zvýšení základního kapitálu.",
       {"Materiál na skladě (112)", "Základní kapitál (411)"},
       {"5000", "5000"},
       "Materiálu na skladě přibývá, proto k položce Materiál na skladě (112) přičtěte. Vklad "
       "zvyšuje základní kapitál, proto přičtěte i k položce Základní kapitál (411)."}};
  return u;
}

// ---- Opening -----------------------------------------------------------------------------

void dlgUloha::zacni(const Stav& stav) {
  ukaz(stav);
  zasobnik_->clear();
  nastavTlacitka();
}

void dlgUloha::otevriUlohu(const QString& nazev, const UlohaEditoru& uloha) {
  puvodniNazev_ = nazev;
  zacni({nazev, uloha, textUlohy(uloha), true});
  tabStranky->setCurrentIndex(StrankaRozvahy);
}

void dlgUloha::otevriText(const QString& nazev, const QString& text) {
  puvodniNazev_ = nazev;
  QString t = text;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  while (t.endsWith(u'\n')) t.chop(1);
  const RozborTextu r = rozeberText(t);
  zacni({nazev, r.uloha ? *r.uloha : UlohaEditoru{}, t, r.uloha.has_value()});
  tabStranky->setCurrentIndex(StrankaTextu);
  // The cursor on the line of the first error.
  for (const Nalez& n : std::as_const(nalezy_)) {
    if (n.misto.oddil == Oddil::Nazev) continue;
    const QTextBlock blok =
        txtText->document()->findBlockByNumber(radekVTextu(stav_.uloha, n.misto));
    if (blok.isValid()) txtText->setTextCursor(QTextCursor(blok));
    break;
  }
  txtText->setFocus();
}

// ---- Showing a state ------------------------------------------------------------------------

void dlgUloha::zmen(const Stav& novy, const QString& popis, Slouceni slouceni) {
  if (novy == stav_) return;
  const int blok = slouceni == Slouceni::Text ? txtText->textCursor().blockNumber() : 0;
  zasobnik_->push(new PrikazEditoru(this, stav_, novy, popis,
                                    slouceni == Slouceni::Zadne ? -1 : int(slouceni), blok));
}

void dlgUloha::ukaz(const Stav& stav) {
  stav_ = stav;
  aktualizuji_ = true;
  if (txtNazev->text() != stav_.nazev) txtNazev->setText(stav_.nazev);
  cboDruh->setCurrentIndex(int(cboDruh->findText(stav_.uloha.typ)));
  ukazTabulky();
  aktualizuji_ = false;
  if (stav_.text != zobrazenyText_) {
    textZastaraly_ = true;
    if (tabStranky->currentIndex() == StrankaTextu) ukazText();
  }
  prekontroluj();
}

void dlgUloha::ukazTabulky() {
  // Only the cells that differ change: a long task stays quick and the
  // current cell stays where it is.
  const auto naplni = [](QTableWidget* t, int radku, int sloupcu, bool otazky, const auto& bunka) {
    if (t->rowCount() != radku) t->setRowCount(radku);
    for (int r = 0; r < radku; ++r) {
      for (int s = 0; s < sloupcu; ++s) {
        const QString& text = bunka(r, s);
        if (QTableWidgetItem* item = t->item(r, s)) {
          if (item->text() != text) item->setText(text);
        } else {
          item = new QTableWidgetItem(text);
          if (jeCislo(s, otazky)) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
          t->setItem(r, s, item);
        }
      }
    }
  };
  for (const DruhUctu druh : kDruhy) {
    const QVector<RadekPolozky>& seznam = stav_.uloha.seznam(druh);
    naplni(tabulka(druh), int(seznam.size()), int(sloupec::PocetPolozek), false,
           [&](int r, int s) -> const QString& {
             const RadekPolozky& p = seznam[r];
             return s == sloupec::Nazev ? p.nazev : s == sloupec::Castka ? p.castka : p.poznamka;
           });
  }
  const QVector<RadekOtazky>& otazky = stav_.uloha.otazky;
  naplni(tblOtazky, int(otazky.size()), int(sloupec::PocetOtazek), true,
         [&](int r, int s) -> const QString& {
           const RadekOtazky& q = otazky[r];
           switch (s) {
             case sloupec::Zadani: return q.zadani;
             case sloupec::Ucet1: return q.ucty[0];
             case sloupec::Zmena1: return q.zmeny[0];
             case sloupec::Ucet2: return q.ucty[1];
             case sloupec::Zmena2: return q.zmeny[1];
             default: return q.vysvetleni;
           }
         });
}

void dlgUloha::ukazText() {
  if (!textZastaraly_ || zanika_) return;
  textZastaraly_ = false;
  if (txtText->toPlainText() == stav_.text) {
    zobrazenyText_ = stav_.text;
    return;
  }
  // The cursor keeps its line and column where the text still has them.
  const QTextCursor c = txtText->textCursor();
  const int radek = c.blockNumber(), sloupec = c.positionInBlock();
  aktualizuji_ = true;
  txtText->setPlainText(stav_.text);
  aktualizuji_ = false;
  zobrazenyText_ = stav_.text;
  const QTextBlock blok = txtText->document()->findBlockByNumber(
      std::min(radek, txtText->document()->blockCount() - 1));
  QTextCursor novy(blok);
  novy.setPosition(blok.position() + std::min(sloupec, blok.length() - 1));
  txtText->setTextCursor(novy);
  oznacRadkyTextu();
}

// The lines of the findings coloured on the text page, while it shows the
// state's text.
void dlgUloha::oznacRadkyTextu() {
  if (zanika_) return;
  QList<QTextEdit::ExtraSelection> vyber;
  if (zobrazenyText_ == stav_.text) {
    QSet<int> chybne;
    for (const Nalez& n : std::as_const(nalezy_)) {
      if (n.misto.oddil == Oddil::Nazev) continue;
      const int radek = radekVTextu(stav_.uloha, n.misto);
      const bool chyba = n.zavaznost == Zavaznost::Chyba;
      if (!chyba && chybne.contains(radek)) continue;
      if (chyba) chybne.insert(radek);
      const QTextBlock blok = txtText->document()->findBlockByNumber(radek);
      if (!blok.isValid()) continue;
      QTextEdit::ExtraSelection s;
      s.cursor = QTextCursor(blok);
      s.format.setBackground(chyba ? kBarvaChyby : kBarvaVarovani);
      s.format.setProperty(QTextFormat::FullWidthSelection, true);
      vyber << s;
    }
  }
  txtText->setExtraSelections(vyber);
}

void dlgUloha::prekontroluj() {
  nalezy_ = zkontrolujNazevUlohy(nazev());
  if (stav_.textPlatny) {
    nalezy_ += zkontrolujUlohu(stav_.uloha);
  } else {
    const RozborTextu r = rozeberText(stav_.text);
    nalezy_.push_back({Zavaznost::Chyba,
                       {Oddil::Text, r.radek - 1},
                       r.duvod + QStringLiteral(" Tabulky ukazují poslední čitelný stav, dokud "
                                                "text neopravíte.")});
  }
  // Errors stay first, the name's among them.
  std::stable_sort(nalezy_.begin(), nalezy_.end(), [](const Nalez& a, const Nalez& b) {
    return a.zavaznost == Zavaznost::Chyba && b.zavaznost != Zavaznost::Chyba;
  });
  ukazNalezy();
  oznacBunky();
  oznacRadkyTextu();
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

void dlgUloha::oznacBunky() {
  QMap<std::tuple<QTableWidget*, int, int>, Oznaceni> nove;
  for (const Nalez& n : std::as_const(nalezy_)) {
    QTableWidget* t = tabulkaOddilu(n.misto.oddil);
    if (!t || n.misto.radek < 0 || n.misto.radek >= t->rowCount()) continue;
    const int od = n.misto.sloupec >= 0 ? n.misto.sloupec : 0;
    const int po = n.misto.sloupec >= 0 ? n.misto.sloupec : t->columnCount() - 1;
    for (int s = od; s <= po; ++s) {
      Oznaceni& o = nove[{t, n.misto.radek, s}];
      o.chyba |= n.zavaznost == Zavaznost::Chyba;
      o.tip = o.tip.isEmpty() ? n.text : o.tip + u'\n' + n.text;
    }
  }
  // Only the cells whose mark changes are touched: each change repaints.
  aktualizuji_ = true;
  for (auto it = oznacene_.cbegin(); it != oznacene_.cend(); ++it) {
    if (nove.contains(it.key())) continue;
    const auto [t, r, s] = it.key();
    if (QTableWidgetItem* item = t->item(r, s)) {
      item->setBackground(QBrush());
      item->setToolTip(QString());
    }
  }
  for (auto it = nove.cbegin(); it != nove.cend(); ++it) {
    const auto stare = oznacene_.constFind(it.key());
    if (stare != oznacene_.cend() && *stare == *it) continue;
    const auto [t, r, s] = it.key();
    if (QTableWidgetItem* item = t->item(r, s)) {
      item->setBackground(it->chyba ? kBarvaChyby : kBarvaVarovani);
      item->setToolTip(it->tip);
    }
  }
  aktualizuji_ = false;
  oznacene_ = std::move(nove);
}

void dlgUloha::nastavTlacitka() {
  if (!cmdUlozit || zanika_) return;
  bool chyba = false, chybaUlohy = false;
  for (const Nalez& n : std::as_const(nalezy_)) {
    if (n.zavaznost != Zavaznost::Chyba) continue;
    chyba = true;
    chybaUlohy |= n.misto.oddil != Oddil::Nazev;
  }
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

  QTableWidget* t = tabStranky->currentIndex() == StrankaTextu ? nullptr : aktivni_.data();
  const int radek = t ? t->currentRow() : -1;
  cmdPridat->setEnabled(t);
  cmdOdebrat->setEnabled(t && radek >= 0);
  cmdNahoru->setEnabled(t && radek > 0);
  cmdDolu->setEnabled(t && radek >= 0 && radek + 1 < t->rowCount());
  cmdNavrhnout->setEnabled(t == tblOtazky && radek >= 0);
  cmdZpet->setEnabled(zasobnik_->canUndo());
  cmdZnovu->setEnabled(zasobnik_->canRedo());
}

// ---- Edits from the widgets -----------------------------------------------------------------

void dlgUloha::zmenaNazvu(const QString& text) {
  if (aktualizuji_) return;
  Stav novy = stav_;
  novy.nazev = text;
  zmen(novy, QStringLiteral("Název úlohy"), Slouceni::Nazev);
}

void dlgUloha::zmenaDruhu(int index) {
  if (aktualizuji_ || index < 0) return;
  Stav novy = stav_;
  novy.uloha.typ = cboDruh->itemText(index);
  novy.text = textUlohy(novy.uloha);
  novy.textPlatny = true;
  zmen(novy, QStringLiteral("Druh cvičení"));
}

void dlgUloha::zmenaBunky(QTableWidgetItem* item) {
  if (aktualizuji_) return;
  QTableWidget* t = item->tableWidget();
  const int r = item->row(), s = item->column();
  Stav novy = stav_;
  if (t == tblOtazky) {
    if (r >= novy.uloha.otazky.size()) return;
    RadekOtazky& q = novy.uloha.otazky[r];
    QString* pole[] = {&q.zadani, &q.ucty[0], &q.zmeny[0], &q.ucty[1], &q.zmeny[1], &q.vysvetleni};
    *pole[s] = item->text();
  } else {
    QVector<RadekPolozky>& seznam = novy.uloha.seznam(*druhOddilu(oddilTabulky(t)));
    if (r >= seznam.size()) return;
    RadekPolozky& p = seznam[r];
    QString* pole[] = {&p.nazev, &p.castka, &p.poznamka};
    *pole[s] = item->text();
  }
  novy.text = textUlohy(novy.uloha);
  novy.textPlatny = true;
  zmen(novy, QStringLiteral("Úprava buňky"));
}

void dlgUloha::zmenaTextu() {
  if (aktualizuji_) return;
  const QString text = txtText->toPlainText();
  zobrazenyText_ = text;
  const RozborTextu r = rozeberText(text);
  Stav novy = stav_;
  novy.text = text;
  novy.textPlatny = r.uloha.has_value();
  if (r.uloha) novy.uloha = *r.uloha;
  zmen(novy, QStringLiteral("Úprava textu"), Slouceni::Text);
}

namespace {

// Row edits on either kind of table, by the list they change.
template <typename F>
void naSeznamu(UlohaEditoru& u, std::optional<DruhUctu> druh, F&& f) {
  if (druh)
    f(u.seznam(*druh));
  else
    f(u.otazky);
}

}  // namespace

void dlgUloha::pridejRadek() {
  QTableWidget* t = aktivni_;
  if (!t || tabStranky->currentIndex() == StrankaTextu) return;
  const int r = t->currentRow() >= 0 ? t->currentRow() + 1 : t->rowCount();
  Stav novy = stav_;
  naSeznamu(novy.uloha, druhOddilu(oddilTabulky(t)), [r](auto& seznam) {
    seznam.insert(r, typename std::decay_t<decltype(seznam)>::value_type{});
  });
  novy.text = textUlohy(novy.uloha);
  novy.textPlatny = true;
  zmen(novy, QStringLiteral("Přidat řádek"));
  t->setFocus();
  t->setCurrentCell(r, 0);
  t->editItem(t->item(r, 0));
}

void dlgUloha::odeberRadky() {
  QTableWidget* t = aktivni_;
  if (!t || tabStranky->currentIndex() == StrankaTextu) return;
  QList<int> radky;
  for (const QModelIndex& i : t->selectionModel()->selectedIndexes())
    if (!radky.contains(i.row())) radky << i.row();
  if (radky.isEmpty() && t->currentRow() >= 0) radky << t->currentRow();
  if (radky.isEmpty()) return;
  std::sort(radky.begin(), radky.end(), std::greater<>());
  Stav novy = stav_;
  naSeznamu(novy.uloha, druhOddilu(oddilTabulky(t)), [&](auto& seznam) {
    for (int r : radky)
      if (r < seznam.size()) seznam.removeAt(r);
  });
  novy.text = textUlohy(novy.uloha);
  novy.textPlatny = true;
  const int sloupec = std::max(0, t->currentColumn());
  zmen(novy, QStringLiteral("Odebrat řádek"));
  t->setFocus();
  if (t->rowCount() > 0) t->setCurrentCell(std::min(radky.last(), t->rowCount() - 1), sloupec);
  nastavTlacitka();
}

void dlgUloha::posunRadek(int smer) {
  QTableWidget* t = aktivni_;
  if (!t || tabStranky->currentIndex() == StrankaTextu) return;
  const int r = t->currentRow(), cil = r + smer;
  if (r < 0 || cil < 0 || cil >= t->rowCount()) return;
  Stav novy = stav_;
  naSeznamu(novy.uloha, druhOddilu(oddilTabulky(t)),
            [&](auto& seznam) { seznam.swapItemsAt(r, cil); });
  novy.text = textUlohy(novy.uloha);
  novy.textPlatny = true;
  const int sloupec = std::max(0, t->currentColumn());
  zmen(novy, smer < 0 ? QStringLiteral("Posunout nahoru") : QStringLiteral("Posunout dolů"));
  t->setFocus();
  t->setCurrentCell(cil, sloupec);
}

void dlgUloha::navrhniVysvetleni() {
  const int r = tblOtazky->currentRow();
  if (r < 0 || r >= stav_.uloha.otazky.size()) return;
  const auto zmeny = zmenyOtazky(stav_.uloha, r);
  if (!zmeny) {
    ui::zprava(QStringLiteral("Vysvětlení otázky %1 lze navrhnout, až budou oba její účty "
                              "položkami úlohy a obě změny celá čísla.")
                   .arg(r + 1),
               ui::Icon::Information);
    return;
  }
  Stav novy = stav_;
  novy.uloha.otazky[r].vysvetleni =
      modDeklarace::navrhniVysvetleni(druhCviceni(novy.uloha), zmeny->first, zmeny->second);
  novy.text = textUlohy(novy.uloha);
  novy.textPlatny = true;
  zmen(novy, QStringLiteral("Navrhnout vysvětlení"));
  tblOtazky->setCurrentCell(r, sloupec::Vysvetleni);
}

// ---- Places ------------------------------------------------------------------------------------

QTableWidget* dlgUloha::aktivniTabulka() const { return aktivni_.data(); }

QTableWidget* dlgUloha::tabulka(DruhUctu druh) const {
  switch (druh) {
    case DruhUctu::Aktivum: return tblAktiva;
    case DruhUctu::Pasivum: return tblPasiva;
    case DruhUctu::Vynos: return tblVynosy;
    case DruhUctu::Naklad: break;
  }
  return tblNaklady;
}

Oddil dlgUloha::oddilTabulky(const QTableWidget* t) const {
  for (const DruhUctu druh : kDruhy)
    if (tabulka(druh) == t) return oddilPolozek(druh);
  return Oddil::Otazky;
}

QTableWidget* dlgUloha::tabulkaOddilu(Oddil oddil) const {
  if (oddil == Oddil::Otazky) return tblOtazky;
  if (const auto druh = druhOddilu(oddil)) return tabulka(*druh);
  return nullptr;
}

QStringList dlgUloha::nazvyPolozek() const {
  QStringList nazvy;
  QSet<QString> videne;
  for (const DruhUctu druh : kDruhy)
    for (const RadekPolozky& p : stav_.uloha.seznam(druh))
      if (!p.nazev.isEmpty() && !videne.contains(p.nazev)) {
        videne.insert(p.nazev);
        nazvy << p.nazev;
      }
  return nazvy;
}

void dlgUloha::jdiNa(const Misto& misto) {
  switch (misto.oddil) {
    case Oddil::Nazev: txtNazev->setFocus(); return;
    case Oddil::Druh: cboDruh->setFocus(); return;
    case Oddil::Text: {
      tabStranky->setCurrentIndex(StrankaTextu);
      const QTextBlock blok = txtText->document()->findBlockByNumber(std::max(0, misto.radek));
      if (blok.isValid()) txtText->setTextCursor(QTextCursor(blok));
      txtText->setFocus();
      return;
    }
    case Oddil::Rozvaha:
      tabStranky->setCurrentIndex(StrankaRozvahy);
      tblAktiva->setFocus();
      return;
    default: break;
  }
  QTableWidget* t = tabulkaOddilu(misto.oddil);
  tabStranky->setCurrentIndex(t == tblOtazky ? StrankaOtazek : StrankaRozvahy);
  t->setFocus();
  if (t->rowCount() == 0) return;
  const int r = std::clamp(misto.radek, 0, t->rowCount() - 1);
  const int s = misto.sloupec >= 0 ? misto.sloupec : 0;
  t->setCurrentCell(r, s);
  t->scrollToItem(t->item(r, s));
}

// ---- Saving, trying, exporting ---------------------------------------------------------------

QString dlgUloha::nazev() const {
  QString n = stav_.nazev.trimmed();
  if (n.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)) n.chop(4);
  return n.trimmed();
}

QString dlgUloha::nazevZkousky() const {
  return nazev().isEmpty() ? QStringLiteral("Nová úloha") : nazev();
}

bool dlgUloha::maNeulozeneZmeny() const { return !zasobnik_->isClean(); }

bool dlgUloha::uloz() {
  if (maChybu(nalezy_)) {
    ui::zprava(QStringLiteral("Úlohu nelze uložit, dokud Kontrola úlohy hlásí chyby. Opravte je; "
                              "dvojklik na chybu ukáže její místo."),
               ui::Icon::Critical);
    return false;
  }
  const QString novy = nazev();
  const QString soubor = novy + QStringLiteral(".txt");
  const Katalog katalog = modDeklarace::katalog();
  const scripting::FileSystemObject& fs = souborovySystem();
  const QString cil = katalog.cestaUzivatelskeUlohy(soubor);
  const bool prejmenovani = !puvodniNazev_.isEmpty() && puvodniNazev_ != novy;
  const QString zdroj = puvodniNazev_.isEmpty()
                            ? QString()
                            : katalog.cestaUzivatelskeUlohy(puvodniNazev_ + QStringLiteral(".txt"));
  // File names match whatever their letter case: a rename in case only is
  // the same file.
  const bool tenSamySoubor = !zdroj.isEmpty() && QFileInfo(zdroj).canonicalFilePath() ==
                                                     QFileInfo(cil).canonicalFilePath();
  const bool cilExistuje = fs.FileExists(cil) || katalog.jeUveden(novy);
  if (puvodniNazev_.isEmpty() && cilExistuje &&
      ui::zprava(QStringLiteral("Úloha „%1“ již existuje.\r\nChcete ji přepsat?").arg(novy),
                 ui::Icon::Critical, ui::Buttons::YesNo) != ui::Answer::Yes)
    return false;
  if (prejmenovani && cilExistuje && !tenSamySoubor) {
    ui::zprava(QStringLiteral("Úloha „%1“ už v seznamu úloh je. Zvolte jiný název, jinak by ji "
                              "úloha „%2“ přepsala.")
                   .arg(novy, puvodniNazev_),
               ui::Icon::Critical);
    return false;
  }

  const QStringList radky = radkyUlohy(stav_.uloha);
  try {
    katalog.zajisti();
    if (prejmenovani) {
      // The old file takes the new content, then moves with its catalogue line.
      fs.WriteAllLines(fs.FileExists(zdroj) ? zdroj : cil, radky);
      katalog.prejmenuj(puvodniNazev_, novy);
    } else {
      fs.WriteAllLines(cil, radky);
      katalog.pripis(novy);
    }
  } catch (const scripting::FileError& e) {
    ui::zprava(
        QStringLiteral("Úlohu se nepodařilo uložit: %1").arg(QString::fromStdString(e.what())),
        ui::Icon::Critical);
    return false;
  }
  puvodniNazev_ = novy;
  ulozenyNazev_ = novy;
  zasobnik_->setClean();
  return true;
}

void dlgUloha::vyzkousej() {
  if (maChybu(zkontrolujUlohu(stav_.uloha)) || !stav_.textPlatny) return;
  try {
    if (!slozkaZkousky_) slozkaZkousky_ = std::make_unique<QTemporaryDir>();
    if (!slozkaZkousky_->isValid())
      throw scripting::FileError(QStringLiteral("Dočasnou složku nelze vytvořit."));
    const QString cesta = slozkaZkousky_->filePath(QStringLiteral("zkouska.txt"));
    souborovySystem().WriteAllLines(cesta, radkyUlohy(stav_.uloha));
    souborZkousky_ = cesta;
  } catch (const scripting::FileError& e) {
    ui::zprava(QStringLiteral("Úlohu nelze vyzkoušet: %1").arg(QString::fromStdString(e.what())),
               ui::Icon::Critical);
    return;
  }
  done(Vyzkouset);
}

void dlgUloha::exportuj() {
  if (maChybu(zkontrolujUlohu(stav_.uloha)) || !stav_.textPlatny) return;
  const QString navrh =
      (nazev().isEmpty() ? QStringLiteral("Úloha") : nazev()) + QStringLiteral(".txt");
  const QString cesta = vyberSouborExportu(this, navrh);
  if (cesta.isEmpty()) return;
  const scripting::FileSystemObject& fs = souborovySystem();
  if (QFileInfo::exists(cesta) &&
      ui::zprava(QStringLiteral("Soubor %1 již existuje.\r\nChcete jej přepsat?")
                     .arg(QDir::toNativeSeparators(cesta)),
                 ui::Icon::Critical, ui::Buttons::OkCancel) != ui::Answer::Ok)
    return;
  try {
    fs.WriteAllLines(cesta, radkyUlohy(stav_.uloha));
  } catch (const scripting::FileError& e) {
    ui::zprava(
        QStringLiteral("Úlohu se nepodařilo exportovat: %1").arg(QString::fromStdString(e.what())),
        ui::Icon::Critical);
    return;
  }
  ui::zprava(QStringLiteral("Úloha je uložena v souboru %1. Jiný učitel ji přidá příkazem Import "
                            "dat > Ze souboru.")
                 .arg(QDir::toNativeSeparators(cesta)),
             ui::Icon::Information);
}

void dlgUloha::nastavVyberSouboru(VyberSouboru vyber) { vyberSouboruHook() = std::move(vyber); }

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
