// What the ledger views share with each other and with the windows that
// change postings: the refresh flags, the account sheet dialog's last
// choice, the journal's order and ranges, and the search criteria kept for
// the program run.
#pragma once

#include <string>

namespace kalvio {

// How another window asks the posting window for a posting: a new one, a
// change or a copy of posting `nr`, for the window `aufrufer` ("Kontoblatt",
// "Journal", "BuchSuchForm", ...).
enum class BuchungsAuftragsArt { Neu, Aendern, Kopieren };
struct BuchungsAuftrag {
  BuchungsAuftragsArt art = BuchungsAuftragsArt::Neu;
  int nr = 0;
  std::string aufrufer;
};

struct Ansichtswerte {
  // Refresh flags: set by the posting window, the memo window and the
  // deletions in the views; each view rebuilds (or asks to) on its next
  // activation.
  bool bilanzVeraltet = false;
  bool kontoblattVeraltet = false;
  bool journalZeileVeraltet = false;
  bool suchZeileVeraltet = false;
  bool uebersichtVeraltet = false;  // the yearly and monthly overviews (also after a planning input)

  // The account sheet dialog, kept while the accounting is open.
  int ansichtKonto = 0;     // AnsichtKonto: KontoIndex of the account shown
  std::string kontoNrText;  // the account number as typed
  int berichtsMonat = 0;    // 1..12, 0 = take the month of the last posting
  // The from/to date texts the account sheet, the journal and the search
  // share, and the days the sheet's dialog read from them.
  std::string vonDatumText, bisDatumText;
  int vonKalenderTag = 0, bisKalenderTag = 0;
  int fremdAnzeige = 0;     // FremdAnzeige: 1 = the sheet shows the foreign currency
  int gesuchteBuchung = 0;  // GesuchteBuchung: the search hands the sheet a posting to select

  // The journal.
  std::string journalOrdnung;  // "NACHNR", "NACHDATNR", "NACHKTODATNR"; empty until chosen
  std::string vonNummerText, bisNummerText;
  std::string vonKontoText, bisKontoText;
  bool importformatExport = false;
  // The range the journal's OK read last (numbers, PeriodenTag or index
  // positions by the order), which the printout and the export walk.
  int journalVon = 0, journalBis = 0;

  // The search: kept for the program run.
  std::string suchArt;  // "TEXT", "MEMOTEXT", "BETRAG", "BELEG", "OP"; empty until chosen
  std::string suchText;
  std::string suchBetragText;
  int ganzeWoerter = 0;
  int grossKleinBeachten = 0;
  int betraegeAddieren = 0;
  bool gesamtsuche = false;  // from the sheet over all postings
};

}  // namespace kalvio
