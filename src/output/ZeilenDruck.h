// Rows on the printer: each row laid out by the report's print plan, a page
// break (with the report's page header) before a row that no longer fits
// and after a row printed beyond the page limit it carries, a separator
// line after every group of posting lines and a new page after a page's
// worth of them, the rules before and under totals, headings in bold, empty
// rows as the plan says. Stops at DruckAbbruch.
#pragma once

#include <functional>
#include <vector>

#include "base/Zeilen.h"
#include "output/Druckauftrag.h"
#include "output/Spaltenplan.h"

namespace kalvio {

class ZeilenDruck {
 public:
  // `kopf` prints the page header and returns the left margin of its rules.
  ZeilenDruck(Druckauftrag& auftrag, const DruckPlan& plan, FormatKontext kontext, std::function<int()> kopf);

  // The page header of the first page.
  void Kopf();
  // The next row; false once the job is stopped. The document stays open.
  bool Zeile(const BerichtZeile& zeile);
  void Drucken(const std::vector<BerichtZeile>& zeilen);

 private:
  void NeueSeite();
  void Regel(const BerichtZeile& zeile);
  void Leer();
  void Zellen(const BerichtZeile& zeile);
  void Spalte(const DruckSpalte& spalte, const DruckSpalte* naechste, const BerichtZeile& zeile);

  Druckauftrag& auftrag_;
  Drucker& d_;
  const DruckPlan& plan_;
  FormatKontext kontext_;
  std::function<int()> kopf_;
  int linkerRand_ = 0;
  int aufSeite_ = 0;
  int inGruppe_ = 0;
  bool seitenAnfang_ = true;  // nothing printed since the page header
};

}  // namespace kalvio
