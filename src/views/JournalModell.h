// The journal window JournalForm: choosing the order and the range, building
// the list (or handing over to the print and export dialogs), and the
// commands on a row: memo, account name, change and delete, with the
// refresh of a changed row. The Qt window shows the model's state and
// passes every event on.
#pragma once

#include <functional>
#include <string>

#include "frame/Programm.h"
#include "ledger/Buchhaltung.h"
#include "ledger/Kontodurchlauf.h"
#include "views/JournalBereich.h"
#include "views/JournalZeilen.h"
#include "views/Raster.h"

namespace kalvio {

struct MemoAufruf;

inline constexpr int HilfeKontextJournal = 2;
inline constexpr int HilfeKontextJournalDrucken = 11;

// The names the account list hands accounts to the journal under.
inline constexpr const char* KontenlisteZielJournal = "Journal";
inline constexpr const char* KontenlisteZielJournalVonKto = "JournalVonKto";
inline constexpr const char* KontenlisteZielJournalBisKto = "JournalBisKto";

// The controls that take the focus or a text.
enum class JournalSteuerung { Keins, VonNummer, BisNummer, VonDatum, BisDatum, VonKonto, BisKonto, Ok, Raster };

// Where the window reaches beyond itself. Empty hooks do nothing.
struct JournalHaken {
  // The memo window for a posting of the list; returns when it closes.
  std::function<void(MemoAufruf)> memoOeffnen;
  // The account list handed an account to a field: the window shows the
  // fields as they are now with the focus where the model put it.
  std::function<void()> nachVorne;
};

class JournalModell {
 public:
  JournalModell(Programm& programm, Buchhaltung& buchhaltung, JournalHaken haken = {});
  ~JournalModell();
  JournalModell(const JournalModell&) = delete;
  JournalModell& operator=(const JournalModell&) = delete;

  // Opening: captions, the range fields and the grid hidden, the buttons
  // disabled, no order chosen.
  void Laden();

  // --- what the window shows -----------------------------------------------
  std::string caption;
  std::string vonDatumLabel, bisDatumLabel;
  std::string Text(TextId id) const { return programm_.LadeText(id); }
  JournalOrdnung Ordnung() const { return JournalOrdnungLesen(programm_.ansicht.journalOrdnung); }
  bool NummernSichtbar() const { return Ordnung() == JournalOrdnung::NachNr; }
  bool DatenSichtbar() const { return Ordnung() == JournalOrdnung::NachDatNr; }
  bool KontenSichtbar() const { return Ordnung() == JournalOrdnung::NachKtoDatNr; }
  // The text of a range field.
  const std::string& Feld(JournalSteuerung feld) const;
  bool RasterSichtbar() const { return rasterSichtbar_; }
  bool OkAktiv() const { return okAktiv_; }
  bool AendernAktiv() const { return aendernAktiv_; }
  bool LoeschenAktiv() const { return aendernAktiv_; }
  bool DruckenAktiv() const { return druckenAktiv_; }
  bool KontenlisteAktiv() const { return kontenlisteAktiv_; }
  bool AccountFormatBoxSichtbar() const { return programm_.ausgabe.ausgabeZiel == InTextdatei; }
  bool AccountFormatBox() const { return programm_.ansicht.importformatExport; }
  JournalSteuerung Fokus() const { return fokus_; }
  bool Geschlossen() const { return geschlossen_; }
  // The IndexSortieren mode the index is in since this window last sorted
  // it; 0 when it may be in none (after a change or a deletion).
  int Sortiert() const { return sortiert_; }
  Raster raster;

  // --- events ----------------------------------------------------------
  // One of the three option buttons.
  void OrdnungWaehlen(JournalOrdnung ordnung);
  // A click into a number or date field chooses its order; the focus stays
  // in the field.
  void FeldKlick(JournalSteuerung feld);
  // The focus entered a control (the account fields name the account list's receiver).
  void Betreten(JournalSteuerung steuerung);
  // A range field's text as typed; returns what the field is to show (at
  // most 5 characters, 6 for an account; a comma in a date becomes the date
  // separator).
  std::string Eingeben(JournalSteuerung feld, std::string text);
  // Enter in a control: the date fields move on, elsewhere OK when enabled.
  void Enter(JournalSteuerung steuerung);
  void KontenlisteKlick();
  void AccountFormatBoxKlick(bool angehakt) { programm_.ansicht.importformatExport = angehakt; }
  // OKButton: the range read, the index sorted, then the print or export
  // dialog or the list. False when the range was refused.
  bool Ok();
  // A click (or Space) on the grid: the whole row selected and remembered
  // with the top row the view shows.
  void Klick(int zeile, int sichtbareOberste);
  // A double click: memo, the account's name or the change of the posting.
  void Doppelklick(int zeile, int spalte, int sichtbareOberste);
  void Aendern();
  // Löschen: the posting of the selected row deleted on the user's word,
  // with its tax posting; their rows are emptied.
  void Loeschen();
  // The window became active again: a row whose posting the posting window
  // or the memo window changed is shown anew.
  void Aktivieren();
  // The user resized the window: the calculator and the posting window
  // close if they are open.
  void GroesseGeaendert();
  // DruckenButton: the list printed.
  void Drucken();
  void Hilfe();
  // Zurück, Escape, closing the window.
  void Quit();

 private:
  // The shared value a range field shows; null for another control.
  std::string* FeldText(JournalSteuerung feld) const;
  void OkPruefen();
  void ZeilenknoepfeSetzen();
  int GewaehlteBuchung() const;
  void KennzeichenSchreiben(int nr, const std::string& neu);
  void ZeilenErneuern(int nr);
  void ZeilenLeeren(int nr);
  // The hand-over to the print dialog (AusgabeZiel 1 and DruckenButton)
  // and to the export dialog (AusgabeZiel 2).
  void DruckdialogZeigen();
  void ExportdialogZeigen();
  JournalDarstellung Darstellung() const;

  Programm& programm_;
  Buchhaltung& b_;
  JournalHaken haken_;
  Kontodurchlauf lauf_;
  int sortiert_ = 0;
  bool datumsReihenfolgeBekannt_ = true;
  bool rasterSichtbar_ = false;
  bool okAktiv_ = false, aendernAktiv_ = false, druckenAktiv_ = false, kontenlisteAktiv_ = false;
  JournalSteuerung fokus_ = JournalSteuerung::Keins;
  int gemerkteOberste_ = 0, gemerkteZeile_ = 0;  // 0 until the user clicks a row
  bool geschlossen_ = false;
};

}  // namespace kalvio
