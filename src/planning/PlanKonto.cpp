/*
 * Holds the planning logic behind the planning window and its bulk operations. It opens and
 * creates the planning file, checks which account lines may take planning values, reads and writes
 * one account's planning record, and runs the budget copy, the text rows and the import. PlanKonto
 * keeps the current account index, its record satz_ and the month actuals ist_, and its members
 * work on the account that KontoZeigen last accepted. Every read and write of the file goes
 * through PlanungOeffnen, which first creates the file through PlanDateiBereit when none exists.
 */
#include "planning/PlanKonto.h"

#include <algorithm>
#include <map>

#include "accounts/KontoPruefen.h"
#include "base/Betraege.h"
#include "base/Meldungen.h"
#include "files/Planungsdatei.h"
#include "files/Satzdatei.h"
#include "frame/Fensternamen.h"
#include "ledger/IndexSortieren.h"
#include "ledger/MonatsIstwerte.h"
#include "planning/PlanTextnummern.h"

namespace kalvio {
namespace {

std::optional<Planungsdatei> PlanungOeffnen(Programm& programm, Buchhaltung& b) {
  // If there is no planning file, one is created first; if that fails, the caller gets nullopt.
  if (!PlanDateiBereit(programm, b)) return std::nullopt;
  std::string fehler;
  auto datei = PlaOeffnen(b.buchhaltungsPfad, Zugriffsart::LesenSchreiben, fehler);
  if (!datei) {
    // A failed open is reported to the user together with the file's error text.
    DateiFehlerMelden(TextDateiNichtSchreibbar, fehler, programm.Ui(), programm.Sprache());
    return std::nullopt;
  }
  return Planungsdatei(std::move(datei));
}

// An income-statement line lies after the last balance-sheet line and within the
// expense-to-revenue range; erste below 1 means there is no such range.
bool Erfolgskonto(const KontenTabelle& konten, int k) {
  const int bilanzEnde = konten.KlassenGrenze(GrenzePassivenEnde);
  const int erste = konten.KlassenGrenze(GrenzeAufwandAnfang);
  const int letzte = konten.KlassenGrenze(GrenzeErtragEnde);
  return k > bilanzEnde && erste >= 1 && k >= erste && k <= letzte;
}

// 0 when line k takes planning values, else the text of the refusal.
TextId PlankontoPruefen(const KontenTabelle& konten, int k, bool still, Oberflaeche& ui, const Texte& texte) {
  // When the detail-account check fails, the refusal tells a line that exists with a name apart
  // from one that is invalid or unnamed.
  if (DetailkontoPruefen(konten, k, still, ui, texte).fehlerFlag != 0)
    return KontenTabelle::IndexGueltig(k) && !konten[k].kontoBezeichnung.empty() ? TextKeinDetailkonto
                                                                                 : TextKontoExistiertNicht;
  // Next the line must be an income-statement account at level 4. A message is shown here only for
  // these two refusals, and only when not still.
  const TextId text = !Erfolgskonto(konten, k)    ? TextNurErfolgskonten
                      : konten[k].kontoStufe != 4 ? TextNurDetailkonten
                                                  : 0;
  if (text && !still) Melden(ui, texte, texte(text), TitelFehler, Symbol::Warnung);
  return text;
}

int KontoIndexAus(const KontenTabelle& konten, std::string_view text) {
  std::int64_t nr = 0;
  // Only 1 to 6 decimal digits are accepted, and anything else gives index 0. Six digits reach at
  // most 999999, so the cast to int32 cannot overflow.
  if (text.empty() || text.size() > 6) return 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return 0;
    nr = nr * 10 + (c - '0');
  }
  return konten.KontoSuchen(static_cast<std::int32_t>(nr));
}

}  // namespace

bool PlanDateiBereit(Programm& programm, Buchhaltung& b) {
  // Once the file exists this returns at once. Otherwise the file is created for the current
  // account count, and the flag and the structure are marked changed.
  if (b.planDateiAngelegt) return true;
  if (!PlanungAnlegen(b.buchhaltungsPfad, b.konten.anzahlKonten, programm.Ui(), programm.Sprache())) return false;
  b.planDateiAngelegt = 1;
  b.strukturGeaendert = true;
  return true;
}

PlanungsSatz PlanSatzLesen(Programm& programm, Buchhaltung& b, int kontoIndex) {
  auto plan = PlanungOeffnen(programm, b);
  // When the file is unavailable or the index is invalid, the result is a default PlanungsSatz.
  if (!plan || !KontenTabelle::IndexGueltig(kontoIndex)) return {};
  return plan->PlanungLesen(kontoIndex, b.buchhaltungsPfad.string(), b.konten[kontoIndex].kontoNr, programm.Ui(),
                            programm.Sprache());
}

TextId PlanKonto::KontoZeigen(std::string_view kontoNrText, bool still) {
  // A refused input leaves the previous account, record and actuals in place and returns the
  // refusal text.
  const int k = KontoIndexAus(b_.konten, kontoNrText);
  if (const TextId text = PlankontoPruefen(b_.konten, k, still, programm_.Ui(), programm_.Sprache())) return text;
  kontoIndex_ = k;
  satz_ = PlanSatzLesen(programm_, b_, k);
  // IndexPruefen runs before MonatsIstwerte reads the month actuals of the new account.
  IndexPruefen(b_, programm_.Ui(), programm_.Sprache());
  ist_ = MonatsIstwerte(b_, k, programm_.Ui(), programm_.Sprache());
  return 0;
}

PlanBlatt PlanKonto::Blatt() const {
  // Without a valid account, plan type 0 is used.
  const int art = KontenTabelle::IndexGueltig(kontoIndex_) ? b_.konten[kontoIndex_].planArt : 0;
  return PlanBlattRechnen(satz_, ist_, b_.PeriodeHolen(), art);
}

PlanFehler PlanKonto::Eingeben(int eingabeModus, std::string_view betragText, int von, int bis, bool still) {
  PlanFehler fehler;
  // The input is applied to a copy, so a refused amount or range leaves satz_ unchanged.
  PlanungsSatz neu = satz_;
  if (const auto eingabe = PlanBetragLesen(betragText, eingabeModus, programm_.ZahlFormat()))
    fehler = PlanEingabeAnwenden(neu, eingabeModus, von, bis, *eingabe, b_.PeriodeHolen());
  else
    fehler = {TextUnzulaessigerBetrag, 1};
  if (fehler) {
    if (!still)
      Melden(programm_.Ui(), programm_.Sprache(), programm_.Sprache()(fehler.text), TitelFehler, Symbol::Warnung);
    return fehler;
  }
  // Schreiben writes satz_, so the new record goes in before writing; if the write fails, the old
  // one is put back so memory matches the file.
  const PlanungsSatz alt = satz_;
  satz_ = neu;
  if (!Schreiben()) {
    satz_ = alt;
    return {TextDateiNichtSchreibbar, 1};
  }
  // After a successful entry, the help context goes back to planning.
  hilfeKontext_ = HilfeKontextPlanen;
  return {};
}

void PlanKonto::Drucken() {
  if (!KontenTabelle::IndexGueltig(kontoIndex_)) return;
  // The report reads its account from ansichtKonto, so it is set before the print window is shown.
  programm_.ansicht.ansichtKonto = kontoIndex_;
  programm_.ausgabe.ausgabeZiel = AufDrucker;
  programm_.ausgabe.berichtSchluessel = "PLANKONTO";
  programm_.FensterZeigen({fensternamen::DruckAbbrForm, true});
}

void PlanKonto::PlanArtSetzen(int art) {
  // If the account is invalid or the type is unchanged, nothing is marked changed.
  if (!KontenTabelle::IndexGueltig(kontoIndex_) || b_.konten[kontoIndex_].planArt == art) return;
  b_.konten[kontoIndex_].planArt = art;
  b_.strukturGeaendert = true;
}

void PlanKonto::EingabeBeginnen(int eingabeModus) {
  eingabeModus_ = eingabeModus;
  hilfeKontext_ = EingabeHilfeKontext();
}

void PlanKonto::EingabeBeenden() {
  eingabeModus_ = 0;
  hilfeKontext_ = HilfeKontextPlanen;
  // Ending an entry marks the overview as out of date.
  programm_.ansicht.uebersichtVeraltet = true;
}

int PlanKonto::EingabeHilfeKontext() const {
  // Modes 1 to 3 map to HilfeKontextEingabe[0] to [2], so mode 2 gives [1]. Any other mode,
  // including 0, gives the planning context.
  return eingabeModus_ >= 1 && eingabeModus_ <= 3 ? HilfeKontextEingabe[static_cast<std::size_t>(eingabeModus_ - 1)]
                                                  : HilfeKontextPlanen;
}

std::string PlanKonto::KontoAusListe() {
  programm_.ausgabe.kontenlisteZiel = fensternamen::PlanKtoForm;
  programm_.ausgabe.kontenlisteModus = "x";
  // The number is cleared first, so a list closed without a choice yields an empty number.
  programm_.ansicht.kontoNrText.clear();
  // The list is modal: the receiver lives as long as it is open.
  programm_.KontenlistenZiele().Eintragen(fensternamen::PlanKtoForm, {[this](const KontoUebergabe& konto) {
                                                                        programm_.ansicht.kontoNrText =
                                                                            std::to_string(konto.kontoNr);
                                                                        return KontenlisteFolge::Schliessen;
                                                                      },
                                                                      {}});
  programm_.FensterZeigen({fensternamen::Kontenliste_Form, true},
                          OhneKurztaste(programm_.LadeText(TextPlanKontenliste)));
  // The receiver captures this, so it is removed as soon as the modal list returns.
  programm_.KontenlistenZiele().Austragen(fensternamen::PlanKtoForm);
  const std::string nr = programm_.ansicht.kontoNrText;
  // The chosen number is returned only for an income-statement account; any other choice, or none,
  // gives an empty string. The level is not checked here.
  return Erfolgskonto(b_.konten, KontoIndexAus(b_.konten, nr)) ? nr : std::string();
}

void PlanKonto::KontoblattZeigen() {
  if (!KontenTabelle::IndexGueltig(kontoIndex_)) return;
  programm_.ansicht.kontoNrText = std::to_string(b_.konten[kontoIndex_].kontoNr);
  // The account sheet is told that it was opened from PlanKtoForm.
  programm_.ausgabe.ansichtsAnrufer = fensternamen::PlanKtoForm;
  programm_.FensterZeigen({fensternamen::Ansch_Konto_Form, true},
                          OhneKurztaste(programm_.LadeText(TextPlanKontoblatt)));
  // After the modal sheet closes, the index is checked and the actuals are read again.
  IndexPruefen(b_, programm_.Ui(), programm_.Sprache());
  ist_ = MonatsIstwerte(b_, kontoIndex_, programm_.Ui(), programm_.Sprache());
}

bool PlanKonto::Schreiben() {
  auto plan = PlanungOeffnen(programm_, b_);
  // Fails when the file cannot be opened or the write fails.
  return plan && plan->PlanungSchreiben(kontoIndex_, satz_, programm_.Ui(), programm_.Sprache());
}

std::vector<int> LetzterMonatAuswahl(const Periode& periode) {
  // Entry 0 comes first, then the period's months in PeriodenMonate order; LetztenMonatSetzen
  // accepts only these values.
  std::vector<int> auswahl{0};
  for (const int m : PeriodenMonate(periode)) auswahl.push_back(m);
  return auswahl;
}

bool LetztenMonatSetzen(Buchhaltung& b, int monat) {
  const auto auswahl = LetzterMonatAuswahl(b.PeriodeHolen());
  if (std::find(auswahl.begin(), auswahl.end(), monat) == auswahl.end()) return false;
  // The structure is marked changed only when the month differs; the number and its text are set
  // either way.
  if (monat != b.letzterVollerMonat) b.strukturGeaendert = true;
  b.letzterVollerMonat = monat;
  b.letzterVollerMonatText = std::to_string(monat);
  return true;
}

int Budgetuebernahme(Programm& programm, Buchhaltung& b, const std::function<UebernahmeAntwort(int)>& frage) {
  IndexPruefen(b, programm.Ui(), programm.Sprache());
  auto plan = PlanungOeffnen(programm, b);
  if (!plan) return 0;
  const KontenTabelle& konten = b.konten;
  const int erste = konten.KlassenGrenze(GrenzeAufwandAnfang);
  const int letzte = konten.KlassenGrenze(GrenzeErtragEnde);
  bool alle = false;
  int geschrieben = 0;
  // If erste is below 1 the loop does not run, and MaxKonten also bounds it. Only level-4 lines
  // are copied.
  for (int k = erste; erste >= 1 && k <= letzte && k <= MaxKonten; ++k) {
    if (konten[k].kontoStufe != 4) continue;
    PlanungsSatz satz =
        plan->PlanungLesen(k, b.buchhaltungsPfad.string(), konten[k].kontoNr, programm.Ui(), programm.Sprache());
    // An account whose estimates are all zero is overwritten without asking.
    const bool geschaetzt =
        std::any_of(satz.schaetzung.begin(), satz.schaetzung.end(), [](Geldbetrag g) { return !g.IstNull(); });
    // Once Alle has been answered, no later account asks.
    if (geschaetzt && !alle) {
      const UebernahmeAntwort antwort = frage(k);
      // Abbrechen stops the whole copy; accounts already written stay written and are included in
      // the count returned.
      if (antwort == UebernahmeAntwort::Abbrechen) break;
      if (antwort == UebernahmeAntwort::Nein) continue;
      // "Alle" answers this account as well.
      alle = antwort == UebernahmeAntwort::Alle;
    }
    satz.schaetzung = satz.budget;
    // A failed write stops the loop, and the result counts only the accounts written before it.
    if (!plan->PlanungSchreiben(k, satz, programm.Ui(), programm.Sprache())) break;
    ++geschrieben;
  }
  return geschrieben;
}

std::string PlanReihenText(const Buchhaltung& b, int kontoIndex, const PlanungsSatz& satz, const Zahlformat& format) {
  std::string text;
  // Writes three lines per account, in the order prior year, budget, estimate. Each line holds the
  // account number, the row name from PlanReihenNamen and 12 amounts, all tab-separated: the 14
  // fields that PlanImportieren reads.
  const std::array<const std::array<Geldbetrag, 12>*, 3> reihen{&satz.vorjahr, &satz.budget, &satz.schaetzung};
  for (std::size_t r = 0; r < reihen.size(); ++r) {
    text += std::to_string(b.konten[kontoIndex].kontoNr) + '\t' + std::string(PlanReihenNamen[r]);
    for (const Geldbetrag betrag : *reihen[r]) text += '\t' + ZahlFormatieren(betrag.Roh(), "0.00##", format);
    text += '\n';
  }
  return text;
}

std::optional<PlanImportFehler> PlanImportieren(Programm& programm, Buchhaltung& b, std::string_view inhalt) {
  const Texte& texte = programm.Sprache();
  std::map<int, PlanungsSatz> saetze;
  int zeile = 0;
  std::size_t anfang = 0;
  // Lines are split on LF, and a trailing CR is removed, so CR LF input reads the same. zeile
  // counts every line, including empty ones, so error line numbers match the input.
  while (anfang < inhalt.size()) {
    std::size_t ende = inhalt.find('\n', anfang);
    if (ende == std::string_view::npos) ende = inhalt.size();
    std::string_view z = inhalt.substr(anfang, ende - anfang);
    anfang = ende + 1;
    ++zeile;
    if (!z.empty() && z.back() == '\r') z.remove_suffix(1);
    if (z.empty()) continue;
    std::vector<std::string_view> felder;
    // Splits on every tab and keeps empty fields; a line without a tab gives one field.
    for (std::size_t a = 0;;) {
      const std::size_t tab = z.find('\t', a);
      felder.push_back(z.substr(a, tab == std::string_view::npos ? std::string_view::npos : tab - a));
      if (tab == std::string_view::npos) break;
      a = tab + 1;
    }
    // Every error returns at once with its line number counted from 1. Nothing has been written at
    // that point, because writing starts only after every line has been read.
    if (felder.size() != 14)
      return PlanImportFehler{zeile, "14 tab-separated fields expected, found " + std::to_string(felder.size())};
    const int k = KontoIndexAus(b.konten, felder[0]);
    // The check runs silently, and a refusal becomes the import error text instead of a message.
    if (const TextId text = PlankontoPruefen(b.konten, k, true, programm.Ui(), texte))
      return PlanImportFehler{zeile, std::string(felder[0]) + ": " + texte(text)};
    const auto reihe = std::find(PlanReihenNamen.begin(), PlanReihenNamen.end(), felder[1]);
    if (reihe == PlanReihenNamen.end())
      return PlanImportFehler{zeile, "row \"" + std::string(felder[1]) + "\" is none of prior, budget, estimate"};
    // Each account's record is read from the file once, so rows missing from the input keep their
    // stored values. Repeated lines for the same account and row overwrite each other, and the
    // last one wins.
    if (!saetze.contains(k)) saetze[k] = PlanSatzLesen(programm, b, k);
    PlanungsSatz& satz = saetze[k];
    // The row's position in PlanReihenNamen picks the series: the first is prior year, the second
    // budget, and any other estimate.
    auto& werte = reihe == PlanReihenNamen.begin()       ? satz.vorjahr
                  : reihe == PlanReihenNamen.begin() + 1 ? satz.budget
                                                         : satz.schaetzung;
    for (std::size_t m = 0; m < 12; ++m) {
      // Every month is read as input mode 1.
      const auto eingabe = PlanBetragLesen(felder[m + 2], 1, programm.ZahlFormat());
      if (!eingabe)
        return PlanImportFehler{zeile, "month " + std::to_string(m + 1) + " \"" + std::string(felder[m + 2]) +
                                           "\": " + texte(TextUnzulaessigerBetrag)};
      werte[m] = eingabe->betrag;
    }
  }
  auto plan = PlanungOeffnen(programm, b);
  if (!plan) return PlanImportFehler{0, "the planning file cannot be written"};
  // Records are written in account-index order; a failure stops there, and the accounts before it
  // stay written.
  for (const auto& [k, satz] : saetze)
    if (!plan->PlanungSchreiben(k, satz, programm.Ui(), texte))
      return PlanImportFehler{0, "the planning file cannot be written"};
  return std::nullopt;
}

}  // namespace kalvio
