/*
 * Asks the user, then deletes posting nr together with its automatic tax posting, flags the
 * structure as changed and marks the views stale; the returned AutomatikLoeschung tells which
 * postings went.
 */
#include "posting/BuchungLoeschen.h"

#include "base/Meldungen.h"
#include "posting/BuchenModell.h"
#include "posting/Textnummern.h"

namespace kalvio {

AutomatikLoeschung BuchungLoeschenFragen(Programm& programm, Buchhaltung& b, int nr, bool steuerHinweisMelden) {
  Oberflaeche& ui = programm.Ui();
  const Texte& texte = programm.Sprache();
  if (nr <= 0) return {};
  // Suchen returning 0 means nr has no live index entry.
  if (b.buchungsIndex.Suchen(nr) == 0) {
    FehlerMelden(ui, texte, TextSchonGeloescht);
    return {};
  }
  if (Melden(ui, texte, texte(TextWirklichLoeschen), 12, Symbol::Frage, Knoepfe::OkAbbrechen) != Antwort::Ok) return {};
  const AutomatikLoeschung l = BuchungMitAutomatikEntfernen(b, nr, ui, texte);
  // A refused removal returns at once and leaves the views untouched.
  if (!l.entfernt) return l;
  b.strukturGeaendert = true;
  programm.ansicht.kontoblattVeraltet = true;
  programm.ansicht.bilanzVeraltet = true;
  programm.ansicht.uebersichtVeraltet = true;
  if (l.steuerNr != 0 && steuerHinweisMelden)
    Melden(ui, texte, texte(TextSteuerbuchungAuchGeloescht), 10, Symbol::Information);
  return l;
}

}  // namespace kalvio
