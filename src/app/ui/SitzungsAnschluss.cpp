/*
 * Connects one open session to the main window in a fixed order. First come the session's hooks
 * for refreshing the menus and asking for a password. Then each window that works on the
 * accounting is registered by name, with the main window as its host. The posting window's reset
 * and restart controls go to the main menu model, and a final refresh brings menus and caption up
 * to date.
 */
#include "app/ui/SitzungsAnschluss.h"

#include "accounts/ui/Kontenliste_Form.h"
#include "accounts/ui/Kontenplan_Form.h"
#include "app/ui/MainMenu.h"
#include "frame/Fensternamen.h"
#include "output/ui/DruckAbbrForm.h"
#include "output/ui/FileExportForm.h"
#include "planning/ui/PlanKtoForm.h"
#include "planning/ui/UeberForm.h"
#include "posting/ui/AutoBuDef_Form.h"
#include "posting/ui/Buchen_Form.h"
#include "posting/ui/Calculator.h"
#include "posting/ui/Textmode_Form.h"
#include "posting/ui/VerknuepfForm.h"
#include "statements/ui/BilanzForm.h"
#include "statements/ui/SumSalForm.h"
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
  // Captures the main window by reference, so the session must not call this hook after that
  // window is destroyed.
  sitzung.haken.menueAktualisieren = [&hauptfenster] { hauptfenster.MenueAktualisieren(); };
  sitzung.haken.passwortAbfrage = PassWEntAbfrage(programm, &hauptfenster);
  // All the windows registered below are bound to this one accounting object of the session.
  Buchhaltung& offene = sitzung.Offene();
  FensterWirt& wirt = hauptfenster;
  wirt.FensterEintragen(fensternamen::FileForm,
                        [&programm, &sitzung](QWidget* eltern) { return new FileForm(programm, sitzung, eltern); });
  MandantFormAnschluesse mandanten;
  // A client name is opened from the file of the same name with .kal appended, so Muster opens
  // Muster.kal. The result is whether the opening succeeded.
  mandanten.oeffnen = [&sitzung](const std::string& name) { return sitzung.Oeffnen(name, name + ".kal").Geoeffnet(); };
  MandantFormEintragen(wirt, programm, std::move(mandanten));
  PassWDefFormEintragen(wirt, programm, offene);
  BuchperiodeFormEintragen(wirt, programm, sitzung);
  KontenplanFormEintragen(wirt, programm, offene);
  KontenlisteFormEintragen(wirt, programm, offene);
  FrmPathEintragen(wirt, programm, offene);
  // The controls returned here let the main menu model reset or restart the posting window without
  // holding the window itself.
  const BuchenFormSteuerung buchen = BuchenFormEintragen(wirt, programm, offene);
  hauptfenster.Modell().haken.buchenZuruecksetzen = buchen.zuruecksetzen;
  hauptfenster.Modell().haken.buchenNeuBeginnen = buchen.neuBeginnen;
  AutoBuDefFormEintragen(wirt, programm, offene);
  VerknuepfFormEintragen(wirt, programm, offene);
  CalculatorEintragen(wirt, programm, offene);
  TextmodeFormEintragen(wirt, programm, offene);
  AnschKontoFormEintragen(wirt, programm, offene);
  KontoblattEintragen(wirt, programm, offene);
  KtoblattModeFormEintragen(wirt, programm, offene);
  JournalFormEintragen(wirt, programm, offene);
  BuchSuchFormEintragen(wirt, programm, offene);
  BilanzFormEintragen(wirt, programm, offene);
  SumSalFormEintragen(wirt, programm, offene);
  PlanKtoFormEintragen(wirt, programm, offene);
  JahrUeberFormEintragen(wirt, programm, offene);
  MonUeberFormEintragen(wirt, programm, offene);
  DruckAbbrFormEintragen(wirt, programm, offene);
  FileExportFormEintragen(wirt, programm, offene);
  // Refreshes once more, so the menus and caption reflect the session and the windows just
  // registered.
  hauptfenster.MenueAktualisieren();
}

}  // namespace kalvio
