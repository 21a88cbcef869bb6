/*
 * Turns the command line of the overview and list commands into a UeberWahl, then drives the
 * overview window with that choice. Callers run UeberArtAus or ListenSchluessel on the report name
 * first. UeberWahlLesen then parses the rest, and UeberWaehlen loads the window, sets level and
 * month, and presses OK.
 */
#include "cli/UeberWahl.h"

#include <algorithm>

namespace kalvio::cli {
namespace {

// Takes one or two digits only, so stoi cannot overflow and signs or blanks fail. "07" gives 7. A
// value outside von..bis still writes zahl but returns false.
bool Zahl(const std::string& text, int von, int bis, int& zahl) {
  if (text.empty() || text.size() > 2 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  zahl = std::stoi(text);
  return zahl >= von && zahl <= bis;
}

}  // namespace

bool UeberArtAus(const std::string& name, UeberArt& art) {
  if (name == "year" || name == "jahrue") {
    art = UeberArt::Jahr;
    return true;
  }
  if (name == "month" || name == "monue") {
    art = UeberArt::Monat;
    return true;
  }
  return false;
}

const char* ListenSchluessel(const std::string& name) {
  if (name == "namen") return "NAMEN";
  if (name == "buchmemo") return "BUCHMEMO";
  return nullptr;
}

std::string UeberWahlLesen(const std::vector<std::string>& a, const std::string& befehl,
                           const std::vector<std::string>& mitWert, UeberArt art, UeberWahl& w) {
  const std::string vor = "'" + befehl + "': ";
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::string& arg = a[i];
    // The check comes before the option is handled, so a value-taking option at the end of the
    // list is reported instead of reading past the end.
    const bool hatWert =
        arg == "--level" || arg == "--month" || std::find(mitWert.begin(), mitWert.end(), arg) != mitWert.end();
    if (hatWert && i + 1 >= a.size()) return vor + arg + " needs a value";
    if (arg == "--level") {
      if (!Zahl(a[++i], 1, 4, w.stufe)) return vor + "--level needs a level from 1 to 4";
    } else if (arg == "--month") {
      if (art != UeberArt::Monat) return vor + "--month is the monthly overview's";
      if (!Zahl(a[++i], 1, 12, w.monat)) return vor + "--month needs a month from 1 to 12";
    } else if (hatWert) {
      // Options named in mitWert are kept with their values, in command-line order, for the caller
      // to read (as PdfWert reads --pdf).
      w.weitere.emplace_back(arg, a[++i]);
    } else if (arg.starts_with("--")) {
      return vor + "unknown option " + arg;
    } else {
      w.felder.push_back(arg);
    }
  }
  return {};
}

std::unique_ptr<UeberFenster> UeberWaehlen(Programm& programm, Buchhaltung& b, UeberArt art, const UeberWahl& w,
                                           const std::string& befehl, std::string& fehler, bool& ok) {
  // ok is cleared first, so it is false on the null return as well.
  ok = false;
  auto fenster = std::make_unique<UeberFenster>(programm, b, art);
  fenster->Laden();
  // The window has to be loaded before it can tell which levels this chart allows.
  if (!fenster->StufeAktiv(w.stufe)) {
    fehler = "'" + befehl + "': level " + std::to_string(w.stufe) + " cannot structure this chart";
    return nullptr;
  }
  fenster->StufeWaehlen(w.stufe);
  // monat 0 keeps the window's own month. Months 1-12 become the window's 0-based index, so 3
  // selects index 2.
  if (w.monat != 0) fenster->MonatWaehlen(w.monat - 1);
  ok = fenster->Ok();
  return fenster;
}

}  // namespace kalvio::cli
