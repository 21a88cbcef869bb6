#include "views/KontoblattDruck.h"

#include <cstdlib>

#include "accounts/Fremdwaehrung.h"
#include "base/Betraege.h"
#include "ledger/Buchhaltung.h"
#include "ledger/IndexSortieren.h"
#include "ledger/PeriodenTag.h"

namespace kalvio {
namespace {

constexpr std::initializer_list<int> kSpalten = {13, 51, 55, 65, 83, 101, 119};

class DruckBlatt : public KontoblattZiel {
 public:
  DruckBlatt(Druckauftrag& auftrag, const Buchhaltung& b, const KontoblattAuswahl& a)
      : auftrag_(auftrag), d_(auftrag.drucker), b_(b), a_(a) {}

  void Kopf() {
    if (!DruckSchrift(auftrag_, "Arial", 9)) return;
    const Texte& t = auftrag_.texte;
    const KontoZeile& konto = b_.konten[a_.konto];
    ++seitenNr_;
    auftrag_.Caption(t(TextDruckeKontoblatt) + " " + std::to_string(konto.kontoNr) + t(TextDruckeKontoblattSeite) +
                     " " + std::to_string(seitenNr_));
    linkerRand_ = KopfzeileDrucken(d_, b_.kopfzeile);

    d_.ZeilenEnde();
    d_.Fett(true);
    d_.Spalte(5);
    d_.Drucken(t(TextDruckKonto) + " " + std::to_string(konto.kontoNr) + " " + konto.kontoBezeichnung);
    d_.Spalte(56);
    d_.Drucken(PfadUndJahr(b_));
    d_.Fett(false);
    if (a_.fremdAnzeige == FremdBetraege)
      if (const auto w = KontoWaehrung(b_.waehrungen, konto.kontoNr))
        d_.Drucken(t(TextDruckInWaehrung) + b_.waehrungen[*w].waehrungsName + ")");
    d_.Spalte(116);
    d_.Drucken(t(TextDruckSeite) + std::to_string(seitenNr_));
    d_.ZeilenEnde();
    d_.ZeilenEnde();

    d_.Spalte(5);
    d_.Drucken(t(TextBlattDatum));
    kalvio::Trenner(d_, 13);
    d_.Drucken(t(TextBlattText));
    if (a_.belegeAnzeigen) d_.Drucken(t(TextDruckBelegNr));
    d_.Spalte(51);
    d_.Drucken(std::string(TrennZeichen) + " M");
    const std::pair<int, TextId> titel[] = {
        {55, TextDruckGkto}, {65, TextDruckSoll}, {83, TextDruckHaben}, {101, TextDruckSaldo}, {119, TextDruckNr}};
    for (std::size_t i = 0; i < std::size(titel); ++i) {
      kalvio::Trenner(d_, titel[i].first);
      SpaltenTitel(d_, t(titel[i].second), i + 1 < std::size(titel) ? titel[i + 1].first : 0);
    }
    d_.ZeilenEnde();
    TrennRegel(d_, kSpalten, linkerRand_);
    aufSeite_ = 0;
  }

  void Buchungszeile(const Kontodurchlauf& lauf, const IndexEintrag& eintrag, bool letzte) override {
    if (auftrag_.Gestoppt()) return;
    // Beyond the fifty lines a short printable area (Letter, large
    // margins) must not lose a line at its bottom.
    if (SeiteVoll(d_, 1)) NeueSeite();
    d_.Spalte(6);
    RechtsBuendig(d_, TagMonatText(lauf.datum.tag, lauf.datum.monat, a_.datum), 500);
    kalvio::Trenner(d_, 13);
    const int grenze = a_.belegeAnzeigen ? DruckTextBreiteMitBeleg : DruckTextBreite;
    d_.Drucken(PostenText(lauf.buchung.text, grenze, a_.belegeAnzeigen ? 43 : 51));
    if (a_.belegeAnzeigen) {
      d_.Spalte(43);
      RechtsBuendig(d_, NummerText(lauf.buchung.belegnummer), 600);
    }
    kalvio::Trenner(d_, 51);
    if (lauf.buchung.kennzeichen == "M") d_.Drucken(auftrag_.texte(TextMemoMarke));
    if (lauf.buchung.kennzeichen == "O") d_.Drucken(auftrag_.texte(TextOffenMarke));
    kalvio::Trenner(d_, 55);
    const int gegenkonto = std::abs(eintrag.gegenkonto);
    if (KontenTabelle::IndexGueltig(gegenkonto)) RechtsBuendig(d_, NummerText(b_.konten[gegenkonto].kontoNr), 650);
    kalvio::Trenner(d_, 65);
    const Geldbetrag betrag = a_.fremdAnzeige == FremdBetraege ? lauf.postenFremdbetrag : lauf.postenBetrag;
    if (betrag > Geldbetrag()) RechtsBuendig(d_, Betrag(betrag), 1300);
    kalvio::Trenner(d_, 83);
    if (betrag < Geldbetrag()) RechtsBuendig(d_, Betrag(-betrag), 1300);
    kalvio::Trenner(d_, 101);
    RechtsBuendig(d_, Betrag(lauf.laufSaldo), 1300);
    kalvio::Trenner(d_, 119);
    d_.Drucken(NummerText(std::abs(eintrag.ref)));
    d_.ZeilenEnde();
    auftrag_.Warten();

    ++aufSeite_;
    if (++inGruppe_ < 5) return;
    inGruppe_ = 0;
    if (aufSeite_ < 50)
      TrennZeile(d_, kSpalten);
    else if (!letzte)
      NeueSeite();
    else
      aufSeite_ = 0;
  }

  void Summenzeile(const Kontodurchlauf& lauf, int datumTag, TextId bezeichnung) override {
    if (auftrag_.Gestoppt()) return;
    if (SeiteVoll(d_, 1)) NeueSeite();
    d_.Spalte(6);
    if (datumTag > 0) {
      const TagMonat datum = AusKalenderTag(datumTag);
      RechtsBuendig(d_, TagMonatText(datum.tag, datum.monat, a_.datum), 500);
    }
    kalvio::Trenner(d_, 13);
    d_.Drucken(bezeichnung == TextTotal ? std::string("T o t a l :") : auftrag_.texte(bezeichnung));
    kalvio::Trenner(d_, 65);
    RechtsBuendig(d_, Betrag(lauf.summeSoll), 1300);
    kalvio::Trenner(d_, 83);
    RechtsBuendig(d_, Betrag(lauf.summeHaben), 1300);
    kalvio::Trenner(d_, 101);
    RechtsBuendig(d_, Betrag(lauf.laufSaldo), 1300);
    d_.ZeilenEnde();
  }

  void Trenner() override {
    if (auftrag_.Gestoppt()) return;
    // The rule and the total after it stay together.
    if (SeiteVoll(d_, 2)) NeueSeite();
    TrennRegel(d_, kSpalten, linkerRand_);
  }

  bool Weiter() override { return !auftrag_.Gestoppt(); }

 private:
  void NeueSeite() {
    d_.NeueSeite();
    if (!auftrag_.Gestoppt()) Kopf();
  }

  std::string Betrag(Geldbetrag betrag) const { return BetragZeigen(betrag, KontoblattBild, a_.darstellung, a_.zahl); }

  // The posting text cut from the right to `grenze`, and short of the next
  // column where the font's columns leave less room.
  std::string PostenText(const std::string& text, int grenze, int naechsteSpalte) const {
    const int raum = d_.SpaltenX(naechsteSpalte) - d_.x - d_.ZeichenBreite() / 2;
    return TextKuerzen(text, std::min(grenze, raum) + 1, [this](std::string_view s) { return d_.TextBreite(s); });
  }

  Druckauftrag& auftrag_;
  Drucker& d_;
  const Buchhaltung& b_;
  const KontoblattAuswahl& a_;
  int seitenNr_ = 0;
  int aufSeite_ = 0;
  int inGruppe_ = 0;
  int linkerRand_ = 0;
};

}  // namespace

void KontoblaetterDrucken(Druckauftrag& auftrag, Buchhaltung& b, const std::vector<int>& konten,
                          KontoblattAuswahl auswahl) {
  IndexPruefen(b, auftrag.ui, auftrag.texte);
  auswahl.still = true;
  auswahl.textBreite = [&auftrag](std::string_view s) { return auftrag.drucker.TextBreite(s); };
  for (const int konto : konten) {
    if (auftrag.Gestoppt()) return;
    auswahl.konto = konto;
    auswahl.darstellung = KontoblattDarstellung(b, konto, auswahl.fremdAnzeige);
    // Only accounts with postings print: the header waits for the first line.
    struct Erst : KontoblattZiel {
      DruckBlatt& blatt;
      bool begonnen = false;
      explicit Erst(DruckBlatt& b) : blatt(b) {}
      void Beginnen() {
        if (!begonnen) blatt.Kopf();
        begonnen = true;
      }
      void Buchungszeile(const Kontodurchlauf& l, const IndexEintrag& e, bool letzte) override {
        Beginnen();
        blatt.Buchungszeile(l, e, letzte);
      }
      void Summenzeile(const Kontodurchlauf& l, int tag, TextId bez) override {
        Beginnen();
        blatt.Summenzeile(l, tag, bez);
      }
      void Trenner() override {
        Beginnen();
        blatt.Trenner();
      }
      bool Weiter() override { return blatt.Weiter(); }
    };
    DruckBlatt blatt(auftrag, b, auswahl);
    Erst ziel(blatt);
    KontoblattDurchlaufen(b, auswahl, ziel, auftrag.ui, auftrag.texte);
    auftrag.Warten();
  }
}

}  // namespace kalvio
