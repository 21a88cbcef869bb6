// Everything the structure file of an accounting holds after its header:
// the period, the chart of accounts, the settings and the user's
// definitions, in memory form (texts in UTF-8, clear account names).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "files/KontenTabelle.h"

namespace kalvio {

inline constexpr int MaxVorlagen = 200;
inline constexpr int MaxPeriodische = 200;
inline constexpr int MaxWaehrungen = 200;
inline constexpr int MaxStatistikKonten = 14;
inline constexpr int AnzahlGliederungen = 3;  // balance sheet, income statement, BWA
inline constexpr int MindestZeilen = 2;       // VAT lines and statement lines after reading

// Texts are held in UTF-8; account numbers typed into definitions stay
// text as the user typed them.
struct BuchungsVorlage {
  std::string vorlageDatum;
  std::string vorlageBetrag;  // an amount, or a rate ending with "%"
  std::string vorlageKonto;
  std::string vorlageGegenkonto;
  std::string vorlageText;
  int vorlageTaste = 0;  // character code of the hot key, 0 = none
  int vorlageArt = 0;
  std::int32_t vorlageKontoNr = 0;
  std::vector<std::int32_t> verknuepfteKonten;
  bool operator==(const BuchungsVorlage&) const = default;
};

struct PeriodischeBuchung {
  std::string periErstmals;
  std::string periBetrag;
  std::string periKonto;
  std::string periGegenkonto;
  std::string periText;
  std::string periZuletzt;
  int periodizitaet = 0;
  bool operator==(const PeriodischeBuchung&) const = default;
};

struct UstZeile {
  std::string zeilenText;
  std::int32_t steuerKontoNr = 0;
  std::int32_t umsatzKontoNr = 0;
  bool operator==(const UstZeile&) const = default;
};

struct GliederungsZeile {
  std::string zeilentext;
  std::int32_t zeilenkonto = 0;
  std::string formelC;
  std::string formelD;
  bool operator==(const GliederungsZeile&) const = default;
};

struct Waehrung {
  std::string waehrungsName;
  std::string waehrungsKuerzel;
  std::string waehrungsDezimalen;
  std::string waehrungsKurs;
  std::string kursDatum;
  std::vector<std::int32_t> waehrungsKonten;  // an entry 0 is empty
  bool operator==(const Waehrung&) const = default;
};

// Lines written per section at one level of the standard statements: kept
// in the structure file, recomputed before every use.
struct StufenZeilen {
  int zeilenAktiven = 0;
  int zeilenPassiven = 0;
  int zeilenAufwand = 0;
  int zeilenErtrag = 0;
  bool operator==(const StufenZeilen&) const = default;
};

struct StrukturInhalt {
  int startTag = 0;
  int startMonat = 0;
  int periodenStart = 0;  // KalenderTag of the first day
  int periodenBasis = 0;  // KalenderTag of the 1st of the first month
  std::string startJahr;
  int endTag = 0;
  int endMonat = 0;
  int periodenEnde = 0;
  std::string endJahr;
  // Derived when the file is read.
  std::string startDatumText;
  std::string endDatumText;
  std::string startJahrhundert;
  std::string endJahrhundert;
  bool neueBuchhaltung = false;  // the file holds no period

  std::string letzterVollerMonatText;  // as stored
  int letzterVollerMonat = 0;
  int reserveWert = 0;

  KontenTabelle konten;
  std::vector<std::int32_t> statistikKonten;
  std::vector<BuchungsVorlage> buchungsVorlagen;  // AnzahlVorlagen = size
  int planDateiAngelegt = 0;
  std::array<StufenZeilen, 4> bilanzZeilen{};  // levels 1 to 4
  int zeilenAktivenZusammengefasst = 0;
  int zeilenPassivenZusammengefasst = 0;
  int ueberschreibModus = 0;
  int textFakultativ = 0;
  std::vector<PeriodischeBuchung> periodischeBuchungen;  // AnzahlPeriodische = size
  int hinweisNeuberechnung = 0;
  std::vector<UstZeile> ustZeilen;  // AnzahlUstZeilen = size
  std::string kopfzeile;
  int strengeRegeln = 0;
  int betragsDarstellung = 0;
  std::array<std::vector<GliederungsZeile>, AnzahlGliederungen> gliederung;  // AnzahlZeilen = size
  int traKonvertiert = 0;
  int belegnummerFeld = 0;
  std::vector<Waehrung> waehrungen;  // AnzahlWaehrungen = size, empty rows included
  int fremdbetraegeGenullt = 0;
  int plaKonvertiert = 0;
  std::string ubsImportSchluessel;
  int saldenUnveraendert = 0;
};

}  // namespace kalvio
