// The posting record of the .TRA file (82 bytes) and its older 46-byte
// layout, byte for byte, and the record's clear values (text unscrambled,
// marks without padding) as the program works with them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/Geldbetrag.h"
#include "base/Grenzen.h"

namespace kalvio {

inline constexpr std::size_t BuchungsSatzLaenge = 82;
inline constexpr std::size_t AlteBuchungsSatzLaenge = 46;
inline constexpr std::size_t BuchungsTextBreite = 30;

// The numbers of a posting, the same in the record and in clear values.
struct BuchungsZahlen {
  std::int16_t datum = 0;   // KalenderTag; 0 or less: empty record
  Geldbetrag betrag;        // positive: the first account is debited
  std::int16_t konto1 = 0;  // KontoIndex; readers use the magnitude
  std::int16_t konto2 = 0;
  std::int16_t istSteuerbuchung = 0;  // -1 or 0
  std::int16_t istSkontobuchung = 0;
  std::int32_t steuerVerweis = 0;  // the linked posting's number, 0 = none
  std::int32_t skontoVerweis = 0;
  double steuerSatz = 0;  // a fraction: 0.075 for 7.5 %
  std::int32_t belegnummer = 0;
  Geldbetrag fremdbetrag;
};

// One record as stored. Default-constructed it is the empty record that
// replaces a deleted or discarded posting.
struct BuchungsSatz : BuchungsZahlen {
  std::string text = std::string(BuchungsTextBreite, ' ');  // Windows-1252, scrambled under a password
  char kennzeichen = ' ';                                   // 'M', 'O' or blank
  char textsperre = ' ';                                    // 'D' or blank
  std::string reserve = "    ";
};

// `bytes` holds exactly BuchungsSatzLaenge bytes.
BuchungsSatz BuchungsSatzLesen(std::string_view bytes);
std::string BuchungsSatzSchreiben(const BuchungsSatz& satz);

// The old layout: the first 46 bytes (date to Textsperre); the other fields
// are read as those of an empty record.
BuchungsSatz AltenBuchungsSatzLesen(std::string_view bytes);
std::string AltenBuchungsSatzSchreiben(const BuchungsSatz& satz);

// A posting in clear values.
struct BuchungsWerte : BuchungsZahlen {
  std::string text;         // UTF-8, clear
  std::string kennzeichen;  // "M", "O" or empty
  std::string textsperre;   // "D" or empty
};

// The record that a posting is written as: the text converted to
// Windows-1252, cut to 30 bytes and scrambled with the password (its stored
// form; empty when there is none); the reserved field blank.
BuchungsSatz SatzBilden(const BuchungsWerte& werte, std::string_view passwort);

// The clear text of the record's text field as Windows-1252 bytes: empty
// when its first byte is 0, else unscrambled and without trailing blanks.
std::string KlartextBytes(const BuchungsSatz& satz, std::string_view passwort);

// The record read back into clear values (the inverse of SatzBilden for
// every text that fits the field).
BuchungsWerte SatzWerte(const BuchungsSatz& satz, std::string_view passwort);

}  // namespace kalvio
