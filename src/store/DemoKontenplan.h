// The chart of accounts of the demo accounting: a small office-supplies
// trader's chart in four levels with German names, its automatic VAT
// templates, the lines of its VAT pre-return and its statistics accounts.
#pragma once

#include <cstdint>

#include "files/StrukturInhalt.h"

namespace kalvio::demo {

// The posting accounts the demo's postings use, by number.
namespace konto {
inline constexpr std::int32_t Kasse = 1000;
inline constexpr std::int32_t Bank = 1020;
inline constexpr std::int32_t Sparkonto = 1030;
inline constexpr std::int32_t ErsterDebitor = 1100;  // 1100 to 1105
inline constexpr int AnzahlDebitoren = 6;
inline constexpr std::int32_t Vorsteuer19 = 1170;
inline constexpr std::int32_t Vorsteuer7 = 1171;
inline constexpr std::int32_t Warenvorrat = 1200;
inline constexpr std::int32_t Bueromaschinen = 1400;
inline constexpr std::int32_t Ausstattung = 1410;
inline constexpr std::int32_t Fahrzeuge = 1420;
inline constexpr std::int32_t ErsterKreditor = 2000;  // 2000 to 2004
inline constexpr int AnzahlKreditoren = 5;
inline constexpr std::int32_t Umsatzsteuer19 = 2100;
inline constexpr std::int32_t Umsatzsteuer7 = 2101;
inline constexpr std::int32_t VerbSozialversicherung = 2110;
inline constexpr std::int32_t VerbLohnsteuer = 2120;
inline constexpr std::int32_t Sammelkonto = 2190;
inline constexpr std::int32_t Darlehen = 2300;
inline constexpr std::int32_t Eigenkapital = 2800;
inline constexpr std::int32_t Privat = 2850;
inline constexpr std::int32_t Wareneinkauf19 = 3000;
inline constexpr std::int32_t Wareneinkauf7 = 3010;
inline constexpr std::int32_t Loehne = 3200;
inline constexpr std::int32_t SozialeAbgaben = 3210;
inline constexpr std::int32_t Miete = 3300;
inline constexpr std::int32_t Nebenkosten = 3310;
inline constexpr std::int32_t Treibstoff = 3400;
inline constexpr std::int32_t FahrzeugVersicherung = 3410;
inline constexpr std::int32_t FahrzeugReparatur = 3420;
inline constexpr std::int32_t Bueromaterial = 3500;
inline constexpr std::int32_t Telefon = 3510;
inline constexpr std::int32_t Porto = 3520;
inline constexpr std::int32_t Beratung = 3530;
inline constexpr std::int32_t Versicherungen = 3540;
inline constexpr std::int32_t Beitraege = 3550;
inline constexpr std::int32_t Werbung = 3600;
inline constexpr std::int32_t Abschreibungen = 3700;
inline constexpr std::int32_t Zinsaufwand = 3800;
inline constexpr std::int32_t Bankspesen = 3810;
inline constexpr std::int32_t Warenverkauf19 = 4000;
inline constexpr std::int32_t Warenverkauf7 = 4010;
inline constexpr std::int32_t Dienstleistungen = 4200;
inline constexpr std::int32_t Zinsertraege = 4800;
}  // namespace konto

// The four automatic tax templates, in template order: sales tax 19 % and
// 7 %, input tax 19 % and 7 %.
inline constexpr int VorlageUmsatzsteuer19 = 0;
inline constexpr int VorlageUmsatzsteuer7 = 1;
inline constexpr int VorlageVorsteuer19 = 2;
inline constexpr int VorlageVorsteuer7 = 3;

// Fills the chart with its derived values (class boundaries, collective and
// opening-capital lines, levels), the planning kinds, the tax templates
// linked to their revenue and expense accounts, the VAT pre-return lines
// and the statistics accounts. The template texts take their labels from
// the German block of the text table: the demo is German.
void KontenplanSetzen(StrukturInhalt& inhalt);

}  // namespace kalvio::demo
