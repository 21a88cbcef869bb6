// The password entry PassWEnt_Form of the opening, and the way the opening
// asks for it: through the Qt window, or, in tests and the batch tool, with
// entries given in advance.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/Programm.h"

namespace kalvio {

class Buchhaltung;

class PassWEntModell {
 public:
  // `passwort` is the stored form read from the structure file.
  PassWEntModell(Programm& programm, std::string passwort);

  std::string caption;  // "Passworteingabe"
  std::string frage;    // "Bitte geben Sie Ihr Passwort ein:"
  std::string abort;    // "Abbrechen"

  // OK with the typed text (also Enter): true when it is the password, and
  // the window closes. Otherwise text 940 is shown and the field emptied;
  // the user may try again.
  bool Ok(std::string_view eingabe);
  // Abort and Esc: the opening is abandoned.
  void Abort() { abgebrochen_ = true; }
  void Hilfe();

  bool Richtig() const { return richtig_; }
  bool Abgebrochen() const { return abgebrochen_; }

 private:
  Programm& programm_;
  std::string passwort_;
  bool richtig_ = false;
  bool abgebrochen_ = false;
};

// Shows the password entry for `modell` and returns when it closes.
using PasswortAbfrage = std::function<void(PassWEntModell& modell)>;

// The opening's password step, after KopfLesen. Without a password there is
// nothing to ask: true. Otherwise `abfrage` asks until the right password
// is typed (true) or the entry is cancelled: then the structure file is
// released and the password and its carrier are forgotten, so that nothing
// later inherits them (false). No `abfrage` counts as cancelled.
bool PasswortEingeben(Programm& programm, Buchhaltung& buchhaltung, const PasswortAbfrage& abfrage);

// Types `eingaben` one after the other and cancels when they run out: for
// tests, and for the batch tool with the one password it was given.
PasswortAbfrage PasswortAntworten(std::vector<std::string> eingaben);

}  // namespace kalvio
