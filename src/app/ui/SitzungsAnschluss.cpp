#include "app/ui/SitzungsAnschluss.h"

#include "accounts/ui/Kontenliste_Form.h"
#include "accounts/ui/Kontenplan_Form.h"
#include "app/ui/MainMenu.h"
#include "output/ui/DruckAbbrForm.h"
#include "output/ui/FileExportForm.h"
#include "posting/ui/AutoBuDef_Form.h"
#include "posting/ui/Buchen_Form.h"
#include "posting/ui/Calculator.h"
#include "posting/ui/Textmode_Form.h"
#include "posting/ui/VerknuepfForm.h"
#include "store/Sitzung.h"
#include "store/ui/Buchperiode_Form.h"
#include "store/ui/FileForm.h"
#include "store/ui/MandantForm.h"
#include "store/ui/PassWDef_Form.h"
#include "store/ui/PassWEnt_Form.h"
#include "store/ui/frmPath.h"
#include "views/ui/Ansch_Konto_Form.h"
#include "views/ui/BuchSuchForm.h"
#include "views/ui/JournalForm.h"
#include "views/ui/Kontoblatt.h"
#include "views/ui/KtoblattMode_Form.h"

namespace kalvio {

void SitzungAnschliessen(MainMenu& hauptfenster, Programm& programm, Sitzung& sitzung) {
  sitzung.Anschliessen(hauptfenster.Modell().haken);
  sitzung.haken.menueAktualisieren = [&hauptfenster] { hauptfenster.MenueAktualisieren(); };
  sitzung.haken.passwortAbfrage = PassWEntAbfrage(programm, &hauptfenster);
  hauptfenster.FensterEintragen(
      "FileForm", [&programm, &sitzung](QWidget* eltern) { return new FileForm(programm, sitzung, eltern); });
  MandantFormAnschluesse mandanten;
  mandanten.oeffnen = [&sitzung](const std::string& name) { return sitzung.Oeffnen(name, name + ".kal").Geoeffnet(); };
  MandantFormEintragen(hauptfenster, programm, std::move(mandanten));
  PassWDefFormEintragen(hauptfenster, programm, sitzung.Offene());
  BuchperiodeFormEintragen(hauptfenster, programm, sitzung);
  KontenplanFormEintragen(hauptfenster, programm, sitzung);
  KontenlisteFormEintragen(hauptfenster, programm, sitzung);
  FrmPathEintragen(hauptfenster, programm, sitzung);
  BuchenFormEintragen(hauptfenster, programm, sitzung);
  AutoBuDefFormEintragen(hauptfenster, programm, sitzung);
  VerknuepfFormEintragen(hauptfenster, programm, sitzung);
  CalculatorEintragen(hauptfenster, programm, sitzung);
  TextmodeFormEintragen(hauptfenster, programm, sitzung);
  AnschKontoFormEintragen(hauptfenster, programm, sitzung);
  KontoblattEintragen(hauptfenster, programm, sitzung);
  KtoblattModeFormEintragen(hauptfenster, programm, sitzung);
  JournalFormEintragen(hauptfenster, programm, sitzung);
  BuchSuchFormEintragen(hauptfenster, programm, sitzung);
  DruckAbbrFormEintragen(hauptfenster, programm, sitzung);
  FileExportFormEintragen(hauptfenster, programm, sitzung);
  hauptfenster.MenueAktualisieren();
}

}  // namespace kalvio
