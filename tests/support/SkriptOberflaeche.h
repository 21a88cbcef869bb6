// A user-facing port for tests: answers dialogs from a script, in order, and
// records everything. A dialog the script does not expect, or one it
// expects and that never came, is reported by Probleme().
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Oberflaeche.h"

namespace kalvio::test {

class SkriptOberflaeche final : public Oberflaeche {
 public:
  // The next message box must contain `textTeil`; it is answered `antwort`.
  SkriptOberflaeche& ErwarteMeldung(std::string textTeil, Antwort antwort = Antwort::Ok);
  SkriptOberflaeche& ErwarteEingabe(std::optional<std::string> antwort);
  SkriptOberflaeche& ErwarteDateiOeffnen(std::optional<std::string> antwort);
  SkriptOberflaeche& ErwarteDateiSpeichern(std::optional<std::string> antwort);

  // Empty when every dialog came as scripted; else what went wrong.
  std::string Probleme() const;

  std::vector<Meldung> meldungen;
  std::vector<DateiDialog> dateiDialoge;                  // the open and save dialogs asked, as asked
  std::vector<std::pair<std::string, int>> hilfeAufrufe;  // file, context
  std::vector<std::string> ereignisse;                    // wait, note and hourglass windows
  int rechnerAufrufe = 0;
  bool rechnerAktiv = false;

  Antwort Melden(const Meldung& meldung) override;
  std::optional<std::string> Eingabe(const std::string& aufforderung, const std::string& titel,
                                     const std::string& vorgabe) override;
  std::optional<std::string> DateiOeffnen(const DateiDialog& dialog) override;
  std::optional<std::string> DateiSpeichern(const DateiDialog& dialog) override;
  void WarteFensterZeigen(const std::string& titel) override { ereignisse.push_back("warten:" + titel); }
  void Fortschritt(int prozent) override { ereignisse.push_back("fortschritt:" + std::to_string(prozent)); }
  void WarteFensterSchliessen() override { ereignisse.push_back("warten:zu"); }
  void HinweisZeigen(const std::string& text) override { ereignisse.push_back("hinweis:" + text); }
  void HinweisSchliessen() override { ereignisse.push_back("hinweis:zu"); }
  void Sanduhr(bool an) override { ereignisse.push_back(an ? "sanduhr:an" : "sanduhr:aus"); }
  void HilfeZeigen(const std::string& datei, int kontext) override { hilfeAufrufe.emplace_back(datei, kontext); }
  bool RechnerAktiv() const override { return rechnerAktiv; }
  void RechnerZeigen() override { ++rechnerAufrufe; }

 private:
  enum class Art { Meldung, Eingabe, DateiOeffnen, DateiSpeichern };
  struct Schritt {
    Art art;
    std::string textTeil;
    Antwort antwort = Antwort::Ok;
    std::optional<std::string> text;
  };
  std::optional<Schritt> Naechster(Art art, const std::string& beschreibung);

  std::deque<Schritt> skript_;
  std::vector<std::string> probleme_;
};

}  // namespace kalvio::test
