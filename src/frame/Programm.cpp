/*
 * Holds the run-wide state and connects it to the user-facing port. The constructor works out the
 * date order once from the regional short date format. Settings are read at start-up and written
 * back after each change, and a failed read or write shows as a warning with the error text.
 */
#include "frame/Programm.h"

#include "base/Meldungen.h"
#include "frame/Textnummern.h"

namespace kalvio {

Programm::Programm(Oberflaeche& ui, const Uhr& uhr, Maschinenfakten fakten, const Texttabelle& tabelle)
    : ui_(&ui),
      uhr_(&uhr),
      fakten_(std::move(fakten)),
      texte_(tabelle),
      datumsReihenfolge_(DatumsReihenfolgeAus(fakten_.region.kurzDatumFormat)),
      datei_(fakten_.startVerzeichnis) {}

void Programm::EinstellungenLaden() {
  std::string fehler;
  // The error text comes back through the pointer, and the record read is kept even when reading
  // failed.
  einstellungen_ = datei_.Lesen(true, &fehler);
  texte_.SprachNrSetzen(einstellungen_.sprachNr);
  // The port gets the number the table ended up with, not necessarily the one in the file.
  ui_->SpracheWechseln(texte_.SprachNr());
  if (!fehler.empty()) {
    Melden(*ui_, texte_, LadeText(TextEinstellungenNichtGespeichert) + "\n" + fehler, TitelWarnung, Symbol::Warnung);
  }
}

void Programm::EinstellungenSchreiben() {
  if (const auto fehler = datei_.Schreiben(einstellungen_)) {
    Melden(*ui_, texte_, LadeText(TextEinstellungenNichtGespeichert) + "\n" + *fehler, TitelWarnung, Symbol::Warnung);
  }
}

void Programm::StartBildSetzen(bool zeigen) {
  einstellungen_.StartBildSetzen(zeigen);
  EinstellungenSchreiben();
}

bool Programm::SpracheSetzen(int sprachNr) {
  if (!texte_.SprachNrSetzen(sprachNr)) return false;
  ui_->SpracheWechseln(sprachNr);
  return true;
}

void Programm::SpracheWaehlen(int sprachNr) {
  // A number the table rejects is neither stored nor written.
  if (!SpracheSetzen(sprachNr)) return;
  einstellungen_.sprachNr = static_cast<std::int16_t>(sprachNr);
  EinstellungenSchreiben();
}

void Programm::ZeigeHilfe(int kontext) {
  hilfeKontext_ = kontext;
  ui_->HilfeZeigen(HilfeDatei(), kontext);
}

int Programm::HilfeTasten(int taste, int kontext) {
  // F1 opens the help and still returns the key; F4 is swallowed only when it opens the
  // calculator, and returns unchanged while the calculator is already active.
  if (taste == TasteF1) {
    ZeigeHilfe(kontext);
  } else if (taste == TasteF4 && !ui_->RechnerAktiv()) {
    ui_->RechnerZeigen();
    return 0;
  }
  return taste;
}

bool Programm::FensterZeigen(const FensterAufruf& aufruf, const std::string& funktion) {
  if (fenster_.Zeigen(aufruf)) return true;
  NichtVerfuegbarMelden(*ui_, texte_, funktion);
  return false;
}

}  // namespace kalvio
