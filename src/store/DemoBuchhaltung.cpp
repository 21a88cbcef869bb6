#include "store/DemoBuchhaltung.h"

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "base/Datum.h"
#include "base/Meldungen.h"
#include "files/LetzteDatei.h"
#include "files/Satzdatei.h"
#include "frame/Programm.h"
#include "ledger/Buchhaltung.h"
#include "platform/Dateien.h"
#include "store/DemoBuchungen.h"
#include "store/DemoKontenplan.h"
#include "store/MandantDatei.h"
#include "store/Textnummern.h"

namespace kalvio {
namespace fs = std::filesystem;

namespace {

bool IstStrukturDatei(const std::string& name) {
  if (name.size() <= StrukturEndung.size()) return false;
  std::string endung = name.substr(name.size() - StrukturEndung.size());
  for (char& c : endung) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return endung == StrukturEndung;
}

// The calendar year `jahr` and everything a new accounting sets, with the
// one-time conversions marked as done: the files are written in the
// current layouts.
void Einrichten(Buchhaltung& b, int jahr) {
  b.startTag = 1;
  b.startMonat = 1;
  b.periodenStart = KalenderTagAus(1, 1);
  b.periodenBasis = KalenderTagAus(1, 1);
  b.startJahr = demo::JahrText(jahr);
  b.endTag = 31;
  b.endMonat = 12;
  b.periodenEnde = KalenderTagAus(31, 12);
  b.endJahr = demo::JahrText(jahr);
  b.letzterVollerMonatText = "0";
  b.kopfzeile = "Muster Bürobedarf, Musterstadt";
  b.traKonvertiert = 1;
  b.fremdbetraegeGenullt = 1;
  b.plaKonvertiert = 1;
  b.planDateiAngelegt = 1;
  b.belegnummerFeld = 1;
  demo::KontenplanSetzen(b);
}

constexpr std::string_view DemoMandant = "Muster Bürobedarf";

MandantSatz DemoMandantSatz() {
  MandantSatz satz;
  satz.mandantName = DemoMandant;
  satz.mandantDateien = {std::string(DemoName)};
  satz.mandantLetzteDatei = DemoName;
  satz.mandantAdresse = "Anna Muster\nHauptstraße 12\n12345 Musterstadt";
  satz.mandantBemerkungen =
      "Demo-Buchhaltung: Handel mit Bürobedarf, Ladengeschäft und Firmenkunden, zwei Angestellte. Umsatzsteuer "
      "vierteljährlich.";
  return satz;
}

// Where the demo client goes in the client register: its own record when
// the register has it already (the demo accounting added to its list),
// else the first free record, else a new one at the end. The record found
// there before comes back in `vorher`.
std::size_t MandantStelle(const std::vector<MandantSatz>& saetze, MandantSatz& satz, MandantSatz& vorher) {
  for (std::size_t i = 0; i < saetze.size(); ++i) {
    if (saetze[i].mandantName != DemoMandant) continue;
    vorher = saetze[i];
    satz = saetze[i];
    auto& dateien = satz.mandantDateien;
    if (std::find(dateien.begin(), dateien.end(), DemoName) == dateien.end() && dateien.size() < MaxMandantDateien)
      dateien.emplace_back(DemoName);
    satz.mandantLetzteDatei = DemoName;
    return i + 1;
  }
  const auto frei = std::find_if(saetze.begin(), saetze.end(), [](const MandantSatz& m) { return m.Frei(); });
  return static_cast<std::size_t>(frei - saetze.begin()) + 1;
}

template <class Satz, class Schreiber>
std::string Datei(const std::vector<Satz>& saetze, Schreiber schreiben) {
  std::string inhalt;
  for (const Satz& satz : saetze) inhalt += schreiben(satz);
  return inhalt;
}

}  // namespace

bool DemoVerzeichnisBelegt(const fs::path& verzeichnis) {
  std::error_code fehler;
  for (fs::directory_iterator it(verzeichnis, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
    if (!it->is_directory(fehler) && IstStrukturDatei(it->path().filename().string())) return true;
  }
  for (const char* endung : {".TRA", ".MEM", ".PLA"}) {
    if (DateiFinden(verzeichnis, std::string(DemoName) + endung)) return true;
  }
  return false;
}

std::optional<DemoUmfang> DemoAnlegen(const Programm& programm, const fs::path& verzeichnis) {
  Oberflaeche& ui = programm.Ui();
  const Texte& texte = programm.Sprache();
  std::error_code fehler;
  fs::create_directories(verzeichnis, fehler);
  if (fehler) {
    DateiFehlerMelden(TextDateiNichtSchreibbar, verzeichnis.string() + ": " + fehler.message(), ui, texte);
    return std::nullopt;
  }
  // What cannot be listed cannot be known to hold no accounting.
  if (fs::directory_iterator probe(verzeichnis, fehler); fehler) {
    DateiFehlerMelden(TextDateiNichtLesbar, verzeichnis.string() + ": " + fehler.message(), ui, texte);
    return std::nullopt;
  }
  if (DemoVerzeichnisBelegt(verzeichnis)) {
    Melden(ui, texte, texte(TextDemoVerzeichnisBelegt) + verzeichnis.string(), TitelFehler, Symbol::Warnung);
    return std::nullopt;
  }

  const int jahr = programm.Zeit().jetzt().jahr;
  Buchhaltung b;
  b.buchhaltungsPfad = verzeichnis / DemoName;
  // A fixed carrier too, so that the same year gives the same files.
  b.zufallsZeichen = [zufall = std::mt19937(demo::StandardSaat)]() mutable {
    return static_cast<char>('0' + zufall() % 43);
  };
  Einrichten(b, jahr);
  const demo::DemoDaten daten = demo::DemoDatenErzeugen(b, jahr);

  const std::pair<std::string_view, std::string> dateien[] = {
      {".TRA", Datei(daten.buchungen, [](const BuchungsWerte& w) { return BuchungsSatzSchreiben(SatzBilden(w, "")); })},
      {".MEM", Datei(daten.memos, MemoSatzSchreiben)},
      {".PLA", Datei(daten.planung, PlanungsSatzSchreiben)},
  };
  std::vector<fs::path> geschrieben;
  const auto aufgeben = [&] {
    for (const fs::path& pfad : geschrieben) fs::remove(pfad, fehler);
    return std::nullopt;
  };
  for (const auto& [endung, inhalt] : dateien) {
    const fs::path pfad = DatenDateiPfad(b.buchhaltungsPfad, endung);
    if (const auto grund = DateiErsetzen(pfad, inhalt)) {
      DateiFehlerMelden(TextDateiNichtSchreibbar, *grund, ui, texte);
      return aufgeben();
    }
    geschrieben.push_back(pfad);
  }
  // The client that holds the accounting in the client register; put back
  // as it was when the accounting cannot be completed.
  const MandantDatei mandantDatei(verzeichnis);
  std::string grund;
  const auto mandanten = mandantDatei.Lesen(grund);
  MandantSatz mandant = DemoMandantSatz();
  MandantSatz vorher;
  const bool registerNeu = !fs::exists(mandantDatei.Pfad(), fehler);
  const std::size_t stelle = mandanten ? MandantStelle(*mandanten, mandant, vorher) : 0;
  if (!mandanten || !mandantDatei.Schreiben(stelle, mandant, grund)) {
    DateiFehlerMelden(TextDateiNichtSchreibbar, grund, ui, texte);
    return aufgeben();
  }
  b.strukturGeaendert = true;
  if (!b.StrukturSchreiben(programm)) {
    if (registerNeu)
      fs::remove(mandantDatei.Pfad(), fehler);
    else
      mandantDatei.Schreiben(stelle, vorher, grund);
    return aufgeben();
  }
  b.StrukturFreigeben();
  // Selected when the program shows its lists; a convenience only.
  LetzteDateiSchreiben(verzeichnis, std::string(DemoName) + std::string(StrukturEndung));
  mandantDatei.LetztenMandantenSchreiben(DemoMandant, grund);
  return DemoUmfang{b.buchhaltungsPfad, b.konten.anzahlKonten, static_cast<int>(daten.buchungen.size())};
}

}  // namespace kalvio
