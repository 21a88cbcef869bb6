// The user-facing port for batch runs: messages go to stderr, questions get
// the cautious answer (Cancel or No), dialogs are cancelled.
#pragma once

#include <ostream>

#include "frame/Oberflaeche.h"

namespace kalvio::cli {

class KonsolenOberflaeche final : public Oberflaeche {
 public:
  explicit KonsolenOberflaeche(std::ostream& fehlerAusgabe) : aus_(fehlerAusgabe) {}

  Antwort Melden(const Meldung& meldung) override;
  std::optional<std::string> Eingabe(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> DateiOeffnen(const DateiDialog&) override { return std::nullopt; }
  std::optional<std::string> DateiSpeichern(const DateiDialog&) override { return std::nullopt; }
  void WarteFensterZeigen(const std::string&) override {}
  void Fortschritt(int) override {}
  void WarteFensterSchliessen() override {}
  void HinweisZeigen(const std::string&) override {}
  void HinweisSchliessen() override {}
  void Sanduhr(bool) override {}
  void HilfeZeigen(const std::string&, int) override {}

 private:
  std::ostream& aus_;
};

}  // namespace kalvio::cli
