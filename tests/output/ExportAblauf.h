// Exports of the sample accounting driven as the user drives them: the
// menu's values, the account sheet dialog or the journal window, the
// export window with its choices and the save dialog answered by a path.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "ExportBeispiel.h"
#include "frame/Programm.h"
#include "ledger/IndexSortieren.h"
#include "output/FileExportModell.h"
#include "platform/Dateien.h"
#include "statements/BilanzBerichte.h"
#include "store/BuchhaltungOeffnen.h"
#include "support/SkriptOberflaeche.h"
#include "views/AnschKontoModell.h"
#include "views/AnsichtsBerichte.h"
#include "views/JournalModell.h"

namespace kalvio::test {

struct Exportwahl {
  std::string trenner = "\t";
  bool anfuehrung = false;
  bool dos = false;
};

class ExportAblauf {
 public:
  ExportAblauf() {
    AnsichtsBerichteEintragen(Berichte());
    BilanzBerichteEintragen(Berichte());
    const OeffnenBericht bericht = BuchhaltungOeffnen(programm, b, "FIRMA", std::nullopt, {});
    EXPECT_TRUE(bericht.Geoeffnet());
    // The export window as the session registers it, its choices made by the test.
    programm.Fenster().Eintragen("FileExportForm", {[this](const FensterAufruf&) {
                                                      FileExportModell fenster(programm, b);
                                                      fenster.Aktivieren();
                                                      if (fenster.Geschlossen()) return;
                                                      fenster.TrennerWaehlen(TrennerWahl::Benutzer);
                                                      fenster.BenutzerSeparatorAendern(wahl.trenner);
                                                      fenster.AnfZeichBoxKlick(wahl.anfuehrung);
                                                      fenster.ZeichensatzWaehlen(wahl.dos);
                                                      fenster.Ok();
                                                      ++exporte;
                                                    },
                                                    {},
                                                    {}});
  }

  std::filesystem::path Ziel() const { return dateien.dir.Pfad() / "export.txt"; }
  // The file written, or nullopt; the scripted dialogs all came.
  std::optional<std::string> Ergebnis() {
    EXPECT_EQ(ui.Probleme(), "");
    return DateiLesen(Ziel());
  }
  void SpeichernErwarten() { ui.ErwarteDateiSpeichern(Ziel().string()).ErwarteMeldung("exportiert"); }

  // Export_Konto_Alle of the main menu.
  std::optional<std::string> AlleKonten() {
    SpeichernErwarten();
    programm.ausgabe.berichtSchluessel = "GANZ";
    programm.ausgabe.druckUmfang = kalvio::AlleKonten;
    IndexPruefen(b, ui, programm.Sprache());
    programm.FensterZeigen({"FileExportForm", true});
    return Ergebnis();
  }

  // Export_Konto_Einzel, then the dialog: the account, a range when given
  // (with open items only), the voucher column, the foreign currency.
  std::optional<std::string> EinKonto(const std::string& konto, const std::string& von = {},
                                      const std::string& bis = {}, bool offen = false, bool belege = false,
                                      bool fremd = false) {
    SpeichernErwarten();
    programm.ausgabe.ausgabeZiel = InTextdatei;
    programm.ausgabe.berichtSchluessel = "GANZ";
    programm.ausgabe.druckUmfang = kalvio::EinKonto;
    AnschKontoModell dialog(programm, b);
    dialog.Laden();
    dialog.Aktivieren();
    dialog.KontoNrAendern(konto);
    if (!von.empty()) {
      dialog.OpBoxKlick(offen);
      dialog.VonDatumAendern(von);
      dialog.BisDatumAendern(bis);
    } else {
      dialog.GanzesBlattKlick();
    }
    dialog.BelegeKlick(belege);
    dialog.CurrencyKlick(fremd);
    dialog.Ok();
    return Ergebnis();
  }

  // Export_Journal, then the journal window's order, range and import box;
  // `belege` as the account sheet dialog's voucher check left it.
  std::optional<std::string> Journal(JournalOrdnung ordnung, const std::string& von = {}, const std::string& bis = {},
                                     bool importformat = false, bool belege = false) {
    SpeichernErwarten();
    programm.ausgabe.belegeAnzeigen = belege ? 1 : 0;
    programm.ausgabe.ausgabeZiel = InTextdatei;
    programm.ausgabe.berichtSchluessel = "JOURNAL";
    JournalModell fenster(programm, b);
    fenster.Laden();
    fenster.OrdnungWaehlen(ordnung);
    const bool nr = ordnung == JournalOrdnung::NachNr, datum = ordnung == JournalOrdnung::NachDatNr;
    if (!von.empty())
      fenster.Eingeben(nr      ? JournalSteuerung::VonNummer
                       : datum ? JournalSteuerung::VonDatum
                               : JournalSteuerung::VonKonto,
                       von);
    if (!bis.empty())
      fenster.Eingeben(nr      ? JournalSteuerung::BisNummer
                       : datum ? JournalSteuerung::BisDatum
                               : JournalSteuerung::BisKonto,
                       bis);
    fenster.AccountFormatBoxKlick(importformat);
    EXPECT_TRUE(fenster.Ok());
    return Ergebnis();
  }

  ExportDateien dateien;
  SkriptOberflaeche ui;
  FesteUhr uhr{Zeitpunkt{2026, 1, 15}};
  Programm programm{ui, uhr,
                    Maschinenfakten{dateien.dir.Pfad(), dateien.dir.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f}};
  Buchhaltung b;
  Exportwahl wahl;
  int exporte = 0;
};

}  // namespace kalvio::test
