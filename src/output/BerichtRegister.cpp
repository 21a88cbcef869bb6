/*
 * Stores report entries in a string-keyed map and hands out one register per program run.
 */
#include "output/BerichtRegister.h"

namespace kalvio {

void BerichtRegister::Eintragen(const std::string& schluessel, BerichtEintrag eintrag) {
  eintraege_.insert_or_assign(schluessel, std::move(eintrag));
}

const BerichtEintrag* BerichtRegister::Finden(std::string_view schluessel) const {
  const auto it = eintraege_.find(schluessel);
  return it == eintraege_.end() ? nullptr : &it->second;
}

BerichtRegister& Berichte() {
  // A function-local static: it is built on the first call, and every caller shares it afterwards.
  static BerichtRegister register_;
  return register_;
}

}  // namespace kalvio
