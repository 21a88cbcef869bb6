/*
 * Computes the overview from the planning file and the ledger's postings. Blocklauf opens the
 * planning file once. Its Block method walks one block's account range, starts a new row at each
 * account of the chosen level and lets every named detail account add its plan and postings to the
 * open row. Rows add to the block total as they close. UebersichtBerechnen runs Block for expense
 * and then revenue, and Uebersicht's methods turn the stored sums into the four signed columns.
 */
#include "planning/Uebersicht.h"

#include <algorithm>
#include <optional>

#include "base/Monate.h"
#include "files/KontenTabelle.h"
#include "files/Planungsdatei.h"
#include "files/Satzdatei.h"
#include "ledger/Buchhaltung.h"
#include "ledger/IndexSortieren.h"
#include "ledger/Kontodurchlauf.h"
#include "ledger/PeriodenTag.h"

namespace kalvio {

void UeberWerte::Addieren(const UeberWerte& w) {
  vorjahr += w.vorjahr;
  budget += w.budget;
  schaetzung += w.schaetzung;
  ist += w.ist;
  for (std::size_t p = 0; p < 12; ++p) {
    budgetMonat[p] += w.budgetMonat[p];
    schaetzungMonat[p] += w.schaetzungMonat[p];
    istMonat[p] += w.istMonat[p];
  }
}

UeberSpalten Uebersicht::Spalten(const UeberWerte& w, int vorzeichen) const {
  // Yearly columns: last year, budget, actual so far, and actual so far plus the estimate of the
  // remaining months. Monthly columns: last year, budget, estimate, actual.
  const Geldbetrag ist = vorzeichen < 0 ? -w.ist : w.ist;
  if (auswahl.art == UeberArt::Jahr) return {{w.vorjahr, w.budget, ist, ist + w.schaetzung}};
  return {{w.vorjahr, w.budget, w.schaetzung, ist}};
}

UeberSpalten Uebersicht::Ergebnis() const {
  const UeberSpalten e = Spalten(ertrag.summe, -1);
  const UeberSpalten a = Spalten(aufwand.summe, 1);
  UeberSpalten r;
  // Each column of the result is the revenue column minus the expense column.
  for (int i = 0; i < 4; ++i) r.w[i] = e.w[i] - a.w[i];
  return r;
}

bool Uebersicht::UnterBudget(const UeberZeile& z, int vorzeichen) const {
  // The marker exists only in the yearly view and only for fixed accounts.
  if (auswahl.art != UeberArt::Jahr || !z.fest) return false;
  const UeberSpalten s = Spalten(z.werte, vorzeichen);
  return s.w[3] < s.w[1];
}

std::vector<int> PeriodenMonate(const Buchhaltung& b) {
  std::vector<int> monate;
  const Periode periode = b.PeriodeHolen();
  for (int p = 0; p < 12; ++p) {
    // The month wraps past December: with startMonat 10, p 3 gives (9 + 3) % 12 + 1 = 1, which is
    // January.
    const int monat = (b.startMonat - 1 + p) % 12 + 1;
    // The list stops at the first month outside the period, so a short period gives fewer than
    // twelve months.
    if (!MonatImBereich(monat, periode).inPeriode) break;
    monate.push_back(monat);
  }
  return monate;
}

int UeberMonatVorgabe(const Buchhaltung& b) {
  int letzterTag = 0;
  for (const IndexEintrag& e : b.buchungsIndex.Eintraege()) letzterTag = std::max<int>(letzterTag, e.tag);
  // Without postings there is no latest month: the period's first.
  if (letzterTag <= 0) return b.startMonat >= 1 && b.startMonat <= 12 ? b.startMonat : 1;
  // Index days are period days and are turned into a calendar month through the period base.
  return AusKalenderTag(ZuKalenderTag(letzterTag, b.periodenBasis)).monat;
}

namespace {

class Blocklauf {
 public:
  Blocklauf(Buchhaltung& b, const UeberAuswahl& auswahl, Oberflaeche& ui, const Texte& texte)
      : b_(b), auswahl_(auswahl), ui_(ui), texte_(texte), lauf_(b, ui, texte) {
    // Messages from the posting run are suppressed while the overview is computed.
    lauf_.meldungenUnterdrueckt = true;
    periode_ = b.PeriodeHolen();
    // A last complete month outside the period (an older file) counts as none.
    if (periode_.letzterVollerMonat != 0 && !MonatImBereich(periode_.letzterVollerMonat, periode_).inPeriode)
      periode_.letzterVollerMonat = 0;
    std::string fehler;
    // Without a planning file every plan amount stays zero, because PlanungsSatz{} is used
    // instead.
    if (!b.buchhaltungsPfad.empty() && DateiVorhanden(DatenDateiPfad(b.buchhaltungsPfad, ".PLA")))
      if (auto datei = PlaOeffnen(b.buchhaltungsPfad, Zugriffsart::Lesen, fehler)) plan_.emplace(std::move(datei));
  }

  int LetzterVollerMonat() const { return periode_.letzterVollerMonat; }

  UeberBlock Block(int erste, int letzte, int vorzeichen) {
    UeberBlock block;
    block.vorzeichen = vorzeichen;
    const KontenTabelle& konten = b_.konten;
    // A missing or reversed range gives an empty block that still carries its sign.
    if (erste < 1 || letzte < erste) return block;
    // Starts as the row of the accounts before the block's first row account.
    UeberZeile zeile;
    const auto ausgeben = [&] {
      const UeberWerte& w = zeile.werte;
      // A row is empty when every sum and every per-month array equals a default UeberWerte.
      const bool leer = w.vorjahr.IstNull() && w.budget.IstNull() && w.schaetzung.IstNull() && w.ist.IstNull() &&
                        w.budgetMonat == UeberWerte{}.budgetMonat && w.istMonat == UeberWerte{}.istMonat &&
                        w.schaetzungMonat == UeberWerte{}.schaetzungMonat;
      // Account rows are always kept; the leading row with kontoIndex 0 is kept only when it holds
      // amounts.
      if (zeile.kontoIndex != 0 || !leer) {
        block.summe.Addieren(zeile.werte);
        block.zeilen.push_back(std::move(zeile));
      }
      zeile = UeberZeile{};
    };
    // The walk ends at the block's last account or at anzahlKonten, whichever comes first.
    for (int k = erste; k <= letzte && k <= konten.anzahlKonten; ++k) {
      if (k == konten.sammelKontoIndex) continue;
      const KontoZeile& konto = konten[k];
      if (konto.kontoStufe == auswahl_.stufe) {
        ausgeben();
        zeile.kontoIndex = k;
        zeile.kontoNr = konto.kontoNr;
        zeile.name = konto.kontoBezeichnung;
        zeile.memo = auswahl_.stufe == StufeDetailkonto && konto.hatPlanMemo == 1;
        zeile.fest = auswahl_.stufe == StufeDetailkonto && konto.planArt == 1;
      }
      // At the detail level the row's own account adds here too, since it is both the row account
      // and a detail account.
      if (konto.kontoStufe == StufeDetailkonto && !konto.kontoBezeichnung.empty()) Konto(k, zeile.werte);
    }
    ausgeben();
    return block;
  }

 private:
  void Konto(int k, UeberWerte& w) {
    const PlanungsSatz satz =
        plan_ ? plan_->PlanungLesen(k, b_.buchhaltungsPfad.string(), b_.konten[k].kontoNr, ui_, texte_)
              : PlanungsSatz{};
    for (int p = 0; p < 12; ++p) {
      const int monat = (b_.startMonat - 1 + p) % 12 + 1;
      const MonatsLage lage = MonatImBereich(monat, periode_);
      if (!lage.inPeriode) break;
      const std::size_t m = static_cast<std::size_t>(monat - 1);
      const std::size_t pp = static_cast<std::size_t>(p);
      // The planning record is indexed by calendar month (m), while the per-month arrays are
      // indexed by period position (pp).
      w.budgetMonat[pp] += satz.budget[m];
      w.schaetzungMonat[pp] += satz.schaetzung[m];
      if (auswahl_.art == UeberArt::Jahr) {
        w.vorjahr += satz.vorjahr[m];
        w.budget += satz.budget[m];
        // The yearly estimate counts only the months after those counted as so far.
        if (!lage.inBisher) w.schaetzung += satz.schaetzung[m];
      } else if (monat == auswahl_.monat) {
        w.vorjahr += satz.vorjahr[m];
        w.budget += satz.budget[m];
        w.schaetzung += satz.schaetzung[m];
      }
    }
    // The index is assumed to be in account order, which UebersichtBerechnen ensures first, so
    // that the account's postings form one run.
    lauf_.LaufSuchen(k);
    if (lauf_.keineBuchungen) return;
    lauf_.LaufEndeSuchen(k);
    for (int i = lauf_.laufAnfang; i <= lauf_.laufEnde; ++i) {
      const IndexEintrag& eintrag = b_.buchungsIndex[i];
      // Period days fall into 31-day slots: day 40 gives position 1. Days outside twelve slots are
      // skipped.
      const int position = (eintrag.tag - 1) / 31;
      if (position < 0 || position > 11) continue;
      const int monat = AusKalenderTag(ZuKalenderTag(eintrag.tag, b_.periodenBasis)).monat;
      lauf_.PostenLesen(eintrag.ref);
      // istMonat takes every posting of the run, while ist takes only those in the months that
      // count.
      w.istMonat[static_cast<std::size_t>(position)] += lauf_.postenBetrag;
      const bool zaehlt =
          auswahl_.art == UeberArt::Jahr ? MonatImBereich(monat, periode_).inBisher : monat == auswahl_.monat;
      if (zaehlt) w.ist += lauf_.postenBetrag;
    }
  }

  Buchhaltung& b_;
  UeberAuswahl auswahl_;
  Oberflaeche& ui_;
  const Texte& texte_;
  Kontodurchlauf lauf_;
  Periode periode_;
  std::optional<Planungsdatei> plan_;
};

}  // namespace

Uebersicht UebersichtBerechnen(Buchhaltung& b, const UeberAuswahl& auswahl, Oberflaeche& ui, const Texte& texte) {
  // The index is checked first so that each account's postings can be found as one run.
  IndexPruefen(b, ui, texte);
  Uebersicht u;
  u.auswahl = auswahl;
  Blocklauf lauf(b, auswahl, ui, texte);
  u.letzterVollerMonat = lauf.LetzterVollerMonat();
  const KontenTabelle& k = b.konten;
  // Expense is built with sign +1 and revenue with sign -1. A boundary below 1 gives an empty
  // block.
  u.aufwand = lauf.Block(k.KlassenGrenze(GrenzeAufwandAnfang), k.KlassenGrenze(GrenzeAufwandEnde), 1);
  u.ertrag = lauf.Block(k.KlassenGrenze(GrenzeErtragAnfang), k.KlassenGrenze(GrenzeErtragEnde), -1);
  return u;
}

}  // namespace kalvio
