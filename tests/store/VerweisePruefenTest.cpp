/*
 * Checks VerweisePruefen against a table of small posting files, each paired with the exact
 * findings expected, in order. The cases treat a posting's number as its 1-based position in the
 * vector, a date of 0 as deleted, and -1 in a flag as an automatic tax or discount posting.
 */
#include "store/VerweisePruefen.h"

#include <gtest/gtest.h>

namespace kalvio {
namespace {

BuchungsSatz Satz(std::int16_t datum, std::int32_t steuer = 0, std::int32_t skonto = 0, std::int16_t istSteuer = 0,
                  std::int16_t istSkonto = 0) {
  BuchungsSatz satz;
  satz.datum = datum;
  satz.konto1 = 1;
  satz.konto2 = 2;
  satz.steuerVerweis = steuer;
  satz.skontoVerweis = skonto;
  satz.istSteuerbuchung = istSteuer;
  satz.istSkontobuchung = istSkonto;
  return satz;
}

TEST(VerweisePruefen, ALinkHoldsOnlyBothWaysBetweenLivePostings) {
  using A = VerweisArt;
  struct Fall {
    const char* name;
    std::vector<BuchungsSatz> saetze;
    std::vector<VerweisFund> funde;
  };
  // The third value of a finding is true where it lies on the automatic posting's side and false
  // where it lies on the base's; findings are listed by posting number.
  const Fall faelle[] = {
      {"tax and discount both ways", {Satz(5, 2, 3), Satz(5, 1, 0, -1), Satz(6, 0, 1, 0, -1)}, {}},
      {"no links", {Satz(5), Satz(6)}, {}},
      {"a deleted posting keeps no links", {Satz(0, 2), Satz(0, 7, 0, -1)}, {}},
      {"base killed before its tax posting", {Satz(5, 2)}, {{1, A::Steuer, false, 2}}},
      {"tax posting whose base was never linked", {Satz(5), Satz(5, 1, 0, -1)}, {{2, A::Steuer, true, 1}}},
      {"tax posting without a base", {Satz(5, 0, 0, -1)}, {{1, A::Steuer, true, 0}}},
      {"base names a deleted tax posting", {Satz(5, 2), Satz(0, 1, 0, -1)}, {{1, A::Steuer, false, 2}}},
      {"two postings naming each other, neither a tax posting",
       {Satz(5, 2), Satz(5, 1)},
       {{1, A::Steuer, false, 2}, {2, A::Steuer, false, 1}}},
      {"two tax postings of one base", {Satz(5, 3), Satz(5, 1, 0, -1), Satz(5, 1, 0, -1)}, {{2, A::Steuer, true, 1}}},
      {"discount posting pointing at itself", {Satz(5, 0, 1, 0, -1)}, {{1, A::Skonto, true, 1}}},
      {"base pointing at a posting number beyond the file", {Satz(5, 0, 40)}, {{1, A::Skonto, false, 40}}},
      {"tax posting whose base is an automatic posting",
       {Satz(5, 2, 0, 0, -1), Satz(5, 1, 0, -1)},
       {{1, A::Skonto, true, 0}, {2, A::Steuer, true, 1}}},
  };
  // SCOPED_TRACE names the failing case, and EXPECT_EQ lets the remaining cases run after one
  // fails.
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    EXPECT_EQ(VerweisePruefen(fall.saetze), fall.funde);
  }
}

}  // namespace
}  // namespace kalvio
