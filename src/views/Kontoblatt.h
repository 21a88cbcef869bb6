// The account sheet as rows: the postings of one detail account in day
// order with contra account, debit, credit and running balance, the balance
// carried into a date range and the total lines. The window, the printer,
// the export and kalvio-cli all show these rows.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/Betraege.h"
#include "base/Datum.h"
#include "base/Oberflaeche.h"
#include "base/Texte.h"
#include "base/Zahlen.h"
#include "ledger/Kontodurchlauf.h"
#include "views/Raster.h"

namespace kalvio {

class Buchhaltung;

// The help topic of the views on screen.
inline constexpr int HilfeKontextAnsicht = 2;

// BerichtSchluessel of the sheet.
enum class KontoblattModus { Ganz, Monat, Periode, OffenePosten, Stand };
std::optional<KontoblattModus> KontoblattModusAus(std::string_view schluessel);
const char* ModusSchluessel(KontoblattModus modus);
// "MONAT", "PERIODE" and "OP" show a day range of the account.
constexpr bool IstBereichsModus(KontoblattModus modus) {
  return modus == KontoblattModus::Monat || modus == KontoblattModus::Periode || modus == KontoblattModus::OffenePosten;
}

// The columns of the sheet.
enum KontoblattSpalte : int {
  SpalteDatum = 0,
  SpalteText = 1,
  SpalteMarke = 2,
  SpalteGegenkonto = 3,
  SpalteSoll = 4,
  SpalteHaben = 5,
  SpalteSaldo = 6,
  SpalteNummer = 7,
  SpalteBeleg = 8,
};

// The amount picture of the sheet, adapted to the display setting.
inline constexpr std::string_view KontoblattBild = "##,###,##0.00";

// The posting text of a sheet with voucher numbers is cut until its
// printed width is below this (twips).
inline constexpr int TextBreiteMitBeleg = 2350;
// An estimate of a character's width in the grid's font (twips), for a
// sheet built without a font at hand.
inline constexpr int GeschaetzteZeichenBreite = 80;

struct KontoblattAuswahl {
  int konto = 0;  // AnsichtKonto: the KontoIndex shown
  KontoblattModus modus = KontoblattModus::Ganz;
  int vonKalenderTag = 0, bisKalenderTag = 0;  // the range modes' days
  int fremdAnzeige = HeimBetraege;
  bool belegeAnzeigen = false;
  int darstellung = ZweiDezimalen;  // the decimals the amounts show
  Datumsformat datum;
  Zahlformat zahl;
  // The printed width of a text in twips; empty: GeschaetzteZeichenBreite a character.
  std::function<int(std::string_view)> textBreite;
  // No message when the range holds no posting (printing and exporting
  // many accounts skip such an account).
  bool still = false;
};

// What a walk of the sheet hands its renderer: the grid, the printout and
// the export each lay the same lines out in their own way.
class KontoblattZiel {
 public:
  virtual ~KontoblattZiel() = default;
  // The posting just loaded into `lauf` (BuchungLaden, EintragDatum,
  // PostenAddieren); `letzte`: no posting line follows in this walk.
  virtual void Buchungszeile(const Kontodurchlauf& lauf, const IndexEintrag& eintrag, bool letzte) = 0;
  // A total line with the sums of `lauf`; `datumTag` the KalenderTag of
  // its date, 0 for none.
  virtual void Summenzeile(const Kontodurchlauf& lauf, int datumTag, TextId bezeichnung) = 0;
  // The separator before a total line.
  virtual void Trenner() = 0;
  // Asked after each entry walked: false ends the walk there, without
  // total lines (a full grid, a cancelled printout).
  virtual bool Weiter() { return true; }
};

struct KontoblattLauf {
  bool gezeigt = false;       // the account has postings (in the range)
  bool vollstaendig = false;  // the walk reached its total lines
  Bereich bereich;
};

// The walk of one account (after IndexPruefen): a posting line per entry
// of the account (in "OP" only the open items, in "STAND" none), in the
// range modes the balance carried forward before the range, the separator
// and total lines.
KontoblattLauf KontoblattDurchlaufen(const Buchhaltung& b, const KontoblattAuswahl& auswahl, KontoblattZiel& ziel,
                                     Oberflaeche& ui, const Texte& texte);

struct KontoblattErgebnis {
  // False when the account has no postings (left) or none in the range
  // (text 1272 shown): the grid then holds the header alone.
  bool gezeigt = false;
  // The grid reached its capacity (text 771 shown): no total lines.
  bool zuGross = false;
  // Positions of the range in the index (range modes), else of the run.
  Bereich bereich;
};

// The header: eight columns, nine with voucher numbers.
void KontoblattSpalten(Raster& raster, const Texte& texte, bool belegeAnzeigen);

// Builds the sheet into `raster` (after IndexPruefen): a posting line per
// entry of the account (in "OP" only the open items, in "STAND" none), in
// the range modes the balance carried forward before the range, a blank
// row after every fifth line, the separator and total lines.
KontoblattErgebnis KontoblattAufbauen(Raster& raster, Buchhaltung& b, const KontoblattAuswahl& auswahl, Oberflaeche& ui,
                                      const Texte& texte);

// The decimals a sheet shows: the accounting's setting, or with the
// foreign currency shown the decimals of the account's currency.
int KontoblattDarstellung(const Buchhaltung& b, int kontoIndex, int fremdAnzeige);

}  // namespace kalvio
