#pragma once
// A T account of the control library through typed calls. A dispatch error
// is reported in one place, in a box titled "Kontira", and the call returns
// false with the account as it was.

#include <QString>
#include <cstdint>

namespace automation {
class HostedControl;
}

class TUcet {
 public:
  explicit TUcet(automation::HostedControl* ovladac) : ovladac_(ovladac) {}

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
