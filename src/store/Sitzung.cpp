#include "store/Sitzung.h"

#include "app/MainMenuModell.h"
#include "frame/Programm.h"
#include "ledger/BuchhaltungLeeren.h"
#include "ledger/IndexSortieren.h"

namespace kalvio {

bool Sitzung::StrukturSichern() {
  return !Offen() || !buchhaltung_.strukturGeaendert || buchhaltung_.StrukturSchreiben(programm_);
}

void Sitzung::BuchhaltungLeeren() {
  kalvio::BuchhaltungLeeren(buchhaltung_);
  programm_.Fenster().Schliessen("Kontenliste_Form");
}

OeffnenBericht Sitzung::Oeffnen(std::string_view name, std::optional<std::string_view> letzteDatei,
                                const std::function<void()>& waehlerVerbergen) {
  if (!StrukturSichern()) return {};
  programm_.Fenster().Schliessen("Kontenliste_Form");
  OeffnenAnschluesse aufruf = haken;
  aufruf.waehlerVerbergen = waehlerVerbergen;
  const OeffnenBericht bericht = BuchhaltungOeffnen(programm_, buchhaltung_, name, letzteDatei, aufruf);
  if (bericht.Geoeffnet()) programm_.Fenster().Schliessen("FileForm");
  return bericht;
}

void Sitzung::Anschliessen(MainMenuAnschluesse& hauptfenster) {
  hauptfenster.standLesen = [this](BuchhaltungsStand& stand) {
    const Buchhaltung& b = buchhaltung_;
    stand.buchhaltungsPfad = b.buchhaltungsPfad.filename().string();
    stand.anzahlBuchungen = b.anzahlBuchungen;
    stand.anzahlEintraege = b.buchungsIndex.AnzahlEintraege();
    for (int i = 0; i < static_cast<int>(stand.erfolgsGrenzen.size()); ++i)
      stand.erfolgsGrenzen[static_cast<std::size_t>(i)] = b.konten.KlassenGrenze(GrenzeAufwandAnfang + i);
    stand.betragsDarstellung = b.betragsDarstellung;
    stand.strukturGeaendert = b.strukturGeaendert;
  };
  hauptfenster.betragsDarstellungSetzen = [this](int darstellung) {
    if (!Offen()) return;
    buchhaltung_.betragsDarstellung = darstellung;
    buchhaltung_.strukturGeaendert = true;
  };
  hauptfenster.strukturSchreiben = [this] { return buchhaltung_.StrukturSchreiben(programm_); };
  hauptfenster.indexPruefen = [this] { IndexPruefen(buchhaltung_, programm_.Ui(), programm_.Sprache()); };
  hauptfenster.buchhaltungLeeren = [this] { BuchhaltungLeeren(); };
  hauptfenster.dateienSchliessen = [this] {
    if (buchhaltung_.buchungsdatei) buchhaltung_.buchungsdatei->Sichern(programm_.Ui(), programm_.Sprache());
    buchhaltung_.buchungsdatei.reset();
    buchhaltung_.StrukturFreigeben();
  };
}

}  // namespace kalvio
