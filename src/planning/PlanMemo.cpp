#include "planning/PlanMemo.h"

#include "files/MemoDatei.h"
#include "planning/PlanTextnummern.h"

namespace kalvio {
namespace {

// The length of the UTF-8 character that starts with `byte`.
std::size_t ZeichenLaenge(unsigned char byte) {
  return byte < 0x80 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
}

}  // namespace

std::vector<std::string> MemoZeilenBrechen(std::string_view text, const std::function<int(std::string_view)>& breite,
                                           int grenze) {
  std::vector<std::string> zeilen;
  std::string zeile;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '\r' || text[i] == '\n') {
      zeilen.push_back(std::move(zeile));
      zeile.clear();
      i += text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
      continue;
    }
    const std::size_t n = std::min(ZeichenLaenge(static_cast<unsigned char>(text[i])), text.size() - i);
    zeile.append(text.substr(i, n));
    i += n;
    if (i >= text.size() || text[i] == '\r' || text[i] == '\n' || breite(zeile) < grenze) continue;
    if (text[i] == ' ') {
      zeilen.push_back(std::move(zeile));
      zeile.clear();
      ++i;
    } else if (const std::size_t blank = zeile.rfind(' '); blank != std::string::npos) {
      zeilen.push_back(zeile.substr(0, blank + 1));
      zeile.erase(0, blank + 1);
    } else {
      // No break point: the line ends at the limit.
      zeilen.push_back(std::move(zeile));
      zeile.clear();
    }
  }
  zeilen.push_back(std::move(zeile));
  return zeilen;
}

std::vector<BerichtZeile> PlanMemoZeilen(Programm& programm, const Buchhaltung& b,
                                         const std::function<int(std::string_view)>& breite) {
  std::vector<BerichtZeile> zeilen;
  const Texte& texte = programm.Sprache();
  for (int k = 1; k <= b.konten.anzahlKonten && k <= MaxKonten; ++k) {
    if (!b.konten[k].hatPlanMemo) continue;
    MemoFund fund;
    std::string fehler;
    if (!MemoLesen(b.buchhaltungsPfad, MemoBezugKonto(k), fund, fehler) || fund.position == 0) continue;
    zeilen.push_back(
        {ZeilenArt::Titel,
         {texte(TextMemoZuKonto) + std::to_string(b.konten[k].kontoNr) + "  " + b.konten[k].kontoBezeichnung + ":"}});
    for (std::string& z : MemoZeilenBrechen(OhneRandLeerzeichen(fund.text), breite))
      zeilen.push_back({ZeilenArt::Buchung, {std::move(z)}});
    zeilen.push_back({ZeilenArt::Leer, {}});
  }
  return zeilen;
}

}  // namespace kalvio
