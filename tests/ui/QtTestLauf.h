// All window test classes live in one program: each class registers itself
// under its name, and the program runs the class named by its first argument.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace kalvio::test {

using QtTestStart = std::function<int(int argc, char** argv)>;

std::map<std::string, QtTestStart>& QtTestKlassen();

inline bool QtTestRegistrieren(const char* name, QtTestStart start) {
  QtTestKlassen().emplace(name, std::move(start));
  return true;
}

}  // namespace kalvio::test

// Takes the place of QTEST_MAIN: the class runs when the program is started
// with its name.
#define KALVIO_QTEST(Klasse)                                                \
  [[maybe_unused]] static const bool kalvioQtTest_##Klasse =                \
      kalvio::test::QtTestRegistrieren(#Klasse, [](int argc, char** argv) { \
        Klasse test;                                                        \
        return QTest::qExec(&test, argc, argv);                             \
      });
