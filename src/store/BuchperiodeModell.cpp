/*
 * Drives the period window. Aktivieren loads the texts and copies the working accounting's values
 * into strings; the Aendern methods normalise typed input; Ok checks the name, the kind of action,
 * both dates and the period, in that order, before Anlegen acts. ArtBestimmen chooses between
 * changing the open accounting, setting up a new one, a new name with the same chart, carrying
 * forward, and revising an existing next period. A new accounting lives in neue_ until its
 * structure file is written, and only then moves into the shared Buchhaltung. Failing steps go
 * through Fehler, which sets the focus and leaves the window open.
 */
#include "store/BuchperiodeModell.h"

#include "base/Meldungen.h"
#include "files/LetzteDatei.h"
#include "files/Satzdatei.h"
#include "files/StrukturDatei.h"
#include "frame/FensterRegister.h"
#include "frame/Fensternamen.h"
#include "ledger/BuchhaltungLeeren.h"
#include "ledger/IndexUmbasieren.h"
#include "platform/Windows1252.h"
#include "store/EroeffnungPruefen.h"
#include "store/FileFormModell.h"
#include "store/NamePruefen.h"
#include "store/NeueBuchhaltung.h"
#include "store/PeriodePruefen.h"
#include "store/StrukturVergleichen.h"
#include "store/Textnummern.h"
#include "store/Uebertrag.h"

namespace kalvio {
namespace fs = std::filesystem;

namespace {

// The first `n` characters of a UTF-8 text.
std::string Zeichen(std::string_view text, std::size_t n) {
  // Counts characters by their lead bytes and skips the UTF-8 continuation bytes (10xxxxxx) after
  // each. For "Müller" with n=2, 'M' ends at byte 1 and 'ü' takes two bytes, so the result is
  // "Mü", 3 bytes. n=0 gives "".
  std::size_t ende = 0;
  for (std::size_t zeichen = 0; ende < text.size(); ++zeichen) {
    if (zeichen == n) break;
    ++ende;
    while (ende < text.size() && (static_cast<unsigned char>(text[ende]) & 0xC0) == 0x80) ++ende;
  }
  return std::string(text.substr(0, ende));
}

}  // namespace

std::string DatumsMuster(const std::string& reihenfolge, const std::string& trenner, const Texte& texte) {
  // Day and year come from the language texts, while the month is always the literal MM.
  const std::string t = texte.LadeText(TextTagKurz);
  const std::string j = texte.LadeText(TextJahrKurz);
  const std::string& s = trenner;
  // For example, DMY with "." gives " [" + t + ".MM." + j + "]:".
  if (reihenfolge == "DMY") return " [" + t + s + "MM" + s + j + "]:";
  if (reihenfolge == "MDY") return " [MM" + s + t + s + j + "]:";
  if (reihenfolge == "YMD") return " [" + j + s + "MM" + s + t + "]:";
  // An unknown order gives an empty pattern, so the labels show no pattern.
  return {};
}

BuchperiodeModell::BuchperiodeModell(Programm& programm, Buchhaltung& buchhaltung, BuchperiodeHaken haken)
    : programm_(programm), b_(buchhaltung), haken_(std::move(haken)) {}

void BuchperiodeModell::Aktivieren() {
  const Texte& texte = programm_.Sprache();
  // The carry-forward mode is read once per activation and governs caption, name checks and
  // Anlegen.
  uebertrag_ = programm_.ausgabe.uebertragsmodus;
  caption = texte.LadeText(uebertrag_ ? TextNaechstePeriode : TextBuchungsperiode);
  nameText = texte.LadeText(TextBuchhaltungsname);
  dosNameText = texte.LadeText(TextDosName);
  const std::string muster = DatumsMuster(programm_.DatumsReihenfolge(), programm_.DatumTrenner(), texte);
  anfangText = texte.LadeText(TextAnfangsdatum) + muster;
  endeText = texte.LadeText(TextEnddatum) + muster;
  kopfzeileText = texte.LadeText(TextKopfzeile);
  regelnHinweis = texte.LadeText(TextStrengeRegelnHinweis);
  regelnWarnung = texte.LadeText(TextStrengeRegelnWarnung);
  strengeRegelnText = texte.LadeText(TextStrengeRegeln);
  abbrechenText = texte.LadeText(TextBuchperiodeAbbrechen);
  hilfeText = texte.LadeText(TextHilfe);
  // A new accounting starts as the open one would be when forgotten; the
  // open one is forgotten only when the new one exists.
  neue_.reset();
  if (programm_.ausgabe.neueBuchhaltung && !uebertrag_) {
    neue_ = std::make_unique<Buchhaltung>();
    // Only the StrukturInhalt part of the open accounting is copied; BuchhaltungLeeren then
    // empties the copy.
    static_cast<StrukturInhalt&>(*neue_) = b_;
    BuchhaltungLeeren(*neue_);
  }
  const Buchhaltung& b = Arbeit();
  // An empty remembered name makes ArtBestimmen choose Art::Neu.
  gemerkterName_ = NameGross(b.buchhaltungsPfad.filename().string());
  buchName_ = gemerkterName_;
  startDatum_ = b.startDatumText;
  endDatum_ = b.endDatumText;
  detail_ = b.kopfzeile;
  strengeRegeln_ = b.strengeRegeln != 0;
  // Strict rules already in force make the checkbox inactive, so they cannot be unticked from it.
  strengeRegelnAktiv_ = !strengeRegeln_;
  geschlossen_ = false;
  fokus_ = BuchperiodeFeld::Keins;
}

// The name is cut to MaxNamenLaenge characters before being upper-cased.
void BuchperiodeModell::NameAendern(std::string_view text) { buchName_ = NameGross(Zeichen(text, MaxNamenLaenge)); }

void BuchperiodeModell::StartDatumAendern(std::string_view text) {
  std::string datum = Zeichen(text, MaxDatumLaenge);
  const std::string& trenner = programm_.DatumTrenner();
  // With an empty separator, commas are left as typed.
  if (!trenner.empty()) {
    for (char& c : datum) {
      if (c == ',') c = trenner[0];
    }
  }
  startDatum_ = datum;
}

void BuchperiodeModell::EndDatumAendern(std::string_view text) {
  // Reuses the start-date normalisation by writing into startDatum_ and then restoring it.
  const std::string start = startDatum_;
  StartDatumAendern(text);
  endDatum_ = startDatum_;
  startDatum_ = start;
}

void BuchperiodeModell::StrengeRegelnKlick(bool angehakt) {
  // Ignored while the box is inactive.
  if (strengeRegelnAktiv_) strengeRegeln_ = angehakt;
}

void BuchperiodeModell::StrengeRegelnAufheben() {
  // Changes the working accounting at once, not at OK.
  Arbeit().strengeRegeln = 0;
  strengeRegelnAktiv_ = true;
  strengeRegeln_ = false;
}

// Id 0 shows no message, for steps that already reported or were cancelled. The result is always
// false, so callers can return it directly.
bool BuchperiodeModell::Fehler(TextId id, BuchperiodeFeld feld) {
  if (id != 0) FehlerMelden(programm_.Ui(), programm_.Sprache(), id);
  fokus_ = feld;
  return false;
}

// Name not on disk: Uebertrag, Neu or NeuerName. Name on disk and not carrying forward: Aendern if
// the name is unchanged, else an error. Carrying forward onto an existing file: a new name, a
// confirmation, an equal structure and a passing opening check give Revision.
bool BuchperiodeModell::ArtBestimmen(const fs::path& basis, Art& art, Buchhaltung& naechste) {
  Oberflaeche& ui = programm_.Ui();
  const Texte& texte = programm_.Sprache();
  const bool vorhanden = DateiVorhanden(DatenDateiPfad(basis, StrukturEndung));
  const bool gleicherName = buchName_ == gemerkterName_;
  // Carrying forward into a new file needs a start capital account, whose index must not be 0.
  if (uebertrag_ && !(vorhanden && gleicherName) && b_.konten.startKapitalIndex == 0)
    return Fehler(TextKeinKapitalkonto, BuchperiodeFeld::BuchName);
  if (!vorhanden) {
    art = uebertrag_ ? Art::Uebertrag : gemerkterName_.empty() ? Art::Neu : Art::NeuerName;
    // A false result stops with the focus on the name; any message comes from KeineDatendateien.
    if (!KeineDatendateien(basis, ui, texte)) return Fehler(0, BuchperiodeFeld::BuchName);
    if (art == Art::NeuerName && Melden(ui, texte, texte.LadeText(TextGleicherKontenplan), TitelFrage, Symbol::Frage,
                                        Knoepfe::OkAbbrechen) != Antwort::Ok)
      return Fehler(0, BuchperiodeFeld::BuchName);
    return true;
  }
  if (!uebertrag_) {
    if (!gleicherName) return Fehler(TextDateiExistiert, BuchperiodeFeld::BuchName);
    art = Art::Aendern;
    return true;
  }
  if (gleicherName) return Fehler(TextNeuerNameNoetig, BuchperiodeFeld::BuchName);
  if (Melden(ui, texte, texte.LadeText(TextRevidieren), TitelWarnung, Symbol::Warnung, Knoepfe::OkAbbrechen) !=
      Antwort::Ok)
    return Fehler(0, BuchperiodeFeld::BuchName);
  // StrukturVergleichen fills `naechste`, which Anlegen passes on only for a revision.
  switch (StrukturVergleichen(programm_, b_, basis, haken_.passwortAbfrage, naechste)) {
    case Vergleich::Gleich: break;
    case Vergleich::Verschieden: return Fehler(TextStrukturenVerschieden, BuchperiodeFeld::BuchName);
    case Vergleich::Abgebrochen:
    case Vergleich::Unlesbar: return Fehler(0, BuchperiodeFeld::BuchName);
  }
  if (!EroeffnungPruefen(b_, basis)) return Fehler(TextStrukturenVerschieden, BuchperiodeFeld::BuchName);
  art = Art::Revision;
  return true;
}

void BuchperiodeModell::Ok() {
  fokus_ = BuchperiodeFeld::Keins;
  if (buchName_.empty()) {
    Fehler(TextUnzulaessigerName, BuchperiodeFeld::BuchName);
    return;
  }
  // NamePruefen returns a non-zero text id for a name it rejects.
  if (const TextId fehler = NamePruefen(buchName_)) {
    Fehler(fehler, BuchperiodeFeld::BuchName);
    return;
  }
  // The basis is the name in the start directory, without extension.
  const fs::path basis = programm_.StartVerzeichnis() / buchName_;
  Art art = Art::Aendern;
  Buchhaltung naechste;
  if (!ArtBestimmen(basis, art, naechste)) return;

  const Datumsformat format = programm_.DatumsFormat();
  const auto start = PeriodenDatumLesen(startDatum_, format);
  if (!start) {
    Fehler(start.FehlerText(), BuchperiodeFeld::StartDatum);
    return;
  }
  const auto ende = PeriodenDatumLesen(endDatum_, format);
  if (!ende) {
    Fehler(ende.FehlerText(), BuchperiodeFeld::EndDatum);
    return;
  }
  // The period as a whole is judged only after both dates have been read.
  if (const TextId fehler = PeriodePruefen(*start, *ende)) {
    Fehler(fehler, BuchperiodeFeld::StartDatum);
    return;
  }
  Anlegen(art, basis, *start, *ende, naechste);
}

void BuchperiodeModell::Anlegen(Art art, const fs::path& basis, const VollesDatum& start, const VollesDatum& ende,
                                const Buchhaltung& naechste) {
  Ausgabewerte& a = programm_.ausgabe;
  Buchhaltung& b = Arbeit();
  // The previous values are kept so that a failed carry-forward can put them back.
  const int strenge = b.strengeRegeln;
  const std::string kopfzeile = b.kopfzeile;
  b.strengeRegeln = strengeRegeln_ ? 1 : 0;
  b.kopfzeile = OhneAnfuehrungszeichen(detail_);

  if (art == Art::Uebertrag || art == Art::Revision) {
    UebertragsAuftrag auftrag{basis, start, ende, art == Art::Revision ? &naechste : nullptr,
                              haken_.periodischeBuchungen};
    // On failure the window stays open with the old strict rules and header line restored.
    if (Uebertragen(programm_, b, auftrag) == UebertragsStand::Fehlgeschlagen) {
      b.strengeRegeln = strenge;
      b.kopfzeile = kopfzeile;
      fokus_ = BuchperiodeFeld::BuchName;
      return;
    }
    // Success clears both marks so that the next period window opens normally.
    a.uebertragsmodus = false;
    a.neueBuchhaltung = false;
    Schliessen();
    return;
  }

  if (art == Art::NeuerName) {
    // The open accounting moves to the new basis with its chart, the posting window closes, and
    // the new file is remembered as the last one.
    GleicherKontenplan(b, basis);
    programm_.Fenster().Schliessen(fensternamen::Buchen_Form);
    LetzteDateiSchreiben(programm_.StartVerzeichnis(), buchName_ + std::string(StrukturEndung));
  } else if (art == Art::Neu) {
    b.buchhaltungsPfad = basis;
    b.plaKonvertiert = 1;
  }
  // These marks are set for every change that is not a carry-forward.
  b.traKonvertiert = 1;
  b.fremdbetraegeGenullt = 1;
  PeriodeSetzen(b, start, ende, programm_.DatumsFormat());
  // The index is rebased to the calendar day of the new start month's first day.
  IndexUmbasieren(b, start.kalenderTagMonatsanfang, programm_.Ui(), programm_.Sprache());
  b.strukturGeaendert = true;
  // Not written (reported): the window stays, so that OK can try again.
  if (!b.StrukturSchreiben(programm_)) {
    fokus_ = BuchperiodeFeld::BuchName;
    return;
  }
  // Only after a successful write does the new accounting replace the open one.
  if (neue_) NeueUebernehmen();
  Schliessen();

  // Asks about the chart only when called from the file list, or from the main menu while setting
  // up a new accounting.
  const bool frage = (a.aufrufer == AufruferMainMenu && a.neueBuchhaltung) || a.aufrufer == AufruferDateiliste;
  // Without the chart window, which clears it when it closes, the mark
  // would make the next period window set up a new accounting again.
  if (!frage) {
    a.neueBuchhaltung = false;
    return;
  }
  if (haken_.fensterVerbergen) haken_.fensterVerbergen();
  const Texte& texte = programm_.Sprache();
  Meldung meldung{texte.LadeText(TextKontenplanEingeben), texte.LadeText(TextNeueBuchhaltungTitel), 0, Symbol::Frage,
                  Knoepfe::OkAbbrechen};
  if (programm_.Ui().Melden(meldung) == Antwort::Ok) {
    programm_.FensterZeigen({fensternamen::Kontenplan_Form, true},
                            OhneKurztaste(texte.LadeText(TextNeueBuchhaltungTitel)));
  } else {
    a.neueBuchhaltung = false;
    // Declining also clears a file-list caller.
    if (a.aufrufer == AufruferDateiliste) a.aufrufer.clear();
  }
}

void BuchperiodeModell::NeueUebernehmen() {
  // The hook, when set, empties the open accounting; otherwise BuchhaltungLeeren empties it
  // directly.
  if (haken_.buchhaltungLeeren) {
    haken_.buchhaltungLeeren();
  } else {
    BuchhaltungLeeren(b_);
  }
  b_ = std::move(*neue_);
  // Once neue_ is reset, Arbeit() returns the open accounting again.
  neue_.reset();
}

void BuchperiodeModell::Schliessen() {
  geschlossen_ = true;
  fokus_ = BuchperiodeFeld::Keins;
  if (haken_.menueAktualisieren) haken_.menueAktualisieren();
}

void BuchperiodeModell::Abbrechen() {
  // Clears the caller and both marks so that the next window opens plainly.
  Ausgabewerte& a = programm_.ausgabe;
  a.aufrufer.clear();
  a.uebertragsmodus = false;
  a.neueBuchhaltung = false;
  geschlossen_ = true;
  fokus_ = BuchperiodeFeld::Keins;
}

}  // namespace kalvio
