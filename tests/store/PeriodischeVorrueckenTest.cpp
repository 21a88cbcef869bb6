/*
 * Tests PeriodischeVorruecken, which moves each periodic posting's first date into the new period
 * when the accounting moves on. Each case fills StrukturInhalt with the new period and one
 * periodic posting with a first date and a rhythm. It then passes the old period together with the
 * calendar day of its end. It checks the new first date, that periZuletzt ends up empty and that
 * the text is kept. Postings without a readable date stay as they were.
 */
#include "store/PeriodischeVorruecken.h"

#include <gtest/gtest.h>

#include "files/StrukturInhalt.h"
#include "support/SkriptOberflaeche.h"

namespace kalvio {
namespace {

const Datumsformat kDmy{".", "DMY"};

// Twelve months from the 1st of `monat`.
Periode Zwoelf(int monat, const std::string& startJahr, const std::string& endJahr) {
  // The end is the last day of the month before the start month, with February always 28 days;
  // Zwoelf(7, "23", "24"), for example, gives 1.7.23 to 30.6.24.
  const int endMonat = monat == 1 ? 12 : monat - 1;
  const int endTag = endMonat == 2 ? 28 : (endMonat == 4 || endMonat == 6 || endMonat == 9 || endMonat == 11) ? 30 : 31;
  return Periode{1, monat, startJahr, endTag, endMonat, endJahr, 0};
}

struct Fall {
  Periode alt;
  Periode neu;
  int rhythmus;
  const char* erstmals;
  const char* erwartet;
};

TEST(PeriodischeVorruecken, ErsterTagNachDemAltenPeriodenende) {
  const Periode j24 = Zwoelf(1, "24", "24"), j25 = Zwoelf(1, "25", "25");
  const Periode h23 = Zwoelf(7, "23", "24"), h24 = Zwoelf(7, "24", "25");
  const Fall faelle[] = {
      {j24, j25, 1, "17.5", "1.1"},
      // Monday 1.1.24; 2024 has 366 days, so the next Monday is 6.1.25.
      {j24, j25, 2, "1.1", "6.1"},
      {j24, j25, 3, "1.1", "13.1"},
      {j24, j25, 4, "31.10", "31.1"},
      {h23, h24, 4, "31.5", "31.7"},  // the first 31st after 30.6.
      // Months without a 31st do not count: "every 3 months" goes on from
      // 31.1 over 31.3, 31.5, 31.7, 31.8, 31.10, 31.12, 31.1, 31.3 to 31.5.
      {j24, j25, 7, "31.1", "31.5"},
      // 29 February 2025 does not exist: the half-year falls on 29.3.
      {j24, j25, 9, "29.8", "29.3"},
      {j24, j25, 6, "15.12", "15.2"},
      {j24, j25, 8, "10.3", "10.3"},
      {j24, j25, 5, "29.2", "31.1"},
      {h23, h24, 5, "30.4", "31.7"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(std::to_string(fall.rhythmus) + " " + fall.erstmals);
    StrukturInhalt inhalt;
    inhalt.startTag = fall.neu.startTag;
    inhalt.startMonat = fall.neu.startMonat;
    inhalt.startJahr = fall.neu.startJahr;
    inhalt.endTag = fall.neu.endTag;
    inhalt.endMonat = fall.neu.endMonat;
    inhalt.endJahr = fall.neu.endJahr;
    // The base is the calendar day of the new start, which here is always the 1st of the start
    // month.
    inhalt.periodenBasis = KalenderTagAus(1, fall.neu.startMonat);
    inhalt.periodischeBuchungen = {{fall.erstmals, "10.00", "1000", "2000", "Miete", "5.5", fall.rhythmus}};
    test::SkriptOberflaeche ui;
    // The old period's end is given as a calendar day built from its end day and month.
    PeriodischeVorruecken(inhalt, {fall.alt, KalenderTagAus(fall.alt.endTag, fall.alt.endMonat)}, kDmy, ui, Texte());
    EXPECT_EQ(inhalt.periodischeBuchungen[0].periErstmals, fall.erwartet);
    EXPECT_EQ(inhalt.periodischeBuchungen[0].periZuletzt, "");
    EXPECT_EQ(inhalt.periodischeBuchungen[0].periText, "Miete");
    EXPECT_EQ(ui.Probleme(), "");
  }
}

TEST(PeriodischeVorruecken, OhneDatumOderUnlesbarBleibtEsStehen) {
  StrukturInhalt inhalt;
  inhalt.startTag = inhalt.startMonat = 1;
  inhalt.startJahr = inhalt.endJahr = "25";
  inhalt.endTag = 31;
  inhalt.endMonat = 12;
  inhalt.periodenBasis = 1;
  // The first posting has no date and the second uses "-", which DMY does not separate by, so
  // neither can be moved.
  inhalt.periodischeBuchungen = {{"", "1.00", "1", "2", "leer", "", 4}, {"31-1", "1.00", "1", "2", "kaputt", "3.3", 4}};
  const auto vorher = inhalt.periodischeBuchungen;
  test::SkriptOberflaeche ui;
  ui.ErwarteMeldung("");  // the date without separator is reported
  PeriodischeVorruecken(inhalt, {Periode{1, 1, "24", 31, 12, "24", 0}, KalenderTagAus(31, 12)}, kDmy, ui, Texte());
  EXPECT_EQ(inhalt.periodischeBuchungen, vorher);
  EXPECT_EQ(ui.Probleme(), "");
}

}  // namespace
}  // namespace kalvio
