// The windows the program opens by name (and a few operations that come
// with them). Each window registers once how it is shown, closed and asked
// whether it is open; menus, toolbar and other windows open it by its name.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/Oberflaeche.h"
#include "base/Texte.h"

namespace kalvio {

struct FensterAufruf {
  std::string name;  // the window's name: "BilanzForm", "Buchen_Form", ...
  bool modal = true;
};

class FensterRegister {
 public:
  struct Eintrag {
    std::function<void(const FensterAufruf&)> zeigen;
    std::function<void()> schliessen;  // may be empty: nothing to close
    std::function<bool()> offen;       // may be empty: never open
  };

  // A second registration under a name replaces the first.
  void Eintragen(std::string name, Eintrag eintrag);
  void Austragen(std::string_view name);
  bool Eingetragen(std::string_view name) const;

  // Shows the window; false when none is registered under the name.
  bool Zeigen(const FensterAufruf& aufruf) const;
  // Closing or asking for a window that is not registered does nothing:
  // it cannot be open.
  void Schliessen(std::string_view name) const;
  bool Offen(std::string_view name) const;

 private:
  const Eintrag* Suchen(std::string_view name) const;

  std::map<std::string, Eintrag, std::less<>> eintraege_;
};

// The note for a function whose window this version does not have yet:
// `funktion` (menu path or button text) and text 1495.
void NichtVerfuegbarMelden(Oberflaeche& ui, const Texte& texte, const std::string& funktion);

// A menu caption without its "&" markers ("&&" stays one "&").
std::string OhneKurztaste(std::string_view text);

}  // namespace kalvio
