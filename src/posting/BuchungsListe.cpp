/*
 * Keeps the grid rows of a posting window, one per posting number, built from the stored posting
 * record and refreshed in place when the same posting is shown again. NrIn maps a grid row back to
 * its posting.
 */
#include "posting/BuchungsListe.h"

#include <algorithm>
#include <cstdlib>

#include "base/Betraege.h"
#include "base/Datum.h"
#include "ledger/Buchhaltung.h"
#include "posting/Textnummern.h"

namespace kalvio {

int BuchungsListe::Zeigen(const Buchhaltung& b, int nr, const Datumsformat& datum, const Zahlformat& zahl,
                          const Texte& texte) {
  // The existing row is looked up before the validity check so that a posting no longer live also
  // loses its row.
  const auto vorhanden = std::find_if(zeilen_.begin(), zeilen_.end(), [nr](const auto& z) { return z.nr == nr; });
  if (!b.buchungsdatei || nr < 1 || nr > b.buchungsdatei->AnzahlBuchungen() || b.buchungsdatei->Satz(nr).datum < 1) {
    if (vorhanden != zeilen_.end()) zeilen_.erase(vorhanden);
    return -1;
  }
  BuchungsZeile zeile;
  zeile.nr = nr;
  zeile.nummer = std::to_string(nr);
  const BuchungsWerte w = SatzWerte(b.buchungsdatei->Satz(nr), b.passwort);
  const auto kontoNr = [&](std::int16_t konto) {
    const int k = std::abs(static_cast<int>(konto));
    return KontenTabelle::IndexGueltig(k) ? std::to_string(b.konten[k].kontoNr) : std::string();
  };
  // The stored date counts 31 days per month: 45 gives day (44 % 31) + 1 = 14 of month 44 / 31 + 1
  // = 2.
  zeile.datum = TagMonatText((w.datum - 1) % 31 + 1, (w.datum - 1) / 31 + 1, datum);
  // A zero amount leaves the cell empty.
  if (!w.betrag.IstNull()) zeile.betrag = BetragZeigen(w.betrag, "#########0.00", b.betragsDarstellung, zahl);
  zeile.konto = kontoNr(w.konto1);
  zeile.gegenkonto = kontoNr(w.konto2);
  zeile.text = w.text;
  if (w.kennzeichen == "M") zeile.kennzeichen = texte(TextMarkeMemo);
  if (w.kennzeichen == "O") zeile.kennzeichen = texte(TextMarkeOffen);
  if (vorhanden != zeilen_.end()) {
    *vorhanden = zeile;
    return static_cast<int>(vorhanden - zeilen_.begin());
  }
  zeilen_.push_back(zeile);
  return Anzahl() - 1;
}

int BuchungsListe::NrIn(int zeile) const {
  if (zeile < 0 || zeile >= Anzahl()) return 0;
  return zeilen_[static_cast<std::size_t>(zeile)].nr;
}

}  // namespace kalvio
