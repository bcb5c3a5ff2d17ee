#include "dlgVyberUlohy.h"

#include "ui.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

dlgVyberUlohy::dlgVyberUlohy(const QStringList& nazvy, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("dlgVyberUlohy"));
  setWindowTitle(QStringLiteral("Upravit úlohu"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFont(ui::sansSerif(8.25));
  resize(ui::px(5400), ui::px(5400));

  auto* layout = new QVBoxLayout(this);
  auto* popisek = new QLabel(QStringLiteral("&Kterou úlohu chcete upravit?"), this);
  popisek->setObjectName(QStringLiteral("lblUlohy"));
  lstUlohy = new QListWidget(this);
  lstUlohy->setObjectName(QStringLiteral("lstUlohy"));
  lstUlohy->setAccessibleName(QStringLiteral("Uživatelské úlohy"));
  lstUlohy->addItems(nazvy);
  popisek->setBuddy(lstUlohy);

  cmdOK = new QPushButton(QStringLiteral("&OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);
  cmdStorno = new QPushButton(QStringLiteral("&Storno"), this);
  cmdStorno->setObjectName(QStringLiteral("cmdStorno"));
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(cmdOK, QDialogButtonBox::AcceptRole);
  buttons->addButton(cmdStorno, QDialogButtonBox::RejectRole);

  layout->addWidget(popisek);
  layout->addWidget(lstUlohy, 1);
  layout->addWidget(buttons);

  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdStorno, &QPushButton::clicked, this, &QDialog::reject);
  connect(lstUlohy, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  connect(lstUlohy, &QListWidget::currentRowChanged, this,
          [this](int row) { cmdOK->setEnabled(row >= 0); });
  if (lstUlohy->count() > 0) lstUlohy->setCurrentRow(0);
  cmdOK->setEnabled(lstUlohy->currentRow() >= 0);
  lstUlohy->setFocus();
}

QString dlgVyberUlohy::vybrana() const {
  const QListWidgetItem* item = lstUlohy->currentItem();
  return item ? item->text() : QString();
}

QString dlgVyberUlohy::vyber(const QStringList& nazvy, QWidget* parent) {
  dlgVyberUlohy dialog(nazvy, parent);
  if (ui::execModal(dialog) != QDialog::Accepted) return {};
  return dialog.vybrana();
}
