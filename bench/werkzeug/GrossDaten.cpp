// Writes the largest accounting (or a share of it), opens it once as every
// later run finds it, and writes the same postings as a ledger journal: the
// data of the whole-process comparison in scripts/bench.
//   kalvio-bench-daten DIR NAME POSTINGS
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "../GrossBuchhaltung.h"
#include "../GrossWelt.h"
#include "base/Datum.h"
#include "ledger/PeriodenTag.h"
#include "platform/Dateien.h"
#include "store/BuchhaltungOeffnen.h"

using namespace kalvio;

namespace {

// Ten-thousandths as a number with four decimals.
std::string Betrag(std::int64_t roh) {
  const std::uint64_t betrag = roh < 0 ? static_cast<std::uint64_t>(-roh) : static_cast<std::uint64_t>(roh);
  char text[32];
  std::snprintf(text, sizeof text, "%s%llu.%04llu", roh < 0 ? "-" : "", static_cast<unsigned long long>(betrag / 10000),
                static_cast<unsigned long long>(betrag % 10000));
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: kalvio-bench-daten DIR NAME POSTINGS\n";
    return 2;
  }
  const std::filesystem::path verzeichnis = argv[1];
  const std::string name = argv[2];
  const int anzahl = std::atoi(argv[3]);
  if (anzahl < 1 || anzahl > MaxBuchungen) {
    std::cerr << "kalvio-bench-daten: POSTINGS is 1 to " << MaxBuchungen << '\n';
    return 2;
  }
  std::filesystem::create_directories(verzeichnis);
  StilleOberflaeche ui;
  SystemUhr uhr;
  Programm programm(ui, uhr, Maschinenfakten{verzeichnis, TempVerzeichnis(), {".", "dd.MM.yy", ",", "."}, 1.0f});
  GrossBestand bestand;
  if (!GrossBuchhaltungSchreiben(programm, verzeichnis, name, anzahl, bestand)) return 1;
  Buchhaltung b;
  if (!BuchhaltungOeffnen(programm, b, name, std::nullopt, {}).Geoeffnet()) return 1;

  // Accounts by number, amounts with four decimals, one transaction a posting.
  std::ofstream journal(verzeichnis / (name + ".ledger"));
  const int jahr = VollesJahr(b.startJahr);
  for (int nr = 1; nr <= b.buchungsdatei->AnzahlBuchungen(); ++nr) {
    const BuchungsSatz& satz = b.buchungsdatei->Satz(nr);
    if (satz.datum < 1) continue;
    const TagMonat tm = AusKalenderTag(satz.datum);
    char datum[16];
    std::snprintf(datum, sizeof datum, "%04d/%02d/%02d", jahr, tm.monat, tm.tag);
    const auto konto = [&](std::int16_t k) { return b.konten[std::abs(static_cast<int>(k))].kontoNr; };
    journal << datum << " Posting " << nr << "\n    " << konto(satz.konto1) << "    " << Betrag(satz.betrag.Roh())
            << "\n    " << konto(satz.konto2) << "    " << Betrag(-satz.betrag.Roh()) << "\n\n";
  }
  journal.close();
  if (!journal) {
    std::cerr << "kalvio-bench-daten: the ledger journal cannot be written\n";
    return 1;
  }
  std::cout << name << ": " << b.anzahlBuchungen << " posting records\n";
  return 0;
}
