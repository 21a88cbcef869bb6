// The account list Kontenliste_Form: the posting accounts of one part of the
// chart (assets, Debitors, liabilities, Kreditors, expenses, revenues), the
// choice of that part by button, key and menu, and the hand-over of a clicked
// account to the window registered under KontenlisteZiel. The Qt window
// shows Bild() and passes every event on.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/KontenlisteZiele.h"
#include "frame/Programm.h"

namespace kalvio {

class Buchhaltung;

inline constexpr int HilfeKontextKontenliste = 0;

// KontenlisteAnsicht; Keine until the user chooses a view.
enum class KontenlisteAnsicht { Keine, AlleAkt, ExklDeb, Debitoren, AllePass, ExklKred, Kreditoren, Aufwand, Ertrag };
// "AlleAkt", "ExklDeb", ...; empty for Keine.
std::string_view AnsichtName(KontenlisteAnsicht ansicht);

// The entries of the menus Aktiven and Passiven, and the two titles that
// choose a view themselves.
enum class KontenlisteMenue { ExklDeb, Debitoren, AlleAkt, ExklKred, Kreditoren, AllePass, Aufwand, Ertrag };

// Command1 to Command6 are buttons 1 to 6; their pictures Picture1,
// Picture1a, Picture2, Picture2a, Picture3 and Picture4.
inline constexpr int AnzahlListenKnoepfe = 6;

struct KontenlisteBild {
  std::string caption;
  // Menu titles: Aktiven, Passiven, Aufwand, Ertrag, Zurueck.
  std::array<std::string, 5> menueTitel;
  // The titles as plain words (Passiven, Aufwand, Ertrag), by which the
  // window places the titles above their buttons.
  std::array<std::string, 3> titelWoerter;
  // Entries: ExklDeb, Debitoren, AlleAkt, ExklKred, Kreditoren, AllePass.
  std::array<std::string, 6> eintragsTexte;
  bool aktivenAktiv = true;
  bool passivenAktiv = true;
  std::array<bool, 6> eintragAktiv{true, true, true, true, true, true};
  std::array<bool, AnzahlListenKnoepfe> knopfSichtbar{true, true, true, true, true, true};
  std::array<bool, AnzahlListenKnoepfe> bildGelb{};  // false: light grey
  std::vector<std::string> liste1;                   // in table order, an empty item after every fifth account
  std::vector<std::string> liste2;                   // sorted by name
  int sichtbareListe = 1;
  // What the window does after the last event.
  KontenlisteFolge folge = KontenlisteFolge::Offen;
};

// An item of list 1 ("1000    Kasse") or list 2 ("Kasse   (1000)") read
// back: number and name; nullopt for an empty or unreadable item.
struct ListenKonto {
  std::int32_t kontoNr = 0;
  std::string name;
};
std::optional<ListenKonto> Liste1Lesen(std::string_view eintrag);
std::optional<ListenKonto> Liste2Lesen(std::string_view eintrag);

class KontenlisteModell {
 public:
  KontenlisteModell(Programm& programm, const Buchhaltung& buchhaltung);

  const KontenlisteBild& Bild() const { return bild_; }
  KontenlisteAnsicht Ansicht() const { return ansicht_; }

  // Form_Load: texts, caption 693, all pictures light grey, no view.
  void Laden();
  // Every activation: the rules of the planning window as the target and of
  // a chart without Debitors or Kreditors.
  void Aktivieren();

  // Command1 to Command6 (1 to 6); a hidden button does nothing.
  void Knopf(int nummer);
  // A menu entry or title; a disabled one does nothing.
  void Menue(KontenlisteMenue eintrag);
  // The keys A, D, E, K, P, U in either case choose like their buttons; true
  // when the key is one of them (it is consumed then).
  bool Taste(char zeichen);

  // KontoUebernehmen: a click on item `index` of list 1 or 2.
  void Klick(int liste, int index);
  // KontenlisteSchliessen: Zurueck and Esc.
  void Schliessen();

 private:
  void Waehlen(KontenlisteAnsicht ansicht, int gelbesBild);
  void AnsichtAufbauen();
  bool Frei(int knopf) const { return bild_.knopfSichtbar.at(static_cast<std::size_t>(knopf - 1)); }

  Programm& programm_;
  const Buchhaltung& buchhaltung_;
  KontenlisteAnsicht ansicht_ = KontenlisteAnsicht::Keine;
  KontenlisteBild bild_;
};

}  // namespace kalvio
