/*
 * Exercises writing and keeping automatic tax and discount postings over a posting file held in
 * memory. AutomatikSchreiben appends a posting computed from a template and links it both ways
 * with its base through SteuerVerweis or SkontoVerweis. AutomatikNachAenderung later rebuilds,
 * adds or asks about that posting after the base changes, and BuchungMitAutomatikEntfernen deletes
 * a base together with its tax posting. Buecher builds the sample chart, a period and the index
 * from raw records. Vorlage appends templates and returns the one-based number the calls take.
 * Results are checked as raw record bytes, balances, messages, and rollback after failed writes.
 */
#include "posting/Automatik.h"

#include <gtest/gtest.h>

#include "base/Betraege.h"
#include "files/Satzdatei.h"
#include "ledger/Buchhaltung.h"
#include "ledger/Buchungsaenderung.h"
#include "ledger/IndexAufbauen.h"
#include "platform/Direktzugriff.h"
#include "posting/AutomatikArten.h"
#include "support/BuchungsBeispiel.h"
#include "support/SkriptOberflaeche.h"

namespace kalvio {
namespace {

using namespace test;

constexpr int Tag = 41;  // 10 February
constexpr const char* MwStMuster = "7.5% MwSt.  zu Nr. #####";

// Amounts are in ten-thousandths, so 1075'0000 is 1075.00, and every record falls on the same day.
RohBuchung Roh(std::int64_t betrag, int konto1, int konto2, const std::string& text = "Beleg") {
  RohBuchung roh;
  roh.datum = Tag;
  roh.betrag = betrag;
  roh.konto1 = static_cast<std::int16_t>(konto1);
  roh.konto2 = static_cast<std::int16_t>(konto2);
  roh.text = text;
  return roh;
}

// An accounting of the sample chart (Jan to Dec) over a posting file in
// memory built from raw records.
struct Buecher {
  Buchhaltung b;
  SkriptOberflaeche ui;
  Texte texte;
  FehlerDatei* roh = nullptr;

  // The raw records are joined into one file held in memory and reached through roh. The index is
  // built from that file, so postings are numbered from 1 in the order given.
  explicit Buecher(const std::vector<RohBuchung>& saetze, int darstellung = ZweiDezimalen) {
    BeispielKontenplan(b.konten);
    BeispielPeriode(b, 1, "24", "24");
    b.traKonvertiert = 1;
    b.fremdbetraegeGenullt = 1;
    b.betragsDarstellung = darstellung;
    std::string inhalt;
    for (const RohBuchung& s : saetze) inhalt += s.Neu();
    DateiHalten(b, inhalt, roh);
    EXPECT_TRUE(IndexAufbauen(b, ui, texte));
  }
  // Appends a template and returns its one-based number, the value that AutomatikSchreiben and
  // AutomatikSuchen use. The pattern defaults to the 7.5 % MwSt text.
  int Vorlage(int art, const std::string& satz, std::string konto, std::vector<std::int32_t> verknuepft = {},
              const std::string& muster = MwStMuster) {
    BuchungsVorlage v;
    v.vorlageArt = art;
    v.vorlageBetrag = satz;
    v.vorlageKonto = std::move(konto);
    v.vorlageText = muster;
    v.verknuepfteKonten = std::move(verknuepft);
    b.buchungsVorlagen.push_back(v);
    return static_cast<int>(b.buchungsVorlagen.size());
  }
  // Returns the raw bytes of record nr as stored, for byte-for-byte comparison.
  std::string Satz(int nr) const { return roh->Inhalt().substr((nr - 1) * BuchungsSatzLaenge, BuchungsSatzLaenge); }
  const BuchungsSatz& Gelesen(int nr) const { return b.buchungsdatei->Satz(nr); }
  // A posting is alive while the index still finds its number.
  bool Lebt(int nr) const { return b.buchungsIndex.Suchen(nr) != 0; }
};

TEST(AutomatikTest, MwStExampleWritesTheLinkedTaxPostingByteForByte) {
  // Here 7.5 % is taken out of a gross 1075.00: 1075 × 7.5 / 107.5 = 75.00.
  Buecher bu({Roh(1075'0000, Bank, Umsatz, "Verkauf")});
  const int v = bu.Vorlage(VorlageMwSt, "-6.97674418604651%", "4000", {8000});
  ASSERT_EQ(AutomatikSuchen(bu.b, 8000), v);

  // The return value is the number of the new posting, appended as record 2.
  ASSERT_EQ(AutomatikSchreiben(bu.b, v, 1, false, bu.ui, bu.texte), 2);

  // The tax posting moves -75.00 from the template account 4000 (Kreditor) against the base's
  // second account. Its text lock is set, ##### becomes the base number padded to five characters,
  // it is marked as tax, points back to 1 and carries the rate as a fraction.
  RohBuchung steuer = Roh(-75'0000, Kreditor, Umsatz, "7.5% MwSt.  zu Nr. 1    ");
  steuer.textsperre = 'D';
  steuer.istSteuer = -1;
  steuer.steuerVerweis = 1;
  steuer.steuerSatz = 6.97674418604651 / 100;
  EXPECT_EQ(bu.Satz(2), steuer.Neu());
  // The base record changes only in its link to 2 and in the rate.
  RohBuchung basis = Roh(1075'0000, Bank, Umsatz, "Verkauf");
  basis.steuerVerweis = 2;
  basis.steuerSatz = steuer.steuerSatz;
  EXPECT_EQ(bu.Satz(1), basis.Neu());

  EXPECT_EQ(bu.b.anzahlBuchungen, 2);
  EXPECT_EQ(bu.b.KontoSaldo(Kreditor).Roh(), -75'0000);
  // Revenue ends at -1000.00: the base's -1075.00 plus the 75.00 that the tax posting moves out of
  // it.
  EXPECT_EQ(bu.b.KontoSaldo(Umsatz).Roh(), -1000'0000);
  EXPECT_EQ(VerknuepfteSteuerbuchung(bu.b, 1), 2);
  EXPECT_EQ(BasisDerSteuerbuchung(bu.b, 2), 1);
}

TEST(AutomatikTest, UnderAPasswordTheTextIsStoredScrambledAndTheBaseKeepsItsOwn) {
  Buecher klar({Roh(1075'0000, Bank, Umsatz)});
  const std::string basisKlar = klar.Satz(1);
  Buecher bu({Roh(1075'0000, Bank, Umsatz)});
  // With a password the stored text differs from the plain pattern. SatzWerte with the same
  // password gives the filled-in text back.
  bu.b.passwort = "[";
  const int v = bu.Vorlage(VorlageMwSt, "-6.97674418604651%", "4000", {8000});
  ASSERT_EQ(AutomatikSchreiben(bu.b, v, 1, false, bu.ui, bu.texte), 2);
  EXPECT_NE(bu.Gelesen(2).text.substr(0, 4), "7.5%");
  EXPECT_EQ(SatzWerte(bu.Gelesen(2), "[").text, "7.5% MwSt.  zu Nr. 1");
  // The base's record changes in its link fields only.
  EXPECT_EQ(bu.Satz(1).substr(0, 46), basisKlar.substr(0, 46));
}

TEST(AutomatikTest, EveryKindTakesItsAccountsSignAndRounding) {
  struct Fall {
    const char* name;
    int art;
    const char* satz;
    std::int64_t basis;  // ten-thousandths
    int k1, k2;          // of the base
    int darstellung;
    std::int64_t betrag;  // of the automatic posting
    int autoK1, autoK2;
  };
  // The automatic amount always takes the sign opposite to the base. Its size is |base| × rate,
  // rounded once to the shown unit, with halves going up. Tax kinds book template account against
  // the base's second account, and discounts book the base's second account against the template
  // account. The darstellung values 0, 1 and 2 stand for two decimals, whole numbers and three
  // decimals. For example, 100.50 × 1 % = 1.005 becomes 1.01, and 10.02 × 2.5 % = 0.2505 becomes
  // 0.251.
  const Fall faelle[] = {
      // 7.5 % input tax on a purchase of 107.50 paid from the bank.
      {"Vorsteuer", VorlageVorsteuer, "6.97674418604651%", -107'5000, Bank, Material, 0, 7'5000, Debitor, Material},
      {"Saldosteuer", VorlageSaldosteuer, "-6.1%", 1000'0000, Bank, Umsatz, 0, -61'0000, Kreditor, Umsatz},
      // 2 % on the net basis: a payment of 98.00 carries a discount of 2.00.
      {"GewSkonti netto", VorlageGewSkontiNetto, "2.04081632653061%", 98'0000, Bank, Debitor, 0, -2'0000, Debitor,
       Umsatz},
      {"GewSkonti brutto", VorlageGewSkontiBrutto, "-2%", 100'0000, Bank, Debitor, 0, -2'0000, Debitor, Umsatz},
      {"ErhSkonti netto", VorlageErhSkontiNetto, "-2.04081632653061%", -98'0000, Bank, Kreditor, 0, 2'0000, Kreditor,
       Umsatz},
      // Halves of the shown unit round up, computed in ten-thousandths.
      {"half cent", VorlageBenutzerNetto, "-1%", 100'5000, Bank, Umsatz, 0, -1'0100, Kreditor, Umsatz},
      {"whole numbers", VorlageBenutzerNetto, "-5%", 10'0000, Bank, Umsatz, 1, -1'0000, Kreditor, Umsatz},
      {"whole numbers, negative base", VorlageBenutzerNetto, "-5%", -10'0000, Bank, Umsatz, 1, 1'0000, Kreditor,
       Umsatz},
      {"three decimals", VorlageBenutzerBrutto, "-2.5%", 10'0200, Bank, Umsatz, 2, -2510, Kreditor, Umsatz},
      // Rounded once from the exact product: just below a half stays below,
      // though four decimals of it would make the half (8.1 % gross: 75.084977).
      {"8.1 % of 1002.06", VorlageMwSt, "-7.49306197964847%", 1002'0600, Bank, Umsatz, 0, -75'0800, Kreditor, Umsatz},
      {"8.1 % of 3.67", VorlageMwSt, "-7.49306197964847%", 3'6700, Bank, Umsatz, 0, -2700, Kreditor, Umsatz},
      {"8.1 % of 100.019, three decimals", VorlageMwSt, "-7.49306197964847%", 100'0190, Bank, Umsatz, 2, -7'4940,
       Kreditor, Umsatz},
      {"4.99999 % of 50, whole numbers", VorlageBenutzerNetto, "-4.99999%", 50'0000, Bank, Umsatz, 1, -2'0000, Kreditor,
       Umsatz},
      {"1.5 % of 2.33: 0.03495", VorlageSaldosteuer, "-1.5%", 2'3300, Bank, Umsatz, 0, -300, Kreditor, Umsatz},
      // An exact half of a rate a double cannot hold (0.075 is 0.07499...) rounds up.
      {"7.5 % of 1.00: 0.075", VorlageSaldosteuer, "-7.5%", 1'0000, Bank, Umsatz, 0, -800, Kreditor, Umsatz},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Buecher bu({Roh(f.basis, f.k1, f.k2)}, f.darstellung);
    const bool skonto = IstSkontoArt(f.art);
    // Discount templates use account 8000, input tax uses 3000 and the other kinds 4000.
    const int v = bu.Vorlage(f.art, f.satz, skonto ? "8000" : f.art == VorlageVorsteuer ? "3000" : "4000");
    ASSERT_EQ(AutomatikSchreiben(bu.b, v, 1, false, bu.ui, bu.texte), 2);
    const BuchungsSatz& a = bu.Gelesen(2);
    EXPECT_EQ(a.betrag.Roh(), f.betrag);
    EXPECT_EQ(a.konto1, f.autoK1);
    EXPECT_EQ(a.konto2, f.autoK2);
    EXPECT_EQ(a.istSteuerbuchung, skonto ? 0 : -1);
    EXPECT_EQ(a.istSkontobuchung, skonto ? -1 : 0);
    // Each side points to the other through the kind's own link field, the other field stays 0,
    // and both carry the same rate.
    EXPECT_EQ(skonto ? a.skontoVerweis : a.steuerVerweis, 1);
    EXPECT_EQ(skonto ? bu.Gelesen(1).skontoVerweis : bu.Gelesen(1).steuerVerweis, 2);
    EXPECT_EQ(skonto ? bu.Gelesen(1).steuerVerweis : bu.Gelesen(1).skontoVerweis, 0);
    EXPECT_DOUBLE_EQ(a.steuerSatz, bu.Gelesen(1).steuerSatz);
    EXPECT_EQ(bu.ui.Probleme(), "");
  }
}

// A rate too small for its base gives a posting of 0.00, which is not
// written: the base stays without a link, and once a change gives it a tax
// to post, the tax posting is added then.
TEST(AutomatikTest, AnAmountThatRoundsToZeroIsNotWrittenAndAChangeAddsItLater) {
  Buecher bu({Roh(500, Bank, Umsatz)});  // 0.05: 7.5 % gross of it is 0.0035
  const int v = bu.Vorlage(VorlageMwSt, "-6.97674418604651%", "4000", {8000});
  const std::string vorher = bu.roh->Inhalt();
  // A result of 0 means nothing was written: the file keeps every byte and the count stays at 1.
  EXPECT_EQ(AutomatikSchreiben(bu.b, v, 1, false, bu.ui, bu.texte), 0);
  EXPECT_EQ(bu.roh->Inhalt(), vorher);
  EXPECT_EQ(bu.b.anzahlBuchungen, 1);
  EXPECT_EQ(bu.ui.Probleme(), "") << "no message: nothing went wrong";

  // Raising the base to 107.50 gives 107.5 × 7.5 / 107.5 = 7.50 of tax, which is then added as
  // posting 2.
  BuchungsSatz s = bu.Gelesen(1);
  s.betrag = Geldbetrag::AusRoh(107'5000);
  ASSERT_TRUE(BuchungAendern(bu.b, 1, s, bu.ui, bu.texte));
  const AutomatikAenderung a = AutomatikNachAenderung(bu.b, 1, true, bu.ui, bu.texte);
  EXPECT_EQ(a.folge, AutomatikFolge::Hinzugefuegt);
  EXPECT_EQ(a.nr, 2);
  EXPECT_EQ(bu.Gelesen(2).betrag.Roh(), -7'5000);
  EXPECT_EQ(VerknuepfteSteuerbuchung(bu.b, 1), 2);
  EXPECT_EQ(bu.ui.Probleme(), "");
}

// Templates are found through their linked accounts. By default the first automatic one linked to
// the account wins, and with true the last one does. Kind 0 is skipped, and an unlinked account or
// account 0 gives 0.
TEST(AutomatikTest, SearchTakesTheFirstOrAfterAChangeTheLastTemplate) {
  Buecher bu({});
  bu.Vorlage(0, "10.00", "2000", {8000});  // a standard posting never triggers
  const int erste = bu.Vorlage(VorlageMwSt, "-7.7%", "4000", {7000, 8000});
  const int letzte = bu.Vorlage(VorlageVorsteuer, "7.7%", "3000", {8000});
  EXPECT_EQ(AutomatikSuchen(bu.b, 8000), erste);
  EXPECT_EQ(AutomatikSuchen(bu.b, 8000, true), letzte);
  EXPECT_EQ(AutomatikSuchen(bu.b, 7000, true), erste);
  EXPECT_EQ(AutomatikSuchen(bu.b, 6000), 0);
  EXPECT_EQ(AutomatikSuchen(bu.b, 0), 0);
}

TEST(AutomatikTest, RefusalsWriteNothing) {
  RohBuchung steuer = Roh(-7'5000, Kreditor, Umsatz);
  steuer.istSteuer = -1;
  RohBuchung geloescht;  // an empty record: a deleted posting
  struct Fall {
    const char* name;
    std::vector<RohBuchung> saetze;
    int basis;
    const char* satz;
    std::string konto;
    std::string meldung;  // "" = none expected (silent)
    bool still = false;
  };
  // The base must be a live main posting: not a tax posting, not an empty deleted record, and not
  // beyond the file. 90,000,000.00 × 500 % lies beyond the amount limit. The silent case repeats
  // the missing account but passes still, so it must fail with no message at all.
  const Fall faelle[] = {
      {"base is a tax posting", {steuer}, 1, "-7.7%", "4000", "keine Hauptbuchung"},
      {"base deleted", {Roh(100'0000, Bank, Umsatz), geloescht}, 2, "-7.7%", "4000", "keine Hauptbuchung"},
      {"no base", {}, 1, "-7.7%", "4000", "keine Hauptbuchung"},
      {"template account gone", {Roh(100'0000, Bank, Umsatz)}, 1, "-7.7%", "4711", "Buchungskonto Nr. 4711"},
      {"rate no number", {Roh(100'0000, Bank, Umsatz)}, 1, "abc%", "4000", "Unzulässiger Betrag"},
      {"beyond the amount limit", {Roh(90000000'0000, Bank, Umsatz)}, 1, "-500%", "4000", "Unzulässiger Betrag"},
      {"silent", {Roh(100'0000, Bank, Umsatz)}, 1, "-7.7%", "4711", "", true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Buecher bu(f.saetze);
    const std::string vorher = bu.roh->Inhalt();
    const int v = bu.Vorlage(VorlageMwSt, f.satz, f.konto, {8000});
    if (!f.meldung.empty()) bu.ui.ErwarteMeldung(f.meldung);
    EXPECT_EQ(AutomatikSchreiben(bu.b, v, f.basis, f.still, bu.ui, bu.texte), 0);
    EXPECT_EQ(bu.roh->Inhalt(), vorher);
    EXPECT_EQ(bu.ui.Probleme(), "");
  }
}

TEST(AutomatikTest, AGroupLineAsTemplateAccountIsRefusedWithOneMessage) {
  Buecher bu({Roh(100'0000, Bank, Umsatz)});
  // Turning Kreditor, the template's account 4000, into a group heading makes the template
  // unusable.
  bu.b.konten[Kreditor].kontoStufe = 3;
  const int v = bu.Vorlage(VorlageMwSt, "-7.7%", "4000", {8000});
  bu.ui.ErwarteMeldung("Buchungskonto Nr. 4000");
  EXPECT_EQ(AutomatikSchreiben(bu.b, v, 1, false, bu.ui, bu.texte), 0);
  EXPECT_EQ(bu.b.anzahlBuchungen, 1);
  EXPECT_EQ(bu.Gelesen(1).steuerVerweis, 0);
  EXPECT_EQ(bu.ui.Probleme(), "");
}

TEST(AutomatikTest, TheAutomaticPostingAfterThe32700thIsRefused) {
  // MaxBuchungen records already fill the file, so an automatic posting would go beyond it, and
  // the base stays unlinked.
  std::vector<RohBuchung> saetze(MaxBuchungen, Roh(100'0000, Bank, Umsatz));
  Buecher bu(saetze);
  const int v = bu.Vorlage(VorlageMwSt, "-7.7%", "4000", {8000});
  bu.ui.ErwarteMeldung("Buchungskapazität ist erschöpft");
  EXPECT_EQ(AutomatikSchreiben(bu.b, v, MaxBuchungen, false, bu.ui, bu.texte), 0);
  EXPECT_EQ(bu.b.anzahlBuchungen, MaxBuchungen);
  EXPECT_EQ(bu.Gelesen(MaxBuchungen).steuerVerweis, 0);
  EXPECT_EQ(bu.ui.Probleme(), "");
}

TEST(AutomatikTest, ABaseThatCannotBeLinkedTakesItsAutomaticPostingBackOut) {
  Buecher bu({Roh(100'0000, Bank, Umsatz)});
  const int v = bu.Vorlage(VorlageMwSt, "-7.7%", "4000", {8000});
  bu.roh->schreibFehlerAb = 1;  // the automatic posting is written, the base link fails, and so does the sync
  bu.ui.ErwarteMeldung("No space left");
  // The failure is shown once, and after undoing everything the call returns 0.
  EXPECT_EQ(AutomatikSchreiben(bu.b, v, 1, false, bu.ui, bu.texte), 0);
  // The change rolled back: the file cut to its old length, memory as before.
  EXPECT_EQ(bu.roh->Inhalt().size(), BuchungsSatzLaenge);
  EXPECT_EQ(bu.b.anzahlBuchungen, 1);
  EXPECT_EQ(bu.b.buchungsdatei->AnzahlBuchungen(), 1);
  EXPECT_EQ(bu.Gelesen(1).steuerVerweis, 0);
  EXPECT_FALSE(bu.Lebt(2));
  EXPECT_TRUE(bu.b.KontoSaldo(Kreditor).IstNull());
  EXPECT_EQ(bu.ui.Probleme(), "");
}

// A posting file in memory whose `fehlerBei`-th write (from 0) fails, once.
class EinSchreibfehler final : public Direktzugriff {
 public:
  // Wraps a SpeicherDatei and counts every write. The write whose count equals fehlerBei fails
  // without reaching the file.
  EinSchreibfehler(std::string inhalt, int fehlerBei) : datei_(std::move(inhalt)), fehlerBei_(fehlerBei) {}
  bool Lesen(std::uint64_t position, std::span<char> ziel) override { return datei_.Lesen(position, ziel); }
  bool Schreiben(std::uint64_t position, std::span<const char> daten) override {
    // The post-increment counts the failing attempt too, so exactly one write fails and the later
    // ones go through.
    return versuche_++ != fehlerBei_ && datei_.Schreiben(position, daten);
  }
  std::optional<std::uint64_t> Laenge() override { return datei_.Laenge(); }
  bool Kuerzen(std::uint64_t laenge) override { return datei_.Kuerzen(laenge); }
  // Syncing always succeeds here, so only the chosen write can fail.
  bool Sichern() override { return true; }
  std::string Fehler() const override { return "TEST.TRA: No space left on device"; }

 private:
  SpeicherDatei datei_;
  int fehlerBei_;
  int versuche_ = 0;
};

TEST(AutomatikTest, WhenOnlyTheBaseLinkFailsTheAutomaticPostingIsTakenAwayAgain) {
  Buecher bu({});
  // With fehlerBei 1, write 0 (the automatic posting's record) succeeds and write 1 (the base's
  // link) fails.
  bu.b.buchungsdatei = std::make_unique<Buchungsdatei>(std::make_unique<Satzdatei>(
      std::make_unique<EinSchreibfehler>(Roh(100'0000, Bank, Umsatz).Neu(), 1), BuchungsSatzLaenge));
  ASSERT_TRUE(IndexAufbauen(bu.b, bu.ui, bu.texte));
  const int v = bu.Vorlage(VorlageMwSt, "-7.7%", "4000", {8000});
  bu.ui.ErwarteMeldung("No space left");
  EXPECT_EQ(AutomatikSchreiben(bu.b, v, 1, false, bu.ui, bu.texte), 0);
  EXPECT_FALSE(bu.Lebt(2));
  EXPECT_EQ(bu.b.buchungsdatei->AnzahlBuchungen(), 1) << "the automatic posting's record is cut off again";
  EXPECT_EQ(bu.Gelesen(1).steuerVerweis, 0);
  EXPECT_TRUE(bu.b.KontoSaldo(Kreditor).IstNull());
  EXPECT_EQ(bu.ui.Probleme(), "");
}

// Base 1 (bank to revenue, 1075.00) with its MwSt posting 2.
struct MitSteuer : Buecher {
  int vorlage;
  // Posting 1 is 1075.00 from bank to revenue, and the MwSt template linked to 8000 writes tax
  // posting 2 of -75.00.
  MitSteuer() : Buecher({Roh(1075'0000, Bank, Umsatz, "Verkauf")}) {
    vorlage = Vorlage(VorlageMwSt, "-6.97674418604651%", "4000", {8000});
    EXPECT_EQ(AutomatikSchreiben(b, vorlage, 1, false, ui, texte), 2);
  }
  // Changes the base through the ordinary change path, leaving the tax posting for
  // AutomatikNachAenderung.
  void BasisAendern(std::int64_t betrag, int konto2) {
    BuchungsSatz s = Gelesen(1);
    s.betrag = Geldbetrag::AusRoh(betrag);
    s.konto2 = static_cast<std::int16_t>(konto2);
    ASSERT_TRUE(BuchungAendern(b, 1, s, ui, texte));
  }
};

TEST(AutomatikTest, AChangedBaseRebuildsItsTaxPostingFromTheTemplate) {
  MitSteuer m;
  const std::string vorher = m.Satz(2);
  EXPECT_EQ(AutomatikNachAenderung(m.b, 1, false, m.ui, m.texte).folge, AutomatikFolge::Keine);
  EXPECT_EQ(m.Satz(2), vorher) << "a change of the text alone leaves the tax posting";

  // 2150.00 gross gives 2150 × 7.5 / 107.5 = 150.00 of tax, written into posting 2 in place, so
  // the count stays at 2.
  m.BasisAendern(2150'0000, Umsatz);
  const AutomatikAenderung a = AutomatikNachAenderung(m.b, 1, true, m.ui, m.texte);
  EXPECT_EQ(a.folge, AutomatikFolge::Angepasst);
  EXPECT_EQ(a.nr, 2);
  EXPECT_EQ(m.Gelesen(2).betrag.Roh(), -150'0000);
  EXPECT_EQ(m.Gelesen(2).steuerVerweis, 1);
  EXPECT_EQ(m.b.KontoSaldo(Kreditor).Roh(), -150'0000);
  EXPECT_EQ(m.b.anzahlBuchungen, 2);

  m.ui.ErwarteMeldung("Die zugehörige Steuerbuchung wurde angepasst. Das ist im Journal");
  AutomatikFolgeMelden(a, true, m.ui, m.texte);
  EXPECT_EQ(m.ui.Probleme(), "");
}

TEST(AutomatikTest, ABaseMovedToAnAccountWithoutTemplateAsksAndCanLetItsTaxPostingGo) {
  MitSteuer m;
  // Miete has no template, so the caller is asked whether the tax posting should stay.
  m.BasisAendern(2150'0000, Miete);
  const AutomatikAenderung a = AutomatikNachAenderung(m.b, 1, true, m.ui, m.texte);
  EXPECT_EQ(a.folge, AutomatikFolge::Fragen);
  // Rewritten from its own rate: own first account, the base's new second one.
  EXPECT_EQ(m.Gelesen(2).betrag.Roh(), -150'0000);
  EXPECT_EQ(m.Gelesen(2).konto1, Kreditor);
  EXPECT_EQ(m.Gelesen(2).konto2, Miete);
  // Nothing more to do when asked again.
  EXPECT_EQ(AutomatikNachAenderung(m.b, 1, true, m.ui, m.texte).folge, AutomatikFolge::Keine);

  // Letting the tax posting go deletes posting 2 and clears the base's link, and Kreditor's
  // balance returns to 0.
  EXPECT_TRUE(SteuerbuchungLoesen(m.b, 1, m.ui, m.texte));
  EXPECT_EQ(m.Gelesen(1).steuerVerweis, 0);
  EXPECT_FALSE(m.Lebt(2));
  EXPECT_EQ(m.b.KontoSaldo(Kreditor).Roh(), 0);
  EXPECT_EQ(m.ui.Probleme(), "");
}

TEST(AutomatikTest, APostingWithoutLinksChangedToALinkedAccountGetsATaxPosting) {
  // The base on Miete has no tax posting at first. Moving it to Umsatz, the account 8000 the
  // template is linked to, brings one in.
  Buecher bu({Roh(1075'0000, Bank, Miete)});
  bu.Vorlage(VorlageMwSt, "-6.97674418604651%", "4000", {8000});
  EXPECT_EQ(AutomatikNachAenderung(bu.b, 1, true, bu.ui, bu.texte).folge, AutomatikFolge::Keine);
  BuchungsSatz s = bu.Gelesen(1);
  s.konto2 = Umsatz;
  ASSERT_TRUE(BuchungAendern(bu.b, 1, s, bu.ui, bu.texte));
  const AutomatikAenderung a = AutomatikNachAenderung(bu.b, 1, false, bu.ui, bu.texte);
  EXPECT_EQ(a.folge, AutomatikFolge::Hinzugefuegt);
  EXPECT_EQ(a.nr, 2);
  EXPECT_EQ(bu.Gelesen(1).steuerVerweis, 2);
  bu.ui.ErwarteMeldung("Eine Steuerbuchung (Nr. 2) wurde hinzugefügt.");
  AutomatikFolgeMelden(a, false, bu.ui, bu.texte);
  EXPECT_EQ(bu.ui.Probleme(), "");
}

// Deleting a base also removes its tax posting, and every balance returns to zero. Deleting the
// tax posting alone keeps the base and clears its link.
TEST(AutomatikTest, DeletingABaseTakesItsTaxPostingAndATaxPostingGoesAlone) {
  {
    MitSteuer m;
    const AutomatikLoeschung l = BuchungMitAutomatikEntfernen(m.b, 1, m.ui, m.texte);
    EXPECT_TRUE(l.entfernt);
    EXPECT_EQ(l.steuerNr, 2);
    EXPECT_FALSE(m.Lebt(1));
    EXPECT_FALSE(m.Lebt(2));
    for (int k = 1; k <= BeispielKonten; ++k) EXPECT_TRUE(m.b.KontoSaldo(k).IstNull()) << k;
  }
  {
    MitSteuer m;
    const AutomatikLoeschung l = BuchungMitAutomatikEntfernen(m.b, 2, m.ui, m.texte);
    EXPECT_TRUE(l.entfernt);
    EXPECT_EQ(l.steuerNr, 0);
    EXPECT_TRUE(m.Lebt(1));
    EXPECT_EQ(m.Gelesen(1).steuerVerweis, 0);
  }
  {
    // A discount is linked for information only: its base goes alone.
    Buecher bu({Roh(98'0000, Bank, Debitor)});
    const int v = bu.Vorlage(VorlageGewSkontiNetto, "2.04081632653061%", "8000");
    ASSERT_EQ(AutomatikSchreiben(bu.b, v, 1, false, bu.ui, bu.texte), 2);
    // A steuerNr of 0 means the discount posting 2 stays.
    EXPECT_EQ(BuchungMitAutomatikEntfernen(bu.b, 1, bu.ui, bu.texte).steuerNr, 0);
    EXPECT_TRUE(bu.Lebt(2));
  }
}

// Each base points at 2 or 5, but no live tax posting points back. The link only counts when its
// target is a live tax posting whose SteuerVerweis names the base.
TEST(AutomatikTest, AStaleLinkNeverTouchesAnUnrelatedPosting) {
  RohBuchung basis = Roh(1075'0000, Bank, Umsatz);
  RohBuchung fremdeSteuer = Roh(-7'0000, Kreditor, Umsatz);  // a tax posting of another base
  fremdeSteuer.istSteuer = -1;
  fremdeSteuer.steuerVerweis = 3;
  struct Fall {
    const char* name;
    std::int32_t verweis;          // the base's SteuerVerweis
    std::vector<RohBuchung> rest;  // postings 2, 3, ...
  };
  const Fall faelle[] = {
      {"an ordinary posting", 2, {Roh(50'0000, Kasse, Miete)}},
      {"a tax posting of another base", 2, {fremdeSteuer, Roh(100'0000, Kasse, Umsatz)}},
      {"a deleted posting", 2, {RohBuchung{}}},
      {"a number not yet used", 5, {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::vector<RohBuchung> saetze{basis};
    saetze[0].steuerVerweis = f.verweis;
    saetze.insert(saetze.end(), f.rest.begin(), f.rest.end());
    {
      Buecher bu(saetze);
      // Everything after the base is kept, to show that deleting the base leaves the other records
      // unchanged.
      const std::string andere = bu.roh->Inhalt().substr(BuchungsSatzLaenge);
      EXPECT_EQ(VerknuepfteSteuerbuchung(bu.b, 1), 0);
      EXPECT_EQ(BasisDerSteuerbuchung(bu.b, 2), 0);
      // Changed without a template: nothing is rewritten.
      EXPECT_EQ(AutomatikNachAenderung(bu.b, 1, true, bu.ui, bu.texte).folge, AutomatikFolge::Keine);
      const AutomatikLoeschung l = BuchungMitAutomatikEntfernen(bu.b, 1, bu.ui, bu.texte);
      EXPECT_TRUE(l.entfernt);
      EXPECT_EQ(l.steuerNr, 0);
      EXPECT_EQ(bu.roh->Inhalt().substr(BuchungsSatzLaenge), andere);
    }
    {
      // With a template the base counts as unlinked and gets a posting of its own.
      Buecher bu(saetze);
      bu.Vorlage(VorlageMwSt, "-6.97674418604651%", "4000", {8000});
      const std::string andere = bu.roh->Inhalt().substr(BuchungsSatzLaenge);
      const AutomatikAenderung a = AutomatikNachAenderung(bu.b, 1, true, bu.ui, bu.texte);
      EXPECT_EQ(a.folge, AutomatikFolge::Hinzugefuegt);
      // The new posting is appended after all given records and never written over the stale
      // target.
      EXPECT_EQ(a.nr, static_cast<int>(saetze.size()) + 1);
      EXPECT_EQ(bu.roh->Inhalt().substr(BuchungsSatzLaenge, andere.size()), andere);
      EXPECT_EQ(VerknuepfteSteuerbuchung(bu.b, 1), a.nr);
    }
  }
  // A tax posting whose base links elsewhere is deleted without touching that base.
  RohBuchung steuer = Roh(-75'0000, Kreditor, Umsatz);
  steuer.istSteuer = -1;
  steuer.steuerVerweis = 1;
  RohBuchung basisAnders = basis;
  basisAnders.steuerVerweis = 3;
  // The base points at 3 and the tax posting at 1. Deleting 2 leaves record 1 exactly as it was
  // and posting 3 alive.
  Buecher bu({basisAnders, steuer, Roh(10'0000, Kasse, Miete)});
  const std::string erste = bu.Satz(1);
  EXPECT_TRUE(BuchungMitAutomatikEntfernen(bu.b, 2, bu.ui, bu.texte).entfernt);
  EXPECT_EQ(bu.Satz(1), erste);
  EXPECT_TRUE(bu.Lebt(3));
}

}  // namespace
}  // namespace kalvio
