#include "frmAplikace.h"

#include "Barvy.h"
#include "Dialogy.h"
#include "Panel.h"
#include "ui.h"

#include <QLabel>
#include <QPushButton>

namespace {

QFont arialBlack(double pointSize) {
  QFont f(QStringLiteral("Arial Black"));
  f.setFamilies({QStringLiteral("Arial Black"), QStringLiteral("DejaVu Sans"),
                 QStringLiteral("Liberation Sans"), QStringLiteral("sans-serif")});
  f.setStyleHint(QFont::SansSerif);
  f.setPointSizeF(pointSize);
  f.setWeight(QFont::Black);
  return f;
}

}  // namespace

frmAplikace::frmAplikace(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAplikace"));
  setWindowTitle(QStringLiteral("O aplikaci"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFont(ui::sansSerif(8.25));
  setFixedSize(ui::px(5565), ui::px(5025));

  const panel::Panel usrRava1 = panel::usrRava(this, QStringLiteral("usrRava1"), 240, 240, 5055,
                                               975, barvy::ButtonFace, false);
  // The name is Label2's, large and orange; Label1, a smaller label under
  // its left end, stays empty so the name reads as one word.
  auto* Label1 = new QLabel(usrRava1.container());
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setFont(ui::sansSerif(13.5, true));
  ui::setGeometryTwips(Label1, 840, 120, 975, 495);

  auto* Label2 = new QLabel(QStringLiteral("Kontira"), usrRava1.container());
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setFont(arialBlack(24));
  Label2->setAttribute(Qt::WA_TranslucentBackground);
  Label2->setStyleSheet(QStringLiteral("color: #C04000; background: transparent;"));
  Label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  ui::setGeometryTwips(Label2, 1560, 240, 2895, 735);
  usrRava1.container()->setAccessibleName(QStringLiteral("Kontira"));

  const panel::Panel usrRava2 = panel::usrRava(this, QStringLiteral("usrRava2"), 240, 1350, 5055,
                                               2895, barvy::ButtonFace, false);
  struct Radek {
    const char* nazev;
    QString popisek;
    QString hodnota;
  };
  const Radek radky[] = {
      {"Verze", QStringLiteral("Verze:"), QStringLiteral(KONTIRA_VERZE)},
      {"Asistent", QStringLiteral("Odborný asistent: "), QStringLiteral("Tým Kontira")},
      {"Programator", QStringLiteral("Naprogramoval:"), QStringLiteral("Tým Kontira")},
      {"Kontakt", QStringLiteral("Kontakt:"), QStringLiteral("nabídka Nápověda")},
      {"Mobil", QStringLiteral("Mobil: "), QStringLiteral("neuvádí se")},
      {"Email", QStringLiteral("E-mail:"), QStringLiteral("neuvádí se")},
  };
  int top = 360;
  for (const Radek& r : radky) {
    auto* popisek = new QLabel(r.popisek, usrRava2.container());
    popisek->setObjectName(QStringLiteral("lbl%1").arg(QLatin1String(r.nazev)));
    ui::setGeometryTwips(popisek, 120, top, 1500, 255);
    auto* hodnota = new QLabel(r.hodnota, usrRava2.container());
    hodnota->setObjectName(QStringLiteral("lbl%1Hodnota").arg(QLatin1String(r.nazev)));
    hodnota->setFont(arialBlack(8.25));
    ui::setGeometryTwips(hodnota, 1680, top, 2895, 255);
    popisek->setBuddy(hodnota);
    top += 420;
  }

  auto* Command1 = new QPushButton(QStringLiteral("&Zpět"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setFont(ui::sansSerif(8.25, true));
  Command1->setDefault(true);
  ui::setGeometryTwips(Command1, 2040, 4380, 1455, 435);
  connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
}

void frmAplikace::ukazModalne(QWidget* rodic) { dialogy::ukazModalne<frmAplikace>(rodic); }
