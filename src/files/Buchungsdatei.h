// The posting file of the open accounting: held open while the accounting is
// open, its records mirrored in memory. Every write goes to its place in the
// file at once and then into the mirror, so that reports read memory.
//
// A change of several records (a posting with its automatic posting, a
// deletion of both, a renumbering) is made inside a bracket so that it lands
// whole or not at all: before its first write the old length of the file,
// and before any record of the old file is overwritten its old bytes, are
// written and synced to the undo file beside (".NAME.TRA.undo"). Closing the
// bracket syncs the posting file and removes the undo file; a failed write
// or sync puts the old records back and cuts the file to its old length
// instead. An undo file left by a killed process is applied when the file is
// next loaded. A write outside a bracket is a change of one record: it is
// undone in place when it fails.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Oberflaeche.h"
#include "base/Texte.h"
#include "files/BuchungenVergleichen.h"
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
  // Writes the numbers of existing records (in rising order), each keeping
  // its text and marks, as one change: records near each other go in one
  // write. False when it did not land (reported; file and memory as before).
  bool ZahlenSchreiben(const std::vector<std::pair<int, BuchungsZahlen>>& aenderungen, Oberflaeche& ui,
                       const Texte& texte);
  // Reports record `nr` as unreadable and overwrites it with an empty record.
  bool SatzVerwerfen(int nr, Oberflaeche& ui, const Texte& texte);

  // Forces the written records onto the disk; a failure is reported.
  bool Sichern(Oberflaeche& ui, const Texte& texte);

  // Opens a bracket (brackets nest; the outermost one counts). With
  // `ganzVormerken` the whole old file goes to the undo file at the first
  // write, for changes that rewrite many records.
  void KlammerOeffnen(bool ganzVormerken = false);
  // Closes a bracket. The outermost one commits (sync, undo file removed)
  // or, after a failed write inside it, rolls the file and the mirror back.
  // False when the change did not land (the failure has been reported).
  bool KlammerSchliessen(Oberflaeche& ui, const Texte& texte);
  // A write inside the open bracket has failed: later writes in it are
  // refused and the bracket rolls back when it closes.
  bool KlammerGescheitert() const { return gescheitert_; }
  int KlammerTiefe() const { return tiefe_; }

  // An opening's account of its changes: from AenderungenBeobachten on, the
  // file as the next Laden reads it is kept and every record written is
  // noted; AenderungenZaehlen compares the noted records as they were read
  // with what they are now (SatzVergleichen) and stops watching.
  void AenderungenBeobachten();
  BuchungsVergleich AenderungenZaehlen(bool nurZahlen);

  // The undo file of a posting file.
  static std::filesystem::path UndoPfad(const std::filesystem::path& pfad);

 private:
  bool Schreiben(int nr, const BuchungsSatz& satz, Oberflaeche& ui, const Texte& texte);
  bool Vormerken(int nr, Oberflaeche& ui, const Texte& texte);
  bool UndoAnlegen(Oberflaeche& ui, const Texte& texte);
  bool Zuruecknehmen();
  bool UndoEntfernen();
  bool UndoAnwenden(Oberflaeche& ui, const Texte& texte);
  bool Gescheitert(const std::string& grund, Oberflaeche& ui, const Texte& texte);

  std::unique_ptr<Satzdatei> datei_;
  std::vector<BuchungsSatz> saetze_;

  // The changes watched.
  bool beobachten_ = false;
  std::string gelesen_;
  std::vector<int> geschrieben_;

  // The open bracket.
  int tiefe_ = 0;
  bool ganzVormerken_ = false;
  bool gescheitert_ = false;
  std::uint64_t altLaenge_ = 0;                   // the file's length when it opened
  std::string altGanz_;                           // the whole old file, when saved at once
  std::vector<std::pair<int, std::string>> alt_;  // old records overwritten one by one, in order
  std::vector<bool> vorgemerkt_;                  // per old record: saved to the undo file
  std::unique_ptr<Direktzugriff> undo_;           // the undo file once written
  std::uint64_t undoLaenge_ = 0;
};

}  // namespace kalvio
