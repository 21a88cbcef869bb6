// What the next window is to do: the values the main window's menu entries
// set and the report and definition windows read when they open.
#pragma once

#include <string>

namespace kalvio {

// AusgabeZiel: where a report goes.
enum AusgabeZielWert : int { AufBildschirm = 0, AufDrucker = 1, InTextdatei = 2 };

// DruckUmfang: which accounts a report covers.
enum DruckUmfangWert : int { AlleKonten = 0, EinKonto = 1, Kontenbereich = 2 };

// The kind of user-defined statement (GliederungsArt).
enum GliederungsArtWert : int { KeineGliederung = 0, GliederungBilanz = 1, GliederungErfolg = 2, GliederungBwa = 3 };

// The caller name a window opened from the main window finds.
inline constexpr const char* AufruferMainMenu = "MainMenu";

struct Ausgabewerte {
  int ausgabeZiel = AufBildschirm;
  std::string berichtSchluessel;  // "GANZ", "NAMEN", "BILANZ", "BILANZUSA", ...
  int druckUmfang = AlleKonten;
  int gliederungsArt = KeineGliederung;
  // 1 while the first account of a printed range is asked for, 2 for the last.
  int kontenbereichStatus = 0;
  // The first and last KontoIndex of that range, as the account sheet dialog took them.
  int bereichVonKonto = 0, bereichBisKonto = 0;

  // Which window opened the next one; "MainMenu" from the main window.
  std::string aufrufer;                  // definition windows and the calculator
  std::string ansichtsAnrufer;           // the account sheet dialog
  std::string buchungsformularAufrufer;  // the posting window: from "MainMenu" it starts afresh
  std::string suchAufrufer;              // the posting search
  std::string planungsAnrufer;           // planning per account: from "MainMenu" without a current account
  std::string kontenlisteZiel;           // where the account list hands the chosen account
  std::string kontenlisteModus;          // KontenlisteFeld: "Kto", "GKto", empty or "x" (no account field)
  // The template line (1 to 200) the list of templates opens a definition window for.
  int vorlagenZeile = 0;

  // BelegeAnzeigen: 1 = the account sheet shows the voucher-number column,
  // and the journal export writes one.
  int belegeAnzeigen = 0;

  // The text export's choices, kept for the program run: the column
  // separator (empty: none chosen yet), texts in quotation marks, the DOS
  // character set, and the user-defined statement's spreadsheet form.
  std::string exportTrenner;
  int exportAnfuehrung = 0;
  int exportDos = 0;
  bool exportInTabelle = false;
  // The printed overviews end with their chart of plan against actual.
  bool diagrammDrucken = false;

  // The period window sets up a new accounting / carries the open one forward.
  bool neueBuchhaltung = false;
  bool uebertragsmodus = false;
};

}  // namespace kalvio
