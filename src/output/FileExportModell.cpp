/*
 * Holds the export window's state and carries out its events against the program's kept output
 * values, which the window reads back through the model. Aktivieren derives the separator option
 * from the kept separator, and TrennerWaehlen and BenutzerSeparatorAendern write it back. OK opens
 * the save dialog, lets the report's register entry fill an ExportSchreiber and writes the file.
 * Zurueck, and OK for the journal's import format, close the report window and reset the output
 * values to the screen.
 */
#include "output/FileExportModell.h"

#include <string_view>

#include "base/Meldungen.h"
#include "frame/Fensternamen.h"
#include "ledger/Buchhaltung.h"
#include "ledger/Kontodurchlauf.h"
#include "output/ExportDatei.h"
#include "output/ExportDateiname.h"
#include "output/Textnummern.h"

namespace kalvio {
namespace {

struct FesterTrenner {
  TrennerWahl wahl;
  std::string_view zeichen;
};
// Aktivieren and TrennerWaehlen compare the kept separator with these strings to tell a fixed
// option from the user's own text.
constexpr FesterTrenner kFeste[] = {
    {TrennerWahl::Tab, "\t"},
    {TrennerWahl::Komma, ","},
    {TrennerWahl::Leerzeichen, " "},
    {TrennerWahl::Semikolon, ";"},
};

// Upper and lower case: the program's own default names are upper case.
constexpr const char* kFilter = "Text (*.txt *.TXT)|*.txt;*.TXT|(*.*)|*.*";

// The windows of the reports that have no register entry yet, which Zurück
// closes with the export window; each moves into its report's entry as the
// report is built.
const char* NochOhneEintrag(const std::string& schluessel) {
  if (schluessel == "BWA") return fensternamen::BWAForm;
  if (schluessel == "MONEA") return fensternamen::MonEinAusForm;
  return nullptr;
}

}  // namespace

// Only references are kept, so the program, the ledger and the register must outlive the model.
FileExportModell::FileExportModell(Programm& programm, Buchhaltung& buchhaltung, const BerichtRegister& berichte)
    : programm_(programm), b_(buchhaltung), berichte_(berichte) {}

bool FileExportModell::ImportformatExport() const {
  const BerichtEintrag* bericht = Bericht();
  // Without an entry or a sofortExport function, the export is never in import format.
  return bericht && bericht->sofortExport && bericht->sofortExport(programm_);
}

void FileExportModell::Aktivieren() {
  geschlossen_ = false;
  const std::string& trenner = programm_.ausgabe.exportTrenner;
  // Example: a kept "|" gives Benutzer, with "|" in the field and focus there; a kept "," gives
  // Komma and focus on OK; an empty separator gives Keine and no focus.
  wahl_ = trenner.empty() ? TrennerWahl::Keine : TrennerWahl::Benutzer;
  for (const FesterTrenner& f : kFeste)
    if (f.zeichen == trenner) wahl_ = f.wahl;
  benutzerSeparator_ = wahl_ == TrennerWahl::Benutzer ? trenner : std::string();
  fokus_ = wahl_ == TrennerWahl::Benutzer ? ExportFokus::BenutzerSeparator
           : OkAktiv()                    ? ExportFokus::Ok
                                          : ExportFokus::Keins;
  // The import format needs no user input, so OK runs straight away.
  if (ImportformatExport()) Ok();
}

void FileExportModell::TrennerWaehlen(TrennerWahl wahl) {
  std::string& trenner = programm_.ausgabe.exportTrenner;
  if (wahl == TrennerWahl::Benutzer) {
    // Choosing Benutzer again keeps the typed text; coming from a fixed option empties the kept
    // separator, which disables OK until text is typed.
    if (wahl_ != TrennerWahl::Benutzer) {
      // A fixed separator is not the user's own: the field starts empty.
      for (const FesterTrenner& f : kFeste)
        if (f.zeichen == trenner) trenner.clear();
      benutzerSeparator_ = trenner;
    }
    wahl_ = wahl;
    fokus_ = ExportFokus::BenutzerSeparator;
    return;
  }
  // Keine has no entry here, so choosing it changes nothing.
  for (const FesterTrenner& f : kFeste)
    if (f.wahl == wahl) {
      trenner = std::string(f.zeichen);
      wahl_ = wahl;
      fokus_ = ExportFokus::Ok;
    }
}

void FileExportModell::BenutzerSeparatorAendern(const std::string& text) {
  benutzerSeparator_ = text;
  // The text is kept at once, and an empty text disables OK.
  programm_.ausgabe.exportTrenner = text;
}

void FileExportModell::Enter() {
  if (OkAktiv()) Ok();
}

bool FileExportModell::Ok() {
  // The import format has fields of its own: it needs no separator.
  geschrieben_ = false;
  if (!OkAktiv() && !ImportformatExport()) return false;
  Oberflaeche& ui = programm_.Ui();
  const Texte& texte = programm_.Sprache();
  const BerichtEintrag* bericht = Bericht();
  if (!bericht || !bericht->exportieren) {
    NichtVerfuegbarMelden(ui, texte, Caption());
    return false;
  }
  DateiDialog dialog;
  dialog.titel = Caption();
  dialog.filter = kFilter;
  dialog.verzeichnis = programm_.StartVerzeichnis().string();
  dialog.vorgabeName = ExportDateiname(programm_.ausgabe, programm_.ansicht, b_, texte, berichte_);
  dialog.standardEndung = "txt";
  dialog.ueberschreibenFragen = true;
  const std::optional<std::string> pfad = ui.DateiSpeichern(dialog);
  // A cancelled dialog returns false without writing a file or showing a message.
  if (!pfad || pfad->empty()) return false;

  ui.Sanduhr(true);
  ExportSchreiber datei(ExportFormatAus(programm_.ausgabe));
  bericht->exportieren(datei, programm_, b_);
  geschrieben_ = ExportDateiSchreiben(*pfad, datei.Inhalt());
  ui.Sanduhr(false);
  // Success is told only once the file is closed: a failing flush or close is a write error too.
  if (geschrieben_)
    Melden(ui, texte, Text(TextDatenExportiert), TitelMitteilung, Symbol::Information);
  else
    Melden(ui, texte, Text(TextExportSchreibfehler) + *pfad, TitelFehler, Symbol::Warnung);

  Ausgabewerte& aus = programm_.ausgabe;
  // nachExport runs whether or not the file was written.
  if (bericht->nachExport) bericht->nachExport(programm_);
  if (ImportformatExport()) {
    // Like Zurueck, this closes the window along with the report's window and resets the output
    // values, but it leaves fremdAnzeige as it is.
    b_.buchungsIndex.indexUnsortiert = true;
    aus.berichtSchluessel.clear();
    aus.ausgabeZiel = AufBildschirm;
    aus.druckUmfang = AlleKonten;
    geschlossen_ = true;
    programm_.Fenster().Schliessen(bericht->fenster);
  }
  return geschrieben_;
}

void FileExportModell::Zurueck() {
  Ausgabewerte& aus = programm_.ausgabe;
  // The entry's window is closed when it names one; otherwise the BWA and MONEA reports use the
  // fallback window names.
  if (const BerichtEintrag* bericht = Bericht(); bericht && !bericht->fenster.empty())
    programm_.Fenster().Schliessen(bericht->fenster);
  else if (const char* fenster = NochOhneEintrag(aus.berichtSchluessel))
    programm_.Fenster().Schliessen(fenster);
  b_.buchungsIndex.indexUnsortiert = true;
  aus.berichtSchluessel.clear();
  aus.ausgabeZiel = AufBildschirm;
  aus.druckUmfang = AlleKonten;
  programm_.ansicht.fremdAnzeige = HeimBetraege;
  geschlossen_ = true;
}

}  // namespace kalvio
