// BuchungPruefen: the checks of a posting in their fixed order (date, the
// exchange rule, amount, K1, K2, equal accounts, the opening-day rules,
// text), used by the posting window, the import and the periodic postings.
// It takes the display language, the date and number settings and the
// silent flag as inputs and shows its messages only through the UI port.
#pragma once

#include "base/Datum.h"
#include "base/Oberflaeche.h"
#include "base/Texte.h"
#include "base/Zahlen.h"
#include "posting/BuchungsEntwurf.h"

namespace kalvio {

class Buchhaltung;

// FehlerFlag of a posting: the field that failed.
enum BuchungsFeld : int {
  FeldKeins = 0,
  FeldDatum = 1,
  FeldBetrag = 2,
  FeldKonto = 3,
  FeldGegenkonto = 4,
  FeldText = 5,
};

// What the check depends on besides the posting and the accounting.
struct PruefRahmen {
  int sprachNr = SprachNrDeutsch;  // English switches the opening-day rules off
  Datumsformat datum;
  Zahlformat zahl;
  bool eroeffnungsAusnahme = false;  // import and periodic postings: opening-day postings allowed
  bool still = false;                // no message boxes (text 1264 shows all the same)
};

struct BuchungsPruefung {
  int fehlerFlag = FeldKeins;   // a BuchungsFeld
  TextId fehlerText = 0;        // the message of the failed check
  bool kontoUnbekannt = false;  // K1 or K2 (by fehlerFlag) names no account: it may be opened
  bool getauscht = false;       // the exchange rule turned K1 and K2 round
  // Valid when fehlerFlag is 0.
  TagMonat datum;
  Geldbetrag betrag;
  int konto1 = 0;  // KontoIndex
  int konto2 = 0;
  bool Ok() const { return fehlerFlag == FeldKeins; }
};

// Checks the posting in `texte` for the accounting `b`. The exchange rule
// may swap the account texts and negate the amount texts and the foreign
// amount attribute; a text that is no amount is replaced by what the plain
// reading makes of it. The first failure ends the check, with its message
// (title 11, warning icon) unless silent.
BuchungsPruefung BuchungPruefen(const Buchhaltung& b, BuchungsTexte& texte, BuchungsAttribute& attribute,
                                const PruefRahmen& rahmen, Oberflaeche& ui, const Texte& sprache);

}  // namespace kalvio
