// The password definition window PassWDef_Form: the password typed twice,
// checked, and made the password of the open accounting (or removed when
// both entries are empty). The Qt window shows the model's texts.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "frame/Programm.h"
#include "store/PasswortAendern.h"

namespace kalvio {

class Buchhaltung;

inline constexpr int HilfeKontextPasswort = 19;

// The entry upper-cased (ASCII letters only: "ß" must not pass as "SS"),
// possibly empty. Any character other than "A" to "Z" and "0" to "9" shows
// texts 930 and 931 and gives nullopt.
std::optional<std::string> PasswortLesen(std::string_view eingabe, Oberflaeche& ui, const Texte& texte);

class PassWDefModell {
 public:
  PassWDefModell(Programm& programm, Buchhaltung& buchhaltung, PasswortSchreibwege wege = {});

  std::string caption;  // "Passwortdefinition"
  std::string frage;    // asks for the first entry, then for the confirmation
  std::string abort;    // "Abbrechen"

  // OK with the field's text (also Enter). After it the field is empty,
  // except when the entry was refused (the focus goes back to it).
  void Ok(std::string_view eingabe);
  // Abort and Esc: nothing changes.
  void Abort() { geschlossen_ = true; }
  void Hilfe() { programm_.ZeigeHilfe(HilfeKontextPasswort); }

  bool FeldLeeren() const { return feldLeeren_; }
  bool Geschlossen() const { return geschlossen_; }
  // Whether the first entry has been taken and the confirmation is asked for.
  bool Bestaetigung() const { return ersteEingabe_.has_value(); }

 private:
  void ErsteEingabeFragen();

  Programm& programm_;
  Buchhaltung& buchhaltung_;
  PasswortSchreibwege wege_;
  std::optional<std::string> ersteEingabe_;
  bool feldLeeren_ = false;
  bool geschlossen_ = false;
};

}  // namespace kalvio
