// A small accounting for the statement tests, in memory: a chart in four
// levels (assets with a Debitor block, liabilities with a Kreditor block,
// the opening-capital account and an equity account, expenses, revenues),
// the period 1.7.23 to 30.6.24 (German regional settings), the postings a
// test gives, and the statement windows' registry entries.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "accounts/KontenplanRegeln.h"
#include "frame/Programm.h"
#include "ledger/IndexAufbauen.h"
#include "ledger/IndexSortieren.h"
#include "statements/BilanzBerichte.h"
#include "support/BuchungsBeispiel.h"
#include "support/SkriptOberflaeche.h"
#include "support/TempVerzeichnis.h"

namespace kalvio::test {

// Chart lines (KontoIndex) of the sample statement chart.
enum BilanzKonto : int {
  BAktiven = 1,  // level 1
  BUmlauf,       // level 2
  BGeld,         // level 3
  BKasse,        // 1000
  BBank,         // 1020
  BForderungen,  // level 3
  BAdler,        // Debitor 1100
  BBerg,         // Debitor 1101
  BPassiven,     // level 1
  BFremd,        // level 2
  BLieferanten,  // level 3
  BXaver,        // Kreditor 2000
  BYilmaz,       // Kreditor 2001
  BEigen,        // level 2 (and level 3 below)
  BKapitalGruppe,
  BKapital,   // opening capital 2800
  BVortrag,   // equity 2820
  BAufwand,   // level 1
  BBetrieb,   // level 2
  BRaum,      // level 3
  BMiete,     // 3100
  BMaterial,  // 3000
  BErtrag,    // level 1
  BUmsatz,    // level 2
  BErloese,   // level 3
  BVerkauf,   // 4000
  BBeratung,  // 4010
  BLetzte = BBeratung,
};

inline void BilanzKontenplan(KontenTabelle& konten) {
  struct Zeile {
    std::int32_t nr;
    int stufe, art;
    const char* name;
  };
  const Zeile zeilen[] = {
      {1, 1, ArtAktivum, "AKTIVEN"},        {10, 2, ArtAktivum, "Umlauf"},        {100, 3, ArtAktivum, "Geld"},
      {1000, 4, ArtAktivum, "Kasse"},       {1020, 4, ArtAktivum, "Bank"},        {110, 3, ArtAktivum, "Forderungen"},
      {1100, 4, ArtDebitor, "Adler"},       {1101, 4, ArtDebitor, "Berg"},        {2, 1, ArtPassivum, "PASSIVEN"},
      {20, 2, ArtPassivum, "Fremdkapital"}, {200, 3, ArtPassivum, "Lieferanten"}, {2000, 4, ArtKreditor, "Xaver"},
      {2001, 4, ArtKreditor, "Yilmaz"},     {28, 2, ArtPassivum, "Eigenkapital"}, {280, 3, ArtPassivum, "Kapital"},
      {2800, 4, ArtStartkapital, "Start"},  {2820, 4, ArtEquity, "Vortrag"},      {3, 1, ArtAufwand, "AUFWAND"},
      {30, 2, ArtAufwand, "Betrieb"},       {310, 3, ArtAufwand, "Raum"},         {3100, 4, ArtAufwand, "Miete"},
      {3000, 4, ArtAufwand, "Material"},    {4, 1, ArtErtrag, "ERTRAG"},          {40, 2, ArtErtrag, "Umsatz"},
      {400, 3, ArtErtrag, "Erloese"},       {4000, 4, ArtErtrag, "Verkauf"},      {4010, 4, ArtErtrag, "Beratung"},
  };
  int i = 0;
  for (const Zeile& z : zeilen) {
    KontoZeile& k = konten[++i];
    k.kontoNr = z.nr;
    k.kontoStufe = z.stufe;
    k.kontoTyp = z.stufe == StufeDetailkonto ? TypDetail : TypGruppe;
    k.kontoArt = z.art;
    k.kontoBezeichnung = z.name;
  }
  konten.anzahlKonten = i;
  AbgeleiteteWerteSetzen(konten, AbgeleiteteWerteBerechnen(konten));
}

// A posting of `betrag` whole units on day and month, `soll` debited.
inline Posten Buchung(int tag, int monat, std::int64_t betrag, int soll, int haben) {
  Posten p;
  p.datum = KalenderTagAus(tag, monat);
  p.betrag = betrag * 10000;
  p.konto1 = soll;
  p.konto2 = haben;
  p.text = "Buchung";
  return p;
}

// The sample accounting in `b` with the postings given: `konten` the chart,
// without one the sample statement chart.
inline void BilanzBuchhaltungAnlegen(Buchhaltung& b, Programm& programm, Oberflaeche& ui,
                                     const std::filesystem::path& dir, const std::vector<Posten>& posten,
                                     int startMonat = 7, const KontenTabelle* konten = nullptr) {
  if (konten)
    b.konten = *konten;
  else
    BilanzKontenplan(b.konten);
  BeispielPeriode(b, startMonat, "23", startMonat == 1 ? "23" : "24");
  b.traKonvertiert = b.fremdbetraegeGenullt = 1;
  b.kopfzeile = "Muster GmbH";
  b.buchhaltungsPfad = dir / "Firma";
  FehlerDatei* roh = nullptr;
  DateiHalten(b, Datei(posten), roh);
  IndexAufbauen(b, ui, programm.Sprache());
  IndexPruefen(b, ui, programm.Sprache());
}

struct BilanzUmgebung {
  TempVerzeichnis dir;
  SkriptOberflaeche ui;
  FesteUhr uhr{Zeitpunkt{2024, 3, 1}};
  Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f}};
  Buchhaltung b;
  std::vector<std::string> geoeffnet;  // the windows opened through the registry, by name

  // `konten`: the chart; without one the sample statement chart.
  explicit BilanzUmgebung(const std::vector<Posten>& posten, int startMonat = 7,
                          const KontenTabelle* konten = nullptr) {
    BilanzBuchhaltungAnlegen(b, programm, ui, dir.Pfad(), posten, startMonat, konten);
    BilanzBerichteEintragen(Berichte());
    for (const char* name : {"Ansch_Konto_Form", "DruckAbbrForm", "FileExportForm"})
      programm.Fenster().Eintragen(name, {[this](const FensterAufruf& a) { geoeffnet.push_back(a.name); }, {}, {}});
  }
};

}  // namespace kalvio::test
