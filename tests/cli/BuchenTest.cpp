// `kalvio-cli post` on the sample accounting: the records it writes compared
// byte for byte with records built from the layout (the exchange rule, the
// voucher number, the linked input-tax posting), and refusals that print the
// failing check's message, exit 1 and leave the posting file as it was.
#include <gtest/gtest.h>

#include "CliLauf.h"
#include "support/RohSatz.h"
#include "support/StrukturBeispiel.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

using test::Lauf;
using test::RohBuchung;

// Lines of the sample chart: 1000 asset, 1100 Debitor, 2800 opening
// capital, 6000 expense, 3000 revenue. The input-tax template (7.5 %,
// linked to 6000 and 6500) is given the Debitor line as its tax account.
constexpr std::int16_t Z1000 = 2, Z1100 = 4, Z2800 = 5, Z6000 = 6, Z3000 = 9;

std::string Struktur() {
  std::string datei = test::BeispielDatei();
  for (std::size_t p = datei.find("2200"); p != std::string::npos; p = datei.find("2200", p))
    datei.replace(p, 4, "1100");
  return datei;
}

Lauf Buchen(const test::TempVerzeichnis& dir, const std::string& argumente, const std::string& sprache = "de") {
  return test::CliStarten("--lang " + sprache + " --date-format dd.MM.yy --decimal , --thousands . --dir " +
                              dir.Pfad().string() + " post FIRMA " + argumente,
                          true);
}

TEST(BuchenTest, SchreibtDieBuchungUndIhreVorsteuerbuchungByteGenau) {
  test::TempVerzeichnis dir;
  dir.Schreiben("FIRMA.kal", Struktur());
  dir.Schreiben("FIRMA.TRA", "");

  // Expense typed first: stored as the bank line first, negated.
  const Lauf lauf = Buchen(dir, "15.3 107,5 6000 1000 'Büromaterial' --voucher 42");
  EXPECT_EQ(lauf.status, 0) << lauf.ausgabe;
  EXPECT_EQ(lauf.ausgabe, "1\n2\n");

  RohBuchung basis;
  basis.datum = 2 * 31 + 15;
  basis.betrag = -1075000;
  basis.konto1 = Z1000;
  basis.konto2 = Z6000;
  basis.text = "B\xFCromaterial";
  basis.belegnummer = 42;
  basis.steuerVerweis = 2;
  basis.steuerSatz = 0.075;
  // 7.5 % of 107.50 is 8.0625: three decimals shown, rounded half up.
  RohBuchung steuer;
  steuer.datum = basis.datum;
  steuer.betrag = 80630;
  steuer.konto1 = Z1100;
  steuer.konto2 = Z6000;
  steuer.text = "Vorsteuer z1    ";
  steuer.textsperre = 'D';
  steuer.istSteuer = -1;
  steuer.steuerVerweis = 1;
  steuer.steuerSatz = 0.075;
  EXPECT_EQ(dir.Lesen("FIRMA.TRA"), basis.Neu() + steuer.Neu());

  // The opening capital on the first day, no tax template on its accounts.
  const Lauf kapital = Buchen(dir, "1.1 5000 1000 2800 Einlage");
  EXPECT_EQ(kapital.status, 0) << kapital.ausgabe;
  EXPECT_EQ(kapital.ausgabe, "3\n");
  RohBuchung einlage;
  einlage.datum = 1;
  einlage.betrag = 50000000;
  einlage.konto1 = Z1000;
  einlage.konto2 = Z2800;
  einlage.text = "Einlage";
  EXPECT_EQ(dir.Lesen("FIRMA.TRA"), basis.Neu() + steuer.Neu() + einlage.Neu());
}

TEST(BuchenTest, EineAbgelehnteBuchungNenntDieMeldungUndSchreibtNichts) {
  test::TempVerzeichnis dir;
  dir.Schreiben("FIRMA.kal", Struktur());
  RohBuchung vorhanden;
  vorhanden.datum = 40;
  vorhanden.betrag = 10000;
  vorhanden.konto1 = Z1000;
  vorhanden.konto2 = Z3000;
  vorhanden.text = "Verkauf";
  dir.Schreiben("FIRMA.TRA", vorhanden.Neu());

  struct Fall {
    const char* argumente;
    const char* sprache;
    const char* meldung;
  };
  const Fall faelle[] = {
      {"1.1 100 1000 3000 Verkauf", "de", "Buchungen am 1. Tag der Buchungsperiode nur betr. Startkapital erlaubt!"},
      {"2.1 100 1000 2800 Einlage", "de", "Buchungen betreffend Startkapital nur am 1. Tag der Buchungsperiode"},
      {"5.1 0 1000 3000 Verkauf", "de", "Unzulässiger Betrag!"},
      {"5.1 100 1000 4711 Verkauf", "en", "The account does not exist"},
      // An unknown contra account goes first against an expense (the
      // exchange rule before the account checks): the question is about K1.
      {"5.1 100 6000 4711 Miete", "de", "Frage: Wollen Sie das Konto (K1) jetzt eröffnen?"},
      {"5.1 100 1000 4711 Verkauf", "de", "Frage: Wollen Sie das Gegenkonto (K2) jetzt eröffnen?"},
      {"5.1 100 1000 1000 Verkauf", "de", "Die Konten dürfen nicht gleich sein!"},
      {"32.1 100 1000 3000 Verkauf", "de", "Unzulässiger Tag im Datum"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.argumente);
    const Lauf lauf = Buchen(dir, f.argumente, f.sprache);
    EXPECT_EQ(lauf.status, 1);
    EXPECT_NE(lauf.ausgabe.find(f.meldung), std::string::npos) << lauf.ausgabe;
    EXPECT_EQ(dir.Lesen("FIRMA.TRA"), vorhanden.Neu());
  }
  // In English the opening-day rule does not apply.
  const Lauf englisch = Buchen(dir, "1.1 100 1000 3000 Sale", "en");
  EXPECT_EQ(englisch.status, 0) << englisch.ausgabe;
  EXPECT_EQ(englisch.ausgabe, "2\n");

  EXPECT_EQ(Buchen(dir, "5.1 100 1000 3000 Verkauf --voucher 12x").status, 2);
  EXPECT_EQ(Buchen(dir, "5.1 100 1000 3000").status, 2);
}

}  // namespace
}  // namespace kalvio
