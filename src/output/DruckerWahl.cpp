/*
 * Builds the printer set-up dialog's state. The list holds the system printers followed by one PDF
 * entry, whose index equals the printer count. The constructor loads the texts and picks the
 * starting entry from the kept choice. Waehlen moves the selection, and Wahl turns it back into
 * the DruckerWahl that OK keeps.
 */
#include "output/DruckerWahl.h"

#include <algorithm>

#include "frame/FensterRegister.h"
#include "output/Textnummern.h"

namespace kalvio {

bool InPdfDatei(const DruckerWahl& wahl, const std::vector<std::string>& systemDrucker) {
  return wahl.pdf || systemDrucker.empty();
}

DruckerEinstellenModell::DruckerEinstellenModell(const Texte& texte, std::vector<std::string> systemDrucker,
                                                 const std::string& standard, const DruckerWahl& wahl)
    : systemDrucker_(std::move(systemDrucker)) {
  caption = OhneKurztaste(texte.LadeText(TextDruckerEinstellen));
  druckerText = texte.LadeText(TextDruckerListe);
  eigenschaftenText = texte.LadeText(TextDruckerEigenschaften);
  okText = "OK";
  abbrechenText = texte.LadeText(TextKnopfAbbrechen);
  eintraege = systemDrucker_;
  eintraege.push_back(texte.LadeText(TextPdfDatei));
  if (systemDrucker_.empty()) hinweis = texte.LadeText(TextNurPdfDatei);

  auto stelle = [this](const std::string& name) {
    return static_cast<int>(std::find(systemDrucker_.begin(), systemDrucker_.end(), name) - systemDrucker_.begin());
  };
  // Example with printers A and B: a kept printer C is not found, so stelle gives 2, the PDF
  // index, and the default decides; a default that is not in the list also gives 2 and is capped
  // to 1, the last printer.
  if (InPdfDatei(wahl, systemDrucker_)) {
    auswahl_ = PdfEintrag();
  } else if (const int gewaehlt = stelle(wahl.drucker); gewaehlt < PdfEintrag()) {
    auswahl_ = gewaehlt;
  } else {
    auswahl_ = std::min(stelle(standard), PdfEintrag() - 1);
  }
}

void DruckerEinstellenModell::Waehlen(int eintrag) {
  // Values outside 0 to the PDF index are ignored, so the selection stays valid for Wahl.
  if (eintrag >= 0 && eintrag <= PdfEintrag()) auswahl_ = eintrag;
}

DruckerWahl DruckerEinstellenModell::Wahl() const {
  if (!SystemDruckerGewaehlt()) return {true, {}};
  return {false, systemDrucker_[static_cast<std::size_t>(auswahl_)]};
}

}  // namespace kalvio
