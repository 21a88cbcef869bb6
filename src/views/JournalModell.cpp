/*
 * Holds the state and handles the events of the journal window, which only shows this state and
 * passes its events on. The range texts and the chosen order live in programm_.ansicht and outlive
 * the window, since Laden does not clear the texts. The usual path is Laden, then OrdnungWaehlen
 * and typing, then Ok, which reads the range through JournalBereichLesen and builds the grid or
 * hands over to the print or export dialog. After that come the row commands. sortiert_ records
 * which IndexSortieren order the shared posting index is in; Ok updates it, changes and deletions
 * reset it, and Quit reports a non-account order back to the index.
 */
#include "views/JournalModell.h"

#include "base/Meldungen.h"
#include "frame/Fensternamen.h"
#include "ledger/IndexSortieren.h"
#include "posting/BuchenModell.h"
#include "posting/BuchungLoeschen.h"
#include "posting/BuchungSchreiben.h"
#include "posting/MemoModell.h"
#include "views/DatumsLabels.h"
#include "views/Textnummern.h"

namespace kalvio {

namespace {

// Eingeben cuts typed text to these widths: 5 for number and date fields, 6 for account fields.
constexpr std::size_t kFeldBreite = 5;
constexpr std::size_t kKontoBreite = 6;

// The date labels: "Von, [TT" or "Von, [MM", the separator, "MM]:" or "TT]:".

bool IstDatumsfeld(JournalSteuerung feld) {
  return feld == JournalSteuerung::VonDatum || feld == JournalSteuerung::BisDatum;
}
bool IstNummernfeld(JournalSteuerung feld) {
  return feld == JournalSteuerung::VonNummer || feld == JournalSteuerung::BisNummer;
}
bool IstKontofeld(JournalSteuerung feld) {
  return feld == JournalSteuerung::VonKonto || feld == JournalSteuerung::BisKonto;
}

}  // namespace

JournalModell::JournalModell(Programm& programm, Buchhaltung& buchhaltung, JournalHaken haken)
    : programm_(programm),
      b_(buchhaltung),
      haken_(std::move(haken)),
      lauf_(buchhaltung, programm.Ui(), programm.Sprache()) {
  // A chosen account goes through Eingeben, so it is truncated and re-enables OK like typed text;
  // the focus then moves to the other account field.
  const auto feldZiel = [this](JournalSteuerung feld, JournalSteuerung weiter) {
    KontenlisteZiele::Ziel ziel;
    ziel.uebernehmen = [this, feld, weiter](const KontoUebergabe& konto) {
      Eingeben(feld, std::to_string(konto.kontoNr));
      fokus_ = weiter;
      if (haken_.nachVorne) haken_.nachVorne();
      return KontenlisteFolge::Verbergen;
    };
    return ziel;
  };
  // The targets capture `this`, which is why the destructor removes all three.
  KontenlisteZiele& ziele = programm_.KontenlistenZiele();
  ziele.Eintragen(KontenlisteZielJournalVonKto, feldZiel(JournalSteuerung::VonKonto, JournalSteuerung::BisKonto));
  ziele.Eintragen(KontenlisteZielJournalBisKto, feldZiel(JournalSteuerung::BisKonto, JournalSteuerung::VonKonto));
  // Outside the account order the list only looks things up: no number comes back.
  KontenlisteZiele::Ziel nurAnsehen;
  nurAnsehen.uebernehmen = [](const KontoUebergabe&) { return KontenlisteFolge::Verbergen; };
  ziele.Eintragen(KontenlisteZielJournal, std::move(nurAnsehen));
}

JournalModell::~JournalModell() {
  KontenlisteZiele& ziele = programm_.KontenlistenZiele();
  ziele.Austragen(KontenlisteZielJournal);
  ziele.Austragen(KontenlisteZielJournalVonKto);
  ziele.Austragen(KontenlisteZielJournalBisKto);
}

void JournalModell::Laden() {
  // Opening for the text export always starts with the import-format box cleared.
  switch (programm_.ausgabe.ausgabeZiel) {
    case AufDrucker: caption = Text(TextJournalDruckenCaption); break;
    case InTextdatei:
      caption = Text(TextJournalExportieren);
      programm_.ansicht.importformatExport = false;
      break;
    default: caption = Text(TextJournalAnschauen); break;
  }
  // The range texts are kept, so reopening shows the last range; only the order choice is cleared.
  programm_.ansicht.journalOrdnung.clear();
  rasterSichtbar_ = false;
  okAktiv_ = aendernAktiv_ = druckenAktiv_ = kontenlisteAktiv_ = false;
  fokus_ = JournalSteuerung::Keins;
  // With no remembered row, the next Ok shows the list from its start.
  gemerkteOberste_ = gemerkteZeile_ = 0;
  geschlossen_ = false;
  // The index is in account order unless something has changed it since.
  sortiert_ = b_.buchungsIndex.indexUnsortiert ? 0 : NachKonto;
  // The voucher column is included only when belegnummerFeld is 1.
  raster.SpaltenSetzen(JournalSpalten(programm_.Sprache(), b_.belegnummerFeld == 1));
  raster.Zuruecksetzen();
  raster.Auswaehlen(1, JournalSpalteDatum, JournalSpalteNr);

  const std::string& trenner = programm_.DatumTrenner();
  const DatumsLabels labels = DatumsLabelsFuer(programm_.Sprache(), trenner, programm_.DatumsReihenfolge());
  // With an unknown date order the labels stay blank, and OkPruefen and Ok both refuse, so the
  // list cannot be built.
  datumsReihenfolgeBekannt_ = labels.reihenfolgeBekannt;
  vonDatumLabel = labels.reihenfolgeBekannt ? labels.von : std::string();
  bisDatumLabel = labels.reihenfolgeBekannt ? labels.bis : std::string();
}

const std::string& JournalModell::Feld(JournalSteuerung feld) const {
  // Controls that are not range fields read as this empty text.
  static const std::string keins;
  const std::string* text = FeldText(feld);
  return text ? *text : keins;
}

// Returns a pointer into programm_.ansicht, which a const model can still write through.
std::string* JournalModell::FeldText(JournalSteuerung feld) const {
  Ansichtswerte& a = programm_.ansicht;
  switch (feld) {
    case JournalSteuerung::VonNummer: return &a.vonNummerText;
    case JournalSteuerung::BisNummer: return &a.bisNummerText;
    case JournalSteuerung::VonDatum: return &a.vonDatumText;
    case JournalSteuerung::BisDatum: return &a.bisDatumText;
    case JournalSteuerung::VonKonto: return &a.vonKontoText;
    case JournalSteuerung::BisKonto: return &a.bisKontoText;
    default: return nullptr;
  }
}

void JournalModell::OrdnungWaehlen(JournalOrdnung ordnung) {
  // Keine is ignored. The defaults fill only empty fields, and the focus goes through Betreten so
  // that the account fields name the account list's receiver.
  if (ordnung == JournalOrdnung::Keine) return;
  programm_.ansicht.journalOrdnung = JournalOrdnungText(ordnung);
  JournalSteuerung von = JournalSteuerung::VonNummer, bis = JournalSteuerung::BisNummer;
  if (ordnung == JournalOrdnung::NachDatNr) von = JournalSteuerung::VonDatum, bis = JournalSteuerung::BisDatum;
  if (ordnung == JournalOrdnung::NachKtoDatNr) von = JournalSteuerung::VonKonto, bis = JournalSteuerung::BisKonto;
  JournalFelderVorgeben(ordnung, *FeldText(von), *FeldText(bis), b_, programm_.DatumsFormat());
  rasterSichtbar_ = false;
  druckenAktiv_ = aendernAktiv_ = false;
  // The account list button is enabled only in the account order until a list is built.
  kontenlisteAktiv_ = ordnung == JournalOrdnung::NachKtoDatNr;
  Betreten(von);
  OkPruefen();
}

void JournalModell::FeldKlick(JournalSteuerung feld) {
  const JournalOrdnung ordnung = IstNummernfeld(feld)  ? JournalOrdnung::NachNr
                                 : IstDatumsfeld(feld) ? JournalOrdnung::NachDatNr
                                                       : JournalOrdnung::Keine;
  // Account fields and a click in the current order's field change nothing, not even the focus.
  if (ordnung == JournalOrdnung::Keine || Ordnung() == ordnung) return;
  OrdnungWaehlen(ordnung);
  // Set after OrdnungWaehlen, which had put the focus into the von field.
  fokus_ = feld;
}

void JournalModell::Betreten(JournalSteuerung steuerung) {
  fokus_ = steuerung;
  if (steuerung == JournalSteuerung::VonKonto) programm_.ausgabe.kontenlisteZiel = KontenlisteZielJournalVonKto;
  if (steuerung == JournalSteuerung::BisKonto) programm_.ausgabe.kontenlisteZiel = KontenlisteZielJournalBisKto;
}

std::string JournalModell::Eingeben(JournalSteuerung feld, std::string text) {
  // Example: with "." as separator, "31,12,99" becomes "31.12.99" and is then cut to "31.12".
  if (IstDatumsfeld(feld)) {
    // A typed comma becomes the date separator.
    const std::string& trenner = programm_.DatumTrenner();
    std::string ersetzt;
    for (const char c : text) ersetzt += c == ',' ? trenner : std::string(1, c);
    text = std::move(ersetzt);
  }
  const std::size_t breite = IstKontofeld(feld) ? kKontoBreite : kFeldBreite;
  if (text.size() > breite) text.resize(breite);
  std::string* ziel = FeldText(feld);
  // Text for a control without a field is returned unstored and leaves the buttons as they are.
  if (!ziel) return text;
  *ziel = text;
  // The typed range no longer matches a shown list, so printing stays off until the next Ok.
  druckenAktiv_ = false;
  OkPruefen();
  return text;
}

void JournalModell::OkPruefen() {
  const JournalOrdnung ordnung = Ordnung();
  const auto gefuellt = [this](JournalSteuerung von, JournalSteuerung bis) {
    return !Feld(von).empty() && !Feld(bis).empty();
  };
  // Only the two fields of the chosen order count, and neither may be empty.
  okAktiv_ =
      datumsReihenfolgeBekannt_ &&
      ((ordnung == JournalOrdnung::NachNr && gefuellt(JournalSteuerung::VonNummer, JournalSteuerung::BisNummer)) ||
       (ordnung == JournalOrdnung::NachDatNr && gefuellt(JournalSteuerung::VonDatum, JournalSteuerung::BisDatum)) ||
       (ordnung == JournalOrdnung::NachKtoDatNr && gefuellt(JournalSteuerung::VonKonto, JournalSteuerung::BisKonto)));
}

void JournalModell::Enter(JournalSteuerung steuerung) {
  if (steuerung == JournalSteuerung::VonDatum) {
    Betreten(JournalSteuerung::BisDatum);
    return;
  }
  // Enter in the second date field moves the focus to OK instead of pressing it.
  if (steuerung == JournalSteuerung::BisDatum) {
    Betreten(JournalSteuerung::Ok);
    return;
  }
  if (okAktiv_) Ok();
}

void JournalModell::KontenlisteKlick() {
  // In the account order the receiver stays the field that Betreten last named.
  if (Ordnung() != JournalOrdnung::NachKtoDatNr) programm_.ausgabe.kontenlisteZiel = KontenlisteZielJournal;
  programm_.ausgabe.kontenlisteModus = "x";
  programm_.FensterZeigen({fensternamen::Kontenliste_Form, true}, Text(TextJournalKontenliste));
}

JournalDarstellung JournalModell::Darstellung() const {
  return JournalDarstellungFuer(b_, programm_.Sprache(), programm_.ZahlFormat(), programm_.DatumsFormat());
}

bool JournalModell::Ok() {
  const JournalOrdnung ordnung = Ordnung();
  if (ordnung == JournalOrdnung::Keine || !datumsReihenfolgeBekannt_) return false;
  // The preparing caption shows while the range is read, and the old one comes back on a refusal
  // or a hand-over to a dialog.
  const std::string vorher = caption;
  caption = Text(TextJournalInVorbereitung);
  JournalSteuerung von = JournalSteuerung::VonNummer, bis = JournalSteuerung::BisNummer;
  if (ordnung == JournalOrdnung::NachDatNr) von = JournalSteuerung::VonDatum, bis = JournalSteuerung::BisDatum;
  if (ordnung == JournalOrdnung::NachKtoDatNr) von = JournalSteuerung::VonKonto, bis = JournalSteuerung::BisKonto;
  // sortiert_ is passed by reference: it is read to skip sorting and receives the order the index
  // is sorted into.
  const JournalBereichErgebnis e = JournalBereichLesen(ordnung, *FeldText(von), *FeldText(bis), b_, sortiert_,
                                                       programm_.Ui(), programm_.Sprache(), programm_.DatumsFormat());
  // Checked again because the reading writes clamped numbers and filled defaults back into the
  // fields.
  OkPruefen();
  if (!e.ok) {
    caption = vorher;
    if (e.fehlerFeld == JournalFeld::Von) Betreten(von);
    if (e.fehlerFeld == JournalFeld::Bis) Betreten(bis);
    return false;
  }
  programm_.ansicht.journalOrdnung = JournalOrdnungText(ordnung);
  programm_.ansicht.journalVon = e.bereich.von;
  programm_.ansicht.journalBis = e.bereich.bis;
  if (programm_.ausgabe.ausgabeZiel == AufDrucker || programm_.ausgabe.ausgabeZiel == InTextdatei) {
    caption = vorher;
    if (programm_.ausgabe.ausgabeZiel == AufDrucker)
      DruckdialogZeigen();
    else
      ExportdialogZeigen();
    return true;
  }

  JournalAufbauen(raster, b_, lauf_, e.bereich, Darstellung(), programm_.Ui(), programm_.Sprache());
  // Selects among three consecutive text ids after TextJournalNachNrGeordnet: 0 for numbers, 1 for
  // dates, 2 for accounts.
  const int geordnet = ordnung == JournalOrdnung::NachNr ? 0 : ordnung == JournalOrdnung::NachDatNr ? 1 : 2;
  // The path as it is on disk: on this system file names keep their case.
  caption = b_.buchhaltungsPfad.string() + Text(TextJournalNachNrGeordnet + geordnet);
  // Later builds bring back the remembered top row and selection.
  if (gemerkteZeile_ == 0) {
    JournalErsteAnzeige(raster);
  } else {
    ObersteNaechsteZeile(raster, gemerkteOberste_);
    AuswahlNaechsteZeile(raster, gemerkteZeile_, JournalSpalteDatum, JournalSpalteNr);
  }
  rasterSichtbar_ = true;
  kontenlisteAktiv_ = druckenAktiv_ = true;
  ZeilenknoepfeSetzen();
  // The list was built just now, so no row is stale.
  programm_.ansicht.journalZeileVeraltet = false;
  fokus_ = JournalSteuerung::Raster;
  return true;
}

// Callers treat 0 as no posting in the selected row.
int JournalModell::GewaehlteBuchung() const { return NummerInZelle(raster, raster.AktuelleZeile(), JournalSpalteNr); }

void JournalModell::ZeilenknoepfeSetzen() {
  // Change and delete need a shown list, a posting in the row and strengeRegeln at 0.
  aendernAktiv_ = rasterSichtbar_ && GewaehlteBuchung() != 0 && b_.strengeRegeln == 0;
}

void JournalModell::Klick(int zeile, int sichtbareOberste) {
  // A row that cannot be selected leaves the view and the memory unchanged.
  if (!raster.Auswaehlen(zeile, JournalSpalteDatum, JournalSpalteNr)) return;
  // The grid stays where the user scrolled it.
  raster.ObersteZeileSetzen(sichtbareOberste);
  gemerkteOberste_ = sichtbareOberste;
  gemerkteZeile_ = zeile;
  ZeilenknoepfeSetzen();
}

void JournalModell::Doppelklick(int zeile, int spalte, int sichtbareOberste) {
  Klick(zeile, sichtbareOberste);
  const int nr = GewaehlteBuchung();
  if (nr == 0) return;
  // The hook returns only when the memo window has closed, so Aktivieren can show a mark written
  // meanwhile.
  if (spalte == JournalSpalteMarke) {
    lauf_.BuchungLaden(nr);
    MemoAufruf aufruf;
    aufruf.aufrufer = MemoVonJournal;
    aufruf.buchungsNr = nr;
    aufruf.kennzeichen = lauf_.buchung.kennzeichen;
    // The second argument of the callback is not used.
    aufruf.kennzeichenSchreiben = [this, nr](const std::string& neu, const std::string&) {
      KennzeichenSchreiben(nr, neu);
    };
    if (haken_.memoOeffnen) haken_.memoOeffnen(std::move(aufruf));
    Aktivieren();
    return;
  }
  if (spalte == JournalSpalteSoll || spalte == JournalSpalteHaben) {
    const int konto = b_.konten.KontoSuchen(NummerInZelle(raster, zeile, spalte));
    // A number not found in the account table gives 0 and no message.
    if (konto == 0) return;
    Melden(programm_.Ui(), programm_.Sprache(), Text(TextKontoHeisst) + b_.konten[konto].kontoBezeichnung,
           TitelMitteilung, Symbol::Information);
    return;
  }
  // Any other column opens the change only when strengeRegeln is 0.
  if (b_.strengeRegeln != 0) return;
  Aendern();
}

void JournalModell::Aendern() {
  const int nr = GewaehlteBuchung();
  if (nr == 0 || b_.strengeRegeln != 0) return;
  raster.SpalteSetzen(JournalSpalteText);
  // The posting window works on the index in account order.
  if (sortiert_ != NachKonto) IndexSortieren(b_.buchungsIndex, NachKonto, programm_.Ui(), programm_.Sprache());
  sortiert_ = NachKonto;
  if (programm_.buchungBearbeiten)
    programm_.buchungBearbeiten(BuchungsAuftrag{BuchungsAuftragsArt::Aendern, nr, AufruferJournal});
  // A change of date or account was made in place: no order can be relied on.
  sortiert_ = 0;
  Aktivieren();
}

void JournalModell::Loeschen() {
  const int nr = GewaehlteBuchung();
  if (nr == 0 || b_.strengeRegeln != 0) return;
  const AutomatikLoeschung l = BuchungLoeschenFragen(programm_, b_, nr);
  if (!l.entfernt) return;
  // Rows are emptied in place, so the grid keeps its number of rows and the remembered positions
  // still hold.
  ZeilenLeeren(nr);
  if (l.steuerNr != 0) ZeilenLeeren(l.steuerNr);
  aendernAktiv_ = false;
  // The holes were filled from the end of the index: no order holds.
  sortiert_ = 0;
}

void JournalModell::ZeilenLeeren(int nr) {
  // Row 0 is skipped. Every row carrying the number is cleared, since in the account order a
  // posting has two rows.
  for (int z = 1; z < raster.Zeilen(); ++z)
    if (raster.Zeile(z).nr == nr) {
      RasterZeile leer;
      leer.zellen.resize(static_cast<std::size_t>(raster.Spaltenzahl()));
      raster.Ersetzen(z, std::move(leer));
    }
}

void JournalModell::ZeilenErneuern(int nr) {
  const int position = b_.buchungsIndex.Suchen(nr);
  // A posting no longer in the index leaves its rows as they are.
  if (position == 0) return;
  const RasterZeile neu = JournalZeile(b_, lauf_, position, Darstellung());
  for (int z = 1; z < raster.Zeilen(); ++z)
    if (raster.Zeile(z).nr == nr) raster.Ersetzen(z, neu);
}

void JournalModell::Aktivieren() {
  // Only a stale flag with a shown list leads to a refresh, and only the selected posting is
  // rebuilt.
  if (!programm_.ansicht.journalZeileVeraltet || !rasterSichtbar_) return;
  const int nr = GewaehlteBuchung();
  // Both rows of the posting in the account order show the same columns.
  if (nr != 0) ZeilenErneuern(nr);
  programm_.ansicht.journalZeileVeraltet = false;
}

void JournalModell::KennzeichenSchreiben(int nr, const std::string& neu) {
  // The row is marked stale only when the mark was written; the refresh waits for Aktivieren.
  if (kalvio::KennzeichenSchreiben(b_, nr, neu, programm_.Ui(), programm_.Sprache()))
    programm_.ansicht.journalZeileVeraltet = true;
}

void JournalModell::DruckdialogZeigen() {
  programm_.ausgabe.berichtSchluessel = "JOURNAL";
  programm_.FensterZeigen({fensternamen::DruckAbbrForm, true}, Text(TextJournalDruckenCaption));
}

void JournalModell::ExportdialogZeigen() {
  programm_.FensterZeigen({fensternamen::FileExportForm, true}, Text(TextJournalExportieren));
}

void JournalModell::Drucken() { DruckdialogZeigen(); }

void JournalModell::GroesseGeaendert() {
  const FensterRegister& fenster = programm_.Fenster();
  for (const char* name : {fensternamen::Calculator, fensternamen::Buchen_Form})
    if (fenster.Offen(name)) fenster.Schliessen(name);
}

void JournalModell::Hilfe() {
  programm_.ZeigeHilfe(programm_.ausgabe.ausgabeZiel == AufBildschirm ? HilfeKontextJournal
                                                                      : HilfeKontextJournalDrucken);
}

void JournalModell::Quit() {
  // Only a number or date order left behind marks the index unsorted, so that later users of the
  // index do not take it to be in account order.
  if (sortiert_ == NachNummer || sortiert_ == NachDatum) b_.buchungsIndex.indexUnsortiert = true;
  programm_.ausgabe.berichtSchluessel.clear();
  // The next opening starts in screen mode unless the output target is set again.
  programm_.ausgabe.ausgabeZiel = AufBildschirm;
  geschlossen_ = true;
}

}  // namespace kalvio
