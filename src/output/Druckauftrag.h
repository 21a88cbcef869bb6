// What every printed layout shares: the running job (printer, cancel flag,
// the pause for the window system, the caption of the print window), the
// fonts, the column separators and rules, amount fields, underlines, the page
// break test and the page header of the lists.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Geldbetrag.h"
#include "base/Oberflaeche.h"
#include "base/Texte.h"
#include "base/Zahlen.h"
#include "output/Drucker.h"
#include "output/Spaltenplan.h"

namespace kalvio {

class Buchhaltung;

// The column separator, character 166 of Windows-1252.
inline constexpr std::string_view TrennZeichen = "\xC2\xA6";
// Where the rules under a page header and before totals end (twips).
inline constexpr int RegelEnde = 10950;

struct Druckauftrag {
  Druckauftrag(Drucker& d, Oberflaeche& u, const Texte& t) : drucker(d), ui(u), texte(t) {}

  Drucker& drucker;
  Oberflaeche& ui;
  const Texte& texte;
  // DruckAbbruch: set by the print window's cancel; the layouts test it
  // before each line and account.
  bool abbruch = false;
  // A font was missing: the job stops and its document is thrown away.
  bool schriftFehlt = false;
  // The report's rows printed so far (page headers not counted): none after
  // the layout means the chosen range was empty, and nothing is printed.
  int zeilen = 0;
  // Lets the window system work (the cancel button) after each line.
  std::function<void()> warten;
  // The print window's caption ("Drucke Journal, Seite 2").
  std::function<void(const std::string&)> caption;

  bool Gestoppt() const { return abbruch || schriftFehlt; }
  void Warten() const {
    if (warten) warten();
  }
  void Caption(const std::string& text) const {
    if (caption) caption(text);
  }
};

// DruckSchrift: font name and size. A font that is missing (with no
// metric-compatible substitute) is reported with texts 1294 to 1296 and stops
// the job; false then.
bool DruckSchrift(Druckauftrag& auftrag, const std::string& name, double punkte);

// Trenner: column n, the separator and a blank.
void Trenner(Drucker& d, int spalte);
// TrennZeile: the separators alone at the layout's columns, then the line ends.
void TrennZeile(Drucker& d, const std::vector<int>& spalten);
// TrennZeile with a rule through its middle from `linkerRand` to RegelEnde,
// under a header and before totals; the next line follows below.
void TrennRegel(Drucker& d, const std::vector<int>& spalten, int linkerRand);
// A column title that must end before column `naechste` (0: no limit): its
// leading blanks (which set it right in the column) go first, then its end,
// so that the next title stays on the line.
void SpaltenTitel(Drucker& d, std::string_view titel, int naechste);
// The titles of the plan's columns that have one, each after its separator
// and ending before the next titled column.
void SpaltenTitelDrucken(Drucker& d, const DruckPlan& plan, const Texte& texte);
// RechtsBuendig: `text` ending `breite` twips after the position.
void RechtsBuendig(Drucker& d, std::string_view text, int breite);
// BetragFeld: the magnitude of `betrag` in the amount format, blanks in front
// up to `zeichen` characters. A longer text stays whole (the field widens to
// the left): an amount is never cut.
std::string BetragFeld(int zeichen, Geldbetrag betrag, int darstellung, const Zahlformat& zahl);
// Unterstrich: "EINFACH" 77 underscores, "DOPPELT" 71 equals signs at
// column 12, then the line ends; any other kind prints nothing.
void Unterstrich(Drucker& d, std::string_view art);
// "Page full": the position is at or below the page height less `frei`
// times the height of a line of the current font, or a line of `zeilen`
// more would not fit. Layouts call it before a line.
bool SeiteVoll(const Drucker& d, int zeilen = 1, int frei = 8);
// SeitenEndePruefen: on a full page a new page and, unless cancelled,
// `kopf` (the layout's header, which restarts its line count). True when a
// new page was started.
bool SeitenEndePruefen(Druckauftrag& auftrag, const std::function<void()>& kopf);

// The start of the sheet's and the journal's page header: an empty line,
// column 5 in bold (its position is returned: the left margin of the page's
// rules), the header line of the accounting, the end of the line.
int KopfzeileDrucken(Drucker& d, const std::string& kopfzeile);

// The path of the accounting, ": " and the period's years.
std::string PfadUndJahr(const Buchhaltung& b);

// ListenKopf: the page header of the trial balance ("SUMSAL", Courier New 8,
// the line stays open for the layout's own part), the account list and the
// memos (Arial 10). `seitenNr` is counted up.
void ListenKopf(Druckauftrag& auftrag, const Buchhaltung& b, std::string_view schluessel, int& seitenNr);

}  // namespace kalvio
