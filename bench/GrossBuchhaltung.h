// The largest accounting the program allows, for the benchmarks: a chart
// of 1000 lines in four levels and classes, and up to 32700 postings over a
// calendar year, with deleted records and with both orders of the two
// accounts, so that the exchange rules fire on the first opening.
#pragma once

#include <filesystem>
#include <string_view>

namespace kalvio {

class Programm;

inline constexpr int GrossKontenZeilen = 1000;

struct GrossBestand {
  int buchungen = 0;     // records in the posting file
  int geloescht = 0;     // of them deleted (empty) records
  int zuTauschen = 0;    // records the first opening turns round
  int eroeffnungen = 0;  // opening postings against the opening-capital account
};

// Writes `name`.kal and `name`.TRA into `verzeichnis` through the store's
// writers: `anzahlBuchungen` records (at most 32700) drawn from a fixed
// seed. False when a file cannot be written (reported).
bool GrossBuchhaltungSchreiben(const Programm& programm, const std::filesystem::path& verzeichnis,
                               std::string_view name, int anzahlBuchungen, GrossBestand& bestand);

}  // namespace kalvio
