/*
 * Replaces the chart of accounts of a named accounting with one read from a text file. The file is
 * read with a size cap and parsed before anything else. A parse or rule failure is reported on
 * stderr with its line and reason, and the command ends with status 1 without writing. Only then
 * is the accounting loaded, and the replacement is refused when it already has postings.
 */
#include <iostream>

#include "accounts/KontenplanImport.h"
#include "cli/Befehle.h"
#include "cli/BuchhaltungLaden.h"
#include "platform/Dateien.h"

namespace kalvio::cli {
namespace {

// Refused charts are not written at all.
constexpr int Abgelehnt = 1;

// Turns a refused line into its message. A format fault takes precedence, and the rule number is
// only looked at when the format is Gut. Any rule number other than 1 to 7 gets the generic text.
const char* Grund(const KontenplanFehler& fehler) {
  switch (fehler.format) {
    case ZeilenFormat::Felder: return "format: not five fields separated by tabs";
    case ZeilenFormat::Index: return "format: KontoIndex is not 1 to 1000 or not after the line before";
    case ZeilenFormat::Nummer: return "format: KontoNr is not a whole number from 0 to 999999";
    case ZeilenFormat::Stufe: return "format: KontoStufe is not 0 to 4";
    case ZeilenFormat::Art: return "format: KontoArt is not 0 to 9";
    case ZeilenFormat::Bezeichnung:
      return "format: KontoBezeichnung holds a control character or one without a Windows-1252 code";
    case ZeilenFormat::Gut: break;
  }
  switch (fehler.regel) {
    case 1: return "rule 1: the number is used by another line";
    case 2: return "rule 2: a posting account (level 4) needs a number from 1 to 999999";
    case 3: return "rule 3: kinds 2 (Debitor), 4 (Kreditor), 7 (Sammel) and 8 (Startkapital) exist only at level 4";
    case 4: return "rule 4: a line that is not empty needs a name, a level and a kind";
    case 5: return "rule 5: the classes must follow in the order Aktiven, Passiven, Aufwand, Ertrag";
    case 6: return "rule 6: the Debitor lines, and the Kreditor lines, must each form one block";
    case 7: return "rule 7: at most one Sammel line and one Startkapital line";
    default: return "rule of a saved chart broken";
  }
}

}  // namespace

int KontenplanImport(Programm& programm, const Optionen& optionen) {
  if (optionen.argumente.size() != 2) return Falsch("'chart-import' takes the name of an accounting and a file");
  const std::string& name = optionen.argumente[0];
  const std::string& datei = optionen.argumente[1];
  std::string grund;
  const auto text = DateiLesen(datei, KontenplanHoechstLaenge, &grund);
  if (!text) {
    std::cerr << "kalvio-cli: " << grund << '\n';
    return FalscherAufruf;
  }
  const GelesenerKontenplan gelesen = KontenplanLesen(*text);
  // A chart with no level-4 line is reported with no line number, ahead of the line-specific
  // report below.
  if (gelesen.fehler && gelesen.fehler->ohneBuchungskonto) {
    std::cerr << "kalvio-cli: " << datei << ": no posting account (a line of level 4): nothing to post on\n";
    return Abgelehnt;
  }
  if (gelesen.fehler) {
    std::cerr << "kalvio-cli: " << datei << ": line " << gelesen.fehler->zeile << ": " << Grund(*gelesen.fehler)
              << '\n';
    return Abgelehnt;
  }
  Buchhaltung b;
  // The accounting is loaded only after the file has parsed cleanly.
  if (!BuchhaltungLaden(programm, optionen, name, b)) return FalscherAufruf;
  switch (KontenplanErsetzen(programm, b, gelesen.konten)) {
    case ErsetzenErgebnis::Ersetzt: return 0;
    case ErsetzenErgebnis::HatBuchungen:
      std::cerr << "kalvio-cli: " << name
                << ": has postings; its chart can only be changed in the chart of accounts editor\n";
      return Abgelehnt;
    // Fehlgeschlagen breaks out of the switch to the generic failure message below.
    case ErsetzenErgebnis::Fehlgeschlagen: break;
  }
  std::cerr << "kalvio-cli: " << name << ": the chart could not be replaced\n";
  return Abgelehnt;
}

}  // namespace kalvio::cli
