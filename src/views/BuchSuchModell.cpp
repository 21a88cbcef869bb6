/*
 * Holds the state of the posting search window and the actions behind it. Laden sets the caption,
 * grid columns and date labels. Aktivieren re-applies the search kind kept in programm_.ansicht
 * and refreshes a grid row marked stale. The input handlers store each criterion in the shared
 * view values and recompute whether Start is enabled. Start builds a SuchAuftrag, runs it through
 * suche_, then sets grid visibility, the button states and the window height. Grid clicks, keys
 * and buttons then open a posting for change or copy, open its memo through the hook, or show an
 * account's name.
 */
#include "views/BuchSuchModell.h"

#include <algorithm>

#include "base/Betraege.h"
#include "base/Meldungen.h"
#include "ledger/Buchhaltung.h"
#include "ledger/IndexSortieren.h"
#include "ledger/PeriodenTag.h"
#include "posting/BuchenModell.h"
#include "posting/BuchungSchreiben.h"
#include "posting/MemoModell.h"
#include "views/LetztesBuchungsdatum.h"
#include "views/Textnummern.h"

namespace kalvio {
namespace {

// Date fields keep at most five characters, counted by Gekuerzt in UTF-8 characters, not bytes.
constexpr int MaxDatumZeichen = 5;
constexpr int GrundHoehe = 2400;  // the criteria alone
constexpr int Zeilenhoehe = 240;
constexpr int Rahmen = 2500;    // the window around the grid
constexpr int Unterrand = 850;  // the screen height the window leaves free

// At most `zeichen` characters of a UTF-8 text.
std::string Gekuerzt(std::string_view text, int zeichen) {
  // A character is counted at its lead byte, and the continuation bytes (10xxxxxx) after it are
  // skipped with it, so a multi-byte character is never cut. With "ä1.05" and 5, the two bytes of
  // "ä" count as one and all six bytes are kept.
  std::size_t ende = 0;
  for (int n = 0; ende < text.size(); ++n) {
    if (n == zeichen) break;
    ++ende;
    while (ende < text.size() && (static_cast<unsigned char>(text[ende]) & 0xC0) == 0x80) ++ende;
  }
  return std::string(text.substr(0, ende));
}

}  // namespace

BuchSuchModell::BuchSuchModell(Programm& programm, Buchhaltung& buchhaltung, BuchSuchHaken haken)
    : programm_(programm), b_(buchhaltung), haken_(std::move(haken)), suche_(programm, buchhaltung) {}

bool BuchSuchModell::VomKontoblatt() const { return programm_.ausgabe.suchAufrufer == SuchAufruferKontoblatt; }

bool BuchSuchModell::BelegOptionSichtbar() const { return b_.belegnummerFeld == 1; }

bool BuchSuchModell::OpOptionAktiv() const { return programm_.ausgabe.suchAufrufer == AufruferMainMenu; }

void BuchSuchModell::Laden() {
  const Ansichtswerte& ansicht = programm_.ansicht;
  // The accounting's path as it is on disk.
  std::filesystem::path pfad = b_.buchhaltungsPfad.empty() ? b_.buchhaltungsPfad : b_.StrukturDateiPfad();
  // The extension is removed, so the caption starts with the path without it.
  pfad.replace_extension();
  caption = pfad.string();
  // The account is named in the caption only when the search comes from the account sheet, is not
  // the whole search, and the view account index is valid.
  if (VomKontoblatt() && !ansicht.gesamtsuche && KontenTabelle::IndexGueltig(ansicht.ansichtKonto)) {
    const KontoZeile& konto = b_.konten[ansicht.ansichtKonto];
    caption += Text(TextKtoCaption) + " " + std::to_string(konto.kontoNr) + " " + konto.kontoBezeichnung;
  }
  caption += Text(TextBuchungenSuchen);

  suche_.SpaltenSetzen();
  // The first selection lies in row 1, from the date column to the voucher column when that column
  // is shown and to the number column otherwise.
  suche_.raster.Auswaehlen(1, SuchSpalteDatum, suche_.BelegSpalte() ? SuchSpalteBeleg : SuchSpalteNr);
  rasterSichtbar_ = false;
  fensterHoehe_ = GrundHoehe;
  startAktiv_ = aendernAktiv_ = kopierenAktiv_ = false;
  suche_.nachTagSortiert = false;

  const std::string& trenner = programm_.DatumTrenner();
  const std::string& ordnung = programm_.DatumsReihenfolge();
  const auto label = [&](TextId id) {
    // The hint follows the date order: DMY puts the short day text before MM, MDY and YMD put MM
    // first, and any other order gets no bracketed hint.
    if (ordnung == "DMY") return Text(id) + ", [" + Text(TextTagKurz) + trenner + "MM]:";
    if (ordnung == "MDY" || ordnung == "YMD") return Text(id) + ", [MM" + trenner + Text(TextTagKurz) + "]:";
    return Text(id) + ", ";
  };
  vonDatumLabel = label(TextVon);
  bisDatumLabel = label(TextBis);

  betrag_ = ansicht.suchBetragText;
  // Clearing art_ makes the remembered kind differ from it, so the next Aktivieren applies that
  // kind again.
  art_.clear();
}

void BuchSuchModell::Aktivieren() {
  // From the sheet the open items of a date range are no choice: they
  // would overwrite the sheet's own range.
  const std::string& art = programm_.ansicht.suchArt;
  // A kind equal to art_ is not applied again, and the open-items kind is skipped when that option
  // is off, which is whenever the search was not called from the main menu.
  if (!art.empty() && art != art_ && !(art == SuchArtOp && !OpOptionAktiv())) ArtWaehlen(art);

  // A stale row is refreshed only while the grid shows results and the row holds a posting number
  // above 0.
  if (programm_.ansicht.suchZeileVeraltet && rasterSichtbar_) {
    const int zeile = suche_.raster.AktuelleZeile();
    const int nr = NummerInZelle(suche_.raster, zeile, SuchSpalteNr);
    if (nr > 0) suche_.ZeileErneuern(zeile, nr);
  }
}

void BuchSuchModell::ArtWaehlen(const std::string& art) {
  // An unavailable kind is refused silently, leaving art_ and the shared kind as they were.
  if (art == SuchArtOp && !OpOptionAktiv()) return;
  if (art == SuchArtBeleg && !BelegOptionSichtbar()) return;
  art_ = art;
  programm_.ansicht.suchArt = art;
  // For open items StandardBereich sets the date texts before StartPruefen, so Start can be
  // enabled at once.
  if (art == SuchArtOp)
    StandardBereich(programm_.ansicht.vonDatumText, programm_.ansicht.bisDatumText, b_, programm_.DatumsFormat());
  StartPruefen();
  if (art == SuchArtText || art == SuchArtMemotext)
    FokusSetzen(BuchSuchFeld::Buchungstext);
  else if (art == SuchArtBetrag || art == SuchArtBeleg)
    FokusSetzen(BuchSuchFeld::Betrag);
  else if (art == SuchArtOp)
    FokusSetzen(BuchSuchFeld::VonDatum);
}

void BuchSuchModell::TextfeldKlick() {
  // A click in the text field keeps the memo-text kind if it is chosen and otherwise switches to
  // plain text.
  if (art_ != SuchArtMemotext && art_ != SuchArtText) ArtWaehlen(SuchArtText);
}

void BuchSuchModell::BetragfeldKlick() {
  if (art_ != SuchArtBetrag && art_ != SuchArtBeleg) ArtWaehlen(SuchArtBetrag);
}

const std::string& BuchSuchModell::TextEingeben(std::string_view text) {
  programm_.ansicht.suchText = std::string(text);
  StartPruefen();
  return programm_.ansicht.suchText;
}

const std::string& BuchSuchModell::BetragEingeben(std::string_view text) {
  betrag_ = std::string(text);
  programm_.ansicht.suchBetragText = betrag_;
  StartPruefen();
  return betrag_;
}

const std::string& BuchSuchModell::VonDatumEingeben(std::string_view text) {
  programm_.ansicht.vonDatumText = Gekuerzt(text, MaxDatumZeichen);
  StartPruefen();
  return programm_.ansicht.vonDatumText;
}

const std::string& BuchSuchModell::BisDatumEingeben(std::string_view text) {
  std::string bis;
  // A "," becomes the program's date separator, so "3,12" with "." reads "3.12". The text is cut
  // again because a separator of several characters can push it past five.
  for (const char c : Gekuerzt(text, MaxDatumZeichen)) {
    if (c == ',')
      bis += programm_.DatumTrenner();
    else
      bis += c;
  }
  programm_.ansicht.bisDatumText = Gekuerzt(bis, MaxDatumZeichen);
  StartPruefen();
  return programm_.ansicht.bisDatumText;
}

void BuchSuchModell::GanzWortKlick(bool an) { programm_.ansicht.ganzeWoerter = an ? 1 : 0; }
void BuchSuchModell::GrossKleinKlick(bool an) { programm_.ansicht.grossKleinBeachten = an ? 1 : 0; }
void BuchSuchModell::BetrAddKlick(bool an) { programm_.ansicht.betraegeAddieren = an ? 1 : 0; }

// Start is enabled only when the field the kind needs is filled: the text, the amount or voucher
// text, or both dates for open items. With no kind it stays disabled.
void BuchSuchModell::StartPruefen() {
  const Ansichtswerte& a = programm_.ansicht;
  if (art_ == SuchArtText || art_ == SuchArtMemotext)
    startAktiv_ = !a.suchText.empty();
  else if (art_ == SuchArtBetrag || art_ == SuchArtBeleg)
    startAktiv_ = !a.suchBetragText.empty();
  else if (art_ == SuchArtOp)
    startAktiv_ = !a.vonDatumText.empty() && !a.bisDatumText.empty();
  else
    startAktiv_ = false;
}

void BuchSuchModell::FokusSetzen(BuchSuchFeld feld) {
  fokus_ = feld;
  ++fokusStand_;
}

void BuchSuchModell::Start() {
  if (!startAktiv_) return;
  Ansichtswerte& ansicht = programm_.ansicht;
  Oberflaeche& ui = programm_.Ui();
  SuchAuftrag auftrag;
  auftrag.suchArt = art_;
  // Both dates are read against the accounting period. The first one that fails shows its error,
  // gets the focus and ends Start without searching. The view values keep calendar days; the
  // search gets period days.
  if (art_ == SuchArtOp) {
    StandardBereich(ansicht.vonDatumText, ansicht.bisDatumText, b_, programm_.DatumsFormat());
    const auto von = TagMonatLesen(ansicht.vonDatumText, programm_.DatumsFormat(), b_.PeriodeHolen());
    if (!von) {
      FehlerMelden(ui, programm_.Sprache(), von.FehlerText());
      FokusSetzen(BuchSuchFeld::VonDatum);
      return;
    }
    const auto bis = TagMonatLesen(ansicht.bisDatumText, programm_.DatumsFormat(), b_.PeriodeHolen());
    if (!bis) {
      FehlerMelden(ui, programm_.Sprache(), bis.FehlerText());
      FokusSetzen(BuchSuchFeld::BisDatum);
      return;
    }
    ansicht.vonKalenderTag = von->kalenderTag;
    ansicht.bisKalenderTag = bis->kalenderTag;
    auftrag.vonTag = ZuPeriodenTag(von->kalenderTag, b_.periodenBasis);
    auftrag.bisTag = ZuPeriodenTag(bis->kalenderTag, b_.periodenBasis);
  }
  auftrag.ganzeWoerter = GanzeWoerter();
  auftrag.grossKleinBeachten = GrossKleinBeachten();
  auftrag.betraegeAddieren = BetraegeAddieren();
  auftrag.suchbegriff = SuchbegriffBilden(ansicht.suchText, auftrag.grossKleinBeachten, auftrag.ganzeWoerter);
  // A text that is no amount reads as 0 and shows what was taken.
  if (!ansicht.suchBetragText.empty()) {
    std::string betrag = ansicht.suchBetragText;
    auftrag.suchbetrag = BetragLesen(betrag, programm_.ZahlFormat()).value_or(Geldbetrag());
    // betrag_ changes only when BetragLesen rewrote the text. The shared text is cleared when the
    // amount is zero.
    if (betrag != ansicht.suchBetragText) betrag_ = betrag;
    ansicht.suchBetragText = auftrag.suchbetrag.IstNull() ? std::string() : betrag;
  }

  // From the sheet, the search is limited to the sheet's account, its report key and its date
  // range, and gesamtsuche picks the wider area.
  if (VomKontoblatt()) {
    auftrag.bereich = ansicht.gesamtsuche ? SuchBereich::KontoblattGesamt : SuchBereich::Kontoblatt;
    auftrag.ansichtKonto = ansicht.ansichtKonto;
    auftrag.berichtSchluessel = programm_.ausgabe.berichtSchluessel;
    auftrag.vonKalenderTag = ansicht.vonKalenderTag;
    auftrag.bisKalenderTag = ansicht.bisKalenderTag;
  }

  ui.Sanduhr(true);
  // The grid stays hidden while the search runs and shows again only on a hit. Copying is then
  // allowed, and changing only while strengeRegeln is 0.
  rasterSichtbar_ = false;
  const bool gefunden = suche_.Ausfuehren(auftrag);
  ui.Sanduhr(false);
  if (gefunden) {
    rasterSichtbar_ = true;
    AuswahlLesen();
    ansicht.gesuchteBuchung = aktuelleBuchungsNr_;
    kopierenAktiv_ = true;
    aendernAktiv_ = b_.strengeRegeln == 0;
  } else {
    ansicht.gesuchteBuchung = 0;
    aendernAktiv_ = kopierenAktiv_ = false;
  }
  // The grid was just filled, so no row is stale; the height is reset on a hit and on a miss.
  ansicht.suchZeileVeraltet = false;
  HoeheSetzen();
}

void BuchSuchModell::HoeheSetzen() {
  // The tallest window is 7200 scaled by the screen factor, less Unterrand. With factor 1.0 that
  // is 6350. Ten rows give a grid of 2400 and a window of 4900. Thirty rows give 7200, capped to
  // 6350 − 2400 = 3950, and the window is capped at 6350.
  const int groesste = static_cast<int>(7200 * programm_.Fakten().bildschirmFaktor) - Unterrand;
  rasterHoehe_ = std::max(0, std::min(Zeilenhoehe * suche_.raster.Zeilen(), groesste - GrundHoehe));
  fensterHoehe_ = std::min(rasterHoehe_ + Rahmen, groesste);
}

bool BuchSuchModell::AuswahlLesen() {
  aktuelleBuchungsNr_ = NummerInZelle(suche_.raster, suche_.raster.AktuelleZeile(), SuchSpalteNr);
  // A number of 0 means the current row holds no posting. The caller gets false, and the caller
  // identity for the posting window is not set.
  if (aktuelleBuchungsNr_ == 0) return false;
  programm_.ausgabe.buchungsformularAufrufer = AufruferBuchSuchForm;
  return true;
}

void BuchSuchModell::KnoepfeNachAuswahl() {
  const bool ok = AuswahlLesen();
  kopierenAktiv_ = ok;
  aendernAktiv_ = ok && b_.strengeRegeln == 0;
  programm_.ansicht.gesuchteBuchung = aktuelleBuchungsNr_;
}

bool BuchSuchModell::RasterKlick(int zeile, int spalte) {
  // Clicks are ignored while the grid is hidden or when the row cannot be selected. A valid click
  // selects from the date column to BuchSuche::AuswahlBis and then moves to the clicked column.
  if (!rasterSichtbar_ || !suche_.raster.Auswaehlen(zeile, SuchSpalteDatum, BuchSuche::AuswahlBis)) return false;
  suche_.raster.SpalteSetzen(spalte);
  KnoepfeNachAuswahl();
  return true;
}

void BuchSuchModell::RasterDoppelklick(int zeile, int spalte) {
  if (!RasterKlick(zeile, spalte) || !AuswahlLesen()) return;
  const int nr = aktuelleBuchungsNr_;
  // The clicked column decides: the memo column opens the memo, an account column shows that
  // account's name (empty if not found), and any other column opens the posting, but only while
  // strengeRegeln is 0.
  if (spalte == SuchSpalteMemo) {
    MemoOeffnen(nr);
  } else if (spalte == SuchSpalteKto || spalte == SuchSpalteGkto) {
    const int k = b_.konten.KontoSuchen(NummerInZelle(suche_.raster, zeile, spalte));
    const std::string name = KontenTabelle::IndexGueltig(k) ? b_.konten[k].kontoBezeichnung : std::string();
    Melden(programm_.Ui(), programm_.Sprache(), Text(TextKontoHeisst) + name, TitelMitteilung, Symbol::Information);
  } else if (b_.strengeRegeln == 0) {
    BuchungOeffnen(false);
  }
}

void BuchSuchModell::Aendern() {
  if (!aendernAktiv_) return;
  // Changing goes through a double-click on the text column, so it takes the posting path and not
  // the memo or account one.
  RasterDoppelklick(suche_.raster.AktuelleZeile(), SuchSpalteText);
}

void BuchSuchModell::Kopieren() {
  if (!kopierenAktiv_ || !rasterSichtbar_) return;
  suche_.raster.SpalteSetzen(SuchSpalteText);
  if (!AuswahlLesen()) return;
  BuchungOeffnen(true);
}

void BuchSuchModell::BuchungOeffnen(bool kopieren) {
  // The posting window may move entries: the next search from the main
  // window sorts again.
  suche_.nachTagSortiert = false;
  // The index is marked unsorted before the posting window opens, and Aktivieren runs after it
  // returns, so a row changed through the memo callback is refreshed.
  b_.buchungsIndex.indexUnsortiert = true;
  if (programm_.buchungBearbeiten)
    programm_.buchungBearbeiten(BuchungsAuftrag{kopieren ? BuchungsAuftragsArt::Kopieren : BuchungsAuftragsArt::Aendern,
                                                aktuelleBuchungsNr_, AufruferBuchSuchForm});
  Aktivieren();
}

void BuchSuchModell::MemoOeffnen(int nr) {
  // The memo opens only when a posting file exists and nr is within its count.
  if (!b_.buchungsdatei || nr > b_.buchungsdatei->AnzahlBuchungen()) return;
  MemoAufruf aufruf;
  aufruf.aufrufer = MemoVonBuchSuchForm;
  aufruf.buchungsNr = nr;
  aufruf.kennzeichen = SatzWerte(b_.buchungsdatei->Satz(nr), b_.passwort).kennzeichen;
  // The callback captures this, so it must not run after the model is destroyed.
  aufruf.kennzeichenSchreiben = [this, nr](const std::string& neu, const std::string& alt) {
    MarkeSchreiben(nr, neu, alt);
  };
  if (haken_.memoOeffnen) haken_.memoOeffnen(std::move(aufruf));
  Aktivieren();
}

void BuchSuchModell::MarkeSchreiben(int nr, const std::string& neu, const std::string& alt) {
  // When the write fails nothing is marked. The sheet is marked stale only when the flag changed,
  // and the search row is marked stale on every successful write.
  if (!KennzeichenSchreiben(b_, nr, neu, programm_.Ui(), programm_.Sprache())) return;
  if (neu != alt) programm_.ansicht.kontoblattVeraltet = true;
  programm_.ansicht.suchZeileVeraltet = true;
}

bool BuchSuchModell::Taste(BuchSuchFeld feld, int taste) {
  // In the text field only Enter and Escape are taken, so letters are typed. In the other fields
  // the listed letters act as shortcuts, and Keins takes no key.
  if (feld == BuchSuchFeld::Buchungstext) {
    if (taste == TasteEscape) Schliessen();
    if (taste == TasteEnter) Start();
    return taste == TasteEscape || taste == TasteEnter;
  }
  if (feld == BuchSuchFeld::Keins) return false;
  switch (taste) {
    case TasteEnter: Start(); break;
    case TasteEscape: Schliessen(); break;
    case 'A':
    case 'a': Aendern(); break;
    case 'K':
    case 'k': Kopieren(); break;
    case 'B':
    case 'b': ArtWaehlen(SuchArtBetrag); break;
    case 'O':
    case 'o': ArtWaehlen(SuchArtOp); break;
    case 'T':
    case 't': ArtWaehlen(SuchArtText); break;
    case 'G':
    case 'g': GrossKleinKlick(!GrossKleinBeachten()); break;
    case 'W':
    case 'w': GanzWortKlick(!GanzeWoerter()); break;
    default: return false;
  }
  return true;
}

void BuchSuchModell::Schliessen() {
  Ansichtswerte& ansicht = programm_.ansicht;
  IndexPruefen(b_, programm_.Ui(), programm_.Sprache());
  // The found posting is kept only for a search from the sheet that was not the whole search.
  // gesamtsuche is reset every time the window closes.
  if (ansicht.gesamtsuche || !VomKontoblatt()) ansicht.gesuchteBuchung = 0;
  ansicht.gesamtsuche = false;
  geschlossen_ = true;
}

}  // namespace kalvio
