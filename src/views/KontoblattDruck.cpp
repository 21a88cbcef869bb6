/*
 * Prints the sheets of the given accounts one after another into the print job. For each account
 * the choice is completed (its index and presentation), and a ZeilenDruck is built from the print
 * plan with a new BlattKopf as its page header. The sheet walk then hands its rows through
 * KontoblattZeilenZiel to that printer. BlattKopf counts its own calls as page numbers, so each
 * account's pages start again at 1. The header is only printed once the first row arrives.
 */
#include "views/KontoblattDruck.h"

#include "accounts/Fremdwaehrung.h"
#include "ledger/Buchhaltung.h"
#include "ledger/IndexSortieren.h"
#include "output/ZeilenDruck.h"
#include "views/BuchungsTitel.h"
#include "views/KontoblattBericht.h"
#include "views/Textnummern.h"

namespace kalvio {
namespace {

// The page header of one account's sheet; its pages count from 1.
class BlattKopf {
 public:
  BlattKopf(Druckauftrag& auftrag, const Buchhaltung& b, const KontoblattAuswahl& a, const DruckPlan& plan)
      : auftrag_(auftrag), d_(auftrag.drucker), b_(b), a_(a), plan_(plan) {}

  // If the font cannot be set, it returns the last margin and prints nothing, and the page count
  // does not move. Otherwise it counts the page, sets the job caption and prints the header lines.
  // It then prints the column titles at the margin that KopfzeileDrucken returned, and returns
  // that margin for the rows.
  int operator()() {
    if (!DruckSchrift(auftrag_, "Arial", 9)) return linkerRand_;
    const Texte& t = auftrag_.texte;
    const KontoZeile& konto = b_.konten[a_.konto];
    // The count goes up before it is used, so the first page shows 1.
    ++seitenNr_;
    auftrag_.Caption(t(TextDruckeKontoblatt) + " " + std::to_string(konto.kontoNr) + t(TextDruckeKontoblattSeite) +
                     " " + std::to_string(seitenNr_));
    linkerRand_ = KopfzeileDrucken(d_, b_.kopfzeile);

    d_.ZeilenEnde();
    d_.Fett(true);
    d_.Spalte(5);
    d_.Drucken(t(TextKopfKonto) + " " + std::to_string(konto.kontoNr) + " " + konto.kontoBezeichnung);
    d_.Spalte(56);
    d_.Drucken(PfadUndJahr(b_));
    d_.Fett(false);
    // The currency name appears only when foreign amounts are shown and KontoWaehrung finds a
    // currency for the account.
    if (a_.fremdAnzeige == FremdBetraege)
      if (const auto w = KontoWaehrung(b_.waehrungen, konto.kontoNr))
        d_.Drucken(t(TextKopfInWaehrung) + b_.waehrungen[*w].waehrungsName + ")");
    d_.Spalte(116);
    d_.Drucken(t(TextDruckSeite) + std::to_string(seitenNr_));
    d_.ZeilenEnde();
    d_.ZeilenEnde();

    BuchungsTitelDrucken(d_, plan_, t, linkerRand_, a_.belegeAnzeigen);
    return linkerRand_;
  }

 private:
  Druckauftrag& auftrag_;
  Drucker& d_;
  const Buchhaltung& b_;
  const KontoblattAuswahl& a_;
  const DruckPlan& plan_;
  // Starts at 0 and goes up once per successful header call, so each new BlattKopf begins at page
  // 1.
  int seitenNr_ = 0;
  // Kept between calls, so a failed font call still returns the margin of the page before (0
  // before any page).
  int linkerRand_ = 0;
};

}  // namespace

void KontoblaetterDrucken(Druckauftrag& auftrag, Buchhaltung& b, const std::vector<int>& konten,
                          KontoblattAuswahl auswahl) {
  // This runs once for the whole print, before the loop, not once per account.
  IndexPruefen(b, auftrag.ui, auftrag.texte);
  auswahl.still = true;
  // Posting texts are measured with the printer's own font. The lambda holds `auftrag` by
  // reference, which is only used during this call.
  auswahl.textBreite = [&auftrag](std::string_view s) { return auftrag.drucker.TextBreite(s); };
  const DruckPlan plan = KontoblattDruckPlan(auswahl.belegeAnzeigen);
  for (const int konto : konten) {
    // Checked before each account: a stopped job starts no further sheet.
    if (auftrag.Gestoppt()) return;
    auswahl.konto = konto;
    // Recomputed per account, since it depends on the account and on the foreign-amount choice.
    auswahl.darstellung = KontoblattDarstellung(b, konto, auswahl.fremdAnzeige);
    ZeilenDruck druck(auftrag, plan, {auswahl.darstellung, auswahl.zahl, auswahl.datum},
                      BlattKopf(auftrag, b, auswahl, plan));
    // Only accounts with lines print: the header waits for the first one.
    bool begonnen = false;
    KontoblattZeilenZiel ziel(b, auswahl, auftrag.texte, [&](const BerichtZeile& zeile) {
      if (!begonnen) druck.Kopf();
      begonnen = true;
      // The printer's answer is passed back; false makes the walk end through Weiter.
      return druck.Zeile(zeile);
    });
    KontoblattDurchlaufen(b, auswahl, ziel, auftrag.ui, auftrag.texte);
    auftrag.Warten();
  }
}

}  // namespace kalvio
