#include "files/Buchungsdatei.h"

#include <algorithm>

#include "base/Meldungen.h"
#include "files/Textnummern.h"

namespace kalvio {
namespace {

std::string_view SatzBytes(std::string_view inhalt, int nr) {
  return inhalt.substr(static_cast<std::size_t>(nr - 1) * BuchungsSatzLaenge, BuchungsSatzLaenge);
}

BuchungsdateiBefund Umfang(std::string_view inhalt) {
  BuchungsdateiBefund befund;
  const std::size_t ganze = inhalt.size() / BuchungsSatzLaenge;
  befund.zuViele = ganze > static_cast<std::size_t>(MaxBuchungen);
  befund.abgeschnitten = !befund.zuViele && inhalt.size() % BuchungsSatzLaenge != 0;
  befund.anzahlBuchungen = befund.zuViele ? MaxBuchungen : static_cast<int>(ganze);
  return befund;
}

}  // namespace

BuchungsdateiBefund BuchungenPruefen(std::string_view inhalt) {
  BuchungsdateiBefund befund = Umfang(inhalt);
  for (int nr = 1; nr <= befund.anzahlBuchungen; ++nr) {
    BuchungsSatz satz = BuchungsSatzLesen(SatzBytes(inhalt, nr));
    const auto ergebnis = SatzPruefen(satz);
    if (ergebnis.befund != SatzBefund::Gut) befund.fehlerhaft.push_back({nr, ergebnis.befund});
  }
  return befund;
}

bool Buchungsdatei::Laden(Oberflaeche& ui, const Texte& texte) {
  saetze_.clear();
  std::string inhalt;
  if (!datei_->AllesLesen(inhalt)) {
    DateiFehlerMelden(TextDateiNichtLesbar, datei_->Fehler(), ui, texte);
    return false;
  }
  const BuchungsdateiBefund umfang = Umfang(inhalt);
  // Room for the postings of a session: the first new posting must not copy
  // the whole mirror.
  saetze_.reserve(static_cast<std::size_t>(std::min(umfang.anzahlBuchungen + 1024, MaxBuchungen)));
  for (int nr = 1; nr <= umfang.anzahlBuchungen; ++nr) {
    saetze_.push_back(BuchungsSatzLesen(SatzBytes(inhalt, nr)));
    BuchungsSatz& satz = saetze_.back();
    const auto ergebnis = SatzPruefen(satz);
    if (ergebnis.befund != SatzBefund::Gut) {
      BefundMelden(ergebnis.befund, nr, ui, texte);
      if (!SatzVerwerfen(nr, ui, texte)) return false;
    } else if (ergebnis.belegnummerZurueckgesetzt && !Schreiben(nr, satz, ui, texte)) {
      return false;
    }
  }
  if (umfang.abgeschnitten || umfang.zuViele) {
    Melden(ui, texte,
           texte.LadeText(umfang.zuViele ? TextZuVieleBuchungen : TextBuchungsdateiAbgeschnitten) +
               datei_->Pfad().string(),
           TitelWarnung, Symbol::Warnung);
  }
  return true;
}

bool Buchungsdatei::Schreiben(int nr, const BuchungsSatz& satz, Oberflaeche& ui, const Texte& texte) {
  if (!datei_->Schreiben(static_cast<std::uint32_t>(nr), BuchungsSatzSchreiben(satz))) {
    DateiFehlerMelden(TextDateiNichtSchreibbar, datei_->Fehler(), ui, texte);
    return false;
  }
  return true;
}

bool Buchungsdatei::SatzSchreiben(int nr, const BuchungsSatz& satz, Oberflaeche& ui, const Texte& texte) {
  // Numbers are never skipped: a gap would leave records of zero bytes.
  if (nr < 1 || nr > AnzahlBuchungen() + 1 || nr > MaxBuchungen) return false;
  if (!Schreiben(nr, satz, ui, texte)) return false;
  if (nr > AnzahlBuchungen())
    saetze_.push_back(satz);
  else
    saetze_[static_cast<std::size_t>(nr) - 1] = satz;
  return true;
}

bool Buchungsdatei::SatzVerwerfen(int nr, Oberflaeche& ui, const Texte& texte) {
  Melden(ui, texte,
         texte.LadeText(TextBuchungVerwerfen1) + NummerMitVorzeichen(nr) + texte.LadeText(TextBuchungVerwerfen2),
         TitelFehler, Symbol::Warnung);
  return SatzSchreiben(nr, BuchungsSatz{}, ui, texte);
}

bool Buchungsdatei::Sichern(Oberflaeche& ui, const Texte& texte) {
  if (datei_->Sichern()) return true;
  DateiFehlerMelden(TextDateiNichtSchreibbar, datei_->Fehler(), ui, texte);
  return false;
}

}  // namespace kalvio
