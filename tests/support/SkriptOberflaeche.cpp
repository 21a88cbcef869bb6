/*
 * Answers dialogs from a queue of scripted steps. The Erwarte methods append steps, and each
 * dialog call takes the front step through Naechster, which records a problem instead when the
 * kind does not match. Probleme then reports those mismatches and every step still queued.
 */
#include "SkriptOberflaeche.h"

namespace kalvio::test {
namespace {

// Indexed by the value of Art, so the names must stay in the order of its members.
const char* Name(int art) {
  static const char* const namen[] = {"message box", "input box", "file open dialog", "file save dialog"};
  return namen[art];
}

}  // namespace

SkriptOberflaeche& SkriptOberflaeche::ErwarteMeldung(std::string textTeil, Antwort antwort) {
  skript_.push_back({Art::Meldung, std::move(textTeil), antwort, std::nullopt});
  return *this;
}

SkriptOberflaeche& SkriptOberflaeche::ErwarteEingabe(std::optional<std::string> antwort) {
  skript_.push_back({Art::Eingabe, {}, Antwort::Ok, std::move(antwort)});
  return *this;
}

SkriptOberflaeche& SkriptOberflaeche::ErwarteDateiOeffnen(std::optional<std::string> antwort) {
  skript_.push_back({Art::DateiOeffnen, {}, Antwort::Ok, std::move(antwort)});
  return *this;
}

SkriptOberflaeche& SkriptOberflaeche::ErwarteDateiSpeichern(std::optional<std::string> antwort) {
  skript_.push_back({Art::DateiSpeichern, {}, Antwort::Ok, std::move(antwort)});
  return *this;
}

// Only the front step can answer. On a mismatch nothing is removed, so the waiting step can still
// be taken by a later dialog of its kind.
std::optional<SkriptOberflaeche::Schritt> SkriptOberflaeche::Naechster(Art art, const std::string& beschreibung) {
  if (skript_.empty() || skript_.front().art != art) {
    probleme_.push_back(std::string("unexpected ") + Name(static_cast<int>(art)) + ": " + beschreibung);
    return std::nullopt;
  }
  Schritt schritt = skript_.front();
  skript_.pop_front();
  return schritt;
}

// The message is recorded even when unexpected, and is then answered Abbrechen. A text that lacks
// textTeil is recorded as a problem but still takes the step and its answer; an empty textTeil
// matches any text.
Antwort SkriptOberflaeche::Melden(const Meldung& meldung) {
  meldungen.push_back(meldung);
  const auto schritt = Naechster(Art::Meldung, meldung.text);
  if (!schritt) return Antwort::Abbrechen;
  if (meldung.text.find(schritt->textTeil) == std::string::npos) {
    probleme_.push_back("message box \"" + meldung.text + "\" does not contain \"" + schritt->textTeil + "\"");
  }
  return schritt->antwort;
}

std::optional<std::string> SkriptOberflaeche::Eingabe(const std::string& aufforderung, const std::string&,
                                                      const std::string&) {
  const auto schritt = Naechster(Art::Eingabe, aufforderung);
  // A step without text stands for a cancelled input; the title and the default are not checked.
  return schritt ? schritt->text : std::nullopt;
}

std::optional<std::string> SkriptOberflaeche::DateiOeffnen(const DateiDialog& dialog) {
  dateiDialoge.push_back(dialog);
  const auto schritt = Naechster(Art::DateiOeffnen, dialog.titel);
  return schritt ? schritt->text : std::nullopt;
}

std::optional<std::string> SkriptOberflaeche::DateiSpeichern(const DateiDialog& dialog) {
  dateiDialoge.push_back(dialog);
  const auto schritt = Naechster(Art::DateiSpeichern, dialog.titel);
  return schritt ? schritt->text : std::nullopt;
}

// Mismatches come first, then one line for each step that was never taken.
std::string SkriptOberflaeche::Probleme() const {
  std::string text;
  for (const auto& problem : probleme_) text += problem + "\n";
  for (const auto& schritt : skript_) {
    text += std::string("expected ") + Name(static_cast<int>(schritt.art)) + " did not come";
    if (!schritt.textTeil.empty()) text += ": \"" + schritt.textTeil + "\"";
    text += "\n";
  }
  return text;
}

}  // namespace kalvio::test
