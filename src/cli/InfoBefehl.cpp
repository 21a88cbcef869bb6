/*
 * Opens an accounting as the program does and prints its main facts on stdout. A failed opening
 * returns FalscherAufruf.
 */
#include <iostream>

#include "cli/Befehle.h"
#include "cli/BuchhaltungLaden.h"

namespace kalvio::cli {
namespace {

// Codes 0 to 2 map to a text. Any other value is shown with its number, e.g. 5 gives "unknown
// (5)".
std::string Darstellung(int betragsDarstellung) {
  switch (betragsDarstellung) {
    case 0: return "2 decimals";
    case 1: return "whole numbers";
    case 2: return "3 decimals";
    default: return "unknown (" + std::to_string(betragsDarstellung) + ")";
  }
}

}  // namespace

int Info(Programm& programm, const Optionen& optionen) {
  if (optionen.argumente.size() != 1) return Falsch("'info' takes the name of one accounting");
  Buchhaltung b;
  if (!BuchhaltungLaden(programm, optionen, optionen.argumente[0], b)) return FalscherAufruf;
  // A new accounting has no period yet. Postings available is MaxBuchungen minus those entered.
  std::cout << "Accounting: " << b.buchhaltungsPfad.filename().string() << '\n'
            << "Period: " << (b.neueBuchhaltung ? std::string("none") : b.startDatumText + " - " + b.endDatumText)
            << '\n'
            << "Header line: " << b.kopfzeile << '\n'
            << "Account lines: " << b.konten.anzahlKonten << '\n'
            << "Postings entered: " << b.anzahlBuchungen << '\n'
            << "Postings available: " << MaxBuchungen - b.anzahlBuchungen << '\n'
            << "Amount display: " << Darstellung(b.betragsDarstellung) << '\n'
            << "Protected: " << (b.passwort.empty() ? "no" : "yes") << '\n';
  return 0;
}

}  // namespace kalvio::cli
