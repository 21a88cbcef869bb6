/*
 * Asks for the password at opening: PasswortEingeben builds a PassWEntModell from the stored form
 * and hands it to the abfrage, which calls Ok until it is right or calls Abort. PasswortAntworten
 * makes such an abfrage from entries given in advance.
 */
#include "store/PasswortEingabe.h"

#include "base/Meldungen.h"
#include "files/TextVerschleiern.h"
#include "ledger/Buchhaltung.h"
#include "store/PasswortDefinition.h"
#include "store/Textnummern.h"

namespace kalvio {

PassWEntModell::PassWEntModell(Programm& programm, std::string passwort)
    : caption(programm.LadeText(TextPassworteingabe)),
      frage(programm.LadeText(TextPasswortEingeben)),
      abort(programm.LadeText(TextPasswortAbbrechen)),
      programm_(programm),
      passwort_(std::move(passwort)) {}

bool PassWEntModell::Ok(std::string_view eingabe) {
  // Once the entry was right or cancelled, further OKs change nothing and show no message.
  if (richtig_ || abgebrochen_) return richtig_;
  if (PasswortForm(eingabe) == passwort_) {
    richtig_ = true;
    return true;
  }
  FehlerMelden(programm_.Ui(), programm_.Sprache(), TextFalschesPasswort);
  return false;
}

void PassWEntModell::Hilfe() { programm_.ZeigeHilfe(HilfeKontextPasswort); }

bool PasswortEingeben(Programm& programm, Buchhaltung& buchhaltung, const PasswortAbfrage& abfrage) {
  if (buchhaltung.passwort.empty()) return true;
  PassWEntModell modell(programm, buchhaltung.passwort);
  // Without an abfrage the model is neither right nor cancelled, so the opening fails as if it had
  // been cancelled.
  if (abfrage) abfrage(modell);
  if (modell.Richtig()) return true;
  buchhaltung.StrukturFreigeben();
  buchhaltung.passwort.clear();
  buchhaltung.passwortTraeger.clear();
  return false;
}

PasswortAbfrage PasswortAntworten(std::vector<std::string> eingaben) {
  return [eingaben = std::move(eingaben)](PassWEntModell& modell) {
    for (const std::string& eingabe : eingaben) {
      if (modell.Ok(eingabe)) return;
    }
    // Also reached at once for an empty list.
    modell.Abort();
  };
}

}  // namespace kalvio
