// The printed journal: the postings of the journal window's order and range
// in the print columns, with page headers and page numbers.
#pragma once

#include "output/Druckauftrag.h"
#include "views/JournalZeilen.h"

namespace kalvio {

inline constexpr TextId TextDruckeJournal = 453;
inline constexpr TextId TextJournalNachNrTitel = 454;
inline constexpr TextId TextJournalNachDatNrTitel = 455;
inline constexpr TextId TextJournalDruckBeleg = 457;
inline constexpr TextId TextJournalDruckSoll = 458;
inline constexpr TextId TextJournalDruckHaben = 459;
inline constexpr TextId TextJournalDruckBetrag = 460;
inline constexpr TextId TextJournalDruckNr = 461;

// Prints the entries that `bereich` selects (the index must be in its
// order). Stops at DruckAbbruch; does not end the document.
void JournalDrucken(Druckauftrag& auftrag, const Buchhaltung& b, const JournalBereich& bereich,
                    const JournalDarstellung& darstellung);

}  // namespace kalvio
