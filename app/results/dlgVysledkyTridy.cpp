#include "dlgVysledkyTridy.h"

#include "Dialogy.h"
#include "KlientTridy.h"
#include "ProstyText.h"
#include "VypisTridy.h"
#include "dlgMojeVysledky.h"
#include "ui.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QValueAxis>

namespace {

constexpr double Pismo = 8.25;  // the dialogs' font at 100 %
constexpr int NejvicePravidel = 8;
constexpr int NejviceOtazek = 10;
// The date fields' lowest date stands for "no bound".
const QDate BezMeze(2000, 1, 1);

}  // namespace

dlgVysledkyTridy::dlgVysledkyTridy(trida::KlientTridy& klient, QWidget* parent)
    : QDialog(parent), klient_(klient) {
  setObjectName(QStringLiteral("dlgVysledkyTridy"));
  setWindowTitle(QStringLiteral("Výsledky třídy"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  setFont(ui::sansSerif(Pismo));

  auto* filtrRadek = new QHBoxLayout;
  const auto popis = [&](const QString& text, QWidget* w) {
    auto* l = new QLabel(text, this);
    l->setBuddy(w);
    filtrRadek->addWidget(l);
    filtrRadek->addWidget(w);
  };
  cboUloha = new QComboBox(this);
  cboUloha->setObjectName(QStringLiteral("cboUloha"));
  cboUloha->setAccessibleName(QStringLiteral("Úloha"));
  cboUloha->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  cboUloha->setMinimumContentsLength(24);
  cboUloha->addItem(QStringLiteral("Všechny úlohy"), QString());
  popis(QStringLiteral("Ú&loha:"), cboUloha);
  const auto datum = [&](const char* jmeno, const QString& nazev, const QString& text) {
    auto* d = new QDateEdit(this);
    d->setObjectName(QString::fromLatin1(jmeno));
    d->setAccessibleName(nazev);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    d->setMinimumDate(BezMeze);
    d->setSpecialValueText(QStringLiteral("bez omezení"));
    d->setDate(BezMeze);
    // Room for "bez omezení" beside the calendar's button.
    d->setMinimumWidth(d->fontMetrics().horizontalAdvance(QStringLiteral("bez omezení")) +
                       d->fontMetrics().height() * 3);
    popis(text, d);
    return d;
  };
  datOd = datum("datOd", QStringLiteral("Od"), QStringLiteral("&Od:"));
  datDo = datum("datDo", QStringLiteral("Do"), QStringLiteral("&Do:"));
  filtrRadek->addStretch();

  lblStav = new QLabel(this);
  lblStav->setObjectName(QStringLiteral("lblStav"));
  lblStav->setWordWrap(true);
  // The server's reasons may quote a student's text: never markup.
  lblStav->setTextFormat(Qt::PlainText);

  tblTrida = new QTableWidget(this);
  tblTrida->setObjectName(QStringLiteral("tblTrida"));
  tblTrida->setAccessibleName(QStringLiteral("Výsledky třídy"));
  tblTrida->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tblTrida->setSelectionBehavior(QAbstractItemView::SelectRows);
  tblTrida->setSelectionMode(QAbstractItemView::SingleSelection);
  tblTrida->setAlternatingRowColors(true);
  tblTrida->setWordWrap(false);
  tblTrida->verticalHeader()->hide();
  tblTrida->horizontalHeader()->setHighlightSections(false);

  grfChyby = new QChartView(this);
  grfChyby->setObjectName(QStringLiteral("grfChyby"));
  grfChyby->setAccessibleName(QStringLiteral("Chyby třídy podle pravidel"));
  grfChyby->setRenderHint(QPainter::Antialiasing);
  grfChyby->setMinimumHeight(ui::px(2700));

  lstOtazky = new QTreeWidget(this);
  lstOtazky->setObjectName(QStringLiteral("lstOtazky"));
  lstOtazky->setAccessibleName(QStringLiteral("Nejčastěji chybné otázky"));
  lstOtazky->setRootIsDecorated(false);
  lstOtazky->setHeaderLabels(
      {QStringLiteral("Nejčastěji chybné otázky"), QStringLiteral("Chybně")});
  lstOtazky->header()->setStretchLastSection(false);
  lstOtazky->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  lstOtazky->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);

  auto* dole = new QHBoxLayout;
  dole->addWidget(grfChyby, 1);
  dole->addWidget(lstOtazky, 1);

  cmdExportovat = new QPushButton(QStringLiteral("&Exportovat..."), this);
  cmdExportovat->setObjectName(QStringLiteral("cmdExportovat"));
  cmdExportovat->setEnabled(false);
  cmdZavrit = new QPushButton(QStringLiteral("&Zavřít"), this);
  cmdZavrit->setObjectName(QStringLiteral("cmdZavrit"));
  for (QPushButton* b : {cmdExportovat, cmdZavrit}) b->setAutoDefault(false);
  auto* tlacitka = new QHBoxLayout;
  tlacitka->addWidget(cmdExportovat);
  tlacitka->addStretch();
  tlacitka->addWidget(cmdZavrit);

  auto* hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(ui::px(180), ui::px(180), ui::px(180), ui::px(180));
  hlavni->setSpacing(ui::px(120));
  hlavni->addLayout(filtrRadek);
  hlavni->addWidget(lblStav);
  hlavni->addWidget(tblTrida, 3);
  hlavni->addLayout(dole, 2);
  hlavni->addLayout(tlacitka);
  setMinimumSize(ui::px(9000), ui::px(7000));
  resize(ui::px(13500), ui::px(9600));

  connect(cmdExportovat, &QPushButton::clicked, this,
          [this] { dialogy::chranene([this] { exportuj(); }); });
  connect(cmdZavrit, &QPushButton::clicked, this, &QDialog::accept);
  connect(cboUloha, &QComboBox::currentIndexChanged, this, &dlgVysledkyTridy::nacti);
  connect(datOd, &QDateEdit::dateChanged, this, &dlgVysledkyTridy::nacti);
  connect(datDo, &QDateEdit::dateChanged, this, &dlgVysledkyTridy::nacti);

  ukazGraf();
  nacti();
  tblTrida->setFocus();
}

dlgVysledkyTridy::~dlgVysledkyTridy() = default;

void dlgVysledkyTridy::ukaz(QWidget* rodic, int procent, trida::KlientTridy& klient) {
  dlgVysledkyTridy d(klient, rodic);
  dialogy::zvetsiDialog(&d, procent / 100.0);
  ui::execModal(d);
}

trida::FiltrTridy dlgVysledkyTridy::filtr() const {
  trida::FiltrTridy f;
  f.uloha = cboUloha->currentData().toString();
  if (datOd->date() > BezMeze) f.od = datOd->date();
  if (datDo->date() > BezMeze) f.az = datDo->date();
  return f;
}

void dlgVysledkyTridy::nacti() {
  const trida::FiltrTridy f = filtr();
  const int cteni = ++cteni_;
  ++cekajiciCteni_;
  const bool sUlohami = !ulohyNacteny_;
  lblStav->setText(QStringLiteral("Načítám výsledky třídy…"));
  klient_.sTridou<Prehled>(
      klient_.spojeni(), this,
      [f, sUlohami](trida::Trida& t, trida::Chyba& chyba) -> Prehled {
        Prehled p;
        const auto tabulka = t.tabulka(f);
        const auto chyby = tabulka ? t.chybyPodlePravidel(f) : std::nullopt;
        const auto otazky = chyby ? t.nejcastejiChybne(f, NejviceOtazek) : std::nullopt;
        const auto ulohy = otazky && sUlohami ? t.ulohy() : std::optional<QStringList>();
        if (!otazky || (sUlohami && !ulohy)) {
          chyba = t.chyba();
          return p;
        }
        p.tabulka = *tabulka;
        p.chyby = *chyby;
        p.otazky = *otazky;
        if (ulohy) p.ulohy = *ulohy;
        return p;
      },
      [this, cteni](std::optional<Prehled> p, trida::Chyba chyba) {
        --cekajiciCteni_;
        if (cteni == cteni_) {
          if (chyba.jeChyba() || !p) {
            // What was shown is no longer the class for this filter: no
            // table rather than part of one.
            prehled_.tabulka = {};
            tblTrida->clear();
            tblTrida->setRowCount(0);
            tblTrida->setColumnCount(0);
            cmdExportovat->setEnabled(false);
            lblStav->setText(
                QStringLiteral("Výsledky třídy nelze přečíst: %1").arg(ui::veta(chyba.text)));
          } else {
            ukazPrehled(*p);
          }
        }
        if (cekajiciCteni_ == 0) emit nacteno();
      });
}

void dlgVysledkyTridy::ukazPrehled(const Prehled& p) {
  prehled_.tabulka = p.tabulka;
  prehled_.chyby = p.chyby;
  prehled_.otazky = p.otazky;
  if (!ulohyNacteny_) {
    ulohyNacteny_ = true;
    prehled_.ulohy = p.ulohy;
    const QSignalBlocker ticho(cboUloha);
    for (const QString& u : p.ulohy) cboUloha->addItem(trida::cistyText(u).simplified(), u);
  }

  const trida::TabulkaTridy& t = prehled_.tabulka;
  const QStringList zahlavi = trida::zahlaviTabulkyTridy(t, false);
  tblTrida->clear();
  tblTrida->setColumnCount(int(zahlavi.size()));
  tblTrida->setRowCount(int(t.studenti.size()));
  tblTrida->setHorizontalHeaderLabels(zahlavi);
  for (int r = 0; r < t.studenti.size(); ++r) {
    const trida::StudentTridy& student = t.studenti[r];
    const QStringList radek = trida::radekTabulkyTridy(student, false);
    for (int c = 0; c < radek.size(); ++c) {
      auto* polozka = new QTableWidgetItem(radek[c].simplified());
      if (c > 0) {
        polozka->setTextAlignment(Qt::AlignCenter);
        const trida::BunkaTridy& b = student.bunky[c - 1];
        if (b.pokusu > 0) {
          QString tip = QStringLiteral("%1\nPokusů: %2, poslední %3, chyb: %4")
                            .arg(trida::nazevTestu(t.testy[c - 1]))
                            .arg(b.pokusu)
                            .arg(trida::textCasu(b.konec))
                            .arg(b.chyb);
          if (!b.neovereno.isEmpty())
            tip += QStringLiteral("\nNeověřeno: ") + trida::cistyText(b.neovereno);
          polozka->setToolTip(prostyText::tip(tip));
        }
      } else {
        polozka->setToolTip(prostyText::tip(trida::cistyText(student.login)));
      }
      tblTrida->setItem(r, c, polozka);
    }
  }
  const QFontMetrics m(font());
  tblTrida->horizontalHeader()->setMinimumSectionSize(m.horizontalAdvance(QStringLiteral("0")) * 8);
  tblTrida->resizeColumnsToContents();
  tblTrida->verticalHeader()->setDefaultSectionSize(m.height() + m.height() / 2);

  lstOtazky->clear();
  for (const trida::OtazkaTridy& o : prehled_.otazky) {
    const QString zadani = trida::cistyText(o.zadani);
    auto* polozka = new QTreeWidgetItem(
        lstOtazky, {QStringLiteral("%1 (%2), otázka %3: %4")
                        .arg(trida::cistyText(o.uloha), trida::cistyText(o.cviceni))
                        .arg(o.otazka)
                        .arg(zadani.simplified()),
                    QStringLiteral("%1 z %2").arg(o.chybnych).arg(o.behu)});
    polozka->setToolTip(0, prostyText::tip(zadani));
    polozka->setTextAlignment(1, Qt::AlignCenter);
  }
  if (prehled_.otazky.isEmpty())
    new QTreeWidgetItem(lstOtazky, {QStringLiteral("Žádná otázka nebyla zodpovězena chybně.")});

  ukazGraf();
  cmdExportovat->setEnabled(!t.studenti.isEmpty());
  lblStav->setText(
      QStringLiteral("Studentů: %1, testů: %2.").arg(t.studenti.size()).arg(t.testy.size()));
}

void dlgVysledkyTridy::ukazGraf() {
  const QFont pismo = font();
  QFont nadpis = pismo;
  nadpis.setBold(true);
  const bool zadne = prehled_.chyby.isEmpty();
  auto* g = new QChart;
  g->setTitle(zadne ? QStringLiteral("Chyby třídy podle pravidel (žádné chyby)")
                    : QStringLiteral("Chyby třídy podle pravidel"));
  g->setTitleFont(nadpis);
  g->legend()->hide();
  g->setMargins(QMargins(2, 2, 2, 2));
  g->layout()->setContentsMargins(0, 0, 0, 0);
  QChart* stary = grfChyby->chart();
  grfChyby->setChart(g);
  delete stary;

  const QVector<zaznam::PocetChyb> pravidla = prehled_.chyby.mid(0, NejvicePravidel);
  auto* pocty = new QBarSet(QStringLiteral("Chyb"));
  QStringList nazvy;
  int nejvic = 0;
  // The bars go upwards: the most frequent rule is added last, on top.
  for (auto it = pravidla.crbegin(); it != pravidla.crend(); ++it) {
    *pocty << it->pocet;
    nejvic = std::max(nejvic, it->pocet);
    nazvy << trida::cistyText(it->pravidlo);
  }
  auto* rada = new QHorizontalBarSeries;
  rada->append(pocty);
  g->addSeries(rada);
  auto* kategorie = new QBarCategoryAxis;
  kategorie->append(nazvy);
  // Whole numbers on the axis, at most five steps.
  const grafy::OsaPoctu o = grafy::osaPoctu(nejvic);
  auto* pocet = new QValueAxis;
  pocet->setRange(0, o.maximum);
  pocet->setTickType(QValueAxis::TicksDynamic);
  pocet->setTickAnchor(0);
  pocet->setTickInterval(o.krok);
  pocet->setTitleText(QStringLiteral("chyb"));
  pocet->setLabelFormat(QStringLiteral("%d"));
  for (QAbstractAxis* a : std::initializer_list<QAbstractAxis*>{kategorie, pocet}) {
    a->setLabelsFont(pismo);
    a->setTitleFont(pismo);
  }
  g->addAxis(kategorie, Qt::AlignLeft);
  g->addAxis(pocet, Qt::AlignBottom);
  rada->attachAxis(kategorie);
  rada->attachAxis(pocet);
  grafy::zalamujPravidla(grfChyby, kategorie, nazvy);
  grfChyby->setAccessibleDescription(zadne ? QStringLiteral("Žádné chyby.")
                                           : QStringLiteral("Nejčastěji: %1, %2krát.")
                                                 .arg(trida::cistyText(pravidla.front().pravidlo))
                                                 .arg(pravidla.front().pocet));
}

QVector<QStringList> dlgVysledkyTridy::radkyCsv() const {
  QVector<QStringList> radky{trida::zahlaviTabulkyTridy(prehled_.tabulka, true)};
  for (const trida::StudentTridy& s : prehled_.tabulka.studenti)
    radky << trida::radekTabulkyTridy(s, true);
  return radky;
}

void dlgVysledkyTridy::exportuj() {
  dialogy::exportujCsv(this, QStringLiteral("Exportovat výsledky třídy"),
                       QStringLiteral("Výsledky třídy.csv"), radkyCsv());
}

bool dlgVysledkyTridy::ulozCsv(const QString& cesta) { return dialogy::ulozCsv(cesta, radkyCsv()); }
