// A fresh directory for one test, removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kalvio::test {

class TempVerzeichnis {
 public:
  TempVerzeichnis();
  ~TempVerzeichnis();
  TempVerzeichnis(const TempVerzeichnis&) = delete;
  TempVerzeichnis& operator=(const TempVerzeichnis&) = delete;

  const std::filesystem::path& Pfad() const { return pfad_; }
  // Writes a file in the directory and returns its path.
  std::filesystem::path Schreiben(std::string_view name, std::string_view inhalt) const;
  std::string Lesen(std::string_view name) const;
  // The names of the directory's entries, sorted.
  std::vector<std::string> Namen() const;

 private:
  std::filesystem::path pfad_;
};

}  // namespace kalvio::test
