#pragma once
// The control library's controls reach the forms only through typed
// wrappers (panel::Panel, TUcet). A call on a control never throws: its
// wrapper catches a dispatch error and says what failed. Only making a
// control can fail outright (the library or its class missing): the wrapper
// then throws NelzeVytvorit, and the form that needed it cannot open.

#include "automation.h"

#include <QString>
#include <stdexcept>

namespace ovladace {

class NelzeVytvorit : public std::runtime_error {
 public:
  explicit NelzeVytvorit(const QString& zprava)
      : std::runtime_error(zprava.toStdString()), zprava_(zprava) {}
  const QString& zprava() const { return zprava_; }

 private:
  QString zprava_;
};

// Runs vytvor, which makes controls; a dispatch error becomes NelzeVytvorit.
template <class F>
auto vytvor(F&& vytvor) -> decltype(vytvor()) {
  try {
    return vytvor();
  } catch (const automation::AutomationError& e) {
    throw NelzeVytvorit(e.message());
  }
}

}  // namespace ovladace
