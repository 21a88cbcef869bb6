/*
 * Generates one year of demo bookkeeping: opening balances, monthly business events, year-end
 * postings and three quarterly sales tax settlements. Generator collects each event as a Vorgang
 * and keeps running balances by account number in saldo_, which later steps read for the cash
 * deposit, loan interest and savings interest. All chance comes from one mt19937 seeded with the
 * given seed, so a year and seed give the same data, but reordering any call that draws shifts
 * every later draw. The events are then stably sorted by day and numbered into posting records
 * with their automatic tax postings, and planning values are derived from those records.
 */
#include "store/DemoBuchungen.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "base/Datum.h"
#include "base/Monate.h"
#include "base/Texte.h"
#include "posting/Automatik.h"
#include "posting/AutomatikArten.h"
#include "store/DemoKontenplan.h"
#include "store/Textnummern.h"

namespace kalvio::demo {
namespace {

namespace chr = std::chrono;
using Cent = std::int64_t;

// One business event: a posting and, when a template applies, its automatic
// tax posting right after it. Accounts by number, amounts in cents.
struct Vorgang {
  // Calendar day in the encoding Tag() reads: 31 slots per month, so day 40 is month 2, day 9.
  int kalenderTag = 0;
  std::int32_t konto1 = 0;
  std::int32_t konto2 = 0;
  Cent betrag = 0;  // in the first account's view
  std::string text;
  int vorlage = -1;  // the tax template, -1 none
  Cent steuer = 0;   // the tax posting's amount, in the tax account's view
  int beleg = 0;     // voucher group; 0 = no voucher
  // When not empty, Nummerieren writes a memo record that points at this posting's record number.
  std::string memo;
  // Flag letter for the posting record; a blank means none is set. The code uses 'M' with memos
  // and 'O' for the one open December invoice.
  char kennzeichen = ' ';
};

// Wages of one month: gross, the employee's social security share, income
// tax withheld, the employer's social security share.
struct Lohn {
  // An ordinary month: Netto is 520000 - 104000 - 56000 = 360000 cents and Sozialversicherung is
  // 104000 + 106000 = 210000.
  Cent brutto = 520000;
  Cent svArbeitnehmer = 104000;
  Cent lohnsteuer = 56000;
  Cent svArbeitgeber = 106000;
  Cent Netto() const { return brutto - svArbeitnehmer - lohnsteuer; }
  Cent Sozialversicherung() const { return svArbeitnehmer + svArbeitgeber; }
};

// Only month 11 differs. Monat(1) asks for month 12 to pay December's deductions, and these equal
// the opening balances of the two liability accounts (56000 tax, 210000 social security), so both
// are cleared in January.
Lohn LohnDesMonats(int monat) {
  Lohn lohn;
  if (monat == 11) {  // with the Christmas bonus
    lohn.brutto = 780000;
    lohn.svArbeitnehmer = 156000;
    lohn.lohnsteuer = 112000;
    lohn.svArbeitgeber = 159000;
  }
  return lohn;
}

struct Geschaeftspartner {
  std::int32_t konto;
  const char* kurzname;
};

// Customers by account number; 1100 and 1103 have opening balances that Eroeffnen's January
// payments clear.
constexpr Geschaeftspartner Kunden[] = {
    {1100, "Keller"},    {1101, "Braun"},    {1102, "Stadt Neustadt"},
    {1103, "Dr. Weber"}, {1104, "Hoffmann"}, {1105, "Schmitt"},
};
// Suppliers of 19 % goods; 2003 is kept apart as Verlag and is bought from only for 7 % goods.
constexpr Geschaeftspartner Lieferanten[] = {
    {2000, "Papierwerk Nord"},
    {2001, "Bürotechnik Schulz"},
    {2002, "Großhandel Wagner"},
    {2004, "Tintenwerk Lorenz"},
};
constexpr Geschaeftspartner Verlag = {2003, "Verlag Becker"};

// Amount in cents in the account's own sign: assets positive, liabilities negative.
struct Eroeffnung {
  std::int32_t konto;
  Cent betrag;
};
// Balances carried forward from the year before; the opening-capital
// account takes the difference.
constexpr Eroeffnung Eroeffnungssalden[] = {
    {konto::Kasse, 125000},
    {konto::Bank, 3843055},
    {konto::Sparkonto, 1500000},
    {1100, 142800},
    {1103, 297500},
    {konto::Warenvorrat, 4230000},
    {konto::Bueromaschinen, 980000},
    {konto::Ausstattung, 1460000},
    {konto::Fahrzeuge, 2150000},
    {2000, -357000},
    {konto::Umsatzsteuer19, -386240},
    {konto::VerbSozialversicherung, -210000},
    {konto::VerbLohnsteuer, -56000},
    {konto::Darlehen, -4000000},
};

class Generator {
 public:
  // inhalt_ is held by reference: templates and the account table are read from it, and Planen
  // sets the advertising row's plan-memo flag in it.
  Generator(StrukturInhalt& inhalt, int jahr, std::uint32_t saat) : inhalt_(inhalt), jahr_(jahr), zufall_(saat) {}

  // The order is fixed. The quarterly settlements scan vorgaenge_ and must follow all twelve
  // months. A fourth quarter would be paid in month 13, so its settlement is not made.
  DemoDaten Erzeugen() {
    Eroeffnen();
    for (int monat = 1; monat <= 12; ++monat) Monat(monat);
    Jahresabschluss();
    for (int quartal = 1; quartal <= 3; ++quartal) Umsatzsteuerabrechnung(quartal);
    // The opening postings first, then day by day in the order of events.
    std::stable_sort(vorgaenge_.begin(), vorgaenge_.end(),
                     [](const Vorgang& a, const Vorgang& b) { return a.kalenderTag < b.kalenderTag; });
    // Because the sort is stable, postings of one day keep the order they were made in, such as
    // the five wage postings of one voucher.
    DemoDaten daten;
    // Nummerieren must come first, because Planen sums the numbered records by chart row and
    // month.
    Nummerieren(daten);
    Planen(daten);
    return daten;
  }

 private:
  // --- days ---------------------------------------------------------------
  chr::sys_days Tag(int kalenderTag) const {
    // Inverse of the 31-slot encoding: day 40 gives 39 / 31 + 1 = month 2 and 39 % 31 + 1 = day 9.
    const int monat = (kalenderTag - 1) / 31 + 1;
    const int tag = (kalenderTag - 1) % 31 + 1;
    return chr::sys_days{chr::year{jahr_} / monat / tag};
  }
  static int KalenderTag(const chr::year_month_day& datum) {
    return KalenderTagAus(static_cast<int>(static_cast<unsigned>(datum.day())),
                          static_cast<int>(static_cast<unsigned>(datum.month())));
  }
  int TageImMonat(int monat) const {
    // Day number of the month's last day, e.g. 29 for February in a leap year.
    return static_cast<int>(static_cast<unsigned>((chr::year{jahr_} / monat / chr::last).day()));
  }
  // A working day at day `tag` of `monat` (cut to the month's length):
  // a weekend moves to the Monday, or back to the Friday at the month's
  // end. New Year's Day is a holiday.
  int Werktag(int monat, int tag) const {
    // January starts at day 2 to skip New Year's Day, and a day past the month's end, such as 31
    // in April, becomes the month's last day.
    tag = std::clamp(tag, monat == 1 ? 2 : 1, TageImMonat(monat));
    chr::sys_days datum{chr::year{jahr_} / monat / tag};
    const unsigned wochentag = chr::weekday{datum}.c_encoding();  // 0 Sunday, 6 Saturday
    // Saturday goes forward 2 or back 1, Sunday forward 1 or back 2. It moves forward only when
    // the Monday still lies in the month: Saturday 30 of a 31-day month gives 30 + 2 = 32 > 31, so
    // Friday 29.
    if (wochentag == 6 || wochentag == 0) {
      const int vor = wochentag == 6 ? 2 : 1;
      const int zurueck = wochentag == 6 ? 1 : 2;
      datum += tag + vor <= TageImMonat(monat) ? chr::days{vor} : chr::days{-zurueck};
    }
    return KalenderTag(chr::year_month_day{datum});
  }
  // The working day `tage` days later; nullopt after the end of the year.
  std::optional<int> Spaeter(int kalenderTag, int tage) const {
    // Adds the days to the real date, so month lengths are crossed correctly, then moves a weekend
    // to a working day. A result in the next year is reported as nullopt, which callers treat as
    // not paid within the demo year.
    const chr::year_month_day datum{Tag(kalenderTag) + chr::days{tage}};
    if (datum.year() != chr::year{jahr_}) return std::nullopt;
    return Werktag(static_cast<int>(static_cast<unsigned>(datum.month())),
                   static_cast<int>(static_cast<unsigned>(datum.day())));
  }
  std::string MonatsText(int monat) const { return MonatsName(monat, deutsch_)->second; }

  // --- chance ---------------------------------------------------------------
  int Zufall(int von, int bis) { return von + static_cast<int>(zufall_() % static_cast<unsigned>(bis - von + 1)); }
  // Whole euros expressed in cents: Euro(9, 35) gives 900 to 3500 cents, with any cent value in
  // between.
  Cent Euro(int von, int bis) { return Zufall(von * 100, bis * 100); }

  // --- postings ---------------------------------------------------------------
  int NeuerBeleg() { return ++belege_; }

  // Double entry in one signed number: the first account gains the amount and the second loses it,
  // so all balances together sum to zero after each call.
  void Saldieren(std::int32_t konto1, std::int32_t konto2, Cent betrag) {
    saldo_[konto1] += betrag;
    saldo_[konto2] -= betrag;
  }

  // Records the event and updates the balances together. The returned reference lets callers add a
  // memo, flag or template, and it is valid only until the next push into vorgaenge_.
  Vorgang& Buchen(int kalenderTag, std::int32_t konto1, std::int32_t konto2, Cent betrag, std::string text, int beleg) {
    Vorgang v;
    v.kalenderTag = kalenderTag;
    v.konto1 = konto1;
    v.konto2 = konto2;
    v.betrag = betrag;
    v.text = std::move(text);
    v.beleg = beleg;
    Saldieren(konto1, konto2, betrag);
    vorgaenge_.push_back(std::move(v));
    return vorgaenge_.back();
  }
  // This overload gives the posting a new voucher of its own. The six-argument form lets postings
  // share one voucher, and 0 means no voucher.
  Vorgang& Buchen(int kalenderTag, std::int32_t konto1, std::int32_t konto2, Cent betrag, std::string text) {
    return Buchen(kalenderTag, konto1, konto2, betrag, std::move(text), NeuerBeleg());
  }

  // The rate of a template as the posting window applies it (|r| as a
  // fraction), and the automatic posting's amount from it, in the tax
  // account's view.
  double Satz(int vorlage) const {
    // A template without a rate counts as 0.
    return std::abs(VorlagenSatz(inhalt_.buchungsVorlagen.at(static_cast<std::size_t>(vorlage))).value_or(0));
  }
  Cent Steuer(Cent betrag, int vorlage) const {
    // Cents are multiplied by 100 into the raw money unit and divided back afterwards; a missing
    // result counts as 0.
    const auto steuer = AutomatikBetrag(Geldbetrag::AusRoh(betrag * 100), Satz(vorlage), ZweiDezimalen);
    return steuer ? steuer->Roh() / 100 : 0;
  }
  Vorgang& MitSteuer(int kalenderTag, std::int32_t konto1, std::int32_t konto2, Cent betrag, std::string text,
                     int vorlage) {
    Vorgang& v = Buchen(kalenderTag, konto1, konto2, betrag, std::move(text));
    v.vorlage = vorlage;
    v.steuer = Steuer(betrag, vorlage);
    // The tax moves between the template's account and the base posting's second account, so the
    // first account keeps the full amount; a customer is later paid exactly that amount.
    Saldieren(inhalt_.buchungsVorlagen.at(static_cast<std::size_t>(vorlage)).vorlageKontoNr, konto2, v.steuer);
    return v;
  }

  // --- the year ------------------------------------------------------------
  void Eroeffnen() {
    const KontenTabelle& konten = inhalt_.konten;
    const int bis = konten.KlassenGrenze(GrenzePassivenEnde);
    // Covers the balance-sheet rows. Only named detail accounts, and not the opening-capital row,
    // get an opening posting; a row missing from Eroeffnungssalden gets one of 0.
    for (int i = std::max(1, konten.KlassenGrenze(GrenzeAktivenAnfang)); i <= bis; ++i) {
      const KontoZeile& zeile = konten[i];
      if (zeile.kontoStufe != StufeDetailkonto || zeile.kontoBezeichnung.empty() || i == konten.startKapitalIndex)
        continue;
      Cent betrag = 0;
      for (const Eroeffnung& e : Eroeffnungssalden) {
        if (e.konto == zeile.kontoNr) betrag = e.betrag;
      }
      // Opening postings have voucher 0, so they carry no voucher number. Their counter account
      // collects minus the sum of the table.
      Buchen(inhalt_.periodenStart, zeile.kontoNr, konto::Eigenkapital, betrag,
             deutsch_(TextSaldovortrag) + zeile.kontoBezeichnung, 0);
    }
    // What was open at the end of the year before is settled in January.
    const std::string vorjahr = std::to_string(jahr_ - 1);
    // These four amounts equal the opening balances of 1100, 1103, 2000 and the 19 % sales tax
    // account, so each of these accounts is settled to zero in January.
    Buchen(Werktag(1, 9), konto::Bank, 1100, 142800, "Zahlung RE " + vorjahr + " Keller");
    Buchen(Werktag(1, 16), konto::Bank, 1103, 297500, "Zahlung RE " + vorjahr + " Dr. Weber");
    Buchen(Werktag(1, 13), konto::Bank, 2000, -357000, "Zahlung Papierwerk Nord");
    Buchen(Werktag(1, 10), konto::Bank, konto::Umsatzsteuer19, -386240, "USt-Zahllast 4. Quartal " + vorjahr);
  }

  void Monat(int monat) {
    const std::string name = MonatsText(monat);
    Vorgang& miete = Buchen(Werktag(monat, 3), konto::Bank, konto::Miete, -145000, "Miete " + name);
    if (monat == 1) {
      miete.memo = "Mietvertrag um zwei Jahre verlängert, die Miete bleibt unverändert.";
      miete.kennzeichen = 'M';
    }
    // Utilities and fuel are random amounts, and each MitSteuer also books 19 % input tax.
    MitSteuer(Werktag(monat, 5), konto::Bank, konto::Nebenkosten, -Euro(210, 260), "Abschlag Stadtwerke",
              VorlageVorsteuer19);
    MitSteuer(Werktag(monat, 14), konto::Bank, konto::Telefon, -8330, "Telefon und Internet " + name,
              VorlageVorsteuer19);
    MitSteuer(Werktag(monat, Zufall(6, 24)), konto::Kasse, konto::Treibstoff, -Euro(55, 95), "Tankstelle",
              VorlageVorsteuer19);
    Buchen(Werktag(monat, Zufall(2, 27)), konto::Kasse, konto::Porto, -Euro(9, 35), "Briefmarken");
    // Office supplies are bought in even months only.
    if (monat % 2 == 0)
      MitSteuer(Werktag(monat, Zufall(2, 27)), konto::Kasse, konto::Bueromaterial, -Euro(12, 60),
                "Büromaterial Eigenbedarf", VorlageVorsteuer19);

    // Last month's wage deductions, then this month's wages through the
    // collective account under one voucher.
    const Lohn vormonat = LohnDesMonats(monat == 1 ? 12 : monat - 1);
    const std::string vormonatName = MonatsText(monat == 1 ? 12 : monat - 1);
    Buchen(Werktag(monat, 10), konto::Bank, konto::VerbLohnsteuer, -vormonat.lohnsteuer, "Lohnsteuer " + vormonatName);
    Buchen(Werktag(monat, 12), konto::Bank, konto::VerbSozialversicherung, -vormonat.Sozialversicherung(),
           "Sozialversicherung " + vormonatName);
    const Lohn lohn = LohnDesMonats(monat);
    const int lohnTag = Werktag(monat, 27);
    const int beleg = NeuerBeleg();
    // The collective account nets to zero: with ordinary wages it takes -520000 - 106000, then
    // +360000 net, +210000 social security and +56000 tax. All five postings share one voucher and
    // one day.
    Buchen(lohnTag, konto::Sammelkonto, konto::Loehne, -lohn.brutto, "Löhne und Gehälter " + name, beleg);
    Buchen(lohnTag, konto::Sammelkonto, konto::SozialeAbgaben, -lohn.svArbeitgeber, "AG-Anteil SV " + name, beleg);
    Buchen(lohnTag, konto::Bank, konto::Sammelkonto, -lohn.Netto(), "Auszahlung Löhne " + name, beleg);
    Buchen(lohnTag, konto::VerbSozialversicherung, konto::Sammelkonto, -lohn.Sozialversicherung(),
           "Sozialversicherung " + name, beleg);
    Buchen(lohnTag, konto::VerbLohnsteuer, konto::Sammelkonto, -lohn.lohnsteuer, "Lohnsteuer " + name, beleg);
    Buchen(Werktag(monat, 28), konto::Bank, konto::Privat, -150000, "Privatentnahme");

    // Sales, purchases and quarterly items draw after the fixed postings, which keeps the sequence
    // of draws the same in every run.
    Verkaeufe(monat);
    Einkaeufe(monat);
    Quartalsweise(monat);

    // The cash beyond a float of 800.00 goes to the bank at the month's end.
    const Cent einzahlung = (saldo_[konto::Kasse] - 80000) / 10000 * 10000;
    // The amount above 800.00 is rounded down to whole 100.00: a cash balance of 234567 cents
    // gives (234567 - 80000) / 10000 * 10000 = 150000. It reads saldo_ after all of the month's
    // cash postings have been made.
    if (einzahlung > 0) Buchen(Werktag(monat, 31), konto::Bank, konto::Kasse, einzahlung, "Bareinzahlung");
  }

  void Verkaeufe(int monat) {
    // Invoice numbers follow the days.
    std::array<int, 5> tage{};
    // Five days are drawn and then sorted, so the invoice counter rises with the date.
    for (int& tag : tage) tag = Werktag(monat, Zufall(1, 28));
    std::sort(tage.begin(), tage.end());
    for (int i = 0; i < 5; ++i) {
      const Geschaeftspartner& kunde = Kunden[zufall_() % std::size(Kunden)];
      // In odd months the third invoice is for books at 7 %.
      const bool buecher = i == 2 && monat % 2 == 1;
      const int tag = tage[static_cast<std::size_t>(i)];
      // Two-digit year plus a three-digit counter taken from 1000 + n with its leading 1 cut: the
      // third invoice of 2025 is RE 25003.
      const std::string rechnung = "RE " + JahrText(jahr_) + std::to_string(1000 + ++rechnungen_).substr(1);
      const Cent betrag = buecher ? Euro(150, 900) : Euro(1200, 13000);
      Vorgang& v = MitSteuer(tag, kunde.konto, buecher ? konto::Warenverkauf7 : konto::Warenverkauf19, betrag,
                             rechnung + " " + kunde.kurzname, buecher ? VorlageUmsatzsteuer7 : VorlageUmsatzsteuer19);
      if (monat == 3 && i == 0) {
        v.memo = "Rahmenvertrag über die Büroausstattung, geliefert in zwei Teilen.";
        v.kennzeichen = 'M';
      }
      // Paid 7 to 30 days later. When the payment would fall after December 31 the invoice stays
      // open, and only the first such invoice gets the follow-up memo and flag 'O'.
      const auto zahlung = Spaeter(tag, Zufall(7, 30));
      if (!zahlung) {
        if (monat == 12 && !offenerPosten_) {
          v.memo = "Zahlungsziel 30 Tage; im Januar nachfassen.";
          v.kennzeichen = 'O';
          offenerPosten_ = true;
        }
        continue;
      }
      Buchen(*zahlung, konto::Bank, kunde.konto, betrag, "Zahlung " + rechnung);
    }
    // Repairs and service, and sales over the counter.
    const int serviceTag = Werktag(monat, Zufall(1, 28));
    const Geschaeftspartner& kunde = Kunden[zufall_() % std::size(Kunden)];
    const Cent service = Euro(90, 480);
    MitSteuer(serviceTag, kunde.konto, konto::Dienstleistungen, service, "Service " + std::string(kunde.kurzname),
              VorlageUmsatzsteuer19);
    // Service is paid 7 to 21 days later unless that date leaves the year.
    if (const auto zahlung = Spaeter(serviceTag, Zufall(7, 21)))
      Buchen(*zahlung, konto::Bank, kunde.konto, service, "Zahlung Service " + std::string(kunde.kurzname));
    // Counter sales go to the cash account, which feeds the month-end deposit.
    for (int i = 0; i < 2; ++i)
      MitSteuer(Werktag(monat, Zufall(1, 28)), konto::Kasse, konto::Warenverkauf19, Euro(15, 180), "Barverkauf",
                VorlageUmsatzsteuer19);
  }

  void Einkaeufe(int monat) {
    // Amounts are negated in the supplier's view, so the expense rises. The invoice number is a
    // random five-digit value, so numbers may repeat.
    const auto einkaufen = [&](const Geschaeftspartner& lieferant, std::int32_t aufwand, Cent betrag, int vorlage) {
      const int tag = Werktag(monat, Zufall(1, 26));
      const std::string rechnung = "ER " + std::to_string(Zufall(10000, 99999));
      MitSteuer(tag, lieferant.konto, aufwand, -betrag, rechnung + " " + lieferant.kurzname, vorlage);
      // Paid 14 to 40 days later unless that date leaves the year.
      if (const auto zahlung = Spaeter(tag, Zufall(14, 40)))
        Buchen(*zahlung, konto::Bank, lieferant.konto, -betrag, "Zahlung " + rechnung);
    };
    for (int i = 0; i < 3; ++i)
      einkaufen(Lieferanten[zufall_() % std::size(Lieferanten)], konto::Wareneinkauf19, Euro(2500, 8500),
                VorlageVorsteuer19);
    // Books are bought from the publisher in even months, with 7 % input tax.
    if (monat % 2 == 0) einkaufen(Verlag, konto::Wareneinkauf7, Euro(200, 900), VorlageVorsteuer7);
  }

  void Quartalsweise(int monat) {
    if (monat == 1) {
      Buchen(Werktag(1, 20), konto::Bank, konto::Versicherungen, -124000,
             "Betriebshaftpflicht " + std::to_string(jahr_));
    }
    if (monat == 3) Buchen(Werktag(3, 15), konto::Bank, konto::Beitraege, -18500, "IHK-Beitrag");
    if (monat == 4)
      Buchen(Werktag(4, 8), konto::Bank, konto::FahrzeugVersicherung, -98000, "Kfz-Versicherung und -Steuer");
    if (monat == 6) {
      Vorgang& v = MitSteuer(Werktag(6, 18), konto::Bank, konto::FahrzeugReparatur, -61285, "Inspektion Lieferwagen",
                             VorlageVorsteuer19);
      v.memo = "Inspektion mit neuen Bremsbelägen; nächste Inspektion in zwei Jahren.";
      v.kennzeichen = 'M';
    }
    if (monat == 2 || monat == 5 || monat == 11)
      MitSteuer(Werktag(monat, 16), konto::Bank, konto::Werbung, -Euro(300, 900), "Anzeige Stadtanzeiger",
                VorlageVorsteuer19);
    if (monat == 9) {
      Vorgang& v =
          MitSteuer(Werktag(9, 22), konto::Bank, konto::Werbung, -285600, "Messestand Bürowelt", VorlageVorsteuer19);
      v.memo = "Regionale Messe Bürowelt, drei Tage; 40 neue Kontakte.";
      v.kennzeichen = 'M';
    }
    // Months 1, 4, 7 and 10.
    if (monat % 3 == 1)
      MitSteuer(Werktag(monat, 20), konto::Bank, konto::Beratung, -47600, "Steuerberater Quartal", VorlageVorsteuer19);
    // At each quarter's end, interest is read from the loan balance before that quarter's
    // repayment.
    if (monat % 3 == 0) {
      const int tag = Werktag(monat, 30);
      const std::string quartal = std::to_string(monat / 3) + ". Quartal";
      // 4.5 % a year for one quarter, taken as 45 / 4000 of the balance: a loan of 4000000 cents
      // gives 45000 cents, i.e. 450.00.
      Buchen(tag, konto::Bank, konto::Zinsaufwand, -(-saldo_[konto::Darlehen] * 45 / 4000),
             "Darlehenszinsen " + quartal);
      // The repayment shrinks the loan's negative balance by 2500.00, so each later quarter's
      // interest is smaller.
      Buchen(tag, konto::Bank, konto::Darlehen, -250000, "Tilgung Darlehen " + quartal);
      Buchen(tag, konto::Bank, konto::Bankspesen, -Euro(18, 35), "Kontoführung " + quartal);
    }
  }

  void Jahresabschluss() {
    // Day 31 of December, moved back to the Friday when it falls on a weekend, since no later day
    // lies in the month.
    const int tag = Werktag(12, 31);
    Buchen(tag, konto::Bueromaschinen, konto::Abschreibungen, -326700, "Abschreibung Büromaschinen");
    Buchen(tag, konto::Ausstattung, konto::Abschreibungen, -146000, "Abschreibung Ausstattung");
    Buchen(tag, konto::Fahrzeuge, konto::Abschreibungen, -430000, "Abschreibung Fahrzeuge");
    // 1.5 % of the savings balance: 1500000 cents gives 22500. The savings account gets no other
    // postings, so this is 1.5 % of its opening balance.
    Buchen(tag, konto::Sparkonto, konto::Zinsertraege, saldo_[konto::Sparkonto] * 15 / 1000, "Zinsgutschrift");
  }

  // The input tax of the quarter is set off against the sales tax, the rest
  // paid on the 10th of the following month. The fourth quarter is settled
  // in the next year.
  void Umsatzsteuerabrechnung(int quartal) {
    // The quarter as a range of 31-slot calendar days: quarter 2 runs from month 4 day 1 to month
    // 6 day 31.
    const int von = KalenderTagAus(1, 3 * quartal - 2);
    const int bis = KalenderTagAus(31, 3 * quartal);
    std::map<std::int32_t, Cent> steuer;
    for (const Vorgang& v : vorgaenge_) {
      // Sums the tax part of every templated posting in the quarter, grouped by the template's tax
      // account.
      if (v.vorlage < 0 || v.kalenderTag < von || v.kalenderTag > bis) continue;
      steuer[inhalt_.buchungsVorlagen.at(static_cast<std::size_t>(v.vorlage)).vorlageKontoNr] += v.steuer;
    }
    // Paid on the 10th of the following month: quarter 3 gives October.
    const int tag = Werktag(3 * quartal + 1, 10);
    const std::string text = std::to_string(quartal) + ". Quartal";
    const int beleg = NeuerBeleg();
    // Both input tax accounts are moved into the 19 % sales tax account. Then the 7 % sales tax
    // and the combined 19 % balance go to the bank, which clears each tax account's share for the
    // quarter.
    Buchen(tag, konto::Vorsteuer19, konto::Umsatzsteuer19, -steuer[konto::Vorsteuer19], "Umbuchung VSt 19 % " + text,
           beleg);
    Buchen(tag, konto::Vorsteuer7, konto::Umsatzsteuer19, -steuer[konto::Vorsteuer7], "Umbuchung VSt 7 % " + text,
           beleg);
    Buchen(tag, konto::Bank, konto::Umsatzsteuer7, steuer[konto::Umsatzsteuer7], "USt 7 % " + text, beleg);
    Buchen(tag, konto::Bank, konto::Umsatzsteuer19,
           steuer[konto::Umsatzsteuer19] + steuer[konto::Vorsteuer19] + steuer[konto::Vorsteuer7],
           "USt-Zahllast " + text, beleg);
  }

  // --- records ---------------------------------------------------------------
  std::int16_t Index(std::int32_t kontoNr) const {
    // Records hold the chart row of an account, not its number.
    return static_cast<std::int16_t>(inhalt_.konten.KontoSuchen(kontoNr));
  }

  void Nummerieren(DemoDaten& daten) {
    std::map<int, std::int32_t> belegnummern;
    for (const Vorgang& v : vorgaenge_) {
      // The 1-based record number this event's posting gets; an event with a template takes two
      // numbers.
      const int nr = static_cast<int>(daten.buchungen.size()) + 1;
      BuchungsWerte b;
      b.datum = static_cast<std::int16_t>(v.kalenderTag);
      b.betrag = Geldbetrag::AusRoh(v.betrag * 100);
      b.konto1 = Index(v.konto1);
      b.konto2 = Index(v.konto2);
      b.text = v.text;
      if (v.kennzeichen != ' ') b.kennzeichen = std::string(1, v.kennzeichen);
      if (v.beleg != 0) {
        // Voucher groups are renumbered 1, 2, ... in order of first appearance after sorting, so
        // voucher numbers rise with the date.
        auto [stelle, neu] = belegnummern.try_emplace(v.beleg, static_cast<std::int32_t>(belegnummern.size()) + 1);
        b.belegnummer = stelle->second;
      }
      if (!v.memo.empty()) {
        MemoSatz memo;
        memo.memoBezug = static_cast<std::int16_t>(nr);
        MemoTextSetzen(memo, v.memo);
        daten.memos.push_back(std::move(memo));
      }
      if (v.vorlage < 0) {
        daten.buchungen.push_back(std::move(b));
        continue;
      }
      // The base and its automatic posting point at each other.
      const BuchungsVorlage& vorlage = inhalt_.buchungsVorlagen.at(static_cast<std::size_t>(v.vorlage));
      const double satz = Satz(v.vorlage);
      // Base and tax posting are linked by record number: base nr points at nr + 1, and the tax
      // record points back at nr.
      b.steuerVerweis = nr + 1;
      b.steuerSatz = satz;
      BuchungsWerte steuer;
      steuer.datum = b.datum;
      steuer.betrag = Geldbetrag::AusRoh(v.steuer * 100);
      steuer.konto1 = Index(vorlage.vorlageKontoNr);
      steuer.konto2 = b.konto2;
      std::string nummer = std::to_string(nr);
      nummer.resize(5, ' ');
      // The template text's last five characters are replaced by the base's number, padded with
      // spaces to five: record 42 gives "42   ".
      steuer.text = vorlage.vorlageText.substr(0, vorlage.vorlageText.size() - 5) + nummer;
      steuer.textsperre = "D";
      steuer.istSteuerbuchung = -1;
      steuer.steuerVerweis = nr;
      steuer.steuerSatz = satz;
      // The tax posting shares its date, second account and voucher with its base.
      steuer.belegnummer = b.belegnummer;
      daten.buchungen.push_back(std::move(b));
      daten.buchungen.push_back(std::move(steuer));
    }
  }

  // Budgets and prior-year values of the expense and revenue accounts,
  // near what the year brings: revenues count positive like expenses.
  void Planen(DemoDaten& daten) {
    KontenTabelle& konten = inhalt_.konten;
    // One planning record per chart row; row i sits at position i - 1.
    daten.planung.assign(static_cast<std::size_t>(konten.anzahlKonten), PlanungsSatz{});
    std::map<int, std::array<Cent, 12>> monate;
    for (const BuchungsWerte& b : daten.buchungen) {
      // Month index 0 to 11 from the 31-slot day. Sums are in cents per chart row: the first
      // account adds, the second subtracts.
      const auto monat = static_cast<std::size_t>((b.datum - 1) / 31);
      monate[b.konto1][monat] += b.betrag.Roh() / 100;
      monate[b.konto2][monat] -= b.betrag.Roh() / 100;
    }
    const int erste = konten.KlassenGrenze(GrenzeAufwandAnfang);
    const int letzte = konten.KlassenGrenze(GrenzeErtragEnde);
    const int ertrag = konten.KlassenGrenze(GrenzeErtragAnfang);
    for (int i = erste; i <= letzte; ++i) {
      if (konten[i].kontoStufe != StufeDetailkonto) continue;
      // Revenue balances are negative here, so their sign is flipped to count positive.
      const Cent vorzeichen = i >= ertrag ? -1 : 1;
      // Indexing monate inserts a zero year for a row that has no postings.
      const std::array<Cent, 12>& ist = monate[i];
      Cent jahr = 0;
      for (Cent c : ist) jahr += vorzeichen * c;
      PlanungsSatz& satz = daten.planung[static_cast<std::size_t>(i - 1)];
      const Cent faktor = 88 + i % 9;  // the year before brought 88 to 96 percent
      for (std::size_t m = 0; m < 12; ++m) {
        // Cents times the factor, cut to whole euros, then converted to 10000 raw units per euro:
        // 123456 cents at factor 90 give 111110, then 1111 euros.
        satz.vorjahr[m] = Geldbetrag::AusRoh(vorzeichen * ist[m] * faktor / 100 / 100 * 10000);
        // The year plus 5 %, spread evenly over the months and cut to whole tens of euros: 1740000
        // cents give 1827000, then 152250 a month, then 1520 euros in each month.
        satz.budget[m] = Geldbetrag::AusRoh(jahr * 105 / 100 / 12 / 1000 * 10 * 10000);
      }
    }
    // The advertising row's plan memo is marked on the chart row and stored with the negative row
    // index, while posting memos use positive record numbers.
    const int werbung = konten.KontoSuchen(konto::Werbung);
    konten[werbung].hatPlanMemo = 1;
    MemoSatz memo;
    memo.memoBezug = static_cast<std::int16_t>(-werbung);
    MemoTextSetzen(memo, "Das Budget enthält den Messestand im Herbst.");
    daten.memos.push_back(std::move(memo));
  }

  StrukturInhalt& inhalt_;
  int jahr_;
  std::mt19937 zufall_;
  // Text table used for month names and the opening-balance text.
  const Texte deutsch_;
  std::vector<Vorgang> vorgaenge_;
  // Running balances; std::map lets an account not yet seen start at 0.
  std::map<std::int32_t, Cent> saldo_;  // by account number, in cents
  int belege_ = 0;
  // Invoices issued so far, counted across all months.
  int rechnungen_ = 0;
  // Set once the single open December invoice has its memo.
  bool offenerPosten_ = false;
};

}  // namespace

std::string JahrText(int jahr) {
  char text[8];
  // Two digits of the year with a leading zero: 2007 gives "07".
  std::snprintf(text, sizeof text, "%02d", jahr % 100);
  return text;
}

// inhalt is not const because Planen marks the advertising row for its plan memo; a new Generator
// per call keeps runs independent.
DemoDaten DemoDatenErzeugen(StrukturInhalt& inhalt, int jahr, std::uint32_t saat) {
  return Generator(inhalt, jahr, saat).Erzeugen();
}

}  // namespace kalvio::demo
