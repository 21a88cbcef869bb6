/*
 * Writes the journal into an export file: a header with the accounting path, the period and the
 * order, the column titles, then one line for each entry the range selects. Rows come from
 * JournalBerichtZeile and are laid out by a ZeilenExport. The import format shares the row writer
 * but skips the header and uses a default JournalDarstellung with only the number format set.
 */
#include "views/JournalExport.h"

#include <cstdlib>

#include "ledger/Buchhaltung.h"
#include "ledger/Kontodurchlauf.h"
#include "output/PeriodenJahr.h"
#include "output/ZeilenExport.h"
#include "views/JournalBericht.h"
#include "views/Textnummern.h"

namespace kalvio {
namespace {

void Kopf(ExportSchreiber& aus, const Buchhaltung& b, JournalOrdnung ordnung, const ExportPlan& plan,
          const Texte& texte) {
  const Periode periode = b.PeriodeHolen();
  // The path as it is on disk: on this system file names keep their case.
  const std::string titel = b.buchhaltungsPfad.string() + ": " + PeriodenJahrText(periode);
  const auto sortierTitel = [&] {
    if (ordnung == JournalOrdnung::NachNr) {
      aus.Feld(texte(TextJournalNachNummerGeordnet));
      aus.Trenner();
      aus.Trenner();
      aus.Zeilenende();
    } else if (ordnung == JournalOrdnung::NachDatNr) {
      aus.Feld(texte(TextJournalNachDatumGeordnet));
      aus.Zeilenende();
    }
  };
  // In a period within one year the order text follows the title on its line. Over two years the
  // title line ends first and the order text gets its own line. The account order writes no order
  // text, and the extra line end keeps its layout the same.
  if (periode.startJahr == periode.endJahr) {
    aus.Feld(titel);
    sortierTitel();
    if (ordnung == JournalOrdnung::NachKtoDatNr) aus.Zeilenende();
  } else {
    aus.Feld(titel);
    aus.Trenner();
    aus.Trenner();
    aus.Zeilenende();
    sortierTitel();
  }
  // This line end leaves an empty line before the column titles in every case.
  aus.Zeilenende();
  TitelExportieren(aus, plan, texte);
}

// The rows of the range as they come from the walk.
void JournalSchreiben(ExportSchreiber& aus, const Buchhaltung& b, Kontodurchlauf& lauf, const JournalBereich& bereich,
                      const JournalDarstellung& d, const ExportPlan& plan) {
  ZeilenExport datei(aus, plan, JournalFormatKontext(d));
  JournalDurchlaufen(b.buchungsIndex, bereich, [&](int position) {
    datei.Zeile(JournalBerichtZeile(b, lauf, position, d));
    // Every row returns true, so the export never asks the walk to stop.
    return true;
  });
}

}  // namespace

void JournalExportieren(ExportSchreiber& aus, const Buchhaltung& b, Kontodurchlauf& lauf, const JournalBereich& bereich,
                        const JournalDarstellung& d, const Texte& texte) {
  const ExportPlan plan = JournalExportPlan(d.belege);
  Kopf(aus, b, bereich.ordnung, plan, texte);
  JournalSchreiben(aus, b, lauf, bereich, d, plan);
}

// Only a negative value skips the leading blank; zero gets it like any positive value.
std::string ImportformatZahl(std::int64_t roh, const Zahlformat& zahl) {
  const std::string text = ZahlFormatieren(roh, {}, zahl);
  return (roh < 0 ? "" : " ") + text + " ";
}

void JournalImportformatExportieren(ExportSchreiber& aus, const Buchhaltung& b, Kontodurchlauf& lauf,
                                    const JournalBereich& bereich, const Zahlformat& zahl) {
  // ImportZahl reads only kontext.zahl and ImportKonto reads no context, so the other display
  // settings can stay at their defaults.
  JournalDarstellung d;
  d.zahl = zahl;
  JournalSchreiben(aus, b, lauf, bereich, d, JournalImportformatPlan());
}

}  // namespace kalvio
