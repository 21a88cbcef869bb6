/*
 * Builds the printed and exported forms of the yearly and monthly overviews, the account list and
 * the posting memo list, and registers all four as reports. UeberZeilen flattens a computed
 * Uebersicht into report rows, per block a heading, account rows, a rule, the total and a double
 * rule, followed by the result line. The window's grid, UebersichtDrucken and
 * UebersichtExportieren all use these rows, while DruckPlan and ExportPlan give columns and
 * formats. Teil splits the rows into the expense block, the revenue block and the closing line, so
 * that each block can start its own pages.
 */
#include "planning/UebersichtBerichte.h"

#include <algorithm>

#include "base/Betraege.h"
#include "base/Datum.h"
#include "base/Monate.h"
#include "files/MemoDatei.h"
#include "ledger/Buchhaltung.h"
#include "ledger/IndexSortieren.h"
#include "ledger/Kontodurchlauf.h"
#include "ledger/PeriodenTag.h"
#include "output/Textnummern.h"
#include "output/ZeilenDruck.h"
#include "output/ZeilenExport.h"
#include "planning/Textnummern.h"
#include "planning/UeberDiagramm.h"

namespace kalvio {

// --- overview rows and plans ---------------------------------------------------

std::string FormatGanzeEinheiten(const BerichtWert& wert, const FormatKontext& kontext) {
  // Values that are not amounts go to the text format. Amounts are rounded by BetragRunden with 2
  // and shown with grouping and no decimals.
  const auto* betrag = std::get_if<Geldbetrag>(&wert);
  if (!betrag) return FormatText(wert, kontext);
  return ZahlFormatieren(BetragRunden(*betrag, 2).Roh(), "##,###,##0", kontext.zahl);
}

std::string FormatExportGanz(const BerichtWert& wert, const FormatKontext& kontext) {
  const auto* betrag = std::get_if<Geldbetrag>(&wert);
  if (!betrag) return FormatText(wert, kontext);
  // Same as the printed form, but without grouping.
  return ZahlFormatieren(BetragRunden(*betrag, 2).Roh(), "#######0", kontext.zahl);
}

namespace {

// The label goes into the name field and the four columns into the consecutive value fields.
BerichtZeile Summenzeile(const std::string& label, const UeberSpalten& s) {
  BerichtZeile z;
  z.art = ZeilenArt::Summe;
  z.Setzen(FeldUeberName, label);
  for (std::size_t i = 0; i < 4; ++i) z.Setzen(FeldUeberWert1 + i, s.w[i]);
  return z;
}

BerichtZeile Titelzeile(const std::string& text) {
  BerichtZeile z;
  z.art = ZeilenArt::Titel;
  z.Setzen(FeldUeberName, text);
  return z;
}

}  // namespace

std::vector<BerichtZeile> UeberZeilen(const Uebersicht& u, const Texte& t, bool leerZeilen) {
  std::vector<BerichtZeile> zeilen;
  const auto leer = [&zeilen] { zeilen.push_back(BerichtZeile{ZeilenArt::Leer, {}}); };
  const auto block = [&](const UeberBlock& blk, TextId titel, TextId total) {
    zeilen.push_back(Titelzeile(t(titel)));
    if (leerZeilen) leer();
    // nr counts the rows within one block and starts again for the next block.
    int nr = 0;
    for (const UeberZeile& r : blk.zeilen) {
      BerichtZeile z;
      z.Setzen(FeldUeberNr, KontoNrWert{r.kontoNr});
      z.Setzen(FeldUeberName, r.name);
      if (r.memo) z.Setzen(FeldUeberMemo, std::string("M"));
      const UeberSpalten s = u.Spalten(r.werte, blk.vorzeichen);
      for (std::size_t i = 0; i < 4; ++i) z.Setzen(FeldUeberWert1 + i, s.w[i]);
      // "!" marks a yearly fixed account that falls below its budget.
      if (u.UnterBudget(r, blk.vorzeichen)) z.Setzen(FeldUeberMarke, std::string("!"));
      ++nr;
      // The signed row number tells a reader which block and row a report row came from. Example:
      // the third revenue row gets -3.
      z.Setzen(FeldUeberZeile, std::int64_t{blk.vorzeichen * nr});
      zeilen.push_back(std::move(z));
      // With blank rows on, a blank row follows every fifth account row.
      if (leerZeilen && nr % 5 == 0) leer();
    }
    zeilen.push_back(BerichtZeile{ZeilenArt::Trenner, {}});
    zeilen.push_back(Summenzeile(t(total), u.Spalten(blk.summe, blk.vorzeichen)));
    zeilen.push_back(BerichtZeile{ZeilenArt::Doppelt, {}});
    if (leerZeilen) leer();
  };
  // The screen (with blank rows) and the print and export forms use different block headings.
  block(u.aufwand, leerZeilen ? TextAufwandTitel : TextNamenAufwand, TextTotalAufwand);
  block(u.ertrag, leerZeilen ? TextErtragTitel : TextNamenErtrag, TextTotalErtrag);
  zeilen.push_back(Summenzeile(t(TextErtragMinusAufwand), u.Ergebnis()));
  return zeilen;
}

DruckPlan UeberDruckPlan(UeberArt art) {
  DruckPlan p;
  p.spalten = {
      {.feld = FeldUeberNr, .spalte = 9, .trenner = false, .format = FormatNummer},
      {.feld = FeldUeberName, .spalte = 18, .breite = 2975},
      {.feld = FeldUeberMemo, .spalte = 56},
  };
  // The four value columns stand at these print columns, 1150 wide and right-aligned.
  const int spalten[] = {61, 77, 94, 111};
  for (std::size_t i = 0; i < 4; ++i)
    p.spalten.push_back({.feld = FeldUeberWert1 + i,
                         .spalte = spalten[i],
                         .breite = 1150,
                         .ausrichtung = Ausrichtung::Rechts,
                         .format = FormatGanzeEinheiten});
  // In the monthly print the marker column is filled only on posting rows.
  p.spalten.push_back({.feld = FeldUeberMarke, .spalte = 128, .nurBuchung = art != UeberArt::Jahr});
  // These separator positions match the ones drawn by the page header.
  p.trennSpalten = {18, 56, 61, 77, 94, 111, 128};
  p.gruppe = 5;
  p.zeilenJeSeite = 45;
  p.leer = LeerDruck::Leerzeile;
  return p;
}

ExportPlan UeberExportPlan(UeberArt art) {
  ExportPlan p;
  p.spalten = {{.feld = FeldUeberNr, .format = FormatNummer}, {.feld = FeldUeberName}, {.feld = FeldUeberMemo}};
  for (std::size_t i = 0; i < 4; ++i) p.spalten.push_back({.feld = FeldUeberWert1 + i, .format = FormatExportGanz});
  // The marker column is exported only for the yearly view.
  if (art == UeberArt::Jahr) p.spalten.push_back({.feld = FeldUeberMarke});
  p.gruppe = 5;
  return p;
}

UeberAuswahl UeberAuswahlAus(const Programm& programm, UeberArt art) {
  UeberAuswahl a;
  a.art = art;
  // The stored level is clamped to 1 to 4 before it is used.
  a.stufe = std::clamp(programm.bilanz.detailstufe, 1, 4);
  a.monat = programm.ansicht.berichtsMonat;
  return a;
}

namespace {

std::string MonatKurz(int monat, const Texte& t) {
  const auto name = MonatsName(monat, t);
  return name ? name->first : std::string();
}
std::string MonatLang(int monat, const Texte& t) {
  const auto name = MonatsName(monat, t);
  return name ? name->second : std::string();
}

std::string Grossbuchstaben(std::string text) {
  // The month names of the tables are ASCII apart from a few umlauts, which stay.
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// "(kein Monat)" or "(Jan.-Nov.)".
std::string BisherBereich(const Buchhaltung& b, int letzterVollerMonat, const Texte& t) {
  if (letzterVollerMonat == 0) return t(TextKeinMonat);
  return "(" + MonatKurz(b.startMonat, t) + ".-" + MonatKurz(letzterVollerMonat, t) + ".)";
}

std::string UeberTitel(const Buchhaltung& b, const Uebersicht& u, const Texte& t) {
  if (u.auswahl.art == UeberArt::Jahr) return PfadUndJahr(b) + t(TextListeJahrUe);
  return PfadUndJahr(b) + t(TextListeMonUe) + Grossbuchstaben(MonatLang(u.auswahl.monat, t));
}

// The page header of the printed overview; its pages are counted across both blocks.
class UeberKopf {
 public:
  UeberKopf(Druckauftrag& auftrag, const Buchhaltung& b, const Uebersicht& u)
      : auftrag_(auftrag), d_(auftrag.drucker), b_(b), u_(u) {}

  int operator()() {
    const Texte& t = auftrag_.texte;
    const bool jahr = u_.auswahl.art == UeberArt::Jahr;
    // When the font cannot be set, the last left margin is returned and the page is not counted.
    if (!DruckSchrift(auftrag_, "Arial", 9)) return linkerRand_;
    ++seitenNr_;
    d_.ZeilenEnde();
    d_.Spalte(5);
    d_.Drucken(b_.kopfzeile);
    d_.ZeilenEnde();
    d_.ZeilenEnde();
    d_.Spalte(9);
    // The x of column 9 is remembered and returned to the caller of the header.
    linkerRand_ = d_.x;
    d_.Fett(true);
    d_.Unterstrichen(true);
    d_.Drucken(UeberTitel(b_, u_, t));
    d_.Fett(false);
    d_.Unterstrichen(false);
    // The page number goes to column 120, unless the title already reaches past it; then it
    // follows after three spaces.
    if (d_.x < d_.SpaltenX(120))
      d_.Spalte(120);
    else
      d_.Drucken("   ");
    d_.Drucken(t(TextDruckSeite) + std::to_string(seitenNr_));
    d_.ZeilenEnde();
    const std::pair<int, std::string> titel1[] = {
        {18, t(TextVerzeichnisName)},
        {56, t(TextSpalteMarke)},
        {61, t(TextDruckVorjahr)},
        {77, t(TextDruckBudget)},
        {94, t(jahr ? TextDruckBisher : TextDruckSchaetzung)},
        {111, t(jahr ? TextDruckBisherPlus : TextDruckAktuell)},
    };
    // Two heading rows; in the yearly view the second one names the complete months under the
    // so-far column.
    Titel(t(TextDruckKonto), titel1, jahr ? t(TextSpalteK) : std::string());
    const std::string bereich = jahr ? BisherBereich(b_, u_.letzterVollerMonat, t) : std::string();
    const std::pair<int, std::string> titel2[] = {
        {18, ""}, {56, ""}, {61, ""}, {77, ""}, {94, bereich}, {111, jahr ? t(TextSchaetzung) : std::string()},
    };
    Titel(t(TextDruckKontoNr), titel2, " ");
    TrennRegel(d_, {18, 56, 61, 77, 94, 111, 128}, linkerRand_);
    return linkerRand_;
  }

 private:
  template <std::size_t N>
  void Titel(const std::string& erster, const std::pair<int, std::string> (&titel)[N], const std::string& letzter) {
    d_.Spalte(9);
    d_.Fett(true);
    d_.Drucken(erster);
    for (const auto& [spalte, text] : titel) {
      d_.Fett(false);
      // Separators are drawn in normal weight between bold headings.
      Trenner(d_, spalte);
      d_.Fett(true);
      d_.Drucken(text);
    }
    d_.Fett(false);
    Trenner(d_, 128);
    d_.Fett(true);
    d_.Drucken(letzter);
    d_.Fett(false);
    d_.ZeilenEnde();
  }

  Druckauftrag& auftrag_;
  Drucker& d_;
  const Buchhaltung& b_;
  const Uebersicht& u_;
  int seitenNr_ = 0;
  int linkerRand_ = 0;
};

// The rows of one block (heading to total), or the closing line.
std::vector<BerichtZeile> Teil(const std::vector<BerichtZeile>& zeilen, int teil) {
  // titel counts headings from -1, so the expense block is part 0 and the revenue block is part 1.
  int titel = -1;
  std::vector<BerichtZeile> aus;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    if (zeilen[i].art == ZeilenArt::Titel) ++titel;
    const bool schluss = i + 1 == zeilen.size();
    // The last row, the result line, belongs only to part 2. Part 1 runs from the second heading
    // up to just before that row.
    if ((teil < 2 && titel == teil && !schluss) || (teil == 2 && schluss)) aus.push_back(zeilen[i]);
  }
  return aus;
}

}  // namespace

void UebersichtDrucken(Druckauftrag& auftrag, Programm& programm, Buchhaltung& b, UeberArt art) {
  const Texte& t = programm.Sprache();
  const Uebersicht u = UebersichtBerechnen(b, UeberAuswahlAus(programm, art), programm.Ui(), t);
  const std::vector<BerichtZeile> zeilen = UeberZeilen(u, t, false);
  const DruckPlan plan = UeberDruckPlan(art);
  const FormatKontext kontext{b.betragsDarstellung, programm.ZahlFormat(), programm.DatumsFormat()};
  UeberKopf kopf(auftrag, b, u);
  Drucker& d = auftrag.drucker;
  for (int teil = 0; teil < 2 && !auftrag.Gestoppt(); ++teil) {
    // Each block on pages of its own.
    if (teil > 0) d.NeueSeite();
    // Each block gets its own ZeilenDruck, but both share kopf, so page numbers run on across
    // blocks.
    ZeilenDruck druck(auftrag, plan, kontext, [&kopf] { return kopf(); });
    druck.Kopf();
    druck.Drucken(Teil(zeilen, teil));
    if (teil == 1 && !auftrag.Gestoppt()) {
      // A blank line separates the revenue total from the result line.
      d.ZeilenEnde();
      druck.Drucken(Teil(zeilen, 2));
    }
  }
  // The charts of the two block totals follow the table only when the print was asked for with
  // charts.
  if (programm.ausgabe.diagrammDrucken && !auftrag.Gestoppt())
    for (const auto* blk : {&u.aufwand, &u.ertrag}) {
      if (auftrag.Gestoppt()) break;
      const TextId titel = blk == &u.aufwand ? TextTotalAufwand : TextTotalErtrag;
      UeberDiagrammDrucken(auftrag, UeberDiagramm(b, blk->summe, blk->vorzeichen, t(titel), t));
    }
}

void UebersichtExportieren(ExportSchreiber& aus, Programm& programm, Buchhaltung& b, UeberArt art) {
  const Texte& t = programm.Sprache();
  const Uebersicht u = UebersichtBerechnen(b, UeberAuswahlAus(programm, art), programm.Ui(), t);
  const bool jahr = art == UeberArt::Jahr;
  // Overview header.
  aus.Feld(PfadUndJahr(b));
  aus.Feld(jahr ? t(TextExportJahrUe) : t(TextExportMonUe) + Grossbuchstaben(MonatLang(u.auswahl.monat, t)));
  // The header row is padded with three separators in the yearly view and four in the monthly
  // view.
  for (int i = 0; i < (jahr ? 3 : 4); ++i) aus.Trenner();
  aus.Zeilenende();
  std::vector<TextId> titel{TextVerzeichnisNummer, TextVerzeichnisName, TextSpalteMarke, TextVorjahr, TextBudget};
  if (jahr)
    titel.insert(titel.end(), {TextBisher, TextBisherPlus, TextSpalteK});
  else
    titel.insert(titel.end(), {TextSchaetzung, TextAktuell});
  for (std::size_t i = 0; i < titel.size(); ++i) {
    if (i + 1 < titel.size())
      aus.Feld(t(titel[i]));
    else
      aus.LetztesFeld(t(titel[i]));
  }
  // The second heading row has the number label, then in the yearly view the so-far range and the
  // estimate under their columns.
  aus.Feld(t(TextSpalteNr));
  if (jahr) {
    for (int i = 0; i < 4; ++i) aus.Feld("");
    aus.Feld(BisherBereich(b, u.letzterVollerMonat, t));
    aus.Feld(t(TextSchaetzung));
  } else {
    aus.Trenner();
    aus.Trenner();
  }
  aus.Zeilenende();
  const std::vector<BerichtZeile> zeilen = UeberZeilen(u, t, false);
  const ExportPlan plan = UeberExportPlan(art);
  const FormatKontext kontext{b.betragsDarstellung, programm.ZahlFormat(), programm.DatumsFormat()};
  // Part 0 is expense, part 1 is revenue and part 2 is the result line. Only the revenue part is
  // preceded by an empty line.
  for (int teil = 0; teil < 3; ++teil) {
    ZeilenExport datei(aus, plan, kontext);
    if (teil == 1) aus.Zeilenende();
    for (const BerichtZeile& z : Teil(zeilen, teil)) {
      if (z.art == ZeilenArt::Titel) {
        // Block heading: an empty first field without quotation marks.
        aus.Trenner();
        aus.Eingefasst(std::get<std::string>(z.Wert(FeldUeberName)));
        // Four separators close the heading row.
        for (int i = 0; i < 4; ++i) aus.Trenner();
        aus.Zeilenende();
      } else {
        datei.Zeile(z);
      }
    }
  }
}

// --- account list ------------------------------------------------------------

namespace {

struct NamenAbschnitt {
  int anfang, ende;
  TextId titel;
};
// The asset and liability sections each run from their boundary to the next one.
constexpr NamenAbschnitt NamenAbschnitte[] = {
    {GrenzeAktivenAnfang, GrenzeAktivenAnfang + 1, TextNamenAktiven},
    {GrenzePassivenAnfang, GrenzePassivenAnfang + 1, TextNamenPassiven},
    {GrenzeAufwandAnfang, GrenzeAufwandEnde, TextNamenAufwand},
    {GrenzeErtragAnfang, GrenzeErtragEnde, TextNamenErtrag},
};

// Account kinds 2, 4, 7 and 8 get a label; kind 8 is labelled only in print.
TextId ArtText(int kontoArt, bool druck) {
  switch (kontoArt) {
    case 2: return TextDebitorArt;
    case 4: return TextKreditorArt;
    case 7: return TextSammelkontoArt;
    case 8: return druck ? TextStartkapitalArt : 0;
    default: return 0;
  }
}

// Each named line of the four sections, in chart order.
template <typename F>
void NamenLauf(const Buchhaltung& b, F&& zeile) {
  const KontenTabelle& k = b.konten;
  for (const NamenAbschnitt& a : NamenAbschnitte) {
    const int erste = k.KlassenGrenze(a.anfang), letzte = k.KlassenGrenze(a.ende);
    // Each section first calls back with its heading and index 0, then with each named account.
    zeile(a.titel, 0);
    // A section whose first boundary is below 1 shows only its heading.
    for (int i = erste; erste >= 1 && i <= letzte && i <= k.anzahlKonten; ++i)
      if (!k[i].kontoBezeichnung.empty()) zeile(0, i);
  }
}

}  // namespace

void NamenDrucken(Druckauftrag& auftrag, Programm&, Buchhaltung& b) {
  Drucker& d = auftrag.drucker;
  const Texte& t = auftrag.texte;
  int seitenNr = 0;
  int zeilen = 0;
  bool erster = true;
  ListenKopf(auftrag, b, "NAMEN", seitenNr);
  NamenLauf(b, [&](TextId titel, int i) {
    if (auftrag.Gestoppt()) return;
    if (titel != 0) {
      // Sections after the first are set off by a blank line.
      if (!erster) d.ZeilenEnde();
      erster = false;
      d.Spalte(12);
      d.Fett(true);
      d.Drucken(t(titel));
      d.ZeilenEnde();
      d.Fett(false);
      d.ZeilenEnde();
      return;
    }
    const KontoZeile& konto = b.konten[i];
    d.Spalte(12);
    if (konto.kontoNr != 0) d.Drucken(" " + std::to_string(konto.kontoNr) + " ");
    // The name is indented three columns per level, with the level clamped to 1 to 4.
    d.Spalte(23 + 3 * (std::clamp(konto.kontoStufe, 1, 4) - 1));
    d.Drucken("  " + konto.kontoBezeichnung);
    const TextId art = ArtText(konto.kontoArt, true);
    d.Drucken(art != 0 ? " " + t(art) : std::string(" "));
    d.ZeilenEnde();
    ++auftrag.zeilen;
    auftrag.Warten();
    // After 50 account lines a new page with the header starts; heading lines are not counted.
    if (++zeilen == 50) {
      zeilen = 0;
      d.NeueSeite();
      if (!auftrag.Gestoppt()) ListenKopf(auftrag, b, "NAMEN", seitenNr);
    }
  });
}

void NamenExportieren(ExportSchreiber& aus, Programm& programm, Buchhaltung& b) {
  const Texte& t = programm.Sprache();
  aus.LetztesFeld(PfadUndJahr(b) + t(TextListeKontenplan));
  aus.Zeilenende();
  bool erster = true;
  NamenLauf(b, [&](TextId titel, int i) {
    if (titel != 0) {
      if (!erster) aus.Zeilenende();
      erster = false;
      aus.LetztesFeld(t(titel));
      aus.Zeilenende();
      return;
    }
    const KontoZeile& konto = b.konten[i];
    if (konto.kontoNr != 0) aus.Bar(" " + std::to_string(konto.kontoNr) + " ");
    aus.Trenner();
    // One empty field per level above 1 indents the name.
    for (int s = 1; s < std::clamp(konto.kontoStufe, 1, 4); ++s) aus.Feld("");
    aus.Feld(konto.kontoBezeichnung);
    const TextId art = ArtText(konto.kontoArt, false);
    aus.LetztesFeld(art != 0 ? t(art) : std::string());
  });
}

// --- posting memos ------------------------------------------------------------

namespace {

struct BuchMemo {
  int nr = 0;
  std::string kopf;  // the heading
  std::string text;  // with "Offener Posten. " in front for an open item
};

// The memos of the postings in number order: a posting marked "M" or "O"
// with a memo record and an entry in the index. The mark is that of the
// posting itself, loaded here.
template <typename F>
void BuchMemoLauf(Programm& programm, Buchhaltung& b, const Druckauftrag* auftrag, F&& memo) {
  const Texte& t = programm.Sprache();
  Kontodurchlauf lauf(b, programm.Ui(), t);
  // Posting numbers run from 1 to anzahlBuchungen. A number the index cannot find (0) is skipped.
  for (int n = 1; n <= b.anzahlBuchungen; ++n) {
    if (auftrag && auftrag->Gestoppt()) return;
    const int position = b.buchungsIndex.Suchen(n);
    if (position == 0) continue;
    lauf.BuchungLaden(n);
    // The mark is copied right away, before anything else is loaded.
    const std::string kennzeichen = lauf.buchung.kennzeichen;
    if (kennzeichen != "M" && kennzeichen != "O") continue;
    MemoFund fund;
    std::string fehler;
    // Postings whose memo cannot be read, or that have no memo position, are skipped.
    if (!MemoLesen(b.buchhaltungsPfad, MemoBezugBuchung(n), fund, fehler) || fund.position == 0) continue;
    const IndexEintrag& e = b.buchungsIndex[position];
    const TagMonat datum = AusKalenderTag(ZuKalenderTag(e.tag, b.periodenBasis));
    BuchMemo m;
    m.nr = n;
    m.kopf = t(TextMemoKopfBuchung) + std::to_string(n) + " " + t(TextMemoVom) +
             TagMonatText(datum.tag, datum.monat, programm.DatumsFormat()) + t(TextMemoKonten) + " " +
             std::to_string(b.konten[e.konto].kontoNr) + t(TextMemoUnd) + " " +
             std::to_string(b.konten[e.gegenkonto].kontoNr) + ":";
    // Open items get the open-item text in front of the trimmed memo.
    m.text = std::string(kennzeichen == "O" ? t(TextMemoOffenerPosten) : std::string()) +
             std::string(OhneRandLeerzeichen(fund.text));
    memo(m);
  }
}

}  // namespace

void BuchMemosDrucken(Druckauftrag& auftrag, Programm& programm, Buchhaltung& b) {
  Drucker& d = auftrag.drucker;
  const Texte& t = programm.Sprache();
  IndexPruefen(b, programm.Ui(), t);
  int seitenNr = 0;
  ListenKopf(auftrag, b, "BUCHMEMO", seitenNr);
  // The memo font is set after the header, and again by kopf after each new header.
  DruckSchrift(auftrag, "Arial", 11);
  const auto kopf = [&] {
    d.NeueSeite();
    if (auftrag.Gestoppt()) return false;
    ListenKopf(auftrag, b, "BUCHMEMO", seitenNr);
    // The memos keep their size after a page header.
    DruckSchrift(auftrag, "Arial", 11);
    return true;
  };
  BuchMemoLauf(programm, b, &auftrag, [&](const BuchMemo& m) {
    auftrag.Caption(t(TextDruckeMemoBuchung) + std::to_string(m.nr));
    // The memo heading needs room for three lines, so that it does not end a page alone.
    if (SeiteVoll(d, 3) && !kopf()) return;
    d.Spalte(12);
    d.Fett(true);
    d.Drucken(m.kopf);
    d.Fett(false);
    d.ZeilenEnde();
    for (const std::string& zeile : MemoZeilen(
             m.text, [&d](std::string_view s) { return d.TextBreite(s); }, MemoZeilenGrenze)) {
      if (SeiteVoll(d) && !kopf()) return;
      d.Spalte(12);
      d.Drucken(zeile);
      d.ZeilenEnde();
    }
    d.ZeilenEnde();
    ++auftrag.zeilen;
    auftrag.Warten();
  });
}

void BuchMemosExportieren(ExportSchreiber& aus, Programm& programm, Buchhaltung& b) {
  const Texte& t = programm.Sprache();
  IndexPruefen(b, programm.Ui(), t);
  aus.LetztesFeld(PfadUndJahr(b) + t(TextListeBuchMemo));
  aus.Zeilenende();
  BuchMemoLauf(programm, b, nullptr, [&](const BuchMemo& m) {
    aus.LetztesFeld(m.kopf);
    // The export wraps memos at a fixed width instead of a printed width.
    for (const std::string& zeile : MemoZeilen(m.text, ExportMemoBreite, MemoZeilenGrenze)) aus.LetztesFeld(zeile);
    aus.Zeilenende();
  });
}

// --- register ----------------------------------------------------------------

namespace {

BerichtEintrag Eintrag(TextId dateiname, const char* fenster) {
  BerichtEintrag e;
  // The file name depends only on the text, whatever the output and view values are.
  e.dateiname = [dateiname](const Ausgabewerte&, const Ansichtswerte&, const Buchhaltung&, const Texte& texte) {
    return texte(dateiname);
  };
  e.fenster = fenster;
  return e;
}

}  // namespace

void UebersichtBerichteEintragen(BerichtRegister& berichte) {
  for (const UeberArt art : {UeberArt::Jahr, UeberArt::Monat}) {
    const bool jahr = art == UeberArt::Jahr;
    BerichtEintrag e = Eintrag(jahr ? TextNameJahrUe : TextNameMonUe, jahr ? "JahrUeberForm" : "MonUeberForm");
    e.drucken = [art](Druckauftrag& auftrag, Programm& programm, Buchhaltung& b) {
      UebersichtDrucken(auftrag, programm, b, art);
    };
    e.exportieren = [art](ExportSchreiber& aus, Programm& programm, Buchhaltung& b) {
      UebersichtExportieren(aus, programm, b, art);
    };
    // The keys JAHRUE and MONUE are the ones the window hands over as berichtSchluessel.
    berichte.Eintragen(jahr ? "JAHRUE" : "MONUE", std::move(e));
  }
  // The account list and memo reports register an empty window name.
  BerichtEintrag namen = Eintrag(TextNameNamen, "");
  namen.drucken = NamenDrucken;
  namen.exportieren = NamenExportieren;
  berichte.Eintragen("NAMEN", std::move(namen));
  BerichtEintrag memos = Eintrag(TextNameMemos, "");
  memos.drucken = BuchMemosDrucken;
  memos.exportieren = BuchMemosExportieren;
  berichte.Eintragen("BUCHMEMO", std::move(memos));
}

}  // namespace kalvio
