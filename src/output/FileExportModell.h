// The export window FileExportForm: the column separator (four fixed ones or
// the user's own text), quotation marks and character set, kept for the
// program run; OK asks for the file and writes the report BerichtSchluessel
// names. The Qt window shows the model's state and passes every event on.
#pragma once

#include <string>

#include "frame/Programm.h"
#include "output/BerichtRegister.h"
#include "output/Textnummern.h"

namespace kalvio {

class Buchhaltung;

inline constexpr int HilfeKontextExport = 11;

// The option buttons of Frame1; Keine while no separator was ever chosen.
enum class TrennerWahl { Keine, Tab, Komma, Leerzeichen, Semikolon, Benutzer };
enum class ExportFokus { Keins, BenutzerSeparator, Ok };

class FileExportModell {
 public:
  FileExportModell(Programm& programm, Buchhaltung& buchhaltung, const BerichtRegister& berichte = Berichte());

  // Activation: the options from the kept settings. The journal's import
  // format presses OK at once (true then: the window is closed or stays
  // for the user, as Geschlossen says).
  void Aktivieren();

  // --- what the window shows -------------------------------------------
  std::string Text(TextId id) const { return programm_.LadeText(id); }
  std::string Caption() const { return Text(TextDatenexport); }
  TrennerWahl Wahl() const { return wahl_; }
  bool BenutzerSeparatorSichtbar() const { return wahl_ == TrennerWahl::Benutzer; }
  bool BenutzerSeparatorAktiv() const { return wahl_ == TrennerWahl::Benutzer; }
  const std::string& BenutzerSeparator() const { return benutzerSeparator_; }
  bool AnfZeichBox() const { return programm_.ausgabe.exportAnfuehrung == 1; }
  bool Dos() const { return programm_.ausgabe.exportDos == 1; }
  // The spreadsheet option of the user-defined statements only.
  bool ExpToSpreadSichtbar() const { return programm_.ausgabe.berichtSchluessel == "BWA"; }
  bool ExpToSpread() const { return programm_.ausgabe.exportInTabelle; }
  bool OkAktiv() const { return !programm_.ausgabe.exportTrenner.empty(); }
  ExportFokus Fokus() const { return fokus_; }
  bool Geschlossen() const { return geschlossen_; }
  // The last OK wrote its file and closed it without an error.
  bool Geschrieben() const { return geschrieben_; }

  // --- events ----------------------------------------------------------
  void TrennerWaehlen(TrennerWahl wahl);
  void BenutzerSeparatorAendern(const std::string& text);
  void AnfZeichBoxKlick(bool angehakt) { programm_.ausgabe.exportAnfuehrung = angehakt ? 1 : 0; }
  void ZeichensatzWaehlen(bool dos) { programm_.ausgabe.exportDos = dos ? 1 : 0; }
  void ExpToSpreadKlick(bool angehakt) { programm_.ausgabe.exportInTabelle = angehakt; }
  // OK: the save dialog, the report written. True when the file was
  // written and closed without an error.
  bool Ok();
  // Enter: OK when it is enabled.
  void Enter();
  void Hilfe() { programm_.ZeigeHilfe(HilfeKontextExport); }
  // Zurück and Esc: this window and the report's window or dialog close,
  // the output values go back to the screen.
  void Zurueck();

 private:
  bool ImportformatExport() const;
  const BerichtEintrag* Bericht() const { return berichte_.Finden(programm_.ausgabe.berichtSchluessel); }

  Programm& programm_;
  Buchhaltung& b_;
  const BerichtRegister& berichte_;
  TrennerWahl wahl_ = TrennerWahl::Keine;
  std::string benutzerSeparator_;
  ExportFokus fokus_ = ExportFokus::Keins;
  bool geschlossen_ = false;
  bool geschrieben_ = false;
};

}  // namespace kalvio
