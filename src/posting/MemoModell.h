// The memo window Memo_Form: reads, writes and deletes the memo of one
// posting or of one account's planning, with the posting's mark ("M" for a
// memo, "O" for an open item). The Qt window shows the model's state and
// passes every event on.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "frame/Fensternamen.h"
#include "frame/Programm.h"
#include "ledger/Buchhaltung.h"
#include "posting/MemoEntwurf.h"

namespace kalvio {

// The callers, by the names they open the window with.
inline constexpr const char* MemoVonBuchungsformular = "Buchungsformular";
inline constexpr const char* MemoVonKontoblatt = fensternamen::Kontoblatt;
inline constexpr const char* MemoVonBuchSuchForm = fensternamen::BuchSuchForm;
inline constexpr const char* MemoVonJournal = "Journal";
inline constexpr const char* MemoVonPlanKtoForm = fensternamen::PlanKtoForm;
inline constexpr const char* MemoVonMonUeberForm = fensternamen::MonUeberForm;
inline constexpr const char* MemoVonJahrUeberForm = fensternamen::JahrUeberForm;

// What the opening window hands over. Each caller holds its own mark.
struct MemoAufruf {
  std::string aufrufer;  // MemoAufrufer: one of the names above
  // Posting memo: the posting and its current mark ("", "M" or "O").
  int buchungsNr = 0;
  std::string kennzeichen;
  // From the posting window: the draft of the posting being entered. The
  // window reads and changes the draft instead of the memo file; the mark
  // of an OPBox click goes into it at once.
  MemoEntwurf* entwurf = nullptr;
  // Account memo: the account's line.
  int kontoIndex = 0;

  // Posting memo from a view: the memo was stored (OK) or deleted, the
  // posting's record is to be written again with `neu`; `alt` is the mark
  // at opening (the views mark themselves out of date when they differ).
  std::function<void(const std::string& neu, const std::string& alt)> kennzeichenSchreiben;
  // Account memo: it now exists (OK) or not (Löschen); the caller shows or
  // clears its mark.
  std::function<void(bool vorhanden)> planMemoGeaendert;
  // The window closes after OK, Löschen or Abbrechen: the posting window
  // restores its focus.
  std::function<void()> zurueck;
  // Drucken: the memo printed (MemoArt "BUCHMEMO" or "PLANMEMO"); empty
  // while there is no printing.
  std::function<void(bool buchungsMemo, int nummer, const std::string& text)> drucken;
};

class MemoModell {
 public:
  MemoModell(Programm& programm, Buchhaltung& buchhaltung, MemoAufruf aufruf);

  // Opening: captions, the memo read, the buttons.
  void Laden();

  std::string caption, okText, abbrechenText, druckenText, loeschenText, opBoxText;

  bool BuchungsMemo() const { return buchungsMemo_; }
  const std::string& Text() const { return text_; }
  bool OpBoxSichtbar() const { return buchungsMemo_; }
  bool OpBox() const { return kennzeichen_ == "O"; }
  bool OkAktiv() const { return okAktiv_; }
  bool DruckenAktiv() const { return druckenAktiv_; }
  bool LoeschenAktiv() const { return loeschenAktiv_; }
  const std::string& Kennzeichen() const { return kennzeichen_; }
  std::uint32_t MemoPosition() const { return memoPosition_; }

  // Text1 changed: the text kept within the 500 stored bytes (a line break
  // takes two); returns what the field is to show.
  const std::string& TextAendern(std::string_view text);
  void OpBoxKlick(bool angehakt);

  // A failure of the memo file is shown and leaves the window open.
  void Ok();
  void Loeschen();
  void Abbrechen();
  void Drucken();

  bool Geschlossen() const { return geschlossen_; }

 private:
  void KnoepfeSetzen();
  bool Gescheitert(TextId id, const std::string& fehler);
  void Schliessen();

  Programm& programm_;
  Buchhaltung& b_;
  MemoAufruf aufruf_;
  bool buchungsMemo_ = true;
  std::string text_;
  std::string kennzeichen_;
  std::string kennzeichenAlt_;
  std::uint32_t memoPosition_ = 0;
  bool okAktiv_ = false, druckenAktiv_ = false, loeschenAktiv_ = false;
  bool geschlossen_ = false;
};

}  // namespace kalvio
