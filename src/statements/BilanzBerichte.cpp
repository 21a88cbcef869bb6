/*
 * Turns the values the statement windows left in Programm::bilanz into a walk choice for print or
 * export, picks the layout of each statement, and registers the four statements as reports with
 * their print, export, file-name and window entries.
 */
#include "statements/BilanzBerichte.h"

#include "frame/Fensternamen.h"
#include "ledger/Buchhaltung.h"
#include "output/Textnummern.h"

namespace kalvio {

Bilanzauswahl BilanzAuswahlAus(const Programm& programm, BilanzZiel ziel) {
  const Bilanzwerte& w = programm.bilanz;
  Bilanzauswahl a;
  a.detailstufe = w.detailstufe;
  a.debKredZusammenfassen = w.debKredZusammenfassen;
  a.tage.standTag = w.standTag;
  a.tage.eroeffnungsTag = w.eroeffnungsTag;
  a.tage.monatsAnfangTag = w.monatsAnfangTag;
  // The foreign-currency column is offered on screen and on paper only.
  a.fremdZeigen = w.fremdZeigen && ziel != BilanzZiel::Export;
  // Four-digit years on screen and on paper, not in export.
  a.vierstelligeJahre = ziel != BilanzZiel::Export;
  a.datum = programm.DatumsFormat();
  return a;
}

Gliederung GliederungFuer(Bilanzart art, BilanzZiel ziel, int standTag) {
  switch (art) {
    case Bilanzart::Zweispaltig: return ZweispaltigeBilanz(ziel);
    case Bilanzart::Einspaltig: return EinspaltigeBilanz(ziel);
    case Bilanzart::Summen: return Summenbilanz(ziel);
    // standTag 372 gives 371 / 31 + 1 = 12 months, standTag 31 gives 1, standTag 0 or less gives
    // 0.
    case Bilanzart::Monatssalden: break;
  }
  // The months from the period's first to that of the key date.
  return Monatssalden(standTag > 0 ? (standTag - 1) / 31 + 1 : 0);
}

namespace {

BerichtEintrag Eintrag(Bilanzart art, TextId dateiname, const char* fenster) {
  BerichtEintrag e;
  // The monthly balances have no printout, so their drucken entry stays empty.
  if (art != Bilanzart::Monatssalden)
    e.drucken = [art](Druckauftrag& auftrag, Programm& programm, Buchhaltung& b) {
      BilanzDrucken(auftrag, programm, b, art);
    };
  e.exportieren = [art](ExportSchreiber& aus, Programm& programm, Buchhaltung& b) {
    BilanzExportieren(aus, programm, b, art);
  };
  // The file name is one fixed text, whatever the other values passed.
  e.dateiname = [dateiname](const Ausgabewerte&, const Ansichtswerte&, const Buchhaltung&, const Texte& texte) {
    return texte(dateiname);
  };
  e.fenster = fenster;
  return e;
}

}  // namespace

void BilanzBerichteEintragen(BerichtRegister& berichte) {
  berichte.Eintragen("BILANZ", Eintrag(Bilanzart::Zweispaltig, TextNameBilanz, fensternamen::BilanzForm));
  berichte.Eintragen("BILANZUSA", Eintrag(Bilanzart::Einspaltig, TextNameBilanz, fensternamen::BilanzUSA));
  berichte.Eintragen("SUMSAL", Eintrag(Bilanzart::Summen, TextNameSumSal, fensternamen::SumSalForm));
  // BILANZMONATLICH uses the window of BILANZ.
  berichte.Eintragen("BILANZMONATLICH", Eintrag(Bilanzart::Monatssalden, TextNameSalden, fensternamen::BilanzForm));
}

}  // namespace kalvio
