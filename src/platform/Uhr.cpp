/*
 * Reads the machine clock and splits it by local time into year, month, day and time fields.
 */
#include "platform/Uhr.h"

#include <ctime>

namespace kalvio {

Zeitpunkt SystemUhr::jetzt() const {
  const std::time_t jetzt = std::time(nullptr);
  std::tm teile{};
  localtime_r(&jetzt, &teile);
  return {teile.tm_year + 1900, teile.tm_mon + 1, teile.tm_mday, teile.tm_hour, teile.tm_min, teile.tm_sec};
}

}  // namespace kalvio
