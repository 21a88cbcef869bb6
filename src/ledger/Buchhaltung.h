// The open accounting: its name, period and settings, the chart of
// accounts and the user's definitions, everything its structure file holds,
// the lock that keeps a second copy of the program out while it is open, the
// held posting file, the posting index and the balances. One object per
// accounting; a test may hold several.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "base/Periode.h"
#include "files/Buchungsdatei.h"
#include "files/StrukturDatei.h"
#include "files/StrukturInhalt.h"
#include "ledger/BuchungsIndex.h"
#include "platform/DateiSperre.h"

namespace kalvio {

class Programm;

class Buchhaltung : public StrukturInhalt {
 public:
  Buchhaltung();

  std::filesystem::path buchhaltungsPfad;  // path and name without extension; empty when none
  std::string passwort;                    // PasswortForm of the password, empty when none
  std::string passwortTraeger;             // as read, or as last built

  bool strukturGeaendert = false;  // memory differs from the structure file
  // LetzterMonatErfragt: the user confirmed the last complete month since
  // the accounting was opened.
  bool letzterMonatErfragt = false;
  // The opening found a change of several files that a killed process had
  // left half done, and rolled it back.
  bool aenderungZurueckgenommen = false;
  int anzahlBuchungen = 0;  // records of the posting file, deleted ones included

  // The posting file, open from the loading of the postings until the
  // accounting is forgotten; null when no posting file is held.
  std::unique_ptr<Buchungsdatei> buchungsdatei;
  BuchungsIndex buchungsIndex;
  // KontoSaldo of line `kontoIndex` (1 to 1000): the balance over all live
  // postings, debit positive. It is kept on the chart line, so that it moves
  // with its line.
  Geldbetrag KontoSaldo(int kontoIndex) const { return konten[kontoIndex].kontoSaldo; }
  // Forgets the postings: closes the posting file, empties the index, sets
  // AnzahlBuchungen and every KontoSaldo to 0.
  void BuchungenLeeren();

  // Draws the random characters ("0" to "Z") of a password carrier. A test
  // may set its own.
  std::function<char()> zufallsZeichen;

  Periode PeriodeHolen() const;
  // `buchhaltungsPfad` with ".kal", in the spelling found on disk.
  std::filesystem::path StrukturDateiPfad() const;

  // --- reading, writing, locking ----------------------------------------
  // Opens and locks the structure file and reads items 1 to 3: the marker
  // and the password. The file stays locked (also when the password entry
  // is cancelled: StrukturFreigeben).
  // With `aufraeumen` (the opening), what a killed process left is finished
  // first, under the lock: a change of several files rolled back
  // (aenderungZurueckgenommen), stray temporary files removed. Without it
  // nothing on disk is changed (the check).
  StrukturErgebnis KopfLesen(bool aufraeumen = false);
  // Reads the rest and completes the derived values. Amounts and dates
  // stored as text are shown in the regional formats of the program.
  StrukturErgebnis StrukturLesen(const Programm& programm);
  // Writes the whole file from memory (temporary file, rename), keeps the
  // lock across the rename and clears strukturGeaendert. A failure is shown
  // (text 1501 with the path and the reason) and leaves strukturGeaendert
  // set. False when nothing was written: also, silently, without a name,
  // over a file refused as damaged, and between KopfLesen and StrukturLesen
  // (memory does not hold the file yet).
  bool StrukturSchreiben(const Programm& programm);
  // Locks the structure file unless it is locked already.
  StrukturErgebnis StrukturSperren();
  void StrukturFreigeben();
  bool StrukturGesperrt() const { return sperre_.Aktiv(); }
  // Set when this accounting's file was refused as damaged: it is never
  // written over.
  bool StrukturBeschaedigt() const;

 private:
  DateiSperre sperre_;
  std::string gelesen_;  // the file as read by KopfLesen, until StrukturLesen
  std::size_t leseStelle_ = 0;
  std::filesystem::path beschaedigt_;  // the file refused as damaged
};

}  // namespace kalvio
