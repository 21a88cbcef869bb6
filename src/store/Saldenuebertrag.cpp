/*
 * Carries values into the next accounting in two steps. PlanungUebertragen writes the current
 * actuals as prior-year values into each income-statement planning record. EroeffnungSchreiben
 * then writes one opening posting per carried-forward account. Saldenuebertrag prepares for either
 * a revision or a new planning file, and runs the second step only when the first succeeded.
 */
#include "store/Saldenuebertrag.h"

#include "files/Planungsdatei.h"
#include "files/Satzdatei.h"
#include "ledger/Buchhaltung.h"
#include "ledger/IndexSortieren.h"
#include "ledger/Kontodurchlauf.h"
#include "ledger/MonatsIstwerte.h"
#include "store/EroeffnungPruefen.h"
#include "store/StrukturVergleichen.h"
#include "store/Textnummern.h"

namespace kalvio {
namespace {

bool PlanungUebertragen(Buchhaltung& b, const std::filesystem::path& zielBasis, Oberflaeche& ui, const Texte& texte) {
  std::string fehler;
  auto satzdatei = PlaOeffnen(zielBasis, Zugriffsart::LesenSchreiben, fehler);
  if (!satzdatei) {
    DateiFehlerMelden(TextDateiNichtSchreibbar, fehler, ui, texte);
    return false;
  }
  Planungsdatei plan(std::move(satzdatei));
  const KontenTabelle& konten = b.konten;
  const int erste = konten.KlassenGrenze(GrenzeAufwandAnfang);
  const int letzte = konten.KlassenGrenze(GrenzeErtragEnde);
  // No line is processed when the lower class limit is below 1, and k never passes MaxKonten.
  for (int k = erste; erste >= 1 && k <= letzte && k <= MaxKonten; ++k) {
    // The record is read with its budget and estimate, so only vorjahr changes before it is
    // written back; a write failure stops at that line.
    PlanungsSatz satz = plan.PlanungLesen(k, b.buchhaltungsPfad.string(), konten[k].kontoNr, ui, texte);
    satz.vorjahr = MonatsIstwerte(b, k, ui, texte);
    if (!plan.PlanungSchreiben(k, satz, ui, texte)) return false;
  }
  // Set even when the loop ran for no line.
  b.planDateiAngelegt = 1;
  return true;
}

bool EroeffnungSchreiben(Buchhaltung& b, const std::filesystem::path& zielBasis, const std::string& zielPasswort,
                         Oberflaeche& ui, const Texte& texte) {
  std::string fehler;
  auto datei = TraOeffnen(zielBasis, Zugriffsart::LesenSchreiben, fehler);
  if (!datei) {
    DateiFehlerMelden(TextDateiNichtSchreibbar, fehler, ui, texte);
    return false;
  }
  Kontodurchlauf lauf(b, ui, texte);
  lauf.meldungenUnterdrueckt = true;
  // Records are numbered from 1 in the order VortragsKonten gives, so n accounts fill records 1 to
  // n.
  std::uint32_t nr = 0;
  for (const int k : VortragsKonten(b.konten)) {
    // Sums are cleared for each account, so that laufSaldo holds only this account's balance.
    lauf.SummenLeeren();
    lauf.KontoAddieren(k);
    BuchungsWerte werte;
    werte.datum = static_cast<std::int16_t>(b.periodenStart);
    werte.betrag = lauf.laufSaldo;
    werte.fremdbetrag = lauf.laufSaldoFremd;
    werte.konto1 = static_cast<std::int16_t>(k);
    werte.konto2 = static_cast<std::int16_t>(b.konten.startKapitalIndex);
    werte.text = texte.LadeText(TextSaldovortrag) + b.konten[k].kontoBezeichnung;
    if (!datei->Schreiben(++nr, BuchungsSatzSchreiben(SatzBilden(werte, zielPasswort)))) {
      DateiFehlerMelden(TextDateiNichtSchreibbar, datei->Fehler(), ui, texte);
      return false;
    }
  }
  return datei->Sichern();
}

}  // namespace

bool Saldenuebertrag(Buchhaltung& b, const std::filesystem::path& zielBasis, const StrukturInhalt* naechste,
                     const std::string& zielPasswort, Oberflaeche& ui, const Texte& texte) {
  if (naechste) {
    RevisionUebernehmen(b, *naechste);
  } else {
    if (!PlanungAnlegen(zielBasis, b.konten.anzahlKonten, ui, texte)) return false;
    // A new planning file has no memos, so these marks are cleared on every line.
    for (int k = 1; k <= MaxKonten; ++k) b.konten[k].hatPlanMemo = b.konten[k].kontoReserve = 0;
    b.letzterVollerMonat = 0;
    b.letzterVollerMonatText = "0";
  }
  IndexPruefen(b, ui, texte);
  ui.HinweisZeigen(texte.LadeText(TextUebertragePlanung));
  ui.Sanduhr(true);
  bool ok = PlanungUebertragen(b, zielBasis, ui, texte);
  ui.HinweisSchliessen();
  if (ok) {
    ui.HinweisZeigen(texte.LadeText(TextUebertrageSalden));
    ok = EroeffnungSchreiben(b, zielBasis, zielPasswort, ui, texte);
    ui.HinweisSchliessen();
  }
  ui.Sanduhr(false);
  return ok;
}

}  // namespace kalvio
