/*
 * Walks one account's index entries and hands posting, separator and total lines to a
 * KontoblattZiel. Blatt is the grid's target: its base builds each BerichtZeile and passes it to
 * Aufnehmen, which turns it into a RasterZeile. Weiter stops the walk when the grid is full. The
 * Kontodurchlauf carries the sums, running balance and loaded posting from one step to the next,
 * so the order of its calls in KontoblattDurchlaufen decides every figure shown.
 * KontoblattAufbauen checks the index, sets the header, resets the grid and runs the walk with a
 * Blatt.
 */
#include "views/Kontoblatt.h"

#include <algorithm>
#include <cstdlib>

#include "accounts/Fremdwaehrung.h"
#include "base/Meldungen.h"
#include "ledger/Buchhaltung.h"
#include "ledger/IndexSortieren.h"
#include "ledger/PeriodenTag.h"
#include "views/KontoblattBericht.h"
#include "views/Textnummern.h"

namespace kalvio {
namespace {

struct ModusName {
  KontoblattModus modus;
  std::string_view schluessel;
};
// Both lookups below search this one table, in opposite directions, so key and mode stay paired.
constexpr ModusName kModi[] = {
    {KontoblattModus::Ganz, "GANZ"},       {KontoblattModus::Monat, "MONAT"}, {KontoblattModus::Periode, "PERIODE"},
    {KontoblattModus::OffenePosten, "OP"}, {KontoblattModus::Stand, "STAND"},
};

// Underscores of the separator line, columns 0 to 6.
constexpr int kTrennerLaengen[] = {10, 30, 2, 10, 20, 20, 20};

// The grid's cells of a sheet row, columns 0 to 7; the voucher column follows.
const RasterFeld kFelder[] = {
    {FeldDatum, FormatTagMonat}, {FeldText, FormatText},    {FeldMarke, FormatText},   {FeldGegenkonto, FormatText},
    {FeldSoll, FormatBetrag},    {FeldHaben, FormatBetrag}, {FeldSaldo, FormatBetrag}, {FeldNummer, FormatText},
};

class Blatt : public KontoblattZeilenZiel {
 public:
  // Every line goes to Aufnehmen, and the lambda always answers true, so only Weiter can stop the
  // walk; the lambda is called only once the walk runs, after the members below are set.
  Blatt(Raster& raster, const Buchhaltung& b, const KontoblattAuswahl& a, Oberflaeche& ui, const Texte& texte)
      : KontoblattZeilenZiel(b, a, texte,
                             [this](const BerichtZeile& z) {
                               Aufnehmen(z);
                               return true;
                             }),
        raster_(raster),
        a_(a),
        ui_(ui),
        texte_(texte),
        felder_(std::begin(kFelder), std::end(kFelder)) {
    // The grid has more than eight columns only when the header was built with vouchers, and only
    // then does the voucher field map to a cell.
    if (raster_.Spaltenzahl() > SpalteBeleg) felder_.push_back({FeldBeleg, FormatNummer});
  }

  bool Weiter() override {
    if (!raster_.Voll()) return true;
    // zuGross_ keeps the message to one per sheet, even if Weiter is asked again.
    if (!zuGross_) Melden(ui_, texte_, texte_(TextBlattZuGross), TitelMitteilung, Symbol::Information);
    zuGross_ = true;
    return false;
  }

 private:
  void Aufnehmen(const BerichtZeile& zeile) {
    // Separators fill only columns 0 to 6 with underscores, leave the rest empty and do not count
    // toward the blank rows.
    if (zeile.art == ZeilenArt::Trenner) {
      RasterZeile trenner;
      trenner.art = ZeilenArt::Trenner;
      trenner.zellen.resize(static_cast<std::size_t>(raster_.Spaltenzahl()));
      for (int s = 0; s < 7; ++s) trenner.zellen[static_cast<std::size_t>(s)] = std::string(kTrennerLaengen[s], '_');
      raster_.Anhaengen(std::move(trenner));
      return;
    }
    const bool buchung = zeile.art == ZeilenArt::Buchung;
    // Total lines carry no number, so their row key is 0.
    const int nr = buchung ? std::get<BuchungsNrWert>(zeile.Wert(FeldNummer)).nr : 0;
    RasterZeile r = RasterZeileAus(zeile, felder_, {a_.darstellung, a_.zahl, a_.datum}, nr);
    // Pads or trims the cells to the grid's column count.
    r.zellen.resize(static_cast<std::size_t>(raster_.Spaltenzahl()));
    // Only posting lines are cut, measured by a_.textBreite, so their text fits the narrower
    // column.
    if (buchung && a_.belegeAnzeigen)
      r.zellen[SpalteText] = TextKuerzen(r.zellen[SpalteText], TextBreiteMitBeleg, a_.textBreite);
    Zaehlen(std::move(r));
  }

  // Posting and total lines count; after every fifth a blank row.
  void Zaehlen(RasterZeile zeile) {
    raster_.Anhaengen(std::move(zeile));
    // Posting and total lines alike count toward the fifth.
    if (++seitLeerzeile_ < 5) return;
    raster_.Anhaengen(RasterZeile{});
    seitLeerzeile_ = 0;
  }

  Raster& raster_;
  const KontoblattAuswahl& a_;
  Oberflaeche& ui_;
  const Texte& texte_;
  std::vector<RasterFeld> felder_;
  int seitLeerzeile_ = 0;
  bool zuGross_ = false;
};

}  // namespace

std::optional<KontoblattModus> KontoblattModusAus(std::string_view schluessel) {
  for (const ModusName& m : kModi)
    if (m.schluessel == schluessel) return m.modus;
  return std::nullopt;
}

// A mode missing from the table gives ""; the keys are literals, so data() is null-terminated.
const char* ModusSchluessel(KontoblattModus modus) {
  for (const ModusName& m : kModi)
    if (m.modus == modus) return m.schluessel.data();
  return "";
}

// The voucher column costs the text column exactly its width: 2950 becomes 2350, plus a 600-wide
// voucher column, so the total stays 9210.
void KontoblattSpalten(Raster& raster, const Texte& texte, bool belegeAnzeigen) {
  using A = Ausrichtung;
  std::vector<RasterSpalte> spalten = {
      {texte(TextSpalteDatum), 600, A::Rechts},
      {texte(TextSpalteText), belegeAnzeigen ? TextBreiteMitBeleg : 2950, A::Links},
      {texte(TextSpalteMarke), 200, A::Links},
      {texte(TitelGkto), 700, A::Rechts},
      {texte(TitelSoll), 1360, A::Rechts},
      {texte(TitelHaben), 1360, A::Rechts},
      {texte(TextBlattSaldo), 1440, A::Rechts},
      {texte(TextSpalteNr), 600, A::Rechts},
  };
  if (belegeAnzeigen) spalten.push_back({texte(TextBlattBeleg), 600, A::Rechts});
  raster.SpaltenSetzen(std::move(spalten));
}

// The accounting's setting applies unless foreign amounts are shown for a valid account with a
// currency; then "0" gives whole numbers, "3" three decimals and any other text two.
int KontoblattDarstellung(const Buchhaltung& b, int kontoIndex, int fremdAnzeige) {
  if (fremdAnzeige != FremdBetraege || !KontenTabelle::IndexGueltig(kontoIndex)) return b.betragsDarstellung;
  const auto waehrung = KontoWaehrung(b.waehrungen, b.konten[kontoIndex].kontoNr);
  if (!waehrung) return b.betragsDarstellung;
  const std::string& dezimalen = b.waehrungen[*waehrung].waehrungsDezimalen;
  if (dezimalen == "0") return Ganzzahlig;
  if (dezimalen == "3") return DreiDezimalen;
  return ZweiDezimalen;
}

KontoblattLauf KontoblattDurchlaufen(const Buchhaltung& b, const KontoblattAuswahl& auswahl, KontoblattZiel& ziel,
                                     Oberflaeche& ui, const Texte& texte) {
  KontoblattLauf ergebnis;
  Kontodurchlauf lauf(b, ui, texte);
  lauf.fremdAnzeige = auswahl.fremdAnzeige;
  lauf.meldungenUnterdrueckt = auswahl.still;
  // laufEnde is cleared before the search, and LaufEndeSuchen runs only when the account has
  // postings.
  lauf.laufEnde = 0;
  lauf.LaufSuchen(auswahl.konto);
  if (!lauf.keineBuchungen) lauf.LaufEndeSuchen(auswahl.konto);
  const bool bereichsModus = IstBereichsModus(auswahl.modus);
  // Outside the range modes the range is the whole run of the account.
  Bereich bereich{lauf.laufAnfang, lauf.laufEnde};
  if (!lauf.keineBuchungen && bereichsModus)
    bereich = lauf.BereichImLauf(auswahl.vonKalenderTag, auswahl.bisKalenderTag);
  // An account without postings produces no lines, and gezeigt stays false.
  if (lauf.keineBuchungen) return ergebnis;
  ergebnis.gezeigt = true;
  ergebnis.bereich = bereich;

  lauf.SummenLeeren();
  Geldbetrag opSoll, opHaben;
  const BuchungsIndex& index = b.buchungsIndex;
  const bool nurOffene = auswahl.modus == KontoblattModus::OffenePosten;
  // The last position that can give a posting line; it sets the letzte flag of that line.
  const int letzte = bereichsModus ? bereich.letzte : lauf.laufEnde;
  // STAND shows no posting lines, and OP shows only postings marked "O"; sums and balance still
  // include the hidden ones.
  const auto zeigen = [&](const IndexEintrag& eintrag, int i) {
    if (auswahl.modus == KontoblattModus::Stand) return;
    if (nurOffene && lauf.buchung.kennzeichen != "O") return;
    ziel.Buchungszeile(lauf, eintrag, i == letzte);
  };

  for (int i = lauf.laufAnfang; i <= lauf.laufEnde; ++i) {
    const IndexEintrag eintrag = index[i];
    // With bereich.erste 10 and laufAnfang 3, positions 3 to 8 are only added to the sums, and
    // position 9 is loaded and closes the carried-forward line. When the range starts at
    // laufAnfang there is no carried-forward line.
    if (bereichsModus && i < bereich.erste - 1) {
      lauf.PostenLesen(eintrag.ref);
      lauf.PostenAddieren();
      continue;
    }
    lauf.BuchungLaden(eintrag.ref);
    lauf.EintragDatum(i);
    lauf.PostenAddieren();
    if (!bereichsModus) {
      zeigen(eintrag, i);
    } else if (i == bereich.erste - 1) {
      lauf.SaldoTeilen();
      ziel.Summenzeile(lauf, auswahl.vonKalenderTag, TextBlattSaldovortrag);
    } else if (i == bereich.letzte) {
      zeigen(eintrag, i);
      lauf.OffenePostenAddieren(opSoll, opHaben, nurOffene);
      // Kept as the books have always shown it: a balance-sheet account whose
      // range holds only its first posting shows no open items (in first-year
      // books that posting may be the opening balance).
      if (auswahl.konto <= b.konten.KlassenGrenze(GrenzePassivenEnde) && i == lauf.laufAnfang)
        opSoll = opHaben = Geldbetrag();
      // Stopping here returns before any total line, and vollstaendig stays false.
      if (!ziel.Weiter()) return ergebnis;
      break;
    } else {
      lauf.OffenePostenAddieren(opSoll, opHaben, nurOffene);
      zeigen(eintrag, i);
    }
    if (!ziel.Weiter()) return ergebnis;
  }

  TextId abschluss = TextTotal;
  if (bereichsModus) {
    // The range's own totals come first; the sums are then replaced by the open-item sums, so the
    // closing line shows those with balance opSoll − opHaben.
    ziel.Trenner();
    ziel.Summenzeile(lauf, 0, TextTotal);
    lauf.summeSoll = opSoll;
    lauf.summeHaben = opHaben;
    lauf.laufSaldo = opSoll - opHaben;
    abschluss = auswahl.modus == KontoblattModus::Monat          ? TextUmsatztotalMonat
                : auswahl.modus == KontoblattModus::OffenePosten ? TextTotalOffenePosten
                                                                 : TextUmsatztotalPeriode;
  }
  ziel.Trenner();
  // A range closes on its last day, STAND on the date of the last posting loaded, and GANZ with no
  // date.
  const int datum = bereichsModus                             ? auswahl.bisKalenderTag
                    : auswahl.modus == KontoblattModus::Stand ? lauf.datum.kalenderTag
                                                              : 0;
  ziel.Summenzeile(lauf, datum, abschluss);
  ergebnis.vollstaendig = true;
  return ergebnis;
}

KontoblattErgebnis KontoblattAufbauen(Raster& raster, Buchhaltung& b, const KontoblattAuswahl& auswahl, Oberflaeche& ui,
                                      const Texte& texte) {
  // Runs before the walk, which reads the index positions as they stand.
  IndexPruefen(b, ui, texte);
  ui.Sanduhr(true);
  KontoblattSpalten(raster, texte, auswahl.belegeAnzeigen);
  raster.Zuruecksetzen();
  Blatt blatt(raster, b, auswahl, ui, texte);
  const KontoblattLauf lauf = KontoblattDurchlaufen(b, auswahl, blatt, ui, texte);
  KontoblattErgebnis ergebnis;
  // The walk found no postings, so the grid is emptied instead of having its first row removed.
  if (!lauf.gezeigt) {
    // Everything of the account (or of the range) was deleted meanwhile.
    raster.Leeren();
    ui.Sanduhr(false);
    return ergebnis;
  }
  ergebnis.gezeigt = true;
  ergebnis.bereich = lauf.bereich;
  ergebnis.zuGross = !lauf.vollstaendig;
  // The first row is removed whenever the sheet was shown, even when a full grid stopped the walk.
  raster.Entfernen(1);
  ui.Sanduhr(false);
  return ergebnis;
}

}  // namespace kalvio
