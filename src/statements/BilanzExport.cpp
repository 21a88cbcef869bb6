// The export files of the standard statements: their header lines, then
// the rows of their walk in the fields of their export plans.
#include "base/Monate.h"
#include "ledger/Buchhaltung.h"
#include "ledger/IndexSortieren.h"
#include "ledger/PeriodenTag.h"
#include "output/ZeilenExport.h"
#include "statements/BilanzBerichte.h"
#include "statements/BilanzSpalten.h"
#include "statements/Textnummern.h"

namespace kalvio {
namespace {

// The date text of the last day of the month at period position `position`
// (1 = the first month), with the year it lies in.
std::string MonatsEndeText(const Buchhaltung& b, int position, const Datumsformat& format) {
  // E.g. startMonat 7: position 1 gives month 7, position 6 gives 12, position 7 gives 1.
  const int monat = (b.startMonat + position - 2) % 12 + 1;
  const Periode periode = b.PeriodeHolen();
  // Positions up to 13 − startMonat (6 when starting in July) lie in startJahr, later ones in
  // endJahr.
  return DatumText(TageImMonat(monat, periode), monat, position <= 13 - b.startMonat ? b.startJahr : b.endJahr, format);
}

// The path and the period, then the statement's title; an empty line.
void Kopf(ExportSchreiber& aus, const Buchhaltung& b, const std::string& titel) {
  aus.Feld(PfadUndJahr(b));
  aus.Feld(titel);
  aus.Zeilenende();
  aus.Zeilenende();
}

// Three header lines: path, list title and month; the column titles; then Soll and Haben under the
// four amount pairs.
void SummenKopf(ExportSchreiber& aus, const Buchhaltung& b, const Bilanzlauf& lauf, int monat, const Texte& t) {
  const auto name = MonatsName(monat, t);
  const std::string monatsName = name ? name->second : std::string();
  aus.Eingefasst(PfadUndJahr(b) + t(TextListeSumSal));
  aus.Bar(" " + monatsName);
  aus.Zeilenende();
  const std::string titel[] = {t(TextKopfKonto),
                               t(TextBezeichnung),
                               t(TextExportLB),
                               t(TextExportEroeffnung),
                               t(TextExportSummeFuer) + monatsName,
                               t(TextExportSummePer) + lauf.StichtagText(),
                               t(TextExportSaldoPer) + lauf.StichtagText()};
  for (std::size_t i = 0; i < std::size(titel); ++i) {
    if (i + 1 == std::size(titel)) {
      aus.LetztesFeld(titel[i]);
    } else {
      aus.Feld(titel[i]);
      // The amounts' titles stand over the first field of their pair.
      if (i >= 3) aus.Trenner();
    }
  }
  // Three empty fields under account, name and LB before the Soll/Haben pairs.
  for (int i = 0; i < 3; ++i) aus.Trenner();
  for (int paar = 0; paar < 4; ++paar) {
    aus.Feld(t(TitelSoll));
    if (paar < 3)
      aus.Feld(t(TitelHaben));
    else
      aus.LetztesFeld(t(TitelHaben));
  }
}

// Each date is written twice so it spans its Soll/Haben pair: the period's start, then the end of
// each month up to monate.
void MonatssaldenKopf(ExportSchreiber& aus, const Buchhaltung& b, int monate, const Datumsformat& format,
                      const Texte& t) {
  aus.Feld(PfadUndJahr(b));
  aus.Feld(t(TextKontensalden));
  const std::string start = DatumText(b.startTag, b.startMonat, b.startJahr, format);
  aus.Feld(start);
  aus.Feld(start);
  for (int p = 1; p <= monate; ++p) {
    const std::string ende = MonatsEndeText(b, p, format);
    aus.Feld(ende);
    aus.Feld(ende);
  }
  aus.Zeilenende();
  // Two empty fields under the account and name columns, then monate + 1 Soll/Haben pairs, the
  // first one for the start date.
  aus.Trenner();
  aus.Trenner();
  for (int p = 0; p <= monate; ++p) {
    aus.Feld(t(TitelSoll));
    aus.Feld(t(TitelHaben));
  }
  aus.Zeilenende();
  aus.Zeilenende();
}

}  // namespace

void BilanzExportieren(ExportSchreiber& aus, Programm& programm, Buchhaltung& b, Bilanzart art) {
  const Texte& t = programm.Sprache();
  IndexPruefen(b, programm.Ui(), t);
  const Bilanzauswahl auswahl = BilanzAuswahlAus(programm, BilanzZiel::Export);
  const Gliederung g = GliederungFuer(art, BilanzZiel::Export, auswahl.tage.standTag);
  Bilanzlauf lauf(b, g, auswahl, programm.Ui(), t);
  ExportPlan plan;
  switch (art) {
    case Bilanzart::Zweispaltig: plan = ZweispaltigerExportPlan(); break;
    case Bilanzart::Einspaltig: plan = EinspaltigerExportPlan(); break;
    case Bilanzart::Summen: plan = SummenExportPlan(); break;
    case Bilanzart::Monatssalden: plan = MonatssaldenExportPlan(g.monate); break;
  }
  ZeilenExport datei(aus, plan, {b.betragsDarstellung, programm.ZahlFormat(), auswahl.datum});
  // Export rows never stop the walk.
  const auto zeile = [&datei](const BerichtZeile& z) {
    datei.Zeile(z);
    return true;
  };
  if (art == Bilanzart::Summen) {
    SummenKopf(aus, b, lauf, AusKalenderTag(ZuKalenderTag(auswahl.tage.standTag, b.periodenBasis)).monat, t);
  } else if (art == Bilanzart::Monatssalden) {
    MonatssaldenKopf(aus, b, g.monate, auswahl.datum, t);
  }
  if (art == Bilanzart::Summen || art == Bilanzart::Monatssalden) {
    lauf.Alles(zeile);
  } else {
    const std::string titel[] = {
        t(TextKopfBilanzAm) + lauf.StichtagText(),
        t(TextKopfErfolgsrechnung) + lauf.StartDatumText() + "-" + lauf.StichtagText(),
    };
    // Each of at most two parts gets its own header lines before its rows.
    for (std::size_t teil = 0; teil < g.teile.size() && teil < 2; ++teil) {
      Kopf(aus, b, titel[teil]);
      lauf.Teil(teil, zeile);
    }
  }
  // Only the two-column balance sheet and the trial balance report the result check; the
  // one-column and monthly exports do not.
  if (art == Bilanzart::Zweispaltig || art == Bilanzart::Summen) ErgebnisPruefungMelden(lauf.Stand(), programm.Ui(), t);
}

}  // namespace kalvio
