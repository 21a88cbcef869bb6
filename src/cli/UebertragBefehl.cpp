#include <iostream>

#include "base/Meldungen.h"
#include "cli/Befehle.h"
#include "cli/BuchhaltungLaden.h"
#include "ledger/PeriodenTag.h"
#include "store/BuchperiodeModell.h"
#include "store/NamePruefen.h"

namespace kalvio::cli {
namespace {

// The batch port of the carry-forward: as the console's, but the question
// whether an existing next period is to be revised is answered OK.
class RevisionBestaetigen final : public Oberflaeche {
 public:
  explicit RevisionBestaetigen(Oberflaeche& konsole) : konsole_(konsole) {}
  Antwort Melden(const Meldung& meldung) override {
    const Antwort antwort = konsole_.Melden(meldung);
    return meldung.knoepfe == Knoepfe::OkAbbrechen ? Antwort::Ok : antwort;
  }

 private:
  Oberflaeche& konsole_;
};

// The same day one year later: a period's last day of a month stays the
// last day of that month.
std::string EinJahrSpaeter(int tag, int monat, const std::string& jahr, const Datumsformat& format) {
  const int voll = VollesJahr(jahr) + 1;
  std::string neu = std::to_string(voll % 100);
  if (neu.size() < 2) neu = "0" + neu;
  const Periode alt{1, 1, jahr, 31, 12, jahr, 0};
  const Periode folgend{1, 1, neu, 31, 12, neu, 0};
  if (tag == TageImMonat(monat, alt)) tag = TageImMonat(monat, folgend);
  return DatumText(std::min(tag, TageImMonat(monat, folgend)), monat, neu, format);
}

}  // namespace

// carry-forward NAME NEXT: NAME opened as the other commands open it, then
// the period window's carry-forward into NEXT for the twelve months after
// NAME's period; an existing NEXT is revised.
int Uebertrag(Programm& konsole, const Optionen& optionen) {
  if (optionen.argumente.size() != 2) return Falsch("'carry-forward' takes the names of two accountings");
  RevisionBestaetigen ui(konsole.Ui());
  Programm programm(ui, konsole.Zeit(), konsole.Fakten());
  programm.SpracheSetzen(konsole.SprachNr());

  Buchhaltung b;
  if (!BuchhaltungLaden(programm, optionen, optionen.argumente[0], b)) return FalscherAufruf;
  const std::string& naechste = optionen.argumente[1];
  if (const TextId fehler = NamePruefen(naechste)) {
    FehlerMelden(ui, programm.Sprache(), fehler);
    return 1;
  }
  if (b.neueBuchhaltung) return Falsch("'" + optionen.argumente[0] + "' has no period yet");

  BuchperiodeHaken haken;
  haken.passwortAbfrage =
      PasswortAntworten(optionen.passwort ? std::vector{*optionen.passwort} : std::vector<std::string>{});
  programm.ausgabe.uebertragsmodus = true;
  BuchperiodeModell fenster(programm, b, std::move(haken));
  fenster.Aktivieren();
  fenster.NameAendern(naechste);
  const Datumsformat format = programm.DatumsFormat();
  fenster.StartDatumAendern(EinJahrSpaeter(b.startTag, b.startMonat, b.startJahr, format));
  fenster.EndDatumAendern(EinJahrSpaeter(b.endTag, b.endMonat, b.endJahr, format));
  fenster.Ok();
  if (!fenster.Geschlossen() || b.buchhaltungsPfad.empty()) return 1;
  std::cout << b.buchhaltungsPfad.filename().string() << ": " << b.startDatumText << " - " << b.endDatumText << ", "
            << b.anzahlBuchungen << " posting record(s)\n";
  return 0;
}

}  // namespace kalvio::cli
