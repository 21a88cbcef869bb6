/*
 * Builds the report register entries for the account sheets and the journal. Each BerichtEintrag
 * bundles lambdas for printing, exporting and naming the export file, the window the report
 * belongs to and, for the sheets, what happens to the output target afterwards. The lambdas read
 * the selection from programm.ausgabe and programm.ansicht when they run, not when the entry is
 * built. AnsichtsBerichteEintragen registers one sheet entry per sheet mode under that mode's key,
 * and the journal under "JOURNAL".
 */
#include "views/AnsichtsBerichte.h"

#include "frame/Fensternamen.h"
#include "frame/Programm.h"
#include "ledger/Buchhaltung.h"
#include "ledger/IndexSortieren.h"
#include "output/ExportDateiname.h"
#include "output/Textnummern.h"
#include "views/JournalDruck.h"
#include "views/JournalExport.h"
#include "views/Kontenumfang.h"
#include "views/Kontoblatt.h"
#include "views/KontoblattDruck.h"
#include "views/KontoblattExport.h"

namespace kalvio {
namespace {

// The mode is captured by value, so the five sheet entries differ only in the mode they print; the
// date range, currency display and voucher flag are taken from the shared values at print time.
BerichtEintrag Kontoblatt(KontoblattModus modus) {
  BerichtEintrag e;
  e.drucken = [modus](Druckauftrag& auftrag, Programm& programm, Buchhaltung& b) {
    const Ausgabewerte& a = programm.ausgabe;
    const Ansichtswerte& v = programm.ansicht;
    KontoblattAuswahl auswahl;
    auswahl.modus = modus;
    auswahl.vonKalenderTag = v.vonKalenderTag;
    auswahl.bisKalenderTag = v.bisKalenderTag;
    auswahl.fremdAnzeige = v.fremdAnzeige;
    auswahl.belegeAnzeigen = a.belegeAnzeigen == 1;
    auswahl.datum = programm.DatumsFormat();
    auswahl.zahl = programm.ZahlFormat();
    KontoblaetterDrucken(auftrag, b, KontenImUmfang(b, a, v), std::move(auswahl));
  };
  e.exportieren = [](ExportSchreiber& aus, Programm& programm, Buchhaltung& b) {
    // The export runs IndexPruefen before writing; the print path does not call it.
    IndexPruefen(b, programm.Ui(), programm.Sprache());
    KontenblaetterExportieren(aus, b, programm.ausgabe, programm.ansicht, programm.DatumsFormat(),
                              programm.ZahlFormat(), programm.Ui(), programm.Sprache());
  };
  e.dateiname = [](const Ausgabewerte& ausgabe, const Ansichtswerte& ansicht, const Buchhaltung& b,
                   const Texte& texte) -> std::string {
    // Only two scopes give a name: all accounts give the accounts text, and one account gives the
    // account text, its number and ".TXT" (account 1200 gives that text + "1200.TXT"). Any other
    // scope, or a view account index that fails IndexGueltig, gives an empty name.
    if (ausgabe.druckUmfang == AlleKonten) return texte(TextNameKonten);
    if (ausgabe.druckUmfang != EinKonto || !KontenTabelle::IndexGueltig(ansicht.ansichtKonto)) return {};
    return texte(TextNameKonto) + std::to_string(b.konten[ansicht.ansichtKonto].kontoNr) + ".TXT";
  };
  e.fenster = fensternamen::Ansch_Konto_Form;
  // Many sheets end on the screen again; one sheet goes back to its window.
  e.nachDruck = [](Programm& programm) {
    // After printing, every scope except a single account goes back to the screen, while after an
    // export only the all-accounts scope does.
    if (programm.ausgabe.druckUmfang != EinKonto) programm.ausgabe.ausgabeZiel = AufBildschirm;
  };
  e.nachExport = [](Programm& programm) {
    if (programm.ausgabe.druckUmfang == AlleKonten) programm.ausgabe.ausgabeZiel = AufBildschirm;
  };
  return e;
}

// The journal range is the order parsed from journalOrdnung plus journalVon and journalBis, read
// fresh for each print or export.
JournalBereich BereichAus(const Ansichtswerte& v) {
  return {JournalOrdnungLesen(v.journalOrdnung), v.journalVon, v.journalBis};
}

BerichtEintrag Journal() {
  BerichtEintrag e;
  e.drucken = [](Druckauftrag& auftrag, Programm& programm, Buchhaltung& b) {
    const JournalDarstellung darstellung =
        JournalDarstellungFuer(b, programm.Sprache(), programm.ZahlFormat(), programm.DatumsFormat());
    JournalDrucken(auftrag, b, BereichAus(programm.ansicht), darstellung);
  };
  // The index stays in the order the journal window left it.
  e.exportieren = [](ExportSchreiber& aus, Programm& programm, Buchhaltung& b) {
    // The Kontodurchlauf is built before the branch, so both export formats use it.
    Kontodurchlauf lauf(b, programm.Ui(), programm.Sprache());
    // The import-format export returns before any display settings are built; only the readable
    // export uses them.
    if (programm.ansicht.importformatExport) {
      JournalImportformatExportieren(aus, b, lauf, BereichAus(programm.ansicht), programm.ZahlFormat());
      return;
    }
    JournalDarstellung d =
        JournalDarstellungFuer(b, programm.Sprache(), programm.ZahlFormat(), programm.DatumsFormat());
    // The file carries the voucher column when the account sheets show it,
    // not whenever the posting window has the field as the grid does.
    d.belege = programm.ausgabe.belegeAnzeigen == 1;
    JournalExportieren(aus, b, lauf, BereichAus(programm.ansicht), d, programm.Sprache());
  };
  e.dateiname = [](const Ausgabewerte&, const Ansichtswerte&, const Buchhaltung&, const Texte& texte) {
    return texte(TextNameJournal);
  };
  e.fenster = fensternamen::JournalForm;
  // The journal exports at once exactly when the import format is chosen.
  e.sofortExport = [](const Programm& programm) { return programm.ansicht.importformatExport; };
  return e;
}

}  // namespace

void AnsichtsBerichteEintragen(BerichtRegister& berichte) {
  // Each mode is registered under ModusSchluessel(modus), so the report key stored by the sheet
  // dialog picks the matching entry.
  for (const KontoblattModus modus : {KontoblattModus::Ganz, KontoblattModus::Monat, KontoblattModus::Periode,
                                      KontoblattModus::OffenePosten, KontoblattModus::Stand})
    berichte.Eintragen(ModusSchluessel(modus), Kontoblatt(modus));
  berichte.Eintragen("JOURNAL", Journal());
}

}  // namespace kalvio
