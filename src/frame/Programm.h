// What lives for the whole run: the settings record, the display language
// with the text table, the facts about the machine, the help context, and
// the user-facing port. Tests build as many as they need.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "base/Datum.h"
#include "base/Oberflaeche.h"
#include "base/Texte.h"
#include "base/Zahlen.h"
#include "frame/Ansichtswerte.h"
#include "frame/Ausgabewerte.h"
#include "frame/Bilanzwerte.h"
#include "frame/Einstellungen.h"
#include "frame/FensterRegister.h"
#include "frame/KontenlisteZiele.h"
#include "frame/RechnerZiele.h"
#include "frame/Textnummern.h"
#include "platform/RegionaleEinstellungen.h"
#include "platform/Uhr.h"

namespace kalvio {

inline constexpr const char* ProgrammVersion = " 6.76";

// Key codes that HilfeTasten handles.
inline constexpr int TasteF1 = 112;
inline constexpr int TasteF4 = 115;

struct Maschinenfakten {
  std::filesystem::path startVerzeichnis;  // where the data files lie
  std::filesystem::path tempVerzeichnis;
  RegionaleEinstellungen region;
  float bildschirmFaktor = 1.0f;  // screen height in twips / 7200
};

class Programm {
 public:
  Programm(Oberflaeche& ui, const Uhr& uhr, Maschinenfakten fakten,
           const Texttabelle& tabelle = Texttabelle::Eingebaut());

  Oberflaeche& Ui() const { return *ui_; }
  const Uhr& Zeit() const { return *uhr_; }
  const Texte& Sprache() const { return texte_; }
  std::string LadeText(TextId id) const { return texte_.LadeText(id); }
  int SprachNr() const { return texte_.SprachNr(); }
  int SprachOffset() const { return texte_.SprachOffset(); }

  const Maschinenfakten& Fakten() const { return fakten_; }
  void BildschirmFaktorSetzen(float faktor) { fakten_.bildschirmFaktor = faktor; }
  const std::filesystem::path& StartVerzeichnis() const { return fakten_.startVerzeichnis; }
  const std::string& DatumTrenner() const { return fakten_.region.datumTrenner; }
  const std::string& KurzDatumFormat() const { return fakten_.region.kurzDatumFormat; }
  const std::string& DatumsReihenfolge() const { return datumsReihenfolge_; }
  Datumsformat DatumsFormat() const { return {fakten_.region.datumTrenner, datumsReihenfolge_}; }
  Zahlformat ZahlFormat() const { return Zahlformat::Aus(fakten_.region); }

  // Start-up: reads the settings file (created empty when missing) and takes
  // its language when it is 0 to 4. A settings file that cannot be created is
  // reported; the program goes on in German.
  void EinstellungenLaden();
  const EinstellungsSatz& Einstellungen() const { return einstellungen_; }
  // Changes the start-screen flag and writes the record.
  void StartBildSetzen(bool zeigen);

  // The language switch: language, help file, settings file. Closing and
  // rebuilding the windows is the main window's part.
  void SpracheWaehlen(int sprachNr);
  // The display language for this run only, the settings file untouched.
  bool SpracheSetzen(int sprachNr);

  // The help file of the display language (text 634).
  std::string HilfeDatei() const { return LadeText(TextHilfeDatei); }
  int HilfeKontext() const { return hilfeKontext_; }
  void ZeigeHilfe(int kontext);
  // F1 opens the help at `kontext`; F4 opens the calculator and swallows the
  // key (returns 0). Any other key comes back unchanged.
  int HilfeTasten(int taste, int kontext);

  // Set by the start screen's OK: the main window opens the accounting list
  // at its first activation.
  bool dateiDialogBeimStart = false;

  // What the next report or definition window is to do (set by the menus).
  Ausgabewerte ausgabe;
  // What the ledger views share (refresh flags, last choices).
  Ansichtswerte ansicht;
  // What the standard statements share (level, key date, options).
  Bilanzwerte bilanz;
  // Opens the posting window for another window and returns when it hides
  // (the views are modal, so is the posting window then). Set by the
  // posting window's registration; empty: nothing opens.
  std::function<void(const BuchungsAuftrag&)> buchungBearbeiten;

  // The windows opened by name.
  FensterRegister& Fenster() { return fenster_; }
  const FensterRegister& Fenster() const { return fenster_; }
  // Opens a window by name; one this version does not have yet gives the
  // note 1495 with `funktion` (what the user chose). False in that case.
  bool FensterZeigen(const FensterAufruf& aufruf, const std::string& funktion = {});

  // The windows that take an account from the account list, by KontenlisteZiel.
  KontenlisteZiele& KontenlistenZiele() { return kontenlisteZiele_; }
  // The amount fields the calculator serves, by window name.
  RechnerZiele& Rechnerfelder() { return rechnerZiele_; }

 private:
  void EinstellungenSchreiben();

  Oberflaeche* ui_;
  const Uhr* uhr_;
  Maschinenfakten fakten_;
  Texte texte_;
  std::string datumsReihenfolge_;
  Einstellungsdatei datei_;
  EinstellungsSatz einstellungen_;
  int hilfeKontext_ = 0;
  FensterRegister fenster_;
  KontenlisteZiele kontenlisteZiele_;
  RechnerZiele rechnerZiele_;
};

}  // namespace kalvio
