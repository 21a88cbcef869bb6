// The accounting period as the date rules see it: first and last day with
// their two-digit year texts, and the last complete month. The open
// accounting holds one; the date rules take it as an argument.
#pragma once

#include <string>

namespace kalvio {

struct Periode {
  int startTag = 1;
  int startMonat = 1;
  std::string startJahr;  // two digits, as typed
  int endTag = 31;
  int endMonat = 12;
  std::string endJahr;
  int letzterVollerMonat = 0;  // 0 = none, else a calendar month
};

}  // namespace kalvio
