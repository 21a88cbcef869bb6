#include "base/Betraege.h"

#include <algorithm>

namespace kalvio {

std::string BetragsFormat(std::string_view bild, int darstellung) {
  switch (darstellung) {
    case ZweiDezimalen: return std::string(bild);
    case Ganzzahlig:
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
  if (!wert) return std::string(zahlText);
  return ZahlFormatieren(*wert, bild, format);
}

std::string EingabeFormat(Geldbetrag betrag, int darstellung, const Zahlformat& format) {
  const std::string_view bild = EingabeBild(darstellung);
  return bild.empty() ? std::string{} : ZahlFormatieren(betrag.Roh(), bild, format);
}

std::optional<Geldbetrag> BetragLesen(std::string& text, const Zahlformat& format) {
  if (const auto wert = RegionalLesen(text, format)) return Geldbetrag::AusRoh(*wert);
  text = ZahlFormatieren(KlarLesen(text).value_or(0), {}, format);
  return std::nullopt;
}

Geldbetrag BetragRunden(Geldbetrag betrag, int darstellung) {
  std::int64_t einheit = 0;
  switch (darstellung) {
    case ZweiDezimalen: einheit = 100; break;
    case Ganzzahlig: einheit = 10000; break;
    case DreiDezimalen: einheit = 10; break;
    default: return betrag;
  }
  std::int64_t verschoben = 0;
  if (__builtin_add_overflow(betrag.Roh(), einheit / 2, &verschoben)) return betrag;
  std::int64_t vielfaches = verschoben / einheit;
  if (verschoben % einheit < 0) --vielfaches;  // floor, also below zero
  return Geldbetrag::AusRoh(vielfaches * einheit);
}

std::string KommaZuPunkt(std::string_view text) {
  std::string ergebnis(text);
  std::replace(ergebnis.begin(), ergebnis.end(), ',', '.');
  return ergebnis;
}

Geldbetrag GespeicherterBetrag(std::string_view text) {
  return Geldbetrag::AusRoh(KlarLesen(KommaZuPunkt(text)).value_or(0));
}

std::string GespeichertenBetragZeigen(std::string_view text, int darstellung, const Zahlformat& format) {
  const std::string gezeigt = BetragZeigen(GespeicherterBetrag(text), "#########0.00", darstellung, format);
  return EingabeFormat(gezeigt, darstellung, format);
}

}  // namespace kalvio
