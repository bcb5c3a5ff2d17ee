#include "TUcet.h"

#include "Castka.h"
#include "Project1_tlb.h"
#include "host.h"
#include "ui.h"

#include <QAbstractButton>
#include <QWidget>

using automation::Variant;
namespace ucet = Project1::usrAnalitickyUcet;

template <class F>
bool TUcet::proved(F&& volani, const QString& co) {
  if (!ovladac_) return false;
  try {
    volani(*ovladac_);
    return true;
  } catch (const automation::AutomationError& e) {
    ui::zprava(ui::veta(co.arg(QStringLiteral("Chyba %1: %2").arg(e.number()).arg(e.message()))),
               ui::Icon::Critical);
    return false;
  }
}

TUcet TUcet::vytvor(automation::ControlArray& pole, int n, QWidget* rodic, double meritko) {
  return ovladace::vytvor([&] {
    delete pole[n];
    // As the designer saved them: the caption, empty side areas, no
    // persistent drawing.
    automation::MemoryPropertyBag nastaveni{
        {QStringLiteral("Popisek"),
         Variant::fromString(QStringLiteral("Investiční majetek (041)"))},
        {QStringLiteral("AddItemMD"), Variant::fromString(QString())},
        {QStringLiteral("Autoredraw"), Variant::fromBool(false)}};
    auto* c = automation::HostedControl::create(
        QString::fromLatin1(Project1::ClassName_usrAnalitickyUcet), rodic,
        QStringLiteral("Ucet(%1)").arg(n), &nastaveni);
    if (meritko != 1.0) c->let(ucet::Meritko, Variant::fromDouble(meritko));
    c->widget()->hide();
    pole.add(n, c);
    return TUcet(c);
  });
}

void TUcet::priStisku(automation::ControlArray& pole, std::function<void(int, bool)> stisk) {
  // The array puts the element's index in front of the event's own arguments.
  pole.onEvent = [stisk = std::move(stisk)](int32_t udalost, automation::Args& args) {
    if (udalost != ucet::Click || args.size() < 3) return;
    stisk(args[0].toInt16(), args[2].toBool());
  };
}

QWidget* TUcet::widget() const { return ovladac_ ? ovladac_->widget() : nullptr; }

QAbstractButton* TUcet::tlacitko(bool md) const {
  if (!widget()) return nullptr;
  return widget()->findChild<QAbstractButton*>(md ? QStringLiteral("cmdMD")
                                                  : QStringLiteral("cmdD"));
}

bool TUcet::nastavMeritko(double meritko) {
  return proved(
      [&](automation::HostedControl& c) { c.let(ucet::Meritko, Variant::fromDouble(meritko)); });
}

bool TUcet::popis(const QString& nazev, bool zustatekNaMD) {
  return proved([&](automation::HostedControl& c) {
    c.let(ucet::Popisek, Variant::fromString(nazev));
    c.let(ucet::JmenoUctu, Variant::fromString(nazev));
    c.let(ucet::Aktiva, Variant::fromBool(zustatekNaMD));
    c.let(ucet::Znacky, Variant::fromBool(true));
    c.widget()->setAccessibleName(nazev);
  });
}

bool TUcet::pripisPocatek(bool naMD, int64_t castka) {
  return pripis(naMD, castka) && proved([&](automation::HostedControl& c) {
           c.let(naMD ? ucet::PocatecniStavMD : ucet::PocatecniStavD, Variant::fromBool(true));
         });
}

bool TUcet::pripis(bool naMD, int64_t castka) {
  const QString text = QString::number(castka);
  const QString kam = ovladac_ ? ovladac_->widget()->accessibleName() : QString();
  return proved(
      [&](automation::HostedControl& c) {
        c.let(naMD ? ucet::AddItemMD : ucet::AddItemD, Variant::fromString(text));
      },
      QStringLiteral("Částku %1 nelze připsat na účet %2: %3.")
          .arg(castka::FormatujCastku(text, false), kam, QStringLiteral("%1")));
}

bool TUcet::vymaz() {
  return proved([](automation::HostedControl& c) { c.call(ucet::Clear); });
}
