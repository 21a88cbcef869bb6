// The text numbers of the standard statements: one name for each entry of the text table
// that this layer shows; with the layers below, one name for each number.
#pragma once

#include "views/Textnummern.h"

namespace kalvio {

// TextDebitorenZusammen and the constants after it are text numbers; the models turn them into
// captions with Text(id) in the session's language.
inline constexpr TextId TextDebitorenZusammen = 180;
inline constexpr TextId TextKreditorenZusammen = 181;
inline constexpr TextId TextBilanzInVorbereitung = 182;
inline constexpr TextId TextInFremdwaehrung = 184;
inline constexpr TextId TextBilanzAm = 186;
inline constexpr TextId TextUndErfolgsrechnung = 187;
inline constexpr TextId TextAktivenTitel = 188;
inline constexpr TextId TextPassivenTitel = 189;
inline constexpr TextId TextReinvermoegenAm = 190;
inline constexpr TextId TextReingewinn = 191;
inline constexpr TextId TextReinverlust = 192;
inline constexpr TextId TextBilanzFehler = 195;
// TextBilanzCaption and the two texts after it have counterparts for the trial balance,
// TextSumSalCaption, TextAnschauenSumSal and TextDruckenSumSal, which SumSalModell::Laden picks
// from by output target.
inline constexpr TextId TextBilanzCaption = 196;
inline constexpr TextId TextBilanzDrucken = 197;
inline constexpr TextId TextBilanzKontoblatt = 202;
// TextBilanzZusammenfassen, TextBilanzKontoblatt and TextBilanzDrucken are the summary box,
// account sheet and print captions that BilanzForm passes to Bauen.
inline constexpr TextId TextBilanzZusammenfassen = 208;
// TextFremdwaehrungenAnzeigen is the caption of BilanzForm's foreign-currency box.
inline constexpr TextId TextFremdwaehrungenAnzeigen = 209;
inline constexpr TextId TextAnschauenBilanz = 210;
inline constexpr TextId TextDruckenBilanz = 211;
inline constexpr TextId TextStichtagTT = 212;
inline constexpr TextId TextStichtagMM = 213;
// TextBezeichnung is the same number as TextVerzeichnisName, so both names load the same text.
inline constexpr TextId TextBezeichnung = TextVerzeichnisName;  // 368
inline constexpr TextId TextAktivenDruck = 443;
inline constexpr TextId TextPassivenDruck = 444;
inline constexpr TextId TextAktivenTabelle = 445;  // 446 to 448: liabilities, expenses, revenues
inline constexpr TextId TextAufwandDruck = 449;
inline constexpr TextId TextErtragDruck = 450;
inline constexpr TextId TextDruckeSumSal = 482;
inline constexpr TextId TextSumSalLB = 483;
inline constexpr TextId TextSumSalEroeffnung = 484;
inline constexpr TextId TextSumSalSummeFuer = 485;
inline constexpr TextId TextSumSalSummePer = 486;
inline constexpr TextId TextSumSalSaldoPer = 487;
inline constexpr TextId TextSumSalSollHaben = 488;
inline constexpr TextId TextKopfBilanzAm = 504;
inline constexpr TextId TextKopfErfolgsrechnung = 505;
inline constexpr TextId TextExportLB = 524;
inline constexpr TextId TextExportEroeffnung = 525;
inline constexpr TextId TextExportSummeFuer = 526;
inline constexpr TextId TextExportSummePer = 527;
inline constexpr TextId TextExportSaldoPer = 528;
inline constexpr TextId TextKontensalden = 562;
// TextSumSalInVorbereitung is the caption while Aufbauen fills the grid. After that, the caption
// becomes the accounting's path, then TextSumSalFuer, then the month's name.
inline constexpr TextId TextSumSalInVorbereitung = 1110;
inline constexpr TextId TextSumSalFuer = 1111;
inline constexpr TextId TextSumSalCaption = 1112;
// TextSumSalDrucken, TextSumSalKontoblatt and TextSumSalZusammenfassen are passed by SumSalForm to
// Bauen; TextSumSalMonat labels its month list.
inline constexpr TextId TextSumSalDrucken = 1113;
inline constexpr TextId TextSumSalKontoblatt = 1114;
inline constexpr TextId TextSumSalMonat = 1115;
inline constexpr TextId TextSumSalZusammenfassen = 1116;
inline constexpr TextId TextAnschauenSumSal = 1117;
inline constexpr TextId TextDruckenSumSal = 1118;
inline constexpr TextId TextSumSalEroeffnungs = 1119;
inline constexpr TextId TextSumSalBilanzwerte = 1120;
inline constexpr TextId TextSumSalGridSummeFuer = 1121;
inline constexpr TextId TextSumSalGridSummePer = 1122;
inline constexpr TextId TextSumSalGridSaldoPer = 1123;
inline constexpr TextId TextWaehrung = 1470;
inline constexpr TextId TextKapital = 1473;
inline constexpr TextId TextErtragMinusAufwand = 1474;
inline constexpr TextId TextEigenkapitalTitel = 1475;
inline constexpr TextId TextVerbindlichkeitenTitel = 1476;
inline constexpr TextId TextVerlustKlammer = 1477;

}  // namespace kalvio
