#include "output/DruckAbbrModell.h"

#include "base/Meldungen.h"
#include "ledger/Buchhaltung.h"
#include "output/Kontenumfang.h"
#include "views/JournalDruck.h"
#include "views/KontoblattDruck.h"

namespace kalvio {

DruckAbbrModell::DruckAbbrModell(Programm& programm, Buchhaltung& buchhaltung, DruckHaken haken)
    : programm_(programm), b_(buchhaltung), haken_(std::move(haken)) {}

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
  const std::string& schluessel = programm_.ausgabe.berichtSchluessel;
  return KontoblattModusAus(schluessel).has_value() || schluessel == "JOURNAL";
}

bool DruckAbbrModell::LayoutDrucken(Druckauftrag& auftrag) {
  const Ausgabewerte& a = programm_.ausgabe;
  const Ansichtswerte& v = programm_.ansicht;
  if (const auto modus = KontoblattModusAus(a.berichtSchluessel)) {
    KontoblattAuswahl auswahl;
    auswahl.modus = *modus;
    auswahl.vonKalenderTag = v.vonKalenderTag;
    auswahl.bisKalenderTag = v.bisKalenderTag;
    auswahl.fremdAnzeige = v.fremdAnzeige;
    auswahl.belegeAnzeigen = a.belegeAnzeigen == 1;
    auswahl.datum = programm_.DatumsFormat();
    auswahl.zahl = programm_.ZahlFormat();
    KontoblaetterDrucken(auftrag, b_, KontenImUmfang(b_, a, v), std::move(auswahl));
  } else if (a.berichtSchluessel == "JOURNAL") {
    const JournalBereich bereich{JournalOrdnungLesen(v.journalOrdnung), v.journalVon, v.journalBis};
    const JournalDarstellung darstellung =
        JournalDarstellungFuer(b_, programm_.Sprache(), programm_.ZahlFormat(), programm_.DatumsFormat());
    JournalDrucken(auftrag, b_, bereich, darstellung);
  } else {
    NichtVerfuegbarMelden(programm_.Ui(), programm_.Sprache(), programm_.LadeText(TextDruckvorgang));
    return false;
  }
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
    if (quer) drucker->QuerformatSetzen(true);
  }
  EndeWerte();
  return ergebnis;
}

void DruckAbbrModell::EndeWerte() {
  programm_.ansicht.fremdAnzeige = HeimBetraege;
  if (KontoblattModusAus(programm_.ausgabe.berichtSchluessel) && programm_.ausgabe.druckUmfang != EinKonto)
    programm_.ausgabe.ausgabeZiel = AufBildschirm;
}

}  // namespace kalvio
