/*
 * Formatters that the print and export plans name per column turn one typed report value into
 * text. Each looks only for the alternatives it handles and returns empty text for any other, so a
 * column given the wrong kind of value stays blank. Numbers come from a shared helper, dates go
 * through the regional date texts, and amounts go through the amount picture or the export
 * picture.
 */
#include "output/Spaltenplan.h"

#include "base/Betraege.h"

namespace kalvio {
namespace {

constexpr std::string_view kBetragsBild = "##,###,##0.00";

// The number a value holds; nullopt for a text, a date or an amount.
std::optional<std::int64_t> Zahl(const BerichtWert& wert) {
  // Account and posting numbers print as their plain digits, like any integer.
  if (const auto* k = std::get_if<KontoNrWert>(&wert)) return k->nr;
  if (const auto* b = std::get_if<BuchungsNrWert>(&wert)) return b->nr;
  if (const auto* n = std::get_if<std::int64_t>(&wert)) return *n;
  return std::nullopt;
}

}  // namespace

std::string FormatText(const BerichtWert& wert, const FormatKontext&) {
  if (const auto* text = std::get_if<std::string>(&wert)) return *text;
  // A date or an amount in a text column yields empty text, not a conversion.
  if (const auto zahl = Zahl(wert)) return std::to_string(*zahl);
  return {};
}

std::string FormatNummer(const BerichtWert& wert, const FormatKontext&) {
  const auto zahl = Zahl(wert);
  // A zero number is left blank, so an account number of 0 prints nothing, while 42 prints "42".
  return zahl && *zahl != 0 ? std::to_string(*zahl) : std::string();
}

std::string FormatTagMonat(const BerichtWert& wert, const FormatKontext& kontext) {
  const auto* d = std::get_if<Tagesdatum>(&wert);
  return d ? TagMonatText(d->tag, d->monat, kontext.datum) : std::string();
}

std::string FormatDatum(const BerichtWert& wert, const FormatKontext& kontext) {
  const auto* d = std::get_if<Tagesdatum>(&wert);
  if (!d) return {};
  // A date without a year prints only day and month, as FormatTagMonat would.
  return d->jahr.empty() ? TagMonatText(d->tag, d->monat, kontext.datum)
                         : DatumText(d->tag, d->monat, d->jahr, kontext.datum);
}

std::string FormatBetrag(const BerichtWert& wert, const FormatKontext& kontext) {
  // A foreign amount carries its own decimals, which override the context's display mode.
  if (const auto* fremd = std::get_if<FremdBetrag>(&wert))
    return BetragZeigen(fremd->betrag, kBetragsBild, fremd->darstellung, kontext.zahl);
  const auto* betrag = std::get_if<Geldbetrag>(&wert);
  return betrag ? BetragZeigen(*betrag, kBetragsBild, kontext.darstellung, kontext.zahl) : std::string();
}

std::string ExportBetrag(Geldbetrag betrag, int darstellung, const Zahlformat& zahl) {
  // Uses the raw value and the export picture adapted to the decimals, so no thousands separators
  // appear.
  return ZahlFormatieren(betrag.Roh(), ExportBetragsFormat(ExportBetragsBild, darstellung), zahl);
}

std::string FormatExportBetrag(const BerichtWert& wert, const FormatKontext& kontext) {
  if (const auto* fremd = std::get_if<FremdBetrag>(&wert))
    return ExportBetrag(fremd->betrag, fremd->darstellung, kontext.zahl);
  const auto* betrag = std::get_if<Geldbetrag>(&wert);
  return betrag ? ExportBetrag(*betrag, kontext.darstellung, kontext.zahl) : std::string();
}

}  // namespace kalvio
