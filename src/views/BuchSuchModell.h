// The posting search window BuchSuchForm: the kind of search and its fields,
// the values kept for the program run, the start of a search, the grid of
// postings found and what a click, a double click and the buttons do with
// them (change, copy, memo, account name). The Qt window shows the model's
// state and passes every event on.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "frame/Fensternamen.h"
#include "frame/Programm.h"
#include "views/BuchSuche.h"

namespace kalvio {

class Buchhaltung;
struct MemoAufruf;

inline constexpr int HilfeKontextBuchSuch = 17;

// The window opened from the account sheet.
inline constexpr const char* SuchAufruferKontoblatt = fensternamen::Kontoblatt;

// The fields and controls whose keys the window handles.
enum class BuchSuchFeld { Keins, Buchungstext, Betrag, VonDatum, BisDatum, TextOption, OpOption };

// Keys besides letters.
inline constexpr int TasteEnter = 13;
inline constexpr int TasteEscape = 27;

struct BuchSuchHaken {
  // The memo window, modal, for a posting of the list.
  std::function<void(MemoAufruf)> memoOeffnen;
};

class BuchSuchModell {
 public:
  BuchSuchModell(Programm& programm, Buchhaltung& buchhaltung, BuchSuchHaken haken = {});

  // Load: captions, columns, the values kept for the run put back.
  void Laden();
  // Activate: the kept kind selected; the selected row rebuilt when its
  // posting or memo changed meanwhile.
  void Aktivieren();

  // --- what the window shows --------------------------------------------
  std::string Text(TextId id) const { return programm_.LadeText(id); }
  std::string caption;
  std::string vonDatumLabel, bisDatumLabel;
  // The selected kind ("TEXT", ...); empty: none.
  const std::string& Art() const { return art_; }
  bool BelegOptionSichtbar() const;
  bool OpOptionAktiv() const;
  bool DatumSichtbar() const { return art_ == SuchArtOp; }
  const std::string& Buchungstext() const { return programm_.ansicht.suchText; }
  const std::string& Betrag() const { return betrag_; }
  const std::string& VonDatum() const { return programm_.ansicht.vonDatumText; }
  const std::string& BisDatum() const { return programm_.ansicht.bisDatumText; }
  bool GanzeWoerter() const { return programm_.ansicht.ganzeWoerter == 1; }
  bool GrossKleinBeachten() const { return programm_.ansicht.grossKleinBeachten == 1; }
  bool BetraegeAddieren() const { return programm_.ansicht.betraegeAddieren == 1; }
  bool StartAktiv() const { return startAktiv_; }
  bool AendernAktiv() const { return aendernAktiv_; }
  bool KopierenAktiv() const { return kopierenAktiv_; }
  bool RasterSichtbar() const { return rasterSichtbar_; }
  const Raster& Treffer() const { return suche_.raster; }
  BuchSuche& Suche() { return suche_; }
  // Where the focus goes; the count changes with every move.
  BuchSuchFeld Fokus() const { return fokus_; }
  int FokusStand() const { return fokusStand_; }
  // Heights in twips: the window grows with the rows found.
  int FensterHoehe() const { return fensterHoehe_; }
  int RasterHoehe() const { return rasterHoehe_; }
  bool Geschlossen() const { return geschlossen_; }

  // --- events -------------------------------------------------------------
  // An option: the kind chosen (the date fields filled for "OP").
  void ArtWaehlen(const std::string& art);
  // A click into the text field selects "TEXT" unless the kind is
  // "MEMOTEXT"; into the amount field the amount option, or the voucher
  // option while that kind is chosen.
  void TextfeldKlick();
  void BetragfeldKlick();
  // A field changed: the text it is to show.
  const std::string& TextEingeben(std::string_view text);
  const std::string& BetragEingeben(std::string_view text);
  const std::string& VonDatumEingeben(std::string_view text);
  // A "," typed in the to-date becomes the date separator.
  const std::string& BisDatumEingeben(std::string_view text);
  void GanzWortKlick(bool an);
  void GrossKleinKlick(bool an);
  void BetrAddKlick(bool an);
  // StartButton.
  void Start();
  // Grid1: a click selects the row; a double click opens the memo (column
  // 2), names the account (3 and 4) or changes the posting. A row the
  // grid does not have is refused (false).
  bool RasterKlick(int zeile, int spalte);
  void RasterDoppelklick(int zeile, int spalte);
  void Aendern();
  void Kopieren();
  // A key in a field: Enter, Escape (TasteEnter, TasteEscape) or a
  // character. True when the window consumed it.
  bool Taste(BuchSuchFeld feld, int taste);
  // Zurück, Escape, closing the window.
  void Schliessen();
  void Hilfe() { programm_.ZeigeHilfe(HilfeKontextBuchSuch); }

 private:
  bool VomKontoblatt() const;
  void StartPruefen();
  void FokusSetzen(BuchSuchFeld feld);
  bool AuswahlLesen();
  void KnoepfeNachAuswahl();
  void BuchungOeffnen(bool kopieren);
  void MemoOeffnen(int nr);
  void MarkeSchreiben(int nr, const std::string& neu, const std::string& alt);
  void HoeheSetzen();

  Programm& programm_;
  Buchhaltung& b_;
  BuchSuchHaken haken_;
  BuchSuche suche_;
  std::string art_;
  std::string betrag_;
  int aktuelleBuchungsNr_ = 0;
  bool startAktiv_ = false, aendernAktiv_ = false, kopierenAktiv_ = false;
  bool rasterSichtbar_ = false;
  bool geschlossen_ = false;
  BuchSuchFeld fokus_ = BuchSuchFeld::Keins;
  int fokusStand_ = 0;
  int fensterHoehe_ = 2400, rasterHoehe_ = 0;
};

}  // namespace kalvio
