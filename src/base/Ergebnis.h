// The outcome of a check or a reading: a value, or the number of the text
// that tells the user what failed. The caller decides whether to show it.
#pragma once

#include <cassert>
#include <optional>
#include <utility>

#include "texts/Texttabelle.h"

namespace kalvio {

template <class T>
class Ergebnis {
 public:
  Ergebnis(T wert) : wert_(std::move(wert)) {}  // NOLINT: a value converts implicitly
  static Ergebnis Fehler(TextId text) { return Ergebnis(FehlerMarke{}, text); }

  bool Ok() const { return wert_.has_value(); }
  explicit operator bool() const { return Ok(); }
  // The text of the failure; 0 on success.
  TextId FehlerText() const { return fehler_; }

  const T& operator*() const {
    assert(Ok());
    return *wert_;
  }
  const T* operator->() const {
    assert(Ok());
    return &*wert_;
  }

 private:
  struct FehlerMarke {};
  Ergebnis(FehlerMarke, TextId fehler) : fehler_(fehler) {}
  std::optional<T> wert_;
  TextId fehler_ = 0;
};

}  // namespace kalvio
