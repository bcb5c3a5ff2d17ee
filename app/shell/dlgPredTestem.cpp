#include "dlgPredTestem.h"

#include "Panel.h"
#include "ui.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

dlgPredTestem::dlgPredTestem(const QString& jmeno, QWidget* parent, bool pevne)
    : QDialog(parent), pevne_(pevne) {
  setObjectName(QStringLiteral("dlgPredTestem"));
  setWindowTitle(QStringLiteral("Zkoušení"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFont(ui::sansSerif(8.25));
  setFixedSize(ui::px(5895), ui::px(2955));

  const panel::Panel usrRava1 =
      panel::usrRava(this, QStringLiteral("usrRava1"), 210, 180, 5475, 1590);
  QWidget* plocha = usrRava1.container();

  auto* Image1 = new QLabel(plocha);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setPixmap(QIcon(QStringLiteral(":/shell/seznam.svg")).pixmap(ui::px(855), ui::px(750)));
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ui::setGeometryTwips(Image1, 90, 90, 855, 750);

  lblText = new QLabel(plocha);
  lblText->setObjectName(QStringLiteral("lblText"));
  lblText->setWordWrap(true);
  lblText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblText->setText(
      QStringLiteral("V testu odpovídáte na otázky úlohy jednu po druhé a chyby se nevysvětlují: "
                     "chybná odpověď se započítá a hned následuje další otázka. "
                     "Výsledek uvidíte na konci testu. "
                     "Test nelze restartovat ani přerušit návratem do menu."));
  ui::setGeometryTwips(lblText, 1080, 135, 4230, 1365);

  // The name a previous test of this session was given is offered again.
  txtJmeno = new QLineEdit(jmeno, this);
  txtJmeno->setObjectName(QStringLiteral("txtJmeno"));
  txtJmeno->setAccessibleName(QStringLiteral("Jméno"));
  txtJmeno->setPlaceholderText(QStringLiteral("nepovinné, pro tisk výsledku"));
  txtJmeno->setMaxLength(80);
  if (pevne) {
    txtJmeno->setReadOnly(true);
    txtJmeno->setPlaceholderText(QString());
    txtJmeno->setToolTip(QStringLiteral("Jméno ze serveru třídy"));
    // Drawn on the dialog's own colour, so that it does not look writable.
    QPalette paleta = txtJmeno->palette();
    paleta.setColor(QPalette::Base, paleta.color(QPalette::Window));
    txtJmeno->setPalette(paleta);
  }
  ui::setGeometryTwips(txtJmeno, 1080, 1905, 4605, 315);
  auto* lblJmeno = new QLabel(QStringLiteral("&Jméno:"), this);
  lblJmeno->setObjectName(QStringLiteral("lblJmeno"));
  lblJmeno->setBuddy(txtJmeno);
  lblJmeno->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  ui::setGeometryTwips(lblJmeno, 210, 1905, 840, 315);

  cmdSpustit = new QPushButton(QStringLiteral("&Spustit test"), this);
  cmdSpustit->setObjectName(QStringLiteral("cmdSpustit"));
  cmdSpustit->setDefault(true);
  ui::setGeometryTwips(cmdSpustit, 1500, 2400, 1455, 375);

  cmdZpet = new QPushButton(QStringLiteral("&Zpět"), this);
  cmdZpet->setObjectName(QStringLiteral("cmdZpet"));
  ui::setGeometryTwips(cmdZpet, 3135, 2400, 1215, 375);

  connect(cmdSpustit, &QPushButton::clicked, this, &dlgPredTestem::cmdSpustit_Click);
  connect(cmdZpet, &QPushButton::clicked, this, &QDialog::reject);
}

void dlgPredTestem::cmdSpustit_Click() {
  // The class's server names the student; a name left out on purpose is
  // not asked about again.
  if (!pevne_ && !bezJmenaPotvrzeno_ && txtJmeno->text().simplified().isEmpty()) {
    bezJmenaPotvrzeno_ = true;
    if (ui::zprava(QStringLiteral("Bez jména? Výsledek testu ponese jméno jen tehdy, když ho "
                                  "vyplníte.\n\nSpustit test bez jména?"),
                   ui::Icon::Question, ui::Buttons::YesNo) != ui::Answer::Yes) {
      txtJmeno->setFocus();
      return;
    }
  }
  accept();
}

dlgPredTestem::Volba dlgPredTestem::zeptej(QWidget* parent, const QString& jmeno, bool pevne) {
  dlgPredTestem dialog(jmeno, parent, pevne);
  if (ui::execModal(dialog) != QDialog::Accepted) return {};
  return {true, dialog.txtJmeno->text().simplified()};
}
