// The account sheet window Kontoblatt: the sheet built from the choice the
// dialog left in the shared values, its selection, the menu enabling, and
// the commands (change, copy, add and delete postings through the posting
// window, the memo, the contra account's name, the rebuild, the search,
// printing). The Qt window shows the model's state and passes every event on.
#pragma once

#include <functional>
#include <string>

#include "frame/Fensternamen.h"
#include "frame/Programm.h"
#include "ledger/Buchhaltung.h"
#include "views/Kontoblatt.h"

namespace kalvio {

struct MemoAufruf;

// The caller name the sheet opens the posting, memo and search windows with.
inline constexpr const char* KontoblattAufrufer = fensternamen::Kontoblatt;

// The sheet's caption by the dialog's last OK: the accounting's path as it
// is on disk, the account, what is shown of it and the currency.
std::string KontoblattTitel(const Programm& programm, const Buchhaltung& buchhaltung);

struct KontoblattHaken {
  // The memo window for a posting of the sheet, modal.
  std::function<void(MemoAufruf)> memoOeffnen;
};

class KontoblattModell {
 public:
  KontoblattModell(Programm& programm, Buchhaltung& buchhaltung, std::string caption, KontoblattHaken haken = {});

  // What the sheet shows by the dialog's last OK: account, mode, days,
  // currency and voucher column.
  static KontoblattAuswahl AuswahlAusProgramm(const Programm& programm, const Buchhaltung& buchhaltung);
  void HakenSetzen(KontoblattHaken haken) { haken_ = std::move(haken); }
  // How the window measures a posting text (twips); before Laden.
  void TextBreiteSetzen(std::function<int(std::string_view)> breite) { auswahl_.textBreite = std::move(breite); }

  // The window loads: the choice read from the shared values, the first
  // build, the rows placed for a first display.
  void Laden();
  // Activation: a posting the search asked for is selected and made the top row.
  void Aktivieren();

  const std::string& Caption() const { return caption_; }
  std::string Text(TextId id) const { return programm_.LadeText(id); }
  const Raster& Grid() const { return raster_; }
  Raster& Grid() { return raster_; }
  const KontoblattAuswahl& Auswahl() const { return auswahl_; }
  const KontoblattErgebnis& Ergebnis() const { return ergebnis_; }

  bool AendernAktiv() const { return aendernAktiv_; }
  bool LoeschenAktiv() const { return loeschenAktiv_; }
  bool KopierenAktiv() const { return kopierenAktiv_; }
  bool SuchenAktiv() const { return auswahl_.modus != KontoblattModus::Stand; }
  // The status line: after a deletion what else happened (the tax posting
  // deleted along, nothing left in the range); empty after any other build.
  const std::string& Hinweis() const { return hinweis_; }
  // The posting number in the selected row; 0 when it is no posting line.
  int GewaehlteBuchung() const;

  // A click (or Space) on the grid: the whole row selected, the row and the
  // top row `oben` (as the grid shows it now) remembered.
  void Klick(int zeile, int spalte, int oben);
  // A double click: column 2 the memo, column 3 the contra account's name,
  // any other column the posting changed.
  void Doppelklick(int zeile, int spalte, int oben);
  void Aendern();
  void Kopieren();
  void Hinzufuegen();  // Add
  void Loeschen();
  void Neuberechnen();  // Recalculate
  void SucheImKonto();
  void SucheGesamt();
  void Drucken();
  void Hilfe() { programm_.ZeigeHilfe(HilfeKontextAnsicht); }
  // Quit, Escape and closing the window.
  void Schliessen();
  bool Geschlossen() const { return geschlossen_; }

  // The memo window stored or deleted the memo of posting `nr`: its record
  // is written again with the mark `neu`; a changed mark makes the sheet
  // out of date.
  void KennzeichenSchreiben(int nr, const std::string& neu, const std::string& alt);

 private:
  void Aufbauen();
  void MenueAktualisieren();
  void PostingFenster(BuchungsAuftragsArt art, int nr);
  // After a change from the sheet: the question 770 (unless the user chose
  // never to be asked) and, on OK, the rebuild at the remembered position.
  void NeuberechnungAnbieten();
  void Suchen(bool gesamt);

  Programm& programm_;
  Buchhaltung& b_;
  std::string caption_;
  KontoblattHaken haken_;
  KontoblattAuswahl auswahl_;
  KontoblattErgebnis ergebnis_;
  Raster raster_;
  int obenGemerkt_ = 0, zeileGemerkt_ = 0;  // 0: first display
  bool aendernAktiv_ = false, loeschenAktiv_ = false, kopierenAktiv_ = false;
  bool geschlossen_ = false;
  std::string hinweis_;
};

}  // namespace kalvio
