// The printer the layouts print on: a page in twips with a current position,
// a font (name, size, bold, underline), text that stays on its line, line
// ends, character-column tabs, drawn rules, pages and the end of the
// document. The position rules live here once; a back end only measures,
// draws and turns pages (Qt on a real printer or a PDF file, the recording
// printer of the tests).
#pragma once

#include <string>
#include <string_view>

namespace kalvio {

inline constexpr int TwipsJePunkt = 20;

struct SchriftZustand {
  std::string name;
  double punkte = 10;
  bool fett = false;
  bool unterstrichen = false;
};

class Drucker {
 public:
  virtual ~Drucker() = default;

  // Sets font name and size and the line width 2. False when neither the font
  // nor a metric-compatible substitute is installed; the font stays as it was.
  bool Schrift(const std::string& name, double punkte);
  void Fett(bool an);
  void Unterstrichen(bool an);
  const SchriftZustand& Zustand() const { return schrift_; }

  // CurrentX and CurrentY: the print position, from the top left corner of
  // the printable area.
  int x = 0;
  int y = 0;

  // Prints at the position; the position moves to the end of the text.
  void Drucken(std::string_view text);
  // The next line: x back to the margin, y one line lower.
  void ZeilenEnde();
  // Column n (from 1, in average character widths of the current font) of
  // this line, or of the next line when the position already lies beyond it.
  void Spalte(int n);
  int SpaltenX(int n) const { return (n - 1) * ZeichenBreite(); }

  virtual int TextBreite(std::string_view text) const = 0;
  // The height of a line of the current font.
  virtual int TextHoehe() const = 0;
  // The average character width of the current font.
  virtual int ZeichenBreite() const = 0;

  // A rule of width 2 from (x1, y1) to (x2, y2); the position stays at its end.
  void Linie(int x1, int y1, int x2, int y2);

  // The printable area.
  virtual int SeitenBreite() const = 0;
  virtual int SeitenHoehe() const = 0;
  bool Querformat() const { return quer_; }
  void QuerformatSetzen(bool quer);

  // The next page starts only when something is printed on it, so a
  // document never ends with an empty page.
  void NeueSeite();
  int Seite() const { return seite_; }
  // Sends the document; false when the device reports a failure.
  bool DokumentEnde();
  // Throws the document away (a job that cannot go on).
  void DokumentAbbrechen();
  // The device failed (could not start, reported an error); the job is not
  // printed.
  virtual bool Fehler() const { return false; }

 protected:
  // What a back end provides.
  virtual bool SchriftWaehlen(const SchriftZustand& schrift) = 0;
  virtual void TextAusgeben(int x, int y, std::string_view text) = 0;  // y: the top of the line
  virtual void LinieAusgeben(int x1, int y1, int x2, int y2, int breite) = 0;
  virtual void SeiteBeginnen(int seite) = 0;  // seite 1 is the first page
  virtual void AusrichtungSetzen(bool quer) = 0;
  virtual bool Beenden() = 0;
  virtual void Abbrechen() = 0;

 private:
  // Starts the page that NeueSeite announced, or the first page; moves to a
  // fresh page when a line of text would run past the bottom.
  void Platz(int hoehe);

  SchriftZustand schrift_;
  int seite_ = 0;
  bool seiteOffen_ = false;
  bool quer_ = false;
  bool beendet_ = false;
};

}  // namespace kalvio
