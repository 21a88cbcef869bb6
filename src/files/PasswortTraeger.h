// The carrier of the stored password in the structure file: random
// characters "0" to "Z" with the stored form of the password at every
// fourth place. More than 40 characters mean that a password is set.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kalvio {

inline constexpr std::size_t TraegerLaengeOhnePasswort = 40;

// Draws one character with a code from 48 to 90.
using ZufallsZeichen = std::function<char()>;
// A generator seeded from the system.
ZufallsZeichen SystemZufall();

// For each character of the stored password three random characters and the
// character, then two more; a result of at most 40 characters is filled up
// to 41. Without a password: 40 random characters.
std::string PasswortTraegerBilden(std::string_view passwortForm, const ZufallsZeichen& zufall);

// The stored password a carrier holds with `laenge` characters: empty for a
// carrier of at most 40 characters, else the characters at places 4, 8, ...
// nullopt when carrier and length cannot belong together (a damaged
// header): a carrier under 40 characters, a negative length, a length with
// a carrier of 40 or one without a carrier over 40, or a length the carrier
// cannot hold.
std::optional<std::string> PasswortAusTraeger(std::string_view traeger, std::int64_t laenge);

}  // namespace kalvio
