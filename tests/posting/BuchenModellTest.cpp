// The posting window's model driven as the keyboard drives it: Enter
// through the fields, the defaults, the list, failures and the question to
// open an unknown account, change, copy and delete with the automatic tax
// posting, collective postings, the account list and foreign amounts.
#include "posting/BuchenModell.h"

#include <gtest/gtest.h>

#include "BuchenBeispiel.h"
#include "files/MemoDatei.h"
#include "posting/Automatik.h"
#include "posting/BuchungSchreiben.h"
#include "posting/MemoModell.h"
#include "support/SkriptOberflaeche.h"
#include "support/TempVerzeichnis.h"

namespace kalvio {
namespace {

using namespace test;

constexpr std::int64_t E = 10000;  // one unit in ten-thousandths

class BuchenModellTest : public ::testing::Test {
 protected:
  BuchenModellTest() {
    BuchenVorbereiten(b);
    b.belegnummerFeld = 1;
    m.Aktivieren();
  }
  void TearDown() override { EXPECT_EQ(ui.Probleme(), ""); }

  // Types `text` into the field that has the focus, which must be `feld`,
  // and presses Enter.
  void Tippen(BuchenFeld feld, const std::string& text) {
    ASSERT_EQ(m.Fokus(), feld);
    m.Eingeben(feld, text);
    m.Enter(feld);
  }
  // One posting by keyboard alone, from the date field to VerbuchenButton.
  void Buchen(const std::string& datum, const std::string& betrag, const std::string& konto,
              const std::string& gegenkonto, const std::string& text, const std::string& beleg = "") {
    Tippen(BuchenFeld::Datum, datum);
    Tippen(BuchenFeld::Betrag, betrag);
    Tippen(BuchenFeld::Kto, konto);
    Tippen(BuchenFeld::Gkto, gegenkonto);
    Tippen(BuchenFeld::Buchungstext, text);
    Tippen(BuchenFeld::BenutzerNrBox, beleg);
    ASSERT_EQ(m.Fokus(), BuchenFeld::Verbuchen);
    m.Enter(BuchenFeld::Verbuchen);
  }
  const BuchungsSatz& Satz(int nr) const { return b.buchungsdatei->Satz(nr); }
  std::int64_t Saldo(int k) const { return b.KontoSaldo(k).Roh(); }
  // A VAT template of 10 % on the revenue account, tax account Kreditor.
  void SteuerVorlage() {
    BuchungsVorlage v;
    v.vorlageBetrag = "10%";
    v.vorlageKonto = "4000";
    v.vorlageText = "MWST 10% zu Nr. #####";
    v.vorlageArt = 2;
    v.vorlageKontoNr = 4000;
    v.verknuepfteKonten = {8000};
    b.buchungsVorlagen.push_back(v);
  }

  TempVerzeichnis dir;
  SkriptOberflaeche ui;
  FesteUhr uhr{Zeitpunkt{2023, 8, 15}};
  Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f}};
  Buchhaltung b;
  // TaxHandleForm's answer, and the tax postings it was asked about.
  SteuerbuchungWahl wahl = SteuerbuchungWahl::Schliessen;
  std::vector<int> gefragt;
  BuchenModell m{programm, b, [this] {
                   BuchenHaken haken;
                   haken.steuerbuchungFragen = [this](int nr) {
                     gefragt.push_back(nr);
                     return wahl;
                   };
                   return haken;
                 }()};
};

TEST_F(BuchenModellTest, BuchungenNurMitDerTastaturInDerGespeichertenOrdnung) {
  EXPECT_EQ(m.Caption(), "Buchungsformular (Hinzufügen)");
  EXPECT_EQ(m.datumsForm, "[TT.MM]:");
  EXPECT_EQ(m.Nummer(), "1");
  Buchen("5.7", "100", "6000", "2000", "Miete Juli", "17");
  // Expense against bank is stored as bank against expense, negated.
  EXPECT_EQ(Satz(1).konto1, Bank);
  EXPECT_EQ(Satz(1).konto2, Miete);
  EXPECT_EQ(Satz(1).betrag.Roh(), -100 * E);
  EXPECT_EQ(Satz(1).belegnummer, 17);
  EXPECT_EQ(Saldo(Bank), -100 * E);
  EXPECT_EQ(Saldo(Miete), 100 * E);
  ASSERT_EQ(m.Liste().Anzahl(), 1);
  EXPECT_EQ(m.Liste().Zeilen()[0].Zellen(),
            (std::vector<std::string>{"5.7", "-100,00", "2000", "6000", "Miete Juli", "", "1"}));
  // The next posting: the date stays, the voucher number goes on, the rest is empty.
  EXPECT_EQ(m.Fokus(), BuchenFeld::Datum);
  EXPECT_EQ(m.Felder().datum, "5.7");
  EXPECT_EQ(m.Felder().belegnummer, "18");
  EXPECT_EQ(m.Felder().betrag, "");
  EXPECT_EQ(m.Felder().konto, "");
  EXPECT_EQ(m.Nummer(), "2");
  // Typed characters a field does not take are dropped; a comma in the date
  // is the separator.
  EXPECT_EQ(m.Eingeben(BuchenFeld::Datum, "6,7x"), "6.7");
  EXPECT_EQ(m.Eingeben(BuchenFeld::Kto, "20a00999"), "200099");
  EXPECT_EQ(m.Eingeben(BuchenFeld::Betrag, "1 000,5€"), "1000,5");
  // The text holds 30 Windows characters; others become "?".
  EXPECT_EQ(m.Eingeben(BuchenFeld::Buchungstext, "Grüße 漢 " + std::string(30, 'x')),
            "Grüße ? " + std::string(22, 'x'));
  for (int i = 0; i < 100; ++i) Buchen("6.7", std::to_string(i + 1), "2000", "8000", "Verkauf " + std::to_string(i));
  EXPECT_EQ(m.Liste().Anzahl(), 101);
  EXPECT_EQ(Saldo(Umsatz), -5050 * E);
  EXPECT_EQ(b.anzahlBuchungen, 101);
  EXPECT_EQ(ui.meldungen.size(), 0u);
}

TEST_F(BuchenModellTest, LeeresDatumWirdHeuteUndKontoZeigtNameUndSaldo) {
  m.Enter(BuchenFeld::Datum);
  EXPECT_EQ(m.Felder().datum, "15.8");
  Tippen(BuchenFeld::Betrag, "5");
  Tippen(BuchenFeld::Kto, "1000");
  EXPECT_EQ(m.kontoName, "Konto 1");
  EXPECT_EQ(m.kontoSaldo, "0,00");
  EXPECT_TRUE(m.KontenlisteAktiv());
  EXPECT_EQ(programm.ausgabe.kontenlisteModus, "GKto");
  // The account list hands its choice to the field that had the focus.
  const KontenlisteZiele::Ziel* ziel = programm.KontenlistenZiele().Suchen("Buchungsformular");
  ASSERT_NE(ziel, nullptr);
  EXPECT_EQ(ziel->uebernehmen({2000, "Konto 2", "1,00", "GKto"}), KontenlisteFolge::Offen);
  EXPECT_EQ(m.Felder().gegenkonto, "2000");
  EXPECT_EQ(m.gegenkontoName, "Konto 2");
  EXPECT_EQ(m.Fokus(), BuchenFeld::Buchungstext);
}

TEST_F(BuchenModellTest, FehlerLaesstFelderStehenUndFragtNachUnbekanntemKonto) {
  int editor = 0;
  programm.Fenster().Eintragen("Kontenplan_Form", {[&](const FensterAufruf& a) {
                                                     ++editor;
                                                     EXPECT_TRUE(a.modal);
                                                     EXPECT_EQ(programm.ausgabe.aufrufer, "Buchungsformular");
                                                   },
                                                   {},
                                                   {}});
  ui.ErwarteMeldung("Das Konto existiert nicht!").ErwarteMeldung("Gegenkonto (K2) jetzt", Antwort::Abbrechen);
  Buchen("5.7", "100", "1000", "4321", "Bar");
  EXPECT_EQ(m.Fokus(), BuchenFeld::Gkto);
  EXPECT_EQ(m.Felder().gegenkonto, "4321");
  EXPECT_EQ(m.Felder().text, "Bar");
  EXPECT_EQ(b.anzahlBuchungen, 0);
  EXPECT_EQ(editor, 0);
  ui.ErwarteMeldung("Das Konto existiert nicht!").ErwarteMeldung("Gegenkonto (K2) jetzt", Antwort::Ok);
  m.Verbuchen();
  EXPECT_EQ(editor, 1);
  EXPECT_EQ(m.Fokus(), BuchenFeld::Gkto);
  // An amount that is no number: the message, the focus on the amount.
  m.Eingeben(BuchenFeld::Gkto, "2000");
  m.Eingeben(BuchenFeld::Betrag, "1-2");
  ui.ErwarteMeldung("Unzulässiger Betrag!");
  m.Verbuchen();
  EXPECT_EQ(m.Fokus(), BuchenFeld::Betrag);
  EXPECT_EQ(b.anzahlBuchungen, 0);
  // Against an expense the unknown number goes first, the exchange rule
  // coming before the account checks: the fields show it in K1, the
  // question is about K1.
  m.Eingeben(BuchenFeld::Betrag, "100");
  m.Eingeben(BuchenFeld::Kto, "6000");
  m.Eingeben(BuchenFeld::Gkto, "4321");
  ui.ErwarteMeldung("Das Konto existiert nicht!").ErwarteMeldung("Konto (K1) jetzt", Antwort::Abbrechen);
  m.Verbuchen();
  EXPECT_EQ(m.Fokus(), BuchenFeld::Kto);
  EXPECT_EQ(m.Felder().konto, "4321");
  EXPECT_EQ(m.Felder().gegenkonto, "6000");
  EXPECT_EQ(m.Felder().betrag, "-100,00");
  EXPECT_EQ(b.anzahlBuchungen, 0);
}

// The check exchanges the accounts also when it refuses the posting: the
// names and balances above the fields follow them.
TEST_F(BuchenModellTest, NamenUndSaldenFolgenDenFeldernNachJederPruefung) {
  Buchen("5.7", "50", "2000", "8000", "Verkauf");
  Tippen(BuchenFeld::Datum, "6.7");
  Tippen(BuchenFeld::Betrag, "0");
  Tippen(BuchenFeld::Kto, "6000");
  Tippen(BuchenFeld::Gkto, "2000");
  EXPECT_EQ(m.kontoName, b.konten[Miete].kontoBezeichnung);
  EXPECT_EQ(m.gegenkontoName, b.konten[Bank].kontoBezeichnung);
  ui.ErwarteMeldung("Unzulässiger Betrag!");
  m.Verbuchen();
  EXPECT_EQ(b.anzahlBuchungen, 1);
  EXPECT_EQ(m.Fokus(), BuchenFeld::Betrag);
  EXPECT_EQ(m.Felder().konto, "2000");
  EXPECT_EQ(m.Felder().gegenkonto, "6000");
  EXPECT_EQ(m.kontoName, b.konten[Bank].kontoBezeichnung);
  EXPECT_EQ(m.kontoSaldo, "50,00");
  EXPECT_EQ(m.gegenkontoName, b.konten[Miete].kontoBezeichnung);
  EXPECT_EQ(m.gegenkontoSaldo, "0,00");
}

TEST_F(BuchenModellTest, AendernVerschiebtDenSaldoUndKopierenIstEineNeueBuchung) {
  Buchen("5.7", "100", "1000", "6000", "Miete", "7");
  m.ZeileWaehlen(0);
  EXPECT_TRUE(m.AendernAktiv());
  EXPECT_FALSE(m.MemoAktiv());
  m.Aendern();
  EXPECT_EQ(m.Caption(), "Buchungsformular (Aendern)");
  EXPECT_EQ(m.Felder().konto, "1000");
  EXPECT_EQ(m.Felder().betrag, "100,00");
  EXPECT_EQ(m.Nummer(), "1");
  m.Eingeben(BuchenFeld::Kto, "2000");
  m.Verbuchen();
  EXPECT_EQ(b.anzahlBuchungen, 1);
  EXPECT_EQ(Saldo(Kasse), 0);
  EXPECT_EQ(Saldo(Bank), 100 * E);
  EXPECT_EQ(Satz(1).belegnummer, 7);
  ASSERT_EQ(m.Liste().Anzahl(), 1);
  EXPECT_EQ(m.Liste().Zeilen()[0].konto, "2000");
  // After a change started here the voucher field is emptied.
  EXPECT_EQ(m.Felder().belegnummer, "");

  m.ZeileWaehlen(0);
  m.Kopieren();
  EXPECT_EQ(m.Caption(), "Buchungsformular (Kopieren)");
  EXPECT_EQ(m.Nummer(), "2");
  EXPECT_EQ(m.Felder().belegnummer, "");
  m.Verbuchen();
  EXPECT_EQ(b.anzahlBuchungen, 2);
  EXPECT_EQ(Saldo(Bank), 200 * E);
  EXPECT_EQ(m.Liste().Anzahl(), 2);
}

TEST_F(BuchenModellTest, SteuerbuchungFolgtDerBasisBeimLoeschenUndLaesstSichNichtKopieren) {
  SteuerVorlage();
  Buchen("5.7", "110", "2000", "8000", "Verkauf");
  ASSERT_EQ(b.anzahlBuchungen, 2);
  EXPECT_EQ(Satz(2).istSteuerbuchung, -1);
  EXPECT_EQ(Satz(1).steuerVerweis, 2);
  EXPECT_EQ(Satz(2).betrag.Roh(), -11 * E);
  ASSERT_EQ(m.Liste().Anzahl(), 2);
  EXPECT_EQ(m.Nummer(), "3");

  // Doubling the base's amount rewrites its tax posting (text 292); the
  // text alone leaves it.
  m.ZeileWaehlen(0);
  m.Aendern();
  m.Eingeben(BuchenFeld::Buchungstext, "Verkauf bar");
  m.Verbuchen();
  EXPECT_EQ(Satz(2).betrag.Roh(), -11 * E);
  m.ZeileWaehlen(0);
  m.Aendern();
  m.Eingeben(BuchenFeld::Betrag, "220");
  ui.ErwarteMeldung("Steuerbuchung wurde angepasst");
  m.Verbuchen();
  EXPECT_EQ(Satz(2).betrag.Roh(), -22 * E);
  EXPECT_EQ(Saldo(Kreditor), -22 * E);
  EXPECT_EQ(m.Liste().Zeilen()[1].betrag, "-22,00");
  EXPECT_EQ(b.anzahlBuchungen, 2);

  ui.ErwarteMeldung("keine Hauptbuchung");
  m.ZeileWaehlen(1);
  m.Kopieren();
  EXPECT_EQ(b.anzahlBuchungen, 2);
  EXPECT_FALSE(m.KopierenAktiv());

  ui.ErwarteMeldung("wirklich löschen", Antwort::Ok).ErwarteMeldung("Steuerbuchung wurde auch gelöscht");
  m.ZeileWaehlen(0);
  m.Loeschen();
  EXPECT_EQ(Satz(1).datum, 0);
  EXPECT_EQ(Satz(2).datum, 0);
  EXPECT_EQ(Saldo(Bank), 0);
  EXPECT_EQ(Saldo(Umsatz), 0);
  EXPECT_EQ(Saldo(Kreditor), 0);
  EXPECT_EQ(m.Liste().Anzahl(), 0);
  EXPECT_EQ(b.buchungsIndex.AnzahlEintraege(), 0);
}

TEST_F(BuchenModellTest, SteuerbuchungOhnePassendeVorlageFragtObSieGeaendertOderGeloeschtWird) {
  SteuerVorlage();
  Buchen("5.7", "110", "2000", "8000", "Verkauf");
  ASSERT_EQ(Satz(1).steuerVerweis, 2);
  auto aendern = [&](BuchenFeld feld, const std::string& wert) {
    m.ZeileWaehlen(0);
    m.Aendern();
    m.Eingeben(feld, wert);
    m.Verbuchen();
  };

  // Closed without a button: the tax posting stays as rewritten from its
  // own rate, on the base's new second account.
  aendern(BuchenFeld::Gkto, "6000");
  EXPECT_EQ(gefragt, std::vector<int>{2});
  EXPECT_EQ(Satz(2).konto2, Miete);
  EXPECT_EQ(Satz(2).betrag.Roh(), -11 * E);
  EXPECT_EQ(m.Caption(), "Buchungsformular (Hinzufügen)");
  EXPECT_EQ(m.Liste().Zeilen()[1].Zellen()[3], "6000");

  // "Buchung ändern": the window holds the tax posting in change mode; the
  // corrected amount is written over it.
  wahl = SteuerbuchungWahl::Aendern;
  aendern(BuchenFeld::Betrag, "220");
  EXPECT_EQ(gefragt, (std::vector<int>{2, 2}));
  EXPECT_EQ(m.Nummer(), "2");
  EXPECT_EQ(m.Felder().betrag, "-22,00");
  m.Eingeben(BuchenFeld::Betrag, "-15");
  m.Verbuchen();
  EXPECT_EQ(Satz(2).betrag.Roh(), -15 * E);
  EXPECT_EQ(Satz(2).istSteuerbuchung, -1);
  EXPECT_EQ(Satz(1).steuerVerweis, 2);
  EXPECT_EQ(Saldo(Kreditor), -15 * E);
  EXPECT_EQ(m.Caption(), "Buchungsformular (Hinzufügen)");
  EXPECT_EQ(b.anzahlBuchungen, 2);

  // "Buchung löschen": the base loses its link and the tax posting goes.
  wahl = SteuerbuchungWahl::Loeschen;
  aendern(BuchenFeld::Betrag, "330");
  EXPECT_EQ(gefragt.size(), 3u);
  EXPECT_EQ(Satz(1).steuerVerweis, 0);
  EXPECT_EQ(Satz(2).datum, 0);
  EXPECT_EQ(Saldo(Kreditor), 0);
  EXPECT_EQ(Saldo(Bank), 330 * E);
  EXPECT_EQ(m.Liste().Anzahl(), 1);
  EXPECT_EQ(m.Caption(), "Buchungsformular (Hinzufügen)");
  EXPECT_EQ(m.Fokus(), BuchenFeld::Datum);
}

TEST_F(BuchenModellTest, KurztasteEinerAutomatikbuchungGiltDerLetztenBuchung) {
  SteuerVorlage();
  b.buchungsVorlagen[0].verknuepfteKonten.clear();
  b.buchungsVorlagen[0].vorlageTaste = 'S';
  // Before any posting there is no base.
  ui.ErwarteMeldung("keine Hauptbuchung");
  EXPECT_TRUE(m.Kurztaste('s'));
  EXPECT_EQ(b.anzahlBuchungen, 0);
  Buchen("5.7", "50", "2000", "8000", "Verkauf");
  ASSERT_EQ(b.anzahlBuchungen, 1);
  EXPECT_TRUE(m.Kurztaste('s'));
  ASSERT_EQ(b.anzahlBuchungen, 2);
  EXPECT_EQ(Satz(2).betrag.Roh(), -5 * E);
  EXPECT_EQ(Satz(1).steuerVerweis, 2);
  EXPECT_EQ(m.Liste().Anzahl(), 2);
  EXPECT_FALSE(m.Kurztaste('q'));
}

TEST_F(BuchenModellTest, HauptfensterSetztModiUndSammelbuchungZurueck) {
  b.konten.sammelKontoIndex = Kasse;
  Buchen("5.7", "100", "1000", "6000", "Miete");
  m.StartSaBu();
  m.FremdOeffnen(1, true, "Journal");
  m.ZustandZuruecksetzen();
  m.Aktivieren();
  EXPECT_EQ(m.Caption(), "Buchungsformular (Hinzufügen)");
  EXPECT_TRUE(m.Sammelmodus());
  m.NeuBeginnen();
  m.Aktivieren();
  EXPECT_FALSE(m.Sammelmodus());
  EXPECT_TRUE(m.StartSaBuAktiv());
  EXPECT_EQ(m.Felder().datum, "");
  EXPECT_EQ(m.Felder().konto, "");
  EXPECT_EQ(m.Nummer(), "2");
}

TEST_F(BuchenModellTest, OhneSammelkontoKeineSammelbuchung) {
  ui.ErwarteMeldung("kein Sammelkonto");
  m.StartSaBu();
  EXPECT_FALSE(m.Sammelmodus());
}

TEST_F(BuchenModellTest, LoeschenNurNachBestaetigungUndNieZweimal) {
  Buchen("5.7", "100", "1000", "6000", "Miete");
  ui.ErwarteMeldung("wirklich löschen", Antwort::Abbrechen);
  m.ZeileWaehlen(0);
  m.Loeschen();
  EXPECT_EQ(Satz(1).datum, KalenderTagAus(5, 7));
  // Deleted elsewhere (a view) while the row is still in this list.
  ASSERT_TRUE(BuchungMitAutomatikEntfernen(b, 1, ui, Texte()).entfernt);
  ui.ErwarteMeldung("Buchung schon gelöscht!");
  m.ZeileWaehlen(0);
  m.Loeschen();
  EXPECT_EQ(b.anzahlBuchungen, 1);
}

TEST(BuchenModell, EinMemoWirdMitSeinerBuchungGeschriebenUndMitIhrVerworfen) {
  TempVerzeichnis dir;
  SkriptOberflaeche ui;
  FesteUhr uhr{Zeitpunkt{2023, 8, 15}};
  Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f}};
  Buchhaltung b;
  BuchenVorbereiten(b);
  b.buchhaltungsPfad = dir.Pfad() / "FIRMA";
  std::string memoText = "Rechnung folgt";
  BuchenHaken haken;
  haken.memoOeffnen = [&](MemoAufruf aufruf) {
    // The memo window writes into the draft: text and mark.
    EXPECT_EQ(aufruf.buchungsNr, b.anzahlBuchungen + 1);
    aufruf.entwurf->aktion = MemoEntwurf::Aktion::Speichern;
    aufruf.entwurf->text = memoText;
    aufruf.entwurf->kennzeichen = "O";
  };
  BuchenModell m(programm, b, haken);
  m.Aktivieren();
  const auto eingeben = [&](const char* text) {
    m.Eingeben(BuchenFeld::Datum, "5.7");
    m.Eingeben(BuchenFeld::Betrag, "100");
    m.Eingeben(BuchenFeld::Kto, "1000");
    m.Eingeben(BuchenFeld::Gkto, "8000");
    m.Eingeben(BuchenFeld::Buchungstext, text);
  };
  // Typed for a posting that is then cancelled: nothing stays.
  eingeben("verworfen");
  m.Memo();
  m.Abbrechen();
  m.Aktivieren();
  eingeben("ohne Memo");
  m.Verbuchen();
  EXPECT_EQ(b.buchungsdatei->Satz(1).kennzeichen, ' ');
  MemoFund fund;
  std::string fehler;
  ASSERT_TRUE(MemoLesen(b.buchhaltungsPfad, MemoBezugBuchung(1), fund, fehler));
  EXPECT_EQ(fund.position, 0u);

  eingeben("mit Memo");
  m.Memo();
  m.Verbuchen();
  EXPECT_EQ(b.buchungsdatei->Satz(2).kennzeichen, 'O');
  ASSERT_TRUE(MemoLesen(b.buchhaltungsPfad, MemoBezugBuchung(2), fund, fehler));
  EXPECT_EQ(fund.text, memoText);
  EXPECT_EQ(m.Liste().Zeilen()[1].kennzeichen, "O");
  EXPECT_EQ(ui.Probleme(), "");
}

TEST_F(BuchenModellTest, SammelbuchungSchlaegtDieSummeAllerTeileVor) {
  b.konten.sammelKontoIndex = Kasse;
  b.belegnummerFeld = 0;
  m.StartSaBu();
  EXPECT_TRUE(m.Sammelmodus());
  EXPECT_EQ(m.Felder().konto, "1000");
  EXPECT_FALSE(m.StartSaBuAktiv());
  EXPECT_TRUE(m.EndSaBuAktiv());
  const char* teile[][3] = {{"100", "6000", "Teil 1"}, {"200", "7000", "Teil 2"}, {"-50", "8000", "Teil 3"}};
  Tippen(BuchenFeld::Datum, "3.7");
  for (const auto& teil : teile) {
    Tippen(BuchenFeld::Betrag, teil[0]);
    Tippen(BuchenFeld::Kto, "1000");
    Tippen(BuchenFeld::Gkto, teil[1]);
    Tippen(BuchenFeld::Buchungstext, teil[2]);
    m.Enter(BuchenFeld::Verbuchen);
    // Ready for the next part: date kept, K1 the collective account.
    EXPECT_EQ(m.Felder().datum, "3.7");
    EXPECT_EQ(m.Felder().konto, "1000");
  }
  EXPECT_EQ(m.sammelbetrag, "250,00");
  m.EndSaBu();
  EXPECT_EQ(m.Felder().gegenkonto, "1000");
  EXPECT_EQ(m.Felder().betrag, "250,00");
  EXPECT_EQ(m.Fokus(), BuchenFeld::Kto);
  Tippen(BuchenFeld::Kto, "2000");
  Tippen(BuchenFeld::Gkto, "1000");
  Tippen(BuchenFeld::Buchungstext, "Beleg");
  m.Enter(BuchenFeld::Verbuchen);
  EXPECT_EQ(b.anzahlBuchungen, 4);
  EXPECT_EQ(Saldo(Kasse), 0);
  EXPECT_EQ(Saldo(Bank), 250 * E);
  EXPECT_FALSE(m.Sammelmodus());
}

TEST(Sammelbuchung, ZaehltJedenTeilAuchNachHundertTeilen) {
  Sammelbuchung s;
  s.Starten();
  for (int nr = 1; nr <= 150; ++nr) s.TeilBuchen(nr, Kasse, Bank, Geldbetrag::AusRoh(E), Kasse);
  EXPECT_EQ(s.Betrag().Roh(), 150 * E);
  // A changed part replaces its amount; the collective account second counts negative.
  s.TeilBuchen(120, Bank, Kasse, Geldbetrag::AusRoh(10 * E), Kasse);
  EXPECT_EQ(s.Betrag().Roh(), 139 * E);
  EXPECT_EQ(s.Teile().size(), 150u);
}

TEST_F(BuchenModellTest, AendernOhneWaehrungsfelderBehaeltDenFremdbetrag) {
  // A posting with a foreign amount whose account has no currency (any more).
  BuchungsTexte t = Eingabe("5.7", "100", "2000", "8000");
  BuchungsAttribute a;
  a.fremdbetrag = Geldbetrag::AusRoh(80 * E);
  const BuchungsPruefung p = BuchungPruefen(b, t, a, DeutscherRahmen(), ui, Texte());
  ASSERT_EQ(BuchungSchreiben(b, 0, p, t, a, ui, Texte()), 1);
  m.FremdOeffnen(1, false, "Journal");
  m.Aktivieren();
  EXPECT_FALSE(m.WaehrungSichtbar());
  EXPECT_FALSE(m.ListeSichtbar());
  m.Eingeben(BuchenFeld::Buchungstext, "neuer Text");
  m.Verbuchen();
  EXPECT_EQ(Satz(1).fremdbetrag.Roh(), 80 * E);
  EXPECT_FALSE(m.Sichtbar());
  // Typed the other way round, the exchange negates it with the amount.
  m.FremdOeffnen(1, false, "Journal");
  m.Aktivieren();
  m.Eingeben(BuchenFeld::Kto, "8000");
  m.Eingeben(BuchenFeld::Gkto, "2000");
  m.Eingeben(BuchenFeld::Betrag, "-100");
  m.Verbuchen();
  EXPECT_EQ(Satz(1).betrag.Roh(), 100 * E);
  EXPECT_EQ(Satz(1).konto1, Bank);
  EXPECT_EQ(Satz(1).fremdbetrag.Roh(), -80 * E);
}

TEST_F(BuchenModellTest, FremdbetragMalKursGibtDenBetrag) {
  Waehrung euro;
  euro.waehrungsName = "Euro";
  euro.waehrungsKuerzel = "EUR";
  euro.waehrungsKurs = "1.5";
  euro.waehrungsKonten = {2000};
  b.waehrungen.push_back(euro);
  b.belegnummerFeld = 0;
  EXPECT_TRUE(m.WaehrungsknopfSichtbar());
  Tippen(BuchenFeld::Datum, "5.7");
  m.Betreten(BuchenFeld::Kto);
  m.Eingeben(BuchenFeld::Kto, "2000");
  m.Waehrung();
  EXPECT_TRUE(m.WaehrungSichtbar());
  EXPECT_FALSE(m.BetragAktiv());
  EXPECT_EQ(m.waehrungsKuerzel, "EUR");
  EXPECT_EQ(m.kurs, "1,5");
  Tippen(BuchenFeld::FremdBetrag, "200");
  EXPECT_EQ(m.Felder().betrag, "300,00");
  Tippen(BuchenFeld::Kurs, "1,23456");
  EXPECT_EQ(m.Felder().betrag, "246,91");
  Tippen(BuchenFeld::Gkto, "8000");
  Tippen(BuchenFeld::Buchungstext, "Verkauf EUR");
  m.Enter(BuchenFeld::Verbuchen);
  EXPECT_EQ(Satz(1).betrag.Roh(), 24691 * 100);
  EXPECT_EQ(Satz(1).fremdbetrag.Roh(), 200 * E);
  EXPECT_FALSE(m.WaehrungSichtbar());
  // A rate that makes the amount overflow leaves it empty: refused.
  m.Eingeben(BuchenFeld::Kto, "2000");
  m.Waehrung();
  m.Eingeben(BuchenFeld::FremdBetrag, "99999999999999");
  m.Eingeben(BuchenFeld::Kurs, "9999999999");
  EXPECT_EQ(m.Felder().betrag, "");
  m.Eingeben(BuchenFeld::Gkto, "8000");
  ui.ErwarteMeldung("Unzulässiger Betrag!");
  m.Verbuchen();
  EXPECT_EQ(m.Fokus(), BuchenFeld::FremdBetrag);
  EXPECT_EQ(b.anzahlBuchungen, 1);
  // An account without currency: text 1234 + number + name + 1437.
  m.Abbrechen();
  m.Eingeben(BuchenFeld::Kto, "6000");
  ui.ErwarteMeldung("Das Konto 6000 Konto 6 ist kein Fremdwährungskonto!");
  m.Waehrung();
  EXPECT_FALSE(m.WaehrungSichtbar());
  EXPECT_EQ(m.Fokus(), BuchenFeld::Kto);
}

TEST(BuchungSchreiben, DieKapazitaetEndetBei32700Buchungen) {
  Buchhaltung b;
  BuchenVorbereiten(b, std::string(static_cast<std::size_t>(MaxBuchungen - 1) * BuchungsSatzLaenge, '\0'));
  SkriptOberflaeche ui;
  ASSERT_TRUE(b.buchungsdatei->Laden(ui, Texte()));
  b.anzahlBuchungen = b.buchungsdatei->AnzahlBuchungen();
  BuchungsTexte t = Eingabe("5.7", "100", "2000", "8000");
  BuchungsAttribute a;
  const BuchungsPruefung p = BuchungPruefen(b, t, a, DeutscherRahmen(), ui, Texte());
  EXPECT_EQ(BuchungSchreiben(b, 0, p, t, a, ui, Texte()), MaxBuchungen);
  ui.ErwarteMeldung("Die Buchungskapazität ist erschöpft!");
  EXPECT_EQ(BuchungSchreiben(b, 0, p, t, a, ui, Texte()), 0);
  EXPECT_EQ(b.buchungsdatei->AnzahlBuchungen(), MaxBuchungen);
  // A change still goes through.
  EXPECT_EQ(BuchungSchreiben(b, MaxBuchungen, p, t, a, ui, Texte()), MaxBuchungen);
  EXPECT_EQ(ui.Probleme(), "");
}

}  // namespace
}  // namespace kalvio
