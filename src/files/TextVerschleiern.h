// The scrambling of account names and posting texts in the files of a
// password-protected accounting. Works on Windows-1252 bytes: scramble after
// converting to the file's character set, unscramble before converting back.
#pragma once

#include <string>
#include <string_view>

namespace kalvio {

enum class Verschleierung { Verschleiern = 0, Entschleiern = 1 };

// Scrambles (or unscrambles) `bytes` with the stored form of the password as
// key; an empty key or text leaves the text unchanged. Bytes below 48 and
// from 240 up stay as they are; bytes 48 to 239 move by a shift of 3 to 5
// taken from the key, the key used from its second character on.
//
// Bytes 235 to 239 would be pushed to 240 and above, where the plain rule
// cannot bring them back; they wrap round to 48 and up instead. Files of
// earlier versions never hold scrambled bytes there, so reading them is
// unchanged, and every byte now survives the round trip.
std::string TextVerschleiern(Verschleierung modus, std::string_view bytes, std::string_view passwort);

// The stored form of a typed password: upper-cased, every character one code
// higher. The clear password is never kept.
std::string PasswortForm(std::string_view klartext);

}  // namespace kalvio
