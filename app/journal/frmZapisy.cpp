#include "frmZapisy.h"
#include "Ovladace.h"

#include "Barvy.h"
#include "Dialogy.h"
#include "ModelDeniku.h"
#include "Ohlaseni.h"
#include "Panel.h"
#include "PoleUctu.h"
#include "Zvetseni.h"
#include "frmChyba.h"
#include "modDeklarace.h"
#include "ui.h"

#include <QComboBox>
#include <QCompleter>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

namespace {

const QString ObrazekHlavicky = QStringLiteral(":/exercise/hlavicka.svg");

// Rounds the edges rather than the sizes, so that controls which abut in
// twips abut on screen too.
void umisti(QWidget* w, const zapisy::Obdelnik& r) {
  const int x = ui::px(r.left);
  const int y = ui::px(r.top);
  w->setGeometry(x, y, ui::px(r.left + r.width) - x, ui::px(r.top + r.height) - y);
}

bool jeEnter(const QKeyEvent* k) {
  return (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
         (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

frmZapisy::frmZapisy(IHlavniOkno* okno, RizeniBehu& rizeni)
    : okno_(okno), rizeni_(rizeni), beh_(rizeni.beh()) {
  if (okno_) {
    procent_ = zvetseni::platne(okno_->zvetseni());
    meritko_ = zvetseni::meritko(procent_);
  }
  setObjectName(QStringLiteral("frmZapisy"));
  setWindowTitle(QStringLiteral("Účetní zápisy"));
  setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
  dialogy::nastavBarvu(this, barvy::LightGrey);
  resize(ui::px(11610), ui::px(7665));
  QStringList vUloze;
  for (const beh::Ucet& u : beh_.ucty()) vUloze << beh::polozka(beh_.uloha(), u).Nazev;
  poradi_ = zapisy::poradiUctu(vUloze);
  for (const int i : poradi_) nazvy_ << vUloze[i];

  // The question panel, as in the other exercises.
  usrRava1 = panel::usrRava(this, QStringLiteral("usrRava1"), 0, 0, 9540, 1200);
  Image1 = new QLabel(usrRava1.container());
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setAlignment(Qt::AlignCenter);
  lblOtazkaC = dialogy::stitek(usrRava1.container(), QStringLiteral("lblOtazkaC"),
                               QStringLiteral("Otázka číslo 1"), 0, 0, 0, 0, 8.25, false,
                               Qt::AlignLeft | Qt::AlignVCenter);
  ohlaseni_ = new Ohlaseni(usrRava1.container());
  usrRava4 = panel::usrRava(usrRava1.container(), QStringLiteral("usrRava4"), 0, 0, 8115, 780,
                            barvy::ButtonFace, false);
  lblUkol = dialogy::stitek(usrRava4.container(), QStringLiteral("lblUkol"), QString(), 0, 0, 0, 0,
                            8.25, true, Qt::AlignLeft | Qt::AlignTop);
  lblUkol->setWordWrap(true);

  // The entry line.
  usrZapis = panel::usrRava(this, QStringLiteral("usrZapis"), 0, 0, 9540, 1000);
  QWidget* radek = usrZapis.container();
  const auto ucet = [&](const QString& name, const QString& nazev) {
    auto* cbo = new PoleUctu(nazev, radek);
    cbo->setObjectName(name);
    cbo->setInsertPolicy(QComboBox::NoInsert);
    cbo->setMaxVisibleItems(20);
    cbo->addItems(nazvy_);
    // Typing the start of a name completes it in place; a number or a name
    // without its diacritics is found when the field is left.
    cbo->completer()->setCompletionMode(QCompleter::InlineCompletion);
    cbo->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    cbo->setCurrentIndex(-1);
    cbo->installEventFilter(this);
    cbo->lineEdit()->installEventFilter(this);
    return cbo;
  };
  cboMD = ucet(QStringLiteral("cboMD"), QStringLiteral("MD"));
  cboD = ucet(QStringLiteral("cboD"), QStringLiteral("D"));
  lblMD = dialogy::stitek(radek, QStringLiteral("lblMD"), QStringLiteral("&MD:"), 0, 0, 0, 0, 8.25,
                          true, Qt::AlignLeft | Qt::AlignVCenter);
  lblMD->setBuddy(cboMD);
  lblD = dialogy::stitek(radek, QStringLiteral("lblD"), QStringLiteral("&D:"), 0, 0, 0, 0, 8.25,
                         true, Qt::AlignLeft | Qt::AlignVCenter);
  lblD->setBuddy(cboD);

  txtCastka = new QLineEdit(radek);
  txtCastka->setObjectName(QStringLiteral("txtCastka"));
  txtCastka->setAccessibleName(QStringLiteral("Částka"));
  txtCastka->setReadOnly(true);
  txtCastka->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Read, never typed into: the keyboard goes from D to "Zaúčtovat".
  txtCastka->setFocusPolicy(Qt::ClickFocus);
  lblCastka = dialogy::stitek(radek, QStringLiteral("lblCastka"), QStringLiteral("Částk&a:"), 0, 0,
                              0, 0, 8.25, true, Qt::AlignLeft | Qt::AlignVCenter);
  lblCastka->setBuddy(txtCastka);

  cmdZauctovat = new QPushButton(QStringLiteral("Zaúč&tovat"), radek);
  cmdZauctovat->setObjectName(QStringLiteral("cmdZauctovat"));
  cmdZauctovat->setDefault(true);
  cmdZauctovat->installEventFilter(this);
  connect(cmdZauctovat, &QPushButton::clicked, this,
          [this] { dialogy::chranene([this] { zauctuj(); }); });

  // The journal.
  usrDenik = panel::usrRava(this, QStringLiteral("usrDenik"), 0, 0, 9540, 345);
  lblDenik = dialogy::stitek(usrDenik.container(), QStringLiteral("lblDenik"),
                             QStringLiteral("D&ENÍK"), 0, 0, 0, 0, 9.75, true, Qt::AlignCenter);
  model_ = new zapisy::ModelDeniku(this);
  lstDenik = new QTableView(this);
  lstDenik->setObjectName(QStringLiteral("lstDenik"));
  lstDenik->setAccessibleName(QStringLiteral("Deník"));
  lstDenik->setModel(model_);
  lstDenik->setSelectionBehavior(QAbstractItemView::SelectRows);
  lstDenik->setSelectionMode(QAbstractItemView::SingleSelection);
  lstDenik->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lstDenik->setTabKeyNavigation(false);
  lstDenik->setAlternatingRowColors(true);
  lstDenik->setWordWrap(false);
  // A long name keeps its account number at its end.
  lstDenik->setTextElideMode(Qt::ElideMiddle);
  lstDenik->setCornerButtonEnabled(false);
  // Rows of one height and no row header: a long journal grows by a row at
  // a time, never measured again.
  lstDenik->verticalHeader()->hide();
  lstDenik->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  lstDenik->horizontalHeader()->setHighlightSections(false);
  lstDenik->horizontalHeader()->setStretchLastSection(false);
  lstDenik->horizontalHeader()->setSectionResizeMode(zapisy::ModelDeniku::Text,
                                                     QHeaderView::Stretch);
  lblDenik->setBuddy(lstDenik);

  setTabOrder(cboMD, cboD);
  setTabOrder(cboD, cmdZauctovat);
  setTabOrder(cmdZauctovat, lstDenik);

  nastavPisma();
  rozloz();
}

frmZapisy::~frmZapisy() = default;

frmZapisy* frmZapisy::nacti(IHlavniOkno* okno, RizeniBehu& rizeni) {
  frmZapisy* form = nullptr;
  try {
    form = new frmZapisy(okno, rizeni);
  } catch (const ovladace::NelzeVytvorit& e) {
    ui::zprava(QStringLiteral("Cvičení nelze spustit: %1").arg(ui::veta(e.zprava())),
               ui::Icon::Critical);
    return nullptr;
  }
  form->setWindowTitle(form->beh_.NazevUlohy());
  form->NactiRozvahu();
  return form;
}

QWidget* frmZapisy::rodicDialogu() const { return okno_ ? okno_->rodicDialogu() : nullptr; }

void frmZapisy::NactiRozvahu() {
  model_->nastav(zapisy::radkyDeniku(beh_.zaznam()));
  lstDenik->scrollToBottom();
  vymazRadek();
  ukazOtazku();
}

void frmZapisy::ukazOtazku(const QString& uvod) {
  const int n = beh_.PocetOtazek();
  const modDeklarace::Otazka* o = beh_.otazka();
  lblOtazkaC->setText(QStringLiteral("Otázka číslo %1/%2")
                          .arg(o ? beh_.CisloOtazky() : std::min(n, beh_.CisloOtazky()))
                          .arg(n));
  lblUkol->setText(o ? o->Zadani : QString());
  txtCastka->setText(o ? zaznam::castkaZapisu(*o, zaznam::stranyZapisu(beh_.uloha(), *o))
                       : QString());
  QString text = lblOtazkaC->text() + QStringLiteral(". ") + lblUkol->text();
  if (!txtCastka->text().isEmpty()) text += QStringLiteral(". Částka ") + txtCastka->text();
  ohlaseni_->ohlas(uvod.isEmpty() ? text : uvod + QLatin1Char(' ') + text);
}

QString frmZapisy::ohlaseni() const { return ohlaseni_->text(); }

int frmZapisy::doplnUcet(QComboBox* cbo) {
  const QString text = cbo->currentText();
  const int i = zapisy::najdiUcet(nazvy_, text);
  if (i >= 0 && (cbo->currentIndex() != i || text != nazvy_[i])) {
    const QSignalBlocker ticho(cbo);
    cbo->setCurrentIndex(i);
    cbo->setEditText(nazvy_[i]);
  }
  return i;
}

void frmZapisy::vymazRadek() {
  for (QComboBox* cbo : {cboMD, cboD}) {
    cbo->setCurrentIndex(-1);
    cbo->clearEditText();
  }
}

void frmZapisy::chybiUcet(QComboBox* cbo, const QString& strana) {
  const QString text = cbo->currentText().trimmed();
  ui::zprava(text.isEmpty()
                 ? QStringLiteral("Napište nebo vyberte účet strany %1.").arg(strana)
                 : QStringLiteral("Účet „%1“ mezi účty úlohy není. Napište číslo účtu nebo "
                                  "začátek jeho názvu, nebo ho vyberte ze seznamu.")
                       .arg(text),
             ui::Icon::Exclamation);
  if (zavreno_) return;
  cbo->setFocus(Qt::OtherFocusReason);
  cbo->lineEdit()->selectAll();
}

void frmZapisy::zauctuj() {
  // While the overview or the end of a run is on screen, nothing counts.
  if (zavreno_ || !beh_.bezi()) return;
  const int md = doplnUcet(cboMD);
  const int d = doplnUcet(cboD);
  if (md < 0 || d < 0) {
    chybiUcet(md < 0 ? cboMD : cboD, md < 0 ? QStringLiteral("MD") : QStringLiteral("D"));
    return;
  }

  const int zauctovanoPred = int(beh_.zaznam().zauctovani.size());
  const zapisy::Zapis z = zapisy::zauctuj(beh_, beh_.ucty()[poradi_[md]], beh_.ucty()[poradi_[d]]);
  QString uvod;
  if (!z.zauctovani.isEmpty()) {
    const zapisy::RadekDeniku r = zapisy::radekDeniku(beh_.zaznam(), zauctovanoPred);
    uvod = QStringLiteral("Zaúčtováno: %1 %2.").arg(zapisy::textZapisu(r.md, r.d), r.castka);
    model_->pridej(r);
    lstDenik->scrollToBottom();
  }
  switch (z.prechod) {
    case beh::Prechod::Nic:
    case beh::Prechod::Zauctovano: return;
    case beh::Prechod::Vysvetlit: vysvetli(z.posouzeni.pravidla); return;
    case beh::Prechod::DalsiOtazka:
      vymazRadek();
      ukazOtazku(uvod);
      cboMD->setFocus(Qt::OtherFocusReason);
      return;
    case beh::Prechod::Konec: rizeni_.skoncil(); return;
    case beh::Prechod::MimoRozsah:
      ui::zprava(QStringLiteral(
                     "Zápis nelze zaúčtovat: zůstatek účtu nebo součet by přesáhl rozsah částek."),
                 ui::Icon::Critical);
      return;
  }
}

void frmZapisy::vysvetli(const QStringList& pravidla) {
  QPointer<frmZapisy> self(this);
  const modDeklarace::Otazka* o = beh_.otazka();
  frmChyba::ukazModalne(rodicDialogu(), procent_, o ? o->PopisChyby : QString(), pravidla);
  if (!self || zavreno_) return;
  // The student corrects the entry: it stays, the keyboard on its first side.
  vratFokus();
  cboMD->setFocus(Qt::OtherFocusReason);
  cboMD->lineEdit()->selectAll();
}

void frmZapisy::nakresli() { NactiRozvahu(); }

bool frmZapisy::eventFilter(QObject* watched, QEvent* event) {
  // Events may come while the controls are still being made.
  if (!cboMD || !cboD || !cmdZauctovat) return QWidget::eventFilter(watched, event);
  const bool naMD = watched == cboMD || watched == cboMD->lineEdit();
  const bool naD = watched == cboD || watched == cboD->lineEdit();
  if (!naMD && !naD && watched != cmdZauctovat) return QWidget::eventFilter(watched, event);
  if (event->type() == QEvent::FocusOut && (watched == cboMD || watched == cboD)) {
    // A number or the start of a name becomes the account's whole name.
    doplnUcet(static_cast<QComboBox*>(watched));
  } else if (event->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(event);
    if (k->key() == Qt::Key_Escape && k->modifiers() == Qt::NoModifier) {
      vymazRadek();
      cboMD->setFocus(Qt::OtherFocusReason);
      return true;
    }
    if (jeEnter(k) && (naMD || naD)) {
      // Enter on MD with D still empty goes on to D; otherwise it answers.
      if (naMD && cboD->currentText().trimmed().isEmpty()) {
        doplnUcet(cboMD);
        cboD->setFocus(Qt::TabFocusReason);
      } else {
        dialogy::chranene([this] { zauctuj(); });
      }
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void frmZapisy::nastavPisma() {
  const double m = meritko_;
  setFont(ui::sansSerif(8.25 * m));
  lblOtazkaC->setFont(ui::sansSerif(8.25 * m));
  for (QLabel* l : {lblUkol, lblMD, lblD, lblCastka}) l->setFont(ui::sansSerif(8.25 * m, true));
  lblDenik->setFont(ui::sansSerif(9.75 * m, true));
  for (QWidget* w : std::initializer_list<QWidget*>{cboMD, cboD, txtCastka, cmdZauctovat, lstDenik})
    w->setFont(ui::sansSerif(8.25 * m));
  QFont tucne = ui::sansSerif(8.25 * m, true);
  txtCastka->setFont(tucne);
  lstDenik->horizontalHeader()->setFont(ui::sansSerif(8.25 * m));
  lstDenik->verticalHeader()->setDefaultSectionSize(QFontMetrics(lstDenik->font()).height() +
                                                    int(6 * m));
  static const QSize navrh = QPixmap(ObrazekHlavicky).deviceIndependentSize().toSize();
  Image1->setPixmap(m == 1.0 ? QPixmap(ObrazekHlavicky) : QIcon(ObrazekHlavicky).pixmap(navrh * m));
}

void frmZapisy::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  rozloz();
}

void frmZapisy::rozloz() {
  const int W = ui::twips(width());
  const int H = ui::twips(height());
  // The zoom asked for, or the largest that this window can hold.
  const double m = zvetseni::meritko(zapisy::zvetseniProOkno(procent_, W, H));
  if (m != meritko_) {
    meritko_ = m;
    nastavPisma();
  }
  // The accounts' columns as wide as the longest name needs.
  const QFontMetrics pismo(lstDenik->font());
  int nazev = 0;
  for (const QString& n : nazvy_) nazev = std::max(nazev, pismo.horizontalAdvance(n));
  rozvrzeni_ = zapisy::rozloz(W, H, meritko_, ui::twips(nazev + pismo.averageCharWidth() * 2));
  umistiVse();
}

void frmZapisy::umistiVse() {
  const zapisy::Rozvrzeni& g = rozvrzeni_;
  umisti(usrRava1.widget(), g.usrRava1);
  umisti(Image1, g.Image1);
  umisti(lblOtazkaC, g.lblOtazkaC);
  umisti(usrRava4.widget(), g.usrRava4);
  umisti(lblUkol, g.lblUkol);
  umisti(usrZapis.widget(), g.usrZapis);
  umisti(lblMD, g.lblMD);
  umisti(cboMD, g.cboMD);
  umisti(lblD, g.lblD);
  umisti(cboD, g.cboD);
  umisti(lblCastka, g.lblCastka);
  umisti(txtCastka, g.txtCastka);
  umisti(cmdZauctovat, g.cmdZauctovat);
  umisti(usrDenik.widget(), g.usrDenik);
  umisti(lblDenik, g.lblDenik);
  umisti(lstDenik, g.lstDenik);
  for (int c = 0; c < zapisy::ModelDeniku::PocetSloupcu; ++c)
    if (c != zapisy::ModelDeniku::Text) lstDenik->setColumnWidth(c, ui::px(g.sloupce[c]));
}

void frmZapisy::nastavZvetseni(int procent) {
  const int p = zvetseni::platne(procent);
  if (p == procent_) return;
  procent_ = p;
  rozloz();
}

void frmZapisy::vratFokus() {
  QWidget* f = focusWidget();
  if (!f || !isAncestorOf(f) || !f->isVisible() || !f->isEnabled()) f = cboMD;
  if (!f->isVisible()) return;
  if (QWidget* w = window(); w && w->isVisible() && !w->isActiveWindow()) w->activateWindow();
  f->setFocus(Qt::OtherFocusReason);
}

void frmZapisy::prizpusob(const QRect& klient) { dialogy::prizpusobFormular(this, klient); }

void frmZapisy::fokusNaZacatek() {
  vratFokus();
  cboMD->setFocus(Qt::OtherFocusReason);
}

void frmZapisy::zahod() {
  zavreno_ = true;
  dialogy::zahodFormular(this);
}
