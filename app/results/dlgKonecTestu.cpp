#include "dlgKonecTestu.h"

#include "Dialogy.h"
#include "TiskVysledku.h"
#include "ui.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

dlgKonecTestu::dlgKonecTestu(const beh::Beh& beh, QWidget* parent) : QDialog(parent), beh_(beh) {
  setObjectName(QStringLiteral("dlgKonecTestu"));
  setWindowTitle(QStringLiteral("Kontira"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFont(ui::sansSerif(8.25));

  const int otazek = beh.PocetOtazek();
  const int spravne = beh.PocetZodpovezenych();
  const int znamka = znamkaZaProcenta(podilSpravnych(spravne, otazek), beh.nastaveni().stupnice);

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
  if (!beh.JmenoStudenta().isEmpty())
    radek("lblJmeno", QStringLiteral("Jméno:"), beh.JmenoStudenta(), true);
  radek("lblUloha", QStringLiteral("Úloha:"), beh.NazevUlohy(), true);
  radek("lblPocetOtazek", QStringLiteral("Počet otázek:"), QString::number(otazek), false);
  radek("lblZodpovezeno", QStringLiteral("Zodpovězeno správně:"), QString::number(spravne), false);
  radek("lblChyby", QStringLiteral("Chybně zodpovězeno:"), QString::number(beh.PocetChyb()), false);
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

void dlgKonecTestu::ukazModalne(const beh::Beh& beh, QWidget* rodic, int procent) {
  dlgKonecTestu d(beh, rodic);
  dialogy::zvetsiDialog(&d, procent / 100.0);
  ui::execModal(d);
}

void dlgKonecTestu::tiskni() {
  const int otazek = beh_.PocetOtazek();
  const int spravne = beh_.PocetZodpovezenych();
  const QString znamka =
      QString::number(znamkaZaProcenta(podilSpravnych(spravne, otazek), beh_.nastaveni().stupnice));
  const QVector<std::pair<QString, QString>> udaje = {
      {QStringLiteral("Jméno:"),
       beh_.JmenoStudenta().isEmpty() ? QStringLiteral("neuvedeno") : beh_.JmenoStudenta()},
      {QStringLiteral("Počet otázek:"), QString::number(otazek)},
      {QStringLiteral("Zodpovězeno správně:"), QString::number(spravne)},
      {QStringLiteral("Chybně zodpovězeno:"), QString::number(beh_.PocetChyb())},
      {QStringLiteral("Úspěšnost:"), textProcent(spravne, otazek)},
      {QStringLiteral("Známka:"), znamka}};
  TiskVysledku::Sestava s = TiskVysledku::sestavaTestu(prehled::prehled(beh_), beh_.NazevUlohy(),
                                                       QDate::currentDate(), udaje);
  s.jmeno = beh_.JmenoStudenta();
  TiskVysledku::ukazNahled(s, this);
}
