// The text numbers of printing and export: one name for each entry of the text table
// that this layer shows; with the layers below, one name for each number.
#pragma once

#include "ledger/Textnummern.h"

namespace kalvio {

inline constexpr TextId TextSchliessen = 20;
inline constexpr TextId TextDruckvorgang = 440;
inline constexpr TextId TextDruckAbbrechen = 441;
inline constexpr TextId TextDruckSeite = 456;
inline constexpr TextId TextListeSumSal = 510;
inline constexpr TextId TextListeKontenplan = 511;
inline constexpr TextId TextListeBuchMemo = 512;
inline constexpr TextId TextListePlanMemo = 513;
inline constexpr TextId TextBenutzerdefiniert = 514;
inline constexpr TextId TextDatenexport = 515;
inline constexpr TextId TextSpaltenBegrenzer = 516;
inline constexpr TextId TextZeichensatz = 517;
inline constexpr TextId TextKomma = 518;
inline constexpr TextId TextAnfuehrungszeichen = 519;
inline constexpr TextId TextWerteSeparator = 520;
inline constexpr TextId TextTabellenkalkulation = 521;
inline constexpr TextId TextSemikolon = 522;
inline constexpr TextId TextLeerzeichen = 523;
inline constexpr TextId TextNameKonten = 529;
inline constexpr TextId TextNameKonto = 530;  // + the account number + ".TXT"
inline constexpr TextId TextNameJournal = 531;
inline constexpr TextId TextNameBilanz = 532;
inline constexpr TextId TextNameSalden = 533;
inline constexpr TextId TextNameGliederungBilanz = 534;
inline constexpr TextId TextNameGliederungErfolg = 535;
inline constexpr TextId TextNameBwa = 536;
inline constexpr TextId TextNameSumSal = 537;
inline constexpr TextId TextNameMonEa = 538;
inline constexpr TextId TextNameJahrUe = 539;
inline constexpr TextId TextNameMonUe = 540;
inline constexpr TextId TextNameNamen = 541;
inline constexpr TextId TextNameMemos = 542;
inline constexpr TextId TextDatenExportiert = 543;
inline constexpr TextId TextExportSchreibfehler = 544;
inline constexpr TextId TextSchriftFehlt1 = 1294;
inline constexpr TextId TextSchriftFehlt2 = 1295;
inline constexpr TextId TextSchriftFehlt3 = 1296;
inline constexpr TextId TextDruckerEinstellen = 1333;
inline constexpr TextId TextKeinDrucker = 1520;
inline constexpr TextId TextDruckFehlgeschlagen = 1521;
inline constexpr TextId TextDruckvorgangAbgebrochen = 1522;

// The print preview's button that prints.
inline constexpr TextId TextVorschauDrucken = 1523;

// The printer set-up: the PDF file as a printer, the note when it is the
// only one, the list's label, the system printer's own set-up.
inline constexpr TextId TextPdfDatei = 1595;
inline constexpr TextId TextNurPdfDatei = 1596;
inline constexpr TextId TextDruckerListe = 1597;
inline constexpr TextId TextDruckerEigenschaften = 1598;

// The chosen range holds nothing to print.
inline constexpr TextId TextNichtsZuDrucken = 1525;

}  // namespace kalvio
