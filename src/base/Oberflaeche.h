// The one way the core talks to the user: message boxes, the input box, file
// dialogs, the wait and note windows, the hourglass and the help window. The
// Qt layer implements it with real dialogs, kalvio-cli on the terminal, tests
// with a script.
#pragma once

#include <optional>
#include <string>

#include "texts/Texttabelle.h"

namespace kalvio {

enum class Symbol { Keins, Information, Warnung, Frage, Kritisch };
enum class Knoepfe { Ok, OkAbbrechen, JaNein, JaNeinAbbrechen };
enum class Antwort { Ok, Abbrechen, Ja, Nein };

struct Meldung {
  std::string text;
  std::string titel;   // the title text in the display language
  TextId titelId = 0;  // 10 to 13, 0 for a title of its own
  Symbol symbol = Symbol::Information;
  Knoepfe knoepfe = Knoepfe::Ok;
  // A write failed: whatever the user goes on to do, a batch run that
  // showed it has failed.
  bool schreibFehler = false;
};

struct DateiDialog {
  std::string titel;
  std::string filter;          // "Text files (*.txt)|*.txt|All files (*.*)|*.*"
  std::string verzeichnis;     // initial directory
  std::string vorgabeName;     // proposed file name
  std::string standardEndung;  // appended when the user types none, without the point
  bool ueberschreibenFragen = true;
};

// Only Melden must be given: without a window system, dialogs are cancelled
// and the wait, note, hourglass and help windows show nothing.
class Oberflaeche {
 public:
  virtual ~Oberflaeche() = default;

  virtual Antwort Melden(const Meldung& meldung) = 0;
  // nullopt when the user cancels.
  virtual std::optional<std::string> Eingabe(const std::string& aufforderung, const std::string& titel,
                                             const std::string& vorgabe) {
    (void)aufforderung, (void)titel, (void)vorgabe;
    return std::nullopt;
  }
  virtual std::optional<std::string> DateiOeffnen(const DateiDialog&) { return std::nullopt; }
  virtual std::optional<std::string> DateiSpeichern(const DateiDialog&) { return std::nullopt; }

  // The wait window with its progress bar (0 to 100).
  virtual void WarteFensterZeigen(const std::string&) {}
  virtual void Fortschritt(int) {}
  virtual void WarteFensterSchliessen() {}

  // The note window: one line of text while something runs.
  virtual void HinweisZeigen(const std::string&) {}
  virtual void HinweisSchliessen() {}

  virtual void Sanduhr(bool) {}

  // Opens the help of `datei` (the help file name of the display language)
  // at a context number; 0 shows the contents.
  virtual void HilfeZeigen(const std::string&, int) {}

  // The display language is now SprachNr 0 to 4 (at start-up and at every
  // switch): the platform's own dialogs follow it.
  virtual void SpracheWechseln(int) {}

  // The calculator that F4 opens from every entry field.
  virtual bool RechnerAktiv() const { return false; }
  virtual void RechnerZeigen() {}
};

}  // namespace kalvio
