/*
 * Drives the memo window for either a posting or an account's planning, chosen once from the
 * caller name. Laden fills captions, text, mark and button states. Ok, Loeschen and Abbrechen each
 * end in Schliessen, which calls the caller's return hook. With a draft from the posting window,
 * OK and delete change only the draft and leave the memo file alone. Otherwise they write or free
 * the record found at loading, whose position memoPosition_ keeps.
 */
#include "posting/MemoModell.h"

#include "files/MemoDatei.h"
#include "files/Satzdatei.h"
#include "frame/FensterRegister.h"
#include "posting/Textnummern.h"

namespace kalvio {

MemoModell::MemoModell(Programm& programm, Buchhaltung& buchhaltung, MemoAufruf aufruf)
    : programm_(programm), b_(buchhaltung), aufruf_(std::move(aufruf)) {
  // Only the three planning and overview callers open an account memo; every other name counts as
  // a posting memo.
  buchungsMemo_ = aufruf_.aufrufer != MemoVonPlanKtoForm && aufruf_.aufrufer != MemoVonMonUeberForm &&
                  aufruf_.aufrufer != MemoVonJahrUeberForm;
}

void MemoModell::Laden() {
  okText = "OK";
  abbrechenText = programm_.LadeText(TextMemoAbbrechen);
  druckenText = programm_.LadeText(TextMemoDrucken);
  loeschenText = programm_.LadeText(TextMemoLoeschen);
  opBoxText = programm_.LadeText(TextOffenerPosten);
  memoPosition_ = 0;
  text_.clear();
  std::string fehler;
  MemoFund fund;
  if (buchungsMemo_) {
    kennzeichen_ = aufruf_.entwurf ? aufruf_.entwurf->kennzeichen : aufruf_.kennzeichen;
    // The mark at opening, passed to kennzeichenSchreiben so that a view can tell whether it
    // changed.
    kennzeichenAlt_ = kennzeichen_;
    const std::string nummer = std::to_string(aufruf_.buchungsNr);
    caption = kennzeichen_ == "O"
                  ? programm_.LadeText(TextBuchungNr) + nummer + programm_.LadeText(TextIstOffenerPosten)
                  : programm_.LadeText(TextMemoZuBuchung) + nummer;
    loeschenAktiv_ = !kennzeichen_.empty();
    // A pending draft text is shown instead of the file, and a posting without a mark is not
    // looked up at all.
    if (aufruf_.entwurf && aufruf_.entwurf->aktion == MemoEntwurf::Aktion::Speichern) {
      text_ = aufruf_.entwurf->text;
    } else if (!kennzeichen_.empty()) {
      // A read failure is reported and the window still opens.
      if (!MemoLesen(b_.buchhaltungsPfad, MemoBezugBuchung(aufruf_.buchungsNr), fund, fehler))
        Gescheitert(TextDateiNichtLesbar, fehler);
      text_ = fund.text;
      memoPosition_ = fund.position;
    }
  } else {
    const bool gueltig = KontenTabelle::IndexGueltig(aufruf_.kontoIndex);
    caption = programm_.LadeText(TextMemoZurPlanung) + " " +
              std::to_string(gueltig ? b_.konten[aufruf_.kontoIndex].kontoNr : 0);
    if (gueltig && !MemoLesen(b_.buchhaltungsPfad, MemoBezugKonto(aufruf_.kontoIndex), fund, fehler))
      Gescheitert(TextDateiNichtLesbar, fehler);
    text_ = fund.text;
    memoPosition_ = fund.position;
    // An account memo can be deleted only when a stored record was found.
    loeschenAktiv_ = memoPosition_ != 0;
  }
  KnoepfeSetzen();
}

// An open item can be confirmed even with an empty text; a plain memo needs text.
void MemoModell::KnoepfeSetzen() { okAktiv_ = druckenAktiv_ = kennzeichen_ == "O" || !text_.empty(); }

const std::string& MemoModell::TextAendern(std::string_view text) {
  text_ = MemoKuerzen(text);
  KnoepfeSetzen();
  return text_;
}

void MemoModell::OpBoxKlick(bool angehakt) {
  kennzeichen_ = angehakt ? "O" : "M";
  // The mark changes at once and stays when the window is cancelled; it is
  // this caller's mark only.
  if (aufruf_.entwurf) aufruf_.entwurf->kennzeichen = kennzeichen_;
  KnoepfeSetzen();
}

bool MemoModell::Gescheitert(TextId id, const std::string& fehler) {
  DateiFehlerMelden(id, fehler, programm_.Ui(), programm_.Sprache());
  return false;
}

void MemoModell::Ok() {
  if (!okAktiv_) return;
  std::string fehler;
  std::uint32_t geschrieben = 0;
  if (buchungsMemo_) {
    // Any mark other than "O" is written as "M", so confirming an unmarked posting gives it a memo
    // mark.
    const std::string neu = kennzeichen_ == "O" ? "O" : "M";
    if (aufruf_.entwurf) {
      aufruf_.entwurf->aktion = MemoEntwurf::Aktion::Speichern;
      aufruf_.entwurf->text = text_;
      aufruf_.entwurf->kennzeichen = neu;
    } else {
      if (!MemoSpeichern(b_.buchhaltungsPfad, memoPosition_, MemoBezugBuchung(aufruf_.buchungsNr), text_, geschrieben,
                         fehler)) {
        Gescheitert(TextDateiNichtSchreibbar, fehler);
        return;
      }
      if (aufruf_.kennzeichenSchreiben) aufruf_.kennzeichenSchreiben(neu, kennzeichenAlt_);
    }
    kennzeichen_ = neu;
  } else {
    // An account line outside the table leaves OK without effect and the window open.
    if (!KontenTabelle::IndexGueltig(aufruf_.kontoIndex)) return;
    if (!MemoSpeichern(b_.buchhaltungsPfad, memoPosition_, MemoBezugKonto(aufruf_.kontoIndex), text_, geschrieben,
                       fehler)) {
      Gescheitert(TextDateiNichtSchreibbar, fehler);
      return;
    }
    b_.konten[aufruf_.kontoIndex].hatPlanMemo = 1;
    b_.strukturGeaendert = true;
    if (aufruf_.planMemoGeaendert) aufruf_.planMemoGeaendert(true);
  }
  // With a draft nothing was written, so geschrieben is still 0 here.
  memoPosition_ = geschrieben;
  Schliessen();
}

void MemoModell::Loeschen() {
  if (!loeschenAktiv_) return;
  text_.clear();
  std::string fehler;
  if (aufruf_.entwurf) {
    aufruf_.entwurf->aktion = MemoEntwurf::Aktion::Loeschen;
    aufruf_.entwurf->text.clear();
    aufruf_.entwurf->kennzeichen.clear();
  } else if (!MemoFreigeben(b_.buchhaltungsPfad, memoPosition_, fehler)) {
    Gescheitert(TextDateiNichtSchreibbar, fehler);
    return;
  }
  memoPosition_ = 0;
  kennzeichen_.clear();
  if (buchungsMemo_) {
    if (!aufruf_.entwurf && aufruf_.kennzeichenSchreiben) aufruf_.kennzeichenSchreiben("", kennzeichenAlt_);
  } else {
    if (KontenTabelle::IndexGueltig(aufruf_.kontoIndex)) b_.konten[aufruf_.kontoIndex].hatPlanMemo = 0;
    b_.strukturGeaendert = true;
    if (aufruf_.planMemoGeaendert) aufruf_.planMemoGeaendert(false);
  }
  Schliessen();
}

void MemoModell::Abbrechen() { Schliessen(); }

void MemoModell::Drucken() {
  if (!druckenAktiv_) return;
  if (!aufruf_.drucken) {
    NichtVerfuegbarMelden(programm_.Ui(), programm_.Sprache(), OhneKurztaste(druckenText));
    return;
  }
  // The window stays open.
  aufruf_.drucken(buchungsMemo_, buchungsMemo_ ? aufruf_.buchungsNr : aufruf_.kontoIndex,
                  std::string(OhneRandLeerzeichen(text_)));
}

void MemoModell::Schliessen() {
  // Repeated calls do nothing, so the return hook runs at most once.
  if (geschlossen_) return;
  geschlossen_ = true;
  if (aufruf_.zurueck) aufruf_.zurueck();
}

}  // namespace kalvio
