#include "output/ZeilenExport.h"

namespace kalvio {
namespace {

template <class Text>
void Felder(ExportSchreiber& aus, const std::vector<const ExportSpalte*>& spalten, Text text) {
  for (std::size_t i = 0; i < spalten.size(); ++i) {
    if (i + 1 < spalten.size())
      aus.Feld(text(*spalten[i]));
    else
      aus.LetztesFeld(text(*spalten[i]));
  }
}

}  // namespace

void TitelExportieren(ExportSchreiber& aus, const ExportPlan& plan, const Texte& texte) {
  std::vector<const ExportSpalte*> spalten;
  for (const ExportSpalte& s : plan.spalten) spalten.push_back(&s);
  Felder(aus, spalten, [&](const ExportSpalte& s) { return s.titel == 0 ? std::string() : texte(s.titel); });
}

ZeilenExport::ZeilenExport(ExportSchreiber& aus, const ExportPlan& plan, FormatKontext kontext)
    : aus_(aus), plan_(plan), kontext_(std::move(kontext)) {}

void ZeilenExport::Zeile(const BerichtZeile& zeile) {
  if (!plan_.festesFormat) {
    Schreiben(aus_, zeile);
    return;
  }
  ExportSchreiber eigen(*plan_.festesFormat);
  Schreiben(eigen, zeile);
  aus_.Roh(eigen.Inhalt());
}

void ZeilenExport::Schreiben(ExportSchreiber& aus, const BerichtZeile& zeile) {
  if (zeile.art == ZeilenArt::Trenner) return;
  if (zeile.art == ZeilenArt::Leer) {
    aus.Zeilenende();
    return;
  }
  const bool buchung = zeile.art == ZeilenArt::Buchung;
  std::vector<const ExportSpalte*> spalten;
  for (const ExportSpalte& s : plan_.spalten)
    if (buchung || !s.nurBuchung) spalten.push_back(&s);
  Felder(aus, spalten, [&](const ExportSpalte& s) { return s.format(zeile.Wert(s.feld), kontext_); });
  if (buchung && plan_.gruppe > 0 && ++buchungen_ % plan_.gruppe == 0) aus.Zeilenende();
}

void ZeilenExportieren(ExportSchreiber& aus, const ExportPlan& plan, const std::vector<BerichtZeile>& zeilen,
                       const FormatKontext& kontext) {
  ZeilenExport datei(aus, plan, kontext);
  for (const BerichtZeile& zeile : zeilen) datei.Zeile(zeile);
}

}  // namespace kalvio
