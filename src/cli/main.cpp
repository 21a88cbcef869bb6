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
#include "store/BuchhaltungPruefen.h"
#include "store/StrukturMeldungen.h"

using namespace kalvio;

namespace {

constexpr int kFalscherAufruf = 2;
constexpr TextId kTextFalschesPasswort = 940;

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

// The base name of an accounting: "NAME" or "NAME.kal" in the start directory.
std::filesystem::path Basis(const cli::Optionen& optionen, std::string name) {
  if (name.size() > 4 && (name.ends_with(".kal") || name.ends_with(".KAL"))) name.resize(name.size() - 4);
  return std::filesystem::path(optionen.verzeichnis) / name;
}

int Pruefen(const Programm& programm, const cli::Optionen& optionen) {
  if (optionen.argumente.size() != 1) return Falsch("'check' takes the name of one accounting");
  const auto basis = Basis(optionen, optionen.argumente[0]);
  const PruefBericht bericht = BuchhaltungPruefen(programm, basis, optionen.passwort);
  auto unlesbar = [&](const std::string& text) {
    std::cerr << "kalvio-cli: " << basis.string() << ": " << text << '\n';
    return kFalscherAufruf;
  };
  switch (bericht.stand) {
    case PruefStand::Gelesen: break;
    case PruefStand::StrukturFehler: {
      const auto& s = bericht.struktur;
      if (s.status == StrukturStatus::Belegt) return unlesbar(programm.LadeText(TextBuchhaltungBelegt));
      if (s.status == StrukturStatus::FalscheKennung)
        return unlesbar(programm.LadeText(TextAltesDateiformat) + " " + programm.LadeText(TextMitKalkonvUmwandeln));
      const TextId text = s.status == StrukturStatus::Beschaedigt ? TextStrukturBeschaedigt : TextStrukturNichtLesbar;
      return unlesbar(programm.LadeText(text) + " " + s.grund);
    }
    case PruefStand::PasswortFehlt: return unlesbar("protected by a password: give --password or KALVIO_PASSWORD");
    case PruefStand::PasswortFalsch: return unlesbar(programm.LadeText(kTextFalschesPasswort));
    case PruefStand::BuchungenFehler: return unlesbar("cannot read the posting file " + bericht.grund);
  }
  std::cout << "Accounting: " << basis.string() << '\n'
            << "Period: " << bericht.startDatum << " - " << bericht.endDatum << '\n'
            << "Account lines: " << bericht.kontenZeilen << '\n'
            << "Postings: " << bericht.buchungen.anzahlBuchungen << '\n';
  if (bericht.layout == SatzLayout::Alt) std::cout << "Posting file: old layout, converted at the next opening\n";
  if (bericht.layout == SatzLayout::Unklar) std::cout << "Posting file: its length fits no record layout\n";
  for (const SatzFund& fund : bericht.buchungen.fehlerhaft) {
    std::cout << "Record " << fund.nr << ": " << BefundText(fund.befund, programm.Sprache()) << '\n';
  }
  if (bericht.buchungen.abgeschnitten) std::cout << "Posting file: ends inside a record\n";
  if (bericht.buchungen.zuViele) std::cout << "Posting file: more records than an accounting can hold\n";
  const int probleme = bericht.Probleme();
  std::cout << (probleme == 0 ? std::string("No problems found.") : std::to_string(probleme) + " problem(s) found.")
            << '\n';
  return probleme == 0 ? 0 : 1;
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
  if (optionen->befehl == "check") return Pruefen(programm, *optionen);
  return Falsch("unknown command '" + optionen->befehl + "'");
}
