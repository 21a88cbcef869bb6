/*
 * Carries a new line order of the chart into the files that refer to lines by index. Ausfuehren
 * works through the memo file, then the planning file, then the accounts and postings. Meanwhile a
 * Renummerierung records each file it replaced, together with the old content, so that Zurueck can
 * restore them when a later step fails. The two public rewriting functions change file contents in
 * memory only; Ausfuehren does the disk work.
 */
#include "accounts/Umnummerieren.h"

#include <filesystem>

#include "files/MemoSatz.h"
#include "files/PlanungsSatz.h"
#include "files/Textnummern.h"
#include "frame/Programm.h"
#include "ledger/Buchhaltung.h"
#include "ledger/Buchungsaenderung.h"
#include "ledger/IndexAufbauen.h"
#include "ledger/IndexSortieren.h"
#include "platform/Dateien.h"

namespace kalvio {
namespace fs = std::filesystem;

namespace {

// A file replaced by the renumbering, with its content before.
struct Ersetzt {
  fs::path pfad;
  std::string vorher;
};

class Renummerierung {
 public:
  Renummerierung(Programm& programm, const DateiErsetzer& ersetzen)
      : ui_(programm.Ui()), texte_(programm.Sprache()), ersetzen_(ersetzen) {}

  // Reads a data file that exists; nullopt after a reported failure.
  std::optional<std::string> Lesen(const fs::path& pfad, std::uint64_t hoechstens) {
    std::string grund;
    auto inhalt = DateiLesen(pfad, hoechstens, &grund);
    if (!inhalt) DateiFehlerMelden(TextDateiNichtLesbar, grund, ui_, texte_);
    return inhalt;
  }

  // Replaces `ziel` by `neu`, written first under `zwischen` (the same file
  // when empty). False after a reported failure.
  bool Ersetzen(const fs::path& ziel, std::string vorher, const std::string& neu, const fs::path& zwischen = {}) {
    // With an intermediate file, the target stays untouched until the rename, so a failed write
    // leaves it whole.
    const fs::path& erst = zwischen.empty() ? ziel : zwischen;
    auto fehler = ersetzen_(erst, neu);
    if (!fehler && erst != ziel) {
      std::error_code ec;
      fs::rename(erst, ziel, ec);
      if (ec) fehler = ziel.string() + ": " + ec.message();
    }
    // The intermediate file is removed in every case; after a successful rename it is already
    // gone, and that error is ignored.
    if (erst != ziel) {
      std::error_code ec;
      fs::remove(erst, ec);
    }
    if (fehler) {
      DateiFehlerMelden(TextDateiNichtSchreibbar, *fehler, ui_, texte_);
      return false;
    }
    // Only successful replacements are recorded, so Zurueck never writes a file that was not
    // changed.
    ersetzt_.push_back({ziel, std::move(vorher)});
    return true;
  }

  // Puts every replaced file back, the last one first.
  void Zurueck() {
    for (auto it = ersetzt_.rbegin(); it != ersetzt_.rend(); ++it) {
      // A failed restore is reported and the remaining files are still tried; clearing the list
      // keeps a second call from writing them again.
      if (auto fehler = ersetzen_(it->pfad, it->vorher))
        DateiFehlerMelden(TextDateiNichtSchreibbar, *fehler, ui_, texte_);
    }
    ersetzt_.clear();
  }

 private:
  Oberflaeche& ui_;
  const Texte& texte_;
  const DateiErsetzer& ersetzen_;
  std::vector<Ersetzt> ersetzt_;
};

bool Ausfuehren(Programm& programm, Buchhaltung& b, const std::vector<int>& herkunft, int planZeilen,
                const DateiErsetzer& ersetzen) {
  const fs::path basis =
      b.buchhaltungsPfad.empty() ? programm.StartVerzeichnis() / UnbenannteBuchhaltung : b.buchhaltungsPfad;
  // neuVonAlt inverts herkunft, giving the new index for each old index, which is what the memo
  // records need.
  const std::vector<int> neuVonAlt = NeueKontoIndizes(herkunft);
  Renummerierung lauf(programm, ersetzen);

  // Postings on disk follow their accounts as well: a posting file let go
  // (by the posting window) is taken up for it, the index left as it is.
  if (!b.buchungsdatei && !b.buchhaltungsPfad.empty() && DateiVorhanden(DatenDateiPfad(basis, ".TRA"))) {
    if (!BuchungenOeffnen(b, programm.Ui(), programm.Sprache()) ||
        !b.buchungsdatei->Laden(programm.Ui(), programm.Sprache())) {
      b.buchungsdatei.reset();
      return false;
    }
  }

  const fs::path memo = DatenDateiPfad(basis, ".MEM");
  if (DateiVorhanden(memo)) {
    auto alt = lauf.Lesen(memo, MemoHoechstLaenge);
    if (!alt) return false;
    const std::string neu = KontoMemosUmnummerieren(*alt, neuVonAlt);
    // The memo file is written only when some record changed. A read failure here has nothing to
    // undo yet.
    if (neu != *alt && !lauf.Ersetzen(memo, std::move(*alt), neu)) return false;
  }

  const fs::path planung = DatenDateiPfad(basis, ".PLA");
  if (planZeilen > 0 && DateiVorhanden(planung)) {
    auto alt = lauf.Lesen(planung, PlaHoechstLaenge);
    // From here on, a failure must restore the memo file already replaced.
    if (!alt) {
      lauf.Zurueck();
      return false;
    }
    const std::string neu = PlanungUmnummerieren(*alt, herkunft, planZeilen);
    if (neu != *alt && !lauf.Ersetzen(planung, std::move(*alt), neu, DatenDateiPfad(basis, ".PLT"))) {
      lauf.Zurueck();
      return false;
    }
  }

  // The account and posting renumbering runs last, so the whole-file replacements before it can
  // still be put back if it fails.
  if (!KontenUmnummerieren(b, neuVonAlt, programm.Ui(), programm.Sprache())) {
    lauf.Zurueck();
    return false;
  }
  IndexPruefen(b, programm.Ui(), programm.Sprache());
  return true;
}

}  // namespace

std::string KontoMemosUmnummerieren(std::string inhalt, const std::vector<int>& neuVonAlt) {
  // Walks whole records only; a shorter remainder at the end is left as it is.
  for (std::size_t stelle = 0; stelle + MemoSatzLaenge <= inhalt.size(); stelle += MemoSatzLaenge) {
    MemoSatz satz = MemoSatzLesen(std::string_view(inhalt).substr(stelle, MemoSatzLaenge));
    // Non-negative first fields are posting memos. An account memo stores the negated KontoIndex:
    // memoBezug -5 with neuVonAlt[5] = 7 becomes -7. An old index beyond the map gives 0.
    if (satz.memoBezug >= 0) continue;
    const int alt = -static_cast<int>(satz.memoBezug);
    const int neu = alt < static_cast<int>(neuVonAlt.size()) ? neuVonAlt[static_cast<std::size_t>(alt)] : 0;
    satz.memoBezug = static_cast<std::int16_t>(-neu);
    inhalt.replace(stelle, MemoSatzLaenge, MemoSatzSchreiben(satz));
  }
  return inhalt;
}

std::string PlanungUmnummerieren(std::string_view alt, const std::vector<int>& herkunft, int planZeilen) {
  constexpr std::size_t laenge = PlanungsSatzLaenge;
  const std::size_t zeilen = planZeilen > 0 ? static_cast<std::size_t>(planZeilen) : 0;
  const std::size_t alteSaetze = alt.size() / laenge;
  std::string neu(alt);
  // Grows the content with zeros when the new lines need more records than the file has; records
  // beyond planZeilen keep their bytes.
  if (neu.size() < zeilen * laenge) neu.resize(zeilen * laenge, '\0');
  for (std::size_t i = 1; i <= zeilen; ++i) {
    const int von = i < herkunft.size() ? herkunft[i] : 0;
    const std::size_t ziel = (i - 1) * laenge;
    if (von >= 1 && static_cast<std::size_t>(von) <= alteSaetze) {
      // Copies come from the unchanged alt, never from neu, so a record moved earlier cannot
      // overwrite a source still to be read. For example, herkunft[1] = 3 copies the bytes at 2 ×
      // laenge to offset 0.
      neu.replace(ziel, laenge, alt.substr((static_cast<std::size_t>(von) - 1) * laenge, laenge));
    } else {
      neu.replace(ziel, laenge, std::string(laenge, '\0'));
    }
  }
  return neu;
}

bool Umnummerieren(Programm& programm, Buchhaltung& b, const std::vector<int>& herkunft, int planZeilen,
                   const DateiErsetzer& ersetzen) {
  // Ausfuehren reports failure by its return value, so the hourglass is switched off after every
  // outcome.
  programm.Ui().Sanduhr(true);
  const bool erledigt = Ausfuehren(programm, b, herkunft, planZeilen, ersetzen);
  programm.Ui().Sanduhr(false);
  return erledigt;
}

}  // namespace kalvio
