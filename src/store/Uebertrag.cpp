#include "store/Uebertrag.h"

#include "base/Meldungen.h"
#include "files/LetzteDatei.h"
#include "files/Satzdatei.h"
#include "files/StrukturDatei.h"
#include "files/StrukturMeldungen.h"
#include "frame/Programm.h"
#include "ledger/Buchhaltung.h"
#include "ledger/BuchhaltungLeeren.h"
#include "ledger/IndexAufbauen.h"
#include "ledger/IndexSortieren.h"
#include "ledger/IndexUmbasieren.h"
#include "platform/Dateien.h"
#include "store/MandantDatei.h"
#include "store/MandantNachfolger.h"
#include "store/PeriodePruefen.h"
#include "store/PeriodischeVorruecken.h"
#include "store/Saldenuebertrag.h"
#include "store/Textnummern.h"

namespace kalvio {
namespace fs = std::filesystem;

namespace {

bool NeueOeffnen(Programm& programm, Buchhaltung& b, const fs::path& basis) {
  const std::string passwort = b.passwort;
  BuchhaltungLeeren(b);
  b.buchhaltungsPfad = basis;
  StrukturErgebnis gelesen = b.KopfLesen();
  // The file was written just now with this password: no question.
  if (gelesen.Ok() && b.passwort != passwort) gelesen = {StrukturStatus::Beschaedigt, "password changed"};
  if (gelesen.Ok()) gelesen = b.StrukturLesen(programm);
  if (!gelesen.Ok()) {
    StrukturFehlerMelden(programm, gelesen);
    BuchhaltungLeeren(b);
    return false;
  }
  if (!IndexAufbauen(b, programm.Ui(), programm.Sprache())) {
    BuchhaltungLeeren(b);
    return false;
  }
  b.buchungsIndex.indexUnsortiert = true;
  IndexPruefen(b, programm.Ui(), programm.Sprache());
  return true;
}

}  // namespace

UebertragsStand Uebertragen(Programm& programm, Buchhaltung& b, const UebertragsAuftrag& auftrag) {
  Oberflaeche& ui = programm.Ui();
  const Texte& texte = programm.Sprache();
  const StrukturInhalt vorher = b;
  const std::string altesPasswort = b.passwort;
  const std::string alterTraeger = b.passwortTraeger;
  const fs::path alteBasis = b.buchhaltungsPfad;
  const AltePeriode alt{b.PeriodeHolen(), b.periodenEnde};
  const bool revision = auftrag.naechste != nullptr;
  // The next accounting's files change together: an interrupted run leaves
  // an undo file that puts them back (or takes a new one away again).
  Dateisatz naechsteDateien = DatenDateisatz(auftrag.neueBasis, {".TRA", ".PLA", StrukturEndung});
  if (auto fehler = naechsteDateien.Beginnen()) {
    DateiFehlerMelden(TextDateiNichtSchreibbar, *fehler, ui, texte);
    return UebertragsStand::Fehlgeschlagen;
  }
  auto zurueck = [&] {
    IndexUmbasieren(b, vorher.periodenBasis, ui, texte);
    static_cast<StrukturInhalt&>(b) = vorher;
    b.passwort = altesPasswort;
    b.passwortTraeger = alterTraeger;
    b.buchhaltungsPfad = alteBasis;
    if (auto fehler = naechsteDateien.Zuruecknehmen()) DateiFehlerMelden(TextDateiNichtSchreibbar, *fehler, ui, texte);
    return UebertragsStand::Fehlgeschlagen;
  };

  PeriodeSetzen(b, auftrag.start, auftrag.ende, programm.DatumsFormat());
  IndexUmbasieren(b, auftrag.start.kalenderTagMonatsanfang, ui, texte);
  if (revision) {
    b.passwort = auftrag.naechste->passwort;
    b.passwortTraeger = auftrag.naechste->passwortTraeger;
  }
  if (!Saldenuebertrag(b, auftrag.neueBasis, revision ? auftrag.naechste : nullptr, b.passwort, ui, texte))
    return zurueck();
  if (!revision) PeriodischeVorruecken(b, alt, programm.DatumsFormat(), ui, texte);

  // Written first, the structure file takes its lock before the old one is
  // let go; a failure leaves the old accounting open as it was.
  b.buchhaltungsPfad = auftrag.neueBasis;
  b.strukturGeaendert = true;
  if (!b.StrukturSchreiben(programm)) return zurueck();
  b.buchungsdatei.reset();
  if (auto fehler = naechsteDateien.Abschliessen()) {
    DateiFehlerMelden(TextDateiNichtSchreibbar, *fehler, ui, texte);
    return zurueck();
  }

  const bool offen = NeueOeffnen(programm, b, auftrag.neueBasis);
  const std::string neuerName = auftrag.neueBasis.filename().string();
  // The carry-forward has landed; a failure from here on is reported, and a
  // batch run that shows it has failed.
  if (!LetzteDateiSchreiben(programm.StartVerzeichnis(), neuerName + std::string(StrukturEndung)))
    DateiFehlerMelden(TextDateiNichtSchreibbar, DateiPfad(programm.StartVerzeichnis(), LetzteDateiName).string(), ui,
                      texte);
  if (!MandantNachfolger(programm.StartVerzeichnis(), alteBasis.filename().string(), neuerName))
    DateiFehlerMelden(TextDateiNichtSchreibbar, MandantDatei(programm.StartVerzeichnis()).Pfad().string(), ui, texte);
  if (!offen) return UebertragsStand::NichtGeoeffnet;
  Melden(ui, texte, texte.LadeText(TextUebertragen), TitelMitteilung, Symbol::Information);
  if (auftrag.faelligeBuchen) auftrag.faelligeBuchen(b);
  return UebertragsStand::Uebertragen;
}

}  // namespace kalvio
