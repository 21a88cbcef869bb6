// The small accounting the journal tests list: the sample chart (1000 to
// 8000, group heading 9000), the period 1.7.23 to 30.6.24, and seven
// posting records, one of them deleted, one stored with a negative amount,
// one that the exchange rule turns round on loading, one in the following
// calendar year, with marks and voucher numbers.
#pragma once

#include <vector>

#include "ledger/IndexAufbauen.h"
#include "ledger/IndexSortieren.h"
#include "posting/BuchenBeispiel.h"
#include "support/SkriptOberflaeche.h"

namespace kalvio::test {

constexpr std::int64_t JournalEinheit = 10000;

inline RohBuchung JournalPosten(int tag, int monat, std::int64_t betrag, int konto1, int konto2, std::string text,
                                char kennzeichen = ' ', std::int32_t beleg = 0) {
  RohBuchung roh;
  roh.datum = static_cast<std::int16_t>(KalenderTagAus(tag, monat));
  roh.betrag = betrag * JournalEinheit;
  roh.konto1 = static_cast<std::int16_t>(konto1);
  roh.konto2 = static_cast<std::int16_t>(konto2);
  roh.text = std::move(text);
  roh.kennzeichen = kennzeichen;
  roh.belegnummer = beleg;
  return roh;
}

inline std::vector<RohBuchung> JournalBuchungen() {
  return {
      JournalPosten(5, 7, 100, Kasse, Umsatz, "Verkauf", 'M', 42),  // 1
      JournalPosten(3, 7, -50, Bank, Miete, "Miete Juli"),          // 2: negative, debit Miete
      JournalPosten(10, 8, 20, Material, Kreditor, "Material"),     // 3: exchanged on loading
      RohBuchung{},                                                 // 4: deleted
      JournalPosten(1, 7, 1000, Kasse, Kapital, "Eroeffnung"),      // 5: opening day
      JournalPosten(15, 1, 30, Bank, Umsatz, "Januar", 'O'),        // 6: next calendar year
      JournalPosten(3, 7, 70, Kasse, Bank, "Einlage", ' ', 7),      // 7
  };
}

// The accounting loaded as an opening loads it: the index built and put
// into account order.
inline void JournalLaden(Buchhaltung& b, Oberflaeche& ui, const std::vector<RohBuchung>& buchungen) {
  std::string inhalt;
  for (const RohBuchung& roh : buchungen) inhalt += roh.Neu();
  BuchenVorbereiten(b, std::move(inhalt));
  IndexAufbauen(b, ui, Texte());
  IndexPruefen(b, ui, Texte());
}

}  // namespace kalvio::test
