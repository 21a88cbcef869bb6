/*
 * Builds a 1000-line chart and a posting file of up to `anzahlBuchungen` records, then writes both
 * through the store's writers. Kontenplan fills the chart from the Klassen table and the block
 * constants. GrossBuchhaltungSchreiben sets a one-year period, takes the detail lines from that
 * chart, draws postings from a seeded generator, counts what each record will trigger on opening
 * in `bestand`, writes the posting file, and then writes the structure.
 */
#include "GrossBuchhaltung.h"

#include <random>
#include <string>

#include "accounts/KontenplanRegeln.h"
#include "base/Datum.h"
#include "files/BuchungsSatz.h"
#include "files/Satzdatei.h"
#include "frame/Programm.h"
#include "ledger/Buchhaltung.h"
#include "ledger/IndexAufbauen.h"
#include "platform/Dateien.h"

namespace kalvio {
namespace {

struct Klasse {
  int von, bis;
  int art;
  const char* name;
};
// Lines 1 to 1000: assets with a Debitor block, liabilities with a
// Kreditor block, the opening-capital and the collective line, expenses,
// revenues.
constexpr Klasse Klassen[] = {
    {1, 250, ArtAktivum, "Aktivkonto"},
    {251, 450, ArtPassivum, "Passivkonto"},
    {451, 750, ArtAufwand, "Aufwandkonto"},
    {751, GrossKontenZeilen, ArtErtrag, "Ertragskonto"},
};
constexpr int DebitorenVon = 100, DebitorenBis = 189;
constexpr int KreditorenVon = 300, KreditorenBis = 379;
constexpr int Startkapital = 449;
constexpr int Sammelkonto = 450;

void Kontenplan(KontenTabelle& konten) {
  for (const Klasse& klasse : Klassen) {
    for (int i = klasse.von; i <= klasse.bis; ++i) {
      const int p = i - klasse.von;
      KontoZeile& zeile = konten[i];
      zeile.kontoNr = 100000 + i;
      zeile.kontoStufe = p == 0 ? 1 : p % 50 == 0 ? 2 : p % 10 == 0 ? 3 : StufeDetailkonto;
      zeile.kontoArt = klasse.art;
      if (i >= DebitorenVon && i <= DebitorenBis) zeile.kontoArt = ArtDebitor;
      if (i >= KreditorenVon && i <= KreditorenBis) zeile.kontoArt = ArtKreditor;
      if (i == Startkapital) zeile.kontoArt = ArtStartkapital;
      if (i == Sammelkonto) zeile.kontoArt = ArtSammel;
      if (zeile.kontoArt != klasse.art) zeile.kontoStufe = StufeDetailkonto;
      zeile.kontoTyp = zeile.kontoStufe == StufeDetailkonto ? TypDetail : TypGruppe;
      zeile.kontoBezeichnung = std::string(zeile.kontoStufe == StufeDetailkonto ? klasse.name : "Gruppe") + " " +
                               std::to_string(zeile.kontoNr);
    }
  }
  konten.anzahlKonten = GrossKontenZeilen;
  AbgeleiteteWerteSetzen(konten, AbgeleiteteWerteBerechnen(konten));
}

}  // namespace

bool GrossBuchhaltungSchreiben(const Programm& programm, const std::filesystem::path& verzeichnis,
                               std::string_view name, int anzahlBuchungen, GrossBestand& bestand) {
  // 2024: February has 29 days.
  constexpr std::size_t TageImMonat[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  Buchhaltung b;
  b.buchhaltungsPfad = verzeichnis / name;
  b.startTag = 1;
  b.startMonat = 1;
  b.periodenStart = b.periodenBasis = KalenderTagAus(1, 1);
  b.startJahr = "24";
  b.endJahr = "24";
  b.endTag = 31;
  b.endMonat = 12;
  b.periodenEnde = KalenderTagAus(31, 12);
  b.letzterVollerMonatText = std::to_string(0);
  b.traKonvertiert = b.fremdbetraegeGenullt = b.plaKonvertiert = 1;
  Kontenplan(b.konten);

  std::vector<int> detail;
  for (int i = 1; i <= GrossKontenZeilen; ++i) {
    // The collective line is never drawn as a posting account.
    if (b.konten[i].kontoStufe == StufeDetailkonto && i != Sammelkonto) detail.push_back(i);
  }
  // A fixed seed, so every run writes the same records.
  std::mt19937 zufall(32700);
  const auto ziehen = [&](std::size_t n) { return static_cast<int>(zufall() % n); };
  bestand = {};
  std::string tra;
  tra.reserve(static_cast<std::size_t>(anzahlBuchungen) * BuchungsSatzLaenge);
  std::size_t eroeffnung = 0;
  for (int nr = 1; nr <= anzahlBuchungen; ++nr) {
    BuchungsWerte w;
    // Every 50th record is empty, so record numbers 50, 100 and so on are taken by deletions.
    if (nr % 50 == 0) {  // deleted: an empty record keeps its number
      ++bestand.geloescht;
      tra += BuchungsSatzSchreiben(BuchungsSatz{});
      continue;
    }
    // The balance-sheet accounts (the lines before the opening capital's)
    // first open against the opening capital.
    if (eroeffnung < detail.size() && detail[eroeffnung] < Startkapital) {
      w.datum = static_cast<std::int16_t>(b.periodenStart);
      w.konto1 = static_cast<std::int16_t>(detail[eroeffnung++]);
      w.konto2 = Startkapital;
      w.text = "Saldovortrag";
      ++bestand.eroeffnungen;
    } else {
      const int monat = 1 + ziehen(12);
      const int tag = 1 + ziehen(TageImMonat[monat - 1]);
      w.datum = static_cast<std::int16_t>(KalenderTagAus(tag, monat));
      w.konto1 = static_cast<std::int16_t>(detail[static_cast<std::size_t>(ziehen(detail.size()))]);
      // Every 211th drawn record posts to the same account on both sides.
      w.konto2 =
          nr % 211 == 0 ? w.konto1 : static_cast<std::int16_t>(detail[static_cast<std::size_t>(ziehen(detail.size()))]);
      w.text = "Buchung " + std::to_string(nr);
      w.belegnummer = nr % 100000;
    }
    // The draw is 0 to 19,999,999, so after the shift the amount runs from -10,000,000 to
    // 9,999,999 before scaling by 100.
    w.betrag = Geldbetrag::AusRoh((static_cast<std::int64_t>(ziehen(20000000)) - 10000000) * 100);
    BuchungsSatz satz = SatzBilden(w, "");
    // The exchange is tried on a copy only to count it; the file gets the record as drawn, so the
    // first opening has records to turn round.
    BuchungsSatz kopie = satz;
    if (KontenTauschen(kopie, b.konten)) ++bestand.zuTauschen;
    tra += BuchungsSatzSchreiben(satz);
  }
  bestand.buchungen = anzahlBuchungen;
  if (const auto fehler = DateiErsetzen(DatenDateiPfad(b.buchhaltungsPfad, ".TRA"), tra)) {
    DateiFehlerMelden(1511, *fehler, programm.Ui(), programm.Sprache());
    return false;
  }
  // Marked as changed so that StrukturSchreiben writes the .kal file.
  b.strukturGeaendert = true;
  return b.StrukturSchreiben(programm);
}

}  // namespace kalvio
