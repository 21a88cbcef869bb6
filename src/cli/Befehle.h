// The commands of kalvio-cli: one function a command, each in a file of its
// own, and what they share.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "cli/Optionen.h"
#include "frame/Programm.h"

namespace kalvio::cli {

// Exit status of a bad call, and of an accounting that cannot be read.
inline constexpr int FalscherAufruf = 2;

// Writes the error and the hint to --help to stderr; returns FalscherAufruf.
int Falsch(const std::string& text);

// A text argument that is stored: true when a window's field would have
// taken it as it stands (TextMangelSuchen), else the reason on stderr,
// naming the command and the argument, and false.
bool TextAnnehmen(std::string_view befehl, std::string_view argument, std::string_view text,
                  std::size_t hoechstens = std::string_view::npos);

// The base name of an accounting: "NAME" or "NAME.kal" in the start directory.
std::filesystem::path Basis(const Optionen& optionen, std::string name);

using Befehl = int (*)(Programm& programm, const Optionen& optionen);

// The function of a command; nullptr for an unknown one.
Befehl BefehlSuchen(const std::string& name);

int AlleTexte(Programm& programm, const Optionen& optionen);
int EinText(Programm& programm, const Optionen& optionen);
int Pruefen(Programm& programm, const Optionen& optionen);
int Info(Programm& programm, const Optionen& optionen);
int Salden(Programm& programm, const Optionen& optionen);
int Demo(Programm& programm, const Optionen& optionen);
int Neu(Programm& programm, const Optionen& optionen);
int Kontenplan(Programm& programm, const Optionen& optionen);
int KontenplanImport(Programm& programm, const Optionen& optionen);
int Uebertrag(Programm& programm, const Optionen& optionen);
int Sicherung(Programm& programm, const Optionen& optionen);
int Buchen(Programm& programm, const Optionen& optionen);
int Kontoblatt(Programm& programm, const Optionen& optionen);
int Journal(Programm& programm, const Optionen& optionen);
int Bilanz(Programm& programm, const Optionen& optionen);
int Ueberblick(Programm& programm, const Optionen& optionen);
int Suchen(Programm& programm, const Optionen& optionen);
int Exportieren(Programm& programm, const Optionen& optionen);
int Drucken(Programm& programm, const Optionen& optionen);
int Planen(Programm& programm, const Optionen& optionen);
int PlanSetzen(Programm& programm, const Optionen& optionen);
int PlanImport(Programm& programm, const Optionen& optionen);

}  // namespace kalvio::cli
