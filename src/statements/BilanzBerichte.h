// The standard statements as reports: their printouts and export files from
// the values the statement windows left in Programm::bilanz, and their
// entries in the report register ("BILANZ", "BILANZUSA", "SUMSAL",
// "BILANZMONATLICH").
#pragma once

#include "frame/Programm.h"
#include "output/BerichtRegister.h"
#include "output/Druckauftrag.h"
#include "output/ExportFelder.h"
#include "statements/Bilanzgliederungen.h"
#include "statements/Bilanzlauf.h"

namespace kalvio {

class Buchhaltung;

// The four statements of the standard layouts.
enum class Bilanzart { Zweispaltig, Einspaltig, Summen, Monatssalden };

// The choice of the statement window for one target.
Bilanzauswahl BilanzAuswahlAus(const Programm& programm, BilanzZiel ziel);
// The steps of a statement for a target.
Gliederung GliederungFuer(Bilanzart art, BilanzZiel ziel, int standTag);

// The printouts (no end of document): "BILANZ" and "BILANZUSA" print the
// balance sheet and, from a new page with its own page numbers, the income
// statement; "SUMSAL" prints landscape. Text 195 after the printout of the
// two-column layouts when their results differ.
void BilanzDrucken(Druckauftrag& auftrag, Programm& programm, Buchhaltung& b, Bilanzart art);
// The export files.
void BilanzExportieren(ExportSchreiber& aus, Programm& programm, Buchhaltung& b, Bilanzart art);

// The offset of the printed trial balance: its 165 columns in the middle of
// the page, at least 1 on narrow paper.
int SummenVersatz(const Drucker& d);

void BilanzBerichteEintragen(BerichtRegister& berichte);

}  // namespace kalvio
