// The golden files the exports are compared with byte for byte;
// KALVIO_GOLDEN_UPDATE=1 writes them anew after a deliberate change.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace kalvio::test {

inline std::filesystem::path GoldenVerzeichnis() { return std::filesystem::path(__FILE__).parent_path() / "golden"; }

// Compares with golden file `name`; KALVIO_GOLDEN_UPDATE=1 writes it instead.
inline void GoldenVergleichen(const std::string& name, const std::string& inhalt) {
  const std::filesystem::path pfad = GoldenVerzeichnis() / name;
  const char* neu = std::getenv("KALVIO_GOLDEN_UPDATE");
  if (neu && std::string(neu) == "1") {
    std::ofstream(pfad, std::ios::binary) << inhalt;
    return;
  }
  std::ifstream datei(pfad, std::ios::binary);
  ASSERT_TRUE(datei) << "golden file missing: " << pfad << " (KALVIO_GOLDEN_UPDATE=1 writes it)";
  std::ostringstream erwartet;
  erwartet << datei.rdbuf();
  EXPECT_EQ(inhalt, erwartet.str()) << "differs from " << pfad;
}

}  // namespace kalvio::test
