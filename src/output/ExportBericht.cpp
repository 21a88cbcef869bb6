/*
 * Produces the bytes of an export for the report the output settings name, through the shared
 * ExportSchreiber, so that separator, quoting and character set follow the export window's
 * choices. Account sheets are recognised by KontoblattModusAus and the journal by the key JOURNAL.
 * BerichtExportierbar tests the same two cases that BerichtExportieren handles, in the same order.
 */
#include "output/ExportBericht.h"

#include "ledger/Buchhaltung.h"
#include "ledger/IndexSortieren.h"
#include "views/JournalExport.h"
#include "views/Kontoblatt.h"
#include "views/KontoblattExport.h"

namespace kalvio {

bool BerichtExportierbar(const Programm& programm) {
  const std::string& schluessel = programm.ausgabe.berichtSchluessel;
  return KontoblattModusAus(schluessel).has_value() || schluessel == "JOURNAL";
}

std::optional<std::string> BerichtExportieren(Programm& programm, Buchhaltung& b) {
  const Ausgabewerte& ausgabe = programm.ausgabe;
  const Ansichtswerte& ansicht = programm.ansicht;
  ExportSchreiber aus(ExportFormatAus(ausgabe));
  if (KontoblattModusAus(ausgabe.berichtSchluessel)) {
    IndexPruefen(b, programm.Ui(), programm.Sprache());
    KontenblaetterExportieren(aus, b, ausgabe, ansicht, programm.DatumsFormat(), programm.ZahlFormat(), programm.Ui(),
                              programm.Sprache());
    return aus.Inhalt();
  }
  if (ausgabe.berichtSchluessel == "JOURNAL") {
    // The range comes from the journal window's kept order and its from and to values.
    const JournalBereich bereich{JournalOrdnungLesen(ansicht.journalOrdnung), ansicht.journalVon, ansicht.journalBis};
    Kontodurchlauf lauf(b, programm.Ui(), programm.Sprache());
    // The import format writes the journal in a layout of its own; otherwise the display layout,
    // built from the language, number and date formats, is used.
    if (ansicht.importformatExport) {
      JournalImportformatExportieren(aus, b, lauf, bereich, programm.ZahlFormat());
    } else {
      const JournalDarstellung d =
          JournalDarstellungFuer(b, programm.Sprache(), programm.ZahlFormat(), programm.DatumsFormat());
      JournalExportieren(aus, b, lauf, bereich, d, programm.Sprache());
    }
    return aus.Inhalt();
  }
  return std::nullopt;
}

}  // namespace kalvio
