#include "views/JournalZeilen.h"

#include <cstdlib>
#include <utility>

#include "base/Betraege.h"
#include "base/Meldungen.h"
#include "ledger/Buchhaltung.h"
#include "ledger/IndexSortieren.h"

namespace kalvio {

namespace {

constexpr std::string_view kBetragsBild = "##,###,##0.00";

// A KontoNr as the format "######" shows it: no leading zeros, nothing for 0.
std::string KontoText(const Buchhaltung& b, int kontoIndex) {
  kontoIndex = std::abs(kontoIndex);
  if (!KontenTabelle::IndexGueltig(kontoIndex)) return {};
  const std::int32_t nr = b.konten[kontoIndex].kontoNr;
  return nr == 0 ? std::string() : std::to_string(nr);
}

}  // namespace

JournalOrdnung JournalOrdnungLesen(std::string_view text) {
  if (text == "NACHNR") return JournalOrdnung::NachNr;
  if (text == "NACHDATNR") return JournalOrdnung::NachDatNr;
  if (text == "NACHKTODATNR") return JournalOrdnung::NachKtoDatNr;
  return JournalOrdnung::Keine;
}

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
  d.belege = b.belegnummerFeld == 1;
  d.betragsDarstellung = b.betragsDarstellung;
  d.zahl = zahl;
  d.datum = datum;
  d.markeMemo = texte(TextJournalMarkeMemo);
  d.markeOffen = texte(TextJournalMarkeOffen);
  return d;
}

std::vector<RasterSpalte> JournalSpalten(const Texte& texte, bool belege) {
  const int konto = belege ? 1060 : 1360;
  std::vector<RasterSpalte> spalten = {
      {texte(TextJournalDatum), 600, Ausrichtung::Rechts},
      {texte(TextJournalText), 3500, Ausrichtung::Links},
      {texte(TextJournalMarke), 200, Ausrichtung::Links},
      {texte(TextJournalSollkonto), konto, Ausrichtung::Rechts},
      {texte(TextJournalHabenkonto), konto, Ausrichtung::Rechts},
      {texte(TextJournalBetrag), 1460, Ausrichtung::Rechts},
      {texte(TextJournalNr), belege ? 600 : 800, Ausrichtung::Rechts},
  };
  if (belege) spalten.push_back({texte(TextJournalBeleg), 800, Ausrichtung::Rechts});
  return spalten;
}

RasterZeile JournalZeile(const Buchhaltung& b, Kontodurchlauf& lauf, int position, const JournalDarstellung& d) {
  const IndexEintrag& eintrag = b.buchungsIndex[position];
  lauf.BuchungLaden(eintrag.ref);
  lauf.EintragDatum(position);
  RasterZeile zeile;
  zeile.art = ZeilenArt::Buchung;
  zeile.nr = std::abs(eintrag.ref);
  zeile.zellen.resize(d.belege ? 8 : 7);
  zeile.zellen[JournalSpalteDatum] = TagMonatText(lauf.datum.tag, lauf.datum.monat, d.datum);
  zeile.zellen[JournalSpalteText] = lauf.buchung.text;
  if (lauf.buchung.kennzeichen == "M") zeile.zellen[JournalSpalteMarke] = d.markeMemo;
  if (lauf.buchung.kennzeichen == "O") zeile.zellen[JournalSpalteMarke] = d.markeOffen;
  // Seen from either entry the debit is the side the amount is positive
  // for, so both entries of a posting give the same two columns.
  const bool getauscht = lauf.postenBetrag < Geldbetrag();
  zeile.zellen[JournalSpalteSoll] = KontoText(b, getauscht ? eintrag.gegenkonto : eintrag.konto);
  zeile.zellen[JournalSpalteHaben] = KontoText(b, getauscht ? eintrag.konto : eintrag.gegenkonto);
  zeile.zellen[JournalSpalteBetrag] =
      BetragZeigen(lauf.postenBetrag.Betrag(), kBetragsBild, d.betragsDarstellung, d.zahl);
  zeile.zellen[JournalSpalteNr] = std::to_string(zeile.nr);
  if (d.belege && lauf.buchung.belegnummer != 0)
    zeile.zellen[JournalSpalteBeleg] = std::to_string(lauf.buchung.belegnummer);
  return zeile;
}

void JournalDurchlaufen(const BuchungsIndex& index, const JournalBereich& bereich,
                        const std::function<bool(int position)>& zeile) {
  for (int position = 1; position <= index.AnzahlEintraege(); ++position) {
    const IndexEintrag& eintrag = index[position];
    if (bereich.ordnung == JournalOrdnung::NachNr) {
      if (eintrag.ref > bereich.bis) break;
      if (eintrag.ref < bereich.von) continue;  // negative refs too: each posting once
    } else if (bereich.ordnung == JournalOrdnung::NachDatNr) {
      if (eintrag.tag < bereich.von) continue;
      if (eintrag.tag > bereich.bis) break;
      if (eintrag.ref < 0) continue;
    } else if (bereich.ordnung == JournalOrdnung::NachKtoDatNr) {
      if (position < bereich.von) continue;
      if (position > bereich.bis) break;
    } else {
      break;
    }
    if (!zeile(position)) break;
  }
}

bool JournalAufbauen(Raster& raster, const Buchhaltung& b, Kontodurchlauf& lauf, const JournalBereich& bereich,
                     const JournalDarstellung& d, Oberflaeche& ui, const Texte& texte) {
  raster.SpaltenSetzen(JournalSpalten(texte, d.belege));
  raster.Zuruecksetzen();
  ui.Sanduhr(true);
  int zeilenSeitLeerzeile = 0;
  bool zeilen = false;
  bool vollstaendig = true;
  JournalDurchlaufen(b.buchungsIndex, bereich, [&](int position) {
    if (raster.Voll()) {
      Melden(ui, texte, texte(TextJournalZuGross), TitelMitteilung, Symbol::Information);
      vollstaendig = false;
      return false;
    }
    raster.Anhaengen(JournalZeile(b, lauf, position, d));
    zeilen = true;
    if (++zeilenSeitLeerzeile == 5) {
      raster.Anhaengen(RasterZeile{});
      zeilenSeitLeerzeile = 0;
    }
    return true;
  });
  if (zeilen) raster.Entfernen(1);
  ui.Sanduhr(false);
  return vollstaendig;
}

void JournalErsteAnzeige(Raster& raster) {
  const int letzte = raster.Zeilen() - 1;
  ObersteNaechsteZeile(raster, letzte, 2);
  raster.Auswaehlen(letzte, JournalSpalteDatum, JournalSpalteNr);
}

}  // namespace kalvio
