// File system helpers: names matched without regard to case (data files
// written on Windows arrive as KALVIO.INI or kalvio.ini), whole-file
// replacement that never leaves a half-written file, the temporary directory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kalvio {

// The on-disk path of `name` in `verzeichnis`: the exact name when it exists,
// else the first entry (in name order) that equals it ignoring ASCII case.
std::optional<std::filesystem::path> DateiFinden(const std::filesystem::path& verzeichnis, std::string_view name);

// DateiFinden, or the path with the name as given when there is none.
std::filesystem::path DateiPfad(const std::filesystem::path& verzeichnis, std::string_view name);

// Opens a regular file with the flags of open(2), never waiting: a FIFO, a
// device or a directory is refused before anything is read from it. The
// descriptor, or -1 with "<path>: <reason>" in `fehler`.
int DateiOeffnen(const std::filesystem::path& pfad, int flags, std::string& fehler);

// The reason given when a file is longer than its format allows.
std::string ZuLangGrund(std::uint64_t laenge, std::uint64_t hoechstens);

// Files read whole hold far less than this unless their format says more.
inline constexpr std::uint64_t UeblicheHoechstLaenge = std::uint64_t{64} << 20;
// A file of one short record: the settings, the name of the last accounting
// or client.
inline constexpr std::uint64_t KurzeDateiHoechstLaenge = 4096;

// The whole content of an open file from its start, at most `hoechstens`
// bytes: its length is checked before a byte is read. nullopt with the
// reason (without the path) on a read error or a longer file.
std::optional<std::string> GanzLesen(int deskriptor, std::uint64_t hoechstens, std::string& grund);

// Reads a whole regular file of at most `hoechstens` bytes; its length is
// checked before a byte is read. nullopt when it is missing, cannot be
// opened or read, is no regular file or is longer; `fehler` then gets
// "<path>: <reason>".
std::optional<std::string> DateiLesen(const std::filesystem::path& pfad,
                                      std::uint64_t hoechstens = UeblicheHoechstLaenge, std::string* fehler = nullptr);

// True when nothing at all stands under that name (not even a broken link).
bool DateiFehlt(const std::filesystem::path& pfad);

// Replaces the file by `inhalt`: written to a temporary file in the same
// directory, flushed to disk, then renamed over the original. On failure the
// original is unchanged and the error text is returned.
std::optional<std::string> DateiErsetzen(const std::filesystem::path& pfad, std::string_view inhalt);

// The same, with `vorDemUmbenennen` called on the descriptor of the complete
// and synced new file (open for reading and writing) just before it takes
// the name: a lock taken there holds from the first moment the new file
// carries the name. An error it returns stops the replacement.
using VorDemUmbenennen = std::function<std::optional<std::string>(int deskriptor)>;
std::optional<std::string> DateiErsetzen(const std::filesystem::path& pfad, std::string_view inhalt,
                                         const VorDemUmbenennen& vorDemUmbenennen);

// Makes a name created, renamed or removed in `verzeichnis` durable (its
// fsync). A failure loses nothing the process could still notice, so it is
// not reported.
void VerzeichnisSichern(const std::filesystem::path& verzeichnis);

// The system's directory for temporary files (TMPDIR, else /tmp).
std::filesystem::path TempVerzeichnis();

}  // namespace kalvio
