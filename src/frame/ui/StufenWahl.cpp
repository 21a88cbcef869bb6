/*
 * Builds a group box with four radio buttons for levels 1 to 4. A caller's function gives each
 * button its label, and a caller's callback is told which level was clicked. The returned struct
 * points to widgets that belong to the group box.
 */
#include "frame/ui/StufenWahl.h"

#include <QButtonGroup>
#include <QVBoxLayout>

namespace kalvio {

StufenWahl StufenWahlBauen(QWidget* eltern, const QString& titel, const std::function<QString(int)>& text,
                           std::function<void(int)> gewaehlt) {
  StufenWahl wahl;
  wahl.rahmen = new QGroupBox(titel, eltern);
  wahl.rahmen->setObjectName("Frame1");
  auto* optionen = new QVBoxLayout(wahl.rahmen);
  auto* gruppe = new QButtonGroup(wahl.rahmen);
  for (int stufe = 1; stufe <= 4; ++stufe) {
    auto* knopf = new QRadioButton(text(stufe), wahl.rahmen);
    knopf->setObjectName(QString("Stufe%1").arg(stufe));
    gruppe->addButton(knopf);
    optionen->addWidget(knopf);
    // Each lambda captures its own copy of the level, so every button reports its own number after
    // the loop has moved on.
    QObject::connect(knopf, &QRadioButton::clicked, wahl.rahmen, [gewaehlt, stufe] { gewaehlt(stufe); });
    wahl.knoepfe[static_cast<std::size_t>(stufe - 1)] = knopf;
  }
  return wahl;
}

}  // namespace kalvio
