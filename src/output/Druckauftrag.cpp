/*
 * Holds helpers shared by the layouts, all working on a Drucker's position and current font.
 * DruckSchrift sets schriftFehlt at the first missing font; later calls then return false without
 * a second report, and Gestoppt tells the layouts to stop. The column helpers move by
 * Drucker::Spalte in character widths of the current font. SeitenEndePruefen joins SeiteVoll to
 * NeueSeite and the layout's header, and KopfzeileDrucken and ListenKopf start the page headers.
 */
#include "output/Druckauftrag.h"

#include <algorithm>

#include "base/Betraege.h"
#include "base/Meldungen.h"
#include "base/Zeilen.h"
#include "ledger/Buchhaltung.h"
#include "output/PeriodenJahr.h"
#include "output/Textnummern.h"

namespace kalvio {

bool DruckSchrift(Druckauftrag& auftrag, const std::string& name, double punkte) {
  // After the first missing font no further font is tried or reported.
  if (auftrag.schriftFehlt) return false;
  if (auftrag.drucker.Schrift(name, punkte)) return true;
  auftrag.schriftFehlt = true;
  const Texte& t = auftrag.texte;
  // The font name is set between the three texts twice.
  Melden(auftrag.ui, t, t(TextSchriftFehlt1) + name + t(TextSchriftFehlt2) + name + t(TextSchriftFehlt3), TitelFehler,
         Symbol::Warnung);
  return false;
}

void Trenner(Drucker& d, int spalte) {
  d.Spalte(spalte);
  d.Drucken(std::string(TrennZeichen) + " ");
}

void TrennZeile(Drucker& d, const std::vector<int>& spalten) {
  for (const int spalte : spalten) {
    d.Spalte(spalte);
    d.Drucken(TrennZeichen);
  }
  d.ZeilenEnde();
}

void TrennRegel(Drucker& d, const std::vector<int>& spalten, int linkerRand) {
  // A line already begun is ended first, so the separators start on a fresh line.
  if (d.x > 0) d.ZeilenEnde();
  const int oben = d.y;
  TrennZeile(d, spalten);
  // The rule runs through the vertical middle of the separator line.
  const int mitte = oben + d.TextHoehe() / 2;
  d.Linie(linkerRand, mitte, RegelEnde, mitte);
  // Linie leaves the position at the rule's end, so it is set to the start of the next line below
  // the separators.
  d.x = 0;
  d.y = oben + d.TextHoehe();
}

void SpaltenTitel(Drucker& d, std::string_view titel, int naechste) {
  if (naechste > 0) {
    // The room reaches up to the next titled column, less half a character width as a gap.
    const int raum = d.SpaltenX(naechste) - d.x - d.ZeichenBreite() / 2;
    while (titel.starts_with(' ') && d.TextBreite(titel) > raum) titel.remove_prefix(1);
    if (d.TextBreite(titel) > raum) {
      d.Drucken(TextKuerzen(std::string(titel), raum + 1, [&d](std::string_view t) { return d.TextBreite(t); }));
      return;
    }
  }
  d.Drucken(titel);
}

void SpaltenTitelDrucken(Drucker& d, const DruckPlan& plan, const Texte& texte) {
  std::vector<const DruckSpalte*> titel;
  for (const DruckSpalte& s : plan.spalten)
    if (s.titel != 0) titel.push_back(&s);
  for (std::size_t i = 0; i < titel.size(); ++i) {
    Trenner(d, titel[i]->spalte);
    // The last titled column has no limit, which is given as 0.
    SpaltenTitel(d, texte(titel[i]->titel), i + 1 < titel.size() ? titel[i + 1]->spalte : 0);
  }
}

void RechtsBuendig(Drucker& d, std::string_view text, int breite) {
  const int ende = d.x + breite;
  // A text wider than breite starts to the left of the current position.
  d.x = ende - d.TextBreite(text);
  d.Drucken(text);
  // The position ends at the field's end even when measuring makes the printed text end short of
  // it.
  d.x = std::max(d.x, ende);
}

std::string BetragFeld(int zeichen, Geldbetrag betrag, int darstellung, const Zahlformat& zahl) {
  std::string text = BetragZeigen(betrag.Betrag(), "##,###,##0.00", darstellung, zahl);
  const auto laenge = static_cast<int>(text.size());
  // Example: 12 characters of text in a 15-character field get 3 blanks in front; 16 characters
  // stay unchanged.
  if (laenge < zeichen) text.insert(0, static_cast<std::size_t>(zeichen - laenge), ' ');
  return text;
}

void Unterstrich(Drucker& d, std::string_view art) {
  if (art != "EINFACH" && art != "DOPPELT") return;
  d.Spalte(12);
  d.Drucken(art == "EINFACH" ? std::string(77, '_') : std::string(71, '='));
  d.ZeilenEnde();
}

bool SeiteVoll(const Drucker& d, int zeilen, int frei) {
  const int h = d.TextHoehe();
  // Example: line height 240, page 15840 and frei 8 make the page full at y 13920. The second test
  // only matters for small frei or large zeilen.
  return d.y >= d.SeitenHoehe() - frei * h || d.y + (zeilen + 1) * h > d.SeitenHoehe();
}

bool SeitenEndePruefen(Druckauftrag& auftrag, const std::function<void()>& kopf) {
  if (!SeiteVoll(auftrag.drucker)) return false;
  auftrag.drucker.NeueSeite();
  // The new page is taken even when the job is stopped; only the header is skipped then.
  if (!auftrag.Gestoppt() && kopf) kopf();
  return true;
}

int KopfzeileDrucken(Drucker& d, const std::string& kopfzeile) {
  d.ZeilenEnde();
  // Column 5 is measured with the bold font's character width, and the header line then prints in
  // regular weight.
  d.Fett(true);
  d.Spalte(5);
  const int linkerRand = d.x;
  d.Fett(false);
  d.Drucken(kopfzeile);
  d.ZeilenEnde();
  return linkerRand;
}

std::string PfadUndJahr(const Buchhaltung& b) {
  // As stored: file names keep their case here, an upper-cased path names no file.
  return b.buchhaltungsPfad.string() + ": " + PeriodenJahrText(b.PeriodeHolen());
}

void ListenKopf(Druckauftrag& auftrag, const Buchhaltung& b, std::string_view schluessel, int& seitenNr) {
  Drucker& d = auftrag.drucker;
  const bool sumSal = schluessel == "SUMSAL";
  // When the font is missing, nothing is printed and the page number is not counted.
  if (!DruckSchrift(auftrag, sumSal ? "Courier New" : "Arial", sumSal ? 8 : 10)) return;
  ++seitenNr;
  d.ZeilenEnde();
  d.Fett(true);
  d.Spalte(12);
  d.Fett(false);
  d.Drucken(b.kopfzeile);
  d.ZeilenEnde();
  d.Fett(true);
  d.Unterstrichen(true);
  d.Spalte(12);
  d.Drucken(PfadUndJahr(b));
  // Other keys print no title after the path.
  const TextId titel = sumSal                     ? TextListeSumSal
                       : schluessel == "NAMEN"    ? TextListeKontenplan
                       : schluessel == "BUCHMEMO" ? TextListeBuchMemo
                       : schluessel == "PLANMEMO" ? TextListePlanMemo
                                                  : 0;
  if (titel != 0) d.Drucken(auftrag.texte(titel));
  // For SUMSAL, bold and underline stay on and the line stays open; no page number is printed
  // here.
  if (sumSal) return;
  d.Fett(false);
  d.Unterstrichen(false);
  d.Spalte(100);
  d.Drucken(auftrag.texte(TextDruckSeite) + std::to_string(seitenNr));
  d.ZeilenEnde();
  d.ZeilenEnde();
}

}  // namespace kalvio
