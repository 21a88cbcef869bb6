// kalvio-cli: the batch front end over the core. Argument handling and calls
// into the core only.
#include <charconv>
#include <iostream>
#include <string>
#include <vector>

#include "cli/KonsolenOberflaeche.h"
#include "cli/Optionen.h"
#include "frame/Einstellungen.h"
#include "frame/Programm.h"
#include "platform/Dateien.h"

using namespace kalvio;

namespace {

constexpr int kFalscherAufruf = 2;

int Falsch(const std::string& text) {
  std::cerr << "kalvio-cli: " << text << "\nTry 'kalvio-cli --help'.\n";
  return kFalscherAufruf;
}

int AlleTexte(const Programm& programm, const cli::Optionen& optionen) {
  if (!optionen.argumente.empty()) return Falsch("'texts' takes no arguments");
  const auto& tabelle = programm.Sprache().Tabelle();
  for (const TextId id : tabelle.Ids(programm.SprachNr())) {
    std::cout << id << '\t' << TextMaskieren(programm.LadeText(id)) << '\n';
  }
  return 0;
}

int EinText(const Programm& programm, const cli::Optionen& optionen) {
  if (optionen.argumente.size() != 1) return Falsch("'text' takes one text number");
  const std::string& arg = optionen.argumente[0];
  TextId id = 0;
  const auto [ende, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), id);
  if (ec != std::errc() || ende != arg.data() + arg.size()) return Falsch("'" + arg + "' is not a text number");
  std::cout << programm.LadeText(id) << '\n';
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string fehler;
  const auto optionen = cli::OptionenLesen(std::vector<std::string>(argv + 1, argv + argc), fehler);
  if (!optionen) return Falsch(fehler);
  if (optionen->hilfe) {
    std::cout << cli::Gebrauch;
    return 0;
  }
  if (optionen->befehl.empty()) return Falsch("no command given");

  cli::KonsolenOberflaeche ui(std::cerr);
  SystemUhr uhr;
  Maschinenfakten fakten{optionen->verzeichnis, TempVerzeichnis(), cli::RegionFuer(*optionen), 1.0f};
  Programm programm(ui, uhr, fakten);
  // The batch tool reads the settings file but never creates or changes it.
  const int sprache = optionen->sprachNr.value_or(Einstellungsdatei(fakten.startVerzeichnis).Lesen(false).sprachNr);
  programm.SpracheSetzen(sprache);

  if (optionen->befehl == "texts") return AlleTexte(programm, *optionen);
  if (optionen->befehl == "text") return EinText(programm, *optionen);
  return Falsch("unknown command '" + optionen->befehl + "'");
}
