/*
 * Moves postings between the window's buffers and the posting file. BuchungSchreiben packs checked
 * values and attributes into a record and appends or rewrites it. BuchungInEntwurf unpacks a live
 * record into texts and attributes, and KennzeichenSchreiben rewrites one record's memo mark.
 * Records pass through SatzBilden and SatzWerte with the accounting's password.
 */
#include "posting/BuchungSchreiben.h"

#include <cstdlib>

#include "base/Meldungen.h"
#include "ledger/Buchhaltung.h"
#include "ledger/Buchungsaenderung.h"
#include "posting/Automatik.h"
#include "posting/Textnummern.h"

namespace kalvio {

bool KapazitaetPruefen(const Buchhaltung& b, bool still, Oberflaeche& ui, const Texte& sprache) {
  // The file is full once the count reaches MaxBuchungen.
  if (b.anzahlBuchungen < MaxBuchungen) return true;
  if (!still) FehlerMelden(ui, sprache, TextKapazitaetErschoepft);
  return false;
}

int BuchungSchreiben(Buchhaltung& b, int nr, const BuchungsPruefung& pruefung, const BuchungsTexte& texte,
                     const BuchungsAttribute& attribute, Oberflaeche& ui, const Texte& sprache) {
  // Only an append needs room; a change reuses record nr.
  if (nr == 0 && !KapazitaetPruefen(b, false, ui, sprache)) return 0;
  const std::int32_t beleg = BelegnummerAusText(texte.belegnummer);
  // -1 is a malformed voucher number; an empty one reads as 0 and is stored as none.
  if (beleg < 0) {
    FehlerMelden(ui, sprache, TextUnzulaessigerBetrag);
    return 0;
  }
  BuchungsWerte werte;
  werte.datum = static_cast<std::int16_t>(pruefung.datum.kalenderTag);
  werte.betrag = pruefung.betrag;
  werte.konto1 = static_cast<std::int16_t>(pruefung.konto1);
  werte.konto2 = static_cast<std::int16_t>(pruefung.konto2);
  werte.istSteuerbuchung = attribute.istSteuerbuchung;
  werte.istSkontobuchung = attribute.istSkontobuchung;
  werte.steuerVerweis = attribute.steuerVerweis;
  werte.skontoVerweis = attribute.skontoVerweis;
  werte.steuerSatz = attribute.steuerSatz;
  werte.belegnummer = beleg;
  werte.fremdbetrag = attribute.fremdbetrag;
  werte.text = texte.text;
  werte.kennzeichen = attribute.kennzeichen;
  werte.textsperre = attribute.textsperre;
  const BuchungsSatz satz = SatzBilden(werte, b.passwort);
  // An append returns the number BuchungHinzufuegen gives; a change returns nr, or 0 when
  // BuchungAendern fails.
  if (nr == 0) return BuchungHinzufuegen(b, satz, ui, sprache);
  return BuchungAendern(b, nr, satz, ui, sprache) ? nr : 0;
}

bool BuchungInEntwurf(const Buchhaltung& b, int nr, const Datumsformat& datum, const Zahlformat& zahl,
                      BuchungsTexte& texte, BuchungsAttribute& attribute) {
  if (!b.buchungsdatei || nr < 1 || nr > b.buchungsdatei->AnzahlBuchungen()) return false;
  const BuchungsSatz& satz = b.buchungsdatei->Satz(nr);
  // A date below 1 marks a record that holds no live posting.
  if (satz.datum < 1) return false;
  const BuchungsWerte werte = SatzWerte(satz, b.passwort);
  // Dates are stored as 31 slots per month: a stored 45 gives day 14, month 2.
  const int tag = (werte.datum - 1) % 31 + 1;
  const int monat = (werte.datum - 1) / 31 + 1;
  const auto kontoText = [&](std::int16_t konto) {
    // Account fields may carry a sign; the absolute value is the index, and an invalid index gives
    // an empty text.
    const int k = std::abs(static_cast<int>(konto));
    return KontenTabelle::IndexGueltig(k) ? std::to_string(b.konten[k].kontoNr) : std::string();
  };
  // Reset first, so that fields not set below, such as fremdbetrag, come out empty.
  texte = BuchungsTexte{};
  texte.datum = TagMonatText(tag, monat, datum);
  texte.betrag = EingabeBetrag(werte.betrag, b.betragsDarstellung, zahl);
  texte.konto = kontoText(werte.konto1);
  texte.gegenkonto = kontoText(werte.konto2);
  texte.text = werte.text;
  texte.belegnummer = werte.belegnummer > 0 ? std::to_string(werte.belegnummer) : std::string();
  attribute.steuerVerweis = werte.steuerVerweis;
  attribute.istSteuerbuchung = werte.istSteuerbuchung;
  attribute.istSkontobuchung = werte.istSkontobuchung;
  attribute.skontoVerweis = werte.skontoVerweis;
  attribute.steuerSatz = werte.steuerSatz;
  attribute.belegnummer = werte.belegnummer;
  attribute.fremdbetrag = werte.fremdbetrag;
  attribute.kennzeichen = werte.kennzeichen;
  attribute.textsperre = werte.textsperre;
  return true;
}

bool KennzeichenSchreiben(Buchhaltung& b, int nr, const std::string& kennzeichen, Oberflaeche& ui,
                          const Texte& sprache) {
  if (!b.buchungsdatei || nr < 1 || nr > b.buchungsdatei->AnzahlBuchungen()) return false;
  BuchungsSatz satz = b.buchungsdatei->Satz(nr);
  // Only the first character is stored, and an empty mark becomes a blank.
  satz.kennzeichen = kennzeichen.empty() ? ' ' : kennzeichen.front();
  return b.buchungsdatei->SatzSchreiben(nr, satz, ui, sprache);
}

}  // namespace kalvio
