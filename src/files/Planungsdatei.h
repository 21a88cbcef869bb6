// The planning file: one PlanungsSatz per line of the account table, read
// and written one record at a time, and made anew with zero records.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Oberflaeche.h"
#include "base/Texte.h"
#include "files/PlanungsSatz.h"
#include "files/Satzdatei.h"

namespace kalvio {

class Planungsdatei {
 public:
  explicit Planungsdatei(std::unique_ptr<Satzdatei> datei) : datei_(std::move(datei)) {}

  // PlanungLesen: the record of account line `kontoIndex`. Index 0, and a
  // line beyond the end of the file (added after the file was made), read as
  // zeros; so does a damaged amount (BetraegeBereinigen), silently: the
  // opening has told of it. When the record cannot be read, text 1273 names the file
  // (`buchhaltungsPfad` upper-cased) and the account number, and zeros come
  // back; the file itself is left as it is.
  PlanungsSatz PlanungLesen(int kontoIndex, std::string_view buchhaltungsPfad, std::int32_t kontoNr, Oberflaeche& ui,
                            const Texte& texte);

  // PlanungSchreiben: writes the record of line `kontoIndex` at once; index 0
  // writes nothing. A failed write is reported and gives false.
  bool PlanungSchreiben(int kontoIndex, const PlanungsSatz& satz, Oberflaeche& ui, const Texte& texte);

 private:
  std::unique_ptr<Satzdatei> datei_;
};

// PlanungAnlegen: the planning file of `basis` gets a zero record for each
// of the lines 1 to `anzahlKonten`; records beyond them stay as they are.
// The file is replaced as a whole. On success the caller sets
// PlanDateiAngelegt and StrukturGeaendert; a failure is reported.
bool PlanungAnlegen(const std::filesystem::path& basis, int anzahlKonten, Oberflaeche& ui, const Texte& texte,
                    const DateiErsetzer& ersetzen = StandardErsetzer);

}  // namespace kalvio
