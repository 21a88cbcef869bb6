// The amount fields the calculator serves: each window that has one
// registers it under its window name. F4 serves the window that is active;
// a window's calculator button names its own.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace kalvio {

struct RechnerZiel {
  // The field's text now (the start value).
  std::function<std::string()> lesen;
  // Puts the taken-over value (in the regional number format) into the field.
  std::function<void(const std::string&)> schreiben;
  // The calculator closed (taken over or not): the window restores its
  // focus. May be empty.
  std::function<void()> zurueck;
  // A rate field: the value keeps its full precision instead of being
  // shown as an amount.
  bool kurs = false;
};

class RechnerZiele {
 public:
  // A second registration under a name replaces the first. A window takes
  // its entry out when it goes.
  void Eintragen(std::string fenster, RechnerZiel ziel);
  void Austragen(std::string_view fenster);
  // Null when the window has no field for the calculator.
  const RechnerZiel* Suchen(std::string_view fenster) const;

  // Set by a window's calculator button just before it opens the
  // calculator; taken (and cleared) by the opening. Empty for F4 and the
  // main window's button.
  void AufruferSetzen(std::string fenster) { aufrufer_ = std::move(fenster); }
  std::string AufruferNehmen() { return std::exchange(aufrufer_, std::string{}); }

 private:
  std::map<std::string, RechnerZiel, std::less<>> ziele_;
  std::string aufrufer_;
};

}  // namespace kalvio
