// For generated accountings (charts of up to 1000 lines in four levels with
// Debitor and Kreditor blocks, the opening capital and equity accounts, up
// to 32,700 postings over a period across the turn of the year, key dates
// anywhere in it): the balance sheet's section totals are the sums of the
// accounts' balances at the key date, computed here from the postings, and
// the result is revenue less expense, at every level and with the summary.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "BilanzBeispiel.h"
#include "ledger/PeriodenTag.h"

namespace kalvio::test {
namespace {

enum class Klasse { Aktiv, Passiv, Aufwand, Ertrag };

struct Welt {
  KontenTabelle konten;
  std::vector<int> detail;  // the posting accounts
  std::vector<Posten> posten;
};

Welt Erzeugen(std::uint32_t saat, int zeilen, int buchungen) {
  std::mt19937 zufall(saat);
  const auto wurf = [&zufall](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
  Welt w;
  int i = 0;
  const auto zeile = [&](int stufe, int art) {
    KontoZeile& k = w.konten[++i];
    k.kontoNr = 100000 + i;
    k.kontoStufe = stufe;
    k.kontoTyp = stufe == StufeDetailkonto ? TypDetail : TypGruppe;
    k.kontoArt = art;
    k.kontoBezeichnung = "Konto " + std::to_string(i);
    if (stufe == StufeDetailkonto) w.detail.push_back(i);
  };
  const int arten[] = {ArtAktivum, ArtPassivum, ArtAufwand, ArtErtrag};
  for (int klasse = 0; klasse < 4; ++klasse) {
    const int art = arten[klasse];
    const int ende = zeilen * (klasse + 1) / 4;
    zeile(1, art);
    zeile(2, art);
    zeile(3, art);
    bool block = false, kapital = false;
    while (i < ende) {
      const int wahl = wurf(0, 99);
      if (wahl < 4) {
        zeile(2, art);
      } else if (wahl < 14) {
        zeile(3, art);
      } else if (!block && (art == ArtAktivum || art == ArtPassivum) && wahl < 24 && ende - i > 8) {
        // The Debitor (Kreditor) block: several accounts in a row.
        for (int n = wurf(2, 6); n > 0; --n) zeile(4, art == ArtAktivum ? ArtDebitor : ArtKreditor);
        block = true;
      } else if (art == ArtPassivum && !kapital && wahl < 30) {
        zeile(4, ArtStartkapital);
        kapital = true;
      } else {
        zeile(4, art == ArtPassivum && wahl > 92 ? ArtEquity : art);
      }
    }
  }
  w.konten.anzahlKonten = i;
  AbgeleiteteWerteSetzen(w.konten, AbgeleiteteWerteBerechnen(w.konten));
  for (int n = 0; n < buchungen; ++n) {
    const int monat = wurf(1, 12);
    Posten p;
    p.datum = n % 97 == 5 ? 0 : KalenderTagAus(wurf(1, 28), monat);  // now and then a deleted record
    p.betrag = std::int64_t{wurf(-2'000'000, 9'000'000)} * wurf(1, 1000);
    p.konto1 = w.detail[static_cast<std::size_t>(wurf(0, static_cast<int>(w.detail.size()) - 1))];
    p.konto2 = w.detail[static_cast<std::size_t>(wurf(0, static_cast<int>(w.detail.size()) - 1))];
    p.text = "P";
    w.posten.push_back(p);
  }
  return w;
}

// What the test computes from the postings alone.
struct Erwartung {
  Geldbetrag aktivSoll, aktivHaben, aktivNetto, passivNetto, aufwand, ertrag;
};

Erwartung Rechnen(const Welt& w, int basis, int stichtag) {
  std::map<int, Geldbetrag> saldo;
  const auto periodenTag = [basis](int k) { return k >= basis ? k - basis + 1 : k - basis + 373; };
  for (const Posten& p : w.posten) {
    if (p.datum <= 0 || periodenTag(p.datum) > stichtag) continue;
    saldo[p.konto1] += Geldbetrag::AusRoh(p.betrag);
    saldo[p.konto2] -= Geldbetrag::AusRoh(p.betrag);
  }
  Erwartung e;
  for (const auto& [konto, s] : saldo) {
    switch (w.konten[konto].kontoArt) {
      case ArtAktivum:
      case ArtDebitor:
        (s > Geldbetrag() ? e.aktivSoll : e.aktivHaben) += s.Betrag();
        e.aktivNetto += s;
        break;
      case ArtPassivum:
      case ArtKreditor:
      case ArtEquity: e.passivNetto += s; break;
      case ArtAufwand: e.aufwand += s; break;
      case ArtErtrag: e.ertrag += s; break;
      default: break;  // the opening capital has a line of its own
    }
  }
  return e;
}

Geldbetrag Wert(const BerichtZeile& z, std::size_t feld) {
  const auto* g = std::get_if<Geldbetrag>(&z.Wert(feld));
  return g ? *g : Geldbetrag();
}

TEST(BilanzEigenschaft, SummenSindDieSaldenUndDasErgebnisErtragMinusAufwand) {
  struct Groesse {
    std::uint32_t saat;
    int zeilen, buchungen;
  };
  for (const Groesse g : {Groesse{1, 40, 60}, Groesse{2, 120, 900}, Groesse{3, 400, 5000}, Groesse{4, 1000, 32700}}) {
    const Welt w = Erzeugen(g.saat, g.zeilen, g.buchungen);
    BilanzUmgebung u(w.posten, 7, &w.konten);
    std::mt19937 zufall(g.saat);
    for (int runde = 0; runde < 4; ++runde) {
      const int stichtag = std::uniform_int_distribution<int>(1, 372)(zufall);
      const Erwartung e = Rechnen(w, u.b.periodenBasis, stichtag);
      for (int stufe = 1; stufe <= 4; ++stufe)
        for (const bool debKred : {false, true}) {
          if (debKred && stufe != 4) continue;
          SCOPED_TRACE("seed " + std::to_string(g.saat) + " day " + std::to_string(stichtag) + " level " +
                       std::to_string(stufe) + (debKred ? " summarised" : ""));
          Bilanzauswahl a;
          a.detailstufe = stufe;
          a.debKredZusammenfassen = debKred;
          a.tage.standTag = stichtag;
          const Gliederung gliederung = ZweispaltigeBilanz(BilanzZiel::Bildschirm);
          Bilanzlauf lauf(u.b, gliederung, a, u.ui, u.programm.Sprache());
          std::vector<BerichtZeile> summen, ergebnis;
          lauf.Alles([&](const BerichtZeile& z) {
            if (z.art == ZeilenArt::Summe) summen.push_back(z);
            const auto* name = std::get_if<std::string>(&z.Wert(BFeldName));
            if (name && (name->starts_with("Reingewinn") || name->starts_with("Reinverlust")) &&
                z.art == ZeilenArt::Buchung)
              ergebnis.push_back(z);
            return true;
          });
          ASSERT_GE(summen.size(), 3u);
          // The assets' total; at level 4 each account is a line of its own, so debit and credit apart.
          const BerichtZeile& aktiv = summen[0];
          EXPECT_EQ(Wert(aktiv, BFeldSoll) - Wert(aktiv, BFeldHaben), e.aktivNetto);
          if (stufe == 4 && !debKred) {
            EXPECT_EQ(Wert(aktiv, BFeldSoll), e.aktivSoll);
            EXPECT_EQ(Wert(aktiv, BFeldHaben), e.aktivHaben);
          }
          const BerichtZeile& passiv = summen[1];
          EXPECT_EQ(Wert(passiv, BFeldSoll) - Wert(passiv, BFeldHaben), e.passivNetto);
          // The result: revenue less expense; a profit stands on the credit side.
          const Geldbetrag gewinn = -(e.ertrag + e.aufwand);
          EXPECT_EQ(lauf.Stand().bilanzErgebnis, -gewinn);
          EXPECT_FALSE(lauf.Stand().abweichung);
          if (gewinn == Geldbetrag()) continue;
          ASSERT_GE(ergebnis.size(), 2u);  // in the balance sheet and in the income statement
          EXPECT_EQ(Wert(ergebnis[0], gewinn > Geldbetrag() ? BFeldHaben : BFeldSoll), gewinn.Betrag());
          EXPECT_EQ(Wert(ergebnis[1], gewinn > Geldbetrag() ? BFeldSoll : BFeldHaben), gewinn.Betrag());
        }
    }
  }
}

}  // namespace
}  // namespace kalvio::test
