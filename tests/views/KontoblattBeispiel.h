// The accounting the tests of the account sheet windows open: the sample
// chart (2000 the bank, 8000 revenue, 9000 a group heading) in the period
// 1.7.23 to 30.6.24, postings 1 to 28 on the bank dated 1 to 28 August
// (10, 20, ... 280 against revenue) and posting 29 on the cash account,
// German regional settings.
#pragma once

#include <string>

#include "../posting/BuchenBeispiel.h"
#include "frame/Programm.h"
#include "ledger/IndexAufbauen.h"
#include "ledger/IndexSortieren.h"
#include "support/SkriptOberflaeche.h"
#include "support/TempVerzeichnis.h"

namespace kalvio::test {

inline constexpr int BlattBuchungen = 28;

struct KontoblattUmgebung {
  TempVerzeichnis dir;
  SkriptOberflaeche ui;
  FesteUhr uhr{Zeitpunkt{2024, 3, 1}};
  Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f}};
  Buchhaltung b;

  KontoblattUmgebung() {
    std::string tra;
    for (int i = 1; i <= BlattBuchungen; ++i) {
      RohBuchung r;
      r.datum = static_cast<std::int16_t>(KalenderTagAus(i, 8));
      r.betrag = i * 100000;
      r.konto1 = Bank;
      r.konto2 = Umsatz;
      r.text = "Verkauf " + std::to_string(i);
      tra += r.Neu();
    }
    RohBuchung kasse;
    kasse.datum = static_cast<std::int16_t>(KalenderTagAus(5, 9));
    kasse.betrag = 50000;
    kasse.konto1 = Kasse;
    kasse.konto2 = Umsatz;
    kasse.text = "Bar";
    tra += kasse.Neu();
    BuchenVorbereiten(b, tra);
    b.buchhaltungsPfad = dir.Pfad() / "Firma";
    IndexAufbauen(b, ui, programm.Sprache());
    IndexPruefen(b, ui, programm.Sprache());
  }
};

}  // namespace kalvio::test
