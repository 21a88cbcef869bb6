// The accounting the program has open, and the ways the rest of the program
// reaches it: the windows that open and forget accountings; the main window
// reads it. The program holds one; a test may hold several.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "ledger/Buchhaltung.h"
#include "store/BuchhaltungOeffnen.h"

namespace kalvio {

class Programm;

class Sitzung {
 public:
  explicit Sitzung(Programm& programm) : programm_(programm) {}
  Sitzung(const Sitzung&) = delete;
  Sitzung& operator=(const Sitzung&) = delete;

  // The open accounting; without a name when none is open.
  Buchhaltung& Offene() { return buchhaltung_; }
  const Buchhaltung& Offene() const { return buchhaltung_; }
  bool Offen() const { return !buchhaltung_.buchhaltungsPfad.empty(); }

  // The password entry, the periodic postings and the main window's refresh
  // for every opening; the choosing window is given by each call.
  OeffnenAnschluesse haken;

  // Writes pending structure changes; false when that failed (reported).
  bool StrukturSichern();
  // BuchhaltungLeeren, the views' state of the accounting reset and the
  // account list closed.
  void BuchhaltungLeeren();
  // From a choosing window: pending structure changes written (when that
  // fails nothing else happens: the changes would be lost), then
  // BuchhaltungOeffnen of `name`. When it is open the views' state of the
  // old one is reset and the list of accountings closes.
  OeffnenBericht Oeffnen(std::string_view name, std::optional<std::string_view> letzteDatei,
                         const std::function<void()>& waehlerVerbergen = {});

 private:
  Programm& programm_;
  Buchhaltung buchhaltung_;
};

}  // namespace kalvio
