/*
 * Tells from the planning file's length and the number of account lines whether the file uses the
 * 144-byte or the 288-byte layout, and converts an old file record by record. PlaUmwandeln reads
 * the file and decides by PlaLayoutErkennen. Only for the old layout does it build the new content
 * and hand old and new content, with the backup path, to umwandlung::NeuSchreiben.
 */
#include "files/PlaUmwandeln.h"

#include "files/PlanungsSatz.h"
#include "files/Textnummern.h"

namespace kalvio {

SatzLayout PlaLayoutErkennen(std::uint64_t laenge, int anzahlKonten) {
  if (laenge == 0) return SatzLayout::Leer;
  if (laenge % AltePlanungsSatzLaenge != 0) return SatzLayout::Unklar;
  // An odd multiple of 144, e.g. 720, cannot be whole 288-byte records.
  if (laenge % PlanungsSatzLaenge != 0) return SatzLayout::Alt;
  const auto zeilen = static_cast<std::uint64_t>(anzahlKonten < 0 ? 0 : anzahlKonten);
  const std::uint64_t alteSaetze = laenge / AltePlanungsSatzLaenge;
  // With 10 lines, 1440 bytes are 10 old records: old. With 5 lines the same 1440 bytes are 5 new
  // records: current. With 20 lines neither matches, and 10 old records are not more than 20:
  // unclear.
  if (alteSaetze == zeilen) return SatzLayout::Alt;
  if (laenge / PlanungsSatzLaenge == zeilen || alteSaetze > zeilen) return SatzLayout::Aktuell;
  return SatzLayout::Unklar;
}

std::string PlaSaetzeUmwandeln(std::string_view alt) {
  std::string neu;
  // Bytes after the last whole old record are dropped.
  const std::size_t anzahl = alt.size() / AltePlanungsSatzLaenge;
  neu.reserve(anzahl * PlanungsSatzLaenge);
  for (std::size_t i = 0; i < anzahl; ++i)
    neu +=
        PlanungsSatzSchreiben(AltenPlanungsSatzLesen(alt.substr(i * AltePlanungsSatzLaenge, AltePlanungsSatzLaenge)));
  return neu;
}

Umwandlung PlaUmwandeln(const std::filesystem::path& basis, int anzahlKonten, Oberflaeche& ui, const Texte& texte,
                        const DateiErsetzer& ersetzen) {
  if (basis.filename().empty()) return Umwandlung::Fehlgeschlagen;
  const auto pfad = DatenDateiPfad(basis, ".PLA");
  std::string alt;
  if (!umwandlung::AltLesen(pfad, PlaHoechstLaenge, alt, ui, texte)) return Umwandlung::Fehlgeschlagen;
  switch (PlaLayoutErkennen(alt.size(), anzahlKonten)) {
    // An empty file needs no conversion and counts as done.
    case SatzLayout::Leer: return Umwandlung::Umgewandelt;
    case SatzLayout::Aktuell: return Umwandlung::SchonAktuell;
    case SatzLayout::Unklar: umwandlung::UnklarMelden(pfad, ui, texte); return Umwandlung::Unklar;
    case SatzLayout::Alt: break;
  }
  ui.HinweisZeigen(texte.LadeText(TextTransformierePlanung));
  const std::string neu = PlaSaetzeUmwandeln(alt);
  ui.HinweisSchliessen();
  return umwandlung::NeuSchreiben(pfad, alt, neu, DatenDateiPfad(basis, ".PLA.ALT"), ersetzen, ui, texte)
             ? Umwandlung::Umgewandelt
             : Umwandlung::Fehlgeschlagen;
}

}  // namespace kalvio
