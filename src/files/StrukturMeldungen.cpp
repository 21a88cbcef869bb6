/*
 * Turns a structure-file result into one message box, chosen by status: text, title and icon.
 * Damaged and unreadable files share MitGrund, which appends the reason. Failed saves go through
 * SchreibFehlerMelden instead.
 */
#include "files/StrukturMeldungen.h"

#include "base/Meldungen.h"
#include "files/Textnummern.h"
#include "frame/Programm.h"

namespace kalvio {
namespace {

void MitGrund(const Programm& programm, TextId text, const std::string& grund) {
  // The loaded text, a line break, then the reason, with the warning icon and the error title.
  Melden(programm.Ui(), programm.Sprache(), programm.LadeText(text) + "\n" + grund, TitelFehler, Symbol::Warnung);
}

}  // namespace

void StrukturFehlerMelden(const Programm& programm, const StrukturErgebnis& ergebnis) {
  switch (ergebnis.status) {
    // Ok shows nothing, so callers may pass any result.
    case StrukturStatus::Ok: return;
    case StrukturStatus::Belegt:
      Melden(programm.Ui(), programm.Sprache(), programm.LadeText(TextBuchhaltungBelegt), TitelMitteilung,
             Symbol::Information);
      return;
    case StrukturStatus::FalscheKennung:
      // Two texts joined by a line break; grund is not shown for a wrong marker.
      Melden(programm.Ui(), programm.Sprache(),
             programm.LadeText(TextAltesDateiformat) + "\n" + programm.LadeText(TextMitKalkonvUmwandeln), TitelFehler,
             Symbol::Warnung);
      return;
    case StrukturStatus::Beschaedigt: MitGrund(programm, TextStrukturBeschaedigt, ergebnis.grund); return;
    case StrukturStatus::NichtLesbar: MitGrund(programm, TextStrukturNichtLesbar, ergebnis.grund); return;
  }
}

void StrukturSchreibFehlerMelden(const Programm& programm, const std::string& grund) {
  SchreibFehlerMelden(programm.Ui(), programm.Sprache(),
                      programm.LadeText(TextStrukturNichtGespeichert) + "\n" + grund);
}

}  // namespace kalvio
