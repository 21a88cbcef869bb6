// The accounting the posting tests enter postings into: the sample chart of
// eight posting accounts (numbers 1000 to 8000) with a group heading 9000,
// the period 1.7.23 to 30.6.24, an empty posting file held in memory, and
// German regional settings (day first, "." between day and month, "," as
// decimal separator).
#pragma once

#include <string>

#include "ledger/Buchhaltung.h"
#include "posting/BuchungPruefen.h"
#include "support/BuchungsBeispiel.h"

namespace kalvio::test {

inline constexpr int Gruppe = 9;  // a group heading, number 9000

inline void BuchenVorbereiten(Buchhaltung& b, std::string inhalt = {}) {
  BeispielKontenplan(b.konten);
  KontoZeile& gruppe = b.konten[Gruppe];
  gruppe.kontoNr = 9000;
  gruppe.kontoBezeichnung = "Gruppe";
  gruppe.kontoStufe = 2;
  gruppe.kontoTyp = TypGruppe;
  b.konten.anzahlKonten = Gruppe;
  BeispielPeriode(b, 7, "23", "24");
  b.traKonvertiert = 1;
  b.fremdbetraegeGenullt = 1;
  FehlerDatei* roh = nullptr;
  DateiHalten(b, std::move(inhalt), roh);
}

inline PruefRahmen DeutscherRahmen() {
  PruefRahmen rahmen;
  rahmen.datum = {".", "DMY"};
  rahmen.zahl = {",", "."};
  return rahmen;
}

inline BuchungsTexte Eingabe(std::string datum, std::string betrag, std::string konto, std::string gegenkonto,
                             std::string text = "Buchung") {
  BuchungsTexte t;
  t.datum = std::move(datum);
  t.betrag = std::move(betrag);
  t.konto = std::move(konto);
  t.gegenkonto = std::move(gegenkonto);
  t.text = std::move(text);
  return t;
}

}  // namespace kalvio::test
