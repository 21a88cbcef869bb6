#include "ledger/Buchhaltung.h"

#include "base/Meldungen.h"
#include "base/Monate.h"
#include "files/PasswortTraeger.h"
#include "files/StrukturMeldungen.h"
#include "frame/Programm.h"
#include "platform/Dateien.h"
#include "platform/Dateisatz.h"

namespace kalvio {
namespace fs = std::filesystem;

Buchhaltung::Buchhaltung() : zufallsZeichen(SystemZufall()) {}

Periode Buchhaltung::PeriodeHolen() const {
  Periode periode{startTag, startMonat, startJahr, endTag, endMonat, endJahr, letzterVollerMonat};
  // A last complete month outside the period (older files may hold one)
  // stays in the file but counts as none: it would make every month complete.
  if (letzterVollerMonat != 0 && !MonatImBereich(letzterVollerMonat, periode).inPeriode) periode.letzterVollerMonat = 0;
  return periode;
}

fs::path Buchhaltung::StrukturDateiPfad() const {
  if (buchhaltungsPfad.empty()) return {};
  const fs::path verzeichnis = buchhaltungsPfad.has_parent_path() ? buchhaltungsPfad.parent_path() : fs::path(".");
  return DateiPfad(verzeichnis, buchhaltungsPfad.filename().string() + std::string(StrukturEndung));
}

StrukturErgebnis Buchhaltung::KopfLesen(bool aufraeumen) {
  gelesen_.clear();
  leseStelle_ = 0;
  beschaedigt_.clear();
  sperre_.Freigeben();
  if (StrukturErgebnis gesperrt = StrukturSperren(); !gesperrt.Ok()) return gesperrt;
  if (aufraeumen) {
    // The structure file may be replaced by the rollback: the lock is
    // taken anew on the file that then has the name.
    bool zurueckgenommen = false;
    if (auto fehler = DateisatzZuruecknehmen(DateisatzUndo(buchhaltungsPfad), &zurueckgenommen)) {
      sperre_.Freigeben();
      return {StrukturStatus::NichtLesbar, *fehler};
    }
    if (zurueckgenommen) {
      aenderungZurueckgenommen = true;
      sperre_.Freigeben();
      if (StrukturErgebnis gesperrt = StrukturSperren(); !gesperrt.Ok()) return gesperrt;
    }
    VerwaisteTempDateienEntfernen(buchhaltungsPfad);
  }
  const fs::path pfad = StrukturDateiPfad();
  std::string grund;
  auto inhalt = sperre_.Lesen(StrukturHoechstLaenge, &grund);
  if (!inhalt) {
    sperre_.Freigeben();
    return {StrukturStatus::NichtLesbar, pfad.string() + ": " + grund};
  }
  StrukturLeser leser(*inhalt);
  StrukturKopf kopf;
  StrukturErgebnis ergebnis = StrukturKopfLesen(leser, kopf);
  if (!ergebnis.Ok()) {
    if (ergebnis.status == StrukturStatus::Beschaedigt) beschaedigt_ = pfad;
    sperre_.Freigeben();
    ergebnis.grund = pfad.string() + ": " + ergebnis.grund;
    return ergebnis;
  }
  passwort = std::move(kopf.passwort);
  passwortTraeger = std::move(kopf.passwortTraeger);
  gelesen_ = std::move(*inhalt);
  leseStelle_ = leser.Stelle();
  return ergebnis;
}

StrukturErgebnis Buchhaltung::StrukturLesen(const Programm& programm) {
  if (gelesen_.empty()) return {StrukturStatus::NichtLesbar, "the header of the structure file was not read"};
  StrukturLeser leser(gelesen_, leseStelle_);
  StrukturErgebnis ergebnis =
      StrukturInhaltLesen(leser, passwort, programm.ZahlFormat(), programm.DatumsFormat(), *this);
  gelesen_.clear();
  gelesen_.shrink_to_fit();
  leseStelle_ = 0;
  if (!ergebnis.Ok()) {
    beschaedigt_ = StrukturDateiPfad();
    sperre_.Freigeben();
    ergebnis.grund = StrukturDateiPfad().string() + ": " + ergebnis.grund;
  }
  return ergebnis;
}

bool Buchhaltung::StrukturSchreiben(const Programm& programm) {
  // Without a name there is no file to write (".kal" is no accounting), a
  // file refused as damaged is never written over, and a file whose header
  // alone was read is not in memory yet.
  if (buchhaltungsPfad.empty() || StrukturBeschaedigt() || !gelesen_.empty()) return false;
  if (passwort.empty() || PasswortAusTraeger(passwortTraeger, static_cast<std::int64_t>(passwort.size())) != passwort)
    passwortTraeger = PasswortTraegerBilden(passwort, zufallsZeichen);
  const std::string text =
      StrukturText({passwortTraeger, passwort}, *this, programm.DatumsFormat(), programm.ZahlFormat());
  if (auto fehler = sperre_.Ersetzen(StrukturDateiPfad(), text)) {
    StrukturSchreibFehlerMelden(programm, *fehler);
    return false;
  }
  strukturGeaendert = false;
  // Under the lock of the file just written: what killed writes left goes.
  VerwaisteTempDateienEntfernen(buchhaltungsPfad);
  return true;
}

StrukturErgebnis Buchhaltung::StrukturSperren() {
  if (sperre_.Aktiv()) return {};
  if (buchhaltungsPfad.empty()) return {StrukturStatus::NichtLesbar, "no accounting is named"};
  const fs::path pfad = StrukturDateiPfad();
  std::string fehler;
  switch (sperre_.Nehmen(pfad, &fehler)) {
    case DateiSperre::Status::Belegt: return {StrukturStatus::Belegt, pfad.string()};
    case DateiSperre::Status::Fehler: return {StrukturStatus::NichtLesbar, fehler};
    case DateiSperre::Status::Gesperrt: break;
  }
  return {};
}

void Buchhaltung::StrukturFreigeben() {
  sperre_.Freigeben();
  gelesen_.clear();
  leseStelle_ = 0;
}

void Buchhaltung::BuchungenLeeren() {
  buchungsdatei.reset();
  buchungsIndex.Leeren();
  anzahlBuchungen = 0;
  for (int k = 1; k <= MaxKonten; ++k) konten[k].kontoSaldo = Geldbetrag();
}

bool Buchhaltung::StrukturBeschaedigt() const { return !beschaedigt_.empty() && beschaedigt_ == StrukturDateiPfad(); }

}  // namespace kalvio
