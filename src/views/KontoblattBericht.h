// The account sheet as report rows (one account's walk), and its column
// plans for the printer and the export file.
#pragma once

#include <functional>
#include <vector>

#include "base/Periode.h"
#include "base/Zeilen.h"
#include "output/Spaltenplan.h"
#include "views/Kontoblatt.h"

namespace kalvio {

// The fields of a sheet row.
enum KontoblattFeld : std::size_t {
  FeldDatum,       // posting lines with the year of the period
  FeldText,        // the posting text or the total's label
  FeldMarke,       // memo and open-item marks
  FeldGegenkonto,  // KontoNrWert
  FeldSoll,        // the amount's magnitude on its side
  FeldHaben,
  FeldSaldo,        // the running balance
  FeldNummer,       // BuchungsNrWert
  FeldBeleg,        // the voucher number
  FeldExportDatum,  // the date a file shows (a grand total shows none)
  FeldDruckText,    // the label a printout shows ("T o t a l :")
};

// The lines of a sheet's walk as rows, each handed to `zeile` as it comes;
// false from it ends the walk.
class KontoblattZeilenZiel : public KontoblattZiel {
 public:
  KontoblattZeilenZiel(const Buchhaltung& b, const KontoblattAuswahl& auswahl, const Texte& texte,
                       std::function<bool(const BerichtZeile&)> zeile);

  void Buchungszeile(const Kontodurchlauf& lauf, const IndexEintrag& eintrag, bool letzte) override;
  void Summenzeile(const Kontodurchlauf& lauf, int datumTag, TextId bezeichnung) override;
  void Trenner() override;
  bool Weiter() override { return weiter_; }

 private:
  void Weitergeben(const BerichtZeile& zeile) { weiter_ = zeile_(zeile); }

  const Buchhaltung& b_;
  const KontoblattAuswahl& a_;
  const Texte& texte_;
  Periode periode_;
  std::function<bool(const BerichtZeile&)> zeile_;
  bool weiter_ = true;
};

DruckPlan KontoblattDruckPlan(bool belege);
ExportPlan KontoblattExportPlan(bool belege);

}  // namespace kalvio
