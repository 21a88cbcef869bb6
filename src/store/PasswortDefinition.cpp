/*
 * Reads a new password twice through PassWDefModell: PasswortLesen checks and upper-cases each
 * entry, and the first entry is held until the second matches it. Only then does PasswortAendern
 * change the accounting; a mismatch starts over from the first entry.
 */
#include "store/PasswortDefinition.h"

#include "base/Meldungen.h"
#include "files/TextVerschleiern.h"
#include "store/Textnummern.h"

namespace kalvio {

std::optional<std::string> PasswortLesen(std::string_view eingabe, Oberflaeche& ui, const Texte& texte) {
  std::string gross(eingabe);
  // Each byte is upper-cased and checked in one pass, so "ab1" becomes "AB1"; any byte of a
  // non-ASCII character fails the check.
  for (char& c : gross) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if ((c < 'A' || c > 'Z') && (c < '0' || c > '9')) {
      Melden(ui, texte, texte.LadeText(TextNurBuchstabenUndZahlen) + "\n" + texte.LadeText(TextKeineUmlaute),
             TitelFehler, Symbol::Warnung);
      return std::nullopt;
    }
  }
  return gross;
}

PassWDefModell::PassWDefModell(Programm& programm, Buchhaltung& buchhaltung, PasswortSchreibwege wege)
    : caption(programm.LadeText(TextPasswortdefinition)),
      abort(programm.LadeText(TextPasswortNeuAbbrechen)),
      programm_(programm),
      buchhaltung_(buchhaltung),
      wege_(std::move(wege)) {
  ErsteEingabeFragen();
}

void PassWDefModell::ErsteEingabeFragen() {
  ersteEingabe_.reset();
  frage = programm_.LadeText(TextPasswortNeuEingeben);
}

void PassWDefModell::Ok(std::string_view eingabe) {
  // Cleared first, so that a refused entry, or a call after the window closed, leaves the field's
  // text in place.
  feldLeeren_ = false;
  if (geschlossen_) return;
  const auto gelesen = PasswortLesen(eingabe, programm_.Ui(), programm_.Sprache());
  if (!gelesen) return;
  feldLeeren_ = true;
  if (!ersteEingabe_) {
    ersteEingabe_ = *gelesen;
    frage = programm_.LadeText(TextNochmals);
    return;
  }
  if (*gelesen != *ersteEingabe_) {
    FehlerMelden(programm_.Ui(), programm_.Sprache(), TextStimmenNichtUeberein);
    // Both entries are discarded, and the next OK is taken as a new first entry.
    ErsteEingabeFragen();
    return;
  }
  // The accounting is open, so its password was typed already: the old one
  // is not asked for again.
  PasswortAendern(programm_, buchhaltung_, PasswortForm(*gelesen), wege_);
  ersteEingabe_.reset();
  geschlossen_ = true;
}

}  // namespace kalvio
