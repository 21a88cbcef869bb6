// The option windows: frames of two (or more) option buttons, each frame
// over one setting, OK and Abbrechen. Option i of a frame sets the value
// i - 1; a setting of another value selects none of its options. A click
// takes effect at once; OK and Abbrechen only close the window.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frame/Programm.h"

namespace kalvio {

struct OptionenPlan {
  TextId caption = 0;
  TextId abbrechen = 0;
  TextId ersterRahmen = 0;  // the frames' titles follow one another
  TextId ersteOption = 0;   // the options' texts, frame by frame
  int optionenJeRahmen = 2;
  std::vector<int*> einstellungen{};  // one a frame
  bool* geaendert = nullptr;          // set by every click
  std::optional<int> hilfeKontext{};
  // After the click on option n (counted over all frames, from 1).
  std::function<void(int n)> nachKlick{};
};

class OptionenModell {
 public:
  OptionenModell(Programm& programm, OptionenPlan plan);
  virtual ~OptionenModell() = default;

  // Load: the captions.
  void Laden();

  std::string caption, okText, abbrechenText;
  std::vector<std::string> frameText;   // Frame1, Frame2, ...
  std::vector<std::string> optionText;  // Option1, Option2, ... over all frames

  int Rahmen() const { return static_cast<int>(plan_.einstellungen.size()); }
  int OptionenJeRahmen() const { return plan_.optionenJeRahmen; }
  int Optionen() const { return Rahmen() * OptionenJeRahmen(); }
  std::optional<int> HilfeKontext() const { return plan_.hilfeKontext; }

  // Option n (1 to Optionen()) selected.
  bool Option(int n) const;
  // A click on option n (1 to Optionen()); another number does nothing.
  void OptionKlick(int n);
  // OK and Abbrechen: the choices clicked stay in effect.
  void Schliessen() { geschlossen_ = true; }
  void Hilfe();
  bool Geschlossen() const { return geschlossen_; }

 protected:
  Programm& programm_;

 private:
  OptionenPlan plan_;
  bool geschlossen_ = false;
};

}  // namespace kalvio
