// The print window's job: the printout named by BerichtSchluessel on the
// printer the window is given, with cancel, the caption per page, the
// reports of a missing printer or a failed printout, and the values the end
// of a printout sets back. The structure file stays locked throughout.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "frame/Programm.h"
#include "output/BerichtRegister.h"
#include "output/Druckauftrag.h"

namespace kalvio {

class Buchhaltung;

struct DruckHaken {
  // The printer of the job (shared: a test reads it afterwards); null when
  // there is none.
  std::function<std::shared_ptr<Drucker>()> druckerOeffnen;
  // Lets the window system work (the cancel button) between lines.
  std::function<void()> warten;
  // Caption or colour changed.
  std::function<void()> geaendert;
};

// Leer: the range held nothing; the user was told and nothing was printed.
enum class DruckErgebnis { Gedruckt, Abgebrochen, Fehlgeschlagen, Leer };

class DruckAbbrModell {
 public:
  DruckAbbrModell(Programm& programm, Buchhaltung& buchhaltung, DruckHaken haken,
                  const BerichtRegister& berichte = Berichte());

  std::string caption;  // text 440, then the page being printed
  std::string knopf;    // text 441
  bool rot = false;     // a key press cancelled

  // Activation: captions, DruckAbbruch cleared.
  void Laden();
  // Abbrechen: Click sets DruckAbbruch.
  void AbbrechenKlick();
  // Abbrechen: KeyPress sets DruckAbbruch, turns the window red and says so;
  // the job still ends as usual.
  void AbbrechenTaste();
  bool DruckAbbruch() const { return abbruch_; }

  // Runs the job: the layout of BerichtSchluessel, the end of the document,
  // orientation, FremdAnzeige and AusgabeZiel back.
  DruckErgebnis Ausfuehren();
  // The layout alone (the print preview); no end of document. False, with
  // the note that the printout is not there yet, for a report without one.
  bool LayoutDrucken(Druckauftrag& auftrag);
  // Lays the report out on a printer that only counts and, when the range
  // holds no row, says so (text 1525): true then, and nothing is to be
  // printed or previewed.
  bool LeerMelden();
  // BerichtSchluessel names a report this version prints.
  bool Druckbar() const;
  // What the end of a printout sets back (FremdAnzeige, AusgabeZiel); also
  // when the window closes without printing (preview or PDF question
  // declined).
  void EndeWerte();

 private:
  void Abbruch();
  void Melden(TextId id);
  void NichtsZuDrucken();
  const BerichtEintrag* Bericht() const { return berichte_.Finden(programm_.ausgabe.berichtSchluessel); }

  Programm& programm_;
  Buchhaltung& b_;
  DruckHaken haken_;
  const BerichtRegister& berichte_;
  bool abbruch_ = false;
  Druckauftrag* laufend_ = nullptr;
};

}  // namespace kalvio
