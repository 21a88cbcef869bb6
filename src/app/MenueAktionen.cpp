// What each menu entry of the main window does.
#include <array>

#include "app/MainMenuModell.h"
#include "base/Betraege.h"
#include "frame/Fensternamen.h"

namespace kalvio {
namespace {

// An entry that sets output values and opens a window or presses a button.
struct Aufruf {
  // The clicked name is compared with this field and the first matching row is used, so a name
  // listed twice would only ever run its first row.
  std::string_view eintrag;
  // Sorting runs before any output value is written, so the report window reads a sorted posting
  // index.
  bool sortieren = false;            // IndexPruefen first
  // Entries that open a chooser window, such as Drucken_Konto_Alle or the Namenliste and memo
  // entries, leave it at -1 and keep whatever target is already set.
  int ziel = -1;                     // AusgabeZiel; -1 leaves it
  const char* schluessel = nullptr;  // BerichtSchluessel; nullptr leaves it
  int umfang = -1;                   // DruckUmfang; -1 leaves it
  // Zero is the leave marker, so a status of 0 cannot be set through this table;
  // Drucken_Konto_Bereich is the only row that sets 1.
  int kontenbereich = 0;             // KontenbereichStatus; 0 leaves it
  // EintragAusfuehren compares with KeineGliederung itself, so that one value can never be written
  // through the table.
  int art = KeineGliederung;         // the user-defined statement kind; 0 leaves it
  bool aufrufer = false;             // Aufrufer = "MainMenu"
  bool buchenZuruecksetzen = false;  // the posting window's modes reset
  // A non-null window is checked first: when it is set, the button number is not looked at.
  const char* fenster = nullptr;     // the window to show ...
  // Read only when a window is shown; rows that press a button ignore it.
  bool modal = true;
  int knopf = -1;  // ... or the toolbar button to press
};

// AusgabeZiel is set by the entries that run, never by a submenu that opens:
// merely looking into the submenu must not make the next report print.
constexpr Aufruf kAufrufe[] = {
    {.eintrag = "Datei_Laden", .knopf = 0},
    {.eintrag = "Datei_Sichern", .fenster = fensternamen::frmPath},
    {.eintrag = "Datei_Import_Standard", .fenster = fensternamen::FileImportForm, .modal = false},
    {.eintrag = "Datei_Import_UBSPay", .fenster = fensternamen::FileUBSImportForm, .modal = false},

    {.eintrag = "Drucken_Konto_Einzel",
     .sortieren = true,
     .ziel = AufDrucker,
     .schluessel = "GANZ",
     .umfang = EinKonto,
     .knopf = 3},
    {.eintrag = "Drucken_Konto_Bereich",
     .sortieren = true,
     .ziel = AufDrucker,
     .schluessel = "GANZ",
     .umfang = Kontenbereich,
     .kontenbereich = 1,
     .knopf = 3},
    {.eintrag = "Drucken_Konto_Alle",
     .sortieren = true,
     .schluessel = "GANZ",
     .umfang = AlleKonten,
     .fenster = fensternamen::DruckAbbrForm},
    {.eintrag = "Drucken_Bilanz_Standard_Zwei",
     .sortieren = true,
     .ziel = AufDrucker,
     .schluessel = "BILANZ",
     .knopf = 5},
    {.eintrag = "Drucken_Bilanz_Standard_Eine",
     .sortieren = true,
     .ziel = AufDrucker,
     .schluessel = "BILANZUSA",
     .buchenZuruecksetzen = true,
     .fenster = fensternamen::BilanzUSA},
    {.eintrag = "Drucken_Bilanz_Bilanz",
     .sortieren = true,
     .ziel = AufDrucker,
     .schluessel = "BWA",
     .art = GliederungBilanz,
     .buchenZuruecksetzen = true,
     .fenster = fensternamen::BWAForm,
     .modal = false},
    {.eintrag = "Drucken_Bilanz_Erfolg",
     .sortieren = true,
     .ziel = AufDrucker,
     .schluessel = "BWA",
     .art = GliederungErfolg,
     .buchenZuruecksetzen = true,
     .fenster = fensternamen::BWAForm,
     .modal = false},
    {.eintrag = "Drucken_SumSal",
     .sortieren = true,
     .ziel = AufDrucker,
     .schluessel = "SUMSAL",
     .buchenZuruecksetzen = true,
     .fenster = fensternamen::SumSalForm},
    {.eintrag = "Drucken_Journal", .sortieren = true, .ziel = AufDrucker, .schluessel = "JOURNAL", .knopf = 4},
    {.eintrag = "Drucken_MonEA",
     .sortieren = true,
     .ziel = AufDrucker,
     .schluessel = "MONEA",
     .fenster = fensternamen::MonEinAusForm,
     .modal = false},
    {.eintrag = "Drucken_BWA",
     .sortieren = true,
     .ziel = AufDrucker,
     .schluessel = "BWA",
     .art = GliederungBwa,
     .buchenZuruecksetzen = true,
     .fenster = fensternamen::BWAForm,
     .modal = false},
    {.eintrag = "Drucken_JahrUe", .sortieren = true, .ziel = AufDrucker, .schluessel = "JAHRUE", .knopf = 6},
    {.eintrag = "Drucken_MonUe",
     .sortieren = true,
     .ziel = AufDrucker,
     .schluessel = "MONUE",
     .fenster = fensternamen::MonUeberForm,
     .modal = false},
    {.eintrag = "Drucken_Namenliste", .schluessel = "NAMEN", .fenster = fensternamen::DruckAbbrForm},
    {.eintrag = "Drucken_BuMemos", .sortieren = true, .schluessel = "BUCHMEMO", .fenster = fensternamen::DruckAbbrForm},
    {.eintrag = "Drucken_PlanMemos",
     .sortieren = true,
     .schluessel = "PLANMEMO",
     .fenster = fensternamen::DruckAbbrForm},

    {.eintrag = "Export_Konto_Einzel",
     .sortieren = true,
     .ziel = InTextdatei,
     .schluessel = "GANZ",
     .umfang = EinKonto,
     .knopf = 3},
    {.eintrag = "Export_Konto_Alle",
     .sortieren = true,
     .schluessel = "GANZ",
     .umfang = AlleKonten,
     .fenster = fensternamen::FileExportForm},
    {.eintrag = "Export_Bilanz_Standard_Zwei",
     .sortieren = true,
     .ziel = InTextdatei,
     .schluessel = "BILANZ",
     .knopf = 5},
    {.eintrag = "Export_Bilanz_Standard_Eine",
     .sortieren = true,
     .ziel = InTextdatei,
     .schluessel = "BILANZUSA",
     .buchenZuruecksetzen = true,
     .fenster = fensternamen::BilanzUSA},
    {.eintrag = "Export_Bilanz_Monatlich",
     .sortieren = true,
     .ziel = InTextdatei,
     .schluessel = "BILANZMONATLICH",
     .knopf = 5},
    {.eintrag = "Export_Bilanz_Bilanz",
     .sortieren = true,
     .ziel = InTextdatei,
     .schluessel = "BWA",
     .art = GliederungBilanz,
     .fenster = fensternamen::BWAForm},
    {.eintrag = "Export_Bilanz_Erfolg",
     .sortieren = true,
     .ziel = InTextdatei,
     .schluessel = "BWA",
     .art = GliederungErfolg,
     .fenster = fensternamen::BWAForm},
    {.eintrag = "Export_SumSal",
     .sortieren = true,
     .ziel = InTextdatei,
     .schluessel = "SUMSAL",
     .buchenZuruecksetzen = true,
     .fenster = fensternamen::SumSalForm},
    {.eintrag = "Export_Journal", .sortieren = true, .ziel = InTextdatei, .schluessel = "JOURNAL", .knopf = 4},
    {.eintrag = "Export_MonEA",
     .sortieren = true,
     .ziel = InTextdatei,
     .schluessel = "MONEA",
     .fenster = fensternamen::MonEinAusForm},
    {.eintrag = "Export_BWA",
     .sortieren = true,
     .ziel = InTextdatei,
     .schluessel = "BWA",
     .art = GliederungBwa,
     .fenster = fensternamen::BWAForm,
     .modal = false},
    {.eintrag = "Export_JahrUe", .sortieren = true, .ziel = InTextdatei, .schluessel = "JAHRUE", .knopf = 6},
    {.eintrag = "Export_MonUe",
     .sortieren = true,
     .ziel = InTextdatei,
     .schluessel = "MONUE",
     .fenster = fensternamen::MonUeberForm},
    {.eintrag = "Export_Namenliste", .schluessel = "NAMEN", .fenster = fensternamen::FileExportForm},
    {.eintrag = "Export_BuMemos", .sortieren = true, .schluessel = "BUCHMEMO", .fenster = fensternamen::FileExportForm},
    {.eintrag = "Export_PlanMemos",
     .sortieren = true,
     .schluessel = "PLANMEMO",
     .fenster = fensternamen::FileExportForm},

    {.eintrag = "Buchen", .knopf = 2},

    {.eintrag = "Ansch_Konto", .knopf = 3},
    {.eintrag = "Ansch_Jour", .knopf = 4},
    {.eintrag = "Ansch_BilErf_Standard_Eine",
     .sortieren = true,
     .buchenZuruecksetzen = true,
     .fenster = fensternamen::BilanzUSA},
    {.eintrag = "Ansch_BilErf_Bilanz", .art = GliederungBilanz, .fenster = fensternamen::BWAForm},
    {.eintrag = "Ansch_BilErf_Erfolg", .art = GliederungErfolg, .fenster = fensternamen::BWAForm},
    {.eintrag = "Ansch_SumSal", .sortieren = true, .fenster = fensternamen::SumSalForm},
    {.eintrag = "Ansch_MonEA", .fenster = fensternamen::MonEinAusForm},
    {.eintrag = "Ansch_Stat", .fenster = fensternamen::StatistikForm},
    {.eintrag = "Ansch_UstVoran", .fenster = fensternamen::UstVorShoForm},
    {.eintrag = "Ansch_BWA", .art = GliederungBwa, .fenster = fensternamen::BWAForm},

    {.eintrag = "Planen_JahrUe", .knopf = 6},
    {.eintrag = "Planen_MonUe", .sortieren = true, .fenster = fensternamen::MonUeberForm},
    {.eintrag = "Planen_LetztMon", .fenster = fensternamen::LetztenMonatAbfragen},
    {.eintrag = "Planen_UebernahmeBud", .fenster = fensternamen::Budgetuebernahme},

    {.eintrag = "Struktur_Plan", .sortieren = true, .fenster = fensternamen::Kontenplan_Form},
    {.eintrag = "Struktur_Buchper", .aufrufer = true, .fenster = fensternamen::Buchperiode_Form},

    {.eintrag = "Optionen_BuchSuch", .knopf = 7},
    {.eintrag = "Optionen_StandardBuch", .aufrufer = true, .fenster = fensternamen::StaBuList_Form},
    {.eintrag = "Optionen_Peribuch", .aufrufer = true, .fenster = fensternamen::PeriBuList_Form},
    {.eintrag = "Optionen_UstVorDef", .aufrufer = true, .fenster = fensternamen::UstVordeForm},
    {.eintrag = "Optionen_BilErDef_Bilanz",
     .art = GliederungBilanz,
     .aufrufer = true,
     .fenster = fensternamen::BilErDefForm},
    {.eintrag = "Optionen_BilErDef_Erfolg",
     .art = GliederungErfolg,
     .aufrufer = true,
     .fenster = fensternamen::BilErDefForm},
    {.eintrag = "Optionen_BilErDef_BWA", .art = GliederungBwa, .aufrufer = true, .fenster = fensternamen::BilErDefForm},
    {.eintrag = "Optionen_Currencies", .aufrufer = true, .fenster = fensternamen::CurrencyForm},
    {.eintrag = "Optionen_Passwort", .sortieren = true, .fenster = fensternamen::PassWDef_Form, .modal = false},
    {.eintrag = "Optionen_Buchungsformular", .fenster = fensternamen::Textmode_Form},
    {.eintrag = "Optionen_Kontoblatt", .fenster = fensternamen::KtoblattMode_Form},
    {.eintrag = "Optionen_ProgStart", .fenster = fensternamen::StartOptForm},
    {.eintrag = "Optionen_Taschenrechner", .knopf = 8},

    {.eintrag = "Hilfe_Inhalt", .knopf = 9},
};

// Language entries are this prefix plus a name from kSprachen; for example
// "Optionen_Sprache_Englisch" leaves "Englisch", found at index 1, so SpracheWaehlen(1) runs.
constexpr std::string_view kSprachPraefix = "Optionen_Sprache_";
// The position of a name is the number passed to SpracheWaehlen, and each name must equal the
// suffix of the menu tree's language rows byte for byte, umlauts included.
constexpr std::array<std::string_view, AnzahlSprachen> kSprachen = {"Deutsch", "Englisch", "Französisch", "Spanisch",
                                                                    "Dänisch"};

}  // namespace

// Looks the name up in kAufrufe first; a matching row is applied in a fixed order (sort, output
// values, caller, posting-window reset, then window or button) and ends the call. Names not in the
// table go to the chain of special cases below, and a name matched by neither, such as a submenu's
// own name, does nothing.
void MainMenuModell::EintragAusfuehren(std::string_view name) {
  for (const Aufruf& aufruf : kAufrufe) {
    if (aufruf.eintrag != name) continue;
    // A reference, so the fields below change the program's shared output values that the opened
    // window or pressed button then reads.
    Ausgabewerte& a = programm_.ausgabe;
    if (aufruf.sortieren) Sortieren();
    if (aufruf.ziel >= 0) a.ausgabeZiel = aufruf.ziel;
    if (aufruf.schluessel) a.berichtSchluessel = aufruf.schluessel;
    if (aufruf.umfang >= 0) a.druckUmfang = aufruf.umfang;
    if (aufruf.kontenbereich != 0) a.kontenbereichStatus = aufruf.kontenbereich;
    if (aufruf.art != KeineGliederung) a.gliederungsArt = aufruf.art;
    if (aufruf.aufrufer) a.aufrufer = AufruferMainMenu;
    // The reset comes after the output values are set and before the window opens, so the report
    // starts with the posting window's modes already cleared.
    if (aufruf.buchenZuruecksetzen) BuchenZuruecksetzen();
    if (aufruf.fenster) {
      Zeigen(aufruf.fenster, aufruf.modal);
    } else {
      KnopfDruecken(aufruf.knopf);
    }
    return;
  }

  // The suffix after the prefix is compared with every language name; a suffix matching none of
  // them changes nothing.
  if (name.starts_with(kSprachPraefix)) {
    for (int nr = 0; nr < AnzahlSprachen; ++nr) {
      if (name.substr(kSprachPraefix.size()) == kSprachen[nr]) SpracheWaehlen(nr);
    }
  } else if (name == "Optionen_BetrDarst_ZweiDez") {
    BetragsDarstellungSetzen(ZweiDezimalen);
  } else if (name == "Optionen_BetrDarst_Ganzzahlig") {
    BetragsDarstellungSetzen(Ganzzahlig);
  } else if (name == "Optionen_BetrDarst_DreiDez") {
    BetragsDarstellungSetzen(DreiDezimalen);
  } else if (name == "Datei_Neu" || name == "Uebertrag_Uebertrag") {
    // Both entries share one path; the flag is true only for the carry-over entry, which adds a
    // sort and sets the carry-over mode instead of the new-accounting mode.
    NeuePeriode(name == "Uebertrag_Uebertrag");
  } else if (name == "Datei_Mandanten") {
    // The posting window closes before the pending structure is written, and the client window
    // then opens non-modally.
    Schliessen(fensternamen::Buchen_Form);
    StrukturSichern();
    Zeigen(fensternamen::MandantForm, false);
  } else if (name == "Datei_Einst") {
    // The accounting stays locked: releasing it would let a second copy in.
    if (haken.druckerEinrichten) haken.druckerEinrichten();
  } else if (name == "Datei_Ende") {
    // Its result is not used here: when the user keeps the program running after a failed write,
    // the click just returns.
    ProgrammBeenden();
  } else if (name == "Ansch_BilErf_Standard_Zwei") {
    // Button 5 shows the one-column statement in English; this entry the
    // two-column one in every language.
    if (programm_.SprachNr() != SprachNrEnglisch) {
      KnopfDruecken(5);
    } else {
      // In English the same steps as a table row with sorting and a posting reset: sort, reset the
      // posting modes, then show the two-column statement modally.
      Sortieren();
      BuchenZuruecksetzen();
      Zeigen(fensternamen::BilanzForm, true);
    }
  } else if (name == "Planen_Konto") {
    // The index is sorted and the main menu is recorded as the planning caller before the account
    // list closes and the planning window opens modally.
    Sortieren();
    programm_.ausgabe.planungsAnrufer = AufruferMainMenu;
    Schliessen(fensternamen::Kontenliste_Form);
    Zeigen(fensternamen::PlanKtoForm, true);
  } else if (name == "Hilfe_Handbuch") {
    HandbuchOeffnen();
  } else if (name == "Hilfe_Ueber") {
    UeberKalvio();
  }
}

// Starts a new accounting (false) or a carry-over into the next period (true) through the period
// window, after closing the posting window and writing the current structure.
void MainMenuModell::NeuePeriode(bool uebertrag) {
  // Going on from changes that could not be written, or without the window
  // that goes on, would lose them: nothing happens then but the message.
  if (!programm_.Fenster().Eingetragen(fensternamen::Buchperiode_Form)) {
    // Shown without sorting, closing or writing, so none of those steps happen when the window is
    // not registered.
    Zeigen(fensternamen::Buchperiode_Form, true);
    return;
  }
  // For a carry-over the index is sorted before the posting window closes and the structure is
  // written.
  if (uebertrag) Sortieren();
  Schliessen(fensternamen::Buchen_Form);
  // When the write fails, neither mode flag is set and the period window does not open, so the
  // open accounting stays as it was.
  if (!StrukturSichern()) return;
  Ausgabewerte& a = programm_.ausgabe;
  // The open accounting stays open: the period window forgets it only when
  // the new one has been written, so that cancelling keeps it.
  if (uebertrag) {
    // Exactly one of the two flags is set by each call; the other one is not cleared here.
    a.uebertragsmodus = true;
  } else {
    a.neueBuchhaltung = true;
  }
  // Tells the period window it was opened from the main menu before it is shown modally.
  a.aufrufer = AufruferMainMenu;
  Zeigen(fensternamen::Buchperiode_Form, true);
}

}  // namespace kalvio
