// The planning values of one account as the planning window works on
// them: the account chosen by its number, its record read from and written
// to the planning file at once, its actual amounts, the sheet, the inputs
// and the planning kind. Also the accounting-wide planning operations: the
// last complete month, the transfer of budgets into estimates, and the
// import of whole rows.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/PlanungsSatz.h"
#include "frame/Programm.h"
#include "ledger/Buchhaltung.h"
#include "planning/PlanRechnung.h"

namespace kalvio {

// Help topics of the planning window: the window, the kind options, and
// the input modes 1 (prior year), 2 (budget) and 3 (estimate).
inline constexpr int HilfeKontextPlanen = 20;
inline constexpr int HilfeKontextPlanArt = 26;
inline constexpr std::array<int, 3> HilfeKontextEingabe{28, 21, 25};

class PlanKonto {
 public:
  PlanKonto(Programm& programm, Buchhaltung& b) : programm_(programm), b_(b) {}

  // OK of the window: the account of the typed number must be a detail
  // account of the expense or revenue blocks (texts 1263, 1264, 1019, 1020,
  // shown unless `still`); then its record and actual amounts are read.
  // 0 when the account is shown.
  TextId KontoZeigen(std::string_view kontoNrText, bool still = false);

  int KontoIndex() const { return kontoIndex_; }
  const PlanungsSatz& Satz() const { return satz_; }
  const std::array<Geldbetrag, 12>& Ist() const { return ist_; }
  PlanBlatt Blatt() const;

  // InputOK: the amount text of `eingabeModus` (1 prior year, 2 budget,
  // 3 estimate) from `von` to `bis`; a refusal is shown (unless `still`)
  // and nothing is stored. The record is written at once.
  PlanFehler Eingeben(int eingabeModus, std::string_view betragText, int von, int bis, bool still = false);

  // Drucken: the print window with the sheet of the shown account
  // ("PLANKONTO"); the accounting stays locked while it prints.
  void Drucken();

  // The kind option: 0 variable, 1 fixed; StrukturGeaendert when it changes.
  void PlanArtSetzen(int art);

  // The input modes (0 none, 1 prior year, 2 budget, 3 estimate) with the
  // help topic: the mode's topic when it starts, the window's after each
  // stored input and when it ends. Ending marks the overviews stale, since
  // an overview open behind the window shows the values just entered.
  void EingabeBeginnen(int eingabeModus);
  void EingabeBeenden();
  int Eingabemodus() const { return eingabeModus_; }
  int HilfeKontext() const { return hilfeKontext_; }
  // F1 in the amount and month fields: the topic of the input mode.
  int EingabeHilfeKontext() const;

  // Get_Kontenliste: the account list (modal) offering expense and revenue
  // accounts; the account clicked there arrives in KontoNrText. The number
  // to show afterwards, or empty when none of these accounts was chosen.
  std::string KontoAusListe();

  // KontoblattCtrl: the account sheet of the shown account; its actual
  // amounts are read again afterwards, since postings may have changed.
  void KontoblattZeigen();

 private:
  bool Schreiben();

  Programm& programm_;
  Buchhaltung& b_;
  int kontoIndex_ = 0;
  int eingabeModus_ = 0;
  int hilfeKontext_ = HilfeKontextPlanen;
  PlanungsSatz satz_;
  std::array<Geldbetrag, 12> ist_{};
};

// The file with a record for every line (PlanungAnlegen while
// PlanDateiAngelegt is not set); false when it cannot be made.
bool PlanDateiBereit(Programm& programm, Buchhaltung& b);

// The record of one line, zeros when it cannot be read (reported).
PlanungsSatz PlanSatzLesen(Programm& programm, Buchhaltung& b, int kontoIndex);

// The choices of LAMonInputForm: 0 (none) and the months of the period in
// period order.
std::vector<int> LetzterMonatAuswahl(const Periode& periode);
// Its OK: only a month of that list is taken; StrukturGeaendert when the
// month changes. False for any other month.
bool LetztenMonatSetzen(Buchhaltung& b, int monat);

// Budgetuebernahme: for each detail account of the expense and revenue
// blocks the estimate of every month becomes its budget. An account with
// an estimate asks first (unless "all" was answered); "Nein" leaves it,
// "Abbrechen" ends the transfer (keeping what was done). How many records
// were written.
enum class UebernahmeAntwort { Ja, Nein, Alle, Abbrechen };
int Budgetuebernahme(Programm& programm, Buchhaltung& b, const std::function<UebernahmeAntwort(int kontoIndex)>& frage);

// The rows of the planning file as text: "KontoNr<TAB>row<TAB>" and the
// twelve amounts of January to December in the regional format, the row
// one of "prior", "budget", "estimate".
inline constexpr std::array<std::string_view, 3> PlanReihenNamen{"prior", "budget", "estimate"};
std::string PlanReihenText(const Buchhaltung& b, int kontoIndex, const PlanungsSatz& satz, const Zahlformat& format);

// Reads lines of that form for a whole import: every line is checked
// before anything is written. On a refusal the line's number (from 1) and
// the reason, and the file stays as it was.
struct PlanImportFehler {
  int zeile = 0;
  std::string grund;
};
std::optional<PlanImportFehler> PlanImportieren(Programm& programm, Buchhaltung& b, std::string_view inhalt);

}  // namespace kalvio
