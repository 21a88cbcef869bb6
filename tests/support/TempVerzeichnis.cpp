/*
 * Gives each test its own directory, made by mkdtemp under the system temp directory and deleted
 * recursively by the destructor. Files are written and read back in binary mode by name relative
 * to that directory, and Namen lists what a test left there.
 */
#include "TempVerzeichnis.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace kalvio::test {

TempVerzeichnis::TempVerzeichnis() {
  std::string vorlage = (std::filesystem::temp_directory_path() / "kalvio-test-XXXXXX").string();
  // mkdtemp replaces the trailing XXXXXX in the buffer in place, so vorlage then holds the created
  // name; throwing here means no object exists without its directory.
  if (!::mkdtemp(vorlage.data())) throw std::runtime_error("mkdtemp failed");
  pfad_ = vorlage;
}

TempVerzeichnis::~TempVerzeichnis() {
  // The error_code overload of remove_all keeps the destructor from throwing when removal fails.
  std::error_code fehler;
  std::filesystem::remove_all(pfad_, fehler);
}

std::filesystem::path TempVerzeichnis::Schreiben(std::string_view name, std::string_view inhalt) const {
  const auto pfad = pfad_ / std::string(name);
  std::ofstream(pfad, std::ios::binary) << inhalt;
  return pfad;
}

std::string TempVerzeichnis::Lesen(std::string_view name) const {
  std::ifstream datei(pfad_ / std::string(name), std::ios::binary);
  std::ostringstream inhalt;
  inhalt << datei.rdbuf();
  return inhalt.str();
}

std::vector<std::string> TempVerzeichnis::Namen() const {
  std::vector<std::string> namen;
  for (const auto& eintrag : std::filesystem::directory_iterator(pfad_))
    namen.push_back(eintrag.path().filename().string());
  // directory_iterator yields entries in no fixed order, so sorting makes the list comparable in
  // tests.
  std::sort(namen.begin(), namen.end());
  return namen;
}

}  // namespace kalvio::test
