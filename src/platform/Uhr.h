// Today's date and time, behind an interface so that tests can fix the day.
#pragma once

namespace kalvio {

struct Zeitpunkt {
  int jahr = 2000;
  int monat = 1;
  int tag = 1;
  int stunde = 0;
  int minute = 0;
  int sekunde = 0;
};

class Uhr {
 public:
  virtual ~Uhr() = default;
  virtual Zeitpunkt jetzt() const = 0;
};

// The local time of the machine.
class SystemUhr final : public Uhr {
 public:
  Zeitpunkt jetzt() const override;
};

// Always answers the time it was set to.
class FesteUhr final : public Uhr {
 public:
  explicit FesteUhr(Zeitpunkt zeit) : zeit_(zeit) {}
  void stellen(Zeitpunkt zeit) { zeit_ = zeit; }
  Zeitpunkt jetzt() const override { return zeit_; }

 private:
  Zeitpunkt zeit_;
};

}  // namespace kalvio
