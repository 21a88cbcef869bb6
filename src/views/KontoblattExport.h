// The account sheets in a text export file: per account a header with the
// account and the period, the column titles, the posting lines of the
// sheet's walk and its total lines.
#pragma once

#include "base/Datum.h"
#include "base/Geldbetrag.h"
#include "base/Oberflaeche.h"
#include "base/Texte.h"
#include "base/Zahlen.h"
#include "output/ExportFelder.h"

namespace kalvio {

class Buchhaltung;
struct Ausgabewerte;
struct Ansichtswerte;

inline constexpr TextId TextExportKonto = 464;
inline constexpr TextId TextExportInWaehrung = 465;
inline constexpr TextId TextExportBeleg = 547;

// Amounts in export files: no thousands separators in any display mode
// (they would clash with a comma or blank between the fields).
inline constexpr std::string_view ExportBetragsBild = "#######0.00";
std::string ExportBetrag(Geldbetrag betrag, int darstellung, const Zahlformat& zahl);

// The sheets of the accounts the scope covers (KontenImUmfang), in the mode
// of BerichtSchluessel; accounts without postings (in the range) write
// nothing. The index must be in account order.
void KontenblaetterExportieren(ExportSchreiber& aus, const Buchhaltung& b, const Ausgabewerte& ausgabe,
                               const Ansichtswerte& ansicht, const Datumsformat& datum, const Zahlformat& zahl,
                               Oberflaeche& ui, const Texte& texte);

}  // namespace kalvio
