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

 private:
  std::ostream& aus_;
};

}  // namespace kalvio::cli
