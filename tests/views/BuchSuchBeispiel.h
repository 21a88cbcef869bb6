// The small accounting the search tests look through: the sample chart, the
// period July 2023 to June 2024, a handful of postings with texts, marks and
// voucher numbers in a posting file held in memory, a memo file on disk and
// German regional settings.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/MemoDatei.h"
#include "frame/Programm.h"
#include "ledger/Buchhaltung.h"
#include "ledger/IndexAufbauen.h"
#include "ledger/IndexSortieren.h"
#include "platform/Windows1252.h"
#include "support/BuchungsBeispiel.h"
#include "support/SkriptOberflaeche.h"
#include "support/TempVerzeichnis.h"
#include "views/Raster.h"

namespace kalvio::test {

inline constexpr std::int64_t E = 10000;  // one unit in ten-thousandths

// A posting as stored: date as day and month, amount, the two accounts, text,
// mark and voucher number.
struct SuchPosten {
  int tag = 0, monat = 0;  // 0: a deleted record
  std::int64_t betrag = 0;
  int konto1 = 0, konto2 = 0;
  std::string text;
  char kennzeichen = ' ';
  std::int32_t beleg = 0;

  std::string Roh() const {
    RohBuchung roh;
    roh.datum = static_cast<std::int16_t>(tag == 0 ? 0 : KalenderTagAus(tag, monat));
    roh.betrag = betrag;
    roh.konto1 = static_cast<std::int16_t>(konto1);
    roh.konto2 = static_cast<std::int16_t>(konto2);
    roh.text = Utf8ZuCp1252(text);
    roh.kennzeichen = kennzeichen;
    roh.belegnummer = beleg;
    return roh.Neu();
  }
};

// Postings 1 to 6, in day order 2, 4, 1, 3, 6 (5 is deleted).
inline std::vector<SuchPosten> SuchBeispielPosten() {
  return {
      {3, 7, 100 * E, Kasse, Umsatz, "Miete Juli", 'O', 0},
      {1, 7, -100 * E, Bank, Kasse, "Mieter zahlt", ' ', 7},
      {5, 8, 250 * E + 5000, Kasse, Umsatz, "Zahlung miete", 'M', 0},
      {2, 7, 100 * E, Debitor, Umsatz, "Rechnung 12", 'O', 12},
      {},
      {15, 1, 100 * E + 5000, Kasse, Miete, "Büro miete", 'M', 120},
  };
}

class SuchUmgebung : public ::testing::Test {
 protected:
  SuchUmgebung() {
    BeispielKontenplan(b.konten);
    BeispielPeriode(b, 7, "23", "24");
    b.traKonvertiert = 1;
    b.fremdbetraegeGenullt = 1;
    b.belegnummerFeld = 1;
    b.buchhaltungsPfad = dir.Pfad() / "FIRMA";
  }
  void TearDown() override { EXPECT_EQ(ui.Probleme(), ""); }

  // The postings as the posting file, the index built and in account order.
  void Laden(const std::vector<SuchPosten>& posten) {
    std::string inhalt;
    for (const SuchPosten& p : posten) inhalt += p.Roh();
    b.BuchungenLeeren();
    FehlerDatei* roh = nullptr;
    DateiHalten(b, std::move(inhalt), roh);
    b.anzahlBuchungen = static_cast<int>(posten.size());
    ASSERT_TRUE(IndexAufbauen(b, ui, programm.Sprache()));
    IndexPruefen(b, ui, programm.Sprache());
  }
  void Memo(int bezug, const std::string& text) {
    std::string fehler;
    std::uint32_t nr = 0;
    ASSERT_TRUE(MemoSpeichern(b.buchhaltungsPfad, 0, bezug, text, nr, fehler)) << fehler;
  }

  // The posting numbers of the grid's posting rows, top to bottom.
  static std::vector<int> Nummern(const Raster& raster) {
    std::vector<int> nummern;
    for (int z = 1; z < raster.Zeilen(); ++z)
      if (raster.Zeile(z).art == ZeilenArt::Buchung) nummern.push_back(raster.Zeile(z).nr);
    return nummern;
  }

  TempVerzeichnis dir;
  SkriptOberflaeche ui;
  FesteUhr uhr{Zeitpunkt{2024, 6, 1, 9, 0, 0}};
  Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f}};
  Buchhaltung b;
};

}  // namespace kalvio::test
