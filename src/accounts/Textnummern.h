// The text numbers of the chart of accounts: one name for each entry of the text table
// that this layer shows; with the layers below, one name for each number.
#pragma once

#include "output/Textnummern.h"

namespace kalvio {

inline constexpr TextId TextVerzeichnisNummer = 237;
inline constexpr TextId TextVerzeichnisName = 368;
inline constexpr TextId TextKeinPlatzAmEnde = 426;
inline constexpr TextId TextMenueAktiven = 680;
inline constexpr TextId TextMenuePassiven = 681;
inline constexpr TextId TextWortPassiven = 682;
inline constexpr TextId TextMenueAufwand = 683;
inline constexpr TextId TextWortAufwand = 684;
inline constexpr TextId TextMenueErtrag = 685;
inline constexpr TextId TextWortErtrag = 686;
inline constexpr TextId TextMenueSchliessen = 687;
inline constexpr TextId TextAlleAktivkonten = 688;
inline constexpr TextId TextAllePassivkonten = 689;
inline constexpr TextId TextDebitorenkonten = 690;
inline constexpr TextId TextAktivOhneDebitoren = 691;
inline constexpr TextId TextPassivOhneKreditoren = 692;
inline constexpr TextId TextKontenlisteCaption = 693;
inline constexpr TextId TextKreditorenkonten = 694;
inline constexpr TextId TextKontenlisteTitel = 703;  // "Kontenliste: " before the view's title
inline constexpr TextId TextKontoNrNichtNumerisch = 712;
inline constexpr TextId TextKontoNrExistiert = 713;
inline constexpr TextId TextKontoBezeichnungFehlt = 714;
inline constexpr TextId TextStufeFehlt = 715;
inline constexpr TextId TextKontoMitBuchungen = 716;
inline constexpr TextId TextTypFehlt = 717;
inline constexpr TextId TextArtFehlt = 718;
inline constexpr TextId TextFalscheKlassenReihenfolge = 719;
inline constexpr TextId TextDebitorenKeinBlock = 720;
inline constexpr TextId TextKreditorenKeinBlock = 721;
inline constexpr TextId TextTypDetail = 723;
inline constexpr TextId TextTypGruppe = 724;
inline constexpr TextId TextKeineLeerzeile = 730;
inline constexpr TextId TextNichtAlleKlassen = 731;
inline constexpr TextId TextStufeNichtInAllen1 = 732;  // "Kontengruppen der Stufe"
inline constexpr TextId TextStufeNichtInAllen2 = 733;  // " wurden nicht in allen ... die Stufe"
inline constexpr TextId TextKeinStartkapitalkonto = 734;
inline constexpr TextId TextKeinSammelkonto = 735;
inline constexpr TextId TextNurEinSammelkonto = 736;
inline constexpr TextId TextNurEinStartkapitalkonto = 737;
inline constexpr TextId TextLeerzeileEntfernen = 741;
inline constexpr TextId TextStufe = 743;
inline constexpr TextId TextKontoart = 744;
inline constexpr TextId TextLeerzeileEinfuegen = 745;
inline constexpr TextId TextKontenplanCaption = 746;
inline constexpr TextId TextKontogruppe = 749;
inline constexpr TextId TextDetailkonto = 750;
inline constexpr TextId TextKontoLoeschen = 751;
inline constexpr TextId TextSpalteIndex = 756;  // 756 to 761: the six column headers
inline constexpr TextId TextLoeschungUnzulaessig = 762;
inline constexpr TextId TextStufeNichtInAllen3 = 763;  // " zur Gliederung ... verwenden."
inline constexpr TextId TextKontoNr = 1234;            // "Das Konto "
inline constexpr TextId TextKontoExistiertNicht = 1263;
inline constexpr TextId TextKeinDetailkonto = 1264;
inline constexpr TextId TextKeinFremdwaehrungskonto = 1437;  // " ist kein Fremdwährungskonto!"

// Text of our own: the references could not be renumbered, the window stays.
inline constexpr TextId TextUmnummerierenFehlgeschlagen = 1519;

}  // namespace kalvio
