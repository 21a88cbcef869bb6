// A file in memory that fails on demand: reading, or writing from the n-th
// write on, as a full or broken disk would.
#pragma once

#include <memory>
#include <string>

#include "files/Satzdatei.h"
#include "platform/Direktzugriff.h"

namespace kalvio::test {

class FehlerDatei final : public Direktzugriff {
 public:
  explicit FehlerDatei(std::string inhalt = {}) : datei_(std::move(inhalt), "TEST.TRA") {}

  bool leseFehler = false;
  int schreibFehlerAb = -1;  // writes from this one on (counted from 0) fail; -1: none
  bool nurEinmal = false;    // only that one write fails, syncs do not
  int schreibVersuche = 0;

  bool Lesen(std::uint64_t position, std::span<char> ziel) override {
    if (leseFehler) return Fehlgeschlagen("TEST.TRA: Input/output error");
    return datei_.Lesen(position, ziel) || Fehlgeschlagen(datei_.Fehler());
  }
  bool Schreiben(std::uint64_t position, std::span<const char> daten) override {
    const bool scheitert =
        schreibFehlerAb >= 0 && (nurEinmal ? schreibVersuche == schreibFehlerAb : schreibVersuche >= schreibFehlerAb);
    ++schreibVersuche;
    if (scheitert) return Fehlgeschlagen("TEST.TRA: No space left on device");
    return datei_.Schreiben(position, daten) || Fehlgeschlagen(datei_.Fehler());
  }
  std::optional<std::uint64_t> Laenge() override { return datei_.Laenge(); }
  bool Kuerzen(std::uint64_t laenge) override { return datei_.Kuerzen(laenge); }
  bool Sichern() override { return schreibFehlerAb < 0 || nurEinmal || Fehlgeschlagen("TEST.TRA: Input/output error"); }
  std::string Fehler() const override { return fehler_; }

  const std::string& Inhalt() const { return datei_.Inhalt(); }

 private:
  bool Fehlgeschlagen(std::string text) {
    fehler_ = std::move(text);
    return false;
  }
  SpeicherDatei datei_;
  std::string fehler_;
};

// A record file over a FehlerDatei holding `inhalt`; `roh` is set to it.
inline std::unique_ptr<Satzdatei> FehlerSatzdatei(std::string inhalt, std::size_t satzLaenge, FehlerDatei*& roh) {
  auto datei = std::make_unique<FehlerDatei>(std::move(inhalt));
  roh = datei.get();
  return std::make_unique<Satzdatei>(std::move(datei), satzLaenge);
}

}  // namespace kalvio::test
