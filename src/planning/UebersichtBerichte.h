// The overviews ("JAHRUE", "MONUE"), the account list ("NAMEN") and the
// posting memos ("BUCHMEMO") on paper and in files, and their entries in
// the report register. The overviews take the level and month the overview
// window left in Programm (bilanz.detailstufe, ansicht.berichtsMonat).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Zeilen.h"
#include "frame/Programm.h"
#include "output/BerichtRegister.h"
#include "output/Spaltenplan.h"
#include "planning/MemoZeilen.h"
#include "planning/Uebersicht.h"

namespace kalvio {

// The overview's rows for a target: headings, the rows of each block with an
// empty row after every fifth (screen), the rules and totals, the closing
// line. Fields: see UeberFeld.
enum UeberFeld : std::size_t {
  FeldUeberNr,
  FeldUeberName,
  FeldUeberMemo,
  FeldUeberWert1,  // to FeldUeberWert1 + 3
  FeldUeberMarke = FeldUeberWert1 + 4,
  FeldUeberZeile,  // std::int64_t: the index of the row in its block + 1, negative in the revenue block
};
std::vector<BerichtZeile> UeberZeilen(const Uebersicht& u, const Texte& texte, bool leerZeilen);

// The plans of the printout and of the file.
DruckPlan UeberDruckPlan(UeberArt art);
ExportPlan UeberExportPlan(UeberArt art);
// Amounts in whole units: with thousands separators on screen and paper,
// without in files (as every export: a separator could be the field separator).
std::string FormatGanzeEinheiten(const BerichtWert& wert, const FormatKontext& kontext);
std::string FormatExportGanz(const BerichtWert& wert, const FormatKontext& kontext);

// The choice of the overview as the window left it.
UeberAuswahl UeberAuswahlAus(const Programm& programm, UeberArt art);

void UebersichtDrucken(Druckauftrag& auftrag, Programm& programm, Buchhaltung& b, UeberArt art);
void UebersichtExportieren(ExportSchreiber& aus, Programm& programm, Buchhaltung& b, UeberArt art);
void NamenDrucken(Druckauftrag& auftrag, Programm& programm, Buchhaltung& b);
void NamenExportieren(ExportSchreiber& aus, Programm& programm, Buchhaltung& b);
void BuchMemosDrucken(Druckauftrag& auftrag, Programm& programm, Buchhaltung& b);
void BuchMemosExportieren(ExportSchreiber& aus, Programm& programm, Buchhaltung& b);

void UebersichtBerichteEintragen(BerichtRegister& berichte);

}  // namespace kalvio
