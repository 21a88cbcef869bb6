// The posting search: the postings found by text, memo text, amount, voucher
// number or as open items, over all postings in day order or over the range
// an account sheet shows, as the rows of the search window's grid.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "base/Geldbetrag.h"
#include "frame/Programm.h"
#include "ledger/Kontodurchlauf.h"
#include "views/Raster.h"

namespace kalvio {

class Buchhaltung;

// SuchArt: the kinds of search.
inline constexpr const char* SuchArtText = "TEXT";
inline constexpr const char* SuchArtMemotext = "MEMOTEXT";
inline constexpr const char* SuchArtBetrag = "BETRAG";
inline constexpr const char* SuchArtBeleg = "BELEG";
inline constexpr const char* SuchArtOp = "OP";

// The columns of the grid; the voucher column exists only while voucher
// numbers are in use.
enum BuchSuchSpalte : int {
  SuchSpalteDatum = 0,
  SuchSpalteText,
  SuchSpalteMemo,
  SuchSpalteKto,
  SuchSpalteGkto,
  SuchSpalteSoll,
  SuchSpalteHaben,
  SuchSpalteNr,
  SuchSpalteBeleg,
};

// Where a search walks: all postings (from the main window), the range the
// account sheet shows, or all postings from the sheet ("Gesamtsuche").
enum class SuchBereich { AlleBuchungen, Kontoblatt, KontoblattGesamt };

struct SuchAuftrag {
  std::string suchArt;
  std::string suchbegriff;  // prepared by SuchbegriffBilden
  Geldbetrag suchbetrag;    // amount, or voucher number as a whole amount
  bool grossKleinBeachten = false;
  bool ganzeWoerter = false;
  bool betraegeAddieren = false;
  // Kind "OP" from the main window: the PeriodenTag window.
  int vonTag = 1, bisTag = 372;

  SuchBereich bereich = SuchBereich::AlleBuchungen;
  // The account sheet: its account, mode ("GANZ", "MONAT", "PERIODE", "OP",
  // "STAND") and the KalenderTag range it read.
  int ansichtKonto = 0;
  std::string berichtSchluessel;
  int vonKalenderTag = 0, bisKalenderTag = 0;
};

// Suchbegriff: the typed text in capitals unless case counts, between two
// blanks for whole words; never trimmed.
std::string SuchbegriffBilden(std::string_view text, bool grossKleinBeachten, bool ganzeWoerter);

// Capitals for the comparison of the search: ASCII and the letters of the
// Windows character set that have a capital (UTF-8 in and out).
std::string SuchGross(std::string_view utf8);

class BuchSuche {
 public:
  BuchSuche(Programm& programm, Buchhaltung& buchhaltung);

  // The grid's columns, titles, widths and alignment (nine with the voucher
  // column), reduced to the header and one empty row.
  void SpaltenSetzen();
  bool BelegSpalte() const { return raster.Spaltenzahl() > SuchSpalteBeleg; }
  // The last column of a row selection: the posting number's.
  static constexpr int AuswahlBis = SuchSpalteNr;

  // SucheAusfuehren: the grid rebuilt with every posting found. Messages:
  // 123 (the sheet's account has no postings), 1272 (its range is empty),
  // 330 (the grid is full: the rows found so far stay), 332 (nothing found).
  // True when something was found: the initial empty row is gone, row 1
  // is selected and the top row. False leaves the header and the empty row.
  bool Ausfuehren(const SuchAuftrag& auftrag);

  // The row of posting `nr` rebuilt from its record (after the posting or
  // its memo changed): seen from the sheet's account when the search ran
  // over the sheet's range and the posting is still on it, else from its
  // first account. A posting without entries leaves the row as it is.
  void ZeileErneuern(int zeile, int nr);

  Raster raster;
  Geldbetrag trefferSoll, trefferHaben;
  // The index was sorted by day by this window and is still so.
  bool nachTagSortiert = false;
  // The grid's capacity in rows, header included.
  int zeilenGrenze = Raster::MaxZeilen;

 private:
  bool BereichBestimmen(const SuchAuftrag& auftrag, int& erste, int& letzte, int& vonTag, int& bisTag);
  bool MemoTrefferLesen(const SuchAuftrag& auftrag);
  bool Passt(const SuchAuftrag& auftrag, int ref);
  bool TrefferHinzufuegen(int position);
  RasterZeile TrefferZeile(int position) const;
  std::string Betrag(Geldbetrag betrag) const;

  Programm& programm_;
  Buchhaltung& b_;
  Kontodurchlauf lauf_;
  std::unordered_set<int> memoTreffer_;
  bool ueberBlatt_ = false;  // the last search walked the sheet's range
  int blattKonto_ = 0;
  int seitLeerzeile_ = 0;
};

}  // namespace kalvio
