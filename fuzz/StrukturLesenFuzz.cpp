// Reads arbitrary bytes as the structure file of an accounting. Whatever is
// accepted must write back into a file that reads again, and reading and
// writing must settle: the program never saves a file it would refuse.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/StrukturDatei.h"

namespace {

using namespace kalvio;

void Pruefe(bool bedingung) {
  if (!bedingung) __builtin_trap();
}

struct Gelesen {
  bool ok = false;
  StrukturKopf kopf;
  StrukturInhalt inhalt;
};

Gelesen Lesen(std::string_view daten, const Zahlformat& zahlen, const Datumsformat& format) {
  Gelesen g;
  StrukturLeser leser(daten);
  if (!StrukturKopfLesen(leser, g.kopf).Ok()) return g;
  g.ok = StrukturInhaltLesen(leser, g.kopf.passwort, zahlen, format, g.inhalt).Ok();
  return g;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string_view eingabe(reinterpret_cast<const char*>(daten), groesse);
  // The first byte chooses the regional settings.
  const bool englisch = groesse > 0 && (daten[0] & 1);
  const Zahlformat zahlen = englisch ? Zahlformat{".", ","} : Zahlformat{",", "."};
  const Datumsformat format = englisch ? Datumsformat{"/", "MDY"} : Datumsformat{".", "DMY"};

  Gelesen gelesen = Lesen(eingabe, zahlen, format);
  if (!gelesen.ok) return 0;
  // Reading shows stored amounts and dates in today's formats, and writing
  // turns a date text into its day code: after two rounds the file is stable.
  std::string geschrieben;
  for (int runde = 0; runde < 3; ++runde) {
    const std::string neu = StrukturText(gelesen.kopf, gelesen.inhalt, format);
    if (runde == 2) Pruefe(neu == geschrieben);
    geschrieben = neu;
    const Gelesen wieder = Lesen(geschrieben, zahlen, format);
    Pruefe(wieder.ok);
    Pruefe(wieder.kopf.passwort == gelesen.kopf.passwort);
    Pruefe(wieder.inhalt.konten.anzahlKonten == gelesen.inhalt.konten.anzahlKonten);
    gelesen = wieder;
  }
  return 0;
}
