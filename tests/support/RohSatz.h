// Record bytes written field by field, little-endian, in the order of a
// layout table: fixtures are built from the layout, not by the code under test.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace kalvio::test {

class RohSatz {
 public:
  RohSatz& I16(std::int16_t wert) { return Roh(&wert, sizeof wert); }
  RohSatz& I32(std::int32_t wert) { return Roh(&wert, sizeof wert); }
  RohSatz& I64(std::int64_t wert) { return Roh(&wert, sizeof wert); }
  RohSatz& F64(double wert) { return Roh(&wert, sizeof wert); }
  // `bytes` blank-padded to `breite`.
  RohSatz& Text(std::string_view bytes, std::size_t breite) {
    std::string feld(bytes);
    feld.resize(breite, ' ');
    bytes_ += feld;
    return *this;
  }
  const std::string& Bytes() const { return bytes_; }

 private:
  RohSatz& Roh(const void* wert, std::size_t laenge) {
    // Little-endian: the byte order of the machines this runs on.
    bytes_.append(static_cast<const char*>(wert), laenge);
    return *this;
  }
  std::string bytes_;
};

// A posting record of 82 bytes with the given fields; the rest as an empty
// record has them.
struct RohBuchung {
  std::int16_t datum = 0;
  std::int64_t betrag = 0;  // ten-thousandths
  std::int16_t konto1 = 0;
  std::int16_t konto2 = 0;
  std::string text;  // stored bytes, padded to 30
  char kennzeichen = ' ';
  char textsperre = ' ';
  std::int16_t istSteuer = 0;
  std::int16_t istSkonto = 0;
  std::int32_t steuerVerweis = 0;
  std::int32_t skontoVerweis = 0;
  double steuerSatz = 0;
  std::int32_t belegnummer = 0;
  std::int64_t fremdbetrag = 0;
  std::string reserve = "    ";

  // The first 46 bytes only: the old layout.
  std::string Alt() const {
    return RohSatz()
        .I16(datum)
        .I64(betrag)
        .I16(konto1)
        .I16(konto2)
        .Text(text, 30)
        .Text(std::string_view(&kennzeichen, 1), 1)
        .Text(std::string_view(&textsperre, 1), 1)
        .Bytes();
  }
  std::string Neu() const {
    return Alt() + RohSatz()
                       .I16(istSteuer)
                       .I16(istSkonto)
                       .I32(steuerVerweis)
                       .I32(skontoVerweis)
                       .F64(steuerSatz)
                       .I32(belegnummer)
                       .I64(fremdbetrag)
                       .Text(reserve, 4)
                       .Bytes();
  }
};

// A live posting with the text "Posten".
inline RohBuchung RohPosten(std::int16_t datum, std::int64_t betrag, std::int16_t konto1, std::int16_t konto2) {
  RohBuchung b;
  b.datum = datum;
  b.betrag = betrag;
  b.konto1 = konto1;
  b.konto2 = konto2;
  b.text = "Posten";
  return b;
}

}  // namespace kalvio::test
