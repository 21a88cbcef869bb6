/*
 * Builds the sample chart from one table of rows, either keeping its Debitor and Kreditor kinds or
 * turning them into plain asset and liability kinds, and registers recording receivers for the
 * account list. Bauen fills the lines, sets one balance and then the derived values, so both
 * exported charts share every line and differ only in those kinds.
 */
#include "KontenlisteBeispiel.h"

#include <initializer_list>
#include <string>

#include "accounts/KontenplanRegeln.h"

namespace kalvio::test {
namespace {

struct Zeile {
  std::int32_t nr;
  int stufe;
  int art;
  const char* name;
};

const std::initializer_list<Zeile> kZeilen = {
    {0, 1, ArtAktivum, "Aktiven"},                // 1
    {1000, 4, ArtAktivum, "Kasse"},               // 2
    {1010, 4, ArtAktivum, "Post"},                // 3
    {1020, 4, ArtAktivum, "Bank"},                // 4
    {1030, 4, ArtAktivum, "Sparkonto"},           // 5
    {1040, 4, ArtAktivum, "Wertschriften"},       // 6
    {1050, 4, ArtAktivum, "Darlehen"},            // 7
    {0, 2, ArtAktivum, "Debitoren"},              // 8
    {1100, 4, ArtDebitor, "Zürcher AG"},          // 9
    {1101, 4, ArtDebitor, "Meier (Basel) GmbH"},  // 10
    {1102, 4, ArtDebitor, "Ärztehaus Brunner"},   // 11
    {0, 1, ArtPassivum, "Passiven"},              // 12
    {2000, 4, ArtKreditor, "Weber Transporte"},   // 13
    {2001, 4, ArtKreditor, "Adler (Lager) AG"},   // 14
    {2100, 4, ArtPassivum, "Bankschuld"},         // 15
    {2800, 4, ArtStartkapital, "Eigenkapital"},   // 16
    {0, 1, ArtAufwand, "Aufwand"},                // 17
    {4000, 4, ArtAufwand, "Warenaufwand"},        // 18
    {1090, 4, ArtSammel, "Sammelkonto"},          // 19
    {6000, 4, ArtAufwand, "Miete"},               // 20
    {0, 0, ArtKeine, ""},                         // 21
    {0, 1, ArtErtrag, "Ertrag"},                  // 22
    {3000, 4, ArtErtrag, "Warenertrag"},          // 23
};

KontenTabelle Bauen(bool mitDebKred) {
  KontenTabelle t;
  for (const Zeile& z : kZeilen) {
    KontoZeile& k = t[++t.anzahlKonten];
    if (z.stufe == 0) continue;
    int art = z.art;
    if (!mitDebKred && art == ArtDebitor) art = ArtAktivum;
    if (!mitDebKred && art == ArtKreditor) art = ArtPassivum;
    k.kontoNr = z.nr;
    k.kontoBezeichnung = z.name;
    k.kontoStufe = z.stufe;
    // Only rows at StufeDetailkonto become detail accounts; headings at every other level become
    // groups.
    k.kontoTyp = z.stufe == StufeDetailkonto ? TypDetail : TypGruppe;
    k.kontoArt = art;
  }
  // Set before the derived values are computed, so they are computed from the finished table.
  t[10].kontoSaldo = Geldbetrag::AusRoh(12345678912);
  AbgeleiteteWerteSetzen(t, AbgeleiteteWerteBerechnen(t));
  return t;
}

}  // namespace

KontenTabelle KontenlisteBeispiel() { return Bauen(true); }
KontenTabelle KontenlisteOhneDebKred() { return Bauen(false); }

void EmpfaengerEintragen(KontenlisteZiele& ziele, const std::string& ziel, KontenlisteProtokoll& protokoll,
                         KontenlisteFolge wahl, KontenlisteFolge ende) {
  // The protocol is captured by reference and must outlive the registration in ziele; wahl and
  // ende are copied into the callbacks.
  ziele.Eintragen(ziel, {[&protokoll, wahl](const KontoUebergabe& konto) {
                           protokoll.uebergaben.push_back(konto);
                           return wahl;
                         },
                         [&protokoll, ende](const std::string& feld) {
                           protokoll.zurueck.push_back(feld);
                           return ende;
                         }});
}

}  // namespace kalvio::test
