/*
 * Keeps the posting file, a sequence of fixed 82-byte records numbered from 1, in step with its
 * mirror saetze_. Laden first applies any undo file left behind, then reads, checks and repairs
 * each record. Every later write goes to the file before the mirror. Writes inside a bracket pass
 * through Vormerken, which creates the undo file on the first one and saves and syncs each old
 * record's bytes before that record is overwritten. The outermost KlammerSchliessen then either
 * syncs and removes the undo file or calls Zuruecknehmen; any failure sets gescheitert_, which
 * makes later writes in the bracket refuse.
 */
#include "files/Buchungsdatei.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "base/Meldungen.h"
#include "files/Textnummern.h"
#include "platform/Dateien.h"

namespace kalvio {
namespace {

// Record nr counts from 1: record 3 starts at byte 2 * 82 = 164. The caller keeps nr within the
// whole records of inhalt.
std::string_view SatzBytes(std::string_view inhalt, int nr) {
  return inhalt.substr(static_cast<std::size_t>(nr - 1) * BuchungsSatzLaenge, BuchungsSatzLaenge);
}

// Only whole records are counted: 250 bytes give 3 records (246 bytes) and, with 4 bytes left
// over, abgeschnitten. With more than MaxBuchungen whole records only zuViele is set, and only the
// first MaxBuchungen are counted.
BuchungsdateiBefund Umfang(std::string_view inhalt) {
  BuchungsdateiBefund befund;
  const std::size_t ganze = inhalt.size() / BuchungsSatzLaenge;
  befund.zuViele = ganze > static_cast<std::size_t>(MaxBuchungen);
  befund.abgeschnitten = !befund.zuViele && inhalt.size() % BuchungsSatzLaenge != 0;
  befund.anzahlBuchungen = befund.zuViele ? MaxBuchungen : static_cast<int>(ganze);
  return befund;
}

// The undo file: this marker, the old length of the posting file, then one
// entry per record saved (its number and its 82 old bytes), all little-endian.
constexpr std::string_view UndoMarke = "KVUNDO01";
// Eight bytes of marker, then eight of old length.
constexpr std::size_t UndoKopfLaenge = 16;
// Four bytes of record number, then the record's bytes.
constexpr std::size_t UndoEintragLaenge = 4 + BuchungsSatzLaenge;

// Appends the lowest `bytes` bytes of wert, lowest first: 258 with 2 bytes gives 0x02 0x01.
void Anhaengen(std::string& ziel, std::uint64_t wert, int bytes) {
  for (int i = 0; i < bytes; ++i) ziel.push_back(static_cast<char>((wert >> (8 * i)) & 0xFF));
}

// Reads back what Anhaengen wrote, from the highest byte down: 0x02 0x01 at stelle gives (0x01 <<
// 8) | 0x02 = 258. The caller keeps stelle + bytes within quelle.
std::uint64_t Zahl(std::string_view quelle, std::size_t stelle, int bytes) {
  std::uint64_t wert = 0;
  for (int i = bytes - 1; i >= 0; --i)
    wert = (wert << 8) | static_cast<unsigned char>(quelle[stelle + static_cast<std::size_t>(i)]);
  return wert;
}

std::string UndoEintrag(int nr, std::string_view bytes) {
  std::string eintrag;
  Anhaengen(eintrag, static_cast<std::uint64_t>(nr), 4);
  eintrag.append(bytes);
  return eintrag;
}

// The byte just past record nr, nr * 82: record nr lies wholly in a file of length L when
// SatzStelle(nr) <= L.
std::uint64_t SatzStelle(int nr) { return static_cast<std::uint64_t>(nr) * BuchungsSatzLaenge; }

}  // namespace

std::filesystem::path Buchungsdatei::UndoPfad(const std::filesystem::path& pfad) {
  return pfad.parent_path() / ("." + pfad.filename().string() + ".undo");
}

// Same counting and checks as Laden, but nothing is reported or written; records past a cut or
// past MaxBuchungen are not checked.
BuchungsdateiBefund BuchungenPruefen(std::string_view inhalt) {
  BuchungsdateiBefund befund = Umfang(inhalt);
  for (int nr = 1; nr <= befund.anzahlBuchungen; ++nr) {
    BuchungsSatz satz = BuchungsSatzLesen(SatzBytes(inhalt, nr));
    const auto ergebnis = SatzPruefen(satz);
    if (ergebnis.befund != SatzBefund::Gut) befund.fehlerhaft.push_back({nr, ergebnis.befund});
  }
  return befund;
}

bool Buchungsdatei::Laden(Oberflaeche& ui, const Texte& texte) {
  saetze_.clear();
  // The undo file is applied before reading, so the mirror is built from the file as it was before
  // an unfinished change; if it cannot be applied, nothing is read.
  if (!UndoAnwenden(ui, texte)) return false;
  std::string inhalt;
  if (!datei_->AllesLesen(inhalt)) {
    DateiFehlerMelden(TextDateiNichtLesbar, datei_->Fehler(), ui, texte);
    return false;
  }
  const BuchungsdateiBefund umfang = Umfang(inhalt);
  // Room for the postings of a session: the first new posting must not copy
  // the whole mirror.
  saetze_.reserve(static_cast<std::size_t>(std::min(umfang.anzahlBuchungen + 1024, MaxBuchungen)));
  for (int nr = 1; nr <= umfang.anzahlBuchungen; ++nr) {
    saetze_.push_back(BuchungsSatzLesen(SatzBytes(inhalt, nr)));
    BuchungsSatz& satz = saetze_.back();
    const auto ergebnis = SatzPruefen(satz);
    // A bad record is reported and overwritten with an empty one; SatzVerwerfen replaces the
    // element just pushed, since nr is now within AnzahlBuchungen. A record with a reset voucher
    // number is written to the file only, the mirror already holding it.
    if (ergebnis.befund != SatzBefund::Gut) {
      BefundMelden(ergebnis.befund, nr, ui, texte);
      if (!SatzVerwerfen(nr, ui, texte)) return false;
    } else if (ergebnis.belegnummerZurueckgesetzt && !Schreiben(nr, satz, ui, texte)) {
      return false;
    }
  }
  if (umfang.abgeschnitten || umfang.zuViele) {
    Melden(ui, texte,
           texte.LadeText(umfang.zuViele ? TextZuVieleBuchungen : TextBuchungsdateiAbgeschnitten) +
               datei_->Pfad().string(),
           TitelWarnung, Symbol::Warnung);
  }
  // The content is kept only while watching, as the state AenderungenZaehlen compares against.
  if (beobachten_) gelesen_ = std::move(inhalt);
  return true;
}

// Must come before Laden, which fills gelesen_; every write from then on is noted in geschrieben_.
void Buchungsdatei::AenderungenBeobachten() {
  beobachten_ = true;
  gelesen_.clear();
  geschrieben_.clear();
}

BuchungsVergleich Buchungsdatei::AenderungenZaehlen(bool nurZahlen) {
  BuchungsVergleich vergleich;
  // Sorting and removing duplicates compares a record written several times once, against its
  // latest state in the mirror.
  std::sort(geschrieben_.begin(), geschrieben_.end());
  geschrieben_.erase(std::unique(geschrieben_.begin(), geschrieben_.end()), geschrieben_.end());
  // Records that only one of the two states holds are not counted.
  const int gelesen = static_cast<int>(gelesen_.size() / BuchungsSatzLaenge);
  for (const int nr : geschrieben_)
    if (nr <= gelesen && nr <= AnzahlBuchungen())
      SatzVergleichen(SatzBytes(gelesen_, nr), BuchungsSatzSchreiben(Satz(nr)), nurZahlen, vergleich);
  // Watching stops, and the swaps free the memory of both buffers, not only their contents.
  beobachten_ = false;
  std::string().swap(gelesen_);
  std::vector<int>().swap(geschrieben_);
  return vergleich;
}

bool Buchungsdatei::Schreiben(int nr, const BuchungsSatz& satz, Oberflaeche& ui, const Texte& texte) {
  const std::string bytes = BuchungsSatzSchreiben(satz);
  // Noted before the write, so a record whose write failed is still compared.
  if (beobachten_) geschrieben_.push_back(nr);
  // Inside a bracket the old bytes go to the undo file first; a failure marks the bracket, which
  // rolls everything back when it closes.
  if (tiefe_ > 0) {
    if (gescheitert_) return false;
    if (!Vormerken(nr, ui, texte)) return false;
    if (!datei_->Schreiben(static_cast<std::uint32_t>(nr), bytes)) return Gescheitert(datei_->Fehler(), ui, texte);
    return true;
  }
  // A change of one record: a write that fails half-way (a full disk) is
  // undone at once, so that no fragment of it stays in the file.
  const auto laenge = datei_->Laenge();
  std::string alt;
  // When record nr lies wholly within the file its old bytes are read first, to be written back on
  // failure; otherwise the record is appended and a failure cuts the file to its old length. When
  // the length cannot be read, nothing is written.
  const bool ueberschreibt = laenge && SatzStelle(nr) <= *laenge;
  if (!laenge || (ueberschreibt && !datei_->Lesen(static_cast<std::uint32_t>(nr), alt)) ||
      !datei_->Schreiben(static_cast<std::uint32_t>(nr), bytes)) {
    DateiFehlerMelden(TextDateiNichtSchreibbar, datei_->Fehler(), ui, texte);
    // The restoring write or cut is tried once and its result not checked; the failure has been
    // reported already.
    if (laenge) {
      if (ueberschreibt)
        datei_->Schreiben(static_cast<std::uint32_t>(nr), alt);
      else
        datei_->Kuerzen(*laenge);
    }
    return false;
  }
  return true;
}

bool Buchungsdatei::SatzSchreiben(int nr, const BuchungsSatz& satz, Oberflaeche& ui, const Texte& texte) {
  // Numbers are never skipped: a gap would leave records of zero bytes.
  if (nr < 1 || nr > AnzahlBuchungen() + 1 || nr > MaxBuchungen) return false;
  if (!Schreiben(nr, satz, ui, texte)) return false;
  // nr one past the end appends to the mirror.
  if (nr > AnzahlBuchungen())
    saetze_.push_back(satz);
  else
    saetze_[static_cast<std::size_t>(nr) - 1] = satz;
  return true;
}

bool Buchungsdatei::ZahlenSchreiben(const std::vector<std::pair<int, BuchungsZahlen>>& aenderungen, Oberflaeche& ui,
                                    const Texte& texte) {
  // Records this close together are written as one run with the ones
  // between them, read from the file as they are.
  constexpr int NaheSaetze = 64;
  // The whole list is one bracket, so a failure in any run rolls back the runs already written.
  KlammerOeffnen();
  std::string lauf;
  for (std::size_t erste = 0; erste < aenderungen.size() && !gescheitert_;) {
    std::size_t letzte = erste;
    // A run grows while numbers rise by 1 to 64: for 5, 40 and 120, records 5 and 40 form one run
    // (40 − 5 = 35) and 120 starts another (120 − 40 = 80). A number not above the one before ends
    // the run.
    while (letzte + 1 < aenderungen.size() && aenderungen[letzte + 1].first > aenderungen[letzte].first &&
           aenderungen[letzte + 1].first - aenderungen[letzte].first <= NaheSaetze)
      ++letzte;
    const int von = aenderungen[erste].first;
    const int bis = aenderungen[letzte].first;
    // Only the ends are checked; numbers inside a rising run lie between them.
    if (von < 1 || bis > AnzahlBuchungen()) {
      Gescheitert(datei_->Pfad().string(), ui, texte);
      break;
    }
    bool ok = true;
    // Every changed record of the run is saved to the undo file before the run is read and
    // written.
    for (std::size_t i = erste; i <= letzte && ok; ++i) ok = Vormerken(aenderungen[i].first, ui, texte);
    if (!ok) break;
    // For the run 5 to 40 this reads 36 records; the unchanged ones are written back as read.
    if (!datei_->SaetzeLesen(static_cast<std::uint32_t>(von), static_cast<std::size_t>(bis - von + 1), lauf)) {
      Gescheitert(datei_->Fehler(), ui, texte);
      break;
    }
    for (std::size_t i = erste; i <= letzte; ++i) {
      const auto& [nr, zahlen] = aenderungen[i];
      BuchungsSatz satz = Satz(nr);
      // Assigns only the BuchungsZahlen part, so the record's text and marks stay.
      static_cast<BuchungsZahlen&>(satz) = zahlen;
      // Record 40 in a run from 5 lies at (40 − 5) * 82 = 2870 bytes.
      lauf.replace(static_cast<std::size_t>(nr - von) * BuchungsSatzLaenge, BuchungsSatzLaenge,
                   BuchungsSatzSchreiben(satz));
    }
    if (!datei_->SaetzeSchreiben(static_cast<std::uint32_t>(von), lauf)) {
      Gescheitert(datei_->Fehler(), ui, texte);
      break;
    }
    // The mirror takes the numbers only after the run's write succeeded.
    for (std::size_t i = erste; i <= letzte; ++i) {
      const auto& [nr, zahlen] = aenderungen[i];
      static_cast<BuchungsZahlen&>(saetze_[static_cast<std::size_t>(nr) - 1]) = zahlen;
      if (beobachten_) geschrieben_.push_back(nr);
    }
    erste = letzte + 1;
  }
  return KlammerSchliessen(ui, texte);
}

bool Buchungsdatei::SatzVerwerfen(int nr, Oberflaeche& ui, const Texte& texte) {
  Melden(ui, texte,
         texte.LadeText(TextBuchungVerwerfen1) + NummerMitVorzeichen(nr) + texte.LadeText(TextBuchungVerwerfen2),
         TitelFehler, Symbol::Warnung);
  // Goes through SatzSchreiben, so the mirror gets the empty record too.
  return SatzSchreiben(nr, BuchungsSatz{}, ui, texte);
}

bool Buchungsdatei::Sichern(Oberflaeche& ui, const Texte& texte) {
  if (datei_->Sichern()) return true;
  DateiFehlerMelden(TextDateiNichtSchreibbar, datei_->Fehler(), ui, texte);
  return false;
}

void Buchungsdatei::KlammerOeffnen(bool ganzVormerken) {
  // Only the outermost opening resets the bracket's state; nested ones only add to ganzVormerken_,
  // which stays set until the outermost closes.
  if (tiefe_++ == 0) {
    gescheitert_ = false;
    altGanz_.clear();
    alt_.clear();
    vorgemerkt_.clear();
    undo_.reset();
  }
  ganzVormerken_ = ganzVormerken_ || ganzVormerken;
}

bool Buchungsdatei::KlammerSchliessen(Oberflaeche& ui, const Texte& texte) {
  // A close without an open bracket does nothing; an inner close only tells whether the bracket
  // has failed so far.
  if (tiefe_ == 0) return true;
  if (--tiefe_ > 0) return !gescheitert_;
  // Without an undo file nothing was written: a failure then was its
  // making, and there is nothing to roll back.
  bool gelandet = !gescheitert_;
  if (undo_) {
    // The posting file is synced before the undo file is removed: removed first, a crash could
    // leave a half-written change with nothing to undo it.
    if (!gescheitert_ && !datei_->Sichern()) Gescheitert(datei_->Fehler(), ui, texte);
    if (!gescheitert_ && !UndoEntfernen())
      Gescheitert(UndoPfad(datei_->Pfad()).string() + ": " + std::strerror(errno), ui, texte);
    if (gescheitert_) {
      Zuruecknehmen();
      gelandet = false;
    }
  }
  gescheitert_ = false;
  ganzVormerken_ = false;
  // The swap frees the memory of the whole old file.
  std::string().swap(altGanz_);
  alt_.clear();
  vorgemerkt_.clear();
  undo_.reset();
  return gelandet;
}

// Only the first failure of a bracket is reported; it returns false so callers can return its
// result.
bool Buchungsdatei::Gescheitert(const std::string& grund, Oberflaeche& ui, const Texte& texte) {
  if (!gescheitert_) DateiFehlerMelden(TextDateiNichtSchreibbar, grund, ui, texte);
  gescheitert_ = true;
  return false;
}

bool Buchungsdatei::UndoAnlegen(Oberflaeche& ui, const Texte& texte) {
  const auto laenge = datei_->Laenge();
  // altLaenge_ is the length Zuruecknehmen and a later UndoAnwenden cut the file back to.
  if (!laenge) return Gescheitert(datei_->Fehler(), ui, texte);
  altLaenge_ = *laenge;
  std::string kopf(UndoMarke);
  Anhaengen(kopf, altLaenge_, 8);
  const std::filesystem::path& pfad = datei_->Pfad();
  std::unique_ptr<Direktzugriff> undo;
  std::string fehler;
  // A posting file without a path gets its undo file in memory, so a rollback within the process
  // still works.
  if (pfad.empty()) {
    undo = std::make_unique<SpeicherDatei>(std::string(), "undo");
  } else {
    undo = DirektOeffnen(UndoPfad(pfad), Zugriffsart::LesenSchreiben, fehler);
    if (!undo) return Gescheitert(fehler, ui, texte);
  }
  // Kuerzen(0) drops what an earlier undo file left. When the header cannot be written and synced,
  // the undo file is removed again and the bracket fails with nothing written to the posting file.
  if (!undo->Kuerzen(0) || !undo->Schreiben(0, kopf) || !undo->Sichern()) {
    fehler = undo->Fehler();
    undo.reset();
    if (!pfad.empty()) ::unlink(UndoPfad(pfad).c_str());
    return Gescheitert(fehler, ui, texte);
  }
  // Syncs the directory so that the new undo file's entry survives a crash.
  if (!pfad.empty()) VerzeichnisSichern(pfad.parent_path());
  // Set before the whole-file save below, so that a failure there still leaves an undo file for
  // the bracket to roll back from.
  undo_ = std::move(undo);
  undoLaenge_ = kopf.size();
  // One flag per whole old record: a file of 250 bytes gives 3.
  const std::size_t alteSaetze = static_cast<std::size_t>(altLaenge_ / BuchungsSatzLaenge);
  vorgemerkt_.assign(alteSaetze, false);
  if (!ganzVormerken_ || alteSaetze == 0) return true;
  // Everything at once: one write and one sync instead of one per record.
  std::string eintraege;
  if (!datei_->AllesLesen(altGanz_)) return Gescheitert(datei_->Fehler(), ui, texte);
  altGanz_.resize(alteSaetze * BuchungsSatzLaenge);
  eintraege.reserve(alteSaetze * UndoEintragLaenge);
  for (std::size_t i = 0; i < alteSaetze; ++i) {
    Anhaengen(eintraege, i + 1, 4);
    eintraege.append(std::string_view(altGanz_).substr(i * BuchungsSatzLaenge, BuchungsSatzLaenge));
    vorgemerkt_[i] = true;
  }
  if (!undo_->Schreiben(undoLaenge_, eintraege) || !undo_->Sichern()) return Gescheitert(undo_->Fehler(), ui, texte);
  undoLaenge_ += eintraege.size();
  return true;
}

bool Buchungsdatei::Vormerken(int nr, Oberflaeche& ui, const Texte& texte) {
  if (!undo_ && !UndoAnlegen(ui, texte)) return false;
  // Records past the old length need no saving, since the rollback cuts them off. When
  // SatzStelle(nr) <= altLaenge_, nr is at most the count of whole old records, so the flag index
  // is in range. Each record is saved once.
  if (SatzStelle(nr) > altLaenge_ || vorgemerkt_[static_cast<std::size_t>(nr) - 1]) return true;
  std::string alt;
  if (!datei_->Lesen(static_cast<std::uint32_t>(nr), alt)) return Gescheitert(datei_->Fehler(), ui, texte);
  const std::string eintrag = UndoEintrag(nr, alt);
  // The entry is synced before this returns, so it is on disk before the caller overwrites the
  // record.
  if (!undo_->Schreiben(undoLaenge_, eintrag) || !undo_->Sichern()) return Gescheitert(undo_->Fehler(), ui, texte);
  undoLaenge_ += eintrag.size();
  vorgemerkt_[static_cast<std::size_t>(nr) - 1] = true;
  // Kept in memory too, for a rollback within the process.
  alt_.emplace_back(nr, std::move(alt));
  return true;
}

bool Buchungsdatei::Zuruecknehmen() {
  // altGanz_ first, then the single saved records. Each step runs even after an earlier one
  // failed, so as much as possible is put back; only when all succeeded is the file synced and the
  // undo file removed.
  bool ok = altGanz_.empty() || datei_->SaetzeSchreiben(1, altGanz_);
  for (auto it = alt_.rbegin(); it != alt_.rend(); ++it)
    ok = datei_->Schreiben(static_cast<std::uint32_t>(it->first), it->second) && ok;
  // Cutting to the old length removes the records appended in the bracket.
  ok = datei_->Kuerzen(altLaenge_) && ok;
  ok = ok && datei_->Sichern() && UndoEntfernen();
  // Memory follows the file as it was. When the file could not be put back
  // (the failure that started this has been reported), the undo file stays
  // and the next loading finishes the work.
  const std::size_t alteSaetze = static_cast<std::size_t>(altLaenge_ / BuchungsSatzLaenge);
  // Records appended in the bracket leave the mirror.
  if (saetze_.size() > alteSaetze) saetze_.resize(alteSaetze);
  for (std::size_t i = 0; i < altGanz_.size() / BuchungsSatzLaenge && i < saetze_.size(); ++i)
    saetze_[i] = BuchungsSatzLesen(std::string_view(altGanz_).substr(i * BuchungsSatzLaenge, BuchungsSatzLaenge));
  for (const auto& [nr, bytes] : alt_)
    if (static_cast<std::size_t>(nr) <= saetze_.size())
      saetze_[static_cast<std::size_t>(nr) - 1] = BuchungsSatzLesen(bytes);
  return ok;
}

// The handle is closed before the unlink; a missing undo file counts as removed.
bool Buchungsdatei::UndoEntfernen() {
  undo_.reset();
  const std::filesystem::path& pfad = datei_->Pfad();
  if (pfad.empty()) return true;
  if (::unlink(UndoPfad(pfad).c_str()) != 0 && errno != ENOENT) return false;
  VerzeichnisSichern(pfad.parent_path());
  return true;
}

bool Buchungsdatei::UndoAnwenden(Oberflaeche& ui, const Texte& texte) {
  const std::filesystem::path& pfad = datei_->Pfad();
  if (pfad.empty()) return true;
  const std::filesystem::path undoPfad = UndoPfad(pfad);
  std::error_code fehler;
  // No undo file: no change was left unfinished.
  if (!std::filesystem::is_regular_file(undoPfad, fehler)) return true;
  const auto inhalt = DateiLesen(undoPfad);
  const auto laenge = datei_->Laenge();
  if (!inhalt || !laenge) {
    // A read failure stops Laden, since the posting file may hold half a change.
    DateiFehlerMelden(TextDateiNichtLesbar, inhalt ? datei_->Fehler() : undoPfad.string(), ui, texte);
    return false;
  }
  // A head that did not reach the disk: the posting file was not touched.
  if (inhalt->size() < UndoKopfLaenge && std::string_view(UndoMarke).starts_with(*inhalt)) return UndoEntfernen();
  const std::string_view undo(*inhalt);
  // The old length follows the 8-byte marker.
  const std::uint64_t alteLaenge = undo.size() >= UndoKopfLaenge ? Zahl(undo, 8, 8) : 0;
  bool brauchbar = undo.size() >= UndoKopfLaenge && undo.starts_with(UndoMarke) && alteLaenge <= *laenge;
  std::vector<std::pair<int, std::string_view>> eintraege;
  // Only whole entries count: a cut last entry was never followed by its write.
  for (std::size_t stelle = UndoKopfLaenge; brauchbar && stelle + UndoEintragLaenge <= undo.size();
       stelle += UndoEintragLaenge) {
    const auto nr = Zahl(undo, stelle, 4);
    // A record number must lie within the old file: with an old length of 820, numbers 1 to 10
    // pass and 11 makes the whole undo file unusable.
    brauchbar = nr >= 1 && nr <= alteLaenge / BuchungsSatzLaenge;
    eintraege.emplace_back(static_cast<int>(nr), undo.substr(stelle + 4, BuchungsSatzLaenge));
  }
  // An unusable undo file is only reported; it and the posting file stay as they are, and loading
  // goes on.
  if (!brauchbar) {
    Melden(ui, texte, texte.LadeText(TextUndoUnbrauchbar) + undoPfad.string(), TitelWarnung, Symbol::Warnung);
    return true;
  }
  bool ok = true;
  // Applied newest first, so that when a record appears more than once, its first entry, saved
  // before any change, is written last and wins.
  for (auto it = eintraege.rbegin(); it != eintraege.rend(); ++it)
    ok = ok && datei_->Schreiben(static_cast<std::uint32_t>(it->first), it->second);
  // The undo file is removed only after the cut to the old length and the sync succeeded.
  if (!ok || !datei_->Kuerzen(alteLaenge) || !datei_->Sichern() || !UndoEntfernen()) {
    DateiFehlerMelden(TextDateiNichtSchreibbar, datei_->Fehler(), ui, texte);
    return false;
  }
  Melden(ui, texte, texte.LadeText(TextAenderungZurueckgenommen) + pfad.string(), TitelWarnung, Symbol::Warnung);
  return true;
}

}  // namespace kalvio
