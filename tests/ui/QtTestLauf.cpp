// The window test program: `kalvio_ui_tests CLASS [QtTest options]` runs one
// test class, `kalvio_ui_tests` alone lists them.
#include "ui/QtTestLauf.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <vector>

#include "planning/UebersichtBerichte.h"
#include "statements/BilanzBerichte.h"
#include "views/AnsichtsBerichte.h"

namespace kalvio::test {

std::map<std::string, QtTestStart>& QtTestKlassen() {
  static std::map<std::string, QtTestStart> klassen;
  return klassen;
}

}  // namespace kalvio::test

int main(int argc, char** argv) {
  auto& klassen = kalvio::test::QtTestKlassen();
  if (argc < 2 || !klassen.contains(argv[1])) {
    std::fprintf(stderr, "usage: %s CLASS [QtTest options]\nclasses:\n", argv[0]);
    for (const auto& [name, start] : klassen) std::fprintf(stderr, "  %s\n", name.c_str());
    return argc < 2 ? 0 : 2;
  }
  // QTEST_MAIN's set-up: the application with widgets and the test's name
  // in the place of the program's.
  QApplication app(argc, argv);
  app.setAttribute(Qt::AA_Use96Dpi, true);
  // Window sizes and column widths the windows keep go to a directory of this run, never the user's.
  const QTemporaryDir einstellungen;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, einstellungen.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, einstellungen.path());
  QCoreApplication::setOrganizationName("KalvioTest");
  // The reports as the desktop program registers them at its start.
  kalvio::AnsichtsBerichteEintragen(kalvio::Berichte());
  kalvio::BilanzBerichteEintragen(kalvio::Berichte());
  kalvio::UebersichtBerichteEintragen(kalvio::Berichte());
  std::vector<char*> argumente{argv[0]};
  for (int i = 2; i < argc; ++i) argumente.push_back(argv[i]);
  return klassen.at(argv[1])(static_cast<int>(argumente.size()), argumente.data());
}
