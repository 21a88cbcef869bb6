// The small accounting the export tests write out: the sample structure
// file (1.1.24 to 31.12.24, three decimals, voucher numbers in use, a US
// dollar account) with eight postings that carry what the field rules must
// survive (the separators, a quotation mark, umlauts and signs the DOS
// table changes, a million without thousands separators, marks, vouchers,
// negative amounts), under German regional settings.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/RohSatz.h"
#include "support/StrukturBeispiel.h"
#include "support/TempVerzeichnis.h"

namespace kalvio::test {

// Chart lines of the sample structure file.
constexpr std::int16_t ExKasse = 2, ExDebitor = 4, ExKapital = 5, ExMiete = 6, ExBuero = 7, ExErloese = 9;

inline RohBuchung ExportPosten(int tag, int monat, std::int64_t tausendstel, std::int16_t konto1, std::int16_t konto2,
                               std::string text, char kennzeichen = ' ', std::int32_t beleg = 0) {
  RohBuchung r;
  r.datum = static_cast<std::int16_t>((monat - 1) * 31 + tag);
  r.betrag = tausendstel * 10;
  r.konto1 = konto1;
  r.konto2 = konto2;
  r.text = std::move(text);  // Windows-1252 bytes
  r.kennzeichen = kennzeichen;
  r.belegnummer = beleg;
  return r;
}

// A sale of the dollar account, with its amount in dollars.
inline RohBuchung Verkauf() {
  RohBuchung r = ExportPosten(10, 1, 1234500, ExKasse, ExErloese, "Verkauf; bar, Kunde A", 'O', 17);
  r.fremdbetrag = 13418500;
  return r;
}

inline std::string ExportBuchungen() {
  return ExportPosten(1, 1, 5000000, ExKasse, ExKapital, "Einlage").Neu() + Verkauf().Neu() +
         ExportPosten(15, 1, -800000, ExKasse, ExMiete, "Miete J\xE4nner").Neu() +
         ExportPosten(3, 2, 12500, ExKasse, ExErloese, "Sagte \"gut\"", 'M').Neu() +
         ExportPosten(20, 2, -45678, ExKasse, ExBuero,
                      "B\xFCrobedarf Stra\xDF"
                      "e")
             .Neu() +
         ExportPosten(1, 3, 1000000000, ExKasse, ExDebitor, "Zahlung M\xFCller", ' ', 18).Neu() +
         ExportPosten(5, 3, 500, ExKasse, ExErloese, "Trinkgeld \xB0\xB6\xA2\xED\xF7\x83\xA0").Neu() +
         ExportPosten(31, 12, 300000, ExDebitor, ExErloese, "Rechnung 12/24").Neu();
}

// FIRMA.kal and FIRMA.TRA in a fresh directory.
struct ExportDateien {
  TempVerzeichnis dir;
  ExportDateien() {
    dir.Schreiben("FIRMA.kal", BeispielDatei());
    dir.Schreiben("FIRMA.TRA", ExportBuchungen());
  }
};

// The accounting's directory in a journal header, as the golden files hold it.
inline std::string OhneVerzeichnis(std::string inhalt, const std::filesystem::path& verzeichnis) {
  const std::string pfad = verzeichnis.string();
  for (std::size_t p = inhalt.find(pfad); p != std::string::npos; p = inhalt.find(pfad, p))
    inhalt.replace(p, pfad.size(), "<DIR>");
  return inhalt;
}

}  // namespace kalvio::test
