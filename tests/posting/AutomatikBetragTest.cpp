// The amount of an automatic posting against the exact product: many bases
// of every display setting times rates as the definition window writes them
// into a template and the posting reads them back, each result checked to
// lie within half a unit of |base| x the rate's decimal text, halves up.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "base/Betraege.h"
#include "posting/AutoBuDefModell.h"
#include "posting/Automatik.h"
#include "posting/AutomatikArten.h"

namespace kalvio {
namespace {

__extension__ using Gross = __int128;

// A rate text ("-7.49306197964847%") as an exact fraction ziffern / 10^stellen,
// the percent included. Its digits by hand, not through a double.
struct Bruch {
  Gross ziffern = 0;
  int stellen = 2;
};
Bruch BruchAusText(const std::string& text) {
  Bruch b;
  bool nachkomma = false;
  for (char c : text) {
    EXPECT_NE(c, 'e') << text;
    if (c == '.') nachkomma = true;
    if (c < '0' || c > '9') continue;
    b.ziffern = b.ziffern * 10 + (c - '0');
    if (nachkomma) ++b.stellen;
  }
  return b;
}

Gross ZehnHoch(int n) {
  Gross p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

std::int64_t Einheit(int darstellung) {
  return darstellung == Ganzzahlig ? 10000 : darstellung == DreiDezimalen ? 10 : 100;
}

struct Zaehler {
  int faelle = 0, halbe = 0, abweichungen = 0;
  std::string beispiele;
};

// Checks one base and rate text; counts exact halves and deviations.
void Pruefen(std::int64_t basis, const std::string& text, int darstellung, Zaehler& z) {
  BuchungsVorlage v;
  v.vorlageBetrag = text;
  const auto satz = VorlagenSatz(v);
  ASSERT_TRUE(satz) << text;
  const auto ergebnis = AutomatikBetrag(Geldbetrag::AusRoh(basis), *satz, darstellung);

  // Exact, in ten-thousandths x 10^stellen: |base| x ziffern. The result n
  // units of u must satisfy (2n - 1) u <= 2 x < (2n + 1) u.
  const Bruch r = BruchAusText(text);
  const Gross u = Einheit(darstellung);
  const Gross skala = ZehnHoch(r.stellen);
  const Gross doppelt = 2 * Gross{basis < 0 ? -basis : basis} * r.ziffern;
  const std::int64_t grenze = (darstellung == Ganzzahlig ? 9999999999LL : 100000000LL) * Geldbetrag::Faktor;
  ++z.faelle;
  bool richtig = false;
  if (!ergebnis) {
    richtig = doppelt >= (2 * (grenze / u) + 1) * u * skala;  // beyond the limit once rounded
  } else {
    const std::int64_t roh = ergebnis->Roh();
    const Gross n = Gross{roh < 0 ? -roh : roh} / u;
    const bool gegen = roh == 0 || (roh < 0) == (basis > 0);
    richtig = gegen && roh % u == 0 && (2 * n - 1) * u * skala <= doppelt && doppelt < (2 * n + 1) * u * skala &&
              n * u <= grenze;
    if ((2 * n - 1) * u * skala == doppelt) ++z.halbe;
  }
  if (!richtig && ++z.abweichungen <= 5)
    z.beispiele += "\n  " + Geldbetrag::AusRoh(basis).Dezimaltext() + " x " + text + " (" +
                   std::to_string(darstellung) + ") gives " + (ergebnis ? ergebnis->Dezimaltext() : "none");
}

TEST(AutomatikBetrag, EinmalGerundetAusDemGenauenProdukt) {
  const int arten[] = {VorlageVorsteuer,       VorlageMwSt,           VorlageSaldosteuer,    VorlageGewSkontiNetto,
                       VorlageGewSkontiBrutto, VorlageErhSkontiNetto, VorlageBenutzerBrutto, VorlageBenutzerNetto};
  std::mt19937_64 zufall(26);
  const auto bis = [&](std::int64_t n) { return std::uniform_int_distribution<std::int64_t>(0, n)(zufall); };
  for (const int darstellung : {ZweiDezimalen, Ganzzahlig, DreiDezimalen}) {
    SCOPED_TRACE(darstellung);
    Zaehler z;
    for (int i = 0; i < 100000; ++i) {
      // A rate typed with two decimals, or now and then with five; the
      // template holds r as the window writes it (15 digits).
      const int art = arten[bis(static_cast<std::int64_t>(std::size(arten)) - 1)];
      const double p =
          bis(4) == 0 ? static_cast<double>(100 + bis(2999900)) / 100000 : static_cast<double>(1 + bis(2999)) / 100;
      const std::string text = SatzText(SatzVorzeichen(art) * EffektiverSatz(art, p).value());
      // Bases of the shown unit mostly, some with all four decimals, from
      // cents to the posting limit, of either sign.
      const auto obergrenze =
          static_cast<std::int64_t>(ZehnHoch(1 + static_cast<int>(bis(darstellung == Ganzzahlig ? 13 : 11))));
      std::int64_t basis = 1 + bis(obergrenze - 1);
      if (bis(4) != 0) basis = std::max<std::int64_t>(basis / Einheit(darstellung), 1) * Einheit(darstellung);
      if (bis(1) == 0) basis = -basis;
      Pruefen(basis, text, darstellung, z);
    }
    EXPECT_EQ(z.abweichungen, 0) << "of " << z.faelle << ":" << z.beispiele;
    EXPECT_GT(z.halbe, 0) << "exact halves were met";
  }
}

}  // namespace
}  // namespace kalvio
