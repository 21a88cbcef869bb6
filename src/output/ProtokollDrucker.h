// A printer that prints nothing but records every operation with its
// position and font, with fixed metrics: the layouts' tests read the record.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "output/Drucker.h"

namespace kalvio {

struct DruckOperation {
  enum class Art { Text, Linie, Seite, Ausrichtung, Ende, Abbruch };
  Art art = Art::Text;
  std::string text;
  int x = 0, y = 0;    // Text: top left; Linie: start
  int x2 = 0, y2 = 0;  // Linie: end
  int seite = 0;
  SchriftZustand schrift;
};

// Metrics: an em of `punkte` * 20 twips; blanks, "¦" and ".,:;'!|il" are a
// quarter em wide, "M" and "W" a whole em, every other character half an em; the average character
// width is 0.47 em and a line 1.15 em high.
class ProtokollDrucker : public Drucker {
 public:
  // The printable area of an A4 page with a 0.25 inch border.
  explicit ProtokollDrucker(int breite = 11186, int hoehe = 16118) : breite_(breite), hoehe_(hoehe) {}

  std::vector<DruckOperation> protokoll;
  // Fonts "installed"; any other name is refused.
  std::set<std::string> schriften = {"Arial", "Courier New"};
  bool endeGelingt = true;  // what the device reports at the end

  int TextBreite(std::string_view text) const override;
  int TextHoehe() const override;
  int ZeichenBreite() const override;
  int SeitenBreite() const override { return Querformat() ? hoehe_ : breite_; }
  int SeitenHoehe() const override { return Querformat() ? breite_ : hoehe_; }

  // The texts of page `seite` (0: all pages) in order.
  std::vector<const DruckOperation*> Texte(int seite = 0) const;
  // The lines of page `seite` (0: all): the texts of one y joined, in x order.
  std::vector<std::string> Zeilen(int seite = 0) const;
  int Seiten() const;

 protected:
  bool SchriftWaehlen(const SchriftZustand& schrift) override;
  void TextAusgeben(int x, int y, std::string_view text) override;
  void LinieAusgeben(int x1, int y1, int x2, int y2, int breite) override;
  void SeiteBeginnen(int seite) override;
  void AusrichtungSetzen(bool quer) override;
  bool Beenden() override;
  void Abbrechen() override;

 private:
  int Em() const { return static_cast<int>(Zustand().punkte * TwipsJePunkt); }
  int breite_, hoehe_;
  int seite_ = 0;
};

}  // namespace kalvio
