// The text numbers of the data files: one name for each entry of the text table
// that this layer shows; with the layers below, one name for each number.
#pragma once

#include "frame/Textnummern.h"

namespace kalvio {

inline constexpr TextId TextUnzulaessigesDatum = 582;
inline constexpr TextId TextBuchungNr = 885;
inline constexpr TextId TextKontonummerAusserhalb = 1265;
inline constexpr TextId TextPlanungLeseFehler1 = 1273;  // "Es trat ein Fehler beim Lesen der Datei "
inline constexpr TextId TextPlanungLeseFehler2 = 1274;  // ".PLA auf. Die Planungswerte des Kontos "
inline constexpr TextId TextPlanungLeseFehler3 = 1275;  // " werden auf Null gestellt."
inline constexpr TextId TextBuchungVerwerfen1 = 1277;   // "Beim Lesen der Buchung Nr. "
inline constexpr TextId TextBuchungVerwerfen2 = 1278;   // " ist ein Fehler aufgetreten! ..."
inline constexpr TextId TextAltesDateiformat = 1430;
inline constexpr TextId TextMitKalkonvUmwandeln = 1431;
inline constexpr TextId TextBuchhaltungBelegt = 1432;
inline constexpr TextId TextTransformiereBuchhaltung = 1436;
inline constexpr TextId TextTransformierePlanung = 1440;
inline constexpr TextId TextStrukturBeschaedigt = 1500;
inline constexpr TextId TextStrukturNichtGespeichert = 1501;
inline constexpr TextId TextStrukturNichtLesbar = 1502;

// Texts of our own.
inline constexpr TextId TextDateiNichtLesbar = 1510;            // + "path: reason"
inline constexpr TextId TextDateiNichtSchreibbar = 1511;        // + "path: reason"
inline constexpr TextId TextUmwandlungFehlgeschlagen = 1512;    // + line break + reason
inline constexpr TextId TextSatzformatUnklar = 1513;            // + path
inline constexpr TextId TextBuchungsdateiAbgeschnitten = 1514;  // + path
inline constexpr TextId TextZuVieleBuchungen = 1515;            // + path
inline constexpr TextId TextBetragAusserhalb = 1516;
inline constexpr TextId TextMerkmaleUngueltig = 1517;
inline constexpr TextId TextFremdbetragAusserhalb = 1518;
inline constexpr TextId TextAenderungZurueckgenommen = 1570;  // + path
inline constexpr TextId TextUndoUnbrauchbar = 1571;           // + path
inline constexpr TextId TextDateiBeschaedigt = 1582;  // + path + ": " + the records skipped
inline constexpr TextId TextSatz = 1583;
inline constexpr TextId TextUnvollstaendigerSatz = 1584;
inline constexpr TextId TextMemoOhneBuchung = 1585;
inline constexpr TextId TextMemoOhneKonto = 1586;
inline constexpr TextId TextMemoDoppelt = 1587;
inline constexpr TextId TextMemoSteuerzeichen = 1588;
inline constexpr TextId TextPlanungsbetragAusserhalb = 1589;

}  // namespace kalvio
