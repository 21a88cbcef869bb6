// Opening an accounting: its structure file read and locked behind the
// password, the planning and posting files converted once where they still
// have an old layout, the postings loaded into the posting index, and the
// main window brought up to date.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "files/BuchungenVergleichen.h"
#include "store/PasswortEingabe.h"
#include "texts/Texttabelle.h"

namespace kalvio {

class Buchhaltung;
class Programm;

// An accounting named in a list, a data file or a command line is a plain
// name in the start directory: not empty, no "/" or "\", not "." or "..".
bool BuchhaltungsNameZulaessig(std::string_view name);

enum class OeffnenStand {
  Geoeffnet,
  Abgebrochen,     // the password entry was cancelled
  Fehlgeschlagen,  // refused or failed; the reason has been shown
};

// What an opening did, and what it changed in the accounting's files.
struct OeffnenBericht {
  OeffnenStand stand = OeffnenStand::Fehlgeschlagen;
  bool buchungenUmgestellt = false;   // the posting file's layout checked (and converted) once
  bool planungUmgestellt = false;     // the same for the planning file
  bool fremdbetraegeGenullt = false;  // the foreign amounts zeroed once
  bool strukturGeschrieben = false;   // the structure file written at the end
  BuchungsVergleich buchungen;        // the posting records the loading changed
  bool Geoeffnet() const { return stand == OeffnenStand::Geoeffnet; }
};

// Where the opening reaches beyond the store.
struct OeffnenAnschluesse {
  // Shows the password entry PassWEnt_Form. Unset: an accounting with a
  // password cannot be opened.
  PasswortAbfrage passwortAbfrage;
  // The choosing window goes out of the way before the postings load.
  std::function<void()> waehlerVerbergen;
  // The periodic postings that have fallen due are posted.
  std::function<void(Buchhaltung&)> periodischeBuchungen;
  // The main window shows the accounting that is now open.
  std::function<void()> menueAktualisieren;
};

// BuchhaltungOeffnen: first forgets what `buchhaltung` holds
// (BuchhaltungLeeren, its lock released), remembers `letzteDatei` in
// LASTSYS.NAM when given, then opens the accounting `name` of the start
// directory: header and lock (in use elsewhere, a foreign, damaged or
// missing file: reported, not opened), the password, the rest of the
// structure file, the planning file's conversion, the postings with their
// conversion, checks and exchange rules (IndexAufbauen), damaged memo and
// planning records told of (NebendateienMelden), the index put into account
// order, the periodic postings, and the structure file written when any of
// that changed it.
//
// The opening works on an accounting of its own, which becomes `buchhaltung`
// only when everything succeeded. Otherwise `buchhaltung` stays forgotten,
// without a name, a lock or a posting file, and its password and carrier
// are cleared, so that nothing written later can reach the refused
// accounting's files and no new accounting inherits a password nobody typed.
OeffnenBericht BuchhaltungOeffnen(Programm& programm, Buchhaltung& buchhaltung, std::string_view name,
                                  std::optional<std::string_view> letzteDatei, const OeffnenAnschluesse& haken);

}  // namespace kalvio
