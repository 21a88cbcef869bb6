/*
 * Builds and reads the password carrier: random characters with the stored password at places 4,
 * 8, …, and a length above 40 whenever a password is set.
 */
#include "files/PasswortTraeger.h"

#include <memory>
#include <random>

namespace kalvio {

ZufallsZeichen SystemZufall() {
  // The shared pointer makes every copy of the returned function draw from one generator state.
  auto generator = std::make_shared<std::mt19937>(std::random_device{}());
  return [generator]() {
    std::uniform_int_distribution<int> verteilung('0', 'Z');
    return static_cast<char>(verteilung(*generator));
  };
}

std::string PasswortTraegerBilden(std::string_view passwortForm, const ZufallsZeichen& zufall) {
  std::string traeger;
  if (passwortForm.empty()) {
    while (traeger.size() < TraegerLaengeOhnePasswort) traeger += zufall();
    return traeger;
  }
  for (const char zeichen : passwortForm) {
    // Each password character lands at index 4k + 3, where PasswortAusTraeger reads it.
    for (int i = 0; i < 3; ++i) traeger += zufall();
    traeger += zeichen;
  }
  traeger += zufall();
  traeger += zufall();
  while (traeger.size() <= TraegerLaengeOhnePasswort) traeger += zufall();
  return traeger;
}

std::optional<std::string> PasswortAusTraeger(std::string_view traeger, std::int64_t laenge) {
  if (traeger.size() < TraegerLaengeOhnePasswort || laenge < 0) return std::nullopt;
  const bool hatPasswort = traeger.size() > TraegerLaengeOhnePasswort;
  if (hatPasswort != (laenge > 0)) return std::nullopt;
  // A carrier of 41 characters can hold at most 10 password characters.
  if (static_cast<std::uint64_t>(laenge) > traeger.size() / 4) return std::nullopt;
  std::string passwort;
  for (std::int64_t i = 1; i <= laenge; ++i) passwort += traeger[static_cast<std::size_t>(4 * i - 1)];
  return passwort;
}

}  // namespace kalvio
