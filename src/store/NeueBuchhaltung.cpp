/*
 * Checks that no posting, memo or planning file exists yet under a new accounting name. It also
 * resets the open accounting so that it can be saved as a new one with the same definitions.
 */
#include "store/NeueBuchhaltung.h"

#include "base/Meldungen.h"
#include "files/Satzdatei.h"
#include "ledger/Buchhaltung.h"
#include "platform/Dateisatz.h"
#include "store/Textnummern.h"

namespace kalvio {

std::vector<std::string> DatendateienVorhanden(const std::filesystem::path& basis) {
  std::vector<std::string> namen;
  // The endings are tried in this order, so the names come out as posting, memo, then planning.
  for (const char* endung : {".TRA", ".MEM", ".PLA"}) {
    const auto pfad = DatenDateiPfad(basis, endung);
    if (DateiVorhanden(pfad)) namen.push_back(pfad.filename().string());
  }
  return namen;
}

bool KeineDatendateien(const std::filesystem::path& basis, Oberflaeche& ui, const Texte& texte) {
  // Files that an interrupted carry-forward or backup left under this name
  // are its own: its undo file takes them away again.
  if (auto fehler = DateisatzZuruecknehmen(DateisatzUndo(basis))) {
    DateiFehlerMelden(TextDateiNichtSchreibbar, *fehler, ui, texte);
    return false;
  }
  const auto namen = DatendateienVorhanden(basis);
  if (namen.empty()) return true;
  std::string liste;
  // The names are joined with ", " and appended to the message text; two names A and B give "A,
  // B".
  for (const auto& name : namen) liste += (liste.empty() ? "" : ", ") + name;
  Melden(ui, texte, texte.LadeText(TextDatendateienVorhanden) + liste, TitelFehler, Symbol::Warnung);
  return false;
}

void GleicherKontenplan(Buchhaltung& b, const std::filesystem::path& neueBasis) {
  // Everything tied to postings or planning is cleared, and the memo flag of each account from 1
  // to MaxKonten is reset.
  b.BuchungenLeeren();
  b.letzterVollerMonat = 0;
  b.letzterVollerMonatText.clear();
  b.planDateiAngelegt = 0;
  for (int k = 1; k <= MaxKonten; ++k) b.konten[k].hatPlanMemo = 0;
  b.periodischeBuchungen.clear();
  // The three flags mark the files as already in the current layouts, and strukturGeaendert marks
  // the structure as needing to be written.
  b.traKonvertiert = b.fremdbetraegeGenullt = b.plaKonvertiert = 1;
  b.buchhaltungsPfad = neueBasis;
  b.strukturGeaendert = true;
}

}  // namespace kalvio
