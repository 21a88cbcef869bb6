/*
 * Turns the posting index into journal rows for a grid. JournalOrdnungLesen and JournalOrdnungText
 * map the order to and from its key, and JournalSortierModus gives the matching sort mode.
 * JournalDarstellungFuer collects the display settings, and JournalSpalten builds the header.
 * JournalAufbauen sets the header, resets and reserves the grid, then lets JournalDurchlaufen pick
 * the index positions of the range. For each position it appends a JournalZeile, which reads the
 * posting through the shared Kontodurchlauf. It adds a blank row after every fifth row and finally
 * drops the grid's first row.
 */
#include "views/JournalZeilen.h"

#include <cstdlib>
#include <utility>

#include "base/Betraege.h"
#include "base/Meldungen.h"
#include "ledger/Buchhaltung.h"
#include "ledger/IndexSortieren.h"
#include "views/JournalBericht.h"
#include "views/Textnummern.h"

namespace kalvio {

// The comparison is exact and case-sensitive, so "nachnr" gives Keine, and JournalDurchlaufen ends
// a walk with Keine at once.
JournalOrdnung JournalOrdnungLesen(std::string_view text) {
  if (text == "NACHNR") return JournalOrdnung::NachNr;
  if (text == "NACHDATNR") return JournalOrdnung::NachDatNr;
  if (text == "NACHKTODATNR") return JournalOrdnung::NachKtoDatNr;
  return JournalOrdnung::Keine;
}

// Keine gives the empty string, which JournalOrdnungLesen reads back as Keine.
std::string JournalOrdnungText(JournalOrdnung ordnung) {
  switch (ordnung) {
    case JournalOrdnung::NachNr: return "NACHNR";
    case JournalOrdnung::NachDatNr: return "NACHDATNR";
    case JournalOrdnung::NachKtoDatNr: return "NACHKTODATNR";
    case JournalOrdnung::Keine: break;
  }
  return {};
}

int JournalSortierModus(JournalOrdnung ordnung) {
  switch (ordnung) {
    case JournalOrdnung::NachNr: return NachNummer;
    case JournalOrdnung::NachDatNr: return NachDatum;
    case JournalOrdnung::NachKtoDatNr: return NachKonto;
    case JournalOrdnung::Keine: break;
  }
  return 0;
}

JournalDarstellung JournalDarstellungFuer(const Buchhaltung& b, const Texte& texte, const Zahlformat& zahl,
                                          const Datumsformat& datum) {
  JournalDarstellung d;
  // Only the value 1 turns the voucher column on; any other value leaves it off.
  d.belege = b.belegnummerFeld == 1;
  d.betragsDarstellung = b.betragsDarstellung;
  d.zahl = zahl;
  d.datum = datum;
  d.markeMemo = texte(TextMarkeMemo);
  d.markeOffen = texte(TextMarkeOffen);
  return d;
}

std::vector<RasterSpalte> JournalSpalten(const Texte& texte, bool belege) {
  // The narrower account and number columns pay for the voucher column: without vouchers the
  // widths add up to 9280, and with vouchers 2×300 + 200 taken back equals the 800 added, so the
  // total is 9280 again.
  const int konto = belege ? 1060 : 1360;
  std::vector<RasterSpalte> spalten = {
      {texte(TextSpalteDatum), 600, Ausrichtung::Rechts},
      {texte(TextSpalteText), 3500, Ausrichtung::Links},
      {texte(TextSpalteMarke), 200, Ausrichtung::Links},
      {texte(TextJournalSollkonto), konto, Ausrichtung::Rechts},
      {texte(TextJournalHabenkonto), konto, Ausrichtung::Rechts},
      {texte(TextJournalBetrag), 1460, Ausrichtung::Rechts},
      {texte(TextSpalteNr), belege ? 600 : 800, Ausrichtung::Rechts},
  };
  if (belege) spalten.push_back({texte(TitelBeleg), 800, Ausrichtung::Rechts});
  return spalten;
}

RasterZeile JournalZeile(const Buchhaltung& b, Kontodurchlauf& lauf, int position, const JournalDarstellung& d) {
  // Built once and shared by every call; the field order follows the column order of
  // JournalSpalten.
  static const std::vector<RasterFeld> ohneBeleg = {
      {JFeldDatum, FormatTagMonat}, {JFeldText, FormatText},     {JFeldMarke, FormatText},  {JFeldSoll, FormatNummer},
      {JFeldHaben, FormatNummer},   {JFeldBetrag, FormatBetrag}, {JFeldNummer, FormatText},
  };
  // Copies ohneBeleg and adds one field, so columns 0 to 6 use the same fields in both layouts.
  static const std::vector<RasterFeld> mitBeleg = [] {
    std::vector<RasterFeld> felder = ohneBeleg;
    felder.push_back({JFeldBeleg, FormatNummer});
    return felder;
  }();
  const BerichtZeile zeile = JournalBerichtZeile(b, lauf, position, d);
  // An entry's ref may be negative, so the row key is its magnitude: ref -42 gives posting 42.
  return RasterZeileAus(zeile, d.belege ? mitBeleg : ohneBeleg, JournalFormatKontext(d),
                        std::abs(b.buchungsIndex[position].ref));
}

void JournalDurchlaufen(const BuchungsIndex& index, const JournalBereich& bereich,
                        const std::function<bool(int position)>& zeile) {
  // Index positions run from 1 to AnzahlEintraege inclusive.
  for (int position = 1; position <= index.AnzahlEintraege(); ++position) {
    const IndexEintrag& eintrag = index[position];
    if (bereich.ordnung == JournalOrdnung::NachNr) {
      // The break relies on the index being sorted by number; once von is 1 or more, every
      // negative ref falls below it and is skipped.
      if (eintrag.ref > bereich.bis) break;
      if (eintrag.ref < bereich.von) continue;  // negative refs too: each posting once
    } else if (bereich.ordnung == JournalOrdnung::NachDatNr) {
      // Here von and bis are days: earlier days are skipped and the first later day ends the walk.
      if (eintrag.tag < bereich.von) continue;
      if (eintrag.tag > bereich.bis) break;
      // The day filter lets negative refs through, so they are dropped here to give each posting
      // one row.
      if (eintrag.ref < 0) continue;
    } else if (bereich.ordnung == JournalOrdnung::NachKtoDatNr) {
      // By account the range is one of index positions, so no ref is filtered out.
      if (position < bereich.von) continue;
      if (position > bereich.bis) break;
    } else {
      // Keine yields no rows at all.
      break;
    }
    if (!zeile(position)) break;
  }
}

bool JournalAufbauen(Raster& raster, const Buchhaltung& b, Kontodurchlauf& lauf, const JournalBereich& bereich,
                     const JournalDarstellung& d, Oberflaeche& ui, const Texte& texte) {
  raster.SpaltenSetzen(JournalSpalten(texte, d.belege));
  raster.Zuruecksetzen();
  // At most every index entry and a blank row after every fifth.
  raster.Reservieren(b.buchungsIndex.AnzahlEintraege() * 6 / 5 + 2);
  ui.Sanduhr(true);
  int zeilenSeitLeerzeile = 0;
  bool zeilen = false;
  bool vollstaendig = true;
  JournalDurchlaufen(b.buchungsIndex, bereich, [&](int position) {
    // Capacity is checked before each append, and returning false ends the walk, so the message
    // shows once and the rows built so far stay.
    if (raster.Voll()) {
      Melden(ui, texte, texte(TextJournalZuGross), TitelMitteilung, Symbol::Information);
      vollstaendig = false;
      return false;
    }
    raster.Anhaengen(JournalZeile(b, lauf, position, d));
    zeilen = true;
    // Only entry rows count: 12 rows get blank rows after the 5th and the 10th.
    if (++zeilenSeitLeerzeile == 5) {
      raster.Anhaengen(RasterZeile{});
      zeilenSeitLeerzeile = 0;
    }
    return true;
  });
  // The first row goes only when the walk appended something; an empty range leaves the grid as
  // Zuruecksetzen left it.
  if (zeilen) raster.Entfernen(1);
  ui.Sanduhr(false);
  return vollstaendig;
}

void JournalErsteAnzeige(Raster& raster) {
  // The last row is put at the top and selected over columns 0 to 6, so the voucher column is
  // never part of the selection.
  const int letzte = raster.Zeilen() - 1;
  ObersteNaechsteZeile(raster, letzte, 2);
  raster.Auswaehlen(letzte, JournalSpalteDatum, JournalSpalteNr);
}

}  // namespace kalvio
