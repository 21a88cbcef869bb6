#include <iostream>
#include <optional>

#include "cli/Befehle.h"
#include "cli/BuchhaltungLaden.h"
#include "views/JournalModell.h"

namespace kalvio::cli {

// journal NAME [--order number|date|account] [--from X] [--to X]: the order
// chosen in the journal window, the range typed into its fields, its OK,
// and the rows of the list after a header line with the column titles.
// Status 1 when the window refuses the range (its message on stderr).
int Journal(Programm& programm, const Optionen& optionen) {
  std::vector<std::string> felder;
  JournalOrdnung ordnung = JournalOrdnung::NachNr;
  std::optional<std::string> von, bis;
  const auto& a = optionen.argumente;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::string& arg = a[i];
    if (arg == "--order") {
      const std::string wert = i + 1 < a.size() ? a[++i] : std::string();
      if (wert == "number")
        ordnung = JournalOrdnung::NachNr;
      else if (wert == "date")
        ordnung = JournalOrdnung::NachDatNr;
      else if (wert == "account")
        ordnung = JournalOrdnung::NachKtoDatNr;
      else
        return Falsch("'journal': --order is number, date or account");
    } else if (arg == "--from" || arg == "--to") {
      if (i + 1 >= a.size()) return Falsch("'journal': " + arg + " needs a value");
      (arg == "--from" ? von : bis) = a[++i];
    } else if (arg.starts_with("--")) {
      return Falsch("'journal': unknown option " + arg);
    } else {
      felder.push_back(arg);
    }
  }
  if (felder.size() != 1) return Falsch("'journal' takes the name of one accounting");

  Buchhaltung b;
  if (!BuchhaltungLaden(programm, optionen, felder[0], b)) return FalscherAufruf;
  programm.ausgabe.ausgabeZiel = AufBildschirm;
  JournalModell fenster(programm, b);
  fenster.Laden();
  fenster.OrdnungWaehlen(ordnung);
  const bool nr = ordnung == JournalOrdnung::NachNr, datum = ordnung == JournalOrdnung::NachDatNr;
  const JournalSteuerung vonFeld = nr      ? JournalSteuerung::VonNummer
                                   : datum ? JournalSteuerung::VonDatum
                                           : JournalSteuerung::VonKonto;
  const JournalSteuerung bisFeld = nr      ? JournalSteuerung::BisNummer
                                   : datum ? JournalSteuerung::BisDatum
                                           : JournalSteuerung::BisKonto;
  if (von) fenster.Eingeben(vonFeld, *von);
  if (bis) fenster.Eingeben(bisFeld, *bis);
  if (!fenster.Ok()) return 1;
  std::cout << RasterText(fenster.raster, true);
  return 0;
}

}  // namespace kalvio::cli
