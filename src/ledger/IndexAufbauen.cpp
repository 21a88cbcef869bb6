/*
 * Loads the posting file into memory. BuchungenOeffnen converts an old-layout file once and opens
 * it. IndexAufbauen clears the index, the posting count and every balance, then, inside one
 * Aenderungsklammer, loads the records, runs Aufbauen and zeroes the foreign amounts once.
 * Aufbauen checks each record against the chart, applies KontenTauschen and gathers the turned
 * records for one write, and puts every live posting into the index and the balances. Any failure
 * ends in BuchungenLeeren and false.
 */
#include "ledger/IndexAufbauen.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "base/Fortschritt.h"
#include "base/Meldungen.h"
#include "files/TraUmwandeln.h"
#include "ledger/Buchhaltung.h"
#include "ledger/Buchungsaenderung.h"
#include "ledger/PeriodenTag.h"
#include "ledger/Textnummern.h"

namespace kalvio {
namespace {

// Account fields may carry a sign; the chart line is the magnitude.
int Mag(std::int16_t konto) { return std::abs(static_cast<int>(konto)); }

// Swapping both accounts and negating both amounts leaves each account's effect the same. For
// example, 100 from 5 to 9 becomes -100 from 9 to 5, and SaldoBuchen still gives account 5 +100
// and account 9 -100.
void Tauschen(BuchungsZahlen& satz) {
  std::swap(satz.konto1, satz.konto2);
  satz.betrag = -satz.betrag;
  satz.fremdbetrag = -satz.fremdbetrag;
}

// A message names this many postings at most; the rest are counted.
constexpr std::size_t GenannteBuchungen = 20;

// With 25 postings, the first twenty numbers are listed and then ", … (25)".
void AusserhalbMelden(const std::vector<int>& nummern, Oberflaeche& ui, const Texte& texte) {
  std::string liste;
  for (std::size_t i = 0; i < nummern.size() && i < GenannteBuchungen; ++i)
    liste += (i == 0 ? "" : ", ") + std::to_string(nummern[i]);
  if (nummern.size() > GenannteBuchungen) liste += ", … (" + std::to_string(nummern.size()) + ")";
  Melden(ui, texte, texte.LadeText(TextBuchungenAusserhalbKontenplan) + liste, TitelWarnung, Symbol::Warnung);
}

// Builds index and balances from the loaded records, writing back the
// records that the exchange rules change.
bool Aufbauen(Buchhaltung& buchhaltung, Oberflaeche& ui, const Texte& texte) {
  Buchungsdatei& datei = *buchhaltung.buchungsdatei;
  const int anzahl = datei.AnzahlBuchungen();
  // Set before the loop from the file's count, so numbers of blank records are counted too.
  buchhaltung.anzahlBuchungen = anzahl;
  // Room for every posting and those of a session, as the mirror has.
  buchhaltung.buchungsIndex.Reservieren(std::min(anzahl + 1024, MaxBuchungen));
  std::vector<int> ausserhalb;
  // The records the exchange rules turn round, written back together.
  std::vector<std::pair<int, BuchungsZahlen>> getauscht;
  for (int nr = 1; nr <= anzahl; ++nr) {
    const BuchungsSatz& gelesen = datei.Satz(nr);
    BuchungsZahlen satz = gelesen;
    // A live record outside the chart is only listed. It is not turned, indexed or booked, so its
    // record stays as read. A blank record (date 0) still goes through the exchange rules but
    // enters neither the index nor the balances.
    if (satz.datum > 0 && !KontenImKontenplan(gelesen, buchhaltung.konten)) {
      ausserhalb.push_back(nr);
    } else {
      // The turned copy, not the record as read, feeds the index and balances, so they match the
      // file once the write below lands.
      if (KontenTauschen(satz, buchhaltung.konten)) getauscht.emplace_back(nr, satz);
      if (satz.datum > 0) {
        // Index days are period days counted from periodenBasis, and the entries take the account
        // magnitudes.
        buchhaltung.buchungsIndex.PaarAnhaengen(nr, ZuPeriodenTag(satz.datum, buchhaltung.periodenBasis),
                                                Mag(satz.konto1), Mag(satz.konto2));
        SaldoBuchen(buchhaltung.konten, satz);
      }
    }
    FortschrittZeigen(ui, nr, anzahl);
  }
  // All turned records go out in one write after the loop. If it fails, false is returned before
  // any out-of-chart message.
  if (!getauscht.empty() && !datei.ZahlenSchreiben(getauscht, ui, texte)) return false;
  if (!ausserhalb.empty()) AusserhalbMelden(ausserhalb, ui, texte);
  return true;
}

}  // namespace

// konten[k] is read only after the range checks, which cap k at MaxKonten as well as at
// anzahlKonten.
bool KontenImKontenplan(const BuchungsSatz& satz, const KontenTabelle& konten) {
  auto buchungskonto = [&](int k) {
    return k >= 1 && k <= konten.anzahlKonten && k <= MaxKonten && konten[k].kontoStufe == StufeDetailkonto;
  };
  return buchungskonto(Mag(satz.konto1)) && buchungskonto(Mag(satz.konto2));
}

// Account numbers follow chart order, so position k-1 holds the number of line k.
TraUmwandlungsDaten UmwandlungsDaten(const Buchhaltung& buchhaltung) {
  TraUmwandlungsDaten daten;
  daten.passwort = buchhaltung.passwort;
  for (const BuchungsVorlage& vorlage : buchhaltung.buchungsVorlagen)
    daten.vorlagen.push_back({vorlage.vorlageText, vorlage.vorlageBetrag, vorlage.vorlageKonto});
  for (int k = 1; k <= buchhaltung.konten.anzahlKonten && k <= MaxKonten; ++k)
    daten.kontoNummern.push_back(buchhaltung.konten[k].kontoNr);
  return daten;
}

// A class boundary below 1 switches off the rule that needs it. Rule B tests the record as rule A
// left it.
bool KontenTauschen(BuchungsZahlen& satz, const KontenTabelle& konten) {
  const int aktivenEnde = konten.KlassenGrenze(GrenzeAktivenEnde);
  const int passivenAnfang = konten.KlassenGrenze(GrenzePassivenAnfang);
  const int passivenEnde = konten.KlassenGrenze(GrenzePassivenEnde);
  const int aufwandAnfang = konten.KlassenGrenze(GrenzeAufwandAnfang);
  bool getauscht = false;
  // Rule A: an income-statement account first, a balance-sheet account second.
  if (aufwandAnfang >= 1 && Mag(satz.konto1) >= aufwandAnfang && passivenEnde >= 1 &&
      Mag(satz.konto2) <= passivenEnde) {
    Tauschen(satz);
    getauscht = true;
  }
  // Rule B: a liability first, an asset second.
  const int a = Mag(satz.konto1);
  if (passivenAnfang >= 1 && passivenEnde >= 1 && a >= passivenAnfang && a <= passivenEnde && aktivenEnde >= 1 &&
      Mag(satz.konto2) <= aktivenEnde) {
    Tauschen(satz);
    getauscht = true;
  }
  return getauscht;
}

// Any file already held is dropped first, so a false return leaves none held.
bool BuchungenOeffnen(Buchhaltung& buchhaltung, Oberflaeche& ui, const Texte& texte, bool* umgewandelt) {
  buchhaltung.buchungsdatei.reset();
  if (umgewandelt) *umgewandelt = false;
  if (buchhaltung.traKonvertiert == 0) {
    // A layout that cannot be told for certain, or a failed conversion, stops
    // here: loading it as it is could discard postings as unreadable.
    const Umwandlung umwandlung = TraUmwandeln(buchhaltung.buchhaltungsPfad, UmwandlungsDaten(buchhaltung), ui, texte);
    if (!UmwandlungErledigt(umwandlung)) return false;
    if (umgewandelt) *umgewandelt = umwandlung == Umwandlung::Umgewandelt;
    // Set only after a finished conversion, so a failed one is tried again at the next opening.
    buchhaltung.traKonvertiert = 1;
    buchhaltung.strukturGeaendert = true;
  }
  std::string fehler;
  auto datei = TraOeffnen(buchhaltung.buchhaltungsPfad, Zugriffsart::LesenSchreiben, fehler);
  if (!datei) {
    DateiFehlerMelden(TextDateiNichtLesbar, fehler, ui, texte);
    return false;
  }
  buchhaltung.buchungsdatei = std::make_unique<Buchungsdatei>(std::move(datei));
  return true;
}

bool IndexAufbauen(Buchhaltung& buchhaltung, Oberflaeche& ui, const Texte& texte, BuchungsVergleich* aenderungen) {
  buchhaltung.buchungsIndex.Leeren();
  buchhaltung.anzahlBuchungen = 0;
  for (int k = 1; k <= MaxKonten; ++k) buchhaltung.konten[k].kontoSaldo = Geldbetrag();
  bool umgewandelt = false;
  // Opened only when no file is held; umgewandelt then stays false.
  if (!buchhaltung.buchungsdatei && !BuchungenOeffnen(buchhaltung, ui, texte, &umgewandelt)) return false;
  // Watching starts before Laden so that the count covers the loading's own writes.
  if (aenderungen) buchhaltung.buchungsdatei->AenderungenBeobachten();

  ui.WarteFensterZeigen(texte.LadeText(TextLadeBuchhaltung));
  ui.Fortschritt(0);
  // The repairs of the loading are one change: the whole old file is kept
  // for the undo at their first write.
  Aenderungsklammer klammer(buchhaltung, ui, texte, true);
  // The chain stops at the first failure. The zeroing runs only while fremdbetraegeGenullt is 0.
  bool geladen = buchhaltung.buchungsdatei->Laden(ui, texte) && Aufbauen(buchhaltung, ui, texte) &&
                 (buchhaltung.fremdbetraegeGenullt != 0 || FremdbetraegeNullen(buchhaltung, ui, texte));
  // Schliessen is evaluated first, so the bracket closes even after a failed load, and its own
  // failure fails the load.
  geladen = klammer.Schliessen() && geladen;
  ui.Fortschritt(100);
  ui.WarteFensterSchliessen();
  ui.Sanduhr(false);
  if (!geladen) {
    buchhaltung.BuchungenLeeren();
    return false;
  }
  if (aenderungen) *aenderungen = buchhaltung.buchungsdatei->AenderungenZaehlen(umgewandelt);
  return true;
}

// With no file held, there is nothing to zero and the flag is still set. Unchanged records are
// never queued for writing.
bool FremdbetraegeNullen(Buchhaltung& buchhaltung, Oberflaeche& ui, const Texte& texte) {
  if (Buchungsdatei* datei = buchhaltung.buchungsdatei.get()) {
    std::vector<std::pair<int, BuchungsZahlen>> genullt;
    for (int nr = 1; nr <= datei->AnzahlBuchungen(); ++nr) {
      if (datei->Satz(nr).fremdbetrag.IstNull()) continue;
      BuchungsZahlen satz = datei->Satz(nr);
      satz.fremdbetrag = Geldbetrag();
      genullt.emplace_back(nr, satz);
    }
    if (!genullt.empty() && !datei->ZahlenSchreiben(genullt, ui, texte)) return false;
  }
  buchhaltung.fremdbetraegeGenullt = 1;
  buchhaltung.strukturGeaendert = true;
  return true;
}

}  // namespace kalvio
