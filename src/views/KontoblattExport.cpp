/*
 * Writes the sheets of the accounts in scope into an export file. For each account a fresh
 * KontoblattAuswahl is built from the view and output values, and a ZeilenExport lays out rows by
 * the export plan. The sheet walk hands those rows through KontoblattZeilenZiel. The account
 * header (Kopf) is written by the first row's callback, so accounts that yield no rows leave
 * nothing in the file.
 */
#include "views/KontoblattExport.h"

#include "accounts/Fremdwaehrung.h"
#include "frame/Ansichtswerte.h"
#include "frame/Ausgabewerte.h"
#include "ledger/Buchhaltung.h"
#include "output/PeriodenJahr.h"
#include "output/ZeilenExport.h"
#include "views/Kontenumfang.h"
#include "views/Kontoblatt.h"
#include "views/KontoblattBericht.h"
#include "views/Textnummern.h"

namespace kalvio {
namespace {

// The header has the account label and number with name, then the period's year, then the currency
// when one applies, then two line ends and the column titles. The separators are written whether
// or not the currency text is, so each header field keeps its place.
void Kopf(ExportSchreiber& aus, const Buchhaltung& b, const KontoblattAuswahl& a, const ExportPlan& plan,
          const Texte& texte) {
  const KontoZeile& konto = b.konten[a.konto];
  aus.Feld(texte(TextKopfKonto));
  aus.Feld(" " + std::to_string(konto.kontoNr) + " " + konto.kontoBezeichnung);
  aus.Trenner();
  aus.Bar(PeriodenJahrText(b.PeriodeHolen()));
  aus.Trenner();
  if (a.fremdAnzeige == FremdBetraege)
    if (const auto w = KontoWaehrung(b.waehrungen, konto.kontoNr))
      aus.Bar(texte(TextKopfInWaehrung) + b.waehrungen[*w].waehrungsName + ")");
  aus.Trenner();
  aus.Trenner();
  aus.Trenner();
  aus.Zeilenende();
  aus.Zeilenende();
  TitelExportieren(aus, plan, texte);
}

}  // namespace

void KontenblaetterExportieren(ExportSchreiber& aus, const Buchhaltung& b, const Ausgabewerte& ausgabe,
                               const Ansichtswerte& ansicht, const Datumsformat& datum, const Zahlformat& zahl,
                               Oberflaeche& ui, const Texte& texte) {
  // A report key that maps to no sheet mode writes nothing at all, not even headers.
  const auto modus = KontoblattModusAus(ausgabe.berichtSchluessel);
  if (!modus) return;
  const ExportPlan plan = KontoblattExportPlan(ausgabe.belegeAnzeigen == 1);
  // Each account gets its own choice, so nothing from one account's walk carries over to the next.
  for (const int konto : KontenImUmfang(b, ausgabe, ansicht)) {
    KontoblattAuswahl a;
    a.konto = konto;
    a.modus = *modus;
    a.vonKalenderTag = ansicht.vonKalenderTag;
    a.bisKalenderTag = ansicht.bisKalenderTag;
    a.fremdAnzeige = ansicht.fremdAnzeige;
    a.belegeAnzeigen = ausgabe.belegeAnzeigen == 1;
    a.darstellung = KontoblattDarstellung(b, konto, ansicht.fremdAnzeige);
    a.datum = datum;
    a.zahl = zahl;
    a.still = true;
    ZeilenExport datei(aus, plan, {a.darstellung, a.zahl, a.datum});
    // Accounts without postings (in the range) write nothing: the header waits for the first line.
    bool begonnen = false;
    KontoblattZeilenZiel ziel(b, a, texte, [&](const BerichtZeile& zeile) {
      if (!begonnen) Kopf(aus, b, a, plan, texte);
      begonnen = true;
      datei.Zeile(zeile);
      // Always true: an export never ends a walk early.
      return true;
    });
    KontoblattDurchlaufen(b, a, ziel, ui, texte);
  }
}

}  // namespace kalvio
