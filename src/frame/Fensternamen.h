// The names under which windows register and are opened, looked up and
// closed in the window registry. One constant a window, so that a misspelt
// name fails to compile instead of showing "not available" at run time.
#pragma once

namespace kalvio::fensternamen {

// Windows this version has.
inline constexpr const char* Ansch_Konto_Form = "Ansch_Konto_Form";
inline constexpr const char* AutoBuDef_Form = "AutoBuDef_Form";
inline constexpr const char* BuchSuchForm = "BuchSuchForm";
inline constexpr const char* Buchen_Form = "Buchen_Form";
inline constexpr const char* Buchperiode_Form = "Buchperiode_Form";
inline constexpr const char* Calculator = "Calculator";
inline constexpr const char* DruckAbbrForm = "DruckAbbrForm";
inline constexpr const char* FileExportForm = "FileExportForm";
inline constexpr const char* FileForm = "FileForm";
inline constexpr const char* JournalForm = "JournalForm";
inline constexpr const char* Kontenliste_Form = "Kontenliste_Form";
inline constexpr const char* Kontenplan_Form = "Kontenplan_Form";
inline constexpr const char* Kontoblatt = "Kontoblatt";
inline constexpr const char* KtoblattMode_Form = "KtoblattMode_Form";
inline constexpr const char* MandantForm = "MandantForm";
inline constexpr const char* PassWDef_Form = "PassWDef_Form";
inline constexpr const char* StartOptForm = "StartOptForm";
inline constexpr const char* Textmode_Form = "Textmode_Form";
inline constexpr const char* VerknuepfForm = "VerknüpfForm";
inline constexpr const char* frmPath = "frmPath";

// Windows the menus open that this version does not have yet: asking for
// them gives the note of a missing window.
inline constexpr const char* BWAForm = "BWAForm";
inline constexpr const char* BilErDefForm = "BilErDefForm";
inline constexpr const char* BilanzForm = "BilanzForm";
inline constexpr const char* BilanzUSA = "BilanzUSA";
inline constexpr const char* Budgetuebernahme = "Budgetuebernahme";
inline constexpr const char* CurrencyForm = "CurrencyForm";
inline constexpr const char* FileImportForm = "FileImportForm";
inline constexpr const char* FileUBSImportForm = "FileUBSImportForm";
inline constexpr const char* JahrUeberForm = "JahrUeberForm";
inline constexpr const char* LetztenMonatAbfragen = "LetztenMonatAbfragen";
inline constexpr const char* MonEinAusForm = "MonEinAusForm";
inline constexpr const char* MonUeberForm = "MonUeberForm";
inline constexpr const char* PeriBuList_Form = "PeriBuList_Form";
inline constexpr const char* PlanKtoForm = "PlanKtoForm";
inline constexpr const char* StaBuList_Form = "StaBuList_Form";
inline constexpr const char* StaBuShow_Form = "StaBuShow_Form";
inline constexpr const char* StatistikForm = "StatistikForm";
inline constexpr const char* SumSalForm = "SumSalForm";
inline constexpr const char* UstVorShoForm = "UstVorShoForm";
inline constexpr const char* UstVordeForm = "UstVordeForm";

}  // namespace kalvio::fensternamen
