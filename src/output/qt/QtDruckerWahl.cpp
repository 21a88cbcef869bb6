/*
 * Reads and writes the printer set-up's choice on a QPrinter, and lists the system's printers by
 * name, both as UTF-8 strings through QPrinterInfo.
 */
#include "output/qt/QtDruckerWahl.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace kalvio {

std::vector<std::string> SystemDrucker() {
  std::vector<std::string> namen;
  for (const QString& name : QPrinterInfo::availablePrinterNames()) namen.push_back(name.toStdString());
  return namen;
}

std::string StandardDrucker() { return QPrinterInfo::defaultPrinterName().toStdString(); }

DruckerWahl WahlVon(const QPrinter& drucker) {
  // The choice is a PDF file exactly when the output format is PDF; the printer name is taken as
  // the printer reports it.
  return {drucker.outputFormat() == QPrinter::PdfFormat, drucker.printerName().toStdString()};
}

void WahlSetzen(QPrinter& drucker, const DruckerWahl& wahl) {
  // An empty file name would turn the printer back to the system's format.
  drucker.setOutputFileName(QString());
  if (wahl.pdf) {
    drucker.setOutputFormat(QPrinter::PdfFormat);
  } else {
    drucker.setOutputFormat(QPrinter::NativeFormat);
    // The name is set only for a system printer, so a PDF choice keeps whatever name the printer
    // had.
    drucker.setPrinterName(QString::fromStdString(wahl.drucker));
  }
}

bool PdfDateiNoetig(const QPrinter& drucker) {
  // Also true only while the printer has no output file name, so an already named file asks
  // nothing further.
  return InPdfDatei(WahlVon(drucker), SystemDrucker()) && drucker.outputFileName().isEmpty();
}

}  // namespace kalvio
