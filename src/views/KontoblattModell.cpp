/*
 * Model of the account sheet window. KontoblattAuswahl is built from the shared Programm values,
 * and KontoblattAufbauen fills the Raster from it. The remembered top row and selected row
 * (obenGemerkt_, zeileGemerkt_; both 0 means first display) let a rebuild put the view back near
 * where it was. Commands that open the posting window go through programm_.buchungBearbeiten, and
 * afterwards offer a rebuild if the sheet was marked out of date. Menu enabling follows the
 * posting number in the selected row after each build, click and activation.
 */
#include "views/KontoblattModell.h"

#include <algorithm>

#include "accounts/Fremdwaehrung.h"
#include "base/Meldungen.h"
#include "base/Monate.h"
#include "frame/Fensternamen.h"
#include "ledger/IndexSortieren.h"
#include "ledger/Textnummern.h"
#include "posting/BuchungLoeschen.h"
#include "posting/BuchungSchreiben.h"
#include "posting/MemoModell.h"
#include "posting/Textnummern.h"
#include "views/Textnummern.h"

namespace kalvio {

// Returns an empty title when the view's account index is not valid. Otherwise it is the path, the
// account number and name, then a suffix by mode, then the currency's short name when foreign
// amounts are shown and the account has a currency.
std::string KontoblattTitel(const Programm& programm, const Buchhaltung& b) {
  const Ansichtswerte& ansicht = programm.ansicht;
  if (!KontenTabelle::IndexGueltig(ansicht.ansichtKonto)) return {};
  const KontoZeile& konto = b.konten[ansicht.ansichtKonto];
  // The path as it is on disk: on Linux the case of a name matters.
  std::string titel = b.buchhaltungsPfad.string() + programm.LadeText(TextKontoCaption) +
                      std::to_string(konto.kontoNr) + " " + konto.kontoBezeichnung;
  const std::string bereich = ansicht.vonDatumText + "-" + ansicht.bisDatumText;
  // A key that maps to no mode is treated as Ganz, which adds nothing to the title.
  switch (KontoblattModusAus(programm.ausgabe.berichtSchluessel).value_or(KontoblattModus::Ganz)) {
    case KontoblattModus::Ganz: break;
    case KontoblattModus::Monat: {
      const auto name = MonatsName(ansicht.berichtsMonat, programm.Sprache());
      // When MonatsName finds no name for the month, only the month caption is added.
      titel += programm.LadeText(TextMonatCaption) + (name ? name->second : std::string());
      break;
    }
    case KontoblattModus::Periode: titel += programm.LadeText(TextPeriodeCaption) + bereich; break;
    case KontoblattModus::OffenePosten: titel += programm.LadeText(TextOpCaption) + bereich; break;
    case KontoblattModus::Stand: titel += programm.LadeText(TextKontostandCaption); break;
  }
  if (ansicht.fremdAnzeige == FremdBetraege) {
    if (const auto w = KontoWaehrung(b.waehrungen, konto.kontoNr))
      titel += " (" + programm.LadeText(TextInWaehrung) + " " + b.waehrungen[*w].waehrungsKuerzel + ")";
  }
  return titel;
}

KontoblattModell::KontoblattModell(Programm& programm, Buchhaltung& buchhaltung, std::string caption,
                                   KontoblattHaken haken)
    : programm_(programm),
      b_(buchhaltung),
      caption_(std::move(caption)),
      haken_(std::move(haken)),
      auswahl_(AuswahlAusProgramm(programm, buchhaltung)) {}

// Only the values read from Programm are set here. textBreite is not, which is why Laden carries
// it over itself.
KontoblattAuswahl KontoblattModell::AuswahlAusProgramm(const Programm& programm, const Buchhaltung& buchhaltung) {
  KontoblattAuswahl a;
  const Ansichtswerte& ansicht = programm.ansicht;
  a.konto = ansicht.ansichtKonto;
  a.modus = KontoblattModusAus(programm.ausgabe.berichtSchluessel).value_or(KontoblattModus::Ganz);
  a.vonKalenderTag = ansicht.vonKalenderTag;
  a.bisKalenderTag = ansicht.bisKalenderTag;
  a.fremdAnzeige = ansicht.fremdAnzeige;
  a.belegeAnzeigen = programm.ausgabe.belegeAnzeigen == 1;
  a.darstellung = KontoblattDarstellung(buchhaltung, a.konto, a.fremdAnzeige);
  a.datum = programm.DatumsFormat();
  a.zahl = programm.ZahlFormat();
  return a;
}

void KontoblattModell::Laden() {
  // The width function set by TextBreiteSetzen would be lost when the choice is replaced, so it is
  // moved out and back in.
  auto breite = std::move(auswahl_.textBreite);
  auswahl_ = AuswahlAusProgramm(programm_, b_);
  auswahl_.textBreite = std::move(breite);
  // Both back to 0, so Aufbauen places the rows as for a first display.
  obenGemerkt_ = zeileGemerkt_ = 0;
  geschlossen_ = false;
  Aufbauen();
}

void KontoblattModell::Aufbauen() {
  hinweis_.clear();
  ergebnis_ = KontoblattAufbauen(raster_, b_, auswahl_, programm_.Ui(), programm_.Sprache());
  // The sheet now matches the data, so the out-of-date flag is cleared.
  programm_.ansicht.kontoblattVeraltet = false;
  const int zeilen = raster_.Zeilen();
  if (obenGemerkt_ == 0 && zeileGemerkt_ == 0) {
    // First display: the end of the sheet, the last posting line selected.
    raster_.ObersteZeileSetzen(std::max(1, zeilen - 26));
    // The rows after the last posting line are skipped: 3, or 4 in range modes. With zeilen 100
    // that selects row 97, or 96 in a range mode.
    raster_.Auswaehlen(zeilen - (IstBereichsModus(auswahl_.modus) ? 4 : 3), SpalteDatum, SpalteNummer);
  } else {
    // Both helpers step upward from the remembered row to the nearest valid one. A sheet that got
    // shorter still gets a top row and a selection.
    ObersteNaechsteZeile(raster_, obenGemerkt_);
    AuswahlNaechsteZeile(raster_, zeileGemerkt_, SpalteDatum, SpalteNummer);
  }
  MenueAktualisieren();
}

void KontoblattModell::Aktivieren() {
  Ansichtswerte& ansicht = programm_.ansicht;
  // 0 means no search result is waiting.
  if (ansicht.gesuchteBuchung == 0) return;
  // The first row whose number cell equals the wanted posting is selected. The top row becomes the
  // nearest valid row at or above it.
  for (int zeile = 1; zeile < raster_.Zeilen(); ++zeile) {
    if (NummerInZelle(raster_, zeile, SpalteNummer) != ansicht.gesuchteBuchung) continue;
    raster_.Auswaehlen(zeile, SpalteDatum, SpalteNummer);
    zeileGemerkt_ = zeile;
    obenGemerkt_ = ObersteNaechsteZeile(raster_, zeile);
    break;
  }
  // Cleared whether or not the row was found, so an unfound number is not looked for again on the
  // next activation.
  ansicht.gesuchteBuchung = 0;
  MenueAktualisieren();
}

// NummerInZelle gives 0 for any cell that is not purely digits, so total and separator rows count
// as no posting.
int KontoblattModell::GewaehlteBuchung() const { return NummerInZelle(raster_, raster_.AktuelleZeile(), SpalteNummer); }

void KontoblattModell::MenueAktualisieren() {
  const bool buchung = GewaehlteBuchung() != 0;
  kopierenAktiv_ = buchung;
  // Under strict rules (strengeRegeln 1) change and delete are off; copy stays on.
  aendernAktiv_ = loeschenAktiv_ = buchung && b_.strengeRegeln != 1;
}

void KontoblattModell::Klick(int zeile, int spalte, int oben) {
  (void)spalte;
  // The remembered row and top row are only updated when the grid accepted them, so an invalid
  // click leaves the old position.
  if (raster_.Auswaehlen(zeile, SpalteDatum, SpalteNummer)) {
    zeileGemerkt_ = zeile;
    if (raster_.ObersteZeileSetzen(oben)) obenGemerkt_ = oben;
  }
  MenueAktualisieren();
}

void KontoblattModell::Doppelklick(int zeile, int spalte, int oben) {
  Klick(zeile, spalte, oben);
  const int nr = GewaehlteBuchung();
  // Nothing happens on a non-posting row, or when the click did not land on a valid row.
  if (nr == 0 || raster_.AktuelleZeile() != zeile) return;
  if (spalte == SpalteMarke) {
    // The memo opens only when a posting file exists and the number lies within its postings.
    if (!b_.buchungsdatei || nr > b_.buchungsdatei->AnzahlBuchungen()) return;
    MemoAufruf aufruf;
    aufruf.aufrufer = MemoVonKontoblatt;
    aufruf.buchungsNr = nr;
    aufruf.kennzeichen = SatzWerte(b_.buchungsdatei->Satz(nr), b_.passwort).kennzeichen;
    // The new mark goes through this model's KennzeichenSchreiben, so a changed mark also flags
    // the sheet out of date.
    aufruf.kennzeichenSchreiben = [this, nr](const std::string& neu, const std::string& alt) {
      KennzeichenSchreiben(nr, neu, alt);
    };
    if (haken_.memoOeffnen) haken_.memoOeffnen(std::move(aufruf));
  } else if (spalte == SpalteGegenkonto) {
    const int gegenkonto = b_.konten.KontoSuchen(NummerInZelle(raster_, zeile, SpalteGegenkonto));
    // KontoSuchen gives 0 when the number is no known account, and then nothing is shown.
    if (gegenkonto == 0) return;
    Melden(programm_.Ui(), programm_.Sprache(), Text(TextKontoHeisst) + b_.konten[gegenkonto].kontoBezeichnung,
           TitelMitteilung, Symbol::Information);
  } else {
    // Strict bookkeeping: no posting is changed from the sheet.
    if (b_.strengeRegeln == 1) return;
    PostingFenster(BuchungsAuftragsArt::Aendern, nr);
  }
  // Reached after the memo, the account name or the posting window, so a change from any of them
  // can lead to a rebuild.
  NeuberechnungAnbieten();
}

void KontoblattModell::Aendern() {
  // The column moves to the text even when changing is disabled.
  raster_.SpalteSetzen(SpalteText);
  if (!aendernAktiv_) return;
  PostingFenster(BuchungsAuftragsArt::Aendern, GewaehlteBuchung());
  NeuberechnungAnbieten();
}

void KontoblattModell::Kopieren() {
  if (!kopierenAktiv_) return;
  PostingFenster(BuchungsAuftragsArt::Kopieren, GewaehlteBuchung());
  NeuberechnungAnbieten();
}

// No rebuild is offered after adding.
void KontoblattModell::Hinzufuegen() { PostingFenster(BuchungsAuftragsArt::Neu, 0); }

void KontoblattModell::PostingFenster(BuchungsAuftragsArt art, int nr) {
  // Without a handler set in Programm, the posting commands do nothing.
  if (programm_.buchungBearbeiten) programm_.buchungBearbeiten({art, nr, KontoblattAufrufer});
}

void KontoblattModell::Loeschen() {
  if (!loeschenAktiv_) return;
  // The confirmation is the only dialog: the user asked for the posting to
  // go, so the sheet is rebuilt without asking, and what else happened goes
  // to the status line instead of boxes of its own.
  const AutomatikLoeschung l = BuchungLoeschenFragen(programm_, b_, GewaehlteBuchung(), false);
  if (!l.entfernt) return;
  // Example: a remembered top of 40 becomes 39, so the view moves up with the removed row; 1 stays
  // 1.
  const int oben = obenGemerkt_ != 0 ? obenGemerkt_ : raster_.ObersteZeile();
  obenGemerkt_ = std::max(1, oben - 1);
  // The same row index is kept. After the rebuild the selection helper takes it or the nearest
  // valid row above it.
  zeileGemerkt_ = raster_.AktuelleZeile();
  auswahl_.still = true;
  Aufbauen();
  auswahl_.still = false;
  // All three are turned off after the rebuild's MenueAktualisieren, until the next click or
  // activation.
  aendernAktiv_ = loeschenAktiv_ = kopierenAktiv_ = false;
  std::vector<std::string> hinweise;
  if (l.steuerNr != 0) hinweise.push_back(Text(TextSteuerbuchungAuchGeloescht));
  if (!ergebnis_.gezeigt) hinweise.push_back(Text(TextKeineBuchungenInPeriode));
  // The notes are joined with two spaces; with none, hinweis_ stays empty from Aufbauen.
  for (const std::string& h : hinweise) hinweis_ += (hinweis_.empty() ? "" : "  ") + h;
}

void KontoblattModell::NeuberechnungAnbieten() {
  // Asks only when the sheet is out of date and the user has not chosen never to be asked
  // (hinweisNeuberechnung 1).
  if (!programm_.ansicht.kontoblattVeraltet || b_.hinweisNeuberechnung == 1) return;
  if (Melden(programm_.Ui(), programm_.Sprache(), Text(TextNeuberechnungFrage), TitelFrage, Symbol::Frage,
             Knoepfe::OkAbbrechen) != Antwort::Ok)
    return;
  // A remembered top row wins over the grid's current one.
  if (obenGemerkt_ == 0) obenGemerkt_ = raster_.ObersteZeile();
  zeileGemerkt_ = raster_.AktuelleZeile();
  Aufbauen();
}

void KontoblattModell::Neuberechnen() { Aufbauen(); }

void KontoblattModell::Suchen(bool gesamt) {
  programm_.ausgabe.suchAufrufer = KontoblattAufrufer;
  programm_.ansicht.gesamtsuche = gesamt;
  programm_.ansicht.gesuchteBuchung = 0;
  programm_.FensterZeigen({fensternamen::BuchSuchForm, true},
                          OhneKurztaste(Text(gesamt ? TextMenueGesamtsuche : TextMenueSucheImKonto)));
  // Only the search within the account offers a rebuild; both then select the found posting
  // through Aktivieren.
  if (!gesamt) NeuberechnungAnbieten();
  Aktivieren();
}

void KontoblattModell::SucheImKonto() { Suchen(false); }
void KontoblattModell::SucheGesamt() { Suchen(true); }

void KontoblattModell::Drucken() {
  programm_.ausgabe.druckUmfang = EinKonto;
  // The print dialog takes the sheet from here.
  programm_.FensterZeigen({fensternamen::DruckAbbrForm, true}, OhneKurztaste(Text(TextMenueDruck)));
}

void KontoblattModell::Schliessen() {
  // Closing always returns the view to home-currency amounts and forgets the position, so the next
  // Laden starts as a first display.
  programm_.ansicht.fremdAnzeige = HeimBetraege;
  programm_.ansicht.kontoblattVeraltet = false;
  obenGemerkt_ = zeileGemerkt_ = 0;
  IndexPruefen(b_, programm_.Ui(), programm_.Sprache());
  geschlossen_ = true;
}

void KontoblattModell::KennzeichenSchreiben(int nr, const std::string& neu, const std::string& alt) {
  // When the write fails, nothing changes; a write that keeps the same mark does not flag the
  // sheet.
  if (!kalvio::KennzeichenSchreiben(b_, nr, neu, programm_.Ui(), programm_.Sprache())) return;
  if (neu != alt) programm_.ansicht.kontoblattVeraltet = true;
}

}  // namespace kalvio
