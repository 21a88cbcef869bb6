/*
 * Tests the check of a single posting record. SatzPruefen gives one finding per record, the first
 * broken rule in a fixed order, and resets an out-of-range voucher number in place without
 * failing. BefundMelden then turns a finding into a message. Each case starts from a live record
 * (date 100, accounts 1 and 2) and changes one thing.
 */
#include "files/SatzPruefen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "base/Textnummern.h"
#include "support/SkriptOberflaeche.h"

namespace kalvio {
namespace {

// 922337203685477 * 10000 = 9223372036854770000, which is 5807 below the largest int64. So Grenze
// + 1 can be formed without overflow, and amounts up to ±Grenze pass.
constexpr std::int64_t Grenze = 922337203685477LL * 10000;

BuchungsSatz Lebend() {
  BuchungsSatz satz;
  satz.datum = 100;
  satz.konto1 = 1;
  satz.konto2 = 2;
  return satz;
}

TEST(SatzPruefen, FindingsInTheirOrder) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Fall {
    const char* name;
    std::function<void(BuchungsSatz&)> aendern;
    SatzBefund befund;
  };
  // Dates pass within -372..372. A negative date with both accounts 0, and the all-zero record,
  // count as empty and pass. An account 0 beside a real account still fails.
  const Fall faelle[] = {
      {"live record", [](BuchungsSatz&) {}, SatzBefund::Gut},
      {"date 372", [](BuchungsSatz& s) { s.datum = 372; }, SatzBefund::Gut},
      {"date 373", [](BuchungsSatz& s) { s.datum = 373; }, SatzBefund::Datum},
      {"date -373", [](BuchungsSatz& s) { s.datum = -373; }, SatzBefund::Datum},
      {"date -32768", [](BuchungsSatz& s) { s.datum = -32768; }, SatzBefund::Datum},
      {"negative date: empty",
       [](BuchungsSatz& s) {
         s.datum = -5;
         s.konto1 = s.konto2 = 0;
       },
       SatzBefund::Gut},
      {"empty record", [](BuchungsSatz& s) { s = BuchungsSatz{}; }, SatzBefund::Gut},
      {"amount at the limit", [](BuchungsSatz& s) { s.betrag = Geldbetrag::AusRoh(-Grenze); }, SatzBefund::Gut},
      {"amount beyond", [](BuchungsSatz& s) { s.betrag = Geldbetrag::AusRoh(Grenze + 1); }, SatzBefund::Betrag},
      {"most negative amount", [](BuchungsSatz& s) { s.betrag = Geldbetrag::Min(); }, SatzBefund::Betrag},
      {"amount before account",
       [](BuchungsSatz& s) {
         // Amount and account are both wrong here and Betrag is reported, so amounts are checked
         // before accounts.
         s.betrag = Geldbetrag::Max();
         s.konto1 = 0;
       },
       SatzBefund::Betrag},
      {"account line 1000",
       [](BuchungsSatz& s) {
         s.konto1 = 1000;
         s.konto2 = -1000;
       },
       SatzBefund::Gut},
      {"account 1001", [](BuchungsSatz& s) { s.konto2 = 1001; }, SatzBefund::Konto},
      {"account -32768", [](BuchungsSatz& s) { s.konto1 = -32768; }, SatzBefund::Konto},
      {"account 0 of a posting", [](BuchungsSatz& s) { s.konto2 = 0; }, SatzBefund::Konto},
      {"account 1001 of an empty record",
       [](BuchungsSatz& s) {
         // Date 0 does not exempt account 1001 from the range -1000..1000.
         s.datum = 0;
         s.konto1 = 1001;
       },
       SatzBefund::Konto},
      {"flags -1", [](BuchungsSatz& s) { s.istSteuerbuchung = s.istSkontobuchung = -1; }, SatzBefund::Gut},
      {"flag 2", [](BuchungsSatz& s) { s.istSkontobuchung = 2; }, SatzBefund::Merkmale},
      {"link 32768",
       [](BuchungsSatz& s) {
         // Flags pass at -1 and links up to ±32768, while a flag of 2, a link of 32769 or the
         // int32 minimum give Merkmale. Tax rates up to magnitude 1e20 pass; 1e21, NaN and
         // infinity give Merkmale too.
         s.steuerVerweis = -32768;
         s.skontoVerweis = 32768;
       },
       SatzBefund::Gut},
      {"link 32769", [](BuchungsSatz& s) { s.skontoVerweis = 32769; }, SatzBefund::Merkmale},
      {"link most negative", [](BuchungsSatz& s) { s.steuerVerweis = std::numeric_limits<std::int32_t>::min(); },
       SatzBefund::Merkmale},
      {"rate 1e20", [](BuchungsSatz& s) { s.steuerSatz = -1e20; }, SatzBefund::Gut},
      {"rate 1e21", [](BuchungsSatz& s) { s.steuerSatz = 1e21; }, SatzBefund::Merkmale},
      {"rate NaN", [nan](BuchungsSatz& s) { s.steuerSatz = nan; }, SatzBefund::Merkmale},
      {"rate infinite", [inf](BuchungsSatz& s) { s.steuerSatz = -inf; }, SatzBefund::Merkmale},
      {"foreign amount", [](BuchungsSatz& s) { s.fremdbetrag = Geldbetrag::Min(); }, SatzBefund::Fremdbetrag},
  };
  for (const auto& fall : faelle) {
    BuchungsSatz satz = Lebend();
    fall.aendern(satz);
    // `aendern` edits a fresh live record, so cases never affect each other.
    EXPECT_EQ(SatzPruefen(satz).befund, fall.befund) << fall.name;
  }
}

TEST(SatzPruefen, SixDigitVoucherNumberIsResetWithoutFailing) {
  // Voucher numbers of six digits or more, in either sign down to the int32 minimum, are set to 0
  // and flagged, while the finding stays Gut.
  for (std::int32_t nummer : {100000, -100000, std::numeric_limits<std::int32_t>::min()}) {
    BuchungsSatz satz = Lebend();
    satz.belegnummer = nummer;
    const auto ergebnis = SatzPruefen(satz);
    EXPECT_EQ(ergebnis.befund, SatzBefund::Gut);
    EXPECT_TRUE(ergebnis.belegnummerZurueckgesetzt);
    EXPECT_EQ(satz.belegnummer, 0);
  }
  BuchungsSatz satz = Lebend();
  // -99999, the largest five-digit magnitude, is kept as it is.
  satz.belegnummer = -99999;
  EXPECT_FALSE(SatzPruefen(satz).belegnummerZurueckgesetzt);
  EXPECT_EQ(satz.belegnummer, -99999);
}

TEST(SatzPruefen, OnlyDateAndAccountFindingsAreShown) {
  test::SkriptOberflaeche ui;
  // Messages pad the posting number, as in "Nr.  7", and must arrive in this order.
  ui.ErwarteMeldung("Buchung Nr.  7: Unzulässiges Datum").ErwarteMeldung("Buchung Nr.  8: Kontonummer ausserhalb");
  const Texte texte;
  BefundMelden(SatzBefund::Datum, 7, ui, texte);
  BefundMelden(SatzBefund::Konto, 8, ui, texte);
  // Betrag, Merkmale and Fremdbetrag findings raise no message, so only two arrive.
  BefundMelden(SatzBefund::Betrag, 9, ui, texte);
  BefundMelden(SatzBefund::Merkmale, 9, ui, texte);
  BefundMelden(SatzBefund::Fremdbetrag, 9, ui, texte);
  EXPECT_EQ(ui.Probleme(), "");
  ASSERT_EQ(ui.meldungen.size(), 2u);
  EXPECT_EQ(ui.meldungen[0].titelId, TitelFehler);
  EXPECT_EQ(ui.meldungen[0].symbol, Symbol::Warnung);
}

}  // namespace
}  // namespace kalvio
