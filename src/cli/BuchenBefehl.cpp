#include <iostream>

#include "cli/Befehle.h"
#include "cli/BuchhaltungLaden.h"
#include "cli/Optionen.h"
#include "posting/BuchenModell.h"

namespace kalvio::cli {

// post NAME DATE AMOUNT ACCOUNT CONTRA TEXT [--voucher N]: one posting typed
// into the posting window's fields and posted with its VerbuchenButton, so
// that the checks, the exchange rule and the automatic posting are the
// window's own. Status 1 when the posting is refused (its message on stderr).
int Buchen(Programm& programm, const Optionen& optionen) {
  std::vector<std::string> felder;
  std::string beleg;
  const auto& a = optionen.argumente;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] == "--voucher") {
      if (i + 1 >= a.size()) return Falsch("'post': --voucher needs a number");
      beleg = a[++i];
      if (beleg.empty() || beleg.size() > 5 || beleg.find_first_not_of("0123456789") != std::string::npos)
        return Falsch("'post': the voucher number has at most 5 digits");
    } else {
      felder.push_back(a[i]);
    }
  }
  if (felder.size() != 6) return Falsch("'post' takes NAME DATE AMOUNT ACCOUNT CONTRA TEXT [--voucher N]");
  Buchhaltung b;
  if (!BuchhaltungLaden(programm, optionen, felder[0], b)) return FalscherAufruf;

  const int vorher = b.anzahlBuchungen;
  {
    BuchenModell fenster(programm, b);
    fenster.Aktivieren();
    fenster.Eingeben(BuchenFeld::Datum, felder[1]);
    fenster.Eingeben(BuchenFeld::Betrag, felder[2]);
    fenster.Eingeben(BuchenFeld::Kto, felder[3]);
    fenster.Eingeben(BuchenFeld::Gkto, felder[4]);
    fenster.Eingeben(BuchenFeld::Buchungstext, felder[5]);
    fenster.Eingeben(BuchenFeld::BenutzerNrBox, beleg);
    fenster.Verbuchen();
  }
  // The window's posting is one synced change: it landed whole, or it was
  // rolled back and reported.
  const bool struktur = !b.strukturGeaendert || b.StrukturSchreiben(programm);
  for (int nr = vorher + 1; nr <= b.anzahlBuchungen; ++nr) std::cout << nr << '\n';
  return b.anzahlBuchungen > vorher && struktur ? 0 : 1;
}

}  // namespace kalvio::cli
