/*
 * Opens an accounting for a batch command through BuchhaltungOeffnen and reports on stderr what
 * the opening changed in its files. Before opening, it notes which data files already exist. That
 * way a converted file's backup, or a newly created posting file, is reported only when this
 * opening produced it. A bad name or a failed opening prints its reason and returns false.
 */
#include "cli/BuchhaltungLaden.h"

#include <iostream>
#include <optional>

#include "files/Satzdatei.h"
#include "platform/Dateien.h"
#include "store/BuchhaltungOeffnen.h"

namespace kalvio::cli {
namespace fs = std::filesystem;

namespace {

bool Vorhanden(const fs::path& basis, std::string_view endung) { return DateiVorhanden(DatenDateiPfad(basis, endung)); }

// Zero counts print nothing, so only the kinds of change that happened show up.
void Anzahl(std::ostream& aus, const std::string& vorsatz, int n, const char* was) {
  if (n > 0) aus << vorsatz << n << " posting record(s) " << was << '\n';
}

}  // namespace

bool BuchhaltungLaden(Programm& programm, const Optionen& optionen, std::string name, Buchhaltung& buchhaltung) {
  // A trailing ".kal" is cut off in any letter case: "Demo.KAL" lowercases its last four
  // characters to ".kal" and becomes "Demo". A name of four characters or fewer is left as it is.
  std::string endung = name.size() > 4 ? name.substr(name.size() - 4) : std::string();
  // Lowercasing covers ASCII letters only, by adding 32 to 'A'..'Z'.
  for (char& c : endung) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
  if (endung == ".kal") name.resize(name.size() - 4);
  const std::string vorsatz = "kalvio-cli: " + name + ": ";
  if (!BuchhaltungsNameZulaessig(name)) {
    std::cerr << vorsatz << "not the name of an accounting in the start directory (give the directory with --dir)\n";
    return false;
  }
  const fs::path basis = programm.StartVerzeichnis() / name;
  // These checks are taken before opening so that the later checks can tell which files the
  // opening itself created.
  const bool traVorher = Vorhanden(basis, ".TRA");
  const bool traAltVorher = Vorhanden(basis, ".TRA.ALT");
  const bool plaAltVorher = Vorhanden(basis, ".PLA.ALT");

  OeffnenAnschluesse haken;
  // Without --password the list of answers is empty.
  haken.passwortAbfrage =
      PasswortAntworten(optionen.passwort ? std::vector{*optionen.passwort} : std::vector<std::string>{});
  const OeffnenBericht bericht = BuchhaltungOeffnen(programm, buchhaltung, name, std::nullopt, haken);
  // A cancelled opening is reported as a missing password only when none was given. With a
  // password given, it falls through to the general message below.
  if (bericht.stand == OeffnenStand::Abgebrochen && !optionen.passwort) {
    std::cerr << vorsatz << "protected by a password: give --password or KALVIO_PASSWORD\n";
    return false;
  }
  if (!bericht.Geoeffnet()) {
    std::cerr << vorsatz << "cannot be opened\n";
    return false;
  }

  // The conversion is reported only if .TRA.ALT appeared during this opening, not if it was left
  // over from an earlier one.
  const bool umgewandelt = bericht.buchungenUmgestellt && !traAltVorher && Vorhanden(basis, ".TRA.ALT");
  if (umgewandelt) {
    std::cerr << vorsatz << "posting file converted to the current record layout; the old one is kept as "
              << DatenDateiPfad(basis, ".TRA.ALT").filename().string() << '\n';
  }
  if (!traVorher && Vorhanden(basis, ".TRA")) std::cerr << vorsatz << "empty posting file created\n";
  Anzahl(std::cerr, vorsatz, bericht.buchungen.getauscht, "with the two accounts exchanged and the amount negated");
  Anzahl(std::cerr, vorsatz, bericht.buchungen.verworfen, "discarded as unreadable");
  Anzahl(std::cerr, vorsatz, bericht.buchungen.geaendert, "rewritten (voucher number or foreign amount reset)");
  if (bericht.fremdbetraegeGenullt) std::cerr << vorsatz << "foreign amounts of the postings set to zero once\n";
  if (bericht.planungUmgestellt && !plaAltVorher && Vorhanden(basis, ".PLA.ALT")) {
    std::cerr << vorsatz << "planning file converted to the current record layout; the old one is kept as "
              << DatenDateiPfad(basis, ".PLA.ALT").filename().string() << '\n';
  }
  if (bericht.strukturGeschrieben) std::cerr << vorsatz << "structure file written\n";
  return true;
}

}  // namespace kalvio::cli
