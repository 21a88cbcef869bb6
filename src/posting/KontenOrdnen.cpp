#include "posting/KontenOrdnen.h"

#include <utility>

#include "files/BuchungsSatz.h"
#include "ledger/IndexAufbauen.h"

namespace kalvio {

std::string BetragstextNegiert(std::string_view text, int darstellung, const Zahlformat& format) {
  const auto wert = RegionalLesen(text, format);
  if (!wert || *wert == 0) return std::string(text);
  return EingabeBetrag(-Geldbetrag::AusRoh(*wert), darstellung, format);
}

bool KontenOrdnen(const KontenTabelle& konten, BuchungsTexte& texte, BuchungsAttribute& attribute, int darstellung,
                  const Zahlformat& format) {
  // The rules work on the lines the numbers name, whatever they are: a
  // number that names no line counts as line 0, which stands before every
  // class. So a revenue account typed against an unknown number goes second,
  // and the check then stops at the first field, on the unknown number.
  const int a = konten.KontoSuchen(KontoNrAusText(texte.konto));
  const int b = konten.KontoSuchen(KontoNrAusText(texte.gegenkonto));
  BuchungsSatz satz;
  satz.konto1 = static_cast<std::int16_t>(a);
  satz.konto2 = static_cast<std::int16_t>(b);
  // Two exchanges (rule A, then rule B) put the accounts back as typed.
  if (!KontenTauschen(satz, konten) || satz.konto1 == a) return false;
  std::swap(texte.konto, texte.gegenkonto);
  texte.betrag = BetragstextNegiert(texte.betrag, darstellung, format);
  texte.fremdbetrag = BetragstextNegiert(texte.fremdbetrag, darstellung, format);
  attribute.fremdbetrag = -attribute.fremdbetrag;
  return true;
}

}  // namespace kalvio
