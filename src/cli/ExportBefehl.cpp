#include <algorithm>
#include <filesystem>

#include "cli/Befehle.h"
#include "cli/BilanzWahl.h"
#include "cli/BuchhaltungLaden.h"
#include "cli/JournalWahl.h"
#include "cli/KonsolenOberflaeche.h"
#include "cli/KontoblattWahl.h"
#include "cli/UeberWahl.h"
#include "frame/Fensternamen.h"
#include "output/FileExportModell.h"
#include "views/AnschKontoModell.h"
#include "views/JournalModell.h"

namespace kalvio::cli {
namespace {

// The export window's own options, taken out before the report's options are read.
struct ExportWahl {
  std::string aus;  // --out; empty: the proposed name in the start directory
  std::string trenner = "\t";
  bool anfuehrung = false, dos = false;
  std::vector<std::string> rest;
};

std::string ExportWahlLesen(const std::vector<std::string>& a, ExportWahl& w) {
  for (std::size_t i = 1; i < a.size(); ++i) {
    const std::string& arg = a[i];
    if (arg == "--out" || arg == "--sep") {
      if (i + 1 >= a.size()) return "'export': " + arg + " needs a value";
      const std::string& wert = a[++i];
      if (arg == "--out") {
        w.aus = wert;
      } else {
        w.trenner = wert == "tab"         ? "\t"
                    : wert == "comma"     ? ","
                    : wert == "semicolon" ? ";"
                    : wert == "space"     ? " "
                                          : wert;
        if (w.trenner.empty()) return "'export': --sep needs a separator";
      }
    } else if (arg == "--quote") {
      w.anfuehrung = true;
    } else if (arg == "--dos") {
      w.dos = true;
    } else {
      w.rest.push_back(arg);
    }
  }
  return {};
}

}  // namespace

// export REPORT NAME [--out FILE] [--sep SEP] [--quote] [--dos] [report
// options]: the report chosen as its menu entry and dialog take it (as
// 'sheet' and 'journal' do; 'journal' also takes --vouchers, the voucher
// column the account sheet dialog switches on), the export window's
// choices, and its OK with the save dialog answered by --out. Status 1 when
// the dialog refuses or the file cannot be written (the messages on
// stderr).
int Exportieren(Programm& programm, const Optionen& optionen) {
  const auto& a = optionen.argumente;
  if (a.empty())
    return Falsch(
        "'export' takes a report: sheets, sheet, journal, journal-import, bilanz, bilanzusa, sumsal, "
        "bilanzmonatlich, jahrue, monue, namen or buchmemo");
  const std::string& bericht = a.front();
  ExportWahl w;
  if (const std::string fehler = ExportWahlLesen(a, w); !fehler.empty()) return Falsch(fehler);
  const bool journal = bericht == "journal" || bericht == "journal-import";
  KontoblattWahl blatt;
  JournalWahl liste;
  bool belege = false;
  BilanzWahl bilanzWahl;
  const Bilanzname* bilanz = BilanzSuchen(bericht, true);
  UeberArt ueberArt{};
  const bool ueber = (bericht == "jahrue" || bericht == "monue") && UeberArtAus(bericht, ueberArt);
  UeberWahl ueberWahl;
  const char* listeSchluessel = ListenSchluessel(bericht);
  std::size_t felder = 0;
  if (ueber || listeSchluessel) {
    if (const std::string fehler = UeberWahlLesen(w.rest, "export " + bericht, {}, ueberArt, ueberWahl);
        !fehler.empty())
      return Falsch(fehler);
    if (listeSchluessel && (ueberWahl.stufe != 4 || ueberWahl.monat != 0))
      return Falsch("'export " + bericht + "' takes no --level or --month");
    felder = ueberWahl.felder.size();
  } else if (bericht == "sheets" || bericht == "sheet") {
    if (const std::string fehler = KontoblattWahlLesen(w.rest, "export", {}, blatt); !fehler.empty())
      return Falsch(fehler);
    if (bericht == "sheets" && (blatt.monat != 0 || blatt.bereich || blatt.stand || blatt.fremd))
      return Falsch(
          "'export sheets' writes the whole sheet of every account: no --month, --from/--to, --balance, --foreign");
    if (blatt.stand) return Falsch("'export sheet': the balance alone is shown on screen only");
    felder = blatt.felder.size();
  } else if (journal) {
    // The account sheet dialog's "Belegnummern anzeigen" is what gives the
    // journal file its voucher column; the import format has none.
    if (bericht == "journal") belege = std::erase(w.rest, "--vouchers") > 0;
    if (const std::string fehler = JournalWahlLesen(w.rest, "export", {}, liste); !fehler.empty())
      return Falsch(fehler);
    felder = liste.felder.size();
  } else if (bilanz) {
    if (const std::string fehler = BilanzWahlLesen(w.rest, "export", {}, *bilanz, bilanzWahl); !fehler.empty())
      return Falsch(fehler);
    felder = bilanzWahl.felder.size();
  } else if (bericht == "planmemo") {
    for (const std::string& arg : w.rest)
      if (arg.starts_with("--")) return Falsch("'export planmemo': unknown option " + arg);
    felder = w.rest.size();
  } else {
    return Falsch(
        "'export': unknown report " + bericht +
        " (sheets, sheet, journal, journal-import, bilanz, bilanzusa, sumsal, bilanzmonatlich, planmemo, jahrue, "
        "monue, namen, buchmemo)");
  }
  if (felder != (bericht == "sheet" ? 2u : 1u))
    return Falsch(bericht == "sheet" ? "'export sheet' takes the name of an accounting and an account number"
                                     : "'export " + bericht + "' takes the name of one accounting");

  Buchhaltung b;
  const std::string& name = journal                    ? liste.felder[0]
                            : bilanz                   ? bilanzWahl.felder[0]
                            : bericht == "planmemo"    ? w.rest[0]
                            : ueber || listeSchluessel ? ueberWahl.felder[0]
                                                       : blatt.felder[0];
  if (!BuchhaltungLaden(programm, optionen, name, b)) return FalscherAufruf;

  if (auto* konsole = dynamic_cast<KonsolenOberflaeche*>(&programm.Ui()))
    konsole->speichern = [&w](const DateiDialog& d) -> std::optional<std::string> {
      if (!w.aus.empty()) return w.aus;
      if (d.vorgabeName.empty()) return std::nullopt;
      return (std::filesystem::path(d.verzeichnis) / d.vorgabeName).string();
    };
  Ausgabewerte& aus = programm.ausgabe;
  aus.exportTrenner = w.trenner;
  aus.exportAnfuehrung = w.anfuehrung ? 1 : 0;
  aus.exportDos = w.dos ? 1 : 0;
  bool geschrieben = false;
  programm.Fenster().Eintragen(fensternamen::FileExportForm, {[&](const FensterAufruf&) {
                                                                FileExportModell fenster(programm, b);
                                                                fenster.Aktivieren();
                                                                if (!fenster.Geschlossen()) fenster.Ok();
                                                                geschrieben = fenster.Geschrieben();
                                                              },
                                                              {},
                                                              {}});

  if (ueber) {
    // Export_JahrUe / Export_MonUe, then the overview window.
    aus.ausgabeZiel = InTextdatei;
    aus.berichtSchluessel = ueberArt == UeberArt::Jahr ? "JAHRUE" : "MONUE";
    std::string fehler;
    bool ok = false;
    if (!UeberWaehlen(programm, b, ueberArt, ueberWahl, "export " + bericht, fehler, ok)) return Falsch(fehler);
    if (!ok) return 1;
  } else if (listeSchluessel) {
    // Export_Namenliste / Export_BuMemos: straight to the export window.
    aus.berichtSchluessel = listeSchluessel;
    programm.FensterZeigen({fensternamen::FileExportForm, true});
  } else if (journal) {
    // Export_Journal of the main menu, then the journal window.
    aus.ausgabeZiel = InTextdatei;
    aus.berichtSchluessel = "JOURNAL";
    aus.belegeAnzeigen = belege ? 1 : 0;
    JournalModell fenster(programm, b);
    fenster.Laden();
    fenster.AccountFormatBoxKlick(bericht == "journal-import");
    if (!JournalWaehlen(fenster, liste)) return 1;
  } else if (bilanz) {
    // The statement's entry of the export menu, then its window.
    aus.ausgabeZiel = InTextdatei;
    aus.berichtSchluessel = bilanz->schluessel;
    std::string fehler;
    bool ok = false;
    if (!BilanzWaehlen(programm, b, *bilanz, bilanzWahl, "export", fehler, ok)) return Falsch(fehler);
    if (!ok) return 1;
  } else if (bericht == "planmemo") {
    // Export_PlanMemos: straight to the export window.
    aus.berichtSchluessel = "PLANMEMO";
    aus.ausgabeZiel = InTextdatei;
    programm.FensterZeigen({fensternamen::FileExportForm, true});
  } else if (bericht == "sheets") {
    // Export_Konto_Alle: straight to the export window.
    aus.berichtSchluessel = "GANZ";
    aus.druckUmfang = AlleKonten;
    programm.FensterZeigen({fensternamen::FileExportForm, true});
  } else {
    // Export_Konto_Einzel, then the account sheet dialog.
    aus.ausgabeZiel = InTextdatei;
    aus.berichtSchluessel = "GANZ";
    aus.druckUmfang = EinKonto;
    aus.belegeAnzeigen = blatt.belege ? 1 : 0;
    AnschKontoModell dialog(programm, b);
    dialog.Laden();
    dialog.Aktivieren();
    if (const std::string fehler = KontoblattWaehlen(dialog, blatt.felder[1], blatt, "export"); !fehler.empty())
      return Falsch(fehler);
    dialog.Ok();
  }
  return geschrieben ? 0 : 1;
}

}  // namespace kalvio::cli
