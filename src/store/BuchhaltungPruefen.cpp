#include "store/BuchhaltungPruefen.h"

#include "base/Datum.h"
#include "files/Satzdatei.h"
#include "files/TextVerschleiern.h"
#include "files/TraUmwandeln.h"
#include "frame/Programm.h"
#include "ledger/Buchhaltung.h"
#include "platform/Dateien.h"

namespace kalvio {

PruefBericht BuchhaltungPruefen(const Programm& programm, const std::filesystem::path& basis,
                                const std::optional<std::string>& passwort) {
  PruefBericht bericht;
  Buchhaltung buchhaltung;
  buchhaltung.buchhaltungsPfad = basis;
  bericht.struktur = buchhaltung.KopfLesen();
  if (!bericht.struktur.Ok()) {
    bericht.stand = PruefStand::StrukturFehler;
    return bericht;
  }
  bericht.geschuetzt = !buchhaltung.passwort.empty();
  if (bericht.geschuetzt) {
    if (!passwort) {
      bericht.stand = PruefStand::PasswortFehlt;
      return bericht;
    }
    if (PasswortForm(*passwort) != buchhaltung.passwort) {
      bericht.stand = PruefStand::PasswortFalsch;
      return bericht;
    }
  }
  bericht.struktur = buchhaltung.StrukturLesen(programm);
  if (!bericht.struktur.Ok()) {
    bericht.stand = PruefStand::StrukturFehler;
    return bericht;
  }
  const Datumsformat format = programm.DatumsFormat();
  bericht.startDatum = DatumText(buchhaltung.startTag, buchhaltung.startMonat, buchhaltung.startJahr, format);
  bericht.endDatum = DatumText(buchhaltung.endTag, buchhaltung.endMonat, buchhaltung.endJahr, format);
  bericht.kontenZeilen = buchhaltung.konten.anzahlKonten;

  const auto pfad = DatenDateiPfad(basis, ".TRA");
  std::error_code fehler;
  if (!std::filesystem::exists(pfad, fehler)) return bericht;  // no posting yet
  const auto inhalt = DateiLesen(pfad);
  if (!inhalt) {
    bericht.stand = PruefStand::BuchungenFehler;
    bericht.grund = pfad.string();
    return bericht;
  }
  // A file marked as converted has the current layout whatever its length.
  bericht.layout =
      buchhaltung.traKonvertiert != 0 && !inhalt->empty() ? SatzLayout::Aktuell : TraLayoutErkennen(*inhalt);
  if (bericht.layout == SatzLayout::Aktuell) bericht.buchungen = BuchungenPruefen(*inhalt);
  if (bericht.layout == SatzLayout::Alt)
    bericht.buchungen.anzahlBuchungen = static_cast<int>(inhalt->size() / AlteBuchungsSatzLaenge);
  return bericht;
}

}  // namespace kalvio
