#include "dlgMojeVysledky.h"

#include "Dialogy.h"
#include "ProstyText.h"
#include "frmVysledekRozvahy.h"
#include "ui.h"

#include <QAbstractTableModel>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QEvent>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

constexpr double Pismo = 8.25;  // the dialogs' font at 100 %
constexpr int NejvicePravidel = 6;
constexpr int PoslednichBehu = 10;

}  // namespace

QString grafy::popisPravidla(const QString& pravidlo, const QFontMetrics& metriky, int sirka) {
  QStringList radky;
  QString radek;
  for (const QString& slovo : pravidlo.simplified().split(u' ', Qt::SkipEmptyParts)) {
    const QString delsi = radek.isEmpty() ? slovo : radek + u' ' + slovo;
    if (!radek.isEmpty() && metriky.horizontalAdvance(delsi) > sirka) {
      radky << radek;
      radek = slovo;
    } else {
      radek = delsi;
    }
  }
  if (!radek.isEmpty()) radky << radek;
  for (QString& r : radky) r = r.toHtmlEscaped();
  return radky.join(QStringLiteral("<br>"));
}

grafy::OsaPoctu grafy::osaPoctu(double nejvic) {
  OsaPoctu o;
  if (!(nejvic > 0)) return o;
  for (long long rad = 1; rad <= 1000000000LL; rad *= 10) {
    for (const int nasobek : {1, 2, 5}) {
      const long long krok = nasobek * rad;
      const long long kroku = static_cast<long long>(std::ceil(nejvic / double(krok) - 1e-9));
      if (kroku <= 5) {
        o.krok = int(krok);
        o.maximum = int(std::max(1LL, kroku) * krok);
        return o;
      }
    }
  }
  return o;
}

namespace {

// Keeps the rule names of a chart's axis wrapped to the room the axis gets:
// the chart gives its left axis at most two fifths of its width, and each
// name the height of its band, an eighth of the axis's height for six.
class PopiskyPravidel : public QObject {
 public:
  PopiskyPravidel(QChartView* v, QBarCategoryAxis* osa, const QStringList& pravidla, int vyska)
      : QObject(v), v_(v), osa_(osa), pravidla_(pravidla), vyska_(vyska) {
    setObjectName(QStringLiteral("popiskyPravidel"));
    v->installEventFilter(this);
  }
  void prizpusob() {
    if (!osa_) return;
    const QFontMetrics m(osa_->labelsFont());
    // What the axis keeps for its ticks and paddings.
    const int sirka = std::max(m.averageCharWidth() * 8,
                               int(0.4 * (v_->width() - 8)) - 2 * m.averageCharWidth() - 8);
    QStringList popisky;
    qsizetype radku = 1;
    for (const QString& p : pravidla_) {
      popisky << grafy::popisPravidla(p, m, sirka);
      radku = std::max(radku, popisky.last().count(QStringLiteral("<br>")) + 1);
    }
    if (popisky != osa_->categories()) osa_->setCategories(popisky);
    // Each band holds its name with the axis's paddings; the title, the
    // count axis and the legend take about four lines more.
    const int pasmo = int(radku) * m.lineSpacing() + 12;
    const int potreba = int(pravidla_.size() + 2) * pasmo + 4 * m.height() + 24;
    v_->setMinimumHeight(std::max(vyska_, potreba));
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == v_ && e->type() == QEvent::Resize) prizpusob();
    return false;
  }

 private:
  QChartView* v_;
  QPointer<QBarCategoryAxis> osa_;
  QStringList pravidla_;
  int vyska_;  // the view's own minimum
};

}  // namespace

void grafy::zalamujPravidla(QChartView* v, QBarCategoryAxis* osa, const QStringList& pravidla) {
  const char* const Vyska = "kontiraVyskaGrafu";
  if (!v->property(Vyska).isValid()) v->setProperty(Vyska, v->minimumHeight());
  // One keeper a view: the one of the chart shown before goes.
  delete v->findChild<QObject*>(QStringLiteral("popiskyPravidel"), Qt::FindDirectChildrenOnly);
  (new PopiskyPravidel(v, osa, pravidla, v->property(Vyska).toInt()))->prizpusob();
}

// The runs as the table shows them; the texts are made when asked for.
class ModelVysledku : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;
  QVector<archiv::RadekVysledku> radky;
  bool sTridou = false;  // a run shown was kept for a class: its column "Třída"

  void nastav(QVector<archiv::RadekVysledku> r) {
    beginResetModel();
    radky = std::move(r);
    sTridou = archiv::sTridou(radky);
    endResetModel();
  }
  int rowCount(const QModelIndex& rodic) const override {
    return rodic.isValid() ? 0 : int(radky.size());
  }
  int columnCount(const QModelIndex& rodic) const override {
    return rodic.isValid() ? 0 : int(archiv::zahlaviTabulky(sTridou).size());
  }
  QVariant data(const QModelIndex& i, int role) const override {
    if (!i.isValid() || i.row() >= radky.size()) return {};
    const archiv::RadekVysledku& r = radky[i.row()];
    if (role == Qt::DisplayRole) {
      // A line break in a name would cut the row's single line.
      return archiv::radekTabulky(r, sTridou).value(i.column()).simplified();
    }
    if (role == Qt::ToolTipRole) {
      // A refused run tells the server's reason; every text as it stands.
      const bool odmitnuty = sTridou && i.column() == archiv::zahlaviTabulky(true).size() - 1 &&
                             r.stav == archiv::StavTridy::Odmitnuto;
      return prostyText::tip(odmitnuty ? archiv::radekCsv(r, true).back()
                                       : archiv::radekTabulky(r, sTridou).value(i.column()));
    }
    if (role == Qt::TextAlignmentRole && i.column() >= 5) return int(Qt::AlignCenter);
    return {};
  }
  QVariant headerData(int sekce, Qt::Orientation o, int role) const override {
    if (o == Qt::Horizontal && role == Qt::DisplayRole)
      return archiv::zahlaviTabulky(sTridou).value(sekce);
    return QAbstractTableModel::headerData(sekce, o, role);
  }
};

dlgMojeVysledky::dlgMojeVysledky(archiv::Uloziste& uloziste, int procent, QWidget* parent,
                                 Otevreni otevri)
    : QDialog(parent), uloziste_(uloziste), procent_(procent), otevri_(std::move(otevri)) {
  setObjectName(QStringLiteral("dlgMojeVysledky"));
  setWindowTitle(QStringLiteral("Moje výsledky"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  setFont(ui::sansSerif(Pismo));

  auto* popisUlohy = new QLabel(QStringLiteral("Ú&loha:"), this);
  cboUloha = new QComboBox(this);
  cboUloha->setObjectName(QStringLiteral("cboUloha"));
  cboUloha->setAccessibleName(QStringLiteral("Úloha"));
  cboUloha->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  cboUloha->setMinimumContentsLength(30);
  popisUlohy->setBuddy(cboUloha);
  auto* filtrRadek = new QHBoxLayout;
  filtrRadek->addWidget(popisUlohy);
  filtrRadek->addWidget(cboUloha);
  filtrRadek->addStretch();

  model_ = new ModelVysledku(this);
  tblVysledky = new QTableView(this);
  tblVysledky->setObjectName(QStringLiteral("tblVysledky"));
  tblVysledky->setAccessibleName(QStringLiteral("Výsledky"));
  tblVysledky->setModel(model_);
  tblVysledky->setSelectionBehavior(QAbstractItemView::SelectRows);
  tblVysledky->setSelectionMode(QAbstractItemView::SingleSelection);
  tblVysledky->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tblVysledky->setWordWrap(false);
  tblVysledky->setAlternatingRowColors(true);
  tblVysledky->verticalHeader()->hide();
  tblVysledky->horizontalHeader()->setHighlightSections(false);
  tblVysledky->horizontalHeader()->setStretchLastSection(false);
  tblVysledky->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  tblVysledky->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);

  const auto graf = [this](const char* jmeno, const QString& nazev) {
    auto* g = new QChartView(this);
    g->setObjectName(QString::fromLatin1(jmeno));
    g->setAccessibleName(nazev);
    g->setRenderHint(QPainter::Antialiasing);
    g->setMinimumHeight(ui::px(3000));
    return g;
  };
  grfUspesnost = graf("grfUspesnost", QStringLiteral("Úspěšnost v testech"));
  grfChyby = graf("grfChyby", QStringLiteral("Chyby podle pravidel"));
  auto* grafy = new QHBoxLayout;
  grafy->addWidget(grfUspesnost, 2);
  grafy->addWidget(grfChyby, 3);

  cmdOtevrit = new QPushButton(QStringLiteral("&Otevřít přehled"), this);
  cmdOtevrit->setObjectName(QStringLiteral("cmdOtevrit"));
  cmdExportovat = new QPushButton(QStringLiteral("&Exportovat..."), this);
  cmdExportovat->setObjectName(QStringLiteral("cmdExportovat"));
  cmdZavrit = new QPushButton(QStringLiteral("&Zavřít"), this);
  cmdZavrit->setObjectName(QStringLiteral("cmdZavrit"));
  for (QPushButton* b : {cmdOtevrit, cmdExportovat, cmdZavrit}) b->setAutoDefault(false);
  auto* tlacitka = new QHBoxLayout;
  tlacitka->addWidget(cmdOtevrit);
  tlacitka->addWidget(cmdExportovat);
  tlacitka->addStretch();
  tlacitka->addWidget(cmdZavrit);

  auto* hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(ui::px(180), ui::px(180), ui::px(180), ui::px(180));
  hlavni->setSpacing(ui::px(120));
  hlavni->addLayout(filtrRadek);
  hlavni->addWidget(tblVysledky, 3);
  hlavni->addLayout(grafy, 2);
  hlavni->addLayout(tlacitka);
  setMinimumSize(ui::px(9000), ui::px(7000));
  resize(ui::px(13500), ui::px(9600));

  connect(cmdOtevrit, &QPushButton::clicked, this,
          [this] { dialogy::chranene([this] { otevriPrehled(); }); });
  connect(cmdExportovat, &QPushButton::clicked, this,
          [this] { dialogy::chranene([this] { exportuj(); }); });
  connect(cmdZavrit, &QPushButton::clicked, this, &QDialog::accept);
  connect(tblVysledky, &QTableView::activated, this,
          [this] { dialogy::chranene([this] { otevriPrehled(); }); });

  prizpusobPismu();
  nactiUlohy();
  nacti();
  connect(cboUloha, &QComboBox::currentIndexChanged, this,
          [this] { dialogy::chranene([this] { nacti(); }); });
  tblVysledky->setFocus();
}

dlgMojeVysledky::~dlgMojeVysledky() = default;

void dlgMojeVysledky::ukaz(QWidget* rodic, int procent, archiv::Uloziste& uloziste,
                           Otevreni otevri) {
  dlgMojeVysledky d(uloziste, procent, rodic, std::move(otevri));
  dialogy::zvetsiDialog(&d, procent / 100.0);
  ui::execModal(d);
}

const QVector<archiv::RadekVysledku>& dlgMojeVysledky::radky() const { return model_->radky; }

QString dlgMojeVysledky::filtr() const { return cboUloha->currentData().toString(); }

void dlgMojeVysledky::ohlas(bool precteno) {
  for (const QString& o : uloziste_.vezmiOznameni()) ui::zprava(o, ui::Icon::Exclamation);
  if (!precteno)
    ui::zprava(QStringLiteral("Výsledky nelze přečíst.\n%1").arg(ui::veta(uloziste_.chyba())),
               ui::Icon::Critical);
}

void dlgMojeVysledky::nactiUlohy() {
  const std::optional<QStringList> ulohy = uloziste_.ulohy();
  const QSignalBlocker ticho(cboUloha);
  cboUloha->clear();
  cboUloha->addItem(QStringLiteral("Všechny úlohy"), QString());
  for (const QString& u : ulohy.value_or(QStringList())) cboUloha->addItem(u.simplified(), u);
  ohlas(ulohy.has_value());
}

void dlgMojeVysledky::nacti() {
  const QString uloha = filtr();
  std::optional<QVector<archiv::RadekVysledku>> radky = uloziste_.vysledky(uloha);
  std::optional<QVector<archiv::BodUspesnosti>> body;
  std::optional<archiv::ChybyPodlePravidel> chyby;
  if (radky) body = uloziste_.uspesnostTestu(uloha);
  if (body) chyby = uloziste_.chybyPodlePravidel(uloha, PoslednichBehu);
  const int sloupcu = model_->columnCount({});
  model_->nastav(radky.value_or(QVector<archiv::RadekVysledku>()));
  if (model_->columnCount({}) != sloupcu) prizpusobPismu();
  body_ = body.value_or(QVector<archiv::BodUspesnosti>());
  chyby_ = chyby.value_or(archiv::ChybyPodlePravidel());
  if (model_->rowCount({}) > 0) tblVysledky->selectRow(0);
  cmdOtevrit->setEnabled(model_->rowCount({}) > 0);
  cmdExportovat->setEnabled(model_->rowCount({}) > 0);
  ukazGrafy();
  ohlas(chyby.has_value());
}

void dlgMojeVysledky::ukazGrafy() {
  const QFont pismo = font();
  QFont nadpis = pismo;
  nadpis.setBold(true);
  const auto pripravGraf = [&](QChartView* v, const QString& titulek) {
    auto* g = new QChart;
    g->setTitle(titulek);
    g->setTitleFont(nadpis);
    g->legend()->setFont(pismo);
    g->legend()->setAlignment(Qt::AlignBottom);
    g->setMargins(QMargins(2, 2, 2, 2));
    g->layout()->setContentsMargins(0, 0, 0, 0);
    QChart* stary = v->chart();
    v->setChart(g);
    delete stary;
    return g;
  };
  const auto osa = [&](QAbstractAxis* a) {
    a->setLabelsFont(pismo);
    a->setTitleFont(pismo);
  };

  // The tests' shares over time.
  {
    QChart* g =
        pripravGraf(grfUspesnost, body_.isEmpty() ? QStringLiteral("Úspěšnost v testech (zatím "
                                                                   "žádný dokončený test)")
                                                  : QStringLiteral("Úspěšnost v testech"));
    auto* rada = new QLineSeries;
    rada->setName(QStringLiteral("Úspěšnost testu (%)"));
    QList<QPointF> body;
    body.reserve(body_.size());
    for (const auto& b : body_)
      body.append(QPointF(qreal(b.konec.toMSecsSinceEpoch()), b.procenta));
    rada->replace(body);
    // Points are drawn while they can be told apart.
    rada->setPointsVisible(body.size() <= 200);
    // Thousands of tests are drawn without smoothing, which would cost more
    // than everything else.
    grfUspesnost->setRenderHint(QPainter::Antialiasing, body.size() <= 1000);
    g->addSeries(rada);
    auto* cas = new QDateTimeAxis;
    cas->setTickCount(4);
    QDateTime od =
        body_.isEmpty() ? QDateTime::currentDateTime().addDays(-30) : body_.front().konec;
    QDateTime az = body_.isEmpty() ? QDateTime::currentDateTime() : body_.back().konec;
    if (od.secsTo(az) < 3600) {
      od = od.addSecs(-1800);
      az = az.addSecs(1800);
    }
    // Within a few days the hours tell the tests apart.
    cas->setFormat(od.daysTo(az) < 3 ? QStringLiteral("d.M. H:mm") : QStringLiteral("d.M.yyyy"));
    cas->setRange(od, az);
    auto* procenta = new QValueAxis;
    procenta->setRange(0, 100);
    procenta->setTickCount(6);
    procenta->setLabelFormat(QStringLiteral("%d %%"));
    osa(cas);
    osa(procenta);
    g->addAxis(cas, Qt::AlignBottom);
    g->addAxis(procenta, Qt::AlignLeft);
    rada->attachAxis(cas);
    rada->attachAxis(procenta);
    g->legend()->hide();
    grfUspesnost->setAccessibleDescription(body_.isEmpty()
                                               ? QStringLiteral("Zatím žádný dokončený test.")
                                               : QStringLiteral("%1 testů, poslední %2 %.")
                                                     .arg(body_.size())
                                                     .arg(cisloProcent(body_.back().procenta)));
  }

  // The rules broken in the last runs against before, per run, so that ten
  // runs and a thousand compare.
  {
    const bool zadne = chyby_.pravidla.isEmpty();
    QChart* g = pripravGraf(grfChyby, zadne ? QStringLiteral("Chyby podle pravidel (žádné chyby)")
                                            : QStringLiteral("Chyby podle pravidel"));
    const QVector<archiv::ChybyPravidla> pravidla = chyby_.pravidla.mid(0, NejvicePravidel);
    // Whole numbers on the axis: nothing to localise (the chart leaves a
    // localised "%d" label empty).
    const int n = chyby_.behuNedavnych;
    auto* nedavne = new QBarSet(n == 1   ? QStringLiteral("poslední pokus")
                                : n <= 4 ? QStringLiteral("poslední %1 pokusy").arg(n)
                                         : QStringLiteral("posledních %1 pokusů").arg(n));
    auto* drivejsi =
        new QBarSet(QStringLiteral("předchozí pokusy (%1)").arg(chyby_.behuDrivejsich));
    QStringList nazvy;
    double nejvic = 0;
    // The bars go upwards: the most frequent rule is added last, on top.
    for (auto it = pravidla.crbegin(); it != pravidla.crend(); ++it) {
      const double n = chyby_.behuNedavnych ? double(it->nedavnych) / chyby_.behuNedavnych : 0;
      const double d = chyby_.behuDrivejsich ? double(it->drivejsich) / chyby_.behuDrivejsich : 0;
      *nedavne << n;
      *drivejsi << d;
      nejvic = std::max({nejvic, n, d});
      nazvy << it->pravidlo;
    }
    auto* rada = new QHorizontalBarSeries;
    rada->append(drivejsi);
    rada->append(nedavne);
    g->addSeries(rada);
    auto* kategorie = new QBarCategoryAxis;
    kategorie->append(nazvy);
    // Whole numbers of mistakes: a tenth of one is not what a count reads.
    const grafy::OsaPoctu o = grafy::osaPoctu(nejvic);
    auto* pocet = new QValueAxis;
    pocet->setRange(0, o.maximum);
    pocet->setTickType(QValueAxis::TicksDynamic);
    pocet->setTickAnchor(0);
    pocet->setTickInterval(o.krok);
    pocet->setTitleText(QStringLiteral("chyb na pokus"));
    pocet->setLabelFormat(QStringLiteral("%d"));
    osa(kategorie);
    osa(pocet);
    g->addAxis(kategorie, Qt::AlignLeft);
    g->addAxis(pocet, Qt::AlignBottom);
    rada->attachAxis(kategorie);
    rada->attachAxis(pocet);
    grafy::zalamujPravidla(grfChyby, kategorie, nazvy);
    grfChyby->setAccessibleDescription(
        zadne ? QStringLiteral("Žádné chyby.")
              : QStringLiteral("Nejčastěji: %1, v posledních %2 pokusech %3krát.")
                    .arg(pravidla.front().pravidlo)
                    .arg(chyby_.behuNedavnych)
                    .arg(pravidla.front().nedavnych));
  }
}

void dlgMojeVysledky::prizpusobPismu() {
  // Everything follows the dialog's font, which the zoom enlarges.
  const QFontMetrics m(font());
  const int okraj = m.horizontalAdvance(QStringLiteral("MM"));
  const QStringList vzory = {QStringLiteral("28.12.2026 23:59"),
                             QStringLiteral("Jana Nováková"),
                             QString(),
                             QStringLiteral("Změny v rozvaze"),
                             QStringLiteral("Procvičování"),
                             QStringLiteral("10 z 10 (100 %)"),
                             QStringLiteral("Chyby"),
                             QStringLiteral("Nedokončeno"),
                             archiv::TEXT_ODMITNUTO};
  QHeaderView* h = tblVysledky->horizontalHeader();
  for (int i = 0; i < vzory.size() && i < h->count(); ++i)
    if (!vzory[i].isEmpty()) h->resizeSection(i, m.horizontalAdvance(vzory[i]) + okraj);
  tblVysledky->verticalHeader()->setDefaultSectionSize(m.height() + m.height() / 2);
}

void dlgMojeVysledky::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::FontChange && model_) {
    prizpusobPismu();
    ukazGrafy();
  }
}

void dlgMojeVysledky::otevriPrehled() {
  const QModelIndex i = tblVysledky->currentIndex();
  if (!i.isValid() || i.row() >= model_->radky.size()) return;
  const std::optional<archiv::UlozenyBeh> ulozeny = uloziste_.nacti(model_->radky[i.row()].id);
  ohlas(ulozeny.has_value());
  if (!ulozeny) return;
  const archiv::Obnoveni o = archiv::obnovBeh(*ulozeny);
  if (!o.beh) {
    ui::zprava(QStringLiteral("Přehled tohoto pokusu nelze obnovit.\n%1").arg(ui::veta(o.chyba)),
               ui::Icon::Critical);
    return;
  }
  if (otevri_)
    otevri_(*o.beh, this);
  else
    frmVysledekRozvahy::ukazModalne(*o.beh, this, procent_);
}

QVector<QStringList> dlgMojeVysledky::radkyCsv() const {
  QVector<QStringList> radky{archiv::zahlaviCsv(model_->sTridou)};
  for (const archiv::RadekVysledku& r : model_->radky)
    radky << archiv::radekCsv(r, model_->sTridou);
  return radky;
}

void dlgMojeVysledky::exportuj() {
  dialogy::exportujCsv(this, QStringLiteral("Exportovat výsledky"),
                       QStringLiteral("Moje výsledky.csv"), radkyCsv());
}

bool dlgMojeVysledky::ulozCsv(const QString& cesta) { return dialogy::ulozCsv(cesta, radkyCsv()); }
