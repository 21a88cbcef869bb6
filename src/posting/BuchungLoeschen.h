// Deleting a posting on the user's word, as the posting window, the account
// sheet and the journal do it: a posting already gone is refused (284), the
// question 285 asked, the posting deleted with its verified tax posting
// (286 says so, unless the caller tells it another way), and the views
// marked out of date.
#pragma once

#include "frame/Programm.h"
#include "ledger/Buchhaltung.h"
#include "posting/Automatik.h"

namespace kalvio {

AutomatikLoeschung BuchungLoeschenFragen(Programm& programm, Buchhaltung& b, int nr, bool steuerHinweisMelden = true);

}  // namespace kalvio
