#include "accounts/KontenplanRegeln.h"
#include "accounts/Textnummern.h"

#include <algorithm>

namespace kalvio {
namespace {

// The slot of a class in KlassenRanges is its enum value less one; callers pass only classes other
// than Keine.
constexpr int KlassenNummer(Kontenklasse klasse) { return static_cast<int>(klasse) - 1; }

// Caps every loop at the table's size, even when anzahlKonten claims more lines.
int Letzte(const KontenTabelle& konten) { return std::min(konten.anzahlKonten, MaxKonten); }

// Expects lines in rising order: the first call fixes erste and every call moves letzte. Because
// erste 0 means empty, line numbers must start at 1.
void Aufnehmen(Zeilenbereich& bereich, int zeile) {
  if (bereich.erste == 0) bereich.erste = zeile;
  bereich.letzte = zeile;
}

}  // namespace

KlassenBereicheErgebnis KlassenBereiche(const KontenTabelle& konten) {
  KlassenBereicheErgebnis ergebnis;
  int sammel = 0;
  int startkapital = 0;
  const int letzte = Letzte(konten);
  // A class range runs from its first to its last line even when lines of other classes stand
  // between them; KlassenReihenfolgePruefen catches such overlaps.
  for (int i = 1; i <= letzte; ++i) {
    const int art = konten[i].kontoArt;
    const Kontenklasse klasse = KlasseVonArt(art);
    if (klasse != Kontenklasse::Keine) Aufnehmen(ergebnis.klassen[KlassenNummer(klasse)], i);
    // Once a duplicate is found, later duplicates go unreported, but the class ranges are still
    // collected.
    if (ergebnis.fehlerText != 0) continue;
    if (art == ArtSammel && sammel++ > 0) {
      ergebnis.fehlerText = TextNurEinSammelkonto;
      ergebnis.fehlerZeile = i;
    } else if (art == ArtStartkapital && startkapital++ > 0) {
      ergebnis.fehlerText = TextNurEinStartkapitalkonto;
      ergebnis.fehlerZeile = i;
    }
  }
  Zeilenbereich& ertrag = ergebnis.klassen[KlassenNummer(Kontenklasse::Ertrag)];
  if (letzte > 0 && !ertrag.Leer()) {
    const int art = konten[letzte].kontoArt;
    // A trailing Sammel or Ertrag line ends the Ertrag range, but only when Ertrag already has
    // lines.
    if (art == ArtErtrag || art == ArtSammel) ertrag.letzte = letzte;
  }
  return ergebnis;
}

TextId KlassenReihenfolgePruefen(const KlassenRanges& klassen) {
  int bisherigesEnde = 0;
  for (const Zeilenbereich& bereich : klassen) {
    if (bereich.Leer()) continue;
    // Ranges are judged in array order: with Aktiven at 1..10 and Passiven at 8..20, 8 < 10 gives
    // the error.
    if (bereich.erste < bisherigesEnde) return TextFalscheKlassenReihenfolge;
    // Taking the maximum keeps the end from shrinking when a short range follows a long one.
    bisherigesEnde = std::max(bisherigesEnde, bereich.letzte);
  }
  return 0;
}

ArtBlock ArtBlockSuchen(const KontenTabelle& konten, int kontoArt) {
  ArtBlock block;
  const int letzte = Letzte(konten);
  for (int i = 1; i <= letzte; ++i) {
    if (konten[i].kontoArt == kontoArt) Aufnehmen(block.bereich, i);
  }
  for (int i = block.bereich.erste; i != 0 && i <= block.bereich.letzte; ++i) {
    const int art = konten[i].kontoArt;
    if (art != kontoArt && art != ArtKeine) block.zusammenhaengend = false;
  }
  return block;
}

int LetzteZeileDerArt(const KontenTabelle& konten, int kontoArt) {
  // Searched from the end, so when a kind occurs twice the later line wins.
  for (int i = Letzte(konten); i >= 1; --i) {
    if (konten[i].kontoArt == kontoArt) return i;
  }
  return 0;
}

AbgeleiteteWerte AbgeleiteteWerteBerechnen(const KontenTabelle& konten) {
  AbgeleiteteWerte werte;
  KlassenRanges klassen = KlassenBereiche(konten).klassen;
  werte.sammelKontoIndex = LetzteZeileDerArt(konten, ArtSammel);
  werte.startKapitalIndex = LetzteZeileDerArt(konten, ArtStartkapital);

  // A Sammel line between classes belongs to the class before it.
  const int sammel = werte.sammelKontoIndex;
  const bool innerhalb =
      std::any_of(klassen.begin(), klassen.end(), [sammel](const Zeilenbereich& b) { return b.Enthaelt(sammel); });
  if (sammel != 0 && !innerhalb) {
    // A Sammel line before the first Aktiven line opens that range. Otherwise it joins the range
    // that ends before it, and only when both neighbouring ranges have lines.
    if (!klassen[0].Leer() && sammel < klassen[0].erste) {
      klassen[0].erste = sammel;
    } else {
      for (std::size_t k = 0; k + 1 < klassen.size(); ++k) {
        if (!klassen[k].Leer() && !klassen[k + 1].Leer() && sammel > klassen[k].letzte &&
            sammel < klassen[k + 1].erste) {
          klassen[k].letzte = sammel;
          break;
        }
      }
    }
  }
  for (std::size_t k = 0; k < klassen.size(); ++k) {
    // Entries 0 to 7 hold the first and last line of each class in turn. The Grenze constants
    // count from 1, hence the minus one below.
    werte.klassenGrenzen[2 * k] = klassen[k].erste;
    werte.klassenGrenzen[2 * k + 1] = klassen[k].letzte;
  }
  const ArtBlock debitoren = ArtBlockSuchen(konten, ArtDebitor);
  const ArtBlock kreditoren = ArtBlockSuchen(konten, ArtKreditor);
  werte.klassenGrenzen[GrenzeDebitorenAnfang - 1] = debitoren.bereich.erste;
  werte.klassenGrenzen[GrenzeDebitorenEnde - 1] = debitoren.bereich.letzte;
  werte.klassenGrenzen[GrenzeKreditorenAnfang - 1] = kreditoren.bereich.erste;
  werte.klassenGrenzen[GrenzeKreditorenEnde - 1] = kreditoren.bereich.letzte;
  werte.keineDebitoren = debitoren.bereich.Leer() ? 1 : 0;
  werte.keineKreditoren = kreditoren.bereich.Leer() ? 1 : 0;

  // Which levels each class uses.
  std::array<int, 5> klassenMitStufe{};
  // Counts, for each level, how many classes use it. benutzt keeps one class from counting a level
  // twice, and the level itself is the index, so slot 0 stays unused.
  for (const Zeilenbereich& bereich : klassen) {
    std::array<bool, 5> benutzt{};
    for (int i = bereich.erste; i != 0 && i <= bereich.letzte; ++i) {
      const int stufe = konten[i].kontoStufe;
      if (stufe >= 1 && stufe <= StufeDetailkonto) benutzt[static_cast<std::size_t>(stufe)] = true;
    }
    for (int s = 1; s <= StufeDetailkonto; ++s) klassenMitStufe[s] += benutzt[s] ? 1 : 0;
  }
  for (int s = 1; s <= StufeDetailkonto; ++s) {
    const int anzahl = klassenMitStufe[static_cast<std::size_t>(s)];
    bool nichtVerwendbar = anzahl == 0;
    // A group level found in one to three classes is warned about and marked unusable: level 2
    // used only in Aktiven and Passiven gives anzahl 2. The detail level is marked unusable only
    // when no class has it.
    if (s < StufeDetailkonto && anzahl > 0 && anzahl < 4) {
      werte.stufenNichtInAllenKlassen.push_back(s);
      nichtVerwendbar = true;
    }
    werte.stufeNichtVerwendbar[static_cast<std::size_t>(s - 1)] = nichtVerwendbar ? 1 : 0;
  }
  return werte;
}

void AbgeleiteteWerteSetzen(KontenTabelle& konten, const AbgeleiteteWerte& werte) {
  konten.klassenGrenzen = werte.klassenGrenzen;
  konten.sammelKontoIndex = werte.sammelKontoIndex;
  konten.startKapitalIndex = werte.startKapitalIndex;
  // stufenNichtInAllenKlassen is not stored; it serves only the warnings.
  konten.stufeNichtVerwendbar = werte.stufeNichtVerwendbar;
  konten.keineDebitoren = werte.keineDebitoren;
  konten.keineKreditoren = werte.keineKreditoren;
}

std::vector<Regelverstoss> KontenplanPruefen(const KontenTabelle& konten) {
  std::vector<Regelverstoss> verstoesse;
  const int letzte = Letzte(konten);
  for (int i = 1; i <= letzte; ++i) {
    const KontoZeile& z = konten[i];
    // Blank lines are skipped. Any other line can add several entries, one for each of rules 1 to
    // 4 it breaks.
    if (z.IstLeer()) continue;
    // When KontoSuchen finds another line for the same number, this line is reported as a
    // duplicate; number 0 is exempt.
    if (z.kontoNr != 0 && konten.KontoSuchen(z.kontoNr) != i) verstoesse.push_back({1, i});
    if (z.kontoStufe == StufeDetailkonto && (z.kontoNr < 1 || z.kontoNr > MaxKontoNr)) verstoesse.push_back({2, i});
    const bool nurDetail = z.kontoArt == ArtDebitor || z.kontoArt == ArtKreditor || z.kontoArt == ArtSammel ||
                           z.kontoArt == ArtStartkapital;
    // Detail level and detail type must go together, and the Debitor, Kreditor, Sammel and
    // Startkapital kinds also demand the detail level.
    const bool stufeTypPassen = (z.kontoStufe == StufeDetailkonto) == (z.kontoTyp == TypDetail);
    if (!stufeTypPassen || (nurDetail && z.kontoStufe != StufeDetailkonto)) verstoesse.push_back({3, i});
    if (z.kontoBezeichnung.empty() || z.kontoStufe == 0 || z.kontoTyp == 0 || z.kontoArt == 0)
      verstoesse.push_back({4, i});
  }
  const KlassenBereicheErgebnis bereiche = KlassenBereiche(konten);
  if (KlassenReihenfolgePruefen(bereiche.klassen) != 0) verstoesse.push_back({5, 0});
  for (const int art : {ArtDebitor, ArtKreditor}) {
    const ArtBlock block = ArtBlockSuchen(konten, art);
    if (!block.zusammenhaengend) verstoesse.push_back({6, block.bereich.erste});
  }
  if (bereiche.fehlerText != 0) verstoesse.push_back({7, bereiche.fehlerZeile});
  return verstoesse;
}

}  // namespace kalvio
