// The regional settings of the desktop session, from Qt's locale.
#pragma once

#include <QLocale>

#include "platform/RegionaleEinstellungen.h"

namespace kalvio {

RegionaleEinstellungen RegionAusLocale(const QLocale& locale);

}  // namespace kalvio
