/*
 * Registers the planning sheet and the planning memos as reports and supplies their print and
 * export routines. Each report is a static column plan (DruckPlan or ExportPlan) plus a list of
 * BerichtZeile rows. ZeilenDruck and ZeilenExport place the values by field number, so the row
 * builders and the plans must agree on the BlattFeld indices. The sheet takes its account from the
 * view state and recalculates it through PlanKonto. The memo routines get their lines from
 * PlanMemoZeilen, measured with the printer's text width for print and with ExportMemoBreite for
 * export.
 */
#include "planning/PlanBerichte.h"

#include "base/Betraege.h"
#include "base/Monate.h"
#include "frame/Fensternamen.h"
#include "frame/Programm.h"
#include "ledger/Buchhaltung.h"
#include "output/PeriodenJahr.h"
#include "output/Textnummern.h"
#include "output/ZeilenDruck.h"
#include "output/ZeilenExport.h"
#include "planning/PlanKonto.h"
#include "planning/PlanMemo.h"
#include "planning/PlanTextnummern.h"

namespace kalvio {
namespace {

// Whole units with thousands separators, as the sheet shows prior year,
// budget and averages.
std::string FormatGanz(const BerichtWert& wert, const FormatKontext& kontext) {
  // Only a money amount gets the whole-unit pattern; any other value, such as the percentage text,
  // goes through FormatText.
  const auto* betrag = std::get_if<Geldbetrag>(&wert);
  return betrag ? ZahlFormatieren(betrag->Roh(), "##,###,##0", kontext.zahl) : FormatText(wert, kontext);
}

// Fields of a sheet row: label, prior year, budget, actual or estimate, current.
// Fields of a sheet row: label, prior year, budget, actual or estimate,
// current, and a whole value at the column of the actual (totals box, average).
enum BlattFeld : std::size_t { Bezeichnung, Vorjahr, Budget, BishSchaetz, Aktuell, Ganz };

// The sheet's columns in "Courier New" 9: a value right-aligned in 15
// characters from columns 14, 30, 46 and 62.
constexpr int Feld15 = 15 * 108;
// Built on the first call and reused by every print of the sheet.
const DruckPlan& BlattPlan() {
  static const DruckPlan plan = [] {
    DruckPlan p;
    // A value right-aligned in its 15 characters; a row without it leaves
    // the column out (the totals box's labels reach beyond column 14).
    const auto wert = [](std::size_t feld, int spalte, WertFormat format) {
      return DruckSpalte{.feld = feld,
                         .spalte = spalte,
                         .trenner = false,
                         .breite = Feld15,
                         .ausrichtung = Ausrichtung::Rechts,
                         .format = format,
                         .nurMitWert = true};
    };
    // BishSchaetz and Ganz share column 46. Month and total rows fill BishSchaetz, while the
    // totals box and the average row fill Ganz, so no row sets both and nurMitWert leaves out the
    // one that is unset.
    p.spalten = {{.feld = Bezeichnung, .spalte = 9, .trenner = false},
                 wert(Vorjahr, 14, FormatGanz),
                 wert(Budget, 30, FormatGanz),
                 wert(BishSchaetz, 46, FormatBetrag),
                 wert(Ganz, 46, FormatGanz),
                 wert(Aktuell, 62, FormatBetrag)};
    p.gruppe = 0;
    p.leer = LeerDruck::Leerzeile;
    // The rule of the Trenner row: 52 dashes starting at column 9.
    p.regel = DruckRegel{.spalte = 9, .einfach = std::string(52, '-')};
    return p;
  }();
  return plan;
}

// A row of the given kind with no values set.
BerichtZeile Zeile(ZeilenArt art) { return BerichtZeile{art, {}}; }

// The rows of the sheet: the months with an empty row after each, the
// rule, the totals, the totals box and the averages.
std::vector<BerichtZeile> BlattZeilen(const PlanBlatt& blatt, const Texte& texte) {
  std::vector<BerichtZeile> zeilen;
  const auto werte = [](BerichtZeile& z, std::string text, Geldbetrag vorjahr, Geldbetrag budget) {
    z.Setzen(Bezeichnung, std::move(text));
    z.Setzen(Vorjahr, vorjahr);
    z.Setzen(Budget, budget);
  };
  // Each month row is followed by an empty row, and a month without a name gets an empty label.
  // Aktuell is set only when the month has a current value.
  for (const PlanMonat& m : blatt.monate) {
    const auto name = MonatsName(m.monat, texte);
    BerichtZeile& z = zeilen.emplace_back(Zeile(ZeilenArt::Buchung));
    werte(z, name ? name->first : std::string(), m.vorjahr, m.budget);
    z.Setzen(BishSchaetz, m.bishSchaetz);
    if (m.aktuell) z.Setzen(Aktuell, *m.aktuell);
    zeilen.push_back(Zeile(ZeilenArt::Leer));
  }
  const PlanSummen& s = blatt.summen;
  zeilen.push_back(Zeile(ZeilenArt::Trenner));
  // The total row carries no Aktuell value.
  BerichtZeile& total = zeilen.emplace_back(Zeile(ZeilenArt::Summe));
  werte(total, "Total", s.vorjahr, s.budget);
  total.Setzen(BishSchaetz, s.bishSchaetz);
  zeilen.push_back(Zeile(ZeilenArt::Leer));
  const auto box = [&](TextId label, BerichtWert wert) {
    BerichtZeile& z = zeilen.emplace_back(Zeile(ZeilenArt::Summe));
    z.Setzen(Bezeichnung, texte(label));
    z.Setzen(Ganz, std::move(wert));
  };
  box(TextTotalBisher, s.bisher);
  // The estimate part is the actual-or-estimate total minus the actual so far; for example, 12,000
  // with 7,500 so far shows 4,500.
  box(TextTotalSchaetzung, s.bishSchaetz - s.bisher);
  // The percentage is passed as text, so FormatGanz hands it to FormatText instead of the number
  // pattern.
  box(TextBisherProzent, blatt.prozent ? BerichtWert{std::to_string(*blatt.prozent)} : BerichtWert{});
  zeilen.push_back(Zeile(ZeilenArt::Leer));
  zeilen.push_back(Zeile(ZeilenArt::Leer));
  // The average sign U+00D8.
  BerichtZeile& schnitt = zeilen.emplace_back(Zeile(ZeilenArt::Summe));
  werte(schnitt, "\xC3\x98", blatt.schnittVorjahr, blatt.schnittBudget);
  schnitt.Setzen(Ganz, blatt.schnittBishSchaetz);
  return zeilen;
}

void BlattDrucken(Druckauftrag& auftrag, Programm& programm, Buchhaltung& b) {
  // The planning window sets ansichtKonto before it prints (see PlanKonto::Drucken); an invalid
  // index prints nothing.
  const int k = programm.ansicht.ansichtKonto;
  if (!KontenTabelle::IndexGueltig(k)) return;
  PlanKonto konto(programm, b);
  // The account is reloaded silently by its number, so a refused account prints nothing and shows
  // no message.
  if (konto.KontoZeigen(std::to_string(b.konten[k].kontoNr), true) != 0) return;
  Drucker& d = auftrag.drucker;
  const Texte& texte = programm.Sprache();
  const auto kopf = [&] {
    // If the font cannot be set, nothing is printed and the header returns 0 instead of the x
    // position of column 9.
    if (!DruckSchrift(auftrag, "Courier New", 9)) return 0;
    d.Fett(true);
    d.ZeilenEnde();
    d.ZeilenEnde();
    d.Spalte(9);
    d.Drucken(b.buchhaltungsPfad.string() + ": " + std::to_string(b.konten[k].kontoNr) + "  " +
              b.konten[k].kontoBezeichnung);
    d.ZeilenEnde();
    d.ZeilenEnde();
    d.Unterstrichen(true);
    d.Spalte(9);
    d.Drucken(texte(TextSpalteMonat));
    // Column titles start at 14 and step by 16, giving 14, 30, 46 and 62, the same columns as
    // BlattPlan's values.
    int spalte = 14;
    for (const TextId titel : {TextSpalteVorjahr, TextSpalteBudget, TextSpalteBishSchaetz, TextSpalteAktuell}) {
      d.Spalte(spalte);
      RechtsBuendig(d, texte(titel), Feld15);
      spalte += 16;
    }
    d.Fett(false);
    d.Unterstrichen(false);
    d.ZeilenEnde();
    d.ZeilenEnde();
    return d.SpaltenX(9);
  };
  FormatKontext kontext{b.betragsDarstellung, programm.ZahlFormat(), programm.DatumsFormat()};
  ZeilenDruck druck(auftrag, BlattPlan(), kontext, kopf);
  druck.Kopf();
  druck.Drucken(BlattZeilen(konto.Blatt(), texte));
}

const DruckPlan& MemoDruckPlan() {
  static const DruckPlan plan = [] {
    DruckPlan p;
    // One field per row, starting at column 12.
    p.spalten = {{.feld = 0, .spalte = 12, .trenner = false}};
    p.gruppe = 0;
    p.leer = LeerDruck::Leerzeile;
    return p;
  }();
  return plan;
}

const ExportPlan& MemoExportPlan() {
  static const ExportPlan plan = [] {
    ExportPlan p;
    p.spalten = {{.feld = 0}};
    p.gruppe = 0;
    return p;
  }();
  return plan;
}

void MemosDrucken(Druckauftrag& auftrag, Programm& programm, Buchhaltung& b) {
  int seitenNr = 0;
  // Every page in the memos' size, also after a page break.
  const auto kopf = [&] {
    ListenKopf(auftrag, b, "PLANMEMO", seitenNr);
    DruckSchrift(auftrag, "Arial", 11);
    return 0;
  };
  kopf();
  // If the job is stopped after the first header, no memo lines are printed.
  if (auftrag.Gestoppt()) return;
  Drucker& d = auftrag.drucker;
  // The header has just set Arial 11, so the lines are broken with the printer's width in the font
  // that prints them.
  const auto zeilen = PlanMemoZeilen(programm, b, [&d](std::string_view s) { return d.TextBreite(s); });
  FormatKontext kontext{b.betragsDarstellung, programm.ZahlFormat(), programm.DatumsFormat()};
  ZeilenDruck druck(auftrag, MemoDruckPlan(), kontext, kopf);
  druck.Drucken(zeilen);
}

void MemosExportieren(ExportSchreiber& aus, Programm& programm, Buchhaltung& b) {
  // The file opens with one line naming the accounting, the period year and the list title,
  // written as a last field.
  aus.LetztesFeld(b.buchhaltungsPfad.string() + ": " + PeriodenJahrText(b.PeriodeHolen()) +
                  programm.Sprache()(TextListePlanMemo));
  aus.Zeilenende();
  // Here the same memo lines are measured with ExportMemoBreite instead of the printer's width.
  const auto zeilen = PlanMemoZeilen(programm, b, ExportMemoBreite);
  FormatKontext kontext{b.betragsDarstellung, programm.ZahlFormat(), programm.DatumsFormat()};
  ZeilenExport datei(aus, MemoExportPlan(), kontext);
  for (const BerichtZeile& z : zeilen) {
    // An empty row becomes a bare line end; every other row is written as a Buchung row with its
    // values unchanged.
    if (z.art == ZeilenArt::Leer) {
      aus.Zeilenende();
      continue;
    }
    datei.Zeile(BerichtZeile{ZeilenArt::Buchung, z.werte});
  }
}

}  // namespace

void PlanBerichteEintragen(BerichtRegister& berichte) {
  BerichtEintrag blatt;
  blatt.drucken = BlattDrucken;
  blatt.fenster = fensternamen::PlanKtoForm;
  // The sheet gets only a print routine and its window, with no export routine and no file name.
  berichte.Eintragen("PLANKONTO", std::move(blatt));

  BerichtEintrag memos;
  memos.drucken = MemosDrucken;
  memos.exportieren = MemosExportieren;
  // The memos' export file name is always the language's memo name, whatever the output and view
  // values.
  memos.dateiname = [](const Ausgabewerte&, const Ansichtswerte&, const Buchhaltung&, const Texte& texte) {
    return texte(TextNameMemos);
  };
  berichte.Eintragen("PLANMEMO", std::move(memos));
}

}  // namespace kalvio
