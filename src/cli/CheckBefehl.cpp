/*
 * Checks an accounting and turns BuchhaltungPruefen's PruefBericht into text. A state that stops
 * the reading prints one line on stderr and returns FalscherAufruf. Otherwise the period and sizes
 * are printed on stdout, followed by each finding about postings, account references, tax and
 * discount links, and the memo and planning files. The last line is the count from Probleme().
 * That same count decides the status: 0 for none, 1 otherwise.
 */
#include <iostream>

#include "cli/Befehle.h"
#include "files/StrukturMeldungen.h"
#include "ledger/Textnummern.h"
#include "store/BuchhaltungPruefen.h"
#include "store/Textnummern.h"

namespace kalvio::cli {
namespace {

// There are three cases. Without automatik, the record is a base posting whose tax or discount
// posting `ziel` does not point back to it. With automatik and a ziel of 0, the automatic posting
// has no base at all. Otherwise its base `ziel` does not point back. Example: nr 12, automatik,
// ziel 0, Steuer gives "Record 12: tax posting without a base posting".
void VerweisZeigen(const VerweisFund& fund) {
  const char* art = fund.art == VerweisArt::Steuer ? "tax" : "discount";
  std::cout << "Record " << fund.nr << ": ";
  if (!fund.automatik)
    std::cout << "its " << art << " posting " << fund.ziel << " does not link back to it\n";
  else if (fund.ziel == 0)
    std::cout << art << " posting without a base posting\n";
  else
    std::cout << art << " posting whose base posting " << fund.ziel << " does not link back to it\n";
}

// The read error, the unclear length and each record finding are printed independently, so one
// file can give several lines.
void NebendateiZeigen(const char* name, const NebendateiBefund& befund, const Programm& programm) {
  if (!befund.fehler.empty()) std::cout << name << ": cannot be read: " << befund.fehler << '\n';
  if (befund.unklar) std::cout << name << ": its length fits no record layout\n";
  for (const Fundstelle& fund : befund.funde)
    std::cout << name << ": record " << fund.satz << ": " << MangelText(fund.mangel, programm.Sprache()) << '\n';
}

}  // namespace

int Pruefen(Programm& programm, const Optionen& optionen) {
  if (optionen.argumente.size() != 1) return Falsch("'check' takes the name of one accounting");
  const auto basis = Basis(optionen, optionen.argumente[0]);
  const PruefBericht bericht = BuchhaltungPruefen(programm, basis, optionen.passwort);
  auto unlesbar = [&](const std::string& text) {
    std::cerr << "kalvio-cli: " << basis.string() << ": " << text << '\n';
    return FalscherAufruf;
  };
  // Only Gelesen leads on to the report; every other state returns here.
  switch (bericht.stand) {
    case PruefStand::Gelesen: break;
    case PruefStand::StrukturFehler: {
      const auto& s = bericht.struktur;
      if (s.status == StrukturStatus::Belegt) return unlesbar(programm.LadeText(TextBuchhaltungBelegt));
      if (s.status == StrukturStatus::FalscheKennung)
        return unlesbar(programm.LadeText(TextAltesDateiformat) + " " + programm.LadeText(TextMitKalkonvUmwandeln));
      // Only these two structure states add the reason from s.grund to their message.
      const TextId text = s.status == StrukturStatus::Beschaedigt ? TextStrukturBeschaedigt : TextStrukturNichtLesbar;
      return unlesbar(programm.LadeText(text) + " " + s.grund);
    }
    case PruefStand::PasswortFehlt: return unlesbar("protected by a password: give --password or KALVIO_PASSWORD");
    case PruefStand::PasswortFalsch: return unlesbar(programm.LadeText(TextFalschesPasswort));
    case PruefStand::BuchungenFehler:
      return unlesbar("cannot read the posting file (the opening refuses it): " + bericht.grund);
  }
  std::cout << "Accounting: " << basis.string() << '\n'
            << "Period: " << bericht.startDatum << " - " << bericht.endDatum << '\n'
            << "Account lines: " << bericht.kontenZeilen << '\n'
            << "Postings: " << bericht.buchungen.anzahlBuchungen << '\n';
  // Interrupted changes are listed only; this check leaves them for the next opening to undo.
  for (const auto& undo : bericht.unterbrocheneAenderungen)
    std::cout << "Interrupted change: " << undo.string() << "; the next opening undoes it\n";
  if (bericht.buchungsdateiFehlt) std::cout << "Posting file: missing; the next opening creates an empty one\n";
  if (bericht.buchungenVermisst)
    std::cout << "Posting file: missing, but memos of postings or the old posting file show there were postings\n";
  if (bericht.layout == SatzLayout::Alt) std::cout << "Posting file: old layout, converted at the next opening\n";
  if (bericht.layout == SatzLayout::Unklar) std::cout << "Posting file: its length fits no record layout\n";
  // Each faulty record gets its own line, with the finding in the program's language.
  for (const SatzFund& fund : bericht.buchungen.fehlerhaft) {
    std::cout << "Record " << fund.nr << ": " << BefundText(fund.befund, programm.Sprache()) << '\n';
  }
  if (bericht.buchungen.abgeschnitten) std::cout << "Posting file: ends inside a record\n";
  if (bericht.buchungen.zuViele) std::cout << "Posting file: more records than an accounting can hold\n";
  for (int nr : bericht.ausserhalbKontenplan)
    std::cout << "Record " << nr << ": " << programm.LadeText(TextKeinBuchungskonto) << " (left out of the balances)\n";
  for (const VerweisFund& fund : bericht.verweise) VerweisZeigen(fund);
  NebendateiZeigen("Memo file", bericht.nebendateien.memo, programm);
  NebendateiZeigen("Planning file", bericht.nebendateien.planung, programm);
  // The summary line and the exit status both rest on this one count.
  const int probleme = bericht.Probleme();
  std::cout << (probleme == 0 ? std::string("No problems found.") : std::to_string(probleme) + " problem(s) found.")
            << '\n';
  return probleme == 0 ? 0 : 1;
}

}  // namespace kalvio::cli
