/*
 * Runs `print REPORT NAME --pdf FILE` in two phases. First it parses the report's own options with
 * the parser that report uses and checks how many plain arguments there are. Then it loads the
 * accounting, registers a handler for the print window that runs the print job on a PDF printer
 * writing into a Zwischendatei, and opens the report's dialog or the print window the way the GUI
 * would. Only when the job reports Gedruckt is the temporary file copied to FILE.
 */
#include "cli/qt/PdfDrucken.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "cli/BilanzWahl.h"
#include "cli/BuchhaltungLaden.h"
#include "cli/JournalWahl.h"
#include "cli/KontoblattWahl.h"
#include "cli/UeberWahl.h"
#include "frame/Fensternamen.h"
#include "ledger/IndexSortieren.h"
#include "output/DruckAbbrModell.h"
#include "output/ExportDatei.h"
#include "output/qt/PdfDruck.h"
#include "planning/PlanKonto.h"
#include "platform/Dateien.h"
#include "views/AnschKontoModell.h"
#include "views/JournalModell.h"

namespace kalvio::cli {

namespace {

// The last value wins if --pdf is given twice? No: the first --pdf found is returned. An empty
// result means the option was not given.
std::string PdfWert(const std::vector<std::pair<std::string, std::string> >& weitere) {
  for (const auto& [name, wert] : weitere)
    if (name == "--pdf") return wert;
  return {};
}

// The printer writes into a file of its own in the temporary directory;
// the PDF takes its name only when complete, written as an export file is.
// So a failed printout leaves no file, and an older file of the name as it was.
class Zwischendatei {
 public:
  Zwischendatei() {
    std::string name = (TempVerzeichnis() / "kalvio-druck-XXXXXX").string();
    // mkstemp replaces the XXXXXX in place and creates the file. Only the name is kept, so the
    // descriptor is closed at once.
    const int deskriptor = ::mkstemp(name.data());
    if (deskriptor < 0) return;
    ::close(deskriptor);
    pfad_ = name;
  }
  ~Zwischendatei() {
    std::error_code fehler;
    // Removal errors are ignored, so the destructor never throws. The copy operations are deleted
    // so only one object removes the file.
    if (!pfad_.empty()) std::filesystem::remove(pfad_, fehler);
  }
  Zwischendatei(const Zwischendatei&) = delete;
  Zwischendatei& operator=(const Zwischendatei&) = delete;
  // Empty when no file could be made.
  const std::filesystem::path& Pfad() const { return pfad_; }

 private:
  std::filesystem::path pfad_;
};

}  // namespace

// print REPORT NAME --pdf FILE [report options]: the choice typed into the
// report's dialog as `sheet` and `journal` take it ('sheets': every account,
// as the print menu's entry), its OK, and the print window's job on a PDF
// printer. Status 1 when the dialog refuses or the printout fails.
int PdfDrucken(Programm& programm, const Optionen& optionen) {
  const auto& a = optionen.argumente;
  if (a.empty())
    return Falsch(
        "'print' takes a report: sheets, sheet, journal, bilanz, bilanzusa, sumsal, jahrue, monue, namen or "
        "buchmemo");
  const std::string bericht = a.front();
  const std::vector<std::string> rest(a.begin() + 1, a.end());
  KontoblattWahl blatt;
  JournalWahl journal;
  BilanzWahl bilanzWahl;
  const Bilanzname* bilanz = BilanzSuchen(bericht, false);
  std::vector<std::string> planFelder;
  UeberArt ueberArt{};
  // Only the names "jahrue" and "monue" count here. UeberArtAus also accepts "year" and "month",
  // but those fall through to "unknown report".
  const bool ueber = (bericht == "jahrue" || bericht == "monue") && UeberArtAus(bericht, ueberArt);
  const char* listeSchluessel = ListenSchluessel(bericht);
  UeberWahl ueberWahl;
  bool diagramm = false;
  std::string pdf;
  std::size_t felder = 0;
  if (ueber || listeSchluessel) {
    std::vector<std::string> eigene = rest;
    // --chart is removed before parsing, because UeberWahlLesen would refuse it as an unknown
    // option. For the list reports it stays in and is refused.
    diagramm = ueber && std::erase(eigene, "--chart") > 0;
    if (const std::string fehler = UeberWahlLesen(eigene, "print " + bericht, {"--pdf"}, ueberArt, ueberWahl);
        !fehler.empty())
      return Falsch(fehler);
    // Level 4 and month 0 are UeberWahl's defaults, so any other value means the option was typed.
    if (listeSchluessel && (ueberWahl.stufe != 4 || ueberWahl.monat != 0))
      return Falsch("'print " + bericht + "' takes no --level or --month");
    pdf = PdfWert(ueberWahl.weitere);
    felder = ueberWahl.felder.size();
  } else if (bericht == "sheets" || bericht == "sheet") {
    if (const std::string fehler = KontoblattWahlLesen(rest, "print", {"--pdf"}, blatt); !fehler.empty())
      return Falsch(fehler);
    pdf = PdfWert(blatt.weitere);
    felder = blatt.felder.size();
    // 'sheets' shares the sheet parser but prints whole sheets, so any option that narrows the
    // sheet is refused.
    if (bericht == "sheets" && (blatt.monat != 0 || blatt.bereich || blatt.stand || blatt.fremd))
      return Falsch(
          "'print sheets' prints the whole sheet of every account: no --month, --from/--to, --balance, --foreign");
  } else if (bericht == "journal") {
    if (const std::string fehler = JournalWahlLesen(rest, "print", {"--pdf"}, journal); !fehler.empty())
      return Falsch(fehler);
    pdf = PdfWert(journal.weitere);
    felder = journal.felder.size();
  } else if (bilanz) {
    if (const std::string fehler = BilanzWahlLesen(rest, "print", {"--pdf"}, *bilanz, bilanzWahl); !fehler.empty())
      return Falsch(fehler);
    pdf = PdfWert(bilanzWahl.weitere);
    felder = bilanzWahl.felder.size();
  } else if (bericht == "planmemo" || bericht == "plan") {
    // plan and planmemo have no parser of their own. --pdf with a following value is taken, any
    // other "--" word is an error, and everything else is a plain argument.
    for (std::size_t i = 0; i < rest.size(); ++i) {
      if (rest[i] == "--pdf" && i + 1 < rest.size())
        pdf = rest[++i];
      else if (rest[i].starts_with("--"))
        return Falsch("'print " + bericht + "': unknown option " + rest[i]);
      else
        planFelder.push_back(rest[i]);
    }
    felder = planFelder.size();
  } else {
    return Falsch("'print': unknown report " + bericht +
                  " (sheets, sheet, journal, bilanz, bilanzusa, sumsal, plan, planmemo, jahrue, monue, namen, "
                  "buchmemo)");
  }
  if (pdf.empty()) return Falsch("'print' needs --pdf FILE");
  const bool mitKonto = bericht == "sheet" || bericht == "plan";
  // 'sheet' and 'plan' need the accounting and an account number. Every other report needs the
  // accounting only. For example, "print sheet ABC --pdf x.pdf" has one field and is refused.
  if (felder != (mitKonto ? 2u : 1u))
    return Falsch(mitKonto ? "'print " + bericht + "' takes the name of an accounting and an account number"
                           : "'print " + bericht + "' takes the name of one accounting");

  Buchhaltung b;
  // The count check above guarantees index 0 exists in whichever list is chosen. For sheets and
  // sheet planFelder is empty, so blatt's list is used.
  const std::string& name = bericht == "journal"       ? journal.felder[0]
                            : bilanz                   ? bilanzWahl.felder[0]
                            : ueber || listeSchluessel ? ueberWahl.felder[0]
                            : planFelder.empty()       ? blatt.felder[0]
                                                       : planFelder[0];
  if (!BuchhaltungLaden(programm, optionen, name, b)) return FalscherAufruf;

  // The temporary file is made before anything prints; without it the job would have nowhere to
  // write.
  const Zwischendatei zwischen;
  if (zwischen.Pfad().empty()) {
    std::cerr << "kalvio-cli: no temporary file for the printout in " << TempVerzeichnis().string() << '\n';
    return 1;
  }
  // The handle is held until the command returns, across the whole print job.
  const std::shared_ptr<void> anwendung = DruckAnwendungStarten();
  std::optional<DruckErgebnis> ergebnis;
  // The print window of this program: the job runs on a PDF printer.
  programm.Fenster().Eintragen(fensternamen::DruckAbbrForm, {[&](const FensterAufruf&) {
                                                               DruckHaken haken;
                                                               haken.druckerOeffnen = [&] {
                                                                 // The printer writes into the temporary file; pdf is
                                                                 // passed along only as the name the printer is
                                                                 // given.
                                                                 return PdfDruckerOeffnen(zwischen.Pfad(), pdf);
                                                               };
                                                               DruckAbbrModell job(programm, b, haken);
                                                               job.Laden();
                                                               ergebnis = job.Ausfuehren();
                                                             },
                                                             {},
                                                             {}});

  // Every path below prints instead of showing, because of this target.
  programm.ausgabe.ausgabeZiel = AufDrucker;
  if (ueber) {
    // Drucken_JahrUe / Drucken_MonUe, then the overview window; the charts as its print button offers them.
    programm.ausgabe.berichtSchluessel = ueberArt == UeberArt::Jahr ? "JAHRUE" : "MONUE";
    programm.ausgabe.diagrammDrucken = diagramm;
    std::string fehler;
    bool ok = false;
    if (!UeberWaehlen(programm, b, ueberArt, ueberWahl, "print " + bericht, fehler, ok)) return Falsch(fehler);
    if (!ok) return 1;
  } else if (listeSchluessel) {
    // Drucken_Namenliste / Drucken_BuMemos: straight to the print window.
    programm.ausgabe.berichtSchluessel = listeSchluessel;
    // The list reports need no dialog. Showing the print window runs the handler registered above.
    programm.FensterZeigen({fensternamen::DruckAbbrForm, true});
  } else if (bericht == "sheets") {
    // The print menu's "all accounts": straight to the print window.
    programm.ausgabe.berichtSchluessel = "GANZ";
    programm.ausgabe.druckUmfang = AlleKonten;
    programm.ausgabe.belegeAnzeigen = blatt.belege ? 1 : 0;
    // The index is checked before the all-accounts print window opens.
    IndexPruefen(b, programm.Ui(), programm.Sprache());
    programm.FensterZeigen({fensternamen::DruckAbbrForm, true});
  } else if (bericht == "sheet") {
    programm.ausgabe.druckUmfang = EinKonto;
    programm.ausgabe.belegeAnzeigen = blatt.belege ? 1 : 0;
    AnschKontoModell dialog(programm, b);
    // blatt.felder[1] is the account number. The dialog's own message becomes the command's error.
    if (const std::string fehler = KontoblattWaehlen(dialog, blatt.felder[1], blatt, "print"); !fehler.empty())
      return Falsch(fehler);
    dialog.Ok();
  } else if (bericht == "planmemo") {
    // Drucken_PlanMemos: straight to the print window.
    programm.ausgabe.berichtSchluessel = "PLANMEMO";
    programm.FensterZeigen({fensternamen::DruckAbbrForm, true});
  } else if (bericht == "plan") {
    // The planning window's account, then its Drucken.
    PlanKonto konto(programm, b);
    // A nonzero result means the account could not be shown, so nothing is printed.
    if (konto.KontoZeigen(planFelder[1]) != 0) return 1;
    konto.Drucken();
  } else if (bilanz) {
    // The statement's entry of the print menu, then its window.
    programm.ausgabe.berichtSchluessel = bilanz->schluessel;
    std::string fehler;
    bool ok = false;
    if (!BilanzWaehlen(programm, b, *bilanz, bilanzWahl, "print", fehler, ok)) return Falsch(fehler);
    if (!ok) return 1;
  } else {
    JournalModell fenster(programm, b);
    fenster.Laden();
    JournalWaehlen(fenster, journal);
  }
  // An unset ergebnis means the print window never opened, for instance because a dialog refused
  // its choice. It counts as a failed printout, like any result other than Gedruckt.
  if (!ergebnis || *ergebnis != DruckErgebnis::Gedruckt) return 1;
  const auto inhalt = DateiLesen(zwischen.Pfad());
  // The PDF name is written only here, from the complete temporary file. A failed job therefore
  // leaves an existing FILE unchanged.
  if (!inhalt || !ExportDateiSchreiben(pdf, *inhalt)) {
    std::cerr << "kalvio-cli: " << pdf << ": cannot be written\n";
    return 1;
  }
  std::cout << pdf << "\n";
  return 0;
}

}  // namespace kalvio::cli
