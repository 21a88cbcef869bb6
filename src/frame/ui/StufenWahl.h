// The frame of the four levels of detail (radio buttons "Stufe1" to
// "Stufe4" in the frame "Frame1"), as the statements and the overviews
// offer it.
#pragma once

#include <QGroupBox>
#include <QRadioButton>
#include <QString>
#include <array>
#include <functional>

namespace kalvio {

struct StufenWahl {
  QGroupBox* rahmen = nullptr;
  std::array<QRadioButton*, 4> knoepfe{};
};

// `text(stufe)` labels a level (1 to 4); a click calls `gewaehlt(stufe)`.
StufenWahl StufenWahlBauen(QWidget* eltern, const QString& titel, const std::function<QString(int)>& text,
                           std::function<void(int)> gewaehlt);

}  // namespace kalvio
