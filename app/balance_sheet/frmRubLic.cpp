#include "frmRubLic.h"

#include "Castka.h"
#include "Dialogy.h"
#include "Panel.h"
#include "ui.h"

#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// The dialog's result codes: the answer, or Rejected (0) without one.
constexpr int KodPricist = 1;
constexpr int KodOdecist = 2;

// A long account name would wrap onto a third line that the label cannot
// show: such a text gets a slightly smaller font instead of being cut off.
void prizpusobPismo(QLabel* label) {
  QFont font = label->font();
  const QRect plocha(0, 0, label->width(), 100000);
  while (font.pointSizeF() > 6.5 &&
         QFontMetrics(font).boundingRect(plocha, Qt::TextWordWrap, label->text()).height() >
             label->height())
    font.setPointSizeF(font.pointSizeF() - 0.25);
  label->setFont(font);
}

}  // namespace

frmRubLic::frmRubLic(const QString& ucet, int64_t castka, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmRubLic"));
  setWindowTitle(QStringLiteral("Otázka?"));
  // No close box and no system menu: the student must choose.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFont(ui::sansSerif(8.25));
  setFixedSize(ui::px(5850), ui::px(1800));

  const panel::Panel usrRava1 =
      panel::usrRava(this, QStringLiteral("usrRava1"), 390, 300, 5070, 585);
  auto* Image1 = new QLabel(usrRava1.container());
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  dialogy::obrazek(Image1, QStringLiteral(":/shell/rublic.svg"), 855, 750);
  ui::setGeometryTwips(Image1, 60, -30, 855, 750);

  lblText = new QLabel(usrRava1.container());
  lblText->setObjectName(QStringLiteral("lblText"));
  lblText->setFont(ui::sansSerif(8.25, true));
  lblText->setWordWrap(true);
  lblText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  ui::setGeometryTwips(lblText, 1035, 60, 3855, 465);

  // Neither is the default button; Enter presses the one with the focus.
  cmdPlus = new QPushButton(QStringLiteral("&Přičíst"), this);
  cmdPlus->setObjectName(QStringLiteral("cmdPlus"));
  cmdPlus->setFont(ui::sansSerif(8.25, true));
  cmdPlus->setAutoDefault(true);
  cmdPlus->setToolTip(QStringLiteral("Přičíst (+)"));
  ui::setGeometryTwips(cmdPlus, 1245, 1170, 1215, 375);

  cmdMinus = new QPushButton(QStringLiteral("&Odečíst"), this);
  cmdMinus->setObjectName(QStringLiteral("cmdMinus"));
  cmdMinus->setFont(ui::sansSerif(8.25, true));
  cmdMinus->setAutoDefault(true);
  cmdMinus->setToolTip(QStringLiteral("Odečíst (-)"));
  ui::setGeometryTwips(cmdMinus, 3405, 1170, 1215, 375);

  connect(cmdPlus, &QPushButton::clicked, this, [this] { done(KodPricist); });
  connect(cmdMinus, &QPushButton::clicked, this, [this] { done(KodOdecist); });

  // The amount without its sign: the question must not give away whether it
  // is an increase or a decrease.
  lblText->setText(QStringLiteral("Chcete částku ") +
                   castka::zobraz(castka < 0 ? -castka : castka) + QStringLiteral(" na účet ") +
                   ucet + QStringLiteral(" přičíst nebo odečíst?"));
  prizpusobPismo(lblText);
  lblText->setAccessibleName(lblText->text());
  cmdPlus->setFocus();
}

frmRubLic::Volba frmRubLic::zeptej(QWidget* rodic, int procent, const QString& ucet,
                                   int64_t castka) {
  switch (dialogy::ukazModalneZvetsene<frmRubLic>(rodic, procent, ucet, castka)) {
    case KodPricist: return Volba::Pricist;
    case KodOdecist: return Volba::Odecist;
    default: return Volba::Storno;
  }
}

void frmRubLic::keyPressEvent(QKeyEvent* event) {
  // "+" and "-" of the main keyboard and of the keypad alike.
  if (event->key() == Qt::Key_Plus) {
    cmdPlus->click();
    return;
  }
  if (event->key() == Qt::Key_Minus) {
    cmdMinus->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

void frmRubLic::reject() {
  // Esc and Alt+F4 end here: without an answer the exercise would judge the
  // previous one, so the dialog stays open.
}
