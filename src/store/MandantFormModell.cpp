/*
 * Keeps the state of the client register window in a MandantFormBild and turns each window event
 * into reads and writes of the client file, through a MandantDatei bound to the start directory.
 * Laden fills the sorted client list and shows the client chosen last. MandantAnzeigen refills
 * address, remarks and accountings from the file record of the selected name, and MandantSpeichern
 * writes them back from the picture. MandListKlick, Neu, Aendern, Suchen and BuchhEntfernen first
 * store the current client and only then change the selection, so switching does not lose edits.
 * aktuellerMandant_ names the client whose record the picture holds, and opening an accounting
 * goes through the oeffnen hook.
 */
#include "store/MandantFormModell.h"

#include <algorithm>

#include "base/Meldungen.h"
#include "files/Datensatz.h"
#include "files/Satzdatei.h"
#include "files/StrukturDatei.h"
#include "frame/Fensternamen.h"
#include "platform/Windows1252.h"
#include "store/BuchhaltungOeffnen.h"
#include "store/Textnummern.h"

namespace kalvio {
namespace fs = std::filesystem;

namespace {

// Lower case for ASCII and the Latin-1 letters, the letters the client
// file can hold.
std::string Kleinbuchstaben(std::string_view text) {
  std::string ergebnis(text);
  // Works byte by byte on UTF-8. ASCII capitals move up by 32. UTF-8 writes U+00C0 to U+00FF as
  // 0xC3 followed by 0x80 to 0xBF; the capitals are 0x80 to 0x9E and their small letters lie 0x20
  // higher, so Ä (C3 84) becomes ä (C3 A4). 0x97 is the multiplication sign and has no small form.
  // The second byte is skipped so it is not read again, and other multibyte sequences and a
  // trailing lone 0xC3 pass unchanged.
  for (std::size_t i = 0; i < ergebnis.size(); ++i) {
    const auto c = static_cast<unsigned char>(ergebnis[i]);
    if (c >= 'A' && c <= 'Z') {
      ergebnis[i] = static_cast<char>(c + 32);
    } else if (c == 0xC3 && i + 1 < ergebnis.size()) {
      const auto d = static_cast<unsigned char>(ergebnis[i + 1]);
      if (d >= 0x80 && d <= 0x9E && d != 0x97) ergebnis[i + 1] = static_cast<char>(d + 0x20);
      ++i;
    }
  }
  return ergebnis;
}

// The order of the sorted lists: alphabetical without regard to case.
bool Vor(const std::string& a, const std::string& b) {
  // Comparing the lower-cased forms gives a case-blind order. Equal forms fall back to byte order,
  // so "Abc" and "abc" still have a fixed order and upper_bound sees a strict weak ordering.
  const std::string ka = Kleinbuchstaben(a);
  const std::string kb = Kleinbuchstaben(b);
  return ka != kb ? ka < kb : a < b;
}

int Einsortieren(std::vector<std::string>& liste, const std::string& name) {
  // upper_bound puts the new name after any equal ones. For example, inserting "Beta" into
  // {"Alpha", "beta"} gives position 1, because byte order puts "Beta" before "beta". Callers use
  // the returned index to select the new entry.
  const auto stelle = std::upper_bound(liste.begin(), liste.end(), name, Vor);
  const auto neu = liste.insert(stelle, name);
  return static_cast<int>(neu - liste.begin());
}

bool Gueltig(const std::vector<std::string>& liste, int index) {
  // -1 is the picture's mark for no selection, and it fails this test like any index past the end.
  return index >= 0 && static_cast<std::size_t>(index) < liste.size();
}

// A typed name as the file stores it: converted, trailing blanks removed.
std::string GespeicherterName(std::string_view utf8) {
  // Comparing this form with the stored names lets an input with trailing blanks match the name as
  // the file keeps it.
  return Cp1252ZuUtf8(datensatz::OhneEndLeerzeichen(Utf8ZuCp1252(utf8)));
}

}  // namespace

const std::vector<Beschriftung>& MandantFormBeschriftungen() {
  // Built on the first call and kept for the program's run, so the returned reference stays valid;
  // each entry pairs a control name with the text id shown on it.
  static const std::vector<Beschriftung> kTexte = {
      {"MandantForm", TextMandanten},
      {"Label1", TextMandantName},
      {"Label2", TextMandantBuchhaltung},
      {"Label3", TextMandantAdresse},
      {"Label4", TextMandantBemerkungen},
      {"OeffnenButton", TextBuchhaltungOeffnen},
      {"SuchenButton", TextMandantSuchen},
      {"AbbrechenButton", TextSchliessen},
      {"Hilfe", TextHilfe},
      {"BuchhEntfernen", TextDateiEntfernen},
      {"ZuweisenButton", TextDateienZuweisen},
      {"NeuButton", TextNeuerMandant},
      {"AendernButton", TextNameAendernKnopf},
      {"LöschenButton", TextMandantLoeschen},
  };
  return kTexte;
}

// The register file is the one in the start directory. haken_ may lack oeffnen, and Oeffnen then
// reports the action as not available.
MandantFormModell::MandantFormModell(Programm& programm, MandantFormAnschluesse haken)
    : programm_(programm), haken_(std::move(haken)), datei_(programm.StartVerzeichnis()) {}

void MandantFormModell::Warnen(TextId text) { FehlerMelden(programm_.Ui(), programm_.Sprache(), text); }

// Reports an unreadable file itself, so callers only stop on nullopt and show no message of their
// own.
std::optional<std::vector<MandantSatz>> MandantFormModell::SaetzeLesen() {
  std::string fehler;
  auto saetze = datei_.Lesen(fehler);
  if (!saetze) DateiFehlerMelden(TextDateiNichtLesbar, fehler, programm_.Ui(), programm_.Sprache());
  return saetze;
}

void MandantFormModell::Laden() {
  // Starts from an empty picture, so a failed read leaves no list and all buttons off.
  bild_ = MandantFormBild{};
  aktuellerMandant_.clear();
  bearbeitet_ = false;
  // The last client's name is taken before the records are read. It is selected only if it is
  // still the name of a used record; otherwise nothing is selected and the buttons stay off.
  const std::string letzter = datei_.LetzterMandant();
  const auto saetze = SaetzeLesen();
  if (!saetze) return;
  for (const MandantSatz& satz : *saetze) {
    // Free records are skipped, so an empty slot adds no line.
    if (!satz.Frei()) Einsortieren(bild_.mandList, satz.mandantName);
  }
  const auto gefunden = std::find(bild_.mandList.begin(), bild_.mandList.end(), letzter);
  if (letzter.empty() || gefunden == bild_.mandList.end()) return;
  bild_.mandListIndex = static_cast<int>(gefunden - bild_.mandList.begin());
  aktuellerMandant_ = letzter;
  // MandantAnzeigen reads the file again to fill the fields of the selected client.
  MandantAnzeigen();
  KnoepfeFuerMandant();
}

void MandantFormModell::KnoepfeFuerMandant() {
  // Called whenever a client becomes selected; Loeschen turns these off again.
  bild_.zuweisenAktiv = true;
  bild_.aendernAktiv = true;
  bild_.loeschenAktiv = true;
}

void MandantFormModell::Auswaehlen(const std::string& name) {
  const auto gefunden = std::find(bild_.mandList.begin(), bild_.mandList.end(), name);
  // A name that is not in the list still becomes current, with no line selected.
  bild_.mandListIndex = gefunden == bild_.mandList.end() ? -1 : static_cast<int>(gefunden - bild_.mandList.begin());
  aktuellerMandant_ = name;
}

void MandantFormModell::MandantAnzeigen() {
  // Everything is cleared first, so a name without a record, or an unreadable file, shows empty
  // fields and no accountings.
  bild_.suchenAktiv = false;
  bild_.buchhEntfernenAktiv = false;
  bild_.buchhList.clear();
  bild_.buchhListIndex = -1;
  bild_.adresse.clear();
  bild_.bemerkungen.clear();
  const std::string name = Gueltig(bild_.mandList, bild_.mandListIndex) ? bild_.mandList[bild_.mandListIndex] : "";
  const auto saetze = SaetzeLesen();
  const MandantSatz* satz = nullptr;
  // The record is found by its exact name, and the first match in record order is taken.
  if (saetze && !name.empty()) {
    const auto it =
        std::find_if(saetze->begin(), saetze->end(), [&name](const MandantSatz& s) { return s.mandantName == name; });
    if (it != saetze->end()) satz = &*it;
  }
  if (satz) {
    bild_.suchenAktiv = true;
    bild_.adresse = satz->mandantAdresse;
    bild_.bemerkungen = satz->mandantBemerkungen;
    for (const std::string& datei : satz->mandantDateien) Einsortieren(bild_.buchhList, datei);
  }
  // Öffnen and Entfernen are offered only when the record's last accounting is still among its
  // files. For example, a last file "X" with files {"Y"} leaves nothing selected.
  bild_.oeffnenAktiv = false;
  if (satz && !satz->mandantLetzteDatei.empty()) {
    const auto it = std::find(bild_.buchhList.begin(), bild_.buchhList.end(), satz->mandantLetzteDatei);
    if (it != bild_.buchhList.end()) {
      bild_.buchhListIndex = static_cast<int>(it - bild_.buchhList.begin());
      bild_.oeffnenAktiv = true;
      bild_.buchhEntfernenAktiv = true;
    }
  }
  // What is shown now matches the file, so there is nothing unsaved.
  bearbeitet_ = false;
}

void MandantFormModell::MandantSpeichern(Suche suche, std::string_view alterName) {
  // Without a current client there is nothing to store: a deleted client
  // must not come back under its old name.
  if (aktuellerMandant_.empty()) return;
  const auto saetze = SaetzeLesen();
  if (!saetze) return;
  // Record numbers count from 1, and size + 1 appends a new record when nothing matches; for
  // example, 3 records and no match give 4.
  std::size_t nr = saetze->size() + 1;
  for (std::size_t i = 0; i < saetze->size(); ++i) {
    const MandantSatz& satz = (*saetze)[i];
    // Umbenennen finds the record under the old name, so the renamed client keeps its record
    // number. FreieErlaubt also accepts the first free record, so a new client fills a free slot
    // before the file grows. The first match in record order wins.
    const bool treffer = suche == Suche::Umbenennen
                             ? satz.mandantName == alterName
                             : satz.mandantName == aktuellerMandant_ || (suche == Suche::FreieErlaubt && satz.Frei());
    if (treffer) {
      nr = i + 1;
      break;
    }
  }
  // The record is built wholly from the picture. The selected accounting becomes its last one, and
  // with nothing selected the record stores no last accounting.
  MandantSatz satz;
  satz.mandantName = aktuellerMandant_;
  satz.mandantDateien = bild_.buchhList;
  if (Gueltig(bild_.buchhList, bild_.buchhListIndex)) satz.mandantLetzteDatei = bild_.buchhList[bild_.buchhListIndex];
  satz.mandantAdresse = bild_.adresse;
  satz.mandantBemerkungen = bild_.bemerkungen;
  std::string fehler;
  if (!datei_.Schreiben(nr, satz, fehler)) {
    DateiFehlerMelden(TextDateiNichtSchreibbar, fehler, programm_.Ui(), programm_.Sprache());
    return;
  }
  // Only a successful write clears the edit mark, so after a failed write Abbrechen still tries to
  // save.
  bearbeitet_ = false;
}

void MandantFormModell::MandListKlick(int index) {
  // The current client is stored before the selection changes; an invalid index keeps the old
  // client selected.
  bild_.fokus.clear();
  bild_.file1Sichtbar = false;
  MandantSpeichern();
  if (!Gueltig(bild_.mandList, index)) return;
  bild_.mandListIndex = index;
  aktuellerMandant_ = bild_.mandList[index];
  MandantAnzeigen();
  KnoepfeFuerMandant();
}

bool MandantFormModell::BuchhaltungVorhanden(const std::string& name) {
  // Only a plain name stands for an accounting of the start directory.
  if (BuchhaltungsNameZulaessig(name) &&
      DateiVorhanden(programm_.StartVerzeichnis() / (name + std::string(StrukturEndung))))
    return true;
  // A name that is not plain, or whose structure file is missing, gives a warning. Öffnen is
  // disabled but Entfernen enabled, so the stale entry can still be removed.
  Warnen(TextNichtVorhanden);
  bild_.oeffnenAktiv = false;
  bild_.buchhEntfernenAktiv = true;
  return false;
}

void MandantFormModell::BuchhListKlick(int index) {
  bild_.fokus.clear();
  // An empty entry changes no button. Only an entry whose structure file exists enables Öffnen and
  // Entfernen; a missing file goes through BuchhaltungVorhanden's warning.
  if (!Gueltig(bild_.buchhList, index)) return;
  bild_.buchhListIndex = index;
  if (bild_.buchhList[index].empty() || !BuchhaltungVorhanden(bild_.buchhList[index])) return;
  bild_.oeffnenAktiv = true;
  bild_.buchhEntfernenAktiv = true;
}

void MandantFormModell::Oeffnen() {
  bild_.fokus.clear();
  // Needs a selected accounting and a current client. The structure file is checked again here,
  // right before opening.
  if (!Gueltig(bild_.buchhList, bild_.buchhListIndex) || aktuellerMandant_.empty()) return;
  const std::string name = bild_.buchhList[bild_.buchhListIndex];
  if (!BuchhaltungVorhanden(name)) return;
  if (!haken_.oeffnen) {
    NichtVerfuegbarMelden(programm_.Ui(), programm_.Sprache(),
                          OhneKurztaste(programm_.LadeText(TextBuchhaltungOeffnen)));
    return;
  }
  // The last client is written before the record, and the record before the hook; saving with the
  // selected index makes this accounting the client's last one. A failed write of the last client
  // is reported but does not stop the opening.
  std::string fehler;
  if (!datei_.LetztenMandantenSchreiben(aktuellerMandant_, fehler))
    DateiFehlerMelden(TextDateiNichtSchreibbar, fehler, programm_.Ui(), programm_.Sprache());
  MandantSpeichern();
  // If the hook cannot open the accounting, the window stays with the focus on the accounting
  // list. On success both this window and the file window close.
  if (!haken_.oeffnen(name)) {
    bild_.fokus = "BuchhList";
    return;
  }
  bild_.schliessen = true;
  programm_.Fenster().Schliessen(fensternamen::FileForm);
}

void MandantFormModell::Zuweisen() {
  bild_.fokus.clear();
  // Without a current client there is no list to assign to.
  if (aktuellerMandant_.empty()) return;
  bild_.file1.clear();
  std::error_code fehler;
  // The error_code overloads keep a directory error from throwing; an error ends the walk with the
  // names found so far.
  for (fs::directory_iterator it(programm_.StartVerzeichnis(), fehler), ende; !fehler && it != ende;
       it.increment(fehler)) {
    const std::string name = it->path().filename().string();
    std::error_code art;
    // Only regular files with a name longer than the ending qualify, and the file's ending is
    // lower-cased before comparing. The list is rebuilt on each call.
    if (name.size() > StrukturEndung.size() && it->is_regular_file(art) &&
        Kleinbuchstaben(name.substr(name.size() - StrukturEndung.size())) == StrukturEndung)
      Einsortieren(bild_.file1, name);
  }
  bild_.file1Sichtbar = true;
  bild_.fokus = "File1";
}

void MandantFormModell::File1Klick(int index) {
  bild_.fokus.clear();
  if (!bild_.file1Sichtbar || !Gueltig(bild_.file1, index)) return;
  const std::string& datei = bild_.file1[index];
  // Every entry of file1 is longer than the ending, so the cut leaves at least one character.
  const std::string name = datei.substr(0, datei.size() - StrukturEndung.size());
  // The record holds 8 bytes a name; a longer one would name another file.
  if (!PasstInMandantSlot(name)) return Warnen(TextBuchhaltungsNameZuLang);
  // A name already assigned in any mix of case, among ASCII and Latin-1 letters, is refused.
  const std::string klein = Kleinbuchstaben(name);
  for (const std::string& eintrag : bild_.buchhList) {
    if (Kleinbuchstaben(eintrag) == klein) return Warnen(TextDateiSchonZugewiesen);
  }
  // The limit is checked after the other rules, so a name refused for its length or as a duplicate
  // gets that reason even on a full list.
  if (bild_.buchhList.size() >= MaxMandantDateien) return Warnen(TextNichtMehrAls20);
  // The selection follows its entry. For example, with {"A","C"} and "C" selected at 1, inserting
  // "B" at 1 moves the index to 2. Nothing is written here; File1Verbergen stores the assignments.
  const std::string gewaehlt =
      Gueltig(bild_.buchhList, bild_.buchhListIndex) ? bild_.buchhList[bild_.buchhListIndex] : "";
  const int neu = Einsortieren(bild_.buchhList, name);
  if (!gewaehlt.empty() && neu <= bild_.buchhListIndex) ++bild_.buchhListIndex;
}

void MandantFormModell::File1Verbergen() {
  // Closing the list is the point where new assignments are stored, once for each time the list is
  // shown.
  if (!bild_.file1Sichtbar) return;
  bild_.file1Sichtbar = false;
  MandantSpeichern();
}

void MandantFormModell::BuchhEntfernen() {
  bild_.fokus.clear();
  bild_.file1Sichtbar = false;
  // Pending edits are stored before the entry goes. The second save writes the shortened list with
  // no last accounting, and MandantAnzeigen then shows that state with Öffnen and Entfernen off.
  MandantSpeichern();
  if (!Gueltig(bild_.buchhList, bild_.buchhListIndex)) return;
  bild_.buchhList.erase(bild_.buchhList.begin() + bild_.buchhListIndex);
  bild_.buchhListIndex = -1;
  MandantSpeichern();
  MandantAnzeigen();
}

std::optional<std::string> MandantFormModell::NameErfragen(TextId titel, const std::string& vorgabe) {
  // Cancel gives nullopt. An empty answer or the unchanged default comes back as it is, and
  // callers treat it as nothing to do.
  const auto antwort = programm_.Ui().Eingabe(programm_.LadeText(TextName), programm_.LadeText(titel), vorgabe);
  if (!antwort) return std::nullopt;
  std::string name = GespeicherterName(*antwort);
  if (name.empty() || name == vorgabe) return name;
  // The width is counted in Windows-1252 bytes, the form the file stores; for example, "Müller"
  // counts 6 bytes though its UTF-8 takes 7.
  if (Utf8ZuCp1252(name).size() > MandantNameBreite) {
    Warnen(TextMandantNameZuLang);
    return std::nullopt;
  }
  // The converted name is compared exactly with the names in the list.
  if (std::find(bild_.mandList.begin(), bild_.mandList.end(), name) != bild_.mandList.end()) {
    Warnen(TextMandantExistiert);
    return std::nullopt;
  }
  return name;
}

void MandantFormModell::Neu() {
  bild_.fokus.clear();
  bild_.file1Sichtbar = false;
  // The current client is stored first. After that the picture is reset to an empty client with
  // Suchen usable, and its record is written at once so that it exists in the file.
  MandantSpeichern();
  const auto name = NameErfragen(TextNeuAnlegen, "");
  if (!name || name->empty()) return;
  bild_.mandListIndex = Einsortieren(bild_.mandList, *name);
  aktuellerMandant_ = *name;
  KnoepfeFuerMandant();
  bild_.suchenAktiv = true;
  bild_.buchhEntfernenAktiv = false;
  bild_.oeffnenAktiv = false;
  bild_.adresse.clear();
  bild_.bemerkungen.clear();
  bild_.buchhList.clear();
  bild_.buchhListIndex = -1;
  // FreieErlaubt lets the new client take the first free record instead of appending.
  MandantSpeichern(Suche::FreieErlaubt);
}

void MandantFormModell::Aendern() {
  bild_.fokus.clear();
  bild_.file1Sichtbar = false;
  MandantSpeichern();
  // Renaming needs a selected line; the old line is removed and the new name inserted at its
  // sorted place.
  if (!Gueltig(bild_.mandList, bild_.mandListIndex)) return;
  const std::string alterName = bild_.mandList[bild_.mandListIndex];
  const auto name = NameErfragen(TextNameAendern, alterName);
  if (!name || name->empty() || *name == alterName) return;
  bild_.mandList.erase(bild_.mandList.begin() + bild_.mandListIndex);
  bild_.mandListIndex = Einsortieren(bild_.mandList, *name);
  aktuellerMandant_ = *name;
  // Umbenennen writes over the old name's record, so the client never ends up with a second
  // record.
  MandantSpeichern(Suche::Umbenennen, alterName);
}

void MandantFormModell::Loeschen() {
  bild_.fokus.clear();
  bild_.file1Sichtbar = false;
  // Only a client with a record can be deleted. Nothing is stored first, so unsaved edits of it
  // are dropped.
  if (aktuellerMandant_.empty()) return;
  const auto saetze = SaetzeLesen();
  if (!saetze) return;
  const auto it = std::find_if(saetze->begin(), saetze->end(),
                               [this](const MandantSatz& s) { return s.mandantName == aktuellerMandant_; });
  if (it == saetze->end()) return;
  if (Melden(programm_.Ui(), programm_.Sprache(), programm_.LadeText(TextMandantWirklichLoeschen), TitelFrage,
             Symbol::Frage, Knoepfe::OkAbbrechen) != Antwort::Ok)
    return;
  std::string fehler;
  // The record is overwritten in place with a default record, so all later records keep their
  // numbers. A failed write leaves the list and the picture unchanged.
  if (!datei_.Schreiben(static_cast<std::size_t>(it - saetze->begin()) + 1, MandantSatz{}, fehler)) {
    DateiFehlerMelden(TextDateiNichtSchreibbar, fehler, programm_.Ui(), programm_.Sprache());
    return;
  }
  const auto eintrag = std::find(bild_.mandList.begin(), bild_.mandList.end(), aktuellerMandant_);
  if (eintrag != bild_.mandList.end()) bild_.mandList.erase(eintrag);
  bild_.mandListIndex = -1;
  bild_.adresse.clear();
  bild_.bemerkungen.clear();
  bild_.buchhList.clear();
  bild_.buchhListIndex = -1;
  // No client is selected any more: nothing a button could act on.
  bild_.buchhEntfernenAktiv = false;
  bild_.oeffnenAktiv = false;
  bild_.zuweisenAktiv = false;
  bild_.aendernAktiv = false;
  bild_.loeschenAktiv = false;
  aktuellerMandant_.clear();
  bearbeitet_ = false;
}

void MandantFormModell::Suchen() {
  bild_.fokus.clear();
  bild_.file1Sichtbar = false;
  MandantSpeichern();
  const auto bruchstueck =
      programm_.Ui().Eingabe(programm_.LadeText(TextBruchstueck), programm_.LadeText(TextSuchen), "");
  // Cancel or an empty fragment does nothing.
  if (!bruchstueck || bruchstueck->empty()) return;
  const std::string gesucht = Kleinbuchstaben(*bruchstueck);
  // The loop walks a copy of the list, taken as the names stood when the search started.
  const std::vector<std::string> namen = bild_.mandList;
  for (std::size_t i = 0; i < namen.size(); ++i) {
    // Matches are case-blind substrings, so "mü" finds "Müller". Each match is selected and shown;
    // Abbrechen in the question stops with that client kept, and Ok moves on. After the last
    // match, or with none, the not-found message follows.
    if (Kleinbuchstaben(namen[i]).find(gesucht) == std::string::npos) continue;
    bild_.mandListIndex = static_cast<int>(i);
    aktuellerMandant_ = namen[i];
    MandantAnzeigen();
    KnoepfeFuerMandant();
    if (Melden(programm_.Ui(), programm_.Sprache(), programm_.LadeText(TextWeitersuchen), TitelFrage, Symbol::Frage,
               Knoepfe::OkAbbrechen) != Antwort::Ok)
      return;
  }
  Melden(programm_.Ui(), programm_.Sprache(), programm_.LadeText(TextNichtGefunden), TitelMitteilung,
         Symbol::Information);
}

void MandantFormModell::Hilfe() { programm_.ZeigeHilfe(HilfeKontextMandanten); }

void MandantFormModell::Abbrechen() {
  bild_.fokus.clear();
  // Hiding the file list may already store the client; the edit mark is then clear and no second
  // write follows.
  File1Verbergen();
  if (bearbeitet_) MandantSpeichern();
  bild_.schliessen = true;
}

void MandantFormModell::TextFokus(bool erhalten) {
  // Leaving Adresse or Bemerkungen stores the client. Entering hides the file list, which stores
  // its assignments, and marks an edit only while a client is current.
  if (!erhalten) {
    MandantSpeichern();
    return;
  }
  File1Verbergen();
  if (!aktuellerMandant_.empty()) bearbeitet_ = true;
}

void MandantFormModell::AdresseAendern(std::string_view text) {
  // MandantTextGekuerzt cuts the text to what the record holds. Without a current client nothing
  // is marked, as there is no record to write.
  bild_.adresse = MandantTextGekuerzt(text);
  if (!aktuellerMandant_.empty()) bearbeitet_ = true;
}

void MandantFormModell::BemerkungenAendern(std::string_view text) {
  bild_.bemerkungen = MandantTextGekuerzt(text);
  if (!aktuellerMandant_.empty()) bearbeitet_ = true;
}

void MandantFormModell::Enter() {
  // Enter opens only when the Öffnen button is usable.
  if (bild_.oeffnenAktiv) Oeffnen();
}

}  // namespace kalvio
