// The definition window of automatic postings AutoBuDef_Form: the kind,
// the tax or discount account, the rate, an additional text and a hot key
// of one template line. OK checks them and stores the line with its
// effective rate and text pattern; the Qt window only shows the model.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frame/Programm.h"
#include "ledger/Buchhaltung.h"

namespace kalvio {

inline constexpr int HilfeKontextAutoBuDef = 0;
// The name under which the window takes an account from the account list.
inline constexpr const char* KontenlisteZielAutoBuDef = "AutoBuDefForm";

inline constexpr std::size_t MaxSatzLaenge = 10;
inline constexpr std::size_t MaxTextZusatzLaenge = 10;
// The rate shown in the pattern, in characters (a narrow field in the
// original); the pattern as a whole fits the posting text.
inline constexpr std::size_t MaxSatzImMuster = 8;

// The five option buttons of Frame1.
enum class AutoBuDefOption { Keine, Vorsteuer, MwSt, GewSkonti, ErhSkonti, Benutzer };
enum class AutoBuDefFeld { Keins, Kontonummer, Prozentsatz, Tastenfeld };

class AutoBuDefModell {
 public:
  // `vorlage`: the template line (1 to 200) chosen in the list window.
  AutoBuDefModell(Programm& programm, Buchhaltung& buchhaltung, int vorlage);

  // Fills the fields from the line (an empty line: nothing chosen).
  void Laden();

  // Captions.
  std::string caption, frame1Text, vorsteuerText, mwStText, gewSkontiText, erhSkontiText, benutzerText;
  std::string stBasisText, skBasisText, benutzerBasisText, kontenlisteText, tastenLabel, abbrechenText, hilfeText;

  AutoBuDefOption Option() const { return option_; }
  bool StBasis() const { return stBasis_; }
  bool SkBasis() const { return skBasis_; }
  bool BenutzerBasis() const { return benutzerBasis_; }
  // A check box is usable with its option only.
  bool StBasisAktiv() const { return option_ == AutoBuDefOption::MwSt; }
  bool SkBasisAktiv() const { return option_ == AutoBuDefOption::GewSkonti || option_ == AutoBuDefOption::ErhSkonti; }
  bool BenutzerBasisAktiv() const { return option_ == AutoBuDefOption::Benutzer; }
  // The prompts the chosen kind sets.
  const std::string& Kontobezeichnung() const { return kontobezeichnung_; }
  const std::string& Satzbezeichnung() const { return satzbezeichnung_; }
  const std::string& ZusatzTitel() const { return zusatzTitel_; }
  bool TextZusatzSichtbar() const { return textZusatzSichtbar_; }

  void OptionWaehlen(AutoBuDefOption option);
  void StBasisSetzen(bool an) { stBasis_ = an; }
  void SkBasisSetzen(bool an) { skBasis_ = an; }
  void BenutzerBasisSetzen(bool an) { benutzerBasis_ = an; }

  const std::string& Kontonummer() const { return kontonummer_; }
  const std::string& Prozentsatz() const { return prozentsatz_; }
  const std::string& TextZusatz() const { return textZusatz_; }
  const std::string& Taste() const { return taste_; }

  // Typed text; what does not fit (or is no digit in the account) is left
  // out, and the answer is false: the window beeps.
  bool KontonummerAendern(std::string_view text);
  bool ProzentsatzAendern(std::string_view text);
  bool TextZusatzAendern(std::string_view text);
  // Tastenfeld left: a letter A to Z other than C, V and X is upper-cased;
  // anything else empties the field and answers false (beep).
  bool TasteVerlassen(std::string_view text);
  // The letters the combo box offers.
  static std::vector<std::string> TastenListe();

  // Kontenliste button: opens the account list for "AutoBuDefForm", which
  // hands its choice to KontoUebernehmen.
  void KontenlisteKlick();
  void KontoUebernehmen(std::int32_t kontoNr);

  // OKButton (and Enter). A failing step shows its message and leaves the
  // window open with Fokus() on the field to correct.
  void Ok();
  void Abbrechen() { geschlossen_ = true; }
  void Hilfe() { programm_.ZeigeHilfe(HilfeKontextAutoBuDef); }

  bool Geschlossen() const { return geschlossen_; }
  AutoBuDefFeld Fokus() const { return fokus_; }

 private:
  int Art() const;
  void Fehler(TextId id, AutoBuDefFeld feld);
  std::string Muster(const std::string& satzText, int art) const;

  Programm& programm_;
  Buchhaltung& b_;
  int vorlage_;
  AutoBuDefOption option_ = AutoBuDefOption::Keine;
  bool stBasis_ = false, skBasis_ = false, benutzerBasis_ = false;
  std::string kontobezeichnung_, satzbezeichnung_, zusatzTitel_;
  bool textZusatzSichtbar_ = false;
  std::string kontonummer_, prozentsatz_, textZusatz_, taste_;
  bool geschlossen_ = false;
  AutoBuDefFeld fokus_ = AutoBuDefFeld::Keins;
};

// The template's additional text: what stands between its kind label (in
// any display language) and the reference marker, without the blank after
// the label.
std::string ZusatzAusMuster(const std::string& muster, int art, const Texttabelle& tabelle);

// r as VorlageBetrag stores it: all its significant digits, a point, "%".
std::string SatzText(double satz);

}  // namespace kalvio
