// The one-time conversion of a planning file from 144-byte records (whole
// numbers) to 288-byte records (amounts).
//
// The planning file holds one record per account line at most, and exactly
// one per line once it has been made. So a length that is an odd multiple
// of 144 is old; an even one is old when it gives exactly one 144-byte
// record per line of the account table, current when it gives one 288-byte
// record per line or more 144-byte records than there are lines, and
// otherwise left alone, as is a length that is no multiple of 144.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/Oberflaeche.h"
#include "base/Texte.h"
#include "files/Satzdatei.h"
#include "files/Umwandlung.h"

namespace kalvio {

SatzLayout PlaLayoutErkennen(std::uint64_t laenge, int anzahlKonten);

// The converted records of an old file (whole 144-byte records).
std::string PlaSaetzeUmwandeln(std::string_view alt);

// PlaUmwandeln: converts the planning file of `basis` (an accounting of
// `anzahlKonten` lines) when it is old, with the note window. The old content
// is kept as BuchhaltungsPfad + ".PLA.ALT"; the new file replaces the old one
// atomically.
Umwandlung PlaUmwandeln(const std::filesystem::path& basis, int anzahlKonten, Oberflaeche& ui, const Texte& texte,
                        const DateiErsetzer& ersetzen = StandardErsetzer);

}  // namespace kalvio
