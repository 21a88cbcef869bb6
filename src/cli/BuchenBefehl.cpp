#include <algorithm>
#include <iostream>

#include "base/Meldungen.h"
#include "base/Textnummern.h"
#include "cli/Befehle.h"
#include "cli/BuchhaltungLaden.h"
#include "cli/Optionen.h"
#include "files/BuchungsSatz.h"
#include "files/Textnummern.h"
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

  // What the window's fields would not take as typed (their keystroke
  // filters drop or cut it) is refused with the message of the field's
  // check, not trimmed into another posting. A date may carry the year.
  auto abgelehnt = [&](TextId text) {
    FehlerMelden(programm.Ui(), programm.Sprache(), text);
    return 1;
  };
  std::string datumText = felder[1];
  if (programm.DatumTrenner().size() == 1)  // the field takes a comma for it, the keypad's key
    std::replace(datumText.begin(), datumText.end(), ',', programm.DatumTrenner().front());
  const auto datum = TagMonatMitJahrLesen(datumText, programm.DatumsFormat(), b.PeriodeHolen());
  if (!datum) return abgelehnt(datum.FehlerText());

  const int vorher = b.anzahlBuchungen;
  {
    BuchenModell fenster(programm, b);
    fenster.Aktivieren();
    fenster.Eingeben(BuchenFeld::Datum, TagMonatText(datum->tag, datum->monat, programm.DatumsFormat()));
    if (fenster.Eingeben(BuchenFeld::Betrag, felder[2]) != felder[2]) return abgelehnt(TextUnzulaessigerBetrag);
    if (fenster.Eingeben(BuchenFeld::Kto, felder[3]) != felder[3] ||
        fenster.Eingeben(BuchenFeld::Gkto, felder[4]) != felder[4])
      return abgelehnt(TextKontonummerAusserhalb);
    if (!TextAnnehmen("post", "TEXT", felder[5], BuchungsTextBreite)) return 1;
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
