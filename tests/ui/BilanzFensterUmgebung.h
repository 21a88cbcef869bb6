// The statement windows' tests: the small statement accounting open in a
// session, its main window with the statement windows and the account
// sheet dialog registered, and the grid row of a line.
#pragma once

#include <QTableView>

#include "app/ui/MainMenu.h"
#include "statements/BilanzBeispiel.h"
#include "statements/ui/BilanzForm.h"
#include "statements/ui/SumSalForm.h"
#include "store/Sitzung.h"
#include "views/ui/Ansch_Konto_Form.h"

namespace kalvio::test {

struct BilanzFensterUmgebung {
  TempVerzeichnis dir;
  SkriptOberflaeche ui;
  FesteUhr uhr{Zeitpunkt{2024, 3, 1}};
  Programm programm{ui, uhr, Maschinenfakten{dir.Pfad(), dir.Pfad(), {".", "dd.MM.yy", ",", "."}, 1.0f}};
  Sitzung sitzung{programm};
  MainMenu hauptfenster{programm, sitzung};

  // At 30.09: Kasse 850 debit, Adler 300, Berg 200, the opening capital
  // 1000, revenue 500, rent 150, a profit of 350; the latest posting
  // (Material to Xaver) on 20.10.
  BilanzFensterUmgebung() {
    Buchhaltung& b = sitzung.Offene();
    BilanzBuchhaltungAnlegen(b, programm, ui, dir.Pfad(),
                             {Buchung(1, 7, 1000, BKasse, BKapital), Buchung(2, 8, 300, BAdler, BVerkauf),
                              Buchung(3, 8, 200, BBerg, BVerkauf), Buchung(10, 9, 150, BMiete, BKasse),
                              Buchung(20, 10, 80, BMaterial, BXaver)});
    BilanzFormEintragen(hauptfenster, programm, b);
    SumSalFormEintragen(hauptfenster, programm, b);
    AnschKontoFormEintragen(hauptfenster, programm, b);
    // The statement entries are enabled with an accounting open.
    hauptfenster.MenueAktualisieren();
  }
};

// The view row (0 = the core's row 1) whose column `spalte` holds `text`; -1 when none.
inline int GridZeile(const QTableView* grid, const QString& text, int spalte) {
  for (int z = 0; z < grid->model()->rowCount(); ++z)
    if (grid->model()->index(z, spalte).data().toString() == text) return z;
  return -1;
}

}  // namespace kalvio::test
