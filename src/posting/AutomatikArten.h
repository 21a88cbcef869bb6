// The kinds of automatic templates (VorlageArt 2 to 9 and 13): which side
// the template's account takes, the rate formulas between the rate typed
// by the user and the effective rate stored in the template, the kind
// labels, and reading a template's rate and account.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "files/StrukturInhalt.h"
#include "texts/Texttabelle.h"

namespace kalvio {

// VorlageArt of the automatic templates.
inline constexpr int VorlageVorsteuer = 2;
inline constexpr int VorlageMwSt = 3;
inline constexpr int VorlageGewSkontiNetto = 4;
inline constexpr int VorlageErhSkontiNetto = 5;
inline constexpr int VorlageGewSkontiBrutto = 6;
inline constexpr int VorlageErhSkontiBrutto = 7;
inline constexpr int VorlageBenutzerBrutto = 8;
inline constexpr int VorlageBenutzerNetto = 9;
inline constexpr int VorlageSaldosteuer = 13;

bool IstAutomatikArt(int art);
// Kinds 4 to 7: the template's account is the second account.
bool IstSkontoArt(int art);
// Kinds 2, 3, 8 and 13: only these take linked accounts.
bool IstVerknuepfbar(int art);

// A template is an automatic one exactly when its amount holds "%".
bool IstAutomatikVorlage(const BuchungsVorlage& vorlage);

// The label text of a kind (170 to 174), 0 for no automatic kind.
TextId AutomatikLabel(int art);

// EffektiverSatz r in percent from the rate p typed by the user. nullopt
// when the formula divides by zero or its divisor turns negative (a net
// discount of 100 % or more, a gross tax of -100 % or less), and for no
// automatic kind.
std::optional<double> EffektiverSatz(int art, double prozent);
// The typed rate p back from r (its magnitude), rounded half up to two
// decimals (kind 8: eight).
double ProzentAusSatz(int art, double satz);
// The sign with which a kind's r is stored (+1 or -1).
int SatzVorzeichen(int art);

// The rate of a template as a fraction: the number before "%" (a comma
// read as a point) / 100, as the double nearest to that decimal. nullopt
// when there is no number before "%".
std::optional<double> VorlagenSatz(const BuchungsVorlage& vorlage);

// The account number of a template's account text: the digits up to the
// first blank after leading blanks; 0 when they are no account number.
std::int32_t VorlagenKonto(const std::string& text);

}  // namespace kalvio
