// The text numbers of the sheets, the journal and the search: one name for each entry of the text table
// that this layer shows; with the layers below, one name for each number.
#pragma once

#include "store/Textnummern.h"

namespace kalvio {

// Each constant is a fixed index into the text table that the dialogs pass to the model's Text
// lookup; changing a value shows another entry without any compile error.
inline constexpr TextId TextBelegnummernAnzeigen = 101;
inline constexpr TextId TextGanzesBlatt = 102;
inline constexpr TextId TextKontenlisteAnsch = 103;
inline constexpr TextId TextKontoNrLabel = 104;
inline constexpr TextId TextMonatOption = 105;
inline constexpr TextId TextOffenePostenBox = 106;
inline constexpr TextId TextPeriodeOption = 107;
inline constexpr TextId TextKontostandOption = 108;
inline constexpr TextId TextFremdwaehrungAnzeigen = 109;
inline constexpr TextId TextVonTT = 110;
inline constexpr TextId TextMMDoppelpunkt = 111;
inline constexpr TextId TextBisTT = 112;
inline constexpr TextId TextVonMM = 113;
inline constexpr TextId TextTTDoppelpunkt = 114;
inline constexpr TextId TextBisMM = 115;
inline constexpr TextId TextAnschauenKontoblatt = 116;
inline constexpr TextId TextDruckenEinzelKonto = 117;
inline constexpr TextId TextDruckenKontenbereich = 118;
inline constexpr TextId TextVonNr = 119;
inline constexpr TextId TextBisNr = 120;
inline constexpr TextId TextExportierenEinzelKonto = 121;
inline constexpr TextId TextKontoblattInVorbereitung = 122;
// 124 follows 122 here: this file gives no name to 123.
inline constexpr TextId TextBisNrBlau = 124;
inline constexpr TextId TextFalscheReihenfolge = 125;
inline constexpr TextId TextKontoCaption = 126;
inline constexpr TextId TextMonatCaption = 127;
inline constexpr TextId TextPeriodeCaption = 128;
inline constexpr TextId TextOpCaption = 129;
inline constexpr TextId TextKontostandCaption = 130;
inline constexpr TextId TextInWaehrung = 131;
// From here on the numbers are sparse, so a new name must take its number from the text table, not
// from the line above.
inline constexpr TextId TextJournalBetrag = 277;
inline constexpr TextId TextSpalteText = 280;
inline constexpr TextId TextSpalteMarke = 281;
inline constexpr TextId TextSpalteNr = 282;
inline constexpr TextId TextDarstellungZuGross = 330;
inline constexpr TextId TextKontoHeisst = 331;
inline constexpr TextId TextKeineBuchungenGefunden = 332;
inline constexpr TextId TextSuchAendern = 333;
inline constexpr TextId TextBelegOption = 334;
inline constexpr TextId TextBetrAddBox = 335;
inline constexpr TextId TextBetragOption = 336;
inline constexpr TextId TextSuchenNach = 337;
inline constexpr TextId TextGanzWortBox = 338;
inline constexpr TextId TextGrossKleinBox = 339;
inline constexpr TextId TextSuchKopieren = 340;
inline constexpr TextId TextMemoTextOption = 341;
inline constexpr TextId TextOpOption = 342;
inline constexpr TextId TextStartButton = 343;
inline constexpr TextId TextTextOption = 344;
inline constexpr TextId TextBuchungenSuchen = 345;
inline constexpr TextId TextKtoCaption = 346;
// The Titel names share the TextId type with the Text names; only the prefix differs.
inline constexpr TextId TitelKto = 347;
inline constexpr TextId TitelGkto = 348;
inline constexpr TextId TitelSoll = 349;
inline constexpr TextId TitelHaben = 350;
inline constexpr TextId TitelBeleg = 351;
inline constexpr TextId TextVon = 352;
inline constexpr TextId TextBis = 353;
// 453 to 475 form one run, except 456, which has no name here.
inline constexpr TextId TextDruckeJournal = 453;
inline constexpr TextId TextJournalNachNummerGeordnet = 454;
inline constexpr TextId TextJournalNachDatumGeordnet = 455;
inline constexpr TextId TextJournalDruckBeleg = 457;
inline constexpr TextId TextJournalDruckSoll = 458;
inline constexpr TextId TextJournalDruckHaben = 459;
inline constexpr TextId TextJournalDruckBetrag = 460;
inline constexpr TextId TextJournalDruckNr = 461;
inline constexpr TextId TextDruckeKontoblatt = 462;
inline constexpr TextId TextDruckeKontoblattSeite = 463;
inline constexpr TextId TextKopfKonto = 464;
inline constexpr TextId TextKopfInWaehrung = 465;
inline constexpr TextId TextDruckBelegNr = 466;
inline constexpr TextId TextDruckGkto = 467;
inline constexpr TextId TextDruckSoll = 468;
inline constexpr TextId TextDruckHaben = 469;
inline constexpr TextId TextDruckSaldo = 470;
inline constexpr TextId TextDruckNr = 471;
inline constexpr TextId TextUmsatztotalMonat = 472;
inline constexpr TextId TextBlattSaldovortrag = 473;
inline constexpr TextId TextTotalOffenePosten = 474;
inline constexpr TextId TextUmsatztotalPeriode = 475;
// 545 to 548 form a short run of their own.
inline constexpr TextId TextJournalSollkonto = 545;
inline constexpr TextId TextJournalHabenkonto = 546;
inline constexpr TextId TextExportBeleg = 547;
inline constexpr TextId TextBlattSaldo = 548;
// 650 to 669 follow one another without a gap.
inline constexpr TextId TextJournalZuGross = 650;
inline constexpr TextId TextJournalAendern = 651;
inline constexpr TextId TextJournalBisNummer = 652;
inline constexpr TextId TextJournalDrucken = 653;
inline constexpr TextId TextJournalRahmen = 654;
inline constexpr TextId TextJournalKontenliste = 655;
inline constexpr TextId TextJournalLoeschen = 656;
inline constexpr TextId TextJournalNachDatNr = 657;
inline constexpr TextId TextJournalNachKtoDatNr = 658;
inline constexpr TextId TextJournalBisKonto = 659;
inline constexpr TextId TextJournalNachNr = 660;
inline constexpr TextId TextJournalVonKonto = 661;
inline constexpr TextId TextJournalVonNummer = 662;
inline constexpr TextId TextJournalAnschauen = 663;
inline constexpr TextId TextJournalDruckenCaption = 664;
inline constexpr TextId TextJournalImportformat = 665;
inline constexpr TextId TextJournalKontoOhneBuchungen = 666;
inline constexpr TextId TextJournalInVorbereitung = 667;
inline constexpr TextId TextJournalKeineBuchungen = 668;
inline constexpr TextId TextJournalNachNrGeordnet = 669;  // 670, 671: by day, by account
// 770 to 794 are named here except 776 and 784 to 789.
inline constexpr TextId TextNeuberechnungFrage = 770;
inline constexpr TextId TextBlattZuGross = 771;
inline constexpr TextId TextMenueHinzufuegen = 772;
inline constexpr TextId TextMenueAendern = 773;
inline constexpr TextId TextMenueDruck = 774;
inline constexpr TextId TextMenueKopieren = 775;
inline constexpr TextId TextMenueLoeschen = 777;
inline constexpr TextId TextMenueNeuberechnen = 778;
inline constexpr TextId TextMenueSuchen = 779;
inline constexpr TextId TextMenueSucheImKonto = 780;
inline constexpr TextId TextMenueGesamtsuche = 781;
inline constexpr TextId TextBlattBeleg = 782;
inline constexpr TextId TextTotal = 783;
inline constexpr TextId TextKtoblattModeAbbrechen = 790;
inline constexpr TextId TextHinweisNeuberechnungFrame = 791;
inline constexpr TextId TextOptionenKontoblatt = 792;
inline constexpr TextId TextImmerHinweisen = 793;
inline constexpr TextId TextNieHinweisen = 794;

// Text of our own: the caption while exporting.
inline constexpr TextId TextJournalExportieren = 1534;

// The statements and the overviews: the titles of the expense and revenue
// blocks, the frame of the levels and its four choices.
inline constexpr TextId TextAufwandTitel = 193;
inline constexpr TextId TextErtragTitel = 194;
// The frame's title is 200 and its first choice is 203; 201 and 202 get no names here.
inline constexpr TextId TextDetaillierungsgrad = 200;
inline constexpr TextId TextStufe1 = 203;  // 204, 205, 206: levels 2 to 4

}  // namespace kalvio
