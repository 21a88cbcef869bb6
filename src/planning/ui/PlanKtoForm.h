// The planning window PlanKtoForm ("Planen Konto"): one account's prior
// year, budget and actual or estimate per month, with averages, totals,
// the planning kind and the input strip; in question mode the strip that
// asks whether the transfer of budgets may overwrite an estimate. And the
// small window LAMonInputForm that sets the last complete month. Their
// logic is PlanKonto.
#pragma once

#include <QDialog>

#include "planning/PlanKonto.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace kalvio {

class FensterWirt;

class PlanKtoForm : public QDialog {
  Q_OBJECT

 public:
  // With `frage` the window shows account `frageKonto` and asks (question mode).
  PlanKtoForm(Programm& programm, Buchhaltung& buchhaltung, QWidget* eltern = nullptr, bool frage = false);

  PlanKonto& Modell() { return modell_; }
  UebernahmeAntwort Antwort() const { return antwort_; }
  void KontoZeigen(const std::string& kontoNr);

 protected:
  // Enter and F1/F4 in the input strip, the field focused last.
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  // Esc: ends the input mode while closing is disabled, else closes.
  void reject() override;

 private:
  void Ok();
  void Schliessen();
  void KontenlisteKlick();
  void MemoKlick();
  void MonatKlick(int zeile);
  void Leeren();
  void Fuellen();
  void ModusBeginnen(int modus);
  void ModusBeenden();
  void Anwenden();
  void Freigeben(bool an);
  void InputOkPruefen();
  std::string T(TextId id) const;

  Programm& programm_;
  Buchhaltung& b_;
  PlanKonto modell_;
  bool angezeigt_ = false;
  bool frage_ = false;
  // Combo1, Combo2 or MonatlBetrag as last focused in input mode: a click
  // on a month row sets the from month or (after Combo2) the to month.
  QWidget* letztesFeld_ = nullptr;
  UebernahmeAntwort antwort_ = UebernahmeAntwort::Abbrechen;

  QLineEdit* kontoNr_ = nullptr;
  QLabel* kontoname_ = nullptr;
  QLabel* label2_ = nullptr;
  QLabel* label11_ = nullptr;
  QLabel* fixWarn_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* modusKnoepfe_[3] = {};
  QRadioButton* variabel_ = nullptr;
  QRadioButton* fix_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QTableWidget* schnitte_ = nullptr;
  QTableWidget* totale_ = nullptr;
  QGroupBox* eingabe_ = nullptr;
  QLineEdit* betrag_ = nullptr;
  QComboBox* von_ = nullptr;
  QComboBox* bis_ = nullptr;
  QPushButton* inputOk_ = nullptr;
  QPushButton* drucken_ = nullptr;
  QPushButton* zurueck_ = nullptr;
  QPushButton* memo_ = nullptr;
  QPushButton* kontoblatt_ = nullptr;
  QPushButton* hilfe_ = nullptr;
  QWidget* kontoZeile_ = nullptr;
};

class LAMonInputForm : public QDialog {
  Q_OBJECT

 public:
  LAMonInputForm(Programm& programm, Buchhaltung& buchhaltung, QWidget* eltern = nullptr);
};

// Registers "PlanKtoForm", "LetztenMonatAbfragen" and "Budgetuebernahme"
// for the session's open accounting (the planning menu).
void PlanKtoFormEintragen(FensterWirt& wirt, Programm& programm, Buchhaltung& buchhaltung);

}  // namespace kalvio
