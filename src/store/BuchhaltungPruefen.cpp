/*
 * Checks an accounting without changing it and fills a PruefBericht in stages: undo files left by
 * an interrupted change, the header and password, the full structure, the posting file and its
 * records, then the memo and planning files. A stage that fails sets `stand` and returns at once,
 * so the fields of later stages keep their defaults. BuchungenLesen settles the posting file's
 * layout, converts an old layout in memory only, and hands on the kept records. The chart and link
 * checks then run on those records, and Probleme sums the findings afterwards.
 */
#include "store/BuchhaltungPruefen.h"

#include "base/Datum.h"
#include "files/Satzdatei.h"
#include "files/TextVerschleiern.h"
#include "files/TraUmwandeln.h"
#include "frame/Programm.h"
#include "ledger/Buchhaltung.h"
#include "ledger/IndexAufbauen.h"
#include "platform/Dateien.h"
#include "platform/Dateisatz.h"

namespace kalvio {
namespace {

// The records the opening keeps: those that fail the record check blanked,
// as it blanks them.
std::vector<BuchungsSatz> GelesenSaetze(std::string_view inhalt, int anzahl) {
  // Record nr is read from offset (nr-1)*BuchungsSatzLaenge; record 3, for example, starts at
  // 2*BuchungsSatzLaenge.
  std::vector<BuchungsSatz> saetze;
  saetze.reserve(static_cast<std::size_t>(anzahl));
  for (int nr = 1; nr <= anzahl; ++nr) {
    BuchungsSatz satz =
        BuchungsSatzLesen(inhalt.substr(static_cast<std::size_t>(nr - 1) * BuchungsSatzLaenge, BuchungsSatzLaenge));
    // A failing record is replaced by a default record rather than dropped, so position i always
    // stays record i+1, as the chart check numbers them.
    saetze.push_back(SatzPruefen(satz).befund == SatzBefund::Gut ? satz : BuchungsSatz{});
  }
  return saetze;
}

// The posting file as the opening takes it up: refused when it cannot be
// read (or, old, would convert into more postings than an accounting holds),
// converted in memory when old. The records the opening would keep.
std::vector<BuchungsSatz> BuchungenLesen(const Buchhaltung& buchhaltung, const std::filesystem::path& basis,
                                         PruefBericht& bericht) {
  const auto pfad = DatenDateiPfad(basis, ".TRA");
  // A missing file is not a refusal: `stand` stays Gelesen, and the caller later decides from the
  // other files whether postings are missing.
  if (DateiFehlt(pfad)) {
    bericht.buchungsdateiFehlt = true;
    return {};
  }
  // The read is capped at TraHoechstLaenge, and a failing read writes its reason into
  // bericht.grund.
  auto inhalt = DateiLesen(pfad, TraHoechstLaenge, &bericht.grund);
  if (!inhalt) {
    bericht.stand = PruefStand::BuchungenFehler;
    return {};
  }
  // A file marked as converted has the current layout whatever its length.
  bericht.layout =
      buchhaltung.traKonvertiert != 0 && !inhalt->empty() ? SatzLayout::Aktuell : TraLayoutErkennen(*inhalt);
  // Unclear or empty layout: no records, and `stand` stays Gelesen.
  if (bericht.layout == SatzLayout::Unklar || bericht.layout == SatzLayout::Leer) return {};
  if (bericht.layout == SatzLayout::Alt) {
    const auto hoechstens = DateiHoechstLaenge(AlteBuchungsSatzLaenge, MaxBuchungen);
    // An old file longer than MaxBuchungen old records allow is refused, as the opening refuses
    // it.
    if (inhalt->size() > hoechstens) {
      bericht.stand = PruefStand::BuchungenFehler;
      bericht.grund = pfad.string() + ": " + ZuLangGrund(inhalt->size(), hoechstens);
      return {};
    }
    *inhalt = TraSaetzeUmwandeln(*inhalt, UmwandlungsDaten(buchhaltung));
  }
  bericht.buchungen = BuchungenPruefen(*inhalt);
  // Only the first anzahlBuchungen records, as counted by BuchungenPruefen, are kept.
  return GelesenSaetze(*inhalt, bericht.buchungen.anzahlBuchungen);
}

}  // namespace

// Each list entry counts once and each set flag or non-empty error text once: two faulty records,
// a truncation and a memo read error give 4. `stand` is not counted, so a refused check can report
// 0.
int PruefBericht::Probleme() const {
  return static_cast<int>(buchungen.fehlerhaft.size()) + (buchungen.abgeschnitten ? 1 : 0) +
         (buchungen.zuViele ? 1 : 0) + (layout == SatzLayout::Unklar ? 1 : 0) + (buchungenVermisst ? 1 : 0) +
         static_cast<int>(ausserhalbKontenplan.size()) + static_cast<int>(verweise.size()) +
         static_cast<int>(nebendateien.memo.funde.size()) + static_cast<int>(nebendateien.planung.funde.size()) +
         (nebendateien.memo.fehler.empty() ? 0 : 1) + (nebendateien.planung.fehler.empty() ? 0 : 1) +
         (nebendateien.planung.unklar ? 1 : 0) + static_cast<int>(unterbrocheneAenderungen.size());
}

// Order matters: undo files are noted first, so they are reported even when a later stage fails,
// and the full structure is read only after the password fits.
PruefBericht BuchhaltungPruefen(const Programm& programm, const std::filesystem::path& basis,
                                const std::optional<std::string>& passwort) {
  PruefBericht bericht;
  Buchhaltung buchhaltung;
  buchhaltung.buchhaltungsPfad = basis;
  // Both the file set's undo file and the posting file's own undo file are looked for.
  for (const auto& undo : {DateisatzUndo(basis), Buchungsdatei::UndoPfad(DatenDateiPfad(basis, ".TRA"))})
    if (!DateiFehlt(undo)) bericht.unterbrocheneAenderungen.push_back(undo);
  bericht.struktur = buchhaltung.KopfLesen();
  if (!bericht.struktur.Ok()) {
    bericht.stand = PruefStand::StrukturFehler;
    return bericht;
  }
  // An empty stored password means the accounting is unprotected.
  bericht.geschuetzt = !buchhaltung.passwort.empty();
  if (bericht.geschuetzt) {
    if (!passwort) {
      bericht.stand = PruefStand::PasswortFehlt;
      return bericht;
    }
    // The given text is compared in the form PasswortForm makes of it, not as typed.
    if (PasswortForm(*passwort) != buchhaltung.passwort) {
      bericht.stand = PruefStand::PasswortFalsch;
      return bericht;
    }
  }
  bericht.struktur = buchhaltung.StrukturLesen(programm);
  if (!bericht.struktur.Ok()) {
    bericht.stand = PruefStand::StrukturFehler;
    return bericht;
  }
  const Datumsformat format = programm.DatumsFormat();
  bericht.startDatum = DatumText(buchhaltung.startTag, buchhaltung.startMonat, buchhaltung.startJahr, format);
  bericht.endDatum = DatumText(buchhaltung.endTag, buchhaltung.endMonat, buchhaltung.endJahr, format);
  bericht.kontenZeilen = buchhaltung.konten.anzahlKonten;

  const std::vector<BuchungsSatz> saetze = BuchungenLesen(buchhaltung, basis, bericht);
  // Only a refused posting file stops here; a missing file or unclear layout goes on with no
  // records.
  if (bericht.stand != PruefStand::Gelesen) return bericht;
  for (std::size_t i = 0; i < saetze.size(); ++i) {
    // Findings are 1-based record numbers, and only records with a date above 0 are checked
    // against the chart.
    if (saetze[i].datum > 0 && !KontenImKontenplan(saetze[i], buchhaltung.konten))
      bericht.ausserhalbKontenplan.push_back(static_cast<int>(i) + 1);
  }
  bericht.verweise = VerweisePruefen(saetze);
  // Postings of a file whose layout is unclear are not known: their memos are not judged.
  const int buchungen = bericht.layout == SatzLayout::Unklar ? MaxBuchungen : bericht.buchungen.anzahlBuchungen;
  bericht.nebendateien =
      NebendateienPruefen(basis, buchungen, buchhaltung.konten.anzahlKonten, buchhaltung.plaKonvertiert);
  // A missing posting file is a finding only when memos point to postings that are not there, or
  // when a .TRA.ALT file exists.
  if (bericht.buchungsdateiFehlt) {
    bool buchungsMemos = false;
    for (const Fundstelle& fund : bericht.nebendateien.memo.funde)
      buchungsMemos = buchungsMemos || fund.mangel == Mangel::OhneBuchung;
    bericht.buchungenVermisst = buchungsMemos || DateiVorhanden(DatenDateiPfad(basis, ".TRA.ALT"));
  }
  return bericht;
}

}  // namespace kalvio
