// After a carry-forward the client of the old accounting also lists the new
// one, and has it as its accounting chosen last.
#pragma once

#include <filesystem>
#include <string_view>

namespace kalvio {

// MandantNachfolger: the first client (in record order) that lists
// `alterName` and either lists `neuerName` already (both ignoring case) or
// has a free slot gets the new name, spelt as its files are, in that free
// slot, and the entry as its MandantLetzteDatei; a client without a free
// slot is passed over. False when the register cannot be read or written;
// nothing found is no failure.
bool MandantNachfolger(const std::filesystem::path& startVerzeichnis, std::string_view alterName,
                       std::string_view neuerName);

}  // namespace kalvio
