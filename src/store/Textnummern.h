// The text numbers of the accountings on disk: one name for each entry of the text table
// that this layer shows; with the layers below, one name for each number.
#pragma once

#include "posting/Textnummern.h"

namespace kalvio {

// Each constant is the number of an entry in the text table; code fetches the wording with
// programm.Sprache().LadeText, as Uebertrag.cpp does for TextUebertragen.
inline constexpr TextId TextTagKurz = 40;
inline constexpr TextId TextJahrKurz = 42;
inline constexpr TextId TextUebertragePlanung = 300;
inline constexpr TextId TextUebertrageSalden = 301;
inline constexpr TextId TextSaldovortrag = 302;
inline constexpr TextId TextBuchperiodeAbbrechen = 303;
inline constexpr TextId TextStrengeRegeln = 304;
inline constexpr TextId TextStrengeRegelnHinweis = 305;
inline constexpr TextId TextStrengeRegelnWarnung = 306;
inline constexpr TextId TextBuchhaltungsname = 307;
inline constexpr TextId TextDosName = 308;
inline constexpr TextId TextKopfzeile = 309;
inline constexpr TextId TextBuchungsperiode = 310;
inline constexpr TextId TextNaechstePeriode = 311;
inline constexpr TextId TextAnfangsdatum = 312;
inline constexpr TextId TextEnddatum = 313;
inline constexpr TextId TextUnzulaessigerName = 314;
inline constexpr TextId TextGleicherKontenplan = 315;
inline constexpr TextId TextDateiExistiert = 316;
inline constexpr TextId TextRevidieren = 317;
inline constexpr TextId TextStrukturenVerschieden = 318;
inline constexpr TextId TextNeuerNameNoetig = 319;
// Shown as an information message once a carry-forward has opened the next accounting.
inline constexpr TextId TextUebertragen = 320;
inline constexpr TextId TextKontenplanEingeben = 321;
inline constexpr TextId TextNeueBuchhaltungTitel = 322;
inline constexpr TextId TextFileFormAbbrechen = 570;
inline constexpr TextId TextFileFormCaption = 571;
inline constexpr TextId TextFileFormOeffnen = 572;
inline constexpr TextId TextFileFormMandanten = 573;
inline constexpr TextId TextFileFormNeueBuchhaltung = 574;
// Used together with the text below it, with the directory between them.
inline constexpr TextId TextVerzeichnisFehlt = 600;    // "Das Verzeichnis: " ... the target ...
inline constexpr TextId TextVerzeichnisAnlegen = 601;  // "existiert nicht. Soll das Verzeichnis kreiert werden?"
inline constexpr TextId TextDatenGesichert = 602;
inline constexpr TextId TextDiskVoll = 604;
inline constexpr TextId TextSchreibfehler = 605;
inline constexpr TextId TextSchreibgeschuetzt = 606;
inline constexpr TextId TextKopierfehler = 607;
inline constexpr TextId TextFrmPathOk = 608;
inline constexpr TextId TextFrmPathVerzeichnis = 610;
inline constexpr TextId TextFrmPathPfad = 611;
inline constexpr TextId TextFrmPathCaption = 612;
inline constexpr TextId TextFrmPathAufforderung = 613;
inline constexpr TextId TextFrmPathAbbrechen = 614;
inline constexpr TextId TextName = 850;
inline constexpr TextId TextNameAendern = 851;
inline constexpr TextId TextNichtVorhanden = 852;
inline constexpr TextId TextMandantExistiert = 853;
inline constexpr TextId TextDateiSchonZugewiesen = 854;
inline constexpr TextId TextNichtMehrAls20 = 855;
inline constexpr TextId TextNameAendernKnopf = 856;
inline constexpr TextId TextDateiEntfernen = 857;
inline constexpr TextId TextMandantLoeschen = 858;
inline constexpr TextId TextMandantName = 859;
inline constexpr TextId TextMandantBuchhaltung = 860;
inline constexpr TextId TextMandantAdresse = 861;
inline constexpr TextId TextMandantBemerkungen = 862;
inline constexpr TextId TextMandanten = 863;
inline constexpr TextId TextNeuerMandant = 864;
inline constexpr TextId TextBuchhaltungOeffnen = 865;
inline constexpr TextId TextMandantSuchen = 866;
inline constexpr TextId TextDateienZuweisen = 867;
inline constexpr TextId TextMandantWirklichLoeschen = 868;
inline constexpr TextId TextNeuAnlegen = 869;
inline constexpr TextId TextBruchstueck = 870;
inline constexpr TextId TextSuchen = 871;
inline constexpr TextId TextWeitersuchen = 872;
inline constexpr TextId TextNichtGefunden = 873;
inline constexpr TextId TextNurBuchstabenUndZahlen = 930;
inline constexpr TextId TextKeineUmlaute = 931;
inline constexpr TextId TextPasswortNeuAbbrechen = 932;
inline constexpr TextId TextPasswortNeuEingeben = 933;
inline constexpr TextId TextPasswortdefinition = 934;
inline constexpr TextId TextStimmenNichtUeberein = 935;
inline constexpr TextId TextNochmals = 936;
inline constexpr TextId TextFalschesPasswort = 940;
inline constexpr TextId TextPasswortAbbrechen = 941;
inline constexpr TextId TextPasswortEingeben = 942;
inline constexpr TextId TextPassworteingabe = 943;
inline constexpr TextId TextNichtDosKonform = 1258;
inline constexpr TextId TextNameMitPunkt = 1259;
inline constexpr TextId TextEndeVorBeginn = 1268;
inline constexpr TextId TextNichtAmMonatsersten = 1269;
inline constexpr TextId TextPeriodeZuLang = 1270;
inline constexpr TextId TextJahrAusserhalb = 1503;
// The file names are appended to this text, not placed inside it.
inline constexpr TextId TextDatendateienVorhanden = 1504;  // + the file names
inline constexpr TextId TextBuchhaltungZurueckgenommen = 1572;  // + path
// The entries are not in number order; a lookup goes by value, so the order here has no effect.
inline constexpr TextId TextKeinKapitalkonto = 1505;

// Texts of our own: the target refused, and a file of the accounting missing.
inline constexpr TextId TextZielUnbestimmt = 1526;
inline constexpr TextId TextZielIstDatei = 1527;
inline constexpr TextId TextZielIstQuelle = 1528;
inline constexpr TextId TextSicherungUnvollstaendig = 1529;

// Texts of our own for the client register.
inline constexpr TextId TextMandantNameZuLang = 1530;
// Together with the entry above, these report a name that is too long for the client register.
inline constexpr TextId TextBuchhaltungsNameZuLang = 1531;

// Texts of our own for a change that could not be made.
inline constexpr TextId TextPasswortUnveraendert = 1532;
// One reports that the password was kept as it was; the other reports that it was changed only in
// part.
inline constexpr TextId TextPasswortHalbGeaendert = 1533;

// Texts of our own.
inline constexpr TextId TextKeinBuchhaltungsName = 1540;  // + the name
// Defined here along with the texts above, but Uebertrag.cpp does not use it.
inline constexpr TextId TextDemoVerzeichnisBelegt = 1550;

}  // namespace kalvio
