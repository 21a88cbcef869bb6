// The fields of a text export file: separator, quotation marks, line ends
// and the character set (Windows or DOS) that every export layout writes
// through, so that all reports follow the same rules.
#pragma once

#include <string>
#include <string_view>

namespace kalvio {

struct Ausgabewerte;

// The choices of the export window.
struct ExportFormat {
  std::string trenner = "\t";  // written in full between fields, also when longer than one character
  bool anfuehrung = false;     // texts enclosed in quotation marks
  bool dos = false;            // converted to the DOS character set
};
ExportFormat ExportFormatAus(const Ausgabewerte& ausgabe);

// The DOS code of a Windows-1252 byte; bytes without an entry stay.
unsigned char DosZeichen(unsigned char windows);

// A UTF-8 text as the bytes of the file: Windows-1252 (characters it cannot
// hold become its replacement character), then DOS when asked for.
std::string ExportText(std::string_view utf8, bool dos);

// Collects the bytes of an export file.
class ExportSchreiber {
 public:
  explicit ExportSchreiber(ExportFormat format);

  // Q text Q S. With quotation marks, a quotation mark inside the text is
  // doubled so that the reader finds the field's end.
  void Feld(std::string_view text);
  // Q text Q and the line end.
  void LetztesFeld(std::string_view text);
  // Q text Q alone, neither separator nor line end.
  void Eingefasst(std::string_view text);
  // The text without quotation marks (converted like every text).
  void Bar(std::string_view text);
  void Trenner() { inhalt_ += trenner_; }
  void Zeilenende() { inhalt_ += "\r\n"; }
  // Bytes as they stand, for layouts with rules of their own.
  void Roh(std::string_view bytes) { inhalt_ += bytes; }

  const ExportFormat& Format() const { return format_; }
  const std::string& Inhalt() const { return inhalt_; }

 private:
  ExportFormat format_;
  std::string trenner_;  // the separator's bytes
  std::string inhalt_;
};

}  // namespace kalvio
