/*
 * Holds the logic of the account sheet dialog. It keeps which account, which mode (whole sheet,
 * balance, month, period or open items, held as a key string), which dates, and whether foreign
 * amounts are shown. Much of this state lives in programm_.ansicht and programm_.ausgabe, so what
 * is typed here carries into the next opening and into printing and export. For its lifetime the
 * model is a target of the account list, so picking an account there fills the account number. Ok
 * checks the account, its postings and the dates, then shows the sheet through blattZeigen, hands
 * the range to printing or export, or records the first or last account of a range print.
 */
#include "views/AnschKontoModell.h"

#include "accounts/Fremdwaehrung.h"
#include "accounts/KontoPruefen.h"
#include "base/Meldungen.h"
#include "base/Monate.h"
#include "frame/Fensternamen.h"
#include "ledger/IndexSortieren.h"
#include "ledger/Kontodurchlauf.h"
#include "ledger/PeriodenTag.h"
#include "views/DatumsLabels.h"
#include "views/LetztesBuchungsdatum.h"
#include "views/Textnummern.h"

namespace kalvio {
namespace {

// The account number field takes at most 6 characters, and each date field at most 5.
constexpr std::size_t KontoNrLaenge = 6;
constexpr std::size_t DatumLaenge = 5;

// The number typed into Konto_Nr; 0 when it is no number.
std::int32_t KontoNummer(std::string_view text) {
  // "1200" gives 1200, while "12a", an empty text and "1234567" give 0. Six digits at most cannot
  // overflow.
  if (text.empty() || text.size() > KontoNrLaenge) return 0;
  std::int32_t nr = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return 0;
    nr = nr * 10 + (c - '0');
  }
  return nr;
}

// Each ampersand is doubled, for example "A & B" becomes "A && B".
std::string UndVerdoppeln(std::string_view text) {
  std::string ergebnis;
  for (const char c : text) {
    ergebnis += c;
    if (c == '&') ergebnis += '&';
  }
  return ergebnis;
}

}  // namespace

AnschKontoModell::AnschKontoModell(Programm& programm, Buchhaltung& buchhaltung)
    : programm_(programm), b_(buchhaltung) {
  KontenlisteZiele::Ziel ziel;
  // Picking an account in the list takes its number here and asks the list to hide.
  ziel.uebernehmen = [this](const KontoUebergabe& konto) {
    KontoUebernehmen(konto.kontoNr);
    return KontenlisteFolge::Verbergen;
  };
  programm_.KontenlistenZiele().Eintragen(KontenlisteZielAnschKonto, std::move(ziel));
}

// Unregistering leaves the account list without a callback into this model.
AnschKontoModell::~AnschKontoModell() { programm_.KontenlistenZiele().Austragen(KontenlisteZielAnschKonto); }

void AnschKontoModell::Laden() {
  Ansichtswerte& ansicht = programm_.ansicht;
  // Report month 0 means unset, and it defaults to the month of the last posting.
  if (ansicht.berichtsMonat == 0) ansicht.berichtsMonat = LetztesBuchungsdatum(b_).Letztes().monat;
  for (int m = 1; m <= 12; ++m) {
    const auto name = MonatsName(m, programm_.Sprache());
    // A month without a name gets an empty entry.
    monatsliste[static_cast<std::size_t>(m - 1)] = name ? name->second : std::string();
  }
  geschlossen_ = false;
}

void AnschKontoModell::Aktivieren() {
  Ansichtswerte& ansicht = programm_.ansicht;
  CaptionSetzen();
  // The shared account text wins. When it is empty, the model's own last number is used.
  KontoNrAendern(ansicht.kontoNrText.empty() ? kontoNr_ : ansicht.kontoNrText);
  // Without a mode, the dialog starts with the whole sheet.
  if (Schluessel().empty()) SchluesselSetzen("GANZ");
  if (Schluessel() == "OP") opBox_ = true;
  monatZeigen_ = Monat();
  // The dialog reopens with the range it showed last.
  if (Periode()) {
    vonDatum_ = ansicht.vonDatumText;
    bisDatum_ = ansicht.bisDatumText;
  }
  const DatumsLabels labels =
      DatumsLabelsFuer(programm_.Sprache(), programm_.DatumTrenner(), programm_.DatumsReihenfolge());
  vonDatumLabel = labels.von;
  bisDatumLabel = labels.bis;
}

void AnschKontoModell::CaptionSetzen() {
  const Ausgabewerte& a = programm_.ausgabe;
  switch (a.ausgabeZiel) {
    case AufDrucker:
      // With a range in progress (status not 0), the printer caption is the one for a range.
      caption = Text(a.kontenbereichStatus != 0 ? TextDruckenKontenbereich : TextDruckenEinzelKonto);
      break;
    case InTextdatei: caption = Text(TextExportierenEinzelKonto); break;
    default: caption = Text(TextAnschauenKontoblatt); break;
  }
  // Status 1 waits for the first account (red "from" label), and status 2 for the last one (blue
  // "to" label).
  if (a.kontenbereichStatus == 1) {
    kontoLabel = Text(TextVonNr);
    kontoLabelFarbe = LabelFarbe::Rot;
  } else if (a.kontenbereichStatus == 2) {
    kontoLabel = Text(TextBisNr);
    kontoLabelFarbe = LabelFarbe::Blau;
  } else {
    kontoLabel = Text(TextKontoNrLabel);
    kontoLabelFarbe = LabelFarbe::Normal;
  }
}

bool AnschKontoModell::OkAktiv() const {
  // OK needs an account and a mode. Period and open items also need both dates, and month mode
  // needs a month.
  if (kontoNr_.empty() || Schluessel().empty()) return false;
  if ((Periode() || opBox_) && (vonDatum_.empty() || bisDatum_.empty())) return false;
  if (Monat() && programm_.ansicht.berichtsMonat == 0) return false;
  return true;
}

void AnschKontoModell::DatenLeeren() {
  // Clearing the dates clears their shared copies too.
  DatumAendern(vonDatum_, programm_.ansicht.vonDatumText, "");
  DatumAendern(bisDatum_, programm_.ansicht.bisDatumText, "");
}

void AnschKontoModell::GanzesBlattKlick() {
  SchluesselSetzen("GANZ");
  monatZeigen_ = false;
  DatenLeeren();
}

void AnschKontoModell::StandKlick() {
  // The balance mode is taken only when StandAktiv allows it.
  if (!StandAktiv()) return;
  SchluesselSetzen("STAND");
  monatZeigen_ = false;
  DatenLeeren();
}

void AnschKontoModell::MonatKlick() {
  SchluesselSetzen("MONAT");
  monatZeigen_ = true;
  DatenLeeren();
}

void AnschKontoModell::PeriodeKlick() {
  // The open-items box chooses between OP and PERIODE. Both start from StandardBereich's default
  // range, which is written into the shared texts and then copied here.
  SchluesselSetzen(opBox_ ? "OP" : "PERIODE");
  Ansichtswerte& ansicht = programm_.ansicht;
  StandardBereich(ansicht.vonDatumText, ansicht.bisDatumText, b_, programm_.DatumsFormat());
  vonDatum_ = ansicht.vonDatumText;
  bisDatum_ = ansicht.bisDatumText;
  monatZeigen_ = false;
}

void AnschKontoModell::OpBoxKlick(bool angehakt) {
  opBox_ = angehakt;
  PeriodeKlick();
}

void AnschKontoModell::Betreten(AnschKontoFeld feld) {
  fokus_ = feld;
  // Entering a date field switches to period mode, and entering the month list switches to month
  // mode.
  if ((feld == AnschKontoFeld::VonDatum || feld == AnschKontoFeld::BisDatum) && !Periode()) PeriodeKlick();
  if (feld == AnschKontoFeld::Monatsliste && !Monat()) MonatKlick();
}

void AnschKontoModell::MonatslisteWahl(int position) {
  // List positions 0..11 stand for months 1..12, and any other position is ignored.
  if (position < 0 || position > 11) return;
  if (!Monat()) MonatKlick();
  programm_.ansicht.berichtsMonat = position + 1;
  monatZeigen_ = true;
  fokus_ = AnschKontoFeld::Ok;
}

const std::string& AnschKontoModell::DatumAendern(std::string& feld, std::string& geteilt, std::string_view text) {
  std::string neu;
  for (const char c : text) {
    if (neu.size() >= DatumLaenge) break;
    // Each comma becomes the program's date separator. With "." as separator, "12,03" becomes
    // "12.03".
    neu += c == ',' ? programm_.DatumTrenner() : std::string(1, c);
  }
  // A separator longer than one character can overshoot the limit. With "..", "1234," reaches 6
  // characters and is cut to 5.
  if (neu.size() > DatumLaenge) neu.resize(DatumLaenge);
  feld = neu;
  // The field and its shared copy end up with the same text.
  geteilt = std::move(neu);
  return feld;
}

const std::string& AnschKontoModell::VonDatumAendern(std::string_view text) {
  return DatumAendern(vonDatum_, programm_.ansicht.vonDatumText, text);
}

const std::string& AnschKontoModell::BisDatumAendern(std::string_view text) {
  return DatumAendern(bisDatum_, programm_.ansicht.bisDatumText, text);
}

const std::string& AnschKontoModell::KontoNrAendern(std::string_view text) {
  kontoNr_ = std::string(text.substr(0, KontoNrLaenge));
  programm_.ansicht.kontoNrText = kontoNr_;
  // KontoSuchen gives 0 for an unknown number, which leaves the account name empty.
  const int index = b_.konten.KontoSuchen(KontoNummer(kontoNr_));
  kontoname_ = index != 0 ? UndVerdoppeln(b_.konten[index].kontoBezeichnung) : std::string();
  CurrencyPruefen();
  return kontoNr_;
}

void AnschKontoModell::CurrencyPruefen() {
  // The foreign-currency tick resets to off on every account change. The box shows only for an
  // account that has its own currency.
  currencySichtbar_ = currency_ = false;
  const std::int32_t nr = KontoNummer(kontoNr_);
  if (nr != 0 && KontoWaehrung(b_.waehrungen, nr)) currencySichtbar_ = true;
}

void AnschKontoModell::Enter(AnschKontoFeld feld) {
  switch (feld) {
    // Enter moves from the account number and from the end date to OK, and from the start date to
    // the end date. Anywhere else it runs Ok when OK is allowed.
    case AnschKontoFeld::KontoNr:
    case AnschKontoFeld::BisDatum: fokus_ = AnschKontoFeld::Ok; break;
    case AnschKontoFeld::VonDatum: fokus_ = AnschKontoFeld::BisDatum; break;
    default:
      if (OkAktiv()) Ok();
      break;
  }
}

void AnschKontoModell::BelegeKlick(bool angehakt) { programm_.ausgabe.belegeAnzeigen = angehakt ? 1 : 0; }

void AnschKontoModell::KontenlisteKlick() {
  // The account list's pick is routed to this dialog through KontenlisteZielAnschKonto.
  programm_.ausgabe.kontenlisteZiel = KontenlisteZielAnschKonto;
  programm_.ausgabe.kontenlisteModus = "x";
  programm_.FensterZeigen({fensternamen::Kontenliste_Form, true}, OhneKurztaste(Text(TextKontenlisteAnsch)));
}

void AnschKontoModell::KontoUebernehmen(std::int32_t kontoNr) {
  programm_.ansicht.kontoNrText.clear();
  // A number of 0 or less empties the field.
  KontoNrAendern(kontoNr > 0 ? std::to_string(kontoNr) : std::string());
}

void AnschKontoModell::Abbruch(AnschKontoFeld feld) {
  // The label and colour that Ok may have set survive CaptionSetzen, which would otherwise derive
  // them from the status again. The caption "in preparation" is replaced.
  const std::string farbeLabel = kontoLabel;
  const LabelFarbe farbe = kontoLabelFarbe;
  CaptionSetzen();
  kontoLabel = farbeLabel;
  kontoLabelFarbe = farbe;
  fokus_ = feld;
}

void AnschKontoModell::Ok() {
  Oberflaeche& ui = programm_.Ui();
  const Texte& texte = programm_.Sprache();
  Ansichtswerte& ansicht = programm_.ansicht;
  Ausgabewerte& aus = programm_.ausgabe;
  const auto modus = KontoblattModusAus(Schluessel());
  // An unknown mode key ends Ok without any change.
  if (!modus) return;
  // The caption shows the preparation while the checks run. Each Abbruch sets it back.
  caption = Text(TextKontoblattInVorbereitung);
  ansicht.fremdAnzeige = currency_ ? FremdBetraege : HeimBetraege;
  ansicht.kontoNrText = kontoNr_;
  IndexPruefen(b_, ui, texte);

  const std::int32_t kontoNr = KontoNummer(kontoNr_);
  const int konto = b_.konten.KontoSuchen(kontoNr);
  // Abbruch returns void, so `return Abbruch(...)` ends Ok with the focus on the field that needs
  // attention.
  if (DetailkontoPruefen(b_.konten, konto, false, ui, texte).fehlerFlag != 0) return Abbruch(AnschKontoFeld::KontoNr);

  Kontodurchlauf lauf(b_, ui, texte);
  lauf.laufEnde = 0;
  lauf.LaufSuchen(konto);
  if (lauf.keineBuchungen) {
    Melden(ui, texte, Text(TextKeineBuchungen), TitelMitteilung, Symbol::Information);
    return Abbruch(AnschKontoFeld::KontoNr);
  }
  lauf.LaufEndeSuchen(konto);

  // A range of accounts to print: this is its first account, or its last.
  if (aus.kontenbereichStatus == 1) {
    // Status 1 keeps this account as the first one and switches to asking for the last one in
    // blue.
    aus.bereichVonKonto = konto;
    aus.kontenbereichStatus = 2;
    kontoLabel = Text(TextBisNrBlau);
    kontoLabelFarbe = LabelFarbe::Blau;
    return Abbruch(AnschKontoFeld::KontoNr);
  }
  if (aus.kontenbereichStatus == 2) {
    // The comparison uses account indices. A last account before the first goes back to status 1
    // and asks for the first again.
    if (konto < aus.bereichVonKonto) {
      aus.kontenbereichStatus = 1;
      FehlerMelden(ui, texte, TextFalscheReihenfolge);
      kontoLabel = Text(TextVonNr);
      kontoLabelFarbe = LabelFarbe::Rot;
      return Abbruch(AnschKontoFeld::KontoNr);
    }
    aus.bereichBisKonto = konto;
  }

  const kalvio::Periode periode = b_.PeriodeHolen();
  int von = b_.periodenStart, bis = b_.periodenEnde;
  switch (*modus) {
    case KontoblattModus::Monat: {
      const int monat = ansicht.berichtsMonat;
      if (const TextId fehler = MonatPruefen(monat, 1, 1, periode); fehler != 0) {
        FehlerMelden(ui, texte, fehler);
        return Abbruch(AnschKontoFeld::Monatsliste);
      }
      // The range runs from day 1 to the month's last day in this period. For month 2 with 29
      // days, that is KalenderTagAus(1, 2) to KalenderTagAus(29, 2).
      von = KalenderTagAus(1, monat);
      bis = KalenderTagAus(TageImMonat(monat, periode), monat);
      lauf.BereichImLauf(von, bis);
      // With no postings in the month, Ok goes back to the month list without a message of its own
      // here.
      if (lauf.keineBuchungen) return Abbruch(AnschKontoFeld::Monatsliste);
      break;
    }
    case KontoblattModus::Periode:
    case KontoblattModus::OffenePosten: {
      const Datumsformat format = programm_.DatumsFormat();
      const Ergebnis<TagMonat> vonTag = TagMonatLesen(vonDatum_, format, periode);
      if (!vonTag) {
        FehlerMelden(ui, texte, vonTag.FehlerText());
        return Abbruch(AnschKontoFeld::VonDatum);
      }
      const Ergebnis<TagMonat> bisTag = TagMonatLesen(bisDatum_, format, periode);
      if (!bisTag) {
        FehlerMelden(ui, texte, bisTag.FehlerText());
        return Abbruch(AnschKontoFeld::BisDatum);
      }
      von = vonTag->kalenderTag;
      bis = bisTag->kalenderTag;
      lauf.BereichImLauf(von, bis);
      if (lauf.keineBuchungen) return Abbruch(AnschKontoFeld::VonDatum);
      break;
    }
    case KontoblattModus::Ganz:
    // The whole sheet and the balance keep the period's own bounds.
    case KontoblattModus::Stand: break;
  }

  // What the sheet, its search, printing and the export read.
  ansicht.ansichtKonto = konto;
  ansicht.vonKalenderTag = von;
  ansicht.bisKalenderTag = bis;
  ansicht.gesuchteBuchung = 0;
  // For printer or file, the range is handed on and the dialog stays open with the focus on the
  // account number.
  if (aus.ausgabeZiel != AufBildschirm) {
    AusgabeUebergeben();
    return Abbruch(AnschKontoFeld::KontoNr);
  }

  caption = KontoblattTitel(programm_, b_);
  // blattZeigen may be unset, and then only the caption changes.
  if (blattZeigen) blattZeigen(caption);
}

void AnschKontoModell::AusgabeUebergeben() {
  CaptionSetzen();
  if (programm_.ausgabe.ausgabeZiel == AufDrucker)
    programm_.FensterZeigen({fensternamen::DruckAbbrForm, true}, caption);
  else if (programm_.ausgabe.ausgabeZiel == InTextdatei)
    programm_.FensterZeigen({fensternamen::FileExportForm, true}, caption);
}

void AnschKontoModell::Abort() {
  Ausgabewerte& aus = programm_.ausgabe;
  // Cancelling returns output to the screen, all accounts, no report key and home amounts.
  aus.ausgabeZiel = AufBildschirm;
  aus.druckUmfang = AlleKonten;
  aus.berichtSchluessel.clear();
  // A range print broken off must not make the next single print its end.
  aus.kontenbereichStatus = 0;
  programm_.ansicht.fremdAnzeige = HeimBetraege;
  geschlossen_ = true;
}

void AnschKontoModell::Hilfe() {
  // Help follows the output target: the view help for the screen, the print help otherwise.
  programm_.ZeigeHilfe(programm_.ausgabe.ausgabeZiel == AufBildschirm ? HilfeKontextAnsicht : HilfeKontextDrucken);
}

}  // namespace kalvio
