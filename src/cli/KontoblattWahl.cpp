/*
 * Reads the sheet options into a KontoblattWahl, then replays that choice on the account sheet
 * dialog as a user would. KontoblattWahlLesen must succeed first. Its final checks leave at most
 * one of month, range and balance set, so the if-chain in KontoblattWaehlen picks exactly one
 * dialog action, or the whole sheet when none is set.
 */
#include "cli/KontoblattWahl.h"

#include <algorithm>

namespace kalvio::cli {

std::string KontoblattWahlLesen(const std::vector<std::string>& a, const std::string& befehl,
                                const std::vector<std::string>& mitWert, KontoblattWahl& w) {
  const std::string vor = "'" + befehl + "': ";
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::string& arg = a[i];
    const auto wert = [&](std::string& ziel) {
      if (i + 1 >= a.size()) return false;
      // Advances the shared loop index past the value, so the loop's own increment moves on to the
      // next argument.
      ziel = a[++i];
      return true;
    };
    if (arg == "--month") {
      std::string text;
      // Only one or two digits get through, so stoi cannot throw: "07" gives 7, while "13" passes
      // here and is refused by the range check.
      if (!wert(text) || text.empty() || text.size() > 2 || text.find_first_not_of("0123456789") != std::string::npos)
        return vor + "--month needs a month from 1 to 12";
      w.monat = std::stoi(text);
      if (w.monat < 1 || w.monat > 12) return vor + "--month needs a month from 1 to 12";
    } else if (arg == "--from" || arg == "--to") {
      // Either option alone marks a range; the check after the loop then demands both dates.
      if (!wert(arg == "--from" ? w.von : w.bis)) return vor + arg + " needs a date";
      w.bereich = true;
    } else if (arg == "--open-items") {
      w.offen = true;
    } else if (arg == "--balance") {
      w.stand = true;
    } else if (arg == "--vouchers") {
      w.belege = true;
    } else if (arg == "--foreign") {
      w.fremd = true;
    } else if (std::find(mitWert.begin(), mitWert.end(), arg) != mitWert.end()) {
      std::string text;
      if (!wert(text)) return vor + arg + " needs a value";
      w.weitere.emplace_back(arg, text);
    } else if (arg.starts_with("--")) {
      return vor + "unknown option " + arg;
    } else {
      w.felder.push_back(arg);
    }
  }
  // Booleans add as 0 or 1: --month 3 together with --balance sums to 2 and is refused.
  if ((w.monat != 0) + w.bereich + w.stand > 1) return vor + "choose one of --month, --from/--to and --balance";
  if (w.bereich && (w.von.empty() || w.bis.empty())) return vor + "--from and --to go together";
  if (w.offen && !w.bereich) return vor + "--open-items needs --from and --to";
  return {};
}

std::string KontoblattWaehlen(AnschKontoModell& dialog, const std::string& konto, const KontoblattWahl& w,
                              const std::string& befehl) {
  dialog.Laden();
  dialog.Aktivieren();
  dialog.KontoNrAendern(konto);
  if (w.monat != 0) {
    // The dialog's month list is zero-based, so month 1 selects entry 0.
    dialog.MonatslisteWahl(w.monat - 1);
  } else if (w.bereich) {
    dialog.OpBoxKlick(w.offen);
    dialog.VonDatumAendern(w.von);
    dialog.BisDatumAendern(w.bis);
  } else if (w.stand) {
    dialog.StandKlick();
  } else {
    dialog.GanzesBlattKlick();
  }
  if (w.fremd) {
    if (!dialog.CurrencySichtbar()) return "'" + befehl + "': account " + konto + " has no foreign currency";
    dialog.CurrencyKlick(true);
  }
  return {};
}

}  // namespace kalvio::cli
