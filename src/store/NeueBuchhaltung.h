// Setting up an accounting under a new name: the data files that must not
// exist for it yet, and the open accounting turned into a new one with the
// same chart and definitions.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/Oberflaeche.h"
#include "base/Texte.h"

namespace kalvio {

class Buchhaltung;

// The posting, memo and planning files of `basis` that exist already, by
// their names on disk.
std::vector<std::string> DatendateienVorhanden(const std::filesystem::path& basis);

// A new accounting never takes over data files left under its name: when
// there are any, text 1504 names them (title 11) and the answer is false.
bool KeineDatendateien(const std::filesystem::path& basis, Oberflaeche& ui, const Texte& texte);

// The open accounting becomes a new one under `neueBasis` with the same
// chart, templates, VAT lines, statements, currencies, options and password:
// no postings, no periodic postings, no last complete month, no planning
// file (nor planning memos) yet, and its files in the current layouts. The
// old accounting's files are not touched; its posting file is let go.
void GleicherKontenplan(Buchhaltung& buchhaltung, const std::filesystem::path& neueBasis);

}  // namespace kalvio
