/*
 * Reads and writes one planning record per account line, the record number being the line index,
 * and creates a planning file with a zeroed record for each line. Reading treats lines past the
 * end of the file as unplanned. It warns only when a record that should exist cannot be read.
 */
#include "files/Planungsdatei.h"

#include <algorithm>

#include "base/Meldungen.h"
#include "files/SatzPruefen.h"
#include "files/Textnummern.h"
#include "platform/Dateien.h"

namespace kalvio {
namespace {

std::string Gross(std::string_view text) {
  std::string gross(text);
  for (char& c : gross)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return gross;
}

}  // namespace

PlanungsSatz Planungsdatei::PlanungLesen(int kontoIndex, std::string_view buchhaltungsPfad, std::int32_t kontoNr,
                                         Oberflaeche& ui, const Texte& texte) {
  if (kontoIndex < 1) return {};
  const auto laenge = datei_->Laenge();
  const std::uint64_t anfang = std::uint64_t(kontoIndex - 1) * PlanungsSatzLaenge;
  // A line whose record would start at or past the file's end has no planning yet: with index 3, a
  // 576-byte file gives an empty record and no message.
  if (laenge && *laenge <= anfang) return {};
  std::string bytes;
  if (laenge && datei_->Lesen(static_cast<std::uint32_t>(kontoIndex), bytes)) {
    PlanungsSatz satz = PlanungsSatzLesen(bytes);
    // Damaged amounts are read as zero; their count is not needed here.
    BetraegeBereinigen(satz);
    return satz;
  }
  // Reached when the length is unknown or the read fails.
  Melden(ui, texte,
         texte.LadeText(TextPlanungLeseFehler1) + Gross(buchhaltungsPfad) + texte.LadeText(TextPlanungLeseFehler2) +
             NummerMitVorzeichen(kontoNr) + texte.LadeText(TextPlanungLeseFehler3),
         TitelFehler, Symbol::Warnung);
  return {};
}

bool Planungsdatei::PlanungSchreiben(int kontoIndex, const PlanungsSatz& satz, Oberflaeche& ui, const Texte& texte) {
  // An index below 1 has no record; nothing is written, and that counts as success.
  if (kontoIndex < 1) return true;
  if (datei_->Schreiben(static_cast<std::uint32_t>(kontoIndex), PlanungsSatzSchreiben(satz))) return true;
  DateiFehlerMelden(TextDateiNichtSchreibbar, datei_->Fehler(), ui, texte);
  return false;
}

bool PlanungAnlegen(const std::filesystem::path& basis, int anzahlKonten, Oberflaeche& ui, const Texte& texte,
                    const DateiErsetzer& ersetzen) {
  if (basis.filename().empty()) return false;
  const auto pfad = DatenDateiPfad(basis, ".PLA");
  std::string inhalt;
  if (DateiVorhanden(pfad)) {
    std::string grund;
    const auto alt = DateiLesen(pfad, PlaHoechstLaenge, &grund);
    if (!alt) {
      DateiFehlerMelden(TextDateiNichtLesbar, grund, ui, texte);
      return false;
    }
    inhalt = *alt;
  }
  const std::size_t neu = static_cast<std::size_t>(std::max(anzahlKonten, 0)) * PlanungsSatzLaenge;
  // Zeroes the first anzahlKonten records and keeps any bytes after them: a 1000-byte file with 2
  // lines keeps bytes 576 to 999. A shorter file becomes exactly anzahlKonten records of zeros.
  inhalt.replace(0, std::min(neu, inhalt.size()), std::string(neu, '\0'));
  ui.WarteFensterZeigen("");
  const auto fehler = ersetzen(pfad, inhalt);
  ui.Fortschritt(100);
  ui.WarteFensterSchliessen();
  if (fehler) DateiFehlerMelden(TextDateiNichtSchreibbar, *fehler, ui, texte);
  return !fehler;
}

}  // namespace kalvio
