#include <algorithm>
#include <iostream>

#include "base/Meldungen.h"
#include "cli/Befehle.h"
#include "cli/BuchhaltungLaden.h"
#include "planning/PlanKonto.h"
#include "platform/Dateien.h"

namespace kalvio::cli {
namespace {

// What the window writes on closing.
int Abschluss(Programm& programm, Buchhaltung& b, int status) {
  if (b.strukturGeaendert && !b.StrukturSchreiben(programm)) return 1;
  return status;
}

}  // namespace

// plan NAME ACCOUNT: the account's planning rows as plan-import reads them.
int Planen(Programm& programm, const Optionen& optionen) {
  const auto& a = optionen.argumente;
  if (a.size() != 2) return Falsch("'plan' takes the name of an accounting and an account number");
  Buchhaltung b;
  if (!BuchhaltungLaden(programm, optionen, a[0], b)) return FalscherAufruf;
  PlanKonto konto(programm, b);
  if (konto.KontoZeigen(a[1]) != 0) return Abschluss(programm, b, 1);
  std::cout << PlanReihenText(b, konto.KontoIndex(), konto.Satz(), programm.ZahlFormat());
  return Abschluss(programm, b, 0);
}

// plan-set NAME ACCOUNT --row prior|budget|estimate --month M VALUE: the
// input strip of the row's mode with VALUE from month M to month M.
int PlanSetzen(Programm& programm, const Optionen& optionen) {
  std::vector<std::string> felder;
  std::string reihe, monat;
  const auto& a = optionen.argumente;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] == "--row" || a[i] == "--month") {
      if (i + 1 >= a.size()) return Falsch("'plan-set': " + a[i] + " needs a value");
      (a[i] == "--row" ? reihe : monat) = a[i + 1];
      ++i;
    } else {
      felder.push_back(a[i]);
    }
  }
  if (felder.size() != 3 || reihe.empty() || monat.empty())
    return Falsch("'plan-set' takes NAME ACCOUNT --row prior|budget|estimate --month M VALUE");
  const auto r = std::find(PlanReihenNamen.begin(), PlanReihenNamen.end(), reihe);
  if (r == PlanReihenNamen.end()) return Falsch("'plan-set': --row is prior, budget or estimate");
  if (monat.size() > 2 || monat.find_first_not_of("0123456789") != std::string::npos)
    return Falsch("'plan-set': --month is a month number 1 to 12");
  Buchhaltung b;
  if (!BuchhaltungLaden(programm, optionen, felder[0], b)) return FalscherAufruf;
  PlanKonto konto(programm, b);
  if (konto.KontoZeigen(felder[1]) != 0) return Abschluss(programm, b, 1);
  const int m = std::stoi(monat);
  const int modus = static_cast<int>(r - PlanReihenNamen.begin()) + 1;
  return Abschluss(programm, b, konto.Eingeben(modus, felder[2], m, m) ? 1 : 0);
}

// plan-import NAME FILE: lines "KontoNr<TAB>row<TAB>" and twelve amounts
// (January to December); a refused line is named with its reason and
// nothing is written.
int PlanImport(Programm& programm, const Optionen& optionen) {
  const auto& a = optionen.argumente;
  if (a.size() != 2) return Falsch("'plan-import' takes the name of an accounting and a file");
  std::string grund;
  const auto inhalt = DateiLesen(a[1], 16 * 1024 * 1024, &grund);
  if (!inhalt) {
    std::cerr << "kalvio-cli: 'plan-import': " << grund << '\n';
    return 1;
  }
  Buchhaltung b;
  if (!BuchhaltungLaden(programm, optionen, a[0], b)) return FalscherAufruf;
  if (const auto fehler = PlanImportieren(programm, b, *inhalt)) {
    std::cerr << "kalvio-cli: 'plan-import': " << a[1];
    if (fehler->zeile > 0) std::cerr << ": line " << fehler->zeile;
    std::cerr << ": " << fehler->grund << "; nothing imported\n";
    return Abschluss(programm, b, 1);
  }
  return Abschluss(programm, b, 0);
}

}  // namespace kalvio::cli
