/*
 * Helpers the commands share: Falsch reports a bad call, TextAnnehmen explains why a text argument
 * is refused, Basis turns an accounting name into a path in the start directory, and BefehlSuchen
 * maps a command name to its function through a fixed table.
 */
#include "cli/Befehle.h"

#include <iostream>
#include <string_view>
#include <utility>

#include "base/TextMangel.h"

namespace kalvio::cli {

int Falsch(const std::string& text) {
  std::cerr << "kalvio-cli: " << text << "\nTry 'kalvio-cli --help'.\n";
  // Returning the status lets a command end with return Falsch(...).
  return FalscherAufruf;
}

bool TextAnnehmen(std::string_view befehl, std::string_view argument, std::string_view text, std::size_t hoechstens) {
  const TextMangel mangel = TextMangelSuchen(text, hoechstens);
  if (mangel == TextMangel::Keiner) return true;
  std::cerr << "kalvio-cli: '" << befehl << "': " << argument << ' ';
  switch (mangel) {
    case TextMangel::Steuerzeichen: std::cerr << "holds a control character (a tab or a line break, say)\n"; break;
    case TextMangel::NichtDarstellbar: std::cerr << "holds a character without a Windows-1252 code\n"; break;
    case TextMangel::ZuLang: std::cerr << "has more than " << hoechstens << " characters\n"; break;
    // Not reached, since Keiner returned above; it keeps the switch covering every value.
    case TextMangel::Keiner: break;
  }
  return false;
}

std::filesystem::path Basis(const Optionen& optionen, std::string name) {
  // Only the all-lower or all-upper ending is stripped, and only when a name is left, so ".kal"
  // alone stays as it is.
  if (name.size() > 4 && (name.ends_with(".kal") || name.ends_with(".KAL"))) name.resize(name.size() - 4);
  return std::filesystem::path(optionen.verzeichnis) / name;
}

Befehl BefehlSuchen(const std::string& name) {
  // One line a command.
  static constexpr std::pair<std::string_view, Befehl> kBefehle[] = {
      {"texts", AlleTexte},
      {"text", EinText},
      {"check", Pruefen},
      {"info", Info},
      {"balances", Salden},
      {"demo", Demo},
      {"new", Neu},
      {"chart", Kontenplan},
      {"chart-import", KontenplanImport},
      {"carry-forward", Uebertrag},
      {"backup", Sicherung},
      {"post", Buchen},
      {"sheet", Kontoblatt},
      {"journal", Journal},
      {"statement", Bilanz},
      {"overview", Ueberblick},
      {"search", Suchen},
      {"export", Exportieren},
      {"print", Drucken},
      {"plan", Planen},
      {"plan-set", PlanSetzen},
      {"plan-import", PlanImport},
  };
  // Names must match exactly, so "text" and "texts" never shadow each other.
  for (const auto& [befehlName, befehl] : kBefehle) {
    if (befehlName == name) return befehl;
  }
  return nullptr;
}

}  // namespace kalvio::cli
