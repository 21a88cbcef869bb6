// The one-time conversion of a posting file from 46-byte to 82-byte records,
// which also links tax and discount postings to their base postings by the
// reference in their texts ("zu Nr. 12").
//
// It runs only when the file's length really fits the old layout: a
// multiple of 46 bytes that is not a multiple of 82. A length that is a
// multiple of both (of 1886) is decided by the content: it is taken as
// current when every 82-byte record has a blank (or zero) reserved field and
// a plausible date and flags, as old when not and every 46-byte record has a
// plausible date and accounts; otherwise it is left alone. A length that fits
// neither layout is left alone too. So a structure file cut short, whose
// missing flag asks for the conversion, never destroys a current posting file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Oberflaeche.h"
#include "base/Texte.h"
#include "files/Satzdatei.h"
#include "files/Umwandlung.h"

namespace kalvio {

// The fields of a row of BuchungsVorlagen that the linking reads, as held in memory.
struct Umwandlungsvorlage {
  std::string text;    // VorlageText
  std::string betrag;  // VorlageBetrag: a rate ends with "%"
  std::string konto;   // VorlageKonto
};

struct TraUmwandlungsDaten {
  std::string passwort;                      // stored form; empty when none
  std::vector<Umwandlungsvorlage> vorlagen;  // rows 1 to AnzahlVorlagen
  std::vector<std::int32_t> kontoNummern;    // KontoNr of lines 1 to AnzahlKonten
};

// Which layout the posting file's content has, by the rule above.
SatzLayout TraLayoutErkennen(std::string_view inhalt);

// The converted records of an old file (whole 46-byte records; a partial
// tail is ignored). `fortschritt` is told the percentage done.
std::string TraSaetzeUmwandeln(std::string_view alt, const TraUmwandlungsDaten& daten,
                               const std::function<void(int)>& fortschritt = {});

// TraUmwandeln: converts the posting file of `basis` when it is old, with
// the progress window. The old content is kept as BuchhaltungsPfad +
// ".TRA.ALT"; then the new file replaces the old one atomically, which stays
// untouched until the new one is complete.
Umwandlung TraUmwandeln(const std::filesystem::path& basis, const TraUmwandlungsDaten& daten, Oberflaeche& ui,
                        const Texte& texte, const DateiErsetzer& ersetzen = StandardErsetzer);

}  // namespace kalvio
