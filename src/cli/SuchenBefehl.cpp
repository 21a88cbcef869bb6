#include <iostream>

#include "cli/Befehle.h"
#include "cli/BuchhaltungLaden.h"
#include "views/BuchSuchModell.h"
#include "views/Textnummern.h"

namespace kalvio::cli {

// search NAME (--text T | --memo T | --amount A | --voucher N | --open-items
// [--from DATE] [--to DATE]) [--whole-words] [--case] [--sum]: the search
// window opened from the main window, the kind chosen, the field typed, the
// boxes ticked and StartButton pressed; the rows it lists after a header
// line with the column titles. Status 1 when it finds nothing or refuses
// (its message on stderr).
int Suchen(Programm& programm, const Optionen& optionen) {
  std::vector<std::string> felder;
  std::string art, eingabe, von, bis;
  bool ganz = false, gross = false, summe = false;
  const auto& a = optionen.argumente;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::string& arg = a[i];
    const auto wert = [&](std::string& ziel) {
      if (i + 1 >= a.size()) return false;
      ziel = a[++i];
      return true;
    };
    const auto artSetzen = [&](const char* neu) {
      if (!art.empty()) return false;
      art = neu;
      return true;
    };
    if (arg == "--text" || arg == "--memo" || arg == "--amount" || arg == "--voucher") {
      const char* neu = arg == "--text"     ? SuchArtText
                        : arg == "--memo"   ? SuchArtMemotext
                        : arg == "--amount" ? SuchArtBetrag
                                            : SuchArtBeleg;
      if (!artSetzen(neu)) return Falsch("'search': choose one kind of search");
      if (!wert(eingabe)) return Falsch("'search': " + arg + " needs a value");
    } else if (arg == "--open-items") {
      if (!artSetzen(SuchArtOp)) return Falsch("'search': choose one kind of search");
    } else if (arg == "--from" || arg == "--to") {
      if (!wert(arg == "--from" ? von : bis)) return Falsch("'search': " + arg + " needs a date");
    } else if (arg == "--whole-words") {
      ganz = true;
    } else if (arg == "--case") {
      gross = true;
    } else if (arg == "--sum") {
      summe = true;
    } else if (arg.starts_with("--")) {
      return Falsch("'search': unknown option " + arg);
    } else {
      felder.push_back(arg);
    }
  }
  if (felder.size() != 1) return Falsch("'search' takes the name of one accounting");
  if (art.empty()) return Falsch("'search' needs one of --text, --memo, --amount, --voucher and --open-items");
  if ((!von.empty() || !bis.empty()) && art != SuchArtOp)
    return Falsch("'search': --from and --to go with --open-items");

  Buchhaltung b;
  if (!BuchhaltungLaden(programm, optionen, felder[0], b)) return FalscherAufruf;
  programm.ausgabe.suchAufrufer = AufruferMainMenu;
  BuchSuchModell fenster(programm, b);
  fenster.Laden();
  fenster.Aktivieren();
  fenster.ArtWaehlen(art);
  if (fenster.Art() != art) {
    std::cerr << "'search': voucher numbers are not in use in this accounting\n";
    return 1;
  }
  if (art == SuchArtText || art == SuchArtMemotext) fenster.TextEingeben(eingabe);
  if (art == SuchArtBetrag || art == SuchArtBeleg) fenster.BetragEingeben(eingabe);
  if (!von.empty()) fenster.VonDatumEingeben(von);
  if (!bis.empty()) fenster.BisDatumEingeben(bis);
  fenster.GanzWortKlick(ganz);
  fenster.GrossKleinKlick(gross);
  fenster.BetrAddKlick(summe);
  // An empty text or amount leaves the button disabled: nothing is found.
  if (!fenster.StartAktiv()) {
    std::cerr << programm.LadeText(TitelMitteilung) << ": " << programm.LadeText(TextKeineBuchungenGefunden) << '\n';
    return 1;
  }
  fenster.Start();
  const bool gefunden = fenster.RasterSichtbar();
  if (gefunden) RasterTextSchreiben(std::cout, fenster.Treffer(), true);
  fenster.Schliessen();
  return gefunden ? 0 : 1;
}

}  // namespace kalvio::cli
