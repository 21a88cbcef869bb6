/*
 * Drives the main window's menus and toolbar. MenueAktualisieren recomputes bild_ from the program
 * and the open accounting: texts, enabled, visible and ticked entries, button visibility, the
 * status line and the caption. The window reads that state through Zustand and Benutzbar. Eintrag
 * and Knopf are the entry points: each checks usability, records funktion_ for the not-available
 * notice, resets the per-action flags and then dispatches, while Zeigen opens windows through the
 * window host. Work on files goes through the optional hooks in haken, each checked before it is
 * called, and StrukturSichern writes a changed structure before the file window opens, on
 * activation and on exit.
 */
#include "app/MainMenuModell.h"

#include "app/MenueBaum.h"
#include "app/Textnummern.h"
#include "base/Grenzen.h"
#include "base/Meldungen.h"
#include "frame/Fensternamen.h"
#include "ledger/IndexSortieren.h"
#include "platform/Dateien.h"

namespace kalvio {
namespace {

// The language entries in the order of SprachNr.
constexpr std::array<const char*, AnzahlSprachen> kSprachEintraege = {
    "Optionen_Sprache_Deutsch", "Optionen_Sprache_Englisch", "Optionen_Sprache_Französisch",
    "Optionen_Sprache_Spanisch", "Optionen_Sprache_Dänisch"};

// The amount display entries in the order of BetragsDarstellung.
constexpr std::array<const char*, 3> kBetragsEintraege = {"Optionen_BetrDarst_ZweiDez", "Optionen_BetrDarst_Ganzzahlig",
                                                          "Optionen_BetrDarst_DreiDez"};

// Usable only while an accounting is open.
constexpr const char* kMitBuchhaltung[] = {"Buchen",
                                           "Planen",
                                           "Struktur",
                                           "Datei_Drucken",
                                           "Datei_Export",
                                           "Datei_Import",
                                           "Datei_Sichern",
                                           "Optionen_StandardBuch",
                                           "Optionen_UstVorDef",
                                           "Optionen_Peribuch",
                                           "Optionen_BilErDef",
                                           "Optionen_BetrDarst",
                                           "Optionen_Buchungsformular",
                                           "Optionen_Kontoblatt",
                                           "Optionen_Currencies",
                                           "Optionen_Passwort"};
// ... and only when it has postings.
constexpr const char* kMitBuchungen[] = {"Anschauen", "Optionen_BuchSuch", "Uebertrag"};

// Toolbar button numbers as KnopfDruecken handles them: 0 the file window, 6 the year-end
// transfer, 8 the calculator, 9 help and 10 exit are always shown; buttons 1 and 2 are added while
// an accounting is open.
constexpr int kImmerSichtbar[] = {0, 6, 8, 9, 10};
// Account view, journal, balance sheet and posting search, shown only when postings exist.
constexpr int kMitBuchungenSichtbar[] = {3, 4, 5, 7};

// Upper case for ASCII and the Latin-1 letters (names come from
// Windows-1252 files); other characters stay as they are.
std::string Grossbuchstaben(std::string_view text) {
  std::string ergebnis(text);
  for (std::size_t i = 0; i < ergebnis.size(); ++i) {
    const auto c = static_cast<unsigned char>(ergebnis[i]);
    if (c >= 'a' && c <= 'z') {
      // ASCII lower case becomes upper case by subtracting 32.
      ergebnis[i] = static_cast<char>(c - 32);
    } else if (c == 0xC3 && i + 1 < ergebnis.size()) {
      const auto d = static_cast<unsigned char>(ergebnis[i + 1]);
      if (d >= 0xA0 && d <= 0xBE && d != 0xB7) ergebnis[i + 1] = static_cast<char>(d - 0x20);
      ++i;
    }
  }
  return ergebnis;
}

}  // namespace

// The hooks that touch files are filled here; MenueAktualisieren runs last so bild_ holds every
// entry before the window reads it.
MainMenuModell::MainMenuModell(Programm& programm, Sitzung& sitzung) : programm_(programm), sitzung_(sitzung) {
  haken.strukturSchreiben = [this] { return sitzung_.Offene().StrukturSchreiben(programm_); };
  haken.indexPruefen = [this] { IndexPruefen(sitzung_.Offene(), programm_.Ui(), programm_.Sprache()); };
  // The posting file is saved while it is still open, then dropped, and only then is the structure
  // freed.
  haken.dateienSchliessen = [this] {
    Buchhaltung& b = sitzung_.Offene();
    if (b.buchungsdatei) b.buchungsdatei->Sichern(programm_.Ui(), programm_.Sprache());
    b.buchungsdatei.reset();
    b.StrukturFreigeben();
  };
  MenueAktualisieren();
}

const EintragsZustand& MainMenuModell::Zustand(std::string_view name) const {
  // Unknown names get one shared empty state, so callers always receive a reference.
  static const EintragsZustand kKeiner{{}, false, false, false};
  const auto it = bild_.eintraege.find(name);
  return it == bild_.eintraege.end() ? kKeiner : it->second;
}

void MainMenuModell::MenueAktualisieren() {
  const Buchhaltung& b = sitzung_.Offene();
  // The posting window keeps the menus off while it is open.
  bild_.menuesAktiv = !programm_.Fenster().Offen(fensternamen::Buchen_Form);

  // Every entry except separators is reset and its text reloaded, so a language change shows at
  // once.
  for (const MenueEintrag& eintrag : MenueBaum()) {
    if (eintrag.art == EintragsArt::Trennlinie) continue;
    EintragsZustand& zustand = bild_.eintraege[std::string(eintrag.name)];
    zustand = {};
    zustand.text = eintrag.text != 0 ? programm_.LadeText(eintrag.text) : std::string(eintrag.festerText);
  }
  for (int i = 0; i < AnzahlKnoepfe; ++i) bild_.knopfTipp[i] = programm_.LadeText(TextKnopfTipp + i);
  // The bank software's payment files exist only in German-speaking countries.
  bild_.eintraege["Datei_Import_UBSPay"].sichtbar = programm_.SprachNr() == SprachNrDeutsch;
  // Only the current language's entry is ticked.
  for (int nr = 0; nr < AnzahlSprachen; ++nr)
    bild_.eintraege[kSprachEintraege[nr]].abgehakt = nr == programm_.SprachNr();

  // Button visibility is rebuilt from scratch on every refresh.
  bild_.knopfSichtbar.fill(false);
  for (int i : kImmerSichtbar) bild_.knopfSichtbar[i] = true;
  const bool offen = sitzung_.Offen();
  // Example: an open accounting with an empty posting index enables the kMitBuchhaltung entries
  // and buttons 1 and 2, but none of the kMitBuchungen entries.
  const bool mitBuchungen = offen && b.buchungsIndex.AnzahlEintraege() > 0;
  for (const char* name : kMitBuchhaltung) bild_.eintraege[name].aktiv = offen;
  for (const char* name : kMitBuchungen) bild_.eintraege[name].aktiv = mitBuchungen;
  if (offen) bild_.knopfSichtbar[1] = bild_.knopfSichtbar[2] = true;
  if (mitBuchungen) {
    for (int i : kMitBuchungenSichtbar) bild_.knopfSichtbar[i] = true;
  }

  for (int art = 0; art < static_cast<int>(kBetragsEintraege.size()); ++art) {
    bild_.eintraege[kBetragsEintraege[art]].abgehakt = art == b.betragsDarstellung;
  }
  // Planning per account needs expense and revenue accounts: KlassenGrenzen
  // 5 to 8, the first and last lines of both.
  bool erfolgsKonten = true;
  // A zero at any of the four limits disables Planen_Konto.
  for (int n = GrenzeAufwandAnfang; n < GrenzeAufwandAnfang + 4; ++n)
    erfolgsKonten = erfolgsKonten && b.konten.KlassenGrenze(n) != 0;
  bild_.eintraege["Planen_Konto"].aktiv = erfolgsKonten;

  StatusZeileSetzen();
  // The caption is the accounting file's name in capitals, so muster.dat becomes MUSTER.DAT.
  bild_.caption = Grossbuchstaben(b.buchhaltungsPfad.filename().string());
}

std::string MainMenuModell::StatusZeile() const {
  const Zahlformat format = programm_.ZahlFormat();
  // Counts are formatted with the pattern ##,##0 in the program's number format: no decimals and
  // thousands grouped.
  auto zahl = [&format](std::int64_t n) { return ZahlFormatieren(n * 10000, "##,##0", format); };
  const std::int32_t buchungen = sitzung_.Offene().anzahlBuchungen;
  // Reads as the number of postings entered, followed by the number still free up to MaxBuchungen.
  return programm_.LadeText(TextEingegeben) + zahl(buchungen) + programm_.LadeText(TextVerfuegbar) +
         zahl(MaxBuchungen - static_cast<std::int64_t>(buchungen));
}

bool MainMenuModell::Benutzbar(std::string_view name) const {
  // While the posting window is open, nothing is usable.
  if (!bild_.menuesAktiv) return false;
  // Walks from the entry up through its parents; a single inactive or hidden ancestor makes the
  // entry unusable.
  for (const MenueEintrag* eintrag = MenueEintragSuchen(name); eintrag; eintrag = MenueEintragSuchen(eintrag->eltern)) {
    const EintragsZustand& zustand = Zustand(eintrag->name);
    if (!zustand.aktiv || !zustand.sichtbar) return false;
  }
  // An unknown name skips the loop and ends here as false.
  return MenueEintragSuchen(name) != nullptr;
}

std::string MainMenuModell::MenuePfad(std::string_view name) const {
  std::string pfad;
  for (const MenueEintrag* eintrag = MenueEintragSuchen(name); eintrag; eintrag = MenueEintragSuchen(eintrag->eltern)) {
    const std::string text = OhneKurztaste(Zustand(eintrag->name).text);
    // Each parent's text goes in front, without its shortcut marker, giving "Parent > Entry".
    pfad = pfad.empty() ? text : text + " > " + pfad;
  }
  return pfad;
}

void MainMenuModell::Eintrag(std::string_view name) {
  const MenueEintrag* eintrag = MenueEintragSuchen(name);
  // Only plain entries run; submenus and separators do nothing.
  if (!eintrag || eintrag->art != EintragsArt::Eintrag || !Benutzbar(name)) return;
  // funktion_ names the action in the not-available notice; both flags are reset so that each new
  // action may show one notice and retry a failed write.
  funktion_ = MenuePfad(name);
  hinweisGezeigt_ = false;
  schreibFehlerBeiAktivierung_ = false;
  EintragAusfuehren(name);
}

void MainMenuModell::Knopf(int nummer) {
  // Numbers out of range, hidden buttons and locked menus are ignored.
  if (nummer < 0 || nummer >= AnzahlKnoepfe || !bild_.menuesAktiv || !bild_.knopfSichtbar[nummer]) return;
  funktion_ = bild_.knopfTipp[nummer];
  hinweisGezeigt_ = false;
  schreibFehlerBeiAktivierung_ = false;
  KnopfDruecken(nummer);
}

void MainMenuModell::KnopfDruecken(int nummer) {
  Ausgabewerte& a = programm_.ausgabe;
  switch (nummer) {
    case 0:
      // The posting window closes and the structure is written before the file window opens.
      Schliessen(fensternamen::Buchen_Form);
      StrukturSichern();
      Zeigen(fensternamen::FileForm, false);
      break;
    case 1: Zeigen(fensternamen::frmPath, true); break;
    case 2:
      // The posting window starts afresh when its caller is the main window.
      if (haken.buchenNeuBeginnen) haken.buchenNeuBeginnen();
      a.buchungsformularAufrufer = AufruferMainMenu;
      a.kontenlisteZiel = "Buchungsformular";
      a.kontenlisteModus = "x";
      Zeigen(fensternamen::Kontenliste_Form, false);
      Zeigen(fensternamen::Buchen_Form, false);
      // Both windows open without modality; the refresh then turns the menus off, because the
      // posting window is now open.
      MenueAktualisieren();
      break;
    case 3:
      a.ansichtsAnrufer = AufruferMainMenu;
      BuchenZuruecksetzen();
      Zeigen(fensternamen::Ansch_Konto_Form, true);
      break;
    case 4: Zeigen(fensternamen::JournalForm, true); break;
    case 5:
      Sortieren();
      BuchenZuruecksetzen();
      Zeigen(programm_.SprachNr() == SprachNrEnglisch ? fensternamen::BilanzUSA : fensternamen::BilanzForm, true);
      break;
    case 6: {
      Sortieren();
      BuchenZuruecksetzen();
      const bool da = programm_.Fenster().Eingetragen(fensternamen::JahrUeberForm);
      // The hourglass shows only when the window is registered; otherwise Zeigen fails at once
      // with the notice.
      if (da) programm_.Ui().Sanduhr(true);
      Zeigen(fensternamen::JahrUeberForm, true);
      if (da) programm_.Ui().Sanduhr(false);
      break;
    }
    case 7:
      a.suchAufrufer = AufruferMainMenu;
      Zeigen(fensternamen::BuchSuchForm, true);
      break;
    case 8:
      // From the toolbar the calculator serves no field: nothing to take over.
      a.aufrufer = AufruferMainMenu;
      programm_.Rechnerfelder().AufruferSetzen(AufruferMainMenu);
      Zeigen(fensternamen::Calculator, true);
      break;
    case 9: programm_.ZeigeHilfe(0); break;
    case 10: ProgrammBeenden(); break;
    default: break;
  }
}

bool MainMenuModell::Zeigen(const char* fenster, bool modal) {
  if (programm_.Fenster().Zeigen({fenster, modal})) return true;
  // The notice shows once per action, even when one button opens two windows.
  if (!hinweisGezeigt_) NichtVerfuegbarMelden(programm_.Ui(), programm_.Sprache(), funktion_);
  hinweisGezeigt_ = true;
  // No report window opened that would set the target back when it closes.
  programm_.ausgabe.ausgabeZiel = AufBildschirm;
  return false;
}

void MainMenuModell::Sortieren() {
  if (haken.indexPruefen) haken.indexPruefen();
}

void MainMenuModell::BuchenZuruecksetzen() {
  if (haken.buchenZuruecksetzen) haken.buchenZuruecksetzen();
}

bool MainMenuModell::StrukturSichern() {
  Buchhaltung& b = sitzung_.Offene();
  // When nothing has changed or no writer is set, the call reports success.
  if (!b.strukturGeaendert || !haken.strukturSchreiben) return true;
  if (!haken.strukturSchreiben()) return false;
  // The changed flag is cleared only after a successful write, so a failed write is tried again
  // later.
  b.strukturGeaendert = false;
  return true;
}

void MainMenuModell::BetragsDarstellungSetzen(int darstellung) {
  if (sitzung_.Offen()) {
    Buchhaltung& b = sitzung_.Offene();
    b.betragsDarstellung = darstellung;
    // Marks the structure so the next StrukturSichern writes it; without an open accounting only
    // the menus are refreshed.
    b.strukturGeaendert = true;
  }
  MenueAktualisieren();
}

void MainMenuModell::SpracheWaehlen(int sprachNr) {
  programm_.SpracheWaehlen(sprachNr);
  // These windows take their texts only when they load.
  Schliessen(fensternamen::Buchen_Form);
  Schliessen(fensternamen::Kontenliste_Form);
  Schliessen(fensternamen::Calculator);
  MenueAktualisieren();
}

void MainMenuModell::Aktivieren() {
  MenueAktualisieren();
  // After one failed write, further activations do not retry until Eintrag or Knopf clears the
  // flag.
  if (!schreibFehlerBeiAktivierung_) schreibFehlerBeiAktivierung_ = !StrukturSichern();
  Ausgabewerte& a = programm_.ausgabe;
  // A text-file target is kept; any other target is set back to the screen.
  if (a.ausgabeZiel != InTextdatei) a.ausgabeZiel = AufBildschirm;
  a.druckUmfang = AlleKonten;
  if (haken.aktiviert) haken.aktiviert();
  if (programm_.dateiDialogBeimStart) {
    // LogoModell::Ok sets this flag; it is cleared before the file window opens, so the window
    // comes only once and is named after button 0.
    programm_.dateiDialogBeimStart = false;
    funktion_ = bild_.knopfTipp[0];
    hinweisGezeigt_ = false;
    Zeigen(fensternamen::FileForm, false);
  }
}

bool MainMenuModell::SchliessenAnfragen() {
  const Texte& texte = programm_.Sprache();
  // Only OK in the question goes on to end the program.
  if (Melden(programm_.Ui(), texte, texte.LadeText(TextBeenden), TitelFrage, Symbol::Frage, Knoepfe::OkAbbrechen) !=
      Antwort::Ok) {
    return false;
  }
  return ProgrammBeenden();
}

bool MainMenuModell::ProgrammBeenden() {
  const Texte& texte = programm_.Sprache();
  // Ending after a failed write would lose the changes without a word.
  if (!StrukturSichern() && Melden(programm_.Ui(), texte, texte.LadeText(TextTrotzdemBeenden), TitelWarnung,
                                   Symbol::Warnung, Knoepfe::OkAbbrechen) != Antwort::Ok) {
    return false;
  }
  // The structure is written first, then the files are closed, then the program ends.
  if (haken.dateienSchliessen) haken.dateienSchliessen();
  if (haken.beenden) haken.beenden();
  return true;
}

void MainMenuModell::HandbuchOeffnen() {
  const Texte& texte = programm_.Sprache();
  const std::string name = texte.LadeText(TextHandbuch);
  const auto pfad = DateiFinden(programm_.StartVerzeichnis(), name);
  // Where no manual document lies beside the program, the help's contents
  // page is the manual.
  if (!pfad) {
    programm_.ZeigeHilfe(0);
  } else if (!haken.dokumentOeffnen || !haken.dokumentOeffnen(*pfad)) {
    Melden(programm_.Ui(), texte, texte.LadeText(TextHandbuchNichtGeoeffnet) + pfad->string(), TitelFehler,
           Symbol::Warnung);
  }
}

void MainMenuModell::UeberKalvio() {
  const Texte& texte = programm_.Sprache();
  // ProgrammVersion carries the blank the start screen puts before it.
  const std::string version = std::string(std::string_view(ProgrammVersion).substr(1));
  Melden(programm_.Ui(), texte, texte.LadeText(TextUeber) + "\n" + texte.LadeText(TextVersion) + version,
         TitelMitteilung, Symbol::Information);
}

}  // namespace kalvio
