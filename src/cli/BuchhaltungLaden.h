// Opening an accounting for a batch command, exactly as the program opens
// it: lock, password, conversions, record checks and exchange rules, with
// what that changed in the files told on stderr.
#pragma once

#include <string>

#include "cli/Optionen.h"
#include "frame/Programm.h"
#include "ledger/Buchhaltung.h"

namespace kalvio::cli {

// Opens the accounting `name` ("NAME" or "NAME.kal", in the start
// directory) into `buchhaltung`; the password comes from --password or
// KALVIO_PASSWORD. LASTSYS.NAM, the program's memory of the user's last
// choice, is left alone. False, with the reason on stderr, when it cannot
// be opened.
bool BuchhaltungLaden(Programm& programm, const Optionen& optionen, std::string name, Buchhaltung& buchhaltung);

}  // namespace kalvio::cli
