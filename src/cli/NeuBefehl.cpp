#include <iostream>

#include "base/Meldungen.h"
#include "base/Textnummern.h"
#include "cli/Befehle.h"
#include "store/BuchperiodeModell.h"
#include "store/NamePruefen.h"

namespace kalvio::cli {

// new NAME --from DATE --to DATE [--header TEXT] [--strict]: the period
// window's new accounting, its fields filled from the command line.
int Neu(Programm& programm, const Optionen& optionen) {
  const auto& a = optionen.argumente;
  if (a.empty() || a[0].rfind("--", 0) == 0) return Falsch("'new' takes the name of the new accounting first");
  std::string von, bis, kopfzeile;
  bool streng = false;
  for (std::size_t i = 1; i < a.size(); ++i) {
    if (a[i] == "--strict") {
      streng = true;
    } else if ((a[i] == "--from" || a[i] == "--to" || a[i] == "--header") && i + 1 < a.size()) {
      (a[i] == "--from" ? von : a[i] == "--to" ? bis : kopfzeile) = a[i + 1];
      ++i;
    } else {
      return Falsch("'new' does not take '" + a[i] + "'");
    }
  }
  if (von.empty() || bis.empty()) return Falsch("'new' needs --from DATE and --to DATE");

  // What the window's fields would cut short is refused, not cut.
  Oberflaeche& ui = programm.Ui();
  if (const TextId fehler = NamePruefen(a[0])) {
    FehlerMelden(ui, programm.Sprache(), fehler);
    return 1;
  }
  if (von.size() > MaxDatumLaenge || bis.size() > MaxDatumLaenge) {
    FehlerMelden(ui, programm.Sprache(), TextFalschesDatumsformat);
    return 1;
  }
  if (!TextAnnehmen("new", "--header", kopfzeile)) return 1;

  Buchhaltung b;
  programm.ausgabe.neueBuchhaltung = true;
  BuchperiodeModell fenster(programm, b);
  fenster.Aktivieren();
  fenster.NameAendern(a[0]);
  fenster.StartDatumAendern(von);
  fenster.EndDatumAendern(bis);
  fenster.DetailAendern(kopfzeile);
  fenster.StrengeRegelnKlick(streng);
  fenster.Ok();
  if (!fenster.Geschlossen()) return 1;
  if (b.strukturGeaendert) return 1;  // the structure file could not be written (reported)
  std::cout << b.buchhaltungsPfad.filename().string() << ": " << b.startDatumText << " - " << b.endDatumText << '\n';
  return 0;
}

}  // namespace kalvio::cli
