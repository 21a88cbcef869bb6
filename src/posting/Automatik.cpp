/*
 * Builds, writes, follows and removes automatic tax and discount postings tied to a base posting
 * through SteuerVerweis or SkontoVerweis. AutomatikSuchen finds the template that a posted account
 * triggers. AutomatikBilden computes the posting without writing, and AutomatikSchreiben writes it
 * before linking the base to it. AutomatikNachAenderung, SteuerbuchungLoesen and
 * BuchungMitAutomatikEntfernen act on an existing pair only after VerknuepfteSteuerbuchung or
 * BasisDerSteuerbuchung has confirmed the link both ways. Every write runs inside
 * InEinerAenderung, so a pair changes as one unit.
 */
#include "posting/Automatik.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "accounts/KontoPruefen.h"
#include "base/Betraege.h"
#include "base/Grenzen.h"
#include "base/Meldungen.h"
#include "ledger/Buchhaltung.h"
#include "ledger/Buchungsaenderung.h"
#include "posting/AutomatikArten.h"
#include "posting/Textnummern.h"

namespace kalvio {
namespace {

constexpr int NummernBreite = 5;  // the "#####" at the end of a text pattern

// The magnitude of a posting's account field is used as the index into b.konten.
int Mag(std::int32_t konto) { return std::abs(konto); }

// A posting with its two index entries: one that has not been deleted.
bool Lebendig(const Buchhaltung& b, std::int32_t nr) {
  // A posting is live only within the file and only while both its index entries, for nr and for
  // -nr, are still found; without a file nothing is live.
  return b.buchungsdatei != nullptr && nr >= 1 && nr <= b.buchungsdatei->AnzahlBuchungen() &&
         b.buchungsIndex.Suchen(nr) != 0 && b.buchungsIndex.Suchen(-nr) != 0;
}

// A reference into the posting file; the functions that edit a posting take a copy first.
const BuchungsSatz& Satz(const Buchhaltung& b, int nr) { return b.buchungsdatei->Satz(nr); }

// Swallows the messages of a silent check: the refusal of the automatic
// posting says what is wrong.
class Stumm final : public Oberflaeche {
 public:
  // Every message is answered Ok and nothing is shown.
  Antwort Melden(const Meldung&) override { return Antwort::Ok; }
};

bool IstDetailkonto(const Buchhaltung& b, int kontoIndex, const Texte& texte) {
  Stumm stumm;
  // The check runs silently, so a refused account produces only the caller's own error.
  return DetailkontoPruefen(b.konten, kontoIndex, true, stumm, texte).fehlerFlag == 0;
}

// The pattern without its last five characters (UTF-8 aware), then the
// base's number left-aligned in five places.
std::string AutomatikText(const std::string& muster, int basisNr) {
  std::size_t ende = muster.size();
  // Walks back five code points, each step skipping continuation bytes, so a multi-byte character
  // at the end is cut whole.
  for (int zeichen = 0; zeichen < NummernBreite && ende > 0; ++zeichen) {
    do --ende;
    while (ende > 0 && (static_cast<unsigned char>(muster[ende]) & 0xC0) == 0x80);
  }
  std::string nummer = std::to_string(basisNr);
  // The number is padded on the right to five places, never cut: 42 gives "42   ", while 123456
  // keeps all six digits and the text grows by one. A pattern of five or fewer code points is
  // dropped entirely.
  if (nummer.size() < NummernBreite) nummer.append(NummernBreite - nummer.size(), ' ');
  return muster.substr(0, ende) + nummer;
}

void FehlerZeigen(const AutomatikFehler& fehler, Oberflaeche& ui, const Texte& texte) {
  // Text 0 marks a failure that needs no message.
  if (fehler.text == 0) return;
  std::string text = texte.LadeText(fehler.text);
  // The account number is appended straight after the loaded text.
  if (fehler.kontoNr != 0) text += std::to_string(fehler.kontoNr);
  Melden(ui, texte, text, TitelFehler, Symbol::Warnung);
}

}  // namespace

int AutomatikSuchen(const Buchhaltung& b, std::int32_t kontoNr, bool letzte) {
  // Account 0 never triggers a template, even if a list held it.
  if (kontoNr == 0) return 0;
  int gefunden = 0;
  for (std::size_t i = 0; i < b.buchungsVorlagen.size(); ++i) {
    const BuchungsVorlage& vorlage = b.buchungsVorlagen[i];
    if (!IstAutomatikVorlage(vorlage)) continue;
    for (std::int32_t konto : vorlage.verknuepfteKonten) {
      if (konto != kontoNr) continue;
      // Without letzte the first match returns at once; with it the scan runs on and the last
      // matching template wins. Results are 1-based.
      if (!letzte) return static_cast<int>(i) + 1;
      gefunden = static_cast<int>(i) + 1;
    }
  }
  return gefunden;
}

std::optional<Geldbetrag> AutomatikBetrag(Geldbetrag basis, double satz, int darstellung) {
  // Rounded once from the exact product: a product first taken to four
  // decimals would turn 75.084977 into 75.0850 and then into 75.09.
  const auto faktor = DezimalzahlAus(std::abs(satz));
  // A rate for which DezimalzahlAus finds no decimal fails here.
  if (!faktor) return std::nullopt;
  const auto gerundet = AnteilRunden(basis, *faktor, darstellung);
  if (!gerundet) return std::nullopt;
  // The upper limit depends on the display setting: 9999999999 for whole-number amounts and
  // 100000000 otherwise, both scaled like the raw value.
  const std::int64_t grenze = darstellung == Ganzzahlig ? 9999999999LL : 100000000LL;
  if (gerundet->Roh() > grenze * Geldbetrag::Faktor) return std::nullopt;
  // A negative base keeps the rounded value as it is; any other base, zero included, gets it
  // negated.
  return basis.Roh() < 0 ? *gerundet : -*gerundet;
}

AutomatikErgebnis AutomatikBilden(const Buchhaltung& b, int vorlage, int basisNr, const Texte& texte) {
  AutomatikErgebnis ergebnis;
  // Records the error in the result and returns it with ok still false.
  const auto fehler = [&](TextId text, std::int32_t kontoNr = 0) {
    ergebnis.fehler = {text, kontoNr};
    return ergebnis;
  };
  // Text 0: a template number out of range, or a template that is not automatic, fails without a
  // message.
  if (vorlage < 1 || vorlage > static_cast<int>(b.buchungsVorlagen.size())) return fehler(0);
  const BuchungsVorlage& v = b.buchungsVorlagen[static_cast<std::size_t>(vorlage) - 1];
  if (!IstAutomatikVorlage(v)) return fehler(0);
  if (!Lebendig(b, basisNr)) return fehler(TextKeineHauptbuchung);
  const BuchungsSatz& basis = Satz(b, basisNr);
  // An automatic posting cannot itself be the base of another one.
  if (basis.istSteuerbuchung != 0 || basis.istSkontobuchung != 0) return fehler(TextKeineHauptbuchung);

  const auto satz = VorlagenSatz(v);
  if (!satz) return fehler(TextUnzulaessigerBetrag);
  // Only the magnitude of the stored rate is used; its sign does not reach the amount.
  const double r = std::abs(*satz);
  const auto betrag = AutomatikBetrag(basis.betrag, r, b.betragsDarstellung);
  if (!betrag) return fehler(TextUnzulaessigerBetrag);

  // The template names its account by number; the chart may have lost or
  // renumbered it since the template was defined.
  const std::int32_t vorlagenNr = VorlagenKonto(v.vorlageKonto);
  const int vorlagenKonto = b.konten.KontoSuchen(vorlagenNr);
  // For the template account, the number the template names is reported, since its index may no
  // longer exist.
  if (!IstDetailkonto(b, vorlagenKonto, texte)) return fehler(TextAutomatikKontoFehlt, vorlagenNr);
  // The base's second account is the one this posting books against.
  const int basisKonto = Mag(basis.konto2);
  if (!IstDetailkonto(b, basisKonto, texte))
    return fehler(TextAutomatikKontoFehlt, KontenTabelle::IndexGueltig(basisKonto) ? b.konten[basisKonto].kontoNr : 0);

  Automatikbuchung& a = ergebnis.buchung;
  a.skonto = IstSkontoArt(v.vorlageArt);
  a.satz = r;
  BuchungsWerte& w = a.werte;
  w.datum = basis.datum;
  w.betrag = *betrag;
  // A discount posting puts the base account first and the template account second, and a tax
  // posting the reverse. Each sets its own flag and links back to the base in its own field.
  if (a.skonto) {
    w.konto1 = static_cast<std::int16_t>(basisKonto);
    w.konto2 = static_cast<std::int16_t>(vorlagenKonto);
    w.istSkontobuchung = -1;
    w.skontoVerweis = basisNr;
  } else {
    w.konto1 = static_cast<std::int16_t>(vorlagenKonto);
    w.konto2 = static_cast<std::int16_t>(basisKonto);
    w.istSteuerbuchung = -1;
    w.steuerVerweis = basisNr;
  }
  w.steuerSatz = r;
  w.textsperre = "D";
  // The template's pattern with the base's number in its last five places.
  w.text = AutomatikText(v.vorlageText, basisNr);
  ergebnis.ok = true;
  return ergebnis;
}

int AutomatikSchreiben(Buchhaltung& b, int vorlage, int basisNr, bool still, Oberflaeche& ui, const Texte& texte) {
  // One change: the posting and its automatic posting land together or not at all.
  return InEinerAenderung(b, ui, texte, [&]() -> int {
    // The capacity check comes first, so a full file refuses before anything is computed.
    if (b.anzahlBuchungen >= MaxBuchungen) {
      if (!still) FehlerZeigen({TextKapazitaetErschoepft, 0}, ui, texte);
      return 0;
    }
    const AutomatikErgebnis ergebnis = AutomatikBilden(b, vorlage, basisNr, texte);
    if (!ergebnis.ok) {
      if (!still) FehlerZeigen(ergebnis.fehler, ui, texte);
      return 0;
    }
    // A base too small for the rate gives nothing to post.
    if (ergebnis.buchung.werte.betrag.IstNull()) return 0;
    const int nr = BuchungHinzufuegen(b, SatzBilden(ergebnis.buchung.werte, b.passwort), ui, texte);
    if (nr == 0) return 0;

    // A copy of the base is edited and written back. Besides the link, its SteuerSatz takes the
    // rate and its tax flag is cleared.
    BuchungsSatz basis = Satz(b, basisNr);
    basis.istSteuerbuchung = 0;
    basis.steuerSatz = ergebnis.buchung.satz;
    (ergebnis.buchung.skonto ? basis.skontoVerweis : basis.steuerVerweis) = nr;
    if (!BuchungAendern(b, basisNr, basis, ui, texte)) {
      // An automatic posting that its base does not know would never follow it.
      BuchungEntfernen(b, nr, ui, texte);
      return 0;
    }
    return nr;
  });
}

int VerknuepfteSteuerbuchung(const Buchhaltung& b, int basisNr) {
  if (!Lebendig(b, basisNr)) return 0;
  const BuchungsSatz& basis = Satz(b, basisNr);
  const std::int32_t nr = basis.steuerVerweis;
  // A base that is itself a tax posting, a link to itself, or a link to a posting that is not live
  // counts as no link.
  if (basis.istSteuerbuchung != 0 || nr == basisNr || !Lebendig(b, nr)) return 0;
  const BuchungsSatz& steuer = Satz(b, nr);
  // The other side must be a tax posting that points back to this base; otherwise the link is
  // stale and 0 is returned.
  return steuer.istSteuerbuchung == -1 && steuer.steuerVerweis == basisNr ? nr : 0;
}

int BasisDerSteuerbuchung(const Buchhaltung& b, int steuerNr) {
  if (!Lebendig(b, steuerNr)) return 0;
  const BuchungsSatz& steuer = Satz(b, steuerNr);
  if (steuer.istSteuerbuchung != -1) return 0;
  const std::int32_t basis = steuer.steuerVerweis;
  // Checked from the base's side too, so the two postings must point at each other.
  return VerknuepfteSteuerbuchung(b, basis) == steuerNr ? basis : 0;
}

AutomatikAenderung AutomatikNachAenderung(Buchhaltung& b, int basisNr, bool geaendert, Oberflaeche& ui,
                                          const Texte& texte) {
  // One change: the posting and its automatic posting land together or not at all.
  return InEinerAenderung(b, ui, texte, [&]() -> AutomatikAenderung {
    if (!Lebendig(b, basisNr)) return {};
    // A copy, so the comparisons below use the base as it was written before this function changes
    // anything.
    const BuchungsSatz basis = Satz(b, basisNr);
    if (basis.istSteuerbuchung != 0 || basis.istSkontobuchung != 0) return {};
    const int basisKonto = Mag(basis.konto2);
    const std::int32_t kontoNr = KontenTabelle::IndexGueltig(basisKonto) ? b.konten[basisKonto].kontoNr : 0;
    // With letzte the last template that lists the base's account is chosen, both for a new tax
    // posting and for rebuilding an existing one.
    const int vorlage = AutomatikSuchen(b, kontoNr, true);

    const int steuerNr = VerknuepfteSteuerbuchung(b, basisNr);
    if (steuerNr == 0) {
      // A stale SteuerVerweis counts as none; a discount link is a link.
      if (basis.skontoVerweis != 0 || vorlage == 0) return {};
      const int nr = AutomatikSchreiben(b, vorlage, basisNr, false, ui, texte);
      return nr == 0 ? AutomatikAenderung{} : AutomatikAenderung{AutomatikFolge::Hinzugefuegt, nr};
    }
    // An unchanged base leaves its verified tax posting alone.
    if (!geaendert) return {};

    const BuchungsSatz alt = Satz(b, steuerNr);
    const BuchungsVorlage* v = vorlage == 0 ? nullptr : &b.buchungsVorlagen[static_cast<std::size_t>(vorlage) - 1];
    // A template of a tax kind rebuilds the posting from scratch; a discount template, or no
    // template at all, falls through to a recomputation from the stored rate.
    if (v != nullptr && !IstSkontoArt(v->vorlageArt)) {
      const AutomatikErgebnis ergebnis = AutomatikBilden(b, vorlage, basisNr, texte);
      if (!ergebnis.ok) {
        FehlerZeigen(ergebnis.fehler, ui, texte);
        return {};
      }
      BuchungsSatz neu = SatzBilden(ergebnis.buchung.werte, b.passwort);
      neu.kennzeichen = alt.kennzeichen;  // a memo stays with its posting
      neu.belegnummer = alt.belegnummer;
      if (!BuchungAendern(b, steuerNr, neu, ui, texte)) return {};
      return {AutomatikFolge::Angepasst, steuerNr};
    }

    // The recomputation uses the rate stored on the base, not any template's rate.
    const auto soll = AutomatikBetrag(basis.betrag, basis.steuerSatz, b.betragsDarstellung);
    if (!soll) {
      FehlerZeigen({TextUnzulaessigerBetrag, 0}, ui, texte);
      return {};
    }
    // When amount, date and base account already match, nothing is written and no question
    // follows.
    if (alt.betrag == *soll && alt.datum == basis.datum && Mag(alt.konto2) == basisKonto) return {};
    BuchungsSatz neu = alt;
    neu.datum = basis.datum;
    neu.betrag = *soll;
    // The first account keeps its magnitude; the second follows the base's current account.
    neu.konto1 = static_cast<std::int16_t>(Mag(alt.konto1));
    neu.konto2 = static_cast<std::int16_t>(basisKonto);
    neu.istSteuerbuchung = -1;
    neu.steuerVerweis = basisNr;
    if (!BuchungAendern(b, steuerNr, neu, ui, texte)) return {};
    // Fragen tells the caller to ask the user what to do with this tax posting.
    return {AutomatikFolge::Fragen, steuerNr};
  });
}

void AutomatikFolgeMelden(const AutomatikAenderung& aenderung, bool ausJournal, Oberflaeche& ui, const Texte& texte) {
  std::string text;
  if (aenderung.folge == AutomatikFolge::Angepasst) {
    text = texte.LadeText(TextSteuerbuchungAngepasst);
    if (ausJournal) text += texte.LadeText(TextErstImJournalSichtbar);
  } else if (aenderung.folge == AutomatikFolge::Hinzugefuegt) {
    text = texte.LadeText(TextSteuerbuchungNr) + " " + std::to_string(aenderung.nr) +
           texte.LadeText(TextWurdeHinzugefuegt);
  } else {
    // Keine and Fragen show nothing here.
    return;
  }
  Melden(ui, texte, text, TitelMitteilung, Symbol::Information);
}

bool SteuerbuchungLoesen(Buchhaltung& b, int basisNr, Oberflaeche& ui, const Texte& texte) {
  // One change: the posting and its automatic posting land together or not at all.
  return InEinerAenderung(b, ui, texte, [&]() -> bool {
    const int steuerNr = VerknuepfteSteuerbuchung(b, basisNr);
    if (steuerNr == 0) return false;
    BuchungsSatz basis = Satz(b, basisNr);
    basis.steuerVerweis = 0;
    // The link is cleared before the deletion, and the && skips the deletion when that write
    // fails.
    return BuchungAendern(b, basisNr, basis, ui, texte) && BuchungEntfernen(b, steuerNr, ui, texte);
  });
}

AutomatikLoeschung BuchungMitAutomatikEntfernen(Buchhaltung& b, int nr, Oberflaeche& ui, const Texte& texte) {
  // One change: the posting and its automatic posting land together or not at all.
  return InEinerAenderung(b, ui, texte, [&]() -> AutomatikLoeschung {
    if (!Lebendig(b, nr)) return {};
    // A tax posting is deleted on its own. When the link holds both ways, its base first loses its
    // SteuerVerweis, and a failed write keeps both postings.
    if (Satz(b, nr).istSteuerbuchung == -1) {
      const int basisNr = BasisDerSteuerbuchung(b, nr);
      if (basisNr != 0) {
        BuchungsSatz basis = Satz(b, basisNr);
        basis.steuerVerweis = 0;
        if (!BuchungAendern(b, basisNr, basis, ui, texte)) return {};
      }
      // steuerNr stays 0, because the deleted posting was the tax posting itself.
      return {BuchungEntfernen(b, nr, ui, texte), 0};
    }
    const int steuerNr = VerknuepfteSteuerbuchung(b, nr);
    // A base takes its tax posting first; if that deletion fails, the base stays as well.
    if (steuerNr != 0 && !BuchungEntfernen(b, steuerNr, ui, texte)) return {};
    return {BuchungEntfernen(b, nr, ui, texte), steuerNr};
  });
}

}  // namespace kalvio
