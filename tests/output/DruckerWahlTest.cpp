/*
 * Tests the printer setup model: its entries are the system printers followed by one PDF-file
 * entry, the preselected entry follows the earlier choice, else the default printer, else the
 * first entry, and Wahl() gives what OK keeps. Texte selects the display language of caption, hint
 * and the PDF entry.
 */
#include "output/DruckerWahl.h"

#include <gtest/gtest.h>

namespace kalvio {
namespace {

using Namen = std::vector<std::string>;

// What the set-up lists and preselects for the system's printers and the
// choice so far, and what OK keeps without a change.
TEST(DruckerEinstellenModell, ListetSystemdruckerUndPdfDateiUndWaehltDieBisherigeWahl) {
  // Each case gives the system printers, the default, the earlier choice, the expected list index
  // and the choice OK would keep.
  const struct {
    const char* fall;
    Namen drucker;
    std::string standard;
    DruckerWahl wahl;
    int auswahl;
    DruckerWahl ok;
  } faelle[] = {
      {"no system printer: the PDF file", {}, "", {}, 0, {true, ""}},
      {"the default printer", {"Buero", "Keller"}, "Keller", {}, 1, {false, "Keller"}},
      {"the printer chosen before", {"Buero", "Keller"}, "Keller", {false, "Buero"}, 0, {false, "Buero"}},
      {"the PDF file chosen before", {"Buero", "Keller"}, "Keller", {true, "Buero"}, 2, {true, ""}},
      {"a printer gone, no default", {"Buero"}, "", {false, "Weg"}, 0, {false, "Buero"}},
  };
  const Texte texte;
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    DruckerEinstellenModell m(texte, f.drucker, f.standard, f.wahl);
    Namen eintraege = f.drucker;
    eintraege.push_back("PDF-Datei");
    EXPECT_EQ(m.eintraege, eintraege);
    EXPECT_EQ(m.Auswahl(), f.auswahl);
    EXPECT_EQ(m.SystemDruckerGewaehlt(), !f.ok.pdf);
    EXPECT_EQ(m.Wahl(), f.ok);
    // The hint is set only when no system printer exists.
    EXPECT_EQ(m.hinweis.empty(), !f.drucker.empty());
  }
}

TEST(DruckerEinstellenModell, TexteDerAnzeigespracheUndWahlDerListe) {
  const Texte deutsch;
  DruckerEinstellenModell ohne(deutsch, {}, "", {});
  EXPECT_EQ(ohne.caption, "Drucker einstellen");
  EXPECT_EQ(ohne.hinweis, "Es ist kein Drucker eingerichtet: Ausdrucke werden als PDF-Datei gespeichert.");

  const Texte englisch(Texttabelle::Eingebaut(), SprachNrEnglisch);
  DruckerEinstellenModell m(englisch, {"Office"}, "Office", {});
  EXPECT_EQ(m.caption, "Printer setup");
  EXPECT_EQ(m.eintraege, (Namen{"Office", "PDF file"}));
  m.Waehlen(1);
  EXPECT_EQ(m.Wahl(), (DruckerWahl{true, ""}));
  // An index past the list leaves the selection unchanged.
  m.Waehlen(2);  // no such entry
  EXPECT_EQ(m.Auswahl(), 1);
  m.Waehlen(0);
  EXPECT_EQ(m.Wahl(), (DruckerWahl{false, "Office"}));
}

TEST(InPdfDatei, GewaehltOderOhneSystemdrucker) {
  EXPECT_TRUE(InPdfDatei({true, ""}, {"Buero"}));
  // With no system printer the PDF file is used even though a printer name is stored.
  EXPECT_TRUE(InPdfDatei({false, "Buero"}, {}));
  EXPECT_FALSE(InPdfDatei({false, ""}, {"Buero"}));
}

}  // namespace
}  // namespace kalvio
