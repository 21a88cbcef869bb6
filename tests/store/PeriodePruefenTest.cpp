/*
 * Tests reading period dates typed in each date order, the check of a start and end date, writing
 * a period into StrukturInhalt, and the check of accounting names. Each kPerioden case is typed in
 * DMY, MDY and YMD order and checked against the expected text id, where 0 means accepted.
 */
#include "store/PeriodePruefen.h"

#include <gtest/gtest.h>

#include "store/NamePruefen.h"
#include "store/Textnummern.h"

namespace kalvio {
namespace {

struct Tag {
  int tag;
  int monat;
  std::string jahr;
};

// The date typed in the order of `format`.
std::string Getippt(const Tag& t, const Datumsformat& format) {
  // The year is passed on as given text, so both two-digit and four-digit years are read.
  const std::string d = std::to_string(t.tag), m = std::to_string(t.monat), s = format.trenner;
  if (format.reihenfolge == "DMY") return d + s + m + s + t.jahr;
  if (format.reihenfolge == "MDY") return m + s + d + s + t.jahr;
  // Any order other than DMY or MDY puts the year first, which covers "YMD".
  return t.jahr + s + m + s + d;
}

struct PeriodenFall {
  Tag start;
  Tag ende;
  TextId erwartet;
};

// The cases show that a twelve-month period must start on the 1st, while a shorter one may start
// on any day, and that anything longer than twelve months is refused.
const PeriodenFall kPerioden[] = {
    {{1, 7, "98"}, {30, 6, "99"}, 0},
    {{1, 1, "24"}, {31, 12, "24"}, 0},
    {{1, 7, "99"}, {30, 6, "00"}, 0},   // over the turn of the century
    {{16, 3, "24"}, {20, 5, "24"}, 0},  // shorter than a year: any first day
    {{1, 7, "98"}, {31, 7, "99"}, TextPeriodeZuLang},
    {{1, 7, "98"}, {31, 8, "99"}, TextPeriodeZuLang},
    {{1, 1, "24"}, {31, 12, "26"}, TextPeriodeZuLang},
    {{16, 7, "98"}, {15, 7, "99"}, TextNichtAmMonatsersten},
    {{1, 3, "99"}, {31, 12, "98"}, TextEndeVorBeginn},
    {{15, 3, "24"}, {10, 3, "24"}, TextEndeVorBeginn},  // same month, the end day first
    {{1, 4, "24"}, {31, 3, "24"}, TextEndeVorBeginn},
    // One century rule: 49 is 2049, 50 is 1950.
    {{1, 1, "49"}, {31, 12, "50"}, TextEndeVorBeginn},
    {{1, 7, "2024"}, {30, 6, "2025"}, 0},
};

TEST(PeriodePruefen, FaelleInJederDatumsreihenfolge) {
  for (const char* reihenfolge : {"DMY", "MDY", "YMD"}) {
    // Only MDY uses "/"; the other orders use ".".
    const Datumsformat format{reihenfolge[0] == 'M' ? "/" : ".", reihenfolge};
    for (const PeriodenFall& fall : kPerioden) {
      const std::string start = Getippt(fall.start, format), ende = Getippt(fall.ende, format);
      SCOPED_TRACE(std::string(reihenfolge) + " " + start + " - " + ende);
      const auto s = PeriodenDatumLesen(start, format);
      const auto e = PeriodenDatumLesen(ende, format);
      ASSERT_TRUE(s.Ok() && e.Ok());
      EXPECT_EQ(s->tag, fall.start.tag);
      EXPECT_EQ(s->monat, fall.start.monat);
      EXPECT_EQ(PeriodePruefen(*s, *e), fall.erwartet);
    }
  }
}

TEST(PeriodePruefen, JahrWirdZweistelligGespeichert) {
  const Datumsformat dmy{".", "DMY"};
  struct Fall {
    const char* text;
    const char* jahr;  // nullptr: refused
    TextId fehler;
  } const faelle[] = {
      {"1.7.24", "24", 0},        {"1.7.2024", "24", 0},       {"1.7.1998", "98", 0},
      {"1.7.5", "05", 0},         {"1.1.2050", nullptr, 1503}, {"1.1.1949", nullptr, 1503},
      {"1.1.124", nullptr, 1271}, {"1.1.", nullptr, 1271},     {"1.1", nullptr, 1271},
      {"1.1.2x", nullptr, 1271},  {"31.4.24", nullptr, 1280},  {"29.2.2023", nullptr, 1280},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.text);
    const auto datum = PeriodenDatumLesen(fall.text, dmy);
    if (fall.jahr == nullptr) {
      EXPECT_EQ(datum.FehlerText(), fall.fehler);
    } else {
      ASSERT_TRUE(datum.Ok());
      EXPECT_EQ(datum->jahrText, fall.jahr);
      // The century is derived from the stored two-digit text, not from the typed form.
      EXPECT_EQ(datum->jahrhundert, Jahrhundert(fall.jahr));
    }
  }
}

TEST(PeriodePruefen, PeriodeSetzenFuelltTexteInDerReihenfolge) {
  const Datumsformat mdy{"/", "MDY"};
  StrukturInhalt inhalt;
  inhalt.neueBuchhaltung = true;
  // "7/1/2024" in MDY order gives startDatumText "07/01/24": the day and month are zero-padded and
  // the year is cut to two digits, with "20" kept as the century.
  PeriodeSetzen(inhalt, *PeriodenDatumLesen("7/1/2024", mdy), *PeriodenDatumLesen("6/30/25", mdy), mdy);
  EXPECT_EQ(inhalt.startDatumText, "07/01/24");
  EXPECT_EQ(inhalt.endDatumText, "06/30/25");
  EXPECT_EQ(inhalt.periodenStart, KalenderTagAus(1, 7));
  EXPECT_EQ(inhalt.periodenEnde, KalenderTagAus(30, 6));
  EXPECT_EQ(inhalt.startJahrhundert, "20");
  // Setting a period clears neueBuchhaltung.
  EXPECT_FALSE(inhalt.neueBuchhaltung);
}

TEST(NamePruefen, ZulaessigeUndAbgewieseneNamen) {
  struct Fall {
    const char* name;
    TextId erwartet;
  } const faelle[] = {
      {"FIRMA24", 0},
      {"A", 0},
      {"12345678", 0},
      {"MÜLLER", 0},
      {"", 314},
      {"FIRMA.24", 1259},
      {"123456789", 1258},
      {"FIR MA", 1258},
      {"A\"B", 1258},
      {"A/B", 1258},
      {"A\\B", 1258},
      {"A:B", 1258},
      {"A*", 1258},
      {"A?", 1258},
      {"A\tB", 1258},
      {"A<B", 1258},
      {"A;B", 1258},
      {"A,B", 1258},
      {"A+B=C", 1258},
      {"[A]", 1258},
      {"A|B", 1258},
      {"\xE2\x82\xAC", 0},
      {"\xE4\xB8\xAD", 1258},
  };
  for (const Fall& fall : faelle) EXPECT_EQ(NamePruefen(fall.name), fall.erwartet) << fall.name;
}

}  // namespace
}  // namespace kalvio
