/*
 * Checks one posting in a fixed order and stops at the first failure, recording the field and
 * message in a BuchungsPruefung. Pruefung holds that result and reports failures through the UI
 * unless the frame is silent. Its KontoPruefen turns an account text into an index in two steps.
 * The accepted amount is rounded to the display setting and written back to its text when rounding
 * changed it.
 */
#include "posting/BuchungPruefen.h"

#include "accounts/KontoPruefen.h"
#include "base/Betraege.h"
#include "base/Meldungen.h"
#include "ledger/Buchhaltung.h"
#include "posting/Automatik.h"
#include "posting/KontenOrdnen.h"
#include "posting/Textnummern.h"

namespace kalvio {
namespace {

// The largest amount a posting takes in each display setting, in ten-thousandths.
std::int64_t Hoechstbetrag(int darstellung) {
  return darstellung == Ganzzahlig ? 9999999999LL * Geldbetrag::Faktor : 100000000LL * Geldbetrag::Faktor;
}

class Pruefung {
 public:
  Pruefung(const PruefRahmen& rahmen, Oberflaeche& ui, const Texte& sprache)
      : rahmen_(rahmen), ui_(ui), sprache_(sprache) {}

  // Returns the result so that a failing check can end with a single return.
  BuchungsPruefung& Fehler(int feld, TextId text) {
    ergebnis.fehlerFlag = feld;
    ergebnis.fehlerText = text;
    if (!rahmen_.still) FehlerMelden(ui_, sprache_, text);
    return ergebnis;
  }

  // K1 or K2: the number range, then a posting account of the chart.
  bool KontoPruefen(const KontenTabelle& konten, const std::string& text, int feld, int& index) {
    const std::int32_t nr = KontoNrAusText(text);
    // A nonzero result means out of range; that check reports itself unless silent, so only the
    // flag and text are set here.
    if (KontoNrPruefen(nr, rahmen_.still, ui_, sprache_) != 0) {
      ergebnis.fehlerFlag = feld;
      ergebnis.fehlerText = TextKontonummerAusserhalb;
      return false;
    }
    // The index is written even on failure; DetailkontoPruefen tells an unknown account apart from
    // one that takes no postings.
    index = konten.KontoSuchen(nr);
    const DetailkontoErgebnis detail = DetailkontoPruefen(konten, index, rahmen_.still, ui_, sprache_);
    if (detail.fehlerFlag == 0) return true;
    ergebnis.fehlerFlag = feld;
    ergebnis.kontoUnbekannt = detail.kontoUnbekannt;
    ergebnis.fehlerText = detail.kontoUnbekannt ? TextKontoExistiertNicht : TextKeinDetailkonto;
    return false;
  }

  BuchungsPruefung ergebnis;

 private:
  const PruefRahmen& rahmen_;
  Oberflaeche& ui_;
  const Texte& sprache_;
};

// An empty or all-blank text counts as no text.
bool OhneText(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

}  // namespace

BuchungsPruefung BuchungPruefen(const Buchhaltung& b, BuchungsTexte& texte, BuchungsAttribute& attribute,
                                const PruefRahmen& rahmen, Oberflaeche& ui, const Texte& sprache) {
  Pruefung p(rahmen, ui, sprache);
  BuchungsPruefung& e = p.ergebnis;
  const KontenTabelle& konten = b.konten;

  const auto datum = TagMonatLesen(texte.datum, rahmen.datum, b.PeriodeHolen());
  if (!datum) return p.Fehler(FeldDatum, datum.FehlerText());
  e.datum = *datum;

  // Runs before the lookups below, so they see the possibly swapped account texts.
  e.getauscht = KontenOrdnen(konten, texte, attribute, b.betragsDarstellung, rahmen.zahl);

  const int a = konten.KontoSuchen(KontoNrAusText(texte.konto));
  const int g = konten.KontoSuchen(KontoNrAusText(texte.gegenkonto));
  // A start-capital account at index 1 or above, on either side, lifts the minimum amount and the
  // zero rule, and ties the posting to the first day wherever the opening-day rules apply.
  const bool kapital =
      konten.startKapitalIndex >= 1 && (a == konten.startKapitalIndex || g == konten.startKapitalIndex);
  const auto betrag = BetragLesen(texte.betrag, rahmen.zahl);
  if (!betrag) return p.Fehler(FeldBetrag, TextUnzulaessigerBetrag);
  const std::int64_t roh = betrag->Betrag().Roh();
  // Example: without start capital, a raw amount of 50 fails the minimum of 100.
  if ((roh < 100 && !kapital) || roh > Hoechstbetrag(b.betragsDarstellung))
    return p.Fehler(FeldBetrag, TextUnzulaessigerBetrag);
  // Stored as shown: more decimals than the display shows are rounded by
  // the display's rule, and the field shows what is stored, so that shown
  // amounts and shown totals agree. Rounded to nothing it is no amount.
  e.betrag = BetragRunden(*betrag, b.betragsDarstellung);
  if (e.betrag.IstNull() && !kapital) return p.Fehler(FeldBetrag, TextUnzulaessigerBetrag);
  if (e.betrag != *betrag) texte.betrag = EingabeFormat(e.betrag, b.betragsDarstellung, rahmen.zahl);

  if (!p.KontoPruefen(konten, texte.konto, FeldKonto, e.konto1)) return e;
  if (!p.KontoPruefen(konten, texte.gegenkonto, FeldGegenkonto, e.konto2)) return e;
  // The same account however its number was typed ("1000" and "01000").
  if (e.konto1 == e.konto2) return p.Fehler(FeldKonto, TextKontenGleich);

  // English turns both opening-day rules off.
  if (rahmen.sprachNr != SprachNrEnglisch) {
    const bool ersterTag = e.datum.kalenderTag == b.periodenStart;
    // The first day of the period takes only start capital, unless the frame allows opening-day
    // postings.
    if (ersterTag && !kapital && !rahmen.eroeffnungsAusnahme)
      return p.Fehler(FeldDatum, TextNurStartkapitalAmErstenTag);
    if (kapital && !ersterTag) return p.Fehler(FeldDatum, TextStartkapitalNurAmErstenTag);
  }

  if (OhneText(texte.text) && b.textFakultativ == 0) return p.Fehler(FeldText, TextBuchungstextFehlt);
  return e;
}

}  // namespace kalvio
