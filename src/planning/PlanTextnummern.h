// The text numbers of the planning window, its sheet and the planning
// memos: one name for each entry of the text table that they show; with the
// layers below, one name for each number.
#pragma once

#include "views/Textnummern.h"

namespace kalvio {

inline constexpr TextId TextDruckePlanMemo = 477;
// Shares number 500 with TextSchaetzung in planning/Textnummern.h, so both names read the same
// table entry and changing it changes both uses.
inline constexpr TextId TextPlanSchaetzung = 500;
// Numbers 550 to 552 are also named TextVorjahr, TextBudget and TextBisher in
// planning/Textnummern.h.
inline constexpr TextId TextPlanVorjahr = 550;
inline constexpr TextId TextPlanBudget = 551;
inline constexpr TextId TextPlanBisher = 552;
// PlanMemoZeilen appends the account number directly after this text without adding a separator.
inline constexpr TextId TextMemoZuKonto = 561;
inline constexpr TextId TextLetzterMonatFrage = 800;
inline constexpr TextId TextLetzterMonatTitel = 801;
inline constexpr TextId TextBudgetUebernahmeTitel = 839;
inline constexpr TextId TextAntwortJa = 840;
inline constexpr TextId TextAntwortNein = 841;
inline constexpr TextId TextAntwortAlle = 842;
inline constexpr TextId TextAntwortAbbrechen = 843;
inline constexpr TextId TextSchaetzungUeberschreiben = 844;
// PlanEingabeAnwenden returns this against the from-month field when the to month comes before the
// from month in period order.
inline constexpr TextId TextVonBisReihenfolge = 990;
inline constexpr TextId TextPlanAbbrechen = 991;
inline constexpr TextId TextSchaetzungKnopf = 992;
inline constexpr TextId TextBudgetKnopf = 993;
inline constexpr TextId TextPlanDrucken = 994;
inline constexpr TextId TextFixOption = 995;
inline constexpr TextId TextFixWarnung = 996;
inline constexpr TextId TextKontotyp = 997;
inline constexpr TextId TextMonatsdurchschnitte = 998;
inline constexpr TextId TextPlanKontenliste = 999;
inline constexpr TextId TextPlanKontoblatt = 1000;
inline constexpr TextId TextMonatlBetrag = 1001;
inline constexpr TextId TextPlanVon = 1002;
inline constexpr TextId TextPlanBis = 1003;
inline constexpr TextId TextPlanKontoNr = 1004;
inline constexpr TextId TextPlanMemoKnopf = 1005;
inline constexpr TextId TextPlanenKonto = 1006;
inline constexpr TextId TextPlanRechner = 1007;
inline constexpr TextId TextVariabelOption = 1008;
inline constexpr TextId TextVorjahrKnopf = 1009;
inline constexpr TextId TextSpalteMonat = 1010;
inline constexpr TextId TextSpalteVorjahr = 1011;
// Number 1012 is also TextDruckBudget in planning/Textnummern.h, so the window column and that
// print label share one entry.
inline constexpr TextId TextSpalteBudget = 1012;
inline constexpr TextId TextSpalteBishSchaetz = 1013;
inline constexpr TextId TextSpalteAktuell = 1014;
inline constexpr TextId TextSchnittBishSchaetz = 1015;
inline constexpr TextId TextTotalBisher = 1016;
inline constexpr TextId TextTotalSchaetzung = 1017;
inline constexpr TextId TextBisherProzent = 1018;
// Numbers 1019 and 1020 are the refusals that KontoZeigen in PlanKonto.h lists for an account
// outside the expense and revenue detail accounts.
inline constexpr TextId TextNurErfolgskonten = 1019;
inline constexpr TextId TextNurDetailkonten = 1020;

}  // namespace kalvio
