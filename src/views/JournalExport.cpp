#include "views/JournalExport.h"

#include <cstdlib>

#include "ledger/Buchhaltung.h"
#include "ledger/Kontodurchlauf.h"
#include "output/PeriodenJahr.h"
#include "platform/Windows1252.h"
#include "views/KontoblattExport.h"

namespace kalvio {
namespace {

constexpr std::int64_t kEinheit = 10000;  // ten-thousandths of a whole number

void Kopf(ExportSchreiber& aus, const Buchhaltung& b, JournalOrdnung ordnung, bool belege, const Texte& texte) {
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
  aus.Zeilenende();
  for (const TextId t : {TextJournalDatum, TextJournalText}) aus.Feld(texte(t));
  aus.Feld({});
  for (const TextId t : {TextJournalSollkonto, TextJournalHabenkonto, TextJournalBetrag}) aus.Feld(texte(t));
  if (belege) {
    aus.Feld(texte(TextJournalExportNr));
    aus.LetztesFeld(texte(TextExportBeleg));
  } else {
    aus.LetztesFeld(texte(TextJournalExportNr));
  }
}

std::string KontoNrText(const Buchhaltung& b, int kontoIndex) {
  kontoIndex = std::abs(kontoIndex);
  if (!KontenTabelle::IndexGueltig(kontoIndex)) return {};
  return ZahlFormatieren(std::int64_t{b.konten[kontoIndex].kontoNr} * kEinheit, "######", {});
}

}  // namespace

void JournalExportieren(ExportSchreiber& aus, const Buchhaltung& b, Kontodurchlauf& lauf, const JournalBereich& bereich,
                        const JournalDarstellung& d, const Texte& texte) {
  Kopf(aus, b, bereich.ordnung, d.belege, texte);
  const Periode periode = b.PeriodeHolen();
  int zeilen = 0;
  JournalDurchlaufen(b.buchungsIndex, bereich, [&](int position) {
    // The grid's row, with the date's year and the amount in the file's format.
    RasterZeile zeile = JournalZeile(b, lauf, position, d);
    const std::string& jahr = lauf.datum.monat < periode.startMonat ? periode.endJahr : periode.startJahr;
    zeile.zellen[JournalSpalteDatum] = DatumText(lauf.datum.tag, lauf.datum.monat, jahr, d.datum);
    zeile.zellen[JournalSpalteBetrag] = ExportBetrag(lauf.postenBetrag.Betrag(), d.betragsDarstellung, d.zahl);
    for (std::size_t i = 0; i + 1 < zeile.zellen.size(); ++i) aus.Feld(zeile.zellen[i]);
    aus.LetztesFeld(zeile.zellen.back());
    if (++zeilen % 5 == 0) aus.Zeilenende();
    return true;
  });
}

std::string ImportformatZahl(std::int64_t roh, const Zahlformat& zahl) {
  const std::string text = ZahlFormatieren(roh, {}, zahl);
  return (roh < 0 ? "" : " ") + text + " ";
}

void JournalImportformatExportieren(ExportSchreiber& aus, const Buchhaltung& b, Kontodurchlauf& lauf,
                                    const JournalBereich& bereich, const Zahlformat& zahl) {
  std::string zeile;
  JournalDurchlaufen(b.buchungsIndex, bereich, [&](int position) {
    const IndexEintrag& eintrag = b.buchungsIndex[position];
    lauf.BuchungLaden(eintrag.ref);
    lauf.EintragDatum(position);
    zeile = ImportformatZahl(std::int64_t{lauf.datum.kalenderTag} * kEinheit, zahl);
    zeile += '\t';
    zeile += ImportformatZahl(lauf.postenBetrag.Roh(), zahl);
    zeile += '\t';
    zeile += KontoNrText(b, eintrag.konto);
    zeile += '\t';
    zeile += KontoNrText(b, eintrag.gegenkonto);
    zeile += '\t';
    zeile += Utf8ZuCp1252(lauf.buchung.text);
    zeile += "\r\n";
    aus.Roh(zeile);
    return true;
  });
}

}  // namespace kalvio
