#pragma once
// A T account of the control library through typed calls, the one way the
// board reaches its controls. A dispatch error is reported in one place, in
// a box titled "Kontira", and the call returns false with the account as it
// was; making a control that cannot be made throws ovladace::NelzeVytvorit.

#include "Ovladace.h"

#include <QString>
#include <cstdint>
#include <functional>

class QAbstractButton;
class QWidget;
namespace automation {
class ControlArray;
class HostedControl;
}  // namespace automation

class TUcet {
 public:
  explicit TUcet(automation::HostedControl* ovladac) : ovladac_(ovladac) {}

  // The board's T account n as the form stores it (the caption of its
  // design, empty side areas), made in rodic and kept in the control array
  // pole in place of the one before, at the zoom meritko; hidden until
  // placed. Throws ovladace::NelzeVytvorit.
  static TUcet vytvor(automation::ControlArray& pole, int n, QWidget* rodic, double meritko);
  // Presses of the sides' buttons of the accounts of pole: the account's
  // index and whether "+ MD" was pressed.
  static void priStisku(automation::ControlArray& pole, std::function<void(int, bool)> stisk);

  QWidget* widget() const;
  // The button of a side ("+ MD" or "+ D"), or nullptr.
  QAbstractButton* tlacitko(bool md) const;

  // The zoom the account draws at (1 as designed).
  bool nastavMeritko(double meritko);
  // The account's caption and name, and whether its balance lies on MD
  // (what it says to a screen reader); the marks "PS", "Obrat" and "KZ"
  // beside its figures.
  bool popis(const QString& nazev, bool zustatekNaMD);
  // An entry of castka (not below zero) on one side.
  bool pripis(bool naMD, int64_t castka);
  // The opening balance castka (not below zero) as the first entry of a
  // side, marked "PS" and left out of the side's turnover.
  bool pripisPocatek(bool naMD, int64_t castka);
  // Both sides emptied.
  bool vymaz();

 private:
  // Runs volani; on a dispatch error shows co (with %1 for the error) and
  // returns false.
  template <class F>
  bool proved(F&& volani, const QString& co = QStringLiteral("%1"));

  automation::HostedControl* ovladac_;
};
