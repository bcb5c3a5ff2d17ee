#include "dlgNapoveda.h"

#include "Dialogy.h"
#include "ui.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

dlgNapoveda::dlgNapoveda(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("dlgNapoveda"));
  setWindowTitle(QStringLiteral("Nápověda"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFont(ui::sansSerif(8.25));

  txtNapoveda = new QTextBrowser(this);
  txtNapoveda->setObjectName(QStringLiteral("txtNapoveda"));
  txtNapoveda->setAccessibleName(QStringLiteral("Nápověda"));
  txtNapoveda->setOpenLinks(false);
  QFile stranka(QStringLiteral(":/shell/napoveda.html"));
  if (stranka.open(QIODevice::ReadOnly)) txtNapoveda->setHtml(QString::fromUtf8(stranka.readAll()));

  auto* cmdZavrit = new QPushButton(QStringLiteral("&Zavřít"), this);
  cmdZavrit->setObjectName(QStringLiteral("cmdZavrit"));
  cmdZavrit->setDefault(true);
  connect(cmdZavrit, &QPushButton::clicked, this, &QDialog::accept);

  auto* tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  tlacitka->addWidget(cmdZavrit);
  auto* rozlozeni = new QVBoxLayout(this);
  rozlozeni->addWidget(txtNapoveda);
  rozlozeni->addLayout(tlacitka);
  resize(ui::px(9000), ui::px(8000));
  txtNapoveda->setFocus();
}

void dlgNapoveda::ukazModalne(QWidget* rodic, int procent) {
  dialogy::ukazModalneZvetsene<dlgNapoveda>(rodic, procent);
}
