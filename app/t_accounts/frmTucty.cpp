#include "frmTucty.h"
#include "Ovladace.h"

#include "Barvy.h"
#include "Castka.h"
#include "Dialogy.h"
#include "Ohlaseni.h"
#include "Panel.h"
#include "Project1_tlb.h"
#include "TUcet.h"
#include "TuctyLayout.h"
#include "TuctyPravidla.h"
#include "Zvetseni.h"
#include "frmChyba.h"
#include "modDeklarace.h"
#include "ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

namespace {

using dialogy::nastavBarvu;

const QString ObrazekHlavicky = QStringLiteral(":/exercise/hlavicka.svg");

// Rounds the edges rather than the sizes, so that T accounts which abut in
// twips abut on screen too.
void umisti(QWidget* w, int left, int top, int width, int height) {
  const int x = ui::px(left);
  const int y = ui::px(top);
  w->setGeometry(x, y, ui::px(left + width) - x, ui::px(top + height) - y);
}

// The arrow keys as directions on the board; anything else is none.
std::optional<tucty::Smer> smerKlavesy(const QKeyEvent* k) {
  if ((k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return std::nullopt;
  switch (k->key()) {
    case Qt::Key_Left: return tucty::Smer::Vlevo;
    case Qt::Key_Right: return tucty::Smer::Vpravo;
    case Qt::Key_Up: return tucty::Smer::Nahoru;
    case Qt::Key_Down: return tucty::Smer::Dolu;
    default: return std::nullopt;
  }
}

}  // namespace

frmTucty* frmTucty::nacti(IHlavniOkno* okno, RizeniBehu& rizeni) {
  auto* form = new frmTucty(okno, rizeni);
  if (const QString chyba = form->sestavOvladace(); !chyba.isEmpty()) {
    ui::zprava(chyba, ui::Icon::Critical);
    delete form;
    return nullptr;
  }
  form->setWindowTitle(form->beh_.NazevUlohy());
  form->NactiRozvahu();
  if (okno) okno->okamzikMenu(menu::Okamzik::TuctyNacteny, &form->beh_.nastaveni());
  form->rozloz();
  return form;
}

QWidget* frmTucty::rodicDialogu() const { return okno_ ? okno_->rodicDialogu() : nullptr; }

frmTucty::frmTucty(IHlavniOkno* okno, RizeniBehu& rizeni)
    : okno_(okno), rizeni_(rizeni), beh_(rizeni.beh()) {
  if (okno_) {
    procent_ = zvetseni::platne(okno_->zvetseni());
    meritko_ = zvetseni::meritko(procent_);
  }
  setObjectName(QStringLiteral("frmTucty"));
  setWindowTitle(QStringLiteral("T účty"));
  setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
  nastavBarvu(this, barvy::LightGrey);
  resize(ui::px(11610), ui::px(11055));
}

frmTucty::~frmTucty() = default;

QString frmTucty::sestavOvladace() {
  try {
    usrRava1 = panel::usrRava(this, QStringLiteral("usrRava1"), 1095, 165, 9540, 1200);
    usrRava4 = panel::usrRava(usrRava1.container(), QStringLiteral("usrRava4"), 1200, 315, 8115,
                              780, barvy::ButtonFace, false);

    lblUkol = new QLabel(usrRava4.container());
    lblUkol->setObjectName(QStringLiteral("lblUkol"));
    lblUkol->setWordWrap(true);
    lblUkol->setAttribute(Qt::WA_TranslucentBackground);
    lblUkol->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui::setGeometryTwips(lblUkol, 210, 150, 7815, 555);

    lblOtazkaC = new QLabel(QStringLiteral("Otázka číslo 1"), usrRava1.container());
    lblOtazkaC->setObjectName(QStringLiteral("lblOtazkaC"));

    Image1 = new QLabel(usrRava1.container());
    Image1->setObjectName(QStringLiteral("Image1"));

    ohlaseni_ = new Ohlaseni(usrRava1.container());

    picPlocha = new QWidget(this);
    picPlocha->setObjectName(QStringLiteral("picPlocha"));
    picPlocha->setAccessibleName(QStringLiteral("T účty"));
    nastavBarvu(picPlocha, barvy::LightGrey);
    ui::setGeometryTwips(picPlocha, 1110, 1470, 9675, 7275);

    picPozadi = new QWidget(picPlocha);
    picPozadi->setObjectName(QStringLiteral("picPozadi"));
    nastavBarvu(picPozadi, barvy::LightGrey);
    ui::setGeometryTwips(picPozadi, 0, 15, 9525, 9765);

    vytvorUcty();
    TUcet::priStisku(Ucet, [this](int index, bool naMD) { stisk(index, naMD); });

    vscScroll = new QScrollBar(Qt::Vertical, this);
    vscScroll->setObjectName(QStringLiteral("vscScroll"));
    vscScroll->setAccessibleName(QStringLiteral("Posun T účtů"));
    vscScroll->setRange(0, 0);
    vscScroll->setSingleStep(1);
    vscScroll->setPageStep(10);
    ui::setGeometryTwips(vscScroll, 10515, 1545, tucty::SirkaPosuvniku, 3915);
    connect(vscScroll, &QScrollBar::valueChanged, this, &frmTucty::posunTabuli);
    umistiPevne();
  } catch (const ovladace::NelzeVytvorit& e) {
    return QStringLiteral("T účty nelze zobrazit: %1").arg(ui::veta(e.zprava()));
  }
  return {};
}

void frmTucty::vytvorUcty() {
  fokusTlacitek_.clear();
  prvkyUctu_.clear();
  ukazPoKliknuti_ = 0;
  for (int n = 1; n <= tucty::PocetUctu; ++n) {
    const TUcet u = TUcet::vytvor(Ucet, n, picPozadi, meritko_);
    umisti(u.widget(), 0, 0, zvetseni::delka(tucty::SirkaUctu, meritko_),
           zvetseni::delka(tucty::VyskaUctu, meritko_));
    // The arrow keys move along the board's grid, not along the tab order.
    for (const bool md : {true, false}) {
      if (QAbstractButton* b = tlacitko(n, md)) {
        b->installEventFilter(this);
        fokusTlacitek_.insert(b, tucty::Fokus{n, md});
        prvkyUctu_.insert(b, n);
      }
    }
    // The side areas take the keyboard too; their arrows walk the entries.
    for (QWidget* w : u.widget()->findChildren<QWidget*>()) {
      if (w->focusPolicy() == Qt::NoFocus || prvkyUctu_.contains(w)) continue;
      w->installEventFilter(this);
      prvkyUctu_.insert(w, n);
    }
  }
}

QAbstractButton* frmTucty::tlacitko(int n, bool md) const { return TUcet(Ucet[n]).tlacitko(md); }

// What the layout never moves, at the zoom: fonts, the counter, the picture.
void frmTucty::umistiPevne() {
  const auto d = [this](int twips) { return zvetseni::delka(twips, meritko_); };
  lblUkol->setFont(ui::sansSerif(8.25 * meritko_, true));
  lblOtazkaC->setFont(ui::sansSerif(8.25 * meritko_));
  ui::setGeometryTwips(lblOtazkaC, d(1170), d(90), d(2040), d(240));
  ui::setGeometryTwips(Image1, d(270), d(375), d(855), d(750));
  static const QSize navrh = QPixmap(ObrazekHlavicky).deviceIndependentSize().toSize();
  Image1->setPixmap(meritko_ == 1.0 ? QPixmap(ObrazekHlavicky)
                                    : QIcon(ObrazekHlavicky).pixmap(navrh * meritko_));
}

void frmTucty::nastavMeritko(double m) {
  meritko_ = m;
  for (int n = 1; n <= tucty::PocetUctu; ++n) {
    if (!Ucet[n]) continue;
    TUcet(Ucet[n]).nastavMeritko(meritko_);
  }
  umistiPevne();
}

void frmTucty::nastavZvetseni(int procent) {
  const int p = zvetseni::platne(procent);
  if (p == procent_) return;
  procent_ = p;
  rozloz();
  // The account the keyboard stands on stays in view.
  if (const auto it = fokusTlacitek_.constFind(QApplication::focusWidget());
      it != fokusTlacitek_.constEnd())
    ukazUcet(it->ucet);
}

void frmTucty::vratFokus() {
  QWidget* f = focusWidget();
  if (!f || !isAncestorOf(f) || !f->isVisible() || !f->isEnabled()) f = tlacitko(1, true);
  if (!f || !f->isVisible()) return;
  if (QWidget* w = window(); w && w->isVisible() && !w->isActiveWindow()) w->activateWindow();
  f->setFocus(Qt::OtherFocusReason);
}

QString frmTucty::ohlaseni() const { return ohlaseni_ ? ohlaseni_->text() : QString(); }

bool frmTucty::eventFilter(QObject* watched, QEvent* event) {
  if (const auto prvek = prvkyUctu_.constFind(watched); prvek != prvkyUctu_.constEnd()) {
    const int n = *prvek;
    if (event->type() == QEvent::FocusIn) {
      // Moving the board under a pressed mouse button would let the release
      // land elsewhere and lose the click: a clicked account comes into view
      // after the click, one reached by the keyboard at once.
      if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
        ukazPoKliknuti_ = n;
      else
        ukazUcet(n);
    } else if (event->type() == QEvent::MouseButtonRelease && ukazPoKliknuti_ == n) {
      ukazPoKliknuti_ = 0;
      QTimer::singleShot(0, this, [this, n] { ukazUcet(n); });
    }
  }
  const auto it = fokusTlacitek_.constFind(watched);
  if (it == fokusTlacitek_.constEnd()) return QWidget::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress) {
    if (const auto smer = smerKlavesy(static_cast<QKeyEvent*>(event))) {
      const tucty::Fokus cil =
          tucty::posunFokus(*it, *smer, std::max(1, rozlozeni_.sloupce), int(beh_.ucty().size()));
      if (QAbstractButton* b = tlacitko(cil.ucet, cil.md)) b->setFocus(Qt::OtherFocusReason);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void frmTucty::ukazUcet(int n) {
  if (!vscScroll || !vscScroll->isVisible() || n < 1 || n > rozlozeni_.ucty.size()) return;
  const tucty::UmisteniUctu& u = rozlozeni_.ucty[n - 1];
  if (!u.umisten) return;
  vscScroll->setValue(tucty::posunKUctu(vscScroll->value(), u.top, rozlozeni_.vyskaUctu,
                                        rozlozeni_.plochaHeight, rozlozeni_.krokPosunu,
                                        vscScroll->maximum()));
}

void frmTucty::NactiRozvahu() {
  const QVector<beh::Ucet>& ucty = beh_.ucty();
  for (int n = 1; n <= ucty.size() && n <= tucty::PocetUctu; ++n) {
    const beh::Ucet& u = ucty[n - 1];
    const QString& nazev = beh::polozka(beh_.uloha(), u).Nazev;
    TUcet(Ucet[n]).popis(nazev, modDeklarace::rosteNaMD(u.druh));
    // The value, whatever blanks the file had; below zero on the other side.
    const beh::StavUctu& stav = beh_.knihy()[n - 1];
    if (stav.pocatek != 0) {
      const beh::PocatecniZapis z = beh::pocatecniZapis(u.druh, stav.pocatek);
      TUcet(Ucet[n]).pripisPocatek(z.naMD, z.castka);
    }
    for (const int i : stav.zapisy) {
      const zaznam::Zauctovani& z = beh_.zaznam().zauctovani[i];
      zapis(n, z.naMD, z.castka < 0 ? -int64_t(z.castka) : int64_t(z.castka));
    }
  }
  ukazOtazku();
  rozloz();
}

void frmTucty::ukazOtazku() {
  const int pocet = beh_.PocetOtazek();
  const modDeklarace::Otazka* o = beh_.otazka();
  lblOtazkaC->setText(
      QStringLiteral("Otázka číslo %1/%2").arg(std::min(beh_.CisloOtazky(), pocet)).arg(pocet));
  if (o) lblUkol->setText(o->Zadani);
  ohlaseni_->ohlas(lblOtazkaC->text() + QStringLiteral(". ") + lblUkol->text());
}

bool frmTucty::zapis(int index, bool naMD, int64_t castka) {
  // A refused entry leaves the T account as it was.
  return TUcet(Ucet[index]).pripis(naMD, castka);
}

void frmTucty::stisk(int index, bool stranaMD) {
  if (zavreno_ || !beh_.bezi() || index < 1 || index > beh_.ucty().size()) return;
  const tucty::Stisk s = tucty::stiskni(beh_, beh_.ucty()[index - 1], stranaMD);
  if (s.zauctovani)
    zapis(
        index, stranaMD,
        s.zauctovani->castka < 0 ? -int64_t(s.zauctovani->castka) : int64_t(s.zauctovani->castka));
  switch (s.prechod) {
    case beh::Prechod::Nic:
    case beh::Prechod::Zauctovano: return;
    case beh::Prechod::Vysvetlit: vysvetli(); return;
    case beh::Prechod::DalsiOtazka: ukazOtazku(); return;
    case beh::Prechod::Konec: rizeni_.skoncil(); return;
    case beh::Prechod::MimoRozsah:
      ui::zprava(QStringLiteral("Částku nelze připsat na účet %1: součet strany by přesáhl "
                                "rozsah částek.")
                     .arg(Ucet[index]->widget()->accessibleName()),
                 ui::Icon::Critical);
      return;
  }
}

void frmTucty::vysvetli() {
  QPointer<frmTucty> self(this);
  const modDeklarace::Otazka* o = beh_.otazka();
  frmChyba::ukazModalne(rodicDialogu(), procent_, o ? o->PopisChyby : QString());
  if (self) vratFokus();
}

void frmTucty::VymazUcty() {
  for (int n = 1; n <= tucty::PocetUctu; ++n) {
    if (Ucet[n]) TUcet(Ucet[n]).vymaz();
  }
}

void frmTucty::nakresli() {
  try {
    vytvorUcty();
  } catch (const ovladace::NelzeVytvorit& e) {
    ui::zprava(QStringLiteral("T účty nelze zobrazit: %1").arg(ui::veta(e.zprava())),
               ui::Icon::Critical);
    return;
  }
  NactiRozvahu();
  posunNahoru();
  // New T accounts in a form already shown.
  ui::obnovPristupnost(this);
}

void frmTucty::prizpusob(const QRect& klient) { dialogy::prizpusobFormular(this, klient); }

void frmTucty::posunNahoru() {
  if (!picPozadi) return;
  picPozadi->move(picPozadi->x(), 0);
  vscScroll->setValue(0);
}

void frmTucty::zahod() {
  zavreno_ = true;
  okno_ = nullptr;
  // Deferred: this may run inside a T account's own button press.
  dialogy::zahodFormular(this);
}

void frmTucty::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  rozloz();
}

void frmTucty::wheelEvent(QWheelEvent* event) {
  if (vscScroll && vscScroll->isVisible()) {
    // A notch (120) moves the board by krokKolecka units.
    const int kroky = -event->angleDelta().y() * rozlozeni_.krokKolecka / 120;
    vscScroll->setValue(vscScroll->value() + kroky);
    event->accept();
    return;
  }
  QWidget::wheelEvent(event);
}

void frmTucty::rozloz() {
  if (!picPozadi) return;
  tucty::VstupRozlozeni v;
  v.sirka = ui::twips(width());
  v.vyska = ui::twips(height());
  v.sirkaHlavnihoOkna = v.sirka;
  if (okno_) v.sirkaHlavnihoOkna = okno_->klientTwips().width();
  v.pocetPolozek = int(beh_.ucty().size());
  // The zoom asked for, or the largest that this window can hold.
  v.meritko = zvetseni::meritko(tucty::zvetseniProOkno(v, procent_));
  if (v.meritko != meritko_) nastavMeritko(v.meritko);
  const tucty::Rozlozeni r = tucty::rozlozTabuli(v);
  rozlozeni_ = r;

  QWidget* rava1 = usrRava1.widget();
  ui::setGeometryTwips(rava1, r.rava1Left, r.rava1Top, r.rava1Width, r.rava1Height);
  ui::setGeometryTwips(usrRava4.widget(), r.rava4Left, r.rava4Top, r.rava4Width, r.rava4Height);
  ui::setGeometryTwips(lblUkol, r.lblUkolLeft, r.lblUkolTop, r.lblUkolWidth, r.lblUkolHeight);

  ui::setGeometryTwips(picPlocha, r.plochaLeft, r.plochaTop, r.plochaWidth,
                       std::max(0, r.plochaHeight));
  ui::setGeometryTwips(picPozadi, r.pozadiLeft, r.pozadiTop, std::max(0, r.pozadiWidth),
                       r.pozadiHeight);

  for (int n = 1; n <= tucty::PocetUctu; ++n) {
    const tucty::UmisteniUctu& u = r.ucty[n - 1];
    QWidget* w = Ucet[n]->widget();
    if (u.umisten) umisti(w, u.left, u.top, r.sirkaUctu, r.vyskaUctu);
    w->setVisible(u.viditelny);
  }

  // The board starts at the top again; the thumb goes with it so that the two
  // never disagree (a narrower range would otherwise move the board).
  const QSignalBlocker blokace(vscScroll);
  vscScroll->setValue(0);
  if (r.posuvnikViditelny) {
    ui::setGeometryTwips(vscScroll, r.posuvnikLeft, r.posuvnikTop, r.posuvnikWidth,
                         r.posuvnikHeight);
    vscScroll->setRange(0, -r.posuvnikMax);
    // The wheel over the bar itself moves as far as over the board.
    vscScroll->setSingleStep(
        std::max(1, r.krokKolecka / std::max(1, QApplication::wheelScrollLines())));
    vscScroll->show();
    vscScroll->raise();
  } else {
    vscScroll->hide();
  }
}

void frmTucty::posunTabuli(int hodnota) {
  // The scroll bar runs 0..-Max here; the board moves up as it grows.
  picPozadi->move(picPozadi->x(), ui::px(tucty::horniOkrajTabule(-hodnota, rozlozeni_.krokPosunu)));
}
