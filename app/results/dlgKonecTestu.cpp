#include "dlgKonecTestu.h"

#include "Dialogy.h"
#include "TiskVysledku.h"
#include "modDeklarace.h"
#include "ui.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace md = modDeklarace;

dlgKonecTestu::dlgKonecTestu(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("dlgKonecTestu"));
  setWindowTitle(QStringLiteral("Kontira"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFont(ui::sansSerif(8.25));

  const int otazek = int(md::Uloha.SeznamOtazek.size());
  const int spravne = md::PocetZodpovezenych;
  const int znamka = znamkaZaProcenta(podilSpravnych(spravne, otazek));

  auto* nadpis = new QLabel(QStringLiteral("Výsledek testu"), this);
  nadpis->setObjectName(QStringLiteral("lblNadpis"));
  nadpis->setFont(ui::sansSerif(9.75, true));

  auto* udaje = new QFormLayout;
  udaje->setLabelAlignment(Qt::AlignLeft);
  const auto radek = [&](const char* name, const QString& popis, const QString& hodnota,
                         bool tucne) {
    auto* l = new QLabel(hodnota, this);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(ui::sansSerif(8.25, tucne));
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* p = new QLabel(popis, this);
    p->setBuddy(l);
    udaje->addRow(p, l);
  };
  if (!md::JmenoStudenta.isEmpty())
    radek("lblJmeno", QStringLiteral("Jméno:"), md::JmenoStudenta, true);
  radek("lblUloha", QStringLiteral("Úloha:"), md::NazevUlohy, true);
  radek("lblPocetOtazek", QStringLiteral("Počet otázek:"), QString::number(otazek), false);
  radek("lblZodpovezeno", QStringLiteral("Zodpovězeno správně:"), QString::number(spravne), false);
  radek("lblChyby", QStringLiteral("Chybně zodpovězeno:"), QString::number(md::PocetChyb), false);
  radek("lblUspesnost", QStringLiteral("Úspěšnost:"), textProcent(spravne, otazek), false);
  radek("lblZnamka", QStringLiteral("Známka:"), QString::number(znamka), true);

  auto* cmdZavrit = new QPushButton(QStringLiteral("&Zavřít"), this);
  cmdZavrit->setObjectName(QStringLiteral("cmdZavrit"));
  cmdZavrit->setDefault(true);
  connect(cmdZavrit, &QPushButton::clicked, this, &QDialog::accept);
  auto* cmdTisk = new QPushButton(QStringLiteral("&Tisk"), this);
  cmdTisk->setObjectName(QStringLiteral("cmdTisk"));
  connect(cmdTisk, &QPushButton::clicked, this,
          [this] { dialogy::chranene([this] { tiskni(); }); });
  auto* tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  tlacitka->addWidget(cmdTisk);
  tlacitka->addWidget(cmdZavrit);
  tlacitka->addStretch();

  auto* hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(ui::px(360), ui::px(300), ui::px(360), ui::px(300));
  hlavni->setSpacing(ui::px(180));
  hlavni->addWidget(nadpis);
  hlavni->addLayout(udaje);
  hlavni->addLayout(tlacitka);
  hlavni->setSizeConstraint(QLayout::SetFixedSize);
  setMinimumWidth(ui::px(4500));
}

void dlgKonecTestu::ukazModalne(QWidget* rodic, int procent) {
  dlgKonecTestu d(rodic);
  dialogy::zvetsiDialog(&d, procent / 100.0);
  ui::execModal(d);
}

void dlgKonecTestu::tiskni() {
  const int otazek = int(md::Uloha.SeznamOtazek.size());
  const int spravne = md::PocetZodpovezenych;
  const QString znamka = QString::number(znamkaZaProcenta(podilSpravnych(spravne, otazek)));
  const QVector<std::pair<QString, QString>> udaje = {
      {QStringLiteral("Jméno:"),
       md::JmenoStudenta.isEmpty() ? QStringLiteral("neuvedeno") : md::JmenoStudenta},
      {QStringLiteral("Počet otázek:"), QString::number(otazek)},
      {QStringLiteral("Zodpovězeno správně:"), QString::number(spravne)},
      {QStringLiteral("Chybně zodpovězeno:"), QString::number(md::PocetChyb)},
      {QStringLiteral("Úspěšnost:"), textProcent(spravne, otazek)},
      {QStringLiteral("Známka:"), znamka}};
  // The opening balance sheet is not printed here: no need to read the file.
  const vysledek::Prehled p = vysledek::prehled(md::TaskModel(), md::Uloha, md::Zaznam);
  TiskVysledku::ukazNahled(
      TiskVysledku::sestavaTestu(p, md::NazevUlohy, QDate::currentDate(), udaje), this);
}
