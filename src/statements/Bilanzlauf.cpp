/*
 * Turns a Gliederung's steps into report rows and passes them to a caller's callback. Teil walks
 * one part's steps in order and skips the steps whose Bedingung does not hold. Schritt dispatches
 * each step: a section walk adds every line into its Fach's Bilanzsummen and takes a snapshot,
 * total rows add up chosen Faecher, and the derived lines read the results stored in stand_.
 * summen_, nachAbschnitt_ and stand_ are never reset between parts, so the income-statement part
 * relies on the balance result that an earlier part's Ergebnis step set. Ausgeben is the only
 * place that emits rows, and it inserts the grouping blank rows.
 */
#include "statements/Bilanzlauf.h"

#include "accounts/Fremdwaehrung.h"
#include "base/Meldungen.h"
#include "ledger/Buchhaltung.h"
#include "ledger/PeriodenTag.h"
#include "statements/Textnummern.h"
#include "views/Kontoblatt.h"

namespace kalvio {
namespace {

constexpr std::size_t Nr(Fach fach) { return static_cast<std::size_t>(fach); }

void Betrag(BerichtZeile& z, std::size_t feld, Geldbetrag betrag) {
  if (betrag != Geldbetrag()) z.Setzen(feld, betrag.Betrag());
}

// A value by the sign of factor × value into the debit or the credit field.
void NachSeite(BerichtZeile& z, std::size_t soll, std::size_t haben, Geldbetrag wert, int faktor) {
  // The side is chosen by the shown sign, but the stored magnitude is that of wert, so with wert
  // -50 and faktor -1 the debit field gets 50; a zero value fills neither field.
  const Geldbetrag gezeigt = faktor < 0 ? -wert : wert;
  if (gezeigt > Geldbetrag()) z.Setzen(soll, wert.Betrag());
  if (gezeigt < Geldbetrag()) z.Setzen(haben, wert.Betrag());
}

// The year a day of the period lies in, as its date text shows it.
std::string JahrText(int monat, const Buchhaltung& b, bool vierstellig) {
  // A period that crosses the year puts months before the start month in the end year: with
  // startMonat 7, month 3 takes endJahr and month 9 takes startJahr.
  const std::string& jahr = monat < b.startMonat ? b.endJahr : b.startJahr;
  return vierstellig ? std::to_string(VollesJahr(jahr)) : jahr;
}

}  // namespace

Bilanzlauf::Bilanzlauf(const Buchhaltung& b, const Gliederung& gliederung, Bilanzauswahl auswahl, Oberflaeche& ui,
                       const Texte& texte)
    : b_(b), g_(gliederung), a_(std::move(auswahl)), texte_(texte), lauf_(b, ui, texte), abschnitt_(b, lauf_) {
  startDatum_ = DatumText(b.startTag, b.startMonat, JahrText(b.startMonat, b, a_.vierstelligeJahre), a_.datum);
  // The key date (standTag) is counted against periodenBasis, so it is turned into a calendar day
  // and month before it is formatted.
  const TagMonat stichtag = AusKalenderTag(ZuKalenderTag(a_.tage.standTag, b.periodenBasis));
  stichtag_ = DatumText(stichtag.tag, stichtag.monat, JahrText(stichtag.monat, b, a_.vierstelligeJahre), a_.datum);
}

void Bilanzlauf::Alles(const std::function<bool(const BerichtZeile&)>& zeile) {
  for (std::size_t teil = 0; teil < g_.teile.size(); ++teil) Teil(teil, zeile);
}

void Bilanzlauf::Teil(std::size_t teil, const std::function<bool(const BerichtZeile&)>& zeile) {
  if (teil >= g_.teile.size()) return;
  // Only the output state is reset here; the totals and results are kept, so a Bedingung in a
  // later part is judged by the balance result found earlier.
  ziel_ = zeile;
  weiter_ = true;
  inGruppe_ = 0;
  for (const kalvio::Schritt& s : g_.teile[teil]) {
    if (!weiter_) break;
    if (Gilt(s.bedingung)) Schritt(s);
  }
}

bool Bilanzlauf::Gilt(Bedingung bedingung) const {
  switch (bedingung) {
    // A positive balance result is a loss and a negative one a profit. With a result of exactly
    // zero, neither the Verlust nor the Gewinn steps run.
    case Bedingung::Verlust: return stand_.bilanzErgebnis > Geldbetrag();
    case Bedingung::Gewinn: return stand_.bilanzErgebnis < Geldbetrag();
    case Bedingung::Immer: break;
  }
  return true;
}

void Bilanzlauf::Ausgeben(BerichtZeile zeile) {
  if (!weiter_) return;
  weiter_ = ziel_(zeile);
  if (zeile.art == ZeilenArt::Leer) inGruppe_ = 0;
  // Only account rows are counted. With gruppe 5, the fifth row since the last blank row raises
  // inGruppe_ to 5, and a blank row follows it.
  if (zeile.art != ZeilenArt::Buchung || g_.gruppe <= 0 || ++inGruppe_ < g_.gruppe) return;
  inGruppe_ = 0;
  // The blank row goes straight to ziel_, so it neither recurses nor counts, and it is dropped
  // once the callback has stopped the walk.
  if (weiter_) weiter_ = ziel_(BerichtZeile{ZeilenArt::Leer, {}, false});
}

void Bilanzlauf::Addieren(Fach fach, const Abschnittszeile& a) {
  Bilanzsummen& s = Summen(fach);
  SaldoAddieren(fach, a.saldo);
  (a.eroeffnung > Geldbetrag() ? s.eroeffnungSoll : s.eroeffnungHaben) += a.eroeffnung.Betrag();
  s.monatSoll += a.monatSoll;
  s.monatHaben += a.monatHaben;
  s.summeSoll += a.summeSoll;
  s.summeHaben += a.summeHaben;
}

void Bilanzlauf::SaldoAddieren(Fach fach, Geldbetrag saldo) {
  Bilanzsummen& s = Summen(fach);
  (saldo > Geldbetrag() ? s.soll : s.haben) += saldo.Betrag();
  s.saldo += saldo;
}

Geldbetrag Bilanzlauf::ErfolgsErgebnis() const {
  // R = -((RC - RD) - ED + EC), with each section's totals as its walk left them.
  const Bilanzsummen& aufwand = nachAbschnitt_[Nr(Fach::Aufwand)];
  const Bilanzsummen& ertrag = nachAbschnitt_[Nr(Fach::Ertrag)];
  // This reads the snapshots that the section walks leave behind, not summen_, so the result lines
  // added afterwards do not change it. For example, revenue credit 1000 and expense debit 700 give
  // -((1000-0)-700+0) = -300, a profit.
  return -((ertrag.haben - ertrag.soll) - aufwand.soll + aufwand.haben);
}

void Bilanzlauf::Schritt(const kalvio::Schritt& s) {
  switch (s.art) {
    case SchrittArt::Titel: {
      BerichtZeile z{ZeilenArt::Titel, {}, false};
      z.Setzen(s.nummernfeld ? BFeldNummer : BFeldName, texte_(s.text));
      if (s.bilanzseite) z.Setzen(BFeldBilanzseite, std::int64_t{1});
      Ausgeben(std::move(z));
      break;
    }
    case SchrittArt::Text: {
      BerichtZeile z{ZeilenArt::Summe, {}, false};
      z.Setzen(BFeldName, texte_(s.text));
      Ausgeben(std::move(z));
      break;
    }
    case SchrittArt::Leer: Ausgeben(BerichtZeile{ZeilenArt::Leer, {}, false}); break;
    case SchrittArt::Abschnitt: Abschnitt(s); break;
    case SchrittArt::Trenner: Regel(ZeilenArt::Trenner); break;
    case SchrittArt::Doppelt: Regel(ZeilenArt::Doppelt); break;
    case SchrittArt::Summe: Summenzeile(s); break;
    case SchrittArt::Kapital: {
      bool hatBuchungen = false;
      Abschnittszeile kapital = abschnitt_.Kapital(a_.tage, hatBuchungen);
      // This is stored even when the line itself is skipped below, because Reinvermoegen needs it
      // later.
      stand_.eroeffnungsKapital = kapital.saldo;
      if (!s.kontoName) kapital.name = texte_(TextReinvermoegenAm) + startDatum_;
      if (s.kontoName && !hatBuchungen) break;
      // The movement figures and the month of the latest posting are cleared, so the capital line
      // shows only its opening and balance.
      kapital.monatSoll = kapital.monatHaben = kapital.summeSoll = kapital.summeHaben = Geldbetrag();
      kapital.lb = 0;
      SaldoAddieren(s.fach, kapital.saldo);
      Bilanzsummen& summen = Summen(s.fach);
      (kapital.eroeffnung > Geldbetrag() ? summen.eroeffnungSoll : summen.eroeffnungHaben) +=
          kapital.eroeffnung.Betrag();
      // zaehlen is false, so the line is not counted in stand_.zeilen. Like any line, it can still
      // be dropped by the null-line rule.
      Zeile(kapital, s.faktor, 0, false, s.fach);
      break;
    }
    case SchrittArt::Ergebnis: {
      const Bilanzsummen& aktiv = Summen(Fach::Aktiven);
      const Bilanzsummen& passiv = Summen(Fach::Passiven);
      // The debits less the credits of assets and liabilities, negated. With debit 1000 and credit
      // 800 the result is -200, a profit; adding it into fach below brings the combined saldo to
      // zero.
      stand_.bilanzErgebnis = -((aktiv.soll + passiv.soll) - (aktiv.haben + passiv.haben));
      const Geldbetrag eroeffnung =
          -((aktiv.eroeffnungSoll + passiv.eroeffnungSoll) - (aktiv.eroeffnungHaben + passiv.eroeffnungHaben));
      const TextId label = stand_.bilanzErgebnis > Geldbetrag() ? TextReinverlust : TextReingewinn;
      Ergebniszeile(texte_(label) + startDatum_ + "-" + stichtag_, stand_.bilanzErgebnis, s.faktor);
      SaldoAddieren(s.fach, stand_.bilanzErgebnis);
      Bilanzsummen& summen = Summen(s.fach);
      (eroeffnung > Geldbetrag() ? summen.eroeffnungSoll : summen.eroeffnungHaben) += eroeffnung.Betrag();
      break;
    }
    case SchrittArt::Reinvermoegen:
      Ergebniszeile(texte_(TextReinvermoegenAm) + stichtag_, stand_.eroeffnungsKapital + stand_.bilanzErgebnis,
                    s.faktor);
      break;
    case SchrittArt::Verlust:
      Ergebniszeile(texte_(TextReinverlust) + startDatum_ + "-" + stichtag_, stand_.bilanzErgebnis, s.faktor);
      // The loss is entered as a credit, so the section's total that follows includes it; the
      // result line and the total both use the balance result.
      Summen(s.fach).haben += stand_.bilanzErgebnis.Betrag();
      break;
    case SchrittArt::Gewinn:
      // The line shows the income statement's result, the total takes the
      // balance sheet's: they differ only where text 195 says the books do.
      Ergebniszeile(texte_(TextReingewinn) + startDatum_ + "-" + stichtag_, ErfolgsErgebnis(), s.faktor);
      Summen(s.fach).soll += stand_.bilanzErgebnis.Betrag();
      break;
    case SchrittArt::Kapitaltotal:
      Ergebniszeile(texte_(TextKapital),
                    Summen(Fach::Aktiven).saldo + Summen(Fach::Passiven).saldo + Summen(Fach::Eigenkapital).saldo,
                    s.faktor);
      break;
    case SchrittArt::Pruefen: {
      // The Ergebnis step must have run in an earlier part, or bilanzErgebnis is still zero when
      // the two results are compared.
      stand_.erfolgsErgebnis = ErfolgsErgebnis();
      const KontenTabelle& k = b_.konten;
      const bool vierKlassen = k.KlassenGrenze(GrenzeAktivenAnfang) > 0 && k.KlassenGrenze(GrenzePassivenAnfang) > 0 &&
                               k.KlassenGrenze(GrenzeAufwandAnfang) > 0 && k.KlassenGrenze(GrenzeErtragAnfang) > 0;
      stand_.abweichung = vierKlassen && stand_.erfolgsErgebnis != stand_.bilanzErgebnis;
      break;
    }
    case SchrittArt::Nettoergebnis: {
      // Debits are positive and credits negative. With expenses 700 and revenues -1000, netto is
      // 300; a negative netto gets the loss text appended to its label.
      const Geldbetrag netto = -(Summen(Fach::Aufwand).saldo + Summen(Fach::Ertrag).saldo);
      std::string label = texte_(TextErtragMinusAufwand);
      if (netto < Geldbetrag()) label += texte_(TextVerlustKlammer);
      Ergebniszeile(label, netto, s.faktor);
      break;
    }
  }
}

void Bilanzlauf::Abschnitt(const kalvio::Schritt& s) {
  inGruppe_ = 0;
  // The section starts from zero, so a total after the walk covers only this walk's lines plus
  // whatever later steps add into the same Fach.
  Summen(s.fach) = {};
  AbschnittsWahl wahl;
  wahl.detailstufe = a_.detailstufe;
  // Debtor and creditor accounts are combined only at the detail-account level, even when the
  // selection asks for it.
  wahl.debKredZusammenfassen = a_.debKredZusammenfassen && a_.detailstufe == StufeDetailkonto;
  wahl.teil = s.teil;
  wahl.tage = a_.tage;
  abschnitt_.Durchlaufen(s.klasse, wahl, [&](const Abschnittszeile& a) {
    if (!a.imTeil) return;
    // The line is added before Zeile filters it, so a line that is not written still counts in the
    // totals.
    Addieren(s.fach, a);
    Zeile(a, s.faktor, s.seitenGrenze, true, s.fach);
  });
  nachAbschnitt_[Nr(s.fach)] = Summen(s.fach);
}

void Bilanzlauf::Zeile(const Abschnittszeile& a, int faktor, int seitenGrenze, bool zaehlen, Fach fach) {
  // The filter runs before the count, so stand_.zeilen holds only the lines actually written.
  switch (g_.nullZeilen) {
    case NullZeilen::Weglassen:
      if (a.saldo == Geldbetrag()) return;
      break;
    case NullZeilen::NurAlleNull:
      if (a.AllesNull()) return;
      break;
    case NullZeilen::Schreiben: break;
  }
  if (zaehlen) ++stand_.zeilen[Nr(fach)];
  BerichtZeile z{ZeilenArt::Buchung, {}, false};
  if (a.zusammengefasst) {
    z.Setzen(BFeldNummer, std::string(" "));
    const bool debitor = b_.konten[a.kontoIndex].kontoArt == ArtDebitor;
    z.Setzen(BFeldName, texte_(debitor ? TextDebitorenZusammen : TextKreditorenZusammen));
  } else {
    z.Setzen(BFeldNummer, KontoNrWert{a.kontoNr});
    z.Setzen(BFeldName, a.name);
  }
  NachSeite(z, BFeldSoll, BFeldHaben, a.saldo, faktor);
  z.Setzen(BFeldBetrag, faktor < 0 ? -a.saldo : a.saldo);
  if (a_.fremdZeigen && !a.zusammengefasst)
    if (const auto w = KontoWaehrung(b_.waehrungen, a.kontoNr)) {
      const int darstellung = KontoblattDarstellung(b_, a.kontoIndex, FremdBetraege);
      z.Setzen(BFeldWaehrung, b_.waehrungen[*w].waehrungsKuerzel);
      z.Setzen(BFeldFremd, FremdBetrag{a.saldoFremd.Betrag(), darstellung});
      z.Setzen(BFeldFremdWert, FremdBetrag{faktor < 0 ? -a.saldoFremd : a.saldoFremd, darstellung});
    }
  if (seitenGrenze > 0) z.Setzen(BFeldSeitenGrenze, std::int64_t{seitenGrenze});
  if (a.lb != 0) z.Setzen(BFeldLB, std::int64_t{a.lb});
  NachSeite(z, BFeldEroeffnungSoll, BFeldEroeffnungHaben, a.eroeffnung, faktor);
  Betrag(z, BFeldMonatSoll, a.monatSoll);
  Betrag(z, BFeldMonatHaben, a.monatHaben);
  Betrag(z, BFeldSummeSoll, a.summeSoll);
  Betrag(z, BFeldSummeHaben, a.summeHaben);
  if (g_.monate > 0) {
    Geldbetrag stand;
    // Position 0 takes bewegung[0] as it is; each later position p takes the running sum of
    // bewegung[1..p], so 100 and then -30 give 100 and 70. The unused side is set to zero
    // explicitly, not left empty.
    for (int p = 0; p <= g_.monate && p < MonatsPositionen; ++p) {
      const Geldbetrag wert = p == 0 ? a.bewegung[0] : (stand += a.bewegung[static_cast<std::size_t>(p)]);
      const auto feld = BFeldMonate + 2 * static_cast<std::size_t>(p);
      z.Setzen(feld, wert > Geldbetrag() ? wert : Geldbetrag());
      z.Setzen(feld + 1, wert < Geldbetrag() ? -wert : Geldbetrag());
    }
  }
  Ausgeben(std::move(z));
}

void Bilanzlauf::Ergebniszeile(const std::string& label, Geldbetrag betrag, int faktor) {
  Abschnittszeile a;
  a.name = label;
  a.saldo = betrag;
  // zaehlen is false, so the Fach passed here has no effect. Under Weglassen a zero amount still
  // drops the line.
  Zeile(a, faktor, 0, false, Fach::Aktiven);
}

void Bilanzlauf::Summenzeile(const kalvio::Schritt& s) {
  Bilanzsummen summe;
  for (const Fach fach : s.faecher) {
    const Bilanzsummen& f = Summen(fach);
    summe.soll += f.soll;
    summe.haben += f.haben;
    summe.saldo += f.saldo;
    summe.eroeffnungSoll += f.eroeffnungSoll;
    summe.eroeffnungHaben += f.eroeffnungHaben;
    summe.monatSoll += f.monatSoll;
    summe.monatHaben += f.monatHaben;
    summe.summeSoll += f.summeSoll;
    summe.summeHaben += f.summeHaben;
  }
  BerichtZeile z{ZeilenArt::Summe, {}, false};
  z.Setzen(BFeldName, s.label + (s.text != 0 ? texte_(s.text) : std::string()));
  // teile picks the column groups. For example, the trial balance's combined total uses
  // TeilEroeffnung|TeilSaldo, which leaves its movement columns empty. BFeldBetrag is set even
  // when it is zero.
  if (s.teile & TeilSaldo) {
    Betrag(z, BFeldSoll, summe.soll);
    Betrag(z, BFeldHaben, summe.haben);
    z.Setzen(BFeldBetrag, s.faktor < 0 ? -summe.saldo : summe.saldo);
  }
  if (s.teile & TeilEroeffnung) {
    Betrag(z, BFeldEroeffnungSoll, summe.eroeffnungSoll);
    Betrag(z, BFeldEroeffnungHaben, summe.eroeffnungHaben);
  }
  if (s.teile & TeilBewegung) {
    Betrag(z, BFeldMonatSoll, summe.monatSoll);
    Betrag(z, BFeldMonatHaben, summe.monatHaben);
    Betrag(z, BFeldSummeSoll, summe.summeSoll);
    Betrag(z, BFeldSummeHaben, summe.summeHaben);
  }
  if (s.seitenGrenze > 0) z.Setzen(BFeldSeitenGrenze, std::int64_t{s.seitenGrenze});
  Ausgeben(std::move(z));
}

void Bilanzlauf::Regel(ZeilenArt art) {
  // The screen shows the rules as characters in the amount columns.
  const std::string strich(20, art == ZeilenArt::Doppelt ? '=' : '_');
  BerichtZeile z{art, {}, false};
  for (const std::size_t feld : {BFeldSoll, BFeldHaben, BFeldBetrag, BFeldEroeffnungSoll, BFeldEroeffnungHaben,
                                 BFeldMonatSoll, BFeldMonatHaben, BFeldSummeSoll, BFeldSummeHaben})
    z.Setzen(feld, strich);
  Ausgeben(std::move(z));
}

void ErgebnisPruefungMelden(const Bilanzstand& stand, Oberflaeche& ui, const Texte& texte) {
  if (stand.abweichung) Melden(ui, texte, texte(TextBilanzFehler), TitelFehler, Symbol::Warnung);
}

}  // namespace kalvio
