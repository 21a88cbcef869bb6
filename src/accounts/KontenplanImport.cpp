/*
 * Turns the chart of accounts into tab-separated text and back, and puts a read chart in place of
 * an accounting's chart. KontenplanLesen parses the lines in order and then checks the table
 * against the chart rules. It maps each table line back to its text line so that a broken rule can
 * be reported where it appears in the file. KontenplanErsetzen brackets the planning, memo and
 * structure files in one Dateisatz between Beginnen and Abschliessen.
 */
#include "accounts/KontenplanImport.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "accounts/KontenplanAbschluss.h"
#include "accounts/KontenplanRegeln.h"
#include "accounts/Umnummerieren.h"
#include "base/TextMangel.h"
#include "files/Planungsdatei.h"
#include "files/Satzdatei.h"
#include "files/StrukturDatei.h"
#include "files/Textnummern.h"
#include "frame/Programm.h"
#include "ledger/Buchhaltung.h"
#include "platform/Dateien.h"

namespace kalvio {
namespace {

// A whole number of digits only, within [0, hoechstens].
std::optional<int> Zahl(std::string_view feld, int hoechstens) {
  // At most seven characters are parsed, so no field can overflow an int before the range check.
  if (feld.empty() || feld.size() > 7) return std::nullopt;
  int wert = 0;
  const auto [ende, fehler] = std::from_chars(feld.data(), feld.data() + feld.size(), wert);
  // from_chars accepts a minus sign. For example, "-0" parses to 0 and is refused only by the
  // check on the first character.
  if (fehler != std::errc() || ende != feld.data() + feld.size() || wert < 0 || wert > hoechstens ||
      feld.front() == '-' || feld.front() == '+')
    return std::nullopt;
  return wert;
}

// Empty fields are kept. For example, "1\t\t4" gives three fields and a trailing tab gives an
// empty last field, so the field count in ZeileLesen stays exact.
std::vector<std::string_view> Felder(std::string_view zeile) {
  std::vector<std::string_view> felder;
  for (;;) {
    const auto tab = zeile.find('\t');
    felder.push_back(zeile.substr(0, tab));
    if (tab == std::string_view::npos) return felder;
    zeile.remove_prefix(tab + 1);
  }
}

// Reads one line of the text into the table; Gut or what is wrong.
ZeilenFormat ZeileLesen(std::string_view text, int vorige, KontenTabelle& konten, int& index) {
  const std::vector<std::string_view> felder = Felder(text);
  if (felder.size() != 5) return ZeilenFormat::Felder;
  const auto nr = Zahl(felder[0], MaxKonten);
  // Indices must rise strictly from line to line. This rules out duplicates, and any index skipped
  // stays an empty line.
  if (!nr || *nr < 1 || *nr <= vorige) return ZeilenFormat::Index;
  index = *nr;
  const auto nummer = Zahl(felder[1], MaxKontoNr);
  if (!nummer) return ZeilenFormat::Nummer;
  const auto stufe = Zahl(felder[2], StufeDetailkonto);
  if (!stufe) return ZeilenFormat::Stufe;
  const auto art = Zahl(felder[3], MaxKontoArt);
  if (!art) return ZeilenFormat::Art;
  std::string name(felder[4]);
  if (TextMangelSuchen(name) != TextMangel::Keiner) return ZeilenFormat::Bezeichnung;
  std::replace(name.begin(), name.end(), '"', '\'');
  // taking the minimum with the size makes a name of blanks only become empty instead of passing
  // npos to erase.
  name.erase(0, std::min(name.find_first_not_of(' '), name.size()));

  KontoZeile& z = konten[index];
  z.kontoNr = *nummer;
  z.kontoBezeichnung = std::move(name);
  z.kontoStufe = *stufe;
  // The type follows from the level alone: StufeDetailkonto gives TypDetail, 0 gives no type, and
  // any other level gives TypGruppe.
  z.kontoTyp = *stufe == StufeDetailkonto ? TypDetail : *stufe == 0 ? 0 : TypGruppe;
  z.kontoArt = *art;
  return ZeilenFormat::Gut;
}

// The line at which a broken rule shows: for the class order the first line
// of a class after a later class, for a block the first line inside it of
// another kind.
int VerstossZeile(const KontenTabelle& konten, const Regelverstoss& verstoss) {
  const int letzte = std::min(konten.anzahlKonten, MaxKonten);
  if (verstoss.regel == 5) {
    Kontenklasse hoechste = Kontenklasse::Keine;
    for (int i = 1; i <= letzte; ++i) {
      const Kontenklasse klasse = KlasseVonArt(konten[i].kontoArt);
      if (klasse == Kontenklasse::Keine) continue;
      if (klasse < hoechste) return i;
      hoechste = klasse;
    }
  }
  if (verstoss.regel == 6 && KontenTabelle::IndexGueltig(verstoss.zeile)) {
    const int art = konten[verstoss.zeile].kontoArt;
    // The scan starts at the rule's line, whose kind is the block's kind, and skips unkinded
    // lines. It returns the first line of another kind.
    for (int i = verstoss.zeile; i <= letzte; ++i)
      if (konten[i].kontoArt != art && konten[i].kontoArt != ArtKeine) return i;
  }
  return verstoss.zeile;
}

}  // namespace

std::string KontenplanText(const KontenTabelle& konten) {
  std::string text;
  // Empty table lines up to AnzahlKonten are written too, so that their indices keep the rows in
  // place when the text is read back.
  for (int i = 1; i <= std::min(konten.anzahlKonten, MaxKonten); ++i) {
    const KontoZeile& z = konten[i];
    text += std::to_string(i) + '\t' + std::to_string(z.kontoNr) + '\t' + std::to_string(z.kontoStufe) + '\t' +
            std::to_string(z.kontoArt) + '\t' + z.kontoBezeichnung + '\n';
  }
  return text;
}

GelesenerKontenplan KontenplanLesen(std::string_view text) {
  GelesenerKontenplan ergebnis;
  KontenTabelle& konten = ergebnis.konten;
  // This maps a table index to the text line it came from, counting from 1 with empty text lines
  // included. It is used to report a broken rule at its place in the file.
  std::vector<int> textZeile(MaxKonten + 1, 0);
  int zeilenNr = 0;
  int vorige = 0;
  while (!text.empty()) {
    ++zeilenNr;
    const auto ende = text.find('\n');
    std::string_view zeile = text.substr(0, ende);
    text.remove_prefix(ende == std::string_view::npos ? text.size() : ende + 1);
    // A trailing carriage return is dropped, so text with CRLF line ends reads the same as text
    // with LF.
    if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
    if (zeile.empty()) continue;
    int index = 0;
    const ZeilenFormat format = ZeileLesen(zeile, vorige, konten, index);
    if (format != ZeilenFormat::Gut) {
      // Parsing stops at the first bad line. The table in the result then holds only the lines
      // read before it.
      ergebnis.fehler = KontenplanFehler{zeilenNr, format, 0};
      return ergebnis;
    }
    textZeile[static_cast<std::size_t>(index)] = zeilenNr;
    vorige = index;
  }
  // AnzahlKonten is the last and highest index read, since indices rise strictly.
  konten.anzahlKonten = vorige;
  const std::vector<Regelverstoss> verstoesse = KontenplanPruefen(konten);
  if (!verstoesse.empty()) {
    const int zeile = VerstossZeile(konten, verstoesse.front());
    const int nr = KontenTabelle::IndexGueltig(zeile) ? textZeile[static_cast<std::size_t>(zeile)] : 0;
    ergebnis.fehler = KontenplanFehler{nr, ZeilenFormat::Gut, verstoesse.front().regel};
    return ergebnis;
  }
  // A chart without one (an empty file, say) would leave nothing to post on.
  bool buchungskonto = false;
  for (int i = 1; i <= vorige; ++i) buchungskonto = buchungskonto || konten[i].kontoStufe == StufeDetailkonto;
  if (!buchungskonto) ergebnis.fehler = KontenplanFehler{0, ZeilenFormat::Gut, 0, true};
  return ergebnis;
}

ErsetzenErgebnis KontenplanErsetzen(Programm& programm, Buchhaltung& b, const KontenTabelle& konten) {
  // Postings refer to the old lines, so a chart with postings is never replaced.
  if (b.buchungsIndex.AnzahlEintraege() > 0) return ErsetzenErgebnis::HatBuchungen;
  Oberflaeche& ui = programm.Ui();
  const Texte& texte = programm.Sprache();
  // Planning, memo and structure file belong to one chart: they change
  // together, or the undo file puts them back (at once, or at the opening
  // after a killed run).
  Dateisatz dateien = DatenDateisatz(b.buchhaltungsPfad, {".PLA", ".MEM", StrukturEndung});
  if (auto fehler = dateien.Beginnen()) {
    DateiFehlerMelden(TextDateiNichtSchreibbar, *fehler, ui, texte);
    return ErsetzenErgebnis::Fehlgeschlagen;
  }
  // A failure here or below returns without Abschliessen. The files are then left for the undo
  // file to restore.
  if (!PlanungAnlegen(b.buchhaltungsPfad, konten.anzahlKonten, ui, texte)) return ErsetzenErgebnis::Fehlgeschlagen;

  // Account memos belonged to the lines of the old chart.
  const auto memoPfad = DatenDateiPfad(b.buchhaltungsPfad, ".MEM");
  if (DateiVorhanden(memoPfad)) {
    std::string grund;
    const auto alt = DateiLesen(memoPfad, MemoHoechstLaenge, &grund);
    if (!alt) {
      DateiFehlerMelden(TextDateiNichtLesbar, grund, ui, texte);
      return ErsetzenErgebnis::Fehlgeschlagen;
    }
    // The mapping gives no old line a new line, so no memo keeps an account. The file is rewritten
    // only if this changes its text.
    const std::string neu = KontoMemosUmnummerieren(*alt, std::vector<int>(MaxKonten + 1, 0));
    if (neu != *alt) {
      if (const auto fehler = DateiErsetzen(memoPfad, neu)) {
        DateiFehlerMelden(TextDateiNichtSchreibbar, *fehler, ui, texte);
        return ErsetzenErgebnis::Fehlgeschlagen;
      }
    }
  }

  // Every slot up to MaxKonten is copied, not just the read lines, so lines of the old chart
  // beyond the new count are cleared.
  for (int i = 1; i <= MaxKonten; ++i) b.konten[i] = konten[i];
  b.konten.anzahlKonten = konten.anzahlKonten;
  KontenplanAbschliessen(programm, b.konten);
  b.planDateiAngelegt = 1;
  // Marking the structure as changed makes StrukturSchreiben write it out.
  b.strukturGeaendert = true;
  if (!b.StrukturSchreiben(programm)) return ErsetzenErgebnis::Fehlgeschlagen;
  if (auto fehler = dateien.Abschliessen()) {
    DateiFehlerMelden(TextDateiNichtSchreibbar, *fehler, ui, texte);
    return ErsetzenErgebnis::Fehlgeschlagen;
  }
  return ErsetzenErgebnis::Ersetzt;
}

}  // namespace kalvio
