/*
 * Reads the journal options into a JournalWahl, then applies them to a JournalModell.
 * JournalWaehlen chooses the order, types the range into the fields that fit that order, and
 * presses OK.
 */
#include "cli/JournalWahl.h"

#include <algorithm>

namespace kalvio::cli {

std::string JournalWahlLesen(const std::vector<std::string>& a, const std::string& befehl,
                             const std::vector<std::string>& mitWert, JournalWahl& w) {
  const std::string vor = "'" + befehl + "': ";
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::string& arg = a[i];
    if (arg == "--order") {
      // If --order has no value, the empty string falls to the error below.
      const std::string wert = i + 1 < a.size() ? a[++i] : std::string();
      if (wert == "number")
        w.ordnung = JournalOrdnung::NachNr;
      else if (wert == "date")
        w.ordnung = JournalOrdnung::NachDatNr;
      else if (wert == "account")
        w.ordnung = JournalOrdnung::NachKtoDatNr;
      else
        return vor + "--order is number, date or account";
    } else if (arg == "--from" || arg == "--to" || std::find(mitWert.begin(), mitWert.end(), arg) != mitWert.end()) {
      if (i + 1 >= a.size()) return vor + arg + " needs a value";
      const std::string& wert = a[++i];
      if (arg == "--from")
        w.von = wert;
      else if (arg == "--to")
        w.bis = wert;
      else
        w.weitere.emplace_back(arg, wert);
    } else if (arg.starts_with("--")) {
      return vor + "unknown option " + arg;
    } else {
      w.felder.push_back(arg);
    }
  }
  return {};
}

bool JournalWaehlen(JournalModell& fenster, const JournalWahl& w) {
  fenster.OrdnungWaehlen(w.ordnung);
  // The range fields follow the order. With date order, --from goes to VonDatum; with account
  // order, to VonKonto.
  const bool nr = w.ordnung == JournalOrdnung::NachNr, datum = w.ordnung == JournalOrdnung::NachDatNr;
  const JournalSteuerung vonFeld = nr      ? JournalSteuerung::VonNummer
                                   : datum ? JournalSteuerung::VonDatum
                                           : JournalSteuerung::VonKonto;
  const JournalSteuerung bisFeld = nr      ? JournalSteuerung::BisNummer
                                   : datum ? JournalSteuerung::BisDatum
                                           : JournalSteuerung::BisKonto;
  // A bound that was not given leaves its field as the window loaded it.
  if (w.von) fenster.Eingeben(vonFeld, *w.von);
  if (w.bis) fenster.Eingeben(bisFeld, *w.bis);
  return fenster.Ok();
}

}  // namespace kalvio::cli
