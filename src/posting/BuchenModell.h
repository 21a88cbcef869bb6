// The posting window Buchen_Form: its fields and the order Enter moves
// through them, the defaults, posting (check, exchange rule, write, the
// automatic tax or discount posting, the memo), changing, copying and
// deleting postings of its list, collective postings, foreign-currency
// entry and opening an unknown account in the chart editor. The Qt window
// shows the model's state and passes every event on.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "frame/Fensternamen.h"
#include "frame/KontenlisteZiele.h"
#include "frame/Programm.h"
#include "ledger/Buchhaltung.h"
#include "posting/BuchungPruefen.h"
#include "posting/BuchungsListe.h"
#include "posting/MemoEntwurf.h"
#include "posting/Sammelbuchung.h"

namespace kalvio {

struct MemoAufruf;

inline constexpr int HilfeKontextBuchen = 4;

// The window names the posting window knows.
inline constexpr const char* KontenlisteZielBuchungsformular = "Buchungsformular";
inline constexpr const char* AufruferJournal = "Journal";
inline constexpr const char* AufruferKontoblatt = fensternamen::Kontoblatt;
inline constexpr const char* AufruferBuchSuchForm = fensternamen::BuchSuchForm;

// The fields in their Enter order, and the button Enter ends on.
enum class BuchenFeld { Keins, Datum, FremdBetrag, Kurs, Betrag, Kto, Gkto, Buchungstext, BenutzerNrBox, Verbuchen };

// The answers of TaxHandleForm: correct the tax posting in the window
// ("Buchung ändern"), delete it ("Buchung löschen"), or close the question
// and keep it as written.
enum class SteuerbuchungWahl { Schliessen, Aendern, Loeschen };

// Where the window reaches beyond itself. Empty hooks do nothing.
struct BuchenHaken {
  // Memo: the memo window for the posting being entered (its draft).
  std::function<void(MemoAufruf)> memoOeffnen;
  // A changed base whose tax posting no longer matches a template
  // (TaxHandleForm): what the user chose for tax posting `steuerNr`.
  std::function<SteuerbuchungWahl(int steuerNr)> steuerbuchungFragen;
  // Ctrl + a letter that is the hot key of a standard posting.
  std::function<void(int vorlage)> standardbuchung;
  // The window hides (control goes back to its caller, or it closes).
  std::function<void()> verbergen;
  // A posting was written, changed or deleted: open views rebuild.
  std::function<void()> buchungenGeaendert;
  // The account list handed an account over (or closed): the window shows
  // the fields as they are now and comes to the front with the focus where
  // the model put it.
  std::function<void()> nachVorne;
};

class BuchenModell {
 public:
  BuchenModell(Programm& programm, Buchhaltung& buchhaltung, BuchenHaken haken = {});
  ~BuchenModell();
  BuchenModell(const BuchenModell&) = delete;
  BuchenModell& operator=(const BuchenModell&) = delete;

  // Another window (account sheet, journal, search, VAT values) opens the
  // window to change or copy posting `nr`; it gets control back afterwards.
  void FremdOeffnen(int nr, bool kopieren, std::string aufrufer);
  // Before a report window opens from the main window: no change, copy or
  // call from another window is pending any more.
  void ZustandZuruecksetzen();
  // The main window's posting button: the remembered fields cleared, the
  // caller "MainMenu", no collective posting in progress.
  void NeuBeginnen();
  // Activate. `zurueck`: the window comes back from a window it opened
  // (chart editor, account list, calculator): the focus returns.
  void Aktivieren(bool zurueck = false);

  // --- what the window shows -----------------------------------------------
  std::string Caption() const;
  std::string datumsForm;  // the date's form: "[TT.MM]:"
  const BuchungsTexte& Felder() const { return felder_; }
  const std::string& Nummer() const { return nummer_; }
  // Name and balance of the account (K1) and of the contra account (K2).
  std::string kontoName, kontoSaldo, gegenkontoName, gegenkontoSaldo;
  bool SammelbetragSichtbar() const { return sammelSichtbar_; }
  std::string sammelbetrag;       // the collective posting's amount so far
  std::string ModusText() const;  // the entry mode: overwrite or insert
  // A caption or label text in the display language.
  std::string Text(TextId id) const { return programm_.LadeText(id); }
  bool WaehrungsknopfSichtbar() const { return !b_.waehrungen.empty(); }
  bool WaehrungSichtbar() const { return waehrungSichtbar_; }
  std::string waehrungsKuerzel, kurs;  // of a posting in a foreign currency
  bool BelegfeldSichtbar() const { return b_.belegnummerFeld == 1; }
  bool TextAktiv() const { return attribute_.textsperre != "D"; }
  bool BetragAktiv() const { return !waehrungSichtbar_; }
  bool StartSaBuAktiv() const { return startSaBu_; }
  bool EndSaBuAktiv() const { return endSaBu_; }
  bool AendernAktiv() const { return aendernKnopf_; }
  bool KopierenAktiv() const { return aendernKnopf_; }
  bool LoeschenAktiv() const { return aendernKnopf_; }
  bool StandardAktiv() const { return standardKnopf_; }
  bool MemoAktiv() const { return standardKnopf_; }
  bool KontenlisteAktiv() const { return fokus_ == BuchenFeld::Kto || fokus_ == BuchenFeld::Gkto; }
  const BuchungsListe& Liste() const { return liste_; }
  int AktuelleZeile() const { return zeile_; }
  bool ListeSichtbar() const { return !fremdAufruf_ || kopierModus_; }
  BuchenFeld Fokus() const { return fokus_; }
  bool Sichtbar() const { return sichtbar_; }
  bool Sammelmodus() const { return sammel_.Aktiv(); }
  const Sammelbuchung& Sammel() const { return sammel_; }
  const BuchungsAttribute& Attribute() const { return attribute_; }
  // The posting last written in the window (the base of a hot key).
  int LetzteBuchung() const { return letzte_; }

  // --- events ----------------------------------------------------------
  // A field's text as typed: characters the field does not accept are
  // dropped, the length is limited, a comma in the date becomes the date
  // separator. The text the field is to show.
  const std::string& Eingeben(BuchenFeld feld, std::string_view text);
  // The focus moves into a field: KontenlisteFeld follows; the text field
  // fills an empty date with today.
  void Betreten(BuchenFeld feld);
  // The focus leaves a field: an account's name and balance; an empty date
  // becomes today.
  void Verlassen(BuchenFeld feld);
  // Enter in a field (or on VerbuchenButton, which posts).
  void Enter(BuchenFeld feld);
  // The Insert key: insert and overwrite mode.
  void EinfuegeTaste();
  // Esc.
  void Escape() { Abbrechen(); }
  // Ctrl + a letter: the hot key of a template.
  bool Kurztaste(char buchstabe);

  void Verbuchen();  // VerbuchenButton
  void Abbrechen();  // Abbr_Button
  void StartSaBu();
  void EndSaBu();
  void ZeileWaehlen(int zeile);  // a click on Grid1; a double click is Aendern
  void Aendern();
  void Kopieren();
  void Loeschen();
  void Waehrung();  // cmdCurrency
  void Memo();
  // StandardButton: the list of standard postings to fill the fields from.
  void Standard();
  // Kontenliste_Button: the account list for K1 or K2, beside the window
  // when it was opened from the main window, else modal.
  void KontenlisteKlick();
  void Hilfe() { programm_.ZeigeHilfe(HilfeKontextBuchen); }

  // The account list hands over an account (KontenlisteZiel "Buchungsformular").
  KontenlisteFolge KontoUebernehmen(const KontoUebergabe& konto);

 private:
  PruefRahmen Rahmen(bool still) const;
  std::string Heute() const;
  void KontoZeigen(BuchenFeld feld);
  void NeueBuchungVorbereiten();
  void WaehrungVerbergen();
  void WaehrungZeigen(std::size_t waehrung);
  void BetragUmrechnen();
  void Laden(int nr, bool kopieren);
  void ZeileZeigen(int nr);
  void FehlerFokus(const BuchungsPruefung& pruefung);
  void VerbuchenInKlammer();
  void KontoEroeffnenFragen(int feld);
  bool AutomatikNeu(int nr, std::int32_t gegenkontoNr);
  bool AutomatikAenderung(int nr, bool geaendert);
  void Belegvorschlag(const std::string& beleg, bool leeren);
  void SammelFortsetzen();
  void SaldenLeeren();
  void Geaendert();

  Programm& programm_;
  Buchhaltung& b_;
  BuchenHaken haken_;
  BuchungsTexte felder_;
  BuchungsAttribute attribute_;
  MemoEntwurf memo_;
  std::string nummer_;
  BuchungsListe liste_;
  Sammelbuchung sammel_;
  std::string sammelDatum_;
  int zeile_ = -1;  // the selected row of Grid1, -1 = none
  int aendernNr_ = 0;
  int letzte_ = 0;
  bool aendernModus_ = false;
  bool kopierModus_ = false;
  bool aendernImFormular_ = false;
  bool fremdAufruf_ = false;
  std::string aufrufer_ = AufruferMainMenu;
  bool waehrungSichtbar_ = false;
  bool sammelSichtbar_ = false;
  bool startSaBu_ = true;
  bool endSaBu_ = false;
  bool aendernKnopf_ = false;
  bool standardKnopf_ = true;
  bool sichtbar_ = false;
  BuchenFeld fokus_ = BuchenFeld::Datum;
  BuchenFeld verlassen_ = BuchenFeld::Datum;  // the field left last, for the return
};

}  // namespace kalvio
