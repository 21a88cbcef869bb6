// Loads posting records from arbitrary bytes: the check and repair of a
// posting file, the read-only check, and the conversion of old records.
// Every record kept after loading must pass the check and stand in the file
// as it stands in memory.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "base/Oberflaeche.h"
#include "base/Texte.h"
#include "files/Buchungsdatei.h"
#include "files/PlaUmwandeln.h"
#include "files/PlanungsSatz.h"
#include "files/TextVerschleiern.h"
#include "files/TraUmwandeln.h"
#include "platform/Direktzugriff.h"

namespace {

using namespace kalvio;

class StilleOberflaeche final : public Oberflaeche {
 public:
  Antwort Melden(const Meldung&) override { return Antwort::Ok; }
};

void Pruefe(bool bedingung) {
  if (!bedingung) __builtin_trap();
}

void Laden(const std::string& inhalt, const std::string& passwort) {
  StilleOberflaeche ui;
  const Texte texte;
  auto speicher = std::make_unique<SpeicherDatei>(inhalt);
  const SpeicherDatei* datei = speicher.get();
  Buchungsdatei buchungen(std::make_unique<Satzdatei>(std::move(speicher), BuchungsSatzLaenge));
  Pruefe(buchungen.Laden(ui, texte));

  const BuchungsdateiBefund befund = BuchungenPruefen(inhalt);
  Pruefe(befund.anzahlBuchungen == buchungen.AnzahlBuchungen());
  Pruefe(datei->Inhalt().size() == inhalt.size());
  for (int nr = 1; nr <= buchungen.AnzahlBuchungen(); ++nr) {
    BuchungsSatz satz = buchungen.Satz(nr);
    const std::string bytes = BuchungsSatzSchreiben(satz);
    Pruefe(datei->Inhalt().compare(std::size_t(nr - 1) * BuchungsSatzLaenge, BuchungsSatzLaenge, bytes) == 0);
    const Pruefergebnis ergebnis = SatzPruefen(satz);
    Pruefe(ergebnis.befund == SatzBefund::Gut && !ergebnis.belegnummerZurueckgesetzt);
    // The clear text written back gives the stored bytes again.
    if (satz.text[0] != '\0') Pruefe(SatzBilden(SatzWerte(satz, passwort), passwort).text == satz.text);
  }
}

void Umwandeln(const std::string& inhalt, const std::string& passwort) {
  TraUmwandlungsDaten daten;
  daten.passwort = passwort;
  daten.kontoNummern = {1020, 2200, 3000};
  daten.vorlagen = {{"7.5% MwSt.  zu Nr. #####", "6.976744186%", "2200"}, {"Skto zu Nr. #####", "2%", "3000"}};
  TraLayoutErkennen(inhalt);
  const std::string neu = TraSaetzeUmwandeln(inhalt, daten);
  const std::size_t anzahl = inhalt.size() / AlteBuchungsSatzLaenge;
  Pruefe(neu.size() == anzahl * BuchungsSatzLaenge);
  for (std::size_t i = 0; i < anzahl; ++i) {
    const BuchungsSatz satz =
        BuchungsSatzLesen(std::string_view(neu).substr(i * BuchungsSatzLaenge, BuchungsSatzLaenge));
    for (std::int32_t verweis : {satz.steuerVerweis, satz.skontoVerweis})
      Pruefe(verweis >= 0 && static_cast<std::size_t>(verweis) <= anzahl);
  }
  PlaLayoutErkennen(inhalt.size(), static_cast<int>(anzahl));
  Pruefe(PlaSaetzeUmwandeln(inhalt).size() == inhalt.size() / AltePlanungsSatzLaenge * PlanungsSatzLaenge);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  if (groesse == 0) return 0;
  // The first byte chooses the password: none, or a short or a long one.
  const char* const passwoerter[] = {"", "Z", "GEHEIM1", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"};
  const std::string passwort = PasswortForm(passwoerter[daten[0] % 4]);
  const std::string inhalt(reinterpret_cast<const char*>(daten) + 1, groesse - 1);
  Laden(inhalt, passwort);
  Umwandeln(inhalt, passwort);
  return 0;
}
