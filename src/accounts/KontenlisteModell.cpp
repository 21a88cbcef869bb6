/*
 * Keeps everything the account list window shows in a KontenlisteBild and changes it on each event
 * the window passes on. Laden resets the picture and loads its texts, then Aktivieren sets which
 * buttons and menu entries work for the current target window and chart. Buttons, keys and menu
 * entries all end in Knopf or Waehlen. These set the view and its yellow picture and rebuild list
 * 1 or list 2 from the chart through the table of views. A click reads the number back from the
 * item text and hands number, name and balance to the target registered under KontenlisteZiel;
 * folge tells the window what to do next.
 */
#include "accounts/KontenlisteModell.h"

#include <algorithm>
#include <initializer_list>

#include "accounts/Textnummern.h"
#include "base/Betraege.h"
#include "frame/Fensternamen.h"
#include "ledger/Buchhaltung.h"

namespace kalvio {
namespace {

// The padding keeps names aligned: "1000" gets 4 blanks, and any number gets at least one.
constexpr std::size_t kNummernBreite = 8;    // list 1: the number column, six digits and two blanks
// Liste2Lesen strips the three blanks of this text from the end of the name.
constexpr const char* kVorKlammer = "   (";  // list 2: between name and number
constexpr const char* kSaldoBild = "##,###,##0.00";

// One row per view: list 1 or 2, the chart range from bound grenzeVon to bound grenzeVon + 1, and
// the account kinds the view shows.
struct AnsichtsArt {
  KontenlisteAnsicht ansicht;
  TextId titel;
  int liste;
  int grenzeVon;  // KlassenGrenzen numbers of the range
  std::initializer_list<int> arten;
};

// Keine has no row, so ArtVon gives nullptr for it and AnsichtAufbauen then leaves the lists as
// they are.
const AnsichtsArt kAnsichten[] = {
    {KontenlisteAnsicht::ExklDeb, 697, 1, GrenzeAktivenAnfang, {ArtAktivum, ArtSammel}},
    {KontenlisteAnsicht::AlleAkt, 695, 1, GrenzeAktivenAnfang, {ArtAktivum, ArtDebitor, ArtSammel}},
    {KontenlisteAnsicht::Debitoren, 696, 2, GrenzeDebitorenAnfang, {ArtDebitor}},
    {KontenlisteAnsicht::ExklKred, 700, 1, GrenzePassivenAnfang, {ArtPassivum, ArtSammel, ArtStartkapital, ArtEquity}},
    {KontenlisteAnsicht::AllePass,
     698,
     1,
     GrenzePassivenAnfang,
     {ArtPassivum, ArtKreditor, ArtSammel, ArtStartkapital, ArtEquity}},
    {KontenlisteAnsicht::Kreditoren, 699, 2, GrenzeKreditorenAnfang, {ArtKreditor}},
    {KontenlisteAnsicht::Aufwand, 701, 1, GrenzeAufwandAnfang, {ArtAufwand, ArtSammel}},
    {KontenlisteAnsicht::Ertrag, 702, 1, GrenzeErtragAnfang, {ArtErtrag, ArtSammel}},
};

const AnsichtsArt* ArtVon(KontenlisteAnsicht ansicht) {
  for (const AnsichtsArt& art : kAnsichten)
    if (art.ansicht == ansicht) return &art;
  return nullptr;
}

std::string_view OhneFuehrendeLeerzeichen(std::string_view text) {
  const std::size_t anfang = text.find_first_not_of(' ');
  return anfang == std::string_view::npos ? std::string_view() : text.substr(anfang);
}

// At most nine digits, so the value stays below one billion and fits in int32. An empty text or
// any non-digit gives nullopt.
std::optional<std::int32_t> NummerLesen(std::string_view ziffern) {
  if (ziffern.empty() || ziffern.size() > 9) return std::nullopt;
  std::int32_t nr = 0;
  for (char c : ziffern) {
    if (c < '0' || c > '9') return std::nullopt;
    nr = nr * 10 + (c - '0');
  }
  return nr;
}

// The sort key of a name: ASCII case folded and the accented Latin letters
// by their base letter, so that "Ärzte" stands among the A.
std::string SortierSchluessel(std::string_view text) {
  // Code points U+00C0 to U+00FF by their base letter.
  static constexpr std::string_view kBasis =
      "aaaaaaaceeeeiiiidnooooo*ouuuuyts"
      "aaaaaaaceeeeiiiidnooooo/ouuuuyty";
  std::string schluessel;
  // A lead byte 0xC3 followed by a continuation byte 0x80 to 0xBF is a two-byte UTF-8 letter; the
  // continuation byte minus 0x80 indexes the 64-entry table. Other bytes pass through, and only
  // ASCII capitals are folded.
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == 0xC3 && i + 1 < text.size()) {
      const auto folge = static_cast<unsigned char>(text[i + 1]);
      if (folge >= 0x80 && folge <= 0xBF) {
        schluessel += kBasis[folge - 0x80];
        if (folge == 0x9F) schluessel += 's';  // ß as ss
        ++i;
        continue;
      }
    }
    schluessel += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : static_cast<char>(c);
  }
  return schluessel;
}

}  // namespace

std::string_view AnsichtName(KontenlisteAnsicht ansicht) {
  switch (ansicht) {
    case KontenlisteAnsicht::Keine: return "";
    case KontenlisteAnsicht::AlleAkt: return "AlleAkt";
    case KontenlisteAnsicht::ExklDeb: return "ExklDeb";
    case KontenlisteAnsicht::Debitoren: return "Debitoren";
    case KontenlisteAnsicht::AllePass: return "AllePass";
    case KontenlisteAnsicht::ExklKred: return "ExklKred";
    case KontenlisteAnsicht::Kreditoren: return "Kreditoren";
    case KontenlisteAnsicht::Aufwand: return "Aufwand";
    case KontenlisteAnsicht::Ertrag: return "Ertrag";
  }
  return "";
}

std::optional<ListenKonto> Liste1Lesen(std::string_view eintrag) {
  const std::string_view text = OhneFuehrendeLeerzeichen(eintrag);
  // find_first_not_of gives npos for an all-digit text, and min turns that into the text's length.
  // Example: "1000    Kasse" gives 1000 and "Kasse"; an empty separator item has no digits and
  // gives nullopt.
  const std::size_t ende = std::min(text.find_first_not_of("0123456789"), text.size());
  const auto nr = NummerLesen(text.substr(0, ende));
  if (!nr) return std::nullopt;
  return ListenKonto{*nr, std::string(OhneFuehrendeLeerzeichen(text.substr(ende)))};
}

std::optional<ListenKonto> Liste2Lesen(std::string_view eintrag) {
  const std::string_view text = OhneFuehrendeLeerzeichen(eintrag);
  // The last '(' is used, so a name holding parentheses keeps them; the number lies between it and
  // the final character. Example: "Kasse   (1000)" has '(' at 8 and number text "1000", and the
  // name is "Kasse" once the three blanks are removed.
  const std::size_t klammer = text.rfind('(');
  if (klammer == std::string_view::npos || text.size() < klammer + 2) return std::nullopt;
  const auto nr = NummerLesen(text.substr(klammer + 1, text.size() - klammer - 2));
  if (!nr) return std::nullopt;
  std::string_view name = text.substr(0, klammer);
  const std::string_view luecke = std::string_view(kVorKlammer).substr(0, 3);
  if (name.ends_with(luecke)) name.remove_suffix(luecke.size());
  return ListenKonto{*nr, std::string(name)};
}

KontenlisteModell::KontenlisteModell(Programm& programm, const Buchhaltung& buchhaltung)
    : programm_(programm), buchhaltung_(buchhaltung) {}

void KontenlisteModell::Laden() {
  // Resetting the picture also turns every picture light grey and empties the lists. Aktivieren
  // runs last, so the enablement follows the current target and chart.
  bild_ = KontenlisteBild{};
  ansicht_ = KontenlisteAnsicht::Keine;
  bild_.caption = programm_.LadeText(TextKontenlisteCaption);
  const TextId titel[] = {TextMenueAktiven, TextMenuePassiven, TextMenueAufwand, TextMenueErtrag, TextMenueSchliessen};
  // Each local id array matches its picture array in length and order: 5 menu titles, 3 words and
  // 6 entries.
  for (std::size_t i = 0; i < bild_.menueTitel.size(); ++i) bild_.menueTitel[i] = programm_.LadeText(titel[i]);
  const TextId woerter[] = {TextWortPassiven, TextWortAufwand, TextWortErtrag};
  for (std::size_t i = 0; i < bild_.titelWoerter.size(); ++i) bild_.titelWoerter[i] = programm_.LadeText(woerter[i]);
  const TextId eintraege[] = {TextAktivOhneDebitoren,   TextDebitorenkonten,  TextAlleAktivkonten,
                              TextPassivOhneKreditoren, TextKreditorenkonten, TextAllePassivkonten};
  for (std::size_t i = 0; i < bild_.eintragsTexte.size(); ++i)
    bild_.eintragsTexte[i] = programm_.LadeText(eintraege[i]);
  Aktivieren();
}

void KontenlisteModell::Aktivieren() {
  bild_.folge = KontenlisteFolge::Offen;
  const KontenTabelle& konten = buchhaltung_.konten;
  const bool planung = programm_.ausgabe.kontenlisteZiel == fensternamen::PlanKtoForm;
  // A nonzero keineDebitoren or keineKreditoren marks a chart without them; with the planning
  // window as target, both are off as well.
  const bool mitDebitoren = !planung && konten.keineDebitoren == 0;
  const bool mitKreditoren = !planung && konten.keineKreditoren == 0;
  bild_.aktivenAktiv = !planung;
  bild_.passivenAktiv = !planung;
  // The entries follow KontenlisteMenue order, and the two 'all' entries stay enabled. For
  // planning, the menu titles are switched off instead. Buttons 1 and 3 are hidden for planning, 2
  // and 4 without Debitors or Kreditors, and 5 and 6 never.
  bild_.eintragAktiv = {mitDebitoren, mitDebitoren, true, mitKreditoren, mitKreditoren, true};
  bild_.knopfSichtbar = {!planung, mitDebitoren, !planung, mitKreditoren, true, true};
  if (planung && ansicht_ != KontenlisteAnsicht::Aufwand && ansicht_ != KontenlisteAnsicht::Ertrag) {
    // Planning is for expense and revenue accounts: no other account may be
    // left to click.
    ansicht_ = KontenlisteAnsicht::Keine;
    bild_.liste1.clear();
    bild_.liste2.clear();
  }
}

void KontenlisteModell::Knopf(int nummer) {
  // The range check must come before Frei, whose at() would throw for a number outside 1 to 6.
  if (nummer < 1 || nummer > AnzahlListenKnoepfe || !Frei(nummer)) return;
  const KontenTabelle& konten = buchhaltung_.konten;
  switch (nummer) {
    // Without Debitors, excluding them gives the same set, so button 1 shows all assets. The
    // second argument is the picture to turn yellow: 0 to 5 for buttons 1 to 6.
    case 1: Waehlen(konten.keineDebitoren ? KontenlisteAnsicht::AlleAkt : KontenlisteAnsicht::ExklDeb, 0); break;
    case 2: Waehlen(KontenlisteAnsicht::Debitoren, 1); break;
    case 3: Waehlen(konten.keineKreditoren ? KontenlisteAnsicht::AllePass : KontenlisteAnsicht::ExklKred, 2); break;
    case 4: Waehlen(KontenlisteAnsicht::Kreditoren, 3); break;
    case 5: Waehlen(KontenlisteAnsicht::Aufwand, 4); break;
    case 6: Waehlen(KontenlisteAnsicht::Ertrag, 5); break;
    default: break;
  }
}

void KontenlisteModell::Menue(KontenlisteMenue eintrag) {
  const auto nr = static_cast<std::size_t>(eintrag);
  // The enum value doubles as the index into eintragAktiv, and entries up to AlleAkt belong to the
  // Aktiven menu. Aufwand and Ertrag lie beyond the six entries, so only Knopf's visibility check
  // applies to them.
  const bool aktiven = eintrag <= KontenlisteMenue::AlleAkt;
  if (nr < bild_.eintragAktiv.size() &&
      (!bild_.eintragAktiv[nr] || !(aktiven ? bild_.aktivenAktiv : bild_.passivenAktiv)))
    return;
  const KontenTabelle& konten = buchhaltung_.konten;
  switch (eintrag) {
    case KontenlisteMenue::ExklDeb: Knopf(1); break;
    case KontenlisteMenue::Debitoren: Knopf(2); break;
    case KontenlisteMenue::AlleAkt:
      if (konten.keineDebitoren) {
        Knopf(1);
      } else {
        // All assets with Debitors present is a view that no button shows, so no picture turns
        // yellow.
        Waehlen(KontenlisteAnsicht::AlleAkt, -1);
      }
      break;
    case KontenlisteMenue::ExklKred: Knopf(3); break;
    case KontenlisteMenue::Kreditoren: Knopf(4); break;
    case KontenlisteMenue::AllePass:
      if (konten.keineKreditoren) {
        Knopf(3);
      } else {
        Waehlen(KontenlisteAnsicht::AllePass, -1);
      }
      break;
    case KontenlisteMenue::Aufwand: Knopf(5); break;
    case KontenlisteMenue::Ertrag: Knopf(6); break;
  }
}

bool KontenlisteModell::Taste(char zeichen) {
  // Only ASCII letters are folded. The position in "ADPKUE" plus one is the button, so 'p' gives
  // button 3. A listed key is consumed even when its button is hidden and nothing happens.
  const char gross = (zeichen >= 'a' && zeichen <= 'z') ? static_cast<char>(zeichen - 32) : zeichen;
  const std::string_view tasten = "ADPKUE";  // in the order of the buttons
  const std::size_t stelle = tasten.find(gross);
  if (stelle == std::string_view::npos) return false;
  Knopf(static_cast<int>(stelle) + 1);
  return true;
}

void KontenlisteModell::Waehlen(KontenlisteAnsicht ansicht, int gelbesBild) {
  bild_.folge = KontenlisteFolge::Offen;
  ansicht_ = ansicht;
  // Exactly the picture gelbesBild turns yellow; -1 leaves all of them grey.
  for (std::size_t i = 0; i < bild_.bildGelb.size(); ++i) bild_.bildGelb[i] = static_cast<int>(i) == gelbesBild;
  AnsichtAufbauen();
}

void KontenlisteModell::AnsichtAufbauen() {
  const AnsichtsArt* art = ArtVon(ansicht_);
  if (!art) return;
  Oberflaeche& ui = programm_.Ui();
  ui.Sanduhr(true);
  bild_.liste1.clear();
  bild_.liste2.clear();
  bild_.sichtbareListe = art->liste;
  const KontenTabelle& konten = buchhaltung_.konten;
  // The range runs inclusively from the view's bound to the next one. Only detail accounts with a
  // positive number and one of the view's kinds are listed.
  const int von = konten.KlassenGrenze(art->grenzeVon);
  const int bis = konten.KlassenGrenze(art->grenzeVon + 1);
  // A range with a 0 bound does not exist: the chart has no such line.
  if (KontenTabelle::IndexGueltig(von) && KontenTabelle::IndexGueltig(bis)) {
    int gezaehlt = 0;
    for (int i = von; i <= bis; ++i) {
      const KontoZeile& zeile = konten[i];
      if (zeile.kontoStufe != StufeDetailkonto || zeile.kontoNr <= 0) continue;
      if (std::find(art->arten.begin(), art->arten.end(), zeile.kontoArt) == art->arten.end()) continue;
      const std::string nr = std::to_string(zeile.kontoNr);
      if (art->liste == 2) {
        bild_.liste2.push_back(zeile.kontoBezeichnung + kVorKlammer + nr + ")");
        continue;
      }
      bild_.liste1.push_back(nr + std::string(kNummernBreite - std::min(kNummernBreite - 1, nr.size()), ' ') +
                             zeile.kontoBezeichnung);
      // A blank item after every fifth account groups list 1 in fives; Liste1Lesen refuses these
      // items.
      if (++gezaehlt % 5 == 0) bild_.liste1.emplace_back();
    }
  }
  // The stable sort keeps chart order among names with the same folded key; list 1 stays in chart
  // order.
  std::stable_sort(bild_.liste2.begin(), bild_.liste2.end(), [](const std::string& a, const std::string& b) {
    return SortierSchluessel(a) < SortierSchluessel(b);
  });
  // The caption is the common list title followed by the view's own title.
  bild_.caption = programm_.LadeText(TextKontenlisteTitel) + programm_.LadeText(art->titel);
  ui.Sanduhr(false);
}

void KontenlisteModell::Klick(int liste, int index) {
  // Reset first, so a click that is ignored below leaves the window open.
  bild_.folge = KontenlisteFolge::Offen;
  if (ansicht_ == KontenlisteAnsicht::Keine || liste != bild_.sichtbareListe) return;
  const std::vector<std::string>& eintraege = liste == 1 ? bild_.liste1 : bild_.liste2;
  if (index < 0 || index >= static_cast<int>(eintraege.size())) return;
  const std::string& eintrag = eintraege[static_cast<std::size_t>(index)];
  // Blank separator items and items that do not read back are ignored.
  const std::optional<ListenKonto> konto = liste == 1 ? Liste1Lesen(eintrag) : Liste2Lesen(eintrag);
  if (!konto) return;

  const Ausgabewerte& a = programm_.ausgabe;
  KontoUebergabe uebergabe;
  uebergabe.kontoNr = konto->kontoNr;
  uebergabe.name = konto->name;
  const int kontoIndex = buchhaltung_.konten.KontoSuchen(konto->kontoNr);
  // A number not found in the chart shows a zero balance.
  const Geldbetrag saldo = KontenTabelle::IndexGueltig(kontoIndex) ? buchhaltung_.KontoSaldo(kontoIndex) : Geldbetrag();
  uebergabe.saldoText = BetragZeigen(saldo, kSaldoBild, buchhaltung_.betragsDarstellung, programm_.ZahlFormat());
  uebergabe.feld = a.kontenlisteModus;
  const KontenlisteZiele::Ziel* ziel = programm_.KontenlistenZiele().Suchen(a.kontenlisteZiel);
  // Without a window to take it the choice goes nowhere: the list steps aside.
  bild_.folge = ziel && ziel->uebernehmen ? ziel->uebernehmen(uebergabe) : KontenlisteFolge::Verbergen;
}

void KontenlisteModell::Schliessen() {
  Oberflaeche& ui = programm_.Ui();
  ui.Sanduhr(true);
  const Ausgabewerte& a = programm_.ausgabe;
  const KontenlisteZiele::Ziel* ziel = programm_.KontenlistenZiele().Suchen(a.kontenlisteZiel);
  // The target's zurueck callback decides what follows, given the list mode; without one the list
  // closes.
  bild_.folge = ziel && ziel->zurueck ? ziel->zurueck(a.kontenlisteModus) : KontenlisteFolge::Schliessen;
  ui.Sanduhr(false);
}

}  // namespace kalvio
