/*
 * Prints each message's title and text to the given stream, remembers whether any message reported
 * a write failure, and answers with the most cautious button of its set.
 */
#include "cli/KonsolenOberflaeche.h"

namespace kalvio::cli {

Antwort KonsolenOberflaeche::Melden(const Meldung& meldung) {
  aus_ << meldung.titel << ": " << meldung.text << '\n';
  schreibFehler_ = schreibFehler_ || meldung.schreibFehler;
  switch (meldung.knoepfe) {
    case Knoepfe::Ok: return Antwort::Ok;
    case Knoepfe::OkAbbrechen: return Antwort::Abbrechen;
    case Knoepfe::JaNein: return Antwort::Nein;
    case Knoepfe::JaNeinAbbrechen: return Antwort::Abbrechen;
  }
  return Antwort::Abbrechen;
}

}  // namespace kalvio::cli
