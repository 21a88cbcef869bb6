// The account-sheet and journal exports of the sample accounting, byte for
// byte against golden files (KALVIO_GOLDEN_UPDATE=1 rewrites them after a
// deliberate change), and the import format read back into postings.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <tuple>
#include <vector>

#include "ExportAblauf.h"
#include "Golden.h"

namespace kalvio {
namespace {

using test::ExportAblauf;

struct BlattFall {
  const char* golden;
  test::Exportwahl wahl;
  bool alle;
  const char* von;
  const char* bis;
  bool offen, belege, fremd;
};

class KontoblattGoldenTest : public ::testing::TestWithParam<BlattFall> {};

// Semicolon and quotes: every field quoted, the empty ones too, a blank line
// after every fifth posting line, amounts without grouping, balances signed.
// Tab and bare: the separators inside texts stay as they are. A separator
// of several characters in full, and the DOS character set.
const BlattFall kBlattFaelle[] = {
    {"konten_semikolon_anf.txt", {";", true, false}, true, "", "", false, false, false},
    {"konto1000_tab_belege.txt", {"\t", false, false}, false, "", "", false, true, false},
    {"konto1000_bereich_eigen_dos.txt", {" | ", true, true}, false, "10.01", "01.03", false, true, false},
    {"konto1000_op_komma.txt", {",", false, false}, false, "01.01", "31.03", true, false, false},
    {"konto1000_fremd_leer.txt", {" ", false, false}, false, "", "", false, false, true},
};

TEST_P(KontoblattGoldenTest, DateiWieGolden) {
  const BlattFall& f = GetParam();
  ExportAblauf ablauf;
  ablauf.wahl = f.wahl;
  const auto inhalt = f.alle ? ablauf.AlleKonten() : ablauf.EinKonto("1000", f.von, f.bis, f.offen, f.belege, f.fremd);
  ASSERT_TRUE(inhalt);
  test::GoldenVergleichen(f.golden, *inhalt);
}

INSTANTIATE_TEST_SUITE_P(Faelle, KontoblattGoldenTest, ::testing::ValuesIn(kBlattFaelle));

struct JournalFall {
  const char* golden;
  test::Exportwahl wahl;
  JournalOrdnung ordnung;
  const char* von;
  const char* bis;
  bool belege;  // BelegeAnzeigen
};

class JournalGoldenTest : public ::testing::TestWithParam<JournalFall> {};

// The accounting uses voucher numbers (the grid shows them); the file has
// the voucher column only when the account sheets show it: 8 columns or 9.
const JournalFall kJournalFaelle[] = {
    {"journal_nr_tab.txt", {"\t", false, false}, JournalOrdnung::NachNr, "", "", false},
    {"journal_nr_tab_belege.txt", {"\t", false, false}, JournalOrdnung::NachNr, "", "", true},
    {"journal_datum_semikolon_anf.txt", {";", true, false}, JournalOrdnung::NachDatNr, "01.02", "31.12", true},
    {"journal_konto_komma_dos.txt", {",", true, true}, JournalOrdnung::NachKtoDatNr, "1000", "1100", true},
};

TEST_P(JournalGoldenTest, DateiWieGolden) {
  const JournalFall& f = GetParam();
  ExportAblauf ablauf;
  ablauf.wahl = f.wahl;
  const auto inhalt = ablauf.Journal(f.ordnung, f.von, f.bis, false, f.belege);
  ASSERT_TRUE(inhalt);
  test::GoldenVergleichen(f.golden, test::OhneVerzeichnis(*inhalt, ablauf.dateien.dir.Pfad()));
}

INSTANTIATE_TEST_SUITE_P(Faelle, JournalGoldenTest, ::testing::ValuesIn(kJournalFaelle));

// One line of the import format as a reader takes it: day, amount (regional
// decimal comma), account, contra account, text.
struct Gelesen {
  int tag;
  std::int64_t tausendstel;
  int konto, gegenkonto;
  std::string text;
  auto operator<=>(const Gelesen&) const = default;
};

std::vector<Gelesen> ImportformatLesen(const std::string& inhalt) {
  std::vector<Gelesen> zeilen;
  std::istringstream ein(inhalt);
  std::string zeile;
  const auto zahl = [](std::string feld) {
    // " 12,5 " or "-12,5 ": a blank before a value that is not negative, one after.
    EXPECT_EQ(feld.back(), ' ');
    EXPECT_TRUE(feld.front() == ' ' || feld.front() == '-') << feld;
    for (char& c : feld)
      if (c == ',') c = '.';
    return static_cast<std::int64_t>(std::llround(std::stod(feld) * 1000));
  };
  while (std::getline(ein, zeile)) {
    EXPECT_TRUE(!zeile.empty() && zeile.back() == '\r');
    zeile.pop_back();
    std::vector<std::string> felder;
    std::istringstream z(zeile);
    for (std::string feld; std::getline(z, feld, '\t');) felder.push_back(feld);
    EXPECT_EQ(felder.size(), 5u) << zeile;
    if (felder.size() != 5) continue;
    zeilen.push_back({static_cast<int>(zahl(felder[0]) / 1000), zahl(felder[1]), std::stoi(felder[2]),
                      std::stoi(felder[3]), felder[4]});
  }
  return zeilen;
}

// The postings of the sample as the import format gives them (text in
// Windows-1252, the amount seen from the first account).
std::vector<Gelesen> Buchungen() {
  return {
      {1, 5000000, 1000, 2800, "Einlage"},
      {10, 1234500, 1000, 3000, "Verkauf; bar, Kunde A"},
      {15, -800000, 1000, 6000, "Miete J\xE4nner"},
      {34, 12500, 1000, 3000, "Sagte \"gut\""},
      {51, -45678, 1000, 6500,
       "B\xFCrobedarf Stra\xDF"
       "e"},
      {63, 1000000000, 1000, 1100, "Zahlung M\xFCller"},
      {67, 500, 1000, 3000, "Trinkgeld \xB0\xB6\xA2\xED\xF7\x83\xA0"},
      {372, 300000, 1100, 3000, "Rechnung 12/24"},
  };
}

TEST(ImportformatTest, NachNummerGibtJedeBuchungEinmalZurueck) {
  ExportAblauf ablauf;
  ablauf.wahl = {";", true, true};  // not applied to the import format
  const auto inhalt = ablauf.Journal(JournalOrdnung::NachNr, "", "", true);
  ASSERT_TRUE(inhalt);
  test::GoldenVergleichen("journal_import_nr.txt", *inhalt);
  EXPECT_EQ(ImportformatLesen(*inhalt), Buchungen());
}

TEST(ImportformatTest, NachKontoZweimalMitGegengleichenVorzeichen) {
  ExportAblauf ablauf;
  const auto inhalt = ablauf.Journal(JournalOrdnung::NachKtoDatNr, "1000", "3000", true);
  ASSERT_TRUE(inhalt);
  std::map<std::tuple<int, int, int>, std::int64_t> seiten;  // (day, account, contra) -> amount
  for (const Gelesen& g : ImportformatLesen(*inhalt)) seiten[{g.tag, g.konto, g.gegenkonto}] += g.tausendstel;
  std::size_t n = 0;
  for (const Gelesen& g : Buchungen()) {
    EXPECT_EQ(seiten[std::make_tuple(g.tag, g.konto, g.gegenkonto)], g.tausendstel) << g.text;
    EXPECT_EQ(seiten[std::make_tuple(g.tag, g.gegenkonto, g.konto)], -g.tausendstel) << g.text;
    n += 2;
  }
  EXPECT_EQ(seiten.size(), n);
}

}  // namespace
}  // namespace kalvio
