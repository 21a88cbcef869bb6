// The text numbers of the overviews and of the lists and memos on paper and
// in files: one name for each entry of the text table that this layer shows.
#pragma once

#include "views/Textnummern.h"

namespace kalvio {

// These names differ from those in planning/PlanTextnummern.h, so both headers can be included
// together even where their numbers coincide.
inline constexpr TextId TextNamenAktiven = 443;
inline constexpr TextId TextNamenPassiven = 444;
inline constexpr TextId TextNamenAufwand = 449;
inline constexpr TextId TextNamenErtrag = 450;
inline constexpr TextId TextDruckeMemoBuchung = 476;
inline constexpr TextId TextDebitorArt = 478;
inline constexpr TextId TextKreditorArt = 479;
inline constexpr TextId TextSammelkontoArt = 480;
inline constexpr TextId TextStartkapitalArt = 481;
inline constexpr TextId TextTotalAufwand = 489;
inline constexpr TextId TextTotalErtrag = 490;
inline constexpr TextId TextErtragMinusAufwand = 491;
inline constexpr TextId TextListeJahrUe = 492;
inline constexpr TextId TextDruckKonto = 493;
inline constexpr TextId TextDruckVorjahr = 494;
inline constexpr TextId TextDruckBisher = 495;
inline constexpr TextId TextDruckBisherPlus = 496;
inline constexpr TextId TextSpalteK = 497;
inline constexpr TextId TextDruckKontoNr = 498;
inline constexpr TextId TextKeinMonat = 499;
// Number 500 is also TextPlanSchaetzung, and changing this entry changes the planning window's
// text too.
inline constexpr TextId TextSchaetzung = 500;
inline constexpr TextId TextListeMonUe = 501;
inline constexpr TextId TextDruckSchaetzung = 502;
inline constexpr TextId TextDruckAktuell = 503;
inline constexpr TextId TextExportJahrUe = 549;
// Numbers 550 to 552 are shared with TextPlanVorjahr, TextPlanBudget and TextPlanBisher in
// planning/PlanTextnummern.h.
inline constexpr TextId TextVorjahr = 550;
inline constexpr TextId TextBudget = 551;
inline constexpr TextId TextBisher = 552;
inline constexpr TextId TextBisherPlus = 553;
inline constexpr TextId TextExportMonUe = 554;
inline constexpr TextId TextAktuell = 555;
// The memo texts 556 to 560 sit just below TextMemoZuKonto (561) in planning/PlanTextnummern.h.
inline constexpr TextId TextMemoKopfBuchung = 556;
inline constexpr TextId TextMemoVom = 557;
inline constexpr TextId TextMemoKonten = 558;
inline constexpr TextId TextMemoUnd = 559;
inline constexpr TextId TextMemoOffenerPosten = 560;
inline constexpr TextId TextJahrUeInVorbereitung = 640;
inline constexpr TextId TextJahrUeCaption = 641;
inline constexpr TextId TextJahrUeDrucken = 642;
inline constexpr TextId TextJahresuebersicht = 643;
inline constexpr TextId TextJahrUeKontoblatt = 644;
inline constexpr TextId TextKontoPlanen = 645;
inline constexpr TextId TextAnschauenJahrUe = 646;
inline constexpr TextId TextDruckenJahrUe = 647;
inline constexpr TextId TextMonUeDrucken = 904;
inline constexpr TextId TextMonUeKontoblatt = 905;
inline constexpr TextId TextMonatWahl = 906;
inline constexpr TextId TextMonUeInVorbereitung = 920;
inline constexpr TextId TextMonUeCaption = 921;
inline constexpr TextId TextMonatsuebersicht = 922;
inline constexpr TextId TextAnschauenMonUe = 923;
inline constexpr TextId TextDruckenMonUe = 924;
// Unlike the other print labels in the 490s and 500s, this one reuses 1012, the same entry as the
// window's budget column heading TextSpalteBudget.
inline constexpr TextId TextDruckBudget = 1012;
inline constexpr TextId TextMitDiagramm = 1615;

}  // namespace kalvio
