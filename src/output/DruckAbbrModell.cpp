#include "output/DruckAbbrModell.h"

#include "base/Meldungen.h"
#include "ledger/Buchhaltung.h"
#include "ledger/Kontodurchlauf.h"
#include "output/Textnummern.h"

namespace kalvio {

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
  if (laufend_) laufend_->abbruch = true;
}

void DruckAbbrModell::AbbrechenKlick() { Abbruch(); }

void DruckAbbrModell::AbbrechenTaste() {
  Abbruch();
  rot = true;
  caption = programm_.LadeText(TextDruckvorgangAbgebrochen);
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

DruckErgebnis DruckAbbrModell::Ausfuehren() {
  abbruch_ = false;
  DruckErgebnis ergebnis = DruckErgebnis::Fehlgeschlagen;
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
    if (quer) drucker->QuerformatSetzen(false);
    Druckauftrag auftrag{*drucker, programm_.Ui(), programm_.Sprache()};
    auftrag.warten = haken_.warten;
    auftrag.caption = [this](const std::string& text) {
      caption = text;
      if (haken_.geaendert) haken_.geaendert();
    };
    laufend_ = &auftrag;
    const bool gedruckt = LayoutDrucken(auftrag);
    laufend_ = nullptr;
    if (auftrag.schriftFehlt || !gedruckt) {
      drucker->DokumentAbbrechen();
    } else if (!drucker->DokumentEnde() || drucker->Fehler()) {
      Melden(TextDruckFehlgeschlagen);
    } else {
      ergebnis = auftrag.abbruch ? DruckErgebnis::Abgebrochen : DruckErgebnis::Gedruckt;
    }
    // A landscape layout (the trial balance) turns the printer itself.
    if (drucker->Querformat() != quer) drucker->QuerformatSetzen(quer);
  }
  EndeWerte();
  return ergebnis;
}

void DruckAbbrModell::EndeWerte() {
  programm_.ansicht.fremdAnzeige = HeimBetraege;
  if (const BerichtEintrag* bericht = Bericht(); bericht && bericht->nachDruck) bericht->nachDruck(programm_);
}

}  // namespace kalvio
