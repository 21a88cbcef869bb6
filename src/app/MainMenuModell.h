// The main window's logic: which menu entries and toolbar buttons are
// usable, what each of them sets and opens, the status line, the caption,
// activation and the end of the program. The Qt window shows its Bild.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "frame/Programm.h"
#include "store/Sitzung.h"

namespace kalvio {

inline constexpr int AnzahlKnoepfe = 11;

// Where the main window reaches beyond itself. Empty hooks do nothing. The
// ones on the open accounting are set to the session's by the model; tests
// replace them to see or fail a write.
struct MainMenuAnschluesse {
  // The open accounting.
  std::function<bool()> strukturSchreiben;  // writes the structure file; false when it failed
  std::function<void()> indexPruefen;       // sorts the posting index when it is unsorted
  std::function<void()> dateienSchliessen;  // at the end of the program
  // The posting window and the account list.
  std::function<void()> buchenZuruecksetzen;  // the posting window's modes before a report opens
  std::function<void()> buchenNeuBeginnen;    // its remembered fields cleared for the posting button
  std::function<void()> aktiviert;            // pending posting mark cleared, account list usable
  // The desktop.
  std::function<bool(const std::filesystem::path&)> dokumentOeffnen;
  std::function<void()> druckerEinrichten;
  std::function<void()> beenden;
};

struct EintragsZustand {
  std::string text;
  bool aktiv = true;
  bool sichtbar = true;
  bool abgehakt = false;
};

// What the window shows.
struct HauptfensterBild {
  std::map<std::string, EintragsZustand, std::less<>> eintraege;  // by entry name
  std::array<bool, AnzahlKnoepfe> knopfSichtbar{};
  std::array<std::string, AnzahlKnoepfe> knopfTipp;
  bool menuesAktiv = true;  // menus and toolbar; off while the posting window is open
  std::string statusText;
  std::string caption;
};

class MainMenuModell {
 public:
  // Shows and works on the open accounting of `sitzung`.
  MainMenuModell(Programm& programm, Sitzung& sitzung);

  MainMenuAnschluesse haken;

  const HauptfensterBild& Bild() const { return bild_; }
  const EintragsZustand& Zustand(std::string_view name) const;
  // The entry and every menu above it enabled and visible, menus not off.
  bool Benutzbar(std::string_view name) const;

  // Enables, hides, checks and names everything for the current state.
  void MenueAktualisieren();
  // The status line: postings entered and available.
  std::string StatusZeile() const;
  void StatusZeileSetzen() { bild_.statusText = StatusZeile(); }

  // A click on a menu entry (a submenu's own name does nothing).
  void Eintrag(std::string_view name);
  // A click on toolbar button 0 to 10.
  void Knopf(int nummer);
  void SpracheWaehlen(int sprachNr);

  // The main window became active.
  void Aktivieren();
  // The user closes the window: asks text 827; true when the program ends.
  bool SchliessenAnfragen();
  // Writes a pending structure change, closes the files and ends. False when
  // the user keeps the program running after a failed write.
  bool ProgrammBeenden();

 private:
  void KnopfDruecken(int nummer);
  void EintragAusfuehren(std::string_view name);
  bool Zeigen(const char* fenster, bool modal);
  void Schliessen(const char* fenster) { programm_.Fenster().Schliessen(fenster); }
  void Sortieren();
  void BuchenZuruecksetzen();
  bool StrukturSichern();
  void NeuePeriode(bool uebertrag);
  void BetragsDarstellungSetzen(int darstellung);
  void HandbuchOeffnen();
  void UeberKalvio();
  std::string MenuePfad(std::string_view name) const;

  Programm& programm_;
  Sitzung& sitzung_;
  HauptfensterBild bild_;
  // What the user chose, for the note of a missing window; one note per click.
  std::string funktion_;
  bool hinweisGezeigt_ = false;
  // A write that failed at an activation is not tried again at the next
  // activation (closing its message activates the window again) but at the
  // next thing the user does.
  bool schreibFehlerBeiAktivierung_ = false;
};

}  // namespace kalvio
