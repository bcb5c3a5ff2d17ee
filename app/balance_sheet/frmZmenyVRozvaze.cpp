#include "frmZmenyVRozvaze.h"

#include "Panel.h"
#include "SeznamVykazu.h"
#include "dlgKonecTestu.h"
#include "frmChyba.h"
#include "frmMenu.h"
#include "frmRubLic.h"
#include "frmVysledekRozvahy.h"
#include "frmZaklad.h"
#include "modDeklarace.h"
#include "ui.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPointer>
#include <QTreeWidget>
#include <functional>
#include <limits>

namespace md = modDeklarace;

namespace {

frmZmenyVRozvaze* jedinaInstance = nullptr;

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
      priPotvrzeni();
      return;
    }
    QTreeWidget::keyPressEvent(event);
  }
};

bool vRozsahu(qint64 v) {
  return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

QString zustatekText(qint64 v) { return md::FormatujCastku(QString::number(v), false); }

QLabel* stitek(QWidget* parent, const QString& name, const QString& text, int left, int top,
               int width, int height, double pt, bool bold, Qt::Alignment align) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setFont(ui::sansSerif(pt, bold));
  l->setAlignment(align);
  l->setAttribute(Qt::WA_TranslucentBackground);
  ui::setGeometryTwips(l, left, top, width, height);
  return l;
}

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

frmZmenyVRozvaze* frmZmenyVRozvaze::instance() { return jedinaInstance; }

frmZmenyVRozvaze::frmZmenyVRozvaze(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmZmenyVRozvaze"));
  setWindowTitle(QStringLiteral("Změny v rozvaze"));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, automation::toQColor(Project1::ColorLightGrey));
  setPalette(pal);
  setFont(ui::sansSerif(8.25));
  const rozvaha::Rozvrzeni& g = rozvrzeni_ = rozvaha::navrh();
  resize(ui::px(11610), ui::px(7665));

  // Question header.
  usrRava1 = panel::usrRava(this, QStringLiteral("usrRava1"), g.usrRava1.left, g.usrRava1.top,
                            g.usrRava1.width, g.usrRava1.height);
  Image1 = new QLabel(usrRava1->container());
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setPixmap(QPixmap(QStringLiteral(":/exercise/hlavicka.svg")));
  Image1->setAlignment(Qt::AlignCenter);
  ui::setGeometryTwips(Image1, 270, 375, 855, 750);
  lblOtazkaC =
      stitek(usrRava1->container(), QStringLiteral("lblOtazkaC"), QStringLiteral("Otázka číslo 1"),
             1170, 90, 2040, 240, 8.25, false, Qt::AlignLeft | Qt::AlignVCenter);
  usrRava4 = panel::usrRava(usrRava1->container(), QStringLiteral("usrRava4"), g.usrRava4.left,
                            g.usrRava4.top, g.usrRava4.width, g.usrRava4.height,
                            Project1::ColorButtonFace, false);
  lblUkol = stitek(usrRava4->container(), QStringLiteral("lblUkol"), QString(), g.lblUkol.left,
                   g.lblUkol.top, g.lblUkol.width, g.lblUkol.height, 8.25, true,
                   Qt::AlignLeft | Qt::AlignTop);
  lblUkol->setWordWrap(true);

  // Titles.
  usrAktiva = panel::usrRava(this, QStringLiteral("usrAktiva"), g.usrAktiva.left, g.usrAktiva.top,
                             g.usrAktiva.width, g.usrAktiva.height);
  lblAktiva = stitek(usrAktiva->container(), QStringLiteral("lblAktiva"), QStringLiteral("AKTIVA"),
                     g.lblAktiva.left, g.lblAktiva.top, g.lblAktiva.width, g.lblAktiva.height, 9.75,
                     true, Qt::AlignCenter);
  usrPasiva = panel::usrRava(this, QStringLiteral("usrPasiva"), g.usrPasiva.left, g.usrPasiva.top,
                             g.usrPasiva.width, g.usrPasiva.height);
  lblPasiva = stitek(usrPasiva->container(), QStringLiteral("lblPasiva"), QStringLiteral("PASIVA"),
                     g.lblPasiva.left, g.lblPasiva.top, g.lblPasiva.width, g.lblPasiva.height, 9.75,
                     true, Qt::AlignCenter);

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
  umisti(lstViewAktiva, g.lstViewAktiva);
  umisti(lstViewPasiva, g.lstViewPasiva);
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
  stitek(usrAktivaCelkem->container(), QStringLiteral("lblCelkemAktivPopisek"),
         QStringLiteral("Celkem aktiva:"), 90, 60, 1710, 225, 8.25, true,
         Qt::AlignLeft | Qt::AlignVCenter);
  lblCelkemAktiv =
      stitek(usrAktivaCelkem->container(), QStringLiteral("lblCelkemAktiv"), QStringLiteral("0"),
             g.lblCelkemAktiv.left, g.lblCelkemAktiv.top, g.lblCelkemAktiv.width,
             g.lblCelkemAktiv.height, 8.25, true, Qt::AlignRight | Qt::AlignVCenter);
  usrPasivaCelkem =
      panel::usrRava(this, QStringLiteral("usrPasivaCelkem"), g.usrPasivaCelkem.left,
                     g.usrPasivaCelkem.top, g.usrPasivaCelkem.width, g.usrPasivaCelkem.height);
  stitek(usrPasivaCelkem->container(), QStringLiteral("lblCelkemPasivPopisek"),
         QStringLiteral("Celkem pasiva:"), 105, 45, 1710, 225, 8.25, true,
         Qt::AlignLeft | Qt::AlignVCenter);
  lblCelkemPasiv =
      stitek(usrPasivaCelkem->container(), QStringLiteral("lblCelkemPasiv"), QStringLiteral("0"),
             g.lblCelkemPasiv.left, g.lblCelkemPasiv.top, g.lblCelkemPasiv.width,
             g.lblCelkemPasiv.height, 8.25, true, Qt::AlignRight | Qt::AlignVCenter);
}

frmZmenyVRozvaze::~frmZmenyVRozvaze() {
  if (jedinaInstance == this) jedinaInstance = nullptr;
}

frmZmenyVRozvaze* frmZmenyVRozvaze::nacti(QWidget* parent) {
  if (jedinaInstance) return jedinaInstance;
  // A test run counts from zero.
  if (md::Zkouseni != md::NEPRAVDA) {
    md::PocetZodpovezenych = 0;
    md::PocetChyb = 0;
  }
  frmZmenyVRozvaze* form = nullptr;
  try {
    form = new frmZmenyVRozvaze(parent);
  } catch (const automation::AutomationError& e) {
    ui::zprava(QStringLiteral("Cvičení nelze spustit: %1").arg(e.message()), ui::Icon::Critical);
    return nullptr;
  }
  form->setWindowTitle(md::NazevUlohy);
  zacniNacitani();
  QString problem = md::NactiUlohuProCviceni(md::SouborUlohy, md::CviceniRozvaha);
  if (problem.isEmpty()) problem = form->naplnSeznamy();
  if (!problem.isEmpty()) {
    ui::zprava(problem, ui::Icon::Critical);
    delete form;
    return nullptr;
  }
  jedinaInstance = form;
  return form;
}

void frmZmenyVRozvaze::NactiRozvahu(const QString& soubor) {
  zacniNacitani();
  QString problem = md::NactiUlohuProCviceni(soubor, md::CviceniRozvaha);
  // The lists show whatever the task model holds, even after a failed load.
  const QString problemSeznamu = naplnSeznamy();
  if (problem.isEmpty()) problem = problemSeznamu;
  if (!problem.isEmpty()) ui::zprava(problem, ui::Icon::Critical);
}

QString frmZmenyVRozvaze::naplnSeznamy() {
  QString problem;
  const auto napln = [&](QTreeWidget* seznam, const QVector<md::PolozkaUlohy>& polozky,
                         const QString& klic, QLabel* lblCelkem, int32_t& celkem) {
    qint64 soucet = 0;
    for (int i = 0; i < polozky.size(); ++i) {
      // The value's own text: an amount written with blanks around it in the
      // file would otherwise be grouped by its characters.
      const QString castka = zustatekText(polozky[i].Castka);
      auto* radek = vykaz::pridejRadek(seznam, polozky[i].Nazev, castka, true);
      radek->setData(0, KlicRole, klic + QString::number(i + 1));
      QFont tucne = radek->font(0);
      tucne.setBold(true);
      radek->setFont(0, tucne);
      radek->setFont(1, tucne);
      auto* pocatek = vykaz::pridejRadek(seznam, QStringLiteral("    ") + castka, Mezera, false);
      pocatek->setData(0, KlicRole, klic + QStringLiteral("Castky") + QString::number(i + 1));
      soucet += polozky[i].Castka;
    }
    if (!vRozsahu(soucet)) {
      problem =
          QStringLiteral(
              "Úlohu ze souboru „%1“ nelze spustit: součet položek %2 přesahuje rozsah částek.")
              .arg(md::SouborUlohy, klic == QLatin1String("Aktiva") ? QStringLiteral("aktiv")
                                                                    : QStringLiteral("pasiv"));
      soucet = 0;
    }
    celkem = int32_t(soucet);
    lblCelkem->setText(zustatekText(celkem));
  };
  napln(lstViewAktiva, md::Uloha.SeznamAktiv, QStringLiteral("Aktiva"), lblCelkemAktiv,
        md::CelkemAktiv);
  napln(lstViewPasiva, md::Uloha.SeznamPasiv, QStringLiteral("Pasiva"), lblCelkemPasiv,
        md::CelkemPasiv);
  md::CisloOtazky = 1;
  ukazOtazku();
  return problem;
}

void frmZmenyVRozvaze::ukazOtazku() {
  const int n = int(md::Uloha.SeznamOtazek.size());
  const int q = md::CisloOtazky;
  lblOtazkaC->setText(QStringLiteral("Otázka číslo %1/%2").arg(n == 0 ? 0 : q).arg(n));
  lblUkol->setText(q >= 1 && q <= n ? md::Uloha.SeznamOtazek[q - 1].Zadani : QString());
}

void frmZmenyVRozvaze::VymazRozvahu() {
  lstViewAktiva->clear();
  lstViewPasiva->clear();
}

void frmZmenyVRozvaze::odpovez(QTreeWidget* seznam, bool aktiva) {
  const int q = md::CisloOtazky;
  if (q < 1 || q > md::Uloha.SeznamOtazek.size()) return;
  const QList<QTreeWidgetItem*> vybrane = seznam->selectedItems();
  QTreeWidgetItem* radek = vybrane.value(0);
  if (!radek || radek->text(1) == Mezera) return;

  const md::Otazka otazka = md::Uloha.SeznamOtazek[q - 1];
  const QString nazev = radek->text(0);
  if (nazev != otazka.Ucty[1] && nazev != otazka.Ucty[2]) {
    if (md::Zkouseni != md::NEPRAVDA)
      ZkouseniTrue();
    else
      vysvetli();
    return;
  }
  // An account already chosen in this question is ignored. Testing the
  // second posting when the first is taken lets a question that names one
  // item twice still be answered.
  int k = 0;
  if (nazev == otazka.Ucty[1] && md::Zauctovano[1] == md::NEPRAVDA)
    k = 1;
  else if (nazev == otazka.Ucty[2] && md::Zauctovano[2] == md::NEPRAVDA)
    k = 2;
  else
    return;

  int32_t castka = 0;
  try {
    castka = md::TextNaCastku(otazka.Castka[k]);
  } catch (const md::ConversionError&) {
    ui::zprava(QStringLiteral("Otázka číslo %1 úlohy „%2“ má neplatnou částku „%3“.")
                   .arg(q)
                   .arg(md::SouborUlohy, otazka.Castka[k]),
               ui::Icon::Critical);
    return;
  }
  md::KrokOtazky = int16_t(k);
  md::Zauctovano[k] = md::PRAVDA;

  QPointer<frmZmenyVRozvaze> self(this);
  frmRubLic::ukazModalne();
  if (!self || zavreno_) return;

  const bool spravne = (md::Odecist == 0 && castka > 0) || (md::Odecist == 1 && castka < 0);
  if (!spravne) {
    if (md::Zkouseni != md::NEPRAVDA) {
      ZkouseniTrue();
      return;
    }
    vysvetli();
    md::Zauctovano[k] = md::NEPRAVDA;
    return;
  }
  try {
    if (!zauctuj(seznam, aktiva, radek, castka, otazka.Ucty[k])) {
      md::Zauctovano[k] = md::NEPRAVDA;
      return;
    }
    ++md::PocetKroku;
    prepoctiCelkem(seznam, aktiva ? lblCelkemAktiv : lblCelkemPasiv);
  } catch (const md::ConversionError& e) {
    ui::zprava(QStringLiteral("Částku nelze zaúčtovat: %1").arg(QString::fromStdString(e.what())),
               ui::Icon::Critical);
    md::Zauctovano[k] = md::NEPRAVDA;
    return;
  }
  if (md::PocetKroku == 2) otazkaHotova();
}

bool frmZmenyVRozvaze::zauctuj(QTreeWidget* seznam, bool aktiva, QTreeWidgetItem* radek,
                               int32_t castka, const QString& ucet) {
  QVector<md::PolozkaUlohy>& polozky = aktiva ? md::Uloha.SeznamAktiv : md::Uloha.SeznamPasiv;
  int polozka = -1;
  for (int i = 0; i < polozky.size() && polozka < 0; ++i)
    if (polozky[i].Nazev == ucet) polozka = i;

  // Refused when a balance or the total would leave the 32-bit range.
  qint64 celkem = castka;
  for (int i = 0; i < seznam->topLevelItemCount(); ++i) {
    const QString zustatek = seznam->topLevelItem(i)->text(1);
    if (zustatek != Mezera) celkem += md::TextNaCastku(zustatek);
  }
  const qint64 novyZustatek = qint64(md::TextNaCastku(radek->text(1))) + castka;
  const qint64 novaCastka = polozka >= 0 ? qint64(polozky[polozka].Castka) + castka : 0;
  if (!vRozsahu(novyZustatek) || !vRozsahu(novaCastka) || !vRozsahu(celkem)) {
    ui::zprava(
        QStringLiteral(
            "Částku nelze zaúčtovat: zůstatek účtu „%1“ nebo součet by přesáhl rozsah částek.")
            .arg(ucet),
        ui::Icon::Critical);
    return false;
  }

  if (polozka >= 0) polozky[polozka].Castka = int32_t(novaCastka);

  // The item's block ends above the next item row or at the end of the list.
  const int s = seznam->indexOfTopLevelItem(radek);
  int konec = s;
  while (konec + 1 < seznam->topLevelItemCount() &&
         seznam->topLevelItem(konec + 1)->text(1) == Mezera)
    ++konec;
  const QString pohyb = md::FormatujCastku(QString::number(castka), true);
  if (konec + 1 < seznam->topLevelItemCount()) {
    auto* novy = new QTreeWidgetItem(QStringList{pohyb, Mezera});
    novy->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    seznam->insertTopLevelItem(konec + 1, novy);
  } else {
    vykaz::pridejRadek(seznam, QStringLiteral("  ") + pohyb, Mezera, false);
  }
  radek->setText(1, zustatekText(novyZustatek));
  return true;
}

void frmZmenyVRozvaze::prepoctiCelkem(QTreeWidget* seznam, QLabel* celkem) {
  // The sum of the balances shown, every row but the opening and movement rows.
  qint64 soucet = 0;
  for (int i = 0; i < seznam->topLevelItemCount(); ++i) {
    const QString zustatek = seznam->topLevelItem(i)->text(1);
    if (zustatek != Mezera) soucet += md::TextNaCastku(zustatek);
  }
  celkem->setText(zustatekText(soucet));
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
  frmVysledekRozvahy::ukazModalne();
  if (md::Zkouseni != md::NEPRAVDA) {
    dlgKonecTestu::ukazModalne();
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
    return;
  }
  zavri();
  zpetDoSeznamuUloh();
}

void frmZmenyVRozvaze::ZkouseniTrue() {
  const int q = md::CisloOtazky;
  if (q >= md::Uloha.SeznamOtazek.size()) {
    // A failed last question counts like every other failed one.
    ++md::PocetChyb;
    frmVysledekRozvahy::ukazModalne();
    zavri();
    dlgKonecTestu::ukazModalne();
    zpetDoSeznamuUloh();
    return;
  }
  ++md::PocetChyb;
  md::CisloOtazky = int16_t(q + 1);
  ukazOtazku();
  md::PocetKroku = 0;
  md::Zauctovano[1] = md::NEPRAVDA;
  md::Zauctovano[2] = md::NEPRAVDA;
}

void frmZmenyVRozvaze::vysvetli() { frmChyba::ukazModalne(); }

// After a run the student is back at the task list, as after practice.
void frmZmenyVRozvaze::zpetDoSeznamuUloh() {
  md::DruhCviceni = md::ZadneCviceni;
  frmMenu::ukazModalne();
}

void frmZmenyVRozvaze::vykonejPriZavreni() {
  if (zavreno_) return;
  zavreno_ = true;
  if (jedinaInstance == this) jedinaInstance = nullptr;
  nastavPolozkuMenu(&frmZaklad::miRestart, false);
  nastavPolozkuMenu(&frmZaklad::miKonec, true);
}

void frmZmenyVRozvaze::zavri() {
  vykonejPriZavreni();
  // Deleted once control is back in the event loop: zavri may run inside
  // one of the form's own handlers.
  if (auto* okno = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    okno->hide();
    okno->deleteLater();
  } else {
    hide();
    deleteLater();
  }
}

void frmZmenyVRozvaze::closeEvent(QCloseEvent* event) {
  vykonejPriZavreni();
  QWidget::closeEvent(event);
}

void frmZmenyVRozvaze::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  rozvrhni();
}

void frmZmenyVRozvaze::rozvrhni() {
  int W = ui::twips(width());
  int H = ui::twips(height());
  int sirkaOkna = W;
  if (frmZaklad* hlavni = frmZaklad::instance()) {
    const QSize klient = hlavni->clientSizeTwips();
    W = klient.width();
    H = klient.height();
    sirkaOkna = hlavni->outerWidthTwips();
  }
  if (!rozvaha::rozvrhni(rozvrzeni_, W, H, sirkaOkna, ui::twips(height()))) return;
  const rozvaha::Rozvrzeni& g = rozvrzeni_;
  umisti(usrRava1->widget(), g.usrRava1);
  umisti(usrRava4->widget(), g.usrRava4);
  umisti(lblUkol, g.lblUkol);
  umisti(usrAktiva->widget(), g.usrAktiva);
  umisti(lblAktiva, g.lblAktiva);
  umisti(usrPasiva->widget(), g.usrPasiva);
  umisti(lblPasiva, g.lblPasiva);
  umisti(lstViewAktiva, g.lstViewAktiva);
  umisti(lstViewPasiva, g.lstViewPasiva);
  umisti(usrAktivaCelkem->widget(), g.usrAktivaCelkem);
  umisti(lblCelkemAktiv, g.lblCelkemAktiv);
  umisti(usrPasivaCelkem->widget(), g.usrPasivaCelkem);
  umisti(lblCelkemPasiv, g.lblCelkemPasiv);
  lstViewAktiva->setColumnWidth(0, ui::px(g.sloupecAktiva));
  lstViewPasiva->setColumnWidth(0, ui::px(g.sloupecPasiva));
}
