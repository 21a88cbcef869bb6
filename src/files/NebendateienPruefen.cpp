/*
 * Checks an accounting's memo and planning files without changing them. Each file is read up to
 * its size limit and its records are scanned for the defects the readers would meet. The findings,
 * or the read failure, are kept per file in NebendateiBefund, and NebendateienMelden turns each
 * file's result into at most one warning. For the planning file the conversion's layout detection
 * is used, so an old file is checked in its converted form in memory.
 */
#include "files/NebendateienPruefen.h"

#include <algorithm>
#include <optional>
#include <set>

#include "base/Meldungen.h"
#include "files/MemoDatei.h"
#include "files/MemoSatz.h"
#include "files/PlaUmwandeln.h"
#include "files/PlanungsSatz.h"
#include "files/SatzPruefen.h"
#include "files/Textnummern.h"
#include "platform/Dateien.h"

namespace kalvio {
namespace {

// A message names this many records at most; the rest are counted.
constexpr std::size_t GenannteSaetze = 10;

void Unvollstaendig(std::string_view inhalt, std::size_t satzLaenge, std::vector<Fundstelle>& funde) {
  // A length that is no multiple of the record size leaves a partial record, numbered after the
  // whole ones: 1005 bytes of 502-byte records give record 3.
  if (inhalt.size() % satzLaenge != 0) funde.push_back({inhalt.size() / satzLaenge + 1, Mangel::Unvollstaendig});
}

// Reads `pfad` when something stands there, into `befund.fehler` when it cannot be read.
std::optional<std::string> Lesen(const std::filesystem::path& pfad, std::uint64_t hoechstens,
                                 NebendateiBefund& befund) {
  // The path is kept even when the file is missing, so a later message can name it.
  befund.pfad = pfad;
  // A missing file is no defect: nullopt without an error.
  if (DateiFehlt(pfad)) return std::nullopt;
  return DateiLesen(pfad, hoechstens, &befund.fehler);
}

void Melden(const NebendateiBefund& befund, Oberflaeche& ui, const Texte& texte) {
  std::string text;
  if (!befund.fehler.empty()) {
    text = texte.LadeText(TextDateiNichtLesbar) + befund.fehler;
  } else if (!befund.funde.empty()) {
    text = texte.LadeText(TextDateiBeschaedigt) + befund.pfad.string() + ": ";
    for (std::size_t i = 0; i < befund.funde.size() && i < GenannteSaetze; ++i) {
      const Fundstelle& fund = befund.funde[i];
      text += (i == 0 ? "" : "; ") + texte.LadeText(TextSatz) + " " + std::to_string(fund.satz) + ": " +
              MangelText(fund.mangel, texte);
    }
    // Ten records are named and the total count follows, e.g. "; … (14)".
    if (befund.funde.size() > GenannteSaetze) text += "; … (" + std::to_string(befund.funde.size()) + ")";
  } else {
    return;
  }
  kalvio::Melden(ui, texte, text, TitelWarnung, Symbol::Warnung);
}

}  // namespace

std::vector<Fundstelle> MemoDateiPruefen(std::string_view inhalt, int anzahlBuchungen, int anzahlKonten) {
  std::vector<Fundstelle> funde;
  std::set<int> gesehen;
  for (std::size_t stelle = 0; stelle + MemoSatzLaenge <= inhalt.size(); stelle += MemoSatzLaenge) {
    const std::uint64_t nr = stelle / MemoSatzLaenge + 1;
    const MemoSatz satz = MemoSatzLesen(inhalt.substr(stelle, MemoSatzLaenge));
    const int bezug = satz.memoBezug;
    // Each record gets at most one finding, from the first check below that applies.
    if (bezug == 0) continue;  // a free record
    if (bezug > anzahlBuchungen) {
      funde.push_back({nr, Mangel::OhneBuchung});
    } else if (-bezug > anzahlKonten) {
      funde.push_back({nr, Mangel::OhneKonto});
    } else if (!gesehen.insert(bezug).second) {
      funde.push_back({nr, Mangel::Doppelt});
    } else if (std::any_of(satz.memoText.begin(), satz.memoText.end(), MemoSteuerzeichen)) {
      funde.push_back({nr, Mangel::Steuerzeichen});
    }
  }
  Unvollstaendig(inhalt, MemoSatzLaenge, funde);
  return funde;
}

std::vector<Fundstelle> PlanungsdateiPruefen(std::string_view inhalt) {
  std::vector<Fundstelle> funde;
  for (std::size_t stelle = 0; stelle + PlanungsSatzLaenge <= inhalt.size(); stelle += PlanungsSatzLaenge) {
    PlanungsSatz satz = PlanungsSatzLesen(inhalt.substr(stelle, PlanungsSatzLaenge));
    // Works on a copy; a record with several out-of-range amounts still yields one finding.
    if (BetraegeBereinigen(satz) > 0) funde.push_back({stelle / PlanungsSatzLaenge + 1, Mangel::Betrag});
  }
  Unvollstaendig(inhalt, PlanungsSatzLaenge, funde);
  return funde;
}

NebendateienBefund NebendateienPruefen(const std::filesystem::path& basis, int anzahlBuchungen, int anzahlKonten,
                                       int plaKonvertiert) {
  NebendateienBefund befund;
  if (auto memo = Lesen(DatenDateiPfad(basis, ".MEM"), MemoHoechstLaenge, befund.memo))
    befund.memo.funde = MemoDateiPruefen(*memo, anzahlBuchungen, anzahlKonten);
  if (auto planung = Lesen(DatenDateiPfad(basis, ".PLA"), PlaHoechstLaenge, befund.planung)) {
    if (plaKonvertiert == 0) {
      // When the file has not been converted yet, an old file is converted in memory and the
      // result checked; an unclear layout is only flagged and its records are not checked.
      switch (PlaLayoutErkennen(planung->size(), anzahlKonten)) {
        case SatzLayout::Alt: *planung = PlaSaetzeUmwandeln(*planung); break;
        // Returning here keeps the memo findings already gathered.
        case SatzLayout::Unklar: befund.planung.unklar = true; return befund;
        case SatzLayout::Leer:
        case SatzLayout::Aktuell: break;
      }
    }
    befund.planung.funde = PlanungsdateiPruefen(*planung);
  }
  return befund;
}

std::string MangelText(Mangel mangel, const Texte& texte) {
  switch (mangel) {
    case Mangel::Unvollstaendig: return texte.LadeText(TextUnvollstaendigerSatz);
    case Mangel::OhneBuchung: return texte.LadeText(TextMemoOhneBuchung);
    case Mangel::OhneKonto: return texte.LadeText(TextMemoOhneKonto);
    case Mangel::Doppelt: return texte.LadeText(TextMemoDoppelt);
    case Mangel::Steuerzeichen: return texte.LadeText(TextMemoSteuerzeichen);
    case Mangel::Betrag: return texte.LadeText(TextPlanungsbetragAusserhalb);
  }
  // Reached only for a value outside the enumerators.
  return {};
}

void NebendateienMelden(const NebendateienBefund& befund, Oberflaeche& ui, const Texte& texte) {
  Melden(befund.memo, ui, texte);
  Melden(befund.planung, ui, texte);
}

}  // namespace kalvio
