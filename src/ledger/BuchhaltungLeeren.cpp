/*
 * Resets an accounting to empty before another one is opened or set up. It drops the lock and the
 * postings first, then clears the structure content while carrying the period and a few settings
 * over.
 */
#include "ledger/BuchhaltungLeeren.h"

#include <utility>

#include "ledger/Buchhaltung.h"

namespace kalvio {

void BuchhaltungLeeren(Buchhaltung& b) {
  b.StrukturFreigeben();
  b.BuchungenLeeren();

  // passwort and passwortTraeger belong to Buchhaltung itself, not to StrukturInhalt, so the
  // exchange below leaves them untouched.
  StrukturInhalt& inhalt = b;
  // Swapping in a default StrukturInhalt in one step returns every content field not copied back
  // below to its default value.
  StrukturInhalt alt = std::exchange(inhalt, StrukturInhalt{});
  inhalt.startTag = alt.startTag;
  inhalt.startMonat = alt.startMonat;
  inhalt.periodenStart = alt.periodenStart;
  inhalt.periodenBasis = alt.periodenBasis;
  inhalt.startJahr = std::move(alt.startJahr);
  inhalt.endTag = alt.endTag;
  inhalt.endMonat = alt.endMonat;
  inhalt.periodenEnde = alt.periodenEnde;
  inhalt.endJahr = std::move(alt.endJahr);
  inhalt.konten.keineDebitoren = alt.konten.keineDebitoren;
  inhalt.konten.keineKreditoren = alt.konten.keineKreditoren;
  inhalt.reserveWert = alt.reserveWert;
  inhalt.ubsImportSchluessel = std::move(alt.ubsImportSchluessel);
  inhalt.saldenUnveraendert = alt.saldenUnveraendert;
  inhalt.bilanzZeilen = alt.bilanzZeilen;
  inhalt.zeilenAktivenZusammengefasst = alt.zeilenAktivenZusammengefasst;
  inhalt.zeilenPassivenZusammengefasst = alt.zeilenPassivenZusammengefasst;

  // With an empty name StrukturDateiPfad is empty and StrukturSchreiben refuses to write.
  b.buchhaltungsPfad.clear();
  b.strukturGeaendert = false;
  b.letzterMonatErfragt = false;
}

}  // namespace kalvio
