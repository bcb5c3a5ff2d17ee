#include "frmZmenyVRozvaze.h"
#include "Ovladace.h"
#include "host.h"

#include "Barvy.h"
#include "Castka.h"
#include "Dialogy.h"
#include "Ohlaseni.h"
#include "Panel.h"
#include "SeznamVykazu.h"
#include "Zvetseni.h"
#include "frmChyba.h"
#include "frmRubLic.h"
#include "modDeklarace.h"
#include "ui.h"

#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QTreeWidget>
#include <functional>

namespace {

const QString Mezera = QStringLiteral(" ");
constexpr int KlicRole = Qt::UserRole;

// A report list that answers Enter as it answers a double-click.
class SeznamRozvahy : public QTreeWidget {
 public:
  using QTreeWidget::QTreeWidget;
  std::function<void()> priPotvrzeni;
  // The list's rows as the rules see them.
  std::function<QVector<rozvaha::Radek>()> radky;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const bool dolu = event->key() == Qt::Key_Down;
    if ((dolu || event->key() == Qt::Key_Up) && radky &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      // Down and Up go from item to item, over its opening and posting rows.
      const QModelIndex nyni = currentIndex();
      const int cil = rozvaha::radekPoSipce(radky(), nyni.isValid() ? nyni.row() : -1, dolu);
      if (QTreeWidgetItem* radek = topLevelItem(cil)) {
        setCurrentItem(radek);
        scrollToItem(radek);
      }
      event->accept();
      return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && priPotvrzeni) {
      event->accept();
      // The row the keyboard stands on is the one answered, chosen or not.
      if (QTreeWidgetItem* radek = currentItem(); radek && !radek->isSelected())
        radek->setSelected(true);
      priPotvrzeni();
      return;
    }
    QTreeWidget::keyPressEvent(event);
  }
};

// The item a row stands for: its position in the list, -1 for the
// opening-amount and posting rows under it.
constexpr int PolozkaRole = Qt::UserRole + 1;

QString zustatekText(qint64 v) { return castka::zobraz(v); }

const QString ObrazekHlavicky = QStringLiteral(":/exercise/hlavicka.svg");

using dialogy::stitek;

// Rounds the edges rather than the sizes, so that controls which abut in
// twips abut on screen too.
void umisti(QWidget* w, const rozvaha::Obdelnik& r) {
  const int x = ui::px(r.left);
  const int y = ui::px(r.top);
  w->setGeometry(x, y, ui::px(r.left + r.width) - x, ui::px(r.top + r.height) - y);
}

}  // namespace

frmZmenyVRozvaze::frmZmenyVRozvaze(IHlavniOkno* okno, RizeniBehu& rizeni)
    : okno_(okno), rizeni_(rizeni), beh_(rizeni.beh()) {
  if (okno_) {
    procent_ = zvetseni::platne(okno_->zvetseni());
    meritko_ = zvetseni::meritko(procent_);
  }
  setObjectName(QStringLiteral("frmZmenyVRozvaze"));
  setWindowTitle(QStringLiteral("Změny v rozvaze"));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, automation::toQColor(barvy::LightGrey));
  setPalette(pal);
  const rozvaha::Rozvrzeni& g = rozvrzeni_ = rozvaha::navrh(meritko_);
  resize(ui::px(11610), ui::px(7665));

  // Question header. Fonts and places at the zoom follow below.
  usrRava1 = panel::usrRava(this, QStringLiteral("usrRava1"), g.usrRava1.left, g.usrRava1.top,
                            g.usrRava1.width, g.usrRava1.height);
  Image1 = new QLabel(usrRava1.container());
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setAlignment(Qt::AlignCenter);
  lblOtazkaC =
      stitek(usrRava1.container(), QStringLiteral("lblOtazkaC"), QStringLiteral("Otázka číslo 1"),
             0, 0, 0, 0, 8.25, false, Qt::AlignLeft | Qt::AlignVCenter);
  ohlaseni_ = new Ohlaseni(usrRava1.container());
  usrRava4 =
      panel::usrRava(usrRava1.container(), QStringLiteral("usrRava4"), g.usrRava4.left,
                     g.usrRava4.top, g.usrRava4.width, g.usrRava4.height, barvy::ButtonFace, false);
  lblUkol = stitek(usrRava4.container(), QStringLiteral("lblUkol"), QString(), 0, 0, 0, 0, 8.25,
                   true, Qt::AlignLeft | Qt::AlignTop);
  lblUkol->setWordWrap(true);

  // Titles.
  usrAktiva = panel::usrRava(this, QStringLiteral("usrAktiva"), g.usrAktiva.left, g.usrAktiva.top,
                             g.usrAktiva.width, g.usrAktiva.height);
  lblAktiva = stitek(usrAktiva.container(), QStringLiteral("lblAktiva"), QStringLiteral("AKTIVA"),
                     0, 0, 0, 0, 9.75, true, Qt::AlignCenter);
  usrPasiva = panel::usrRava(this, QStringLiteral("usrPasiva"), g.usrPasiva.left, g.usrPasiva.top,
                             g.usrPasiva.width, g.usrPasiva.height);
  lblPasiva = stitek(usrPasiva.container(), QStringLiteral("lblPasiva"), QStringLiteral("PASIVA"),
                     0, 0, 0, 0, 9.75, true, Qt::AlignCenter);

  // The two lists.
  auto* aktiva = new SeznamRozvahy(this);
  auto* pasiva = new SeznamRozvahy(this);
  lstViewAktiva = aktiva;
  lstViewPasiva = pasiva;
  lstViewAktiva->setObjectName(QStringLiteral("lstViewAktiva"));
  lstViewPasiva->setObjectName(QStringLiteral("lstViewPasiva"));
  vykaz::nastavSeznam(lstViewAktiva, QStringLiteral("Aktiva"), g.sloupecAktiva,
                      rozvaha::SloupecZustatekAktiva);
  vykaz::nastavSeznam(lstViewPasiva, QStringLiteral("Pasiva"), g.sloupecPasiva,
                      rozvaha::SloupecZustatekPasiva);
  // A name too long for its column is cut in the middle, keeping its number
  // (NazevSCislem); the row's tooltip and what it says to a screen reader
  // hold the whole name.
  lstViewAktiva->setTextElideMode(Qt::ElideRight);
  lstViewPasiva->setTextElideMode(Qt::ElideRight);
  aktiva->priPotvrzeni = [this] { odpovez(lstViewAktiva, true); };
  pasiva->priPotvrzeni = [this] { odpovez(lstViewPasiva, false); };
  aktiva->radky = [this] {
    return rozvaha::radky(rozvaha::pohyby(beh_, modDeklarace::DruhUctu::Aktivum));
  };
  pasiva->radky = [this] {
    return rozvaha::radky(rozvaha::pohyby(beh_, modDeklarace::DruhUctu::Pasivum));
  };
  connect(lstViewAktiva, &QTreeWidget::itemDoubleClicked, this,
          [this] { odpovez(lstViewAktiva, true); });
  connect(lstViewPasiva, &QTreeWidget::itemDoubleClicked, this,
          [this] { odpovez(lstViewPasiva, false); });

  // Total bars.
  usrAktivaCelkem =
      panel::usrRava(this, QStringLiteral("usrAktivaCelkem"), g.usrAktivaCelkem.left,
                     g.usrAktivaCelkem.top, g.usrAktivaCelkem.width, g.usrAktivaCelkem.height);
  lblCelkemAktivPopisek = stitek(
      usrAktivaCelkem.container(), QStringLiteral("lblCelkemAktivPopisek"),
      QStringLiteral("Celkem aktiva:"), 0, 0, 0, 0, 8.25, true, Qt::AlignLeft | Qt::AlignVCenter);
  lblCelkemAktiv =
      stitek(usrAktivaCelkem.container(), QStringLiteral("lblCelkemAktiv"), QStringLiteral("0"), 0,
             0, 0, 0, 8.25, true, Qt::AlignRight | Qt::AlignVCenter);
  usrPasivaCelkem =
      panel::usrRava(this, QStringLiteral("usrPasivaCelkem"), g.usrPasivaCelkem.left,
                     g.usrPasivaCelkem.top, g.usrPasivaCelkem.width, g.usrPasivaCelkem.height);
  lblCelkemPasivPopisek = stitek(
      usrPasivaCelkem.container(), QStringLiteral("lblCelkemPasivPopisek"),
      QStringLiteral("Celkem pasiva:"), 0, 0, 0, 0, 8.25, true, Qt::AlignLeft | Qt::AlignVCenter);
  lblCelkemPasiv =
      stitek(usrPasivaCelkem.container(), QStringLiteral("lblCelkemPasiv"), QStringLiteral("0"), 0,
             0, 0, 0, 8.25, true, Qt::AlignRight | Qt::AlignVCenter);
  nastavPisma();
  umistiVse();
}

void frmZmenyVRozvaze::nastavPisma() {
  const double m = meritko_;
  setFont(ui::sansSerif(8.25 * m));
  for (QLabel* l : {lblOtazkaC}) l->setFont(ui::sansSerif(8.25 * m));
  for (QLabel* l :
       {lblUkol, lblCelkemAktivPopisek, lblCelkemAktiv, lblCelkemPasivPopisek, lblCelkemPasiv})
    l->setFont(ui::sansSerif(8.25 * m, true));
  for (QLabel* l : {lblAktiva, lblPasiva}) l->setFont(ui::sansSerif(9.75 * m, true));
  static const QSize navrh = QPixmap(ObrazekHlavicky).deviceIndependentSize().toSize();
  Image1->setPixmap(m == 1.0 ? QPixmap(ObrazekHlavicky) : QIcon(ObrazekHlavicky).pixmap(navrh * m));
  for (QTreeWidget* seznam : {lstViewAktiva, lstViewPasiva}) {
    seznam->setFont(ui::sansSerif(8.25 * m));
    seznam->setIconSize(QSize(16, 16) * m);
    QFont tucne = seznam->font();
    tucne.setBold(true);
    for (int r = 0; r < seznam->topLevelItemCount(); ++r) {
      QTreeWidgetItem* radek = seznam->topLevelItem(r);
      if (radek->data(0, Qt::FontRole).isValid()) {
        radek->setFont(0, tucne);
        radek->setFont(1, tucne);
      }
    }
  }
}

frmZmenyVRozvaze::~frmZmenyVRozvaze() = default;

frmZmenyVRozvaze* frmZmenyVRozvaze::nacti(IHlavniOkno* okno, RizeniBehu& rizeni) {
  frmZmenyVRozvaze* form = nullptr;
  try {
    form = new frmZmenyVRozvaze(okno, rizeni);
  } catch (const ovladace::NelzeVytvorit& e) {
    ui::zprava(QStringLiteral("Cvičení nelze spustit: %1").arg(ui::veta(e.zprava())),
               ui::Icon::Critical);
    return nullptr;
  }
  form->setWindowTitle(form->beh_.NazevUlohy());
  form->NactiRozvahu();
  return form;
}

QWidget* frmZmenyVRozvaze::rodicDialogu() const { return okno_ ? okno_->rodicDialogu() : nullptr; }

void frmZmenyVRozvaze::NactiRozvahu() {
  naplnSeznam(lstViewAktiva, true);
  naplnSeznam(lstViewPasiva, false);
  ukazOtazku();
}

void frmZmenyVRozvaze::naplnSeznam(QTreeWidget* seznam, bool aktiva) {
  const modDeklarace::DruhUctu druh =
      aktiva ? modDeklarace::DruhUctu::Aktivum : modDeklarace::DruhUctu::Pasivum;
  const QVector<modDeklarace::PolozkaUlohy>& polozky = modDeklarace::seznam(beh_.uloha(), druh);
  const rozvaha::Pohyby pohyby = rozvaha::pohyby(beh_, druh);
  const QString klic = aktiva ? QStringLiteral("Aktiva") : QStringLiteral("Pasiva");
  seznam->clear();
  for (int i = 0; i < polozky.size(); ++i) {
    auto* radek =
        vykaz::pridejRadek(seznam, polozky[i].Nazev, zustatekText(beh_.zustatek({druh, i})), true);
    radek->setData(0, KlicRole, klic + QString::number(i + 1));
    radek->setData(0, PolozkaRole, i);
    QFont tucne = seznam->font();
    tucne.setBold(true);
    radek->setFont(0, tucne);
    radek->setFont(1, tucne);
    // The value's own text: an amount written with blanks around it in the
    // file would otherwise be grouped by its characters.
    auto* pocatek = vykaz::pridejRadek(
        seznam, QStringLiteral("    ") + zustatekText(polozky[i].Castka), Mezera, false);
    pocatek->setData(0, KlicRole, klic + QStringLiteral("Castky") + QString::number(i + 1));
    pocatek->setData(0, PolozkaRole, -1);
    const bool posledni = i == polozky.size() - 1;
    for (const int32_t castka : pohyby[i]) {
      auto* pohyb =
          vykaz::pridejRadek(seznam, rozvaha::textPohybu(castka, posledni), Mezera, false);
      pohyb->setData(0, PolozkaRole, -1);
    }
  }
  popisRadky(seznam);
  ukazCelkem(aktiva);
}

void frmZmenyVRozvaze::popisRadky(QTreeWidget* seznam) {
  QString nazev;
  for (int r = 0; r < seznam->topLevelItemCount(); ++r) {
    QTreeWidgetItem* radek = seznam->topLevelItem(r);
    QString popis;
    if (radek->data(0, PolozkaRole).toInt() >= 0) {
      nazev = radek->text(0);
      popis = nazev + QStringLiteral(": ") + radek->text(1);
    } else if (radek->data(0, KlicRole).isValid()) {
      popis = nazev + QStringLiteral(", počáteční stav: ") + radek->text(0).trimmed();
    } else {
      popis = nazev + QStringLiteral(", změna: ") + radek->text(0).trimmed();
    }
    radek->setData(0, Qt::AccessibleTextRole, popis);
  }
}

void frmZmenyVRozvaze::ukazCelkem(bool aktiva) {
  const modDeklarace::DruhUctu druh =
      aktiva ? modDeklarace::DruhUctu::Aktivum : modDeklarace::DruhUctu::Pasivum;
  (aktiva ? lblCelkemAktiv : lblCelkemPasiv)->setText(zustatekText(beh_.soucet(druh)));
}

void frmZmenyVRozvaze::ukazOtazku() {
  const int n = beh_.PocetOtazek();
  const modDeklarace::Otazka* o = beh_.otazka();
  lblOtazkaC->setText(QStringLiteral("Otázka číslo %1/%2")
                          .arg(o ? beh_.CisloOtazky() : std::min(n, beh_.CisloOtazky()))
                          .arg(n));
  lblUkol->setText(o ? o->Zadani : QString());
  ohlaseni_->ohlas(lblOtazkaC->text() + QStringLiteral(". ") + lblUkol->text());
}

QString frmZmenyVRozvaze::ohlaseni() const { return ohlaseni_->text(); }

void frmZmenyVRozvaze::VymazRozvahu() {
  lstViewAktiva->clear();
  lstViewPasiva->clear();
}

void frmZmenyVRozvaze::nakresli() {
  VymazRozvahu();
  NactiRozvahu();
}

void frmZmenyVRozvaze::odpovez(QTreeWidget* seznam, bool aktiva) {
  // While the overview or the end of a run is on screen, nothing counts.
  if (zavreno_ || !beh_.bezi()) return;
  const QTreeWidgetItem* radek = seznam->selectedItems().value(0);
  const int i = radek ? radek->data(0, PolozkaRole).toInt() : -1;
  const beh::Ucet ucet{aktiva ? modDeklarace::DruhUctu::Aktivum : modDeklarace::DruhUctu::Pasivum,
                       i};
  if (!radek || i < 0 || beh_.poradi(ucet) < 0) return;

  const rozvaha::Volba volba = rozvaha::vyber(beh_, ucet);
  if (!volba.zeptat) {
    proved(volba.prechod);
    return;
  }
  const modDeklarace::Otazka otazka = *beh_.otazka();
  QPointer<frmZmenyVRozvaze> self(this);
  const frmRubLic::Volba v =
      frmRubLic::zeptej(rodicDialogu(), procent_, otazka.Ucty[volba.krok],
                        modDeklarace::castkaOtazky(otazka, volba.krok).value_or(0));
  if (!self || zavreno_) return;
  vratFokus();

  std::optional<zaznam::Odpoved> odpoved;
  if (v == frmRubLic::Volba::Pricist) odpoved = zaznam::Odpoved::Pricist;
  if (v == frmRubLic::Volba::Odecist) odpoved = zaznam::Odpoved::Odecist;
  const rozvaha::Odpoved r = rozvaha::odpovez(beh_, ucet, volba.krok, odpoved);
  if (r.zauctovani) ukazZauctovani(seznam, aktiva, *r.zauctovani);
  proved(r.prechod);
}

void frmZmenyVRozvaze::ukazZauctovani(QTreeWidget* seznam, bool aktiva,
                                      const zaznam::Zauctovani& z) {
  const modDeklarace::DruhUctu druh =
      aktiva ? modDeklarace::DruhUctu::Aktivum : modDeklarace::DruhUctu::Pasivum;
  const rozvaha::Pohyby pohyby = rozvaha::pohyby(beh_, druh);
  const int i = z.index;
  // The posting is the last of its item's: its row closes the item's block.
  const int novyRadek = rozvaha::radekNovehoPohybu(pohyby, i) - 1;
  const bool posledni = i == pohyby.size() - 1;
  auto* pohyb = new QTreeWidgetItem(QStringList{rozvaha::textPohybu(z.castka, posledni), Mezera});
  pohyb->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
  pohyb->setData(0, PolozkaRole, -1);
  seznam->insertTopLevelItem(novyRadek, pohyb);
  seznam->topLevelItem(rozvaha::radekPolozky(pohyby, i))
      ->setText(1, zustatekText(beh_.zustatek({druh, i})));
  popisRadky(seznam);
  ukazCelkem(aktiva);
}

void frmZmenyVRozvaze::proved(beh::Prechod prechod) {
  switch (prechod) {
    case beh::Prechod::Nic:
    case beh::Prechod::Zauctovano: return;
    case beh::Prechod::Vysvetlit: vysvetli(); return;
    case beh::Prechod::DalsiOtazka: ukazOtazku(); return;
    case beh::Prechod::Konec: rizeni_.skoncil(); return;
    case beh::Prechod::MimoRozsah:
      ui::zprava(QStringLiteral(
                     "Částku nelze zaúčtovat: zůstatek účtu nebo součet by přesáhl rozsah částek."),
                 ui::Icon::Critical);
      return;
  }
}

void frmZmenyVRozvaze::vysvetli() {
  QPointer<frmZmenyVRozvaze> self(this);
  const modDeklarace::Otazka* o = beh_.otazka();
  frmChyba::ukazModalne(rodicDialogu(), procent_, o ? o->PopisChyby : QString());
  if (self && !zavreno_) vratFokus();
}

void frmZmenyVRozvaze::zahod() {
  zavreno_ = true;
  dialogy::zahodFormular(this);
}

void frmZmenyVRozvaze::prizpusob(const QRect& klient) { dialogy::prizpusobFormular(this, klient); }

void frmZmenyVRozvaze::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  rozvrhni();
}

void frmZmenyVRozvaze::rozvrhni() {
  int W = ui::twips(width());
  int H = ui::twips(height());
  int sirkaOkna = W;
  if (okno_) {
    const QSize klient = okno_->klientTwips();
    W = klient.width();
    H = klient.height();
    sirkaOkna = okno_->vnejsiSirkaTwips();
  }
  // The zoom asked for, or the largest that this window can hold.
  const double m =
      zvetseni::meritko(rozvaha::zvetseniProOkno(procent_, W, H, sirkaOkna, ui::twips(height())));
  const bool jineMeritko = m != meritko_;
  if (jineMeritko) {
    meritko_ = m;
    rozvrzeni_ = rozvaha::navrh(meritko_);
    nastavPisma();
  }
  if (!rozvaha::rozvrhni(rozvrzeni_, W, H, sirkaOkna, ui::twips(height()), meritko_) &&
      !jineMeritko)
    return;
  umistiVse();
}

void frmZmenyVRozvaze::umistiVse() {
  const rozvaha::Rozvrzeni& g = rozvrzeni_;
  umisti(usrRava1.widget(), g.usrRava1);
  umisti(Image1, g.Image1);
  umisti(lblOtazkaC, g.lblOtazkaC);
  umisti(usrRava4.widget(), g.usrRava4);
  umisti(lblUkol, g.lblUkol);
  umisti(usrAktiva.widget(), g.usrAktiva);
  umisti(lblAktiva, g.lblAktiva);
  umisti(usrPasiva.widget(), g.usrPasiva);
  umisti(lblPasiva, g.lblPasiva);
  umisti(lstViewAktiva, g.lstViewAktiva);
  umisti(lstViewPasiva, g.lstViewPasiva);
  umisti(usrAktivaCelkem.widget(), g.usrAktivaCelkem);
  umisti(lblCelkemAktivPopisek, g.lblCelkemAktivPopisek);
  umisti(lblCelkemAktiv, g.lblCelkemAktiv);
  umisti(usrPasivaCelkem.widget(), g.usrPasivaCelkem);
  umisti(lblCelkemPasivPopisek, g.lblCelkemPasivPopisek);
  umisti(lblCelkemPasiv, g.lblCelkemPasiv);
  lstViewAktiva->setColumnWidth(0, ui::px(g.sloupecAktiva));
  lstViewPasiva->setColumnWidth(0, ui::px(g.sloupecPasiva));
  lstViewAktiva->setColumnWidth(1, ui::px(g.zustatekAktiva));
  lstViewPasiva->setColumnWidth(1, ui::px(g.zustatekPasiva));
}

void frmZmenyVRozvaze::nastavZvetseni(int procent) {
  const int p = zvetseni::platne(procent);
  if (p == procent_) return;
  procent_ = p;
  rozvrhni();
}

void frmZmenyVRozvaze::vratFokus() {
  QWidget* f = focusWidget();
  if (!f || !isAncestorOf(f) || !f->isVisible() || !f->isEnabled()) f = lstViewAktiva;
  if (!f->isVisible()) return;
  if (QWidget* w = window(); w && w->isVisible() && !w->isActiveWindow()) w->activateWindow();
  f->setFocus(Qt::OtherFocusReason);
}
