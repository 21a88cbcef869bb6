/*
 * Implements the Drucker device hooks by appending one DruckOperation for each call, stamped with
 * the current page and font state. Metric queries are answered with fixed em-based values. Tests
 * read protokoll directly, or through Texte and Zeilen, which filter and group the recorded texts.
 */
#include "output/ProtokollDrucker.h"

#include <algorithm>
#include <map>
#include <string_view>

namespace kalvio {

int ProtokollDrucker::TextBreite(std::string_view text) const {
  int breite = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // UTF-8 continuation bytes are skipped so that each character counts once; the broken bar is
    // recognised by its lead byte.
    if ((c & 0xC0) == 0x80) continue;
    const bool schmal = std::string_view(" .,:;'!|il").find(static_cast<char>(c)) != std::string_view::npos ||
                        text.substr(i).starts_with("\xC2\xA6");
    const bool breit = c == 'M' || c == 'W';
    // For an em of 200, "Mi." is 200 + 50 + 50 = 300.
    breite += schmal ? Em() / 4 : breit ? Em() : Em() / 2;
  }
  return breite;
}

int ProtokollDrucker::TextHoehe() const { return Em() * 115 / 100; }

// Rounded to the nearest unit: an em of 200 gives (9400 + 50) / 100 = 94.
int ProtokollDrucker::ZeichenBreite() const { return (Em() * 47 + 50) / 100; }

std::vector<const DruckOperation*> ProtokollDrucker::Texte(int seite) const {
  std::vector<const DruckOperation*> texte;
  for (const DruckOperation& op : protokoll)
    if (op.art == DruckOperation::Art::Text && (seite == 0 || op.seite == seite)) texte.push_back(&op);
  return texte;
}

std::vector<std::string> ProtokollDrucker::Zeilen(int seite) const {
  std::map<std::pair<int, int>, std::vector<const DruckOperation*>> nachZeile;
  // The map orders lines by page, then by y; stable_sort keeps the recording order of texts at the
  // same x.
  for (const DruckOperation* op : Texte(seite)) nachZeile[{op->seite, op->y}].push_back(op);
  std::vector<std::string> zeilen;
  for (auto& [stelle, ops] : nachZeile) {
    std::stable_sort(ops.begin(), ops.end(), [](auto* a, auto* b) { return a->x < b->x; });
    std::string zeile;
    for (const DruckOperation* op : ops) zeile += op->text;
    zeilen.push_back(std::move(zeile));
  }
  return zeilen;
}

// This is the number of the last page begun, not a count of page records.
int ProtokollDrucker::Seiten() const { return seite_; }

bool ProtokollDrucker::SchriftWaehlen(const SchriftZustand& schrift) { return schriften.contains(schrift.name); }

void ProtokollDrucker::TextAusgeben(int x, int y, std::string_view text) {
  protokoll.push_back({DruckOperation::Art::Text, std::string(text), x, y, 0, 0, seite_, Zustand()});
}

void ProtokollDrucker::LinieAusgeben(int x1, int y1, int x2, int y2, int) {
  protokoll.push_back({DruckOperation::Art::Linie, {}, x1, y1, x2, y2, seite_, Zustand()});
}

void ProtokollDrucker::SeiteBeginnen(int seite) {
  // Set before recording, so that the page record carries the new number.
  seite_ = seite;
  protokoll.push_back({DruckOperation::Art::Seite, {}, 0, 0, 0, 0, seite_, Zustand()});
}

void ProtokollDrucker::AusrichtungSetzen(bool quer) {
  protokoll.push_back({DruckOperation::Art::Ausrichtung, quer ? "quer" : "hoch", 0, 0, 0, 0, seite_, Zustand()});
}

bool ProtokollDrucker::Beenden() {
  protokoll.push_back({DruckOperation::Art::Ende, {}, 0, 0, 0, 0, seite_, Zustand()});
  return endeGelingt;
}

void ProtokollDrucker::Abbrechen() {
  protokoll.push_back({DruckOperation::Art::Abbruch, {}, 0, 0, 0, 0, seite_, Zustand()});
}

}  // namespace kalvio
