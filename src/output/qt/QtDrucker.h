// The printer on Qt: a QPainter on a QPrinter (a system printer or a PDF
// file), twips mapped to the device by its resolution, the printable area as
// the page. "Arial" and "Courier New" are printed in their metric-compatible
// substitutes where they are not installed.
#pragma once

#include <QFont>
#include <QPainter>
#include <memory>

#include "output/Drucker.h"

class QPrinter;

namespace kalvio {

// The family that prints `name`: the font itself, else its metric-compatible
// substitute; empty when neither is installed.
QString DruckFamilie(const QString& name);

class QtDrucker : public Drucker {
 public:
  // Prints on `drucker`, which must outlive this.
  explicit QtDrucker(QPrinter& drucker);
  // Prints on a printer of its own.
  explicit QtDrucker(std::unique_ptr<QPrinter> drucker);
  ~QtDrucker() override;

  int TextBreite(std::string_view text) const override;
  int TextHoehe() const override;
  int ZeichenBreite() const override;
  int SeitenBreite() const override;
  int SeitenHoehe() const override;
  bool Fehler() const override { return fehler_; }

 protected:
  bool SchriftWaehlen(const SchriftZustand& schrift) override;
  void TextAusgeben(int x, int y, std::string_view text) override;
  void LinieAusgeben(int x1, int y1, int x2, int y2, int breite) override;
  void SeiteBeginnen(int seite) override;
  void AusrichtungSetzen(bool quer) override;
  bool Beenden() override;
  void Abbrechen() override;

 private:
  double Pixel(int twips) const;
  int Twips(double pixel) const;

  std::unique_ptr<QPrinter> eigener_;
  QPrinter& drucker_;
  QPainter painter_;
  QFont schrift_;
  bool fehler_ = false;
};

}  // namespace kalvio
