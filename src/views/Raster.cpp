/*
 * A grid whose rows sit in a vector but are addressed from 1. A row is valid when 1 ≤ zeile <
 * Zeilen(), and each accessor checks that range: outside it setters return false or do nothing,
 * readers give empty text, and Zeile throws. stand_ goes up on every change of rows, cells or
 * columns, but not on selection or top-row changes. The free helpers step up to the nearest valid
 * row, read posting numbers from cells and write the grid as tab-separated text.
 */
#include "views/Raster.h"

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string_view>

namespace kalvio {

void Raster::SpaltenSetzen(std::vector<RasterSpalte> spalten) {
  spalten_ = std::move(spalten);
  ++stand_;
}

void Raster::Zuruecksetzen() {
  // Leaves one empty row after clearing.
  Leeren();
  zeilen_.emplace_back();
}

void Raster::Leeren() {
  zeilen_.clear();
  // Clearing also resets the selection to row 1, the top row to 1 and the columns to 0.
  zeile_ = 1;
  spalte_ = auswahlVon_ = auswahlBis_ = 0;
  oben_ = 1;
  ++stand_;
}

void Raster::Anhaengen(RasterZeile zeile) {
  zeilen_.push_back(std::move(zeile));
  ++stand_;
}

void Raster::Entfernen(int zeile) {
  if (zeile < 1 || zeile >= Zeilen()) return;
  zeilen_.erase(zeilen_.begin() + (zeile - 1));
  // After the removal, a selection or top row now past the end moves up by exactly one row.
  if (zeile_ >= Zeilen() && zeile_ > 1) --zeile_;
  if (oben_ >= Zeilen() && oben_ > 1) --oben_;
  ++stand_;
}

void Raster::Ersetzen(int zeile, RasterZeile neu) {
  if (zeile < 1 || zeile >= Zeilen()) return;
  zeilen_[static_cast<std::size_t>(zeile - 1)] = std::move(neu);
  ++stand_;
}

const RasterZeile& Raster::Zeile(int zeile) const {
  // Unlike Zelle, an invalid row throws here instead of giving an empty value.
  if (zeile < 1 || zeile >= Zeilen()) throw std::out_of_range("grid row " + std::to_string(zeile));
  return zeilen_[static_cast<std::size_t>(zeile - 1)];
}

std::string Raster::Zelle(int zeile, int spalte) const {
  if (zeile < 1 || zeile >= Zeilen() || spalte < 0) return {};
  const auto& zellen = zeilen_[static_cast<std::size_t>(zeile - 1)].zellen;
  // A column past the row's cells reads as empty text.
  return static_cast<std::size_t>(spalte) < zellen.size() ? zellen[static_cast<std::size_t>(spalte)] : std::string{};
}

void Raster::ZelleSetzen(int zeile, int spalte, std::string text) {
  if (zeile < 1 || zeile >= Zeilen() || spalte < 0) return;
  auto& zellen = zeilen_[static_cast<std::size_t>(zeile - 1)].zellen;
  // The row's cells grow as needed, so any non-negative column can be set.
  if (static_cast<std::size_t>(spalte) >= zellen.size()) zellen.resize(static_cast<std::size_t>(spalte) + 1);
  zellen[static_cast<std::size_t>(spalte)] = std::move(text);
  ++stand_;
}

bool Raster::Auswaehlen(int zeile, int von, int bis) {
  if (zeile < 1 || zeile >= Zeilen()) return false;
  zeile_ = zeile;
  // The current column becomes the start of the selected range.
  spalte_ = von;
  auswahlVon_ = von;
  auswahlBis_ = bis;
  return true;
}

bool Raster::SpalteSetzen(int spalte) {
  if (spalte < 0 || spalte >= Spaltenzahl()) return false;
  spalte_ = spalte;
  return true;
}

bool Raster::ObersteZeileSetzen(int zeile) {
  if (zeile < 1 || zeile >= Zeilen()) return false;
  oben_ = zeile;
  return true;
}

int AuswahlNaechsteZeile(Raster& raster, int zeile, int von, int bis, int mindestens) {
  // Steps from `zeile` toward row 1 until the grid accepts one. Example: valid rows up to 49 and
  // zeile 52 tries 52, 51, 50 and 49, and returns 49. It returns 0 if none at or above
  // `mindestens` is valid.
  for (; zeile >= mindestens; --zeile)
    if (raster.Auswaehlen(zeile, von, bis)) return zeile;
  return 0;
}

int ObersteNaechsteZeile(Raster& raster, int zeile, int mindestens) {
  for (; zeile >= mindestens; --zeile)
    if (raster.ObersteZeileSetzen(zeile)) return zeile;
  return 0;
}

int NummerInZelle(const Raster& raster, int zeile, int spalte) {
  const std::string text = raster.Zelle(zeile, spalte);
  // At most nine digits, so the value stays below 1,000,000,000 and fits an int.
  if (text.empty() || text.size() > 9) return 0;
  int nr = 0;
  for (const char c : text) {
    // Any non-digit gives 0, so "-3", " 5" and "12a" all read as no number.
    if (c < '0' || c > '9') return 0;
    nr = nr * 10 + (c - '0');
  }
  return nr;
}

namespace {

// Each line: the cells separated by tabs; the header first when asked.
template <typename Ausgabe>
void RasterZeilen(const Raster& raster, bool mitKopf, Ausgabe&& ausgeben) {
  const std::size_t spalten = static_cast<std::size_t>(raster.Spaltenzahl());
  // Shared empty text for missing cells, since the cell accessor returns a reference.
  static const std::string leer;
  const auto zeile = [&](auto zelle) {
    for (std::size_t s = 0; s < spalten; ++s) {
      // Tabs go only between cells. Each row gets exactly Spaltenzahl fields: short rows are
      // padded with empty ones and cells beyond the columns are dropped.
      if (s > 0) ausgeben(std::string_view("\t"));
      ausgeben(std::string_view(zelle(s)));
    }
    ausgeben(std::string_view("\n"));
  };
  if (mitKopf) {
    // A title of two lines stays on the header's one line.
    std::vector<std::string> titel;
    for (const RasterSpalte& s : raster.Spalten()) {
      titel.push_back(s.titel);
      std::replace(titel.back().begin(), titel.back().end(), '\n', ' ');
    }
    zeile([&](std::size_t s) -> const std::string& { return titel[s]; });
  }
  // Rows start at 1, matching the grid's addressing.
  for (int r = 1; r < raster.Zeilen(); ++r) {
    const std::vector<std::string>& zellen = raster.Zeile(r).zellen;
    zeile([&](std::size_t s) -> const std::string& { return s < zellen.size() ? zellen[s] : leer; });
  }
}

}  // namespace

std::string RasterText(const Raster& raster, bool mitKopf) {
  std::string text;
  RasterZeilen(raster, mitKopf, [&](std::string_view teil) { text += teil; });
  return text;
}

void RasterTextSchreiben(std::ostream& aus, const Raster& raster, bool mitKopf) {
  // In blocks: one write per block, not one per cell.
  constexpr std::size_t Block = 1 << 16;
  std::string puffer;
  puffer.reserve(Block + 1024);
  RasterZeilen(raster, mitKopf, [&](std::string_view teil) {
    puffer += teil;
    if (puffer.size() >= Block) {
      aus.write(puffer.data(), static_cast<std::streamsize>(puffer.size()));
      puffer.clear();
    }
  });
  // Writes whatever is left after the last full block, which may be nothing.
  aus.write(puffer.data(), static_cast<std::streamsize>(puffer.size()));
}

RasterZeile RasterZeileAus(const BerichtZeile& zeile, const std::vector<RasterFeld>& felder,
                           const FormatKontext& kontext, int nr) {
  RasterZeile raster;
  raster.art = zeile.art;
  raster.nr = nr;
  raster.zellen.reserve(felder.size());
  // One cell per field, in field order, each formatted from the report row's value for that field.
  for (const RasterFeld& f : felder) raster.zellen.push_back(f.format(zeile.Wert(f.feld), kontext));
  return raster;
}

}  // namespace kalvio
