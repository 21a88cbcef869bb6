/*
 * Builds the demo chart of accounts from a fixed table and writes it into a StrukturInhalt,
 * replacing the chart held there before. KontenplanSetzen copies the table lines into the account
 * table in table order, starting at index 1. It then has the derived values computed from the
 * filled table and stored. After that it sets the four tax templates, the VAT pre-return lines and
 * the statistics accounts. SteuerVorlage builds one template from a rate, and the list it feeds
 * must keep the order that the VorlageUmsatzsteuer19 to VorlageVorsteuer7 constants give.
 */
#include "store/DemoKontenplan.h"

#include <cstdio>
#include <string>
#include <vector>

#include "accounts/KontenplanRegeln.h"
#include "base/Texte.h"
#include "store/Textnummern.h"

namespace kalvio::demo {
namespace {

// One line of the chart: its number, name, level, kind and planning kind. In the table below,
// level 1 is a class, 2 a group, 3 a subgroup and 4 a posting account.
struct Zeile {
  std::int32_t nr;
  const char* name;
  int stufe;
  int art;
  int planArt = 0;  // 1 = fixed cost or revenue
};

// Headings carry numbers too: 1 to 4 for the classes, two and three digits
// for the groups, so that every line can be found by number.
const std::vector<Zeile>& Kontenplan() {
  // Built on the first call and then shared by every later call. Its order becomes the index order
  // of the account table, and the derived values such as class boundaries are computed from that
  // order.
  static const std::vector<Zeile> zeilen = {
      {1, "AKTIVEN", 1, ArtAktivum},
      {10, "Umlaufvermögen", 2, ArtAktivum},
      {100, "Flüssige Mittel", 3, ArtAktivum},
      {konto::Kasse, "Kasse", 4, ArtAktivum},
      {konto::Bank, "Bank Girokonto", 4, ArtAktivum},
      {konto::Sparkonto, "Bank Sparkonto", 4, ArtAktivum},
      {110, "Forderungen", 3, ArtAktivum},
      {1100, "Schreibwaren Keller", 4, ArtDebitor},
      {1101, "Ingenieurbüro Braun", 4, ArtDebitor},
      {1102, "Stadtverwaltung Neustadt", 4, ArtDebitor},
      {1103, "Praxis Dr. Weber", 4, ArtDebitor},
      {1104, "Kanzlei Hoffmann & Partner", 4, ArtDebitor},
      {1105, "Druckerei Schmitt", 4, ArtDebitor},
      {konto::Vorsteuer19, "Vorsteuer 19 %", 4, ArtAktivum},
      {konto::Vorsteuer7, "Vorsteuer 7 %", 4, ArtAktivum},
      {120, "Vorräte", 3, ArtAktivum},
      {konto::Warenvorrat, "Warenvorrat", 4, ArtAktivum},
      {11, "Anlagevermögen", 2, ArtAktivum},
      {140, "Sachanlagen", 3, ArtAktivum},
      {konto::Bueromaschinen, "Büromaschinen und EDV", 4, ArtAktivum},
      {konto::Ausstattung, "Geschäftsausstattung", 4, ArtAktivum},
      {konto::Fahrzeuge, "Fahrzeuge", 4, ArtAktivum},

      {2, "PASSIVEN", 1, ArtPassivum},
      {20, "Kurzfristiges Fremdkapital", 2, ArtPassivum},
      {200, "Verbindlichkeiten aus Lieferungen", 3, ArtPassivum},
      {2000, "Papierwerk Nord GmbH", 4, ArtKreditor},
      {2001, "Bürotechnik Schulz KG", 4, ArtKreditor},
      {2002, "Großhandel Wagner", 4, ArtKreditor},
      {2003, "Verlag Becker", 4, ArtKreditor},
      {2004, "Tintenwerk Lorenz", 4, ArtKreditor},
      {210, "Übrige Verbindlichkeiten", 3, ArtPassivum},
      {konto::Umsatzsteuer19, "Umsatzsteuer 19 %", 4, ArtPassivum},
      {konto::Umsatzsteuer7, "Umsatzsteuer 7 %", 4, ArtPassivum},
      {konto::VerbSozialversicherung, "Verbindlichkeiten Sozialvers.", 4, ArtPassivum},
      {konto::VerbLohnsteuer, "Verbindlichkeiten Lohnsteuer", 4, ArtPassivum},
      {konto::Sammelkonto, "Sammelkonto Löhne", 4, ArtSammel},
      {21, "Langfristiges Fremdkapital", 2, ArtPassivum},
      {230, "Darlehen", 3, ArtPassivum},
      {konto::Darlehen, "Darlehen Sparkasse", 4, ArtPassivum},
      {22, "Eigenkapital", 2, ArtPassivum},
      {280, "Eigenkapital", 3, ArtPassivum},
      {konto::Eigenkapital, "Eigenkapital", 4, ArtStartkapital},
      {konto::Privat, "Privatentnahmen", 4, ArtPassivum},

      {3, "AUFWAND", 1, ArtAufwand},
      {30, "Betrieblicher Aufwand", 2, ArtAufwand},
      {300, "Warenaufwand", 3, ArtAufwand},
      {konto::Wareneinkauf19, "Wareneinkauf 19 %", 4, ArtAufwand},
      {konto::Wareneinkauf7, "Wareneinkauf 7 %", 4, ArtAufwand},
      {320, "Personalaufwand", 3, ArtAufwand},
      {konto::Loehne, "Löhne und Gehälter", 4, ArtAufwand, 1},
      {konto::SozialeAbgaben, "Soziale Abgaben", 4, ArtAufwand, 1},
      {330, "Raumaufwand", 3, ArtAufwand},
      {konto::Miete, "Miete", 4, ArtAufwand, 1},
      {konto::Nebenkosten, "Strom, Heizung, Wasser", 4, ArtAufwand},
      {340, "Fahrzeugaufwand", 3, ArtAufwand},
      {konto::Treibstoff, "Treibstoff", 4, ArtAufwand},
      {konto::FahrzeugVersicherung, "Fahrzeugversicherung, -steuer", 4, ArtAufwand, 1},
      {konto::FahrzeugReparatur, "Reparaturen Fahrzeuge", 4, ArtAufwand},
      {350, "Verwaltungsaufwand", 3, ArtAufwand},
      {konto::Bueromaterial, "Büromaterial", 4, ArtAufwand},
      {konto::Telefon, "Telefon und Internet", 4, ArtAufwand, 1},
      {konto::Porto, "Porto", 4, ArtAufwand},
      {konto::Beratung, "Buchführung und Beratung", 4, ArtAufwand, 1},
      {konto::Versicherungen, "Versicherungen", 4, ArtAufwand, 1},
      {konto::Beitraege, "Beiträge und Gebühren", 4, ArtAufwand, 1},
      {360, "Werbeaufwand", 3, ArtAufwand},
      {konto::Werbung, "Werbung und Anzeigen", 4, ArtAufwand},
      {370, "Abschreibungen", 3, ArtAufwand},
      {konto::Abschreibungen, "Abschreibungen Sachanlagen", 4, ArtAufwand, 1},
      {31, "Finanzaufwand", 2, ArtAufwand},
      {380, "Zinsen und Spesen", 3, ArtAufwand},
      {konto::Zinsaufwand, "Zinsaufwand", 4, ArtAufwand, 1},
      {konto::Bankspesen, "Bankspesen", 4, ArtAufwand},

      {4, "ERTRAG", 1, ArtErtrag},
      {40, "Betriebsertrag", 2, ArtErtrag},
      {400, "Warenverkauf", 3, ArtErtrag},
      {konto::Warenverkauf19, "Warenverkauf 19 %", 4, ArtErtrag},
      {konto::Warenverkauf7, "Warenverkauf 7 %", 4, ArtErtrag},
      {420, "Dienstleistungen", 3, ArtErtrag},
      {konto::Dienstleistungen, "Service und Reparaturen 19 %", 4, ArtErtrag},
      {41, "Finanzertrag", 2, ArtErtrag},
      {480, "Zinserträge", 3, ArtErtrag},
      {konto::Zinsertraege, "Zinserträge", 4, ArtErtrag},
  };
  return zeilen;
}

// The text items of the program's automatic tax templates: the stored rate
// (r of a gross base, with all its digits) and the text pattern.
BuchungsVorlage SteuerVorlage(int prozent, int art, TextId label, std::int32_t steuerKonto,
                              std::vector<std::int32_t> verknuepft) {
  const Texte deutsch;
  char satz[32];
  // The tax share of a gross amount. For a rate of 19 this is 100·19/119, which is written as
  // "15.9663865546218%".
  std::snprintf(satz, sizeof satz, "%.15g%%", 100.0 * prozent / (100.0 + prozent));
  BuchungsVorlage v;
  v.vorlageBetrag = satz;
  // The tax account is kept twice: as text in the template item here, and as a number in
  // vorlageKontoNr.
  v.vorlageKonto = std::to_string(steuerKonto);
  // The entered rate, the label, a blank, no additional text, the marker.
  v.vorlageText = std::to_string(prozent);
  v.vorlageText += deutsch(label);
  v.vorlageText += ' ';
  v.vorlageText += deutsch(TextReferenzMuster);
  v.vorlageArt = art;
  v.vorlageKontoNr = steuerKonto;
  v.verknuepfteKonten = std::move(verknuepft);
  return v;
}

// Values stored in vorlageArt: 2 for the input-tax templates, 3 for the sales-tax templates.
constexpr int ArtVorsteuer = 2;
constexpr int ArtMehrwertsteuer = 3;

}  // namespace

void KontenplanSetzen(StrukturInhalt& inhalt) {
  KontenTabelle& konten = inhalt.konten;
  // The table is emptied before it is refilled, so the result does not depend on any chart held
  // before.
  konten.Leeren();
  int index = 0;
  for (const Zeile& z : Kontenplan()) {
    // Pre-increment, so index 0 stays unused: the first line lands at 1, and index ends up equal
    // to the number of lines.
    KontoZeile& zeile = konten[++index];
    zeile.kontoNr = z.nr;
    zeile.kontoBezeichnung = z.name;
    zeile.kontoStufe = z.stufe;
    // A line becomes a detail account only when its level is StufeDetailkonto; every other level
    // becomes a group.
    zeile.kontoTyp = z.stufe == StufeDetailkonto ? TypDetail : TypGruppe;
    zeile.kontoArt = z.art;
    zeile.planArt = z.planArt;
  }
  konten.anzahlKonten = index;
  // The derived values are computed from the filled table and its count, and only then stored, so
  // this call must follow the loop and anzahlKonten.
  AbgeleiteteWerteSetzen(konten, AbgeleiteteWerteBerechnen(konten));

  // Template order as VorlageUmsatzsteuer19 ... VorlageVorsteuer7.
  inhalt.buchungsVorlagen = {
      SteuerVorlage(19, ArtMehrwertsteuer, TextLabelMehrwertsteuer, konto::Umsatzsteuer19,
                    {konto::Warenverkauf19, konto::Dienstleistungen}),
      SteuerVorlage(7, ArtMehrwertsteuer, TextLabelMehrwertsteuer, konto::Umsatzsteuer7, {konto::Warenverkauf7}),
      SteuerVorlage(19, ArtVorsteuer, TextLabelVorsteuer, konto::Vorsteuer19,
                    {konto::Wareneinkauf19, konto::Nebenkosten, konto::Treibstoff, konto::FahrzeugReparatur,
                     konto::Bueromaterial, konto::Telefon, konto::Beratung, konto::Werbung}),
      SteuerVorlage(7, ArtVorsteuer, TextLabelVorsteuer, konto::Vorsteuer7, {konto::Wareneinkauf7}),
  };

  // Turnover lines, the tax booked, and what remains to be paid.
  const std::string formel(10, ' ');
  // Eleven entries: the turnover lines name a revenue account in the third field, and the tax
  // lines name a tax account in the second. The formula numbers match 1-based positions: 4 and 5
  // are the two sales-tax lines, 7 and 8 the two input-tax lines, and 6 and 9 their sums. The last
  // entry is empty.
  inhalt.ustZeilen = {
      {"Umsätze zum Steuersatz von 19 %", 0, konto::Warenverkauf19},
      {"Umsätze Service 19 %", 0, konto::Dienstleistungen},
      {"Umsätze zum Steuersatz von 7 %", 0, konto::Warenverkauf7},
      {"Umsatzsteuer 19 %", konto::Umsatzsteuer19, 0},
      {"Umsatzsteuer 7 %", konto::Umsatzsteuer7, 0},
      {formel + "@Sum +4+5", 0, 0},
      {"Vorsteuer 19 %", konto::Vorsteuer19, 0},
      {"Vorsteuer 7 %", konto::Vorsteuer7, 0},
      {formel + "@Sum +7+8", 0, 0},
      {formel + "@Diff +6-9", 0, 0},
      {},
  };
  // The three revenue accounts for goods and service sales; interest income is not among them.
  inhalt.statistikKonten = {konto::Warenverkauf19, konto::Warenverkauf7, konto::Dienstleistungen};
}

}  // namespace kalvio::demo
