// The one routine of the standard statements: it walks the steps of a
// statement (Gliederung) and turns them into report rows, keeping the
// section totals, the opening equity, the balance result and the income
// statement's result from one part to the next. The grid, the printout and
// the export lay these rows out by their column plans.
#pragma once

#include <array>
#include <functional>

#include "base/Datum.h"
#include "base/Oberflaeche.h"
#include "base/Texte.h"
#include "base/Zeilen.h"
#include "ledger/Kontodurchlauf.h"
#include "statements/Gliederung.h"

namespace kalvio {

class Buchhaltung;

// The fields of a statement row.
enum BilanzFeld : std::size_t {
  BFeldNummer,  // KontoNrWert (0: a line without number), " " for a summary line
  BFeldName,    // the name, the label of a total, a heading
  // The balance in the debit or the credit column by the sign of factor ×
  // balance, as magnitude (the two-column statements, the trial balance);
  // the screen's rules as text.
  BFeldSoll,
  BFeldHaben,
  BFeldBetrag,        // factor × balance, signed (the one-column statement)
  BFeldWaehrung,      // the abbreviation of the line's foreign currency
  BFeldFremd,         // the foreign balance as magnitude (FremdBetrag)
  BFeldFremdWert,     // factor × the foreign balance, signed (FremdBetrag)
  BFeldSeitenGrenze,  // the printout: a new page after this row from this position on (twips)
  BFeldBilanzseite,   // 1: a heading of the balance sheet's sections
  BFeldLB,            // the month of the latest posting
  BFeldEroeffnungSoll,
  BFeldEroeffnungHaben,
  BFeldMonatSoll,
  BFeldMonatHaben,
  BFeldSummeSoll,
  BFeldSummeHaben,
  // The monthly balances: debit and credit of position p at BFeldMonate + 2p and + 2p + 1.
  BFeldMonate,
};

struct Bilanzauswahl {
  int detailstufe = 4;
  bool debKredZusammenfassen = false;
  LaufTage tage;
  bool fremdZeigen = false;
  // Dates in labels with four-digit years (screen and printout); the export
  // files keep the two-digit years their readers know.
  bool vierstelligeJahre = true;
  Datumsformat datum;
};

struct Bilanzstand {
  Geldbetrag eroeffnungsKapital;  // E0: the opening-capital account's balance
  Geldbetrag bilanzErgebnis;      // BilanzErgebnis: negative a profit, positive a loss
  Geldbetrag erfolgsErgebnis;     // the income statement's result, as the balance result
  // The results were compared (SchrittArt::Pruefen) and differ in a chart
  // with all four sections (text 195).
  bool abweichung = false;
  // The lines written per section (ZeilenAktiven, ...).
  std::array<int, AnzahlFaecher> zeilen{};
};

// The sums of one section.
struct Bilanzsummen {
  Geldbetrag soll, haben;  // the balances by their sign, as magnitudes
  Geldbetrag saldo;        // the balances, signed
  Geldbetrag eroeffnungSoll, eroeffnungHaben;
  Geldbetrag monatSoll, monatHaben, summeSoll, summeHaben;
};

class Bilanzlauf {
 public:
  Bilanzlauf(const Buchhaltung& b, const Gliederung& gliederung, Bilanzauswahl auswahl, Oberflaeche& ui,
             const Texte& texte);

  // The rows of part `teil`; `zeile` returning false stops the walk (a
  // cancelled printout). The totals and results stay for the next part.
  void Teil(std::size_t teil, const std::function<bool(const BerichtZeile&)>& zeile);
  // Every part.
  void Alles(const std::function<bool(const BerichtZeile&)>& zeile);

  const Bilanzstand& Stand() const { return stand_; }

  // The period's first day and the key date as the labels show them.
  const std::string& StartDatumText() const { return startDatum_; }
  const std::string& StichtagText() const { return stichtag_; }

 private:
  void Schritt(const kalvio::Schritt& s);
  void Abschnitt(const kalvio::Schritt& s);
  // A statement line of `faktor`: written unless the statement leaves it out.
  void Zeile(const Abschnittszeile& a, int faktor, int seitenGrenze, bool zaehlen, Fach fach);
  // A line without account that shows `betrag` alone.
  void Ergebniszeile(const std::string& label, Geldbetrag betrag, int faktor);
  void Summenzeile(const kalvio::Schritt& s);
  void Regel(ZeilenArt art);
  void Ausgeben(BerichtZeile zeile);
  void Addieren(Fach fach, const Abschnittszeile& a);
  void SaldoAddieren(Fach fach, Geldbetrag saldo);
  Bilanzsummen& Summen(Fach fach) { return summen_[static_cast<std::size_t>(fach)]; }
  bool Gilt(Bedingung bedingung) const;
  Geldbetrag ErfolgsErgebnis() const;

  const Buchhaltung& b_;
  const Gliederung& g_;
  Bilanzauswahl a_;
  Texte texte_;
  Kontodurchlauf lauf_;
  Abschnittslauf abschnitt_;
  std::array<Bilanzsummen, AnzahlFaecher> summen_{};
  std::array<Bilanzsummen, AnzahlFaecher> nachAbschnitt_{};  // each section as its walk left it
  Bilanzstand stand_;
  std::string startDatum_, stichtag_;
  std::function<bool(const BerichtZeile&)> ziel_;
  bool weiter_ = true;
  int inGruppe_ = 0;
};

// Text 195 when the two results differ.
void ErgebnisPruefungMelden(const Bilanzstand& stand, Oberflaeche& ui, const Texte& texte);

}  // namespace kalvio
