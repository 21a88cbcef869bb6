// What the standard statements share between their windows, printouts and
// exports: the level of detail, the Debitor/Kreditor summary, the key date
// as typed and the days the window read, the foreign-currency column. The
// window sets them on OK; the print and export windows that follow read them.
#pragma once

#include <string>

namespace kalvio {

struct Bilanzwerte {
  int detailstufe = 4;                 // Detailstufe: 1 to 3 the groups of that level, 4 the detail accounts
  bool debKredZusammenfassen = false;  // DebKredZusammenfassen (level 4 only)
  // StichtagEingabe: the key date as typed; kept while the accounting is open.
  std::string stichtagEingabe;
  // The PeriodenTag of the key date (the trial balance: the last day of its
  // month), of the period's first day and of the 1st of the trial balance's month.
  int standTag = 0;
  int eroeffnungsTag = 0;
  int monatsAnfangTag = 0;
  bool fremdZeigen = false;  // chkboxFremd: the foreign-currency column
};

}  // namespace kalvio
