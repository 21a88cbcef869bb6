// The user-facing port for batch runs: messages go to stderr, questions get
// the cautious answer (Cancel or No), dialogs are cancelled unless a command
// answers the save dialog.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "base/Oberflaeche.h"

namespace kalvio::cli {

class KonsolenOberflaeche final : public Oberflaeche {
 public:
  explicit KonsolenOberflaeche(std::ostream& fehlerAusgabe) : aus_(fehlerAusgabe) {}

  Antwort Melden(const Meldung& meldung) override;
  // A failed write was reported: the command has failed, whatever it did next.
  bool SchreibFehlerGemeldet() const { return schreibFehler_; }
  std::optional<std::string> DateiSpeichern(const DateiDialog& dialog) override {
    return speichern ? speichern(dialog) : std::nullopt;
  }

  // Answers the save dialog in place of the user (the file an option names); unset: cancelled.
  std::function<std::optional<std::string>(const DateiDialog&)> speichern;

 private:
  std::ostream& aus_;
  bool schreibFehler_ = false;
};

}  // namespace kalvio::cli
