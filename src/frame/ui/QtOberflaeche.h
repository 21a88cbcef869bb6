// The user-facing port with Qt's dialogs. Message boxes, input box and file
// dialogs open over the active window.
#pragma once

#include <QPointer>

#include "base/Oberflaeche.h"
#include "base/Texte.h"
#include "frame/ui/HilfeFenster.h"
#include "frame/ui/Indicator_Form.h"
#include "frame/ui/Message.h"
#include "frame/ui/QtUebersetzung.h"

namespace kalvio {

class Programm;

class QtOberflaeche final : public Oberflaeche {
 public:
  QtOberflaeche();
  ~QtOberflaeche() override;

  // The texts of the display language, for the windows this port opens.
  void TexteSetzen(const Texte* texte) { texte_ = texte; }
  // The program whose window registry holds the calculator (and its texts).
  void ProgrammSetzen(Programm* programm);

  Antwort Melden(const Meldung& meldung) override;
  std::optional<std::string> Eingabe(const std::string& aufforderung, const std::string& titel,
                                     const std::string& vorgabe) override;
  std::optional<std::string> DateiOeffnen(const DateiDialog& dialog) override;
  std::optional<std::string> DateiSpeichern(const DateiDialog& dialog) override;
  void WarteFensterZeigen(const std::string& titel) override;
  void Fortschritt(int prozent) override;
  void WarteFensterSchliessen() override;
  void HinweisZeigen(const std::string& text) override;
  void HinweisSchliessen() override;
  void Sanduhr(bool an) override;
  void HilfeZeigen(const std::string& datei, int kontext) override;
  // Qt's own dialogs in the display language.
  void SpracheWechseln(int sprachNr) override { uebersetzung_.Laden(sprachNr); }
  bool RechnerAktiv() const override;
  void RechnerZeigen() override;

  HilfeFenster* Hilfe() const { return hilfe_; }
  Indicator_Form* WarteFenster() const { return warten_; }
  Message* Hinweis() const { return hinweis_; }

 private:
  const Texte* texte_ = nullptr;
  Programm* programm_ = nullptr;
  QPointer<Indicator_Form> warten_;
  QPointer<Message> hinweis_;
  QPointer<HilfeFenster> hilfe_;
  QtUebersetzung uebersetzung_;
  int sanduhren_ = 0;
};

}  // namespace kalvio
