#include "views/JournalDruck.h"

#include <cstdlib>

#include "base/Betraege.h"
#include "ledger/Buchhaltung.h"
#include "views/Kontoblatt.h"

namespace kalvio {
namespace {

constexpr std::initializer_list<int> kSpalten = {13, 51, 55, 70, 85, 101, 119};

class DruckJournal {
 public:
  DruckJournal(Druckauftrag& auftrag, const Buchhaltung& b, const JournalBereich& bereich, const JournalDarstellung& d)
      : auftrag_(auftrag),
        d_(auftrag.drucker),
        b_(b),
        bereich_(bereich),
        darstellung_(d),
        lauf_(b, auftrag.ui, auftrag.texte) {}

  void Kopf() {
    if (!DruckSchrift(auftrag_, "Arial", 9)) return;
    const Texte& t = auftrag_.texte;
    ++seitenNr_;
    auftrag_.Caption(t(TextDruckeJournal) + " " + std::to_string(seitenNr_));
    linkerRand_ = KopfzeileDrucken(d_, b_.kopfzeile);
    d_.ZeilenEnde();

    d_.Fett(true);
    d_.Spalte(5);
    d_.Drucken(PfadUndJahr(b_));
    if (bereich_.ordnung == JournalOrdnung::NachNr || bereich_.ordnung == JournalOrdnung::NachDatNr) {
      d_.Spalte(36);
      d_.Drucken(t(bereich_.ordnung == JournalOrdnung::NachNr ? TextJournalNachNrTitel : TextJournalNachDatNrTitel));
    }
    d_.Fett(false);
    d_.Spalte(116);
    d_.Drucken(t(TextDruckSeite) + std::to_string(seitenNr_));
    d_.ZeilenEnde();

    d_.Spalte(5);
    d_.Drucken(t(TextJournalDatum));
    Trenner(d_, 13);
    d_.Drucken(t(TextJournalText));
    d_.Spalte(51);
    d_.Drucken(std::string(TrennZeichen) + " M");
    const std::pair<int, TextId> titel[] = {{55, TextJournalDruckBeleg},
                                            {70, TextJournalDruckSoll},
                                            {85, TextJournalDruckHaben},
                                            {101, TextJournalDruckBetrag},
                                            {119, TextJournalDruckNr}};
    for (std::size_t i = 0; i < std::size(titel); ++i) {
      Trenner(d_, titel[i].first);
      SpaltenTitel(d_, t(titel[i].second), i + 1 < std::size(titel) ? titel[i + 1].first : 0);
    }
    d_.ZeilenEnde();
    TrennRegel(d_, kSpalten, linkerRand_);
    aufSeite_ = 0;
  }

  bool Zeile(int position) {
    if (auftrag_.Gestoppt()) return false;
    if (SeiteVoll(d_, 1)) NeueSeite();
    const IndexEintrag& eintrag = b_.buchungsIndex[position];
    lauf_.BuchungLaden(eintrag.ref);
    lauf_.EintragDatum(position);
    d_.Spalte(6);
    RechtsBuendig(d_, TagMonatText(lauf_.datum.tag, lauf_.datum.monat, darstellung_.datum), 500);
    Trenner(d_, 13);
    const int raum = std::min(3000, d_.SpaltenX(51) - d_.x - d_.ZeichenBreite() / 2);
    d_.Drucken(TextKuerzen(lauf_.buchung.text, raum + 1, [this](std::string_view s) { return d_.TextBreite(s); }));
    Trenner(d_, 51);
    if (lauf_.buchung.kennzeichen == "M") d_.Drucken(darstellung_.markeMemo);
    if (lauf_.buchung.kennzeichen == "O") d_.Drucken(darstellung_.markeOffen);
    Trenner(d_, 55);
    RechtsBuendig(d_, NummerText(lauf_.buchung.belegnummer), 1000);
    // Seen from either entry the debit is the side the amount is positive for.
    const bool getauscht = lauf_.postenBetrag < Geldbetrag();
    Trenner(d_, 70);
    RechtsBuendig(d_, KontoNrText(getauscht ? eintrag.gegenkonto : eintrag.konto), 1000);
    Trenner(d_, 85);
    RechtsBuendig(d_, KontoNrText(getauscht ? eintrag.konto : eintrag.gegenkonto), 1000);
    Trenner(d_, 101);
    RechtsBuendig(
        d_,
        BetragZeigen(lauf_.postenBetrag.Betrag(), KontoblattBild, darstellung_.betragsDarstellung, darstellung_.zahl),
        1300);
    Trenner(d_, 119);
    d_.Drucken(NummerText(std::abs(eintrag.ref)));
    d_.ZeilenEnde();
    auftrag_.Warten();

    ++aufSeite_;
    if (++inGruppe_ == 5) {
      inGruppe_ = 0;
      if (aufSeite_ < 50)
        TrennZeile(d_, kSpalten);
      else
        NeueSeite();
    }
    return !auftrag_.Gestoppt();
  }

 private:
  void NeueSeite() {
    d_.NeueSeite();
    if (!auftrag_.Gestoppt()) Kopf();
  }

  std::string KontoNrText(int kontoIndex) const {
    const int index = std::abs(kontoIndex);
    return KontenTabelle::IndexGueltig(index) ? NummerText(b_.konten[index].kontoNr) : std::string();
  }

  Druckauftrag& auftrag_;
  Drucker& d_;
  const Buchhaltung& b_;
  const JournalBereich& bereich_;
  const JournalDarstellung& darstellung_;
  Kontodurchlauf lauf_;
  int seitenNr_ = 0;
  int aufSeite_ = 0;
  int inGruppe_ = 0;
  int linkerRand_ = 0;
};

}  // namespace

void JournalDrucken(Druckauftrag& auftrag, const Buchhaltung& b, const JournalBereich& bereich,
                    const JournalDarstellung& darstellung) {
  DruckJournal journal(auftrag, b, bereich, darstellung);
  journal.Kopf();
  JournalDurchlaufen(b.buchungsIndex, bereich, [&](int position) { return journal.Zeile(position); });
}

}  // namespace kalvio
