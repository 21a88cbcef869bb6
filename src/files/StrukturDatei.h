// The structure file of an accounting ("<name>.kal"): a text file of
// comma-separated items in Windows-1252, read and written whole. Here are
// its reading and its writing as bytes; opening, locking and replacing the
// file on disk is the Buchhaltung's.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Datum.h"
#include "base/Zahlen.h"
#include "files/StrukturInhalt.h"
#include "files/StrukturLeser.h"

namespace kalvio {

inline constexpr std::string_view StrukturKennung = "WINKAL";
inline constexpr std::string_view StrukturEndung = ".kal";
// Even a full chart with every list at its capacity (accounts linked to each
// template and currency) stays below a few megabytes.
inline constexpr std::uint64_t StrukturHoechstLaenge = std::uint64_t{16} << 20;

// How reading or locking the structure file ended.
enum class StrukturStatus {
  Ok,
  Belegt,          // another copy of the program holds the accounting (text 1432)
  NichtLesbar,     // missing or unreadable file
  FalscheKennung,  // not "WINKAL": a foreign or older file (texts 1430, 1431)
  Beschaedigt,     // damaged: refused, and never written over
};

struct StrukturErgebnis {
  StrukturStatus status = StrukturStatus::Ok;
  std::string grund;  // what failed; empty when Ok
  bool Ok() const { return status == StrukturStatus::Ok; }
};

struct StrukturKopf {
  std::string passwortTraeger;
  std::string passwort;  // the stored form, empty when none
};

// The marker, the password carrier and the password length.
StrukturErgebnis StrukturKopfLesen(StrukturLeser& leser, StrukturKopf& kopf);

// Everything after the header, into `inhalt` (cleared first; on failure it
// is left as it was). A file of an earlier version ends at one of the
// places where later versions added items: what it lacks stays at its
// default. Account names are unscrambled with `passwort`; amounts and dates
// stored as text are shown in the regional formats.
StrukturErgebnis StrukturInhaltLesen(StrukturLeser& leser, std::string_view passwort, const Zahlformat& zahlen,
                                     const Datumsformat& daten, StrukturInhalt& inhalt);

// The whole file as bytes. Double quotes inside texts become apostrophes so
// that no text can break the file; the day codes of the periodic postings
// are computed from their date texts in `daten`, silently, 0 when a text
// cannot be read. Template and periodic amounts are written in the
// regional format of `zahlen` without thousands separators, whatever the
// display mode, so that the reader's plain reading gets them back.
std::string StrukturText(const StrukturKopf& kopf, const StrukturInhalt& inhalt, const Datumsformat& daten,
                         const Zahlformat& zahlen);

// A text as it may stand in the file's quoted form: double quotes turned
// into apostrophes. Windows use it on everything typed or pasted into a
// text the file keeps.
std::string OhneAnfuehrungszeichen(std::string_view text);

}  // namespace kalvio
