/*
 * Holds the state of the backup-path window. Laden sets the texts and the starting path. Typed or
 * chosen paths pass through PfadGeaendert, which limits their length. Ok runs DatenSichern and
 * decides from the outcome whether to close and whether to remember the target.
 */
#include "store/FrmPathModell.h"
#include "store/Textnummern.h"

namespace kalvio {

FrmPathModell::FrmPathModell(Programm& programm, Buchhaltung& buchhaltung, std::string& letztesZiel,
                             SicherungsOptionen optionen)
    : programm_(programm), buchhaltung_(buchhaltung), letztesZiel_(letztesZiel), optionen_(std::move(optionen)) {}

void FrmPathModell::Laden(const std::string& heimVerzeichnis) {
  // Reset in full, so that schliessen from an earlier showing does not carry over.
  bild_ = FrmPathBild{};
  bild_.caption = programm_.LadeText(TextFrmPathCaption);
  bild_.lblPrompt = programm_.LadeText(TextFrmPathAufforderung);
  bild_.lblPath = programm_.LadeText(TextFrmPathPfad);
  bild_.lblDirs = programm_.LadeText(TextFrmPathVerzeichnis);
  bild_.cmdOK = programm_.LadeText(TextFrmPathOk);
  bild_.cmdCancel = programm_.LadeText(TextFrmPathAbbrechen);
  PfadGeaendert(letztesZiel_.empty() ? heimVerzeichnis : letztesZiel_);
  bild_.pfadMarkieren = true;
}

void FrmPathModell::PfadGeaendert(const std::string& text) {
  bild_.pfadMarkieren = false;
  // At a character's first byte, so that no UTF-8 sequence is cut.
  std::size_t laenge = 0;
  std::size_t zeichen = 0;
  while (laenge < text.size()) {
    // Only lead bytes are counted, not continuation bytes of the form 10xxxxxx. The loop stops on
    // the first byte of the 241st character. For example, with 241 two-byte characters, laenge
    // stops at byte 480.
    if ((static_cast<unsigned char>(text[laenge]) & 0xC0) != 0x80 && zeichen++ == MaxSicherungsPfad) break;
    ++laenge;
  }
  bild_.txtPath = text.substr(0, laenge);
}

void FrmPathModell::VerzeichnisGewaehlt(const std::string& pfad) { PfadGeaendert(pfad); }

void FrmPathModell::Ok() {
  bild_.pfadMarkieren = false;
  switch (DatenSichern(programm_, buchhaltung_, bild_.txtPath, optionen_)) {
    case SicherungsAusgang::Gesichert:
    case SicherungsAusgang::Unvollstaendig:
      // Only these outcomes remember the path, so the next window starts there; an error closes
      // the window without remembering it.
      letztesZiel_ = bild_.txtPath;
      bild_.schliessen = true;
      break;
    case SicherungsAusgang::Fehler: bild_.schliessen = true; break;
    case SicherungsAusgang::ZielAbgelehnt:
    case SicherungsAusgang::NichtAngelegt: bild_.pfadMarkieren = true; break;
  }
}

}  // namespace kalvio
