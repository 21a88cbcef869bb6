/*
 * Writes report rows as lines of an export file through ExportSchreiber, choosing each row's
 * fields from the export plan. A plan with a fixed format renders every row into a private writer
 * and copies the finished text into the shared one. The posting counter lives in the ZeilenExport
 * object, so group gaps continue across rows whichever writer is used.
 */
#include "output/ZeilenExport.h"

#include <algorithm>

namespace kalvio {

void TitelExportieren(ExportSchreiber& aus, const ExportPlan& plan, const Texte& texte) {
  for (std::size_t i = 0; i < plan.spalten.size(); ++i) {
    const ExportSpalte& s = plan.spalten[i];
    // Title number 0 gives an empty heading field rather than a text lookup.
    const std::string titel = s.titel == 0 ? std::string() : texte(s.titel);
    if (i + 1 < plan.spalten.size())
      aus.Feld(titel);
    else
      aus.LetztesFeld(titel);
  }
}

ZeilenExport::ZeilenExport(ExportSchreiber& aus, const ExportPlan& plan, FormatKontext kontext)
    : aus_(aus), plan_(plan), kontext_(std::move(kontext)) {}

void ZeilenExport::Zeile(const BerichtZeile& zeile) {
  if (!plan_.festesFormat) {
    Schreiben(aus_, zeile);
    return;
  }
  // A fresh writer per row applies the plan's own separator and quoting, not those chosen in the
  // export window.
  ExportSchreiber eigen(*plan_.festesFormat);
  Schreiben(eigen, zeile);
  aus_.Roh(eigen.Inhalt());
}

void ZeilenExport::Schreiben(ExportSchreiber& aus, const BerichtZeile& zeile) {
  // Rule rows produce no line at all.
  if (zeile.art == ZeilenArt::Trenner || zeile.art == ZeilenArt::Doppelt) return;
  if (zeile.art == ZeilenArt::Leer) {
    aus.Zeilenende();
    return;
  }
  const bool buchung = zeile.art == ZeilenArt::Buchung;
  std::vector<const ExportSpalte*> spalten;
  for (const ExportSpalte& s : plan_.spalten)
    if (buchung || !s.nurBuchung) spalten.push_back(&s);
  // By default a row writes all of its filtered columns and closes its last field.
  ExportForm form{spalten.size(), false};
  if (plan_.form) {
    form = plan_.form(zeile);
    // The plan's form may only shorten a row: asking for 7 fields when 5 remain writes 5.
    form.spalten = std::min(form.spalten, spalten.size());
  }
  for (std::size_t i = 0; i < form.spalten; ++i) {
    const ExportSpalte& s = *spalten[i];
    const BerichtWert& wert = zeile.Wert(s.feld);
    const std::string text = s.format(wert, kontext_);
    if (s.bar || (s.fehltBar && std::holds_alternative<std::monostate>(wert)))
      aus.Bar(text);
    else
      aus.Eingefasst(text);
    // The separator goes between fields, and also after the last one when the form is open.
    if (i + 1 < form.spalten || form.offen) aus.Trenner();
  }
  aus.Zeilenende();
  // Only postings count, so with gruppe 5 the empty line follows the 5th, 10th and later posting
  // lines, whatever totals lie between.
  if (buchung && plan_.gruppe > 0 && ++buchungen_ % plan_.gruppe == 0) aus.Zeilenende();
}

void ZeilenExportieren(ExportSchreiber& aus, const ExportPlan& plan, const std::vector<BerichtZeile>& zeilen,
                       const FormatKontext& kontext) {
  ZeilenExport datei(aus, plan, kontext);
  for (const BerichtZeile& zeile : zeilen) datei.Zeile(zeile);
}

}  // namespace kalvio
