#include "files/TraUmwandeln.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "base/Betraege.h"
#include "files/BuchungsSatz.h"
#include "files/Datensatz.h"
#include "files/Textnummern.h"
#include "platform/Dateien.h"
#include "platform/Windows1252.h"

namespace kalvio {
namespace {

constexpr int GroessterTag = 372;
constexpr int GroessterKontoIndex = 1000;
constexpr double GroessterSatz = 1e20;

template <class T>
long long Mag(T wert) {
  return wert < 0 ? -static_cast<long long>(wert) : wert;
}

bool AktuellPlausibel(const BuchungsSatz& satz) {
  for (char c : satz.reserve)
    if (c != ' ' && c != '\0') return false;
  return Mag(satz.datum) <= GroessterTag && Mag(satz.istSteuerbuchung) <= 1 && Mag(satz.istSkontobuchung) <= 1;
}

bool AltPlausibel(const BuchungsSatz& satz) {
  return Mag(satz.datum) <= GroessterTag && Mag(satz.konto1) <= GroessterKontoIndex &&
         Mag(satz.konto2) <= GroessterKontoIndex;
}

template <class Pruefung>
bool AlleSaetze(std::string_view inhalt, std::size_t laenge, BuchungsSatz (*lesen)(std::string_view),
                Pruefung pruefung) {
  for (std::size_t an = 0; an + laenge <= inhalt.size(); an += laenge)
    if (!pruefung(lesen(inhalt.substr(an, laenge)))) return false;
  return true;
}

// The number at the start of a text, as the plain reading of earlier
// versions took it: blanks skipped, a sign, digits and a decimal point;
// 0 when there is none.
double ZahlLesen(std::string_view text) {
  const auto anfang = text.find_first_not_of(" \t");
  if (anfang == std::string_view::npos) return 0;
  text.remove_prefix(anfang);
  bool negativ = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negativ = text[0] == '-';
    text.remove_prefix(1);
  }
  std::size_t ende = 0;
  while (ende < text.size() && text[ende] >= '0' && text[ende] <= '9') ++ende;
  if (ende < text.size() && text[ende] == '.')
    for (++ende; ende < text.size() && text[ende] >= '0' && text[ende] <= '9';) ++ende;
  double wert = 0;
  const auto ergebnis = std::from_chars(text.data(), text.data() + ende, wert, std::chars_format::fixed);
  if (ergebnis.ec != std::errc()) return 0;
  return negativ ? -wert : wert;
}

// The rate of the first automatic template (its amount ends with "%") whose
// text holds `praefix` and whose account is `konto`; 0 when none matches.
double SatzDerVorlage(const std::vector<Umwandlungsvorlage>& vorlagen, const std::string& praefix, std::int32_t konto) {
  for (const auto& vorlage : vorlagen) {
    const std::string_view betrag = datensatz::OhneEndLeerzeichen(vorlage.betrag);
    if (betrag.empty() || betrag.back() != '%') continue;
    if (vorlage.text.find(praefix) == std::string::npos) continue;
    if (ZahlLesen(vorlage.konto) != konto) continue;
    const double satz = ZahlLesen(KommaZuPunkt(betrag.substr(0, betrag.size() - 1))) / 100;
    return std::isfinite(satz) && std::fabs(satz) <= GroessterSatz ? satz : 0;
  }
  return 0;
}

// The reference markers of earlier versions, Windows-1252, by precedence:
// "réf. #", "ref. #", "zu Nr.".
constexpr const char* ReferenzMarken[] = {
    "r\xE9"
    "f. #",
    "ref. #", "zu Nr."};
constexpr std::size_t MarkenLaenge = 6;
// Texts that make a linked posting a discount posting.
constexpr const char* SkontoZeichen[] = {"Skto", "%Disc.", "%Esco.", "%Desc."};

struct Verweis {
  int von;  // the tax or discount posting
  int auf;  // its base posting
  bool skonto;
  double satz;
};

// Marks record j when its text refers to another posting; returns the link
// to set on the referenced posting, if any.
std::optional<Verweis> Verknuepfen(BuchungsSatz& satz, int j, int anzahl, const TraUmwandlungsDaten& daten) {
  const std::string klar = KlartextBytes(satz, daten.passwort);
  std::size_t p = std::string::npos;
  for (const char* marke : ReferenzMarken) {
    p = klar.find(marke);
    if (p != std::string::npos) break;
  }
  if (p == std::string::npos) return std::nullopt;

  int r = 0;
  // The marker and one more character (the blank) come before the number.
  if (klar.size() > p + MarkenLaenge + 1) {
    const double wert = std::nearbyint(ZahlLesen(std::string_view(klar).substr(p + MarkenLaenge + 1)));
    // Only a posting of this file, and not the posting itself, can be linked.
    if (wert >= 1 && wert <= anzahl && wert != j) r = static_cast<int>(wert);
  }
  const std::size_t konto = static_cast<std::size_t>(Mag(satz.konto1));
  const bool kontoBekannt = konto >= 1 && konto <= daten.kontoNummern.size();
  const double rate = kontoBekannt ? SatzDerVorlage(daten.vorlagen, Cp1252ZuUtf8(klar.substr(0, p + MarkenLaenge)),
                                                    daten.kontoNummern[konto - 1])
                                   : 0;

  bool skonto = false;
  for (const char* zeichen : SkontoZeichen)
    if (klar.find(zeichen) != std::string::npos) skonto = true;
  satz.istSteuerbuchung = skonto ? 0 : -1;
  satz.istSkontobuchung = skonto ? -1 : 0;
  (skonto ? satz.skontoVerweis : satz.steuerVerweis) = r;
  satz.steuerSatz = rate;
  if (r == 0) return std::nullopt;
  return Verweis{j, r, skonto, rate};
}

}  // namespace

SatzLayout TraLayoutErkennen(std::string_view inhalt) {
  if (inhalt.empty()) return SatzLayout::Leer;
  const bool alt = inhalt.size() % AlteBuchungsSatzLaenge == 0;
  const bool aktuell = inhalt.size() % BuchungsSatzLaenge == 0;
  if (alt && !aktuell) return SatzLayout::Alt;
  if (aktuell && !alt) return SatzLayout::Aktuell;
  if (!alt) return SatzLayout::Unklar;
  if (AlleSaetze(inhalt, BuchungsSatzLaenge, BuchungsSatzLesen, AktuellPlausibel)) return SatzLayout::Aktuell;
  if (AlleSaetze(inhalt, AlteBuchungsSatzLaenge, AltenBuchungsSatzLesen, AltPlausibel)) return SatzLayout::Alt;
  return SatzLayout::Unklar;
}

std::string TraSaetzeUmwandeln(std::string_view alt, const TraUmwandlungsDaten& daten,
                               const std::function<void(int)>& fortschritt) {
  const int anzahl = static_cast<int>(alt.size() / AlteBuchungsSatzLaenge);
  std::vector<BuchungsSatz> neu;
  neu.reserve(static_cast<std::size_t>(anzahl));
  std::vector<Verweis> verweise;
  int gemeldet = -1;
  for (int j = 1; j <= anzahl; ++j) {
    neu.push_back(
        AltenBuchungsSatzLesen(alt.substr(std::size_t(j - 1) * AlteBuchungsSatzLaenge, AlteBuchungsSatzLaenge)));
    if (auto verweis = Verknuepfen(neu.back(), j, anzahl, daten)) verweise.push_back(*verweis);
    const int prozent = static_cast<int>(100LL * j / anzahl);
    if (fortschritt && prozent != gemeldet) fortschritt(gemeldet = prozent);
  }
  // The base postings point back to their tax or discount postings. Set
  // after all records are built, so that a reference to a later posting
  // is kept as well.
  for (const Verweis& verweis : verweise) {
    BuchungsSatz& basis = neu[static_cast<std::size_t>(verweis.auf) - 1];
    (verweis.skonto ? basis.skontoVerweis : basis.steuerVerweis) = verweis.von;
    basis.steuerSatz = verweis.satz;
  }
  std::string inhalt;
  inhalt.reserve(neu.size() * BuchungsSatzLaenge);
  for (const auto& satz : neu) inhalt += BuchungsSatzSchreiben(satz);
  return inhalt;
}

Umwandlung TraUmwandeln(const std::filesystem::path& basis, const TraUmwandlungsDaten& daten, Oberflaeche& ui,
                        const Texte& texte, const DateiErsetzer& ersetzen) {
  if (basis.filename().empty()) return Umwandlung::Fehlgeschlagen;
  const auto pfad = DatenDateiPfad(basis, ".TRA");
  std::string alt;
  if (!umwandlung::AltLesen(pfad, TraHoechstLaenge, alt, ui, texte)) return Umwandlung::Fehlgeschlagen;
  switch (TraLayoutErkennen(alt)) {
    case SatzLayout::Leer: return Umwandlung::Umgewandelt;
    case SatzLayout::Aktuell: return Umwandlung::SchonAktuell;
    case SatzLayout::Unklar: umwandlung::UnklarMelden(pfad, ui, texte); return Umwandlung::Unklar;
    case SatzLayout::Alt: break;
  }
  // Converted, more old records than posting numbers would make a file that
  // no opening takes.
  if (const auto hoechstens = DateiHoechstLaenge(AlteBuchungsSatzLaenge, MaxBuchungen); alt.size() > hoechstens) {
    DateiFehlerMelden(TextUmwandlungFehlgeschlagen, pfad.string() + ": " + ZuLangGrund(alt.size(), hoechstens), ui,
                      texte);
    return Umwandlung::Fehlgeschlagen;
  }
  ui.WarteFensterZeigen(texte.LadeText(TextTransformiereBuchhaltung));
  const std::string neu = TraSaetzeUmwandeln(alt, daten, [&](int prozent) { ui.Fortschritt(prozent); });
  ui.WarteFensterSchliessen();
  return umwandlung::NeuSchreiben(pfad, alt, neu, DatenDateiPfad(basis, ".TRA.ALT"), ersetzen, ui, texte)
             ? Umwandlung::Umgewandelt
             : Umwandlung::Fehlgeschlagen;
}

}  // namespace kalvio
