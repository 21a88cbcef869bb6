// The posting file of the open accounting: held open while the accounting is
// open, its records mirrored in memory. Every write goes to its place in the
// file at once and then into the mirror, so that reports read memory.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "base/Oberflaeche.h"
#include "base/Texte.h"
#include "files/BuchungsSatz.h"
#include "files/SatzPruefen.h"
#include "files/Satzdatei.h"

namespace kalvio {

// What the check of a whole posting file found, without changing anything.
struct SatzFund {
  int nr = 0;
  SatzBefund befund = SatzBefund::Gut;
};
struct BuchungsdateiBefund {
  int anzahlBuchungen = 0;           // whole records read (at most MaxBuchungen)
  bool abgeschnitten = false;        // the file ends inside a record
  bool zuViele = false;              // records beyond MaxBuchungen are not read
  std::vector<SatzFund> fehlerhaft;  // records that fail SatzPruefen
};
BuchungsdateiBefund BuchungenPruefen(std::string_view inhalt);

class Buchungsdatei {
 public:
  explicit Buchungsdatei(std::unique_ptr<Satzdatei> datei) : datei_(std::move(datei)) {}

  // Reads and checks every record. A record that fails the check is reported
  // and discarded (SatzVerwerfen); a reset voucher number is written back.
  // A file that ends inside a record, or holds more than MaxBuchungen, is
  // reported; the rest is not read and never written. When the file cannot
  // be read, or a repair cannot be written, a message tells why and false
  // is returned; a failed read writes nothing.
  bool Laden(Oberflaeche& ui, const Texte& texte);

  // AnzahlBuchungen: records in the file, deleted ones included.
  int AnzahlBuchungen() const { return static_cast<int>(saetze_.size()); }
  // Record `nr`, 1 to AnzahlBuchungen.
  const BuchungsSatz& Satz(int nr) const { return saetze_.at(static_cast<std::size_t>(nr) - 1); }

  // Writes `satz` as record `nr` (1 to AnzahlBuchungen + 1, at most
  // MaxBuchungen): to the file at once, then into memory. A failed write is
  // reported (file and reason), memory is left as the file is, and false
  // is returned.
  bool SatzSchreiben(int nr, const BuchungsSatz& satz, Oberflaeche& ui, const Texte& texte);
  // Reports record `nr` as unreadable and overwrites it with an empty record.
  bool SatzVerwerfen(int nr, Oberflaeche& ui, const Texte& texte);

  // Forces the written records onto the disk; a failure is reported.
  bool Sichern(Oberflaeche& ui, const Texte& texte);

 private:
  bool Schreiben(int nr, const BuchungsSatz& satz, Oberflaeche& ui, const Texte& texte);

  std::unique_ptr<Satzdatei> datei_;
  std::vector<BuchungsSatz> saetze_;
};

}  // namespace kalvio
