/*
 * Changes an accounting's password. Every posting text in the posting file is re-keyed from the
 * old password to the new one, and then the structure file is written with the new password. The
 * file writes go through PasswortSchreibwege hooks, and the structure write falls back to
 * Buchhaltung::StrukturSchreiben. If the structure write fails, the posting file is put back and
 * the old password restored in memory. After any change of the posting file the held posting file
 * is reopened, and SanduhrAn shows the hourglass for the whole call.
 */
#include "store/PasswortAendern.h"

#include <algorithm>

#include "base/Meldungen.h"
#include "files/PasswortTraeger.h"
#include "files/TextVerschleiern.h"
#include "frame/Programm.h"
#include "ledger/Buchhaltung.h"
#include "platform/Dateien.h"
#include "store/Textnummern.h"

namespace kalvio {
namespace fs = std::filesystem;

namespace {

class SanduhrAn {
 public:
  // Turns the hourglass on when constructed and off in the destructor, so every return path of
  // PasswortAendern ends it; copying is deleted so it is switched off only once.
  explicit SanduhrAn(Oberflaeche& ui) : ui_(ui) { ui_.Sanduhr(true); }
  ~SanduhrAn() { ui_.Sanduhr(false); }
  SanduhrAn(const SanduhrAn&) = delete;
  SanduhrAn& operator=(const SanduhrAn&) = delete;

 private:
  Oberflaeche& ui_;
};

// The held posting file still reads the file that was replaced: open the
// new one and load it into memory.
void NeuOeffnen(Programm& programm, Buchhaltung& buchhaltung) {
  std::unique_ptr<Buchungsdatei>& buchungen = buchhaltung.buchungsdatei;
  // Without a held posting file there is nothing to reopen. If opening fails, the old object stays
  // and the error is shown.
  if (!buchungen) return;
  std::string fehler;
  auto datei = TraOeffnen(buchhaltung.buchhaltungsPfad, Zugriffsart::LesenSchreiben, fehler);
  if (!datei) {
    DateiFehlerMelden(TextDateiNichtLesbar, fehler, programm.Ui(), programm.Sprache());
    return;
  }
  buchungen = std::make_unique<Buchungsdatei>(std::move(datei));
  buchungen->Laden(programm.Ui(), programm.Sprache());
}

}  // namespace

std::string BuchungstexteUmschluesseln(std::string_view inhalt, std::string_view alt, std::string_view neu) {
  std::string ergebnis(inhalt);
  // Only whole records are processed, at most MaxBuchungen of them; a trailing partial record and
  // any records past the limit are copied unchanged.
  const std::size_t anzahl = std::min(inhalt.size() / BuchungsSatzLaenge, static_cast<std::size_t>(MaxBuchungen));
  for (std::size_t i = 0; i < anzahl; ++i) {
    BuchungsSatz satz = BuchungsSatzLesen(inhalt.substr(i * BuchungsSatzLaenge, BuchungsSatzLaenge));
    // A text that starts with a zero byte reads as empty under any key.
    if (satz.text.empty() || satz.text[0] == '\0') continue;
    // The text is decoded with the old key and encoded with the new one. The record is rewritten
    // in place, so its length and position stay the same.
    satz.text = TextVerschleiern(Verschleierung::Verschleiern,
                                 TextVerschleiern(Verschleierung::Entschleiern, satz.text, alt), neu);
    ergebnis.replace(i * BuchungsSatzLaenge, BuchungsSatzLaenge, BuchungsSatzSchreiben(satz));
  }
  return ergebnis;
}

bool PasswortAendern(Programm& programm, Buchhaltung& buchhaltung, const std::string& neu,
                     const PasswortSchreibwege& wege) {
  // An unchanged password needs no writes and counts as success.
  if (neu == buchhaltung.passwort) return true;
  // A definition window left open after its accounting was forgotten has
  // no files to change.
  if (buchhaltung.buchhaltungsPfad.empty()) return false;
  Oberflaeche& ui = programm.Ui();
  const Texte& texte = programm.Sprache();
  SanduhrAn sanduhr(ui);
  auto scheitern = [&](TextId text) {
    FehlerMelden(ui, texte, text);
    return false;
  };

  const fs::path tra = DatenDateiPfad(buchhaltung.buchhaltungsPfad, ".TRA");
  std::optional<std::string> alteBuchungen;
  // Without a posting file only the structure changes. The read is capped at TraHoechstLaenge, and
  // a failure here returns before any value in memory changes.
  if (DateiVorhanden(tra)) {
    std::string grund;
    alteBuchungen = DateiLesen(tra, TraHoechstLaenge, &grund);
    if (!alteBuchungen) {
      DateiFehlerMelden(TextDateiNichtLesbar, grund, ui, texte);
      return scheitern(TextPasswortUnveraendert);
    }
    const std::string neueBuchungen = BuchungstexteUmschluesseln(*alteBuchungen, buchhaltung.passwort, neu);
    if (auto fehler = wege.buchungenErsetzen(tra, neueBuchungen)) {
      DateiFehlerMelden(TextDateiNichtSchreibbar, *fehler, ui, texte);
      return scheitern(TextPasswortUnveraendert);
    }
  }

  // The old values are kept so that a failed structure write can be undone in memory.
  const std::string altesPasswort = buchhaltung.passwort;
  const std::string alterTraeger = buchhaltung.passwortTraeger;
  const bool warGeaendert = buchhaltung.strukturGeaendert;
  buchhaltung.passwort = neu;
  buchhaltung.passwortTraeger = PasswortTraegerBilden(neu, buchhaltung.zufallsZeichen);
  buchhaltung.strukturGeaendert = true;
  // A strukturSchreiben hook, when set, replaces the accounting's own structure write.
  const bool geschrieben = wege.strukturSchreiben ? wege.strukturSchreiben() : buchhaltung.StrukturSchreiben(programm);
  if (geschrieben) {
    if (alteBuchungen) NeuOeffnen(programm, buchhaltung);
    return true;
  }

  // Without a posting file, restoring the memory values is the whole rollback.
  if (!alteBuchungen) {
    buchhaltung.passwort = altesPasswort;
    buchhaltung.passwortTraeger = alterTraeger;
    buchhaltung.strukturGeaendert = warGeaendert;
    return scheitern(TextPasswortUnveraendert);
  }
  // The old content is written back. On success the memory values are restored and the posting
  // file is reopened from the restored content, but the result is still a failure.
  if (auto fehler = wege.buchungenErsetzen(tra, *alteBuchungen)) {
    // The posting file holds the new key and cannot go back: memory keeps
    // the new password, and the structure file follows at the next save.
    DateiFehlerMelden(TextDateiNichtSchreibbar, *fehler, ui, texte);
    NeuOeffnen(programm, buchhaltung);
    return scheitern(TextPasswortHalbGeaendert);
  }
  buchhaltung.passwort = altesPasswort;
  buchhaltung.passwortTraeger = alterTraeger;
  buchhaltung.strukturGeaendert = warGeaendert;
  NeuOeffnen(programm, buchhaltung);
  return scheitern(TextPasswortUnveraendert);
}

}  // namespace kalvio
