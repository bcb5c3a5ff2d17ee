#include "frmZmenyVRozvaze.h"

#include "Castka.h"
#include "Dialogy.h"
#include "Ohlaseni.h"
#include "Panel.h"
#include "SeznamVykazu.h"
#include "Zvetseni.h"
#include "dlgKonecTestu.h"
#include "frmChyba.h"
#include "frmRubLic.h"
#include "frmVysledekRozvahy.h"
#include "modDeklarace.h"
#include "ui.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QTreeWidget>
#include <functional>

namespace md = modDeklarace;

namespace {

frmZmenyVRozvaze* s_instance = nullptr;

const QString Mezera = QStringLiteral(" ");
constexpr int KlicRole = Qt::UserRole;

// A report list that answers Enter as it answers a double-click.
class SeznamRozvahy : public QTreeWidget {
 public:
  using QTreeWidget::QTreeWidget;
  std::function<void()> priPotvrzeni;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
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

// The run before a task is loaded: no question, no totals.
void zacniNacitani() {
  md::CisloOtazky = 0;
  md::CelkemAktiv = 0;
  md::CelkemPasiv = 0;
  md::PocetKroku = 0;
  md::KrokOtazky = 0;
}

// Rounds the edges rather than the sizes, so that controls which abut in
// twips abut on screen too.
void umisti(QWidget* w, const rozvaha::Obdelnik& r) {
  const int x = ui::px(r.left);
  const int y = ui::px(r.top);
  w->setGeometry(x, y, ui::px(r.left + r.width) - x, ui::px(r.top + r.height) - y);
}

}  // namespace

frmZmenyVRozvaze* frmZmenyVRozvaze::instance() { return s_instance; }

frmZmenyVRozvaze::frmZmenyVRozvaze(IHlavniOkno* okno) : okno_(okno) {
  if (okno_) {
    procent_ = zvetseni::platne(okno_->zvetseni());
    meritko_ = zvetseni::meritko(procent_);
  }
  setObjectName(QStringLiteral("frmZmenyVRozvaze"));
  setWindowTitle(QStringLiteral("Změny v rozvaze"));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, automation::toQColor(Project1::ColorLightGrey));
  setPalette(pal);
  const rozvaha::Rozvrzeni& g = rozvrzeni_ = rozvaha::navrh(meritko_);
  resize(ui::px(11610), ui::px(7665));

  // Question header. Fonts and places at the zoom follow below.
  usrRava1 = panel::usrRava(this, QStringLiteral("usrRava1"), g.usrRava1.left, g.usrRava1.top,
                            g.usrRava1.width, g.usrRava1.height);
  Image1 = new QLabel(usrRava1->container());
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setAlignment(Qt::AlignCenter);
  lblOtazkaC =
      stitek(usrRava1->container(), QStringLiteral("lblOtazkaC"), QStringLiteral("Otázka číslo 1"),
             0, 0, 0, 0, 8.25, false, Qt::AlignLeft | Qt::AlignVCenter);
  ohlaseni_ = new Ohlaseni(usrRava1->container());
  usrRava4 = panel::usrRava(usrRava1->container(), QStringLiteral("usrRava4"), g.usrRava4.left,
                            g.usrRava4.top, g.usrRava4.width, g.usrRava4.height,
                            Project1::ColorButtonFace, false);
  lblUkol = stitek(usrRava4->container(), QStringLiteral("lblUkol"), QString(), 0, 0, 0, 0, 8.25,
                   true, Qt::AlignLeft | Qt::AlignTop);
  lblUkol->setWordWrap(true);

  // Titles.
  usrAktiva = panel::usrRava(this, QStringLiteral("usrAktiva"), g.usrAktiva.left, g.usrAktiva.top,
                             g.usrAktiva.width, g.usrAktiva.height);
  lblAktiva = stitek(usrAktiva->container(), QStringLiteral("lblAktiva"), QStringLiteral("AKTIVA"),
                     0, 0, 0, 0, 9.75, true, Qt::AlignCenter);
  usrPasiva = panel::usrRava(this, QStringLiteral("usrPasiva"), g.usrPasiva.left, g.usrPasiva.top,
                             g.usrPasiva.width, g.usrPasiva.height);
  lblPasiva = stitek(usrPasiva->container(), QStringLiteral("lblPasiva"), QStringLiteral("PASIVA"),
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
  // A name too long for its column ends in "…"; the row's tooltip and what
  // it says to a screen reader hold the whole name.
  lstViewAktiva->setTextElideMode(Qt::ElideRight);
  lstViewPasiva->setTextElideMode(Qt::ElideRight);
  aktiva->priPotvrzeni = [this] { odpovez(lstViewAktiva, true); };
  pasiva->priPotvrzeni = [this] { odpovez(lstViewPasiva, false); };
  connect(lstViewAktiva, &QTreeWidget::itemDoubleClicked, this,
          [this] { odpovez(lstViewAktiva, true); });
  connect(lstViewPasiva, &QTreeWidget::itemDoubleClicked, this,
          [this] { odpovez(lstViewPasiva, false); });

  // Total bars.
  usrAktivaCelkem =
      panel::usrRava(this, QStringLiteral("usrAktivaCelkem"), g.usrAktivaCelkem.left,
                     g.usrAktivaCelkem.top, g.usrAktivaCelkem.width, g.usrAktivaCelkem.height);
  lblCelkemAktivPopisek = stitek(
      usrAktivaCelkem->container(), QStringLiteral("lblCelkemAktivPopisek"),
      QStringLiteral("Celkem aktiva:"), 0, 0, 0, 0, 8.25, true, Qt::AlignLeft | Qt::AlignVCenter);
  lblCelkemAktiv =
      stitek(usrAktivaCelkem->container(), QStringLiteral("lblCelkemAktiv"), QStringLiteral("0"), 0,
             0, 0, 0, 8.25, true, Qt::AlignRight | Qt::AlignVCenter);
  usrPasivaCelkem =
      panel::usrRava(this, QStringLiteral("usrPasivaCelkem"), g.usrPasivaCelkem.left,
                     g.usrPasivaCelkem.top, g.usrPasivaCelkem.width, g.usrPasivaCelkem.height);
  lblCelkemPasivPopisek = stitek(
      usrPasivaCelkem->container(), QStringLiteral("lblCelkemPasivPopisek"),
      QStringLiteral("Celkem pasiva:"), 0, 0, 0, 0, 8.25, true, Qt::AlignLeft | Qt::AlignVCenter);
  lblCelkemPasiv =
      stitek(usrPasivaCelkem->container(), QStringLiteral("lblCelkemPasiv"), QStringLiteral("0"), 0,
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

frmZmenyVRozvaze::~frmZmenyVRozvaze() {
  if (s_instance == this) s_instance = nullptr;
}

frmZmenyVRozvaze* frmZmenyVRozvaze::nacti(IHlavniOkno* okno) {
  if (s_instance) return s_instance;
  // A test run counts from zero.
  if (md::Zkouseni != md::NEPRAVDA) {
    md::PocetZodpovezenych = 0;
    md::PocetChyb = 0;
  }
  frmZmenyVRozvaze* form = nullptr;
  try {
    form = new frmZmenyVRozvaze(okno);
  } catch (const automation::AutomationError& e) {
    ui::zprava(QStringLiteral("Cvičení nelze spustit: %1").arg(e.message()), ui::Icon::Critical);
    return nullptr;
  }
  form->setWindowTitle(md::NazevUlohy);
  zacniNacitani();
  const QString problem = md::NactiUlohuProCviceni(md::SouborUlohy, md::CviceniRozvaha);
  if (!problem.isEmpty()) {
    ui::zprava(problem, ui::Icon::Critical);
    delete form;
    return nullptr;
  }
  form->naplnSeznamy();
  s_instance = form;
  return form;
}

void frmZmenyVRozvaze::registruj() {
  cviceni::registruj(md::CviceniRozvaha,
                     [](IHlavniOkno* okno) -> ICviceni* { return nacti(okno); });
}

QWidget* frmZmenyVRozvaze::rodicDialogu() const { return okno_ ? okno_->rodicDialogu() : nullptr; }

void frmZmenyVRozvaze::NactiRozvahu(const QString& soubor) {
  zacniNacitani();
  behBezi_ = false;
  const QString problem = md::NactiUlohuProCviceni(soubor, md::CviceniRozvaha);
  if (!problem.isEmpty()) {
    // Nothing to answer: empty lists until the student leaves them.
    VymazRozvahu();
    lblCelkemAktiv->setText(QStringLiteral("0"));
    lblCelkemPasiv->setText(QStringLiteral("0"));
    lblOtazkaC->setText(QStringLiteral("Otázka číslo 0/0"));
    lblUkol->clear();
    ui::zprava(problem, ui::Icon::Critical);
    return;
  }
  naplnSeznamy();
}

void frmZmenyVRozvaze::naplnSeznamy() {
  naplnSeznam(lstViewAktiva, true);
  naplnSeznam(lstViewPasiva, false);
  md::CelkemAktiv = int32_t(rozvaha::soucet(md::Uloha.SeznamAktiv));
  md::CelkemPasiv = int32_t(rozvaha::soucet(md::Uloha.SeznamPasiv));
  md::CisloOtazky = 1;
  ukazOtazku();
  behBezi_ = !md::Uloha.SeznamOtazek.isEmpty();
}

void frmZmenyVRozvaze::naplnSeznam(QTreeWidget* seznam, bool aktiva) {
  const QVector<md::PolozkaUlohy>& polozky = aktiva ? md::Uloha.SeznamAktiv : md::Uloha.SeznamPasiv;
  const QString klic = aktiva ? QStringLiteral("Aktiva") : QStringLiteral("Pasiva");
  (aktiva ? pohybyAktiv_ : pohybyPasiv_) = rozvaha::Pohyby(polozky.size());
  seznam->clear();
  for (int i = 0; i < polozky.size(); ++i) {
    // The value's own text: an amount written with blanks around it in the
    // file would otherwise be grouped by its characters.
    const QString castka = zustatekText(polozky[i].Castka);
    auto* radek = vykaz::pridejRadek(seznam, polozky[i].Nazev, castka, true);
    radek->setData(0, KlicRole, klic + QString::number(i + 1));
    radek->setData(0, PolozkaRole, i);
    QFont tucne = seznam->font();
    tucne.setBold(true);
    radek->setFont(0, tucne);
    radek->setFont(1, tucne);
    auto* pocatek = vykaz::pridejRadek(seznam, QStringLiteral("    ") + castka, Mezera, false);
    pocatek->setData(0, KlicRole, klic + QStringLiteral("Castky") + QString::number(i + 1));
    pocatek->setData(0, PolozkaRole, -1);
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
  const QVector<md::PolozkaUlohy>& polozky = aktiva ? md::Uloha.SeznamAktiv : md::Uloha.SeznamPasiv;
  (aktiva ? lblCelkemAktiv : lblCelkemPasiv)->setText(zustatekText(rozvaha::soucet(polozky)));
}

void frmZmenyVRozvaze::ukazOtazku() {
  const int n = int(md::Uloha.SeznamOtazek.size());
  const int q = md::CisloOtazky;
  lblOtazkaC->setText(QStringLiteral("Otázka číslo %1/%2").arg(n == 0 ? 0 : q).arg(n));
  lblUkol->setText(q >= 1 && q <= n ? md::Uloha.SeznamOtazek[q - 1].Zadani : QString());
  ohlaseni_->ohlas(lblOtazkaC->text() + QStringLiteral(". ") + lblUkol->text());
}

QString frmZmenyVRozvaze::ohlaseni() const { return ohlaseni_->text(); }

void frmZmenyVRozvaze::VymazRozvahu() {
  lstViewAktiva->clear();
  lstViewPasiva->clear();
  pohybyAktiv_.clear();
  pohybyPasiv_.clear();
}

void frmZmenyVRozvaze::restart() {
  VymazRozvahu();
  NactiRozvahu(md::SouborUlohy);
}

void frmZmenyVRozvaze::odpovez(QTreeWidget* seznam, bool aktiva) {
  // While the overview or the end of a run is on screen, nothing counts.
  if (!behBezi_) return;
  const int q = md::CisloOtazky;
  if (q < 1 || q > md::Uloha.SeznamOtazek.size()) return;
  const QTreeWidgetItem* radek = seznam->selectedItems().value(0);
  const int i = radek ? radek->data(0, PolozkaRole).toInt() : -1;
  QVector<md::PolozkaUlohy>& polozky = aktiva ? md::Uloha.SeznamAktiv : md::Uloha.SeznamPasiv;
  if (!radek || i < 0 || i >= polozky.size()) return;

  const md::Otazka otazka = md::Uloha.SeznamOtazek[q - 1];
  const bool zauctovano[3] = {false, md::Zauctovano[1] != md::NEPRAVDA,
                              md::Zauctovano[2] != md::NEPRAVDA};
  const rozvaha::Vyber vyber = rozvaha::posudVyber(otazka, polozky[i].Nazev, zauctovano);
  if (vyber.druh == rozvaha::Vyber::Nic) return;
  if (vyber.druh == rozvaha::Vyber::Chyba) {
    md::Zaznam.zaznamenej(q,
                          rozvaha::zaznamVyberu(md::Uloha, otazka, polozky[i].Nazev, zauctovano));
    if (md::Zkouseni != md::NEPRAVDA)
      ZkouseniTrue();
    else
      vysvetli();
    return;
  }
  const int k = vyber.krok;
  // A loaded task has whole amounts in range; nothing else is posted.
  const std::optional<int32_t> castka = md::castkaOtazky(otazka, k);
  if (!castka) return;
  md::KrokOtazky = int16_t(k);
  md::Zauctovano[k] = md::PRAVDA;

  QPointer<frmZmenyVRozvaze> self(this);
  frmRubLic::ukazModalne(rodicDialogu(), procent_);
  if (!self || zavreno_) return;
  vratFokus();

  const md::DruhUctu druh = aktiva ? md::DruhUctu::Aktivum : md::DruhUctu::Pasivum;
  md::Zaznam.zaznamenej(q, rozvaha::zaznamOdpovedi(md::Uloha, otazka, k, druh, md::Odecist));
  if (!rozvaha::spravnaOdpoved(md::Odecist, *castka)) {
    if (md::Zkouseni != md::NEPRAVDA) {
      ZkouseniTrue();
      return;
    }
    vysvetli();
    md::Zauctovano[k] = md::NEPRAVDA;
    return;
  }

  rozvaha::Pohyby& pohyby = aktiva ? pohybyAktiv_ : pohybyPasiv_;
  const int novyRadek = rozvaha::radekNovehoPohybu(pohyby, i);
  if (!rozvaha::zauctuj(polozky, pohyby, i, *castka)) {
    ui::zprava(
        QStringLiteral(
            "Částku nelze zaúčtovat: zůstatek účtu „%1“ nebo součet by přesáhl rozsah částek.")
            .arg(polozky[i].Nazev),
        ui::Icon::Critical);
    md::Zauctovano[k] = md::NEPRAVDA;
    return;
  }
  md::Zaznam.zaznamenej(q, rozvaha::zaznamZauctovani(otazka, k, druh, *castka));
  const bool posledni = i == polozky.size() - 1;
  auto* pohyb = new QTreeWidgetItem(QStringList{rozvaha::textPohybu(*castka, posledni), Mezera});
  pohyb->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
  pohyb->setData(0, PolozkaRole, -1);
  seznam->insertTopLevelItem(novyRadek, pohyb);
  seznam->topLevelItem(rozvaha::radekPolozky(pohyby, i))
      ->setText(1, zustatekText(polozky[i].Castka));
  popisRadky(seznam);
  ++md::PocetKroku;
  ukazCelkem(aktiva);
  if (md::PocetKroku == 2) otazkaHotova();
}

void frmZmenyVRozvaze::otazkaHotova() {
  md::Zauctovano[1] = md::NEPRAVDA;
  md::Zauctovano[2] = md::NEPRAVDA;
  ++md::PocetZodpovezenych;
  if (md::CisloOtazky >= md::Uloha.SeznamOtazek.size()) {
    konecBehu();
    return;
  }
  ++md::CisloOtazky;
  ukazOtazku();
  md::PocetKroku = 0;
}

void frmZmenyVRozvaze::konecBehu() {
  behBezi_ = false;
  QPointer<frmZmenyVRozvaze> self(this);
  frmVysledekRozvahy::ukazModalne(rodicDialogu(), procent_);
  if (!self || zavreno_) return;
  if (md::Zkouseni != md::NEPRAVDA) {
    dlgKonecTestu::ukazModalne(rodicDialogu(), procent_);
    ui::zprava(QStringLiteral("Zkoušení bylo dokončeno"), ui::Icon::Information, ui::Buttons::Ok);
    zavri();
    zpetDoSeznamuUloh();
    return;
  }
  const ui::Answer a =
      ui::zprava(QStringLiteral("Test ") + md::NazevUlohy +
                     QStringLiteral(" byl dokončen. Chcete procvičování opakovat?"),
                 ui::Icon::Exclamation, ui::Buttons::OkCancel);
  if (a == ui::Answer::Ok) {
    VymazRozvahu();
    NactiRozvahu(md::SouborUlohy);
    vratFokus();
    return;
  }
  zavri();
  zpetDoSeznamuUloh();
}

void frmZmenyVRozvaze::ZkouseniTrue() {
  const int q = md::CisloOtazky;
  ++md::PocetChyb;  // a failed last question counts like every other failed one
  if (q >= md::Uloha.SeznamOtazek.size()) {
    behBezi_ = false;
    QPointer<frmZmenyVRozvaze> self(this);
    frmVysledekRozvahy::ukazModalne(rodicDialogu(), procent_);
    if (!self || zavreno_) return;
    IHlavniOkno* okno = okno_;
    QWidget* rodic = rodicDialogu();
    const int procent = procent_;
    zavri();
    dlgKonecTestu::ukazModalne(rodic, procent);
    md::DruhCviceni = md::ZadneCviceni;
    if (okno) okno->otevriSeznamUloh();
    return;
  }
  md::CisloOtazky = int16_t(q + 1);
  ukazOtazku();
  md::PocetKroku = 0;
  md::Zauctovano[1] = md::NEPRAVDA;
  md::Zauctovano[2] = md::NEPRAVDA;
}

void frmZmenyVRozvaze::vysvetli() {
  QPointer<frmZmenyVRozvaze> self(this);
  frmChyba::ukazModalne(rodicDialogu(), procent_);
  if (self && !zavreno_) vratFokus();
}

// After a run the student is back at the task list, as after practice.
void frmZmenyVRozvaze::zpetDoSeznamuUloh() {
  md::DruhCviceni = md::ZadneCviceni;
  if (okno_) okno_->otevriSeznamUloh();
}

void frmZmenyVRozvaze::vykonejPriZavreni() {
  if (zavreno_) return;
  zavreno_ = true;
  behBezi_ = false;
  if (s_instance == this) s_instance = nullptr;
  if (okno_) okno_->cviceniZavreno(this);
}

void frmZmenyVRozvaze::zavri() {
  vykonejPriZavreni();
  dialogy::zahodFormular(this);
}

void frmZmenyVRozvaze::closeEvent(QCloseEvent* event) {
  vykonejPriZavreni();
  QWidget::closeEvent(event);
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
  umisti(usrRava1->widget(), g.usrRava1);
  umisti(Image1, g.Image1);
  umisti(lblOtazkaC, g.lblOtazkaC);
  umisti(usrRava4->widget(), g.usrRava4);
  umisti(lblUkol, g.lblUkol);
  umisti(usrAktiva->widget(), g.usrAktiva);
  umisti(lblAktiva, g.lblAktiva);
  umisti(usrPasiva->widget(), g.usrPasiva);
  umisti(lblPasiva, g.lblPasiva);
  umisti(lstViewAktiva, g.lstViewAktiva);
  umisti(lstViewPasiva, g.lstViewPasiva);
  umisti(usrAktivaCelkem->widget(), g.usrAktivaCelkem);
  umisti(lblCelkemAktivPopisek, g.lblCelkemAktivPopisek);
  umisti(lblCelkemAktiv, g.lblCelkemAktiv);
  umisti(usrPasivaCelkem->widget(), g.usrPasivaCelkem);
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
