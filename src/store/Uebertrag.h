// The carry-forward: the open accounting carried into the next period's
// accounting, which is then the open one.
#pragma once

#include <filesystem>
#include <functional>

#include "base/Datum.h"

namespace kalvio {

class Buchhaltung;
class Programm;

struct UebertragsAuftrag {
  std::filesystem::path neueBasis;  // the next accounting, in the start directory
  VollesDatum start;                // the next period, checked
  VollesDatum ende;
  // In a revision the existing next accounting as StrukturVergleichen read
  // it; null otherwise.
  const Buchhaltung* naechste = nullptr;
  // Posts the periodic postings of the new accounting that have fallen due.
  std::function<void(Buchhaltung&)> faelligeBuchen;
};

enum class UebertragsStand {
  Uebertragen,     // the next accounting is open in `buchhaltung`
  Fehlgeschlagen,  // reported; the current accounting is open as before
  NichtGeoeffnet,  // carried forward, but the next accounting could not be opened (reported)
};

// Uebertragen: the new period set (the index re-based), the passwords of a
// revision taken over, Saldenuebertrag, the periodic postings moved (not in
// a revision), the structure file written under the new name (its lock
// taken, the old one let go), the old posting file closed, the new
// accounting opened without a password question, LASTSYS.NAM and the client
// register pointed at it (MandantNachfolger), text 320, and the due periodic
// postings. When a step before the structure file is written fails, memory
// is put back and the data files made for a new next accounting are
// removed again.
UebertragsStand Uebertragen(Programm& programm, Buchhaltung& buchhaltung, const UebertragsAuftrag& auftrag);

}  // namespace kalvio
