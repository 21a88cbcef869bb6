// The window VerknüpfForm: which income-statement accounts trigger a tax
// template. The candidates are the posting accounts from the first expense
// to the last revenue line; every change rebuilds the template's
// VerknuepfteKonten at once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/Programm.h"
#include "ledger/Buchhaltung.h"

namespace kalvio {

inline constexpr int HilfeKontextVerknuepfen = 0;
// An item: the number in a column this wide, then the name.
inline constexpr std::size_t VerknuepfNummernBreite = 8;

class VerknuepfModell {
 public:
  // `vorlage`: the template line (1 to AnzahlVorlagen) chosen in the list window.
  VerknuepfModell(Programm& programm, Buchhaltung& buchhaltung, int vorlage);

  std::string caption, frage, hinzufuegenText, entfernenText, zurueckText, hilfeText;

  const std::vector<std::string>& Kandidaten() const { return kandidaten_; }
  const std::vector<std::string>& Verknuepfte() const { return verknuepfte_; }
  bool HinzufuegenAktiv() const { return hinzufuegenAktiv_; }
  bool EntfernenAktiv() const { return entfernenAktiv_; }
  int KandidatWahl() const { return kandidat_; }
  int VerknuepftWahl() const { return verknuepft_; }

  void KandidatKlick(int zeile);
  void VerknuepftKlick(int zeile);
  // Hinzufügen: the chosen candidate joins the linked accounts unless it is
  // there already (1243) or another template is triggered by it (1553).
  void Hinzufuegen();
  void Entfernen();
  void Hilfe() { programm_.ZeigeHilfe(HilfeKontextVerknuepfen); }

 private:
  std::string Eintrag(std::int32_t kontoNr) const;
  void Festhalten();

  Programm& programm_;
  Buchhaltung& b_;
  std::size_t vorlage_;  // 0-based
  std::int32_t kontoNr_ = 0;
  std::vector<std::string> kandidaten_;
  std::vector<std::string> verknuepfte_;
  int kandidat_ = -1;
  int verknuepft_ = -1;
  bool hinzufuegenAktiv_ = false;
  bool entfernenAktiv_ = false;
};

// The account number an item starts with (its first six characters).
std::int32_t VerknuepfEintragNr(const std::string& eintrag);

}  // namespace kalvio
