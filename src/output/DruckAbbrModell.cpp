/*
 * Runs the printout of the report that the program's output values name, looked up in the
 * BerichtRegister. Ausfuehren opens the printer through the DruckHaken, lets the entry's drucken
 * function lay the report out into a Druckauftrag, and then sends or discards the document
 * according to the job's flags. A cancel from the window reaches the running job through laufend_,
 * which points at that job only while its layout runs. LeerMelden first lays the report out on a
 * counting printer to find an empty range. EndeWerte resets the view values on every path.
 */
#include "output/DruckAbbrModell.h"

#include "base/Meldungen.h"
#include "ledger/Buchhaltung.h"
#include "ledger/Kontodurchlauf.h"
#include "output/ProtokollDrucker.h"
#include "output/Textnummern.h"

namespace kalvio {
namespace {

// Measures as the recording printer does and keeps nothing: it only has to
// show whether the layout prints a row at all.
class ZaehlDrucker : public ProtokollDrucker {
 protected:
  void TextAusgeben(int, int, std::string_view) override {}
  void LinieAusgeben(int, int, int, int, int) override {}
};

}  // namespace

DruckAbbrModell::DruckAbbrModell(Programm& programm, Buchhaltung& buchhaltung, DruckHaken haken,
                                 const BerichtRegister& berichte)
    : programm_(programm), b_(buchhaltung), haken_(std::move(haken)), berichte_(berichte) {}

void DruckAbbrModell::Laden() {
  caption = programm_.LadeText(TextDruckvorgang);
  knopf = programm_.LadeText(TextDruckAbbrechen);
  rot = false;
  abbruch_ = false;
}

void DruckAbbrModell::Abbruch() {
  abbruch_ = true;
  // laufend_ is only set during Ausfuehren's layout. A cancel outside that time only sets
  // abbruch_, which the next Ausfuehren clears again.
  if (laufend_) laufend_->abbruch = true;
}

void DruckAbbrModell::AbbrechenKlick() { Abbruch(); }

void DruckAbbrModell::AbbrechenTaste() {
  Abbruch();
  rot = true;
  caption = programm_.LadeText(TextDruckvorgangAbgebrochen);
  // The window redraws the red colour and the new caption through this hook.
  if (haken_.geaendert) haken_.geaendert();
}

void DruckAbbrModell::Melden(TextId id) { FehlerMelden(programm_.Ui(), programm_.Sprache(), id); }

bool DruckAbbrModell::Druckbar() const {
  const BerichtEintrag* bericht = Bericht();
  return bericht && bericht->drucken;
}

bool DruckAbbrModell::LayoutDrucken(Druckauftrag& auftrag) {
  if (!Druckbar()) {
    NichtVerfuegbarMelden(programm_.Ui(), programm_.Sprache(), programm_.LadeText(TextDruckvorgang));
    return false;
  }
  Bericht()->drucken(auftrag, programm_, b_);
  return true;
}

bool DruckAbbrModell::LeerMelden() {
  const BerichtEintrag* bericht = Bericht();
  if (!bericht || !bericht->drucken) return false;
  ZaehlDrucker zaehler;
  Druckauftrag probe{zaehler, programm_.Ui(), programm_.Sprache()};
  // The first row answers the question: the layout stops there.
  probe.warten = [&probe] { probe.abbruch = probe.zeilen > 0; };
  // Once a row is counted, the probe's abbruch tells the layout to stop early.
  bericht->drucken(probe, programm_, b_);
  // The probe's document is discarded and never ended.
  zaehler.DokumentAbbrechen();
  // A missing font has already been reported by DruckSchrift, so no empty-range note is added.
  if (probe.zeilen > 0 || probe.schriftFehlt) return false;
  NichtsZuDrucken();
  return true;
}

void DruckAbbrModell::NichtsZuDrucken() {
  kalvio::Melden(programm_.Ui(), programm_.Sprache(), programm_.LadeText(TextNichtsZuDrucken), TitelMitteilung,
                 Symbol::Information);
}

DruckErgebnis DruckAbbrModell::Ausfuehren() {
  abbruch_ = false;
  DruckErgebnis ergebnis = DruckErgebnis::Fehlgeschlagen;
  // Without a druckerOeffnen hook the job behaves as if there were no printer.
  std::shared_ptr<Drucker> drucker = haken_.druckerOeffnen ? haken_.druckerOeffnen() : nullptr;
  if (!drucker) {
    Melden(TextKeinDrucker);
  } else if (drucker->Fehler()) {
    drucker->DokumentAbbrechen();
    Melden(TextDruckFehlgeschlagen);
  } else {
    // The lock on the structure file stays: a second copy of the program
    // must not open the accounting while it prints.
    const bool quer = drucker->Querformat();
    // The printer's orientation is remembered, and the job starts in portrait. The turn back below
    // restores it.
    if (quer) drucker->QuerformatSetzen(false);
    Druckauftrag auftrag{*drucker, programm_.Ui(), programm_.Sprache()};
    auftrag.warten = haken_.warten;
    auftrag.caption = [this](const std::string& text) {
      caption = text;
      if (haken_.geaendert) haken_.geaendert();
    };
    // laufend_ points at a local job. It is cleared before that job goes out of scope, so Abbruch
    // never touches it afterwards.
    laufend_ = &auftrag;
    const bool gedruckt = LayoutDrucken(auftrag);
    laufend_ = nullptr;
    // The cases are tested in this order: a missing font or a report without a layout discards the
    // document before the empty-range test is made.
    if (auftrag.schriftFehlt || !gedruckt) {
      drucker->DokumentAbbrechen();
    } else if (auftrag.zeilen == 0 && !auftrag.abbruch) {
      // An empty range: no page with a header alone.
      drucker->DokumentAbbrechen();
      NichtsZuDrucken();
      ergebnis = DruckErgebnis::Leer;
    } else if (!drucker->DokumentEnde() || drucker->Fehler()) {
      Melden(TextDruckFehlgeschlagen);
    } else {
      // A cancelled job still ends its document, so the pages already laid out are sent; the
      // result reports the cancel.
      ergebnis = auftrag.abbruch ? DruckErgebnis::Abgebrochen : DruckErgebnis::Gedruckt;
    }
    // A landscape layout (the trial balance) turns the printer itself.
    if (drucker->Querformat() != quer) drucker->QuerformatSetzen(quer);
  }
  // This runs on every path, including a missing or failed printer.
  EndeWerte();
  return ergebnis;
}

void DruckAbbrModell::EndeWerte() {
  programm_.ansicht.fremdAnzeige = HeimBetraege;
  if (const BerichtEintrag* bericht = Bericht(); bericht && bericht->nachDruck) bericht->nachDruck(programm_);
}

}  // namespace kalvio
