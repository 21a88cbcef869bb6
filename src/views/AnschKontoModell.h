// The account sheet dialog Ansch_Konto_Form: the account, what to show of
// it (whole sheet, a month, a date range, its open items, the balance), the
// voucher column and the foreign currency; OK checks the choice, keeps it
// in the shared values and opens the sheet, or hands it to printing or the
// export. The Qt window shows the model's state and passes every event on.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "frame/Programm.h"
#include "ledger/Buchhaltung.h"
#include "views/KontoblattModell.h"

namespace kalvio {

inline constexpr int HilfeKontextDrucken = 11;

// The KontenlisteZiel under which the dialog takes an account from the list.
inline constexpr const char* KontenlisteZielAnschKonto = "AnschKontoForm";

// The fields the focus can be in.
enum class AnschKontoFeld { Keins, KontoNr, Monatsliste, VonDatum, BisDatum, Ok };

// The colour of Label1 in range printing.
enum class LabelFarbe { Normal, Rot, Blau };

class AnschKontoModell {
 public:
  AnschKontoModell(Programm& programm, Buchhaltung& buchhaltung);
  ~AnschKontoModell();
  AnschKontoModell(const AnschKontoModell&) = delete;
  AnschKontoModell& operator=(const AnschKontoModell&) = delete;

  // OK's last step shows the sheet (modally) with this caption; empty: nothing shows.
  std::function<void(const std::string& caption)> blattZeigen;

  // Load: the month of the last posting when none is chosen; the month list.
  void Laden();
  // Activate: captions, the remembered account and mode, the date labels,
  // the currency box and the enabling.
  void Aktivieren();

  // --- what the window shows ------------------------------------------------
  std::string caption;
  std::string kontoLabel;
  LabelFarbe kontoLabelFarbe = LabelFarbe::Normal;
  std::string vonDatumLabel, bisDatumLabel;
  std::array<std::string, 12> monatsliste;
  std::string Text(TextId id) const { return programm_.LadeText(id); }
  const std::string& KontoNr() const { return kontoNr_; }
  const std::string& Kontoname() const { return kontoname_; }  // "&" doubled
  const std::string& VonDatum() const { return vonDatum_; }
  const std::string& BisDatum() const { return bisDatum_; }
  // The list position shown (0 = January), -1 for none.
  int MonatslistePosition() const { return monatZeigen_ ? programm_.ansicht.berichtsMonat - 1 : -1; }
  bool GanzesBlatt() const { return Schluessel() == "GANZ"; }
  bool Monat() const { return Schluessel() == "MONAT"; }
  bool Periode() const { return Schluessel() == "PERIODE" || Schluessel() == "OP"; }
  bool Stand() const { return Schluessel() == "STAND"; }
  bool OpBox() const { return opBox_; }
  bool StandAktiv() const { return programm_.ausgabe.ausgabeZiel == AufBildschirm; }
  bool BelegeAnzeigen() const { return programm_.ausgabe.belegeAnzeigen == 1; }
  bool BelegeSichtbar() const { return b_.belegnummerFeld == 1; }
  bool CurrencySichtbar() const { return currencySichtbar_; }
  bool Currency() const { return currency_; }
  bool OkAktiv() const;
  AnschKontoFeld Fokus() const { return fokus_; }
  bool Geschlossen() const { return geschlossen_; }

  // --- events ----------------------------------------------------------------
  void GanzesBlattKlick();
  void MonatKlick();
  void PeriodeKlick();
  void StandKlick();
  void OpBoxKlick(bool angehakt);
  // The focus enters a field: a date field selects Periode, the month list Monat.
  void Betreten(AnschKontoFeld feld);
  // A click or key in the month list at `position` (0 = January).
  void MonatslisteWahl(int position);
  // A date field changed: "," becomes the date separator, at most five
  // characters. The text the field is to show.
  const std::string& VonDatumAendern(std::string_view text);
  const std::string& BisDatumAendern(std::string_view text);
  // Konto_Nr changed: the account looked up, the currency box.
  const std::string& KontoNrAendern(std::string_view text);
  // Enter in a field: Konto_Nr and BisDatum go to OK, VonDatum to BisDatum.
  void Enter(AnschKontoFeld feld);
  void BelegeKlick(bool angehakt);
  void CurrencyKlick(bool angehakt) { currency_ = currencySichtbar_ && angehakt; }
  // Get_Kontenliste: the account list, which hands its account back.
  void KontenlisteKlick();
  void KontoUebernehmen(std::int32_t kontoNr);
  void Ok();
  void Abort();
  void Hilfe();

  // Printing (AusgabeZiel 1) and the export (2) take over from OK here,
  // with every value of the sheet set.
  void AusgabeUebergeben();

 private:
  const std::string& Schluessel() const { return programm_.ausgabe.berichtSchluessel; }
  void SchluesselSetzen(std::string schluessel) { programm_.ausgabe.berichtSchluessel = std::move(schluessel); }
  void CaptionSetzen();
  void CurrencyPruefen();
  // OK stops: the caption as before, the focus on `feld`.
  void Abbruch(AnschKontoFeld feld);
  const std::string& DatumAendern(std::string& feld, std::string& geteilt, std::string_view text);
  void DatenLeeren();

  Programm& programm_;
  Buchhaltung& b_;
  std::string kontoNr_, kontoname_;
  std::string vonDatum_, bisDatum_;
  bool opBox_ = false;
  bool monatZeigen_ = false;
  bool currencySichtbar_ = false, currency_ = false;
  AnschKontoFeld fokus_ = AnschKontoFeld::Keins;
  bool geschlossen_ = false;
};

}  // namespace kalvio
