/*
 * Reads and writes the client register as fixed-length records of MandantSatzLaenge bytes, and
 * keeps the last chosen client name in a separate small file. Lesen parses the whole register at
 * once, while Schreiben patches a single record in place.
 */
#include "store/MandantDatei.h"

#include "files/Datensatz.h"
#include "platform/Dateien.h"
#include "platform/Direktzugriff.h"
#include "platform/Windows1252.h"
#include "store/BuchhaltungOeffnen.h"

namespace kalvio {
namespace fs = std::filesystem;

std::size_t MandantAnzahl(std::uint64_t laenge) {
  if (laenge < MandantSatzLaenge) return 0;
  // Rounds to the nearest whole number. With 618-byte records, 927 bytes give (927+309)/618 = 2
  // records, while 926 bytes give 1.
  return static_cast<std::size_t>((laenge + MandantSatzLaenge / 2) / MandantSatzLaenge);
}

fs::path MandantDatei::Pfad() const { return DateiPfad(verzeichnis_, MandantDateiName); }

std::optional<std::vector<MandantSatz>> MandantDatei::Lesen(std::string& fehler) const {
  std::vector<MandantSatz> saetze;
  const fs::path pfad = Pfad();
  std::error_code code;
  if (!fs::exists(pfad, code)) return saetze;
  auto inhalt = DateiLesen(pfad, UeblicheHoechstLaenge, &fehler);
  if (!inhalt) return std::nullopt;
  const std::size_t anzahl = MandantAnzahl(inhalt->size());
  // A short tail is padded with blanks and extra bytes beyond that are cut off, so every slice
  // below is a full record.
  inhalt->resize(anzahl * MandantSatzLaenge, ' ');
  saetze.reserve(anzahl);
  for (std::size_t i = 0; i < anzahl; ++i) {
    saetze.push_back(MandantSatzLesen(std::string_view(*inhalt).substr(i * MandantSatzLaenge, MandantSatzLaenge)));
  }
  return saetze;
}

bool MandantDatei::Schreiben(std::size_t nr, const MandantSatz& satz, std::string& fehler) const {
  // Record numbers start at 1, so 0 is refused.
  if (nr < 1) return false;
  auto datei = DirektOeffnen(Pfad(), Zugriffsart::LesenSchreiben, fehler);
  if (!datei) return false;
  const auto laenge = datei->Laenge();
  if (!laenge) {
    fehler = datei->Fehler();
    return false;
  }
  // For example, record 3 starts at byte 1236.
  std::uint64_t stelle = (nr - 1) * std::uint64_t{MandantSatzLaenge};
  std::string bytes = MandantSatzSchreiben(satz);
  // When the record lies past the end, blanks from the current end up to the record are put in
  // front of it. The write then starts at the current end, so the file grows with no hole.
  if (*laenge < stelle) {
    bytes.insert(0, stelle - *laenge, ' ');
    stelle = *laenge;
  }
  if (!datei->Schreiben(stelle, bytes) || !datei->Sichern()) {
    fehler = datei->Fehler();
    return false;
  }
  return true;
}

std::string MandantDatei::LetzterMandant() const {
  const auto inhalt = DateiLesen(DateiPfad(verzeichnis_, LetzterMandantDateiName), KurzeDateiHoechstLaenge);
  if (!inhalt) return {};
  // Only the first MandantNameBreite bytes are read as the name field.
  return datensatz::FeldText(std::string_view(*inhalt).substr(0, MandantNameBreite));
}

bool MandantDatei::LetztenMandantenSchreiben(std::string_view name, std::string& fehler) const {
  auto datei = DirektOeffnen(DateiPfad(verzeichnis_, LetzterMandantDateiName), Zugriffsart::LesenSchreiben, fehler);
  if (!datei) return false;
  // The name is written at offset 0 as a fixed-width field.
  if (!datei->Schreiben(0, datensatz::TextFeld(name, MandantNameBreite)) || !datei->Sichern()) {
    fehler = datei->Fehler();
    return false;
  }
  return true;
}

bool PasstInMandantSlot(std::string_view name) {
  return BuchhaltungsNameZulaessig(name) && InCp1252Darstellbar(name) && Utf8Laenge(name) <= MandantDateiBreite;
}

}  // namespace kalvio
