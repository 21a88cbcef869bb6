// The client register window MandantForm: the clients of KALVIO.MAN with
// their address, remarks and accountings, and the opening of an accounting
// through a client. The Qt window shows Bild() and passes every event on.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/Programm.h"
#include "store/MandantDatei.h"

namespace kalvio {

// No help page of its own: F1 and Hilfe show the contents.
inline constexpr int HilfeKontextMandanten = 0;

// A control and the text it shows.
struct Beschriftung {
  const char* control;
  TextId text;
};
// The caption is the entry "MandantForm".
const std::vector<Beschriftung>& MandantFormBeschriftungen();

struct MandantFormBild {
  std::vector<std::string> mandList;   // sorted
  int mandListIndex = -1;              // -1: none selected
  std::vector<std::string> buchhList;  // sorted
  int buchhListIndex = -1;
  std::vector<std::string> file1;  // the structure files of the start directory
  bool file1Sichtbar = false;
  std::string adresse;
  std::string bemerkungen;

  bool oeffnenAktiv = false;
  bool suchenAktiv = false;
  bool buchhEntfernenAktiv = false;
  bool zuweisenAktiv = false;
  bool aendernAktiv = false;
  bool loeschenAktiv = false;

  std::string fokus;        // a control to focus after the event, else empty
  bool schliessen = false;  // the window closes
};

// Where the window reaches beyond the client register.
struct MandantFormAnschluesse {
  // Forgets the open accounting and opens the accounting `name` of the
  // start directory (LASTSYS.NAM, BuchhaltungOeffnen); true when it is open.
  std::function<bool(const std::string& name)> oeffnen;
};

class MandantFormModell {
 public:
  MandantFormModell(Programm& programm, MandantFormAnschluesse haken = {});

  const MandantFormBild& Bild() const { return bild_; }
  const std::string& AktuellerMandant() const { return aktuellerMandant_; }

  // Form_Load: the clients, and the one chosen last shown.
  void Laden();

  void MandListKlick(int index);
  void BuchhListKlick(int index);
  // OeffnenButton and a double click in BuchhList.
  void Oeffnen();
  void Zuweisen();
  void File1Klick(int index);
  // File1 loses the focus, or the window, Adresse or Bemerkungen is clicked.
  void File1Verbergen();
  void BuchhEntfernen();
  void Neu();
  void Aendern();
  void Loeschen();
  void Suchen();
  void Hilfe();
  // AbbrechenButton and Esc: what is being edited is saved, the window closes.
  void Abbrechen();

  // Adresse and Bemerkungen: focus in and out, and each change of the text.
  // A change beyond what the record holds is cut; the window shows Bild().
  void TextFokus(bool erhalten);
  void AdresseAendern(std::string_view text);
  void BemerkungenAendern(std::string_view text);

  // Enter outside Adresse and Bemerkungen: OeffnenButton when usable.
  void Enter();

 private:
  enum class Suche { NurName, FreieErlaubt, Umbenennen };
  std::optional<std::vector<MandantSatz>> SaetzeLesen();
  void MandantSpeichern(Suche suche = Suche::NurName, std::string_view alterName = {});
  void MandantAnzeigen();
  void Auswaehlen(const std::string& name);
  void KnoepfeFuerMandant();
  // The new name from an input box, or nullopt (the reason shown).
  std::optional<std::string> NameErfragen(TextId titel, const std::string& vorgabe);
  bool BuchhaltungVorhanden(const std::string& name);
  void Warnen(TextId text);

  Programm& programm_;
  MandantFormAnschluesse haken_;
  MandantDatei datei_;
  MandantFormBild bild_;
  std::string aktuellerMandant_;
  bool bearbeitet_ = false;  // address or remarks are being edited
};

}  // namespace kalvio
