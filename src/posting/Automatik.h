// Automatic tax and discount postings: finding the template that a posted
// account triggers, building and writing the automatic posting with the
// links between it and its base posting, and following a change or a
// deletion of the base to its tax posting. Every link is verified before it
// is followed, so a stale link never touches an unrelated posting.
#pragma once

#include <cstdint>
#include <optional>

#include "base/Betraege.h"
#include "base/Oberflaeche.h"
#include "base/Texte.h"
#include "files/BuchungsSatz.h"

namespace kalvio {

class Buchhaltung;

// AutomatikSuchen: the template (1 to AnzahlVorlagen) whose linked accounts
// list `kontoNr`: the first in table order, or with `letzte` (after a
// change of a posting) the last. 0 when none does, and for the number 0.
int AutomatikSuchen(const Buchhaltung& b, std::int32_t kontoNr, bool letzte = false);

// The amount of an automatic posting: |base| x |satz| (a fraction) rounded
// once, half up, to the unit of display setting `darstellung`, with the
// opposite sign of the base. The rate counts as the decimal it was read
// from (the shortest that gives the double: a template's text of up to 15
// significant digits, as the program writes them) and the product is
// exact. nullopt when it lies beyond the amounts a posting may have
// (100000000, whole numbers 9999999999).
std::optional<Geldbetrag> AutomatikBetrag(Geldbetrag basis, double satz, int darstellung);

// The automatic posting that template `vorlage` makes for base posting
// `basisNr`, in clear values, and what it is made of.
struct Automatikbuchung {
  BuchungsWerte werte;  // date, amount, K1, K2 (KontoIndex), flags, link to the base, text, Textsperre "D"
  bool skonto = false;  // a discount posting (linked through SkontoVerweis)
  double satz = 0;      // |r| as a fraction: SteuerSatz of both postings
};

// What stops an automatic posting: the text to show (0 when nothing is to be
// shown) and, for a template account that is no posting account any more,
// its number.
struct AutomatikFehler {
  TextId text = 0;
  std::int32_t kontoNr = 0;
};

struct AutomatikErgebnis {
  Automatikbuchung buchung;  // valid when `fehler.text` is 0 and `ok`
  bool ok = false;
  AutomatikFehler fehler;
};

// AutomatikAnwenden without writing: checks the base (a live posting that is
// no automatic posting itself, else 283), reads the rate from the template
// (a template that is no automatic one, or whose rate is no number, fails
// with 1035), computes the amount (AutomatikBetrag: |base| x |r| rounded once
// in the display setting, against the sign of the base; an amount beyond
// the posting limits fails with 1035) and checks both accounts with
// DetailkontoPruefen, silently (1551 with the number when one fails).
// The next posting number goes into nothing here: the link to the base is
// set by AutomatikSchreiben.
AutomatikErgebnis AutomatikBilden(const Buchhaltung& b, int vorlage, int basisNr, const Texte& texte);

// AutomatikAnwenden and the write: the capacity first (289 when
// AnzahlBuchungen has reached 32700), then AutomatikBilden; the automatic
// posting is written as the next posting (BuchungHinzufuegen), and only
// then is the base linked to it (SteuerVerweis or SkontoVerweis, SteuerSatz,
// IstSteuerbuchung 0). A failure is shown (title 11) unless `still`, and
// nothing stays written: a base link that cannot be written takes the
// automatic posting away again. The number of the automatic posting, or 0.
int AutomatikSchreiben(Buchhaltung& b, int vorlage, int basisNr, bool still, Oberflaeche& ui, const Texte& texte);

// The tax posting that `basisNr` links to through SteuerVerweis, when the
// link holds: that posting is live, is a tax posting and points back to the
// base, which is itself no tax posting. 0 otherwise.
int VerknuepfteSteuerbuchung(const Buchhaltung& b, int basisNr);
// The base posting of tax posting `steuerNr`, when the link holds both ways
// (as above). 0 otherwise.
int BasisDerSteuerbuchung(const Buchhaltung& b, int steuerNr);

// What a change of a posting did to automatic postings.
enum class AutomatikFolge {
  Keine,         // nothing to do, or nothing could be done (reported)
  Angepasst,     // the linked tax posting was rebuilt from the template: text 292
  Hinzugefuegt,  // a posting without links got a new tax posting: texts 294, 295
  Fragen,        // the tax posting was rewritten from its own rate and no longer
                 // matches a template: ask what to do (TaxHandleForm)
};
struct AutomatikAenderung {
  AutomatikFolge folge = AutomatikFolge::Keine;
  int nr = 0;  // the tax posting concerned
};

// Run right after posting `basisNr` was changed and written. A base with a
// verified tax posting is followed only when `geaendert` (date, amount, K1
// or K2 changed): the last template that lists its second account rebuilds
// the tax posting in place; without one the tax posting is recomputed from
// the stored SteuerSatz and rewritten when it differs (Fragen). A posting
// without links (no SteuerVerweis, SkontoVerweis, flags, or only a stale
// SteuerVerweis) gets a new tax posting when a template lists its second
// account. Failures are shown as by AutomatikSchreiben; no message of
// success is shown here (AutomatikFolgeMelden).
AutomatikAenderung AutomatikNachAenderung(Buchhaltung& b, int basisNr, bool geaendert, Oberflaeche& ui,
                                          const Texte& texte);

// The notice of a change's outcome: 292 (with 293 when the posting window
// was opened by the journal) for Angepasst, 294 + number + 295 for
// Hinzugefuegt (title 10, information icon); nothing otherwise.
void AutomatikFolgeMelden(const AutomatikAenderung& aenderung, bool ausJournal, Oberflaeche& ui, const Texte& texte);

// TaxHandleForm's "Buchung löschen": clears the base's SteuerVerweis and
// deletes its verified tax posting. False when the link does not hold or a
// write failed (reported).
bool SteuerbuchungLoesen(Buchhaltung& b, int basisNr, Oberflaeche& ui, const Texte& texte);

// Deleting posting `nr` with what hangs on it: a base posting takes its
// verified tax posting with it; a tax posting goes alone and its verified
// base loses the link. A stale link touches nothing but `nr`.
struct AutomatikLoeschung {
  bool entfernt = false;  // `nr` was deleted
  int steuerNr = 0;       // the tax posting deleted with it (text 286), 0 = none
};
AutomatikLoeschung BuchungMitAutomatikEntfernen(Buchhaltung& b, int nr, Oberflaeche& ui, const Texte& texte);

}  // namespace kalvio
