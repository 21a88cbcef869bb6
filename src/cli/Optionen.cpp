/*
 * Parses the kalvio-cli command line and derives the regional number and date settings from it.
 * OptionenLesen walks the arguments once, taking global options until the first word that does not
 * start with a dash. That word becomes the command, and every argument after it, dashes included,
 * is passed on untouched as the command's arguments. A password not given as an option falls back
 * to the KALVIO_PASSWORD environment variable. RegionFuer then lays the date, decimal and
 * thousands options over the machine's settings and refuses a result in which both number
 * separators are the same.
 */
#include "cli/Optionen.h"

#include <cstdlib>
#include <string_view>

#include "platform/Windows1252.h"
#include "texts/Texttabelle.h"

namespace kalvio::cli {

// Each command's argument form here matches what that command's own parser accepts; for example,
// 'sheet' lists exactly the options KontoblattWahlLesen reads.
const char* const Gebrauch =
    "Usage: kalvio-cli [options] COMMAND [arguments]\n"
    "\n"
    "Options:\n"
    "  --dir DIR             start directory holding the data files (default: current)\n"
    "  --lang de|en|fr|es|da display language (default: the settings file's, else de)\n"
    "  --date-format PATTERN short date pattern, e.g. dd.MM.yy or M/d/yy (gives order and separator)\n"
    "  --decimal CHAR        decimal separator (one character, not a digit or a sign)\n"
    "  --thousands CHAR      thousands separator (one character, not the decimal one)\n"
    "  --password PW         password of a protected accounting (or set KALVIO_PASSWORD,\n"
    "                        which keeps it out of the process list)\n"
    "  --help                this text\n"
    "\n"
    "Commands:\n"
    "  texts                 the whole text table of the language: id<TAB>text per line\n"
    "  text ID               one text\n"
    "  check NAME            reads the accounting NAME (base name in the start directory)\n"
    "                        without changing a file; status 0 clean, 1 problems, 2 unreadable\n"
    "  info NAME             opens NAME as the program does (converting, repairing and saving what\n"
    "                        the opening changes, told on stderr) and shows its period, header line,\n"
    "                        account lines, postings entered and available, amount display, protection\n"
    "  balances NAME         opens NAME the same way; one line per posting account in table order:\n"
    "                        account number<TAB>balance (debit positive, a point and four decimals)\n"
    "  demo DIR              writes the demo accounting DEMO for the current year into DIR\n"
    "                        (created when missing); refused when DIR holds an accounting\n"
    "  new NAME --from DATE --to DATE [--header TEXT] [--strict]\n"
    "                        sets up the new empty accounting NAME for the period (dates with year,\n"
    "                        typed in the regional order)\n"
    "  chart NAME            the chart of accounts: KontoIndex<TAB>KontoNr<TAB>KontoStufe<TAB>\n"
    "                        KontoArt<TAB>KontoBezeichnung per line\n"
    "  chart-import NAME FILE\n"
    "                        replaces the chart of NAME (which has no postings) by FILE, given in\n"
    "                        the line format of 'chart'; refused with the failing line and rule\n"
    "  carry-forward NAME NEXT\n"
    "                        carries NAME forward into the next period's accounting NEXT (revises\n"
    "                        NEXT when it exists)\n"
    "  backup NAME DIR       copies the four files of NAME into DIR\n"
    "  post NAME DATE AMOUNT ACCOUNT CONTRA TEXT [--voucher N]\n"
    "                        enters one posting as the posting window does (same checks, the\n"
    "                        automatic tax or discount posting); prints the numbers written.\n"
    "                        DATE is day and month (a year only when it is the period's); what\n"
    "                        a field of the window would not take as it stands is refused\n"
    "  sheet NAME ACCOUNT [--month M | --from DATE --to DATE [--open-items] | --balance]\n"
    "        [--vouchers] [--foreign]\n"
    "                        the account sheet as its window shows it: a header line, then one\n"
    "                        tab-separated line a row (postings, blank rows, totals)\n"
    "  journal NAME [--order number|date|account] [--from X] [--to X]\n"
    "                        the journal in that order (default number); --from/--to are posting\n"
    "                        numbers, dates or account numbers by the order; lines as for 'sheet'\n"
    "  statement bilanz|bilanzusa|sumsal NAME [--date D | --month M] [--level 1-4] [--debkred]\n"
    "        [--foreign]\n"
    "                        the balance sheet and income statement in two columns or in one, or\n"
    "                        the trial balance, as the statement window shows it: the caption, the\n"
    "                        column titles, one tab-separated line a row; --date is the key date\n"
    "                        (day and month; default the latest posting date), --month the trial\n"
    "                        balance's month (1 to 12), --level the level of detail (default 4),\n"
    "                        --debkred one line for all Debitor and one for all Kreditor accounts\n"
    "                        (level 4), --foreign the foreign-currency column (balance sheets)\n"
    "  overview year|month NAME [--month M] [--level 1-4]\n"
    "                        the yearly or monthly overview of plan against actual, as its window\n"
    "                        shows it; --month the monthly overview's month (default the month of\n"
    "                        the latest posting), --level the level of detail (default 4)\n"
    "  search NAME (--text T | --memo T | --amount A | --voucher N | --open-items [--from DATE]\n"
    "        [--to DATE]) [--whole-words] [--case] [--sum]\n"
    "                        the postings found, as the search window lists them\n"
    "  plan NAME ACCOUNT     the planning values of an expense or revenue account: three lines\n"
    "                        KontoNr<TAB>prior|budget|estimate<TAB> and the amounts of January to\n"
    "                        December in the regional format\n"
    "  plan-set NAME ACCOUNT --row prior|budget|estimate --month M VALUE\n"
    "                        enters VALUE for month M as the planning window's input does (a\n"
    "                        regional amount; in budget and estimate rows V takes the prior year,\n"
    "                        in estimate rows B the budget); refused with the window's message\n"
    "  plan-import NAME FILE sets whole rows from FILE, lines in the format of 'plan'; a refused\n"
    "                        line is named with its reason and nothing is written\n"
    "  export REPORT NAME [--out FILE] [--sep SEP] [--quote] [--dos] [report options]\n"
    "                        writes the file the export window writes; REPORT is 'sheets' (all\n"
    "                        accounts), 'sheet' (NAME ACCOUNT and the options of 'sheet' but\n"
    "                        --balance), 'journal' or 'journal-import' (the options of 'journal';\n"
    "                        'journal' with --vouchers has the voucher column),\n"
    "                        'bilanz', 'bilanzusa', 'sumsal' (the options of 'statement' but\n"
    "                        --foreign) or 'bilanzmonatlich' (each line's balance at every month's\n"
    "                        end up to the key date; the options of 'bilanz'), 'jahrue' or\n"
    "                        'monue' (the options of 'overview'), 'namen' (the account list) or\n"
    "                        'buchmemo' (the memos of the postings);\n"
    "                        --sep tab (default), comma, semicolon, space or any text; without\n"
    "                        --out the proposed name in the directory of the accounting\n"
    "  print REPORT NAME --pdf FILE [report options]\n"
    "                        the printout of REPORT as a PDF file: 'sheets' (all accounts), 'sheet'\n"
    "                        (NAME ACCOUNT and the options of 'sheet' but --balance), 'journal'\n"
    "                        (the options of 'journal'), 'bilanz', 'bilanzusa' or 'sumsal' (the\n"
    "                        options of 'statement'), 'jahrue' or 'monue' (the options of\n"
    "                        'overview'; --chart adds the charts of plan against actual), 'namen'\n"
    "                        or 'buchmemo'; needs no display\n";

// Stops at the first bad global option, returning nullopt with fehler naming it, and the arguments
// after it are never looked at. An argument list made only of global options returns with an empty
// befehl.
std::optional<Optionen> OptionenLesen(const std::vector<std::string>& argumente, std::string& fehler) {
  Optionen optionen;
  std::size_t i = 0;
  // Shares the loop index i by reference and moves it onto the value, so the loop's ++i then lands
  // on the next word. For "--dir data new", i goes from 0 to 1 inside wert, then to 2, which makes
  // "new" the command.
  auto wert = [&](const std::string& name) -> std::optional<std::string> {
    if (i + 1 >= argumente.size()) {
      fehler = "option " + name + " needs a value";
      return std::nullopt;
    }
    return argumente[++i];
  };
  for (; i < argumente.size(); ++i) {
    const std::string& arg = argumente[i];
    // Once a command is set, every later word, even "--help" or "--dir", belongs to the command
    // and is not parsed here.
    if (!optionen.befehl.empty()) {
      optionen.argumente.push_back(arg);
      continue;
    }
    // Help only sets a flag, and parsing goes on, so a later bad option still fails the call.
    if (arg == "--help" || arg == "-h") {
      optionen.hilfe = true;
    } else if (arg == "--dir") {
      auto v = wert(arg);
      if (!v) return std::nullopt;
      // The directory is stored as given and is not checked here.
      optionen.verzeichnis = *v;
    } else if (arg == "--lang") {
      auto v = wert(arg);
      if (!v) return std::nullopt;
      // Every code is compared, and a match stores its index. The first language maps to 0, which
      // is why the check below tests whether the optional is set rather than its value.
      for (int nr = 0; nr < AnzahlSprachen; ++nr) {
        if (*v == SprachKuerzel[nr]) optionen.sprachNr = nr;
      }
      if (!optionen.sprachNr) {
        fehler = "unknown language '" + *v + "' (de, en, fr, es or da)";
        return std::nullopt;
      }
    } else if (arg == "--date-format") {
      auto v = wert(arg);
      if (!v) return std::nullopt;
      // The pattern must yield a separator, because RegionFuer copies both the pattern and this
      // separator into the region.
      if (DatumTrennerAus(*v).empty()) {
        fehler = "date pattern '" + *v + "' has no separator between day, month and year";
        return std::nullopt;
      }
      // Stored as given; the order of day, month and year in the pattern is not checked here.
      optionen.datumsFormat = *v;
    } else if (arg == "--decimal" || arg == "--thousands") {
      auto v = wert(arg);
      if (!v) return std::nullopt;
      // One character that cannot be part of a number itself.
      if (Utf8Laenge(*v) != 1 || std::string_view("0123456789+-").find(v->front()) != std::string_view::npos) {
        fehler = "option " + arg + " takes one character, neither a digit nor a sign";
        return std::nullopt;
      }
      (arg == "--decimal" ? optionen.dezimal : optionen.tausender) = *v;
    } else if (arg == "--password") {
      auto v = wert(arg);
      if (!v) return std::nullopt;
      optionen.passwort = *v;
    } else if (arg.rfind("-", 0) == 0) {
      fehler = "unknown option " + arg;
      return std::nullopt;
    } else {
      optionen.befehl = arg;
    }
  }
  // Read after the loop, so a --password anywhere among the global options wins over
  // KALVIO_PASSWORD.
  if (!optionen.passwort) {
    if (const char* umgebung = std::getenv("KALVIO_PASSWORD")) optionen.passwort = std::string(umgebung);
  }
  return optionen;
}

// Starts from the machine's settings and overrides only what was given.
std::optional<RegionaleEinstellungen> RegionFuer(const Optionen& optionen, std::string& fehler) {
  RegionaleEinstellungen region = SystemRegion();
  // A date pattern replaces both the pattern and its separator, so the two always agree.
  if (optionen.datumsFormat) {
    region.kurzDatumFormat = *optionen.datumsFormat;
    region.datumTrenner = DatumTrennerAus(*optionen.datumsFormat);
  }
  if (optionen.dezimal) region.dezimalTrenner = *optionen.dezimal;
  if (optionen.tausender) region.tausenderTrenner = *optionen.tausender;
  // Checked after merging, so a clash between an option and the machine's own separator is caught
  // too: --decimal "," on a machine whose thousands separator is "," is refused.
  if (region.dezimalTrenner == region.tausenderTrenner) {
    fehler = "the decimal separator '" + region.dezimalTrenner + "' is the thousands separator too";
    return std::nullopt;
  }
  return region;
}

}  // namespace kalvio::cli
