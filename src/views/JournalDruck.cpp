/*
 * Prints the journal through a ZeilenDruck fed with the print plan, the format context and a
 * JournalKopf that draws every page header. Kopf() prints the first header, then each position the
 * walk selects becomes a row from JournalBerichtZeile. The walk gets back the result of Zeile for
 * each row, which is how printing can stop before the end of the range. One Kontodurchlauf is
 * reused for all rows.
 */
#include "views/JournalDruck.h"

#include "ledger/Buchhaltung.h"
#include "output/ZeilenDruck.h"
#include "views/BuchungsTitel.h"
#include "views/JournalBericht.h"
#include "views/Textnummern.h"

namespace kalvio {
namespace {

// The journal's page header with its page number.
class JournalKopf {
 public:
  JournalKopf(Druckauftrag& auftrag, const Buchhaltung& b, JournalOrdnung ordnung, const DruckPlan& plan)
      : auftrag_(auftrag), d_(auftrag.drucker), b_(b), ordnung_(ordnung), plan_(plan) {}

  // Called for each new page; when the font cannot be set it returns the last margin without
  // counting a page. Otherwise it raises the page number, shows it in the job's caption, prints
  // the header lines and the column titles, and returns the left margin of the header.
  int operator()() {
    if (!DruckSchrift(auftrag_, "Arial", 9)) return linkerRand_;
    const Texte& t = auftrag_.texte;
    ++seitenNr_;
    auftrag_.Caption(t(TextDruckeJournal) + " " + std::to_string(seitenNr_));
    linkerRand_ = KopfzeileDrucken(d_, b_.kopfzeile);
    d_.ZeilenEnde();

    d_.Fett(true);
    d_.Spalte(5);
    d_.Drucken(PfadUndJahr(b_));
    // The account order prints no order heading.
    if (ordnung_ == JournalOrdnung::NachNr || ordnung_ == JournalOrdnung::NachDatNr) {
      d_.Spalte(36);
      d_.Drucken(t(ordnung_ == JournalOrdnung::NachNr ? TextJournalNachNummerGeordnet : TextJournalNachDatumGeordnet));
    }
    d_.Fett(false);
    d_.Spalte(116);
    d_.Drucken(t(TextDruckSeite) + std::to_string(seitenNr_));
    d_.ZeilenEnde();

    BuchungsTitelDrucken(d_, plan_, t, linkerRand_, false);
    return linkerRand_;
  }

 private:
  Druckauftrag& auftrag_;
  Drucker& d_;
  const Buchhaltung& b_;
  JournalOrdnung ordnung_;
  const DruckPlan& plan_;
  int seitenNr_ = 0;
  int linkerRand_ = 0;
};

}  // namespace

void JournalDrucken(Druckauftrag& auftrag, const Buchhaltung& b, const JournalBereich& bereich,
                    const JournalDarstellung& darstellung) {
  const DruckPlan plan = JournalDruckPlan();
  // The header object keeps a reference to `plan`, which is declared before `druck` and so
  // outlives it.
  ZeilenDruck druck(auftrag, plan, JournalFormatKontext(darstellung), JournalKopf(auftrag, b, bereich.ordnung, plan));
  druck.Kopf();
  Kontodurchlauf lauf(b, auftrag.ui, auftrag.texte);
  JournalDurchlaufen(b.buchungsIndex, bereich,
                     [&](int position) { return druck.Zeile(JournalBerichtZeile(b, lauf, position, darstellung)); });
}

}  // namespace kalvio
