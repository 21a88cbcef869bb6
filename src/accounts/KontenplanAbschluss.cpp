/*
 * Computes the values derived from the chart, stores them in the table and, for a non-empty chart,
 * shows the warnings about what it lacks. The account list window is closed so that it is built
 * again from the new values.
 */
#include "accounts/KontenplanAbschluss.h"

#include <algorithm>
#include <string>

#include "accounts/KontenplanRegeln.h"
#include "accounts/Textnummern.h"
#include "base/Meldungen.h"
#include "frame/Fensternamen.h"
#include "frame/Programm.h"

namespace kalvio {

void KontenplanAbschliessen(Programm& programm, KontenTabelle& konten) {
  const AbgeleiteteWerte werte = AbgeleiteteWerteBerechnen(konten);
  AbgeleiteteWerteSetzen(konten, werte);
  // The derived values are stored before this return, so an empty chart still gets them; it just
  // raises no warnings.
  if (konten.anzahlKonten <= 0) return;

  Oberflaeche& ui = programm.Ui();
  const Texte& texte = programm.Sprache();
  const auto warnen = [&](const std::string& text) { Melden(ui, texte, text, TitelWarnung, Symbol::Warnung); };
  const auto klassen = werte.klassenGrenzen.begin();
  // Only the boundaries up to GrenzeErtragEnde are checked. A zero boundary means that class has
  // no line.
  if (std::any_of(klassen, klassen + GrenzeErtragEnde, [](int grenze) { return grenze == 0; }))
    warnen(texte.LadeText(TextNichtAlleKlassen));
  for (const int stufe : werte.stufenNichtInAllenKlassen) {
    const std::string nummer = " " + std::to_string(stufe);
    warnen(texte.LadeText(TextStufeNichtInAllen1) + nummer + texte.LadeText(TextStufeNichtInAllen2) + nummer +
           texte.LadeText(TextStufeNichtInAllen3));
  }
  // This runs between the class warnings and the line warnings, whatever they report.
  programm.Fenster().Schliessen(fensternamen::Kontenliste_Form);
  if (werte.startKapitalIndex == 0) warnen(texte.LadeText(TextKeinStartkapitalkonto));
  if (werte.sammelKontoIndex == 0) warnen(texte.LadeText(TextKeinSammelkonto));
}

}  // namespace kalvio
