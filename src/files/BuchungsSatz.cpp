/*
 * Converts posting records between raw bytes and the BuchungsSatz struct, for both the 82-byte and
 * the older 46-byte layout, and between that struct and the clear BuchungsWerte. SatzBilden and
 * SatzWerte turn the text between UTF-8 and scrambled Windows-1252, and the marks between strings
 * and single padded bytes.
 */
#include "files/BuchungsSatz.h"

#include <cassert>

#include "files/Datensatz.h"
#include "files/TextVerschleiern.h"
#include "platform/Windows1252.h"

namespace kalvio {
namespace {

using datensatz::Lesen;
using datensatz::Setzen;

// Field offsets of the record.
enum : std::size_t {
  // The fields pack with no gaps. Date is 2 bytes at 0, amount 8 at 2, accounts 2 each at 10 and
  // 12, text 30 at 14 to 43, then the two marks at 44 and 45. That makes 46, the old record's
  // length.
  AnDatum = 0,
  AnBetrag = 2,
  AnKonto1 = 10,
  AnKonto2 = 12,
  AnText = 14,
  AnKennzeichen = 44,
  AnTextsperre = 45,
  // The new part runs from 46 to 82: two 2-byte flags, two 4-byte links at 50 and 54, an 8-byte
  // double at 58, the voucher at 66, the 8-byte foreign amount at 70 and 4 reserve bytes at 78.
  AnIstSteuer = 46,
  AnIstSkonto = 48,
  AnSteuerVerweis = 50,
  AnSkontoVerweis = 54,
  AnSteuerSatz = 58,
  AnBelegnummer = 66,
  AnFremdbetrag = 70,
  AnReserve = 78,
};

void AltenTeilLesen(std::string_view bytes, BuchungsSatz& satz) {
  satz.datum = Lesen<std::int16_t>(bytes, AnDatum);
  satz.betrag = Geldbetrag::AusRoh(Lesen<std::int64_t>(bytes, AnBetrag));
  satz.konto1 = Lesen<std::int16_t>(bytes, AnKonto1);
  satz.konto2 = Lesen<std::int16_t>(bytes, AnKonto2);
  // Exactly BuchungsTextBreite bytes are copied, including padding and any 0 bytes.
  satz.text.assign(bytes.substr(AnText, BuchungsTextBreite));  // into the buffer the record has
  satz.kennzeichen = bytes[AnKennzeichen];
  satz.textsperre = bytes[AnTextsperre];
}

void AltenTeilSchreiben(const BuchungsSatz& satz, std::string& bytes) {
  Setzen(bytes, AnDatum, satz.datum);
  Setzen(bytes, AnBetrag, satz.betrag.Roh());
  Setzen(bytes, AnKonto1, satz.konto1);
  Setzen(bytes, AnKonto2, satz.konto2);
  // The text is padded to the field width before it is written into the 30 bytes at AnText.
  bytes.replace(AnText, BuchungsTextBreite, datensatz::Aufgefuellt(satz.text, BuchungsTextBreite));
  bytes[AnKennzeichen] = satz.kennzeichen;
  bytes[AnTextsperre] = satz.textsperre;
}

// A one-character mark as clear text: blanks removed, empty for a 0 byte.
std::string Merkmal(char zeichen) {
  if (zeichen == '\0' || zeichen == ' ') return {};
  return Cp1252ZuUtf8(std::string_view(&zeichen, 1));
}

// An empty mark is stored as a blank. Otherwise only the first byte of the Windows-1252 conversion
// is kept.
char MerkmalZeichen(const std::string& merkmal) { return merkmal.empty() ? ' ' : Utf8ZuCp1252(merkmal)[0]; }

}  // namespace

BuchungsSatz BuchungsSatzLesen(std::string_view bytes) {
  // The assert only holds in debug builds; callers must pass exactly 82 bytes.
  assert(bytes.size() == BuchungsSatzLaenge);
  BuchungsSatz satz;
  AltenTeilLesen(bytes, satz);
  satz.istSteuerbuchung = Lesen<std::int16_t>(bytes, AnIstSteuer);
  satz.istSkontobuchung = Lesen<std::int16_t>(bytes, AnIstSkonto);
  satz.steuerVerweis = Lesen<std::int32_t>(bytes, AnSteuerVerweis);
  satz.skontoVerweis = Lesen<std::int32_t>(bytes, AnSkontoVerweis);
  satz.steuerSatz = Lesen<double>(bytes, AnSteuerSatz);
  satz.belegnummer = Lesen<std::int32_t>(bytes, AnBelegnummer);
  satz.fremdbetrag = Geldbetrag::AusRoh(Lesen<std::int64_t>(bytes, AnFremdbetrag));
  satz.reserve.assign(bytes.substr(AnReserve, 4));
  return satz;
}

std::string BuchungsSatzSchreiben(const BuchungsSatz& satz) {
  // The buffer starts zero-filled, and each field is then written over its own offset.
  std::string bytes(BuchungsSatzLaenge, '\0');
  AltenTeilSchreiben(satz, bytes);
  Setzen(bytes, AnIstSteuer, satz.istSteuerbuchung);
  Setzen(bytes, AnIstSkonto, satz.istSkontobuchung);
  Setzen(bytes, AnSteuerVerweis, satz.steuerVerweis);
  Setzen(bytes, AnSkontoVerweis, satz.skontoVerweis);
  Setzen(bytes, AnSteuerSatz, satz.steuerSatz);
  Setzen(bytes, AnBelegnummer, satz.belegnummer);
  Setzen(bytes, AnFremdbetrag, satz.fremdbetrag.Roh());
  bytes.replace(AnReserve, 4, datensatz::Aufgefuellt(satz.reserve, 4));
  return bytes;
}

BuchungsSatz AltenBuchungsSatzLesen(std::string_view bytes) {
  assert(bytes.size() == AlteBuchungsSatzLaenge);
  BuchungsSatz satz;
  AltenTeilLesen(bytes, satz);
  return satz;
}

std::string AltenBuchungsSatzSchreiben(const BuchungsSatz& satz) {
  std::string bytes(AlteBuchungsSatzLaenge, '\0');
  AltenTeilSchreiben(satz, bytes);
  return bytes;
}

BuchungsSatz SatzBilden(const BuchungsWerte& werte, std::string_view passwort) {
  BuchungsSatz satz;
  // Assigning through the base reference copies only the number fields. The text and marks are set
  // below.
  static_cast<BuchungsZahlen&>(satz) = werte;
  // The text is cut to 30 bytes before scrambling, so the scrambled text fits the field.
  const std::string klar = Utf8ZuCp1252(werte.text).substr(0, BuchungsTextBreite);
  satz.text =
      datensatz::Aufgefuellt(TextVerschleiern(Verschleierung::Verschleiern, klar, passwort), BuchungsTextBreite);
  satz.kennzeichen = MerkmalZeichen(werte.kennzeichen);
  satz.textsperre = MerkmalZeichen(werte.textsperre);
  return satz;
}

std::string KlartextBytes(const BuchungsSatz& satz, std::string_view passwort) {
  // A first byte of 0 marks a record with no text, so there is nothing to unscramble.
  if (satz.text.empty() || satz.text[0] == '\0') return {};
  // Without a password the stored bytes are the clear text, and only the padding is removed.
  if (passwort.empty()) return std::string(datensatz::OhneEndLeerzeichen(satz.text));
  return std::string(
      datensatz::OhneEndLeerzeichen(TextVerschleiern(Verschleierung::Entschleiern, satz.text, passwort)));
}

BuchungsWerte SatzWerte(const BuchungsSatz& satz, std::string_view passwort) {
  BuchungsWerte werte;
  // The numbers come over as stored; only the text and the two marks are converted back.
  static_cast<BuchungsZahlen&>(werte) = satz;
  werte.text = Cp1252ZuUtf8(KlartextBytes(satz, passwort));
  werte.kennzeichen = Merkmal(satz.kennzeichen);
  werte.textsperre = Merkmal(satz.textsperre);
  return werte;
}

}  // namespace kalvio
