/*
 * Finds postings for the search window and fills its grid with them. Ausfuehren first collects
 * memo hits when the search is by memo text. BereichBestimmen then fixes the index positions and
 * the day window to walk, sorting the index by day where needed. Each entry in that window is
 * loaded through the Kontodurchlauf, tested by Passt and added as a row by TrefferHinzufuegen. The
 * search term and every compared text go through the same Vergleichstext transformation, so
 * capitals and padding always match on both sides.
 */
#include "views/BuchSuche.h"

#include <cstdlib>

#include "base/Betraege.h"
#include "base/Meldungen.h"
#include "files/MemoDatei.h"
#include "files/MemoSatz.h"
#include "files/Satzdatei.h"
#include "ledger/Buchhaltung.h"
#include "ledger/IndexSortieren.h"
#include "platform/Windows1252.h"
#include "views/Textnummern.h"

namespace kalvio {
namespace {

// The display picture passed to BetragZeigen for every amount cell and for both totals.
constexpr const char* BetragsBild = "##,###,##0.00";
// The totals row of the search: its caption stands in the text column.
constexpr const char* TotalText = "          Total";
// TrefferHinzufuegen counts rows in seitLeerzeile_ and resets it to 0 after each blank row.
constexpr int ZeilenJeBlock = 5;  // a blank row after every fifth posting

// The posting text is trimmed before comparison, while the search term is not (see
// SuchbegriffBilden).
std::string OhneRand(std::string_view text) { return std::string(OhneRandLeerzeichen(text)); }

// The text a search compares: in capitals unless case counts, between two
// blanks for whole words.
std::string Vergleichstext(std::string text, bool grossKleinBeachten, bool ganzeWoerter) {
  if (!grossKleinBeachten) text = SuchGross(text);
  return ganzeWoerter ? " " + text + " " : text;
}

// The sheet modes that show a KalenderTag range rather than the account's whole run ("GANZ",
// "STAND").
bool Bereichsmodus(const std::string& schluessel) {
  return schluessel == "MONAT" || schluessel == "PERIODE" || schluessel == "OP";
}

}  // namespace

// Uses the same Vergleichstext as Passt and MemoTrefferLesen. A term prepared any other way would
// not match, for instance because of its case or missing blanks.
std::string SuchbegriffBilden(std::string_view text, bool grossKleinBeachten, bool ganzeWoerter) {
  return Vergleichstext(std::string(text), grossKleinBeachten, ganzeWoerter);
}

std::string SuchGross(std::string_view utf8) {
  std::string gross;
  gross.reserve(utf8.size());
  // Only a-z and the listed pairs change. Every other byte, including the rest of any multi-byte
  // sequence, is copied unchanged. d is 0 at the last byte, so no pair test can read past the end.
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    const auto d = i + 1 < utf8.size() ? static_cast<unsigned char>(utf8[i + 1]) : 0;
    if (c >= 'a' && c <= 'z') {
      gross += static_cast<char>(c - 32);
    } else if (c == 0xC3 && d == 0xBF) {  // ÿ -> Ÿ
      gross += "\xC5\xB8";
      ++i;
    } else if (c == 0xC3 && d >= 0xA0 && d <= 0xBE && d != 0xB7) {  // à..þ, not ÷
      gross += static_cast<char>(c);
      gross += static_cast<char>(d - 0x20);
      ++i;
    } else if (c == 0xC5 && (d == 0x93 || d == 0xA1 || d == 0xBE)) {  // œ, š, ž
      gross += static_cast<char>(c);
      gross += static_cast<char>(d - 1);
      ++i;
    } else {
      gross += static_cast<char>(c);
    }
  }
  return gross;
}

BuchSuche::BuchSuche(Programm& programm, Buchhaltung& buchhaltung)
    : programm_(programm), b_(buchhaltung), lauf_(buchhaltung, programm.Ui(), programm.Sprache()) {}

// Resets the grid after the columns change, so any earlier rows are dropped. With the voucher
// column, debit, credit and number are narrowed (1360, 1360, 600 plus 650 for the voucher), giving
// 9120 twips in all instead of 9020.
void BuchSuche::SpaltenSetzen() {
  const bool beleg = b_.belegnummerFeld == 1;
  const auto spalte = [this](TextId titel, int breite, Ausrichtung ausrichtung) {
    return RasterSpalte{programm_.LadeText(titel), breite, ausrichtung};
  };
  std::vector<RasterSpalte> spalten = {
      spalte(TextSpalteDatum, 600, Ausrichtung::Rechts),
      spalte(TextSpalteText, 2950, Ausrichtung::Links),
      spalte(TextSpalteMemo, 200, Ausrichtung::Links),
      spalte(TitelKto, 700, Ausrichtung::Rechts),
      spalte(TitelGkto, 700, Ausrichtung::Rechts),
      spalte(TitelSoll, beleg ? 1360 : 1600, Ausrichtung::Rechts),
      spalte(TitelHaben, beleg ? 1360 : 1600, Ausrichtung::Rechts),
      spalte(TextSpalteNr, beleg ? 600 : 670, Ausrichtung::Rechts),
  };
  if (beleg) spalten.push_back(spalte(TitelBeleg, 650, Ausrichtung::Rechts));
  raster.SpaltenSetzen(std::move(spalten));
  raster.Zuruecksetzen();
}

bool BuchSuche::Ausfuehren(const SuchAuftrag& auftrag) {
  Oberflaeche& ui = programm_.Ui();
  const Texte& texte = programm_.Sprache();
  const bool memo = auftrag.suchArt == SuchArtMemotext;
  memoTreffer_.clear();
  // A failed memo read has already reported its error. A missing memo file gives an empty set, so
  // the search ends with "nothing found".
  if (memo && !MemoTrefferLesen(auftrag)) return false;

  // With bisTag 0 no entry can match unless BereichBestimmen sets a day window. With erste 0 the
  // loop does not run.
  int erste = 0, letzte = 0, vonTag = 1, bisTag = 0;
  if (!BereichBestimmen(auftrag, erste, letzte, vonTag, bisTag)) return false;

  raster.Zuruecksetzen();
  trefferSoll = trefferHaben = Geldbetrag();
  seitLeerzeile_ = 0;
  int treffer = 0;
  const BuchungsIndex& index = b_.buchungsIndex;
  for (int j = erste; j >= 1 && j <= letzte; ++j) {
    const IndexEintrag eintrag = index[j];
    if (eintrag.tag >= vonTag && eintrag.tag <= bisTag) {
      // A memo search needs only the entry's ref to test, so the posting is loaded only for a hit.
      if (!memo) lauf_.BuchungLaden(eintrag.ref);
      // Over the sheet's range both sides of the account count; elsewhere
      // only the first account's side, so that a posting is found once.
      const int ref = ueberBlatt_ ? std::abs(eintrag.ref) : eintrag.ref;
      lauf_.EintragDatum(j);
      if (Passt(auftrag, ref)) {
        if (memo) {
          lauf_.BuchungLaden(eintrag.ref);
          lauf_.EintragDatum(j);
        }
        if (!TrefferHinzufuegen(j)) break;
        ++treffer;
      }
    }
    // The walked range is in day order, so the first entry past bisTag ends the walk.
    if (eintrag.tag > bisTag) break;
  }
  // The memo hits are used only during this walk, so the set is emptied again.
  memoTreffer_.clear();

  // The totals row follows a blank row. It appears only with two or more hits, because one hit's
  // total would repeat its own row.
  if (auftrag.betraegeAddieren && treffer >= 2) {
    raster.Anhaengen(RasterZeile{});
    raster.Anhaengen(
        RasterZeile{ZeilenArt::Summe, {" ", TotalText, " ", " ", " ", Betrag(trefferSoll), Betrag(trefferHaben)}, 0});
  }
  if (treffer == 0) {
    Melden(ui, texte, texte.LadeText(TextKeineBuchungenGefunden), TitelMitteilung, Symbol::Information);
    return false;
  }
  // Row 1 is the empty row left by Zuruecksetzen. Removing it makes the first hit row 1, which is
  // then selected from the date through the number column.
  raster.Entfernen(1);
  raster.Auswaehlen(1, SuchSpalteDatum, AuswahlBis);
  raster.ObersteZeileSetzen(1);
  return true;
}

bool BuchSuche::MemoTrefferLesen(const SuchAuftrag& auftrag) {
  const std::filesystem::path& basis = b_.buchhaltungsPfad;
  // No path or no .MEM file is not an error: the set stays empty.
  if (basis.empty() || !DateiVorhanden(DatenDateiPfad(basis, ".MEM"))) return true;
  std::string fehler, inhalt;
  auto datei = MemoOeffnen(basis, Zugriffsart::Lesen, fehler);
  if (datei && !datei->AllesLesen(inhalt)) {
    fehler = datei->Fehler();
    datei.reset();
  }
  if (!datei) {
    DateiFehlerMelden(TextDateiNichtLesbar, fehler, programm_.Ui(), programm_.Sprache());
    return false;
  }
  // Fixed-length records. A trailing part shorter than MemoSatzLaenge is skipped.
  for (std::size_t stelle = 0; stelle + MemoSatzLaenge <= inhalt.size(); stelle += MemoSatzLaenge) {
    const MemoSatz satz = MemoSatzLesen(std::string_view(inhalt).substr(stelle, MemoSatzLaenge));
    // Free records and the memos of accounts are no postings.
    if (satz.memoBezug <= 0) continue;
    // Converted to UTF-8 so that SuchGross can raise the case of its Windows letters.
    std::string text = Cp1252ZuUtf8(OhneRandLeerzeichen(satz.memoText));
    // A word at the end of a line is a whole word too.
    if (auftrag.ganzeWoerter)
      for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    if (Vergleichstext(std::move(text), auftrag.grossKleinBeachten, auftrag.ganzeWoerter).find(auftrag.suchbegriff) !=
        std::string::npos)
      memoTreffer_.insert(satz.memoBezug);
  }
  return true;
}

bool BuchSuche::BereichBestimmen(const SuchAuftrag& auftrag, int& erste, int& letzte, int& vonTag, int& bisTag) {
  BuchungsIndex& index = b_.buchungsIndex;
  Oberflaeche& ui = programm_.Ui();
  const Texte& texte = programm_.Sprache();
  const bool op = auftrag.suchArt == SuchArtOp;
  // Recorded for Ausfuehren's ref handling and for later ZeileErneuern calls.
  ueberBlatt_ = auftrag.bereich == SuchBereich::Kontoblatt;
  blattKonto_ = auftrag.ansichtKonto;

  if (auftrag.bereich == SuchBereich::AlleBuchungen) {
    if (!nachTagSortiert || !index.indexUnsortiert) {
      IndexSortieren(index, NachDatum, ui, texte);
      nachTagSortiert = true;
    }
  } else {
    IndexPruefen(b_, ui, texte);
    // Reset so that LaufSuchen does not start from an earlier run's end.
    lauf_.laufEnde = 0;
    lauf_.LaufSuchen(auftrag.ansichtKonto);
    if (lauf_.keineBuchungen) {
      Melden(ui, texte, texte.LadeText(TextKeineBuchungen), TitelMitteilung, Symbol::Information);
      return false;
    }
    lauf_.LaufEndeSuchen(auftrag.ansichtKonto);
    erste = lauf_.laufAnfang;
    letzte = lauf_.laufEnde;
    // The sheet's range from the days it read, found again in the run as
    // the index stands now (a change since may have moved its entries).
    if (Bereichsmodus(auftrag.berichtSchluessel) && (ueberBlatt_ || op)) {
      // Messages are suppressed for the "OP" kind in a whole search from the sheet. Only a search
      // over the sheet's own range gives up when the range is empty.
      lauf_.meldungenUnterdrueckt = !ueberBlatt_;
      const Bereich bereich = lauf_.BereichImLauf(auftrag.vonKalenderTag, auftrag.bisKalenderTag);
      lauf_.meldungenUnterdrueckt = false;
      if (lauf_.keineBuchungen && ueberBlatt_) return false;
      erste = bereich.erste;
      letzte = bereich.letzte;
    }
    // The day window of the sheet's range, taken before any sort.
    if (erste >= 1 && letzte >= erste) {
      vonTag = index[erste].tag;
      bisTag = index[letzte].tag;
    }
    // Over the sheet's range the walk keeps the run's positions in the account-ordered index,
    // within the sheet's day window.
    if (ueberBlatt_) return true;
    // A whole search from the sheet sorts by day and then walks the full index, keeping the day
    // window taken above.
    IndexSortieren(index, NachDatum, ui, texte);
    nachTagSortiert = true;
  }
  erste = 1;
  letzte = index.AnzahlEintraege();
  // "OP" from the main window uses the order's PeriodenTag window (1..372 by default). Every other
  // search except "OP" from the sheet spans the whole index's first to last day.
  if (op && auftrag.bereich == SuchBereich::AlleBuchungen) {
    vonTag = auftrag.vonTag;
    bisTag = auftrag.bisTag;
  } else if (!op && letzte >= 1) {
    vonTag = index[1].tag;
    bisTag = index[letzte].tag;
  }
  return true;
}

bool BuchSuche::Passt(const SuchAuftrag& auftrag, int ref) {
  const BuchungsWerte& buchung = lauf_.buchung;
  const std::string& art = auftrag.suchArt;
  // Memo hits need no posting data. A negative ref never matches, because only positive memoBezug
  // values are stored.
  if (art == SuchArtMemotext) return memoTreffer_.contains(ref);
  // Outside the sheet's range a negative ref is the second account's entry of a posting. Rejecting
  // it lists each posting once.
  if (ref <= 0) return false;
  // An account sheet of open items: only open items count.
  const bool nurOffene = auftrag.bereich != SuchBereich::AlleBuchungen && auftrag.berichtSchluessel == "OP";
  if (nurOffene && art != SuchArtOp && buchung.kennzeichen != "O") return false;
  if (art == SuchArtText)
    return Vergleichstext(OhneRand(buchung.text), auftrag.grossKleinBeachten, auftrag.ganzeWoerter)
               .find(auftrag.suchbegriff) != std::string::npos;
  // Compares through Betrag(), so a debit and a credit posting of the same amount both match.
  if (art == SuchArtBetrag) return lauf_.postenBetrag.Betrag() == auftrag.suchbetrag;
  if (art == SuchArtBeleg) {
    // Voucher numbers are whole numbers; 0 is no voucher.
    const std::int64_t roh = auftrag.suchbetrag.Roh();
    // For example, a typed 42 gives a raw value of 42 × Faktor and matches voucher 42. A typed
    // 42.50, or 0, matches nothing.
    return roh > 0 && roh % Geldbetrag::Faktor == 0 && buchung.belegnummer == roh / Geldbetrag::Faktor;
  }
  if (art == SuchArtOp) return buchung.kennzeichen == "O";
  return false;
}

bool BuchSuche::TrefferHinzufuegen(int position) {
  // At the limit the hit is refused, and Ausfuehren stops with the rows found so far.
  if (raster.Zeilen() >= zeilenGrenze) {
    Melden(programm_.Ui(), programm_.Sprache(), programm_.LadeText(TextDarstellungZuGross), TitelMitteilung,
           Symbol::Information);
    return false;
  }
  raster.Anhaengen(TrefferZeile(position));
  // Positive amounts add to the debit total and negative ones, through Betrag(), to the credit
  // total, matching the column each appears in. Zero amounts add to neither total.
  if (lauf_.postenBetrag > Geldbetrag())
    trefferSoll += lauf_.postenBetrag;
  else if (lauf_.postenBetrag < Geldbetrag())
    trefferHaben += lauf_.postenBetrag.Betrag();
  if (++seitLeerzeile_ == ZeilenJeBlock) {
    raster.Anhaengen(RasterZeile{});
    seitLeerzeile_ = 0;
  }
  return true;
}

RasterZeile BuchSuche::TrefferZeile(int position) const {
  const IndexEintrag& eintrag = b_.buchungsIndex[position];
  const BuchungsWerte& buchung = lauf_.buchung;
  const Geldbetrag betrag = lauf_.postenBetrag;
  const auto kontoNr = [this](int konto) {
    const int k = std::abs(konto);
    // Entries may carry a negated KontoIndex. The number shown is that of its absolute value, or
    // empty when that index is not valid.
    return KontenTabelle::IndexGueltig(k) ? std::to_string(b_.konten[k].kontoNr) : std::string();
  };
  std::string marke;
  if (buchung.kennzeichen == "M") marke = programm_.LadeText(TextMarkeMemo);
  if (buchung.kennzeichen == "O") marke = programm_.LadeText(TextMarkeOffen);
  RasterZeile zeile{
      ZeilenArt::Buchung,
      {TagMonatText(lauf_.datum.tag, lauf_.datum.monat, programm_.DatumsFormat()), buchung.text, marke,
       kontoNr(eintrag.konto), kontoNr(eintrag.gegenkonto), betrag > Geldbetrag() ? Betrag(betrag) : std::string(),
       betrag < Geldbetrag() ? Betrag(betrag.Betrag()) : std::string(), std::to_string(std::abs(eintrag.ref))},
      std::abs(eintrag.ref)};
  // Added only when SpaltenSetzen created the voucher column, so each row has exactly as many
  // cells as the grid has columns. Voucher 0 shows empty.
  if (BelegSpalte()) zeile.zellen.push_back(buchung.belegnummer != 0 ? std::to_string(buchung.belegnummer) : "");
  return zeile;
}

void BuchSuche::ZeileErneuern(int zeile, int nr) {
  const BuchungsIndex& index = b_.buchungsIndex;
  int position = index.Suchen(nr);
  if (ueberBlatt_) {
    const int andere = index.Suchen(-nr);
    // The sheet-side entry (-nr) is preferred when nr's own entry is missing, or when that entry
    // is not on the sheet's account but the other one is.
    if (andere != 0 && (position == 0 || (index[position].konto != blattKonto_ && index[andere].konto == blattKonto_)))
      position = andere;
  }
  // Suchen gives 0 when no entry has the number.
  if (position == 0) return;
  lauf_.BuchungLaden(index[position].ref);
  lauf_.EintragDatum(position);
  raster.Ersetzen(zeile, TrefferZeile(position));
}

std::string BuchSuche::Betrag(Geldbetrag betrag) const {
  return BetragZeigen(betrag, BetragsBild, b_.betragsDarstellung, programm_.ZahlFormat());
}

}  // namespace kalvio
