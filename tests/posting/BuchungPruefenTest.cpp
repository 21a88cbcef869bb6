// The checks of a posting in their order: every failing field with its
// message, the amount limits of the display settings, the opening-day
// rules (off in English, the first one off for the import), the silent
// form, and the exchange rule with the amounts it negates.
#include "posting/BuchungPruefen.h"

#include <gtest/gtest.h>

#include "BuchenBeispiel.h"
#include "accounts/KontoPruefen.h"
#include "base/Betraege.h"
#include "posting/KontenOrdnen.h"
#include "posting/Textnummern.h"
#include "support/SkriptOberflaeche.h"

namespace kalvio {
namespace {

using namespace test;

struct Fall {
  const char* name;
  BuchungsTexte eingabe;
  int feld;  // expected FehlerFlag
  TextId text = 0;
  bool unbekannt = false;
  int sprachNr = SprachNrDeutsch;
  bool ausnahme = false;
  int darstellung = ZweiDezimalen;
  int textFakultativ = 0;
};

// Miete 6000 (expense) against Bank 2000 on 5 July: valid. Kapital 5000 is
// the opening-capital account; the period starts on 1 July.
const Fall kFaelle[] = {
    {"gueltig", Eingabe("5.7", "100,00", "6000", "2000"), FeldKeins},
    {"ohneTrenner", Eingabe("5-7", "100", "6000", "2000"), FeldDatum, TextFalscherSeparator},
    {"monat13", Eingabe("5.13", "100", "6000", "2000"), FeldDatum, TextUnzulaessigerMonat},
    {"tag31September", Eingabe("31.9", "100", "6000", "2000"), FeldDatum, TextTagImDatum},
    {"datumVorBetrag", Eingabe("31.9", "x", "", ""), FeldDatum, TextTagImDatum},
    {"betragKeineZahl", Eingabe("5.7", "12x", "6000", "2000"), FeldBetrag, 1035},
    {"betragNull", Eingabe("5.7", "0", "6000", "2000"), FeldBetrag, 1035},
    {"betragUnterEinemRappen", Eingabe("5.7", "0,009", "6000", "2000"), FeldBetrag, 1035},
    {"betragEinRappen", Eingabe("5.7", "-0,01", "6000", "2000"), FeldKeins},
    {"betragGrenze", Eingabe("5.7", "100000000", "6000", "2000"), FeldKeins},
    {"betragUeberGrenze", Eingabe("5.7", "100000000,01", "6000", "2000"), FeldBetrag, 1035},
    {"betragUeberGrenzeDreiDezimalen", Eingabe("5.7", "100000000,001", "6000", "2000"), FeldBetrag, 1035, false,
     SprachNrDeutsch, false, DreiDezimalen},
    {"ganzzahligGross", Eingabe("5.7", "9999999999", "6000", "2000"), FeldKeins, 0, false, SprachNrDeutsch, false,
     Ganzzahlig},
    // Rounded to whole numbers it is no amount any more.
    {"ganzzahligAufNullGerundet", Eingabe("5.7", "0,4", "6000", "2000"), FeldBetrag, 1035, false, SprachNrDeutsch,
     false, Ganzzahlig},
    {"ganzzahligZuGross", Eingabe("5.7", "10000000000", "6000", "2000"), FeldBetrag, 1035, false, SprachNrDeutsch,
     false, Ganzzahlig},
    {"betragVorKonto", Eingabe("5.7", "0", "", "2000"), FeldBetrag, 1035},
    {"kontoLeer", Eingabe("5.7", "100", "", "2000"), FeldKonto, TextKontonummerAusserhalb},
    {"kontoZuGross", Eingabe("5.7", "1000000", "", "2000"), FeldKonto, TextKontonummerAusserhalb},
    {"kontoBuchstaben", Eingabe("5.7", "100", "60a", "2000"), FeldKonto, TextKontonummerAusserhalb},
    {"kontoUnbekannt", Eingabe("5.7", "100", "1234", "2000"), FeldKonto, TextKontoExistiertNicht, true},
    // The exchange rule runs before the account checks and takes an unknown
    // number as line 0, ahead of every class: against an expense, revenue or
    // liability it goes first and the first field is blamed. The group line
    // after the revenues goes second against the bank.
    {"kontoGruppe", Eingabe("5.7", "100", "9000", "2000"), FeldGegenkonto, TextKeinDetailkonto},
    {"gegenkontoUnbekannt", Eingabe("5.7", "100", "6000", "1234"), FeldKonto, TextKontoExistiertNicht, true},
    {"gegenkontoUnbekanntNachPassivkonto", Eingabe("5.7", "100", "4000", "1234"), FeldKonto, TextKontoExistiertNicht,
     true},
    {"gegenkontoUnbekanntNachAktivkonto", Eingabe("5.7", "100", "2000", "1234"), FeldGegenkonto,
     TextKontoExistiertNicht, true},
    {"gegenkontoLeer", Eingabe("5.7", "100", "6000", ""), FeldKonto, TextKontonummerAusserhalb},
    {"gegenkontoLeerNachAktivkonto", Eingabe("5.7", "100", "2000", ""), FeldGegenkonto, TextKontonummerAusserhalb},
    {"gleicheKonten", Eingabe("5.7", "100", "2000", "02000"), FeldKonto, TextKontenGleich},
    {"ersterTag", Eingabe("1.7", "100", "6000", "2000"), FeldDatum, TextNurStartkapitalAmErstenTag},
    {"ersterTagEnglisch", Eingabe("1.7", "100", "6000", "2000"), FeldKeins, 0, false, SprachNrEnglisch},
    {"ersterTagImport", Eingabe("1.7", "100", "6000", "2000"), FeldKeins, 0, false, SprachNrDeutsch, true},
    {"ersterTagFranzoesisch", Eingabe("1.7", "100", "6000", "2000"), FeldDatum, TextNurStartkapitalAmErstenTag, false,
     2},
    {"kapitalAmErstenTag", Eingabe("1.7", "100", "2000", "5000"), FeldKeins},
    {"kapitalNullAmErstenTag", Eingabe("1.7", "0", "2000", "5000"), FeldKeins},
    {"kapitalZweiterTag", Eingabe("2.7", "100", "2000", "5000"), FeldDatum, TextStartkapitalNurAmErstenTag},
    {"kapitalZweiterTagImport", Eingabe("2.7", "100", "2000", "5000"), FeldDatum, TextStartkapitalNurAmErstenTag, false,
     SprachNrDeutsch, true},
    {"kapitalZweiterTagEnglisch", Eingabe("2.7", "100", "2000", "5000"), FeldKeins, 0, false, SprachNrEnglisch},
    {"textLeer", Eingabe("5.7", "100", "6000", "2000", "   "), FeldText, TextBuchungstextFehlt},
    {"textFakultativ", Eingabe("5.7", "100", "6000", "2000", ""), FeldKeins, 0, false, SprachNrDeutsch, false,
     ZweiDezimalen, 1},
};

class BuchungPruefenTest : public ::testing::TestWithParam<Fall> {};

TEST_P(BuchungPruefenTest, ErsterFehlerMitMeldung) {
  const Fall& fall = GetParam();
  for (const bool still : {false, true}) {
    SCOPED_TRACE(still ? "silent" : "with messages");
    Buchhaltung b;
    BuchenVorbereiten(b);
    b.betragsDarstellung = fall.darstellung;
    b.textFakultativ = fall.textFakultativ;
    PruefRahmen rahmen = DeutscherRahmen();
    rahmen.sprachNr = fall.sprachNr;
    rahmen.eroeffnungsAusnahme = fall.ausnahme;
    rahmen.still = still;
    const Texte texte;  // the messages in German whatever the rules' language
    SkriptOberflaeche ui;
    // Text 1264 shows even when silent.
    if (fall.text != 0 && (!still || fall.text == TextKeinDetailkonto)) ui.ErwarteMeldung(texte(fall.text));
    BuchungsTexte eingabe = fall.eingabe;
    BuchungsAttribute attribute;
    const BuchungsPruefung p = BuchungPruefen(b, eingabe, attribute, rahmen, ui, texte);
    EXPECT_EQ(p.fehlerFlag, fall.feld);
    EXPECT_EQ(p.fehlerText, fall.text);
    EXPECT_EQ(p.kontoUnbekannt, fall.unbekannt);
    EXPECT_EQ(ui.Probleme(), "");
    for (const Meldung& m : ui.meldungen) EXPECT_EQ(m.titelId, 11);
  }
}

INSTANTIATE_TEST_SUITE_P(Faelle, BuchungPruefenTest, ::testing::ValuesIn(kFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BuchungPruefen, GueltigeBuchungLiefertTagBetragUndKontenInGespeicherterOrdnung) {
  Buchhaltung b;
  BuchenVorbereiten(b);
  SkriptOberflaeche ui;
  BuchungsTexte eingabe = Eingabe("5.8", "1.234,50", "6000", "2000");
  BuchungsAttribute attribute;
  const BuchungsPruefung p = BuchungPruefen(b, eingabe, attribute, DeutscherRahmen(), ui, Texte());
  ASSERT_TRUE(p.Ok());
  // Expense against bank is stored as bank against expense, negated.
  EXPECT_TRUE(p.getauscht);
  EXPECT_EQ(p.konto1, Bank);
  EXPECT_EQ(p.konto2, Miete);
  EXPECT_EQ(p.betrag, Geldbetrag::AusRoh(-12345000));
  EXPECT_EQ(p.datum.kalenderTag, 31 + 5 + 6 * 31);
  EXPECT_EQ(eingabe.konto, "2000");
  EXPECT_EQ(eingabe.gegenkonto, "6000");
  EXPECT_EQ(eingabe.betrag, "-1234,50");
}

TEST(BuchungPruefen, EinBetragDerKeineZahlIstWirdDurchDieSchlichteLesungErsetzt) {
  Buchhaltung b;
  BuchenVorbereiten(b);
  PruefRahmen rahmen = DeutscherRahmen();
  rahmen.still = true;
  SkriptOberflaeche ui;
  BuchungsTexte eingabe = Eingabe("5.7", "12x", "2000", "6000");
  BuchungsAttribute attribute;
  EXPECT_EQ(BuchungPruefen(b, eingabe, attribute, rahmen, ui, Texte()).fehlerFlag, FeldBetrag);
  EXPECT_EQ(eingabe.betrag, "12");
}

// More decimals than the display shows: stored as shown, rounded by the
// display's rule (halves up, negative halves too), and the field shows what
// is stored; an amount that needs no rounding keeps its text.
TEST(BuchungPruefen, BetragWirdAufDieAngezeigtenDezimalenGerundet) {
  struct Rundung {
    const char* getippt;
    int darstellung;
    std::int64_t roh;
    const char* feld;
  };
  const Rundung faelle[] = {
      {"12,3456", ZweiDezimalen, 123500, "12,35"},
      {"12,345", ZweiDezimalen, 123500, "12,35"},
      {"-12,345", ZweiDezimalen, -123400, "-12,34"},
      {"12,5", ZweiDezimalen, 125000, "12,5"},
      {"2,5", Ganzzahlig, 30000, "3"},
      {"12,3456", DreiDezimalen, 123460, "12,346"},
      {"0,011", ZweiDezimalen, 100, "0,01"},
  };
  for (const Rundung& fall : faelle) {
    SCOPED_TRACE(fall.getippt);
    Buchhaltung b;
    BuchenVorbereiten(b);
    b.betragsDarstellung = fall.darstellung;
    SkriptOberflaeche ui;
    BuchungsTexte eingabe = Eingabe("5.7", fall.getippt, "2000", "6000");
    BuchungsAttribute attribute;
    const BuchungsPruefung p = BuchungPruefen(b, eingabe, attribute, DeutscherRahmen(), ui, Texte());
    ASSERT_TRUE(p.Ok());
    EXPECT_FALSE(p.getauscht);
    EXPECT_EQ(p.betrag.Roh(), fall.roh);
    EXPECT_EQ(eingabe.betrag, fall.feld);
  }
}

struct Tausch {
  const char* konto;
  const char* gegenkonto;
  const char* betrag;
  int darstellung;
  bool getauscht;
  const char* betragDanach;
};

TEST(KontenOrdnen, TauschtKontenUndNegiertBetragUndFremdbetrag) {
  const Tausch faelle[] = {
      {"6000", "2000", "100", ZweiDezimalen, true, "-100,00"},              // rule A: expense first
      {"8000", "4000", "-7,5", ZweiDezimalen, true, "7,50"},                // rule A: revenue against a liability
      {"4000", "1000", "250", ZweiDezimalen, true, "-250,00"},              // rule B: liability before asset
      {"2000", "6000", "100", ZweiDezimalen, false, "100"},                 // already in order
      {"6000", "7000", "100", ZweiDezimalen, false, "100"},                 // two expenses
      {"6000", "1234", "100", ZweiDezimalen, true, "-100,00"},              // unknown account: line 0, goes first
      {"2000", "1234", "100", ZweiDezimalen, false, "100"},                 // ... but not before an asset
      {"6000", "2000", "1,005", DreiDezimalen, true, "-1,005"},             // three decimals kept
      {"6000", "2000", "1,0051", ZweiDezimalen, true, "-1,0051"},           // no digit lost
      {"6000", "2000", "1.234.567,8", ZweiDezimalen, true, "-1234567,80"},  // no separators in the field
      {"6000", "2000", "abc", ZweiDezimalen, true, "abc"},                  // no number: left for the check
  };
  Buchhaltung b;
  BuchenVorbereiten(b);
  for (const Tausch& f : faelle) {
    SCOPED_TRACE(std::string(f.konto) + "/" + f.gegenkonto + " " + f.betrag);
    BuchungsTexte t = Eingabe("5.7", f.betrag, f.konto, f.gegenkonto);
    t.fremdbetrag = "50";
    BuchungsAttribute attribute;
    attribute.fremdbetrag = Geldbetrag::AusRoh(500000);
    EXPECT_EQ(KontenOrdnen(b.konten, t, attribute, f.darstellung, {",", "."}), f.getauscht);
    EXPECT_EQ(t.betrag, f.betragDanach);
    EXPECT_EQ(t.konto, f.getauscht ? f.gegenkonto : f.konto);
    EXPECT_EQ(t.gegenkonto, f.getauscht ? f.konto : f.gegenkonto);
    const bool ganz = f.darstellung == Ganzzahlig;
    EXPECT_EQ(t.fremdbetrag, f.getauscht ? (f.darstellung == DreiDezimalen ? "-50,000"
                                            : ganz                         ? "-50"
                                                                           : "-50,00")
                                         : "50");
    EXPECT_EQ(attribute.fremdbetrag, Geldbetrag::AusRoh(f.getauscht ? -500000 : 500000));
  }
}

}  // namespace
}  // namespace kalvio
