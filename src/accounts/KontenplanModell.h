// The chart of accounts editor Kontenplan_Form: the grid of the table's
// lines, the edit fields of the current row, the level and kind buttons,
// committing a row under the rules of a saved chart, inserting, removing
// and deleting lines, and the close that derives the chart's values,
// renumbers the stored references and writes the structure file. The grid
// works on codes; the cells show the texts of the display language.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/Programm.h"

namespace kalvio {

class Buchhaltung;

inline constexpr int HilfeKontextKontenplan = 12;
inline constexpr int HilfeKontextSammelkonto = 8;
inline constexpr int HilfeKontextStartkapital = 29;

// The caller text of the posting window when it opens the editor for an
// account number that has none.
inline constexpr const char* AufruferBuchungsformular = "Buchungsformular";

// KontoNr holds at most 6 characters. A name is limited to a fixed number of
// characters, so that what is accepted does not depend on fonts.
inline constexpr std::size_t MaxKontoNrZeichen = 6;
inline constexpr std::size_t MaxKontoNameZeichen = 40;

inline constexpr int KontenplanSpalten = 6;

// FehlerFlag states of a commit: the field that failed.
enum KontenplanFehler : int {
  FehlerKeiner = 0,
  FehlerNummer = 1,
  FehlerName = 2,
  FehlerStufe = 3,
  FehlerTyp = 4,
  FehlerArt = 5,
};

// One row of the grid: the number as typed, the name without indentation,
// and the codes of level, type and kind (0 = blank cell).
struct KontenplanZeile {
  std::string nummer;
  std::string name;
  int stufe = 0;
  int typ = 0;
  int art = 0;
  bool operator==(const KontenplanZeile&) const = default;
};

enum class KontenplanFokus { Bleibt, KontoNr, KontoName };

// Where the editor reaches beyond the chart.
struct KontenplanAnschluesse {
  // Opened by the posting window: it puts the focus back on the field it
  // came from.
  std::function<void()> buchungsfensterFokus;
};

// The caption of a kind button, and its Qt object name.
struct ArtKnopf {
  int art;
  const char* name;
  TextId text;  // 0: "Eq&uity account" in every language
};
const std::vector<ArtKnopf>& ArtKnoepfe();

class KontenplanModell {
 public:
  KontenplanModell(Programm& programm, Buchhaltung& buchhaltung, KontenplanAnschluesse haken = {});

  // Load: the grid filled from the table, Herkunft the identity, row 1
  // loaded.
  void Laden();

  // --- what the window shows -----------------------------------------------
  std::string Caption() const;
  std::string Kopf(int spalte) const;
  // Data rows of the grid (row 1 first).
  int Zeilen() const;
  // The cell text of row `zeile` (1 to Zeilen()) and column 0 to 5.
  std::string Zelle(int zeile, int spalte) const;
  const KontenplanZeile& Zeile(int zeile) const;
  int AktuelleZeile() const { return aktuell_; }
  const std::string& KontoNrText() const { return kontoNr_; }
  const std::string& KontoNameText() const { return kontoName_; }
  // The selected level and kind buttons (0: none).
  int Stufe() const { return Zeile(aktuell_).stufe; }
  int Art() const { return Zeile(aktuell_).art; }
  bool LoeschAktiv() const { return loeschAktiv_; }
  bool EntfAktiv() const { return entfAktiv_; }
  bool InsertAktiv() const { return insertAktiv_; }
  // Where the focus goes after the last event.
  KontenplanFokus Fokus() const { return fokus_; }
  // FehlerFlag of the last commit.
  int FehlerFlag() const { return fehlerFlag_; }
  bool Geschlossen() const { return geschlossen_; }
  // The window's origin mapping: the old index of line n, 0 for a new line.
  int Herkunft(int zeile) const { return herkunft_.at(static_cast<std::size_t>(zeile)); }
  bool ZeilenVerschoben() const { return zeilenVerschoben_; }
  int PlanZeilen() const { return planZeilen_; }

  // --- events ---------------------------------------------------------------
  // Typing into the boxes: the text the box keeps (at most 6 characters in
  // KontoNr; in KontoName a double quote becomes an apostrophe, and a text
  // longer than the limit, or with a character the structure file cannot
  // hold, is not taken).
  std::string KontoNrAendern(const std::string& text);
  std::string KontoNameAendern(const std::string& text);
  // Leaving KontoNr writes the number into the grid; Enter also moves on to
  // KontoName.
  void KontoNrVerlassen();
  void KontoNrEnter();
  // Leaving KontoName writes the name into the grid; Enter also commits the
  // row and moves to the next one (not beyond row 999).
  void KontoNameVerlassen();
  void KontoNameEnter();
  void StufeKlick(int stufe);
  void ArtKlick(int art);
  void OkKlick();
  void GridKlick(int zeile);
  void InsertKlick();
  void EntfKlick();
  void LoeschKlick();
  void HilfeKlick();
  // Exit_Ctrl and Esc: KontenplanSchliessen.
  void Schliessen();

  // ZeileUebernehmen: commits the current row; FehlerFlag 0 on success.
  int ZeileUebernehmen();

 private:
  KontenplanZeile& ZeileBearbeiten(int zeile);
  void Fuellen();
  void ZeileLaden(int zeile);
  void FelderUebernehmen();
  void TypRegel(KontenplanZeile& zeile);
  bool HatBuchungen(int zeile) const;
  void ArtZuruecksetzen(int zeile);
  bool KlassenPruefen();
  void PlanungErweitern();
  bool Festhalten();
  void Verschoben();
  void EntfAktualisieren() { entfAktiv_ = kontoNr_.empty() && kontoName_.empty(); }
  void AutomatikenEntfernen(std::int32_t kontoNr);
  void BuchungsfensterZurueck();

  Programm& programm_;
  Buchhaltung& b_;
  KontenplanAnschluesse haken_;
  std::vector<KontenplanZeile> zeilen_;  // rows 0 (unused) to 1001
  std::vector<int> herkunft_;            // lines 0 (unused) to 1001
  bool zeilenVerschoben_ = false;
  int planZeilen_ = 0;
  int aktuell_ = 1;
  std::string kontoNr_;
  std::string kontoName_;
  bool loeschAktiv_ = false;
  bool entfAktiv_ = false;
  bool insertAktiv_ = true;
  KontenplanFokus fokus_ = KontenplanFokus::KontoNr;
  int fehlerFlag_ = 0;
  bool geschlossen_ = false;
};

}  // namespace kalvio
