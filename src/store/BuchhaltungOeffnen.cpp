#include "store/BuchhaltungOeffnen.h"

#include <utility>

#include "base/Meldungen.h"
#include "files/LetzteDatei.h"
#include "files/NebendateienPruefen.h"
#include "files/PlaUmwandeln.h"
#include "files/StrukturMeldungen.h"
#include "frame/Programm.h"
#include "ledger/Buchhaltung.h"
#include "ledger/BuchhaltungLeeren.h"
#include "ledger/IndexAufbauen.h"
#include "ledger/IndexSortieren.h"
#include "platform/Dateien.h"
#include "store/Textnummern.h"

namespace kalvio {

bool BuchhaltungsNameZulaessig(std::string_view name) {
  return !name.empty() && name != "." && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos &&
         name.find("..") == std::string_view::npos;
}

OeffnenBericht BuchhaltungOeffnen(Programm& programm, Buchhaltung& buchhaltung, std::string_view name,
                                  std::optional<std::string_view> letzteDatei, const OeffnenAnschluesse& haken) {
  Oberflaeche& ui = programm.Ui();
  const Texte& texte = programm.Sprache();
  OeffnenBericht bericht;
  BuchhaltungLeeren(buchhaltung);
  bool sanduhr = false;
  auto misslungen = [&](OeffnenStand stand) {
    buchhaltung.passwort.clear();
    buchhaltung.passwortTraeger.clear();
    if (sanduhr) ui.Sanduhr(false);
    bericht.stand = stand;
    return bericht;
  };

  if (letzteDatei) LetzteDateiSchreiben(programm.StartVerzeichnis(), *letzteDatei);
  if (!BuchhaltungsNameZulaessig(name)) {
    Melden(ui, texte, texte.LadeText(TextKeinBuchhaltungsName) + std::string(name), TitelFehler, Symbol::Warnung);
    return misslungen(OeffnenStand::Fehlgeschlagen);
  }

  Buchhaltung neu;
  neu.zufallsZeichen = buchhaltung.zufallsZeichen;
  // The data files take the spelling of the structure file on disk, so that
  // a name typed in another case never creates a second set beside them.
  std::string basisName(name);
  if (auto gefunden = DateiFinden(programm.StartVerzeichnis(), basisName + ".kal")) {
    basisName = gefunden->stem().string();
  }
  neu.buchhaltungsPfad = programm.StartVerzeichnis() / basisName;
  StrukturErgebnis gelesen = neu.KopfLesen(true);
  if (neu.aenderungZurueckgenommen)
    Melden(ui, texte, texte.LadeText(TextBuchhaltungZurueckgenommen) + neu.buchhaltungsPfad.string(), TitelWarnung,
           Symbol::Warnung);
  if (gelesen.Ok() && !PasswortEingeben(programm, neu, haken.passwortAbfrage))
    return misslungen(OeffnenStand::Abgebrochen);
  if (gelesen.Ok()) gelesen = neu.StrukturLesen(programm);
  if (!gelesen.Ok()) {
    StrukturFehlerMelden(programm, gelesen);
    return misslungen(OeffnenStand::Fehlgeschlagen);
  }
  // A planning file that cannot be converted is left as it is (reported);
  // the flag stays clear, so the next opening tries again.
  if (neu.plaKonvertiert == 0 &&
      UmwandlungErledigt(PlaUmwandeln(neu.buchhaltungsPfad, neu.konten.anzahlKonten, ui, texte))) {
    neu.plaKonvertiert = 1;
    neu.strukturGeaendert = true;
    bericht.planungUmgestellt = true;
  }

  if (haken.waehlerVerbergen) haken.waehlerVerbergen();
  ui.Sanduhr(true);
  sanduhr = true;
  const bool traVorher = neu.traKonvertiert != 0;
  const bool fremdVorher = neu.fremdbetraegeGenullt != 0;
  if (!IndexAufbauen(neu, ui, texte, &bericht.buchungen)) return misslungen(OeffnenStand::Fehlgeschlagen);
  // Damaged memo and planning records are skipped by their readers; the
  // opening says which, once. A planning file left unconverted has been
  // told of by its conversion.
  NebendateienBefund nebendateien =
      NebendateienPruefen(neu.buchhaltungsPfad, neu.anzahlBuchungen, neu.konten.anzahlKonten, neu.plaKonvertiert);
  if (neu.plaKonvertiert == 0) nebendateien.planung = {};
  NebendateienMelden(nebendateien, ui, texte);
  bericht.buchungenUmgestellt = !traVorher && neu.traKonvertiert != 0;
  bericht.fremdbetraegeGenullt = !fremdVorher && neu.fremdbetraegeGenullt != 0;
  neu.buchungsIndex.indexUnsortiert = true;
  IndexPruefen(neu, ui, texte);
  if (haken.periodischeBuchungen) haken.periodischeBuchungen(neu);
  // A failed write has been reported; the changes stay marked, and the main
  // window tries again at its next activation.
  if (neu.strukturGeaendert) bericht.strukturGeschrieben = neu.StrukturSchreiben(programm);

  buchhaltung = std::move(neu);
  // The key date typed for the statements belongs to the accounting that was open.
  programm.bilanz.stichtagEingabe.clear();
  ui.Sanduhr(false);
  bericht.stand = OeffnenStand::Geoeffnet;
  if (haken.menueAktualisieren) haken.menueAktualisieren();
  return bericht;
}

}  // namespace kalvio
