/*
 * Turns amounts, held as Geldbetrag in ten-thousandths, into display, export and input texts and
 * back, and rounds them to the unit a display setting shows. BetragsFormat picks the format
 * picture for a setting, and the display, export and input functions pass that picture to
 * ZahlFormatieren. The reading functions go through RegionalLesen or KlarLesen.
 */
#include "base/Betraege.h"

#include <algorithm>
#include <limits>

namespace kalvio {

std::string BetragsFormat(std::string_view bild, int darstellung) {
  switch (darstellung) {
    case ZweiDezimalen: return std::string(bild);
    case Ganzzahlig:
      // For whole amounts, the grouped picture is chosen by the length of the given picture. A
      // picture of 13 characters or fewer, such as #########0.00, gives #,###,###,##0; lengths 14
      // to 16 each get one more digit; longer pictures fall back to an empty picture.
      if (bild.size() <= 13) return "#,###,###,##0";
      if (bild.size() == 14) return "##,###,###,##0";
      if (bild.size() == 15) return "###,###,###,##0";
      if (bild.size() == 16) return "#,###,###,###,##0";
      return {};  // the general number format
    case DreiDezimalen: return "##,###,###,##0.000";
    default: return std::string(bild);
  }
}

std::string ExportBetragsFormat(std::string_view bild, int darstellung) {
  std::string ergebnis = BetragsFormat(bild, darstellung);
  // Export keeps the picture but drops the thousands separators.
  std::erase(ergebnis, ',');
  return ergebnis;
}

std::string BetragZeigen(Geldbetrag betrag, std::string_view bild, int darstellung, const Zahlformat& format) {
  return ZahlFormatieren(betrag.Roh(), BetragsFormat(bild, darstellung), format);
}

namespace {

std::string_view EingabeBild(int darstellung) {
  switch (darstellung) {
    case ZweiDezimalen: return "#########0.00";
    case Ganzzahlig: return "#############";
    case DreiDezimalen: return "#########0.000";
    default: return {};
  }
}

}  // namespace

std::string EingabeFormat(std::string_view zahlText, int darstellung, const Zahlformat& format) {
  const std::string_view bild = EingabeBild(darstellung);
  if (bild.empty()) return {};
  const auto wert = RegionalLesen(zahlText, format, true);
  // Text that cannot be read comes back unchanged, while an unknown setting gives an empty text.
  if (!wert) return std::string(zahlText);
  return ZahlFormatieren(*wert, bild, format);
}

std::string EingabeFormat(Geldbetrag betrag, int darstellung, const Zahlformat& format) {
  const std::string_view bild = EingabeBild(darstellung);
  return bild.empty() ? std::string{} : ZahlFormatieren(betrag.Roh(), bild, format);
}

std::optional<Geldbetrag> BetragLesen(std::string& text, const Zahlformat& format) {
  if (const auto wert = RegionalLesen(text, format)) return Geldbetrag::AusRoh(*wert);
  // On failure, the caller's text is rewritten to the plainly read value, or 0, before nullopt is
  // returned.
  text = ZahlFormatieren(KlarLesen(text).value_or(0), {}, format);
  return std::nullopt;
}

namespace {

// The shown unit in ten-thousandths; 0 for an unknown setting.
std::int64_t Einheit(int darstellung) {
  switch (darstellung) {
    case ZweiDezimalen: return 100;
    case Ganzzahlig: return 10000;
    case DreiDezimalen: return 10;
    default: return 0;
  }
}

}  // namespace

Geldbetrag BetragRunden(Geldbetrag betrag, int darstellung) {
  const std::int64_t einheit = Einheit(darstellung);
  if (einheit == 0) return betrag;
  std::int64_t verschoben = 0;
  // Adds half a unit and then floors, so halves round upward. With two decimals, 12345 (1.2345)
  // becomes 12395, which is 123 units, giving 1.23. -12355 becomes -12305, truncates to -123 with
  // remainder -5, and floors to -124, giving -1.24. If the addition would overflow, the amount is
  // returned unrounded.
  if (__builtin_add_overflow(betrag.Roh(), einheit / 2, &verschoben)) return betrag;
  std::int64_t vielfaches = verschoben / einheit;
  if (verschoben % einheit < 0) --vielfaches;  // floor, also below zero
  return Geldbetrag::AusRoh(vielfaches * einheit);
}

std::optional<Geldbetrag> AnteilRunden(Geldbetrag betrag, const Dezimalzahl& faktor, int darstellung) {
  __extension__ using Gross = unsigned __int128;
  const Gross grenze = std::numeric_limits<std::int64_t>::max();
  const Gross einheit = std::max<std::int64_t>(Einheit(darstellung), 1);
  // |betrag| (at most 2^63) x ziffern (below 2^64): below 2^127.
  const auto roh = betrag.Roh();
  // Works on the magnitude of the amount in 128 bits. Example with two decimals: 1.0000 (raw
  // 10000) times 19 x 10^-2 gives produkt 190000 and nenner 10000 after two steps. Then einheiten
  // is (190000 + 5000) / 10000 = 19, giving raw 1900, which is 0.19.
  const Gross produkt =
      Gross{roh < 0 ? 0 - static_cast<std::uint64_t>(roh) : static_cast<std::uint64_t>(roh)} * Gross{faktor.ziffern};
  if (produkt == 0) return Geldbetrag();
  // The product in ten-thousandths is produkt x 10^exponent, rounded to a
  // multiple of einheit: floor((zaehler + nenner / 2) / nenner) einheiten.
  Gross zaehler = produkt;
  Gross nenner = einheit;
  for (int i = 0; i < faktor.exponent; ++i) {
    if (zaehler > grenze * einheit) return std::nullopt;
    zaehler *= 10;
  }
  for (int i = 0; i < -faktor.exponent; ++i) {
    // Ten times this unit is more than twice the product: it rounds to 0
    // (and nenner stays below 2 x zaehler, so nothing overflows).
    if (nenner > zaehler / 5) return Geldbetrag();
    nenner *= 10;
  }
  const Gross einheiten = (zaehler + nenner / 2) / nenner;
  // Refuses a result whose units times einheit would not fit back into an int64 amount.
  if (einheiten > grenze / einheit) return std::nullopt;
  return Geldbetrag::AusRoh(static_cast<std::int64_t>(einheiten * einheit));
}

std::string KommaZuPunkt(std::string_view text) {
  std::string ergebnis(text);
  std::replace(ergebnis.begin(), ergebnis.end(), ',', '.');
  return ergebnis;
}

Geldbetrag GespeicherterBetrag(std::string_view text) {
  // Stored amounts may use a comma as the decimal mark; text that still cannot be read counts as
  // 0.
  return Geldbetrag::AusRoh(KlarLesen(KommaZuPunkt(text)).value_or(0));
}

std::string GespeichertenBetragZeigen(std::string_view text, int darstellung, const Zahlformat& format) {
  const std::string gezeigt = BetragZeigen(GespeicherterBetrag(text), "#########0.00", darstellung, format);
  return EingabeFormat(gezeigt, darstellung, format);
}

}  // namespace kalvio
