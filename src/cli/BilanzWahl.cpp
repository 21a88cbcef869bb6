/*
 * Parses the statement options of kalvio-cli and drives a statement window with them. BilanzSuchen
 * finds the statement by name, BilanzWahlLesen fills a BilanzWahl from the arguments and checks
 * them, and BilanzWaehlen then loads the matching window, types the choice in and presses OK, so
 * it expects a choice that BilanzWahlLesen accepted.
 */
#include "cli/BilanzWahl.h"

#include <algorithm>

#include "statements/BilanzModell.h"
#include "statements/SumSalModell.h"

namespace kalvio::cli {
namespace {

// "bilanzmonatlich" is found only when BilanzSuchen is called with mitMonatlich set.
constexpr Bilanzname kBilanzen[] = {
    {"bilanz", Bilanzart::Zweispaltig, "BILANZ"},
    {"bilanzusa", Bilanzart::Einspaltig, "BILANZUSA"},
    {"sumsal", Bilanzart::Summen, "SUMSAL"},
    {"bilanzmonatlich", Bilanzart::Monatssalden, "BILANZMONATLICH"},
};

bool Zahl(const std::string& text, int von, int bis, int& zahl) {
  // At most two digits, so std::stoi cannot overflow or throw here.
  if (text.empty() || text.size() > 2 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  zahl = std::stoi(text);
  return zahl >= von && zahl <= bis;
}

}  // namespace

const Bilanzname* BilanzSuchen(const std::string& name, bool mitMonatlich) {
  for (const Bilanzname& b : kBilanzen)
    if (name == b.name && (mitMonatlich || b.art != Bilanzart::Monatssalden)) return &b;
  return nullptr;
}

std::string BilanzWahlLesen(const std::vector<std::string>& a, const std::string& befehl,
                            const std::vector<std::string>& mitWert, const Bilanzname& bilanz, BilanzWahl& w) {
  const std::string vor = "'" + befehl + " " + bilanz.name + "': ";
  const bool summen = bilanz.art == Bilanzart::Summen;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::string& arg = a[i];
    // An option that takes a value consumes the next argument; options and other arguments may be
    // mixed in any order.
    const bool hatWert = arg == "--date" || arg == "--level" || arg == "--month" ||
                         std::find(mitWert.begin(), mitWert.end(), arg) != mitWert.end();
    if (hatWert && i + 1 >= a.size()) return vor + arg + " needs a value";
    if (arg == "--date") {
      if (summen) return vor + "the trial balance takes --month, not --date";
      w.datum = a[++i];
      // The window's field takes day and month, five characters: longer is refused, not cut.
      if (w.datum->empty() || w.datum->size() > 5) return vor + "--date takes day and month (at most 5 characters)";
    } else if (arg == "--level") {
      if (!Zahl(a[++i], 1, 4, w.stufe)) return vor + "--level needs a level from 1 to 4";
    } else if (arg == "--month") {
      if (!summen) return vor + "--month is the trial balance's; the others take --date";
      if (!Zahl(a[++i], 1, 12, w.monat)) return vor + "--month needs a month from 1 to 12";
    } else if (arg == "--debkred") {
      w.debKred = true;
    } else if (arg == "--foreign") {
      if (summen || bilanz.art == Bilanzart::Monatssalden)
        return vor + "only the balance sheets show foreign currencies";
      w.fremd = true;
    } else if (hatWert) {
      // A command's own valued option is kept as name and value for the command to read.
      w.weitere.emplace_back(arg, a[++i]);
    } else if (arg.starts_with("--")) {
      return vor + "unknown option " + arg;
    } else {
      // Anything else is a field, such as an accounting name; the caller checks how many it needs.
      w.felder.push_back(arg);
    }
  }
  // Checked after the loop so the order of --level and --debkred does not matter; the default
  // level 4 passes.
  if (w.debKred && w.stufe != 4) return vor + "--debkred summarises the accounts of level 4 only";
  return {};
}

std::unique_ptr<Bilanzfenster> BilanzWaehlen(Programm& programm, Buchhaltung& b, const Bilanzname& bilanz,
                                             const BilanzWahl& w, const std::string& befehl, std::string& fehler,
                                             bool& ok) {
  const std::string vor = "'" + befehl + " " + bilanz.name + "': ";
  // Set first so that every early return leaves ok false.
  ok = false;
  std::unique_ptr<Bilanzfenster> fenster;
  if (bilanz.art == Bilanzart::Summen) {
    auto summen = std::make_unique<SumSalModell>(programm, b);
    summen->Laden();
    // The window counts months from 0, the option from 1; 0 means no --month and leaves the
    // window's own month.
    if (w.monat != 0) summen->MonatWaehlen(w.monat - 1);
    fenster = std::move(summen);
  } else {
    auto bilanzFenster = std::make_unique<BilanzModell>(
        programm, b, bilanz.art == Bilanzart::Einspaltig ? Bilanzart::Einspaltig : Bilanzart::Zweispaltig);
    bilanzFenster->Laden();
    if (w.datum) bilanzFenster->StichtagAendern(*w.datum);
    if (w.fremd) {
      if (!bilanzFenster->FremdSichtbar()) {
        fehler = vor + "the accounting has no foreign currencies";
        return nullptr;
      }
      bilanzFenster->FremdKlick(true);
    }
    fenster = std::move(bilanzFenster);
  }
  if (!fenster->StufeAktiv(w.stufe)) {
    fehler = vor + "level " + std::to_string(w.stufe) + " cannot structure this chart";
    return nullptr;
  }
  // Summarising Debitor and Kreditor accounts takes the place of choosing a level; the level was
  // still checked above.
  if (w.debKred) {
    if (!fenster->ZusfassAktiv()) {
      fehler = vor + "the chart has neither Debitor nor Kreditor accounts";
      return nullptr;
    }
    fenster->ZusfassKlick(true);
  } else {
    fenster->StufeWaehlen(w.stufe);
  }
  // The window is returned even when OK refused, so the caller can tell a refused choice (status
  // 1) from a bad call (null).
  ok = fenster->Ok();
  return fenster;
}

}  // namespace kalvio::cli
