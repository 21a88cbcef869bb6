// A small accounting in memory for the tests of the posting index: a chart of
// eight posting accounts in the four classes (with an opening-capital line),
// a period, and a posting file held in memory that can be made to fail.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "accounts/KontenplanRegeln.h"
#include "ledger/Buchhaltung.h"
#include "support/FehlerDatei.h"
#include "support/RohSatz.h"

namespace kalvio::test {

// Chart lines (KontoIndex) of the sample chart.
enum BeispielKonto : int {
  Kasse = 1,     // assets
  Bank = 2,      // assets
  Debitor = 3,   // assets
  Kreditor = 4,  // liabilities
  Kapital = 5,   // liabilities: the opening-capital account
  Miete = 6,     // expenses
  Material = 7,  // expenses
  Umsatz = 8,    // revenues
};
inline constexpr int BeispielKonten = 8;

inline void BeispielKontenplan(KontenTabelle& konten) {
  const int arten[] = {ArtAktivum,      ArtAktivum, ArtDebitor, ArtKreditor,
                       ArtStartkapital, ArtAufwand, ArtAufwand, ArtErtrag};
  for (int k = 1; k <= BeispielKonten; ++k) {
    KontoZeile& zeile = konten[k];
    zeile.kontoNr = 1000 * k;
    zeile.kontoBezeichnung = "Konto " + std::to_string(k);
    zeile.kontoStufe = StufeDetailkonto;
    zeile.kontoTyp = TypDetail;
    zeile.kontoArt = arten[k - 1];
  }
  konten.anzahlKonten = BeispielKonten;
  AbgeleiteteWerteSetzen(konten, AbgeleiteteWerteBerechnen(konten));
}

// The period from the 1st of `startMonat` for twelve months, two-digit years.
inline void BeispielPeriode(Buchhaltung& b, int startMonat, const std::string& startJahr, const std::string& endJahr) {
  b.startTag = 1;
  b.startMonat = startMonat;
  b.startJahr = startJahr;
  b.endMonat = startMonat == 1 ? 12 : startMonat - 1;
  b.endTag = b.endMonat == 2 ? 28 : b.endMonat == 4 || b.endMonat == 6 || b.endMonat == 9 || b.endMonat == 11 ? 30 : 31;
  b.endJahr = endJahr;
  b.periodenBasis = KalenderTagAus(1, startMonat);
  b.periodenStart = b.periodenBasis;
  b.periodenEnde = KalenderTagAus(b.endTag, b.endMonat);
}

// A posting as the test means it, independent of the code under test.
struct Posten {
  int datum = 0;            // KalenderTag; 0 = deleted
  std::int64_t betrag = 0;  // ten-thousandths
  int konto1 = 0;
  int konto2 = 0;
  std::int64_t fremdbetrag = 0;
  std::string text;

  RohBuchung Roh() const {
    RohBuchung roh;
    roh.datum = static_cast<std::int16_t>(datum);
    roh.betrag = betrag;
    roh.konto1 = static_cast<std::int16_t>(konto1);
    roh.konto2 = static_cast<std::int16_t>(konto2);
    roh.fremdbetrag = fremdbetrag;
    roh.text = text;
    return roh;
  }
};

inline std::string Datei(const std::vector<Posten>& posten) {
  std::string inhalt;
  for (const Posten& p : posten) inhalt += p.Roh().Neu();
  return inhalt;
}

// Holds `inhalt` as the posting file of `b`; `roh` is set to the file, so
// that a test can read what was written or make it fail.
inline void DateiHalten(Buchhaltung& b, std::string inhalt, FehlerDatei*& roh) {
  b.buchungsdatei = std::make_unique<Buchungsdatei>(FehlerSatzdatei(std::move(inhalt), BuchungsSatzLaenge, roh));
}

}  // namespace kalvio::test
