#include "frmChyba.h"

#include "Barvy.h"
#include "Dialogy.h"
#include "Panel.h"
#include "ui.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

frmChyba::frmChyba(const QString& popis, QWidget* parent) : frmChyba(popis, {}, parent) {}

frmChyba::frmChyba(const QString& popis, const QStringList& pravidla, QWidget* parent)
    : QDialog(parent) {
  // With the rules, the explanation gives up the room of their line.
  const bool sPravidly = !pravidla.isEmpty();
  setObjectName(QStringLiteral("frmChyba"));
  setWindowTitle(QStringLiteral("Chyba"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFont(ui::sansSerif(8.25));
  setFixedSize(ui::px(7140), ui::px(4695));

  auto* Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  dialogy::obrazek(Image1, QStringLiteral(":/shell/chyba.svg"), 3285, 990);
  ui::setGeometryTwips(Image1, 1920, 120, 3285, 990);

  const panel::Panel usrRava2 =
      panel::usrRava(this, QStringLiteral("usrRava2"), 330, 1080, 6375, 2655);
  auto* Label1 = new QLabel(QStringLiteral("Popis chyby:"), usrRava2.container());
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setFont(ui::sansSerif(8.25, true));
  ui::setGeometryTwips(Label1, 240, sPravidly ? 150 : 360, 2055, 255);

  const panel::Panel usrRava3 =
      panel::usrRava(usrRava2.container(), QStringLiteral("usrRava3"), 240, sPravidly ? 390 : 600,
                     5895, sPravidly ? 1365 : 1815, barvy::ButtonFace, false);
  // The explanation sits in an area that scrolls: a text longer than the box
  // is read whole, and the dialog keeps its size.
  auto* oblast = new QScrollArea(usrRava3.container());
  oblast->setObjectName(QStringLiteral("scrPopisChyby"));
  oblast->setFrameShape(QFrame::NoFrame);
  oblast->setWidgetResizable(true);
  oblast->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  oblast->viewport()->setAutoFillBackground(false);
  oblast->setAutoFillBackground(false);
  ui::setGeometryTwips(oblast, 120, sPravidly ? 120 : 240, 5655, sPravidly ? 1125 : 1455);
  lblPopisChyby = new QLabel;
  lblPopisChyby->setObjectName(QStringLiteral("lblPopisChyby"));
  lblPopisChyby->setFont(ui::sansSerif(9.75, true));
  lblPopisChyby->setWordWrap(true);
  lblPopisChyby->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblPopisChyby->setAutoFillBackground(false);
  lblPopisChyby->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  oblast->setWidget(lblPopisChyby);
  oblast_ = oblast;
  Label1->setBuddy(lblPopisChyby);

  const panel::Panel usrRava1 =
      panel::usrRava(this, QStringLiteral("usrRava1"), 330, 3840, 6390, 660);
  auto* cmdPokracovat = new QPushButton(QStringLiteral("&Pokračovat"), usrRava1.container());
  cmdPokracovat->setObjectName(QStringLiteral("cmdPokracovat"));
  cmdPokracovat->setDefault(true);
  ui::setGeometryTwips(cmdPokracovat, 2640, 165, 1215, 375);
  connect(cmdPokracovat, &QPushButton::clicked, this, &QDialog::accept);

  QString popisDialogu = popis;
  if (sPravidly) {
    const QString nadpis = pravidla.size() == 1 ? QStringLiteral("Porušené pravidlo:")
                                                : QStringLiteral("Porušená pravidla:");
    auto* lblPravidloPopisek = new QLabel(nadpis, usrRava2.container());
    lblPravidloPopisek_ = lblPravidloPopisek;
    lblPravidloPopisek->setObjectName(QStringLiteral("lblPravidloPopisek"));
    lblPravidloPopisek->setFont(ui::sansSerif(8.25, true));
    ui::setGeometryTwips(lblPravidloPopisek, 240, 1815, 5895, 255);
    lblPravidlo = new QLabel(pravidla.join(QLatin1Char('\n')), usrRava2.container());
    lblPravidlo->setObjectName(QStringLiteral("lblPravidlo"));
    lblPravidlo->setFont(ui::sansSerif(8.25, true));
    lblPravidlo->setWordWrap(true);
    lblPravidlo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblPravidlo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPalette barva = lblPravidlo->palette();
    barva.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
    lblPravidlo->setPalette(barva);
    ui::setGeometryTwips(lblPravidlo, 360, 2070, 5775, 525);
    lblPravidloPopisek->setBuddy(lblPravidlo);
    popisDialogu +=
        QLatin1Char('\n') + nadpis + QLatin1Char(' ') + pravidla.join(QStringLiteral("; "));
  }

  lblPopisChyby->setText(popis);
  prizpusobPismo();
  // Grown to its text rather than scrolling in a box with room to spare
  // below it; as tall as the screen allows at most.
  const auto vyskaTextu = [](const QLabel* l, int sirka) {
    return QFontMetrics(l->font())
        .boundingRect(QRect(0, 0, sirka, 1000000), Qt::TextWordWrap, l->text())
        .height();
  };
  const int navicPopis = std::max(0, vyskaTextu(lblPopisChyby, oblast->width()) - oblast->height());
  const int navicPravidla =
      lblPravidlo
          ? std::max(0, vyskaTextu(lblPravidlo, lblPravidlo->width()) - lblPravidlo->height())
          : 0;
  int navic = navicPopis + navicPravidla;
  if (const QScreen* obrazovka = screen() ? screen() : QGuiApplication::primaryScreen())
    navic = std::min(navic, std::max(0, obrazovka->availableGeometry().height() - 40 - height()));
  if (navic > 0) {
    // The rules take what they need first; the explanation the rest.
    const int pravidla = std::min(navic, navicPravidla);
    const int text = navic - pravidla;
    const auto posun = [](QWidget* w, int dy, int dh) {
      w->setGeometry(w->x(), w->y() + dy, w->width(), w->height() + dh);
    };
    posun(usrRava2.widget(), 0, navic);
    posun(usrRava3.widget(), 0, text);
    posun(oblast, 0, text);
    if (lblPravidlo) {
      posun(lblPravidloPopisek_, text, 0);
      posun(lblPravidlo, text, pravidla);
    }
    posun(usrRava1.widget(), navic, 0);
    setFixedSize(width(), height() + navic);
  }
  lblPopisChyby->setAccessibleName(QStringLiteral("Popis chyby"));
  lblPopisChyby->setAccessibleDescription(lblPopisChyby->text());
  // Read out with the dialog's title when it opens.
  setAccessibleDescription(popisDialogu);
  cmdPokracovat->setFocus();
}

void frmChyba::prizpusobPismo() {
  // A longer text takes a slightly smaller font before it has to scroll.
  QFont pismo = lblPopisChyby->font();
  const int sirka = oblast_->width();
  const auto vyska = [&](const QFont& f) {
    return QFontMetrics(f)
        .boundingRect(QRect(0, 0, sirka, 1000000), Qt::TextWordWrap, lblPopisChyby->text())
        .height();
  };
  while (pismo.pointSizeF() > 8.25 && vyska(pismo) > oblast_->height())
    pismo.setPointSizeF(pismo.pointSizeF() - 0.25);
  lblPopisChyby->setFont(pismo);
}

bool frmChyba::celyTextViditelny() const {
  const int sirka = oblast_->width();
  return QFontMetrics(lblPopisChyby->font())
             .boundingRect(QRect(0, 0, sirka, 1000000), Qt::TextWordWrap, lblPopisChyby->text())
             .height() <= oblast_->height();
}

void frmChyba::ukazModalne(QWidget* rodic, int procent, const QString& popis,
                           const QStringList& pravidla) {
  dialogy::ukazModalneZvetsene<frmChyba>(rodic, procent, popis, pravidla);
}
