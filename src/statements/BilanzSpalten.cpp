/*
 * Builds the column layouts of the standard statements for three outputs: grid columns with the
 * field and format each one shows, print plans that place fields at character columns with rules
 * and page breaks, and export plans that decide for each row how many fields its line of the file
 * gets. A grid's RasterSpalte and RasterFeld vectors are paired by position, so the two vectors of
 * one statement must keep the same length and order. The anonymous helpers Exportplan and
 * Bilanzplan hold what the balance-sheet variants share, and the Form functions are handed to the
 * export plans as callbacks evaluated for each BerichtZeile.
 */
#include "statements/BilanzSpalten.h"

#include "base/Betraege.h"
#include "statements/Bilanzlauf.h"
#include "statements/Textnummern.h"
#include "views/JournalExport.h"

namespace kalvio {
namespace {

// Gives the first grid column an empty cell, although that column is bound to the number field.
std::string FormatLeer(const BerichtWert&, const FormatKontext&) { return {}; }

// A cell of the printed trial balance: the amount, or a dash in its middle.
std::string FormatZelle(const BerichtWert& wert, const FormatKontext& kontext) {
  const std::string betrag = FormatBetrag(wert, kontext);
  // An empty amount becomes six spaces, a dash and six spaces: 13 characters, the cell width that
  // SummenDruckPlan and SummenRegel use.
  return betrag.empty() ? std::string(6, ' ') + "-" + std::string(6, ' ') : betrag;
}

// The trial balance's file writes its amounts as numbers.
std::string FormatZahl(const BerichtWert& wert, const FormatKontext& kontext) {
  const auto* betrag = std::get_if<Geldbetrag>(&wert);
  // Only a Geldbetrag yields a number, written from its raw value in the context's number format;
  // texts and empty fields give an empty string.
  return betrag ? ImportformatZahl(betrag->Roh(), kontext.zahl) : std::string();
}

bool Hat(const BerichtZeile& zeile, std::size_t feld) {
  // Present means the field holds any alternative other than std::monostate.
  return !std::holds_alternative<std::monostate>(zeile.Wert(feld));
}

// The heading of a balance-sheet section writes an empty field after it.
std::size_t TitelFelder(const BerichtZeile& zeile) { return Hat(zeile, BFeldBilanzseite) ? 3 : 2; }

ExportForm ZweispaltigeForm(const BerichtZeile& zeile) {
  switch (zeile.art) {
    case ZeilenArt::Titel: return {TitelFelder(zeile), false};
    // A line of 0 ends after its name with the separator.
    case ZeilenArt::Buchung:
      // Posting rows with neither a debit nor a credit get 2 fields with the second member true;
      // every other posting row gets 4, the number, name, debit and credit of the plan.
      return Hat(zeile, BFeldSoll) || Hat(zeile, BFeldHaben) ? ExportForm{4, false} : ExportForm{2, true};
    default: return {4, false};
  }
}

ExportForm EinspaltigeForm(const BerichtZeile& zeile) {
  return {zeile.art == ZeilenArt::Titel ? TitelFelder(zeile) : 3, false};
}

ExportForm SummenForm(const BerichtZeile& zeile) {
  // Example: a posting row with only a debit writes 10 fields, stopping after BFeldSoll; a row
  // with a credit, or with neither, writes all 11 of SummenExportPlan.
  switch (zeile.art) {
    case ZeilenArt::Titel: return {2, false};
    // A debit balance ends the line; the empty credit field follows the others.
    case ZeilenArt::Buchung: return {Hat(zeile, BFeldSoll) && !Hat(zeile, BFeldHaben) ? 10u : 11u, false};
    default: return {11, false};
  }
}

ExportForm MonatssaldenForm(const BerichtZeile& zeile) {
  if (zeile.art == ZeilenArt::Titel) return Hat(zeile, BFeldBilanzseite) ? ExportForm{3, false} : ExportForm{2, true};
  // Rows other than titles write the number, the name and two fields per month position.
  return {MonatsPositionen * 2 + 2, true};
}

// The number and the name, then `betraege`; the walk makes the blank rows.
ExportPlan Exportplan(std::vector<ExportSpalte> betraege, ExportForm (*form)(const BerichtZeile&)) {
  ExportPlan plan;
  // Every balance-sheet export starts with the number and the name, so the counts in the Form
  // functions include these two.
  plan.spalten = {{.feld = BFeldNummer, .format = FormatKontoNr}, {.feld = BFeldName}};
  plan.spalten.insert(plan.spalten.end(), betraege.begin(), betraege.end());
  plan.gruppe = 0;
  plan.form = form;
  return plan;
}

RasterSpalte Spalte(std::string titel, int breite, Ausrichtung ausrichtung = Ausrichtung::Links) {
  return {std::move(titel), breite, ausrichtung};
}

// The printed balance sheets: number and name, then `betrag` at column 70;
// blank rows from the walk, the page turned where a row says.
DruckPlan Bilanzplan(std::size_t betrag, DruckRegel regel) {
  // Columns are character positions: number at 12, name at 22 and the amount right-aligned at 70.
  DruckPlan plan;
  plan.spalten = {
      {.feld = BFeldNummer, .spalte = 12, .trenner = false, .format = FormatKontoNr},
      // The name stands whole: a long one moves the amounts to the next line.
      {.feld = BFeldName, .spalte = 22, .trenner = false},
      {.feld = betrag,
       .spalte = 70,
       .trenner = false,
       .breite = 1300,
       .ausrichtung = Ausrichtung::Rechts,
       .format = FormatBetrag},
  };
  plan.gruppe = 0;
  // Empty rows print as blank lines, and BFeldSeitenGrenze is the field that marks where a page
  // turns.
  plan.leer = LeerDruck::Leerzeile;
  plan.regel = std::move(regel);
  plan.seitenGrenzeFeld = BFeldSeitenGrenze;
  plan.freiZeilen = 2;
  return plan;
}

}  // namespace

std::string FormatKontoNr(const BerichtWert& wert, const FormatKontext& kontext) {
  // A text value passes unchanged; any other value goes through FormatNummer.
  if (const auto* text = std::get_if<std::string>(&wert)) return *text;
  return FormatNummer(wert, kontext);
}

std::string FormatBetragText(const BerichtWert& wert, const FormatKontext& kontext) {
  // A text value passes unchanged; any other value goes through FormatBetrag.
  if (const auto* text = std::get_if<std::string>(&wert)) return *text;
  return FormatBetrag(wert, kontext);
}

std::vector<RasterSpalte> ZweispaltigeSpalten(const Texte& texte, bool fremd) {
  const int betrag = fremd ? 1440 : 1360;
  // With the foreign column the leading column narrows from 300 to 1 and the amounts widen from
  // 1360 to 1440; without it an empty 300-wide column closes the row. The six entries line up with
  // ZweispaltigeFelder by index.
  return {Spalte({}, fremd ? 1 : 300),
          Spalte(texte(TextKopfKonto), 800),
          Spalte(texte(TextBezeichnung), 3500),
          Spalte(texte(TitelSoll), betrag, Ausrichtung::Rechts),
          Spalte(texte(TitelHaben), betrag, Ausrichtung::Rechts),
          fremd ? Spalte(texte(TextInFremdwaehrung), 1440, Ausrichtung::Rechts) : Spalte({}, 300)};
}

std::vector<RasterFeld> ZweispaltigeFelder() {
  // Column 0 is bound to the number but FormatLeer keeps it empty; column 1 carries the account
  // number that NummerInZelle reads through KontoSpalte.
  return {{BFeldNummer, FormatLeer},     {BFeldNummer, FormatKontoNr},   {BFeldName, FormatText},
          {BFeldSoll, FormatBetragText}, {BFeldHaben, FormatBetragText}, {BFeldFremd, FormatBetrag}};
}

std::vector<RasterSpalte> EinspaltigeSpalten(const Texte& texte, bool fremd) {
  return {Spalte({}, fremd ? 1 : 300),
          Spalte(texte(TextKopfKonto), 800),
          Spalte(texte(TextBezeichnung), 3500),
          Spalte(texte(TextJournalBetrag), fremd ? 1440 : 1360, Ausrichtung::Rechts),
          Spalte(texte(TextWaehrung), fremd ? 1440 : 1, fremd ? Ausrichtung::Rechts : Ausrichtung::Links),
          fremd ? Spalte(texte(TextInFremdwaehrung), 1440, Ausrichtung::Rechts) : Spalte({}, 300)};
}

std::vector<RasterFeld> EinspaltigeFelder() {
  // Index by index the fields of EinspaltigeSpalten: empty, number, name, amount, currency,
  // foreign value.
  return {{BFeldNummer, FormatLeer},       {BFeldNummer, FormatKontoNr}, {BFeldName, FormatText},
          {BFeldBetrag, FormatBetragText}, {BFeldWaehrung, FormatText},  {BFeldFremdWert, FormatBetrag}};
}

std::vector<RasterSpalte> SummenSpalten(const Texte& texte, const std::string& monat, const std::string& datum) {
  const auto betrag = [](std::string titel) { return Spalte(std::move(titel), 1360, Ausrichtung::Rechts); };
  // Eleven columns with no leading empty column, matching the eleven fields of SummenFelder; the
  // month and date headings come from the caller.
  return {Spalte(texte(TextKopfKonto), 760),
          Spalte(texte(TextBezeichnung), 3300),
          Spalte(texte(TextExportLB), 300, Ausrichtung::Rechts),
          betrag(texte(TextSumSalEroeffnungs)),
          betrag(texte(TextSumSalBilanzwerte)),
          betrag(texte(TextSumSalGridSummeFuer)),
          betrag(monat),
          betrag(texte(TextSumSalGridSummePer)),
          betrag(datum),
          betrag(texte(TextSumSalGridSaldoPer)),
          betrag(datum)};
}

std::vector<RasterFeld> SummenFelder() {
  return {{BFeldNummer, FormatKontoNr},
          {BFeldName, FormatText},
          {BFeldLB, FormatNummer},
          {BFeldEroeffnungSoll, FormatBetragText},
          {BFeldEroeffnungHaben, FormatBetragText},
          {BFeldMonatSoll, FormatBetragText},
          {BFeldMonatHaben, FormatBetragText},
          {BFeldSummeSoll, FormatBetragText},
          {BFeldSummeHaben, FormatBetragText},
          {BFeldSoll, FormatBetragText},
          {BFeldHaben, FormatBetragText}};
}

BerichtZeile SummenKopfzeile(const Texte& texte) {
  // Only the four amount pairs get texts; number, name and LB stay empty.
  BerichtZeile z{ZeilenArt::Titel, {}, false};
  for (const auto& [soll, haben] : {std::pair{BFeldEroeffnungSoll, BFeldEroeffnungHaben},
                                    {BFeldMonatSoll, BFeldMonatHaben},
                                    {BFeldSummeSoll, BFeldSummeHaben},
                                    {BFeldSoll, BFeldHaben}}) {
    z.Setzen(soll, texte(TitelSoll));
    z.Setzen(haben, texte(TitelHaben));
  }
  return z;
}

DruckPlan ZweispaltigerDruckPlan(bool fremd) {
  using A = Ausrichtung;
  // The single rule is 77 underscores and the double rule 71 equals signs, both from column 12,
  // where the number starts; the last two members are 0 here, unlike the 1250 and 1300 of the
  // one-column plan.
  DruckPlan plan = Bilanzplan(BFeldSoll, {12, std::string(77, '_'), std::string(71, '='), 0, 0});
  // The credit amount is right-aligned at column 86, 16 columns after the debit at 70.
  plan.spalten.push_back(
      {.feld = BFeldHaben, .spalte = 86, .breite = 1300, .ausrichtung = A::Rechts, .format = FormatBetrag});
  // The foreign value at column 104 prints only on rows that have one.
  if (fremd)
    plan.spalten.push_back({.feld = BFeldFremd,
                            .spalte = 104,
                            .breite = 1300,
                            .ausrichtung = A::Rechts,
                            .format = FormatBetrag,
                            .nurMitWert = true});
  return plan;
}

DruckPlan EinspaltigerDruckPlan(bool fremd) {
  using A = Ausrichtung;
  // The shortest run of underscores (equals signs) at least 1250 twips wide, ending with the amounts.
  DruckPlan plan = Bilanzplan(BFeldBetrag, {70, "_", "=", 1250, 1300});
  if (fremd) {
    // The currency right after the amount, then its balance.
    plan.spalten.push_back({.feld = BFeldWaehrung,
                            .spalte = 0,
                            .trenner = false,
                            .breite = 1300,
                            .ausrichtung = A::Rechts,
                            .nurMitWert = true});
    // Currency and balance are both nurMitWert, so rows without a currency print only the local
    // amount.
    plan.spalten.push_back({.feld = BFeldFremdWert,
                            .spalte = 0,
                            .trenner = false,
                            .format = FormatBetrag,
                            .vor = "  ",
                            .nurMitWert = true});
  }
  return plan;
}

std::string SummenRegel(char strich, bool voll) {
  // The same separator text that SummenDruckPlan puts before its columns.
  const std::string trenner = "\xC2\xA6";
  const std::string zelle(13, strich);
  const char vorn = voll ? strich : ' ';
  // The front widths 7, 35 and 2 match the columns o, o+7, o+43 and o+46 of SummenDruckPlan, each
  // gap including one separator. A full rule fills the front with the stroke and separates debit
  // from credit with the separator; otherwise the front is spaces and the pair is split by one
  // space.
  std::string regel = std::string(7, vorn) + trenner + std::string(35, vorn) + trenner + std::string(2, vorn);
  // Each pair adds the separator, 13 strokes, the separator or a space, and 13 strokes, matching
  // the 28-column step and 14-column credit offset in SummenDruckPlan.
  for (int paar = 0; paar < 4; ++paar) regel += trenner + zelle + (voll ? trenner : std::string(" ")) + zelle;
  return regel;
}

DruckPlan SummenDruckPlan(int o, int zeichenBreite) {
  using A = Ausrichtung;
  // A cell is 13 characters of the fixed-pitch font, e.g. 13 × 120 = 1560 twips for a 120-twip
  // font.
  const int zelle = 13 * zeichenBreite;
  DruckPlan plan;
  plan.spalten = {
      {.feld = BFeldNummer, .spalte = o, .trenner = false, .format = FormatKontoNr},
      // The name is cut to its 35 characters: the table's columns stay where they are.
      {.feld = BFeldName, .spalte = o + 7, .trenner = false, .breite = 35 * zeichenBreite, .vor = "\xC2\xA6"},
      {.feld = BFeldLB, .spalte = o + 43, .trenner = false, .format = FormatNummer, .vor = "\xC2\xA6"},
  };
  const std::pair<std::size_t, std::size_t> paare[] = {{BFeldEroeffnungSoll, BFeldEroeffnungHaben},
                                                       {BFeldMonatSoll, BFeldMonatHaben},
                                                       {BFeldSummeSoll, BFeldSummeHaben},
                                                       {BFeldSoll, BFeldHaben}};
  // The pairs start at o+46 and step by 28, so debits stand at o+46, o+74, o+102 and o+130, each
  // credit 14 columns further right.
  int spalte = o + 46;
  for (const auto& [soll, haben] : paare) {
    plan.spalten.push_back({.feld = soll,
                            .spalte = spalte,
                            .trenner = false,
                            .breite = zelle,
                            .ausrichtung = A::Rechts,
                            .format = FormatZelle,
                            .vor = "\xC2\xA6"});
    plan.spalten.push_back({.feld = haben,
                            .spalte = spalte + 14,
                            .trenner = false,
                            .breite = zelle,
                            .ausrichtung = A::Rechts,
                            .format = FormatZelle});
    spalte += 28;
  }
  // These separator columns are the starts of the name, the LB and each pair, the same positions
  // the columns above use.
  plan.trennSpalten = {o + 7, o + 43, o + 46, o + 74, o + 102, o + 130};
  plan.gruppe = 0;
  // Empty rows print as TrennZeile, unlike the blank lines of the balance-sheet plans.
  plan.leer = LeerDruck::TrennZeile;
  // Both rules start at column o and use the form of SummenRegel without voll.
  plan.regel = DruckRegel{o, SummenRegel('-'), SummenRegel('='), 0, 0};
  return plan;
}

ExportPlan ZweispaltigerExportPlan() {
  return Exportplan(
      {{.feld = BFeldSoll, .format = FormatExportBetrag}, {.feld = BFeldHaben, .format = FormatExportBetrag}},
      ZweispaltigeForm);
}

ExportPlan EinspaltigerExportPlan() {
  return Exportplan({{.feld = BFeldBetrag, .format = FormatExportBetrag}}, EinspaltigeForm);
}

ExportPlan SummenExportPlan() {
  ExportPlan plan;
  plan.spalten = {{.feld = BFeldNummer, .format = FormatKontoNr, .fehltBar = true},
                  {.feld = BFeldName, .fehltBar = true},
                  {.feld = BFeldLB, .format = FormatNummer, .bar = true}};
  // The amounts go out as plain numbers through FormatZahl, not through FormatExportBetrag.
  for (const std::size_t feld : {BFeldEroeffnungSoll, BFeldEroeffnungHaben, BFeldMonatSoll, BFeldMonatHaben,
                                 BFeldSummeSoll, BFeldSummeHaben, BFeldSoll, BFeldHaben})
    plan.spalten.push_back({.feld = feld, .format = FormatZahl, .bar = true});
  plan.gruppe = 0;
  plan.form = SummenForm;
  return plan;
}

ExportPlan MonatssaldenExportPlan(int monate) {
  std::vector<ExportSpalte> betraege;
  // Two fields per month for monate + 1 months from BFeldMonate, e.g. monate 12 gives 26 fields,
  // BFeldMonate to BFeldMonate + 25.
  for (std::size_t feld = BFeldMonate; feld < BFeldMonate + 2 * static_cast<std::size_t>(monate + 1); ++feld)
    betraege.push_back({.feld = feld, .format = FormatExportBetrag});
  return Exportplan(std::move(betraege), MonatssaldenForm);
}

}  // namespace kalvio
