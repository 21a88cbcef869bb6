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

void Schreiben(ExportSchreiber& aus, const ExportPlan& plan, const std::vector<BerichtZeile>& zeilen,
               const FormatKontext& kontext) {
  int buchungen = 0;
  for (const BerichtZeile& zeile : zeilen) {
    if (zeile.art == ZeilenArt::Trenner) continue;
    if (zeile.art == ZeilenArt::Leer) {
      aus.Zeilenende();
      continue;
    }
    const bool buchung = zeile.art == ZeilenArt::Buchung;
    std::vector<const ExportSpalte*> spalten;
    for (const ExportSpalte& s : plan.spalten)
      if (buchung || !s.nurBuchung) spalten.push_back(&s);
    Felder(aus, spalten, [&](const ExportSpalte& s) { return s.format(zeile.Wert(s.feld), kontext); });
    if (buchung && plan.gruppe > 0 && ++buchungen % plan.gruppe == 0) aus.Zeilenende();
  }
}

}  // namespace

void TitelExportieren(ExportSchreiber& aus, const ExportPlan& plan, const Texte& texte) {
  std::vector<const ExportSpalte*> spalten;
  for (const ExportSpalte& s : plan.spalten) spalten.push_back(&s);
  Felder(aus, spalten, [&](const ExportSpalte& s) { return s.titel == 0 ? std::string() : texte(s.titel); });
}

void ZeilenExportieren(ExportSchreiber& aus, const ExportPlan& plan, const std::vector<BerichtZeile>& zeilen,
                       const FormatKontext& kontext) {
  if (!plan.festesFormat) {
    Schreiben(aus, plan, zeilen, kontext);
    return;
  }
  ExportSchreiber eigen(*plan.festesFormat);
  Schreiben(eigen, plan, zeilen, kontext);
  aus.Roh(eigen.Inhalt());
}

}  // namespace kalvio
