// The text table seen through the display language: LadeText.
#pragma once

#include <string>

#include "texts/Texttabelle.h"

namespace kalvio {

inline constexpr int SprachNrDeutsch = 0;
inline constexpr int SprachNrEnglisch = 1;

class Texte {
 public:
  explicit Texte(const Texttabelle& tabelle = Texttabelle::Eingebaut(), int sprachNr = 0) : tabelle_(&tabelle) {
    SprachNrSetzen(sprachNr);
  }

  int SprachNr() const { return sprachNr_; }
  int SprachOffset() const { return sprachNr_ * SprachBlockGroesse; }
  // A number outside 0 to 4 is ignored: the language stays as it was.
  bool SprachNrSetzen(int sprachNr) {
    if (sprachNr < 0 || sprachNr >= AnzahlSprachen) return false;
    sprachNr_ = sprachNr;
    return true;
  }

  // The text TextId + SprachOffset; where the language lacks it, the German
  // one, so that a message never loses its reason; empty when neither is there.
  std::string LadeText(TextId id) const {
    const int nummer = id + SprachOffset();
    return std::string(tabelle_->Text(tabelle_->Vorhanden(nummer) ? nummer : id));
  }
  std::string operator()(TextId id) const { return LadeText(id); }

  const Texttabelle& Tabelle() const { return *tabelle_; }

 private:
  const Texttabelle* tabelle_;
  int sprachNr_ = 0;
};

}  // namespace kalvio
