// The text numbers of posting entry: one name for each entry of the text table
// that this layer shows; with the layers below, one name for each number.
#pragma once

#include "accounts/Textnummern.h"

namespace kalvio {

// Each value is an index into the language's text table. Gaps between numbers are entries that
// this layer does not name.
inline constexpr TextId TextMarkeMemo = 50;
inline constexpr TextId TextMarkeOffen = 51;
inline constexpr TextId TextSteuerkontoNr = 140;
inline constexpr TextId TextSteuersatz = 141;
inline constexpr TextId TextAutomatikBezeichnung = 142;
inline constexpr TextId TextSkontoAufwandNr = 143;
inline constexpr TextId TextSkontosatz = 144;
inline constexpr TextId TextZusatztext = 145;
inline constexpr TextId TextAutomatikCaption = 146;
inline constexpr TextId TextAutomatikAbbrechen = 147;
inline constexpr TextId TextBenutzerSteuer = 148;
inline constexpr TextId TextNettoBasis = 149;
inline constexpr TextId TextBruttoBasis = 150;
inline constexpr TextId TextSchweizerNettoSteuer = 151;
inline constexpr TextId TextErhalteneSkonti = 152;
inline constexpr TextId TextBuchungsart = 153;
inline constexpr TextId TextGewaehrteSkonti = 154;
inline constexpr TextId TextAutomatikKontenliste = 156;
inline constexpr TextId TextSatzOhneVorsteuer = 159;
inline constexpr TextId TextMehrwertsteuer = 160;
inline constexpr TextId TextTaste = 161;
inline constexpr TextId TextVorsteuer = 162;
inline constexpr TextId TextSkontoErtragNr = 163;
inline constexpr TextId TextMwStKontoNr = 164;
inline constexpr TextId TextMwStSatz = 165;
inline constexpr TextId TextAutomatikVorhanden = 166;
inline constexpr TextId TextKontonummerFehlt = 167;
inline constexpr TextId TextProzentsatzFehlt = 168;
inline constexpr TextId TextTasteVerwendet = 169;
inline constexpr TextId TextLabelVorsteuer = 170;
inline constexpr TextId TextLabelMehrwertsteuer = 171;
inline constexpr TextId TextLabelGewSkonti = 172;
inline constexpr TextId TextLabelErhSkonti = 173;
inline constexpr TextId TextLabelBenutzer = 174;
inline constexpr TextId TextReferenzMuster = 175;
inline constexpr TextId TextVorsteuerKontoNr = 176;
// The caption texts for changing, adding and copying a posting.
inline constexpr TextId TextCaptionAendern = 250;
inline constexpr TextId TextCaptionHinzufuegen = 251;
inline constexpr TextId TextTagKuerzel = 252;  // "TT"
inline constexpr TextId TextCaptionKopieren = 253;
inline constexpr TextId TextAbbrechen = 255;
inline constexpr TextId TextFremdwaehrung = 257;
inline constexpr TextId TextKurs = 258;
inline constexpr TextId TextSammelbetrag = 262;
// Buchen_Form reads Label2 to Label5 as TextBetragLabel plus 0 to 3, so these four entries must
// stay consecutive.
inline constexpr TextId TextBetragLabel = 263;  // 263 to 266: amount, K1, K2, text
// The caption of Label6, over the number field that cannot be edited.
inline constexpr TextId TextExportNr = 267;
inline constexpr TextId TextLoeschen = 269;
inline constexpr TextId TextBelegnummer = 273;
// The caption of the posting button. TextAbbrechen, TextFremdwaehrung and TextLoeschen label the
// neighbouring buttons in the same way.
inline constexpr TextId TextVerbuchen = 274;

// The 30-character texts of the grid's titles.
inline constexpr TextId TextSpalteMemo = 275;
// Buchen_Form builds the headers as TextSpalteDatum plus 0 to ListenSpalten−1. With seven columns
// that is 276 to 282, so 283 must stay just past them. TextSpalteMemo (275) is not a header; it
// captions the Memo button.
inline constexpr TextId TextSpalteDatum = 276;  // 276 to 282: the column headers
inline constexpr TextId TextKeineHauptbuchung = 283;
inline constexpr TextId TextSchonGeloescht = 284;
inline constexpr TextId TextWirklichLoeschen = 285;
inline constexpr TextId TextSteuerbuchungAuchGeloescht = 286;
// Buchen_Form turns on overwrite typing only when the model's mode text equals this entry.
inline constexpr TextId TextUeberschreiben = 287;
inline constexpr TextId TextEinfuegen = 288;
inline constexpr TextId TextKapazitaetErschoepft = 289;
inline constexpr TextId TextKontoEroeffnen = 290;
inline constexpr TextId TextGegenkontoEroeffnen = 291;
inline constexpr TextId TextSteuerbuchungAngepasst = 292;
inline constexpr TextId TextErstImJournalSichtbar = 293;
inline constexpr TextId TextSteuerbuchungNr = 294;
inline constexpr TextId TextWurdeHinzugefuegt = 295;
inline constexpr TextId TextTaschenrechner = 380;
inline constexpr TextId TextResultat = 381;
inline constexpr TextId TextNegativUebernehmen = 382;
inline constexpr TextId TextRechnerAbbrechen = 383;
inline constexpr TextId TextRunden = 384;
inline constexpr TextId TextUebernehmen = 385;
inline constexpr TextId TextEntfernen = 430;
inline constexpr TextId TextHinzufuegen = 431;
inline constexpr TextId TextMemoAbbrechen = 880;
inline constexpr TextId TextMemoDrucken = 881;
inline constexpr TextId TextMemoLoeschen = 882;
inline constexpr TextId TextOffenerPosten = 883;
inline constexpr TextId TextMemoZuBuchung = 884;
inline constexpr TextId TextIstOffenerPosten = 886;
inline constexpr TextId TextMemoZurPlanung = 887;
inline constexpr TextId TextPlanMemoMarke = 888;
inline constexpr TextId TextSteuerbuchungAnpassen = 1130;
inline constexpr TextId TextBuchungAendern = 1131;
inline constexpr TextId TextBuchungLoeschen = 1132;
// TextTextmodeAbbrechen, TextEingabemodus, TextEinfuegemodus and TextOptionenBuchungsformular are
// the cancel text, first frame, first option and caption that TextmodeModell hands to
// OptionenModell.
inline constexpr TextId TextTextmodeAbbrechen = 1140;
inline constexpr TextId TextEingabemodus = 1141;
inline constexpr TextId TextBuchungstextOption = 1142;
inline constexpr TextId TextBelegnummerFeld = 1143;
inline constexpr TextId TextEinfuegemodus = 1144;
inline constexpr TextId TextOptionenBuchungsformular = 1150;
// VerknuepfModell prefixes this to the account number for its caption. The question is built as
// TextVerknuepfenFrage, then the number, a space and the name, then TextVerknuepfenFrageEnde.
inline constexpr TextId TextVerknuepfenKontoNr = 1240;
inline constexpr TextId TextVerknuepfenFrage = 1241;
inline constexpr TextId TextVerknuepfenFrageEnde = 1242;
// VerknuepfModell::Hinzufuegen reports this when the chosen account is already linked to the same
// template.
inline constexpr TextId TextSchonZugewiesen = 1243;
inline constexpr TextId TextKontenGleich = 1250;
inline constexpr TextId TextNurStartkapitalAmErstenTag = 1251;
inline constexpr TextId TextStartkapitalNurAmErstenTag = 1252;
inline constexpr TextId TextBuchungstextFehlt = 1253;

// Texts of our own: the captions of the buttons without one in the table.
inline constexpr TextId TextAendernKnopf = 1541;
// KnopfBauen shows these captions through the model's Text, like the table's own entries.
inline constexpr TextId TextKopierenKnopf = 1542;
inline constexpr TextId TextStartSaBu = 1543;
inline constexpr TextId TextEndSaBu = 1544;
inline constexpr TextId TextStandardKnopf = 1545;
inline constexpr TextId TextRechnerKnopf = 1546;
inline constexpr TextId TextKontenlisteKnopf = 1547;

// "The automatic posting was not made: account ... does not exist as a
// posting account." (followed by the account number).
inline constexpr TextId TextAutomatikKontoFehlt = 1551;
inline constexpr TextId TextUnzulaessigerSatz = 1552;
// VerknuepfModell::Hinzufuegen reports this when another automatic template is already triggered
// by the account.
inline constexpr TextId TextAndereAutomatik = 1553;

}  // namespace kalvio
