#include "statements/Bilanzgliederungen.h"

#include "statements/Textnummern.h"

namespace kalvio {
namespace {

const std::string kTotal = std::string(35, ' ') + "Total";  // screen and paper: right before the amounts
const std::string kExportTotal = "   Total";

// The headings of the sections: screen, paper, file.
constexpr TextId kAktiven[] = {TextAktivenTitel, TextAktivenDruck, TextAktivenDruck};
constexpr TextId kPassiven[] = {TextPassivenTitel, TextPassivenDruck, TextPassivenDruck};
constexpr TextId kAufwand[] = {TextAufwandTitel, TextAufwandDruck, TextAufwandDruck};
constexpr TextId kErtrag[] = {TextErtragTitel, TextErtragDruck, TextErtragDruck};

// Builds the steps of one statement for one target.
class Aufbau {
 public:
  explicit Aufbau(BilanzZiel ziel) : ziel_(ziel) {
    g_.nullZeilen = ziel == BilanzZiel::Export ? NullZeilen::Schreiben : NullZeilen::Weglassen;
  }

  bool Bildschirm() const { return ziel_ == BilanzZiel::Bildschirm; }
  bool Druck() const { return ziel_ == BilanzZiel::Druck; }
  bool Export() const { return ziel_ == BilanzZiel::Export; }

  void Teil() { g_.teile.emplace_back(); }
  Schritt& Neu(SchrittArt art, Bedingung bedingung = Bedingung::Immer) {
    Schritt s;
    s.art = art;
    s.bedingung = bedingung;
    g_.teile.back().push_back(std::move(s));
    return g_.teile.back().back();
  }
  // A heading by target: the screen's, the printout's (in bold at the
  // number column), the file's.
  void Titel(TextId bildschirm, TextId druck, TextId datei, bool bilanzseite) {
    Schritt& s = Neu(SchrittArt::Titel);
    s.text = Druck() ? druck : Export() ? datei : bildschirm;
    s.nummernfeld = Druck();
    s.bilanzseite = bilanzseite && Export();
  }
  // The blank rows after a heading or a section: `bildschirm` on screen,
  // `druck` on paper, `datei` in the file.
  void Leer(int bildschirm, int druck, int datei, Bedingung bedingung = Bedingung::Immer) {
    const int n = ohneLeer ? 0 : Druck() ? druck : Export() ? datei : bildschirm;
    for (int i = 0; i < n; ++i) Neu(SchrittArt::Leer, bedingung);
  }
  // A section under its heading (titel: screen, paper, file).
  void Abschnitt(const TextId titel[3], bool bilanzseite, Kontenklasse klasse, Fach fach, int faktor) {
    Titel(titel[0], titel[1], titel[2], bilanzseite);
    Leer(1, 1, 0);
    Abschnitt(klasse, fach, faktor);
  }
  void Abschnitt(Kontenklasse klasse, Fach fach, int faktor, PassivTeil teil = PassivTeil::Alle) {
    Schritt& s = Neu(SchrittArt::Abschnitt);
    s.klasse = klasse;
    s.fach = fach;
    s.faktor = faktor;
    s.teil = teil;
    if (Druck()) s.seitenGrenze = Lang(klasse) ? SeitenGrenzeLang : SeitenGrenzeKurz;
  }
  // The rule before a total (none in a file) and the total row.
  Schritt& Summe(std::vector<Fach> faecher, std::string label, int faktor = 1, Bedingung bedingung = Bedingung::Immer) {
    if (!Export()) Neu(SchrittArt::Trenner, bedingung);
    Schritt& s = Neu(SchrittArt::Summe, bedingung);
    s.faecher = std::move(faecher);
    s.label = std::move(label);
    s.faktor = faktor;
    return s;
  }
  const std::string& TotalLabel() const { return Export() ? kExportTotal : kTotal; }
  Schritt& Zeile(SchrittArt art, Fach fach, int faktor, Bedingung bedingung = Bedingung::Immer) {
    Schritt& s = Neu(art, bedingung);
    s.fach = fach;
    s.faktor = faktor;
    return s;
  }
  void Doppelt() {
    if (!Export()) Neu(SchrittArt::Doppelt);
  }

  Gliederung g_;
  bool ohneLeer = false;  // no blank rows at all (the trial balance's file)

 private:
  static bool Lang(Kontenklasse klasse) { return klasse == Kontenklasse::Aktiven || klasse == Kontenklasse::Aufwand; }
  BilanzZiel ziel_;
};

// A section of the income statement; when the balance result falls on its
// side (a loss among the expenses, a profit among the revenues) its total
// and the result line come before the section's total.
void Erfolgsabschnitt(Aufbau& a, Kontenklasse klasse, Fach fach, const TextId titel[3], Bedingung bedingung,
                      SchrittArt ergebnis, const std::string& label) {
  a.Abschnitt(titel, false, klasse, fach, 1);
  a.Leer(0, 0, 1, bedingung);
  a.Summe({fach}, label, 1, bedingung);
  a.Zeile(ergebnis, fach, -1, bedingung);
  a.Summe({fach}, label);
}

// The income statement of the two-column layouts: the expenses and the
// revenues (their headings for screen, paper and file), the combined total,
// the check.
void Erfolgsrechnung(Aufbau& a, const TextId aufwand[3], const TextId ertrag[3], const std::string& label,
                     unsigned kombiniert) {
  Erfolgsabschnitt(a, Kontenklasse::Aufwand, Fach::Aufwand, aufwand, Bedingung::Verlust, SchrittArt::Verlust, label);
  a.Leer(1, 2, 1);
  Erfolgsabschnitt(a, Kontenklasse::Ertrag, Fach::Ertrag, ertrag, Bedingung::Gewinn, SchrittArt::Gewinn, label);
  a.Summe({Fach::Aufwand, Fach::Ertrag}, label).teile = kombiniert;
  a.Doppelt();
  a.Neu(SchrittArt::Pruefen);
}

}  // namespace

Gliederung ZweispaltigeBilanz(BilanzZiel ziel) {
  Aufbau a(ziel);
  const std::string& total = a.TotalLabel();
  a.Teil();
  a.Abschnitt(kAktiven, true, Kontenklasse::Aktiven, Fach::Aktiven, 1);
  a.Summe({Fach::Aktiven}, total).seitenGrenze = a.Druck() ? SeitenGrenzeLang : 0;
  if (a.Bildschirm()) a.Doppelt();
  a.Leer(1, 2, 1);
  a.Abschnitt(kPassiven, true, Kontenklasse::Passiven, Fach::Passiven, 1);
  a.Summe({Fach::Passiven}, total);
  a.Leer(1, 2, 1);
  a.Zeile(SchrittArt::Kapital, Fach::Passiven, 1);
  a.Zeile(SchrittArt::Ergebnis, Fach::Passiven, 1);
  a.Summe({Fach::Aktiven, Fach::Passiven}, total);
  a.Doppelt();
  a.Leer(1, 1, 1);
  a.Zeile(SchrittArt::Reinvermoegen, Fach::Passiven, -1);
  a.Leer(2, 2, 1);

  a.Teil();
  Erfolgsrechnung(a, kAufwand, kErtrag, total, TeilAlles);
  return std::move(a.g_);
}

Gliederung EinspaltigeBilanz(BilanzZiel ziel) {
  Aufbau a(ziel);
  const std::string& total = a.TotalLabel();
  // "Total  Verbindlichkeiten": indented on screen and in the file, at the label's column on paper.
  const std::string teilTotal = (a.Druck() ? std::string() : a.Export() ? "   " : std::string(10, ' ')) + "Total  ";
  const auto teilTitel = [&a](TextId text) {
    if (a.Druck()) {
      a.Neu(SchrittArt::Text).text = text;
    } else {
      a.Titel(text, text, text, true);
    }
  };
  a.Teil();
  a.Abschnitt(kAktiven, true, Kontenklasse::Aktiven, Fach::Aktiven, 1);
  a.Summe({Fach::Aktiven}, total).seitenGrenze = a.Druck() ? SeitenGrenzeLang : 0;
  a.Doppelt();
  a.Leer(1, 2, 1);
  a.Titel(TextPassivenTitel, TextPassivenDruck, TextPassivenDruck, true);
  a.Leer(1, 1, 0);
  teilTitel(TextVerbindlichkeitenTitel);
  a.Abschnitt(Kontenklasse::Passiven, Fach::Passiven, -1, PassivTeil::OhneEigenkapital);
  a.Summe({Fach::Passiven}, teilTotal, -1).text = TextVerbindlichkeitenTitel;
  a.Leer(1, 2, 1);
  teilTitel(TextEigenkapitalTitel);
  a.Abschnitt(Kontenklasse::Passiven, Fach::Eigenkapital, -1, PassivTeil::NurEigenkapital);
  a.Zeile(SchrittArt::Kapital, Fach::Eigenkapital, -1).kontoName = true;
  a.Zeile(SchrittArt::Kapitaltotal, Fach::Eigenkapital, 1);
  // The equity with the period's result: the assets less the liabilities.
  a.Summe({Fach::Aktiven, Fach::Passiven}, teilTotal).text = TextEigenkapitalTitel;
  a.Summe({Fach::Aktiven}, total);
  a.Doppelt();
  a.Leer(3, 0, 1);

  a.Teil();
  a.Abschnitt(kErtrag, false, Kontenklasse::Ertrag, Fach::Ertrag, -1);
  a.Summe({Fach::Ertrag}, total, -1);
  a.Leer(1, 2, 1);
  a.Abschnitt(kAufwand, false, Kontenklasse::Aufwand, Fach::Aufwand, 1);
  a.Summe({Fach::Aufwand}, total);
  a.Leer(1, 2, 1);
  if (!a.Export()) a.Neu(SchrittArt::Trenner);
  a.Zeile(SchrittArt::Nettoergebnis, Fach::Ertrag, 1);
  a.Doppelt();
  return std::move(a.g_);
}

Gliederung Summenbilanz(BilanzZiel ziel) {
  Aufbau a(ziel);
  // The printed table's total row has no label.
  const std::string total = a.Druck() ? std::string() : a.Export() ? "Total" : kTotal;
  a.g_.nullZeilen = NullZeilen::NurAlleNull;
  if (a.Export()) {
    a.g_.gruppe = 0;
    a.ohneLeer = true;
  }
  a.Teil();
  const TextId tabelle = TextAktivenTabelle;  // the printed titles carry the table's separator
  a.Titel(TextAktivenTitel, tabelle, TextAktivenTitel, false);
  a.Leer(1, 1, 0);
  a.Abschnitt(Kontenklasse::Aktiven, Fach::Aktiven, 1);
  a.Summe({Fach::Aktiven}, total);
  a.Leer(1, 1, 0);
  a.Titel(TextPassivenTitel, tabelle + 1, TextPassivenTitel, false);
  a.Leer(1, 1, 0);
  a.Abschnitt(Kontenklasse::Passiven, Fach::Passiven, 1);
  a.Summe({Fach::Passiven}, total);
  a.Leer(1, 1, 0);
  a.Zeile(SchrittArt::Kapital, Fach::Passiven, 1);
  a.Zeile(SchrittArt::Ergebnis, Fach::Passiven, 1);
  a.Summe({Fach::Aktiven, Fach::Passiven}, total).teile = TeilEroeffnung | TeilSaldo;
  a.Doppelt();
  a.Leer(1, 1, 0);
  a.Zeile(SchrittArt::Reinvermoegen, Fach::Passiven, -1);
  a.Leer(2, 2, 0);
  // The combined total of expenses and revenues: their balances only, as the balance sheet's.
  const TextId aufwand[] = {TextAufwandTitel, tabelle + 2, TextAufwandTitel};
  const TextId ertrag[] = {TextErtragTitel, tabelle + 3, TextErtragTitel};
  Erfolgsrechnung(a, aufwand, ertrag, total, TeilSaldo);
  return std::move(a.g_);
}

Gliederung Monatssalden(int monate) {
  Aufbau a(BilanzZiel::Export);
  a.g_.gruppe = 0;
  a.g_.monate = monate;
  a.Teil();
  const std::pair<Kontenklasse, TextId> abschnitte[] = {{Kontenklasse::Aktiven, TextAktivenDruck},
                                                        {Kontenklasse::Passiven, TextPassivenDruck},
                                                        {Kontenklasse::Aufwand, TextAufwandDruck},
                                                        {Kontenklasse::Ertrag, TextErtragDruck}};
  for (const auto& [klasse, titel] : abschnitte) {
    if (klasse != Kontenklasse::Aktiven) a.Leer(0, 0, 1);
    a.Titel(titel, titel, titel, klasse == Kontenklasse::Aktiven || klasse == Kontenklasse::Passiven);
    a.Abschnitt(klasse,
                klasse == Kontenklasse::Aktiven    ? Fach::Aktiven
                : klasse == Kontenklasse::Passiven ? Fach::Passiven
                : klasse == Kontenklasse::Aufwand  ? Fach::Aufwand
                                                   : Fach::Ertrag,
                1);
  }
  return std::move(a.g_);
}

}  // namespace kalvio
