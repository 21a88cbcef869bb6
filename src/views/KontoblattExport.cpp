#include "views/KontoblattExport.h"

#include <cstdlib>

#include "accounts/Fremdwaehrung.h"
#include "base/Betraege.h"
#include "frame/Ansichtswerte.h"
#include "frame/Ausgabewerte.h"
#include "ledger/Buchhaltung.h"
#include "ledger/PeriodenTag.h"
#include "output/Kontenumfang.h"
#include "output/PeriodenJahr.h"
#include "views/Kontoblatt.h"

namespace kalvio {
namespace {

// The lines of one account. Separator lines have no place in the file.
class Exportblatt : public KontoblattZiel {
 public:
  Exportblatt(ExportSchreiber& aus, const Buchhaltung& b, const KontoblattAuswahl& a, const Texte& texte)
      : aus_(aus), b_(b), a_(a), texte_(texte), periode_(b.PeriodeHolen()) {}

  void Buchungszeile(const Kontodurchlauf& lauf, const IndexEintrag& eintrag, bool) override {
    // Posting lines carry the year: the end year for the months before the period's first month.
    const std::string& jahr = lauf.datum.monat < periode_.startMonat ? periode_.endJahr : periode_.startJahr;
    aus_.Feld(DatumText(lauf.datum.tag, lauf.datum.monat, jahr, a_.datum));
    aus_.Feld(lauf.buchung.text);
    aus_.Feld(lauf.buchung.kennzeichen == "M"   ? texte_(TextMemoMarke)
              : lauf.buchung.kennzeichen == "O" ? texte_(TextOffenMarke)
                                                : std::string());
    const int gegenkonto = std::abs(eintrag.gegenkonto);
    aus_.Feld(KontenTabelle::IndexGueltig(gegenkonto) ? std::to_string(b_.konten[gegenkonto].kontoNr) : std::string());
    const Geldbetrag betrag = a_.fremdAnzeige == FremdBetraege ? lauf.postenFremdbetrag : lauf.postenBetrag;
    aus_.Feld(betrag > Geldbetrag() ? Betrag(betrag) : std::string());
    aus_.Feld(betrag < Geldbetrag() ? Betrag(-betrag) : std::string());
    aus_.Feld(Betrag(lauf.laufSaldo));
    const std::string nr = std::to_string(std::abs(eintrag.ref));
    if (a_.belegeAnzeigen) {
      aus_.Feld(nr);
      aus_.LetztesFeld(lauf.buchung.belegnummer != 0 ? std::to_string(lauf.buchung.belegnummer) : std::string());
    } else {
      aus_.LetztesFeld(nr);
    }
    if (++zeilen_ % 5 == 0) aus_.Zeilenende();
  }

  void Summenzeile(const Kontodurchlauf& lauf, int datumTag, TextId bezeichnung) override {
    std::string datum;
    if (bezeichnung != TextTotal && datumTag > 0) {
      const TagMonat tm = AusKalenderTag(datumTag);
      datum = TagMonatText(tm.tag, tm.monat, a_.datum);
    }
    aus_.Feld(datum);
    aus_.Feld(texte_(bezeichnung));
    aus_.Feld({});
    aus_.Feld({});
    aus_.Feld(Betrag(lauf.summeSoll));
    aus_.Feld(Betrag(lauf.summeHaben));
    aus_.Feld(Betrag(lauf.laufSaldo));
    aus_.LetztesFeld({});
  }

  void Trenner() override {}

 private:
  std::string Betrag(Geldbetrag betrag) const { return ExportBetrag(betrag, a_.darstellung, a_.zahl); }

  ExportSchreiber& aus_;
  const Buchhaltung& b_;
  const KontoblattAuswahl& a_;
  const Texte& texte_;
  Periode periode_;
  int zeilen_ = 0;
};

void Kopf(ExportSchreiber& aus, const Buchhaltung& b, const KontoblattAuswahl& a, const Texte& texte) {
  const KontoZeile& konto = b.konten[a.konto];
  aus.Feld(texte(TextExportKonto));
  aus.Feld(" " + std::to_string(konto.kontoNr) + " " + konto.kontoBezeichnung);
  aus.Trenner();
  aus.Bar(PeriodenJahrText(b.PeriodeHolen()));
  aus.Trenner();
  if (a.fremdAnzeige == FremdBetraege)
    if (const auto w = KontoWaehrung(b.waehrungen, konto.kontoNr))
      aus.Bar(texte(TextExportInWaehrung) + b.waehrungen[*w].waehrungsName + ")");
  aus.Trenner();
  aus.Trenner();
  aus.Trenner();
  aus.Zeilenende();
  aus.Zeilenende();
  for (const TextId titel :
       {TextBlattDatum, TextBlattText, TextBlattM, TextBlattGkto, TextBlattSoll, TextBlattHaben, TextBlattSaldo})
    aus.Feld(texte(titel));
  if (a.belegeAnzeigen) {
    aus.Feld(texte(TextBlattNr));
    aus.LetztesFeld(texte(TextExportBeleg));
  } else {
    aus.LetztesFeld(texte(TextBlattNr));
  }
}

}  // namespace

std::string ExportBetrag(Geldbetrag betrag, int darstellung, const Zahlformat& zahl) {
  return ZahlFormatieren(betrag.Roh(), ExportBetragsFormat(ExportBetragsBild, darstellung), zahl);
}

void KontenblaetterExportieren(ExportSchreiber& aus, const Buchhaltung& b, const Ausgabewerte& ausgabe,
                               const Ansichtswerte& ansicht, const Datumsformat& datum, const Zahlformat& zahl,
                               Oberflaeche& ui, const Texte& texte) {
  const auto modus = KontoblattModusAus(ausgabe.berichtSchluessel);
  if (!modus) return;
  for (const int konto : KontenImUmfang(b, ausgabe, ansicht)) {
    KontoblattAuswahl a;
    a.konto = konto;
    a.modus = *modus;
    a.vonKalenderTag = ansicht.vonKalenderTag;
    a.bisKalenderTag = ansicht.bisKalenderTag;
    a.fremdAnzeige = ansicht.fremdAnzeige;
    a.belegeAnzeigen = ausgabe.belegeAnzeigen == 1;
    a.darstellung = KontoblattDarstellung(b, konto, ansicht.fremdAnzeige);
    a.datum = datum;
    a.zahl = zahl;
    a.still = true;
    ExportSchreiber blatt(aus.Format());
    Kopf(blatt, b, a, texte);
    Exportblatt zeilen(blatt, b, a, texte);
    if (KontoblattDurchlaufen(b, a, zeilen, ui, texte).gezeigt) aus.Roh(blatt.Inhalt());
  }
}

}  // namespace kalvio
