// The check of an accounting's memo and planning files: the damaged records
// that their readers skip (or read in part), found without changing a byte,
// and the one message that tells of them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/Oberflaeche.h"
#include "base/Texte.h"

namespace kalvio {

enum class Mangel {
  Unvollstaendig,  // the file ends inside this record: it is not read
  OhneBuchung,     // a memo of a posting number beyond the posting file
  OhneKonto,       // a memo of a line beyond the chart
  Doppelt,         // a second memo of the same posting or line: never found
  Steuerzeichen,   // control characters in a memo: read as blanks
  Betrag,          // planning amounts out of range: read as zero
};

struct Fundstelle {
  std::uint64_t satz = 0;  // record number, from 1
  Mangel mangel = Mangel::Unvollstaendig;
  bool operator==(const Fundstelle&) const = default;
};

// A memo file's content; `anzahlBuchungen` records in the posting file,
// `anzahlKonten` lines in the chart.
std::vector<Fundstelle> MemoDateiPruefen(std::string_view inhalt, int anzahlBuchungen, int anzahlKonten);
// A planning file's content in the current layout.
std::vector<Fundstelle> PlanungsdateiPruefen(std::string_view inhalt);

struct NebendateiBefund {
  std::filesystem::path pfad;
  std::string fehler;   // why it cannot be read ("<path>: <reason>"); empty when it was read
  bool unklar = false;  // planning file of unclear old layout: the opening leaves it unconverted
  std::vector<Fundstelle> funde;
  bool Mangelhaft() const { return !fehler.empty() || unklar || !funde.empty(); }
};

struct NebendateienBefund {
  NebendateiBefund memo;
  NebendateiBefund planung;
};

// Reads and checks both files of `basis` (a missing one is fine). With
// `plaKonvertiert` 0 the planning file is checked as its conversion at the
// next opening would leave it.
NebendateienBefund NebendateienPruefen(const std::filesystem::path& basis, int anzahlBuchungen, int anzahlKonten,
                                       int plaKonvertiert);

// What is wrong, as a text of the display language.
std::string MangelText(Mangel mangel, const Texte& texte);

// One warning for each file that cannot be read or has damaged records (its
// name and the records skipped); nothing when both are sound. An unclear
// layout has been told by the conversion.
void NebendateienMelden(const NebendateienBefund& befund, Oberflaeche& ui, const Texte& texte);

}  // namespace kalvio
