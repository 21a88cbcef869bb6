/*
 * Builds the report rows of the planning memos by walking the account table from index 1 and, for
 * each account flagged with a memo, reading its memo from the files under the accounting's path
 * and adding a heading, the wrapped lines and an empty row.
 */
#include "planning/PlanMemo.h"

#include "files/MemoDatei.h"
#include "planning/PlanTextnummern.h"

namespace kalvio {

std::vector<BerichtZeile> PlanMemoZeilen(Programm& programm, const Buchhaltung& b,
                                         const std::function<int(std::string_view)>& breite) {
  std::vector<BerichtZeile> zeilen;
  const Texte& texte = programm.Sprache();
  // Both bounds apply, so a count above MaxKonten still stops at MaxKonten.
  for (int k = 1; k <= b.konten.anzahlKonten && k <= MaxKonten; ++k) {
    if (!b.konten[k].hatPlanMemo) continue;
    MemoFund fund;
    std::string fehler;
    // A failed read or a found position of 0 skips the account silently, and the error text goes
    // unused.
    if (!MemoLesen(b.buchhaltungsPfad, MemoBezugKonto(k), fund, fehler) || fund.position == 0) continue;
    zeilen.push_back(
        {ZeilenArt::Titel,
         {texte(TextMemoZuKonto) + std::to_string(b.konten[k].kontoNr) + "  " + b.konten[k].kontoBezeichnung + ":"}});
    for (std::string& z : MemoZeilen(OhneRandLeerzeichen(fund.text), breite, MemoZeilenGrenze))
      zeilen.push_back({ZeilenArt::Buchung, {std::move(z)}});
    zeilen.push_back({ZeilenArt::Leer, {}});
  }
  return zeilen;
}

}  // namespace kalvio
