/*
 * Implements the posting window's model. It filters the text typed into each field and moves the
 * focus on Enter through date, amounts, accounts, text and voucher number. It shows account names
 * and balances, and handles foreign-currency entry, where the home amount is derived from the
 * foreign amount and the rate. It also handles list selection and hands over to the account list,
 * the standard postings and the memo window. The constructor registers the model as the account
 * list's "Buchungsformular" target with callbacks that capture this, and the destructor removes
 * them. fokus_ and verlassen_ record the current field and the one last left, so a window opened
 * from here can give the focus back through Aktivieren(true).
 */
#include "posting/BuchenModell.h"

#include <algorithm>

#include "accounts/Fremdwaehrung.h"
#include "base/Betraege.h"
#include "base/Meldungen.h"
#include "frame/Fensternamen.h"
#include "ledger/IndexAufbauen.h"
#include "ledger/IndexSortieren.h"
#include "platform/Windows1252.h"
#include "posting/BuchungSchreiben.h"
#include "posting/MemoModell.h"
#include "posting/Textnummern.h"

namespace kalvio {
namespace {

// Entry fields: the characters they take and their length in characters.
struct Feldregel {
  // Each character of typed text is kept only when it appears in this set.
  std::string_view zeichen;  // empty: any character
  // The maximum kept length, counted in bytes after filtering.
  std::size_t laenge;
};

Feldregel Regel(BuchenFeld feld) {
  switch (feld) {
    // Five digits and separator characters fit a day-and-month date such as "12.05".
    case BuchenFeld::Datum: return {"0123456789", 5};
    case BuchenFeld::Betrag:
    case BuchenFeld::FremdBetrag: return {"0123456789,.-", 14};
    case BuchenFeld::Kurs: return {"0123456789,.-", 10};
    case BuchenFeld::Kto:
    case BuchenFeld::Gkto: return {"0123456789", 6};
    case BuchenFeld::BenutzerNrBox: return {"0123456789", 5};
    // The posting text and the fields without text (Keins, Verbuchen) land here; Eingeben returns
    // before using the rule for the latter.
    default: return {{}, BuchungsTextBreite};
  }
}

}  // namespace

BuchenModell::BuchenModell(Programm& programm, Buchhaltung& buchhaltung, BuchenHaken haken)
    : programm_(programm), b_(buchhaltung), haken_(std::move(haken)) {
  // The first callback takes an account from the list and brings the window forward. The second
  // runs when the list closes without an account: it reactivates with the focus returned and tells
  // the list to hide.
  programm_.KontenlistenZiele().Eintragen(KontenlisteZielBuchungsformular, {[this](const KontoUebergabe& konto) {
                                                                              const KontenlisteFolge folge =
                                                                                  KontoUebernehmen(konto);
                                                                              if (haken_.nachVorne) haken_.nachVorne();
                                                                              return folge;
                                                                            },
                                                                            [this](const std::string&) {
                                                                              Aktivieren(true);
                                                                              if (haken_.nachVorne) haken_.nachVorne();
                                                                              return KontenlisteFolge::Verbergen;
                                                                            }});
  const Datumsformat format = programm_.DatumsFormat();
  const std::string tt = programm_.LadeText(TextTagKuerzel);
  // With order "DMY", separator "." and a day abbreviation of "TT", the form is "[TT.MM]:". Any
  // other order puts the month first.
  datumsForm = format.reihenfolge == "DMY" ? "[" + tt + format.trenner + "MM]:" : "[MM" + format.trenner + tt + "]:";
  // The next new posting gets the number one past the current posting count.
  nummer_ = std::to_string(b_.anzahlBuchungen + 1);
}

// Removes the target so the account list cannot call back into a destroyed model.
BuchenModell::~BuchenModell() { programm_.KontenlistenZiele().Austragen(KontenlisteZielBuchungsformular); }

PruefRahmen BuchenModell::Rahmen(bool still) const {
  PruefRahmen rahmen;
  rahmen.sprachNr = programm_.SprachNr();
  rahmen.datum = programm_.DatumsFormat();
  rahmen.zahl = programm_.ZahlFormat();
  rahmen.still = still;
  return rahmen;
}

std::string BuchenModell::Heute() const {
  const Zeitpunkt jetzt = programm_.Zeit().jetzt();
  return TagMonatText(jetzt.tag, jetzt.monat, programm_.DatumsFormat());
}

std::string BuchenModell::Caption() const {
  // Change mode wins over copy mode when both are set.
  return programm_.LadeText(aendernModus_  ? TextCaptionAendern
                            : kopierModus_ ? TextCaptionKopieren
                                           : TextCaptionHinzufuegen);
}

std::string BuchenModell::ModusText() const {
  return programm_.LadeText(b_.ueberschreibModus == 1 ? TextUeberschreiben : TextEinfuegen);
}

void BuchenModell::FremdOeffnen(int nr, bool kopieren, std::string aufrufer) {
  // Only records the request here; the posting is loaded when Aktivieren runs next.
  aendernNr_ = nr;
  aendernModus_ = !kopieren;
  kopierModus_ = kopieren;
  aendernImFormular_ = false;
  fremdAufruf_ = true;
  aufrufer_ = std::move(aufrufer);
}

void BuchenModell::Aktivieren(bool zurueck) {
  sichtbar_ = true;
  if (zurueck) {
    // Returns to the field left last. If that was the contra account in a collective posting with
    // currency shown, Waehrung reruns and moves the focus on to the foreign amount.
    Betreten(verlassen_);
    if (fokus_ == BuchenFeld::Gkto && waehrungSichtbar_ && sammel_.Aktiv()) Waehrung();
    return;
  }
  // A caller set by FremdOeffnen is kept. Otherwise the caller comes from the program's output,
  // and an empty one means the main menu.
  if (!fremdAufruf_)
    aufrufer_ = programm_.ausgabe.buchungsformularAufrufer.empty() ? AufruferMainMenu
                                                                   : programm_.ausgabe.buchungsformularAufrufer;
  SaldenLeeren();
  sammelSichtbar_ = sammel_.Aktiv();
  // The chart editor gives up the posting file when it renumbers accounts.
  if (!b_.buchungsdatei && !b_.buchhaltungsPfad.empty() && IndexAufbauen(b_, programm_.Ui(), programm_.Sprache()))
    IndexPruefen(b_, programm_.Ui(), programm_.Sprache());
  // While a posting is being changed or copied, a collective posting cannot be started.
  if (aendernModus_ || kopierModus_) {
    startSaBu_ = false;
    Laden(aendernNr_, kopierModus_);
  } else {
    nummer_ = std::to_string(b_.anzahlBuchungen + 1);
  }
  standardKnopf_ = true;
  // Without a selected row, change, copy and delete stay disabled.
  if (zeile_ < 0) aendernKnopf_ = false;
  Betreten(waehrungSichtbar_ ? BuchenFeld::FremdBetrag : BuchenFeld::Datum);
}

// The result refers to the field's stored text, or to a static empty string for fields that store
// none.
const std::string& BuchenModell::Eingeben(BuchenFeld feld, std::string_view text) {
  const Feldregel regel = Regel(feld);
  std::string* ziel = nullptr;
  switch (feld) {
    case BuchenFeld::Datum: ziel = &felder_.datum; break;
    case BuchenFeld::Betrag: ziel = &felder_.betrag; break;
    case BuchenFeld::FremdBetrag: ziel = &felder_.fremdbetrag; break;
    case BuchenFeld::Kurs: ziel = &kurs; break;
    case BuchenFeld::Kto: ziel = &felder_.konto; break;
    case BuchenFeld::Gkto: ziel = &felder_.gegenkonto; break;
    case BuchenFeld::Buchungstext: ziel = &felder_.text; break;
    case BuchenFeld::BenutzerNrBox: ziel = &felder_.belegnummer; break;
    default: {
      static const std::string leer;
      return leer;
    }
  }
  std::string gefiltert;
  if (regel.zeichen.empty()) {
    // Only what a posting record can hold: Windows-1252 characters (any
    // other becomes "?"), one byte each.
    gefiltert = Cp1252ZuUtf8(Utf8ZuCp1252(text).substr(0, regel.laenge));
  } else {
    const std::string& trenner = programm_.DatumTrenner();
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      // A date separator typed in full is kept whole even when it has more than one character. A
      // comma also becomes the separator, so with "/" as the separator, "12,05" becomes "12/05".
      if (feld == BuchenFeld::Datum && !trenner.empty() && text.substr(i).starts_with(trenner)) {
        gefiltert += trenner;
        i += trenner.size() - 1;
      } else if (feld == BuchenFeld::Datum && c == ',') {
        gefiltert += trenner;
      } else if (regel.zeichen.find(c) != std::string_view::npos) {
        gefiltert += c;
      }
    }
    if (gefiltert.size() > regel.laenge) gefiltert.resize(regel.laenge);
  }
  *ziel = gefiltert;
  // The home amount follows every edit of the foreign amount or of the rate.
  if (feld == BuchenFeld::FremdBetrag || feld == BuchenFeld::Kurs) BetragUmrechnen();
  return *ziel;
}

void BuchenModell::Betreten(BuchenFeld feld) {
  fokus_ = feld;
  // Tells the account list which account field it fills; any other field clears this.
  programm_.ausgabe.kontenlisteModus = feld == BuchenFeld::Kto ? "Kto" : feld == BuchenFeld::Gkto ? "GKto" : "";
  if (feld == BuchenFeld::Buchungstext && felder_.datum.empty()) felder_.datum = Heute();
}

void BuchenModell::Verlassen(BuchenFeld feld) {
  verlassen_ = feld;
  if (feld == BuchenFeld::Kto || feld == BuchenFeld::Gkto) KontoZeigen(feld);
  if (feld == BuchenFeld::Datum && felder_.datum.empty()) felder_.datum = Heute();
}

void BuchenModell::Enter(BuchenFeld feld) {
  // After the text comes the voucher number field when it is shown, otherwise the post button.
  const bool belegfeld = BelegfeldSichtbar();
  const BuchenFeld nachText = belegfeld ? BuchenFeld::BenutzerNrBox : BuchenFeld::Verbuchen;
  // Leaving runs first, so account names and the default date are set before the next field is
  // entered.
  if (feld != BuchenFeld::Verbuchen) Verlassen(feld);
  switch (feld) {
    case BuchenFeld::Datum: Betreten(waehrungSichtbar_ ? BuchenFeld::FremdBetrag : BuchenFeld::Betrag); break;
    case BuchenFeld::Betrag: Betreten(BuchenFeld::Kto); break;
    case BuchenFeld::Kto:
      // Outside a collective posting the account is the currency account, so its currency is
      // checked here.
      if (waehrungSichtbar_ && !sammel_.Aktiv()) {
        Waehrung();
      } else {
        Betreten(BuchenFeld::Gkto);
      }
      break;
    case BuchenFeld::Gkto:
      if (waehrungSichtbar_ && sammel_.Aktiv()) {
        Waehrung();
      } else {
        // A locked text field ("D") is skipped.
        Betreten(TextAktiv() ? BuchenFeld::Buchungstext : nachText);
      }
      break;
    case BuchenFeld::Buchungstext: Betreten(nachText); break;
    case BuchenFeld::BenutzerNrBox: Betreten(BuchenFeld::Verbuchen); break;
    case BuchenFeld::FremdBetrag: Betreten(BuchenFeld::Kurs); break;
    // In a collective posting the currency account is the contra account, already entered, so the
    // focus goes on to the text. Otherwise it goes on to the contra account.
    case BuchenFeld::Kurs: Betreten(sammel_.Aktiv() ? BuchenFeld::Buchungstext : BuchenFeld::Gkto); break;
    case BuchenFeld::Verbuchen: Verbuchen(); break;
    case BuchenFeld::Keins: break;
  }
}

void BuchenModell::EinfuegeTaste() {
  // Toggles 1 and 0; any other stored value becomes 1. The setting is also flagged as changed.
  b_.ueberschreibModus = b_.ueberschreibModus == 1 ? 0 : 1;
  b_.strukturGeaendert = true;
}

void BuchenModell::KontoZeigen(BuchenFeld feld) {
  const bool erstes = feld == BuchenFeld::Kto;
  const int k = b_.konten.KontoSuchen(KontoNrAusText(erstes ? felder_.konto : felder_.gegenkonto));
  std::string& name = erstes ? kontoName : gegenkontoName;
  std::string& saldo = erstes ? kontoSaldo : gegenkontoSaldo;
  name.clear();
  saldo.clear();
  // An account number that is not found (0) leaves name and balance empty.
  if (k == 0) return;
  name = b_.konten[k].kontoBezeichnung;
  saldo = BetragZeigen(b_.KontoSaldo(k), "##,###,##0.00", b_.betragsDarstellung, programm_.ZahlFormat());
}

void BuchenModell::SaldenLeeren() {
  kontoName.clear();
  kontoSaldo.clear();
  gegenkontoName.clear();
  gegenkontoSaldo.clear();
}

// --- foreign currency -------------------------------------------------------

void BuchenModell::Waehrung() {
  // The currency belongs to the contra account in a collective posting and to the account
  // otherwise.
  const BuchenFeld feld = sammel_.Aktiv() ? BuchenFeld::Gkto : BuchenFeld::Kto;
  const std::string& text = feld == BuchenFeld::Kto ? felder_.konto : felder_.gegenkonto;
  // With no account typed yet, the currency fields appear and the focus goes to the account field
  // so one can be typed.
  if (text.empty()) {
    waehrungSichtbar_ = true;
    Betreten(feld);
    return;
  }
  const std::int32_t nr = KontoNrAusText(text);
  const auto waehrung = KontoWaehrung(b_.waehrungen, nr);
  // For an account without a currency, a warning is shown and the currency fields are hidden. The
  // account text is cleared only if those fields were shown.
  if (!waehrung) {
    const int k = b_.konten.KontoSuchen(nr);
    const std::string name = k != 0 ? b_.konten[k].kontoBezeichnung : std::string();
    Melden(programm_.Ui(), programm_.Sprache(),
           programm_.LadeText(TextKontoNr) + text + " " + name + programm_.LadeText(TextKeinFremdwaehrungskonto), 11,
           Symbol::Warnung);
    WaehrungVerbergen();
    Betreten(feld);
    return;
  }
  WaehrungZeigen(*waehrung);
  Betreten(BuchenFeld::FremdBetrag);
}

void BuchenModell::WaehrungZeigen(std::size_t waehrung) {
  const kalvio::Waehrung& w = b_.waehrungen[waehrung];
  waehrungSichtbar_ = true;
  waehrungsKuerzel = w.waehrungsKuerzel;
  std::string satz = KommaZuPunkt(w.waehrungsKurs);
  // Every "." in the stored rate becomes the number format's decimal character.
  std::replace(satz.begin(), satz.end(), '.', programm_.ZahlFormat().dezimal.front());
  kurs = satz;
  BetragUmrechnen();
}

void BuchenModell::WaehrungVerbergen() {
  felder_.fremdbetrag.clear();
  kurs.clear();
  waehrungsKuerzel.clear();
  // Clears the currency account's text only while the currency fields were shown.
  if (waehrungSichtbar_) (sammel_.Aktiv() ? felder_.gegenkonto : felder_.konto).clear();
  waehrungSichtbar_ = false;
  if (!sammel_.Aktiv()) startSaBu_ = true;
}

void BuchenModell::BetragUmrechnen() {
  // While the currency fields are hidden, the typed home amount is left untouched.
  if (!waehrungSichtbar_) return;
  const auto betrag = FremdbetragUmrechnen(felder_.fremdbetrag, kurs, b_.betragsDarstellung, programm_.ZahlFormat());
  // An amount beyond the range leaves the field empty: the check refuses it.
  felder_.betrag = betrag ? EingabeBetrag(*betrag, b_.betragsDarstellung, programm_.ZahlFormat()) : std::string();
}

// --- the list ----------------------------------------------------------------

void BuchenModell::ZeileZeigen(int nr) {
  liste_.Zeigen(b_, nr, programm_.DatumsFormat(), programm_.ZahlFormat(), programm_.Sprache());
}

void BuchenModell::ZeileWaehlen(int zeile) {
  // A row that holds no posting (NrIn gives 0) clears the selection. It enables standard and memo
  // and disables change, copy and delete.
  const bool buchung = liste_.NrIn(zeile) != 0;
  zeile_ = buchung ? zeile : -1;
  standardKnopf_ = !buchung;
  aendernKnopf_ = buchung;
}

KontenlisteFolge BuchenModell::KontoUebernehmen(const KontoUebergabe& konto) {
  // Opened from the main menu, the list stays open beside the window; otherwise it hides after the
  // handover.
  const KontenlisteFolge folge = aufrufer_ == AufruferMainMenu ? KontenlisteFolge::Offen : KontenlisteFolge::Verbergen;
  const std::string nr = std::to_string(konto.kontoNr);
  // "Kto" fills the account and moves on to the contra account. "GKto" fills the contra account
  // and moves on to the text. Any other value only returns the focus.
  if (konto.feld == "Kto") {
    felder_.konto = nr;
    kontoName = konto.name;
    kontoSaldo = konto.saldoText;
    Betreten(BuchenFeld::Gkto);
  } else if (konto.feld == "GKto") {
    felder_.gegenkonto = nr;
    gegenkontoName = konto.name;
    gegenkontoSaldo = konto.saldoText;
    Betreten(BuchenFeld::Buchungstext);
  } else {
    Betreten(verlassen_);
  }
  return folge;
}

void BuchenModell::KontenlisteKlick() {
  // Works only while the focus is in an account field; verlassen_ records that field for the
  // return.
  if (!KontenlisteAktiv()) return;
  verlassen_ = fokus_;
  programm_.ausgabe.kontenlisteZiel = KontenlisteZielBuchungsformular;
  programm_.ausgabe.kontenlisteModus = fokus_ == BuchenFeld::Kto ? "Kto" : "GKto";
  // The second value makes the list modal unless the caller is the main menu.
  programm_.Fenster().Zeigen({fensternamen::Kontenliste_Form, aufrufer_ != AufruferMainMenu});
}

void BuchenModell::Standard() {
  verlassen_ = fokus_;
  // The standard postings window gets the button's text, without its hot-key mark, as its caption.
  // The focus then returns to the field it came from.
  programm_.FensterZeigen({fensternamen::StaBuShow_Form, true}, OhneKurztaste(Text(TextStandardKnopf)));
  Betreten(verlassen_);
}

void BuchenModell::Memo() {
  MemoAufruf aufruf;
  aufruf.aufrufer = MemoVonBuchungsformular;
  // The memo belongs to the posting being changed, or else to the next new posting number.
  aufruf.buchungsNr = aendernModus_ ? aendernNr_ : b_.anzahlBuchungen + 1;
  aufruf.kennzeichen = memo_.kennzeichen;
  // Points at the model's own draft, so the memo window edits it in place.
  aufruf.entwurf = &memo_;
  aufruf.zurueck = [this] { Aktivieren(true); };
  verlassen_ = fokus_;
  // Without the hook, no memo window opens.
  if (haken_.memoOeffnen) haken_.memoOeffnen(std::move(aufruf));
}

}  // namespace kalvio
