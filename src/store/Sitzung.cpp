#include "store/Sitzung.h"

#include <utility>

#include "frame/Fensternamen.h"
#include "frame/Programm.h"
#include "ledger/BuchhaltungLeeren.h"

namespace kalvio {
namespace {

// Another accounting opened or the open one was forgotten: the views' state
// that points into the old one (accounts, dates, postings, ranges) starts
// anew; the search criteria and the journal's order stay for the run.
void AnsichtZuruecksetzen(Ansichtswerte& ansicht) {
  Ansichtswerte neu;
  neu.journalOrdnung = std::move(ansicht.journalOrdnung);
  neu.importformatExport = ansicht.importformatExport;
  neu.suchArt = std::move(ansicht.suchArt);
  neu.suchText = std::move(ansicht.suchText);
  neu.suchBetragText = std::move(ansicht.suchBetragText);
  neu.ganzeWoerter = ansicht.ganzeWoerter;
  neu.grossKleinBeachten = ansicht.grossKleinBeachten;
  neu.betraegeAddieren = ansicht.betraegeAddieren;
  ansicht = std::move(neu);
}

}  // namespace

bool Sitzung::StrukturSichern() {
  return !Offen() || !buchhaltung_.strukturGeaendert || buchhaltung_.StrukturSchreiben(programm_);
}

void Sitzung::BuchhaltungLeeren() {
  kalvio::BuchhaltungLeeren(buchhaltung_);
  AnsichtZuruecksetzen(programm_.ansicht);
  programm_.Fenster().Schliessen(fensternamen::Kontenliste_Form);
}

OeffnenBericht Sitzung::Oeffnen(std::string_view name, std::optional<std::string_view> letzteDatei,
                                const std::function<void()>& waehlerVerbergen) {
  if (!StrukturSichern()) return {};
  programm_.Fenster().Schliessen(fensternamen::Kontenliste_Form);
  OeffnenAnschluesse aufruf = haken;
  aufruf.waehlerVerbergen = waehlerVerbergen;
  const OeffnenBericht bericht = BuchhaltungOeffnen(programm_, buchhaltung_, name, letzteDatei, aufruf);
  if (bericht.Geoeffnet()) {
    // The views' choices were KontoIndex values and dates of the old chart.
    AnsichtZuruecksetzen(programm_.ansicht);
    programm_.Fenster().Schliessen(fensternamen::FileForm);
  }
  return bericht;
}

}  // namespace kalvio
