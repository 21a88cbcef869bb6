// kalvio-print: the `print` command of kalvio-cli with Qt's PDF printer.
// kalvio-cli runs it, from beside itself, with its own command line, so
// that only printing loads Qt.
#include <string>

#include "cli/Hauptprogramm.h"
#include "cli/qt/PdfDrucken.h"

namespace {

kalvio::cli::Befehl NurDrucken(const std::string& name) { return name == "print" ? kalvio::cli::PdfDrucken : nullptr; }

}  // namespace

int main(int argc, char** argv) { return kalvio::cli::Hauptprogramm(argc, argv, NurDrucken); }
