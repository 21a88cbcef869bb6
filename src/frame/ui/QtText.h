// The core's texts (UTF-8 std::string) as Qt strings, for every window.
#pragma once

#include <QString>
#include <string>

namespace kalvio {

inline QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace kalvio
