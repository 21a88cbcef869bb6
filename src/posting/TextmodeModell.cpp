/*
 * Builds the posting-window options model by giving OptionenModell its texts, three settings of
 * the accounting, the structure-changed flag, the help context and a hook run after each click.
 */
#include "posting/TextmodeModell.h"
#include "posting/Textnummern.h"

namespace kalvio {

// The click hook captures `programm` by reference, so `programm` must outlive this model.
TextmodeModell::TextmodeModell(Programm& programm, Buchhaltung& b)
    : OptionenModell(programm, {.caption = TextOptionenBuchungsformular,
                                .abbrechen = TextTextmodeAbbrechen,
                                .ersterRahmen = TextEingabemodus,
                                .ersteOption = TextEinfuegemodus,
                                .einstellungen = {&b.ueberschreibModus, &b.textFakultativ, &b.belegnummerFeld},
                                .geaendert = &b.strukturGeaendert,
                                .hilfeKontext = HilfeKontextTextmode,
                                .nachKlick = [&programm](int n) {
                                  // Without the voucher field the account sheet stops showing voucher numbers.
                                  if (n == 5) programm.ausgabe.belegeAnzeigen = 0;
                                }}) {}

}  // namespace kalvio
