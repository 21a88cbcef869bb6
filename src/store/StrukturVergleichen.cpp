/*
 * Decides whether an existing next accounting can be revised. StrukturVergleichen reads its header
 * and, after any password step, its structure into a separate Buchhaltung, releases the file, and
 * compares charts and conversion flags. RevisionUebernehmen then copies the next accounting's
 * settings into the current one.
 */
#include "store/StrukturVergleichen.h"

#include <algorithm>

#include "files/StrukturMeldungen.h"
#include "frame/Programm.h"
#include "ledger/Buchhaltung.h"

namespace kalvio {
namespace {

bool KontenplanGleich(const KontenTabelle& a, const KontenTabelle& b) {
  if (a.klassenGrenzen != b.klassenGrenzen || a.anzahlKonten != b.anzahlKonten) return false;
  // Lines are compared only up to the shared count, and never past MaxKonten.
  for (int k = 1; k <= std::min(a.anzahlKonten, MaxKonten); ++k) {
    if (a[k].kontoNr != b[k].kontoNr || a[k].kontoStufe != b[k].kontoStufe) return false;
  }
  return true;
}

}  // namespace

Vergleich StrukturVergleichen(Programm& programm, const Buchhaltung& aktuell,
                              const std::filesystem::path& naechsteBasis, const PasswortAbfrage& abfrage,
                              Buchhaltung& naechste) {
  naechste.buchhaltungsPfad = naechsteBasis;
  // Only the header is read before the password step; the rest of the structure is read after it.
  StrukturErgebnis gelesen = naechste.KopfLesen();
  if (!gelesen.Ok()) {
    StrukturFehlerMelden(programm, gelesen);
    return Vergleich::Unlesbar;
  }
  // Only who can open the next accounting may revise it.
  if (naechste.passwort != aktuell.passwort && !naechste.passwort.empty() &&
      !PasswortEingeben(programm, naechste, abfrage)) {
    // Released here too; a cancelled PasswortEingeben has already released it and cleared the
    // password.
    naechste.StrukturFreigeben();
    return Vergleich::Abgebrochen;
  }
  gelesen = naechste.StrukturLesen(programm);
  // Released at once, whether or not the read succeeded; from here on only the values already read
  // are used.
  naechste.StrukturFreigeben();
  if (!gelesen.Ok()) {
    StrukturFehlerMelden(programm, gelesen);
    return Vergleich::Unlesbar;
  }
  if (!KontenplanGleich(aktuell.konten, naechste.konten)) return Vergleich::Verschieden;
  // Checked after the chart, so a differing chart and a missing conversion both give Verschieden.
  if (naechste.traKonvertiert == 0 || naechste.plaKonvertiert == 0) return Vergleich::Verschieden;
  return Vergleich::Gleich;
}

void RevisionUebernehmen(StrukturInhalt& aktuell, const StrukturInhalt& naechste) {
  KontenTabelle& konten = aktuell.konten;
  const KontenTabelle& andere = naechste.konten;
  aktuell.statistikKonten = naechste.statistikKonten;
  const int erste = konten.KlassenGrenze(GrenzeAufwandAnfang);
  const int letzte = konten.KlassenGrenze(GrenzeErtragEnde);
  // PlanArt is copied only when the income-statement bounds lie within the table. The bounds come
  // from the current chart, which the comparison found equal to the next one.
  if (erste >= 1 && letzte <= MaxKonten) {
    for (int k = erste; k <= letzte; ++k) konten[k].planArt = andere[k].planArt;
  }
  for (int k = 1; k <= MaxKonten; ++k) {
    konten[k].hatPlanMemo = andere[k].hatPlanMemo;
    konten[k].kontoReserve = andere[k].kontoReserve;
  }
  aktuell.letzterVollerMonatText = naechste.letzterVollerMonatText;
  aktuell.letzterVollerMonat = naechste.letzterVollerMonat;
  aktuell.buchungsVorlagen = naechste.buchungsVorlagen;
  konten.stufeNichtVerwendbar = andere.stufeNichtVerwendbar;
  aktuell.planDateiAngelegt = naechste.planDateiAngelegt;
  konten.keineDebitoren = andere.keineDebitoren;
  konten.keineKreditoren = andere.keineKreditoren;
  aktuell.bilanzZeilen = naechste.bilanzZeilen;
  aktuell.zeilenAktivenZusammengefasst = naechste.zeilenAktivenZusammengefasst;
  aktuell.zeilenPassivenZusammengefasst = naechste.zeilenPassivenZusammengefasst;
  aktuell.ueberschreibModus = naechste.ueberschreibModus;
  aktuell.textFakultativ = naechste.textFakultativ;
  aktuell.periodischeBuchungen = naechste.periodischeBuchungen;
  aktuell.hinweisNeuberechnung = naechste.hinweisNeuberechnung;
  // The larger of the two values is kept, so the revision never lowers it.
  aktuell.strengeRegeln = std::max(aktuell.strengeRegeln, naechste.strengeRegeln);
}

}  // namespace kalvio
