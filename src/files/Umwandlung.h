// What a one-time conversion of a data file from an older record layout
// came to, and the parts that both conversions share.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "base/Oberflaeche.h"
#include "base/Texte.h"
#include "files/Satzdatei.h"

namespace kalvio {

enum class Umwandlung {
  Umgewandelt,     // converted, or nothing there to convert
  SchonAktuell,    // the file already has the current layout; nothing written
  Unklar,          // its length fits no layout with certainty; reported, nothing written
  Fehlgeschlagen,  // it could not be read or the new file not written; reported, the original kept
};

// The layout a data file's content was found to have.
enum class SatzLayout { Leer, Alt, Aktuell, Unklar };

// Whether the caller records the conversion as done (the flag in the
// structure file and StrukturGeaendert).
inline bool UmwandlungErledigt(Umwandlung u) { return u == Umwandlung::Umgewandelt || u == Umwandlung::SchonAktuell; }

namespace umwandlung {

// Reads the file to convert; a missing one is empty. False (reported with
// the reason) when it cannot be read, is no regular file or is longer than
// `hoechstens`.
bool AltLesen(const std::filesystem::path& pfad, std::uint64_t hoechstens, std::string& inhalt, Oberflaeche& ui,
              const Texte& texte);

// Keeps the old content as `sicherung`, then replaces the file by the
// converted content. False (reported) on failure, the original then untouched.
bool NeuSchreiben(const std::filesystem::path& pfad, std::string_view alt, std::string_view neu,
                  const std::filesystem::path& sicherung, const DateiErsetzer& ersetzen, Oberflaeche& ui,
                  const Texte& texte);

void UnklarMelden(const std::filesystem::path& pfad, Oberflaeche& ui, const Texte& texte);

}  // namespace umwandlung
}  // namespace kalvio
