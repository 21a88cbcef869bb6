// The period window Buchperiode_Form: a new accounting set up, the name,
// period, header line and strict rules of the open one changed (or a new
// accounting made with its chart), or the open accounting carried forward
// into the next period. The Qt window shows the model's fields and passes
// every event on; nothing is changed before OK has checked everything. A
// new accounting is set up beside the open one, which stays open until the
// new one has been written.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "frame/Programm.h"
#include "ledger/Buchhaltung.h"
#include "store/PasswortEingabe.h"

namespace kalvio {

inline constexpr int HilfeKontextBuchperiode = 10;
inline constexpr std::size_t MaxDatumLaenge = 8;

// The date pattern after texts 312 and 313 for a date order.
std::string DatumsMuster(const std::string& reihenfolge, const std::string& trenner, const Texte& texte);

// Where OK leaves the focus when a step fails.
enum class BuchperiodeFeld { Keins, BuchName, StartDatum, EndDatum };

struct BuchperiodeHaken {
  // Asks for the password of a protected next-period accounting.
  PasswortAbfrage passwortAbfrage;
  // Posts the due periodic postings of the carried-forward accounting.
  std::function<void(Buchhaltung&)> periodischeBuchungen;
  // The main window shows the accounting that is now open.
  std::function<void()> menueAktualisieren;
  // Forgets the open accounting when a new one takes its place (the
  // session's BuchhaltungLeeren); unset: BuchhaltungLeeren alone.
  std::function<void()> buchhaltungLeeren;
  // The window goes out of the way once it is done, before the question
  // that leads on to the chart of accounts.
  std::function<void()> fensterVerbergen;
};

class BuchperiodeModell {
 public:
  BuchperiodeModell(Programm& programm, Buchhaltung& buchhaltung, BuchperiodeHaken haken = {});

  // Activation: the texts, the remembered name, the fields from the accounting.
  void Aktivieren();

  std::string caption;
  std::string nameText, dosNameText, anfangText, endeText, kopfzeileText, regelnHinweis, regelnWarnung;
  std::string strengeRegelnText, abbrechenText, hilfeText;

  const std::string& BuchName() const { return buchName_; }
  const std::string& StartDatum() const { return startDatum_; }
  const std::string& EndDatum() const { return endDatum_; }
  const std::string& Detail() const { return detail_; }
  bool StrengeRegeln() const { return strengeRegeln_; }
  bool StrengeRegelnAktiv() const { return strengeRegelnAktiv_; }
  bool Uebertragsmodus() const { return uebertrag_; }

  // The fields as typed: the name cut to 8 characters and upper-cased, the
  // dates cut to 8 characters with a comma turned into the date separator.
  void NameAendern(std::string_view text);
  void StartDatumAendern(std::string_view text);
  void EndDatumAendern(std::string_view text);
  void DetailAendern(std::string_view text) { detail_ = std::string(text); }
  // A click on StrengeRegeln; it cannot untick strict rules already in force.
  void StrengeRegelnKlick(bool angehakt);
  // The hidden field Label8: strict rules switched off again.
  void StrengeRegelnAufheben();

  // OK_Button (and Enter). A failing step shows its message and leaves the
  // window open with Fokus() on the field to correct.
  void Ok();
  // Abbrechen_Button (and Esc): nothing changes; the window closes.
  void Abbrechen();
  void Hilfe() { programm_.ZeigeHilfe(HilfeKontextBuchperiode); }

  bool Geschlossen() const { return geschlossen_; }
  BuchperiodeFeld Fokus() const { return fokus_; }

 private:
  enum class Art { Aendern, NeuerName, Neu, Uebertrag, Revision };
  bool Fehler(TextId id, BuchperiodeFeld feld);
  bool ArtBestimmen(const std::filesystem::path& basis, Art& art, Buchhaltung& naechste);
  void Anlegen(Art art, const std::filesystem::path& basis, const VollesDatum& start, const VollesDatum& ende,
               const Buchhaltung& naechste);
  void Schliessen();
  // The accounting the fields belong to: the new one while it is set up,
  // else the open one.
  Buchhaltung& Arbeit() { return neue_ ? *neue_ : b_; }
  // The new accounting, written, becomes the open one.
  void NeueUebernehmen();

  Programm& programm_;
  Buchhaltung& b_;
  std::unique_ptr<Buchhaltung> neue_;
  BuchperiodeHaken haken_;
  bool uebertrag_ = false;
  std::string gemerkterName_;
  std::string buchName_, startDatum_, endDatum_, detail_;
  bool strengeRegeln_ = false;
  bool strengeRegelnAktiv_ = true;
  bool geschlossen_ = false;
  BuchperiodeFeld fokus_ = BuchperiodeFeld::Keins;
};

}  // namespace kalvio
