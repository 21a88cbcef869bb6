// The printouts of the standard statements: their page headers and the
// rows of their walk on the printer.
#include <cmath>

#include "base/Monate.h"
#include "ledger/Buchhaltung.h"
#include "ledger/IndexSortieren.h"
#include "ledger/PeriodenTag.h"
#include "output/ZeilenDruck.h"
#include "statements/BilanzBerichte.h"
#include "statements/BilanzSpalten.h"
#include "statements/Textnummern.h"

namespace kalvio {
namespace {

// The page header of the balance sheet and of the income statement; each
// counts its pages from 1.
class BilanzKopf {
 public:
  BilanzKopf(Druckauftrag& auftrag, const Buchhaltung& b, std::string titel)
      : auftrag_(auftrag), d_(auftrag.drucker), b_(b), titel_(std::move(titel)) {}

  // Called for each page; returns the left margin the lines start from. When the font cannot be
  // set it prints nothing, counts no page and returns the last margin.
  int operator()() {
    if (!DruckSchrift(auftrag_, "Arial", 10)) return linkerRand_;
    ++seitenNr_;
    d_.ZeilenEnde();
    linkerRand_ = d_.x;
    // The columns in the font of the lines, so that the header stands over them.
    d_.Spalte(12);
    d_.Drucken(b_.kopfzeile);
    d_.ZeilenEnde();
    d_.ZeilenEnde();
    d_.Spalte(12);
    d_.Fett(true);
    d_.Unterstrichen(true);
    d_.Drucken(PfadUndJahr(b_) + titel_);
    d_.Fett(false);
    d_.Unterstrichen(false);
    // A title too long for the page number's column keeps it on its line.
    if (d_.x < d_.SpaltenX(95))
      d_.Spalte(95);
    else
      d_.Drucken("   ");
    // The page number follows the title on the same line.
    d_.Drucken(auftrag_.texte(TextDruckSeite) + std::to_string(seitenNr_));
    d_.ZeilenEnde();
    d_.ZeilenEnde();
    d_.ZeilenEnde();
    return linkerRand_;
  }

 private:
  Druckauftrag& auftrag_;
  Drucker& d_;
  const Buchhaltung& b_;
  std::string titel_;
  int seitenNr_ = 0;
  int linkerRand_ = 0;
};

// The page header of the trial balance: the list header, the month, the
// column titles over the fixed-pitch table, its rule and an empty table row.
// The table is printed in bold.
class SummenKopf {
 public:
  // o is the table's column offset from SummenVersatz; every column below is placed relative to
  // it.
  SummenKopf(Druckauftrag& auftrag, const Buchhaltung& b, const DruckPlan& plan, int o, std::string monat,
             std::string datum)
      : auftrag_(auftrag),
        d_(auftrag.drucker),
        b_(b),
        plan_(plan),
        o_(o),
        monat_(std::move(monat)),
        datum_(std::move(datum)) {}

  // Prints the page header and returns 0 as the left margin; when the font cannot be set nothing
  // is printed.
  int operator()() {
    const Texte& t = auftrag_.texte;
    if (!DruckSchrift(auftrag_, "Courier New", 8)) return 0;
    for (int i = 0; i < 3; ++i) d_.ZeilenEnde();
    ListenKopf(auftrag_, b_, "SUMSAL", seitenNr_);
    auftrag_.Caption(t(TextDruckeSumSal) + " " + std::to_string(seitenNr_));
    d_.Unterstrichen(false);
    d_.Drucken(" " + monat_);
    d_.Spalte(o_ + 145);
    d_.Drucken(t(TextDruckSeite) + std::to_string(seitenNr_));
    d_.ZeilenEnde();
    d_.ZeilenEnde();
    d_.Fett(true);
    // Column titles at fixed columns after o; the sum and balance titles carry the month name or
    // the key date.
    const std::pair<int, std::string> titel[] = {
        {0, t(TextKopfKonto)},
        {7, std::string("\xC2\xA6") + t(TextBezeichnung)},
        {43, t(TextSumSalLB)},
        {46, t(TextSumSalEroeffnung)},
        {74, t(TextSumSalSummeFuer) + monat_},
        {102, t(TextSumSalSummePer) + datum_},
        {130, t(TextSumSalSaldoPer) + datum_},
    };
    for (const auto& [spalte, text] : titel) {
      d_.Spalte(o_ + spalte);
      d_.Drucken(text);
    }
    d_.ZeilenEnde();
    d_.Spalte(o_);
    d_.Drucken(t(TextSumSalSollHaben));
    d_.ZeilenEnde();
    d_.Spalte(o_);
    d_.Drucken(SummenRegel('-', true));
    d_.ZeilenEnde();
    // The empty table row uses the plan's separator columns.
    TrennZeile(d_, plan_.trennSpalten);
    return 0;
  }

 private:
  Druckauftrag& auftrag_;
  Drucker& d_;
  const Buchhaltung& b_;
  const DruckPlan& plan_;
  int o_;
  std::string monat_, datum_;
  int seitenNr_ = 0;
};

FormatKontext Kontext(const Programm& programm, const Buchhaltung& b) {
  return {b.betragsDarstellung, programm.ZahlFormat(), programm.DatumsFormat()};
}

// Prints at most two parts of the layout: part 0 the balance sheet, part 1 the income statement,
// each under a new BilanzKopf so its page numbers start again at 1.
void BilanzenDrucken(Druckauftrag& auftrag, Programm& programm, Buchhaltung& b, Bilanzart art) {
  const Bilanzauswahl auswahl = BilanzAuswahlAus(programm, BilanzZiel::Druck);
  const Gliederung g = GliederungFuer(art, BilanzZiel::Druck, auswahl.tage.standTag);
  Bilanzlauf lauf(b, g, auswahl, auftrag.ui, auftrag.texte);
  const DruckPlan plan = art == Bilanzart::Einspaltig ? EinspaltigerDruckPlan(auswahl.fremdZeigen)
                                                      : ZweispaltigerDruckPlan(auswahl.fremdZeigen);
  const Texte& t = auftrag.texte;
  const std::string titel[] = {
      t(TextKopfBilanzAm) + lauf.StichtagText(),
      t(TextKopfErfolgsrechnung) + lauf.StartDatumText() + "-" + lauf.StichtagText(),
  };
  for (std::size_t teil = 0; teil < g.teile.size() && teil < 2; ++teil) {
    // A stop ends the print before the next part and also skips the result check.
    if (auftrag.Gestoppt()) return;
    // Two statements, each with its header and its own page numbers.
    if (teil > 0) auftrag.drucker.NeueSeite();
    ZeilenDruck druck(auftrag, plan, Kontext(programm, b), BilanzKopf(auftrag, b, titel[teil]));
    druck.Kopf();
    lauf.Teil(teil, [&druck](const BerichtZeile& zeile) { return druck.Zeile(zeile); });
  }
  if (!auftrag.Gestoppt()) ErgebnisPruefungMelden(lauf.Stand(), auftrag.ui, t);
}

void SummenDrucken(Druckauftrag& auftrag, Programm& programm, Buchhaltung& b) {
  Drucker& d = auftrag.drucker;
  d.QuerformatSetzen(true);
  // The font is set before SummenVersatz so the offset is measured in the table's font.
  if (!DruckSchrift(auftrag, "Courier New", 8)) return;
  const Bilanzauswahl auswahl = BilanzAuswahlAus(programm, BilanzZiel::Druck);
  const Gliederung g = GliederungFuer(Bilanzart::Summen, BilanzZiel::Druck, auswahl.tage.standTag);
  Bilanzlauf lauf(b, g, auswahl, auftrag.ui, auftrag.texte);
  const int o = SummenVersatz(d);
  const DruckPlan plan = SummenDruckPlan(o, d.ZeichenBreite());
  // The key date's calendar month gives the month name; with no name the header shows an empty
  // one.
  const int monat = AusKalenderTag(ZuKalenderTag(auswahl.tage.standTag, b.periodenBasis)).monat;
  const auto name = MonatsName(monat, auftrag.texte);
  ZeilenDruck druck(auftrag, plan, Kontext(programm, b),
                    SummenKopf(auftrag, b, plan, o, name ? name->second : std::string(), lauf.StichtagText()));
  druck.Kopf();
  lauf.Alles([&druck](const BerichtZeile& zeile) { return druck.Zeile(zeile); });
  if (!auftrag.Gestoppt()) ErgebnisPruefungMelden(lauf.Stand(), auftrag.ui, auftrag.texte);
}

}  // namespace

// E.g. a page of 200 characters: (200 − 165) / 2 − 2 = 15.5, rounded to 16; at 150 characters the
// result is −10 and the minimum 1 applies.
int SummenVersatz(const Drucker& d) {
  const int zeichen = static_cast<int>(std::lround(static_cast<double>(d.SeitenBreite()) / d.TextBreite("A")));
  return std::max(1, static_cast<int>(std::lround((zeichen - 165) / 2.0 - 2)));
}

void BilanzDrucken(Druckauftrag& auftrag, Programm& programm, Buchhaltung& b, Bilanzart art) {
  // The index is checked before any statement; Monatssalden then prints nothing.
  IndexPruefen(b, auftrag.ui, auftrag.texte);
  if (art == Bilanzart::Summen)
    SummenDrucken(auftrag, programm, b);
  else if (art != Bilanzart::Monatssalden)
    BilanzenDrucken(auftrag, programm, b, art);
}

}  // namespace kalvio
