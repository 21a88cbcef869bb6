/*
 * Does the steps both conversions share: reading the old file within a size limit, writing the
 * backup and then the converted file, and reporting an unclear layout. Every failure is reported
 * here, so callers only act on the returned flag.
 */
#include "files/Umwandlung.h"

#include "base/Meldungen.h"
#include "files/Satzdatei.h"
#include "files/Textnummern.h"
#include "platform/Dateien.h"

namespace kalvio::umwandlung {

bool AltLesen(const std::filesystem::path& pfad, std::uint64_t hoechstens, std::string& inhalt, Oberflaeche& ui,
              const Texte& texte) {
  inhalt.clear();
  if (DateiFehlt(pfad)) return true;
  std::string grund;
  const auto gelesen = DateiLesen(pfad, hoechstens, &grund);
  if (!gelesen) {
    DateiFehlerMelden(TextUmwandlungFehlgeschlagen, grund, ui, texte);
    return false;
  }
  inhalt = *gelesen;
  return true;
}

bool NeuSchreiben(const std::filesystem::path& pfad, std::string_view alt, std::string_view neu,
                  const std::filesystem::path& sicherung, const DateiErsetzer& ersetzen, Oberflaeche& ui,
                  const Texte& texte) {
  auto fehler = ersetzen(sicherung, alt);
  // The file itself is replaced only after the backup was written, so a failed backup leaves the
  // original untouched.
  if (!fehler) fehler = ersetzen(pfad, neu);
  if (fehler) SchreibFehlerMelden(ui, texte, texte.LadeText(TextUmwandlungFehlgeschlagen) + *fehler);
  return !fehler;
}

void UnklarMelden(const std::filesystem::path& pfad, Oberflaeche& ui, const Texte& texte) {
  DateiFehlerMelden(TextSatzformatUnklar, pfad.string(), ui, texte);
}

}  // namespace kalvio::umwandlung
