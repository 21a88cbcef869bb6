// The posting window's buttons that write: posting, changing, copying and
// deleting, collective postings and the hot keys of automatic postings.
#include <cmath>
#include <cstdlib>

#include "accounts/Fremdwaehrung.h"
#include "accounts/KontenplanModell.h"
#include "base/Betraege.h"
#include "base/Meldungen.h"
#include "files/Satzdatei.h"
#include "frame/Fensternamen.h"
#include "ledger/Buchungsaenderung.h"
#include "posting/Automatik.h"
#include "posting/AutomatikArten.h"
#include "posting/BuchenModell.h"
#include "posting/BuchungLoeschen.h"
#include "posting/BuchungSchreiben.h"
#include "posting/Textnummern.h"

namespace kalvio {
namespace {

// At 99999 Belegvorschlag proposes no next number, which matches the five-digit limit of
// BelegnummerAusText.
inline constexpr std::int32_t MaxBelegnummer = 99999;

}  // namespace

void BuchenModell::Verbuchen() {
  // The posting, its automatic posting and the link between them are one
  // change. When it does not land, the window shows the file as it is.
  Aenderungsklammer klammer(b_, programm_.Ui(), programm_.Sprache());
  VerbuchenInKlammer();
  // Only when Schliessen reports false is the next number re-read from the posting count and the
  // views marked changed.
  if (klammer.Schliessen()) return;
  nummer_ = std::to_string(b_.anzahlBuchungen + 1);
  Geaendert();
}

// Does Verbuchen's work inside its bracket: capacity, check, write, memo and collective total. It
// then either hands control back to a calling window or prepares the form for the next posting.
// Each early return keeps the fields as typed, so the user can correct them.
void BuchenModell::VerbuchenInKlammer() {
  Oberflaeche& ui = programm_.Ui();
  const Texte& texte = programm_.Sprache();
  // Only a new posting needs room, because change mode rewrites an existing record. On refusal
  // nothing is written.
  if (!aendernModus_ && !KapazitaetPruefen(b_, false, ui, texte)) {
    BuchungsAttributeLeeren(attribute_);
    return;
  }
  // The date is kept so that SammelFortsetzen can refill it for the next part.
  if (sammel_.Aktiv()) sammelDatum_ = felder_.datum;
  const BuchungsPruefung p = BuchungPruefen(b_, felder_, attribute_, Rahmen(false), ui, texte);
  // The check may have exchanged the accounts, refused or not: the names and
  // balances follow the fields.
  KontoZeigen(BuchenFeld::Kto);
  KontoZeigen(BuchenFeld::Gkto);
  if (!p.Ok()) {
    FehlerFokus(p);
    // Opening an account is offered only for an unknown account in K1 or K2.
    if (p.kontoUnbekannt && (p.fehlerFlag == FeldKonto || p.fehlerFlag == FeldGegenkonto))
      KontoEroeffnenFragen(p.fehlerFlag);
    return;
  }
  if (!sammel_.Aktiv()) {
    startSaBu_ = true;
    sammelSichtbar_ = false;
  }
  // The foreign amount is read only while the currency fields are shown; text that is no amount
  // becomes a default Geldbetrag.
  if (waehrungSichtbar_) {
    std::string fremd = felder_.fremdbetrag;
    attribute_.fremdbetrag = BetragLesen(fremd, programm_.ZahlFormat()).value_or(Geldbetrag());
  }
  // Storing the memo window's mark keeps a mark loaded by Laden, unless the memo changed it.
  attribute_.kennzeichen = memo_.kennzeichen;
  // A value of 0 makes BuchungSchreiben append; in change mode it is the number being rewritten.
  const int alt = aendernModus_ ? aendernNr_ : 0;
  BuchungsZahlen vorher;
  // Read before the write so that the change test can compare old with new; a number outside the
  // file leaves vorher at its default.
  if (alt != 0 && b_.buchungsdatei && alt <= b_.buchungsdatei->AnzahlBuchungen()) vorher = b_.buchungsdatei->Satz(alt);
  const int nr = BuchungSchreiben(b_, alt, p, felder_, attribute_, ui, texte);
  // A result of 0 means nothing was written and the reason was already reported; the fields and
  // modes stay for a retry.
  if (nr == 0) return;
  // A changed posting is followed to its tax posting only when what the
  // tax depends on changed (the text does not count).
  const bool geaendert = alt != 0 && (vorher.datum != p.datum.kalenderTag || vorher.betrag != p.betrag ||
                                      std::abs(vorher.konto1) != p.konto1 || std::abs(vorher.konto2) != p.konto2);
  if (memo_.Anstehend()) {
    std::string fehler;
    // A failed memo write is reported but leaves the posting in place.
    if (!MemoSchreiben(b_, nr, memo_, fehler)) DateiFehlerMelden(TextDateiNichtSchreibbar, fehler, ui, texte);
  }
  memo_.Leeren();
  // Kurztaste attaches its automatic postings to this number.
  letzte_ = nr;
  if (sammel_.Aktiv()) sammel_.TeilBuchen(nr, p.konto1, p.konto2, p.betrag, b_.konten.sammelKontoIndex);
  attribute_.textsperre.clear();
  Geaendert();
  // Copied now because Belegvorschlag clears the voucher field before using it; p.konto2 is the
  // counter-account after any swap.
  const std::string beleg = felder_.belegnummer;
  const int gegenkontoNr = b_.konten[p.konto2].kontoNr;

  // Work done for another window, or a copy, ends the visit: after the follow-up, the mode flags
  // and the caller are reset and the window hides.
  if (aufrufer_ != AufruferMainMenu && (fremdAufruf_ || kopierModus_)) {
    if (aendernModus_) {
      // False means the window stays open in change mode on the tax posting.
      if (!AutomatikAenderung(nr, geaendert)) return;
    } else {
      ZeileZeigen(nr);
      NeueBuchungVorbereiten();
      AutomatikNeu(nr, gegenkontoNr);
    }
    aendernModus_ = kopierModus_ = fremdAufruf_ = aendernImFormular_ = false;
    aufrufer_ = AufruferMainMenu;
    WaehrungVerbergen();
    NeueBuchungVorbereiten();
    sichtbar_ = false;
    if (haken_.verbergen) haken_.verbergen();
    return;
  }

  ZeileZeigen(nr);
  zeile_ = -1;
  bool automatik = false;
  if (aendernImFormular_) {
    if (!AutomatikAenderung(nr, geaendert)) return;
  }
  const bool neu = !aendernModus_;
  const bool imFormularGeaendert = aendernImFormular_;
  aendernModus_ = kopierModus_ = aendernImFormular_ = false;
  NeueBuchungVorbereiten();
  if (neu) automatik = AutomatikNeu(nr, gegenkontoNr);
  // No voucher number is proposed after an automatic posting or after a change made in the form.
  Belegvorschlag(beleg, automatik || imFormularGeaendert);
  WaehrungVerbergen();
  felder_.betrag.clear();
  Betreten(BuchenFeld::Datum);
  if (sammel_.Aktiv()) SammelFortsetzen();
}

// A text error moves the focus only while the text field is active; other flags leave the focus
// where it is.
void BuchenModell::FehlerFokus(const BuchungsPruefung& p) {
  switch (p.fehlerFlag) {
    case FeldDatum: Betreten(BuchenFeld::Datum); break;
    case FeldBetrag: Betreten(waehrungSichtbar_ ? BuchenFeld::FremdBetrag : BuchenFeld::Betrag); break;
    case FeldKonto: Betreten(BuchenFeld::Kto); break;
    case FeldGegenkonto: Betreten(BuchenFeld::Gkto); break;
    case FeldText:
      if (TextAktiv()) Betreten(BuchenFeld::Buchungstext);
      break;
    default: break;
  }
}

void BuchenModell::KontoEroeffnenFragen(int feld) {
  const TextId frage = feld == FeldKonto ? TextKontoEroeffnen : TextGegenkontoEroeffnen;
  // Cancel changes nothing. On Ok the focused field is saved and the chart of accounts is shown,
  // with the posting form as caller.
  if (Melden(programm_.Ui(), programm_.Sprache(), programm_.LadeText(frage), 12, Symbol::Frage, Knoepfe::OkAbbrechen) !=
      Antwort::Ok)
    return;
  verlassen_ = fokus_;
  programm_.ausgabe.aufrufer = AufruferBuchungsformular;
  programm_.Fenster().Zeigen({fensternamen::Kontenplan_Form, true});
  // Back from the editor, in the field the unknown account was typed in.
  Betreten(verlassen_);
}

// Returns true only when a template exists for the counter-account and its posting was written for
// nr; the next number is then refreshed because the file grew.
bool BuchenModell::AutomatikNeu(int nr, std::int32_t gegenkontoNr) {
  const int vorlage = AutomatikSuchen(b_, gegenkontoNr);
  if (vorlage == 0) return false;
  const int automatik = AutomatikSchreiben(b_, vorlage, nr, false, programm_.Ui(), programm_.Sprache());
  if (automatik == 0) return false;
  ZeileZeigen(automatik);
  nummer_ = std::to_string(b_.anzahlBuchungen + 1);
  return true;
}

// AutomatikNachAenderung decides the follow-up, and a.nr is the tax posting concerned. A pending
// question goes to the steuerbuchungFragen hook, and the answer is close when no hook is set. Only
// the answer correct returns false, after the tax posting has been loaded in change mode.
bool BuchenModell::AutomatikAenderung(int nr, bool geaendert) {
  const kalvio::AutomatikAenderung a = AutomatikNachAenderung(b_, nr, geaendert, programm_.Ui(), programm_.Sprache());
  if (a.nr != 0) ZeileZeigen(a.nr);
  if (a.folge == AutomatikFolge::Fragen) {
    Oberflaeche& ui = programm_.Ui();
    const Texte& texte = programm_.Sprache();
    const SteuerbuchungWahl wahl =
        haken_.steuerbuchungFragen ? haken_.steuerbuchungFragen(a.nr) : SteuerbuchungWahl::Schliessen;
    if (wahl == SteuerbuchungWahl::Aendern) {
      // The user corrects the tax posting here, in change mode; a window
      // that opened this one gets control back only after that.
      if (fremdAufruf_) Melden(ui, texte, texte(TextSteuerbuchungAngepasst), 10, Symbol::Information);
      aendernModus_ = true;
      kopierModus_ = false;
      aendernNr_ = a.nr;
      Laden(a.nr, false);
      Betreten(BuchenFeld::Datum);
      return false;
    }
    if (wahl == SteuerbuchungWahl::Loeschen) {
      const int basis = BasisDerSteuerbuchung(b_, a.nr);
      // A base of 0, or a false from SteuerbuchungLoesen, leaves the structure flag and the views
      // untouched.
      if (basis != 0 && SteuerbuchungLoesen(b_, basis, ui, texte)) {
        b_.strukturGeaendert = true;
        ZeileZeigen(a.nr);
        Geaendert();
      }
    }
    // The caller goes on to reset the window for a new posting.
    return true;
  }
  AutomatikFolgeMelden(a, aufrufer_ == AufruferJournal, programm_.Ui(), programm_.Sprache());
  return true;
}

// The voucher number proposed for the next posting: the next number, or
// the same one while the parts of a collective posting share one voucher.
void BuchenModell::Belegvorschlag(const std::string& beleg, bool leeren) {
  // Example: outside a collective posting, "41" proposes "42". "99999", "abc" (read as -1), an
  // empty text, leeren or a hidden voucher field all leave the field empty. During a collective
  // posting with a collective account, "41" is proposed again.
  felder_.belegnummer.clear();
  const std::int32_t nr = BelegnummerAusText(beleg);
  if (leeren || nr <= 0 || !BelegfeldSichtbar()) return;
  if (sammel_.Aktiv() && b_.konten.sammelKontoIndex != 0) {
    felder_.belegnummer = beleg;
  } else if (nr < MaxBelegnummer) {
    felder_.belegnummer = std::to_string(nr + 1);
  }
}

// Clears only what belongs to one posting: the date and voucher number stay for the next one, and
// the mode flags are left to the callers.
void BuchenModell::NeueBuchungVorbereiten() {
  felder_.betrag.clear();
  felder_.konto.clear();
  felder_.gegenkonto.clear();
  felder_.text.clear();
  felder_.fremdbetrag.clear();
  SaldenLeeren();
  nummer_ = std::to_string(b_.anzahlBuchungen + 1);
  BuchungsAttributeLeeren(attribute_);
  memo_.Leeren();
  aendernNr_ = 0;
}

void BuchenModell::Laden(int nr, bool kopieren) {
  const Zahlformat zahl = programm_.ZahlFormat();
  // A posting that cannot be read drops both modes and starts a new posting instead.
  if (!BuchungInEntwurf(b_, nr, programm_.DatumsFormat(), zahl, felder_, attribute_)) {
    aendernModus_ = kopierModus_ = false;
    NeueBuchungVorbereiten();
    return;
  }
  if (kopieren) {
    // A copy is a posting of its own: no voucher number, no memo, no links.
    const Geldbetrag fremd = attribute_.fremdbetrag;
    BuchungsAttributeLeeren(attribute_);
    attribute_.fremdbetrag = fremd;
    felder_.belegnummer.clear();
    nummer_ = std::to_string(b_.anzahlBuchungen + 1);
  } else {
    nummer_ = std::to_string(nr);
  }
  memo_.Leeren();
  memo_.kennzeichen = attribute_.kennzeichen;
  KontoZeigen(BuchenFeld::Kto);
  KontoZeigen(BuchenFeld::Gkto);
  // The currency fields open only when K1 has a currency and the posting has a nonzero foreign
  // amount.
  const auto waehrung = KontoWaehrung(b_.waehrungen, KontoNrAusText(felder_.konto));
  if (waehrung && !attribute_.fremdbetrag.IstNull()) {
    waehrungSichtbar_ = true;
    waehrungsKuerzel = b_.waehrungen[*waehrung].waehrungsKuerzel;
    Geldbetrag fremd = attribute_.fremdbetrag;
    // The rate is the stored amount of record nr over its foreign amount. Amounts 150 and 100 give
    // 1.5; -150 and 100 give -1.5, which is shown as 1.5 with a foreign amount of -100.
    double satz = b_.buchungsdatei->Satz(nr).betrag.AlsDouble() / fremd.AlsDouble();
    // A negative rate is shown negated, with the foreign amount negated too.
    if (satz < 0) {
      satz = -satz;
      fremd = -fremd;
    }
    felder_.fremdbetrag = EingabeBetrag(fremd, b_.betragsDarstellung, zahl);
    kurs = ZahlFormatieren(std::llround(satz * 1e5) / 10, "#####.#####", zahl);
    Betreten(BuchenFeld::FremdBetrag);
  } else {
    Betreten(BuchenFeld::Datum);
  }
}

void BuchenModell::ZustandZuruecksetzen() {
  aendernModus_ = kopierModus_ = aendernImFormular_ = fremdAufruf_ = false;
  aendernNr_ = 0;
}

// Unlike NeueBuchungVorbereiten, this also clears the date and voucher number and ends any
// collective posting.
void BuchenModell::NeuBeginnen() {
  ZustandZuruecksetzen();
  aufrufer_ = AufruferMainMenu;
  sammel_.Beenden();
  sammelSichtbar_ = false;
  startSaBu_ = true;
  endSaBu_ = false;
  zeile_ = -1;
  aendernKnopf_ = false;
  WaehrungVerbergen();
  NeueBuchungVorbereiten();
  felder_.datum.clear();
  felder_.belegnummer.clear();
}

void BuchenModell::Abbrechen() {
  memo_.Leeren();
  // With a selected row or an open currency entry, cancel only returns to an empty new posting.
  // Otherwise the collective posting ends, the account list closes and the window hides.
  if (zeile_ >= 0 || waehrungSichtbar_) {
    aendernModus_ = kopierModus_ = aendernImFormular_ = false;
    zeile_ = -1;
    aendernKnopf_ = false;
    standardKnopf_ = true;
    WaehrungVerbergen();
    NeueBuchungVorbereiten();
    Betreten(BuchenFeld::Datum);
    return;
  }
  WaehrungVerbergen();
  sammel_.Beenden();
  sammelSichtbar_ = false;
  aendernModus_ = kopierModus_ = aendernImFormular_ = fremdAufruf_ = false;
  aufrufer_ = AufruferMainMenu;
  attribute_.textsperre.clear();
  aendernKnopf_ = false;
  startSaBu_ = true;
  endSaBu_ = false;
  programm_.Fenster().Schliessen(fensternamen::Kontenliste_Form);
  sichtbar_ = false;
  if (haken_.verbergen) haken_.verbergen();
}

// --- collective postings ------------------------------------------------------

void BuchenModell::StartSaBu() {
  // Without a valid collective account nothing starts. Otherwise K1 is fixed to that account, so
  // each part needs only an amount and a counter-account.
  const int sammel = b_.konten.sammelKontoIndex;
  if (!KontenTabelle::IndexGueltig(sammel)) {
    Melden(programm_.Ui(), programm_.Sprache(), programm_.LadeText(TextKeinSammelkonto), 10, Symbol::Information);
    return;
  }
  sammel_.Starten();
  sammelDatum_ = felder_.datum;
  felder_.konto = std::to_string(b_.konten[sammel].kontoNr);
  KontoZeigen(BuchenFeld::Kto);
  felder_.betrag.clear();
  felder_.gegenkonto.clear();
  gegenkontoName.clear();
  gegenkontoSaldo.clear();
  endSaBu_ = true;
  startSaBu_ = false;
  sammelSichtbar_ = true;
  sammelbetrag = BetragZeigen(sammel_.Betrag(), "##,###,##0.00", b_.betragsDarstellung, programm_.ZahlFormat());
  Betreten(BuchenFeld::Datum);
}

void BuchenModell::SammelFortsetzen() {
  // Runs after each part: the same date, the collective account as K1 again, and the focus on the
  // amount.
  felder_.datum = sammelDatum_;
  felder_.konto = std::to_string(b_.konten[b_.konten.sammelKontoIndex].kontoNr);
  KontoZeigen(BuchenFeld::Kto);
  sammelSichtbar_ = true;
  sammelbetrag = BetragZeigen(sammel_.Betrag(), "##,###,##0.00", b_.betragsDarstellung, programm_.ZahlFormat());
  Betreten(BuchenFeld::Betrag);
}

void BuchenModell::EndSaBu() {
  if (!sammel_.Aktiv()) return;
  // The closing posting books the total against the collective account as K2 and leaves K1 for the
  // user. The collection ends first, so Verbuchen saves this as a single posting.
  if (!sammelDatum_.empty()) felder_.datum = sammelDatum_;
  felder_.konto.clear();
  kontoName.clear();
  kontoSaldo.clear();
  felder_.gegenkonto = std::to_string(b_.konten[b_.konten.sammelKontoIndex].kontoNr);
  KontoZeigen(BuchenFeld::Gkto);
  felder_.betrag = EingabeBetrag(sammel_.Betrag(), b_.betragsDarstellung, programm_.ZahlFormat());
  sammel_.Beenden();
  endSaBu_ = false;
  startSaBu_ = true;
  Betreten(BuchenFeld::Kto);
}

// --- the list's buttons ---------------------------------------------------------

void BuchenModell::Aendern() {
  // A row without a posting gives 0 and nothing happens; aendernImFormular_ makes the save follow
  // through to the tax posting.
  const int nr = liste_.NrIn(zeile_);
  if (nr == 0) return;
  aendernModus_ = aendernImFormular_ = true;
  kopierModus_ = false;
  aendernNr_ = nr;
  startSaBu_ = false;
  aendernKnopf_ = false;
  standardKnopf_ = true;
  Laden(nr, false);
}

void BuchenModell::Kopieren() {
  const int nr = liste_.NrIn(zeile_);
  if (nr == 0) return;
  // Tax postings cannot be copied; the refusal also drops the row selection and resets the form.
  if (b_.buchungsdatei->Satz(nr).istSteuerbuchung != 0) {
    FehlerMelden(programm_.Ui(), programm_.Sprache(), TextKeineHauptbuchung);
    aendernKnopf_ = false;
    zeile_ = -1;
    NeueBuchungVorbereiten();
    Betreten(BuchenFeld::Datum);
    return;
  }
  kopierModus_ = true;
  aendernModus_ = aendernImFormular_ = false;
  startSaBu_ = false;
  aendernKnopf_ = false;
  standardKnopf_ = true;
  Laden(nr, true);
}

void BuchenModell::Loeschen() {
  const int nr = liste_.NrIn(zeile_);
  if (nr == 0) return;
  // The rows of the posting and of any removed tax posting are refreshed; the form resets whether
  // or not anything was deleted.
  const AutomatikLoeschung l = BuchungLoeschenFragen(programm_, b_, nr);
  if (l.entfernt) {
    ZeileZeigen(nr);
    if (l.steuerNr != 0) ZeileZeigen(l.steuerNr);
    Geaendert();
  }
  zeile_ = -1;
  aendernKnopf_ = false;
  standardKnopf_ = true;
  aendernModus_ = kopierModus_ = aendernImFormular_ = false;
  NeueBuchungVorbereiten();
  Betreten(BuchenFeld::Datum);
}

bool BuchenModell::Kurztaste(char buchstabe) {
  // Lower case is folded to upper case, and anything but a letter is no hot key. The first
  // template with this key wins, numbered from 1.
  if (buchstabe >= 'a' && buchstabe <= 'z') buchstabe = static_cast<char>(buchstabe - 'a' + 'A');
  if (buchstabe < 'A' || buchstabe > 'Z') return false;
  for (std::size_t v = 0; v < b_.buchungsVorlagen.size(); ++v) {
    const BuchungsVorlage& vorlage = b_.buchungsVorlagen[v];
    if (vorlage.vorlageTaste != buchstabe) continue;
    const int nummer = static_cast<int>(v) + 1;
    if (!IstAutomatikVorlage(vorlage)) {
      if (haken_.standardbuchung) haken_.standardbuchung(nummer);
      return true;
    }
    // An automatic template is written against letzte_, the last posting saved here. A matching
    // key returns true even when nothing was written.
    const int automatik = AutomatikSchreiben(b_, nummer, letzte_, false, programm_.Ui(), programm_.Sprache());
    if (automatik != 0) {
      ZeileZeigen(automatik);
      nummer_ = std::to_string(b_.anzahlBuchungen + 1);
      felder_.belegnummer.clear();
      Geaendert();
    }
    return true;
  }
  return false;
}

void BuchenModell::Geaendert() {
  // The views rebuild or refresh the row they opened this window for.
  Ansichtswerte& ansicht = programm_.ansicht;
  ansicht.kontoblattVeraltet = true;
  ansicht.bilanzVeraltet = true;
  ansicht.uebersichtVeraltet = true;
  // Only the view that opened this window gets its row flagged.
  if (aufrufer_ == AufruferJournal) ansicht.journalZeileVeraltet = true;
  if (aufrufer_ == AufruferBuchSuchForm) ansicht.suchZeileVeraltet = true;
  if (haken_.buchungenGeaendert) haken_.buchungenGeaendert();
}

}  // namespace kalvio
