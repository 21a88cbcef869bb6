/*
 * Builds a Meldung from texts of the text table, giving the title both as loaded text and as its
 * number, and hands it to the Oberflaeche.
 */
#include "base/Meldungen.h"
#include "base/Textnummern.h"

namespace kalvio {

Antwort Melden(Oberflaeche& ui, const Texte& texte, const std::string& text, TextId titel, Symbol symbol,
               Knoepfe knoepfe) {
  return ui.Melden(Meldung{text, texte.LadeText(titel), titel, symbol, knoepfe});
}

void SchreibFehlerMelden(Oberflaeche& ui, const Texte& texte, const std::string& text) {
  Meldung meldung{text, texte.LadeText(TitelFehler), TitelFehler, Symbol::Warnung, Knoepfe::Ok};
  meldung.schreibFehler = true;
  ui.Melden(meldung);
}

void FehlerMelden(Oberflaeche& ui, const Texte& texte, TextId id) {
  // Knoepfe::Ok by default; the answer is dropped.
  Melden(ui, texte, texte.LadeText(id), TitelFehler, Symbol::Warnung);
}

}  // namespace kalvio
